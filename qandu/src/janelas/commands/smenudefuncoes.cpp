// The vehicle menu: its fixed part, the placing of entries by command type and device
// code, the report entries and the connections to the monitor table.
#include "commands/smenudefuncoes.h"

#include <QAction>
#include <QIcon>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "monitor/tabelamonitor.h"

namespace {

using Membro = QAction* sMenuDeFuncoes::*;

} // namespace

sMenuDeFuncoes::Grupo sMenuDeFuncoes::grupoDe(uint8_t modelo, uint8_t classe)
{
    if (entre(modelo, {1, 8, 10, 13, 15, 18, 22}) || (modelo == 0 && classe != 24)
        || (entre(modelo, {6, 12, 14}) && classe == 34))
        return GrupoCompleto;
    if ((classe == 41 || classe == 47) && entre(modelo, {3, 6, 12, 14}))
        return GrupoAtuacaoInibicao;
    if (((modelo == 6 || modelo == 14) && (classe == 177 || classe == 179))
        || (entre(modelo, {19, 23, 25}) && entre(classe, {177, 179, 180})))
        return GrupoAtuacao;
    return GrupoOutros;
}

sMenuDeFuncoes::sMenuDeFuncoes(const QString& titulo, QWidget* parent, cliConf* conf, uint8_t modelo,
                               uint8_t classe, uint32_t veioid)
    : QMenu(titulo, parent),
      conf(conf),
      nomeClasse(QStringLiteral("sMenuDeFuncoes")),
      equipModelo(modelo),
      equipClasse(classe),
      veioid(veioid)
{
    const bool modoConfiguracao = conf && conf->isLoginAdministrador();
    addAction(QIcon(QStringLiteral(":/main/imagens/veiculo_mapa.png")), titulo);
    addSeparator();

    menuComandos = addMenu(tr("Comandos"));
    menuComandos->setObjectName(QStringLiteral("menuComandos"));
    if (modoConfiguracao)
        menuComandos->setEnabled(false);

    grupo = grupoDe(modelo, classe);

    actPanicoTeste = new QAction(QIcon(QStringLiteral(":/main/imagens/panico_teste.png")), tr("Teste Pânico"),
                                 menuComandos);
    actPanicoTeste->setObjectName(QStringLiteral("actPanicoTeste"));
    if (modelo != 24)
        menuComandos->addAction(actPanicoTeste);

    temAtuacao = grupo != GrupoOutros;
    if (temAtuacao) {
        menuAtuacao = menuComandos->addMenu(tr("Atuação"));
        menuAtuacao->setObjectName(QStringLiteral("menuAtuacao"));
    }
    if (grupo == GrupoCompleto || grupo == GrupoAtuacaoInibicao) {
        menuInibicao = menuComandos->addMenu(tr("Inibição"));
        menuInibicao->setObjectName(QStringLiteral("menuInibicao"));
    }

    menuRelatorios = addMenu(tr("Relatórios"));
    menuRelatorios->setObjectName(QStringLiteral("menuRelatorios"));
    menuInformacoes = addMenu(tr("Informações"));
    menuInformacoes->setObjectName(QStringLiteral("menuInformacoes"));

    criarAcoesComandos();
    criarAcoesAtuacao();

    menuPausaAutomatica = menuComandos->addMenu(tr("Pausa automática"));
    menuPausaAutomatica->setObjectName(QStringLiteral("menuPausaAutomatica"));
    menuPausaAutomatica->addAction(actPausaAutomaticaAtivar);
    menuPausaAutomatica->addAction(actPausaAutomaticaDesativar);

    if (grupo == GrupoCompleto || grupo == GrupoAtuacaoInibicao)
        criarAcoesInibicao();
    if (grupo == GrupoCompleto)
        criarAcoesModoSeguro();

    if (modoConfiguracao)
        montarRelatoriosModoConfiguracao();
    else
        montarRelatorios();

    conectarAcoes();
}

sMenuDeFuncoes::~sMenuDeFuncoes()
{
    removerAcoes();
    removerAcoesRelatorio();
}

void sMenuDeFuncoes::colocar(QMenu* destino, QAction* acao)
{
    if (destino && acao)
        destino->addAction(acao);   // an action already held moves to the end
}

void sMenuDeFuncoes::addComandoOutros(uint8_t tipo, uint8_t opcao)
{
    // What configuration mode does to a placed entry.
    enum Modo { Nada, Desabilitar, Imagens, Ocultar, Chat };
    struct Tipo
    {
        uint8_t tipo;
        Membro a;
        Membro b;
        QMenu* sMenuDeFuncoes::*destino;   // null: the menu itself
        Modo modo;
    };
    static const Tipo TABELA[] = {
        {3, &sMenuDeFuncoes::actPausarGprs, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {4, &sMenuDeFuncoes::actPanicoOff, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {5, &sMenuDeFuncoes::actTextoLivreTeclado, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {6, &sMenuDeFuncoes::actTempoEnvioPosicoes, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {7, &sMenuDeFuncoes::actMascaramentoEntradas, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {8, &sMenuDeFuncoes::actMascaramentoSaidas, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {9, &sMenuDeFuncoes::actVerMapa, nullptr, nullptr, Desabilitar},
        {11, &sMenuDeFuncoes::actIniOperacao, nullptr, nullptr, Desabilitar},
        {12, &sMenuDeFuncoes::actFimOperacao, nullptr, nullptr, Desabilitar},
        {14, &sMenuDeFuncoes::actGetNotas, nullptr, &sMenuDeFuncoes::menuRelatorios, Nada},
        {15, &sMenuDeFuncoes::actGetLayoutAtual, nullptr, nullptr, Nada},
        {17, &sMenuDeFuncoes::actLast, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {18, &sMenuDeFuncoes::actTempoParado, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {19, &sMenuDeFuncoes::actVelMax, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {20, &sMenuDeFuncoes::actAtiAnaliseRef, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {21, &sMenuDeFuncoes::actDesAnaliseRef, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {22, &sMenuDeFuncoes::actRelatorioMensagens, nullptr, &sMenuDeFuncoes::menuRelatorios, Nada},
        {23, &sMenuDeFuncoes::actRelatorioOperacao, nullptr, &sMenuDeFuncoes::menuRelatorios, Nada},
        {27, &sMenuDeFuncoes::actCancelarComando, nullptr, nullptr, Desabilitar},
        {28, &sMenuDeFuncoes::actInibirTodosSensores, nullptr, &sMenuDeFuncoes::menuInibicao, Nada},
        {29, &sMenuDeFuncoes::actDesinibirTodosSensores, nullptr, &sMenuDeFuncoes::menuInibicao, Nada},
        {31, &sMenuDeFuncoes::actTempoReportSatelital, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {32, &sMenuDeFuncoes::actInserirNota1, nullptr, &sMenuDeFuncoes::menuInformacoes, Nada},
        {33, &sMenuDeFuncoes::actInserirNota2, nullptr, &sMenuDeFuncoes::menuInformacoes, Nada},
        {34, &sMenuDeFuncoes::actInserirDescr1, nullptr, &sMenuDeFuncoes::menuInformacoes, Nada},
        {35, &sMenuDeFuncoes::actInserirDescr2, nullptr, &sMenuDeFuncoes::menuInformacoes, Nada},
        {36, &sMenuDeFuncoes::actInserirFrota, nullptr, &sMenuDeFuncoes::menuInformacoes, Nada},
        {37, &sMenuDeFuncoes::actInserirGrupo, nullptr, &sMenuDeFuncoes::menuInformacoes, Nada},
        {38, &sMenuDeFuncoes::actGetLayoutAtualAvl, nullptr, nullptr, Nada},
        {39, &sMenuDeFuncoes::actGetLayoutAtualKx71, nullptr, nullptr, Desabilitar},
        {40, &sMenuDeFuncoes::actRequisitarImagem, &sMenuDeFuncoes::actGravarImagem, &sMenuDeFuncoes::menuImagens,
         Imagens},
        {41, &sMenuDeFuncoes::actGetUltimaImagem, nullptr, nullptr, Desabilitar},
        {42, &sMenuDeFuncoes::actTempoEnvioPosicoesIgnDesligada, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {43, &sMenuDeFuncoes::actTempoEnvioPosicoesPanico, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {44, &sMenuDeFuncoes::actBloqueioGradualOn, nullptr, &sMenuDeFuncoes::menuAtuacao, Nada},
        {45, &sMenuDeFuncoes::actAjusteFusoHorarioKx71, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {46, &sMenuDeFuncoes::actRelatorioImagens, nullptr, &sMenuDeFuncoes::menuRelatorios, Nada},
        {47, &sMenuDeFuncoes::actTextoLivreKx71, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {48, &sMenuDeFuncoes::actAjusteHorimetro, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {49, &sMenuDeFuncoes::actVelMaxYmr, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {50, &sMenuDeFuncoes::actTempoVelMaxYmr, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {51, &sMenuDeFuncoes::actVelMinYmr, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {52, &sMenuDeFuncoes::actTempoVelMinYmr, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {53, &sMenuDeFuncoes::actDisparoAudioYmr, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {54, &sMenuDeFuncoes::actAjusteHodometro, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {55, &sMenuDeFuncoes::actRelatorioAcaoEmbarcadaYmr, nullptr, &sMenuDeFuncoes::menuRelatorios, Ocultar},
        {56, &sMenuDeFuncoes::actSetarSenhaCoacao, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {57, &sMenuDeFuncoes::actResetEstadoAlarme, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {58, &sMenuDeFuncoes::actUndoEstadoAlarme, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {59, &sMenuDeFuncoes::actCriarPontoReferencia, nullptr, nullptr, Desabilitar},
        {60, &sMenuDeFuncoes::actTrocarRotaVeiculoOperacao, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {61, &sMenuDeFuncoes::actChatOnline, nullptr, nullptr, Chat},
        {62, &sMenuDeFuncoes::actAjusteFusoHorarioWrp8, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
        {63, &sMenuDeFuncoes::actGetLayoutAtualWrp8, nullptr, nullptr, Desabilitar},
        {64, &sMenuDeFuncoes::actTextoLivreVorMDT, nullptr, &sMenuDeFuncoes::menuComandos, Nada},
    };

    if (tipo == 1) {
        const bool progressivo = opcao == 1;
        colocar(menuAtuacao, progressivo ? actBloqueioProgressivoOn : actBloqueioOn);
        colocar(menuAtuacao, progressivo ? actBloqueioProgressivoOff : actBloqueioOff);
        return;
    }
    const Tipo* t = nullptr;
    for (const Tipo& candidato : TABELA)
        if (candidato.tipo == tipo)
            t = &candidato;
    if (!t) {
        SDEBUG(1, "Comando não definido no menu de comandos. tipo = %d", int(tipo));
        return;
    }
    QMenu* destino = t->destino ? this->*(t->destino) : this;
    if (!destino)
        return;
    QAction* a = this->*(t->a);
    QAction* b = t->b ? this->*(t->b) : nullptr;
    colocar(destino, a);
    colocar(destino, b);

    const bool modoConfiguracao = conf && conf->isLoginAdministrador();
    switch (t->modo) {
    case Desabilitar:
        if (modoConfiguracao)
            a->setEnabled(false);
        break;
    case Imagens:
        destino->setEnabled(!modoConfiguracao);
        break;
    case Ocultar:
        a->setVisible(!modoConfiguracao);
        break;
    case Chat:
        a->setEnabled(!modoConfiguracao);
        a->setVisible(!modoConfiguracao);
        break;
    case Nada:
        break;
    }
}

void sMenuDeFuncoes::addComando(uint8_t codigo)
{
    struct Dispositivo
    {
        uint8_t codigo;
        Membro on;
        Membro off;
        QMenu* sMenuDeFuncoes::*destino;
    };
    static const Dispositivo TABELA[] = {
        {240, &sMenuDeFuncoes::actSireneOn, &sMenuDeFuncoes::actSireneOff, &sMenuDeFuncoes::menuAtuacao},
        {197, &sMenuDeFuncoes::actBloqueioMasterOn, &sMenuDeFuncoes::actBloqueioMasterOff,
         &sMenuDeFuncoes::menuAtuacao},
        {228, &sMenuDeFuncoes::actBloqueioFreioCarretaOn, &sMenuDeFuncoes::actBloqueioFreioCarretaOff,
         &sMenuDeFuncoes::menuComandos},
        {245, &sMenuDeFuncoes::actTrava5RodaOn, nullptr, &sMenuDeFuncoes::menuAtuacao},
        {252, &sMenuDeFuncoes::actTravaBauOn, &sMenuDeFuncoes::actTravaBauOff, &sMenuDeFuncoes::menuAtuacao},
        {253, &sMenuDeFuncoes::actTravaBauLateralOn, &sMenuDeFuncoes::actTravaBauLateralOff,
         &sMenuDeFuncoes::menuAtuacao},
        {254, &sMenuDeFuncoes::actTravaBauTraseiroOn, &sMenuDeFuncoes::actTravaBauTraseiroOff,
         &sMenuDeFuncoes::menuAtuacao},
        {232, &sMenuDeFuncoes::actBuzzerOn, &sMenuDeFuncoes::actBuzzerOff, &sMenuDeFuncoes::menuAtuacao},
        {211, &sMenuDeFuncoes::actBuzzer2On, &sMenuDeFuncoes::actBuzzer2Off, &sMenuDeFuncoes::menuAtuacao},
        {233, &sMenuDeFuncoes::actPiscaOn, &sMenuDeFuncoes::actPiscaOff, &sMenuDeFuncoes::menuAtuacao},
        {243, &sMenuDeFuncoes::actSensorCapoInib, &sMenuDeFuncoes::actSensorCapoDesinib,
         &sMenuDeFuncoes::menuInibicao},
        {242, &sMenuDeFuncoes::actBracoArticuladoInib, &sMenuDeFuncoes::actBracoArticuladoDesinib,
         &sMenuDeFuncoes::menuInibicao},
        {231, &sMenuDeFuncoes::actViolacaoPainelInib, &sMenuDeFuncoes::actViolacaoPainelDesinib,
         &sMenuDeFuncoes::menuInibicao},
        {241, &sMenuDeFuncoes::actDesengateInib, &sMenuDeFuncoes::actDesengateDesinib,
         &sMenuDeFuncoes::menuInibicao},
        {196, &sMenuDeFuncoes::actDesengateBitremInib, &sMenuDeFuncoes::actDesengateBitremDesinib,
         &sMenuDeFuncoes::menuInibicao},
        {227, &sMenuDeFuncoes::actDesengateCarretaInib, &sMenuDeFuncoes::actDesengateCarretaDesinib,
         &sMenuDeFuncoes::menuInibicao},
        {229, &sMenuDeFuncoes::actSensorViolacaoInib, &sMenuDeFuncoes::actSensorViolacaoDesinib,
         &sMenuDeFuncoes::menuInibicao},
        {246, &sMenuDeFuncoes::actSensorPortasInib, &sMenuDeFuncoes::actSensorPortasDesinib,
         &sMenuDeFuncoes::menuInibicao},
        {247, &sMenuDeFuncoes::actSensorPortaMotoristaInib, &sMenuDeFuncoes::actSensorPortaMotoristaDesinib,
         &sMenuDeFuncoes::menuInibicao},
        {248, &sMenuDeFuncoes::actSensorPortaCaronaInib, &sMenuDeFuncoes::actSensorPortaCaronaDesinib,
         &sMenuDeFuncoes::menuInibicao},
        {249, &sMenuDeFuncoes::actSensorBauInib, &sMenuDeFuncoes::actSensorBauDesinib,
         &sMenuDeFuncoes::menuInibicao},
        {250, &sMenuDeFuncoes::actSensorBauLateralInib, &sMenuDeFuncoes::actSensorBauLateralDesinib,
         &sMenuDeFuncoes::menuInibicao},
        {251, &sMenuDeFuncoes::actSensorBauTraseiroInib, &sMenuDeFuncoes::actSensorBauTraseiroDesinib,
         &sMenuDeFuncoes::menuInibicao},
        {207, &sMenuDeFuncoes::actSensorJanelasInib, &sMenuDeFuncoes::actSensorJanelasDesinib,
         &sMenuDeFuncoes::menuInibicao},
        {206, &sMenuDeFuncoes::actSensorTampaCombustivelInib, &sMenuDeFuncoes::actSensorTampaCombustivelDesinib,
         &sMenuDeFuncoes::menuInibicao},
    };
    for (const Dispositivo& d : TABELA) {
        if (d.codigo != codigo)
            continue;
        QMenu* destino = this->*(d.destino);
        colocar(destino, this->*(d.on));
        if (d.off)
            colocar(destino, this->*(d.off));
        return;
    }
}

void sMenuDeFuncoes::addComandoModoSeguro(uint8_t atgoid)
{
    if (!saidasModoSeguroIncluidas && menuModoSeguroAtuadores) {
        colocar(menuModoSeguroAtuadores, actTodasSaidasModoSeguroOn);
        colocar(menuModoSeguroAtuadores, actTodasSaidasModoSeguroOff);
        saidasModoSeguroIncluidas = true;
    }
    if (!entradasModoSeguroIncluidas && !entre(equipClasse, {116, 117, 107, 108}) && menuModoSeguroSensores) {
        colocar(menuModoSeguroSensores, actTodasEntradasModoSeguroOn);
        colocar(menuModoSeguroSensores, actTodasEntradasModoSeguroOff);
        entradasModoSeguroIncluidas = true;
    }
    struct Dispositivo
    {
        uint8_t codigo;
        Membro on;
        Membro off;
        bool saida;
    };
    static const Dispositivo TABELA[] = {
        {240, &sMenuDeFuncoes::actSireneModoSeguroOn, &sMenuDeFuncoes::actSireneModoSeguroOff, true},
        {197, &sMenuDeFuncoes::actBloqueioMasterModoSeguroOn, &sMenuDeFuncoes::actBloqueioMasterModoSeguroOff, true},
        {228, &sMenuDeFuncoes::actBloqueioFreioCarretaModoSeguroOn,
         &sMenuDeFuncoes::actBloqueioFreioCarretaModoSeguroOff, true},
        {245, &sMenuDeFuncoes::actTrava5RodaModoSeguroOn, &sMenuDeFuncoes::actTrava5RodaModoSeguroOff, true},
        {252, &sMenuDeFuncoes::actTravaBauModoSeguroOn, &sMenuDeFuncoes::actTravaBauModoSeguroOff, true},
        {253, &sMenuDeFuncoes::actTravaBauLateralModoSeguroOn, &sMenuDeFuncoes::actTravaBauLateralModoSeguroOff,
         true},
        {254, &sMenuDeFuncoes::actTravaBauTraseiroModoSeguroOn, &sMenuDeFuncoes::actTravaBauTraseiroModoSeguroOff,
         true},
        {232, &sMenuDeFuncoes::actBuzzerModoSeguroOn, &sMenuDeFuncoes::actBuzzerModoSeguroOff, true},
        {233, &sMenuDeFuncoes::actPiscaModoSeguroOn, &sMenuDeFuncoes::actPiscaModoSeguroOff, true},
        {231, &sMenuDeFuncoes::actViolacaoPainelModoSeguroOn, &sMenuDeFuncoes::actViolacaoPainelModoSeguroOff,
         false},
        {243, &sMenuDeFuncoes::actSensorCapoModoSeguroOn, &sMenuDeFuncoes::actSensorCapoModoSeguroOff, false},
        {242, &sMenuDeFuncoes::actBracoArticuladoModoSeguroOn, &sMenuDeFuncoes::actBracoArticuladoModoSeguroOff,
         false},
        {241, &sMenuDeFuncoes::actDesengateModoSeguroOn, &sMenuDeFuncoes::actDesengateModoSeguroOff, false},
        {196, &sMenuDeFuncoes::actDesengateBitremModoSeguroOn, &sMenuDeFuncoes::actDesengateBitremModoSeguroOff,
         false},
        {227, &sMenuDeFuncoes::actDesengateCarretaModoSeguroOn, &sMenuDeFuncoes::actDesengateCarretaModoSeguroOff,
         false},
        {229, &sMenuDeFuncoes::actSensorViolacaoModoSeguroOn, &sMenuDeFuncoes::actSensorViolacaoModoSeguroOff,
         false},
        {246, &sMenuDeFuncoes::actSensorPortasModoSeguroOn, &sMenuDeFuncoes::actSensorPortasModoSeguroOff, false},
        {247, &sMenuDeFuncoes::actSensorPortaMotoristaModoSeguroOn,
         &sMenuDeFuncoes::actSensorPortaMotoristaModoSeguroOff, false},
        {248, &sMenuDeFuncoes::actSensorPortaCaronaModoSeguroOn, &sMenuDeFuncoes::actSensorPortaCaronaModoSeguroOff,
         false},
        {249, &sMenuDeFuncoes::actSensorBauModoSeguroOn, &sMenuDeFuncoes::actSensorBauModoSeguroOff, false},
        {250, &sMenuDeFuncoes::actSensorBauLateralModoSeguroOn, &sMenuDeFuncoes::actSensorBauLateralModoSeguroOff,
         false},
        {251, &sMenuDeFuncoes::actSensorBauTraseiroModoSeguroOn, &sMenuDeFuncoes::actSensorBauTraseiroModoSeguroOff,
         false},
        {207, &sMenuDeFuncoes::actSensorJanelasModoSeguroOn, &sMenuDeFuncoes::actSensorJanelasModoSeguroOff, false},
        {206, &sMenuDeFuncoes::actSensorTampaCombustivelModoSeguroOn,
         &sMenuDeFuncoes::actSensorTampaCombustivelModoSeguroOff, false},
    };
    for (const Dispositivo& d : TABELA) {
        if (d.codigo != atgoid)
            continue;
        QMenu* destino = d.saida ? menuModoSeguroAtuadores : menuModoSeguroSensores;
        colocar(destino, this->*(d.on));
        colocar(destino, this->*(d.off));
        return;
    }
}

void sMenuDeFuncoes::ajustarMenuAtuacao(bool temAtuador)
{
    if (!temAtuacao || temAtuador || !menuAtuacao)
        return;
    delete menuAtuacao;   // its entries belong to the menu and stay
    menuAtuacao = nullptr;
}
