// Answers of the onboard rectangular areas of the Ymr family: the area register, the
// area groups, their configuration and layouts, the embedded reference points and
// the upload of a point sequence.
#include "link/comandos.h"

#include <QList>
#include <QStringList>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "link/tcpclient.h"
#include "replies/leituracadastros.h"

using leituraArrays::Campos;
using leituraArrays::lerArrays;
using leituraArrays::lerBloco;

namespace {
constexpr size_t TAM_NOME_LAYOUT = 1024;
}

void comandos::registrarAreasYmr()
{
    registrarAck(190, &comandos::ack_getAreasYmr);
    registrarAck(191, &comandos::ack_inserirAtualizarAreaYmr);
    registrarAck(193, &comandos::ack_getGrupoAreasYmr);
    registrarAck(194, &comandos::ack_inserirGrupoAreasYmr);
    registrarAck(195, &comandos::ack_getAreasYmrGrupo);
    registrarAck(219, &comandos::ack_getPontosReferenciaEmbarcadosYmr);
    registrarAck(221, &comandos::ack_embarcarSequenciaPontosYmr);
    registrarAck(226, &comandos::ack_getConfigGrupoAreasYmr);
    registrarAck(228, &comandos::ack_getLayoutsGrupoAreasYmr);
    registrarAck(229, &comandos::ack_getDetalheLayoutGrupoAreasYmr);
}

int comandos::ack_getAreasYmr(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getAreasYmr()");
    conf->limparAreasYmr();
    Campos c;
    c.u32().texto().texto().real().real().real().real().texto().texto().u32().u32();
    cliConf* cache = conf;
    const int ret = leituraCadastros::gravarArrays(cliente, conf, c, [cache](const Campos& e) {
        cache->insAreaYmr(e.u32(0), e.latin1(1), e.latin1(2), e.real(3), e.real(4), e.real(5), e.real(6),
                          e.latin1(7), e.latin1(8), e.u32(9) ? 1 : 0, e.u32(10));
    });
    if (ret != 0)
        return ret;
    emit getAreasYmrOk(nrTicket);
    return 0;
}

int comandos::ack_inserirAtualizarAreaYmr(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_inserirAtualizarAreaYmr()");
    Campos c;
    c.u32().u8();
    const int ret = lerBloco(cliente, c);
    if (ret < 1) {
        SDEBUG(16, " erro retorno = %d\n", ret);
        return -1;
    }
    // Without the flag the area is not announced.
    if (ret >= 2 && c.inteiro(1) == 1)
        emit inserirAtualizarAreasYmrOk(c.u32(0), nrTicket);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_getGrupoAreasYmr(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getGrupoAreasYmr()");
    Campos c;
    c.u32().texto().u32().texto();
    QList<uint32_t> ids;
    QStringList nomes;
    if (lerArrays(cliente, c, [&](const Campos& e) {
            ids << e.u32(0);
            nomes << e.latin1(1);
        }) != 0)
        return 1;
    emit getGrupoAreasYmrOk(nrTicket, ids, nomes);
    return 0;
}

int comandos::ack_inserirGrupoAreasYmr(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_inserirGrupoAreasYmr()");
    Campos c;
    c.u32();
    const int ret = lerBloco(cliente, c);
    if (ret < 1) {
        SDEBUG(16, " erro ret = %d\n", ret);
        return -1;
    }
    emit inserirGrupoAreasYmrOk(nrTicket, c.u32(0));
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_getAreasYmrGrupo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getAreasYmrGrupo()");
    Campos c;
    c.u32().texto();
    QList<uint32_t> ids;
    QStringList nomes;
    QStringList descricoes;
    if (lerArrays(cliente, c, [&](const Campos& e) {
            ids << e.u32(0);
            nomes << e.latin1(1);
            descricoes << QString();
        }) != 0)
        return 1;
    emit getAreasYmrGrupoOk(nrTicket, ids, nomes, descricoes);
    return 0;
}

int comandos::ack_getPontosReferenciaEmbarcadosYmr(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_getPontosReferenciaEmbarcadosYmr()");
    conf->limparPontosReferenciaEmbarcadosYmr();
    // The id travels in four bytes; its low 16 bits are the point's number.
    Campos c;
    c.u16().texto();
    cliConf* cache = conf;
    return leituraCadastros::gravarArrays(cliente, conf, c, [cache](const Campos& e) {
        cache->insPontoReferenciaEmbarcadoYmr(static_cast<uint16_t>(e.inteiro(0)), e.latin1(1));
    });
}

int comandos::ack_embarcarSequenciaPontosYmr(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_embarcarSequenciaPontosYmr()");
    cliente->parser(nullptr, 0);
    emit embarcarSequenciaPontosYmrOk(nrTicket);
    return 0;
}

int comandos::ack_getConfigGrupoAreasYmr(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getConfigGrupoAreasYmr()");
    QStringList partes;
    const int ret = leituraCadastros::lerConfiguracaoGrupos(cliente, &partes);
    emit getConfigGrupoAreasYmrOk(nrTicket, partes);
    return ret;
}

int comandos::ack_getLayoutsGrupoAreasYmr(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getLayoutsGrupoAreasYmr()");
    // Name first, then the id.
    Campos c;
    c.texto(TAM_NOME_LAYOUT).u32();
    QStringList nomes;
    QList<uint32_t> ids;
    if (lerArrays(cliente, c, [&](const Campos& e) {
            nomes << e.latin1(0);
            ids << e.u32(1);
        }) != 0)
        return 1;
    emit getLayoutsGrupoAreasYmrOk(nrTicket, nomes, ids);
    return 0;
}

int comandos::ack_getDetalheLayoutGrupoAreasYmr(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getDetalheLayoutGrupoAreasYmr()");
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
    emit getDetalheLayoutGrupoAreasYmrOk(nrTicket, nomes, ids, grupos);
    return 0;
}
