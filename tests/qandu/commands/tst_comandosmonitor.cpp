// The command slots of the monitor table one by one: the question each asks, the request it
// emits with its device code and state, and the entry texts and icons of the vehicle menu.
#include <QAction>
#include <QtTest>

#include "../monitor/tst_tabelamonitor_apoio.h"
#include "commands/smenudefuncoes.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings configuracoes;

class tst_comandosmonitor : public QObject
{
    Q_OBJECT

private slots:
    void comandos_data();
    void comandos();
    void textosEIcones();
};

void tst_comandosmonitor::comandos_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QByteArray>("sinal");
    QTest::addColumn<QString>("pergunta");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<int>("estado");

        QTest::newRow("cmdSireneOn") << QByteArray("cmdSireneOn") << QByteArray("setAtuador") << QString::fromUtf8("Tem certeza que deseja ativar sirene?") << 240 << 1;
        QTest::newRow("cmdSireneOff") << QByteArray("cmdSireneOff") << QByteArray("setAtuador") << QString::fromUtf8("Tem certeza que deseja desativar sirene?") << 240 << 0;
        QTest::newRow("cmdBloqueioMasterOn") << QByteArray("cmdBloqueioMasterOn") << QByteArray("setAtuador") << QString::fromUtf8("Tem certeza que deseja ativar o bloqueio master?") << 197 << 1;
        QTest::newRow("cmdBloqueioMasterOff") << QByteArray("cmdBloqueioMasterOff") << QByteArray("setAtuador") << QString::fromUtf8("Tem certeza que deseja desativar o bloqueio master?") << 197 << 0;
        QTest::newRow("cmdBloqueioFreioCarretaOn") << QByteArray("cmdBloqueioFreioCarretaOn") << QByteArray("setAtuador") << QString::fromUtf8("Tem certeza que deseja ativar bloqueio de freio da Carreta?") << 228 << 1;
        QTest::newRow("cmdBloqueioFreioCarretaOff") << QByteArray("cmdBloqueioFreioCarretaOff") << QByteArray("setAtuador") << QString::fromUtf8("Tem certeza que deseja desativar bloqueio de freio da Carreta?") << 228 << 0;
        QTest::newRow("cmdTrava5RodaOn") << QByteArray("cmdTrava5RodaOn") << QByteArray("setAtuador") << QString::fromUtf8("Tem certeza que deseja destravar quinta roda?") << 245 << 1;
        QTest::newRow("cmdTrava5RodaOff") << QByteArray("cmdTrava5RodaOff") << QByteArray("setAtuador") << QString::fromUtf8("Tem certeza que deseja desativar trava de quinta roda?") << 245 << 0;
        QTest::newRow("cmdTravaBauOn") << QByteArray("cmdTravaBauOn") << QByteArray("setAtuador") << QString::fromUtf8("Tem certeza que deseja ativar trava baú?") << 252 << 1;
        QTest::newRow("cmdTravaBauOff") << QByteArray("cmdTravaBauOff") << QByteArray("setAtuador") << QString::fromUtf8("Tem certeza que deseja desativar trava baú?") << 252 << 0;
        QTest::newRow("cmdTravaBauLateralOn") << QByteArray("cmdTravaBauLateralOn") << QByteArray("setAtuador") << QString::fromUtf8("Tem certeza que deseja ativar trava baú lateral?") << 253 << 1;
        QTest::newRow("cmdTravaBauLateralOff") << QByteArray("cmdTravaBauLateralOff") << QByteArray("setAtuador") << QString::fromUtf8("Tem certeza que deseja desativar trava baú lateral?") << 253 << 0;
        QTest::newRow("cmdTravaBauTraseiroOn") << QByteArray("cmdTravaBauTraseiroOn") << QByteArray("setAtuador") << QString::fromUtf8("Tem certeza que deseja ativar trava baú traseiro?") << 254 << 1;
        QTest::newRow("cmdTravaBauTraseiroOff") << QByteArray("cmdTravaBauTraseiroOff") << QByteArray("setAtuador") << QString::fromUtf8("Tem certeza que deseja desativar trava baú traseiro?") << 254 << 0;
        QTest::newRow("cmdBuzzerOn") << QByteArray("cmdBuzzerOn") << QByteArray("setAtuador") << QString::fromUtf8("Tem certeza que deseja ativar buzzer?") << 232 << 1;
        QTest::newRow("cmdBuzzerOff") << QByteArray("cmdBuzzerOff") << QByteArray("setAtuador") << QString::fromUtf8("Tem certeza que deseja desativar buzzer?") << 232 << 0;
        QTest::newRow("cmdBuzzer2On") << QByteArray("cmdBuzzer2On") << QByteArray("setAtuador") << QString::fromUtf8("Tem certeza que deseja ativar buzzer 2?") << 211 << 1;
        QTest::newRow("cmdBuzzer2Off") << QByteArray("cmdBuzzer2Off") << QByteArray("setAtuador") << QString::fromUtf8("Tem certeza que deseja desativar buzzer 2?") << 211 << 0;
        QTest::newRow("cmdPiscaOn") << QByteArray("cmdPiscaOn") << QByteArray("setAtuador") << QString::fromUtf8("Tem certeza que deseja ativar Pisca?") << 233 << 1;
        QTest::newRow("cmdPiscaOff") << QByteArray("cmdPiscaOff") << QByteArray("setAtuador") << QString::fromUtf8("Tem certeza que deseja desativar Pisca?") << 233 << 0;
        QTest::newRow("cmdInibirTodosSensores") << QByteArray("cmdInibirTodosSensores") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja inibir todos os sensores?") << 0 << 1;
        QTest::newRow("cmdDesinibirTodosSensores") << QByteArray("cmdDesinibirTodosSensores") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja desinibir todos os sensores?") << 0 << 0;
        QTest::newRow("cmdViolacaoPainelInib") << QByteArray("cmdViolacaoPainelInib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja inibir violação de painel?") << 231 << 1;
        QTest::newRow("cmdViolacaoPainelDesinib") << QByteArray("cmdViolacaoPainelDesinib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja desinibir violação de painel?") << 231 << 0;
        QTest::newRow("cmdSensorCapoInib") << QByteArray("cmdSensorCapoInib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja inibir sensor de capô?") << 243 << 1;
        QTest::newRow("cmdSensorCapoDesinib") << QByteArray("cmdSensorCapoDesinib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja desinibir sensor de capô?") << 243 << 0;
        QTest::newRow("cmdBracoArticuladoInib") << QByteArray("cmdBracoArticuladoInib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja inibir sensor de braço articulado descarga?") << 242 << 1;
        QTest::newRow("cmdBracoArticuladoDesinib") << QByteArray("cmdBracoArticuladoDesinib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja desinibir sensor de braço articulado descarga?") << 242 << 0;
        QTest::newRow("cmdDesengateInib") << QByteArray("cmdDesengateInib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja inibir desengate?") << 241 << 1;
        QTest::newRow("cmdDesengateDesinib") << QByteArray("cmdDesengateDesinib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja desinibir desengate?") << 241 << 0;
        QTest::newRow("cmdDesengateBitremInib") << QByteArray("cmdDesengateBitremInib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja inibir desengate bitrem?") << 196 << 1;
        QTest::newRow("cmdDesengateBitremDesinib") << QByteArray("cmdDesengateBitremDesinib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja desinibir desengate bitrem?") << 196 << 0;
        QTest::newRow("cmdDesengateCarretaInib") << QByteArray("cmdDesengateCarretaInib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja inibir desengate de carreta?") << 227 << 1;
        QTest::newRow("cmdDesengateCarretaDesinib") << QByteArray("cmdDesengateCarretaDesinib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja desinibir desengate de carreta?") << 227 << 0;
        QTest::newRow("cmdSensorViolacaoInib") << QByteArray("cmdSensorViolacaoInib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja inibir sensor violação?") << 229 << 1;
        QTest::newRow("cmdSensorViolacaoDesinib") << QByteArray("cmdSensorViolacaoDesinib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja desinibir sensor violação?") << 229 << 0;
        QTest::newRow("cmdSensorPortasInib") << QByteArray("cmdSensorPortasInib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja inibir sensor portas?") << 246 << 1;
        QTest::newRow("cmdSensorPortasDesinib") << QByteArray("cmdSensorPortasDesinib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja desinibir sensor portas?") << 246 << 0;
        QTest::newRow("cmdSensorPortaMotoristaInib") << QByteArray("cmdSensorPortaMotoristaInib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja inibir sensor porta motorista?") << 247 << 1;
        QTest::newRow("cmdSensorPortaMotoristaDesinib") << QByteArray("cmdSensorPortaMotoristaDesinib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja desinibir sensor porta motorista?") << 247 << 0;
        QTest::newRow("cmdSensorPortaCaronaInib") << QByteArray("cmdSensorPortaCaronaInib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja inibir sensor porta carona?") << 248 << 1;
        QTest::newRow("cmdSensorPortaCaronaDesinib") << QByteArray("cmdSensorPortaCaronaDesinib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja desinibir sensor porta carona?") << 248 << 0;
        QTest::newRow("cmdSensorBauInib") << QByteArray("cmdSensorBauInib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja inibir sensor baú?") << 249 << 1;
        QTest::newRow("cmdSensorBauDesinib") << QByteArray("cmdSensorBauDesinib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja desinibir sensor baú?") << 249 << 0;
        QTest::newRow("cmdSensorBauLateralInib") << QByteArray("cmdSensorBauLateralInib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja inibir sensor baú lateral?") << 250 << 1;
        QTest::newRow("cmdSensorBauLateralDesinib") << QByteArray("cmdSensorBauLateralDesinib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja desinibir sensor baú lateral?") << 250 << 0;
        QTest::newRow("cmdSensorBauTraseiroInib") << QByteArray("cmdSensorBauTraseiroInib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja inibir sensor bau traseiro?") << 251 << 1;
        QTest::newRow("cmdSensorBauTraseiroDesinib") << QByteArray("cmdSensorBauTraseiroDesinib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja desinibir sensor baú traseiro?") << 251 << 0;
        QTest::newRow("cmdSensorJanelasInib") << QByteArray("cmdSensorJanelasInib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja inibir sensor janelas?") << 207 << 1;
        QTest::newRow("cmdSensorJanelasDesinib") << QByteArray("cmdSensorJanelasDesinib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja desinibir sensor janelas?") << 207 << 0;
        QTest::newRow("cmdSensorTampaCombustivelInib") << QByteArray("cmdSensorTampaCombustivelInib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja inibir sensor tampa combustí\u00advel?") << 206 << 1;
        QTest::newRow("cmdSensorTampaCombustivelDesinib") << QByteArray("cmdSensorTampaCombustivelDesinib") << QByteArray("setSensorInibicao") << QString::fromUtf8("Tem certeza que deseja desinibir tampa combustí\u00advel?") << 206 << 0;
        QTest::newRow("cmdSireneModoSeguroOn") << QByteArray("cmdSireneModoSeguroOn") << QByteArray("setModoSeguroSaida") << QString::fromUtf8("Tem certeza que deseja ativar sirene em modo seguro?") << 240 << 1;
        QTest::newRow("cmdSireneModoSeguroOff") << QByteArray("cmdSireneModoSeguroOff") << QByteArray("setModoSeguroSaida") << QString::fromUtf8("Tem certeza que deseja desativar sirene em modo seguro?") << 240 << 0;
        QTest::newRow("cmdBloqueioMasterModoSeguroOn") << QByteArray("cmdBloqueioMasterModoSeguroOn") << QByteArray("setModoSeguroSaida") << QString::fromUtf8("Tem certeza que deseja ativar o modo seguro do bloqueio master?") << 197 << 1;
        QTest::newRow("cmdBloqueioMasterModoSeguroOff") << QByteArray("cmdBloqueioMasterModoSeguroOff") << QByteArray("setModoSeguroSaida") << QString::fromUtf8("Tem certeza que deseja desativar o modo seguro do bloqueio master?") << 197 << 0;
        QTest::newRow("cmdBloqueioFreioCarretaModoSeguroOn") << QByteArray("cmdBloqueioFreioCarretaModoSeguroOn") << QByteArray("setModoSeguroSaida") << QString::fromUtf8("Tem certeza que deseja ativar bloqueio de freio da carreta em modo seguro?") << 228 << 1;
        QTest::newRow("cmdBloqueioFreioCarretaModoSeguroOff") << QByteArray("cmdBloqueioFreioCarretaModoSeguroOff") << QByteArray("setModoSeguroSaida") << QString::fromUtf8("Tem certeza que deseja desativar bloqueio de freio da carreta em modo seguro?") << 228 << 0;
        QTest::newRow("cmdTrava5RodaModoSeguroOn") << QByteArray("cmdTrava5RodaModoSeguroOn") << QByteArray("setModoSeguroSaida") << QString::fromUtf8("Tem certeza que deseja ativar quinta roda em modo seguro?") << 245 << 1;
        QTest::newRow("cmdTrava5RodaModoSeguroOff") << QByteArray("cmdTrava5RodaModoSeguroOff") << QByteArray("setModoSeguroSaida") << QString::fromUtf8("Tem certeza que deseja desativar quinta roda em modo seguro?") << 245 << 0;
        QTest::newRow("cmdTravaBauModoSeguroOn") << QByteArray("cmdTravaBauModoSeguroOn") << QByteArray("setModoSeguroSaida") << QString::fromUtf8("Tem certeza que deseja ativar trava baú em modo seguro?") << 252 << 1;
        QTest::newRow("cmdTravaBauModoSeguroOff") << QByteArray("cmdTravaBauModoSeguroOff") << QByteArray("setModoSeguroSaida") << QString::fromUtf8("Tem certeza que deseja desativar trava baú em modo seguro?") << 252 << 0;
        QTest::newRow("cmdTravaBauLateralModoSeguroOn") << QByteArray("cmdTravaBauLateralModoSeguroOn") << QByteArray("setModoSeguroSaida") << QString::fromUtf8("Tem certeza que deseja ativar trava baú lateral em modo seguro?") << 253 << 1;
        QTest::newRow("cmdTravaBauLateralModoSeguroOff") << QByteArray("cmdTravaBauLateralModoSeguroOff") << QByteArray("setModoSeguroSaida") << QString::fromUtf8("Tem certeza que deseja desativar trava baú lateral em modo seguro?") << 253 << 0;
        QTest::newRow("cmdTravaBauTraseiroModoSeguroOn") << QByteArray("cmdTravaBauTraseiroModoSeguroOn") << QByteArray("setModoSeguroSaida") << QString::fromUtf8("Tem certeza que deseja ativar trava baú traseiro em modo seguro?") << 254 << 1;
        QTest::newRow("cmdTravaBauTraseiroModoSeguroOff") << QByteArray("cmdTravaBauTraseiroModoSeguroOff") << QByteArray("setModoSeguroSaida") << QString::fromUtf8("Tem certeza que deseja desativar trava baú traseiro em modo seguro?") << 254 << 0;
        QTest::newRow("cmdBuzzerModoSeguroOn") << QByteArray("cmdBuzzerModoSeguroOn") << QByteArray("setModoSeguroSaida") << QString::fromUtf8("Tem certeza que deseja ativar buzzer em modo seguro?") << 232 << 1;
        QTest::newRow("cmdBuzzerModoSeguroOff") << QByteArray("cmdBuzzerModoSeguroOff") << QByteArray("setModoSeguroSaida") << QString::fromUtf8("Tem certeza que deseja desativar buzzer em modo seguro?") << 232 << 0;
        QTest::newRow("cmdPiscaModoSeguroOn") << QByteArray("cmdPiscaModoSeguroOn") << QByteArray("setModoSeguroSaida") << QString::fromUtf8("Tem certeza que deseja ativar pisca em modo seguro?") << 233 << 1;
        QTest::newRow("cmdPiscaModoSeguroOff") << QByteArray("cmdPiscaModoSeguroOff") << QByteArray("setModoSeguroSaida") << QString::fromUtf8("Tem certeza que deseja desativar pisca em modo seguro?") << 233 << 0;
        QTest::newRow("cmdTodasSaidasModoSeguroOn") << QByteArray("cmdTodasSaidasModoSeguroOn") << QByteArray("setModoSeguroSaida") << QString::fromUtf8("Tem certeza que deseja ativar todas as saídas em modo seguro?") << 1 << 1;
        QTest::newRow("cmdTodasSaidasModoSeguroOff") << QByteArray("cmdTodasSaidasModoSeguroOff") << QByteArray("setModoSeguroSaida") << QString::fromUtf8("Tem certeza que deseja desativar todas as saídas em modo seguro?") << 1 << 0;
        QTest::newRow("cmdViolacaoPainelModoSeguroOn") << QByteArray("cmdViolacaoPainelModoSeguroOn") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja ativar violação de painel em modo seguro?") << 231 << 1;
        QTest::newRow("cmdViolacaoPainelModoSeguroOff") << QByteArray("cmdViolacaoPainelModoSeguroOff") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja desativar violação de painel em modo seguro?") << 231 << 0;
        QTest::newRow("cmdSensorCapoModoSeguroOn") << QByteArray("cmdSensorCapoModoSeguroOn") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja ativar sensor de capô em modo seguro?") << 243 << 1;
        QTest::newRow("cmdSensorCapoModoSeguroOff") << QByteArray("cmdSensorCapoModoSeguroOff") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja desativar sensor de capô em modo seguro?") << 243 << 0;
        QTest::newRow("cmdBracoArticuladoModoSeguroOn") << QByteArray("cmdBracoArticuladoModoSeguroOn") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja ativar sensor de braço articulado descarga em modo seguro?") << 242 << 1;
        QTest::newRow("cmdBracoArticuladoModoSeguroOff") << QByteArray("cmdBracoArticuladoModoSeguroOff") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja desativar sensor de braço articulado descarga em modo seguro?") << 242 << 0;
        QTest::newRow("cmdDesengateModoSeguroOn") << QByteArray("cmdDesengateModoSeguroOn") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja ativar desengate em modo seguro?") << 241 << 1;
        QTest::newRow("cmdDesengateModoSeguroOff") << QByteArray("cmdDesengateModoSeguroOff") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja desativar desengate em modo seguro?") << 241 << 0;
        QTest::newRow("cmdDesengateBitremModoSeguroOn") << QByteArray("cmdDesengateBitremModoSeguroOn") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja ativar desengate bitrem em modo seguro?") << 196 << 1;
        QTest::newRow("cmdDesengateBitremModoSeguroOff") << QByteArray("cmdDesengateBitremModoSeguroOff") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja desativar desengate bitrem em modo seguro?") << 196 << 0;
        QTest::newRow("cmdDesengateCarretaModoSeguroOn") << QByteArray("cmdDesengateCarretaModoSeguroOn") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja ativar desengate de carreta em modo seguro?") << 227 << 1;
        QTest::newRow("cmdDesengateCarretaModoSeguroOff") << QByteArray("cmdDesengateCarretaModoSeguroOff") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja desativar desengate de carreta em modo seguro?") << 227 << 0;
        QTest::newRow("cmdSensorViolacaoModoSeguroOn") << QByteArray("cmdSensorViolacaoModoSeguroOn") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja ativar sensor violação em modo seguro?") << 229 << 1;
        QTest::newRow("cmdSensorViolacaoModoSeguroOff") << QByteArray("cmdSensorViolacaoModoSeguroOff") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja desativar sensor violação em modo seguro?") << 229 << 0;
        QTest::newRow("cmdSensorPortasModoSeguroOn") << QByteArray("cmdSensorPortasModoSeguroOn") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja ativar sensor portas em modo seguro?") << 246 << 1;
        QTest::newRow("cmdSensorPortasModoSeguroOff") << QByteArray("cmdSensorPortasModoSeguroOff") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja desativar sensor portas em modo seguro?") << 246 << 0;
        QTest::newRow("cmdSensorPortaMotoristaModoSeguroOn") << QByteArray("cmdSensorPortaMotoristaModoSeguroOn") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja ativar sensor porta motorista em modo seguro?") << 247 << 1;
        QTest::newRow("cmdSensorPortaMotoristaModoSeguroOff") << QByteArray("cmdSensorPortaMotoristaModoSeguroOff") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja desativar sensor porta motorista em modo seguro?") << 247 << 0;
        QTest::newRow("cmdSensorPortaCaronaModoSeguroOn") << QByteArray("cmdSensorPortaCaronaModoSeguroOn") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja ativar sensor porta carona em modo seguro?") << 248 << 1;
        QTest::newRow("cmdSensorPortaCaronaModoSeguroOff") << QByteArray("cmdSensorPortaCaronaModoSeguroOff") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja desativar sensor porta carona em modo seguro?") << 248 << 0;
        QTest::newRow("cmdSensorBauModoSeguroOn") << QByteArray("cmdSensorBauModoSeguroOn") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja ativar sensor baú em modo seguro?") << 249 << 1;
        QTest::newRow("cmdSensorBauModoSeguroOff") << QByteArray("cmdSensorBauModoSeguroOff") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja desativar sensor baú em modo seguro?") << 249 << 0;
        QTest::newRow("cmdSensorBauLateralModoSeguroOn") << QByteArray("cmdSensorBauLateralModoSeguroOn") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja ativar sensor baú lateral em modo seguro?") << 250 << 1;
        QTest::newRow("cmdSensorBauLateralModoSeguroOff") << QByteArray("cmdSensorBauLateralModoSeguroOff") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja desativar sensor baú lateral em modo seguro?") << 250 << 0;
        QTest::newRow("cmdSensorBauTraseiroModoSeguroOn") << QByteArray("cmdSensorBauTraseiroModoSeguroOn") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja ativar sensor baú traseiro em modo seguro?") << 251 << 1;
        QTest::newRow("cmdSensorBauTraseiroModoSeguroOff") << QByteArray("cmdSensorBauTraseiroModoSeguroOff") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja desativar sensor baú traseiro em modo seguro?") << 251 << 0;
        QTest::newRow("cmdSensorJanelasModoSeguroOn") << QByteArray("cmdSensorJanelasModoSeguroOn") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja ativar sensor janelas em modo seguro?") << 207 << 1;
        QTest::newRow("cmdSensorJanelasModoSeguroOff") << QByteArray("cmdSensorJanelasModoSeguroOff") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja desativar sensor janelas em modo seguro?") << 207 << 0;
        QTest::newRow("cmdSensorTampaCombustivelModoSeguroOn") << QByteArray("cmdSensorTampaCombustivelModoSeguroOn") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja ativar sensor tampa combustível em modo seguro?") << 206 << 1;
        QTest::newRow("cmdSensorTampaCombustivelModoSeguroOff") << QByteArray("cmdSensorTampaCombustivelModoSeguroOff") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja desativar sensor tampa combustível em modo seguro?") << 206 << 0;
        QTest::newRow("cmdTodasEntradasModoSeguroOn") << QByteArray("cmdTodasEntradasModoSeguroOn") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja ativar todas as entradas em modo seguro?") << 1 << 1;
        QTest::newRow("cmdTodasEntradasModoSeguroOff") << QByteArray("cmdTodasEntradasModoSeguroOff") << QByteArray("setModoSeguroEntrada") << QString::fromUtf8("Tem certeza que deseja desativar todas as entradas em modo seguro?") << 1 << 0;
}

void tst_comandosmonitor::comandos()
{
    QFETCH(QByteArray, slot);
    QFETCH(QByteArray, sinal);
    QFETCH(QString, pergunta);
    QFETCH(int, codigo);
    QFETCH(int, estado);

    Fixture f;
    f.conf.setPermissaoComando(~uint64_t(0));
    f.novo(31, QStringLiteral("AAA0031"));
    f.tabela->setCurrentIndex(f.tabela->model()->index(0, 0));
    QCOMPARE(f.tabela->getVeioidAtual(), 31u);

    struct Pedido
    {
        QByteArray sinal;
        QObject* solicitante;
        uint32_t veioid;
        int codigo;
        int estado;
    };
    QList<Pedido> pedidos;
    const auto gravar = [&pedidos](const char* nome) {
        return [&pedidos, nome](QObject* s, uint32_t v, auto c, uint8_t e) {
            pedidos.append({nome, s, v, int(c), int(e)});
        };
    };
    connect(f.tabela, &tabelaMonitor::setAtuador, this, gravar("setAtuador"));
    connect(f.tabela, &tabelaMonitor::setSensorInibicao, this, gravar("setSensorInibicao"));
    connect(f.tabela, &tabelaMonitor::setModoSeguroSaida, this, gravar("setModoSeguroSaida"));
    connect(f.tabela, &tabelaMonitor::setModoSeguroEntrada, this, gravar("setModoSeguroEntrada"));
    ModalBoxes caixas;
    caixas.responder(QStringLiteral("&Sim"));
    QVERIFY(QMetaObject::invokeMethod(f.tabela, slot.constData()));
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(caixas.ultima().titulo, QStringLiteral("Envio de comando"));
    QCOMPARE(caixas.ultima().texto, pergunta);
    QCOMPARE(pedidos.size(), 1);
    QCOMPARE(pedidos.first().sinal, sinal);
    QCOMPARE(pedidos.first().solicitante, static_cast<QObject*>(f.tabela));
    QCOMPARE(pedidos.first().veioid, 31u);
    QCOMPARE(pedidos.first().codigo, codigo);
    QCOMPARE(pedidos.first().estado, estado);

    // "&Não" sends nothing.
    caixas.responder(QStringLiteral("&Não"));
    QVERIFY(QMetaObject::invokeMethod(f.tabela, slot.constData()));
    QCOMPARE(caixas.quantidade(), 2);
    QCOMPARE(pedidos.size(), 1);
}

// Every catalogue entry of a full-group Kx71 menu has its picture; the texts that carry a
// soft hyphen carry it.
void tst_comandosmonitor::textosEIcones()
{
    Fixture f;
    dadosVeiculo v(40, 12, QStringLiteral("KX71"), QString(), QString(), QString(), 0, 1, 0, 0, 0, 0, 0, 0, 0,
                     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), QString(), QString(), QString(),
                     QString(), QString(), QString(), 1, 0, 0, 0, 0, QString(), 0, 0);
    f.conf.insVeiculo(v);
    sMenuDeFuncoes* menu = f.tabela->montarMenuFuncoes(40);
    const QList<QAction*> acoes = menu->findChildren<QAction*>();
    int entradas = 0;
    QStringList semIcone;
    for (QAction* a : acoes) {
        if (!a->objectName().startsWith(QLatin1String("act")))
            continue;
        ++entradas;
        const bool todas = a->objectName().startsWith(QLatin1String("actTodas"));
        if (a->icon().pixmap(16, 16).isNull() != todas)
            semIcone << a->objectName();
    }
    QCOMPARE(entradas, 165);
    QVERIFY2(semIcone.isEmpty(), qPrintable(semIcone.join(QLatin1Char(','))));

    const QString shy = QString::fromUtf8("\u00ad");
    const QMap<QString, QString> textos = {
        {"actMascaramentoSaidas", "Mascaramento de saí" + shy + "das"},
        {"actVelMinYmr", "Velocidade mí" + shy + "nima"},
        {"actTempoVelMinYmr", "Tempo de análise de velocidade mí" + shy + "nima"},
        {"actTrocarRotaVeiculoOperacao", "Trocar rota de veí" + shy + "culo em operação"},
        {"actSensorTampaCombustivelInib", "Inibir sensor tampa combustí" + shy + "vel"},
        {"actSensorTampaCombustivelDesinib", "Desinibir sensor tampa combustí" + shy + "vel"},
        {"actTodasSaidasModoSeguroOn", "Ativar todas as saí" + shy + "das"},
        {"actSensorTampaCombustivelModoSeguroOff", "Desativar sensor tampa de combustí" + shy + "vel"},
        {"actTrava5RodaOn", "Destravar quinta roda"},
        {"actGetNotas", "últimas notas"},
        {"actPanicoTeste", "Teste Pânico"},
    };
    for (auto it = textos.cbegin(); it != textos.cend(); ++it)
        QCOMPARE(menu->findChild<QAction*>(it.key())->text(), it.value());
    QCOMPARE(menu->title(), QStringLiteral("KX71"));
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("KX71"));
}

QTEST_MAIN(tst_comandosmonitor)
#include "tst_comandosmonitor.moc"
