// The main window logged in against the test service, offscreen: the "&Cadastro" menu of
// the fleet, the popups of live events, and the temporary report connections handed to
// extra map windows.
#include <QSignalSpy>
#include <QtTest>
#include <QAction>
#include <QMainWindow>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTimer>

#include <memory>

#include "portafechada.h"
#include "state/cliconf.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "map/smapa.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-mapas");

// The operator logs in from the dialog; later boxes are recorded and closed.
struct Estacao
{
    explicit Estacao(testservice::ServicoTeste& servico)
    {
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        s.clear();
        s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s.setValue(QStringLiteral("janConfig/porta"), servico.porta());
        s.setValue(QStringLiteral("janLogin/login"), LOGIN);
        s.setValue(QStringLiteral("janLogin/usuario"), QStringLiteral("Operador"));
        caixas.aoAbrir([](QDialog* d) {
            auto* login = qobject_cast<frmLogin*>(d);
            QVERIFY(login);
            QTest::keyClicks(login->getCampoSenha(), SENHA);
            QTimer::singleShot(0, login, [login] { QTest::keyClick(login->getCampoSenha(), Qt::Key_Return); });
        });
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
    }
    sMapa* novoMapa()
    {
        w->novaJanelaMapa();
        return qobject_cast<sMapa*>(w->getJanelasMapa().last()->centralWidget());
    }
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
};

QStringList entradas(const QMenu* menu)
{
    QStringList l;
    for (QAction* a : menu->actions())
        l << a->text();
    return l;
}

int reportsRecebidos(const testservice::ServicoTeste& s)
{
    int n = 0;
    for (const testservice::Quadro& q : s.quadros('R'))
        n += q.tipoConexao == testservice::TipoConexao::Report ? 1 : 0;
    return n;
}

} // namespace

class tst_janelareacoes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<uint16_t>("uint16_t"); }

    void menuEPopups()
    {
        testservice::ServicoTeste servico;
        servico.setVeiculos(20);
        servico.setSemente(3);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        servico.setLoginGerenciadora(true);
        QVERIFY(servico.iniciar());
        Estacao e(servico);
        QTRY_COMPARE_WITH_TIMEOUT(e.w->getEstadoLogin(), int(frmMain::Logado), 60000);

        // Built from the fleet at the vehicle load, then sorted at the end of the login.
        const QStringList menu = entradas(e.w->getMenuCadastro());
        for (const char* t : {"&Rotograma Falado", "&Rota Embarcável", "&Logins", "&Grupos de Veículos", "&Alterar senha"})
            QVERIFY2(menu.contains(QString::fromUtf8(t)), t);
        QVERIFY(!menu.contains(QStringLiteral("&Vínculo Motoristas Grupo")));   // a managing company's login
        QStringList chaves = menu;
        for (QString& c : chaves)
            c = c.normalized(QString::NormalizationForm_KD).remove(QRegularExpression(QStringLiteral("[^\\x00-\\x7f]"))).toLower();
        QStringList ordenadas = chaves;
        std::stable_sort(ordenadas.begin(), ordenadas.end());
        QCOMPARE(chaves, ordenadas);

        // A popup of the service: one box, no panel line.
        e.caixas.limpar();
        const QString painel = e.w->getPainelMensagens();
        QVERIFY(servico.enviarPopup(QStringLiteral("Aviso|linha^dois")) >= 0);
        QVERIFY(e.caixas.esperar(1, 10000));
        QCOMPARE(e.caixas.ultima().titulo, QStringLiteral("Pop-up"));
        QCOMPARE(e.caixas.ultima().texto,
                 QStringLiteral("<html><body><font size=\"4\">Aviso<br>linha dois</font></body></html>"));
        // Answers to the requests of the login may still add lines; the popup adds none.
        QVERIFY(!e.w->getPainelMensagens().mid(0, e.w->getPainelMensagens().size() - painel.size())
                     .contains(QStringLiteral("Aviso")));
    }

    void relatoriosDeJanelasMapa()
    {
        testservice::ServicoTeste servico;
        servico.setVeiculos(5);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        QVERIFY(servico.iniciar());
        Estacao e(servico);
        QTRY_COMPARE_WITH_TIMEOUT(e.w->getEstadoLogin(), int(frmMain::Logado), 60000);
        // The dock map fetched its image at the end of the login: that exchange is over.
        QTRY_VERIFY_WITH_TIMEOUT(e.w->getMapa()->getConexaoRelatorio(), 10000);
        servico.limparQuadros();

        // Open, close, open: one window.
        e.novoMapa();
        e.w->getJanelasMapa().last()->close();
        sMapa* a = e.novoMapa();
        QCOMPARE(e.w->getJanelasMapa().size(), 1);
        sMapa* b = e.novoMapa();
        // Each new map fetched its own image on a connection of its own.
        QTRY_VERIFY_WITH_TIMEOUT(a->getConexaoRelatorio() && b->getConexaoRelatorio(), 10000);
        QVERIFY(a->getConexaoRelatorio() != b->getConexaoRelatorio());
        QPointer<tcpClient> primeiraDeB = b->getConexaoRelatorio();
        servico.limparQuadros();

        // The service sees 'R' on a connection of its own; the answer reaches the map that asked.
        QPointer<tcpClient> anteriorDeA = a->getConexaoRelatorio();
        emit a->report(a);
        QVERIFY(servico.esperarQuadro('R', -1, 10000));
        QTRY_VERIFY(a->getConexaoRelatorio() && a->getConexaoRelatorio() != anteriorDeA);
        QCOMPARE(a->getConexaoRelatorio(), e.w->getTcpTemporaria());
        QVERIFY(e.w->getTcpTemporaria() != e.w->getTcpPrincipal());
        QCOMPARE(b->getConexaoRelatorio(), primeiraDeB.data());
        QCOMPARE(reportsRecebidos(servico), 1);

        // Two maps in quick succession: each is served on a connection of its own.
        QPointer<tcpClient> primeiraDeA = a->getConexaoRelatorio();
        emit a->report(a);
        emit b->report(b);
        QTRY_VERIFY(b->getConexaoRelatorio());
        QTRY_VERIFY(a->getConexaoRelatorio() && a->getConexaoRelatorio() != primeiraDeA);
        QTRY_VERIFY(primeiraDeA.isNull());
        QVERIFY(a->getConexaoRelatorio() != b->getConexaoRelatorio());
        QCOMPARE(b->getConexaoRelatorio(), e.w->getTcpTemporaria());

        // A map that asks again while its answer is being read: its own connection is ended,
        // the other map's stays.
        QPointer<tcpClient> deA = a->getConexaoRelatorio();
        QPointer<tcpClient> deB = b->getConexaoRelatorio();
        bool pediu = false;
        QMetaObject::Connection c =
            connect(e.w->getComandos(), &comandos::reportOk, this, [&](uint16_t ticket, tcpClient*) {
                if (!pediu && e.conf.getComando(ticket).solicitante == b) {
                    pediu = true;
                    emit b->report(b);
                }
            });
        emit b->report(b);
        QTRY_VERIFY(pediu);
        QTRY_VERIFY(b->getConexaoRelatorio() && b->getConexaoRelatorio() != deB);
        QTRY_VERIFY(deB.isNull());
        QCOMPARE(a->getConexaoRelatorio(), deA.data());
        disconnect(c);
        QCOMPARE(e.caixas.quantidade(), 1);   // the login dialog only

        // A service that cannot be reached: the box, nothing handed out.
        const PortaFechada fechada;
        QVERIFY(fechada.porta() != 0);
        e.conf.setPorta(fechada.porta());
        emit b->report(b);
        QVERIFY(e.caixas.esperar(2));
        QCOMPARE(e.caixas.quantidade(), 2);
        QCOMPARE(e.caixas.ultima().titulo, QStringLiteral("Erro de conexão"));
        QCOMPARE(e.caixas.ultima().texto, QStringLiteral("Erro ao abrir conexão temporária. Tente novamente!"));
        QTRY_VERIFY(!b->getConexaoRelatorio());
        QCOMPARE(a->getConexaoRelatorio(), deA.data());
    }
};

QTEST_MAIN(tst_janelareacoes)
#include "tst_janelareacoes.moc"
