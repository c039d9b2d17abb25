// The fixed catalogue of the vehicle menu: every entry with its text, icon and member.
#include <QAction>
#include <QIcon>

#include "commands/smenudefuncoes.h"

namespace {

using Membro = QAction* sMenuDeFuncoes::*;

// An entry with a fixed icon file.
struct EntradaFixa
{
    Membro membro;
    const char* nome;
    const char* texto;
    const char* icone;
};

// A pair of entries of one device code: the activating one gets "<code>.png", its partner "-<code>.png".
struct EntradaDispositivo
{
    Membro membro;
    const char* nome;
    const char* texto;
    int icone;   // signed code; 0: no icon
};

#define FIXA(m, t, i) {&sMenuDeFuncoes::m, #m, t, i}
#define DISP(m, t, c) {&sMenuDeFuncoes::m, #m, t, c}

} // namespace

void sMenuDeFuncoes::criarAcoesComandos()
{
    static const EntradaFixa TABELA[] = {
        FIXA(actBloqueioOn, QT_TR_NOOP("Ativar bloqueio"), "bloqueio_on.png"),
        FIXA(actBloqueioOff, QT_TR_NOOP("Desativar bloqueio"), "bloqueio_off.png"),
        FIXA(actBloqueioProgressivoOn, QT_TR_NOOP("Ativar bloqueio progressivo"), "bloqueio_on.png"),
        FIXA(actBloqueioProgressivoOff, QT_TR_NOOP("Desativar bloqueio progressivo"), "bloqueio_off.png"),
        FIXA(actPanicoOff, QT_TR_NOOP("Desativar Pânico"), "panico_off.png"),
        FIXA(actPausarGprs, QT_TR_NOOP("Pausar conexão GPRS"), "pausar_gprs.png"),
        FIXA(actTextoLivreTeclado, QT_TR_NOOP("Texto Livre Teclado"), "texto_livre_teclado.png"),
        FIXA(actTextoLivreKx71, QT_TR_NOOP("Texto Livre Kx71"), "texto_livre_teclado.png"),
        FIXA(actTextoLivreVorMDT, QT_TR_NOOP("Texto Livre VORMDT"), "texto_livre_teclado.png"),
        FIXA(actTempoEnvioPosicoes, QT_TR_NOOP("Tempo de envio de posições"), "tempo_envio_posicoes.png"),
        FIXA(actTempoEnvioPosicoesIgnDesligada, QT_TR_NOOP("Tempo de envio de posições ign desligada"),
             "tempo_envio_posicoes.png"),
        FIXA(actTempoEnvioPosicoesPanico, QT_TR_NOOP("Tempo de envio de posições em pânico"),
             "tempo_envio_posicoes.png"),
        FIXA(actMascaramentoEntradas, QT_TR_NOOP("Mascaramento de entradas"), "mascaramento_entradas.png"),
        FIXA(actMascaramentoSaidas, QT_TR_NOOP("Mascaramento de saí\u00AD" "das"), "mascaramento_saidas.png"),
        FIXA(actVerMapa, QT_TR_NOOP("Ver posição no mapa"), "mapa.png"),
        FIXA(actIniOperacao, QT_TR_NOOP("Início de operação"), "operacao_on.png"),
        FIXA(actFimOperacao, QT_TR_NOOP("Fim de operação"), "operacao_off.png"),
        FIXA(actGetNotas, QT_TR_NOOP("últimas notas"), "relatorio_ultimas_notas.png"),
        FIXA(actGetLayoutAtual, QT_TR_NOOP("Layout de teclado atual"), "relatorio_layout_atual.png"),
        FIXA(actGetLayoutAtualWrp8, QT_TR_NOOP("Layout de teclado atual Wrp8"), "relatorio_layout_atual.png"),
        FIXA(actGetLayoutAtualAvl, QT_TR_NOOP("Layout AVL atual"), "relatorio_layout_atual.png"),
        FIXA(actLast, QT_TR_NOOP("Requisitar posição"), "requisitar_posicao.png"),
        FIXA(actTempoParado, QT_TR_NOOP("Tempo parado"), "tempo_parado.png"),
        FIXA(actVelMax, QT_TR_NOOP("Velocidade máxima"), "velocidade_maxima.png"),
        FIXA(actVelMaxYmr, QT_TR_NOOP("Velocidade máxima"), "velocidade_maxima.png"),
        FIXA(actTempoVelMaxYmr, QT_TR_NOOP("Tempo de análise de velocidade máxima"), "tempo_envio_posicoes.png"),
        FIXA(actVelMinYmr, QT_TR_NOOP("Velocidade mí\u00AD" "nima"), "velocidade_maxima.png"),
        FIXA(actTempoVelMinYmr, QT_TR_NOOP("Tempo de análise de velocidade mí\u00AD" "nima"),
             "tempo_envio_posicoes.png"),
        FIXA(actAtiAnaliseRef, QT_TR_NOOP("Ativar análise de referência"), "ativar_analise_referencia.png"),
        FIXA(actDesAnaliseRef, QT_TR_NOOP("Desativar análise de referência"), "desativar_analise_referencia.png"),
        FIXA(actDisparoAudioYmr, QT_TR_NOOP("Disparo de áudio Ymr"), "240.png"),
        FIXA(actRelatorioMensagens, QT_TR_NOOP("De mensagens"), "relatorio_mensagens.png"),
        FIXA(actRelatorioOperacao, QT_TR_NOOP("De operação"), "relatorio_operacao.png"),
        FIXA(actRelatorioImagens, QT_TR_NOOP("De imagens"), "relatorio_imagens.png"),
        FIXA(actRelatorioAcaoEmbarcadaYmr, QT_TR_NOOP("De ação embarcada Ymr"), "relatorio_imagens.png"),
        FIXA(actCancelarComando, QT_TR_NOOP("Cancelar comando"), "cancelar_comando.png"),
        FIXA(actBloqueioGradualOn, QT_TR_NOOP("Ativar Bloqueio Gradual"), "bloqueio_on.png"),
        FIXA(actAjusteFusoHorarioKx71, QT_TR_NOOP("Ajuste de Fuso Horário"), "tempo_envio_posicoes.png"),
        FIXA(actAjusteHorimetro, QT_TR_NOOP("Ajuste de Horímetro"), "horimetro.png"),
        FIXA(actAjusteHodometro, QT_TR_NOOP("Ajuste de Odômetro"), "odometro.png"),
        FIXA(actAjusteFusoHorarioWrp8, QT_TR_NOOP("Ajuste de Fuso Horário do Wrp8"), "tempo_envio_posicoes.png"),
        FIXA(actSetarSenhaCoacao, QT_TR_NOOP("Setar Senha de Coação"), "senha_coacao.png"),
        FIXA(actResetEstadoAlarme, QT_TR_NOOP("Reset Alarme Limpando o Perfil de Segurança"),
             "reset_estado_alarme.png"),
        FIXA(actUndoEstadoAlarme, QT_TR_NOOP("Reset Alarme Mantendo Perfil de Segurança"),
             "undo_estado_alarme.png"),
        FIXA(actInibirTodosSensores, QT_TR_NOOP("Inibir todos os sensores"), "inibir_todos_sensores.png"),
        FIXA(actDesinibirTodosSensores, QT_TR_NOOP("Desinibir todos os sensores"), "desinibir_todos_sensores.png"),
        FIXA(actTempoReportSatelital, QT_TR_NOOP("Intervalo de Posições Satelital"), "tempo_report_satelital.png"),
        FIXA(actGetLayoutAtualKx71, QT_TR_NOOP("Layout Kx71"), "relatorio_layout_atual.png"),
        FIXA(actRequisitarImagem, QT_TR_NOOP("Requisitar Imagem"), "requisitar_imagem.png"),
        FIXA(actGravarImagem, QT_TR_NOOP("Gravar Imagem"), "requisitar_imagem.png"),
        FIXA(actGetUltimaImagem, QT_TR_NOOP("Ver última imagem"), "ultima_imagem.png"),
        FIXA(actCriarPontoReferencia, QT_TR_NOOP("Criar ponto de referência"), "cadastro_ponto_referencia.png"),
        FIXA(actTrocarRotaVeiculoOperacao, QT_TR_NOOP("Trocar rota de veí\u00AD" "culo em operação"),
             "criar_rota_pontos_atuais.png"),
        FIXA(actInserirNota1, QT_TR_NOOP("Inserir nota 1"), "inserir_nota.png"),
        FIXA(actInserirNota2, QT_TR_NOOP("Inserir nota 2"), "inserir_nota.png"),
        FIXA(actInserirDescr1, QT_TR_NOOP("Inserir descrição 1"), "inserir_nota.png"),
        FIXA(actInserirDescr2, QT_TR_NOOP("Inserir descrição 2"), "inserir_nota.png"),
        FIXA(actInserirFrota, QT_TR_NOOP("Inserir frota"), "inserir_nota.png"),
        FIXA(actInserirGrupo, QT_TR_NOOP("Inserir grupo"), "inserir_nota.png"),
        FIXA(actChatOnline, QT_TR_NOOP("Chat-Online"), "chat_01.png"),
        FIXA(actPausaAutomaticaAtivar, QT_TR_NOOP("Ativar pausa automática"), "ativado.png"),
        FIXA(actPausaAutomaticaDesativar, QT_TR_NOOP("Desativar pausa automática"), "desativado.png"),
    };
    for (const EntradaFixa& e : TABELA) {
        QAction* a = new QAction(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(e.icone)), tr(e.texto), this);
        a->setObjectName(QLatin1String(e.nome));
        this->*e.membro = a;
    }
}

namespace {

template <size_t N>
void criarDispositivos(sMenuDeFuncoes* menu, const EntradaDispositivo (&tabela)[N])
{
    for (const EntradaDispositivo& e : tabela) {
        const QIcon icone = e.icone ? QIcon(QStringLiteral(":/main/imagens/%1.png").arg(e.icone)) : QIcon();
        QAction* a = new QAction(icone, sMenuDeFuncoes::tr(e.texto), menu);
        a->setObjectName(QLatin1String(e.nome));
        menu->*e.membro = a;
    }
}

} // namespace

void sMenuDeFuncoes::criarAcoesAtuacao()
{
    static const EntradaDispositivo TABELA[] = {
        DISP(actSireneOn, QT_TR_NOOP("Ativar sirene"), 240),
        DISP(actSireneOff, QT_TR_NOOP("Desativar sirene"), -240),
        DISP(actBloqueioFreioCarretaOn, QT_TR_NOOP("Ativar bloqueio de freio da carreta"), 228),
        DISP(actBloqueioFreioCarretaOff, QT_TR_NOOP("Desativar bloqueio de freio da carreta"), -228),
        DISP(actBloqueioMasterOn, QT_TR_NOOP("Ativar bloqueio master"), 197),
        DISP(actBloqueioMasterOff, QT_TR_NOOP("Desativar bloqueio master"), -197),
        DISP(actTrava5RodaOn, QT_TR_NOOP("Destravar quinta roda"), 245),
        DISP(actTrava5RodaOff, QT_TR_NOOP("Desativar trava de quinta roda"), -245),
        DISP(actTravaBauOn, QT_TR_NOOP("Ativar trava baú"), 252),
        DISP(actTravaBauOff, QT_TR_NOOP("Desativar trava baú"), -252),
        DISP(actTravaBauLateralOn, QT_TR_NOOP("Ativar trava baú lateral"), 253),
        DISP(actTravaBauLateralOff, QT_TR_NOOP("Desativar trava baú lateral"), -253),
        DISP(actTravaBauTraseiroOn, QT_TR_NOOP("Ativar trava baú traseira"), 254),
        DISP(actTravaBauTraseiroOff, QT_TR_NOOP("Desativar trava baú traseira"), -254),
        DISP(actBuzzerOn, QT_TR_NOOP("Ativar buzzer"), 232),
        DISP(actBuzzerOff, QT_TR_NOOP("Desativar buzzer"), -232),
        DISP(actBuzzer2On, QT_TR_NOOP("Ativar buzzer 2"), 211),
        DISP(actBuzzer2Off, QT_TR_NOOP("Desativar buzzer 2"), -211),
        DISP(actPiscaOn, QT_TR_NOOP("Ativar pisca"), 233),
        DISP(actPiscaOff, QT_TR_NOOP("Desativar pisca"), -233),
    };
    criarDispositivos(this, TABELA);
}

void sMenuDeFuncoes::criarAcoesInibicao()
{
    static const EntradaDispositivo TABELA[] = {
        DISP(actSensorCapoInib, QT_TR_NOOP("Inibir sensor de capô"), 243),
        DISP(actSensorCapoDesinib, QT_TR_NOOP("Desinibir sensor de capô"), -243),
        DISP(actBracoArticuladoInib, QT_TR_NOOP("Inibir sensor de braço articulado descarga"), 242),
        DISP(actBracoArticuladoDesinib, QT_TR_NOOP("Desinibir sensor de braço articulado descarga"), -242),
        DISP(actViolacaoPainelInib, QT_TR_NOOP("Inibir violação de painel"), 231),
        DISP(actViolacaoPainelDesinib, QT_TR_NOOP("Desinibir violação de painel"), -231),
        DISP(actDesengateInib, QT_TR_NOOP("Inibir desengate"), 241),
        DISP(actDesengateDesinib, QT_TR_NOOP("Desinibir desengate"), -241),
        DISP(actDesengateBitremInib, QT_TR_NOOP("Inibir desengate bitrem"), 196),
        DISP(actDesengateBitremDesinib, QT_TR_NOOP("Desinibir desengate bitrem"), -196),
        DISP(actDesengateCarretaInib, QT_TR_NOOP("Inibir desengate de carreta"), 227),
        DISP(actDesengateCarretaDesinib, QT_TR_NOOP("Desinibir desengate de carreta"), -227),
        DISP(actSensorViolacaoInib, QT_TR_NOOP("Inibir sensor violação"), 229),
        DISP(actSensorViolacaoDesinib, QT_TR_NOOP("Desinibir sensor violação"), -229),
        DISP(actSensorPortasInib, QT_TR_NOOP("Inibir sensor portas"), 246),
        DISP(actSensorPortasDesinib, QT_TR_NOOP("Desinibir sensor portas"), -246),
        DISP(actSensorPortaMotoristaInib, QT_TR_NOOP("Inibir sensor porta motorista"), 247),
        DISP(actSensorPortaMotoristaDesinib, QT_TR_NOOP("Desinibir sensor porta motorista"), -247),
        DISP(actSensorPortaCaronaInib, QT_TR_NOOP("Inibir sensor porta carona"), 248),
        DISP(actSensorPortaCaronaDesinib, QT_TR_NOOP("Desinibir sensor porta carona"), -248),
        DISP(actSensorBauInib, QT_TR_NOOP("Inibir sensor baú"), 249),
        DISP(actSensorBauDesinib, QT_TR_NOOP("Desinibir sensor baú"), -249),
        DISP(actSensorBauLateralInib, QT_TR_NOOP("Inibir sensor baú lateral"), 250),
        DISP(actSensorBauLateralDesinib, QT_TR_NOOP("Desinibir sensor baú lateral"), -250),
        DISP(actSensorBauTraseiroInib, QT_TR_NOOP("Inibir sensor baú traseiro"), 251),
        DISP(actSensorBauTraseiroDesinib, QT_TR_NOOP("Desinibir sensor baú traseiro"), -251),
        DISP(actSensorJanelasInib, QT_TR_NOOP("Inibir sensor janelas"), 207),
        DISP(actSensorJanelasDesinib, QT_TR_NOOP("Desinibir sensor janelas"), -207),
        DISP(actSensorTampaCombustivelInib, QT_TR_NOOP("Inibir sensor tampa combustí\u00AD" "vel"), 206),
        DISP(actSensorTampaCombustivelDesinib, QT_TR_NOOP("Desinibir sensor tampa combustí\u00AD" "vel"), -206),
    };
    criarDispositivos(this, TABELA);
}

void sMenuDeFuncoes::criarAcoesModoSeguro()
{
    static const EntradaDispositivo TABELA[] = {
        DISP(actSireneModoSeguroOn, QT_TR_NOOP("Ativar sirene"), 240),
        DISP(actSireneModoSeguroOff, QT_TR_NOOP("Desativar sirene"), -240),
        DISP(actBloqueioMasterModoSeguroOn, QT_TR_NOOP("Ativar bloqueio master"), 197),
        DISP(actBloqueioMasterModoSeguroOff, QT_TR_NOOP("Desativar bloqueio master"), -197),
        DISP(actBloqueioFreioCarretaModoSeguroOn, QT_TR_NOOP("Ativar bloqueio de freio da carreta"), 228),
        DISP(actBloqueioFreioCarretaModoSeguroOff, QT_TR_NOOP("Desativar bloqueio de freio da carreta"), -228),
        DISP(actTrava5RodaModoSeguroOn, QT_TR_NOOP("Ativar trava de quinta roda"), 245),
        DISP(actTrava5RodaModoSeguroOff, QT_TR_NOOP("Desativar trava de quinta roda"), -245),
        DISP(actTravaBauModoSeguroOn, QT_TR_NOOP("Ativar trava baú"), 252),
        DISP(actTravaBauModoSeguroOff, QT_TR_NOOP("Desativar trava baú"), -252),
        DISP(actTravaBauLateralModoSeguroOn, QT_TR_NOOP("Ativar trava baú lateral"), 253),
        DISP(actTravaBauLateralModoSeguroOff, QT_TR_NOOP("Desativar trava baú lateral"), -253),
        DISP(actTravaBauTraseiroModoSeguroOn, QT_TR_NOOP("Ativar trava baú traseira"), 254),
        DISP(actTravaBauTraseiroModoSeguroOff, QT_TR_NOOP("Desativar trava baú traseira"), -254),
        DISP(actBuzzerModoSeguroOn, QT_TR_NOOP("Ativar buzzer"), 232),
        DISP(actBuzzerModoSeguroOff, QT_TR_NOOP("Desativar buzzer"), -232),
        DISP(actPiscaModoSeguroOn, QT_TR_NOOP("Ativar pisca"), 233),
        DISP(actPiscaModoSeguroOff, QT_TR_NOOP("Desativar pisca"), -233),
        DISP(actTodasSaidasModoSeguroOn, QT_TR_NOOP("Ativar todas as saí\u00AD" "das"), 0),
        DISP(actTodasSaidasModoSeguroOff, QT_TR_NOOP("Desativar todas as saí\u00AD" "das"), 0),
        DISP(actViolacaoPainelModoSeguroOn, QT_TR_NOOP("Ativar violação de painel"), 231),
        DISP(actViolacaoPainelModoSeguroOff, QT_TR_NOOP("Desativar violação de painel"), -231),
        DISP(actSensorCapoModoSeguroOn, QT_TR_NOOP("Ativar sensor de capô"), 243),
        DISP(actSensorCapoModoSeguroOff, QT_TR_NOOP("Desativar sensor de capô"), -243),
        DISP(actBracoArticuladoModoSeguroOn, QT_TR_NOOP("Ativar sensor de braço articulado"), 242),
        DISP(actBracoArticuladoModoSeguroOff, QT_TR_NOOP("Desativar sensor de braço articulado"), -242),
        DISP(actDesengateModoSeguroOn, QT_TR_NOOP("Ativar desengate"), 241),
        DISP(actDesengateModoSeguroOff, QT_TR_NOOP("Desativar desengate"), -241),
        DISP(actDesengateBitremModoSeguroOn, QT_TR_NOOP("Ativar desengate bitrem"), 196),
        DISP(actDesengateBitremModoSeguroOff, QT_TR_NOOP("Desativar desengate bitrem"), -196),
        DISP(actDesengateCarretaModoSeguroOn, QT_TR_NOOP("Ativar desengate de carreta"), 227),
        DISP(actDesengateCarretaModoSeguroOff, QT_TR_NOOP("Desativar desengate de carreta"), -227),
        DISP(actSensorViolacaoModoSeguroOn, QT_TR_NOOP("Ativar sensor violação"), 229),
        DISP(actSensorViolacaoModoSeguroOff, QT_TR_NOOP("Desativar sensor violação"), -229),
        DISP(actSensorPortasModoSeguroOn, QT_TR_NOOP("Ativar sensor portas"), 246),
        DISP(actSensorPortasModoSeguroOff, QT_TR_NOOP("Desativar sensor portas"), -246),
        DISP(actSensorPortaMotoristaModoSeguroOn, QT_TR_NOOP("Ativar sensor porta motorista"), 247),
        DISP(actSensorPortaMotoristaModoSeguroOff, QT_TR_NOOP("Desativar sensor porta motorista"), -247),
        DISP(actSensorPortaCaronaModoSeguroOn, QT_TR_NOOP("Ativar sensor porta carona"), 248),
        DISP(actSensorPortaCaronaModoSeguroOff, QT_TR_NOOP("Desativar sensor porta carona"), -248),
        DISP(actSensorBauModoSeguroOn, QT_TR_NOOP("Ativar sensor baú"), 249),
        DISP(actSensorBauModoSeguroOff, QT_TR_NOOP("Desativar sensor baú"), -249),
        DISP(actSensorBauLateralModoSeguroOn, QT_TR_NOOP("Ativar sensor baú lateral"), 250),
        DISP(actSensorBauLateralModoSeguroOff, QT_TR_NOOP("Desativar sensor baú lateral"), -250),
        DISP(actSensorBauTraseiroModoSeguroOn, QT_TR_NOOP("Ativar sensor baú traseiro"), 251),
        DISP(actSensorBauTraseiroModoSeguroOff, QT_TR_NOOP("Desativar sensor baú traseiro"), -251),
        DISP(actSensorJanelasModoSeguroOn, QT_TR_NOOP("Ativar sensor janelas"), 207),
        DISP(actSensorJanelasModoSeguroOff, QT_TR_NOOP("Desativar sensor janelas"), -207),
        DISP(actSensorTampaCombustivelModoSeguroOn, QT_TR_NOOP("Ativar sensor tampa de combustí\u00AD" "vel"), 206),
        DISP(actSensorTampaCombustivelModoSeguroOff, QT_TR_NOOP("Desativar sensor tampa de combustí\u00AD" "vel"),
             -206),
        DISP(actTodasEntradasModoSeguroOn, QT_TR_NOOP("Ativar todas as entradas"), 0),
        DISP(actTodasEntradasModoSeguroOff, QT_TR_NOOP("Desativar todas as entradas"), 0),
    };
    criarDispositivos(this, TABELA);
}
