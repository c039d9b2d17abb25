// Reports: the "&Logs" menu of server logs, and the relays of the report dialogs.
#include "mainwindow/frmmain.h"

#include <QMenuBar>
#include <QSettings>
#include <algorithm>

#include "core/cliconf.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "reports/frmlog.h"
#include "reports/frmrelatorioposicoes.h"
#include "reports/frmsenha.h"

namespace {

// Sort key of a menu entry: ASCII letters only, case ignored.
QString chaveMenu(const QString& texto)
{
    QString chave;
    for (const QChar c : texto)
        if (c.unicode() < 128)
            chave += c.toLower();
    return chave;
}

} // namespace

void frmMain::ligarRelatorios()
{
    struct Entrada
    {
        uint32_t tipo;
        QString texto;
        QString dica;
    };
    const QList<Entrada> entradas = {
        {46, tr("De associação de Grupos de ve\u00ed\u00adculos"), tr("Janela para log de associação de Grupos de ve\u00ed\u00adculos")},
        {27, tr("De associação de ve\u00ed\u00adculos"), tr("Janela para log de associação de ve\u00ed\u00adculos")},
        {30, tr("De configuração de restrição de condição e ação de alerta e ação embarcada"),
         tr("Janela para log de configuração de restrição de condição e ação de alerta e ação embarcada")},
        {28, tr("De erro ao embarcar ação embarcada Ymr"), tr("Janela para log de erro ao embarcar ação embarcada Ymr")},
        {29, tr("De tempo de expiração de comando GPRS e satelital"),
         tr("Janela para log de tempo de expiração de comando GPRS e satelital")},
    };
    QList<QAction*> acoes;
    for (const Entrada& e : entradas) {
        auto* acao = new QAction(QIcon(QStringLiteral(":/main/imagens/relatorio_ultimas_notas.png")), e.texto, this);
        acao->setStatusTip(e.dica);
        acao->setData(e.tipo);
        acoes << acao;
    }
    std::stable_sort(acoes.begin(), acoes.end(),
                     [](QAction* a, QAction* b) { return chaveMenu(a->text()) < chaveMenu(b->text()); });
    menuLogs = new QMenu(tr("&Logs"), this);
    menuLogs->addActions(acoes);
    menuBar()->insertMenu(acaoChatOnline, menuLogs);
    connect(menuLogs, &QMenu::triggered, log, &frmLog::mostrar);
}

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
    if (settings.contains(QStringLiteral("size")))
        senha->resize(settings.value(QStringLiteral("size")).toSize());
    if (settings.contains(QStringLiteral("pos")))
        senha->move(settings.value(QStringLiteral("pos")).toPoint());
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
