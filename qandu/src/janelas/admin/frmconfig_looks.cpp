// Brand looks: the application's name and icon, the main window's title and its
// notification action follow the look that the account's context fixes or the operator
// chooses.
#include "admin/frmconfig.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QtDebug>

#include "state/cliconf.h"
#include "mainwindow/frmmain.h"

namespace {

struct Look
{
    const char* aplicacao;
    const char* icone;
    const char* acao;
    const char* depuracao;
};

// Looks 1 to 3.
const Look LOOKS[] = {
    {"qandu", ":/main/imagens/qandu.png", QT_TRANSLATE_NOOP("frmConfig", "&Notificações Vorlak"), "Layout vorlak..."},
    {"corvessa", ":/main/imagens/rimbalore.png", QT_TRANSLATE_NOOP("frmConfig", "&Notificações Corvessa"),
     "Layout corvessa..."},
    {"brakenvale", ":/main/imagens/torvant.png", QT_TRANSLATE_NOOP("frmConfig", "&Notificações Brakenvale"),
     "Layout brakenvale..."},
};

} // namespace

void frmConfig::setLookAndFeelVorlak(bool checked)
{
    if (checked)
        conf->setLookAndFeel(1);
}

void frmConfig::setLookAndFeelCorvessa(bool checked)
{
    if (checked)
        conf->setLookAndFeel(2);
}

void frmConfig::setLookAndFeelBrakenvale(bool checked)
{
    if (checked)
        conf->setLookAndFeel(3);
}

void frmConfig::setLookAndFeel(uint16_t pLayout)
{
    if (principal && principal->getAcaoNotificacoes())
        principal->getAcaoNotificacoes()->setVisible(conf->isLoginGerenciadora());
    rbVorlak->setAutoExclusive(false);
    rbCorvessa->setAutoExclusive(false);
    rbBrakenvale->setAutoExclusive(false);
    rbVorlak->setChecked(pLayout == 1);
    rbCorvessa->setChecked(pLayout == 2);
    rbBrakenvale->setChecked(pLayout == 3);
    rbVorlak->setAutoExclusive(true);
    rbCorvessa->setAutoExclusive(true);
    rbBrakenvale->setAutoExclusive(true);
}

void frmConfig::configurarLookAndFeel(uint16_t pLayout)
{
    if (pLayout < 1 || pLayout > 3)
        return;
    const Look& look = LOOKS[pLayout - 1];
    qDebug() << look.depuracao;
    switch (pLayout) {
    case 1:
        setLookAndFeelVorlak(true);
        break;
    case 2:
        setLookAndFeelCorvessa(true);
        break;
    default:
        setLookAndFeelBrakenvale(true);
        break;
    }
    QApplication::setApplicationName(QString::fromLatin1(look.aplicacao));
    const QIcon icone(QString::fromLatin1(look.icone));
    QApplication::setWindowIcon(icone);
    if (!principal)
        return;
    if (QAction* acao = principal->getAcaoNotificacoes()) {
        acao->setIcon(icone);
        acao->setText(tr(look.acao));
    }
    const QString prefixos[] = {tr("Ferromade - "), tr("Rimbalore - "), tr("Brakenvale by Ferromade - ")};
    principal->setWindowTitle(prefixos[pLayout - 1] + versao);
}

void frmConfig::tratarLookAndFeel(uint16_t iLookAndFeel)
{
    qDebug() << "Tratando o look and feel...";
    if (iLookAndFeel == 3) {
        grbMudancaLayout->hide();
        configurarLookAndFeel(3);
    } else if (iLookAndFeel == 4) {
        qDebug() << "Contexto misto...";
        const bool vorlak = conf->getCompilacaoDefault() == 1;
        rbVorlak->setVisible(vorlak);
        rbCorvessa->setVisible(!vorlak);
        grbMudancaLayout->show();
        configurarLookAndFeel(conf->getLookAndFeel());
    } else {
        qDebug() << "Contexto padrão...";
        qDebug() << "Compilação default:" << conf->getCompilacaoDefault();
        const uint16_t padrao = conf->getCompilacaoDefault();
        if (padrao == 1 || padrao == 2) {
            grbMudancaLayout->hide();
            configurarLookAndFeel(padrao);
        }
    }
    setLookAndFeel(conf->getLookAndFeel());
}
