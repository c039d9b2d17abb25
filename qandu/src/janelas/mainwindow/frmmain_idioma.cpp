// The operator's language and time zone: what the service keeps for the login, and the
// restart that a new language needs.
#include "mainwindow/frmmain.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimeZone>

#include "state/cliconf.h"
#include "state/inicializacao.h"
#include "core/regiaoidioma.h"
#include "core/sdebug.h"
#include "widgets/perguntasimnao.h"

namespace {

// The choice held back to the language and zone the client runs with, so that what the
// settings keep at the exit and what the reports ask for stay as they are.
void voltarAoQueRoda(cliConf* conf, const Idioma& escolhido)
{
    RegiaoIdioma* regiao = RegiaoIdioma::instance();
    const QString locale = conf->getIdioma();
    if (locale.isEmpty()) {
        regiao->setIdioma(Idioma(1, QString(), QString()));
    } else if (escolhido.getLocale() != locale) {
        Idioma rodando(Idioma(1, QString(), QString()).getIdEfetivo(QLocale(locale)), locale, QString());
        for (const Idioma& idioma : conf->getListaIdiomas()) {
            if (idioma.getLocale() == locale) {
                rodando = idioma;
                break;
            }
        }
        regiao->setIdioma(rodando);
    }
    const QTimeZone fuso = conf->getTimeZone();
    regiao->setTimeZone(fuso == conf->getTimeZonePadrao() ? QString() : QString::fromLatin1(fuso.id()));
}

} // namespace

void frmMain::tratarConfiguracoesLogin(uint16_t idIdioma, QString timezone)
{
    SDEBUG(1, " %s%d\n", " > tratarConfiguracoesLogin() ", static_cast<int>(idIdioma));
    RegiaoIdioma* regiao = RegiaoIdioma::instance();
    if (idIdioma == 1) {
        regiao->setIdioma(Idioma(1, QString(), QString()));
    } else {
        for (const Idioma& idioma : conf->getListaIdiomas()) {
            if (idioma.getId() == idIdioma) {
                regiao->setIdioma(idioma);
                break;
            }
        }
    }
    const QByteArray id = timezone.toLatin1();
    const bool valido = !id.isEmpty() && QTimeZone::isTimeZoneIdAvailable(id);
    regiao->setTimeZone(valido && conf->featureToggles.fusoHorario ? timezone : QString());
    emit signalExibirEscolhaReiniciarQanduIdioma('m');
}

// Settings language and operator zone from the choice held by RegiaoIdioma.
void frmMain::aplicarRegiaoEscolhida()
{
    const RegiaoIdioma* regiao = RegiaoIdioma::instance();
    conf->setIdioma(regiao->getIdioma().getId() == 1 ? QString() : regiao->getIdioma().getLocale());
    const QTimeZone fuso(regiao->getTimeZone().toLatin1());
    conf->setTimeZone(!regiao->getTimeZone().isEmpty() && fuso.isValid() ? fuso : conf->getTimeZonePadrao());
}

void frmMain::slotExibirEscolhaReiniciarQanduIdioma(char origem)
{
    SDEBUG(1, " %s\n", " > slotExibirEscolhaReiniciarQanduIdioma()");
    RegiaoIdioma* regiao = RegiaoIdioma::instance();
    // The system language (id 1, locale "default") is the empty settings text.
    const Idioma escolhido = regiao->getIdioma();
    const bool sistema = escolhido.getId() == 1 || escolhido.getLocale() == QLatin1String("default");
    const QString fusoEscolhido = regiao->getTimeZone();
    const bool idiomaMudou = conf->getIdioma() != (sistema ? QString() : escolhido.getLocale());
    const QTimeZone fusoAtual = conf->getTimeZone();
    const bool fusoMudou = QString::fromLatin1(fusoAtual.id()) != fusoEscolhido
                           && !(fusoAtual == conf->getTimeZonePadrao() && fusoEscolhido.isEmpty());
    if (!idiomaMudou && !fusoMudou) {
        aplicarRegiaoEscolhida();
        return;
    }
    const QString escopo = idiomaMudou && fusoMudou ? tr("idioma e fuso horário")
                           : idiomaMudou             ? tr("idioma")
                                                     : tr("fuso horário");
    QString texto = origem == 'c'
                        ? tr("Para aplicar as configurações de %0 é necessário reinicializar o sistema.")
                        : tr("Identificamos que seu usuário já possui uma configuração de %0, para aplicá-la será "
                             "necessário reinicializar o sistema.");
    texto.replace(QStringLiteral("%0"), escopo);
    texto += QStringLiteral("\r\n") + tr("Gostaria de reinicializar agora?");
    if (perguntarSimNao(this, windowTitle(), texto, tr("&Sim"), tr("&Não"))) {
        aplicarRegiaoEscolhida();
        emit signalWriteSettings();
        QCoreApplication::exit(inicializacao::CODIGO_REINICIO);
        return;
    }
    if (origem == 'm') {
        // "Não" is "not now": the service keeps the login's language and zone and offers them
        // again at the next login; the client goes on with the ones it runs with.
        voltarAoQueRoda(conf, escolhido);
        return;
    }
    // Takes effect at the next start.
    aplicarRegiaoEscolhida();
}
