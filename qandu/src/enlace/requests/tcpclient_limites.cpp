// Request operations of the limits, analyses, sensors, counters, safe mode and alarms.
#include "link/tcpclient.h"

#include "state/cliconf.h"

void tcpClient::tempoParado(QObject* solicitante, uint32_t veioid, uint16_t tempo)
{
    SDEBUG_TCP(16, " %s\n", "> tempoParado()");
    enviarComandoVeiculo(veioid, solicitante, 72, QVariant(), "UH", {veioid, 0, tempo, 1});
}

void tcpClient::tempoParadoDel(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> tempoParadoDel()");
    enviarComandoVeiculo(veioid, solicitante, 73, QVariant(), "U", {veioid, 0});
}

void tcpClient::velMax(QObject* solicitante, uint32_t veioid, uint8_t tempo)
{
    SDEBUG_TCP(16, " %s\n", "> velMax()");
    enviarComandoVeiculo(veioid, solicitante, 74, QVariant(), "Uu", {veioid, 0, tempo, 1});
}

void tcpClient::velMaxDel(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> velMaxDel()");
    enviarComandoVeiculo(veioid, solicitante, 75, QVariant(), "U", {veioid, 0});
}

void tcpClient::atiAnaliseRef(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> atiAnaliseRef()");
    if (!temPermissaoComando(10))
        return;
    enviarComandoVeiculo(veioid, solicitante, 76, QVariantList{QVariant(veioid)}, "U", {veioid, 0});
}

void tcpClient::desAnaliseRef(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> desAnaliseRef()");
    if (!temPermissaoComando(10))
        return;
    enviarComandoVeiculo(veioid, solicitante, 77, QVariantList{QVariant(veioid)}, "U", {veioid, 0});
}

void tcpClient::setSensorInibicao(QObject* solicitante, uint32_t veioid, uint16_t sensor, uint8_t inibir)
{
    SDEBUG_TCP(16, " %s\n", "> setSensorInibicao()");
    // Index order on the wire: the flag goes before the sensor.
    enviarComandoVeiculo(veioid, solicitante, 107, QVariant(), "UuuH", {veioid, 0, 0, 1, inibir, 2, sensor, 3});
}

void tcpClient::getDispositivosInibidos(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> getDispositivosInibidos()");
    enviarComandoVeiculo(veioid, solicitante, 131, QVariant(veioid), "U", {veioid, 0});
}

void tcpClient::setHorimetro(QObject* solicitante, uint32_t veioid, uint32_t horimetro)
{
    SDEBUG_TCP(16, " %s\n", "> setHorimetro()");
    enviarComandoVeiculo(veioid, solicitante, 156, QVariant(), "UU", {veioid, 0, horimetro, 1});
}

void tcpClient::setHodometro(QObject* solicitante, uint32_t veioid, uint32_t hodometro)
{
    SDEBUG_TCP(16, " %s\n", "> setHodometro()");
    enviarComandoVeiculo(veioid, solicitante, 157, QVariant(), "UU", {veioid, 0, hodometro, 1});
}

void tcpClient::fusoHorarioKx71(QObject* solicitante, uint32_t veioid, int32_t fuso)
{
    SDEBUG_TCP(16, " %s\n", "> fusoHorarioKx71()");
    enviarComandoVeiculo(veioid, solicitante, 159, QVariant(), "UU", {veioid, 0, static_cast<uint32_t>(fuso), 1});
}

void tcpClient::setVelocidadeMaximaYmr(QObject* solicitante, uint32_t veioid, uint8_t velocidade, uint8_t tipo)
{
    enviarComandoVeiculo(veioid, solicitante, 208, QVariant(veioid), "Uuu", {veioid, 0, velocidade, 1, tipo, 2});
}

void tcpClient::setTempoVelocidadeMaximaYmr(QObject* solicitante, uint32_t veioid, uint32_t tempo)
{
    enviarComandoVeiculo(veioid, solicitante, 209, QVariant(veioid), "UU", {veioid, 0, tempo, 1});
}

void tcpClient::setVelocidadeMinimaYmr(QObject* solicitante, uint32_t veioid, uint8_t velocidade, uint8_t tipo)
{
    Q_UNUSED(tipo);
    enviarComandoVeiculo(veioid, solicitante, 211, QVariant(veioid), "Uu", {veioid, 0, velocidade, 1});
}

void tcpClient::setTempoVelocidadeMinimaYmr(QObject* solicitante, uint32_t veioid, uint32_t tempo)
{
    enviarComandoVeiculo(veioid, solicitante, 212, QVariant(veioid), "UU", {veioid, 0, tempo, 1});
}

void tcpClient::disparoAudioYmr(QObject* solicitante, uint32_t veioid, uint16_t mesgoid)
{
    enviarComandoVeiculo(veioid, solicitante, 213, QVariant(), "Uh", {veioid, 0, mesgoid, 1});
}

void tcpClient::setModoSeguroEntradas(QObject* solicitante, uint32_t veioid, const uint8_t atuador_estado[256][2])
{
    SDEBUG_TCP(16, " %s\n", "> setModoSeguroEntradas()");
    enviarTabelaEstados(solicitante, 214, veioid, atuador_estado);
}

void tcpClient::setModoSeguroEntrada(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado)
{
    SDEBUG_TCP(16, " %s\n", "> setModoSeguroEntrada()");
    uint8_t tabela[LINHAS_TABELA_ESTADOS][2];
    tabelaDeUmaLinha(tabela, atgoid, estado);
    setModoSeguroEntradas(solicitante, veioid, tabela);
}

void tcpClient::setModoSeguroSaidas(QObject* solicitante, uint32_t veioid, const uint8_t atuador_estado[256][2])
{
    SDEBUG_TCP(16, " %s\n", "> setModoSeguroSaidas()");
    enviarTabelaEstados(solicitante, 215, veioid, atuador_estado);
}

void tcpClient::setModoSeguroSaida(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado)
{
    SDEBUG_TCP(16, " %s\n", "> setModoSeguroSaida()");
    uint8_t tabela[LINHAS_TABELA_ESTADOS][2];
    tabelaDeUmaLinha(tabela, atgoid, estado);
    setModoSeguroSaidas(solicitante, veioid, tabela);
}

void tcpClient::resetarEstadoAlarme(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> resetarEstadoAlarme()");
    enviarComandoVeiculo(veioid, solicitante, 223, QVariant(veioid), "U", {veioid, 0});
}

void tcpClient::undoEstadoAlarme(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> undoEstadoAlarme()");
    enviarComandoVeiculo(veioid, solicitante, 224, QVariant(veioid), "U", {veioid, 0});
}

void tcpClient::fusoHorarioWrp8(QObject* solicitante, uint32_t veioid, int32_t fuso)
{
    SDEBUG_TCP(16, " %s\n", "> fusoHorarioWrp8()");
    enviarComandoVeiculo(veioid, solicitante, 359, QVariant(), "Ui", {veioid, 0, fuso, 1});
}
