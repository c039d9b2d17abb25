// Answers of the reference-point groups: the group register, the configuration of the
// named groups, the layouts over them, the layout on a vehicle and the embarking of
// a group on many vehicles.
#include "link/comandos.h"

#include <QList>
#include <QStringList>

#include "core/sdebug.h"
#include "link/tcpclient.h"
#include "replies/leituracadastros.h"

using leituraArrays::Campos;
using leituraArrays::lerArrays;
using leituraArrays::lerBloco;

namespace {

constexpr size_t TAM_NOME_LAYOUT = 1024;
constexpr size_t TAM_MENSAGEM = 4096;

} // namespace

void comandos::registrarGruposPontos()
{
    registrarAck(44, &comandos::ack_inserirGrupo);
    registrarAck(111, &comandos::ack_manipularGrupoPontoAlvo);
    registrarAck(46, &comandos::ack_getGrupo);
    registrarAck(47, &comandos::ack_getPontosGrupo);
    registrarAck(182, &comandos::ack_getConfigGrupoPonto);
    registrarAck(184, &comandos::ack_getLayoutsGrupoPonto);
    registrarAck(186, &comandos::ack_getDetalheLayoutGrupoPonto);
    registrarAck(218, &comandos::ack_getLayoutGruposPontoAtual);
    registrarAck(235, &comandos::ack_embarcarGrupoPontosMulti);
    registrarAck(236, &comandos::ack_desembarcarGrupoPontosMulti);
}

int comandos::ack_inserirGrupo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_inserirGrupo()");
    Campos c;
    c.u32();
    const int ret = lerBloco(cliente, c);
    if (ret < 1) {
        SDEBUG(16, " erro ret = %d\n", ret);
        return -1;
    }
    emit inserirGrupoOk(nrTicket, c.u32(0));
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_manipularGrupoPontoAlvo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_manipularGrupoPontoAlvo()");
    return ack_inserirGrupo(cliente, nrComando, nrTicket);
}

int comandos::ack_getGrupo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getGrupo()");
    Campos c;
    c.u32().texto().u32().texto().u8();
    QList<uint32_t> ids;
    QStringList nomes;
    QList<uint8_t> alvos;
    if (lerArrays(cliente, c, [&](const Campos& e) {
            ids << e.u32(0);
            nomes << e.latin1(1);
            alvos << static_cast<uint8_t>(e.inteiro(4));
        }) != 0)
        return 1;
    emit getGrupoOk(nrTicket, ids, nomes, alvos);
    return 0;
}

int comandos::ack_getPontosGrupo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getPontosGrupo()");
    Campos c;
    c.u32().texto();
    QList<uint32_t> ids;
    QStringList nomes;
    QStringList descricoes;
    QStringList acoes;
    if (lerArrays(cliente, c, [&](const Campos& e) {
            ids << e.u32(0);
            nomes << e.latin1(1);
            descricoes << QString();
            acoes << QString();
        }) != 0)
        return 1;
    emit getPontosGrupoOk(nrTicket, ids, nomes, descricoes, acoes);
    return 0;
}

int comandos::ack_getConfigGrupoPonto(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getConfigGrupoPonto()");
    QStringList partes;
    const int ret = leituraCadastros::lerConfiguracaoGrupos(cliente, &partes);
    emit getConfigGrupoPontoOk(nrTicket, partes);
    return ret;
}

int comandos::ack_getLayoutsGrupoPonto(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getLayoutsGrupoPonto()");
    Campos c;
    c.u32().texto(TAM_NOME_LAYOUT);
    QStringList nomes;
    QList<uint32_t> ids;
    if (lerArrays(cliente, c, [&](const Campos& e) {
            ids << e.u32(0);
            nomes << e.latin1(1);
        }) != 0)
        return 1;
    emit getLayoutsGrupoPontoOk(nrTicket, nomes, ids);
    return 0;
}

int comandos::ack_getDetalheLayoutGrupoPonto(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getDetalheLayoutGrupoPonto()");
    Campos c;
    c.u32().texto(TAM_NOME_LAYOUT).u16();
    QStringList nomes;
    QList<uint32_t> ids;
    QList<uint16_t> grupos;
    if (lerArrays(cliente, c, [&](const Campos& e) {
            ids << e.u32(0);
            nomes << e.latin1(1);
            grupos << static_cast<uint16_t>(e.inteiro(2));
        }) != 0)
        return 1;
    emit getDetalheLayoutGrupoPontoOk(nrTicket, nomes, ids, grupos);
    return 0;
}

int comandos::ack_getLayoutGruposPontoAtual(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getLayoutGruposPontoAtual()");
    Campos c;
    c.u32().texto().u32().texto().texto();
    // The layout of the last element; 0 and no name when there is none.
    uint32_t lgpoid = 0;
    QString nomeLayout;
    QList<uint32_t> ids;
    QStringList nomes;
    QStringList layoutsDosGrupos;
    if (lerArrays(cliente, c, [&](const Campos& e) {
            lgpoid = e.u32(0);
            // An element without the layout's name keeps the one read before.
            if (!e.latin1(1).isEmpty())
                nomeLayout = e.latin1(1);
            ids << e.u32(2);
            nomes << e.latin1(3);
            layoutsDosGrupos << e.latin1(4);
        }) != 0)
        return 1;
    emit getLayoutGruposPontoAtualOk(nrTicket, lgpoid, nomeLayout, ids, nomes, layoutsDosGrupos);
    return 0;
}

int comandos::ack_embarcarGrupoPontosMulti(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_embarcarGrupoPontosMulti()");
    Campos c;
    c.texto(TAM_MENSAGEM);
    if (lerBloco(cliente, c) < 1)
        return 1;
    emit embarcarGrupoPontosMultiOk(nrTicket, c.latin1(0));
    return 0;
}

int comandos::ack_desembarcarGrupoPontosMulti(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_desembarcarGrupoPontosMulti()");
    Campos c;
    c.texto(TAM_MENSAGEM);
    if (lerBloco(cliente, c) < 1)
        return 1;
    emit desembarcarGrupoPontosMultiOk(nrTicket, c.latin1(0));
    return 0;
}
