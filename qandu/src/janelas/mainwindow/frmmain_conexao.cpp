// Failures of the two connections of a login, and the event connection's login.
#include "mainwindow/frmmain.h"

#include <QMessageBox>

#include "state/cliconf.h"
#include "core/loginprofiler.h"
#include "core/sdebug.h"
#include "link/tcpclient.h"
#include "mainwindow/indicadorenlace.h"

namespace {

struct Falha
{
    QString texto;
    int32_t valor;
};

// Panel text and disconnection value of a socket error; the event connection's values
// are those of the principal shifted four bits, except "other".
Falha descreverFalha(QAbstractSocket::SocketError erro, const tcpClient* conexao, bool principal)
{
    switch (erro) {
    case QAbstractSocket::ConnectionRefusedError:
        return {frmMain::tr("Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos."),
                principal ? 4 : 64};
    case QAbstractSocket::RemoteHostClosedError:
        return {frmMain::tr("Conexão encerrada pelo servidor."), principal ? 1 : 16};
    case QAbstractSocket::HostNotFoundError:
        return {frmMain::tr("Servidor não encontrado. Por favor verifique o servidor e a porta."), principal ? 2 : 32};
    default:
        // In the operator's language; the system's own words go to the debug log.
        SDEBUG(16, " falha da conexão: %s\n", SDEBUG_TXT(conexao->errorString()));
        return {conexao->textoFalha(erro), 8};
    }
}

} // namespace

void frmMain::registrarFalha(QAbstractSocket::SocketError erro, tcpClient* conexao, bool principal)
{
    if (fechandoConexoes)
        return;
    indicador->marcarPerdido(principal ? indicadorEnlace::Principal : indicadorEnlace::Eventos);
    mensagemNova(principal ? tr("Falha na conexão.") : tr("Falha na segunda conexão."), true);
    const Falha falha = descreverFalha(erro, conexao, principal);
    // Bit by bit: the same failure twice still reads as that one failure.
    motivoDesconexao |= falha.valor;
    mensagemNova(falha.texto, true);
    if (!principal) {
        cancelarLogin(true);
        return;
    }
    if (erroConexaoExibido != 0) {
        // No second box; a login under way or open still ends.
        if (estadoLogin != Deslogado)
            cancelarLogin(true);
        return;
    }
    erroConexaoExibido = 1;
    QMessageBox::critical(this, tr("Falha na conexão"), falha.texto, QMessageBox::Ok);
    cancelarLogin(true);
}

void frmMain::loginErro(QAbstractSocket::SocketError socketError)
{
    SDEBUG(16, " loginErro(%d)\n", static_cast<int>(socketError));
    // A logged-out connection still writing its logout: nothing to tell.
    if (principalEncerrando)
        return;
    if (aguardandoPrincipal) {
        aguardandoPrincipal = false;
        LoginProfiler::instance().finish(QStringLiteral("login.failed"),
                                         QStringLiteral("principal_connect_error=%1").arg(static_cast<int>(socketError)));
    }
    registrarFalha(socketError, tcpPrincipal, true);
}

void frmMain::loginErroRec(QAbstractSocket::SocketError socketError)
{
    SDEBUG(16, " loginErroRec(%d)\n", static_cast<int>(socketError));
    if (aguardandoEventos) {
        aguardandoEventos = false;
        LoginProfiler::instance().finish(QStringLiteral("login.failed"),
                                         QStringLiteral("event_connect_error=%1").arg(static_cast<int>(socketError)));
    }
    registrarFalha(socketError, tcpEvento, false);
}

void frmMain::iniciarSegundaConexao()
{
    LoginProfiler& perfil = LoginProfiler::instance();
    perfil.event(QStringLiteral("frmMain.tcpEvento.connect.begin"), QString());
    tcpEvento->setServPorta(conf->getServidor(), conf->getPorta());
    // Its login goes out once connected (eventosConectada); a failure comes through
    // errorOccurred (loginErroRec).
    aguardandoEventos = true;
    tcpEvento->conectar();
}

void frmMain::eventosConectada()
{
    if (!aguardandoEventos)
        return;
    aguardandoEventos = false;
    LoginProfiler& perfil = LoginProfiler::instance();
    perfil.event(QStringLiteral("frmMain.tcpEvento.connect.done"));
    tcpEvento->login(conf->getUsuario(), conf->getLogin(), conf->getSenha(), conf->getTimeZone());
    perfil.event(QStringLiteral("frmMain.tcpEvento.login.sent"));
}
