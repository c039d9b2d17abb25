// Docks, toolbars and status bar of the main window, the column check boxes and the two
// monitor filters with their toggles.
#include <QtTest>
#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>

#include "janela_apoio.h"
#include "map/smapa.h"
#include "monitor/tabelamonitor.h"
#include "tempsettings.h"

static TempSettings tempSettings;

namespace {

dadosVeiculo veiculo(uint32_t id, const QString& placa)
{
    return dadosVeiculo(id, 1, placa, QStringLiteral("Cavalo 6x2"), QStringLiteral("Branco"), QString(), 0, 0, 0, 0, 0,
                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), QString(), QString(),
                        QString(), QString(), QStringLiteral("Frota A"), QStringLiteral("Norte"), 0, 0, 0, 0, 0,
                        QStringLiteral("2024-01-01 00:00:00"), 0, 0);
}

// The filter box's widgets.
struct Filtro
{
    explicit Filtro(const frmMain& w)
    {
        barra = w.findChild<QToolBar*>(QStringLiteral("toolBarFiltro"));
        pilha = barra->findChild<QStackedWidget*>();
        texto = pilha->widget(0)->findChild<QLineEdit*>();
        for (QPushButton* b : pilha->widget(0)->findChildren<QPushButton*>())
            (b->toolTip() == QLatin1String("Filtrar") ? filtrar : mostrarTudo) = b;
        mostrarTudoColunas = pilha->widget(1)->findChild<QPushButton*>();
    }
    QToolBar* barra;
    QStackedWidget* pilha;
    QLineEdit* texto;
    QPushButton* filtrar = nullptr;
    QPushButton* mostrarTudo = nullptr;
    QPushButton* mostrarTudoColunas;
};

QAction* acao(const frmMain& w, const char* nome)
{
    return w.findChild<QAction*>(QLatin1String(nome));
}

} // namespace

class tst_frmmainfiltros : public QObject
{
    Q_OBJECT

private slots:
    void docasEBarras()
    {
        Janela j;
        const QStringList docas{"dockMensagensSistema", "dockColunas", "dockAlertas", "dockMensagens", "dockMacros",
                                "dockMapa"};
        const QStringList titulos{"Mensagens do sistema", "Exibir Colunas", "Resumo de Alertas", "Resumo de Mensagens",
                                  "Resumo de Macros", "Mapa"};
        for (int i = 0; i < docas.size(); ++i) {
            auto* d = j.w->findChild<QDockWidget*>(docas.at(i));
            QVERIFY2(d, qPrintable(docas.at(i)));
            QCOMPARE(d->windowTitle(), titulos.at(i));
            QVERIFY(d->isVisible());
            QCOMPARE(j.w->dockWidgetArea(d), Qt::BottomDockWidgetArea);
        }
        QCOMPARE(j.w->findChild<QDockWidget*>(QStringLiteral("dockMapa"))->widget(),
                 static_cast<QWidget*>(j.w->getMapa()));
        QStringList barras;
        for (QToolBar* b : j.w->findChildren<QToolBar*>())
            if (j.w->toolBarArea(b) == Qt::TopToolBarArea)
                barras << b->objectName();
        QCOMPARE(barras, (QStringList{"toolBarArquivo", "toolBarExibir", "toolBarResumos", "toolBarFerramentas",
                                      "toolBarFiltro"}));
        auto* resumos = j.w->findChild<QToolBar*>(QStringLiteral("toolBarResumos"));
        QCOMPARE(resumos->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        QCOMPARE(resumos->actions().size(), 4);
        QCOMPARE(j.w->findChild<QToolBar*>(QStringLiteral("toolBarFerramentas"))->actions().size(), 3);
        QCOMPARE(j.w->statusBar()->currentMessage(), QStringLiteral("Pronto"));
        auto* login = j.w->statusBar()->findChild<QLabel*>(QStringLiteral("lblLogin"));
        QVERIFY(login);
        QCOMPARE(login->text(), QStringLiteral("Login:"));
    }

    // On this 800-pixel screen the toolbars do not fit one line: on a first start the
    // filter box takes a line of its own, the other four share the first within the screen.
    void barraFiltroEmLinhaPropria()
    {
        Janela j;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        auto* filtro = j.w->findChild<QToolBar*>(QStringLiteral("toolBarFiltro"));
        QVERIFY(j.w->toolBarBreak(filtro));
        int largura = 0;
        for (const char* nome : {"toolBarArquivo", "toolBarExibir", "toolBarResumos", "toolBarFerramentas"}) {
            auto* barra = j.w->findChild<QToolBar*>(QLatin1String(nome));
            QVERIFY(!j.w->toolBarBreak(barra));
            QCOMPARE(barra->y(), j.w->findChild<QToolBar*>(QStringLiteral("toolBarArquivo"))->y());
            largura += barra->minimumSizeHint().width();
        }
        QVERIFY(filtro->y() > j.w->findChild<QToolBar*>(QStringLiteral("toolBarArquivo"))->y());
        QVERIFY(largura <= area.width());
    }

    void caixasDeColunas()
    {
        Janela j;
        const QList<QCheckBox*>& caixas = j.w->getCaixasColunas();
        const QStringList& titulos = j.w->getTabelaMonitor()->getColunas();
        QCOMPARE(caixas.size(), 46);
        auto* grade = qobject_cast<QGridLayout*>(caixas.first()->parentWidget()->layout());
        QVERIFY(grade);
        for (int i = 0; i < caixas.size(); ++i) {
            QVERIFY(caixas.at(i)->isChecked());
            QCOMPARE(caixas.at(i)->text(), titulos.at(i));
            int linha, coluna, altura, largura;
            grade->getItemPosition(grade->indexOf(caixas.at(i)), &linha, &coluna, &altura, &largura);
            QCOMPARE(linha, i + 1);
            QCOMPARE(coluna, 0);
        }
    }

    void colunaOculta_data()
    {
        QTest::addColumn<int>("coluna");
        QTest::addColumn<int>("estado");
        QTest::addColumn<bool>("oculta");
        QTest::newRow("desmarcada") << 3 << int(Qt::Unchecked) << true;
        QTest::newRow("parcial") << 7 << int(Qt::PartiallyChecked) << true;
        QTest::newRow("marcada de novo") << 45 << int(Qt::Checked) << false;
    }

    void colunaOculta()
    {
        QFETCH(int, coluna);
        QFETCH(int, estado);
        QFETCH(bool, oculta);
        Janela j;
        QCheckBox* caixa = j.w->getCaixasColunas().at(coluna);
        tabelaMonitor* t = j.w->getTabelaMonitor();
        caixa->setTristate(true);
        caixa->setCheckState(Qt::Unchecked);
        QVERIFY(t->isColumnHidden(coluna));
        caixa->setCheckState(Qt::CheckState(estado));
        QCOMPARE(t->isColumnHidden(coluna), oculta);
        QVERIFY(!t->isColumnHidden(coluna + 1 < 46 ? coluna + 1 : 0));
    }

    void enterFiltra()
    {
        Janela j;
        Filtro f(*j.w);
        QSignalSpy filtrado(j.w.get(), SIGNAL(filtrar(QString)));
        f.texto->setText(QStringLiteral("ABC"));
        QTest::keyClick(f.texto, Qt::Key_Return);
        QCOMPARE(filtrado.size(), 1);
        QCOMPARE(filtrado.first().first().toString(), QStringLiteral("ABC"));
        f.filtrar->click();
        QCOMPARE(filtrado.size(), 2);
    }

    void mostrarTudo_data()
    {
        QTest::addColumn<bool>("paginaColunas");
        QTest::newRow("pagina 0") << false;
        QTest::newRow("pagina 1") << true;
    }

    void mostrarTudo()
    {
        QFETCH(bool, paginaColunas);
        Janela j;
        Filtro f(*j.w);
        tabelaMonitor* t = j.w->getTabelaMonitor();
        for (uint32_t id : {1u, 2u}) {
            dadosVeiculo v = veiculo(id, id == 1 ? QStringLiteral("AAA1111") : QStringLiteral("BBB2222"));
            j.conf.insVeiculo(v);
            t->insVeiculo(v);
        }
        QCOMPARE(t->rowCount(), 2);
        f.texto->setText(QStringLiteral("AAA1111"));
        f.filtrar->click();
        QCOMPARE(int(t->isRowHidden(0)) + int(t->isRowHidden(1)), 1);
        j.w->getCamposFiltro().first()->setText(QStringLiteral("x"));
        (paginaColunas ? f.mostrarTudoColunas : f.mostrarTudo)->click();
        QVERIFY(f.texto->text().isEmpty());
        for (QLineEdit* campo : j.w->getCamposFiltro())
            QVERIFY(campo->text().isEmpty());
        QVERIFY(!t->isRowHidden(0));
        QVERIFY(!t->isRowHidden(1));
    }

    // A filter the operator cannot see does not narrow the monitor: the text filter goes
    // with its box (the box keeps its text), the column filters with their row. Steps:
    // "texto=X" filters by X, "filtro" and "colunas" toggle the two actions, "barra" hides
    // the bar from the toolbars' menu, "placa=X" types X in the plate's column filter.
    void filtroOculto_data()
    {
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<QStringList>("visiveis");
        const QStringList todas{"AAA1111", "AAA3333", "BBB2222"};
        QTest::newRow("filtrado") << QStringList{"texto=AAA"} << QStringList{"AAA1111", "AAA3333"};
        QTest::newRow("barra desligada") << QStringList{"texto=AAA", "filtro"} << todas;
        QTest::newRow("so filtro de colunas") << QStringList{"texto=AAA", "colunas", "filtro"} << todas;
        QTest::newRow("filtro de colunas depois") << QStringList{"texto=AAA", "filtro", "colunas"} << todas;
        QTest::newRow("barra fechada pelo menu") << QStringList{"texto=AAA", "barra"} << todas;
        QTest::newRow("coluna digitada sem a caixa")
            << QStringList{"texto=AAA", "colunas", "filtro", "placa=2222"} << QStringList{"BBB2222"};
        QTest::newRow("coluna digitada com a caixa")
            << QStringList{"texto=AAA", "colunas", "placa=3333"} << QStringList{"AAA3333"};
        QTest::newRow("caixa desligada, coluna fica")
            << QStringList{"texto=AAA", "colunas", "placa=3333", "filtro"} << QStringList{"AAA3333"};
        QTest::newRow("linha de colunas desligada")
            << QStringList{"texto=AAA", "colunas", "placa=3333", "colunas"} << QStringList{"AAA1111", "AAA3333"};
        QTest::newRow("caixa mostrada de novo")
            << QStringList{"texto=AAA", "filtro", "filtro"} << todas;
    }

    void filtroOculto()
    {
        QFETCH(QStringList, passos);
        QFETCH(QStringList, visiveis);
        Janela j;
        Filtro f(*j.w);
        tabelaMonitor* t = j.w->getTabelaMonitor();
        uint32_t id = 0;
        for (const QString& placa : {"AAA1111", "BBB2222", "AAA3333"}) {
            dadosVeiculo v = veiculo(++id, placa);
            j.conf.insVeiculo(v);
            t->insVeiculo(v);
        }
        QLineEdit* placa = j.w->getCamposFiltro().at(t->coluna(tabelaMonitor::COL_PLACA));
        for (const QString& passo : passos) {
            if (passo.startsWith(QLatin1String("texto="))) {
                f.texto->setText(passo.mid(6));
                QTest::keyClick(f.texto, Qt::Key_Return);
            } else if (passo == QLatin1String("filtro")) {
                acao(*j.w, "acaoFiltro")->trigger();
            } else if (passo == QLatin1String("colunas")) {
                acao(*j.w, "acaoFiltroColunas")->trigger();
            } else if (passo == QLatin1String("barra")) {
                f.barra->toggleViewAction()->trigger();
                QVERIFY(f.barra->isHidden());
            } else if (passo.startsWith(QLatin1String("placa="))) {
                QVERIFY(placa->isVisible());
                placa->setText(passo.mid(6));
            }
        }
        QStringList vistas;
        for (int r = 0; r < t->rowCount(); ++r)
            if (!t->isRowHidden(r))
                vistas << t->item(r, t->coluna(tabelaMonitor::COL_PLACA))->text();
        vistas.sort();
        QCOMPARE(vistas, visiveis);
        QCOMPARE(f.texto->text(), QStringLiteral("AAA"));
    }

    void ctrlFSeleciona()
    {
        Janela j;
        Filtro f(*j.w);
        f.texto->setText(QStringLiteral("placa"));
        f.texto->deselect();
        QShortcut* atalho = nullptr;
        for (QShortcut* s : j.w->findChildren<QShortcut*>())
            if (s->key() == QKeySequence(QStringLiteral("Ctrl+F")))
                atalho = s;
        QVERIFY(atalho);
        j.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(j.w.get()));
        emit atalho->activated();
        QCOMPARE(f.texto->selectedText(), QStringLiteral("placa"));
        QTRY_VERIFY(f.texto->hasFocus());
    }

    // Toggle states: text filter, column filter; toolbar, column row, page shown.
    void alternanciasDeFiltro()
    {
        Janela j;
        Filtro f(*j.w);
        QAction* texto = acao(*j.w, "acaoFiltro");
        QAction* colunas = acao(*j.w, "acaoFiltroColunas");
        QWidget* linhaColunas = j.w->getCamposFiltro().first()->parentWidget();
        QVERIFY(f.barra->isVisible());
        QCOMPARE(f.pilha->currentIndex(), 0);

        f.texto->setText(QStringLiteral("mantido"));
        j.w->getCamposFiltro().first()->setText(QStringLiteral("x"));
        texto->trigger();
        QVERIFY(!f.barra->isVisible());
        QVERIFY(!linhaColunas->isVisible());
        QVERIFY(j.w->getCamposFiltro().first()->text().isEmpty());
        QCOMPARE(f.texto->text(), QStringLiteral("mantido"));

        colunas->trigger();
        QVERIFY(f.barra->isVisible());
        QVERIFY(linhaColunas->isVisible());
        QCOMPARE(f.pilha->currentIndex(), 1);

        texto->trigger();
        QVERIFY(f.barra->isVisible());
        QVERIFY(linhaColunas->isVisible());
        QCOMPARE(f.pilha->currentIndex(), 0);

        colunas->trigger();
        QVERIFY(f.barra->isVisible());
        QVERIFY(!linhaColunas->isVisible());
        QCOMPARE(f.pilha->currentIndex(), 0);
    }
};

QTEST_MAIN(tst_frmmainfiltros)
#include "tst_frmmainfiltros.moc"
