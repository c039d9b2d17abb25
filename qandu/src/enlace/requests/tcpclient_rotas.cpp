// Request operations of the route register. The array forms carry the points inside
// the block, latitude first; the record forms write one 532-byte record per point
// after the frame, longitude first. The record forms, the ones in use, carry the route's
// name in the service's 8-bit encoding of names.
#include "link/tcpclient.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/codificacaolocal.h"
#include "state/cliconf.h"

namespace {

const int TAM_TEXTO_REGISTRO = 512;
const uint32_t TAM_REGISTRO_ROTA = 532;

} // namespace

int tcpClient::montarArrayRota(QByteArray& buffer, const QList<ponto>& lstPontos)
{
    buffer = QByteArray(TAM_BUFFER, '\0');
    array_begin(reinterpret_cast<uint8_t*>(buffer.data()), static_cast<size_t>(buffer.size()));
    for (const ponto& p : lstPontos)
        if (array_add("sUdd", {p.descricao.toLatin1(), 0, p.raio, 1, p.y, 2, p.x, 3}) < 0)
            break;
    const int tamanho = array_end();
    if (tamanho < 0)
        SDEBUG_TCP(16, " %s\n", SDEBUG_TXT(QStringLiteral("rota grande demais para um quadro")));
    return tamanho;
}

bool tcpClient::quadroInteiro(uint16_t codigo, int ticket, qint64 escritos, qint64 tamanho)
{
    return ticket >= 0 && escritaCompleta(codigo, escritos, tamanho);
}

void tcpClient::escreverRegistrosRota(uint16_t codigo, const QList<ponto>& lstPontos)
{
    if (lstPontos.isEmpty())
        return;
    EscritaPendente e;
    e.codigo = codigo;
    e.pontos = lstPontos;
    escritasPendentes.append(e);
    bytesPendentes += qint64(lstPontos.size()) * TAM_REGISTRO_ROTA;
    continuarEscritas();
}

// The records go out in blocks of whole records (under 128 kB), one write each, made in
// one buffer while the socket holds less than LIMITE bytes, and are handed to the system
// at once; the rest when the socket has taken them.
void tcpClient::continuarEscritas()
{
    const qint64 LIMITE = 1 << 20;
    const int registrosPorBloco = 240;
    if (escrevendoPendentes)
        return;
    escrevendoPendentes = true;
    while (!escritasPendentes.isEmpty()) {
        while (!escritasPendentes.isEmpty() && QTcpSocket::bytesToWrite() < LIMITE) {
            EscritaPendente& e = escritasPendentes.first();
            if (e.pontos.isEmpty()) {
                const QByteArray bytes = e.bytes;
                escritasPendentes.removeFirst();
                bytesPendentes -= bytes.size();
                if (write(bytes) != bytes.size()) {
                    abort();
                    descartarEscritas();
                }
                continue;
            }
            const int n = std::min(registrosPorBloco, e.pontos.size() - e.proximo);
            blocoRegistros.fill('\0', n * int(TAM_REGISTRO_ROTA));
            char* r = blocoRegistros.data();
            for (int i = e.proximo; i < e.proximo + n; ++i, r += TAM_REGISTRO_ROTA) {
                const ponto& p = e.pontos.at(i);
                if (!p.descricao.isEmpty()) {
                    const QByteArray t = p.descricao.toLatin1();
                    std::memcpy(r, t.constData(), static_cast<size_t>(std::min(t.size(), TAM_TEXTO_REGISTRO)));
                }
                const uint32_t raio = p.raio;
                std::memcpy(r + TAM_TEXTO_REGISTRO, &raio, sizeof(raio));
                std::memcpy(r + TAM_TEXTO_REGISTRO + 4, &p.x, sizeof(double));
                std::memcpy(r + TAM_TEXTO_REGISTRO + 12, &p.y, sizeof(double));
            }
            const uint16_t codigo = e.codigo;
            e.proximo += n;
            bytesPendentes -= blocoRegistros.size();
            if (e.proximo >= e.pontos.size())
                escritasPendentes.removeFirst();
            if (!escritaCompleta(codigo, write(blocoRegistros), blocoRegistros.size()))
                descartarEscritas();
        }
        // Until the system takes no more.
        if (!flush())
            break;
    }
    escrevendoPendentes = false;
}

void tcpClient::inserirRota(QObject* solicitante, QString rotnome, uint32_t rotraio, QList<ponto> lstPontos)
{
    SDEBUG_TCP(16, " %s\n", "> inserirRota()");
    if (!podeEnviar(23, solicitante))
        return;
    if (!coordenadasFinitas(lstPontos)) {
        recusarComando(solicitante, 23, RecusaCoordenada);
        return;
    }
    QByteArray array;
    const int tamanho = montarArrayRota(array, lstPontos);
    if (tamanho < 0) {
        recusarComando(solicitante, 23, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, 23, QVariant(), "sUx", {rotnome.toLatin1(), 0, rotraio, 1, bytesDe(array), 2, tamanho});
}

void tcpClient::atualizarRota(QObject* solicitante, uint32_t rotoid, QString rotnome, uint32_t rotraio,
                              QList<ponto> lstPontos)
{
    SDEBUG_TCP(16, " %s\n", "> atualizarRota()");
    if (!podeEnviar(24, solicitante))
        return;
    if (!coordenadasFinitas(lstPontos)) {
        recusarComando(solicitante, 24, RecusaCoordenada);
        return;
    }
    QByteArray array;
    const int tamanho = montarArrayRota(array, lstPontos);
    if (tamanho < 0) {
        recusarComando(solicitante, 24, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, 24, QVariant(), "UsUx",
                  {rotoid, 0, rotnome.toLatin1(), 1, rotraio, 2, bytesDe(array), 3, tamanho});
}

void tcpClient::excluirRota(QObject* solicitante, uint32_t rotoid)
{
    SDEBUG_TCP(16, " %s\n", "> excluirRota()");
    enviarComando(solicitante, 25, QVariantList{QVariant(rotoid)}, "U", {rotoid, 0});
}

void tcpClient::getRotas(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getRotas()");
    enviarComando(solicitante, 26, QVariant(), "0", {0, 0});
}

void tcpClient::getPontosRota(QObject* solicitante, uint32_t rotoid, bool editar)
{
    SDEBUG_TCP(16, " %s\n", "> getPontosRota()");
    enviarComando(solicitante, 27, QVariantList{QVariant(rotoid), QVariant(editar)}, "U", {rotoid, 0});
}

void tcpClient::inserirRota(QObject* solicitante, QString rotnome, uint32_t rotraio, QList<ponto> lstPontos,
                            bool forcar)
{
    SDEBUG_TCP(16, " > inserirRota() %d\n", forcar ? 1 : 0);
    if (!podeEnviar(110, solicitante))
        return;
    if (!coordenadasFinitas(lstPontos)) {
        recusarComando(solicitante, 110, RecusaCoordenada);
        return;
    }
    QByteArray array;
    const int tamanho = montarArrayRota(array, lstPontos);
    if (tamanho < 0) {
        recusarComando(solicitante, 110, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, 110, QVariant(), "sUux",
                  {rotnome.toLatin1(), 0, rotraio, 1, forcar ? 1 : 0, 2, bytesDe(array), 3, tamanho});
}

namespace {

// Byte size of the records of a route; false when it does not fit 32 bits.
bool tamanhoRegistros(const QList<ponto>& lstPontos, uint32_t* tamanho)
{
    if (static_cast<uint64_t>(lstPontos.size()) * TAM_REGISTRO_ROTA > std::numeric_limits<uint32_t>::max())
        return false;
    *tamanho = static_cast<uint32_t>(lstPontos.size()) * TAM_REGISTRO_ROTA;
    return true;
}

} // namespace

void tcpClient::atualizarRota2(QObject* solicitante, uint32_t rotoid, QString rotnome, uint32_t rotraio,
                               QList<ponto> lstPontos)
{
    SDEBUG_TCP(16, " %s\n", "> atualizarRota2()");
    uint32_t registros = 0;
    if (!tamanhoRegistros(lstPontos, &registros)) {
        SDEBUG_TCP(16, " %s\n", SDEBUG_TXT(QStringLiteral("rota com pontos demais")));
        recusarComando(solicitante, 267, RecusaTamanho);
        return;
    }
    if (!coordenadasFinitas(lstPontos)) {
        recusarComando(solicitante, 267, RecusaCoordenada);
        return;
    }
    qint64 escritos = -1;
    qint64 quadro = 0;
    const int ticket = enviarComando(solicitante, 267, QVariant(), "UsUU",
                                     {rotoid, 0, paraLocal8Bit(rotnome), 1, rotraio, 2, registros, 3}, &escritos,
                                     &quadro);
    if (quadroInteiro(267, ticket, escritos, quadro))
        escreverRegistrosRota(267, lstPontos);
}

void tcpClient::inserirRota2(QObject* solicitante, QString rotnome, uint32_t rotraio, QList<ponto> lstPontos,
                             bool forcar)
{
    SDEBUG_TCP(16, " %s\n", "> inserirRota2()");
    uint32_t registros = 0;
    if (!tamanhoRegistros(lstPontos, &registros)) {
        SDEBUG_TCP(16, " %s\n", SDEBUG_TXT(QStringLiteral("rota com pontos demais")));
        recusarComando(solicitante, 268, RecusaTamanho);
        return;
    }
    if (!coordenadasFinitas(lstPontos)) {
        recusarComando(solicitante, 268, RecusaCoordenada);
        return;
    }
    qint64 escritos = -1;
    qint64 quadro = 0;
    const int ticket = enviarComando(solicitante, 268, QVariant(), "sUuU",
                                     {paraLocal8Bit(rotnome), 0, rotraio, 1, forcar ? 1 : 0, 2, registros, 3}, &escritos,
                                     &quadro);
    if (ticket < 0)
        return;
    if (quadroInteiro(268, ticket, escritos, quadro))
        escreverRegistrosRota(268, lstPontos);
    vigiarEntrega(solicitante, 268);
}
