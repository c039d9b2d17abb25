#ifndef FILTEREDTABLEWIDGET_H
#define FILTEREDTABLEWIDGET_H

#include <QList>
#include <QWidget>

class ColumnAlignedLayout;
class QLineEdit;
class QTableView;

// Stacks a row of filter edits, one over each column, above a table. The edit at
// position i of the shared list filters column i; the table does the hiding.
class FilteredTableWidget : public QWidget
{
    Q_OBJECT

public:
    FilteredTableWidget(QWidget* parent, QTableView* tabela, QWidget* container, QList<QLineEdit*>* filtros);
    ~FilteredTableWidget() override;

signals:
    void filtrarColunas();

public slots:
    void limparFiltros();
    void invalidateAlignedLayout();

private slots:
    void realizarPesquisa();
    void limparCampo(const QString& texto);

private:
    ColumnAlignedLayout* alignedLayout;
    QWidget* container;
    QTableView* tabela;
    QList<QLineEdit*>* filtros;
};

#endif
