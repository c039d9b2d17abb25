// Login answer and the answers that complete the login: managing company, chat
// authorisation, look-and-feel context and the event-video token.
#include "link/comandos.h"

#include <QElapsedTimer>
#include <cstring>
#include <sodium.h>

#include "state/cliconf.h"
#include "core/loginprofiler.h"
#include "core/sdebug.h"
#include "link/tcpclient.h"

namespace {

constexpr size_t TAM_TOKEN = 2048;
constexpr size_t TAM_TIPO_TOKEN = 512;
constexpr size_t TAM_ENDPOINT = 1024;

size_t comprimento(const char* texto, size_t capacidade)
{
    const void* zero = std::memchr(texto, 0, capacidade);
    return zero ? static_cast<size_t>(static_cast<const char*>(zero) - texto) : capacidade;
}

QString textoLatin1(const char* texto, size_t capacidade)
{
    return QString::fromLatin1(texto, static_cast<int>(comprimento(texto, capacidade)));
}

QString duracaoMs(const QElapsedTimer& relogio)
{
    return QStringLiteral("duration_ms=%1").arg(relogio.elapsed());
}

} // namespace

void comandos::registrarLogin()
{
    registrarAck(1, &comandos::ack_login);
    registrarAck(338, &comandos::ack_isLoginGerenciadora);
    registrarAck(345, &comandos::ack_getAutorizacaoChat);
    registrarAck(450, &comandos::ack_getContexto);
    registrarAck(466, &comandos::ack_getTokenVideoOcorrencia);
    registrarAck(422, &comandos::ack_getUserConfigs);
}

int comandos::ack_login(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_login()");
    QElapsedTimer relogio;
    relogio.start();
    const int32_t tipo = cliente->getTipo();
    LoginProfiler& perfil = LoginProfiler::instance();
    perfil.event(QStringLiteral("ack_login.begin"), QStringLiteral("client_type=%1").arg(tipo), -1, -1);

    uint16_t pid = 0;
    char mensagem[TAM_TEXTO];
    std::memset(mensagem, 0, sizeof(mensagem));
    uint64_t permVisualizacao = 0;
    uint64_t permComando = 0;
    uint64_t permEspecial = 0;
    uint32_t classeServidor = 0;
    uint32_t classeLocal = 0;
    uint8_t identificador[16];
    std::memset(identificador, 0, sizeof(identificador));
    const Destino destinos[] = {Destino(pid),          Destino(mensagem),       Destino(permVisualizacao),
                                Destino(permComando),  Destino(permEspecial),   Destino(classeServidor),
                                Destino(classeLocal),  Destino(identificador)};
    const int lidos = cliente->parser(destinos, 8);
    if (lidos < 8) {
        SDEBUG(16, " %s\n", "erro ao ler parser do login");
        perfil.event(QStringLiteral("ack_login.parser.error"), duracaoMs(relogio), -1, -1);
        emit loginFinalizado(true);
        return -1;
    }

    const QString textoMensagem = textoLatin1(mensagem, sizeof(mensagem));
    SDEBUG(16, " pid=%u\n", static_cast<unsigned>(pid));
    SDEBUG(16, " mens=%s\n", SDEBUG_TXT(textoMensagem));
    SDEBUG(16, " perm_visualizacao=%llu\n", static_cast<unsigned long long>(permVisualizacao));
    SDEBUG(16, " perm_comando=%llu\n", static_cast<unsigned long long>(permComando));
    SDEBUG(16, " perm_especial=%llu\n", static_cast<unsigned long long>(permEspecial));
    SDEBUG(16, " classe_local=%u\n", static_cast<unsigned>(classeLocal));
    SDEBUG(16, " classe_servidor=%u\n", static_cast<unsigned>(classeServidor));

    if (tipo == tcpClient::Principal) {
        perfil.event(QStringLiteral("ack_login.principal.parsed"), duracaoMs(relogio), -1, -1);
        conf->setPid(pid);
        conf->setPermissaoVisualizacao(permVisualizacao);
        conf->setPermissaoComando(permComando);
        conf->setPermissaoEspecial(permEspecial);
        conf->setClasseLocal(classeLocal);
        conf->setClasseServidor(classeServidor);
        std::memcpy(conf->identificadorLogin, identificador, sizeof(conf->identificadorLogin));
        passoLogin = 0;

        const bool carregarOcorrencias = conf->getCarregarOcorrencias();
        // Direct connections: the main window's notice runs first, then the chain's
        // requests go out in this order.
        emit loginAceito(pid, textoMensagem);
        emit logado(this);
        emit getMotoristas(this);
        emit loginIsGerenciadora(this);
        if (carregarOcorrencias)
            emit getNotificacaoVorlakNaoConcluidas(this);
        emit getListaIdiomas(this);
        emit getUserConfigs(this);

        perfil.event(QStringLiteral("ack_login.principal.signals.sent"),
                     QStringLiteral("load_occurrences=%1 %2").arg(carregarOcorrencias ? 1 : 0).arg(duracaoMs(relogio)),
                     -1, -1);
        return 0;
    }
    if (tipo == tcpClient::Eventos) {
        // The identity of the login is the one received on the principal connection.
        perfil.event(QStringLiteral("ack_login.event.ready_to_finalize"), duracaoMs(relogio), -1, -1);
        emit loginFinalizado(false);
    }
    return 0;
}

int comandos::ack_isLoginGerenciadora(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    uint32_t valor = 0;
    const Destino destino(valor);
    cliente->parser(&destino, 1);
    conf->setLoginGerenciadora(valor == 1);
    return 0;
}

int comandos::ack_getAutorizacaoChat(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    QElapsedTimer relogio;
    relogio.start();
    LoginProfiler& perfil = LoginProfiler::instance();
    perfil.event(QStringLiteral("ack_getAutorizacaoChat.begin"), QString(), -1, -1);

    uint32_t valor = 0;
    const Destino destino(valor);
    cliente->parser(&destino, 1);
    const bool chat = valor == 1;
    perfil.event(QStringLiteral("ack_getAutorizacaoChat.done"),
                 QStringLiteral("chat=%1 %2").arg(chat ? 1 : 0).arg(duracaoMs(relogio)), -1, -1);

    emit habilitarChat(chat);
    emit enableUpdateGrid();
    emit iniciarSegundaConexao();
    return 0;
}

int comandos::ack_getContexto(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    uint16_t valor = 0;
    const Destino destino(valor);
    if (cliente->parser(&destino, 1) < 1)
        return 1;
    emit tratarLookAndFeel(valor);
    // Mixed context: the operator may choose the Brakenvale look and has not yet.
    if (conf->getNotificaLf() && valor == 4 && conf->getLookAndFeel() != 3)
        emit notificarLookAndFeel();
    return 0;
}

int comandos::ack_getTokenVideoOcorrencia(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_getTokenVideoOcorrencia()");
    char token[TAM_TOKEN];
    char tipo[TAM_TIPO_TOKEN];
    char endpoint[TAM_ENDPOINT];
    std::memset(token, 0, sizeof(token));
    std::memset(tipo, 0, sizeof(tipo));
    std::memset(endpoint, 0, sizeof(endpoint));
    uint32_t expira = 0;
    const Destino destinos[] = {Destino(token), Destino(tipo), Destino(expira), Destino(endpoint)};
    const int lidos = cliente->parser(destinos, 4);
    if (lidos < 4) {
        sodium_memzero(token, sizeof(token));
        return 1;
    }

    const size_t tamToken = comprimento(token, sizeof(token));
    const QString textoTipo = textoLatin1(tipo, sizeof(tipo));
    const QString textoEndpoint = textoLatin1(endpoint, sizeof(endpoint));
    SDEBUG(16, " recebido ticket=%u\n", static_cast<unsigned>(nrTicket));
    // The token is a credential: only its length goes to the log.
    SDEBUG(16, " token(len=%u)\n", static_cast<unsigned>(tamToken));
    SDEBUG(16, " tipo(len=%u)=%s\n", static_cast<unsigned>(textoTipo.size()), SDEBUG_TXT(textoTipo));
    SDEBUG(16, " expira=%u\n", static_cast<unsigned>(expira));
    SDEBUG(16, " endpoint(len=%u)=%s\n", static_cast<unsigned>(textoEndpoint.size()), SDEBUG_TXT(textoEndpoint));

    conf->setTokenVideoOcorrencia(QString::fromLatin1(token, static_cast<int>(tamToken)), textoTipo, expira,
                                  textoEndpoint);
    sodium_memzero(token, sizeof(token));
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

// Language and time zone stored by the service for the operator; a zone of "0" is none.
int comandos::ack_getUserConfigs(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    uint16_t idIdioma = 0;
    char fuso[TAM_TEXTO];
    std::memset(fuso, 0, sizeof(fuso));
    if (cliente->parser({Destino(idIdioma), Destino(fuso)}) < 2)
        return 1;
    QString timezone = textoLatin1(fuso, sizeof(fuso));
    if (timezone == QLatin1String("0"))
        timezone.clear();
    emit tratarConfiguracoesLogin(idIdioma, timezone);
    return 0;
}
