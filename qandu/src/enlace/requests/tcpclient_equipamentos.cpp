// Request operations of the equipment commands: blocking, actuators, transmission
// intervals, free text to the keypad and the operation start and end.
#include "link/tcpclient.h"

#include <QTextCodec>
#include <cstring>

#include "state/cliconf.h"

namespace {

// Rows of a state table before its first row with id 0.
int linhasDaTabela(const uint8_t tabela[256][2])
{
    int n = 0;
    while (n < tcpClient::LINHAS_TABELA_ESTADOS && tabela[n][0] != 0)
        ++n;
    return n;
}

} // namespace

void tcpClient::bloquear(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> bloquear()");
    enviarComandoVeiculo(veioid, solicitante, 2, QVariant(), "U", {veioid, 0});
}

void tcpClient::desbloquear(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> desbloquear()");
    enviarComandoVeiculo(veioid, solicitante, 3, QVariant(), "U", {veioid, 0});
}

void tcpClient::last(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> last()");
    if (!temPermissaoComando(7))
        return;
    enviarComandoVeiculo(veioid, solicitante, 7, QVariantList{QVariant(veioid)}, "U", {veioid, 0});
}

void tcpClient::enviarTabelaEstados(QObject* solicitante, uint16_t codigo, uint32_t veioid,
                                    const uint8_t tabela[256][2])
{
    if (!podeEnviar(codigo, solicitante))
        return;
    QByteArray array(TAM_BUFFER, '\0');
    uint8_t* buffer = reinterpret_cast<uint8_t*>(array.data());
    array_begin(buffer, static_cast<size_t>(array.size()));
    const int linhas = linhasDaTabela(tabela);
    for (int i = 0; i < linhas; ++i)
        array_add("uu", {tabela[i][0], 0, tabela[i][1], 1});
    const int tamanho = array_end();
    if (tamanho < 0) {
        recusarComando(solicitante, codigo, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, codigo, QVariant(), "Ux",
                  {veioid, 0, static_cast<const uint8_t*>(buffer), 1, tamanho});
}

void tcpClient::tabelaDeUmaLinha(uint8_t tabela[256][2], uint8_t id, uint8_t estado)
{
    std::memset(tabela, 0, sizeof(uint8_t) * LINHAS_TABELA_ESTADOS * 2);
    tabela[0][0] = id;
    tabela[0][1] = estado;
}

void tcpClient::setAtuadores(QObject* solicitante, uint32_t veioid, const uint8_t atuador_estado[256][2])
{
    SDEBUG_TCP(16, " %s\n", "> setAtuadores()");
    enviarTabelaEstados(solicitante, 9, veioid, atuador_estado);
}

void tcpClient::setAtuador(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado)
{
    uint8_t tabela[LINHAS_TABELA_ESTADOS][2];
    tabelaDeUmaLinha(tabela, atgoid, estado);
    setAtuadores(solicitante, veioid, tabela);
}

void tcpClient::pausarGprs(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> pausarGprs()");
    enviarComandoVeiculo(veioid, solicitante, 10, QVariant(), "U", {veioid, 0});
}

void tcpClient::textoLivreTeclado(QObject* solicitante, uint32_t veioid, QString text)
{
    SDEBUG_TCP(16, " %s\n", "> textoLivreTeclado()");
    QTextCodec* codec = QTextCodec::codecForName("ISO-8859-1");
    QByteArray bytes = codec ? codec->fromUnicode(text) : text.toLatin1();
    // A 1024-byte field: at most 1023 bytes, up to the first zero byte.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    if (bytes.size() > 1023)
        bytes.truncate(1023);
    enviarComandoVeiculo(veioid, solicitante, 11, QVariant(), "Us", {veioid, 0, bytes, 1});
}

void tcpClient::tempoEnvioPosicoes(QObject* solicitante, uint32_t veioid, uint16_t tempo)
{
    SDEBUG_TCP(16, " %s\n", "> tempoEnvioPosicoes()");
    enviarComandoVeiculo(veioid, solicitante, 12, QVariant(), "UH", {veioid, 0, tempo, 1});
}

void tcpClient::mascaramentoEntradas(QObject* solicitante, uint32_t veioid)
{
    Q_UNUSED(solicitante);
    Q_UNUSED(veioid);
}

void tcpClient::mascaramentoSaidas(QObject* solicitante, uint32_t veioid)
{
    Q_UNUSED(solicitante);
    Q_UNUSED(veioid);
}

void tcpClient::iniOperacao(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t grpooid,
                            QString eveacao)
{
    SDEBUG_TCP(16, " %s\n", "> iniOperacao()");
    if (!temPermissaoComando(1))
        return;
    enviarComandoVeiculo(veioid, solicitante, 50, QVariant(), "UUUs",
                         {veioid, 0, rotoid, 1, grpooid, 2, eveacao.toLatin1(), 3});
}

void tcpClient::iniOperacaoDlv(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t grpooid)
{
    SDEBUG_TCP(16, " %s\n", "> iniOperacaoDlv()");
    if (!temPermissaoComando(1))
        return;
    enviarComandoVeiculo(veioid, solicitante, 50, QVariant(), "UUUs", {veioid, 0, rotoid, 1, grpooid, 2, "", 3});
}

void tcpClient::fimOperacao(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> fimOperacao()");
    if (!temPermissaoComando(1))
        return;
    enviarComandoVeiculo(veioid, solicitante, 51, QVariant(), "U", {veioid, 0});
}

void tcpClient::setTempoReportSatelital(QObject* solicitante, uint32_t veioid, uint32_t segundos)
{
    SDEBUG_TCP(16, " %s\n", "> setTempoReportSatelital()");
    enviarComandoVeiculo(veioid, solicitante, 109, QVariant(), "UU", {veioid, 0, segundos, 1});
}

void tcpClient::tempoEnvioPosicoesIgnDesligada(QObject* solicitante, uint32_t veioid, uint16_t tempo)
{
    SDEBUG_TCP(16, " %s\n", "> tempoEnvioPosicoesIgnDesligada()");
    enviarComandoVeiculo(veioid, solicitante, 154, QVariant(), "UH", {veioid, 0, tempo, 1});
}

void tcpClient::tempoEnvioPosicoesPanico(QObject* solicitante, uint32_t veioid, uint16_t tempo)
{
    SDEBUG_TCP(16, " %s\n", "> tempoEnvioPosicoesPanico()");
    enviarComandoVeiculo(veioid, solicitante, 155, QVariant(), "UH", {veioid, 0, tempo, 1});
}

void tcpClient::bloquearGradual(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> bloquearGradual()");
    enviarComandoVeiculo(veioid, solicitante, 158, QVariant(), "U", {veioid, 0});
}

void tcpClient::trocarRotaVeiculoOperacao(QObject* solicitante, uint32_t veioid, uint32_t rotoid)
{
    SDEBUG_TCP(16, " %s\n", "> trocarRotaVeiculoOperacao()");
    enviarComandoVeiculo(veioid, solicitante, 266, QVariant(veioid), "UU", {veioid, 0, rotoid, 1});
}

void tcpClient::pausaAutomatica(QObject* solicitante, uint32_t veioid, uint32_t valor)
{
    SDEBUG_TCP(16, " %s\n", "> pausaAutomatica()");
    enviarComandoVeiculo(veioid, solicitante, 424, QVariant(), "UU", {veioid, 0, valor, 1});
}
