// Answers of the embedded actions of the onboard terminals and of the Qb900 onboard
// computer's actions and action layouts.
#include "link/comandos.h"

#include <QList>
#include <QStringList>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "state/transacaocache.h"
#include "link/tcpclient.h"
#include "replies/leituraarrays.h"
#include "replies/leituratextos.h"

using leituraArrays::Campos;
using leituraArrays::lerArrays;
using leituraArrays::lerBloco;


namespace {
constexpr size_t TAM_RELATORIO = 4096;
constexpr int CAMPOS_DETALHE = 13;
} // namespace

void comandos::registrarAcoesEmbarcadas()
{
    registrarAck(86, &comandos::ack_insAcaoEmbarcada);
    registrarAck(87, &comandos::ack_delAcaoEmbarcada);
    registrarAck(88, &comandos::ack_getAcaoEmbarcada);
    registrarAck(89, &comandos::ack_getAcaoEmbarcadaDetalhe);
    registrarAck(90, &comandos::ack_getAcaoEmbarcadaAtual);
    registrarAck(166, &comandos::ack_insAcaoEmbarcadaQb900);
    registrarAck(168, &comandos::ack_getAcaoEmbarcadaQb900);
    registrarAck(169, &comandos::ack_getAcaoEmbarcadaDetalheQb900);
    registrarAck(170, &comandos::ack_getAcaoEmbarcadaAtualQb900);
    registrarAck(175, &comandos::ack_getLayoutAcaoEmbarcadaQb900);
    registrarAck(176, &comandos::ack_getLayoutAcaoEmbarcadaAtualQb900);
    registrarAck(177, &comandos::ack_getLayoutAcaoEmbarcadaDetalheQb900);
}

int comandos::ack_insAcaoEmbarcada(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_insAcaoEmbarcada()");
    uint32_t oid = 0;
    if (lerIdGravado(cliente, nrComando, &oid) != 0)
        return -1;
    emit insAcaoEmbarcadaOk(nrTicket, oid);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_delAcaoEmbarcada(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_delAcaoEmbarcada()");
    cliente->parser(nullptr, 0);
    emit comandoAceito(nrComando, nrTicket);
    emit excluirAcaoEmbarcadaOk(nrTicket);
    return 0;
}

int comandos::ack_getAcaoEmbarcada(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getAcaoEmbarcada()");
    int r = 0;
    {
        transacaoCache transacao(conf);
        conf->limparAcaoEmbarcada();
        Campos c;
        c.u32().texto().texto();
        r = lerArrays(cliente, c, [this](const Campos& e) { conf->insAcaoEmbarcada(e.u32(0), e.latin1(1), e.latin1(2)); });
    }
    if (r != 0)
        return r;
    emit getAcaoEmbarcadaOk(nrTicket);
    return 0;
}

int comandos::ack_getAcaoEmbarcadaDetalhe(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getAcaoEmbarcadaDetalhe()");
    Campos c;
    c.texto();
    for (int b = 0; b < 4; ++b)
        c.u8().texto().texto();
    const int ret = lerBloco(cliente, c);
    if (ret < CAMPOS_DETALHE) {
        SDEBUG(16, " getAcaoEmbarcadaDetalhe erro ret = %d\n", ret);
        return -1;
    }
    emit getAcaoEmbarcadaDetalheOk(nrTicket, c.latin1(0), int(c.inteiro(1)), c.latin1(2), c.latin1(3),
                                   int(c.inteiro(4)), c.latin1(5), c.latin1(6), int(c.inteiro(7)), c.latin1(8),
                                   c.latin1(9), int(c.inteiro(10)), c.latin1(11), c.latin1(12));
    return 0;
}

int comandos::ack_getAcaoEmbarcadaAtual(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_getAcaoEmbarcadaAtual()");
    Campos c;
    c.u32().texto();
    const QString titulo = tr("Ação Embarcada Atual");
    // A short block is the answer that no action is embarked.
    if (lerBloco(cliente, c) >= 2)
        emit novoEvento(8, QVariantList{titulo, c.latin1(1)});
    else
        emit novoEvento(8, QVariantList{titulo, tr("Nenhuma Ação Embarcada.")});
    return 0;
}

// ---- Qb900

int comandos::ack_insAcaoEmbarcadaQb900(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_insAcaoEmbarcadaQb900()");
    uint32_t oid = 0;
    if (lerIdGravado(cliente, nrComando, &oid) != 0)
        return -1;
    emit insAcaoEmbarcadaQb900Ok(nrTicket, oid);
    return 0;
}

int comandos::ack_getAcaoEmbarcadaQb900(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getAcaoEmbarcadaQb900()");
    // Names only: the cached details of a listed action stay for the editor.
    QList<QPair<uint32_t, QString>> acoes;
    Campos c;
    c.u32().texto();
    const int r = lerArrays(cliente, c, [&acoes](const Campos& e) { acoes.append({e.u32(0), e.latin1(1)}); });
    if (r != 0)
        return r;
    {
        transacaoCache transacao(conf);
        conf->substituirAcoesEmbarcadasQb900(acoes);
    }
    emit getAcaoEmbarcadaQb900Ok(nrTicket);
    return 0;
}

// Action elements with their texts, from the field at `base`: id, name, an ignored
// byte, condition, action, time. With a layout id first (base 1) they link to it.
int comandos::lerAcoesQb900(tcpClient* cliente, int base, const char* logArray)
{
    Campos c;
    if (base > 0)
        c.u32();
    c.u32().texto().u8().texto().texto().u16();
    uint8_t arrays = 0;
    if (!leituraArrays::lerQuantidadeArrays(cliente, &arrays))
        return 1;
    for (int i = 0; i < arrays; ++i) {
        SDEBUG(16, "%s\n", logArray);
        if (!leituraArrays::abrirArray(cliente))
            return 1;
        leituraArrays::percorrerArray(cliente, c, [this, base](const Campos& e) {
            conf->insAcaoEmbarcadaQb900(base > 0 ? e.u32(0) : 0, e.u32(base), e.latin1(base + 1),
                                        uint16_t(e.inteiro(base + 5)), e.latin1(base + 3), e.latin1(base + 4));
        });
    }
    return 0;
}

int comandos::ack_getAcaoEmbarcadaDetalheQb900(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getAcaoEmbarcadaDetalheQb900()");
    int r = 0;
    {
        transacaoCache transacao(conf);
        r = lerAcoesQb900(cliente, 0, "entrando no while");
    }
    if (r != 0)
        return r;
    emit getAcaoEmbarcadaDetalheQb900Ok(nrTicket);
    return 0;
}

int comandos::ack_getAcaoEmbarcadaAtualQb900(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Campos c;
    c.texto(TAM_RELATORIO);
    if (lerBloco(cliente, c) < 1)
        return 1;
    emit getAcaoEmbarcadaAtualQb900Ok(nrTicket, c.latin1(0));
    return 0;
}

int comandos::ack_getLayoutAcaoEmbarcadaQb900(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getLayoutAcaoEmbarcadaQb900()");
    int r = 0;
    {
        transacaoCache transacao(conf);
        conf->limparLayoutAcaoEmbarcadaQb900();
        Campos c;
        c.u32().texto();
        r = lerArrays(cliente, c,
                      [this](const Campos& e) { conf->insLayoutAcaoEmbarcadaQb900(e.u32(0), e.latin1(1)); });
    }
    if (r != 0)
        return r;
    emit getLayoutAcaoEmbarcadaQb900Ok(nrTicket);
    return 0;
}

int comandos::ack_getLayoutAcaoEmbarcadaAtualQb900(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getLayoutAcaoEmbarcadaAtualQb900()");
    char status = 'N';
    QString dataStatus;
    QList<QStringList> linhas;
    Campos c;
    c.texto().u32().texto();
    const int r = leituraTextos::lerArraysMantendo(
        cliente, c,
        [&](Campos& e) { linhas << QStringList{e.latin1(0), QString::number(e.u32(1)), e.latin1(2)}; },
        [&](uint32_t i) {
            if (i == 0)
                lerEstadoEmbarque(cliente, &status, &dataStatus);
        });
    if (r != 0)
        return r;
    emit getLayoutAcaoEmbarcadaAtualQb900Ok(nrTicket, linhas, status, dataStatus);
    return 0;
}

int comandos::ack_getLayoutAcaoEmbarcadaDetalheQb900(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getLayoutAcaoEmbarcadaDetalheQb900()");
    int r = 0;
    {
        transacaoCache transacao(conf);
        conf->limparLayoutAcaoQb900();
        r = lerAcoesQb900(cliente, 1, "array");
    }
    if (r != 0)
        return r;
    emit getLayoutAcaoEmbarcadaDetalheQb900Ok(nrTicket);
    return 0;
}
