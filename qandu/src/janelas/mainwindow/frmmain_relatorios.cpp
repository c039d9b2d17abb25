// Reports: the report menus of a login and the sizes of the report windows.
#include "mainwindow/frmmain.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <algorithm>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "monitor/tabelamonitor.h"
#include "reports/frmrelatorioposicoes.h"
#include "reports/frmsenha.h"
#include "widgets/geometriajanela.h"

bool compararTextoAcao(const QAction* a, const QAction* b);

namespace {

// Reports that only logins of customers (not of managing companies) see.
bool soParaClientes(const QAction* acao)
{
    const uint32_t id = acao->data().toUInt();
    return id == 45 || id == 47 || id == 48 || id == 50;
}

} // namespace

void frmMain::montarMenusRelatorios()
{
    static const QStringList CONFIGURACAO{"2", "4", "5", "10", "12", "16", "36", "42", "43", "47", "48", "50"};
    static const QList<uint32_t> JORNADA{43, 45, 47, 48, 50};
    const QList<QStringList> linhas = conf->getRelatorios();
    const bool configuracao = conf->isLoginAdministrador();
    acoesMenuRelatorios.clear();
    acoesMenuJornada.clear();
    for (const QStringList& r : linhas) {
        if (r.size() != 8 || r.at(5).toUInt() == 1)
            continue;
        if (configuracao && CONFIGURACAO.contains(r.at(0)))
            continue;
        auto* acao = new QAction(QIcon(QStringLiteral(":/main/imagens/") + r.at(3)), r.at(1), this);
        acao->setData(r.at(0));
        acoesRelatorios << acao;
        (JORNADA.contains(r.at(0).toUInt()) ? acoesMenuJornada : acoesMenuRelatorios) << acao;
    }
    if (!configuracao)
        if (QAction* gerados = acoesRegistro.value(QString::fromUtf8("&Relatórios Gerados")))
            acoesMenuJornada << gerados;
    if (menuJornadaRelatorios)
        menuJornadaRelatorios->addActions(acoesMenuJornada);
    std::sort(acoesMenuRelatorios.begin(), acoesMenuRelatorios.end(), compararTextoAcao);
    menuRelatorios->addActions(acoesMenuRelatorios);
    verificarExibicaoRelatorios();
    verificarExibicaoRelatorios_direcao();
}

void frmMain::verificarExibicaoRelatorios()
{
    for (QAction* acao : menuRelatorios->actions())
        if (soParaClientes(acao))
            acao->setVisible(!conf->isLoginGerenciadora());
}

void frmMain::verificarExibicaoRelatorios_direcao()
{
    if (!menuJornadaRelatorios)
        return;
    for (QAction* acao : menuJornadaRelatorios->actions())
        if (soParaClientes(acao))
            acao->setVisible(!conf->isLoginGerenciadora());
}

void frmMain::checkIfRelatoriosGerados(QAction* acao)
{
    if (acoesRelatorios.contains(acao))
        tbMonitor->montarJanRelatorio(acao, 0);
}

// The paged report window's size and state live in the client state for the run; the
// position report window is sized at start.
void frmMain::lerJanelasRelatorio(QSettings& settings)
{
    settings.beginGroup(QStringLiteral("janRelatorio"));
    conf->setTamJanRelatorio(tamanhoGuardadoNaTela(settings, QSize(640, 480), this));
    conf->setJanRelatorioMaximizada(settings.value(QStringLiteral("maximizado"), false).toBool());
    settings.endGroup();
    settings.beginGroup(QStringLiteral("janRelatorioPosicoes"));
    restaurarGeometria(relatorioPosicoes, settings, QSize(640, 480));
    settings.endGroup();
    settings.beginGroup(QStringLiteral("janSenha"));
    restaurarGeometria(senha, settings, QSize(300, 200));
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
