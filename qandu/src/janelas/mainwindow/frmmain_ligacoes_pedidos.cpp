// Request wiring: every request signal of a window, of the client state, of the decoder and of
// the main window reaches the principal connection's operation of the same name, or of the
// name given where the two differ. One connection a line, grouped by the window that asks.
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
#include "drivingtime/frmcadjustificativatempodirecao.h"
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

#define PEDIDO(emissor, Classe, sinal) connect(emissor, &Classe::sinal, tcpPrincipal, &tcpClient::sinal)
#define PEDIDO_COMO(emissor, Classe, sinal, operacao) \
    connect(emissor, &Classe::sinal, tcpPrincipal, &tcpClient::operacao)
// A window that acts on its own requests refused before they were sent.
#define NAO_ENVIADO(receptor, Classe) \
    connect(tcpPrincipal, &tcpClient::comandoNaoEnviado, receptor, &Classe::comandoNaoEnviado)

// Made as soon as the dialog exists.
void frmMain::ligarPedidosRotaEmbarcada()
{
    // frmCadRotaEmbarcada.
    PEDIDO(cadRotaEmbarcada, frmCadRotaEmbarcada, getRotasEmbarcadas);
    PEDIDO(cadRotaEmbarcada, frmCadRotaEmbarcada, delRotasEmbarcadas);
    PEDIDO(cadRotaEmbarcada, frmCadRotaEmbarcada, setRotasEmbarcadas);
    PEDIDO(cadRotaEmbarcada, frmCadRotaEmbarcada, embarcarRota);
    PEDIDO(cadRotaEmbarcada, frmCadRotaEmbarcada, desembarcarRota);
}

// Made as soon as the dialog exists.
void frmMain::ligarPedidosCadAreaOnline()
{
    // FrmCadAreaOnline.
    PEDIDO(cadAreaOnline, FrmCadAreaOnline, getPontosArea);
    PEDIDO(cadAreaOnline, FrmCadAreaOnline, getRotogramaEmbarque);
    PEDIDO(cadAreaOnline, FrmCadAreaOnline, getAreasYmr);
    PEDIDO(cadAreaOnline, FrmCadAreaOnline, getAreas);
    PEDIDO(cadAreaOnline, FrmCadAreaOnline, excluirAreaYmr);
    PEDIDO(cadAreaOnline, FrmCadAreaOnline, excluirArea);
    PEDIDO(cadAreaOnline, FrmCadAreaOnline, excluirAreaCircular);
    PEDIDO(cadAreaOnline, FrmCadAreaOnline, inserirAtualizarAreaCircular);
    PEDIDO(cadAreaOnline, FrmCadAreaOnline, inserirAtualizarAreaYmr);
    PEDIDO(cadAreaOnline, FrmCadAreaOnline, inserirAtualizarAreaComDescricao);
    PEDIDO(cadAreaOnline, FrmCadAreaOnline, getAreaCircular);
    PEDIDO(cadAreaOnline, FrmCadAreaOnline, autenticacaoAreaOnline);
}

// Made as soon as the dialog exists.
void frmMain::ligarPedidosRotogramaFalado()
{
    // frmRotogramaFalado.
    PEDIDO(rotogramaFalado, frmRotogramaFalado, getInfoSemParametro);
    PEDIDO(rotogramaFalado, frmRotogramaFalado, iuLayoutRotograma);
    PEDIDO(rotogramaFalado, frmRotogramaFalado, iuGrupoRotograma);
    PEDIDO(rotogramaFalado, frmRotogramaFalado, setAcoesRotograma);
    PEDIDO(rotogramaFalado, frmRotogramaFalado, associarPontoAreaGrupoRotograma);
    PEDIDO(rotogramaFalado, frmRotogramaFalado, getAreasYmr);
    PEDIDO(rotogramaFalado, frmRotogramaFalado, getPontosReferencia);
    PEDIDO_COMO(rotogramaFalado, frmRotogramaFalado, embarqueRotograma, embarqueLayoutRotograma);
    PEDIDO(rotogramaFalado, frmRotogramaFalado, getAreaSetas);
    PEDIDO(rotogramaFalado, frmRotogramaFalado, getAreas);
    PEDIDO(rotogramaFalado, frmRotogramaFalado, getAreaCircular);
    PEDIDO(rotogramaFalado, frmRotogramaFalado, inserirAtualizarSeta);
    PEDIDO(rotogramaFalado, frmRotogramaFalado, autenticacaoAreaSetas);
}

// Made as soon as the dialog exists.
void frmMain::ligarPedidosNotificacaoVorlak()
{
    // frmNotificacaoVorlak.
    PEDIDO(notificacaoVorlak, frmNotificacaoVorlak, getNotificacaoVorlak);
    PEDIDO(notificacaoVorlak, frmNotificacaoVorlak, concluirNotificacoes);
}

void frmMain::ligarPedidos()
{
    frmCadRota* rota = mapaMonitor->getCadRota();
    frmCadArea* area = mapaMonitor->getCadArea();
    frmCadPontoReferencia* ponto = mapaMonitor->getCadPontoReferencia();
    frmCadAreaYmr* areaYmr = mapaMonitor->getCadAreaYmr();

    // Monitor table.
    PEDIDO(tbMonitor, tabelaMonitor, setAtuador);
    PEDIDO(tbMonitor, tabelaMonitor, pausarGprs);
    PEDIDO(tbMonitor, tabelaMonitor, textoLivreTeclado);
    PEDIDO(tbMonitor, tabelaMonitor, tempoEnvioPosicoes);
    PEDIDO(tbMonitor, tabelaMonitor, tempoEnvioPosicoesIgnDesligada);
    PEDIDO(tbMonitor, tabelaMonitor, tempoEnvioPosicoesPanico);
    PEDIDO(tbMonitor, tabelaMonitor, mascaramentoEntradas);
    PEDIDO(tbMonitor, tabelaMonitor, mascaramentoSaidas);
    PEDIDO(tbMonitor, tabelaMonitor, last);
    PEDIDO(tbMonitor, tabelaMonitor, tempoParado);
    PEDIDO(tbMonitor, tabelaMonitor, tempoParadoDel);
    PEDIDO(tbMonitor, tabelaMonitor, velMax);
    PEDIDO(tbMonitor, tabelaMonitor, velMaxDel);
    PEDIDO(tbMonitor, tabelaMonitor, setVelocidadeMaximaYmr);
    PEDIDO(tbMonitor, tabelaMonitor, setTempoVelocidadeMaximaYmr);
    PEDIDO(tbMonitor, tabelaMonitor, setVelocidadeMinimaYmr);
    PEDIDO(tbMonitor, tabelaMonitor, setTempoVelocidadeMinimaYmr);
    PEDIDO(tbMonitor, tabelaMonitor, atiAnaliseRef);
    PEDIDO(tbMonitor, tabelaMonitor, desAnaliseRef);
    PEDIDO(tbMonitor, tabelaMonitor, disparoAudioYmr);
    PEDIDO(tbMonitor, tabelaMonitor, relatorioMensagens);
    PEDIDO(tbMonitor, tabelaMonitor, relatorioOperacao);
    PEDIDO(tbMonitor, tabelaMonitor, relatorioLoginOnline);
    PEDIDO(tbMonitor, tabelaMonitor, getGrupoAtual);
    PEDIDO(tbMonitor, tabelaMonitor, relatorioPosicoes);
    PEDIDO(tbMonitor, tabelaMonitor, getRotas);
    PEDIDO(tbMonitor, tabelaMonitor, getGrupo);
    PEDIDO(tbMonitor, tabelaMonitor, getPontoReferencia);
    PEDIDO(tbMonitor, tabelaMonitor, getSequenciaMacroKx71);
    PEDIDO(tbMonitor, tabelaMonitor, trocarRotaVeiculoOperacao);
    PEDIDO(tbMonitor, tabelaMonitor, insPanicoTeste);
    PEDIDO(tbMonitor, tabelaMonitor, setSensorInibicao);
    PEDIDO(tbMonitor, tabelaMonitor, setTempoReportSatelital);
    PEDIDO(tbMonitor, tabelaMonitor, getMensagemAudioYmr);
    PEDIDO(tbMonitor, tabelaMonitor, setModoSeguroEntrada);
    PEDIDO(tbMonitor, tabelaMonitor, setModoSeguroSaida);
    PEDIDO(tbMonitor, tabelaMonitor, inserirPontoReferencia);
    PEDIDO(tbMonitor, tabelaMonitor, getGruposFeriados);
    PEDIDO(tbMonitor, tabelaMonitor, getGrupoMotoristas);
    // getGrupoMotorista, asked after getGrupoMotoristas, names no operation: it reaches nothing.
    PEDIDO(tbMonitor, tabelaMonitor, getLayoutRotograma);
    PEDIDO(tbMonitor, tabelaMonitor, bloquear);
    PEDIDO(tbMonitor, tabelaMonitor, desbloquear);
    PEDIDO(tbMonitor, tabelaMonitor, iniOperacao);
    PEDIDO(tbMonitor, tabelaMonitor, iniOperacaoSequenciamentoMacroKx71);
    PEDIDO(tbMonitor, tabelaMonitor, iniOperacaoDlv);
    PEDIDO(tbMonitor, tabelaMonitor, fimOperacao);
    PEDIDO(tbMonitor, tabelaMonitor, inserirInformacao);
    PEDIDO(tbMonitor, tabelaMonitor, getNotas);
    PEDIDO(tbMonitor, tabelaMonitor, getLayoutAtual);
    PEDIDO(tbMonitor, tabelaMonitor, getLayoutAtualWrp8);
    PEDIDO(tbMonitor, tabelaMonitor, getAcaoEmbarcadaAtual);
    PEDIDO(tbMonitor, tabelaMonitor, getEventosEntidade);
    PEDIDO(tbMonitor, tabelaMonitor, pausaAutomatica);
    PEDIDO(tbMonitor, tabelaMonitor, getComandosPendentes);
    PEDIDO(tbMonitor, tabelaMonitor, getLayoutZolbAtual);
    PEDIDO(tbMonitor, tabelaMonitor, getLayoutAtualAvl);
    PEDIDO(tbMonitor, tabelaMonitor, executarComando);
    PEDIDO(tbMonitor, tabelaMonitor, getLayoutAtualKx71);
    PEDIDO(tbMonitor, tabelaMonitor, requisitarImagem);
    PEDIDO(tbMonitor, tabelaMonitor, getUltimaImagem);
    PEDIDO(tbMonitor, tabelaMonitor, getEventosEntidadeQb900);
    PEDIDO(tbMonitor, tabelaMonitor, bloquearGradual);
    PEDIDO(tbMonitor, tabelaMonitor, fusoHorarioKx71);
    PEDIDO(tbMonitor, tabelaMonitor, fusoHorarioWrp8);
    PEDIDO(tbMonitor, tabelaMonitor, setHorimetro);
    PEDIDO(tbMonitor, tabelaMonitor, setHodometro);
    PEDIDO(tbMonitor, tabelaMonitor, setarSenhaCoacao);
    PEDIDO(tbMonitor, tabelaMonitor, resetarEstadoAlarme);
    PEDIDO(tbMonitor, tabelaMonitor, undoEstadoAlarme);
    PEDIDO(tbMonitor, tabelaMonitor, getLayoutAcaoEmbarcadaAtualQb900);
    PEDIDO(tbMonitor, tabelaMonitor, getLayoutGruposPontoAtual);
    PEDIDO(tbMonitor, tabelaMonitor, getMotoristasEmbarcados);
    PEDIDO(tbMonitor, tabelaMonitor, getEventosEntidadeDlv);
    PEDIDO(tbMonitor, tabelaMonitor, getEventosEntidadeHorvalinta);
    PEDIDO(tbMonitor, tabelaMonitor, getEventosEntidadeVuzer);

    // Map.
    PEDIDO_COMO(mapaMonitor, sMapa, inserirRota, inserirRota2);
    PEDIDO(mapaMonitor, sMapa, getAreaMinima);
    PEDIDO_COMO(mapaMonitor, sMapa, atualizarRota, atualizarRota2);
    PEDIDO(mapaMonitor, sMapa, inserirArea);
    PEDIDO(mapaMonitor, sMapa, atualizarArea);
    PEDIDO(mapaMonitor, sMapa, getPontosArea);
    PEDIDO(mapaMonitor, sMapa, inserirPontoReferencia);
    PEDIDO(mapaMonitor, sMapa, atualizarPontoReferencia);
    connect(mapaMonitor, qOverload<QObject*>(&sMapa::getPontosReferencia), tcpPrincipal,
            &tcpClient::getPontosReferencia);
    PEDIDO(mapaMonitor, sMapa, enviarRastreabilidade);
    connect(mapaMonitor, qOverload<QObject*>(&sMapa::getAreasYmr), tcpPrincipal, &tcpClient::getAreasYmr);
    PEDIDO(mapaMonitor, sMapa, inserirAtualizarAreaYmr);

    // frmCadRota.
    PEDIDO(rota, frmCadRota, getRotas);
    PEDIDO(rota, frmCadRota, getPontosRota);
    PEDIDO_COMO(rota, frmCadRota, inserirRota, inserirRota2);
    PEDIDO(rota, frmCadRota, excluirRota);
    NAO_ENVIADO(rota, frmCadRota);
    connect(tcpPrincipal, &tcpClient::comandoEntregue, rota, &frmCadRota::comandoEntregue);

    // frmCadArea.
    PEDIDO(area, frmCadArea, getAreas);
    PEDIDO(area, frmCadArea, excluirArea);

    // frmCadPontoReferencia.
    PEDIDO(ponto, frmCadPontoReferencia, getPontosReferencia);
    PEDIDO(ponto, frmCadPontoReferencia, excluirPontoReferencia);

    // frmCadAreaYmr.
    PEDIDO(areaYmr, frmCadAreaYmr, getAreasYmr);
    PEDIDO(areaYmr, frmCadAreaYmr, excluirAreaYmr);

    // frmVeiculo.
    PEDIDO(veiculo, frmVeiculo, senhaOffline);
    PEDIDO(veiculo, frmVeiculo, getDispositivosInibidos);
    PEDIDO(veiculo, frmVeiculo, getMotorista);
    PEDIDO(veiculo, frmVeiculo, atualizarOcorrencias);
    PEDIDO(veiculo, frmVeiculo, getOcoPendVeiooid);
    PEDIDO(veiculo, frmVeiculo, inserirPontoRefEvento);
    PEDIDO(veiculo, frmVeiculo, textoLivreTeclado);
    PEDIDO(veiculo, frmVeiculo, atuPanicoTeste);
    PEDIDO(veiculo, frmVeiculo, decodificaSenha);
    PEDIDO(veiculo, frmVeiculo, getContraSenhaQb900);
    PEDIDO(veiculo, frmVeiculo, getSenhaMotoPadrao);
    PEDIDO(veiculo, frmVeiculo, decodificaSenhaWrp8);
    PEDIDO(veiculo, frmVeiculo, decodificaSenhaVORMDT);
    PEDIDO(veiculo, frmVeiculo, gerarContraSenhaVORMDT);
    PEDIDO(veiculo, frmVeiculo, decodificaSenhaHy730);
    PEDIDO(veiculo, frmVeiculo, gerarContraSenhaHy730);

    // frmCadEvento.
    PEDIDO(cadEvento, frmCadEvento, inserirEvento);
    PEDIDO(cadEvento, frmCadEvento, excluirEvento);
    PEDIDO(cadEvento, frmCadEvento, atualizarEvento);
    PEDIDO(cadEvento, frmCadEvento, associarEventoVeiculos);
    PEDIDO(cadEvento, frmCadEvento, getMensagensKx61);
    PEDIDO(cadEvento, frmCadEvento, getAreas);
    PEDIDO(cadEvento, frmCadEvento, getPontosReferencia);
    PEDIDO(cadEvento, frmCadEvento, getMensagensZolb);
    PEDIDO(cadEvento, frmCadEvento, getAssociacaoEventoVeiculo);
    PEDIDO(cadEvento, frmCadEvento, getGrupoComando);
    PEDIDO(cadEvento, frmCadEvento, getAcaoEmbarcada);
    PEDIDO(cadEvento, frmCadEvento, getEventosEntidade);

    // frmCadEventoQb900.
    PEDIDO(cadEventoQb900, frmCadEventoQb900, inserirEventoQb900);
    PEDIDO(cadEventoQb900, frmCadEventoQb900, excluirEventoQb900);
    PEDIDO(cadEventoQb900, frmCadEventoQb900, atualizarEventoQb900);
    PEDIDO(cadEventoQb900, frmCadEventoQb900, associarEventoVeiculosQb900);
    PEDIDO(cadEventoQb900, frmCadEventoQb900, getMensagensKx71);
    PEDIDO_COMO(cadEventoQb900, frmCadEventoQb900, getAreasQb900, getAreas);
    PEDIDO_COMO(cadEventoQb900, frmCadEventoQb900, getPontosReferenciaQb900, getPontosReferencia);
    PEDIDO(cadEventoQb900, frmCadEventoQb900, getEventosEntidadeQb900);
    PEDIDO_COMO(cadEventoQb900, frmCadEventoQb900, getGrupoComandoQb900, getGrupoComando);
    PEDIDO(cadEventoQb900, frmCadEventoQb900, getLayoutAcaoEmbarcadaQb900);
    PEDIDO(cadEventoQb900, frmCadEventoQb900, getAssociacaoEventoVeiculoQb900);
    PEDIDO(cadEventoQb900, frmCadEventoQb900, getPontosReferenciaEmbarcadosYmr);

    // frmCadEventoDlv.
    PEDIDO(cadEventoDlv, frmCadEventoDlv, inserirEventoDlv);
    PEDIDO_COMO(cadEventoDlv, frmCadEventoDlv, excluirEventoDlv, excluirEvento);
    PEDIDO(cadEventoDlv, frmCadEventoDlv, atualizarEventoDlv);
    PEDIDO(cadEventoDlv, frmCadEventoDlv, associarEventoVeiculosDlv);
    PEDIDO(cadEventoDlv, frmCadEventoDlv, getAssociacaoEventoVeiculoDlv);
    PEDIDO(cadEventoDlv, frmCadEventoDlv, getEventosEntidadeDlv);

    // frmCadEventoHorvalinta.
    PEDIDO(cadEventoHorvalinta, frmCadEventoHorvalinta, inserirEventoHorvalinta);
    PEDIDO_COMO(cadEventoHorvalinta, frmCadEventoHorvalinta, excluirEventoHorvalinta, excluirEvento);
    PEDIDO(cadEventoHorvalinta, frmCadEventoHorvalinta, atualizarEventoHorvalinta);
    PEDIDO(cadEventoHorvalinta, frmCadEventoHorvalinta, associarEventoVeiculosHorvalinta);
    PEDIDO(cadEventoHorvalinta, frmCadEventoHorvalinta, getAssociacaoEventoVeiculoHorvalinta);
    PEDIDO(cadEventoHorvalinta, frmCadEventoHorvalinta, getEventosEntidadeHorvalinta);

    // frmCadEventoMelqurdaLight.
    PEDIDO(cadEventoMelqurdaLight, frmCadEventoMelqurdaLight, inserirEventoMelqurdaLight);
    PEDIDO_COMO(cadEventoMelqurdaLight, frmCadEventoMelqurdaLight, excluirEventoMelqurdaLight, excluirEvento);
    PEDIDO(cadEventoMelqurdaLight, frmCadEventoMelqurdaLight, atualizarEventoMelqurdaLight);
    PEDIDO(cadEventoMelqurdaLight, frmCadEventoMelqurdaLight, associarEventoVeiculosMelqurdaLight);
    PEDIDO(cadEventoMelqurdaLight, frmCadEventoMelqurdaLight, getAssociacaoEventoVeiculoMelqurdaLight);
    PEDIDO(cadEventoMelqurdaLight, frmCadEventoMelqurdaLight, getEventosEntidadeMelqurdaLight);

    // frmCadEventoVorlakCaminhoneiro.
    PEDIDO(cadEventoVorlakCaminhoneiro, frmCadEventoVorlakCaminhoneiro, getLayoutWrp8);
    PEDIDO(cadEventoVorlakCaminhoneiro, frmCadEventoVorlakCaminhoneiro, getDetalhesLayoutWrp8);
    PEDIDO(cadEventoVorlakCaminhoneiro, frmCadEventoVorlakCaminhoneiro, getMensagensKx71);
    PEDIDO(cadEventoVorlakCaminhoneiro, frmCadEventoVorlakCaminhoneiro, inserirEventoVorlakCaminhoneiro);
    PEDIDO_COMO(cadEventoVorlakCaminhoneiro, frmCadEventoVorlakCaminhoneiro, excluirEventoVorlakCaminhoneiro, excluirEvento);
    PEDIDO(cadEventoVorlakCaminhoneiro, frmCadEventoVorlakCaminhoneiro, atualizarEventoVorlakCaminhoneiro);
    PEDIDO(cadEventoVorlakCaminhoneiro, frmCadEventoVorlakCaminhoneiro, associarEventoVeiculosVorlakCaminhoneiro);
    PEDIDO(cadEventoVorlakCaminhoneiro, frmCadEventoVorlakCaminhoneiro, getAssociacaoEventoVeiculoVorlakCaminhoneiro);
    PEDIDO(cadEventoVorlakCaminhoneiro, frmCadEventoVorlakCaminhoneiro, getEventosEntidadeVorlakCaminhoneiro);

    // frmCadEventoVuzer.
    PEDIDO(cadEventoVuzer, frmCadEventoVuzer, inserirEventoVuzer);
    PEDIDO_COMO(cadEventoVuzer, frmCadEventoVuzer, excluirEventoVuzer, excluirEvento);
    PEDIDO(cadEventoVuzer, frmCadEventoVuzer, atualizarEventoVuzer);
    PEDIDO(cadEventoVuzer, frmCadEventoVuzer, associarEventoVeiculosVuzer);
    PEDIDO(cadEventoVuzer, frmCadEventoVuzer, getAssociacaoEventoVeiculoVuzer);
    PEDIDO(cadEventoVuzer, frmCadEventoVuzer, getEventosEntidadeVuzer);

    // frmCadLayoutTeclado.
    PEDIDO(cadLayoutTeclado, frmCadLayoutTeclado, getLayoutTeclado);
    PEDIDO(cadLayoutTeclado, frmCadLayoutTeclado, excluirLayoutTeclado);
    PEDIDO(cadLayoutTeclado, frmCadLayoutTeclado, getDetalhesLayoutTeclado);
    PEDIDO(cadLayoutTeclado, frmCadLayoutTeclado, atualizarLayoutTeclado);
    PEDIDO(cadLayoutTeclado, frmCadLayoutTeclado, embarcarLayoutTeclado);

    // frmCadLayoutMacro.
    PEDIDO(cadLayoutMacro, frmCadLayoutMacro, insLayoutMacro);
    PEDIDO(cadLayoutMacro, frmCadLayoutMacro, getLayoutMacro);
    PEDIDO(cadLayoutMacro, frmCadLayoutMacro, getDetalhesLayoutMacro);
    PEDIDO(cadLayoutMacro, frmCadLayoutMacro, excluirLayoutMacro);
    PEDIDO(cadLayoutMacro, frmCadLayoutMacro, embarcarLayoutMacro);
    PEDIDO(cadLayoutMacro, frmCadLayoutMacro, desembarcarLayoutMacro);

    // frmCadLayoutAvl.
    PEDIDO(cadLayoutAvl, frmCadLayoutAvl, insLayoutAvl);
    PEDIDO(cadLayoutAvl, frmCadLayoutAvl, getLayoutAvl);
    PEDIDO(cadLayoutAvl, frmCadLayoutAvl, getDetalheLayoutAvl);
    PEDIDO(cadLayoutAvl, frmCadLayoutAvl, delLayoutAvl);
    PEDIDO(cadLayoutAvl, frmCadLayoutAvl, embarcarLayoutAvl);
    PEDIDO(cadLayoutAvl, frmCadLayoutAvl, desembarcarLayoutAvl);

    // frmCadMacroKx71.
    PEDIDO(cadMacroKx71, frmCadMacroKx71, insMacroKx71);
    PEDIDO(cadMacroKx71, frmCadMacroKx71, getMacroKx71);
    PEDIDO(cadMacroKx71, frmCadMacroKx71, delMacroKx71);
    PEDIDO(cadMacroKx71, frmCadMacroKx71, getDetalheMacroKx71);

    // frmCadGrupoTDParametros: deletions travel as insertions with action 3.
    PEDIDO_COMO(cadGrupoTDParametros, frmCadGrupoTDParametros, getRegrasTempoDirecao, getTempoDirecaoRegras);
    PEDIDO_COMO(cadGrupoTDParametros, frmCadGrupoTDParametros, inserirRegraTempoDirecao, insereRegraTempoDirecao);
    PEDIDO_COMO(cadGrupoTDParametros, frmCadGrupoTDParametros, delRegraTempoDirecao, insereRegraTempoDirecao);
    PEDIDO_COMO(cadGrupoTDParametros, frmCadGrupoTDParametros, updateRegraTempoDirecao, alteraRegraTempoDirecao);
    PEDIDO(cadGrupoTDParametros, frmCadGrupoTDParametros, alteraRegraTempoDirecaoAtiva);

    // FrmCadJustificativaTempoDirecao; its list requests go through the client state.
    PEDIDO(cadJustificativaTempoDirecao, FrmCadJustificativaTempoDirecao, apagaJustificativas);
    PEDIDO(cadJustificativaTempoDirecao, FrmCadJustificativaTempoDirecao, atualizaJustificativas);

    // frmCadFrase; its list request goes through the client state.
    PEDIDO(cadFrase, frmCadFrase, apagaFrases);
    PEDIDO(cadFrase, frmCadFrase, atualizaFrases);

    // frmCadGrupoFeriado.
    PEDIDO(cadGrupoFeriado, frmCadGrupoFeriado, getGruposFeriados);
    PEDIDO(cadGrupoFeriado, frmCadGrupoFeriado, getFeriados);
    PEDIDO(cadGrupoFeriado, frmCadGrupoFeriado, insereAtualizaGrupoFeriado);

    // frmRotinasAgendadas.
    PEDIDO(rotinasAgendadas, frmRotinasAgendadas, getGrupoMotoristas);
    PEDIDO(rotinasAgendadas, frmRotinasAgendadas, getGruposFeriados);
    PEDIDO(rotinasAgendadas, frmRotinasAgendadas, inserirAtualizaRotinaAgendada);
    PEDIDO_COMO(rotinasAgendadas, frmRotinasAgendadas, getRotinasAgendadasTD, getRotinasAgendadas);

    // frmRelatoriosTDgerados.
    PEDIDO(relatoriosTDgerados, frmRelatoriosTDgerados, getRelatoriosTDgerados);
    PEDIDO(relatoriosTDgerados, frmRelatoriosTDgerados, logDtDownload);
    PEDIDO(relatoriosTDgerados, frmRelatoriosTDgerados, getGrupoMotoristas);

    // frmRegrasXMotGrupo.
    PEDIDO_COMO(regrasXMotGrupo, frmRegrasXMotGrupo, getRegrasTD, getTDRegras);
    PEDIDO(regrasXMotGrupo, frmRegrasXMotGrupo, carregarGrupoVeiculosRegra1);
    PEDIDO(regrasXMotGrupo, frmRegrasXMotGrupo, carregarGrupoVeiculosRegra2);
    PEDIDO(regrasXMotGrupo, frmRegrasXMotGrupo, insertGrupoRegra);

    // frmCadLayoutMacroKx71.
    PEDIDO(cadLayoutMacroKx71, frmCadLayoutMacroKx71, getMotoristasEmbarcados);
    PEDIDO(cadLayoutMacroKx71, frmCadLayoutMacroKx71, insLayoutKx71);
    PEDIDO(cadLayoutMacroKx71, frmCadLayoutMacroKx71, delLayoutKx71);
    PEDIDO(cadLayoutMacroKx71, frmCadLayoutMacroKx71, blockLayoutKx71);
    PEDIDO(cadLayoutMacroKx71, frmCadLayoutMacroKx71, getLayoutKx71);
    PEDIDO(cadLayoutMacroKx71, frmCadLayoutMacroKx71, getDetalheLayoutKx71);
    PEDIDO(cadLayoutMacroKx71, frmCadLayoutMacroKx71, embarcarLayoutKx71);
    PEDIDO(cadLayoutMacroKx71, frmCadLayoutMacroKx71, desembarcarLayoutKx71);

    // frmCadSequenciaMacroKx71.
    PEDIDO(cadSequenciaMacroKx71, frmCadSequenciaMacroKx71, uploadSequenciaMacroKx71);
    PEDIDO(cadSequenciaMacroKx71, frmCadSequenciaMacroKx71, getSequenciaMacroKx71);
    PEDIDO(cadSequenciaMacroKx71, frmCadSequenciaMacroKx71, getDetalheSequenciaMacroKx71);
    PEDIDO(cadSequenciaMacroKx71, frmCadSequenciaMacroKx71, excluirSequenciaMacroKx71);
    PEDIDO(cadSequenciaMacroKx71, frmCadSequenciaMacroKx71, embarcarSequenciaMacroKx71);
    PEDIDO(cadSequenciaMacroKx71, frmCadSequenciaMacroKx71, desembarcarSequenciaMacroKx71);

    // frmCadTecladoWrp8.
    PEDIDO(cadTecladoWrp8, frmCadTecladoWrp8, getLayoutWrp8);
    PEDIDO(cadTecladoWrp8, frmCadTecladoWrp8, atualizarTecladoWrp8);
    PEDIDO(cadTecladoWrp8, frmCadTecladoWrp8, getDetalhesLayoutWrp8);
    PEDIDO(cadTecladoWrp8, frmCadTecladoWrp8, excluirLayoutTecladoWrp8);
    PEDIDO(cadTecladoWrp8, frmCadTecladoWrp8, buscarVeiculosEmbarcadosWrp8);
    PEDIDO(cadTecladoWrp8, frmCadTecladoWrp8, embarcarTecladoWrp8);
    PEDIDO(cadTecladoWrp8, frmCadTecladoWrp8, desembarcarLayoutWrp8);

    // frmCadAcaoEmbarcada.
    PEDIDO(cadAcaoEmbarcada, frmCadAcaoEmbarcada, getAcaoEmbarcada);
    PEDIDO(cadAcaoEmbarcada, frmCadAcaoEmbarcada, getDetalhesAcaoEmbarcada);
    PEDIDO(cadAcaoEmbarcada, frmCadAcaoEmbarcada, insAcaoEmbarcada);
    PEDIDO(cadAcaoEmbarcada, frmCadAcaoEmbarcada, excluirAcaoEmbarcada);
    PEDIDO(cadAcaoEmbarcada, frmCadAcaoEmbarcada, embarcarAcaoEmbarcada);
    PEDIDO(cadAcaoEmbarcada, frmCadAcaoEmbarcada, desembarcarAcaoEmbarcada);

    // frmCadAcaoEmbarcadaQb900.
    PEDIDO(cadAcaoEmbarcadaQb900, frmCadAcaoEmbarcadaQb900, insAcaoEmbarcadaQb900);
    PEDIDO(cadAcaoEmbarcadaQb900, frmCadAcaoEmbarcadaQb900, excluirAcaoEmbarcadaQb900);
    PEDIDO(cadAcaoEmbarcadaQb900, frmCadAcaoEmbarcadaQb900, getAcaoEmbarcadaQb900);
    PEDIDO(cadAcaoEmbarcadaQb900, frmCadAcaoEmbarcadaQb900, getAcaoEmbarcadaDetalheQb900);
    PEDIDO(cadAcaoEmbarcadaQb900, frmCadAcaoEmbarcadaQb900, getMacroKx71);
    PEDIDO(cadAcaoEmbarcadaQb900, frmCadAcaoEmbarcadaQb900, getMotoristas);
    PEDIDO(cadAcaoEmbarcadaQb900, frmCadAcaoEmbarcadaQb900, getAreasYmr);
    PEDIDO(cadAcaoEmbarcadaQb900, frmCadAcaoEmbarcadaQb900, getPontosReferencia);
    PEDIDO(cadAcaoEmbarcadaQb900, frmCadAcaoEmbarcadaQb900, getLayoutsGrupoPonto);
    PEDIDO(cadAcaoEmbarcadaQb900, frmCadAcaoEmbarcadaQb900, getLayoutKx71);
    PEDIDO(cadAcaoEmbarcadaQb900, frmCadAcaoEmbarcadaQb900, getMensagemAudioYmr);

    // frmCadAcaoEmbarcadaDetalheQb900.
    PEDIDO(cadAcaoEmbarcadaDetalheQb900, frmCadAcaoEmbarcadaDetalheQb900, getDetalheLayoutKx71);
    PEDIDO(cadAcaoEmbarcadaDetalheQb900, frmCadAcaoEmbarcadaDetalheQb900, getConfigGrupoPonto);

    // frmCadLayoutAcaoEmbarcadaQb900.
    PEDIDO(cadLayoutAcaoEmbarcadaQb900, frmCadLayoutAcaoEmbarcadaQb900, getMotoristasEmbarcados);
    PEDIDO(cadLayoutAcaoEmbarcadaQb900, frmCadLayoutAcaoEmbarcadaQb900, getAcaoEmbarcadaQb900);
    PEDIDO(cadLayoutAcaoEmbarcadaQb900, frmCadLayoutAcaoEmbarcadaQb900, embarcarLayoutAcaoEmbarcadaQb900);
    PEDIDO(cadLayoutAcaoEmbarcadaQb900, frmCadLayoutAcaoEmbarcadaQb900, desembarcarLayoutAcaoEmbarcadaQb900);
    PEDIDO(cadLayoutAcaoEmbarcadaQb900, frmCadLayoutAcaoEmbarcadaQb900, insLayoutAcaoEmbarcadaQb900);
    PEDIDO(cadLayoutAcaoEmbarcadaQb900, frmCadLayoutAcaoEmbarcadaQb900, excluirLayoutAcaoEmbarcadaQb900);
    PEDIDO(cadLayoutAcaoEmbarcadaQb900, frmCadLayoutAcaoEmbarcadaQb900, getLayoutAcaoEmbarcadaQb900);
    PEDIDO(cadLayoutAcaoEmbarcadaQb900, frmCadLayoutAcaoEmbarcadaQb900, getLayoutAcaoEmbarcadaDetalheQb900);

    // frmCadGrupoAreasYMR.
    PEDIDO(cadGrupoAreasYMR, frmCadGrupoAreasYMR, getAreasYmr);
    PEDIDO(cadGrupoAreasYMR, frmCadGrupoAreasYMR, getGrupoAreasYmr);
    PEDIDO(cadGrupoAreasYMR, frmCadGrupoAreasYMR, inserirGrupoAreasYmr);
    PEDIDO(cadGrupoAreasYMR, frmCadGrupoAreasYMR, getAreasYmrGrupo);
    PEDIDO(cadGrupoAreasYMR, frmCadGrupoAreasYMR, excluirGrupoAreasYmr);
    PEDIDO(cadGrupoAreasYMR, frmCadGrupoAreasYMR, embarcarGrupoAreasYmr);
    PEDIDO(cadGrupoAreasYMR, frmCadGrupoAreasYMR, desembarcarGrupoAreasYmr);

    // frmConfigGrupoAreasYmr.
    PEDIDO(configGrupoAreasYmr, frmConfigGrupoAreasYmr, getConfigGrupoAreasYmr);
    PEDIDO(configGrupoAreasYmr, frmConfigGrupoAreasYmr, insConfigGrupoAreasYmr);

    // frmLayoutAreasYmr.
    PEDIDO(layoutAreasYmr, frmLayoutAreasYmr, getAreasYmr);
    PEDIDO(layoutAreasYmr, frmLayoutAreasYmr, getGrupoAreasYmr);
    PEDIDO(layoutAreasYmr, frmLayoutAreasYmr, getConfigGrupoAreasYmr);
    PEDIDO(layoutAreasYmr, frmLayoutAreasYmr, getLayoutsGrupoAreasYmr);
    PEDIDO(layoutAreasYmr, frmLayoutAreasYmr, getDetalheLayoutGrupoAreasYmr);
    PEDIDO(layoutAreasYmr, frmLayoutAreasYmr, excluirLayoutGrupoAreasYmr);
    PEDIDO(layoutAreasYmr, frmLayoutAreasYmr, insLayoutGrupoAreasYmr);
    PEDIDO(layoutAreasYmr, frmLayoutAreasYmr, embarcarLayoutGrupoAreasYmr);
    PEDIDO(layoutAreasYmr, frmLayoutAreasYmr, desembarcarLayoutGrupoAreasYmr);
    PEDIDO(layoutAreasYmr, frmLayoutAreasYmr, getAreasYmrGrupo);

    // frmCadSequenciaPontos.
    PEDIDO(cadSequenciaPontos, frmCadSequenciaPontos, embarcarSequenciaPontosYmr);
    PEDIDO(cadSequenciaPontos, frmCadSequenciaPontos, getLayoutsGrupoPonto);

    // frmRelatorioAcaoEmbarcadaYmr.
    PEDIDO(relatorioAcaoEmbarcadaYmr, frmRelatorioAcaoEmbarcadaYmr, getAcaoEmbarcadaAtualQb900);

    // frmCadGrupo.
    PEDIDO(cadGrupo, frmCadGrupo, getGrupo);
    PEDIDO(cadGrupo, frmCadGrupo, getPontosReferencia);
    PEDIDO(cadGrupo, frmCadGrupo, getPontosGrupo);
    PEDIDO(cadGrupo, frmCadGrupo, excluirGrupo);
    PEDIDO(cadGrupo, frmCadGrupo, manipularGrupoPontoAlvo);
    PEDIDO(cadGrupo, frmCadGrupo, embarcarGrupo);
    PEDIDO(cadGrupo, frmCadGrupo, desembarcarGrupo);
    PEDIDO(cadGrupo, frmCadGrupo, embarcarGrupoPontosMulti);
    PEDIDO(cadGrupo, frmCadGrupo, desembarcarGrupoPontosMulti);

    // frmConfigGrupoPonto.
    PEDIDO(configGrupoPonto, frmConfigGrupoPonto, getConfigGrupoPonto);
    PEDIDO(configGrupoPonto, frmConfigGrupoPonto, insConfigGrupoPonto);

    // frmLayoutPonto.
    PEDIDO(layoutPonto, frmLayoutPonto, getPontosReferencia);
    PEDIDO(layoutPonto, frmLayoutPonto, getGrupo);
    PEDIDO(layoutPonto, frmLayoutPonto, getConfigGrupoPonto);
    PEDIDO(layoutPonto, frmLayoutPonto, getPontosGrupo);
    PEDIDO(layoutPonto, frmLayoutPonto, getLayoutsGrupoPonto);
    PEDIDO(layoutPonto, frmLayoutPonto, insLayoutGrupoPonto);
    PEDIDO(layoutPonto, frmLayoutPonto, getDetalheLayoutGrupoPonto);
    PEDIDO(layoutPonto, frmLayoutPonto, excluirLayoutGrupoPonto);
    PEDIDO(layoutPonto, frmLayoutPonto, embarcarLayoutGrupoPonto);
    PEDIDO(layoutPonto, frmLayoutPonto, desembarcarLayoutGrupoPonto);

    // frmCadMotorista.
    PEDIDO(cadMotorista, frmCadMotorista, getFiliais);
    PEDIDO(cadMotorista, frmCadMotorista, getMotoristas);
    PEDIDO(cadMotorista, frmCadMotorista, getGrupoMotoristas);
    PEDIDO(cadMotorista, frmCadMotorista, getListaMotoristas);
    PEDIDO(cadMotorista, frmCadMotorista, inserirAtualizarMotorista);
    PEDIDO(cadMotorista, frmCadMotorista, getDetalheMotorista);
    PEDIDO(cadMotorista, frmCadMotorista, excluirCadastroMotorista);
    PEDIDO(cadMotorista, frmCadMotorista, exibirSenhaMotorista);

    // frmCadGrpMotorista.
    PEDIDO(cadGrpMotorista, frmCadGrpMotorista, getGrupoMotoristas);

    // frmEmbarqueMultiplosMotoristas.
    PEDIDO(embarqueMultiplosMotoristas, frmEmbarqueMultiplosMotoristas, getMotoristas);
    PEDIDO(embarqueMultiplosMotoristas, frmEmbarqueMultiplosMotoristas, getMotoristasEmbarcados);
    PEDIDO(embarqueMultiplosMotoristas, frmEmbarqueMultiplosMotoristas, associarMotoristasVeiculo);
    PEDIDO(embarqueMultiplosMotoristas, frmEmbarqueMultiplosMotoristas, desassociarMotoristasVeiculo);

    // frmCadTipoMacroKx71.
    PEDIDO(cadTipoMacroKx71, frmCadTipoMacroKx71, getMacroKx71);
    PEDIDO(cadTipoMacroKx71, frmCadTipoMacroKx71, getTiposTempoDirecao);
    PEDIDO(cadTipoMacroKx71, frmCadTipoMacroKx71, setTipoTempoDirecaoMacroKx71);
    PEDIDO(cadTipoMacroKx71, frmCadTipoMacroKx71, getSequenciaMacroKx71);

    // frmCadLogin.
    PEDIDO(cadLogin, frmCadLogin, inserirLogin);
    PEDIDO(cadLogin, frmCadLogin, getLogins);
    PEDIDO(cadLogin, frmCadLogin, getAssociacaoLoginVeiculo);
    PEDIDO(cadLogin, frmCadLogin, associarLoginVeiculos);
    PEDIDO(cadLogin, frmCadLogin, atualizarLogin);
    PEDIDO(cadLogin, frmCadLogin, excluirLogin);
    PEDIDO(cadLogin, frmCadLogin, getVeiculosGerenciadora);
    PEDIDO(cadLogin, frmCadLogin, carregarFilhosGruposVeiculos);
    PEDIDO(cadLogin, frmCadLogin, carregarGrupoVeiculosLogin);
    PEDIDO(cadLogin, frmCadLogin, carregarGrupoVeiculosSelecionadosLogin);
    PEDIDO(cadLogin, frmCadLogin, associarGruposVeiculosLogin);

    // frmCadGrupoVeiculos.
    PEDIDO(cadGrupoVeiculos, frmCadGrupoVeiculos, inserirGrupoVeiculos);
    PEDIDO(cadGrupoVeiculos, frmCadGrupoVeiculos, atualizarGrupoVeiculos);
    PEDIDO(cadGrupoVeiculos, frmCadGrupoVeiculos, checkLoginsAntesDeExcluir);
    PEDIDO(cadGrupoVeiculos, frmCadGrupoVeiculos, excluirGrupoVeiculos);
    PEDIDO(cadGrupoVeiculos, frmCadGrupoVeiculos, associarVeiculosGruposVeiculos);
    PEDIDO(cadGrupoVeiculos, frmCadGrupoVeiculos, carregarGrupoVeiculos);
    PEDIDO(cadGrupoVeiculos, frmCadGrupoVeiculos, carregarVeiculosGruposVeiculos);
    PEDIDO(cadGrupoVeiculos, frmCadGrupoVeiculos, carregarVeiculosGruposVeiculosSelecionados);

    // frmCancelarComando.
    PEDIDO(cancelarComando, frmCancelarComando, cancelarComando);

    // frmCadGrupoComando.
    PEDIDO(cadGrupoComando, frmCadGrupoComando, inserirGrupoComando);
    PEDIDO(cadGrupoComando, frmCadGrupoComando, getGrupoComando);
    PEDIDO(cadGrupoComando, frmCadGrupoComando, excluirGrupoComando);
    PEDIDO(cadGrupoComando, frmCadGrupoComando, aplicarGrupoComando);
    PEDIDO(cadGrupoComando, frmCadGrupoComando, getAcaoEmbarcada);

    // frmConfig.
    PEDIDO(janConfig, frmConfig, getConfTempoExp);
    PEDIDO(janConfig, frmConfig, setConfTempoExp);
    PEDIDO(janConfig, frmConfig, setPermissaoEspecial);
    PEDIDO(janConfig, frmConfig, enviarRastreabilidade);

    // frmSenha.
    // The dialog's Ok slot shares the name.
    connect(senha, qOverload<QObject*, QString, QString>(&frmSenha::alterarSenha), tcpPrincipal,
            &tcpClient::alterarSenha);

    // frmRelatorioImagens.
    PEDIDO(relatorioImagens, frmRelatorioImagens, getUltimaImagem);
    PEDIDO(relatorioImagens, frmRelatorioImagens, getListaPosImagem);
    PEDIDO(relatorioImagens, frmRelatorioImagens, getPontoReferencia);
    PEDIDO(relatorioImagens, frmRelatorioImagens, requisitarImagem);

    // frmLog.
    PEDIDO(log, frmLog, getLogins);
    PEDIDO(log, frmLog, getAcaoEmbarcadaQb900);

    // frmConfigurarIconeVeiculo.
    PEDIDO(configurarIconeVeiculo, frmConfigurarIconeVeiculo, configurarCorIconeVeiculos);
    NAO_ENVIADO(configurarIconeVeiculo, frmConfigurarIconeVeiculo);

    // The main window itself.
    PEDIDO(this, frmMain, enviarFormularioZolb);
    PEDIDO(this, frmMain, enviarFormularioAvl);
    PEDIDO(this, frmMain, enviarFormularioMacroKx71);
    PEDIDO(this, frmMain, getMacroKx71Atual);

    // Relays of the client state for dialogs created on demand.
    PEDIDO(conf, cliConf, enviarRastreabilidade);
    PEDIDO_COMO(conf, cliConf, sigGetDispositivosInibidos, getDispositivosInibidos);
    PEDIDO_COMO(conf, cliConf, sigGetTokenVideoOcorrencia, getTokenVideoOcorrencia);
    PEDIDO(conf, cliConf, excluirGrupoMotorista);
    PEDIDO(conf, cliConf, salvarEditarGrupoMotorista);
    PEDIDO(conf, cliConf, getMotoristaGrupo);
    connect(conf, qOverload<QObject*>(&cliConf::getLogins), tcpPrincipal, &tcpClient::getLogins);
    PEDIDO(conf, cliConf, carregarGrupoVeiculos);
    PEDIDO(conf, cliConf, carregarJustificativas);
    PEDIDO(conf, cliConf, carregaFrases);
    connect(conf, qOverload<QObject*>(&cliConf::getTiposTempoDirecao), tcpPrincipal,
            &tcpClient::getTiposTempoDirecao);
    // Time clock and absences.
    PEDIDO(conf, cliConf, buscaMacroAjusteTempoDirecao);
    PEDIDO(conf, cliConf, insereMacroAjuste);
    PEDIDO(conf, cliConf, atualizaMacroAjuste);
    PEDIDO(conf, cliConf, excluirMacroAjuste);
    PEDIDO(conf, cliConf, getAusencias);
    PEDIDO(conf, cliConf, getJustificativasAusencia);
    PEDIDO(conf, cliConf, salvarEditarExcluirAusencia);

    // The decoder: service notices not yet concluded.
    // The principal connection makes this one itself for its login chain: made once.
    connect(cmd, &comandos::getNotificacaoVorlakNaoConcluidas, tcpPrincipal,
            &tcpClient::getNotificacaoVorlakNaoConcluidas, Qt::UniqueConnection);
}

// Made last of all, after the keep-alive timer.
void frmMain::ligarPedidosPrincipais()
{
    // The main window itself.
    PEDIDO_COMO(this, frmMain, sgnKeepAlive, keepAlive);
    PEDIDO(this, frmMain, logDesconexao);
    PEDIDO(this, frmMain, registraLogout);
}

void frmMain::ligarPedidosRestricao()
{
    // frmConfig.
    PEDIDO(janConfig, frmConfig, getPerfilRestricao);
    PEDIDO(janConfig, frmConfig, getIpsRestricao);
    PEDIDO(janConfig, frmConfig, getLoginsRestricao);
    PEDIDO(janConfig, frmConfig, insertUpdatePerfilRestracaoIP);
    PEDIDO(janConfig, frmConfig, setLoginsRestricao);
    PEDIDO(janConfig, frmConfig, removePerfilRestricao);
}

// Made for each opening of the membership dialog.
void frmMain::ligarPedidosAssociarMotoristas(frmassociarmotoristasgrupos* janela)
{
    // frmassociarmotoristasgrupos.
    PEDIDO(janela, frmassociarmotoristasgrupos, getDadosMotoristas);
    PEDIDO(janela, frmassociarmotoristasgrupos, setGrupoMotorista);
    PEDIDO(janela, frmassociarmotoristasgrupos, getGrupoMotoristas);
    PEDIDO(janela, frmassociarmotoristasgrupos, getListaMotoristas);
}

#undef PEDIDO
#undef PEDIDO_COMO
