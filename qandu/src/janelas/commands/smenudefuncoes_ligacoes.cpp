// The vehicle menu's report entries, its connections to the monitor table and its teardown.
#include <QAction>
#include <QIcon>

#include "commands/smenudefuncoes.h"
#include "state/cliconf.h"
#include "monitor/tabelamonitor.h"

namespace {

using Membro = QAction* sMenuDeFuncoes::*;
using Slot = void (tabelaMonitor::*)();

struct Ligacao
{
    Membro acao;
    Slot slot;
};

} // namespace

#define LIGA(nome) {&sMenuDeFuncoes::act##nome, &tabelaMonitor::cmd##nome}

bool sMenuDeFuncoes::relatorioOferecido(uint32_t reloid)
{
    const uint8_t m = equipModelo;
    const uint8_t c = equipClasse;
    const auto todosMenos = [reloid] { return !entre(reloid, {24, 26, 28, 43}); };
    const auto basicos = [reloid] { return entre(reloid, {11, 13, 18, 25}); };
    const auto dlv = [reloid] { return entre(reloid, {1, 8, 9, 11, 13, 15, 18, 19, 25, 33, 34}); };

    if (m == 0)
        return c != 24 ? todosMenos() : basicos();
    if (isKx71(m) || isVorMdt(m)) {
        if (reloid == 43)
            return true;
        if (reloid == 53) {
            if (!conf)
                return false;
            for (uint16_t codigo : {56, 57, 204})
                if (conf->isPortaPanicoBloqueio(veioid, codigo) || conf->isPortaSensor(veioid, codigo)
                    || conf->isPortaAtuador(veioid, codigo))
                    return true;
            return false;
        }
        if (reloid == 20 || reloid == 21)
            return false;
        if (entre(c, {107, 108, 116, 117}))
            return entre(reloid, {1, 6, 7, 8, 9, 11, 13, 15, 18, 19, 25, 26, 33, 34, 35});
        return true;
    }
    if (m == 10)
        return entre(reloid, {1, 6, 7, 8, 9, 11, 13, 15, 18, 19, 25, 33, 34, 35});
    if (entre(m, {3, 4, 6, 9, 11, 12, 14, 19, 20, 23, 25, 26})) {
        if (entre(c, {41, 47, 103}) || (c == 178 && (m == 20 || m == 26)))
            return dlv();
        if (c == 34)
            return todosMenos();
        if (c == 106 || c == 162)
            return dlv();
        if (c == 177)
            return entre(reloid, {13, 15, 18, 25});
        return basicos();
    }
    if (m == 24)
        return entre(reloid, {1, 11, 13, 15, 18, 19, 25, 33});
    return basicos();
}

void sMenuDeFuncoes::adicionarRelatorio(const QStringList& linha)
{
    QAction* a = new QAction(QIcon(QStringLiteral(":/main/imagens/") + linha.value(3)), linha.value(1), this);
    a->setData(linha.value(0));
    acoesRelatorio.append(a);
    menuRelatorios->addAction(a);
}

void sMenuDeFuncoes::adicionarRelatorios(const std::function<bool(uint32_t)>& oferecido)
{
    if (!conf)
        return;
    const bool semVerificar = equipModelo == 24;
    for (const QStringList& linha : conf->getRelatorios()) {
        if (!semVerificar && (linha.size() != 8 || linha.at(5) != QLatin1String("1")))
            continue;
        if (oferecido(linha.value(0).toUInt()))
            adicionarRelatorio(linha);
    }
}

void sMenuDeFuncoes::montarRelatorios()
{
    adicionarRelatorios([this](uint32_t reloid) { return relatorioOferecido(reloid); });
}

void sMenuDeFuncoes::montarRelatoriosModoConfiguracao()
{
    adicionarRelatorios([](uint32_t reloid) { return reloid == 13 || reloid == 25; });
}

void sMenuDeFuncoes::conectarAcoes()
{
    tabelaMonitor* tabela = qobject_cast<tabelaMonitor*>(parentWidget());
    if (!tabela)
        return;
    // Every vehicle.
    static const Ligacao TODOS[] = {
        LIGA(SireneOn), LIGA(SireneOff), LIGA(BloqueioFreioCarretaOn), LIGA(BloqueioFreioCarretaOff),
        LIGA(Trava5RodaOn), LIGA(Trava5RodaOff), LIGA(TravaBauOn), LIGA(TravaBauOff), LIGA(TravaBauLateralOn),
        LIGA(TravaBauLateralOff), LIGA(TravaBauTraseiroOn), LIGA(TravaBauTraseiroOff), LIGA(PanicoOff),
        LIGA(BloqueioOn), LIGA(BloqueioOff),
        {&sMenuDeFuncoes::actBloqueioProgressivoOn, &tabelaMonitor::cmdBloqueioOn},
        {&sMenuDeFuncoes::actBloqueioProgressivoOff, &tabelaMonitor::cmdBloqueioOff},
        LIGA(BuzzerOn), LIGA(BuzzerOff), LIGA(Buzzer2On), LIGA(Buzzer2Off), LIGA(PiscaOn), LIGA(PiscaOff),
        LIGA(BloqueioMasterOn), LIGA(BloqueioMasterOff), LIGA(CancelarComando), LIGA(GetUltimaImagem),
        LIGA(InibirTodosSensores), LIGA(DesinibirTodosSensores), LIGA(SetarSenhaCoacao),
        // Device adjustments.
        LIGA(BloqueioGradualOn), LIGA(AjusteFusoHorarioKx71), LIGA(AjusteFusoHorarioWrp8), LIGA(AjusteHorimetro),
        LIGA(AjusteHodometro), LIGA(ResetEstadoAlarme), LIGA(UndoEstadoAlarme),
        // simple requests from the row
        LIGA(PausarGprs), LIGA(MascaramentoEntradas), LIGA(MascaramentoSaidas), LIGA(VerMapa), LIGA(GetNotas),
        LIGA(GetLayoutAtual), LIGA(GetLayoutAtualAvl), LIGA(Last), LIGA(AtiAnaliseRef), LIGA(DesAnaliseRef),
        LIGA(GetLayoutAtualKx71), LIGA(GetLayoutAtualWrp8), LIGA(ChatOnline), LIGA(PanicoTeste),
        // operation start and end
        LIGA(IniOperacao), LIGA(FimOperacao), LIGA(PausaAutomaticaAtivar), LIGA(PausaAutomaticaDesativar),
        // Reports and look-ups from the row.
        LIGA(RelatorioMensagens), LIGA(RelatorioOperacao), LIGA(RelatorioImagens), LIGA(RelatorioAcaoEmbarcadaYmr),
        // Position intervals and speeds.
        LIGA(TempoEnvioPosicoes), LIGA(TempoEnvioPosicoesIgnDesligada), LIGA(TempoEnvioPosicoesPanico),
        LIGA(TempoParado), LIGA(VelMax), LIGA(VelMaxYmr), LIGA(TempoVelMaxYmr), LIGA(VelMinYmr),
        LIGA(TempoVelMinYmr), LIGA(TempoReportSatelital),
        // Text, image, audio and information.
        LIGA(TextoLivreTeclado), LIGA(TextoLivreKx71), {&sMenuDeFuncoes::actTextoLivreVorMDT, &tabelaMonitor::cmdTextoLivreKx71},
        LIGA(InserirNota1), LIGA(InserirNota2), LIGA(InserirDescr1), LIGA(InserirDescr2), LIGA(InserirFrota),
        LIGA(InserirGrupo), LIGA(RequisitarImagem), LIGA(GravarImagem), LIGA(DisparoAudioYmr),
        LIGA(CriarPontoReferencia), LIGA(TrocarRotaVeiculoOperacao),
    };
    // Sensor inhibition: the full and the actuation-and-inhibition groups.
    static const Ligacao INIBICAO[] = {
        LIGA(SensorCapoInib), LIGA(SensorCapoDesinib), LIGA(BracoArticuladoInib), LIGA(BracoArticuladoDesinib),
        LIGA(ViolacaoPainelInib), LIGA(ViolacaoPainelDesinib), LIGA(DesengateInib), LIGA(DesengateDesinib),
        LIGA(DesengateBitremInib), LIGA(DesengateBitremDesinib), LIGA(DesengateCarretaInib),
        LIGA(DesengateCarretaDesinib), LIGA(SensorViolacaoInib), LIGA(SensorViolacaoDesinib),
        LIGA(SensorPortasInib), LIGA(SensorPortasDesinib), LIGA(SensorPortaMotoristaInib),
        LIGA(SensorPortaMotoristaDesinib), LIGA(SensorPortaCaronaInib), LIGA(SensorPortaCaronaDesinib),
        LIGA(SensorBauInib), LIGA(SensorBauDesinib), LIGA(SensorBauLateralInib), LIGA(SensorBauLateralDesinib),
        LIGA(SensorBauTraseiroInib), LIGA(SensorBauTraseiroDesinib), LIGA(SensorJanelasInib),
        LIGA(SensorJanelasDesinib), LIGA(SensorTampaCombustivelInib), LIGA(SensorTampaCombustivelDesinib),
    };
    // Safe mode: the full group.
    static const Ligacao MODO_SEGURO[] = {
        LIGA(SireneModoSeguroOn), LIGA(SireneModoSeguroOff), LIGA(BloqueioMasterModoSeguroOn),
        LIGA(BloqueioMasterModoSeguroOff), LIGA(BloqueioFreioCarretaModoSeguroOn),
        LIGA(BloqueioFreioCarretaModoSeguroOff), LIGA(Trava5RodaModoSeguroOn), LIGA(Trava5RodaModoSeguroOff),
        LIGA(TravaBauModoSeguroOn), LIGA(TravaBauModoSeguroOff), LIGA(TravaBauLateralModoSeguroOn),
        LIGA(TravaBauLateralModoSeguroOff), LIGA(TravaBauTraseiroModoSeguroOn), LIGA(TravaBauTraseiroModoSeguroOff),
        LIGA(BuzzerModoSeguroOn), LIGA(BuzzerModoSeguroOff), LIGA(PiscaModoSeguroOn), LIGA(PiscaModoSeguroOff),
        LIGA(TodasSaidasModoSeguroOn), LIGA(TodasSaidasModoSeguroOff), LIGA(ViolacaoPainelModoSeguroOn),
        LIGA(ViolacaoPainelModoSeguroOff), LIGA(SensorCapoModoSeguroOn), LIGA(SensorCapoModoSeguroOff),
        LIGA(BracoArticuladoModoSeguroOn), LIGA(BracoArticuladoModoSeguroOff), LIGA(DesengateModoSeguroOn),
        LIGA(DesengateModoSeguroOff), LIGA(DesengateBitremModoSeguroOn), LIGA(DesengateBitremModoSeguroOff),
        LIGA(DesengateCarretaModoSeguroOn), LIGA(DesengateCarretaModoSeguroOff), LIGA(SensorViolacaoModoSeguroOn),
        LIGA(SensorViolacaoModoSeguroOff), LIGA(SensorPortasModoSeguroOn), LIGA(SensorPortasModoSeguroOff),
        LIGA(SensorPortaMotoristaModoSeguroOn), LIGA(SensorPortaMotoristaModoSeguroOff),
        LIGA(SensorPortaCaronaModoSeguroOn), LIGA(SensorPortaCaronaModoSeguroOff), LIGA(SensorBauModoSeguroOn),
        LIGA(SensorBauModoSeguroOff), LIGA(SensorBauLateralModoSeguroOn), LIGA(SensorBauLateralModoSeguroOff),
        LIGA(SensorBauTraseiroModoSeguroOn), LIGA(SensorBauTraseiroModoSeguroOff),
        LIGA(SensorJanelasModoSeguroOn), LIGA(SensorJanelasModoSeguroOff),
        LIGA(SensorTampaCombustivelModoSeguroOn), LIGA(SensorTampaCombustivelModoSeguroOff),
        LIGA(TodasEntradasModoSeguroOn), LIGA(TodasEntradasModoSeguroOff),
    };
    const auto ligar = [this, tabela](const Ligacao* inicio, const Ligacao* fim) {
        for (const Ligacao* l = inicio; l != fim; ++l)
            if (QAction* a = this->*(l->acao))
                connect(a, &QAction::triggered, tabela, l->slot);
    };
    ligar(std::begin(TODOS), std::end(TODOS));
    if (grupo == GrupoCompleto || grupo == GrupoAtuacaoInibicao)
        ligar(std::begin(INIBICAO), std::end(INIBICAO));
    if (grupo == GrupoCompleto)
        ligar(std::begin(MODO_SEGURO), std::end(MODO_SEGURO));
}

void sMenuDeFuncoes::removerAcoes()
{
    // The catalogue entries carry their member name; the header and report entries carry none.
    QList<QAction*> acoes = findChildren<QAction*>(QString());
    for (QAction* a : acoes)
        if (a->objectName().startsWith(QLatin1String("act")))
            delete a;
}

void sMenuDeFuncoes::removerAcoesRelatorio()
{
    qDeleteAll(acoesRelatorio);
    acoesRelatorio.clear();
}
