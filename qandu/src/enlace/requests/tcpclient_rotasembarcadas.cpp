// Request operations of the routes embedded in onboard equipment.
#include "link/tcpclient.h"

#include <cstring>

#include "state/cliconf.h"

namespace {

// The name field of the register: 512 bytes, at most 511 of them text.
const size_t CAMPO_NOME_ROTA = 512;

} // namespace

void tcpClient::getRotasEmbarcadas(QObject* solicitante, uint32_t idRota)
{
    SDEBUG_TCP(16, " %s\n", "> getRotasEmbarcadas()");
    enviarComando(solicitante, 460, QVariant(idRota), "U", {idRota, 0});
}

void tcpClient::delRotasEmbarcadas(QObject* solicitante, uint32_t idRota)
{
    SDEBUG_TCP(16, " %s\n", "> delRotasEmbarcadas()");
    enviarComando(solicitante, 461, QVariant(idRota), "U", {idRota, 0});
}

void tcpClient::setRotasEmbarcadas(QObject* solicitante, uint32_t idRota, char* rtenome, uint32_t rtetolerancia,
                                   uint8_t rtereacao, uint8_t rtedisponivel)
{
    SDEBUG_TCP(16, " %s\n", "> setRotasEmbarcadas()");
    if (!rtenome) {
        SDEBUG_TCP(16, " setRotasEmbarcadas: %s\n", SDEBUG_TXT(QStringLiteral("rota sem nome, nada enviado")));
        return;
    }
    // The bytes as given, up to the first zero and never past the field.
    const QByteArray nome(rtenome, static_cast<int>(strnlen(rtenome, CAMPO_NOME_ROTA - 1)));
    enviarComando(solicitante, 462, QVariant(idRota), "UsUuu",
                  {idRota, 0, nome, 1, rtetolerancia, 2, rtereacao, 3, rtedisponivel, 4});
}

void tcpClient::embarcarRota(QObject* solicitante, uint32_t rtoid, QList<uint32_t> lstVeioid)
{
    SDEBUG_TCP(16, " %s\n", "> embarcarRota()");
    QByteArray array;
    const int tamanho = montarArrayIds(array, lstVeioid);
    if (tamanho < 0) {
        recusarComando(solicitante, 463, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, 463, QVariant(), "Ux",
                  {rtoid, 0, reinterpret_cast<const uint8_t*>(array.constData()), 1, tamanho});
}

void tcpClient::desembarcarRota(QObject* solicitante, uint32_t rtoid, QList<uint32_t> lstVeioid)
{
    SDEBUG_TCP(16, " %s\n", "> desembarcarRota()");
    QByteArray array;
    const int tamanho = montarArrayIds(array, lstVeioid);
    if (tamanho < 0) {
        recusarComando(solicitante, 464, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, 464, QVariant(), "Ux",
                  {rtoid, 0, reinterpret_cast<const uint8_t*>(array.constData()), 1, tamanho});
}
