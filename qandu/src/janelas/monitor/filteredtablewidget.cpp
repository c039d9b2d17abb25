#include "monitor/filteredtablewidget.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "monitor/columnalignedlayout.h"

FilteredTableWidget::FilteredTableWidget(QWidget* parent, QTableView* t, QWidget* c, QList<QLineEdit*>* f)
    : QWidget(parent), container(c), tabela(t), filtros(f)
{
    alignedLayout = new ColumnAlignedLayout();
    alignedLayout->setContentsMargins(0, 0, 0, 0);
    QHeaderView* header = tabela->horizontalHeader();
    for (int i = 0; i < header->count(); ++i) {
        auto* campo = new QLineEdit(this);
        filtros->append(campo);
        const QString titulo = tabela->model() ? tabela->model()->headerData(i, Qt::Horizontal).toString() : QString();
        campo->setPlaceholderText(QStringLiteral("(") + tr("Filtro") + QLatin1Char(' ') + titulo + QStringLiteral(")"));
        connect(campo, &QLineEdit::editingFinished, this, &FilteredTableWidget::realizarPesquisa);
        connect(campo, &QLineEdit::textChanged, this, &FilteredTableWidget::limparCampo);
        alignedLayout->addWidget(campo);
    }
    container->setLayout(alignedLayout);
    alignedLayout->setHeaderView(header);
    container->setParent(this);

    connect(header, &QHeaderView::sectionResized, this, &FilteredTableWidget::invalidateAlignedLayout);
    connect(header, &QHeaderView::sectionMoved, this, &FilteredTableWidget::invalidateAlignedLayout);
    connect(tabela->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &FilteredTableWidget::invalidateAlignedLayout);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(container);
    layout->addWidget(tabela);
}

FilteredTableWidget::~FilteredTableWidget()
{
    // The table, a child, goes after this part of the object: it must not call back.
    tabela->horizontalHeader()->disconnect(this);
    tabela->horizontalScrollBar()->disconnect(this);
    // The edits themselves: the list may already be gone with its owner.
    for (QLineEdit* campo : container->findChildren<QLineEdit*>())
        campo->disconnect(this);
}

void FilteredTableWidget::limparFiltros()
{
    for (QLineEdit* campo : *filtros)
        campo->clear();
}

void FilteredTableWidget::invalidateAlignedLayout()
{
    alignedLayout->invalidate();
}

void FilteredTableWidget::realizarPesquisa()
{
    emit filtrarColunas();
}

void FilteredTableWidget::limparCampo(const QString& texto)
{
    Q_UNUSED(texto);
    emit filtrarColunas();
}
