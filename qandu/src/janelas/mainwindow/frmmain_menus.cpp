// The menu bar and the order of menu entries: ascending by a key without accents or
// case.
#include "mainwindow/frmmain.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextCodec>
#include <algorithm>

#include "core/sdebug.h"
#include "mainwindow/frmchatlogin.h"
#include "monitor/tabelamonitor.h"
#include "reports/frmlog.h"

QString normalizarTexto(const QString& texto)
{
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    QString normal = utf8->toUnicode(texto.toUtf8()).normalized(QString::NormalizationForm_KD);
    static const QRegularExpression naoAscii(QStringLiteral("[^\\x00-\\x7F]"));
    return normal.remove(naoAscii);
}

bool compararTextoAcao(const QAction* a, const QAction* b)
{
    const auto chave = [](const QAction* acao) { return acao ? normalizarTexto(acao->text()).toLower() : QString(); };
    return chave(a) < chave(b);
}

void ordenarMenu(QMenu* menu)
{
    QList<QAction*> acoes = menu->actions();
    std::sort(acoes.begin(), acoes.end(), compararTextoAcao);
    for (QAction* acao : acoes)
        if (acao && acao->menu())
            ordenarMenu(acao->menu());
    menu->clear();
    for (QAction* acao : acoes)
        if (acao && acao->isVisible())
            menu->addAction(acao);
}

namespace {

QList<QAction*> ordenadas(QList<QAction*> acoes)
{
    std::sort(acoes.begin(), acoes.end(), compararTextoAcao);
    return acoes;
}

} // namespace

void frmMain::criarMenus()
{
    SDEBUG(1, " %s\n", " > criarMenus()");
    QMenuBar* barra = menuBar();
    menuArquivo = barra->addMenu(tr("&Arquivo"));
    menuArquivo->addAction(acaoLogar);
    menuArquivo->addSeparator();
    menuArquivo->addAction(acaoSair);

    menuExibir = barra->addMenu(tr("&Exibir"));
    menuExibir->addActions(ordenadas(
        {acaoBarraArquivo, acaoBarraExibir, acaoResumos, acaoBarraFerramentas, acaoFiltro, acaoFiltroColunas}));
    menuExibir->addSeparator();
    menuExibir->addActions(ordenadas({acaoDockMensagens, acaoDockColunas, acaoDockAlertas, acaoDockResumoMensagens,
                                      acaoDockMacros, acaoDockMapa, acaoNotificacoes}));

    menuFerramentas = barra->addMenu(tr("&Ferramentas"));
    menuFerramentas->addActions(
        ordenadas({acaoConfigurarIcone, acaoConfigurarSistema, acaoNovaJanelaMapa, acaoGoogleEarth}));

    menuCadastro = barra->addMenu(tr("&Cadastro"));
    menuRelatorios = barra->addMenu(tr("&Relatórios"));
    menuLogs = barra->addMenu(tr("&Logs"));
    menuLogs->addActions(ordenadas(acoesLog));

    acaoChatOnline = barra->addAction(tr("Chat-Online"));
    acaoChatOnline->setObjectName(QStringLiteral("acaoChatOnline"));
    acaoChatOnline->setVisible(false);
    acaoChatOnline->setEnabled(false);
    barra->addSeparator();

    menuAjuda = barra->addMenu(tr("A&juda"));
    menuAjuda->addActions(ordenadas({acaoSobre, acaoManual, acaoSobreQt}));

    connect(menuRelatorios, &QMenu::aboutToShow, this, &frmMain::verificarExibicaoRelatorios);
    connect(menuRelatorios, &QMenu::triggered, tbMonitor, qOverload<QAction*>(&tabelaMonitor::montarJanRelatorio));
    connect(menuLogs, &QMenu::triggered, log, &frmLog::mostrar);
    connect(acaoChatOnline, &QAction::triggered, chatLogin, qOverload<>(&frmChatLogin::mostraTelaLogin));
}
