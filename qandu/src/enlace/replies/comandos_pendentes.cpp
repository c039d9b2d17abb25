// Answers of the pending commands, their cancelling, the command expiry times, the
// command groups and the inhibited devices of a vehicle.
#include "link/comandos.h"

#include <QList>
#include <QStringList>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "link/tcpclient.h"
#include "replies/leituraarrays.h"

using leituraArrays::Campos;
using leituraArrays::lerArrays;
using leituraArrays::lerBloco;

namespace {
constexpr size_t TAM_CONFIGURACAO = 65536;
}

void comandos::registrarPendentes()
{
    registrarAck(71, &comandos::ack_getComandosPendentes);
    registrarAck(70, &comandos::ack_cancelarComando);
    registrarAck(125, &comandos::ack_getConfTempoExp);
    registrarAck(127, &comandos::ack_inserirGrupoComando);
    registrarAck(129, &comandos::ack_getGrupoComando);
    registrarAck(131, &comandos::ack_getDispositivosInibidos);
}

int comandos::ack_getComandosPendentes(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getComandosPendentes()");
    Campos c;
    c.u64().u32().texto().texto().texto().texto();
    QList<uint64_t> comoids;
    QList<uint32_t> logoids;
    QStringList logins, descricoes, datas, parametros;
    const QString zona = conf->getDescricaoTimezone();
    const int r = lerArrays(cliente, c, [&](const Campos& e) {
        comoids << e.inteiro(0);
        logoids << e.u32(1);
        logins << e.latin1(2);
        descricoes << e.latin1(3);
        datas << conf->converterHorarioServidorLocal(e.latin1(4), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                     + QLatin1Char(' ') + zona;
        parametros << e.latin1(5);
    });
    if (r != 0)
        return r;
    emit getComandosPendentesOk(nrTicket, comoids, logoids, logins, descricoes, datas, parametros);
    return 0;
}

int comandos::ack_cancelarComando(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_cancelarComando( )");
    cliente->parser(nullptr, 0);
    const uint64_t comoid = conf->getComando(nrTicket).dados.toULongLong();
    emit cancelarComandoOk(nrTicket, comoid);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_getConfTempoExp(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getConfTempoExp()");
    Campos c;
    c.u32().u32().u8();
    const int ret = lerBloco(cliente, c);
    if (ret < 3) {
        SDEBUG(16, " erro ret = %d\n", ret);
        return -1;
    }
    emit getConfTempoExpOk(nrTicket, c.u32(0), c.u32(1), uint8_t(c.inteiro(2)));
    return 0;
}

int comandos::ack_inserirGrupoComando(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_inserirGrupoComando( )");
    Campos c;
    c.u32();
    const int ret = lerBloco(cliente, c);
    if (ret < 1) {
        SDEBUG(16, " ret =%d\n", ret);
        return -1;
    }
    emit inserirGrupoComandoOk(nrTicket, c.u32(0));
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_getGrupoComando(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getGrupoComando()");
    Campos c;
    c.u32().texto().texto(TAM_CONFIGURACAO);
    conf->limparGrupoComando();
    conf->openSqliteTransaction();
    const int r = lerArrays(cliente, c, [this](const Campos& e) {
        conf->insGrupoComando(e.u32(0), e.latin1(1), e.latin1(2));
    });
    conf->commitSqliteTransaction();
    if (r != 0)
        return r;
    emit getGrupoComandoOk(nrTicket);
    return 0;
}

int comandos::ack_getDispositivosInibidos(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getDispositivosInibidos()");
    Campos c;
    c.u32();
    QList<uint32_t> dispositivos;
    const int r = lerArrays(cliente, c, [&](const Campos& e) { dispositivos << e.u32(0); });
    if (r != 0)
        return r;
    emit getDispositivosInibidosOk(nrTicket, dispositivos);
    return 0;
}
