// Answers of the operation reports (positions, notes, messages, operations, operators
// online, current point group) and of the panic tests.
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

void comandos::registrarOperacoes()
{
    registrarAck(15, &comandos::ack_relatorioPosicoes);
    registrarAck(58, &comandos::ack_getNotas);
    registrarAck(78, &comandos::ack_relatorioMensagens);
    registrarAck(80, &comandos::ack_relatorioOperacao);
    registrarAck(81, &comandos::ack_relatorioLoginOnline);
    registrarAck(82, &comandos::ack_getGrupoAtual);
    registrarAck(337, &comandos::ack_panicoTeste);
    registrarAck(336, &comandos::ack_atuPanicoTeste);
    registrarAck(346, &comandos::ack_listVeiculosPanicoTeste);
}

int comandos::ack_relatorioPosicoes(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_relatorioPosicoes()");
    Campos c;
    c.texto().u8().u8().u8().u8().real().real().texto().texto().texto().texto().u16().u8().u8().u8().u16().texto();
    c.u32().u32().u32().texto().texto().u32().texto().texto().texto();
    // One transaction for the whole answer, committed on every exit: the rows read
    // before a failure stay. The table holds this answer alone: another report's answered
    // before it is not mixed in.
    conf->openSqliteTransaction();
    conf->limparRelatorioPosicoes();
    const int r = lerArrays(cliente, c, [this](const Campos& e) {
        conf->insRelatorioPosicoes(e.latin1(0), uint8_t(e.inteiro(1)), uint8_t(e.inteiro(2)), uint8_t(e.inteiro(3)),
                                   uint8_t(e.inteiro(4)), e.real(5), e.real(6), e.latin1(7), e.latin1(8),
                                   e.latin1(9), e.latin1(10), uint16_t(e.inteiro(11)), uint8_t(e.inteiro(12)),
                                   uint8_t(e.inteiro(13)), uint8_t(e.inteiro(14)), uint16_t(e.inteiro(15)),
                                   e.latin1(16), e.u32(17), e.latin1(23), e.latin1(24), e.latin1(20),
                                   e.latin1(21), e.latin1(25));
    });
    conf->commitSqliteTransaction();
    if (r != 0)
        return r;
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_getNotas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getNotas()");
    Campos c;
    c.texto().texto().texto();
    QStringList notas, datas, logins;
    const int r = lerArrays(cliente, c, [&](const Campos& e) {
        notas << e.latin1(0);
        datas << e.latin1(1);
        logins << e.latin1(2);
    });
    if (r != 0)
        return r;
    emit getNotasOk(nrTicket, notas, datas, logins);
    return 0;
}

int comandos::ack_relatorioMensagens(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_relatorioMensagens()");
    Campos c;
    c.texto().texto().texto();
    QStringList datas, mensagens, origens;
    const int r = lerArrays(cliente, c, [&](const Campos& e) {
        datas << e.latin1(0);
        mensagens << e.latin1(1);
        origens << e.latin1(2);
    });
    if (r != 0)
        return r;
    emit relatorioMensagensOk(nrTicket, datas, mensagens, origens);
    return 0;
}

int comandos::ack_relatorioOperacao(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_relatorioOperacao()");
    Campos c;
    c.u32().texto().texto().texto().texto().u32().texto();
    QList<uint32_t> veiculos, rotas;
    QStringList loginIni, dataIni, loginFim, dataFim, rotaNome;
    const int r = lerArrays(cliente, c, [&](const Campos& e) {
        veiculos << e.u32(0);
        loginIni << e.latin1(1);
        dataIni << e.latin1(2);
        loginFim << e.latin1(3);
        dataFim << e.latin1(4);
        rotas << e.u32(5);
        rotaNome << e.latin1(6);
    });
    if (r != 0)
        return r;
    emit relatorioOperacaoOk(nrTicket, veiculos, loginIni, dataIni, loginFim, dataFim, rotas, rotaNome);
    return 0;
}

int comandos::ack_relatorioLoginOnline(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_relatorioLoginOnline()");
    Campos c;
    c.u32().texto().texto().texto().texto();
    QList<uint32_t> ids;
    QStringList logins, ipsLogin, ipsConexao, datas;
    const int r = lerArrays(cliente, c, [&](const Campos& e) {
        ids << e.u32(0);
        logins << e.latin1(1);
        ipsLogin << e.latin1(2);
        ipsConexao << e.latin1(3);
        datas << e.latin1(4);
    });
    if (r != 0)
        return r;
    emit relatorioLoginOnlineOk(nrTicket, ids, logins, ipsLogin, ipsConexao, datas);
    return 0;
}

int comandos::ack_getGrupoAtual(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_getGrupoAtual()");
    Campos c;
    c.u32().texto();
    QVariantList lista;
    lista << tr("Grupo Atual");
    if (lerBloco(cliente, c) >= 2)
        lista << c.latin1(1);
    else
        lista << tr("Nenhum grupo de pontos embarcado.");
    emit novoEvento(8, lista);
    return 0;
}

int comandos::ack_panicoTeste(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_panicoTeste()");
    Campos c;
    c.u32();
    if (lerBloco(cliente, c) < 1)
        return -1;
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_atuPanicoTeste(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_atuPanicoTeste()");
    Campos c;
    c.u32().u8();
    const int ret = lerBloco(cliente, c);
    if (ret < 1) {
        SDEBUG(16, " erro ret = %d\n", ret);
        return -1;
    }
    emit sig_estadoVeiculoPanicoTeste(c.u32(0), uint8_t(c.inteiro(1)));
    return 0;
}

int comandos::ack_listVeiculosPanicoTeste(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_listVeiculosPanicoTeste()");
    Campos c;
    c.u32().u8();
    QString ids;
    const int r = lerArrays(cliente, c, [&](const Campos& e) {
        if (e.inteiro(1) != 0)
            ids += QString::number(e.u32(0)) + QLatin1Char(',');
    });
    if (r != 0)
        return r;
    ids.chop(1);
    emit sig_relatorioVeiculosPanicoTeste(nrTicket, ids);
    return 0;
}
