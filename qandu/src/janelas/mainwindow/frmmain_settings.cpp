// Saved settings (organisation Vorlak, application qandu), the feature toggles and
// the operator's region.
#include "mainwindow/frmmain.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QSettings>
#include <QTime>
#include <QTimeZone>
#include <QToolBar>

#include <memory>

#include "admin/frmcadgrupocomando.h"
#include "admin/frmcadlogin.h"
#include "admin/frmcancelarcomando.h"
#include "admin/frmconfig.h"
#include "alerts/frmcadevento.h"
#include "alerts/frmcadeventodlv.h"
#include "alerts/frmcadeventoqb900.h"
#include "state/cliconf.h"
#include "core/implantacao.h"
#include "core/regiaoidioma.h"
#include "core/sdebug.h"
#include "drivingtime/frmcadgrupoferiado.h"
#include "drivingtime/frmcadtipomacrokx71.h"
#include "drivingtime/frmrelatoriostdgerados.h"
#include "drivingtime/frmrotinasagendadas.h"
#include "geo/frmcadarea.h"
#include "geo/frmcadgrupo.h"
#include "geo/frmcadpontoreferencia.h"
#include "geo/frmcadrota.h"
#include "keypad/frmcadlayoutavl.h"
#include "keypad/frmcadlayoutmacro.h"
#include "keypad/frmcadlayoutmacrokx71.h"
#include "keypad/frmcadlayoutteclado.h"
#include "keypad/frmcadmacrokx71.h"
#include "keypad/frmcadsequenciamacrokx71.h"
#include "link/comandos.h"
#include "link/proxycrypto.h"
#include "mainwindow/frmlogin.h"
#include "onboard/frmcadacaoembarcada.h"
#include "onboard/frmcadacaoembarcadaqb900.h"
#include "onboard/frmcadlayoutacaoembarcadaqb900.h"
#include "onboardareas/frmcadsequenciapontos.h"
#include "onboardareas/frmcadgrupoareasymr.h"
#include "map/frmconfigurariconeveiculo.h"
#include "map/smapa.h"
#include "monitor/tabelamonitor.h"
#include "vehicle/frmveiculo.h"
#include "widgets/geometriajanela.h"

namespace {

const QSize TAMANHO_PADRAO(300, 200);

QSettings* abrirSettings()
{
    return new QSettings(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
}

// Time-zone id of the operator zone, when it has one.
bool semFuso(const QTimeZone& fuso)
{
    return fuso.id().isEmpty();
}

} // namespace

QList<frmMain::GeometriaJanela> frmMain::janelasGeometria() const
{
    // In the order of the store; report windows have their own reader.
    return {{QStringLiteral("janCadEvento"), cadEvento, TAMANHO_PADRAO},
            {QStringLiteral("janCadEventoDlv"), cadEventoDlv, TAMANHO_PADRAO},
            {QStringLiteral("janCadRota"), mapaMonitor->getCadRota(), TAMANHO_PADRAO},
            {QStringLiteral("janCadArea"), mapaMonitor->getCadArea(), TAMANHO_PADRAO},
            {QStringLiteral("janCadPontoReferencia"), mapaMonitor->getCadPontoReferencia(), TAMANHO_PADRAO},
            {QStringLiteral("janCadLogin"), cadLogin, TAMANHO_PADRAO},
            {QStringLiteral("janCancelarComando"), cancelarComando, TAMANHO_PADRAO},
            {QStringLiteral("janCadGrupoComando"), cadGrupoComando, TAMANHO_PADRAO},
            {QStringLiteral("janVeiculo"), veiculo, TAMANHO_PADRAO},
            {QStringLiteral("janCadLayoutMacro"), cadLayoutMacro, TAMANHO_PADRAO},
            {QStringLiteral("janCadLayoutTeclado"), cadLayoutTeclado, TAMANHO_PADRAO},
            {QStringLiteral("janCadLayoutAvl"), cadLayoutAvl, TAMANHO_PADRAO},
            {QStringLiteral("janCadMacroKx71"), cadMacroKx71, TAMANHO_PADRAO},
            {QStringLiteral("janCadTipoMacroKx71"), cadTipoMacroKx71, TAMANHO_PADRAO},
            {QStringLiteral("janCadLayoutMacroKx71"), cadLayoutMacroKx71, TAMANHO_PADRAO},
            {QStringLiteral("janCadSequenciaMacroKx71"), cadSequenciaMacroKx71, TAMANHO_PADRAO},
            {QStringLiteral("janCadAcaoEmbarcada"), cadAcaoEmbarcada, TAMANHO_PADRAO},
            {QStringLiteral("janCadGrupoAreasYmr"), cadGrupoAreasYMR, TAMANHO_PADRAO},
            {QStringLiteral("janCadGrupo"), cadGrupo, TAMANHO_PADRAO},
            {QStringLiteral("janCadEventoQb900"), cadEventoQb900, TAMANHO_PADRAO},
            {QStringLiteral("janCadAcaoEmbarcadaQb900"), cadAcaoEmbarcadaQb900, TAMANHO_PADRAO},
            {QStringLiteral("janCadLayoutAcaoEmbarcadaQb900"), cadLayoutAcaoEmbarcadaQb900, TAMANHO_PADRAO},
            {QStringLiteral("janCadSequenciaPontos"), cadSequenciaPontos, TAMANHO_PADRAO},
            {QStringLiteral("janConfigurarIconeVeiculo"), configurarIconeVeiculo, TAMANHO_PADRAO},
            {QStringLiteral("janRotinasAgendadas"), rotinasAgendadas, QSize(640, 480)},
            {QStringLiteral("janRelatoriosTDgerados"), relatoriosTDgerados, QSize(897, 352)},
            {QStringLiteral("janCadGrupoFeriado"), cadGrupoFeriado, QSize(640, 480)}};
}

void frmMain::lerFeatureToggles()
{
    QSettings settings(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
    settings.beginGroup(QStringLiteral("featureToggles"));
    settings.endGroup();
    conf->featureToggles.fusoHorario = true;
}

void frmMain::lerRegiaoIdioma()
{
    QSettings settings(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
    settings.beginGroup(QStringLiteral("regiaoIdioma"));
    lerFusoGuardado(settings);
    settings.endGroup();
}

void frmMain::lerFusoGuardado(QSettings& settings)
{
    if (!semFuso(conf->getTimeZone()))
        return;
    const QTimeZone padrao = conf->getTimeZonePadrao();
    const QByteArray id = settings.value(QStringLiteral("timeZone"), padrao.id()).toByteArray();
    // An empty id stands for the default zone (an empty id would give the system's own).
    const QTimeZone fuso = id.isEmpty() ? padrao : QTimeZone(id);
    conf->setTimeZone(fuso.isValid() ? fuso : padrao);
}

void frmMain::readSettings(bool completa)
{
    SDEBUG(1, " %s\n", " > readSettings()");
    std::unique_ptr<QSettings> guardado(abrirSettings());
    QSettings& settings = *guardado;
    // Every check of the administrator's name reads this one setting.
    if (!settings.contains(QStringLiteral("config/loginAdministrador")))
        settings.setValue(QStringLiteral("config/loginAdministrador"), QStringLiteral("adm"));
    conf->setNomeLoginAdministrador(
        settings.value(QStringLiteral("config/loginAdministrador"), QStringLiteral("adm")).toString());
    if (settings.value(QStringLiteral("config/resetar"), false).toBool())
        return;

    layoutRestaurado = restoreState(settings.value(QStringLiteral("janMain/state")).toByteArray(), 0);
    // Floating docks and toolbars come back within the screen.
    for (QWidget* solta : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const auto* doca = qobject_cast<QDockWidget*>(solta);
        const auto* barra = qobject_cast<QToolBar*>(solta);
        if ((doca && doca->isFloating()) || (barra && barra->isFloating()))
            trazerParaATela(solta);
    }
    lerColunas(settings);

    settings.beginGroup(QStringLiteral("dockMapa"));
    mapaMonitor->actVisBotDirecao->setChecked(settings.value(QStringLiteral("direcoes"), false).toBool());
    mapaMonitor->actVisStatusBar->setChecked(settings.value(QStringLiteral("statusBar"), false).toBool());
    settings.endGroup();

    if (completa) {
        settings.beginGroup(QStringLiteral("janLogin"));
        restaurarGeometria(janLogin, settings, TAMANHO_PADRAO);
        janLogin->getCampoLogin()->setText(settings.value(QStringLiteral("login"), tr("login")).toString());
        conf->setLogin(settings.value(QStringLiteral("login"), tr("login")).toString());
        janLogin->getCampoUsuario()->setText(settings.value(QStringLiteral("usuario"), tr("usuario")).toString());
        conf->setUsuario(settings.value(QStringLiteral("usuario"), tr("usuario")).toString());
        settings.endGroup();
        lerConfiguracao(settings);
        lerProxy(settings);
    }

    lerJanelasRelatorio(settings);
    lerJanelasMotoristas(settings);
    for (const GeometriaJanela& j : janelasGeometria()) {
        settings.beginGroup(j.grupo);
        restaurarGeometria(j.janela, settings, j.padrao);
        settings.endGroup();
    }
    settings.beginGroup(QStringLiteral("execComando"));
    cmd->setFileNamePdf(settings.value(QStringLiteral("fileNamePdf"), QString()).toString());
    cmd->setFileNameCsv(settings.value(QStringLiteral("fileNameCsv"), QString()).toString());
    cmd->setFileNameKml(settings.value(QStringLiteral("fileNameKml"), QString()).toString());
    settings.endGroup();
    settings.beginGroup(QStringLiteral("janRelUltimosComandos"));
    conf->setTamJanRelUltimosComandos(tamanhoGuardadoNaTela(settings, TAMANHO_PADRAO, this));
    settings.endGroup();
    settings.beginGroup(QStringLiteral("janRelLoginOnline"));
    conf->setTamJanRelLoginOnline(tamanhoGuardadoNaTela(settings, TAMANHO_PADRAO, this));
    settings.endGroup();

    lerFeatureToggles();
    settings.beginGroup(QStringLiteral("regiaoIdioma"));
    lerFusoGuardado(settings);
    conf->setIdioma(settings.value(QStringLiteral("idioma"), QString()).toString());
    settings.endGroup();
}

void frmMain::lerColunas(QSettings& settings)
{
    settings.beginGroup(QStringLiteral("dockColunas"));
    for (int i = 0; i < caixasColunas.size(); ++i) {
        const QString n = QString::number(i);
        caixasColunas.at(i)->setChecked(settings.value(QStringLiteral("col") + n, true).toBool());
        tbMonitor->setPosicaoColuna(i, settings.value(QStringLiteral("colpos") + n, i).toInt());
    }
    acaoFiltro->setChecked(settings.value(QStringLiteral("menuFiltro"), true).toBool());
    acaoFiltroColunas->setChecked(settings.value(QStringLiteral("menuFiltroColunas"), false).toBool());
    containerFiltro->setVisible(settings.value(QStringLiteral("filtroColunas"), true).toBool());
    settings.endGroup();
    processarFiltros();
}

void frmMain::lerConfiguracao(QSettings& settings)
{
    settings.beginGroup(QStringLiteral("janConfig"));
    const auto valor = [&settings](const char* chave, const QVariant& padrao) {
        return settings.value(QLatin1String(chave), padrao);
    };
    // Both reads of the no-signal colour share one default.
    const QString corSemSinal = QStringLiteral("11184895");
    restaurarGeometria(janConfig, settings, QSize());
    conf->setServidor(valor("servidor", cliConf::SERVIDOR_PADRAO).toString());
    conf->setPorta(valor("porta", QString::number(implantacao::portaServico())).toString());
    conf->setVlrPortaPadraoGoogle(static_cast<uint16_t>(valor("vlrPortaPadraoGoogle", QStringLiteral("0")).toUInt()));
    conf->setEstiloString(valor("estiloString", QStringLiteral("WindowsXP")).toString());
    conf->setCorOcorrencia(valor("corOcorrencia", QStringLiteral("16777152")).toUInt());
    conf->setCorSemSinal(valor("corSemSinal", corSemSinal).toUInt());
    conf->setTempoAnaliseSemSinal(valor("tempoAnaliseSemSinal", QStringLiteral("30")).toInt());
    conf->setSomAlerta(valor("somAlerta", QString()).toString());
    conf->setSomAlertaHabilitado(valor("somAlertaHabilitado", false).toBool());
    conf->setSomPanico(valor("somPanico", QString()).toString());
    conf->setSomPanicoHabilitado(valor("somPanicoHabilitado", false).toBool());
    conf->setSomTextoLivre(valor("somTextoLivre", QString()).toString());
    conf->setSomTextoLivreHabilitado(valor("somTextoLivreHabilitado", false).toBool());
    conf->setSomMacro(valor("somMacro", QString()).toString());
    conf->setSomMacroHabilitado(valor("somMacroHabilitado", false).toBool());
    // A style this platform lacks falls back to Fusion.
    janConfig->setEstilo(valor("estiloString", QStringLiteral("WindowsXP")).toString());
    janConfig->setCorOcorrencia(valor("corOcorrencia", QStringLiteral("16777152")).toUInt());
    janConfig->setCorSemSinal(valor("corSemSinal", corSemSinal).toUInt());
    janConfig->setAjustarColunas(valor("ajustarColunas", false).toBool());
    janConfig->setAjustarLinhas(valor("ajustarLinhas", false).toBool());
    janConfig->setTempoUpdateGoogle(valor("tempoUpdateGoogle", QTime()).toTime());
    // The keep-alive is always on after a full read.
    janConfig->setKeepAlive(true);
    conf->setKeepAlive(true);
    const bool enviarLog = valor("enviarLogConexao", false).toBool();
    janConfig->setEnviarLogConexao(enviarLog);
    conf->setEnviarLogConexao(enviarLog);
    tbMonitor->ajustarTamColunas(janConfig->getAjustarColunas());
    tbMonitor->ajustarTamLinhas(janConfig->getAjustarLinhas());
    conf->setMapaMapServerEnd(valor("mapaMapServerEnd", implantacao::SERVIDOR_MAPA).toString());
    conf->setMapaWebEnd(valor("mapaGeoportalEnd", implantacao::SERVIDOR_GEOPORTAL).toString());
    conf->setTipoServidorMapa(valor("tipoServidorMapa", QStringLiteral("0")).toInt());
    conf->setTipoPortaGoogle(valor("tipoPortaGoogle", QStringLiteral("0")).toInt());
    conf->setNumOcorrencias(valor("numOcorrencias", QStringLiteral("10")).toInt());
    conf->setHorasOcorrencias(valor("horasOcorrencias", QStringLiteral("6")).toInt());
    conf->setOrdemFiltro(valor("ordemBuscaOcorrencia", 0).toUInt());
    conf->setLookAndFeel(static_cast<uint16_t>(valor("lookAndFeel", 1).toUInt()));
    conf->setNotificaLf(valor("notificaLf", true).toBool());
    janConfig->setLookAndFeel(conf->getLookAndFeel());
    janConfig->configurarLookAndFeel(conf->getLookAndFeel());
    settings.endGroup();
}

void frmMain::lerProxy(QSettings& settings)
{
    settings.beginGroup(QStringLiteral("janProxy"));
    conf->setProxyHabilitado(settings.value(QStringLiteral("habilitado"), false).toBool());
    conf->setProxyHost(settings.value(QStringLiteral("host"), QString()).toString());
    conf->setProxyPorta(static_cast<uint16_t>(settings.value(QStringLiteral("porta"), QStringLiteral("0")).toUInt()));
    conf->setProxyUsuario(settings.value(QStringLiteral("usuario"), QString()).toString());
    conf->setProxySenha(
        ProxyCrypto::descriptografarSenha(settings.value(QStringLiteral("senhaEnc"), QString()).toString()));
    settings.endGroup();
}

// The proxy password is written only in its protected form.
void frmMain::writeSettings()
{
    SDEBUG(1, " %s\n", " > writeSettings()");
    std::unique_ptr<QSettings> guardado(abrirSettings());
    QSettings& settings = *guardado;
    settings.setValue(QStringLiteral("config/resetar"), janConfig->getResetar());
    settings.setValue(QStringLiteral("janMain/state"), saveState(0));

    settings.beginGroup(QStringLiteral("dockColunas"));
    for (int i = 0; i < caixasColunas.size(); ++i) {
        const QString n = QString::number(i);
        settings.setValue(QStringLiteral("col") + n, caixasColunas.at(i)->isChecked());
        settings.setValue(QStringLiteral("colpos") + n, tbMonitor->getPosicaoColuna(i));
    }
    settings.setValue(QStringLiteral("menuFiltro"), acaoFiltro->isChecked());
    settings.setValue(QStringLiteral("menuFiltroColunas"), acaoFiltroColunas->isChecked());
    settings.setValue(QStringLiteral("filtroColunas"), containerFiltro->isVisible());
    settings.endGroup();

    settings.beginGroup(QStringLiteral("dockMapa"));
    settings.setValue(QStringLiteral("direcoes"), mapaMonitor->actVisBotDirecao->isChecked());
    settings.setValue(QStringLiteral("statusBar"), mapaMonitor->actVisStatusBar->isChecked());
    settings.endGroup();

    settings.beginGroup(QStringLiteral("janLogin"));
    settings.setValue(QStringLiteral("size"), janLogin->size());
    settings.setValue(QStringLiteral("pos"), janLogin->pos());
    settings.setValue(QStringLiteral("login"), janLogin->getCampoLogin()->text());
    settings.setValue(QStringLiteral("usuario"), janLogin->getCampoUsuario()->text());
    settings.endGroup();

    settings.beginGroup(QStringLiteral("janConfig"));
    const auto gravar = [&settings](const char* chave, const QVariant& v) { settings.setValue(QLatin1String(chave), v); };
    gravar("size", janConfig->size());
    gravar("pos", janConfig->pos());
    gravar("servidor", conf->getServidor());
    gravar("porta", int(conf->getPorta()));
    gravar("vlrPortaPadraoGoogle", int(conf->getVlrPortaPadraoGoogle()));
    gravar("estiloString", conf->getEstiloString());
    gravar("corOcorrencia", janConfig->getCorOcorrencia());
    gravar("corSemSinal", janConfig->getCorSemSinal());
    gravar("tempoAnaliseSemSinal", conf->getTempoAnaliseSemSinal());
    gravar("somAlerta", conf->getSomAlerta());
    gravar("somAlertaHabilitado", conf->getSomAlertaHabilitado());
    gravar("somPanico", conf->getSomPanico());
    gravar("somPanicoHabilitado", conf->getSomPanicoHabilitado());
    gravar("somTextoLivre", conf->getSomTextoLivre());
    gravar("somTextoLivreHabilitado", conf->getSomTextoLivreHabilitado());
    gravar("somMacro", conf->getSomMacro());
    gravar("somMacroHabilitado", conf->getSomMacroHabilitado());
    gravar("ajustarColunas", janConfig->getAjustarColunas());
    gravar("ajustarLinhas", janConfig->getAjustarLinhas());
    gravar("tempoUpdateGoogle", janConfig->getTempoUpdateGoogle());
    gravar("keepAlive", true);
    gravar("enviarLogConexao", janConfig->getEnviarLogConexao());
    gravar("mapaMapServerEnd", conf->getMapaMapServerEnd());
    gravar("mapaGeoportalEnd", conf->getMapaWebEnd());
    gravar("tipoServidorMapa", conf->getTipoServidorMapa());
    gravar("tipoPortaGoogle", conf->getTipoPortaGoogle());
    gravar("numOcorrencias", conf->getNumOcorrencias());
    // Kept like the occurrence limit, so the operator's hours survive a restart.
    gravar("horasOcorrencias", conf->getHorasOcorrencias());
    gravar("ordemBuscaOcorrencia", conf->getOrdemFiltro());
    gravar("lookAndFeel", conf->getLookAndFeel());
    gravar("notificaLf", conf->getNotificaLf());
    settings.endGroup();

    settings.beginGroup(QStringLiteral("janProxy"));
    settings.setValue(QStringLiteral("habilitado"), conf->getProxyHabilitado());
    settings.setValue(QStringLiteral("host"), conf->getProxyHost());
    settings.setValue(QStringLiteral("porta"), int(conf->getProxyPorta()));
    settings.setValue(QStringLiteral("usuario"), conf->getProxyUsuario());
    settings.setValue(QStringLiteral("senhaEnc"), ProxyCrypto::criptografarSenha(conf->getProxySenha()));
    settings.endGroup();

    gravarJanelasRelatorio(settings);
    gravarJanelasMotoristas(settings);
    for (const GeometriaJanela& j : janelasGeometria()) {
        settings.beginGroup(j.grupo);
        settings.setValue(QStringLiteral("size"), j.janela->size());
        settings.setValue(QStringLiteral("pos"), j.janela->pos());
        settings.endGroup();
    }
    settings.beginGroup(QStringLiteral("execComando"));
    settings.setValue(QStringLiteral("fileNamePdf"), cmd->getFileNamePdf());
    settings.setValue(QStringLiteral("fileNameCsv"), cmd->getFileNameCsv());
    settings.setValue(QStringLiteral("fileNameKml"), cmd->getFileNameKml());
    settings.endGroup();
    settings.beginGroup(QStringLiteral("janRelUltimosComandos"));
    settings.setValue(QStringLiteral("size"), conf->getTamJanRelUltimosComandos());
    settings.endGroup();
    settings.beginGroup(QStringLiteral("janRelLoginOnline"));
    settings.setValue(QStringLiteral("size"), conf->getTamJanRelLoginOnline());
    settings.endGroup();

    // The toggles' group holds no key.
    settings.beginGroup(QStringLiteral("featureToggles"));
    settings.endGroup();

    settings.beginGroup(QStringLiteral("regiaoIdioma"));
    settings.setValue(QStringLiteral("timeZone"), RegiaoIdioma::instance()->getTimeZone().toLatin1());
    const bool sistema = RegiaoIdioma::instance()->getIdioma().getId() == 1;
    settings.setValue(QStringLiteral("idioma"), sistema ? QString() : conf->getIdioma());
    settings.endGroup();
}

void frmMain::slotWriteSettings()
{
    writeSettings();
}
