// Login and logout: the logon action, the start of the principal login, the steps of
// the login chain that the window follows, and the return to the logged-out state.
#include "mainwindow/frmmain.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include <functional>
#include <memory>

#include "admin/frmconfig.h"
#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/liberacaoemfatias.h"
#include "core/loginprofiler.h"
#include "core/sdebug.h"
#include "drivers/frmembarquemultiplosmotoristas.h"
#include "link/tcpclient.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/indicadorenlace.h"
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
    } else {
        QElapsedTimer fase;
        fase.start();
        readSettings(false);
        perfil.event(QStringLiteral("frmMain.readSettings.done"),
                     QStringLiteral("duration_ms=%1").arg(fase.elapsed()));
    }

    // The window of an earlier attempt goes before the new one is made.
    if (progressoLogin) {
        disconnect(progressoLogin, nullptr, this, nullptr);
        delete progressoLogin;
    }
    progressoLogin = new frmProgresso(this, Qt::WindowFlags(), conf);
    estadoLogin = Logando;
    ++geracaoLogin;
    resumoAguardaLogin = true;
    loginCancelado = false;
    // Each attempt reports its first connection failure with a box.
    erroConexaoExibido = 0;
    indicador->iniciarSessao();
    progressoLogin->show();
    tbMonitor->limpar();
    // The map stays disabled while the fleet loads: it is drawn once, when the login ends.
    mapaMonitor->setDesenhoSuspenso(true);
    perfil.event(QStringLiteral("frmMain.loginUi.ready"));
    mensagemNova(tr("Efetuando login no sistema"));

    aplicarConfiguracaoProxy();
    tcpPrincipal->setServPorta(conf->getServidor(), conf->getPorta());
    conf->setPid(0);
    perfil.event(QStringLiteral("frmMain.tcpPrincipal.connect.begin"));
    // The login goes out once connected (principalConectada); a failure comes through
    // errorOccurred (loginErro).
    aguardandoPrincipal = true;
    principalEncerrando = false;
    tcpPrincipal->conectar();
    if (progressoLogin && !loginCancelado)
        connect(progressoLogin, &QProgressDialog::canceled, this, qOverload<>(&frmMain::cancelarLogin));
}

void frmMain::principalConectada()
{
    if (!aguardandoPrincipal)
        return;
    aguardandoPrincipal = false;
    ipLocal = tcpPrincipal->localAddress().toString();
    LoginProfiler& perfil = LoginProfiler::instance();
    perfil.event(QStringLiteral("frmMain.tcpPrincipal.connect.done"));
    tcpPrincipal->login(conf->getUsuario(), conf->getLogin(), conf->getSenha(), conf->getTimeZone());
    perfil.event(QStringLiteral("frmMain.tcpPrincipal.login.sent"));
    conf->setLoginEmail(conf->getUsuario().contains(QLatin1Char('@')));
}

void frmMain::loginAceito(uint16_t pid, QString mensagem)
{
    Q_UNUSED(pid);
    LoginProfiler& perfil = LoginProfiler::instance();
    perfil.event(QStringLiteral("frmMain.loginAceito.begin"),
                 QStringLiteral("has_message=%1").arg(mensagem.isEmpty() ? 0 : 1));
    estadoLogin = Logando;
    resumoAguardaLogin = true;
    if (!mensagem.isEmpty())
        mostrarAvisoLogin(mensagem);
    // The feed of an earlier login goes first, so that a fixed port is free again.
    delete servidorKml;
    servidorKml = new miniServidor(this, conf);
    servidorKml->iniciar();
    erroConexaoExibido = 0;
    perfil.event(QStringLiteral("frmMain.loginAceito.end"));
}

// The service's notice at login: a box with the brand's icon, then the text once more.
// The boxes open after the receive pass, so the login goes on behind them.
void frmMain::mostrarAvisoLogin(const QString& mensagem)
{
    const uint16_t look = conf->getLookAndFeel();
    const QString texto = look == 2 ? tr("Sua versão está desatualizada. Por favor, atualize a aplicação pelos canais "
                                         "oficiais da Corvessa.")
                                    : mensagem;
    const QString titulo = tr("Aviso");
    mensagemNova(texto, true);
    filaCaixas::depois(this, [this, look, texto, titulo, mensagem] {
        QMessageBox caixa(this);
        caixa.setWindowTitle(titulo);
        caixa.setText(texto);
        if (look == 2)
            caixa.setIcon(QMessageBox::Information);
        else
            caixa.setIconPixmap(QPixmap(look == 3 ? QStringLiteral(":/main/imagens/torvant.png")
                                                  : QStringLiteral(":/main/imagens/qandu.png")));
        caixa.exec();
        mensagemNova(mensagem, true);
        QMessageBox::information(this, titulo, mensagem, QMessageBox::Ok);
    });
}

void frmMain::loginRecusado(QString msg)
{
    mensagemNova(tr("Login recusado"));
    cancelarLogin(true);
    // Raised by the login answer: the box shows once that receive pass has ended.
    const QString titulo = windowTitle();
    filaCaixas::depois(this, [this, titulo, msg] { QMessageBox::warning(this, titulo, msg, QMessageBox::Ok); });
}

void frmMain::loginProgresso(int passo, int total, QString sLabel)
{
    if (loginCancelado) {
        if (progressoLogin)
            progressoLogin->hide();
        return;
    }
    LoginProfiler::instance().event(QStringLiteral("frmMain.loginProgresso"),
                                    QStringLiteral("%1/%2 %3").arg(passo).arg(total).arg(sLabel));
    if (progressoLogin) {
        progressoLogin->setMaximum(total);
        progressoLogin->avancar(passo);
        if (!sLabel.isEmpty())
            progressoLogin->setLabelText(sLabel);
    }
    // Repainted when the receive loop hands the event loop its next pass.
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
        enviarLogDesconexao();
        return;
    }
    // A login under way ends in steps, each from the event loop, so the progress window
    // keeps repainting; a call outside one runs them at once.
    const bool emPassos = estadoLogin == Logando;
    const bool admin = conf->isLoginAdministrador();
    acaoChatOnline->setEnabled(!admin);
    acaoChatOnline->setVisible(!admin);
    SDEBUG(8, " %s\n", "***************** logado com sucesso ********************");
    mensagemNova(tr("Logado com sucesso"), true);
    // Set now, not with the menus: an event handled between the steps is one of a loaded
    // session (its occurrence sounds, whole answers).
    conf->setCargaInicialOk(true);

    auto etapas = std::make_shared<QVector<std::function<void()>>>();
    auto fase = std::make_shared<QElapsedTimer>();
    fase->start();
    // One index a step: each is one statement over its whole table.
    for (int i = 0; i < conf->getQuantidadeIndices(); ++i)
        etapas->append([this, i] {
            QElapsedTimer t;
            t.start();
            conf->criarIndice(i);
            LoginProfiler::instance().event(QStringLiteral("frmMain.createDatabaseIndex.done"),
                                            QStringLiteral("index=%1 duration_ms=%2").arg(i).arg(t.elapsed()));
        });
    etapas->append([fase] {
        LoginProfiler::instance().event(QStringLiteral("frmMain.createDatabaseIndexes.done"),
                                        QStringLiteral("duration_ms=%1").arg(fase->elapsed()));
    });

    // The occurrence summary of the login, once, from the indexed cache, with the login's
    // actuator names.
    etapas->append([this] {
        QElapsedTimer t;
        t.start();
        descricoesResumo.clear();
        resumoAguardaLogin = false;
        reconstruirResumoOcorrencias();
        LoginProfiler::instance().event(QStringLiteral("frmMain.occurrenceSummary.done"),
                                        QStringLiteral("duration_ms=%1").arg(t.elapsed()));
    });

    etapas->append([this, admin] {
        lblTimezone->setText(conf->getNomeTimezone(conf->getTimeZone()) + QStringLiteral(" (")
                             + conf->getDescricaoTimezone() + QStringLiteral(")"));
        lblLogin->setText(tr("Login") + QStringLiteral(": ") + conf->getUsuario() + QStringLiteral(" / ")
                          + conf->getLogin());
        acaoNovaJanelaMapa->setEnabled(true);
        acaoGoogleEarth->setEnabled(!admin);
        for (QAction* acao : {acaoVinculoMotoristasGrupo, acaoLogins, acaoAlterarSenha})
            acao->setEnabled(true);

        enviarPedidosPosLogin();
        LoginProfiler::instance().event(QStringLiteral("frmMain.postLoginRequests.sent"));

        QElapsedTimer t;
        t.start();
        janConfig->logon();
        LoginProfiler::instance().event(QStringLiteral("frmMain.janConfig.logon.done"),
                                        QStringLiteral("duration_ms=%1").arg(t.elapsed()));
    });

    etapas->append([this] {
        QElapsedTimer t;
        t.start();
        mapaMonitor->configServMapa();
        mapaMonitor->setEnabled(true);
        mapaMonitor->setDesenhoSuspenso(false);
        mapaMonitor->getMapaImagem();
        LoginProfiler::instance().event(QStringLiteral("frmMain.mapaMonitor.init.done"),
                                        QStringLiteral("duration_ms=%1").arg(t.elapsed()));
    });

    etapas->append([this] {
        QElapsedTimer t;
        t.start();
        tbMonitor->setPronta(true);
        tbMonitor->selectRow(0);
        LoginProfiler::instance().event(QStringLiteral("frmMain.tbMonitor.ready"),
                                        QStringLiteral("duration_ms=%1").arg(t.elapsed()));
    });

    etapas->append([this] {
        QElapsedTimer t;
        t.start();
        ordenarMenu(menuCadastro);
        // After the sort: the driving-time report entries keep the cache's order.
        montarMenusRelatorios();
        LoginProfiler::instance().event(QStringLiteral("frmMain.reportMenus.done"),
                     QStringLiteral("duration_ms=%1 relatorios=%2 relatorios_menu=%3")
                         .arg(t.elapsed())
                         .arg(conf->getRelatorios().size())
                         .arg(acoesMenuRelatorios.size()));

        if (conf->getKeepAlive())
            timerKeepAlive->start(tcpPrincipal->getIntervaloKeepAlive());
    });

    etapas->append([this] {
        QElapsedTimer t;
        t.start();
        carregarPontosReferencia();
        LoginProfiler::instance().event(QStringLiteral("frmMain.carregarPontosReferencia.done"),
                     QStringLiteral("duration_ms=%1").arg(t.elapsed()));
    });

    etapas->append([this] {
        QElapsedTimer t;
        t.start();
        aplicarIconesVideo();
        conf->setExibirVideoEvento(true);
        LoginProfiler::instance().event(QStringLiteral("frmMain.aplicarIconesVideo.done"),
                     QStringLiteral("duration_ms=%1").arg(t.elapsed()));
    });

    etapas->append([this] {
        estadoLogin = Logado;
        if (progressoLogin) {
            progressoLogin->hide();
            disconnect(progressoLogin, nullptr, this, nullptr);
            progressoLogin->deleteLater();
        }
        enviarLogDesconexao();
        LoginProfiler::instance().finish(QStringLiteral("login.ready"), QStringLiteral("frmMain.loginFinalizado.end"));
        emit loginConcluido();
    });
    // Steps of an earlier end still under way stop: these run from the first.
    seguirEtapasLogin(etapas, 0, ++geracaoLogin, emPassos);
}

void frmMain::seguirEtapasLogin(const std::shared_ptr<QVector<std::function<void()>>>& etapas, int proxima,
                                quint32 geracao, bool emPassos)
{
    while (proxima < etapas->size()) {
        // A logoff or a new login since: what is left belongs to a login that is gone.
        if (geracao != geracaoLogin)
            return;
        etapas->at(proxima++)();
        if (emPassos && proxima < etapas->size()) {
            // A zero timer, not a posted call: a timer already due (a repaint's, a beat's)
            // runs before the next step instead of after it.
            auto* proximo = new QTimer(this);
            proximo->setSingleShot(true);
            connect(proximo, &QTimer::timeout, this, [this, proximo, etapas, proxima, geracao] {
                proximo->deleteLater();
                seguirEtapasLogin(etapas, proxima, geracao, true);
            });
            proximo->start(0);
            return;
        }
    }
}

// The registers the window asks for once a login has finished, in this order.
void frmMain::enviarPedidosPosLogin()
{
    tcpPrincipal->getRotas(this);
    tcpPrincipal->getPontosReferencia(this);
    tcpPrincipal->getAreas(this);
    tcpPrincipal->getConfTempoExp(this);
    tcpPrincipal->getGrupoComando(this, conf->getGrupoComandoUltimo());
    tcpPrincipal->getAcaoEmbarcada(this);
    // The client state stores the message lists itself.
    tcpPrincipal->getMensagensKx61(conf);
    tcpPrincipal->getMensagensZolb(conf);
    tcpPrincipal->getMacroKx71(this);
    tcpPrincipal->getMotoristas(this);
    tcpPrincipal->getContexto(this);
}

bool frmMain::liberacaoEmCurso() const
{
    return liberacao->emCurso();
}

void frmMain::cancelarLogin()
{
    cancelarLogin(false);
}

void frmMain::cancelarLogin(bool silencioso)
{
    SDEBUG(1, " %s%d\n", " > cancelarLogin() ", silencioso ? 1 : 0);
    estadoLogin = Deslogado;
    // The steps of a login's end still to run are dropped.
    ++geracaoLogin;
    resumoAguardaLogin = false;
    acaoChatOnline->setVisible(false);
    acaoChatOnline->setEnabled(false);
    if (silencioso)
        criarArquivoLogDesconexao();
    else
        mensagemNova(tr("Login cancelado"));
    loginCancelado = true;
    // The login has ended (its record, if any, is written above): a failure the closing
    // connections report from here on (a flush to a peer that has gone) counts for no later
    // record and shows nothing.
    fechandoConexoes = true;
    if (progressoLogin) {
        // Closing it from here is not the operator's cancel.
        disconnect(progressoLogin, nullptr, this, nullptr);
        progressoLogin->hide();
    }
    for (QListWidget* lista : {lstResumoAlertas, lstResumoMensagens, lstResumoMacros})
        lista->clear();
    descricoesResumo.clear();
    for (QAction* acao : {acaoDockAlertas, acaoDockResumoMensagens, acaoDockMacros, acaoNotificacoes})
        acao->setIconText(QStringLiteral("0"));
    emit clearNotificacoes();

    aguardandoPrincipal = false;
    aguardandoEventos = false;
    timerKeepAlive->stop();
    // A logout record queued just before still goes out: the socket hands what it holds to
    // the system now and closes once the rest is written, with no wait here.
    if (tcpPrincipal->state() == QAbstractSocket::ConnectedState && tcpPrincipal->bytesToWrite() > 0) {
        principalEncerrando = true;
        tcpPrincipal->flush();
        tcpPrincipal->close();
    } else {
        tcpPrincipal->abort();
        tcpPrincipal->close();
    }
    tcpEvento->abort();
    tcpEvento->close();
    fechandoConexoes = false;

    conf->setOcorrenciasCarregadas(false);
    conf->finalizarBd();
    const QString erro = conf->iniciarBd();
    if (!erro.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), erro, QMessageBox::Ok);
        QCoreApplication::exit(1);
    }
    // The rows, icons and records of the login leave the window now and are freed a
    // slice at a time; they belong to nothing a new login makes.
    tbMonitor->limpar(liberacao);
    mapaMonitor->limpar(liberacao);
    embarqueMultiplosMotoristas->limpar();
    mapaMonitor->setEnabled(false);
    mapaMonitor->setDesenhoSuspenso(false);
    for (QAction* acao : {acaoNovaJanelaMapa, acaoGoogleEarth, acaoVinculoMotoristasGrupo, acaoLogins, acaoAlterarSenha})
        acao->setEnabled(false);
    conf->limparAreas();
    conf->limparLogin_veiculo();
    conf->limparLogins();
    conf->limparPontosArea();
    conf->limparPontosReferencia();
    conf->limparPontosRota();
    conf->limparRelatorioPosicoes();
    conf->limparRotas();
    conf->limparOcorrencias();
    for (QListWidget* lista : {lstResumoAlertas, lstResumoMensagens, lstResumoMacros})
        lista->clear();
    if (txtFiltro)
        txtFiltro->clear();
    tbMonitor->removerFiltro();
    for (const QPointer<QMainWindow>& janela : janelasMapa)
        delete janela.data();
    janelasMapa.clear();

    limparDialogos();
    fecharDialogosLogin();
    janConfig->logoff();
    if (progressoLogin) {
        progressoLogin->close();
        progressoLogin->deleteLater();
    }

    menuCadastro->clear();
    // The kept vehicle records go with the slices: this copy shares them, so that the
    // cache's own clear frees nothing now.
    liberacao->acrescentar(liberacaoEmFatias::esvaziar(QHash<uint32_t, dadosVeiculo>(conf->getVeiculosCache())));
    conf->remTodosVeiculos();
    acoesCadastro << acaoLogins << acaoAlterarSenha;
    qDeleteAll(acoesRelatorios);
    acoesRelatorios.clear();
    lblLogin->setText(tr("Login:"));
    conf->setCargaInicialOk(false);
    telaModoAdministrador(false);
}
