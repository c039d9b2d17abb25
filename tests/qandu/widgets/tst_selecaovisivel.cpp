// What an action may take from a filtered list: hidden rows leave the selection and a hidden
// current row leaves the view with none, in list, table and tree views; the question names one
// record, or the count and the first names of several.
#include <QtTest>
#include <QListWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "widgets/selecaovisivel.h"

class tst_selecaovisivel : public QObject
{
    Q_OBJECT

private slots:
    void lista()
    {
        QListWidget l;
        l.setSelectionMode(QAbstractItemView::ExtendedSelection);
        l.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        l.setCurrentRow(0);
        l.item(2)->setSelected(true);
        l.item(0)->setHidden(true);
        selecaovisivel::soltarOcultas(&l);
        QCOMPARE(l.currentItem(), nullptr);
        QCOMPARE(l.selectedItems(), QList<QListWidgetItem*>{l.item(2)});
        // Showing the row again brings nothing back.
        l.item(0)->setHidden(false);
        QCOMPARE(l.selectedItems().size(), 1);
        QCOMPARE(l.currentItem(), nullptr);
    }

    void tabela()
    {
        QTableWidget t(3, 2);
        t.setSelectionBehavior(QAbstractItemView::SelectRows);
        t.setSelectionMode(QAbstractItemView::ExtendedSelection);
        t.setCurrentCell(1, 0);
        t.selectRow(1);
        t.selectionModel()->select(t.model()->index(2, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
        t.setRowHidden(1, true);
        selecaovisivel::soltarOcultas(&t);
        QVERIFY(!t.selectionModel()->currentIndex().isValid());
        const QModelIndexList linhas = t.selectionModel()->selectedRows();
        QCOMPARE(linhas.size(), 1);
        QCOMPARE(linhas.first().row(), 2);
    }

    // A hidden column (the id of the row) stays selected with its row: whole rows are
    // still reported as selected, and the current row stays.
    void tabelaColunaOculta()
    {
        QTableWidget t(3, 3);
        t.setSelectionBehavior(QAbstractItemView::SelectRows);
        t.setColumnHidden(0, true);
        t.setCurrentCell(1, 0);
        t.selectRow(1);
        t.setRowHidden(2, true);
        selecaovisivel::soltarOcultas(&t);
        QVERIFY(t.selectionModel()->currentIndex().isValid());
        QCOMPARE(t.selectionModel()->currentIndex().row(), 1);
        const QModelIndexList linhas = t.selectionModel()->selectedRows();
        QCOMPARE(linhas.size(), 1);
        QCOMPARE(linhas.first().row(), 1);
    }

    void arvore()
    {
        QTreeWidget a;
        a.setSelectionMode(QAbstractItemView::ExtendedSelection);
        auto* pai = new QTreeWidgetItem(&a, {QStringLiteral("pai")});
        auto* filho = new QTreeWidgetItem(pai, {QStringLiteral("filho")});
        auto* outro = new QTreeWidgetItem(&a, {QStringLiteral("outro")});
        a.setCurrentItem(filho);
        filho->setSelected(true);
        outro->setSelected(true);
        pai->setHidden(true);
        selecaovisivel::soltarOcultas(&a);
        QCOMPARE(a.currentItem(), nullptr);
        QCOMPARE(a.selectedItems(), QList<QTreeWidgetItem*>{outro});
    }

    void pergunta_data()
    {
        QTest::addColumn<QStringList>("nomes");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("um") << QStringList{QStringLiteral("Área 3")} << QStringLiteral("um: Área 3");
        QTest::newRow("dois") << QStringList{QStringLiteral("A"), QStringLiteral("B")}
                              << QStringLiteral("2 de:\nA\nB");
        QTest::newRow("sete") << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                             QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                             QStringLiteral("7")}
                              << QStringLiteral("7 de:\n1\n2\n3\n4\n5\ne mais 2");
        // A name with a place marker is taken as it is.
        QTest::newRow("marcador") << QStringList{QStringLiteral("%2"), QStringLiteral("%1")}
                                  << QStringLiteral("2 de:\n%2\n%1");
    }

    void pergunta()
    {
        QFETCH(QStringList, nomes);
        QFETCH(QString, esperado);
        QCOMPARE(selecaovisivel::pergunta(QStringLiteral("um: %1"), QStringLiteral("%1 de:\n%2"), nomes), esperado);
    }
};

QTEST_MAIN(tst_selecaovisivel)
#include "tst_selecaovisivel.moc"
