// The monitor model's cells: held in their rows, lent again when rows go, row colours.
#include <QDate>
#include <QtTest>

#include "monitor/modelomonitor.h"

class tst_modelomonitor : public QObject
{
    Q_OBJECT

    static QStringList titulos(int n)
    {
        QStringList t;
        for (int c = 0; c < n; ++c)
            t << QStringLiteral("C%1").arg(c);
        return t;
    }

private slots:
    void celulasComoItens()
    {
        modeloMonitor m;
        m.setTitulos(titulos(4));
        m.setTotal(2);
        QVERIFY(!m.item(0, 1));
        QVERIFY(!m.item(5, 1));
        QVERIFY(!m.celula(0, 4));
        CelulaMonitor* c = m.celula(0, 1);
        QCOMPARE(m.item(0, 1), c);
        QCOMPARE(modeloMonitor::colunaDaCelula(c), 1);
        QVERIFY(!m.index(0, 1).data().isValid());
        c->setData(Qt::EditRole, QStringLiteral("abc"));
        QCOMPARE(c->text(), QStringLiteral("abc"));
        QCOMPARE(m.index(0, 1).data(Qt::DisplayRole).toString(), QStringLiteral("abc"));
        c->setData(Qt::UserRole, 7);
        c->setData(Qt::UserRole + 1, 9);
        c->setToolTip(QStringLiteral("dica"));
        c->setData(Qt::UserRole + 1, 10);
        QCOMPARE(c->data(Qt::UserRole).toInt(), 7);
        QCOMPARE(c->data(Qt::UserRole + 1).toInt(), 10);
        QCOMPARE(m.index(0, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("dica"));
        // Contents copied in; the cell keeps its place and column.
        CelulaMonitor nova(QStringLiteral("xyz"));
        nova.setData(Qt::UserRole, 3);
        m.setItem(1, 2, nova);
        QCOMPARE(m.item(1, 2)->text(), QStringLiteral("xyz"));
        QCOMPARE(m.item(1, 2)->data(Qt::UserRole).toInt(), 3);
        QCOMPARE(m.item(1, 2)->coluna(), 2);
    }

    void fundoDaLinha()
    {
        modeloMonitor m;
        m.setTitulos(titulos(3));
        m.setTotal(1);
        m.celula(0, 0)->setText(QStringLiteral("a"));
        m.celula(0, 1)->setBackground(QBrush(Qt::blue));
        const QBrush vermelho(Qt::red, Qt::SolidPattern);
        QCOMPARE(m.item(0, 1)->background(), QBrush(Qt::blue));
        m.setFundoLinha(0, vermelho);
        // Every present cell answers the row's colour, its own one dropped; an absent cell none.
        QCOMPARE(m.item(0, 0)->background(), vermelho);
        QCOMPARE(m.item(0, 1)->background(), vermelho);
        QCOMPARE(qvariant_cast<QBrush>(m.index(0, 0).data(Qt::BackgroundRole)), vermelho);
        QVERIFY(!m.index(0, 2).data(Qt::BackgroundRole).isValid());
        m.celula(0, 2)->setBackground(QBrush(Qt::green));
        QCOMPARE(m.item(0, 2)->background(), QBrush(Qt::green));
        m.setFundoLinha(0, QBrush());
        QCOMPARE(m.item(0, 2)->background(), QBrush());
        QVERIFY(!m.index(0, 0).data(Qt::BackgroundRole).isValid());
    }

    // Rows removed give their cells back empty, across more than one block of rows.
    void linhasReaproveitadasVazias()
    {
        modeloMonitor m;
        m.setTitulos(titulos(3));
        m.setTotal(150);
        for (int r = 0; r < 150; ++r) {
            m.celula(r, 0)->setText(QString::number(r));
            m.celula(r, 2)->setIcon(QIcon(QStringLiteral(":/main/imagens/video.png")));
            m.celula(r, 1)->setBackground(QBrush(Qt::red));
        }
        m.setFundoLinha(3, QBrush(Qt::yellow));
        for (int r = 149; r >= 10; --r)
            m.removerLinha(r);
        m.setTotal(200);
        QCOMPARE(m.total(), 200);
        for (int r = 10; r < 200; ++r)
            for (int c = 0; c < 3; ++c)
                QVERIFY2(!m.item(r, c), qPrintable(QStringLiteral("row %1 column %2").arg(r).arg(c)));
        QCOMPARE(m.item(9, 0)->text(), QStringLiteral("9"));
        QCOMPARE(m.item(3, 0)->background(), QBrush(Qt::yellow));
        m.celula(150, 1)->setText(QStringLiteral("n"));
        QVERIFY(!m.index(150, 1).data(Qt::BackgroundRole).isValid());
        QVERIFY(!m.index(150, 1).data(Qt::DecorationRole).isValid());
        m.limpar();
        QCOMPARE(m.total(), 0);
        m.setTotal(1);
        QVERIFY(!m.item(0, 0));
    }

    void ordemDosValores_data()
    {
        QTest::addColumn<QVariant>("a");
        QTest::addColumn<QVariant>("b");
        QTest::addColumn<bool>("menor");
        QTest::newRow("texto") << QVariant(QStringLiteral("10")) << QVariant(QStringLiteral("9")) << true;
        QTest::newRow("maiusculas antes") << QVariant(QStringLiteral("Z")) << QVariant(QStringLiteral("a")) << true;
        QTest::newRow("inteiro") << QVariant(10) << QVariant(9) << false;
        QTest::newRow("real") << QVariant(1.5) << QVariant(2.25) << true;
        QTest::newRow("data") << QVariant(QDate(2024, 1, 2)) << QVariant(QDate(2023, 12, 31)) << false;
        QTest::newRow("sem valor depois") << QVariant() << QVariant(QStringLiteral("a")) << false;
        QTest::newRow("valor antes de nenhum") << QVariant(QStringLiteral("a")) << QVariant() << true;
    }

    void ordemDosValores()
    {
        QFETCH(QVariant, a);
        QFETCH(QVariant, b);
        QFETCH(bool, menor);
        CelulaMonitor x, y;
        x.setData(Qt::DisplayRole, a);
        y.setData(Qt::DisplayRole, b);
        QCOMPARE(x < y, menor);
    }

    // A sort on a column of numbers orders by value, rows without the cell last.
    void ordenarNumeros()
    {
        modeloMonitor m;
        m.setTitulos(titulos(2));
        m.setTotal(4);
        const int valores[] = {10, 2, -1, 33};
        for (int r = 0; r < 3; ++r)
            m.celula(r, 1)->setData(Qt::DisplayRole, valores[r]);
        m.celula(3, 0)->setText(QStringLiteral("sem"));
        m.ordenar(1, Qt::AscendingOrder);
        QCOMPARE(m.item(0, 1)->data(Qt::DisplayRole).toInt(), -1);
        QCOMPARE(m.item(1, 1)->data(Qt::DisplayRole).toInt(), 2);
        QCOMPARE(m.item(2, 1)->data(Qt::DisplayRole).toInt(), 10);
        QVERIFY(!m.item(3, 1));
        m.ordenar(1, Qt::DescendingOrder);
        QCOMPARE(m.item(0, 1)->data(Qt::DisplayRole).toInt(), 10);
        QVERIFY(!m.item(3, 1));
    }
};

QTEST_MAIN(tst_modelomonitor)
#include "tst_modelomonitor.moc"
