// The column filter row above the monitor table: one edit per column, placed over its
// column as columns are resized, moved and scrolled; when it asks to filter; and the
// monitor table's column filters.
#include <QtTest>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>

#include "state/cliconf.h"
#include "monitor/filteredtablewidget.h"
#include "monitor/tabelamonitor.h"

namespace {

struct Linha
{
    explicit Linha(QTableWidget* t) : tabela(t)
    {
        container = new QWidget;
        filtro = new FilteredTableWidget(nullptr, tabela, container, &campos);
        filtro->resize(500, 300);
        filtro->show();
        QVERIFY(QTest::qWaitForWindowExposed(filtro));
        assentar();
    }
    ~Linha() { delete filtro; }

    void assentar()
    {
        filtro->invalidateAlignedLayout();
        container->layout()->activate();
        QCoreApplication::processEvents();
    }

    // Where the edit of column i must stand, in the container's coordinates.
    QRect esperado(int i) const
    {
        QHeaderView* h = tabela->horizontalHeader();
        const int delta = h->mapToGlobal(QPoint(0, 0)).x() - container->mapToGlobal(QPoint(0, 0)).x();
        return QRect(h->sectionViewportPosition(i) + delta, 0, h->sectionSize(i), 0);
    }

    void conferir(int i) const
    {
        QCOMPARE(campos.at(i)->geometry().left(), esperado(i).left());
        QCOMPARE(campos.at(i)->geometry().width(), esperado(i).width());
    }

    QTableWidget* tabela;
    QWidget* container;
    QList<QLineEdit*> campos;
    FilteredTableWidget* filtro;
};

QTableWidget* novaTabela(int colunas)
{
    auto* t = new QTableWidget(3, colunas);
    for (int c = 0; c < colunas; ++c) {
        t->setHorizontalHeaderItem(c, new QTableWidgetItem(QStringLiteral("Col%1").arg(c)));
        t->setColumnWidth(c, 80);
    }
    return t;
}

} // namespace

class tst_filtrocolunas : public QObject
{
    Q_OBJECT

private slots:
    void umCampoPorColuna()
    {
        Linha l(novaTabela(3));
        QCOMPARE(l.campos.size(), 3);
        QCOMPARE(l.campos.at(1)->placeholderText(), QStringLiteral("(Filtro Col1)"));
        for (int i = 0; i < 3; ++i)
            l.conferir(i);
    }

    void digitarEmiteDuasVezes()
    {
        Linha l(novaTabela(3));
        QSignalSpy spy(l.filtro, &FilteredTableWidget::filtrarColunas);
        QTest::keyClick(l.campos.at(0), Qt::Key_A);
        QCOMPARE(spy.count(), 1);
        QTest::keyClick(l.campos.at(0), Qt::Key_Return);
        QCOMPARE(spy.count(), 2);
    }

    void limparFiltros_data()
    {
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<int>("emissoes");
        QTest::newRow("tres preenchidos") << QStringList{"a", "b", "c"} << 3;
        QTest::newRow("todos vazios") << QStringList{"", "", ""} << 0;
        QTest::newRow("um preenchido") << QStringList{"", "x", ""} << 1;
    }

    void limparFiltros()
    {
        QFETCH(QStringList, textos);
        QFETCH(int, emissoes);
        Linha l(novaTabela(3));
        for (int i = 0; i < 3; ++i)
            l.campos.at(i)->setText(textos.at(i));
        QSignalSpy spy(l.filtro, &FilteredTableWidget::filtrarColunas);
        l.filtro->limparFiltros();
        QCOMPARE(spy.count(), emissoes);
        for (QLineEdit* c : l.campos)
            QVERIFY(c->text().isEmpty());
    }

    void acompanhaColunas()
    {
        Linha l(novaTabela(4));
        const int largura0 = l.campos.at(0)->width();
        const int x2 = l.campos.at(2)->x();
        l.tabela->setColumnWidth(0, 120);
        l.assentar();
        QCOMPARE(l.campos.at(0)->width(), largura0 + 40);
        QCOMPARE(l.campos.at(2)->x(), x2 + 40);
        for (int i = 0; i < 4; ++i)
            l.conferir(i);

        // Moved by its header: the edit goes with its column.
        l.tabela->horizontalHeader()->moveSection(0, 3);
        l.assentar();
        QVERIFY(l.campos.at(0)->x() > l.campos.at(3)->x());
        for (int i = 0; i < 4; ++i)
            l.conferir(i);

        // Scrolled: every edit shifts with its column.
        for (int c = 0; c < 4; ++c)
            l.tabela->setColumnWidth(c, 300);
        l.assentar();
        const int antes = l.campos.at(1)->x();
        QScrollBar* barra = l.tabela->horizontalScrollBar();
        QVERIFY(barra->maximum() > 0);
        barra->setValue(barra->maximum());
        l.assentar();
        QVERIFY(l.campos.at(1)->x() < antes);
        for (int i = 0; i < 4; ++i)
            l.conferir(i);

        // A hidden column leaves its edit no width.
        l.tabela->setColumnHidden(2, true);
        l.assentar();
        QCOMPARE(l.campos.at(2)->width(), 0);
    }

    // More columns than edits: the box layout alone places them, side by side.
    void contagemDiferente()
    {
        Linha l(novaTabela(3));
        l.tabela->insertColumn(3);
        l.tabela->setColumnWidth(0, 200);
        l.assentar();
        for (int i = 0; i + 1 < 3; ++i)
            QVERIFY(l.campos.at(i + 1)->x() >= l.campos.at(i)->geometry().right());
        QVERIFY(l.campos.at(0)->width() < 200);
    }

    // The monitor table hides the rows whose cell does not contain an edit's text.
    void filtrosDoMonitor()
    {
        cliConf conf;
        QList<QLineEdit*> campos;
        // The filter row takes both widgets over.
        auto* monitor = new tabelaMonitor(nullptr, &conf, &campos);
        tabelaMonitor& tabela = *monitor;
        QCOMPARE(tabela.columnCount(), 46);
        QCOMPARE(tabela.horizontalHeaderItem(0)->text(), QStringLiteral("Cliente"));
        QCOMPARE(tabela.horizontalHeaderItem(1)->text(), QStringLiteral("Placa"));
        QCOMPARE(tabela.horizontalHeaderItem(5)->text(), QStringLiteral("Data posição"));
        QCOMPARE(tabela.horizontalHeaderItem(45)->text(), QStringLiteral("Vídeo"));
        FilteredTableWidget filtro(nullptr, monitor, new QWidget, &campos);
        tabela.setRowCount(3);
        const QStringList placas{"ABC-1234", "abd-9999", "XYZ-0001"};
        for (int r = 0; r < 3; ++r)
            tabela.setItem(r, 1, CelulaMonitor(placas.at(r)));
        tabela.setItem(0, 0, CelulaMonitor(QStringLiteral("Transportes Sul")));

        campos.at(1)->setText(QStringLiteral("AB"));
        tabela.filtrarColunas();
        QCOMPARE(QList<bool>({tabela.isRowHidden(0), tabela.isRowHidden(1), tabela.isRowHidden(2)}),
                 QList<bool>({false, false, true}));
        // A second column narrows further; a row without the cell holds an empty text.
        campos.at(0)->setText(QStringLiteral("sul"));
        tabela.filtrarColunas();
        QCOMPARE(QList<bool>({tabela.isRowHidden(0), tabela.isRowHidden(1), tabela.isRowHidden(2)}),
                 QList<bool>({false, true, true}));
        // Hiding a column empties its edit and filters again.
        tabela.ocultarColuna(0, true);
        QVERIFY(campos.at(0)->text().isEmpty());
        QVERIFY(tabela.isColumnHidden(0));
        QCOMPARE(QList<bool>({tabela.isRowHidden(0), tabela.isRowHidden(1), tabela.isRowHidden(2)}),
                 QList<bool>({false, false, true}));
        filtro.limparFiltros();
        tabela.filtrarColunas();
        QVERIFY(!tabela.isRowHidden(2));
    }
};

QTEST_MAIN(tst_filtrocolunas)
#include "tst_filtrocolunas.moc"
