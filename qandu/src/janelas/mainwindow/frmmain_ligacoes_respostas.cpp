// Answer wiring: every answer signal of the decoder reaches each window that can have asked,
// the main window and the client state, on the member of the same name or of the name given
// where the two differ. Answers with one receiver are grouped by that receiver; answers with
// several follow, each with its receivers first to last, since they run in that order.
#include "mainwindow/frmmain.h"

#include "admin/frmcadgrupocomando.h"
#include "admin/frmcadgrupoveiculos.h"
#include "admin/frmcadlogin.h"
#include "admin/frmcancelarcomando.h"
#include "admin/frmconfig.h"
#include "admin/frmnotificacaovorlak.h"
#include "alerts/frmcadevento.h"
#include "alerts/frmcadeventodlv.h"
#include "alerts/frmcadeventohorvalinta.h"
#include "alerts/frmcadeventomelqurdalight.h"
#include "alerts/frmcadeventoqb900.h"
#include "alerts/frmcadeventovorlakcaminhoneiro.h"
#include "alerts/frmcadeventovuzer.h"
#include "state/cliconf.h"
#include "drivers/frmassociarmotoristasgrupos.h"
#include "drivers/frmcadgrpmotorista.h"
#include "drivers/frmcadmotorista.h"
#include "drivers/frmembarquemultiplosmotoristas.h"
#include "drivers/frmregrasxmotgrupo.h"
#include "drivingtime/frmcadgrupoferiado.h"
#include "drivingtime/frmcadgrupotdparametros.h"
#include "drivingtime/frmcadtipomacrokx71.h"
#include "drivingtime/frmrelatoriostdgerados.h"
#include "drivingtime/frmrotinasagendadas.h"
#include "geo/frmcadarea.h"
#include "geo/frmcadareaonline.h"
#include "geo/frmcadgrupo.h"
#include "geo/frmcadpontoreferencia.h"
#include "geo/frmcadrota.h"
#include "geo/frmconfiggrupoponto.h"
#include "geo/frmlayoutponto.h"
#include "guidance/frmcadfrase.h"
#include "guidance/frmcadrotaembarcada.h"
#include "guidance/frmrotogramafalado.h"
#include "keypad/frmcadlayoutavl.h"
#include "keypad/frmcadlayoutmacro.h"
#include "keypad/frmcadlayoutmacrokx71.h"
#include "keypad/frmcadlayoutteclado.h"
#include "keypad/frmcadmacrokx71.h"
#include "keypad/frmcadsequenciamacrokx71.h"
#include "keypad/frmcadtecladowrp8.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "map/frmconfigurariconeveiculo.h"
#include "map/frmlocalizarendereco.h"
#include "map/smapa.h"
#include "monitor/tabelamonitor.h"
#include "onboard/frmcadacaoembarcada.h"
#include "onboard/frmcadacaoembarcadadetalheqb900.h"
#include "onboard/frmcadacaoembarcadaqb900.h"
#include "onboard/frmcadlayoutacaoembarcadaqb900.h"
#include "onboardareas/frmcadareaymr.h"
#include "onboardareas/frmcadgrupoareasymr.h"
#include "onboardareas/frmcadsequenciapontos.h"
#include "onboardareas/frmconfiggrupoareasymr.h"
#include "onboardareas/frmlayoutareasymr.h"
#include "onboardareas/frmrelatorioacaoembarcadaymr.h"
#include "reports/frmlog.h"
#include "reports/frmrelatorioimagens.h"
#include "reports/frmsenha.h"
#include "vehicle/frmveiculo.h"

#define RESPOSTA(receptor, Classe, sinal) connect(cmd, &comandos::sinal, receptor, &Classe::sinal)
#define RESPOSTA_COMO(receptor, Classe, sinal, membro) connect(cmd, &comandos::sinal, receptor, &Classe::membro)

// Made as soon as the dialog exists, so these receivers come first.
void frmMain::ligarRespostasRotaEmbarcada()
{
    // frmCadRotaEmbarcada.
    RESPOSTA(cadRotaEmbarcada, frmCadRotaEmbarcada, getRotasEmbarcadasOk);
    RESPOSTA(cadRotaEmbarcada, frmCadRotaEmbarcada, delRotasEmbarcadasOk);
    RESPOSTA(cadRotaEmbarcada, frmCadRotaEmbarcada, embarcarRotaOk);
    RESPOSTA(cadRotaEmbarcada, frmCadRotaEmbarcada, desembarcarRotaOk);
    RESPOSTA_COMO(cadRotaEmbarcada, frmCadRotaEmbarcada, comandoRecusado, embarqueOK);
    // The save answer setRotasEmbarcadasOk has no receiver.
}

// Made as soon as the dialog exists, so these receivers come first.
void frmMain::ligarRespostasCadAreaOnline()
{
    // FrmCadAreaOnline.
    RESPOSTA(cadAreaOnline, FrmCadAreaOnline, getPontosAreaOk);
    RESPOSTA(cadAreaOnline, FrmCadAreaOnline, getRotogramaEmbarqueOk);
    RESPOSTA(cadAreaOnline, FrmCadAreaOnline, getAreasYmrOk);
    RESPOSTA(cadAreaOnline, FrmCadAreaOnline, getAreasOk);
    RESPOSTA(cadAreaOnline, FrmCadAreaOnline, getAreaCircularOk);
    RESPOSTA(cadAreaOnline, FrmCadAreaOnline, autenticacaoAreaOnlineOk);
}

// Made as soon as the dialog exists, so these receivers come first.
void frmMain::ligarRespostasRotogramaFalado()
{
    // frmRotogramaFalado.
    RESPOSTA(rotogramaFalado, frmRotogramaFalado, iuLayoutRotogramaOk);
    RESPOSTA(rotogramaFalado, frmRotogramaFalado, getPontosAreasRotogramaOk);
    RESPOSTA(rotogramaFalado, frmRotogramaFalado, getAreasYmrOk);
    RESPOSTA(rotogramaFalado, frmRotogramaFalado, getPontosReferenciaOk);
    RESPOSTA(rotogramaFalado, frmRotogramaFalado, comandoAceito);
    RESPOSTA(rotogramaFalado, frmRotogramaFalado, getAreaSetasOK);
    RESPOSTA(rotogramaFalado, frmRotogramaFalado, getAreasOk);
    RESPOSTA(rotogramaFalado, frmRotogramaFalado, getAreaCircularOk);
    RESPOSTA(rotogramaFalado, frmRotogramaFalado, autenticacaoAreaSetasOk);
    RESPOSTA_COMO(rotogramaFalado, frmRotogramaFalado, getRotogramasOk, ackGetRotogramas);
    RESPOSTA_COMO(rotogramaFalado, frmRotogramaFalado, getMensagensRotogramasOk, ackGetMensagensRotogramas);
    RESPOSTA_COMO(rotogramaFalado, frmRotogramaFalado, getGruposRotogramaOk, ackGetGruposRotograma);
    RESPOSTA_COMO(rotogramaFalado, frmRotogramaFalado, iuGrupoRotogramaOk, iuGrupoOk);
}

// Made as soon as the dialog exists, so these receivers come first.
void frmMain::ligarRespostasNotificacaoVorlak()
{
    // frmNotificacaoVorlak.
    RESPOSTA(notificacaoVorlak, frmNotificacaoVorlak, insereNotificacaoVorlak);
    RESPOSTA(notificacaoVorlak, frmNotificacaoVorlak, insereNotificacoesVorlak);
    RESPOSTA(notificacaoVorlak, frmNotificacaoVorlak, removeNotificacaoVorlak);
    RESPOSTA(notificacaoVorlak, frmNotificacaoVorlak, getNotificacaoVorlakOk);
}

void frmMain::ligarRespostas()
{
    frmCadRota* rota = mapaMonitor->getCadRota();
    frmCadArea* area = mapaMonitor->getCadArea();
    frmCadPontoReferencia* ponto = mapaMonitor->getCadPontoReferencia();
    frmCadAreaYmr* areaYmr = mapaMonitor->getCadAreaYmr();
    frmLocalizarEndereco* endereco = mapaMonitor->getLocalizarEndereco();

    // Login, command outcomes and pushed events.
    RESPOSTA_COMO(this, frmMain, habilitarChat, habilitaChat);
    RESPOSTA(this, frmMain, tratarConfiguracoesLogin);
    RESPOSTA(this, frmMain, notificarLookAndFeel);
    RESPOSTA(this, frmMain, loginAceito);
    RESPOSTA(this, frmMain, loginRecusado);
    RESPOSTA(this, frmMain, loginProgresso);
    RESPOSTA(this, frmMain, comandoRecusado);
    RESPOSTA(this, frmMain, comandoComErro);
    RESPOSTA(this, frmMain, comandoAceito);
    RESPOSTA(this, frmMain, novoEvento);
    RESPOSTA(this, frmMain, iniciarSegundaConexao);
    RESPOSTA(this, frmMain, loginFinalizado);
    RESPOSTA(this, frmMain, progresso);

    // The main window itself.
    RESPOSTA(this, frmMain, getNotasOk);
    RESPOSTA(this, frmMain, relatorioMensagensOk);
    RESPOSTA(this, frmMain, relatorioOperacaoOk);
    RESPOSTA(this, frmMain, relatorioLoginOnlineOk);
    RESPOSTA(this, frmMain, getLayoutAtualWrp8Ok);
    RESPOSTA(this, frmMain, getLayoutZolbAtualOk);
    RESPOSTA(this, frmMain, getLayoutAtualAvlOk);
    RESPOSTA(this, frmMain, getMacroKx71AtualOk);
    RESPOSTA(this, frmMain, getLayoutAtualMacroKx71Ok);
    RESPOSTA(this, frmMain, loginVeiculosOk);
    RESPOSTA(this, frmMain, getLayoutAcaoEmbarcadaAtualQb900Ok);
    RESPOSTA_COMO(this, frmMain, sig_relatorioVeiculosPanicoTeste, relatorioVeiculosPanicoTeste);

    // Monitor table.
    RESPOSTA(tbMonitor, tabelaMonitor, enableUpdateGrid);
    RESPOSTA(tbMonitor, tabelaMonitor, disableUpdateGrid);
    RESPOSTA(tbMonitor, tabelaMonitor, getLayoutRotogramaOK);
    RESPOSTA(tbMonitor, tabelaMonitor, getLayoutGruposPontoAtualOk);

    // Map.
    RESPOSTA(mapaMonitor, sMapa, carregarRelatorioPosicoes);
    RESPOSTA(mapaMonitor, sMapa, getAreaMinimaOk);
    RESPOSTA(mapaMonitor, sMapa, getPontosRotaOk);
    RESPOSTA_COMO(mapaMonitor, sMapa, inserirAreaOk, ocultarArea);
    RESPOSTA_COMO(mapaMonitor, sMapa, inserirPontoReferenciaOk, ocultarPontoReferencia);
    RESPOSTA_COMO(mapaMonitor, sMapa, inserirAtualizarAreasYmrOk, ocultarAreaYmr);

    // frmLocalizarEndereco.
    RESPOSTA(endereco, frmLocalizarEndereco, getMapaEnderecoOk);

    // frmVeiculo.
    RESPOSTA(veiculo, frmVeiculo, senhaOfflineOk);
    RESPOSTA(veiculo, frmVeiculo, getMotoristaOk);
    RESPOSTA_COMO(veiculo, frmVeiculo, sig_estadoVeiculoPanicoTeste, slot_estadoVeiculoPanicoTeste);
    RESPOSTA(veiculo, frmVeiculo, requestUpdateOccurrences);
    RESPOSTA(veiculo, frmVeiculo, decodificaSenhaOk);
    RESPOSTA(veiculo, frmVeiculo, contraSenhaOk);
    RESPOSTA(veiculo, frmVeiculo, getSenhaMotoristaPadraoOk);
    RESPOSTA(veiculo, frmVeiculo, decodificaSenhaWrp8Ok);
    RESPOSTA(veiculo, frmVeiculo, decodificaSenhaVORMDTOk);
    RESPOSTA(veiculo, frmVeiculo, gerarContraSenhaVORMDTOk);
    RESPOSTA(veiculo, frmVeiculo, decodificaSenhaHy730Ok);
    RESPOSTA(veiculo, frmVeiculo, gerarContraSenhaHy730Ok);

    // frmCadEvento.
    RESPOSTA(cadEvento, frmCadEvento, getAssociacaoEventoVeiculoOk);

    // frmCadEventoQb900.
    RESPOSTA(cadEventoQb900, frmCadEventoQb900, getAssociacaoEventoVeiculoQb900Ok);

    // frmCadEventoDlv.
    RESPOSTA(cadEventoDlv, frmCadEventoDlv, getAssociacaoEventoVeiculoDlvOk);

    // frmCadEventoHorvalinta.
    RESPOSTA(cadEventoHorvalinta, frmCadEventoHorvalinta, getAssociacaoEventoVeiculoHorvalintaOk);

    // frmCadEventoMelqurdaLight.
    RESPOSTA(cadEventoMelqurdaLight, frmCadEventoMelqurdaLight, getAssociacaoEventoVeiculoMelqurdaLightOk);

    // frmCadEventoVuzer.
    RESPOSTA(cadEventoVuzer, frmCadEventoVuzer, getAssociacaoEventoVeiculoVuzerOk);

    // frmCadEventoVorlakCaminhoneiro.
    RESPOSTA(cadEventoVorlakCaminhoneiro, frmCadEventoVorlakCaminhoneiro, getAssociacaoEventoVeiculoVorlakCaminhoneiroOk);

    // frmCadLayoutTeclado.
    RESPOSTA(cadLayoutTeclado, frmCadLayoutTeclado, getDetalhesLayoutTecladoOk);
    RESPOSTA(cadLayoutTeclado, frmCadLayoutTeclado, getLayoutTecladoOk);
    RESPOSTA(cadLayoutTeclado, frmCadLayoutTeclado, atualizarLayoutTecladoOk);

    // frmCadLayoutMacro.
    RESPOSTA(cadLayoutMacro, frmCadLayoutMacro, insLayoutMacroOk);
    RESPOSTA(cadLayoutMacro, frmCadLayoutMacro, getLayoutMacroOk);
    RESPOSTA(cadLayoutMacro, frmCadLayoutMacro, getLayoutMacroDetalheOk);

    // frmCadLayoutAvl.
    RESPOSTA(cadLayoutAvl, frmCadLayoutAvl, insLayoutAvlOk);
    RESPOSTA(cadLayoutAvl, frmCadLayoutAvl, getLayoutAvlOk);
    RESPOSTA(cadLayoutAvl, frmCadLayoutAvl, getDetalheLayoutAvlOk);

    // frmCadMacroKx71.
    RESPOSTA(cadMacroKx71, frmCadMacroKx71, insMacroKx71Ok);
    RESPOSTA(cadMacroKx71, frmCadMacroKx71, delMacroOk);
    RESPOSTA(cadMacroKx71, frmCadMacroKx71, getDetalheMacroKx71Ok);

    // frmCadGrupoTDParametros.
    RESPOSTA(cadGrupoTDParametros, frmCadGrupoTDParametros, getRegrasTempoDirecaoOk);
    RESPOSTA_COMO(cadGrupoTDParametros, frmCadGrupoTDParametros, inserirAtualizarRegraTempoDirecaoOK,
                  insereAtualizaRegraTempoDirecaoOK);
    RESPOSTA_COMO(cadGrupoTDParametros, frmCadGrupoTDParametros, atualizarRegraTempoDirecaoOK,
                  atualizaRegraTempoDirecaoOK);
    RESPOSTA_COMO(cadGrupoTDParametros, frmCadGrupoTDParametros, alterarRegraTempoDirecaoAtivaOK,
                  alteraRegraTempoDirecaoAtivaOK);

    // frmCadFrase: one window for the whole run, so the phrases reach it directly.
    RESPOSTA(cadFrase, frmCadFrase, getFraseOk);

    // frmCadGrupoFeriado; the holiday tables' own answer reaches it through the cache.
    RESPOSTA_COMO(cadGrupoFeriado, frmCadGrupoFeriado, getFeriadosOk, getFeriadosOK);
    RESPOSTA(cadGrupoFeriado, frmCadGrupoFeriado, insereAtualizaGrupoFeriadoOK);

    // frmRotinasAgendadas.
    RESPOSTA_COMO(rotinasAgendadas, frmRotinasAgendadas, inserirAtualizarRotinaAgendadaOK,
                  insereAtualizaRotinaAgendadaOK);
    RESPOSTA_COMO(rotinasAgendadas, frmRotinasAgendadas, getRotinasAgendadasOK, getRotinasAgendadasTDok);

    // frmRelatoriosTDgerados.
    RESPOSTA(relatoriosTDgerados, frmRelatoriosTDgerados, getRelatoriosTDgeradosOK);

    // frmRegrasXMotGrupo.
    RESPOSTA(regrasXMotGrupo, frmRegrasXMotGrupo, getRegrasTDOk);
    RESPOSTA_COMO(regrasXMotGrupo, frmRegrasXMotGrupo, carregarGrupoVeiculosRegra1Ok, carregarGrupoRegra1Ok);
    RESPOSTA_COMO(regrasXMotGrupo, frmRegrasXMotGrupo, carregarGrupoVeiculosRegra2Ok, carregarGrupoRegra2Ok);
    RESPOSTA(regrasXMotGrupo, frmRegrasXMotGrupo, insertGrupoRegraOk);

    // frmCadLayoutMacroKx71.
    RESPOSTA(cadLayoutMacroKx71, frmCadLayoutMacroKx71, insLayoutKx71Ok);
    RESPOSTA(cadLayoutMacroKx71, frmCadLayoutMacroKx71, blockLayoutKx71Ok);

    // frmCadSequenciaMacroKx71.
    RESPOSTA(cadSequenciaMacroKx71, frmCadSequenciaMacroKx71, uploadSequenciaMacroKx71Ok);
    RESPOSTA(cadSequenciaMacroKx71, frmCadSequenciaMacroKx71, getDetalheSequenciaMacroKx71Ok);
    RESPOSTA(cadSequenciaMacroKx71, frmCadSequenciaMacroKx71, embarcarSequenciaMacroKx71Ok);
    RESPOSTA(cadSequenciaMacroKx71, frmCadSequenciaMacroKx71, desembarcarSequenciaMacroKx71Ok);

    // frmCadTecladoWrp8.
    RESPOSTA(cadTecladoWrp8, frmCadTecladoWrp8, excluirLayoutWrp8Ok);
    RESPOSTA(cadTecladoWrp8, frmCadTecladoWrp8, atualizarTecladoWrp8Ok);
    RESPOSTA(cadTecladoWrp8, frmCadTecladoWrp8, buscarVeiculosEmbarcadosWrp8Ok);

    // frmCadAcaoEmbarcada.
    RESPOSTA(cadAcaoEmbarcada, frmCadAcaoEmbarcada, getAcaoEmbarcadaOk);
    RESPOSTA(cadAcaoEmbarcada, frmCadAcaoEmbarcada, getAcaoEmbarcadaDetalheOk);
    RESPOSTA(cadAcaoEmbarcada, frmCadAcaoEmbarcada, insAcaoEmbarcadaOk);
    RESPOSTA(cadAcaoEmbarcada, frmCadAcaoEmbarcada, excluirAcaoEmbarcadaOk);

    // frmCadAcaoEmbarcadaQb900.
    RESPOSTA(cadAcaoEmbarcadaQb900, frmCadAcaoEmbarcadaQb900, insAcaoEmbarcadaQb900Ok);
    RESPOSTA(cadAcaoEmbarcadaQb900, frmCadAcaoEmbarcadaQb900, getAcaoEmbarcadaDetalheQb900Ok);

    // frmCadLayoutAcaoEmbarcadaQb900.
    RESPOSTA(cadLayoutAcaoEmbarcadaQb900, frmCadLayoutAcaoEmbarcadaQb900, getLayoutAcaoEmbarcadaQb900Ok);
    RESPOSTA(cadLayoutAcaoEmbarcadaQb900, frmCadLayoutAcaoEmbarcadaQb900, getLayoutAcaoEmbarcadaDetalheQb900Ok);

    // frmCadGrupoAreasYMR.
    RESPOSTA(cadGrupoAreasYMR, frmCadGrupoAreasYMR, inserirGrupoAreasYmrOk);

    // frmLayoutAreasYmr.
    RESPOSTA(layoutAreasYmr, frmLayoutAreasYmr, getLayoutsGrupoAreasYmrOk);
    RESPOSTA(layoutAreasYmr, frmLayoutAreasYmr, getDetalheLayoutGrupoAreasYmrOk);

    // frmCadSequenciaPontos.
    RESPOSTA(cadSequenciaPontos, frmCadSequenciaPontos, embarcarSequenciaPontosYmrOk);

    // frmRelatorioAcaoEmbarcadaYmr.
    RESPOSTA(relatorioAcaoEmbarcadaYmr, frmRelatorioAcaoEmbarcadaYmr, getAcaoEmbarcadaAtualQb900Ok);

    // frmCadGrupo.
    RESPOSTA(cadGrupo, frmCadGrupo, inserirGrupoOk);
    RESPOSTA(cadGrupo, frmCadGrupo, embarcarGrupoPontosMultiOk);
    RESPOSTA(cadGrupo, frmCadGrupo, desembarcarGrupoPontosMultiOk);

    // frmLayoutPonto.
    RESPOSTA(layoutPonto, frmLayoutPonto, getDetalheLayoutGrupoPontoOk);

    // frmCadMotorista.
    RESPOSTA(cadMotorista, frmCadMotorista, getListaMotoristasOk);
    RESPOSTA(cadMotorista, frmCadMotorista, inserirAtualizarMotoristaOk);
    RESPOSTA(cadMotorista, frmCadMotorista, getDetalheMotoristaOk);

    // frmEmbarqueMultiplosMotoristas.
    RESPOSTA(embarqueMultiplosMotoristas, frmEmbarqueMultiplosMotoristas, comandoAceitoEmbarqueMotoristaMultiplo);

    // frmCadTipoMacroKx71.
    RESPOSTA(cadTipoMacroKx71, frmCadTipoMacroKx71, getTiposTempoDirecaoOk);

    // frmCadLogin.
    RESPOSTA(cadLogin, frmCadLogin, getAssociacaoLoginVeiculoOk);
    RESPOSTA(cadLogin, frmCadLogin, carregarFilhosGruposVeiculosOk);
    RESPOSTA(cadLogin, frmCadLogin, carregarGrupoVeiculosLoginOk);
    RESPOSTA(cadLogin, frmCadLogin, carregarGrupoVeiculosSelecionadosLoginOk);

    // frmCadGrupoVeiculos.
    RESPOSTA(cadGrupoVeiculos, frmCadGrupoVeiculos, carregarVeiculosGruposVeiculosOk);
    RESPOSTA(cadGrupoVeiculos, frmCadGrupoVeiculos, carregarVeiculosGruposVeiculosSelecionadosOk);
    RESPOSTA(cadGrupoVeiculos, frmCadGrupoVeiculos, checkloginsOk);

    // frmCancelarComando.
    RESPOSTA(cancelarComando, frmCancelarComando, getComandosPendentesOk);
    RESPOSTA(cancelarComando, frmCancelarComando, cancelarComandoOk);

    // frmCadGrupoComando.
    RESPOSTA(cadGrupoComando, frmCadGrupoComando, inserirGrupoComandoOk);
    RESPOSTA(cadGrupoComando, frmCadGrupoComando, getGrupoComandoOk);

    // frmConfig.
    RESPOSTA(janConfig, frmConfig, getConfTempoExpOk);

    // frmRelatorioImagens.
    RESPOSTA(relatorioImagens, frmRelatorioImagens, getListaPosImagemOk);
    RESPOSTA(relatorioImagens, frmRelatorioImagens, requisistarImagemOk);

    // frmConfigurarIconeVeiculo.
    RESPOSTA(configurarIconeVeiculo, frmConfigurarIconeVeiculo, configurarCorIconeVeiculosOk);

    // Relays of the client state for dialogs created on demand.
    RESPOSTA(conf, cliConf, getMensagensKx61Ok);
    RESPOSTA(conf, cliConf, getJustificativaTempoDirecaoOk);
    RESPOSTA(conf, cliConf, getTiposTempoDirecaoOk);
    RESPOSTA(conf, cliConf, getMacrosAjusteOk);
    RESPOSTA(conf, cliConf, getAusenciaOk);
    RESPOSTA(conf, cliConf, getJustificativasAusenciaOk);
    RESPOSTA(conf, cliConf, getMensagensZolbOk);
    RESPOSTA(conf, cliConf, inserirEventoOk);
    RESPOSTA(conf, cliConf, excluirEventoOk);
    RESPOSTA(conf, cliConf, atualizarEventoOk);
    RESPOSTA(conf, cliConf, associarEventoVeiculoOk);
    RESPOSTA(conf, cliConf, getMensagensKx71Ok);
    RESPOSTA(conf, cliConf, inserirEventoHorvalintaOk);
    RESPOSTA(conf, cliConf, atualizarEventoHorvalintaOk);
    RESPOSTA(conf, cliConf, excluirEventoDlvOk);
    RESPOSTA(conf, cliConf, inserirEventoMelqurdaLightOk);
    RESPOSTA(conf, cliConf, atualizarEventoMelqurdaLightOk);
    RESPOSTA(conf, cliConf, inserirEventoVorlakCaminhoneiroOk);
    RESPOSTA(conf, cliConf, atualizarEventoVorlakCaminhoneiroOk);
    RESPOSTA(conf, cliConf, inserirEventoDlvOk);
    RESPOSTA(conf, cliConf, atualizarEventoDlvOk);
    RESPOSTA(conf, cliConf, associarEventoVeiculoDlvOk);
    RESPOSTA_COMO(conf, cliConf, excluirEventoHorvalintaOk, excluirEventoDlvOk);
    RESPOSTA_COMO(conf, cliConf, excluirEventoMelqurdaLightOk, excluirEventoDlvOk);
    RESPOSTA_COMO(conf, cliConf, excluirEventoVorlakCaminhoneiroOk, excluirEventoDlvOk);
    RESPOSTA_COMO(conf, cliConf, excluirEventoVuzerOk, excluirEventoDlvOk);
    RESPOSTA_COMO(conf, cliConf, associarEventoVeiculoHorvalintaOk, associarEventoVeiculoDlvOk);
    RESPOSTA_COMO(conf, cliConf, associarEventoVeiculoMelqurdaLightOk, associarEventoVeiculoDlvOk);
    RESPOSTA_COMO(conf, cliConf, associarEventoVeiculoVorlakCaminhoneiroOk, associarEventoVeiculoDlvOk);
    RESPOSTA_COMO(conf, cliConf, associarEventoVeiculoVuzerOk, associarEventoVeiculoDlvOk);
    RESPOSTA_COMO(conf, cliConf, inserirEventoVuzerOk, inserirEventoDlvOk);
    RESPOSTA_COMO(conf, cliConf, atualizarEventoVuzerOk, atualizarEventoDlvOk);

    // frmCadGrpMotorista.
    connect(cmd, &comandos::grupoMotoristaOk, cadGrpMotorista,
            qOverload<uint16_t, uint16_t>(&frmCadGrpMotorista::getListaGrpMotoristas));

    // Answers with several receivers, first to last.
    // comandoRecusado
    // frmCadRotaEmbarcada: made with the dialog
    // frmMain: with the login signals
    RESPOSTA(cadEventoDlv, frmCadEventoDlv, comandoRecusado);
    RESPOSTA(cadEventoQb900, frmCadEventoQb900, comandoRecusado);
    RESPOSTA(cadTecladoWrp8, frmCadTecladoWrp8, comandoRecusado);
    RESPOSTA(tbMonitor, tabelaMonitor, comandoRecusado);
    RESPOSTA(configurarIconeVeiculo, frmConfigurarIconeVeiculo, comandoRecusado);
    // comandoAceito
    // frmRotogramaFalado: made with the dialog
    // frmMain: with the login signals
    RESPOSTA(cadTipoMacroKx71, frmCadTipoMacroKx71, comandoAceito);
    RESPOSTA(senha, frmSenha, comandoAceito);
    RESPOSTA(cadLayoutAcaoEmbarcadaQb900, frmCadLayoutAcaoEmbarcadaQb900, comandoAceito);
    RESPOSTA(cadMotorista, frmCadMotorista, comandoAceito);
    // getPontosAreaOk
    // FrmCadAreaOnline: made with the dialog
    RESPOSTA(mapaMonitor, sMapa, getPontosAreaOk);
    // getAreasYmrOk
    // FrmCadAreaOnline: made with the dialog
    // frmRotogramaFalado: made with the dialog
    RESPOSTA(cadAcaoEmbarcadaQb900, frmCadAcaoEmbarcadaQb900, getAreasYmrOk);
    RESPOSTA(areaYmr, frmCadAreaYmr, getAreasYmrOk);
    // getAreasOk
    // FrmCadAreaOnline: made with the dialog
    // frmRotogramaFalado: made with the dialog
    RESPOSTA(area, frmCadArea, getAreasOk);
    // getAreaCircularOk
    // FrmCadAreaOnline: made with the dialog
    // frmRotogramaFalado: made with the dialog
    // getPontosReferenciaOk
    // frmRotogramaFalado: made with the dialog
    RESPOSTA(ponto, frmCadPontoReferencia, getPontosReferenciaOk);
    // getGrupoOk
    RESPOSTA(tbMonitor, tabelaMonitor, getGrupoOk);
    RESPOSTA(cadGrupo, frmCadGrupo, getGrupoOk);
    RESPOSTA(layoutPonto, frmLayoutPonto, getGrupoOk);
    // getRotasOk
    RESPOSTA(tbMonitor, tabelaMonitor, getRotasOk);
    RESPOSTA(rota, frmCadRota, getRotasOk);
    // getPontoReferenciaOk
    RESPOSTA(tbMonitor, tabelaMonitor, getPontoReferenciaOk);
    RESPOSTA(relatorioImagens, frmRelatorioImagens, getPontoReferenciaOk);
    // getSequenciaMacroKx71Ok
    RESPOSTA(tbMonitor, tabelaMonitor, getSequenciaMacroKx71Ok);
    RESPOSTA(cadSequenciaMacroKx71, frmCadSequenciaMacroKx71, getSequenciaMacroKx71Ok);
    // reportOk
    RESPOSTA(tbMonitor, tabelaMonitor, reportOk);
    RESPOSTA(mapaMonitor, sMapa, reportOk);
    RESPOSTA(endereco, frmLocalizarEndereco, reportOk);
    RESPOSTA(veiculo, frmVeiculo, reportOk);
    RESPOSTA(log, frmLog, reportOk);
    // getLayoutWrp8Ok
    RESPOSTA(cadTecladoWrp8, frmCadTecladoWrp8, getLayoutWrp8Ok);
    RESPOSTA(cadEventoVorlakCaminhoneiro, frmCadEventoVorlakCaminhoneiro, getLayoutWrp8Ok);
    RESPOSTA(this, frmMain, getLayoutWrp8Ok);
    // getDetalhesLayoutWrp8Ok
    connect(cmd, qOverload<uint16_t, QStringList, QStringList, QStringList>(&comandos::getDetalhesLayoutWrp8Ok),
            cadTecladoWrp8, &frmCadTecladoWrp8::getDetalhesLayoutWrp8Ok);
    connect(cmd, qOverload<uint16_t, QStringList, QStringList, QStringList, QStringList>(&comandos::getDetalhesLayoutWrp8Ok),
            this, &frmMain::getDetalhesLayoutWrp8Ok);
    // getPontosGrupoOk
    RESPOSTA(cadGrupo, frmCadGrupo, getPontosGrupoOk);
    RESPOSTA(layoutPonto, frmLayoutPonto, getPontosGrupoOk);
    // getLoginsOk
    RESPOSTA(cadLogin, frmCadLogin, getLoginsOk);
    RESPOSTA(log, frmLog, getLoginsOk);
    RESPOSTA_COMO(conf, cliConf, getLoginsOk, emit_getLoginsOk);
    // carregarGrupoVeiculosOk
    RESPOSTA(cadGrupoVeiculos, frmCadGrupoVeiculos, carregarGrupoVeiculosOk);
    RESPOSTA_COMO(conf, cliConf, carregarGrupoVeiculosOk, emit_carregarGrupoVeiculosOk);
    // getMapaImagemOk
    RESPOSTA(mapaMonitor, sMapa, getMapaImagemOk);
    RESPOSTA(veiculo, frmVeiculo, getMapaImagemOk);
    // getDispositivosInibidosOk
    RESPOSTA(conf, cliConf, getDispositivosInibidosOk);
    RESPOSTA(veiculo, frmVeiculo, getDispositivosInibidosOk);
    // getMacroKx71Ok
    RESPOSTA(cadMacroKx71, frmCadMacroKx71, getMacroKx71Ok);
    RESPOSTA(cadTipoMacroKx71, frmCadTipoMacroKx71, getMacroKx71Ok);
    RESPOSTA(cadAcaoEmbarcadaQb900, frmCadAcaoEmbarcadaQb900, getMacroKx71Ok);
    // getMotoristasEmbarcadosOk
    RESPOSTA(cadLayoutMacroKx71, frmCadLayoutMacroKx71, getMotoristasEmbarcadosOk);
    RESPOSTA(embarqueMultiplosMotoristas, frmEmbarqueMultiplosMotoristas, getMotoristasEmbarcadosOk);
    RESPOSTA(cadLayoutAcaoEmbarcadaQb900, frmCadLayoutAcaoEmbarcadaQb900, getMotoristasEmbarcadosOk);
    RESPOSTA(tbMonitor, tabelaMonitor, getMotoristasEmbarcadosOk);
    // getLayoutKx71Ok
    RESPOSTA(cadLayoutMacroKx71, frmCadLayoutMacroKx71, getLayoutKx71Ok);
    RESPOSTA(cadAcaoEmbarcadaQb900, frmCadAcaoEmbarcadaQb900, getLayoutKx71Ok);
    // getDetalheLayoutKx71Ok
    RESPOSTA(cadLayoutMacroKx71, frmCadLayoutMacroKx71, getDetalheLayoutKx71Ok);
    RESPOSTA(cadAcaoEmbarcadaDetalheQb900, frmCadAcaoEmbarcadaDetalheQb900, getDetalheLayoutKx71Ok);
    // getUltimaImagemOk
    RESPOSTA(this, frmMain, getUltimaImagemOk);
    RESPOSTA(relatorioImagens, frmRelatorioImagens, getUltimaImagemOk);
    // getMotoristasOk
    RESPOSTA(embarqueMultiplosMotoristas, frmEmbarqueMultiplosMotoristas, getMotoristasOk);
    RESPOSTA(conf, cliConf, getMotoristasOk);
    RESPOSTA(cadAcaoEmbarcadaQb900, frmCadAcaoEmbarcadaQb900, getMotoristasOk);
    // getAcaoEmbarcadaQb900Ok
    RESPOSTA(cadAcaoEmbarcadaQb900, frmCadAcaoEmbarcadaQb900, getAcaoEmbarcadaQb900Ok);
    RESPOSTA(cadLayoutAcaoEmbarcadaQb900, frmCadLayoutAcaoEmbarcadaQb900, getAcaoEmbarcadaQb900Ok);
    RESPOSTA(log, frmLog, getAcaoEmbarcadaQb900Ok);
    // getLayoutsGrupoPontoOk
    RESPOSTA(cadAcaoEmbarcadaQb900, frmCadAcaoEmbarcadaQb900, getLayoutsGrupoPontoOk);
    RESPOSTA(layoutPonto, frmLayoutPonto, getLayoutsGrupoPontoOk);
    RESPOSTA(cadSequenciaPontos, frmCadSequenciaPontos, getLayoutsGrupoPontoOk);
    // getConfigGrupoPontoOk
    RESPOSTA(cadAcaoEmbarcadaDetalheQb900, frmCadAcaoEmbarcadaDetalheQb900, getConfigGrupoPontoOk);
    RESPOSTA(configGrupoPonto, frmConfigGrupoPonto, getConfigGrupoPontoOk);
    RESPOSTA(layoutPonto, frmLayoutPonto, getConfigGrupoPontoOk);
    // getGrupoAreasYmrOk
    RESPOSTA(cadGrupoAreasYMR, frmCadGrupoAreasYMR, getGrupoAreasYmrOk);
    RESPOSTA(layoutAreasYmr, frmLayoutAreasYmr, getGrupoAreasYmrOk);
    // getAreasYmrGrupoOk
    RESPOSTA(cadGrupoAreasYMR, frmCadGrupoAreasYMR, getAreasYmrGrupoOk);
    RESPOSTA(layoutAreasYmr, frmLayoutAreasYmr, getAreasYmrGrupoOk);
    // getConfigGrupoAreasYmrOk
    RESPOSTA(configGrupoAreasYmr, frmConfigGrupoAreasYmr, getConfigGrupoAreasYmrOk);
    RESPOSTA(layoutAreasYmr, frmLayoutAreasYmr, getConfigGrupoAreasYmrOk);
}

// Made last of all, after the configuration's restriction requests.
void frmMain::ligarRespostasRestricao()
{
    RESPOSTA(janConfig, frmConfig, getPerfilRestricaoOk);
    RESPOSTA(janConfig, frmConfig, getIpsRestricaoOk);
    RESPOSTA(janConfig, frmConfig, getLoginsRestricaoOk);
}

// Made for each opening of the membership dialog.
void frmMain::ligarRespostasAssociarMotoristas(frmassociarmotoristasgrupos* janela)
{
    // frmassociarmotoristasgrupos.
    RESPOSTA(janela, frmassociarmotoristasgrupos, getDadosMotoristasOk);
    RESPOSTA(janela, frmassociarmotoristasgrupos, setGrupoMotoristaOk);
    RESPOSTA(janela, frmassociarmotoristasgrupos, getListaMotoristasOk);
}

#undef RESPOSTA
#undef RESPOSTA_COMO
