// What the configuration dialog asks of the main window: the user configuration sent to
// the service, the restart that a new language or zone needs, and the new login that a
// new proxy needs.
#include "mainwindow/frmmain.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimeZone>

#include "core/cliconf.h"
#include "core/inicializacao.h"
#include "core/regiaoidioma.h"
#include "core/sdebug.h"
#include "link/tcpclient.h"

namespace {

// Asks with "&Não" and "&Sim"; true on "&Sim".
bool perguntarSimNao(QWidget* pai, const QString& titulo, const QString& texto)
{
    QMessageBox caixa(QMessageBox::Question, titulo, texto, QMessageBox::NoButton, pai);
    QPushButton* nao = caixa.addButton(QObject::tr("&Não"), QMessageBox::RejectRole);
    QPushButton* sim = caixa.addButton(QObject::tr("&Sim"), QMessageBox::AcceptRole);
    caixa.setDefaultButton(nao);
    caixa.setEscapeButton(nao);
    caixa.exec();
    return caixa.clickedButton() == sim;
}

QString localeEscolhido()
{
    const Idioma idioma = RegiaoIdioma::instance()->getIdioma();
    return idioma.getId() == 1 ? QString() : idioma.getLocale();
}

} // namespace

void frmMain::slotEnviarUserConfigs()
{
    SDEBUG(1, " %s\n", " > slotEnviarUserConfigs()");
    tcpPrincipal->setUserConfigs(this);
}

void frmMain::slotExibirEscolhaReiniciarQanduIdioma(char origem)
{
    SDEBUG(1, " %s\n", " > slotExibirEscolhaReiniciarQanduIdioma()");
    QSettings settings(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
    const QString fuso = RegiaoIdioma::instance()->getTimeZone();
    const QString locale = localeEscolhido();
    const bool idiomaMudou = locale != conf->getIdioma();
    const bool fusoMudou = fuso != settings.value(QStringLiteral("regiaoIdioma/timeZone"), QString()).toString();
    if (!idiomaMudou && !fusoMudou)
        return;
    const QString oQue = idiomaMudou && fusoMudou ? tr("idioma e fuso horário")
                         : idiomaMudou             ? tr("idioma")
                                                   : tr("fuso horário");
    QString texto = origem == 'c'
                        ? tr("Para aplicar as configurações de %0 é necessário reinicializar o sistema.")
                        : tr("Identificamos que seu usuário já possui uma configuração de %0, para aplicá-la será "
                             "necessário reinicializar o sistema.");
    texto = texto.replace(QStringLiteral("%0"), oQue) + QLatin1Char('\n') + tr("Gostaria de reinicializar agora?");
    if (!perguntarSimNao(this, windowTitle(), texto))
        return;
    conf->setIdioma(locale);
    const QByteArray id = fuso.toLatin1();
    conf->setTimeZone(!id.isEmpty() && QTimeZone::isTimeZoneIdAvailable(id) ? QTimeZone(id)
                                                                             : conf->getTimeZonePadrao());
    settings.setValue(QStringLiteral("regiaoIdioma/idioma"), locale);
    settings.setValue(QStringLiteral("regiaoIdioma/timeZone"), fuso);
    settings.sync();
    writeSettings();
    QCoreApplication::exit(inicializacao::CODIGO_REINICIO);
}

void frmMain::slotProxyAlterado()
{
    SDEBUG(1, " %s\n", " > slotProxyAlterado()");
    if (estadoLogin != Logado)
        return;
    const QString texto = tr("Para aplicar as novas configurações de proxy é necessário realizar um novo login.")
                          + QLatin1Char('\n') + tr("Deseja fazer logoff agora?");
    if (!perguntarSimNao(this, windowTitle(), texto))
        return;
    efetuarLogoff();
}
