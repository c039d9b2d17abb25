// Wiring of the live data, the connections, the windows and the timers. Where one
// signal has several receivers they run in the order connected here.
#include "mainwindow/frmmain.h"

#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include "admin/frmcadgrupoveiculos.h"
#include "admin/frmcadlogin.h"
#include "admin/frmconfig.h"
#include "admin/frmnotificacaovorlak.h"
#include "alerts/frmcadeventodlv.h"
#include "alerts/frmcadeventoqb900.h"
#include "state/cliconf.h"
#include "drivers/frmembarquemultiplosmotoristas.h"
#include "geo/frmcadarea.h"
#include "geo/frmcadareaonline.h"
#include "geo/frmcadpontoreferencia.h"
#include "geo/frmcadrota.h"
#include "guidance/frmrotogramafalado.h"
#include "keypad/frmlayoutembarcado.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "mainwindow/frmchatlogin.h"
#include "mainwindow/frmlogin.h"
#include "map/frmlocalizarendereco.h"
#include "map/smapa.h"
#include "monitor/filteredtablewidget.h"
#include "monitor/tabelamonitor.h"
#include "onboardareas/frmcadareaymr.h"
#include "reports/frmlog.h"
#include "reports/frmrelatorioposicoes.h"
#include "vehicle/frmveiculo.h"
#include "mainwindow/indicadorenlace.h"

namespace {
constexpr int INTERVALO_POPUP = 1000;
}

void frmMain::ligarFiltro()
{
    connect(filtroColunas, &FilteredTableWidget::filtrarColunas, this, qOverload<>(&frmMain::filtrar));
    connect(filtroColunas, &FilteredTableWidget::filtrarColunas, tbMonitor, &tabelaMonitor::filtrarColunas);
    connect(this, &frmMain::acertarFiltroColunas, filtroColunas, &FilteredTableWidget::invalidateAlignedLayout);
    connect(this, &frmMain::closeLoadScreen, conf, &cliConf::closeLoadScreen);
}

void frmMain::ligarDados()
{
    connect(conf, &cliConf::sigInsVeiculo, tbMonitor, &tabelaMonitor::insVeiculo);

    connect(conf, &cliConf::sigInsVeiculo_posicao, tbMonitor, &tabelaMonitor::insVeiculo_posicao);
    connect(conf, &cliConf::sigInsVeiculo_posicao, veiculo, &frmVeiculo::insVeiculo_posicao);
    connect(conf, &cliConf::sigInsVeiculo_posicao, mapaMonitor, &sMapa::insVeiculo_posicao);

    connect(conf, &cliConf::removerVeiculo, tbMonitor, &tabelaMonitor::removerVeiculo);
    connect(conf, &cliConf::removerVeiculo, mapaMonitor, &sMapa::removerVeiculo);

    connect(conf, &cliConf::insVeiculo_posicao_carga_inicial, tbMonitor, &tabelaMonitor::insVeiculo_posicao_carga_inicial);
    connect(conf, &cliConf::insVeiculo_posicao_carga_inicial, veiculo, &frmVeiculo::insVeiculo_posicao_carga_inicial);
    connect(conf, &cliConf::insVeiculo_posicao_carga_inicial, mapaMonitor, &sMapa::insVeiculo_posicao_carga_inicial);

    connect(conf, &cliConf::disableUpdateGrid, tbMonitor, &tabelaMonitor::disableUpdateGrid);
    connect(conf, &cliConf::enableUpdateGrid, tbMonitor, &tabelaMonitor::enableUpdateGrid);

    connect(conf, &cliConf::sigInsOcorrencia, tbMonitor, &tabelaMonitor::insOcorrencia);
    connect(conf, &cliConf::sigInsOcorrencia, this, &frmMain::atualizarOcorrencia);
    connect(conf, &cliConf::sigInsOcorrencia, veiculo, &frmVeiculo::insOcorrencia);

    connect(conf, &cliConf::sigInsOcorrenciasCargaInicial, tbMonitor, &tabelaMonitor::insOcorrenciasCargaInicial);
    connect(conf, &cliConf::sigInsOcorrenciasCargaInicial, this, &frmMain::atualizarOcorrenciasCargaInicial);
    connect(conf, &cliConf::sigInsOcorrenciasCargaInicial, veiculo, &frmVeiculo::insOcorrenciasCargaInicial);

    // A removal is handled by the update slots.
    for (auto sinal : {&cliConf::atualizarOcorrencia, &cliConf::removerOcorrencia}) {
        connect(conf, sinal, tbMonitor, &tabelaMonitor::atualizarOcorrencia);
        connect(conf, sinal, this, &frmMain::atualizarOcorrencia);
        connect(conf, sinal, veiculo, &frmVeiculo::atualizarOcorrencia);
    }

    connect(conf, &cliConf::sigMostrarVeiculo, this, qOverload<uint32_t, QList<uint32_t>>(&frmMain::mostrarVeiculo));
}

void frmMain::ligarConexoes()
{
    connect(tcpPrincipal, &tcpClient::disableUpdateGrid, tbMonitor, &tabelaMonitor::disableUpdateGrid);
    connect(tcpEvento, &tcpClient::novoEvento, this, &frmMain::novoEvento);
    connect(tcpPrincipal, &tcpClient::novoEvento, this, &frmMain::novoEvento);
    connect(tcpPrincipal, &QAbstractSocket::errorOccurred, this, &frmMain::loginErro);
    connect(tcpEvento, &QAbstractSocket::errorOccurred, this, &frmMain::loginErroRec);
    indicadorEnlace* ind = indicador;
    connect(tcpPrincipal, &tcpClient::enlaceMudou, ind, [ind](int estado, int espera, int segundos) {
        ind->mudar(indicadorEnlace::Principal, estado, espera, segundos);
    });
    connect(tcpEvento, &tcpClient::enlaceMudou, ind, [ind](int estado, int espera, int segundos) {
        ind->mudar(indicadorEnlace::Eventos, estado, espera, segundos);
    });
    connect(tcpPrincipal, &tcpClient::pedidoAbandonado, ind, [ind](uint16_t, uint32_t, const QString& linha) {
        ind->abandono(indicadorEnlace::Principal, linha);
    });
    connect(tcpEvento, &tcpClient::pedidoAbandonado, ind, [ind](uint16_t, uint32_t, const QString& linha) {
        ind->abandono(indicadorEnlace::Eventos, linha);
    });
    connect(tcpEvento, &tcpClient::eventosDescartadosMudou, indicador, &indicadorEnlace::descartados);
    connect(tcpEvento, &tcpClient::atrasoMudou, indicador, &indicadorEnlace::atraso);
    connect(indicador, &indicadorEnlace::aviso, this, [this](const QString& linha, bool falha) {
        mensagemNova(linha, falha);
    });
    connect(tcpPrincipal, &QAbstractSocket::connected, this, &frmMain::principalConectada);
    connect(tcpEvento, &QAbstractSocket::connected, this, &frmMain::eventosConectada);
    connect(tcpEvento, &tcpClient::fecharJanelaAguardeYmr, cadEventoQb900, &frmCadEventoQb900::fecharJanelaAguardeYmr);
    connect(tcpEvento, &tcpClient::fecharJanelaAguardeDlv, cadEventoDlv, &frmCadEventoDlv::fecharJanelaAguardeDlv);
    // A dropped principal connection ends the wait for the links answer as well.
    connect(tcpPrincipal, &tcpClient::fecharJanelaAguardeDlv, cadEventoDlv, &frmCadEventoDlv::fecharJanelaAguardeDlv);
    connect(tcpPrincipal, &tcpClient::fecharJanelaAguardeYmr, cadEventoQb900, &frmCadEventoQb900::fecharJanelaAguardeYmr);
}

void frmMain::ligarJanelas()
{
    // Monitor table.
    connect(tbMonitor, &tabelaMonitor::verMapa, mapaMonitor, QOverload<double, double, bool>::of(&sMapa::verMapa));
    connect(tbMonitor, &tabelaMonitor::setVeiculoHidden, mapaMonitor, &sMapa::setVeiculoHidden);
    connect(tbMonitor, &tabelaMonitor::relatorioPosicoes, relatorioPosicoes,
            &frmRelatorioPosicoes::iniciaRelatorioPosicoes);
    connect(tbMonitor, &tabelaMonitor::report, this, &frmMain::report);
    connect(tbMonitor, &tabelaMonitor::getRelatorioImagens, this, &frmMain::getRelatorioImagens);
    connect(tbMonitor, &tabelaMonitor::mostraTelaChatLogin, chatLogin,
            qOverload<const QString&>(&frmChatLogin::mostraTelaLogin));
    connect(this, qOverload<QString>(&frmMain::filtrar), tbMonitor, &tabelaMonitor::filtrar);
    // Last commands and last positions of the current row.
    connect(atalhoUltimosComandos, &QShortcut::activated, tbMonitor, &tabelaMonitor::ultimosComandos);
    connect(atalhoUltimasPosicoes, &QShortcut::activated, tbMonitor, &tabelaMonitor::ultimasPosicoes);

    // Map and the registers it holds.
    connect(mapaMonitor, &sMapa::report, this, &frmMain::report);
    connect(mapaMonitor->getLocalizarEndereco(), &frmLocalizarEndereco::report, this, &frmMain::report);
    frmCadRota* rota = mapaMonitor->getCadRota();
    connect(rota, &frmCadRota::adicionarRota, mapaMonitor, &sMapa::adicionarRota);
    connect(rota, &frmCadRota::criarRotaPontos, mapaMonitor, &sMapa::criarRotaPontos);
    connect(rota, &frmCadRota::removerRota, mapaMonitor, &sMapa::removerRota);
    frmCadArea* area = mapaMonitor->getCadArea();
    connect(area, &frmCadArea::adicionarArea, mapaMonitor, &sMapa::adicionarArea);
    connect(area, &frmCadArea::exibirArea, mapaMonitor, &sMapa::exibirArea);
    connect(area, &frmCadArea::removerArea, mapaMonitor, &sMapa::removerArea);
    frmCadPontoReferencia* ponto = mapaMonitor->getCadPontoReferencia();
    sMapa* mapa = mapaMonitor;
    connect(ponto, &frmCadPontoReferencia::adicionarPontoReferencia, mapa, [mapa] { mapa->adicionarPontoReferencia(); });
    connect(ponto, &frmCadPontoReferencia::exibirPontoReferencia, mapaMonitor, &sMapa::exibirPontoReferencia);
    connect(ponto, &frmCadPontoReferencia::removerPontoReferencia, mapaMonitor, &sMapa::removerPontoReferencia);
    connect(ponto, &frmCadPontoReferencia::editar_ponto_referencia, mapaMonitor, &sMapa::editar_ponto_referencia);
    frmCadAreaYmr* areaYmr = mapaMonitor->getCadAreaYmr();
    connect(areaYmr, &frmCadAreaYmr::adicionarAreaYmr, mapa, [mapa] { mapa->adicionarAreaYmr(); });
    connect(areaYmr, &frmCadAreaYmr::exibirAreaYmr, mapaMonitor, &sMapa::exibirAreaYmr);
    connect(areaYmr, &frmCadAreaYmr::removerAreaYmr, mapaMonitor, &sMapa::removerAreaYmr);
    connect(areaYmr, &frmCadAreaYmr::editarAreaYmr, mapaMonitor, &sMapa::editarAreaYmr);
    connect(relatorioPosicoes, &frmRelatorioPosicoes::desenharNoMapa, mapaMonitor, &sMapa::desenharRelatorioPosicoes);

    // Between windows.
    connect(cadLogin, &frmCadLogin::showCadGruposVeiculos, cadGrupoVeiculos, &frmCadGrupoVeiculos::show);
    connect(cadGrupoVeiculos, &frmCadGrupoVeiculos::showCadLogin, cadLogin, &frmCadLogin::show);
    connect(embarqueMultiplosMotoristas, &frmEmbarqueMultiplosMotoristas::recuperaRelatorioMotoristasEmbarcados,
            tbMonitor, &tabelaMonitor::recuperaRelatorioMotoristasEmbarcados);
    connect(veiculo, &frmVeiculo::report, this, &frmMain::report);
    connect(log, &frmLog::report, this, &frmMain::report);

    // Login, configuration and the main window's own signals.
    connect(janLogin, &QDialog::finished, this, &frmMain::iniciarLogin);
    connect(janLogin->getBotaoConfigurar(), &QPushButton::clicked, janConfig, &frmConfig::exec);
    connect(janConfig, &QDialog::accepted, mapaMonitor, &sMapa::configServMapa);
    connect(janConfig, &frmConfig::signalExibirEscolhaReiniciarQanduIdioma, this,
            &frmMain::slotExibirEscolhaReiniciarQanduIdioma);
    // Raised by the principal's answer: asked once that receive pass has ended, so the
    // connection keeps reading while the question is open.
    connect(this, &frmMain::signalExibirEscolhaReiniciarQanduIdioma, this,
            &frmMain::slotExibirEscolhaReiniciarQanduIdioma, Qt::QueuedConnection);
    connect(janConfig, &frmConfig::signalProxyAlterado, this, &frmMain::slotProxyAlterado);
    connect(this, &frmMain::signalWriteSettings, this, &frmMain::slotWriteSettings);
    connect(janConfig, &frmConfig::ajustarTamColunas, tbMonitor, &tabelaMonitor::ajustarTamColunas);
    connect(janConfig, &frmConfig::ajustarTamLinhas, tbMonitor, &tabelaMonitor::ajustarTamLinhas);
    connect(janConfig, &frmConfig::repintarTabela, tbMonitor, &tabelaMonitor::repintarTabela);
    connect(janConfig, &frmConfig::signalEnviarUserConfigs, this, &frmMain::slotEnviarUserConfigs);
    connect(this, &frmMain::signalEnviarUserConfigs, this, &frmMain::slotEnviarUserConfigs);
    connect(this, &frmMain::abreLayoutEmbarcado, this, &frmMain::abreLayoutEmbarcadoOk);

    // Summary docks.
    for (QListWidget* lista : {lstResumoAlertas, lstResumoMensagens, lstResumoMacros})
        connect(lista, &QListWidget::itemClicked, this, &frmMain::eventoSelecionado);
}

void frmMain::ligarRotaEmbarcada()
{
    ligarPedidosRotaEmbarcada();
    ligarRespostasRotaEmbarcada();
}

void frmMain::ligarCadAreaOnline()
{
    ligarPedidosCadAreaOnline();
    ligarRespostasCadAreaOnline();
    connect(cadAreaOnline, &FrmCadAreaOnline::novoEvento, this, &frmMain::novoEvento);
}

void frmMain::ligarRotogramaFalado()
{
    ligarPedidosRotogramaFalado();
    ligarRespostasRotogramaFalado();
    connect(cadAreaOnline, &FrmCadAreaOnline::updateDadosRotograma, rotogramaFalado,
            &frmRotogramaFalado::updateDadosDeRotograma);
}

void frmMain::ligarNotificacaoVorlak()
{
    ligarPedidosNotificacaoVorlak();
    ligarRespostasNotificacaoVorlak();
    connect(notificacaoVorlak, &frmNotificacaoVorlak::atualizarNotificacoes, this, &frmMain::atualizarNotificacoes);
    connect(this, &frmMain::clearNotificacoes, notificacaoVorlak, &frmNotificacaoVorlak::clearNotificacoes);
}

void frmMain::ligarTimers()
{
    timerPopup = new QTimer(this);
    connect(timerPopup, &QTimer::timeout, this, &frmMain::mostrarPopup);
    timerPopup->start(INTERVALO_POPUP);
    connect(timerKeepAlive, &QTimer::timeout, this, &frmMain::estouroKeep);
}

void frmMain::ligarConfiguracao()
{
    ligarPedidosPrincipais();
    connect(janConfig, &frmConfig::keepCLicked, this, &frmMain::keepCLicked);
    ligarPedidosRestricao();
    ligarRespostasRestricao();
}
