// Request operations of the polygon and circular areas, the online area register and
// the audit records. The polygon insert writes its vertices after the frame,
// longitude first; the array forms carry them in the block, latitude first.
#include "link/tcpclient.h"

#include <limits>

#include "state/cliconf.h"

int tcpClient::montarArrayArea(QByteArray& buffer, const QList<ponto>& lstPontos)
{
    buffer = QByteArray(TAM_BUFFER, '\0');
    array_begin(reinterpret_cast<uint8_t*>(buffer.data()), static_cast<size_t>(buffer.size()));
    for (const ponto& p : lstPontos)
        if (array_add("dd", {p.y, 0, p.x, 1}) < 0)
            break;
    const int tamanho = array_end();
    if (tamanho < 0)
        SDEBUG_TCP(16, " %s\n", SDEBUG_TXT(QStringLiteral("área grande demais para um quadro")));
    return tamanho;
}

void tcpClient::inserirArea(QObject* solicitante, QString arenome, QList<ponto> lstPontos, bool areregra,
                            uint32_t areclasse)
{
    SDEBUG_TCP(16, " %s\n", "> inserirArea()");
    const uint64_t vertices = static_cast<uint64_t>(lstPontos.size()) * 16u;
    if (vertices > std::numeric_limits<uint32_t>::max()) {
        SDEBUG_TCP(16, " %s\n", SDEBUG_TXT(QStringLiteral("área com vértices demais")));
        recusarComando(solicitante, 32, RecusaTamanho);
        return;
    }
    if (!coordenadasFinitas(lstPontos)) {
        recusarComando(solicitante, 32, RecusaCoordenada);
        return;
    }
    qint64 escritos = -1;
    qint64 quadro = 0;
    const int ticket = enviarComando(solicitante, 32, QVariant(), "suUU",
                                     {arenome.toLatin1(), 0, areregra ? 1 : 0, 1, areclasse, 2,
                                      static_cast<uint32_t>(vertices), 3},
                                     &escritos, &quadro);
    if (!quadroInteiro(32, ticket, escritos, quadro))
        return;
    for (const ponto& p : lstPontos) {
        const double x = p.x;
        const double y = p.y;
        if (!escritaCompleta(32, enviar(&x, sizeof(x)), sizeof(x)) || !escritaCompleta(32, enviar(&y, sizeof(y)), sizeof(y)))
            return;
    }
}

void tcpClient::atualizarArea(QObject* solicitante, uint32_t areoid, QString arenome, QList<ponto> lstPontos,
                              bool areregra, uint32_t areclasse)
{
    SDEBUG_TCP(16, " %s\n", "> atualizarArea()");
    if (!podeEnviar(33, solicitante))
        return;
    if (!coordenadasFinitas(lstPontos)) {
        recusarComando(solicitante, 33, RecusaCoordenada);
        return;
    }
    QByteArray array;
    const int tamanho = montarArrayArea(array, lstPontos);
    if (tamanho < 0) {
        recusarComando(solicitante, 33, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, 33, QVariant(), "UsuUx",
                  {areoid, 0, arenome.toLatin1(), 1, areregra ? 1 : 0, 2, areclasse, 3, bytesDe(array), 4, tamanho});
}

void tcpClient::excluirArea(QObject* solicitante, uint32_t areoid)
{
    SDEBUG_TCP(16, " %s\n", "> excluirArea()");
    enviarComando(solicitante, 34, QVariantList{QVariant(areoid)}, "U", {areoid, 0});
}

void tcpClient::getPontosArea(QObject* solicitante, uint32_t areoid)
{
    SDEBUG_TCP(16, " %s\n", "> getPontosArea()");
    enviarComando(solicitante, 36, QVariantList{QVariant(areoid)}, "U", {areoid, 0});
}

void tcpClient::getAreas(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getAreas()");
    enviarComando(solicitante, 410, QVariant(), "0", {0, 0});
}

void tcpClient::getAreaCircular(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getAreaCircular()");
    enviarComando(solicitante, 411, QVariant(), "0", {0, 0});
}

void tcpClient::excluirAreaCircular(QObject* solicitante, uint32_t areymroid)
{
    SDEBUG_TCP(16, " %s\n", "> excluirAreaCircular()");
    enviarComando(solicitante, 412, QVariantList{QVariant(areymroid)}, "U", {areymroid, 0});
}

void tcpClient::autenticacaoAreaOnline(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> autenticacaoAreaOnline()");
    enviarComando(solicitante, 413, QVariantList(), "0", {0, 0});
}

void tcpClient::inserirAtualizarAreaComDescricao(QObject* solicitante, uint32_t id, QString arenome,
                                                 QString aredescricao, QList<ponto> lstPontos, bool areregra,
                                                 uint32_t areclasse)
{
    SDEBUG_TCP(16, " %s\n", "> inserirAtualizarAreaComDescricao()");
    if (!podeEnviar(416, solicitante))
        return;
    if (!coordenadasFinitas(lstPontos)) {
        recusarComando(solicitante, 416, RecusaCoordenada);
        return;
    }
    QByteArray array;
    const int tamanho = montarArrayArea(array, lstPontos);
    if (tamanho < 0) {
        recusarComando(solicitante, 416, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, 416, QVariant(), "UssxuU",
                  {id, 0, arenome.toLatin1(), 1, aredescricao.toLatin1(), 2, bytesDe(array), 3, tamanho, areregra ? 1 : 0,
                   4, areclasse, 5});
}

void tcpClient::inserirAtualizarAreaCircular(QObject* solicitante, uint32_t arecoid, QString arecnome,
                                             QString arecdescricao, double areclatitude, double areclongitude,
                                             uint32_t raio, bool arecregra, uint32_t arecclasse)
{
    SDEBUG_TCP(16, " %s\n", "inserirAtualizarAreaCircular()");
    const QVariantList contexto{QVariant(arecoid),      QVariant(arecnome), QVariant(arecdescricao),
                                QVariant(areclatitude), QVariant(areclongitude), QVariant(raio),
                                QVariant(arecregra),    QVariant(arecclasse)};
    enviarComando(solicitante, 417, contexto, "UssddUuU",
                  {arecoid, 0, arecnome.toLatin1(), 1, arecdescricao.toLatin1(), 2, areclatitude, 3, areclongitude, 4,
                   raio, 5, arecregra ? 1 : 0, 6, arecclasse, 7});
}

void tcpClient::enviarRastreabilidade(QObject* solicitante, uint32_t funcionalidade, QString acaoRealizada)
{
    SDEBUG_TCP(16, " %s\n", "> enviarRastreabilidade()");
    // Audit records are kept only for logins by e-mail address.
    if (!conf || !conf->isLoginEmail())
        return;
    enviarComando(solicitante, 449, QVariant(int32_t(0)), "Us", {funcionalidade, 0, acaoRealizada.toLatin1(), 1});
}

void tcpClient::getAreaMinima(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getAreaMinima()");
    enviarComando(solicitante, 457, QVariantList(), "0", {0, 0});
}
