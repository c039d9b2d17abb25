// The register entries of the main window's menu that open the spoken-guidance windows and
// the online area register, and the four register buttons of the docked map, each chosen
// as the operator chooses it, logged in against the test service: the window it opens and
// the request it sends, or the refusal and nothing sent without the right.
#include <QtTest>
#include <QAction>
#include <QMainWindow>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

#include <memory>

#include "core/permissao.h"
#include "state/cliconf.h"
#include "geo/frmcadarea.h"
#include "geo/frmcadareaonline.h"
#include "geo/frmcadpontoreferencia.h"
#include "geo/frmcadrota.h"
#include "guidance/frmcadfrase.h"
#include "guidance/frmrotogramafalado.h"
#include "link/tcpclient.h"
#include "mainwindow/frmmain.h"
#include "map/smapa.h"
#include "modalboxes.h"
#include "onboardareas/frmcadareaymr.h"
#include "operadorlogin.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString SENHA = QStringLiteral("pw-entradas");

// The frame's bytes in hex, its ticket written "tt tt".
QString semTicket(const testservice::Quadro& q)
{
    QStringList b = QString::fromLatin1(q.bruto.toHex(' ')).split(QLatin1Char(' '));
    if (b.size() >= 5)
        b[3] = b[4] = QStringLiteral("tt");
    return b.join(QLatin1Char(' '));
}

QStringList linhas(const QWidget* janela)
{
    QStringList r;
    const auto* lista = janela->findChild<QListWidget*>(QStringLiteral("lista"));
    for (int i = 0; lista && i < lista->count(); ++i)
        r << lista->item(i)->text();
    return r;
}

} // namespace

class tst_entradasmenu : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    cliConf conf;
    ModalBoxes caixas;
    std::unique_ptr<frmMain> w;

    QAction* acao(const QString& texto) const
    {
        for (QAction* a : w->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
            if (a->text() == texto)
                return a;
        return nullptr;
    }

    QDialog* janela(const QByteArray& classe) const
    {
        for (QDialog* d : w->findChildren<QDialog*>())
            if (classe == d->metaObject()->className())
                return d;
        return nullptr;
    }

    // A keep-alive written after whatever went before: once it has arrived, so has all else.
    bool cerca()
    {
        w->getTcpPrincipal()->keepAlive(this);
        return servico.esperarQuadro('K', 0, 10000);
    }

    // Without the view bit: the refusal box, no window, and neither its request nor any
    // other asked by the window (the map's own image requests go on meanwhile).
    void semPermissao(const std::function<void()>& escolher, QWidget* aberta, int bit, const QString& titulo,
                      int codigo)
    {
        const uint64_t mascara = conf.permissaoVisualizacao;
        conf.permissaoVisualizacao = mascara & ~(uint64_t(1) << bit);
        escolher();
        conf.permissaoVisualizacao = mascara;
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().titulo, titulo);
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Permissão negada!"));
        QVERIFY(!aberta->isVisible());
        QVERIFY(cerca());
        QStringList enviados;
        for (const testservice::Quadro& q : servico.quadros('C'))
            if (q.codigo == codigo || conf.getComando(q.ticket).solicitante == aberta)
                enviados << QString::number(q.codigo);
        QCOMPARE(enviados.join(QLatin1Char(' ')), QString());
    }

    // With every right: the window, and one request of the given bytes asked by it.
    void comPermissao(const std::function<void()>& escolher, QWidget* aberta, int codigo, const QString& hex)
    {
        escolher();
        QTRY_VERIFY_WITH_TIMEOUT(aberta->isVisible(), 5000);
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', codigo, 10000, &q));
        QCOMPARE(semTicket(q), hex);
        QCOMPARE(conf.getComando(q.ticket).solicitante, static_cast<QObject*>(aberta));
        QCOMPARE(caixas.quantidade(), 0);
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        servico.setVeiculos(3);
        w = operadorlogin::abrirJanela(servico, caixas, conf, QStringLiteral("op"), SENHA);
        QVERIFY(w);
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(w->getMapa()->isEnabled(), 30000);
        // The guidance windows' bit and the online areas' bit come with the login.
        QVERIFY(permissoes::tem(conf.permissaoVisualizacao, 30));
        QVERIFY(permissoes::tem(conf.permissaoVisualizacao, 31));
    }

    void cleanupTestCase() { w.reset(); }

    void init()
    {
        QVERIFY(cerca());
        for (QWidget* d : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(d))
                d->hide();
        caixas.limpar();
        servico.limparQuadros();
    }

    // The entries of "&Cadastro": their window, the request (hex by hand) and the list the
    // answer fills; without the bit the refusal titled as given.
    void entradas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QByteArray>("classe");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("pedido");
        QTest::addColumn<int>("bit");
        QTest::addColumn<QStringList>("lista");
        // 446 with the active phrases' status "A".
        QTest::newRow("frases") << QStringLiteral("&Frases Personalizadas") << QByteArray("frmCadFrase") << 446
                                << QStringLiteral("43 be 01 tt tt 01 00 01 00 41") << 30
                                << QStringList{QStringLiteral("Curva: Curva perigosa à frente"),
                                               QStringLiteral("Escola: Reduza a velocidade")};
        // 394, the layouts.
        QTest::newRow("rotograma") << QStringLiteral("&Rotograma Falado") << QByteArray("frmRotogramaFalado") << 394
                                   << QStringLiteral("43 8a 01 tt tt 01 00 00 00") << 30
                                   << QStringList{QStringLiteral("Rotograma São Paulo"), QStringLiteral("Serra")};
        // 190, the Ymr areas; no right tested by the window.
        QTest::newRow("area online") << QStringLiteral("&Desenhar Área Online") << QByteArray("FrmCadAreaOnline")
                                     << 190 << QStringLiteral("43 be 00 tt tt 01 00 00 00") << -1
                                     << QStringList{QStringLiteral("operador: Ymr 1"), QStringLiteral("operador: Ymr 2"),
                                                    QStringLiteral("operador: Ymr 3")};
    }

    void entradas()
    {
        QFETCH(QString, texto);
        QFETCH(QByteArray, classe);
        QFETCH(int, codigo);
        QFETCH(QString, pedido);
        QFETCH(int, bit);
        QFETCH(QStringList, lista);
        QAction* a = acao(texto);
        QVERIFY(a);
        QVERIFY(a->isEnabled());
        QDialog* d = janela(classe);
        QVERIFY(d);
        if (bit >= 0) {
            semPermissao([a] { a->trigger(); }, d, bit, QStringLiteral("Restrição de acesso"), codigo);
            if (QTest::currentTestFailed())
                return;
            caixas.limpar();
        }
        comPermissao([a] { a->trigger(); }, d, codigo, pedido);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(linhas(d), lista, 10000);
        QVERIFY(d->width() >= 300 && d->height() >= 200);
    }

    // The phrase window opens on the active phrases with no text filter, whatever was left
    // chosen; the other choice asks for the inactive ones.
    void frasesFiltros()
    {
        auto* frases = qobject_cast<frmCadFrase*>(janela("frmCadFrase"));
        QVERIFY(frases);
        auto* ativas = frases->findChild<QRadioButton*>(QStringLiteral("rbAtivas"));
        auto* inativas = frases->findChild<QRadioButton*>(QStringLiteral("rbInativas"));
        auto* filtro = frases->findChild<QLineEdit*>(QStringLiteral("edtFiltro"));
        QVERIFY(ativas && inativas && filtro);
        acao(QStringLiteral("&Frases Personalizadas"))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(linhas(frases).size(), 2, 10000);
        filtro->setText(QStringLiteral("escola"));
        const auto* lista = frases->findChild<QListWidget*>(QStringLiteral("lista"));
        QVERIFY(lista->item(0)->isHidden());
        QVERIFY(!lista->item(1)->isHidden());

        QVERIFY(cerca());
        servico.limparQuadros();
        inativas->setChecked(true);
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 446, 10000, &q));
        QCOMPARE(semTicket(q), QStringLiteral("43 be 01 tt tt 01 00 01 00 49"));

        QVERIFY(cerca());
        servico.limparQuadros();
        frases->hide();
        acao(QStringLiteral("&Frases Personalizadas"))->trigger();
        QVERIFY(frases->isVisible());
        QVERIFY(ativas->isChecked());
        QVERIFY(filtro->text().isEmpty());
        QVERIFY(cerca());
        QCOMPARE(servico.quadros('C', 446).size(), 1);
        QCOMPARE(semTicket(servico.quadros('C', 446).first()), QStringLiteral("43 be 01 tt tt 01 00 01 00 41"));
    }

    // Without view bit 31 the vehicle load leaves "&Desenhar Área Online" out of "&Cadastro".
    void areaOnlineNoMenu()
    {
        const auto noMenu = [this] {
            for (QWidget* m : acao(QString::fromUtf8("&Desenhar Área Online"))->associatedWidgets())
                if (qobject_cast<QMenu*>(m))
                    return true;
            return false;
        };
        QVERIFY(noMenu());
        const uint64_t mascara = conf.permissaoVisualizacao;
        conf.permissaoVisualizacao = mascara & ~(uint64_t(1) << 31);
        w->loginVeiculosOk(nullptr);
        conf.permissaoVisualizacao = mascara;
        QVERIFY(!noMenu());
        w->loginVeiculosOk(nullptr);
        QVERIFY(noMenu());
    }

    // The register buttons of the docked map and of a map window, enabled after the login:
    // each opens its register, which asks for its list; without its view bit the register's
    // own refusal.
    void registrosMapa_data()
    {
        QTest::addColumn<bool>("janelaMapa");
        QTest::addColumn<int>("qual");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("pedido");
        QTest::addColumn<int>("bit");
        QTest::addColumn<QString>("recusa");
        for (bool janelaMapa : {false, true}) {
            const char* onde = janelaMapa ? "janela de mapa" : "mapa do monitor";
            QTest::addRow("%s: pontos de referencia", onde)
                << janelaMapa << 0 << 41 << QStringLiteral("43 29 00 tt tt 01 00 00 00") << 6
                << QStringLiteral("Restrição");
            QTest::addRow("%s: areas", onde) << janelaMapa << 1 << 410 << QStringLiteral("43 9a 01 tt tt 01 00 00 00")
                                             << 7 << QStringLiteral("Restrição");
            QTest::addRow("%s: areas ymr", onde)
                << janelaMapa << 2 << 190 << QStringLiteral("43 be 00 tt tt 01 00 00 00") << 17
                << QStringLiteral("Restrição de acesso");
            QTest::addRow("%s: rotas", onde) << janelaMapa << 3 << 26 << QStringLiteral("43 1a 00 tt tt 01 00 00 00")
                                             << 8 << QStringLiteral("Restrição");
        }
    }

    void registrosMapa()
    {
        QFETCH(bool, janelaMapa);
        QFETCH(int, qual);
        QFETCH(int, codigo);
        QFETCH(QString, pedido);
        QFETCH(int, bit);
        QFETCH(QString, recusa);
        sMapa* mapa = w->getMapa();
        if (janelaMapa) {
            // "&Janela de mapa" of the tools, once.
            if (w->getJanelasMapa().isEmpty())
                acao(QStringLiteral("&Janela de mapa"))->trigger();
            QCOMPARE(w->getJanelasMapa().size(), 1);
            mapa = qobject_cast<sMapa*>(w->getJanelasMapa().first()->centralWidget());
            QVERIFY(mapa);
        }
        const QList<QPair<QAction*, QDialog*>> registros = {
            {mapa->actCadPontoReferencia, mapa->getCadPontoReferencia()},
            {mapa->actCadArea, mapa->getCadArea()},
            {mapa->actCadAreaYmr, mapa->getCadAreaYmr()},
            {mapa->actCadRota, mapa->getCadRota()}};
        QAction* a = registros.at(qual).first;
        QDialog* registro = registros.at(qual).second;
        QVERIFY(a->isEnabled());
        auto* botao = qobject_cast<QToolButton*>(mapa->getBarraFerramentas()->widgetForAction(a));
        QVERIFY(botao);
        QVERIFY(botao->isEnabled());
        semPermissao([botao] { botao->click(); }, registro, bit, recusa, codigo);
        if (QTest::currentTestFailed())
            return;
        caixas.limpar();
        comPermissao([botao] { botao->click(); }, registro, codigo, pedido);
        QTRY_VERIFY_WITH_TIMEOUT(registro->isEnabled(), 10000);
    }
};

QTEST_MAIN(tst_entradasmenu)
#include "tst_entradasmenu.moc"
