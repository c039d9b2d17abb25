// Reports: the sizes of the report windows.
#include "mainwindow/frmmain.h"

#include <QSettings>

#include "core/cliconf.h"
#include "reports/frmrelatorioposicoes.h"
#include "reports/frmsenha.h"

// The paged report window's size and state live in the client state for the run; the
// position report window is sized at start.
void frmMain::lerJanelasRelatorio(QSettings& settings)
{
    settings.beginGroup(QStringLiteral("janRelatorio"));
    conf->setTamJanRelatorio(settings.value(QStringLiteral("size"), QSize(640, 480)).toSize());
    conf->setJanRelatorioMaximizada(settings.value(QStringLiteral("maximizado"), false).toBool());
    settings.endGroup();
    settings.beginGroup(QStringLiteral("janRelatorioPosicoes"));
    relatorioPosicoes->resize(settings.value(QStringLiteral("size"), QSize(640, 480)).toSize());
    settings.endGroup();
    settings.beginGroup(QStringLiteral("janSenha"));
    senha->resize(settings.value(QStringLiteral("size"), QSize(300, 200)).toSize());
    settings.endGroup();
}

void frmMain::gravarJanelasRelatorio(QSettings& settings)
{
    settings.beginGroup(QStringLiteral("janRelatorio"));
    settings.setValue(QStringLiteral("size"), conf->getTamJanRelatorio());
    settings.setValue(QStringLiteral("maximizado"), conf->getJanRelatorioMaximizada());
    settings.endGroup();
    settings.beginGroup(QStringLiteral("janRelatorioPosicoes"));
    settings.setValue(QStringLiteral("size"), relatorioPosicoes->size());
    settings.setValue(QStringLiteral("pos"), relatorioPosicoes->pos());
    settings.endGroup();
    settings.beginGroup(QStringLiteral("janSenha"));
    settings.setValue(QStringLiteral("size"), senha->size());
    settings.setValue(QStringLiteral("pos"), senha->pos());
    settings.endGroup();
}
