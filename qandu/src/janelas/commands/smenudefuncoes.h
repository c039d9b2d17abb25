#ifndef SMENUDEFUNCOES_H
#define SMENUDEFUNCOES_H

#include <QList>
#include <QMenu>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>

class QAction;
class cliConf;

// The command menu of one vehicle, built anew on every right click in the monitor table.
// The constructor creates the fixed catalogue of entries and the submenus of the vehicle's
// equipment group; the table then places the vehicle's entries with the add operations.
// Every entry carries its member name as object name.
class sMenuDeFuncoes : public QMenu
{
    Q_OBJECT

public:
    // Equipment groups, decided from model and class.
    enum Grupo { GrupoCompleto, GrupoAtuacaoInibicao, GrupoAtuacao, GrupoOutros };
    static Grupo grupoDe(uint8_t modelo, uint8_t classe);
    static bool isKx71(uint8_t modelo) { return modelo == 1 || modelo == 8 || modelo == 13 || modelo == 22; }
    static bool isVorMdt(uint8_t modelo) { return modelo == 15 || modelo == 18; }
    // True when the code is one of the list.
    static bool entre(uint32_t valor, std::initializer_list<uint32_t> lista)
    {
        return std::find(lista.begin(), lista.end(), valor) != lista.end();
    }

    sMenuDeFuncoes(const QString& titulo, QWidget* parent, cliConf* conf, uint8_t modelo, uint8_t classe,
                   uint32_t veioid);
    ~sMenuDeFuncoes() override;

    // Places the entries of a command type; opcao 1 selects the progressive block pair of type 1.
    void addComandoOutros(uint8_t tipo, uint8_t opcao);
    // Places the actuation or inhibition entries of a device code.
    void addComando(uint8_t codigo);
    // Places the safe-mode entries of a device code (the all-pairs first).
    void addComandoModoSeguro(uint8_t atgoid);
    // Removes "Atuação" when the vehicle has no actuator.
    void ajustarMenuAtuacao(bool temAtuador);

    QMenu* getMenuComandos() const { return menuComandos; }
    void setMenuModoSeguroAtuadores(QMenu* menu) { menuModoSeguroAtuadores = menu; }
    void setMenuModoSeguroSensores(QMenu* menu) { menuModoSeguroSensores = menu; }
    void setMenuImagens(QMenu* menu) { menuImagens = menu; }
    uint32_t getVeioid() const { return veioid; }
    Grupo getGrupo() const { return grupo; }
    const QList<QAction*>& getAcoesRelatorio() const { return acoesRelatorio; }

private:
    void criarAcoesComandos();
    void criarAcoesAtuacao();
    void criarAcoesInibicao();
    void criarAcoesModoSeguro();
    void montarRelatorios();
    void montarRelatoriosModoConfiguracao();
    // The service's report rows the menu shows (rows not for menus left out, but on model 24).
    void adicionarRelatorios(const std::function<bool(uint32_t)>& oferecido);
    bool relatorioOferecido(uint32_t reloid);
    void adicionarRelatorio(const QStringList& linha);
    void conectarAcoes();
    void removerAcoes();
    void removerAcoesRelatorio();
    // Appends an entry to a submenu (null: the menu itself); an entry already there moves to the end.
    void colocar(QMenu* destino, QAction* acao);

    QMenu* menuComandos = nullptr;
    QMenu* menuRelatorios = nullptr;
    QMenu* menuInformacoes = nullptr;
    QMenu* menuImagens = nullptr;
    QMenu* menuAtuacao = nullptr;
    QMenu* menuInibicao = nullptr;
    QMenu* menuModoSeguroAtuadores = nullptr;
    QMenu* menuModoSeguroSensores = nullptr;
    QMenu* menuPausaAutomatica = nullptr;
    bool temAtuacao = false;

    QAction *actSireneOn = nullptr, *actSireneOff = nullptr, *actBloqueioFreioCarretaOn = nullptr,
            *actBloqueioFreioCarretaOff = nullptr, *actTrava5RodaOn = nullptr, *actTrava5RodaOff = nullptr,
            *actTravaBauOn = nullptr, *actTravaBauOff = nullptr, *actTravaBauLateralOn = nullptr,
            *actTravaBauLateralOff = nullptr, *actTravaBauTraseiroOn = nullptr, *actTravaBauTraseiroOff = nullptr,
            *actPanicoOff = nullptr, *actBloqueioOn = nullptr, *actBloqueioOff = nullptr,
            *actBloqueioProgressivoOn = nullptr, *actBloqueioProgressivoOff = nullptr, *actBuzzerOn = nullptr,
            *actBuzzerOff = nullptr, *actBuzzer2On = nullptr, *actBuzzer2Off = nullptr, *actPiscaOn = nullptr,
            *actPiscaOff = nullptr, *actBloqueioMasterOn = nullptr, *actBloqueioMasterOff = nullptr,
            *actPausarGprs = nullptr, *actTextoLivreTeclado = nullptr, *actTempoEnvioPosicoes = nullptr,
            *actTempoEnvioPosicoesPanico = nullptr, *actTempoEnvioPosicoesIgnDesligada = nullptr,
            *actMascaramentoEntradas = nullptr, *actMascaramentoSaidas = nullptr, *actVerMapa = nullptr,
            *actIniOperacao = nullptr, *actFimOperacao = nullptr, *actGetNotas = nullptr,
            *actGetLayoutAtual = nullptr, *actGetLayoutAtualAvl = nullptr, *actLast = nullptr,
            *actTempoParado = nullptr, *actVelMax = nullptr, *actVelMaxYmr = nullptr, *actTempoVelMaxYmr = nullptr,
            *actVelMinYmr = nullptr, *actTempoVelMinYmr = nullptr, *actAtiAnaliseRef = nullptr,
            *actDesAnaliseRef = nullptr, *actDisparoAudioYmr = nullptr, *actRelatorioMensagens = nullptr,
            *actRelatorioOperacao = nullptr, *actCancelarComando = nullptr, *actGetLayoutAtualKx71 = nullptr,
            *actGetLayoutAtualWrp8 = nullptr, *actRequisitarImagem = nullptr, *actGravarImagem = nullptr,
            *actGetUltimaImagem = nullptr, *actCriarPontoReferencia = nullptr,
            *actTrocarRotaVeiculoOperacao = nullptr, *actRelatorioImagens = nullptr,
            *actRelatorioAcaoEmbarcadaYmr = nullptr, *actBloqueioGradualOn = nullptr,
            *actAjusteFusoHorarioKx71 = nullptr, *actAjusteHorimetro = nullptr, *actAjusteHodometro = nullptr,
            *actTextoLivreKx71 = nullptr, *actTextoLivreVorMDT = nullptr, *actAjusteFusoHorarioWrp8 = nullptr,
            *actInibirTodosSensores = nullptr, *actDesinibirTodosSensores = nullptr,
            *actTempoReportSatelital = nullptr, *actSetarSenhaCoacao = nullptr, *actResetEstadoAlarme = nullptr,
            *actUndoEstadoAlarme = nullptr;
    // Sensor inhibition.
    QAction *actSensorCapoInib = nullptr, *actSensorCapoDesinib = nullptr, *actBracoArticuladoInib = nullptr,
            *actBracoArticuladoDesinib = nullptr, *actViolacaoPainelInib = nullptr,
            *actViolacaoPainelDesinib = nullptr, *actDesengateInib = nullptr, *actDesengateDesinib = nullptr,
            *actDesengateBitremInib = nullptr, *actDesengateBitremDesinib = nullptr,
            *actDesengateCarretaInib = nullptr, *actDesengateCarretaDesinib = nullptr,
            *actSensorViolacaoInib = nullptr, *actSensorViolacaoDesinib = nullptr, *actSensorPortasInib = nullptr,
            *actSensorPortasDesinib = nullptr, *actSensorPortaMotoristaInib = nullptr,
            *actSensorPortaMotoristaDesinib = nullptr, *actSensorPortaCaronaInib = nullptr,
            *actSensorPortaCaronaDesinib = nullptr, *actSensorBauInib = nullptr, *actSensorBauDesinib = nullptr,
            *actSensorBauLateralInib = nullptr, *actSensorBauLateralDesinib = nullptr,
            *actSensorBauTraseiroInib = nullptr, *actSensorBauTraseiroDesinib = nullptr,
            *actSensorJanelasInib = nullptr, *actSensorJanelasDesinib = nullptr,
            *actSensorTampaCombustivelInib = nullptr, *actSensorTampaCombustivelDesinib = nullptr;
    // Safe mode.
    QAction *actSireneModoSeguroOn = nullptr, *actSireneModoSeguroOff = nullptr,
            *actBloqueioMasterModoSeguroOn = nullptr, *actBloqueioMasterModoSeguroOff = nullptr,
            *actBloqueioFreioCarretaModoSeguroOn = nullptr, *actBloqueioFreioCarretaModoSeguroOff = nullptr,
            *actTrava5RodaModoSeguroOn = nullptr, *actTrava5RodaModoSeguroOff = nullptr,
            *actTravaBauModoSeguroOn = nullptr, *actTravaBauModoSeguroOff = nullptr,
            *actTravaBauLateralModoSeguroOn = nullptr, *actTravaBauLateralModoSeguroOff = nullptr,
            *actTravaBauTraseiroModoSeguroOn = nullptr, *actTravaBauTraseiroModoSeguroOff = nullptr,
            *actBuzzerModoSeguroOn = nullptr, *actBuzzerModoSeguroOff = nullptr, *actPiscaModoSeguroOn = nullptr,
            *actPiscaModoSeguroOff = nullptr, *actTodasSaidasModoSeguroOn = nullptr,
            *actTodasSaidasModoSeguroOff = nullptr, *actViolacaoPainelModoSeguroOn = nullptr,
            *actViolacaoPainelModoSeguroOff = nullptr, *actSensorCapoModoSeguroOn = nullptr,
            *actSensorCapoModoSeguroOff = nullptr, *actBracoArticuladoModoSeguroOn = nullptr,
            *actBracoArticuladoModoSeguroOff = nullptr, *actDesengateModoSeguroOn = nullptr,
            *actDesengateModoSeguroOff = nullptr, *actDesengateBitremModoSeguroOn = nullptr,
            *actDesengateBitremModoSeguroOff = nullptr, *actDesengateCarretaModoSeguroOn = nullptr,
            *actDesengateCarretaModoSeguroOff = nullptr, *actSensorViolacaoModoSeguroOn = nullptr,
            *actSensorViolacaoModoSeguroOff = nullptr, *actSensorPortasModoSeguroOn = nullptr,
            *actSensorPortasModoSeguroOff = nullptr, *actSensorPortaMotoristaModoSeguroOn = nullptr,
            *actSensorPortaMotoristaModoSeguroOff = nullptr, *actSensorPortaCaronaModoSeguroOn = nullptr,
            *actSensorPortaCaronaModoSeguroOff = nullptr, *actSensorBauModoSeguroOn = nullptr,
            *actSensorBauModoSeguroOff = nullptr, *actSensorBauLateralModoSeguroOn = nullptr,
            *actSensorBauLateralModoSeguroOff = nullptr, *actSensorBauTraseiroModoSeguroOn = nullptr,
            *actSensorBauTraseiroModoSeguroOff = nullptr, *actSensorJanelasModoSeguroOn = nullptr,
            *actSensorJanelasModoSeguroOff = nullptr, *actSensorTampaCombustivelModoSeguroOn = nullptr,
            *actSensorTampaCombustivelModoSeguroOff = nullptr, *actTodasEntradasModoSeguroOn = nullptr,
            *actTodasEntradasModoSeguroOff = nullptr;
    QAction *actPausaAutomaticaAtivar = nullptr, *actPausaAutomaticaDesativar = nullptr,
            *actInserirNota1 = nullptr, *actInserirNota2 = nullptr, *actInserirDescr1 = nullptr,
            *actInserirDescr2 = nullptr, *actInserirFrota = nullptr, *actInserirGrupo = nullptr,
            *actChatOnline = nullptr, *actPanicoTeste = nullptr;

    cliConf* conf = nullptr;
    QList<QAction*> acoesRelatorio;
    QString nomeClasse;
    bool saidasModoSeguroIncluidas = false;
    bool entradasModoSeguroIncluidas = false;
    uint8_t equipModelo = 0;
    uint8_t equipClasse = 0;
    uint32_t veioid = 0;
    Grupo grupo = GrupoOutros;
};

#endif // SMENUDEFUNCOES_H
