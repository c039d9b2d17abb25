// Notices of the monitoring centre (search answer 377, open notices 385) and the
// keypad layout currently embarked on a vehicle (64). A search's notices carry its ticket.
#include "link/comandos.h"

#include <QElapsedTimer>
#include <cstring>

#include "state/cliconf.h"
#include "core/loginprofiler.h"
#include "core/sdebug.h"
#include "link/registroswire.h"
#include "link/tcpclient.h"

using namespace registrosWire;

namespace {

const char* const NOME_NAO_CONCLUIDAS = "ack_getNotificacaoVorlakNaoConcluidas";

QString eventoPerfil(const char* etapa)
{
    return QString::fromLatin1(NOME_NAO_CONCLUIDAS) + QLatin1Char('.') + QLatin1String(etapa);
}

} // namespace

void comandos::registrarNotificacoes()
{
    registrarAck(64, &comandos::ack_getLayoutAtual);
    registrarAck(377, &comandos::ack_getNotificacaoVorlak);
    registrarAck(385, &comandos::ack_getNotificacaoVorlakNaoConcluidas);
}

// Reads the array count and every array of a notice answer. porNotificacao is called
// for each notice, in array and element order; without it the arrays are only
// consumed. msPercurso adds up the time spent walking the arrays' elements. False
// (logged) when the count or an array cannot be read.
bool comandos::lerNotificacoes(tcpClient* cliente, int* arrays, qint64* msPercurso,
                               const std::function<void(const notificacaoVorlak&)>& porNotificacao)
{
    uint8_t quantidade = 0;
    if (cliente->leia(&quantidade, 1) < 1) {
        SDEBUG(16, " %s\n", "Erro ao obter quantidade de arrays.");
        return false;
    }
    if (arrays)
        *arrays = quantidade;
    NotificacaoWire elemento;
    for (int i = 0; i < quantidade; ++i) {
        if (cliente->parser_array() < 0) {
            SDEBUG(16, " %s\n", "Erro ao obter dados do array.");
            return false;
        }
        if (!porNotificacao)
            continue;
        QElapsedTimer relogio;
        relogio.start();
        cliente->get_first(cliente->getBufferRecepcao());
        elemento.limpar();
        while (cliente->get_next_element(elemento.destinos(), elemento.quantidade()) >= 0) {
            porNotificacao(elemento.registro(conf));
            elemento.limpar();
        }
        if (msPercurso)
            *msPercurso += relogio.elapsed();
    }
    return true;
}

int comandos::ack_getNotificacaoVorlak(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getNotificacaoVorlak()");
    // Notices emitted before a broken array stay emitted.
    const bool ok = lerNotificacoes(cliente, nullptr, nullptr, [this, nrTicket](const notificacaoVorlak& n) {
        emit getNotificacaoVorlakOk(nrTicket, n);
    });
    return ok ? 0 : 1;
}

int comandos::ack_getNotificacaoVorlakNaoConcluidas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_getNotificacaoVorlakNaoConcluidas()");
    QElapsedTimer relogio;
    relogio.start();
    LoginProfiler& perfil = LoginProfiler::instance();
    perfil.event(eventoPerfil("begin"), QString(), -1, -1);

    // Configuration mode: the arrays are consumed so that the next frame is read in
    // step, and nothing reaches the dialog.
    if (conf->isLoginAdministrador()) {
        perfil.event(eventoPerfil("skip"), QStringLiteral("admin=1"), -1, -1);
        return lerNotificacoes(cliente, nullptr, nullptr, {}) ? 0 : 1;
    }

    // Notices of an answer broken halfway are dropped.
    QList<notificacaoVorlak> lista;
    int arrays = 0;
    qint64 msLeitura = 0;
    if (!lerNotificacoes(cliente, &arrays, &msLeitura, [&lista](const notificacaoVorlak& n) { lista.append(n); }))
        return 1;

    perfil.event(eventoPerfil("parsed"),
                 QStringLiteral("arrays=%1 parse_ms=%2 duration_ms=%3").arg(arrays).arg(msLeitura).arg(relogio.elapsed()),
                 lista.size(), -1);
    QElapsedTimer relogioUi;
    relogioUi.start();
    emit insereNotificacoesVorlak(lista);
    perfil.event(eventoPerfil("ui_done"),
                 QStringLiteral("ui_ms=%1 duration_ms=%2").arg(relogioUi.elapsed()).arg(relogio.elapsed()),
                 lista.size(), -1);
    return 0;
}

int comandos::ack_getLayoutAtual(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_getLayoutAtual()");
    uint32_t ltkxoid = 0;
    char nome[TAM_TEXTO];
    std::memset(nome, 0, sizeof(nome));
    const Destino destinos[] = {Destino(ltkxoid), Destino(nome)};
    const QString titulo = tr("Layout Atual");
    // An answer without a name is no error: no layout is embarked.
    if (cliente->parser(destinos, 2) >= 2)
        emit novoEvento(8, QVariantList{titulo, latin1(nome)});
    else
        emit novoEvento(8, QVariantList{titulo, tr("Nenhum layout de teclado embarcado.")});
    return 0;
}
