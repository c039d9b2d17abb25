// Request operations of the Kx71 macro sequences. The upload writes the file's bytes
// after its frame.
#include "link/tcpclient.h"

#include "state/cliconf.h"
#include "link/comandos.h"

int tcpClient::montarArrayIds(QByteArray& buffer, const QList<uint32_t>& ids)
{
    // Twice the room of the ids (8 bytes each) and the head, at most a whole buffer: the
    // same ids fit or are refused as in a whole buffer, without clearing 64 KB per request.
    const qint64 espaco = 6 + 16 * qint64(ids.size());
    buffer = QByteArray(int(qMin<qint64>(TAM_BUFFER, espaco)), '\0');
    array_begin(reinterpret_cast<uint8_t*>(buffer.data()), static_cast<size_t>(buffer.size()));
    for (uint32_t id : ids)
        if (array_add("U", {id, 0}) < 0)
            break;
    const int tamanho = array_end();
    if (tamanho < 0)
        SDEBUG_TCP(16, " %s\n", SDEBUG_TXT(QStringLiteral("lista de veículos grande demais para um quadro")));
    return tamanho;
}

bool tcpClient::escritaCompleta(uint16_t codigo, qint64 escritos, qint64 esperado)
{
    if (escritos == esperado)
        return true;
    SDEBUG_TCP(16, " comando %u: %s %lld/%lld\n", codigo, SDEBUG_TXT(QStringLiteral("escrita incompleta")),
               static_cast<long long>(escritos), static_cast<long long>(esperado));
    // Without a length in the frames the service could not follow the stream any more.
    abort();
    podeEnviar(codigo);
    return false;
}

void tcpClient::uploadSequenciaMacroKx71(QObject* solicitante, QList<uint32_t> lstVeioid, QByteArray byteArrayArquivo)
{
    if (!podeEnviar(220, solicitante))
        return;
    if (static_cast<quint64>(byteArrayArquivo.size()) > 0xFFFFFFFFull) {
        recusarComando(solicitante, 220, RecusaTamanho);
        return;
    }
    QByteArray array;
    const int tamanho = montarArrayIds(array, lstVeioid);
    if (tamanho < 0) {
        recusarComando(solicitante, 220, RecusaTamanho);
        return;
    }
    QVariantList contexto;
    for (uint32_t id : lstVeioid)
        contexto << QVariant(id);
    qint64 escritos = -1;
    qint64 quadro = 0;
    const uint32_t bytesArquivo = static_cast<uint32_t>(byteArrayArquivo.size());
    if (enviarComando(solicitante, 220, contexto, "Ux",
                      {bytesArquivo, 0, reinterpret_cast<const uint8_t*>(array.constData()), 1, tamanho}, &escritos,
                      &quadro)
        < 0)
        return;
    // The file goes out only behind the whole frame.
    if (!escritaCompleta(220, escritos, quadro))
        return;
    escritaCompleta(220, enviar(byteArrayArquivo.constData(), byteArrayArquivo.size()), byteArrayArquivo.size());
}

void tcpClient::getSequenciaMacroKx71(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getSequenciaMacroKx71()");
    enviarComando(solicitante, 261, QVariant(), "0", {0, 0});
}

void tcpClient::getDetalheSequenciaMacroKx71(QObject* solicitante, uint32_t sqmoid)
{
    SDEBUG_TCP(16, " %s\n", "> getDetalheSequenciaMacroKx71()");
    enviarComando(solicitante, 262, QVariant(sqmoid), "U", {sqmoid, 0});
}

void tcpClient::excluirSequenciaMacroKx71(QObject* solicitante, uint32_t sqmoid)
{
    SDEBUG_TCP(16, " %s\n", "> excluirSequenciaMacroKx71()");
    enviarComando(solicitante, 263, QVariant(sqmoid), "U", {sqmoid, 0});
}

void tcpClient::embarcarSequenciaMacroKx71(QObject* solicitante, uint32_t sqmoid, QList<uint32_t> lstVeioid)
{
    SDEBUG_TCP(16, " %s\n", "> embarcarSequenciaMacroKx71()");
    if (!podeEnviar(264, solicitante))
        return;
    QByteArray array;
    const int tamanho = montarArrayIds(array, lstVeioid);
    if (tamanho < 0) {
        recusarComando(solicitante, 264, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, 264, QVariant(), "Ux",
                  {sqmoid, 0, reinterpret_cast<const uint8_t*>(array.constData()), 1, tamanho});
}

void tcpClient::desembarcarSequenciaMacroKx71(QObject* solicitante, QList<uint32_t> lstVeioid)
{
    SDEBUG_TCP(16, " %s\n", "> desembarcarSequenciaMacroKx71()");
    if (!podeEnviar(265, solicitante))
        return;
    QByteArray array;
    const int tamanho = montarArrayIds(array, lstVeioid);
    if (tamanho < 0) {
        recusarComando(solicitante, 265, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, 265, QVariant(), "x",
                  {reinterpret_cast<const uint8_t*>(array.constData()), 0, tamanho});
}

void tcpClient::iniOperacaoSequenciamentoMacroKx71(QObject* solicitante, uint32_t veioid, uint32_t rotoid,
                                                   uint32_t sqmoid)
{
    SDEBUG_TCP(16, " %s\n", "> iniOperacaoSequenciamentoMacroKx71()");
    if (!temPermissaoComando(1))
        return;
    enviarComandoVeiculo(veioid, solicitante, 269, QVariant(), "UUU", {veioid, 0, rotoid, 1, sqmoid, 2});
}
