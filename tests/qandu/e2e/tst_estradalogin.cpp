// The login road of the main window against the test service, offscreen: the requests
// that follow the event connection's login, the login profile from the accepted dialog
// to the ready window, and the ways a login ends (cancel in the progress window, a
// refusal, a logoff, the service closing the principal connection, configuration mode).
#include <QtTest>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>

#include <memory>

#include "portafechada.h"
#include "state/cliconf.h"
#include "core/loginprofiler.h"
#include "link/tcpclient.h"
#include "mainwindow/frmmain.h"
#include "geo/frmcadarea.h"
#include "map/miniservidor.h"
#include "map/smapa.h"
#include "reports/frmprogresso.h"
#include "modalboxes.h"
#include "monitor/tabelamonitor.h"
#include "operadorlogin.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString USUARIO = QStringLiteral("Operador");
const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-estrada");

// Profile files go to a folder of the test.
struct PerfilLigado
{
    PerfilLigado()
    {
        qputenv("QANDU_LOGIN_PROFILE", "1");
        qputenv("QANDU_LOGIN_PROFILE_DIR", dir.path().toLocal8Bit());
    }
    QTemporaryDir dir;
};
static PerfilLigado perfilLigado;

// Milestone names of a profile file, in order.
QStringList marcos(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression linha(QStringLiteral("^\"[^\"]*\",-?\\d+,-?\\d+,\"([^\"]*)\""));
    QStringList nomes;
    for (const QByteArray& l : f.readAll().split('\n')) {
        const QRegularExpressionMatch m = linha.match(QString::fromUtf8(l));
        if (m.hasMatch())
            nomes << m.captured(1);
    }
    return nomes;
}

// Requests of the principal connection after the event connection's login.
QList<int> pedidosAposEventos(const testservice::ServicoTeste& s)
{
    quint64 inicio = 0;
    for (const testservice::Quadro& q : s.quadros('L'))
        if (q.tipoConexao == testservice::TipoConexao::Eventos)
            inicio = q.sequencia;
    QList<int> codigos;
    if (inicio == 0)
        return codigos;
    for (const testservice::Quadro& q : s.quadros('C'))
        if (q.sequencia > inicio && q.tipoConexao == testservice::TipoConexao::Principal)
            codigos << q.codigo;
    return codigos;
}

int contarCodigo(const testservice::ServicoTeste& s, int codigo)
{
    return s.quadros('C', codigo).size();
}

QString textoStatus(const frmMain& w, const QString& comeco)
{
    for (QLabel* l : w.statusBar()->findChildren<QLabel*>())
        if (l->text().startsWith(comeco))
            return l->text();
    return QString();
}

QProgressDialog* janelaProgresso()
{
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<QProgressDialog*>(janela))
            if (p->isVisible())
                return p;
    return nullptr;
}

// The texts the progress window's label painted, each with the vehicles the cache held
// at its first paint.
class PinturasDoProgresso : public QObject
{
public:
    explicit PinturasDoProgresso(cliConf* conf) : conf(conf) {}
    // -1 when the text was never painted.
    int veiculosAoPintar(const QString& texto) const { return primeiras.value(texto, -1); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint)
            if (auto* rotulo = qobject_cast<QLabel*>(objeto))
                if (qobject_cast<QProgressDialog*>(rotulo->parentWidget()) && !primeiras.contains(rotulo->text()))
                    primeiras.insert(rotulo->text(), conf->getVeiculosCache().size());
        return false;
    }

private:
    cliConf* conf;
    QHash<QString, int> primeiras;
};

void prepararServico(testservice::ServicoTeste& servico, int veiculos = 12)
{
    servico.setVeiculos(veiculos);
    servico.setSemente(3);
    servico.setLogin(LOGIN);
    servico.setSenha(SENHA);
    QVERIFY(servico.iniciar());
    operadorlogin::configurar(servico.porta(), USUARIO, LOGIN);
}

} // namespace

class tst_estradalogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<uint16_t>("uint16_t"); }

    void estradaCompleta()
    {
        testservice::ServicoTeste servico;
        prepararServico(servico);
        ModalBoxes caixas;
        operadorlogin::preencher(caixas, SENHA);
        cliConf conf;
        frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
        QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Logado), 60000);
        const QList<int> esperados{26, 41, 410, 125, 129, 88, 79, 113, 363, 317, 450, 210, 151, 21, 279, 347, 207};
        QTRY_VERIFY_WITH_TIMEOUT(pedidosAposEventos(servico).size() >= esperados.size(), 20000);
        QCOMPARE(pedidosAposEventos(servico).mid(0, esperados.size()), esperados);

        const QStringList nomes = marcos(LoginProfiler::instance().currentPath());
        QVERIFY2(nomes.size() > 2, qPrintable(LoginProfiler::instance().currentPath()));
        QCOMPARE(nomes.value(1), QStringLiteral("frmMain.iniciarLogin.accepted"));
        QCOMPARE(nomes.last(), QStringLiteral("login.ready"));
        // Every phase of the road, in its order.
        QStringList fases;
        for (const QString& n : nomes)
            if (!fases.contains(n) && n != QStringLiteral("frmMain.loginProgresso") && !n.startsWith(QStringLiteral("tabelaMonitor"))
                && !n.startsWith(QStringLiteral("comandos")) && !n.startsWith(QStringLiteral("tcpClient"))
                && !n.startsWith(QStringLiteral("cliConf")))
                fases << n;
        const QStringList ordem{QStringLiteral("frmMain.iniciarLogin.accepted"),
                                QStringLiteral("frmMain.readSettings.done"),
                                QStringLiteral("frmMain.loginUi.ready"),
                                QStringLiteral("frmMain.tcpPrincipal.connect.begin"),
                                QStringLiteral("frmMain.tcpPrincipal.connect.done"),
                                QStringLiteral("frmMain.tcpPrincipal.login.sent"),
                                QStringLiteral("frmMain.loginAceito.begin"),
                                QStringLiteral("frmMain.loginAceito.end"),
                                QStringLiteral("frmMain.loginVeiculosOk.begin"),
                                QStringLiteral("frmMain.loginVeiculosOk.end"),
                                QStringLiteral("frmMain.tcpEvento.connect.begin"),
                                QStringLiteral("frmMain.tcpEvento.connect.done"),
                                QStringLiteral("frmMain.tcpEvento.login.sent"),
                                QStringLiteral("frmMain.loginFinalizado.begin"),
                                QStringLiteral("frmMain.createDatabaseIndexes.done"),
                                QStringLiteral("frmMain.postLoginRequests.sent"),
                                QStringLiteral("frmMain.janConfig.logon.done"),
                                QStringLiteral("frmMain.mapaMonitor.init.done"),
                                QStringLiteral("frmMain.tbMonitor.ready"),
                                QStringLiteral("frmMain.reportMenus.done"),
                                QStringLiteral("frmMain.carregarPontosReferencia.done"),
                                QStringLiteral("frmMain.aplicarIconesVideo.done"),
                                QStringLiteral("login.ready")};
        int ultimo = -1;
        for (const QString& fase : ordem) {
            const int i = fases.indexOf(fase);
            QVERIFY2(i > ultimo, qPrintable(fase + QStringLiteral(" in ") + fases.join(QLatin1Char(' '))));
            ultimo = i;
        }
        QVERIFY(nomes.contains(QStringLiteral("frmMain.loginProgresso")));

        QCOMPARE(w.getTabelaMonitor()->rowCount(), servico.frota().veiculos.size());
        QVERIFY(w.getMapa()->isEnabled());
        // Every vehicle with a position is on the dock map.
        for (const testservice::PosicaoFrota& p : servico.frota().posicoes)
            QVERIFY2(w.getMapa()->getVeiculo(p.veipveioid), qPrintable(QString::number(p.veipveioid)));
        QCOMPARE(textoStatus(w, QStringLiteral("Login")), QStringLiteral("Login: ") + USUARIO + QStringLiteral(" / ") + LOGIN);
        QStringList textos;
        for (QLabel* l : w.statusBar()->findChildren<QLabel*>())
            textos << l->text();
        QVERIFY2(!textoStatus(w, conf.getNomeTimezone(conf.getTimeZone()) + QStringLiteral(" (")).isEmpty(),
                 qPrintable(textos.join(QLatin1Char('|'))));
        QVERIFY(w.getTimerKeepAlive()->isActive());
        QVERIFY(w.getPainelMensagens().contains(QStringLiteral("Logado com sucesso")));
        QVERIFY(w.getPainelMensagens().contains(QStringLiteral("Efetuando login no sistema")));
        QCOMPARE(caixas.quantidade(), 1);
        QVERIFY(!janelaProgresso());
    }

    void cancelarNoMeio()
    {
        testservice::ServicoTeste servico;
        servico.reter(5);   // vehicles: the chain waits for them
        prepararServico(servico);
        ModalBoxes caixas;
        operadorlogin::preencher(caixas, SENHA);
        cliConf conf;
        frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
        QTRY_VERIFY_WITH_TIMEOUT(servico.retidas(5) > 0, 20000);
        QCOMPARE(w.getEstadoLogin(), int(frmMain::Logando));
        QProgressDialog* progresso = janelaProgresso();
        QVERIFY(progresso);
        QPushButton* botao = progresso->findChild<QPushButton*>();
        QVERIFY(botao);
        botao->click();
        QCOMPARE(w.getEstadoLogin(), int(frmMain::Deslogado));
        const int principal = servico.conexao(testservice::TipoConexao::Principal);
        servico.liberar(5);
        if (principal >= 0)
            QVERIFY(servico.esperarFechamento(principal, 10000));
        QCOMPARE(w.getPainelMensagens().count(QStringLiteral("Login cancelado")), 1);
        QCOMPARE(contarCodigo(servico, 26), 0);
        QCOMPARE(contarCodigo(servico, 450), 0);
        QVERIFY(servico.quadros('L').size() == 1);
        QCOMPARE(w.getTabelaMonitor()->rowCount(), 0);
        QVERIFY(!janelaProgresso());
    }

    // The vehicle answer decoded in slices: the progress window paints the vehicles' step
    // while the fleet is being stored, and a cancel between two slices ends the login with
    // nothing of it left; the next login loads the whole fleet.
    void cancelarEntreFatias()
    {
        testservice::ServicoTeste servico;
        prepararServico(servico, 600);
        const int total = servico.frota().veiculos.size();
        ModalBoxes caixas;
        operadorlogin::preencher(caixas, SENHA);
        cliConf conf;
        frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
        w.getTcpPrincipal()->setFatiaRecepcao(0);
        PinturasDoProgresso pinturas(&conf);
        qApp->installEventFilter(&pinturas);
        int anunciados = 0;
        const QMetaObject::Connection ligacao = connect(&conf, &cliConf::sigInsVeiculo, this, [&](dadosVeiculo&) {
            if (++anunciados != total / 3)
                return;
            QTimer::singleShot(0, &w, [] {
                QProgressDialog* progresso = janelaProgresso();
                if (QPushButton* botao = progresso ? progresso->findChild<QPushButton*>() : nullptr)
                    botao->click();
            });
        });
        QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Deslogado), 60000);
        qApp->removeEventFilter(&pinturas);
        disconnect(ligacao);
        QVERIFY2(pinturas.veiculosAoPintar(QStringLiteral("Obtendo dados: Veículos")) < total,
                 qPrintable(QString::number(pinturas.veiculosAoPintar(QStringLiteral("Obtendo dados: Veículos")))));
        QVERIFY(anunciados >= total / 3 && anunciados < total);
        QTRY_VERIFY(!w.getTcpPrincipal()->isDecodificandoEmFatias());
        QTest::qWait(50);
        QCOMPARE(w.getPainelMensagens().count(QStringLiteral("Login cancelado")), 1);
        QVERIFY(conf.getVeiculosCache().isEmpty());
        QCOMPARE(w.getTabelaMonitor()->rowCount(), 0);
        QCOMPARE(caixas.quantidade(), 1);
        QVERIFY(!janelaProgresso());

        operadorlogin::preencher(caixas, SENHA);
        w.logar();
        QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Logado), 60000);
        QCOMPARE(w.getTabelaMonitor()->rowCount(), total);
        QCOMPARE(conf.getVeiculosCache().size(), total);
        QCOMPARE(caixas.quantidade(), 2);
    }

    void recusado()
    {
        testservice::ServicoTeste servico;
        servico.setTextoLoginRecusado(QStringLiteral("Acesso negado pelo serviço."));
        prepararServico(servico);
        ModalBoxes caixas;
        operadorlogin::preencher(caixas, QStringLiteral("errada"));
        cliConf conf;
        frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
        // Chain requests meeting the closed connection may add notices of their own.
        QString tituloRecusa;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const ModalBoxes::Caixa& c : caixas.caixas())
                    if (c.texto == QStringLiteral("Acesso negado pelo serviço.")) {
                        tituloRecusa = c.titulo;
                        return true;
                    }
                return false;
            }(),
            20000);
        QCOMPARE(tituloRecusa, w.windowTitle());
        QCOMPARE(w.getEstadoLogin(), int(frmMain::Deslogado));
        QVERIFY(w.getPainelMensagens().contains(QStringLiteral("Login recusado")));
    }

    // The service's notice at login, by brand look; a user with "@" is an e-mail login.
    void avisoDoServico_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("primeiro");
        QTest::newRow("sem aviso") << 1 << QString() << QStringLiteral("Operador") << QString();
        QTest::newRow("Vorlak") << 1 << QStringLiteral("Manutenção às 22h.") << QStringLiteral("ana@exemplo.com")
                                << QStringLiteral("Manutenção às 22h.");
        QTest::newRow("Corvessa") << 2 << QStringLiteral("Manutenção às 22h.") << QStringLiteral("Operador")
                                  << QStringLiteral("Sua versão está desatualizada. Por favor, atualize a aplicação "
                                                    "pelos canais oficiais da Corvessa.");
        QTest::newRow("Brakenvale") << 3 << QStringLiteral("Manutenção às 22h.") << QStringLiteral("Operador")
                                    << QStringLiteral("Manutenção às 22h.");
    }

    void avisoDoServico()
    {
        QFETCH(int, look);
        QFETCH(QString, mensagem);
        QFETCH(QString, usuario);
        QFETCH(QString, primeiro);
        testservice::ServicoTeste servico;
        servico.setMensagemLogin(mensagem);
        prepararServico(servico, 3);
        operadorlogin::configurar(servico.porta(), usuario, LOGIN);
        {
            QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
            s.setValue(QStringLiteral("janConfig/lookAndFeel"), look);
        }
        ModalBoxes caixas;
        operadorlogin::preencher(caixas, SENHA);
        cliConf conf;
        frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
        QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Logado), 60000);
        QCOMPARE(conf.isLoginEmail(), usuario.contains(QLatin1Char('@')));
        if (mensagem.isEmpty()) {
            QCOMPARE(caixas.quantidade(), 1);
            return;
        }
        QCOMPARE(caixas.quantidade(), 3);
        QCOMPARE(caixas.caixas().at(1).titulo, QStringLiteral("Aviso"));
        QCOMPARE(caixas.caixas().at(1).texto, primeiro);
        QCOMPARE(caixas.caixas().at(2).titulo, QStringLiteral("Aviso"));
        QCOMPARE(caixas.caixas().at(2).texto, mensagem);
        QCOMPARE(caixas.caixas().at(1).icone,
                 look == 2 ? QMessageBox::Information : QMessageBox::NoIcon);
        QVERIFY(w.getPainelMensagens().contains(QStringLiteral("<b>") + mensagem.toHtmlEscaped()));
    }

    // A logoff writes its record before the socket closes; the next login starts empty.
    void logoffELoginDeNovo()
    {
        testservice::ServicoTeste servico;
        prepararServico(servico, 7);
        ModalBoxes caixas;
        operadorlogin::preencher(caixas, SENHA);
        cliConf conf;
        frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
        QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Logado), 60000);
        const int principal = servico.conexao(testservice::TipoConexao::Principal);
        QWidget* cadArea = w.getMapa()->getCadArea();
        cadArea->show();
        caixas.responder(QStringLiteral("&Sim"));
        w.logar();
        QCOMPARE(w.getEstadoLogin(), int(frmMain::Deslogado));
        QVERIFY(!cadArea->isVisible());
        QVERIFY(servico.esperarFechamento(principal, 10000));
        const QList<testservice::Quadro> saidas = servico.quadros('C', 271);
        QCOMPARE(saidas.size(), 1);
        QCOMPARE(saidas.first().conexao, principal);
        QVERIFY(w.getPainelMensagens().contains(QStringLiteral("Logoff")));
        QCOMPARE(w.getTabelaMonitor()->rowCount(), 0);
        QCOMPARE(textoStatus(w, QStringLiteral("Login")), QStringLiteral("Login:"));
        QVERIFY(!w.getMapa()->isEnabled());

        servico.limparQuadros();
        operadorlogin::preencher(caixas, SENHA);
        w.logar();
        QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Logado), 60000);
        QCOMPARE(w.getTabelaMonitor()->rowCount(), servico.frota().veiculos.size());
        QTRY_VERIFY_WITH_TIMEOUT(pedidosAposEventos(servico).contains(207), 20000);
        QCOMPARE(servico.quadros('L').size(), 2);
        // One feed server, and the progress windows of both attempts are gone.
        QCOMPARE(w.findChildren<miniServidor*>().size(), 1);
        QTRY_COMPARE(w.findChildren<frmProgresso*>().size(), 0);
    }

    void principalFechada()
    {
        testservice::ServicoTeste servico;
        prepararServico(servico);
        ModalBoxes caixas;
        operadorlogin::preencher(caixas, SENHA);
        cliConf conf;
        frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
        QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Logado), 60000);
        QVERIFY(servico.fecharPrincipal());
        QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Deslogado), 20000);
        QVERIFY(caixas.esperar(2));
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Falha na conexão"));
        QCOMPARE(w.getMotivoDesconexao(), 1);
        QVERIFY(w.getPainelMensagens().contains(QStringLiteral("Falha na conexão.")));
    }

    // A new attempt after a failed one reports its own failure with a box again.
    void falhaPorTentativa()
    {
        const PortaFechada fechada;
        QVERIFY(fechada.porta() != 0);
        operadorlogin::configurar(fechada.porta(), USUARIO, LOGIN);
        ModalBoxes caixas;
        operadorlogin::preencher(caixas, SENHA);
        cliConf conf;
        frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
        QVERIFY(caixas.esperar(2));
        QTRY_COMPARE(w.getEstadoLogin(), int(frmMain::Deslogado));
        QCOMPARE(caixas.quantidade(), 2);
        operadorlogin::preencher(caixas, SENHA);
        w.logar();
        QVERIFY(caixas.esperar(4));
        QCOMPARE(caixas.quantidade(), 4);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Falha na conexão"));
        QCOMPARE(w.getEstadoLogin(), int(frmMain::Deslogado));
    }

    // Configuration mode reads the settings only at start and saves none at logoff.
    void modoConfiguracao()
    {
        testservice::ServicoTeste servico;
        prepararServico(servico, 4);
        ModalBoxes caixas;
        operadorlogin::preencher(caixas, SENHA, true);
        cliConf conf;
        auto w = std::make_unique<frmMain>(&conf, qApp, nullptr, Qt::WindowFlags());
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        QCOMPARE(caixas.caixas().value(1).titulo, QStringLiteral("Modo Configuração"));
        QVERIFY(!w->getActionChat()->isVisible());
        {
            QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
            QVERIFY(!s.contains(QStringLiteral("dockColunas/col0")));
        }
        caixas.responder(QStringLiteral("&Sim"));
        w->logar();
        QCOMPARE(w->getEstadoLogin(), int(frmMain::Deslogado));
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        s.sync();
        QVERIFY(!s.contains(QStringLiteral("dockColunas/col0")));
        const QStringList nomes = marcos(LoginProfiler::instance().currentPath());
        QVERIFY(nomes.contains(QStringLiteral("frmMain.adminMode.ready")));
        QVERIFY(!nomes.contains(QStringLiteral("frmMain.readSettings.done")));
    }
};

QTEST_MAIN(tst_estradalogin)
#include "tst_estradalogin.moc"
