// Request operations of the Wrp8 keyboard layouts.
#include "link/tcpclient.h"

#include "state/cliconf.h"

void tcpClient::atualizarTecladoWrp8(QObject* solicitante, uint32_t lateoid, QString latenome, QString lstlatemens)
{
    SDEBUG_TCP(16, " %s\n", "> atualizarTecladoWrp8()");
    enviarComando(solicitante, 352, QVariantList{QVariant(lateoid)}, "Uss",
                  {lateoid, 0, latenome.toLatin1(), 1, lstlatemens.toLatin1(), 2});
}

void tcpClient::getLayoutWrp8(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getLayoutWrp8()");
    enviarComando(solicitante, 353, QVariantList(), "0", {0, 0});
}

void tcpClient::getDetalhesLayoutWrp8(QObject* solicitante, uint32_t oid, QString nome)
{
    SDEBUG_TCP(16, " %s\n", "> getDetalhesLayoutWrp8()");
    // The name is not sent: it comes back to the requester with the ticket.
    enviarComando(solicitante, 354, QVariantList{QVariant(oid), QVariant(nome)}, "U", {oid, 0});
}

void tcpClient::excluirLayoutTecladoWrp8(QObject* solicitante, uint32_t lateoid)
{
    SDEBUG_TCP(16, " %s\n", "> excluirLayoutTecladoWrp8()");
    enviarComando(solicitante, 355, QVariantList{QVariant(lateoid)}, "U", {lateoid, 0});
}

void tcpClient::buscarVeiculosEmbarcadosWrp8(QObject* solicitante, uint32_t lateoid)
{
    SDEBUG_TCP(16, " %s\n", "> buscarVeiculosEmbarcadosWrp8()");
    enviarComando(solicitante, 356, QVariantList{QVariant(lateoid)}, "U", {lateoid, 0});
}

void tcpClient::embarcarTecladoWrp8(QObject* solicitante, uint32_t veioid, uint32_t lateoid)
{
    SDEBUG_TCP(16, " %s\n", "> embarcarTecladoWrp8()");
    enviarComandoVeiculo(veioid, solicitante, 357, QVariant(), "UU", {veioid, 0, lateoid, 1});
}

void tcpClient::desembarcarLayoutWrp8(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> desembarcarLayoutWrp8()");
    enviarComandoVeiculo(veioid, solicitante, 358, QVariant(veioid), "U", {veioid, 0});
}

void tcpClient::getLayoutAtualWrp8(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> getLayoutAtualWrp8()");
    enviarComandoVeiculo(veioid, solicitante, 361, QVariant(), "U", {veioid, 0});
}
