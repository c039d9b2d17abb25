// The main window's constructor, step by step. Each step calls into the feature file
// that owns it; the order is fixed, since later steps use what earlier ones built.
#include "mainwindow/frmmain.h"

#include <QApplication>
#include <QFrame>
#include <QMessageBox>
#include <QTimer>

#include "admin/frmconfig.h"
#include "state/cliconf.h"
#include "core/funcoes.h"
#include "core/liberacaoemfatias.h"
#include "core/sdebug.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "mainwindow/indicadorenlace.h"
#include "reports/abridorrelatorio.h"
#include "mainwindow/frmlogin.h"

frmMain::frmMain(cliConf* c, QApplication* a, QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), conf(c), app(a)
{
    // 1. Value members are initialised in the class.
    SDEBUG(1, " %s\n", "> Criando objeto");

    // 2. Version text.
    versao = QStringList{QString::number(4), QString::number(31), QString::number(1)}.join(QLatin1Char('.'));

    // 3. Central frame.
    fraMonitor = new QFrame(this);
    fraMonitor->setObjectName(QStringLiteral("fraMonitor"));
    setCentralWidget(fraMonitor);

    // 4. Title.
    setWindowTitle(tr("Ferromade") + QStringLiteral(" - ") + versao);

    // 5. Client state and its cache.
    conf->setCompilacaoDefault(1);
    const QString erro = conf->iniciarBd();
    if (!erro.isEmpty()) {
        erroBd = true;
        QMessageBox::critical(this, windowTitle(), erro, QMessageBox::Ok);
        // The program ends with code 1 as soon as its event loop starts.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
        return;
    }
    conf->setVersaoQt(QStringLiteral("5.15.2"));
    conf->setOsInfo(osInfoJson());
    lerFeatureToggles();
    lerRegiaoIdioma();

    // 6 and 7. Monitor table and its column filter row.
    criarMonitor();

    // 8.
    conf->setOcorrenciasCarregadas(false);
    loginCancelado = false;
    liberacao = new liberacaoEmFatias(this);

    // 9. Login and configuration dialogs.
    janLogin = new frmLogin(this, conf);
    janConfig = new frmConfig(this, conf, app, this, versao);

    // 10. Reply decoder.
    cmd = new comandos(this, conf);
    relatorios = new abridorRelatorio(cmd, this, conf, this);

    // 11. Keep-alive timer and the two connections.
    timerKeepAlive = new QTimer(this);
    tcpPrincipal = new tcpClient(this, conf, cmd, tcpClient::Principal, timerKeepAlive);
    tcpEvento = new tcpClient(this, conf, cmd, tcpClient::Eventos, nullptr);

    // 12 and 13. Every dialog, the chat launcher among them.
    criarDialogos();

    // 14. Second share of the window.
    criarDockWindows();
    criarActions();
    criarMenus();
    criarToolBars();
    criarStatusBar();
    ocultarTimezoneStatusBar();

    // 15. Connections: requests, answers, then live data, connections and windows.
    ligarPedidos();
    ligarRespostas();
    ligarDados();
    ligarConexoes();
    ligarJanelas();
    ligarLoginsGrupos();

    // 16 and 17. Timers, then the main window's own requests and the configuration.
    ligarTimers();
    ligarConfiguracao();
    ligarAjuda();

    // 18. Saved settings, the login and connection groups included.
    readSettings(true);

    // 19. Proxy demands of the embedded browser.
    ligarWebEngine();

    // 20. What waits for a login.
    desabilitarAteLogin();

    // 21 and 22. Shown maximised within the screen, then the login dialog runs.
    ajustarATela();
    showMaximized();
    acomodarMonitor();
    logar();

    // 23. Local address of the principal connection.
    ipLocal = tcpPrincipal->localAddress().toString();

    // 24.
    menuJornadaRelatorios = nullptr;
}

frmMain::~frmMain()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    // The connections come down with the window's children: what they tell then (a drop)
    // no longer reaches the window nor its indicator.
    for (tcpClient* conexao : {tcpPrincipal, tcpEvento}) {
        disconnect(conexao, nullptr, this, nullptr);
        disconnect(conexao, nullptr, indicador, nullptr);
    }
    // Extra map windows have no parent: they go with the main window.
    for (const QPointer<QMainWindow>& janela : janelasMapa)
        delete janela.data();
    if (indicador)
        QObject::disconnect(indicador, nullptr, this, nullptr);
}
