// Request operations around the commands themselves: pending commands and their
// cancelling, vehicle information and the special permission.
#include "link/tcpclient.h"

#include "state/cliconf.h"

void tcpClient::cancelarComando(QObject* solicitante, uint64_t comoid, uint32_t logoid, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> cancelarComando()");
    enviarComando(solicitante, 70, QVariant(static_cast<qulonglong>(comoid)), "LUU",
                  {comoid, 0, logoid, 1, veioid, 2});
}

void tcpClient::getComandosPendentes(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> getComandosPendentes()");
    enviarComandoVeiculo(veioid, solicitante, 71, QVariant(veioid), "U", {veioid, 0});
}

void tcpClient::inserirInformacao(QObject* solicitante, uint32_t veioid, uint8_t tipo, QString texto)
{
    SDEBUG_TCP(16, " %s\n", "> inserirInformacao()");
    if (!temPermissaoComando(2))
        return;
    // At most 511 characters; control characters and those outside Latin-1 are dropped.
    QByteArray filtrado;
    const int n = qMin(texto.size(), 511);
    filtrado.reserve(n);
    for (int i = 0; i < n; ++i) {
        const ushort u = texto.at(i).unicode();
        if (u >= 32 && u <= 0xFF)
            filtrado.append(static_cast<char>(u));
    }
    enviarComandoVeiculo(veioid, solicitante, 114, QVariant(), "Uus", {veioid, 0, tipo, 1, filtrado, 2});
}

void tcpClient::setPermissaoEspecial(QObject* solicitante, uint64_t logpermissao_especial)
{
    SDEBUG_TCP(16, " > setPermissaoEspecial() %u\n", static_cast<unsigned>(logpermissao_especial & 0xFFFFFFFFu));
    enviarComando(solicitante, 259, QVariant(), "L", {logpermissao_especial, 0});
}
