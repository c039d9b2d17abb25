// Safe-mode slots of the monitor table: outputs (command 215) and inputs (command 214);
// device code 1 stands for all outputs or all inputs.
#include "monitor/tabelamonitor.h"

namespace {

// Command right of the safe mode.
constexpr int COM_MODO_SEGURO = 15;

} // namespace

void tabelaMonitor::comandoModoSeguroSaida(const QString& pergunta, uint8_t atgoid, uint8_t estado)
{
    if (const uint32_t veioid = iniciarComando(COM_MODO_SEGURO, pergunta))
        emit setModoSeguroSaida(this, veioid, atgoid, estado);
}

void tabelaMonitor::comandoModoSeguroEntrada(const QString& pergunta, uint8_t atgoid, uint8_t estado)
{
    if (const uint32_t veioid = iniciarComando(COM_MODO_SEGURO, pergunta))
        emit setModoSeguroEntrada(this, veioid, atgoid, estado);
}

void tabelaMonitor::cmdSireneModoSeguroOn()
{
    comandoModoSeguroSaida(tr("Tem certeza que deseja ativar sirene em modo seguro?"), 240, 1);
}

void tabelaMonitor::cmdSireneModoSeguroOff()
{
    comandoModoSeguroSaida(tr("Tem certeza que deseja desativar sirene em modo seguro?"), 240, 0);
}

void tabelaMonitor::cmdBloqueioMasterModoSeguroOn()
{
    comandoModoSeguroSaida(tr("Tem certeza que deseja ativar o modo seguro do bloqueio master?"), 197, 1);
}

void tabelaMonitor::cmdBloqueioMasterModoSeguroOff()
{
    comandoModoSeguroSaida(tr("Tem certeza que deseja desativar o modo seguro do bloqueio master?"), 197, 0);
}

void tabelaMonitor::cmdBloqueioFreioCarretaModoSeguroOn()
{
    comandoModoSeguroSaida(tr("Tem certeza que deseja ativar bloqueio de freio da carreta em modo seguro?"), 228, 1);
}

void tabelaMonitor::cmdBloqueioFreioCarretaModoSeguroOff()
{
    comandoModoSeguroSaida(tr("Tem certeza que deseja desativar bloqueio de freio da carreta em modo seguro?"), 228, 0);
}

void tabelaMonitor::cmdTrava5RodaModoSeguroOn()
{
    comandoModoSeguroSaida(tr("Tem certeza que deseja ativar quinta roda em modo seguro?"), 245, 1);
}

void tabelaMonitor::cmdTrava5RodaModoSeguroOff()
{
    comandoModoSeguroSaida(tr("Tem certeza que deseja desativar quinta roda em modo seguro?"), 245, 0);
}

void tabelaMonitor::cmdTravaBauModoSeguroOn()
{
    comandoModoSeguroSaida(tr("Tem certeza que deseja ativar trava baú em modo seguro?"), 252, 1);
}

void tabelaMonitor::cmdTravaBauModoSeguroOff()
{
    comandoModoSeguroSaida(tr("Tem certeza que deseja desativar trava baú em modo seguro?"), 252, 0);
}

void tabelaMonitor::cmdTravaBauLateralModoSeguroOn()
{
    comandoModoSeguroSaida(tr("Tem certeza que deseja ativar trava baú lateral em modo seguro?"), 253, 1);
}

void tabelaMonitor::cmdTravaBauLateralModoSeguroOff()
{
    comandoModoSeguroSaida(tr("Tem certeza que deseja desativar trava baú lateral em modo seguro?"), 253, 0);
}

void tabelaMonitor::cmdTravaBauTraseiroModoSeguroOn()
{
    comandoModoSeguroSaida(tr("Tem certeza que deseja ativar trava baú traseiro em modo seguro?"), 254, 1);
}

void tabelaMonitor::cmdTravaBauTraseiroModoSeguroOff()
{
    comandoModoSeguroSaida(tr("Tem certeza que deseja desativar trava baú traseiro em modo seguro?"), 254, 0);
}

void tabelaMonitor::cmdBuzzerModoSeguroOn()
{
    comandoModoSeguroSaida(tr("Tem certeza que deseja ativar buzzer em modo seguro?"), 232, 1);
}

void tabelaMonitor::cmdBuzzerModoSeguroOff()
{
    comandoModoSeguroSaida(tr("Tem certeza que deseja desativar buzzer em modo seguro?"), 232, 0);
}

void tabelaMonitor::cmdPiscaModoSeguroOn()
{
    comandoModoSeguroSaida(tr("Tem certeza que deseja ativar pisca em modo seguro?"), 233, 1);
}

void tabelaMonitor::cmdPiscaModoSeguroOff()
{
    comandoModoSeguroSaida(tr("Tem certeza que deseja desativar pisca em modo seguro?"), 233, 0);
}

void tabelaMonitor::cmdTodasSaidasModoSeguroOn()
{
    comandoModoSeguroSaida(tr("Tem certeza que deseja ativar todas as saídas em modo seguro?"), 1, 1);
}

void tabelaMonitor::cmdTodasSaidasModoSeguroOff()
{
    comandoModoSeguroSaida(tr("Tem certeza que deseja desativar todas as saídas em modo seguro?"), 1, 0);
}

void tabelaMonitor::cmdViolacaoPainelModoSeguroOn()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja ativar violação de painel em modo seguro?"), 231, 1);
}

void tabelaMonitor::cmdViolacaoPainelModoSeguroOff()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja desativar violação de painel em modo seguro?"), 231, 0);
}

void tabelaMonitor::cmdSensorCapoModoSeguroOn()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja ativar sensor de capô em modo seguro?"), 243, 1);
}

void tabelaMonitor::cmdSensorCapoModoSeguroOff()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja desativar sensor de capô em modo seguro?"), 243, 0);
}

void tabelaMonitor::cmdBracoArticuladoModoSeguroOn()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja ativar sensor de braço articulado descarga em modo seguro?"),
        242, 1);
}

void tabelaMonitor::cmdBracoArticuladoModoSeguroOff()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja desativar sensor de braço articulado descarga em modo seguro?"),
        242, 0);
}

void tabelaMonitor::cmdDesengateModoSeguroOn()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja ativar desengate em modo seguro?"), 241, 1);
}

void tabelaMonitor::cmdDesengateModoSeguroOff()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja desativar desengate em modo seguro?"), 241, 0);
}

void tabelaMonitor::cmdDesengateBitremModoSeguroOn()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja ativar desengate bitrem em modo seguro?"), 196, 1);
}

void tabelaMonitor::cmdDesengateBitremModoSeguroOff()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja desativar desengate bitrem em modo seguro?"), 196, 0);
}

void tabelaMonitor::cmdDesengateCarretaModoSeguroOn()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja ativar desengate de carreta em modo seguro?"), 227, 1);
}

void tabelaMonitor::cmdDesengateCarretaModoSeguroOff()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja desativar desengate de carreta em modo seguro?"), 227, 0);
}

void tabelaMonitor::cmdSensorViolacaoModoSeguroOn()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja ativar sensor violação em modo seguro?"), 229, 1);
}

void tabelaMonitor::cmdSensorViolacaoModoSeguroOff()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja desativar sensor violação em modo seguro?"), 229, 0);
}

void tabelaMonitor::cmdSensorPortasModoSeguroOn()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja ativar sensor portas em modo seguro?"), 246, 1);
}

void tabelaMonitor::cmdSensorPortasModoSeguroOff()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja desativar sensor portas em modo seguro?"), 246, 0);
}

void tabelaMonitor::cmdSensorPortaMotoristaModoSeguroOn()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja ativar sensor porta motorista em modo seguro?"), 247, 1);
}

void tabelaMonitor::cmdSensorPortaMotoristaModoSeguroOff()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja desativar sensor porta motorista em modo seguro?"), 247, 0);
}

void tabelaMonitor::cmdSensorPortaCaronaModoSeguroOn()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja ativar sensor porta carona em modo seguro?"), 248, 1);
}

void tabelaMonitor::cmdSensorPortaCaronaModoSeguroOff()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja desativar sensor porta carona em modo seguro?"), 248, 0);
}

void tabelaMonitor::cmdSensorBauModoSeguroOn()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja ativar sensor baú em modo seguro?"), 249, 1);
}

void tabelaMonitor::cmdSensorBauModoSeguroOff()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja desativar sensor baú em modo seguro?"), 249, 0);
}

void tabelaMonitor::cmdSensorBauLateralModoSeguroOn()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja ativar sensor baú lateral em modo seguro?"), 250, 1);
}

void tabelaMonitor::cmdSensorBauLateralModoSeguroOff()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja desativar sensor baú lateral em modo seguro?"), 250, 0);
}

void tabelaMonitor::cmdSensorBauTraseiroModoSeguroOn()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja ativar sensor baú traseiro em modo seguro?"), 251, 1);
}

void tabelaMonitor::cmdSensorBauTraseiroModoSeguroOff()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja desativar sensor baú traseiro em modo seguro?"), 251, 0);
}

void tabelaMonitor::cmdSensorJanelasModoSeguroOn()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja ativar sensor janelas em modo seguro?"), 207, 1);
}

void tabelaMonitor::cmdSensorJanelasModoSeguroOff()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja desativar sensor janelas em modo seguro?"), 207, 0);
}

void tabelaMonitor::cmdSensorTampaCombustivelModoSeguroOn()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja ativar sensor tampa combustível em modo seguro?"), 206, 1);
}

void tabelaMonitor::cmdSensorTampaCombustivelModoSeguroOff()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja desativar sensor tampa combustível em modo seguro?"), 206, 0);
}

void tabelaMonitor::cmdTodasEntradasModoSeguroOn()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja ativar todas as entradas em modo seguro?"), 1, 1);
}

void tabelaMonitor::cmdTodasEntradasModoSeguroOff()
{
    comandoModoSeguroEntrada(tr("Tem certeza que deseja desativar todas as entradas em modo seguro?"), 1, 0);
}
