// Command slots of the monitor table: the confirmation pattern shared by the command
// slots, the actuators, block and unblock, panic off and the pending-command list.
#include <QAction>
#include <QMessageBox>
#include <QTimeZone>

#include "admin/permissoes.h"
#include "commands/smenudefuncoes.h"
#include "state/cliconf.h"
#include "monitor/tabelamonitor.h"
#include "widgets/perguntasimnao.h"

namespace {

// Command rights of these slots.
constexpr int COM_BLOQUEIO = 0;
constexpr int COM_ATUADOR = 4;
const char* const FORMATO_DATA = "yyyy-MM-dd HH:mm:ss";

} // namespace

uint32_t tabelaMonitor::veiculoDoComando()
{
    if (menuFuncoes) {
        for (QObject* o = sender(); o; o = o->parent())
            if (o == menuFuncoes)
                return menuFuncoes->getVeioid();
    }
    return getVeioidAtual();
}

uint32_t tabelaMonitor::veiculoComPermissao(int bit)
{
    if (!conf || !permissoes::permitir(conf->permissaoComando, bit))
        return 0;
    return veiculoDoComando();
}

uint32_t tabelaMonitor::iniciarComando(int bit, const QString& pergunta)
{
    const uint32_t veioid = veiculoComPermissao(bit);
    if (veioid == 0)
        return 0;
    if (!perguntarSimNao(this, tr("Envio de comando"), pergunta, tr("&Sim"), tr("&Não")))
        return 0;
    return veioid;
}

void tabelaMonitor::comandoAtuador(const QString& pergunta, uint8_t atgoid, uint8_t estado)
{
    if (const uint32_t veioid = iniciarComando(COM_ATUADOR, pergunta))
        emit setAtuador(this, veioid, atgoid, estado);
}

void tabelaMonitor::cmdSireneOn() { comandoAtuador(tr("Tem certeza que deseja ativar sirene?"), 240, 1); }
void tabelaMonitor::cmdSireneOff() { comandoAtuador(tr("Tem certeza que deseja desativar sirene?"), 240, 0); }
void tabelaMonitor::cmdBloqueioMasterOn()
{
    comandoAtuador(tr("Tem certeza que deseja ativar o bloqueio master?"), 197, 1);
}
void tabelaMonitor::cmdBloqueioMasterOff()
{
    comandoAtuador(tr("Tem certeza que deseja desativar o bloqueio master?"), 197, 0);
}
void tabelaMonitor::cmdBloqueioFreioCarretaOn()
{
    comandoAtuador(tr("Tem certeza que deseja ativar bloqueio de freio da Carreta?"), 228, 1);
}
void tabelaMonitor::cmdBloqueioFreioCarretaOff()
{
    comandoAtuador(tr("Tem certeza que deseja desativar bloqueio de freio da Carreta?"), 228, 0);
}
void tabelaMonitor::cmdTrava5RodaOn() { comandoAtuador(tr("Tem certeza que deseja destravar quinta roda?"), 245, 1); }
void tabelaMonitor::cmdTrava5RodaOff()
{
    comandoAtuador(tr("Tem certeza que deseja desativar trava de quinta roda?"), 245, 0);
}
void tabelaMonitor::cmdTravaBauOn() { comandoAtuador(tr("Tem certeza que deseja ativar trava baú?"), 252, 1); }
void tabelaMonitor::cmdTravaBauOff() { comandoAtuador(tr("Tem certeza que deseja desativar trava baú?"), 252, 0); }
void tabelaMonitor::cmdTravaBauLateralOn()
{
    comandoAtuador(tr("Tem certeza que deseja ativar trava baú lateral?"), 253, 1);
}
void tabelaMonitor::cmdTravaBauLateralOff()
{
    comandoAtuador(tr("Tem certeza que deseja desativar trava baú lateral?"), 253, 0);
}
void tabelaMonitor::cmdTravaBauTraseiroOn()
{
    comandoAtuador(tr("Tem certeza que deseja ativar trava baú traseiro?"), 254, 1);
}
void tabelaMonitor::cmdTravaBauTraseiroOff()
{
    comandoAtuador(tr("Tem certeza que deseja desativar trava baú traseiro?"), 254, 0);
}
void tabelaMonitor::cmdBuzzerOn() { comandoAtuador(tr("Tem certeza que deseja ativar buzzer?"), 232, 1); }
void tabelaMonitor::cmdBuzzerOff() { comandoAtuador(tr("Tem certeza que deseja desativar buzzer?"), 232, 0); }
void tabelaMonitor::cmdBuzzer2On() { comandoAtuador(tr("Tem certeza que deseja ativar buzzer 2?"), 211, 1); }
void tabelaMonitor::cmdBuzzer2Off() { comandoAtuador(tr("Tem certeza que deseja desativar buzzer 2?"), 211, 0); }
void tabelaMonitor::cmdPiscaOn() { comandoAtuador(tr("Tem certeza que deseja ativar Pisca?"), 233, 1); }
void tabelaMonitor::cmdPiscaOff() { comandoAtuador(tr("Tem certeza que deseja desativar Pisca?"), 233, 0); }

void tabelaMonitor::cmdBloqueioOff()
{
    if (const uint32_t veioid =
            iniciarComando(COM_BLOQUEIO, tr("Tem certeza que deseja desbloquear este veí\u00ad" "culo?")))
        emit desbloquear(this, veioid);
}

void tabelaMonitor::cmdBloqueioOn()
{
    const uint32_t veioid = veiculoComPermissao(COM_BLOQUEIO);
    if (veioid == 0)
        return;
    const dadosVeiculo veiculo = conf->getVeiculo(veioid);
    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(veioid);

    // The position's time is a wall-clock time of the service's zone; an unreadable one has no age.
    QTimeZone zonaServico(QByteArrayLiteral("America/Sao_Paulo"));
    if (!zonaServico.isValid())
        zonaServico = QTimeZone(-3 * 3600);
    QDateTime dataPosicao = QDateTime::fromString(posicao.getVeipdata(), QLatin1String(FORMATO_DATA));
    bool antiga = true;
    if (dataPosicao.isValid()) {
        dataPosicao = QDateTime(dataPosicao.date(), dataPosicao.time(), zonaServico);
        const QDateTime agora = relogio ? relogio() : QDateTime::currentDateTimeUtc();
        antiga = dataPosicao.addSecs(300) < agora;
    }
    const bool movimento = posicao.getVeipvelocidade() > 5;
    const bool progressivo = veiculo.getMpba() == 1;

    QString pergunta;
    if (movimento && !antiga && !progressivo) {
        QMessageBox::warning(this, tr("Envio de Comando"),
                             tr("Não é possí\u00advel enviar um comando de bloqueio para um veí\u00ad"
                                "culo em movimento "
                                "com bloqueio do tipo seco (dravitune)!"),
                             QMessageBox::Ok);
        return;
    }
    if (movimento && !antiga) {
        pergunta = tr("O veículo encontra-se em movimento. Deseja realmente enviar o comando de "
                      "bloqueio progressivo para o equipamento?");
    } else if (!movimento && antiga) {
        pergunta = tr("Não foi detectado o veículo em movimento. Deseja realmente enviar o comando de bloqueio "
                      "para o equipamento?");
    } else {
        pergunta = tr("Tem certeza que deseja bloquear este veículo?\n\n") + tr("Velocidade: ")
                   + QString::number(posicao.getVeipvelocidade()) + tr("km/h\n") + tr("Ignição: ")
                   + (posicao.getVeipignicao() != 0 ? tr("Ligada") : tr("Desligada")) + QStringLiteral("\n")
                   + tr("Data da última posição: ")
                   + conf->converterHorarioServidorLocal(posicao.getVeipdata(), QLatin1String(FORMATO_DATA));
    }
    const QString titulo = veiculo.getVeiplaca() + QStringLiteral(" - ") + tr("Envio de comando");
    if (perguntarSimNao(this, titulo, pergunta, tr("&Sim"), tr("&Não")))
        emit bloquear(this, veioid);
}

void tabelaMonitor::cmdPanicoOff() {}

void tabelaMonitor::cmdCancelarComando()
{
    if (!conf || !permissoes::permitir(conf->permissaoComando, permissoes::COM_CANCELAR_COMANDO))
        return;
    if (const uint32_t veioid = veiculoDoComando())
        emit getComandosPendentes(this, veioid);
}
