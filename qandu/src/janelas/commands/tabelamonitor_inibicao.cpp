// Sensor inhibition slots of the monitor table: one request per choice, code 0 for all sensors.
#include "admin/permissoes.h"
#include "state/cliconf.h"
#include "monitor/tabelamonitor.h"

namespace {

// Command right of the sensor inhibition.
constexpr int COM_INIBICAO = 11;

} // namespace

void tabelaMonitor::comandoInibicao(const QString& pergunta, uint16_t sensor, uint8_t inibir)
{
    if (const uint32_t veioid = iniciarComando(COM_INIBICAO, pergunta))
        emit setSensorInibicao(this, veioid, sensor, inibir);
}

void tabelaMonitor::cmdInibirTodosSensores()
{
    comandoInibicao(tr("Tem certeza que deseja inibir todos os sensores?"), 0, 1);
}

void tabelaMonitor::cmdDesinibirTodosSensores()
{
    comandoInibicao(tr("Tem certeza que deseja desinibir todos os sensores?"), 0, 0);
}

void tabelaMonitor::cmdViolacaoPainelInib()
{
    comandoInibicao(tr("Tem certeza que deseja inibir violação de painel?"), 231, 1);
}

void tabelaMonitor::cmdViolacaoPainelDesinib()
{
    comandoInibicao(tr("Tem certeza que deseja desinibir violação de painel?"), 231, 0);
}

void tabelaMonitor::cmdSensorCapoInib()
{
    comandoInibicao(tr("Tem certeza que deseja inibir sensor de capô?"), 243, 1);
}

void tabelaMonitor::cmdSensorCapoDesinib()
{
    comandoInibicao(tr("Tem certeza que deseja desinibir sensor de capô?"), 243, 0);
}

void tabelaMonitor::cmdBracoArticuladoInib()
{
    comandoInibicao(tr("Tem certeza que deseja inibir sensor de braço articulado descarga?"), 242, 1);
}

void tabelaMonitor::cmdBracoArticuladoDesinib()
{
    comandoInibicao(tr("Tem certeza que deseja desinibir sensor de braço articulado descarga?"), 242, 0);
}

void tabelaMonitor::cmdDesengateInib()
{
    comandoInibicao(tr("Tem certeza que deseja inibir desengate?"), 241, 1);
}

void tabelaMonitor::cmdDesengateDesinib()
{
    comandoInibicao(tr("Tem certeza que deseja desinibir desengate?"), 241, 0);
}

void tabelaMonitor::cmdDesengateBitremInib()
{
    comandoInibicao(tr("Tem certeza que deseja inibir desengate bitrem?"), 196, 1);
}

void tabelaMonitor::cmdDesengateBitremDesinib()
{
    comandoInibicao(tr("Tem certeza que deseja desinibir desengate bitrem?"), 196, 0);
}

void tabelaMonitor::cmdDesengateCarretaInib()
{
    comandoInibicao(tr("Tem certeza que deseja inibir desengate de carreta?"), 227, 1);
}

void tabelaMonitor::cmdDesengateCarretaDesinib()
{
    comandoInibicao(tr("Tem certeza que deseja desinibir desengate de carreta?"), 227, 0);
}

void tabelaMonitor::cmdSensorViolacaoInib()
{
    comandoInibicao(tr("Tem certeza que deseja inibir sensor violação?"), 229, 1);
}

void tabelaMonitor::cmdSensorViolacaoDesinib()
{
    comandoInibicao(tr("Tem certeza que deseja desinibir sensor violação?"), 229, 0);
}

void tabelaMonitor::cmdSensorPortasInib()
{
    comandoInibicao(tr("Tem certeza que deseja inibir sensor portas?"), 246, 1);
}

void tabelaMonitor::cmdSensorPortasDesinib()
{
    comandoInibicao(tr("Tem certeza que deseja desinibir sensor portas?"), 246, 0);
}

void tabelaMonitor::cmdSensorPortaMotoristaInib()
{
    comandoInibicao(tr("Tem certeza que deseja inibir sensor porta motorista?"), 247, 1);
}

void tabelaMonitor::cmdSensorPortaMotoristaDesinib()
{
    comandoInibicao(tr("Tem certeza que deseja desinibir sensor porta motorista?"), 247, 0);
}

void tabelaMonitor::cmdSensorPortaCaronaInib()
{
    comandoInibicao(tr("Tem certeza que deseja inibir sensor porta carona?"), 248, 1);
}

void tabelaMonitor::cmdSensorPortaCaronaDesinib()
{
    comandoInibicao(tr("Tem certeza que deseja desinibir sensor porta carona?"), 248, 0);
}

void tabelaMonitor::cmdSensorBauInib()
{
    comandoInibicao(tr("Tem certeza que deseja inibir sensor baú?"), 249, 1);
}

void tabelaMonitor::cmdSensorBauDesinib()
{
    comandoInibicao(tr("Tem certeza que deseja desinibir sensor baú?"), 249, 0);
}

void tabelaMonitor::cmdSensorBauLateralInib()
{
    comandoInibicao(tr("Tem certeza que deseja inibir sensor baú lateral?"), 250, 1);
}

void tabelaMonitor::cmdSensorBauLateralDesinib()
{
    comandoInibicao(tr("Tem certeza que deseja desinibir sensor baú lateral?"), 250, 0);
}

void tabelaMonitor::cmdSensorBauTraseiroInib()
{
    comandoInibicao(tr("Tem certeza que deseja inibir sensor bau traseiro?"), 251, 1);
}

void tabelaMonitor::cmdSensorBauTraseiroDesinib()
{
    comandoInibicao(tr("Tem certeza que deseja desinibir sensor baú traseiro?"), 251, 0);
}

void tabelaMonitor::cmdSensorJanelasInib()
{
    comandoInibicao(tr("Tem certeza que deseja inibir sensor janelas?"), 207, 1);
}

void tabelaMonitor::cmdSensorJanelasDesinib()
{
    comandoInibicao(tr("Tem certeza que deseja desinibir sensor janelas?"), 207, 0);
}

void tabelaMonitor::cmdSensorTampaCombustivelInib()
{
    comandoInibicao(tr("Tem certeza que deseja inibir sensor tampa combustí\u00AD" "vel?"), 206, 1);
}

void tabelaMonitor::cmdSensorTampaCombustivelDesinib()
{
    comandoInibicao(tr("Tem certeza que deseja desinibir tampa combustí\u00AD" "vel?"), 206, 0);
}
