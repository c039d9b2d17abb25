// Login and logout: the logon action, the start of the principal login, the steps of
// the login chain that the window follows, and the return to the logged-out state.
#include "mainwindow/frmmain.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include "admin/frmconfig.h"
#include "core/cliconf.h"
#include "core/loginprofiler.h"
#include "core/sdebug.h"
#include "link/tcpclient.h"
#include "mainwindow/frmlogin.h"
#include "map/miniservidor.h"
#include "map/smapa.h"
#include "monitor/tabelamonitor.h"
#include "reports/frmprogresso.h"
#include "vehicle/frmveiculo.h"

namespace {
const char* simNao(bool v)
{
    return v ? "yes" : "no";
}
} // namespace

void frmMain::logar()
{
    SDEBUG(1, " %s\n", " > logar()");
    if (estadoLogin == Deslogado) {
        // The login starts from the dialog's finished(int).
        janLogin->exec();
        return;
    }
    if (estadoLogin == Logando) {
        if (QMessageBox::question(this, windowTitle(), tr("Tem certeza que deseja cancelar o login?"),
                                  QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes)
            cancelarLogin(false);
        return;
    }
    if (QMessageBox::question(this, windowTitle(), tr("Tem certeza que deseja efetuar logoff?"),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    efetuarLogoff();
}

void frmMain::efetuarLogoff()
{
    emit registraLogout(this);
    mensagemNova(tr("Logoff"), true);
    if (!conf->isLoginAdministrador())
        writeSettings();
    cancelarLogin(true);
}

void frmMain::iniciarLogin(int resultado)
{
    SDEBUG(1, " %s%d\n", " > iniciarLogin() ", resultado);
    if (resultado != QDialog::Accepted)
        return;
    const bool carregar = conf->getCarregarOcorrencias();
    const bool admin = conf->isLoginAdministrador();
    LoginProfiler& perfil = LoginProfiler::instance();
    perfil.restart(QStringLiteral("load_occurrences_%1_admin_%2").arg(simNao(carregar), simNao(admin)));
    perfil.event(QStringLiteral("frmMain.iniciarLogin.accepted"),
                 QStringLiteral("load_occurrences=%1 admin=%2").arg(carregar ? 1 : 0).arg(admin ? 1 : 0));
    if (admin) {
        QMessageBox::information(this, tr("Modo Configuração"),
                                 tr("Modo configuração ativado, neste modo não há atualização de posições, os recursos "
                                    "são limitados a cadastros e configurações."));
        telaModoAdministrador(true);
        perfil.event(QStringLiteral("frmMain.adminMode.ready"));
    }

    delete progressoLogin;
    progressoLogin = new frmProgresso(this, Qt::WindowFlags(), conf);
    progressoLogin->show();
    estadoLogin = Logando;
    loginCancelado = false;
    tbMonitor->limpar();
    perfil.event(QStringLiteral("frmMain.loginUi.ready"));
    statusBar()->showMessage(tr("Efetuando login no sistema"));

    aplicarConfiguracaoProxy();
    tcpPrincipal->setServPorta(conf->getServidor(), conf->getPorta());
    conf->setPid(0);
    perfil.event(QStringLiteral("frmMain.tcpPrincipal.connect.begin"));
    if (!tcpPrincipal->conectar()) {
        const int erro = static_cast<int>(tcpPrincipal->error());
        perfil.finish(QStringLiteral("login.failed"), QStringLiteral("principal_connect_error=%1").arg(erro));
        loginErro(tcpPrincipal->error());
        return;
    }
    perfil.event(QStringLiteral("frmMain.tcpPrincipal.connect.done"));
    conf->setLoginEmail(conf->getUsuario().contains(QLatin1Char('@')));
    tcpPrincipal->login(conf->getUsuario(), conf->getLogin(), conf->getSenha(), conf->getTimeZone());
    perfil.event(QStringLiteral("frmMain.tcpPrincipal.login.sent"));
    if (progressoLogin)
        connect(progressoLogin, &QProgressDialog::canceled, this, qOverload<>(&frmMain::cancelarLogin));
}

void frmMain::loginAceito(uint16_t pid, QString mensagem)
{
    Q_UNUSED(pid);
    LoginProfiler& perfil = LoginProfiler::instance();
    perfil.event(QStringLiteral("frmMain.loginAceito.begin"),
                 QStringLiteral("has_message=%1").arg(mensagem.isEmpty() ? 0 : 1));
    erroConexaoExibido = 0;
    estadoLogin = Logando;
    if (!mensagem.isEmpty())
        QMessageBox::information(this, tr("Aviso"), mensagem);
    // A new feed server, with a new path, at every accepted login.
    delete servidorKml;
    servidorKml = new miniServidor(this, conf);
    servidorKml->iniciar();
    perfil.event(QStringLiteral("frmMain.loginAceito.end"));
}

void frmMain::loginRecusado(QString msg)
{
    mensagemNova(tr("Login recusado"));
    cancelarLogin(true);
    QMessageBox::warning(this, windowTitle(), msg);
}

void frmMain::loginProgresso(int passo, int total, QString sLabel)
{
    if (!progressoLogin)
        return;
    if (loginCancelado) {
        progressoLogin->hide();
        return;
    }
    LoginProfiler::instance().event(QStringLiteral("frmMain.loginProgresso"),
                                    QStringLiteral("%1/%2 %3").arg(passo).arg(total).arg(sLabel));
    progressoLogin->setMaximum(total);
    progressoLogin->setValue(passo);
    if (!sLabel.isEmpty())
        progressoLogin->setLabelText(sLabel);
}

void frmMain::loginFinalizado(bool erro)
{
    LoginProfiler& perfil = LoginProfiler::instance();
    perfil.event(QStringLiteral("frmMain.loginFinalizado.begin"),
                 QStringLiteral("erro=%1 cancelado=%2").arg(erro ? 1 : 0).arg(loginCancelado ? 1 : 0));
    if (loginCancelado) {
        SDEBUG(8, " %s\n", "***************** erro no login ********************");
        perfil.finish(QStringLiteral("login.cancelled"));
        return;
    }
    if (erro) {
        cancelarLogin(false);
        perfil.finish(QStringLiteral("login.failed"), QStringLiteral("loginFinalizado_erro=1"));
        return;
    }
    estadoLogin = Logado;
    SDEBUG(8, " %s\n", "***************** logado com sucesso ********************");
    statusBar()->showMessage(tr("Logado com sucesso"));
    lblTimezone->setText(conf->getNomeTimezone(conf->getTimeZone()) + QStringLiteral(" (") + conf->getDescricaoTimezone()
                         + QStringLiteral(")"));
    lblLogin->setText(tr("Login") + QStringLiteral(": ") + conf->getUsuario() + QStringLiteral(" / ") + conf->getLogin());
    conf->criarIndices();
    tcpPrincipal->getContexto(this);
    tcpPrincipal->getConfTempoExp(this);
    janConfig->logon();
    mapaMonitor->setEnabled(true);
    acaoGoogleEarth->setEnabled(!conf->isLoginAdministrador());
    for (QAction* acao : {acaoNovaJanelaMapa, acaoVinculoMotoristasGrupo, acaoLogins, acaoAlterarSenha})
        acao->setEnabled(true);
    tbMonitor->setPronta(true);
    tbMonitor->selectRow(0);
    timerKeepAlive->start(tcpPrincipal->getIntervaloKeepAlive());
    aplicarIconesVideo();
    ordenarMenu(menuCadastro);
    if (progressoLogin) {
        // Deferred deletion waits for the outer loop; the box goes away now.
        progressoLogin->hide();
        progressoLogin->deleteLater();
    }
    perfil.finish(QStringLiteral("login.ready"));
}

void frmMain::cancelarLogin()
{
    cancelarLogin(false);
}

void frmMain::cancelarLogin(bool silencioso)
{
    SDEBUG(1, " %s%d\n", " > cancelarLogin() ", silencioso ? 1 : 0);
    estadoLogin = Deslogado;
    loginCancelado = true;
    acaoChatOnline->setVisible(false);
    acaoChatOnline->setEnabled(false);
    if (silencioso)
        criarArquivoLogDesconexao();
    else
        mensagemNova(tr("Login cancelado"));
    statusBar()->showMessage(tr("Login cancelado"));
    lblLogin->setText(tr("Login:"));
    if (progressoLogin) {
        // Deferred deletion waits for the outer loop; the box goes away now.
        progressoLogin->hide();
        progressoLogin->deleteLater();
    }
    timerKeepAlive->stop();
    tcpPrincipal->abort();
    tcpEvento->abort();
    conf->setOcorrenciasCarregadas(false);
    conf->setCargaInicialOk(false);
    conf->finalizarBd();
    const QString erro = conf->iniciarBd();
    if (!erro.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), erro, QMessageBox::Ok);
        QCoreApplication::exit(1);
    }
    tbMonitor->limpar();
    for (QListWidget* lista : {lstResumoAlertas, lstResumoMensagens, lstResumoMacros})
        lista->clear();
    limparDialogos();
    veiculo->close();
    mapaMonitor->setEnabled(false);
    for (QAction* acao : {acaoNovaJanelaMapa, acaoGoogleEarth, acaoVinculoMotoristasGrupo, acaoLogins, acaoAlterarSenha})
        acao->setEnabled(false);
    for (const QPointer<QMainWindow>& janela : janelasMapa)
        delete janela.data();
    janelasMapa.clear();
    menuCadastro->clear();
    acoesCadastro << acaoLogins << acaoAlterarSenha;
    for (QAction* acao : {acaoDockAlertas, acaoDockResumoMensagens, acaoDockMacros, acaoNotificacoes})
        acao->setIconText(QStringLiteral("0"));
    telaModoAdministrador(false);
    janConfig->logoff();
}

// Nothing is written while a disconnection entry waits to be sent or the setting is off.
void frmMain::criarArquivoLogDesconexao() {}
