// Saved settings (organisation Vorlak, application qandu), the feature toggles and
// the operator's region.
#include "mainwindow/frmmain.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QSettings>
#include <QTime>
#include <QTimeZone>

#include "admin/frmcadlogin.h"
#include "admin/frmcancelarcomando.h"
#include "admin/frmconfig.h"
#include "core/cliconf.h"
#include "core/sdebug.h"
#include "link/proxycrypto.h"
#include "mainwindow/frmlogin.h"
#include "monitor/tabelamonitor.h"

namespace {

const QString MAPSERVER_PADRAO = QStringLiteral("127.0.0.1");
const QString GEOPORTAL_PADRAO = QStringLiteral("geoportal.vorlak.com.br");

// Administration windows whose size is restored and whose size and place are kept.
QList<QPair<QString, QWidget*>> janelasAdministracao(frmCadLogin* cadLogin, frmCancelarComando* cancelarComando)
{
    return {{QStringLiteral("janCadLogin"), cadLogin}, {QStringLiteral("janCancelarComando"), cancelarComando}};
}

} // namespace

void frmMain::lerFeatureToggles()
{
    QSettings settings(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
    settings.beginGroup(QStringLiteral("featureToggles"));
    conf->featureToggles.fusoHorario = true;
    settings.endGroup();
}

void frmMain::lerRegiao()
{
    QSettings settings(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
    const QByteArray fuso = settings.value(QStringLiteral("regiaoIdioma/timeZone")).toString().toLatin1();
    if (!fuso.isEmpty() && QTimeZone::isTimeZoneIdAvailable(fuso))
        conf->setTimeZone(QTimeZone(fuso));
}

void frmMain::readSettings(bool completa)
{
    SDEBUG(1, " %s\n", " > readSettings()");
    QSettings settings(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
    // Every check of the administrator's name reads this one setting.
    if (!settings.contains(QStringLiteral("config/loginAdministrador")))
        settings.setValue(QStringLiteral("config/loginAdministrador"), QStringLiteral("adm"));
    conf->setNomeLoginAdministrador(
        settings.value(QStringLiteral("config/loginAdministrador"), QStringLiteral("adm")).toString());
    if (settings.value(QStringLiteral("config/resetar"), false).toBool())
        return;
    if (!completa)
        return;

    settings.beginGroup(QStringLiteral("janLogin"));
    janLogin->resize(settings.value(QStringLiteral("size"), QSize(300, 200)).toSize());
    janLogin->getCampoLogin()->setText(settings.value(QStringLiteral("login"), tr("login")).toString());
    conf->setLogin(settings.value(QStringLiteral("login"), tr("login")).toString());
    janLogin->getCampoUsuario()->setText(settings.value(QStringLiteral("usuario"), tr("usuario")).toString());
    conf->setUsuario(settings.value(QStringLiteral("usuario"), tr("usuario")).toString());
    settings.endGroup();


    settings.beginGroup(QStringLiteral("janConfig"));
    const auto valor = [&settings](const char* chave, const QVariant& padrao) {
        return settings.value(QLatin1String(chave), padrao);
    };
    janConfig->resize(valor("size", janConfig->size()).toSize());
    conf->setServidor(valor("servidor", cliConf::SERVIDOR_PADRAO).toString());
    conf->setPorta(valor("porta", QStringLiteral("8515")).toString());
    conf->setVlrPortaPadraoGoogle(static_cast<uint16_t>(valor("vlrPortaPadraoGoogle", QStringLiteral("0")).toUInt()));
    conf->setEstiloString(valor("estiloString", QStringLiteral("WindowsXP")).toString());
    conf->setCorOcorrencia(valor("corOcorrencia", QStringLiteral("16777152")).toUInt());
    conf->setCorSemSinal(valor("corSemSinal", QStringLiteral("11184895")).toUInt());
    conf->setTempoAnaliseSemSinal(valor("tempoAnaliseSemSinal", QStringLiteral("30")).toInt());
    conf->setSomAlerta(valor("somAlerta", QString()).toString());
    conf->setSomPanico(valor("somPanico", QString()).toString());
    conf->setSomTextoLivre(valor("somTextoLivre", QString()).toString());
    conf->setSomMacro(valor("somMacro", QString()).toString());
    conf->setSomAlertaHabilitado(valor("somAlertaHabilitado", false).toBool());
    conf->setSomPanicoHabilitado(valor("somPanicoHabilitado", false).toBool());
    conf->setSomTextoLivreHabilitado(valor("somTextoLivreHabilitado", false).toBool());
    conf->setSomMacroHabilitado(valor("somMacroHabilitado", false).toBool());
    janConfig->setEstilo(valor("estiloString", QStringLiteral("WindowsXP")).toString());
    janConfig->setCorOcorrencia(valor("corOcorrencia", QStringLiteral("16777152")).toUInt());
    janConfig->setCorSemSinal(valor("corSemSinal", QStringLiteral("16711680")).toUInt());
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
    conf->setMapaMapServerEnd(valor("mapaMapServerEnd", MAPSERVER_PADRAO).toString());
    conf->setMapaWebEnd(valor("mapaGeoportalEnd", GEOPORTAL_PADRAO).toString());
    conf->setTipoServidorMapa(valor("tipoServidorMapa", 0).toInt());
    conf->setTipoPortaGoogle(valor("tipoPortaGoogle", 0).toInt());
    conf->setNumOcorrencias(valor("numOcorrencias", 10).toInt());
    conf->setHorasOcorrencias(valor("horasOcorrencias", 6).toInt());
    conf->setOrdemFiltro(valor("ordemBuscaOcorrencia", 0).toUInt());
    conf->setLookAndFeel(static_cast<uint16_t>(valor("lookAndFeel", 1).toUInt()));
    conf->setNotificaLf(valor("notificaLf", true).toBool());
    janConfig->setLookAndFeel(conf->getLookAndFeel());
    janConfig->configurarLookAndFeel(conf->getLookAndFeel());
    settings.endGroup();

    settings.beginGroup(QStringLiteral("janProxy"));
    conf->setProxyHabilitado(settings.value(QStringLiteral("habilitado"), false).toBool());
    conf->setProxyHost(settings.value(QStringLiteral("host"), QString()).toString());
    conf->setProxyPorta(static_cast<uint16_t>(settings.value(QStringLiteral("porta"), 0).toUInt()));
    conf->setProxyUsuario(settings.value(QStringLiteral("usuario"), QString()).toString());
    conf->setProxySenha(
        ProxyCrypto::descriptografarSenha(settings.value(QStringLiteral("senhaEnc"), QString()).toString()));
    settings.endGroup();
    lerJanelasRelatorio(settings);
    lerJanelasMotoristas(settings);

    settings.beginGroup(QStringLiteral("janRelLoginOnline"));
    conf->setTamJanRelLoginOnline(settings.value(QStringLiteral("size"), QSize(300, 200)).toSize());
    settings.endGroup();

    // The filter widgets follow the two filter toggles.
    processarFiltros();
    for (const auto& j : janelasAdministracao(cadLogin, cancelarComando)) {
        if (!j.second)
            continue;
        settings.beginGroup(j.first);
        j.second->resize(settings.value(QStringLiteral("size"), QSize(300, 200)).toSize());
        settings.endGroup();
    }
}

// The password is never written.
void frmMain::writeSettings()
{
    SDEBUG(1, " %s\n", " > writeSettings()");
    QSettings settings(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
    settings.beginGroup(QStringLiteral("janLogin"));
    settings.setValue(QStringLiteral("size"), janLogin->size());
    settings.setValue(QStringLiteral("pos"), janLogin->pos());
    settings.setValue(QStringLiteral("login"), janLogin->getCampoLogin()->text());
    settings.setValue(QStringLiteral("usuario"), janLogin->getCampoUsuario()->text());
    settings.endGroup();


    settings.setValue(QStringLiteral("config/resetar"), janConfig->getResetar());
    settings.beginGroup(QStringLiteral("janConfig"));
    const auto gravar = [&settings](const char* chave, const QVariant& v) { settings.setValue(QLatin1String(chave), v); };
    gravar("size", janConfig->size());
    gravar("pos", janConfig->pos());
    gravar("servidor", conf->getServidor());
    gravar("porta", QString::number(conf->getPorta()));
    gravar("estiloString", conf->getEstiloString());
    gravar("corOcorrencia", janConfig->getCorOcorrencia());
    gravar("corSemSinal", janConfig->getCorSemSinal());
    gravar("tempoAnaliseSemSinal", conf->getTempoAnaliseSemSinal());
    gravar("somAlerta", conf->getSomAlerta());
    gravar("somPanico", conf->getSomPanico());
    gravar("somTextoLivre", conf->getSomTextoLivre());
    gravar("somMacro", conf->getSomMacro());
    gravar("somAlertaHabilitado", conf->getSomAlertaHabilitado());
    gravar("somPanicoHabilitado", conf->getSomPanicoHabilitado());
    gravar("somTextoLivreHabilitado", conf->getSomTextoLivreHabilitado());
    gravar("somMacroHabilitado", conf->getSomMacroHabilitado());
    gravar("ajustarColunas", janConfig->getAjustarColunas());
    gravar("ajustarLinhas", janConfig->getAjustarLinhas());
    gravar("enviarLogConexao", janConfig->getEnviarLogConexao());
    gravar("keepAlive", true);
    gravar("tipoServidorMapa", conf->getTipoServidorMapa());
    gravar("tipoPortaGoogle", conf->getTipoPortaGoogle());
    gravar("mapaMapServerEnd", conf->getMapaMapServerEnd());
    gravar("mapaGeoportalEnd", conf->getMapaWebEnd());
    gravar("tempoUpdateGoogle", janConfig->getTempoUpdateGoogle());
    gravar("vlrPortaPadraoGoogle", conf->getVlrPortaPadraoGoogle());
    gravar("numOcorrencias", conf->getNumOcorrencias());
    gravar("horasOcorrencias", conf->getHorasOcorrencias());
    gravar("ordemBuscaOcorrencia", conf->getOrdemFiltro());
    gravar("lookAndFeel", conf->getLookAndFeel());
    gravar("notificaLf", conf->getNotificaLf());
    settings.endGroup();

    settings.beginGroup(QStringLiteral("janProxy"));
    settings.setValue(QStringLiteral("habilitado"), conf->getProxyHabilitado());
    settings.setValue(QStringLiteral("host"), conf->getProxyHost());
    settings.setValue(QStringLiteral("porta"), conf->getProxyPorta());
    settings.setValue(QStringLiteral("usuario"), conf->getProxyUsuario());
    settings.setValue(QStringLiteral("senhaEnc"), ProxyCrypto::criptografarSenha(conf->getProxySenha()));
    settings.endGroup();
    gravarJanelasRelatorio(settings);
    gravarJanelasMotoristas(settings);

    settings.beginGroup(QStringLiteral("janRelLoginOnline"));
    settings.setValue(QStringLiteral("size"), conf->getTamJanRelLoginOnline());
    settings.endGroup();

    for (const auto& j : janelasAdministracao(cadLogin, cancelarComando)) {
        if (!j.second)
            continue;
        settings.beginGroup(j.first);
        settings.setValue(QStringLiteral("size"), j.second->size());
        settings.setValue(QStringLiteral("pos"), j.second->pos());
        settings.endGroup();
    }
}

void frmMain::slotWriteSettings()
{
    writeSettings();
}

void frmMain::closeEvent(QCloseEvent* evento)
{
    if (!erroBd) {
        if (conf->isLoginAdministrador())
            telaModoAdministrador(false);
        writeSettings();
    }
    evento->accept();
}
