// The dialogs of the main window: one instance each, created in a fixed order and
// kept for the whole run; a logout clears every one of them.
#include "mainwindow/frmmain.h"

#include <QDate>
#include <QLocale>
#include <QSettings>
#include <QSignalBlocker>
#include <QUrl>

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
#include "core/implantacao.h"
#include "core/sdebug.h"
#include "drivers/frmassociarmotoristasgrupos.h"
#include "drivers/frmcadausencia.h"
#include "drivers/frmcadgrpmotorista.h"
#include "drivers/frmcadmotorista.h"
#include "drivers/frmembarquemultiplosmotoristas.h"
#include "drivers/frmfiltrocadausencia.h"
#include "drivers/frmregrasxmotgrupo.h"
#include "drivingtime/frmcadgrupoferiado.h"
#include "drivingtime/frmcadgrupotdparametros.h"
#include "drivingtime/frmcadjustificativatempodirecao.h"
#include "drivingtime/frmcadtipomacrokx71.h"
#include "drivingtime/frmregrasxmotoristas.h"
#include "drivingtime/frmrelatoriostdgerados.h"
#include "drivingtime/frmrotinasagendadas.h"
#include "geo/frmcadareaonline.h"
#include "geo/frmcadgrupo.h"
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
#include "keypad/frmlayoutembarcado.h"
#include "mainwindow/frmchatlogin.h"
#include "map/frmconfigurariconeveiculo.h"
#include "map/smapa.h"
#include "geo/frmcadarea.h"
#include "geo/frmcadpontoreferencia.h"
#include "geo/frmcadrota.h"
#include "map/frmlocalizarendereco.h"
#include "onboard/frmcadacaoembarcada.h"
#include "onboard/frmcadacaoembarcadadetalheqb900.h"
#include "onboard/frmcadacaoembarcadaqb900.h"
#include "onboard/frmcadlayoutacaoembarcadaqb900.h"
#include "onboardareas/frmcadgrupoareasymr.h"
#include "onboardareas/frmcadsequenciapontos.h"
#include "onboardareas/frmconfiggrupoareasymr.h"
#include "onboardareas/frmlayoutareasymr.h"
#include "onboardareas/frmrelatorioacaoembarcadaymr.h"
#include "reports/frmlog.h"
#include "reports/frmrelatorioimagens.h"
#include "reports/frmrelatorioposicoes.h"
#include "reports/frmsenha.h"
#include "vehicle/frmveiculo.h"

void frmMain::criarDialogos()
{
    cadEvento = new frmCadEvento(this, conf);
    relatorioPosicoes = new frmRelatorioPosicoes(this, conf);
    cadLayoutTeclado = new frmCadLayoutTeclado(this, conf);
    cadGrupo = new frmCadGrupo(this, conf);
    senha = new frmSenha(this, conf);
    associarMotoristasGrupos = new frmassociarmotoristasgrupos(this, conf);
    cadLogin = new frmCadLogin(this, conf);
    cadGrupoVeiculos = new frmCadGrupoVeiculos(this, conf);
    cadAcaoEmbarcada = new frmCadAcaoEmbarcada(this, conf);
    cancelarComando = new frmCancelarComando(this, conf);
    cadLayoutMacro = new frmCadLayoutMacro(this, conf);
    cadLayoutAvl = new frmCadLayoutAvl(this, conf);
    cadGrupoComando = new frmCadGrupoComando(this, conf);
    veiculo = new frmVeiculo(this, conf);
    cadMacroKx71 = new frmCadMacroKx71(this, conf);
    rotinasAgendadas = new frmRotinasAgendadas(this, conf);
    cadGrupoFeriado = new frmCadGrupoFeriado(this, conf);
    cadGrupoTDParametros = new frmCadGrupoTDParametros(this, conf);
    relatoriosTDgerados = new frmRelatoriosTDgerados(this, conf);
    cadJustificativaTempoDirecao = new FrmCadJustificativaTempoDirecao(this, conf);
    regrasxMotoristas = new frmRegrasxMotoristas(this, conf);
    cadTipoMacroKx71 = new frmCadTipoMacroKx71(this, conf);
    cadLayoutMacroKx71 = new frmCadLayoutMacroKx71(this, conf);
    cadAcaoEmbarcadaDetalheQb900 = new frmCadAcaoEmbarcadaDetalheQb900(this, conf, 0, QString(), false);
    cadAcaoEmbarcadaQb900 = new frmCadAcaoEmbarcadaQb900(this, conf, cadAcaoEmbarcadaDetalheQb900);
    cadLayoutAcaoEmbarcadaQb900 = new frmCadLayoutAcaoEmbarcadaQb900(this, conf);
    cadEventoQb900 = new frmCadEventoQb900(this, conf);
    relatorioImagens = new frmRelatorioImagens(this, conf);
    configGrupoPonto = new frmConfigGrupoPonto(this, conf);
    layoutPonto = new frmLayoutPonto(this, conf);
    cadGrupoAreasYMR = new frmCadGrupoAreasYMR(this, conf);
    cadMotorista = new frmCadMotorista(this, conf);
    cadSequenciaMacroKx71 = new frmCadSequenciaMacroKx71(this, conf);
    cadSequenciaPontos = new frmCadSequenciaPontos(this, conf);
    relatorioAcaoEmbarcadaYmr = new frmRelatorioAcaoEmbarcadaYmr(this, conf);
    configGrupoAreasYmr = new frmConfigGrupoAreasYmr(this, conf);
    layoutAreasYmr = new frmLayoutAreasYmr(this, conf);
    log = new frmLog(this, conf);
    configurarIconeVeiculo = new frmConfigurarIconeVeiculo(this, conf);
    cadEventoDlv = new frmCadEventoDlv(this, conf);
    cadEventoVuzer = new frmCadEventoVuzer(this, conf);
    cadGrpMotorista = new frmCadGrpMotorista(this, conf);
    cadFrase = new frmCadFrase(this, conf);
    cadRotaEmbarcada = new frmCadRotaEmbarcada(this, conf);
    ligarRotaEmbarcada();
    criarChat();
    cadTecladoWrp8 = new frmCadTecladoWrp8(this, conf);
    cadAreaOnline = new FrmCadAreaOnline(this, conf);
    ligarCadAreaOnline();
    rotogramaFalado = new frmRotogramaFalado(this, conf);
    ligarRotogramaFalado();
    embarqueMultiplosMotoristas = new frmEmbarqueMultiplosMotoristas(this, conf);
    regrasXMotGrupo = new frmRegrasXMotGrupo(this, conf);
    cadEventoHorvalinta = new frmCadEventoHorvalinta(this, conf);
    cadEventoMelqurdaLight = new frmCadEventoMelqurdaLight(this, conf);
    notificacaoVorlak = new frmNotificacaoVorlak(this, conf, tcpPrincipal);
    ligarNotificacaoVorlak();
    cadEventoVorlakCaminhoneiro = new frmCadEventoVorlakCaminhoneiro(this, conf);
}

// The chat page follows the language of the default locale; its host is a setting and
// the page is always reached over https.
void frmMain::criarChat()
{
    QSettings settings(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
    QString servidor =
        settings.value(QStringLiteral("janConfig/servidorChat"), implantacao::SERVIDOR_CHAT).toString();
    const QUrl comoEndereco(servidor, QUrl::TolerantMode);
    if (!comoEndereco.scheme().isEmpty() && !comoEndereco.host().isEmpty())
        servidor = comoEndereco.authority();
    while (servidor.endsWith(QLatin1Char('/')))
        servidor.chop(1);
    const bool espanhol = QLocale().language() == QLocale::Spanish;
    const QString caminho = espanhol ? QStringLiteral("/qandu/spanish/") : QStringLiteral("/qandu/brazil/");
    chatLogin = new frmChatLogin(this, QStringLiteral("https://") + servidor + caminho, conf);
}

void frmMain::limparDialogos()
{
    cadEvento->limpar();
    relatorioPosicoes->limpar();
    cadLayoutTeclado->limpar();
    cadGrupo->limpar();
    senha->limpar();
    associarMotoristasGrupos->limpar();
    associarMotoristasGrupos->close();
    cadLogin->limpar();
    cadGrupoVeiculos->limpar();
    cadAcaoEmbarcada->limpar();
    cancelarComando->limpar();
    cadLayoutMacro->limpar();
    cadLayoutAvl->limpar();
    cadGrupoComando->limpar();
    veiculo->limpar();
    cadMacroKx71->limpar();
    rotinasAgendadas->limpar();
    cadGrupoFeriado->limpar();
    cadGrupoTDParametros->limpar();
    relatoriosTDgerados->limpar();
    cadJustificativaTempoDirecao->limpar();
    regrasxMotoristas->limpar();
    cadTipoMacroKx71->limpar();
    cadLayoutMacroKx71->limpar();
    cadAcaoEmbarcadaDetalheQb900->limpar();
    cadAcaoEmbarcadaQb900->limpar();
    cadLayoutAcaoEmbarcadaQb900->limpar();
    cadEventoQb900->limpar();
    relatorioImagens->limpar();
    // Kx71 layout windows waiting for a macro that will not come any more.
    for (const CicloKx71& c : qAsConst(ciclosKx71))
        if (c.janela)
            c.janela->deleteLater();
    ciclosKx71.clear();
    layoutPonto->limpar();
    cadGrupoAreasYMR->limpar();
    cadMotorista->limpar();
    {
        // Their clearing asks the service for its lists again; the connections are already
        // closed, so the requests are not made (each would only report "Comando não enviado").
        const QSignalBlocker semPedidosSequencia(cadSequenciaMacroKx71);
        const QSignalBlocker semPedidosPontos(cadSequenciaPontos);
        cadSequenciaMacroKx71->limpar();
        cadSequenciaPontos->limpar();
    }
    relatorioAcaoEmbarcadaYmr->limpar();
    layoutAreasYmr->limpar();
    log->limpar();
    configurarIconeVeiculo->limpar();
    cadEventoDlv->limpar();
    cadEventoVuzer->limpar();
    cadGrpMotorista->limpar();
    cadFrase->limpar();
    cadRotaEmbarcada->limpar();
    chatLogin->limpar();
    cadTecladoWrp8->limpar(true);
    cadTecladoWrp8->close();
    cadAreaOnline->limpar();
    rotogramaFalado->limpar();
    embarqueMultiplosMotoristas->limpar();
    regrasXMotGrupo->limpar();
    cadEventoHorvalinta->limpar();
    cadEventoMelqurdaLight->limpar();
    notificacaoVorlak->limpar();
    cadEventoVorlakCaminhoneiro->limpar();
    janConfig->limpar();
    mapaMonitor->limpar();
}

// The register windows of a login close when it ends; their contents were cleared.
void frmMain::fecharDialogosLogin()
{
    const QList<QWidget*> janelas{embarqueMultiplosMotoristas, cadEventoHorvalinta, cadTecladoWrp8, cadEventoVuzer,
                                  cadGrupoAreasYMR, configGrupoPonto, configGrupoAreasYmr, layoutPonto, cadMotorista,
                                  layoutAreasYmr, rotinasAgendadas, cadGrupoFeriado, relatoriosTDgerados,
                                  cadAcaoEmbarcada, cadEvento, cadEventoQb900, cadEventoDlv, cadGrupo, cadLayoutAvl,
                                  cadLayoutMacro, cadLayoutTeclado, associarMotoristasGrupos, cadLogin, cadGrupoComando,
                                  cadMacroKx71, cadTipoMacroKx71, cadLayoutMacroKx71, cadAcaoEmbarcadaQb900,
                                  cadLayoutAcaoEmbarcadaQb900, cadSequenciaMacroKx71, cadSequenciaPontos,
                                  cancelarComando, janConfig, relatorioPosicoes, relatorioAcaoEmbarcadaYmr, senha,
                                  veiculo, configurarIconeVeiculo};
    for (QWidget* janela : janelas)
        janela->close();
    mapaMonitor->getCadArea()->close();
    mapaMonitor->getCadPontoReferencia()->close();
    emit mapaMonitor->getCadRota()->removerRota();
    mapaMonitor->getCadRota()->close();
    mapaMonitor->getLocalizarEndereco()->close();
    for (QWidget* janela : std::initializer_list<QWidget*>{rotogramaFalado, cadAreaOnline, cadRotaEmbarcada})
        janela->close();
}
