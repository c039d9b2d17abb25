#include "monitor/cabecalholinhas.h"

cabecalhoLinhas::cabecalhoLinhas(QWidget* parent) : QHeaderView(Qt::Vertical, parent)
{
    // As a table view sets up its own row header.
    setSectionsClickable(true);
    setHighlightSections(true);
    connect(this, &QHeaderView::sectionResized, this, [this] { redimensionada = true; });
    connect(this, &QHeaderView::sectionCountChanged, this, [this](int, int novo) {
        if (novo == 0)
            redimensionada = false;
    });
}

void cabecalhoLinhas::setModel(QAbstractItemModel* model)
{
    if (model == this->model()) {
        QHeaderView::setModel(model);
        return;
    }
    if (modeloLigado) {
        disconnect(modeloLigado, &QAbstractItemModel::rowsRemoved, this, &cabecalhoLinhas::linhasRemovidas);
        disconnect(modeloLigado, &QAbstractItemModel::rowsInserted, this, &cabecalhoLinhas::linhasInseridas);
    }
    modeloLigado = nullptr;
    QHeaderView::setModel(model);
    // Removals and insertions come here instead of to the header's own handlers; when a
    // handler cannot be found it keeps its signal.
    if (!model)
        return;
    if (disconnect(model, SIGNAL(rowsRemoved(QModelIndex, int, int)), this,
                   SLOT(_q_sectionsRemoved(QModelIndex, int, int)))) {
        modeloLigado = model;
        connect(model, &QAbstractItemModel::rowsRemoved, this, &cabecalhoLinhas::linhasRemovidas);
    }
    if (disconnect(model, SIGNAL(rowsInserted(QModelIndex, int, int)), this,
                   SLOT(sectionsInserted(QModelIndex, int, int)))) {
        modeloLigado = model;
        connect(model, &QAbstractItemModel::rowsInserted, this, &cabecalhoLinhas::linhasInseridas);
    }
}

// Nothing here lays the header out: a layout still pending would count the removed row
// before the header's own handler does.
bool cabecalhoLinhas::secoesIguais() const
{
    return !redimensionada && !sectionsMoved() && hiddenSectionCount() == 0 && !stretchLastSection();
}

void cabecalhoLinhas::linhasRemovidas(const QModelIndex& pai, int primeira, int ultima)
{
    const int restantes = model() ? model()->rowCount(rootIndex()) : 0;
    if (pai == rootIndex() && restantes > 0 && secoesIguais()) {
        initializeSections(0, restantes - 1);
        return;
    }
    // Receivers before this one may have laid the header out, the row already counted.
    if (pai == rootIndex() && count() == restantes)
        return;
    QMetaObject::invokeMethod(this, "_q_sectionsRemoved", Qt::DirectConnection, Q_ARG(QModelIndex, pai),
                              Q_ARG(int, primeira), Q_ARG(int, ultima));
}

void cabecalhoLinhas::linhasInseridas(const QModelIndex& pai, int primeira, int ultima)
{
    // count() lays out a pending layout, which may count the new row already; the
    // header's own handler would count it again, so it is asked only here.
    if (pai == rootIndex() && secoesIguais()) {
        initializeSections(count(), model()->rowCount(rootIndex()) - 1);
        return;
    }
    sectionsInserted(pai, primeira, ultima);
}
