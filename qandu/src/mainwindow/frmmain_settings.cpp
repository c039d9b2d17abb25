// Saved settings (organisation Vorlak, application qandu), the feature toggles and
// the operator's region.
#include "mainwindow/frmmain.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QSettings>
#include <QTime>
#include <QTimeZone>

#include "admin/frmconfig.h"
#include "core/cliconf.h"
#include "core/sdebug.h"
#include "mainwindow/frmlogin.h"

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
    conf->setServidor(settings.value(QStringLiteral("servidor"), cliConf::SERVIDOR_PADRAO).toString());
    conf->setPorta(settings.value(QStringLiteral("porta"), QStringLiteral("8515")).toString());
    conf->setCorOcorrencia(settings.value(QStringLiteral("corOcorrencia"), QStringLiteral("16777152")).toUInt());
    conf->setCorSemSinal(settings.value(QStringLiteral("corSemSinal"), QStringLiteral("11184895")).toUInt());
    conf->setTempoAnaliseSemSinal(settings.value(QStringLiteral("tempoAnaliseSemSinal"), QStringLiteral("30")).toInt());
    janConfig->setTempoUpdateGoogle(settings.value(QStringLiteral("tempoUpdateGoogle"), QTime()).toTime());
    // The keep-alive is always on after a full read.
    janConfig->setKeepAlive(true);
    conf->setKeepAlive(true);
    const bool enviarLog = settings.value(QStringLiteral("enviarLogConexao"), false).toBool();
    janConfig->setEnviarLogConexao(enviarLog);
    conf->setEnviarLogConexao(enviarLog);
    settings.endGroup();
    lerJanelasRelatorio(settings);

    settings.beginGroup(QStringLiteral("janRelLoginOnline"));
    conf->setTamJanRelLoginOnline(settings.value(QStringLiteral("size"), QSize(300, 200)).toSize());
    settings.endGroup();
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

    settings.beginGroup(QStringLiteral("janConfig"));
    settings.setValue(QStringLiteral("servidor"), conf->getServidor());
    settings.setValue(QStringLiteral("porta"), static_cast<int>(conf->getPorta()));
    settings.setValue(QStringLiteral("tempoUpdateGoogle"), janConfig->getTempoUpdateGoogle());
    settings.setValue(QStringLiteral("keepAlive"), true);
    settings.setValue(QStringLiteral("enviarLogConexao"), janConfig->getEnviarLogConexao());
    settings.endGroup();
    gravarJanelasRelatorio(settings);

    settings.beginGroup(QStringLiteral("janRelLoginOnline"));
    settings.setValue(QStringLiteral("size"), conf->getTamJanRelLoginOnline());
    settings.endGroup();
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
