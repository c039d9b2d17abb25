#include "widgets/selecaovisivel.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPointer>
#include <QTableView>
#include <QTreeView>

namespace selecaovisivel {

namespace {

bool oculta(const QAbstractItemView* vista, const QModelIndex& indice)
{
    if (const auto* l = qobject_cast<const QListView*>(vista))
        return l->isRowHidden(indice.row());
    // A column kept out of sight (ids and the like) hides no record: only rows count.
    if (const auto* t = qobject_cast<const QTableView*>(vista))
        return t->isRowHidden(indice.row());
    if (const auto* a = qobject_cast<const QTreeView*>(vista)) {
        for (QModelIndex i = indice; i.isValid(); i = i.parent()) {
            if (a->isRowHidden(i.row(), i.parent()))
                return true;
        }
    }
    return false;
}

} // namespace

void soltarOcultas(QAbstractItemView* vista)
{
    QItemSelectionModel* sel = vista->selectionModel();
    if (!sel)
        return;
    QItemSelection fora;
    for (const QModelIndex& i : sel->selectedIndexes()) {
        if (oculta(vista, i))
            fora.select(i, i);
    }
    if (!fora.isEmpty())
        sel->select(fora, QItemSelectionModel::Deselect);
    const QModelIndex atual = sel->currentIndex();
    if (atual.isValid() && oculta(vista, atual))
        sel->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

bool filtrarComAtual(QListWidget* lista, const QString& texto)
{
    for (int i = 0; i < lista->count(); ++i) {
        QListWidgetItem* item = lista->item(i);
        item->setHidden(!item->text().contains(texto, Qt::CaseInsensitive));
    }
    const bool tinhaAtual = lista->currentItem() != nullptr;
    soltarOcultas(lista);
    if (!tinhaAtual || lista->currentItem())
        return true;
    for (int i = 0; i < lista->count(); ++i) {
        if (!lista->item(i)->isHidden()) {
            lista->setCurrentRow(i);
            return true;
        }
    }
    return false;
}

void manterFiltro(QListWidget* lista, QLineEdit* filtro,
                  std::function<bool(const QString& texto, const QString& filtro)> passa)
{
    if (!passa)
        passa = [](const QString& texto, const QString& f) { return texto.contains(f, Qt::CaseInsensitive); };
    const QPointer<QLineEdit> campo(filtro);
    QObject::connect(lista->model(), &QAbstractItemModel::rowsInserted, lista,
                     [lista, campo, passa](const QModelIndex& pai, int primeira, int ultima) {
                         const QString f = campo ? campo->text() : QString();
                         if (pai.isValid() || f.isEmpty())
                             return;
                         for (int i = primeira; i <= ultima; ++i)
                             if (QListWidgetItem* item = lista->item(i))
                                 item->setHidden(!passa(item->text(), f));
                         soltarOcultas(lista);
                     });
}

QString nomes(const QStringList& nomes, int limite)
{
    QStringList linhas = nomes.mid(0, limite);
    if (nomes.size() > limite)
        linhas << QCoreApplication::translate("selecaovisivel", "e mais %1").arg(nomes.size() - limite);
    return linhas.join(QLatin1Char('\n'));
}

QString pergunta(const QString& umRegistro, const QString& varios, const QStringList& lista)
{
    if (lista.size() == 1)
        return umRegistro.arg(lista.first());
    return varios.arg(QString::number(lista.size()), nomes(lista));
}

} // namespace selecaovisivel
