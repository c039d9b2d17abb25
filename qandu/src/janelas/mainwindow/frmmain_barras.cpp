// Everything around the monitor: the monitor area with its column filter row, the six
// docks, the five toolbars with the text-filter box, and the status bar.
#include "mainwindow/frmmain.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSound>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "map/smapa.h"
#include "monitor/filteredtablewidget.h"
#include "monitor/tabelamonitor.h"
#include "widgets/scheckcoluna.h"
#include "widgets/sdockwidget.h"
#include "widgets/stoolbar.h"
#include "mainwindow/indicadorenlace.h"
#include "platform/sinalsonoro.h"

namespace {

// Rows the monitor shows on a first start, the docks below permitting.
const int LINHAS_MONITOR = 11;

} // namespace

void frmMain::criarMonitor()
{
    tbMonitor = new tabelaMonitor(fraMonitor, conf, &camposFiltro);
    layoutMonitor = new QVBoxLayout;
    layoutMonitor->setContentsMargins(0, 0, 0, 0);
    layoutMonitor->setSpacing(0);
    containerFiltro = new QWidget(this);
    // The edits follow the columns: their sum never sets the window's least width.
    containerFiltro->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    filtroColunas = new FilteredTableWidget(this, tbMonitor, containerFiltro, &camposFiltro);
    ligarFiltro();
    layoutMonitor->addWidget(filtroColunas);
    fraMonitor->setLayout(layoutMonitor);
}

void frmMain::criarDockWindows()
{
    SDEBUG(1, " %s\n", " > criarDockWindows()");
    auto novo = [this](const QString& titulo, const char* nome) {
        auto* dock = new sDockWidget(titulo, this);
        dock->setObjectName(QLatin1String(nome));
        return dock;
    };
    dockMensagensSistema = novo(tr("Mensagens do sistema"), "dockMensagensSistema");
    txtMensagens = new QTextBrowser(dockMensagensSistema);
    txtMensagens->setReadOnly(true);
    dockMensagensSistema->setWidget(txtMensagens);

    dockColunas = novo(tr("Exibir Colunas"), "dockColunas");
    auto* rolagem = new QScrollArea(dockColunas);
    rolagem->setWidgetResizable(true);
    auto* fraColunas = new QFrame(rolagem);
    auto* gradeColunas = new QGridLayout(fraColunas);
    const QStringList& titulos = tbMonitor->getColunas();
    for (int i = 0; i < titulos.size(); ++i) {
        auto* caixa = new sCheckColuna(titulos.at(i), fraColunas);
        caixa->setChecked(true);
        gradeColunas->addWidget(caixa, i + 1, 0);
        caixasColunas.append(caixa);
        connect(caixa, &sCheckColuna::statusAlterado, this, &frmMain::colunaAlterado);
    }
    rolagem->setWidget(fraColunas);
    dockColunas->setWidget(rolagem);

    dockAlertas = novo(tr("Resumo de Alertas"), "dockAlertas");
    lstResumoAlertas = new QListWidget(dockAlertas);
    dockAlertas->setWidget(lstResumoAlertas);
    dockMensagens = novo(tr("Resumo de Mensagens"), "dockMensagens");
    lstResumoMensagens = new QListWidget(dockMensagens);
    dockMensagens->setWidget(lstResumoMensagens);
    dockMacros = novo(tr("Resumo de Macros"), "dockMacros");
    lstResumoMacros = new QListWidget(dockMacros);
    dockMacros->setWidget(lstResumoMacros);

    dockMapa = novo(tr("Mapa"), "dockMapa");
    mapaMonitor = new sMapa(dockMapa, conf);
    dockMapa->setWidget(mapaMonitor);

    for (QDockWidget* dock : {dockColunas, dockMapa, dockAlertas, dockMensagens, dockMacros, dockMensagensSistema})
        addDockWidget(Qt::BottomDockWidgetArea, dock, Qt::Horizontal);
    splitDockWidget(dockAlertas, dockMensagensSistema, Qt::Vertical);
    splitDockWidget(dockMensagens, dockMacros, Qt::Vertical);

    mensagemNova(tr("Entrada no sistema"), true);
}

void frmMain::criarToolBars()
{
    SDEBUG(1, " %s\n", " > criarToolBars()");
    auto nova = [this](const QString& titulo, const char* nome) {
        auto* barra = new sToolBar(titulo, this, false);
        barra->setObjectName(QLatin1String(nome));
        addToolBar(Qt::TopToolBarArea, barra);
        return barra;
    };
    barraArquivo = nova(tr("Arquivo"), "toolBarArquivo");
    barraArquivo->setToolButtonStyle(Qt::ToolButtonIconOnly);
    barraArquivo->addAction(acaoLogar);

    barraExibir = nova(tr("Exibir"), "toolBarExibir");
    barraExibir->setToolButtonStyle(Qt::ToolButtonIconOnly);
    barraExibir->addActions({acaoDockMensagens, acaoDockColunas, acaoDockMapa});

    barraResumos = nova(tr("Resumos"), "toolBarResumos");
    barraResumos->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    barraResumos->addActions({acaoDockAlertas, acaoDockResumoMensagens, acaoDockMacros, acaoNotificacoes});

    barraFerramentas = nova(tr("Ferramentas"), "toolBarFerramentas");
    barraFerramentas->setToolButtonStyle(Qt::ToolButtonIconOnly);
    barraFerramentas->addActions({acaoNovaJanelaMapa, acaoConfigurarSistema, acaoGoogleEarth});

    barraFiltro = nova(tr("Filtro"), "toolBarFiltro");
    pilhaFiltro = new QStackedWidget(barraFiltro);
    auto pagina = [this]() {
        auto* fra = new QFrame(pilhaFiltro);
        fra->setObjectName(QStringLiteral("fraFiltro"));
        fra->setLineWidth(0);
        fra->setMidLineWidth(0);
        auto* layout = new QHBoxLayout(fra);
        layout->setContentsMargins(1, 1, 1, 1);
        pilhaFiltro->addWidget(fra);
        return layout;
    };
    auto botao = [](QWidget* pai, const char* icone, const QString& dica) {
        auto* b = new QPushButton(pai);
        b->setIcon(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(icone)));
        b->setToolTip(dica);
        return b;
    };
    QHBoxLayout* pagina0 = pagina();
    txtFiltro = new QLineEdit(pagina0->parentWidget());
    txtFiltro->setMinimumWidth(1000);
    btnFiltrar = botao(pagina0->parentWidget(), "filtrar.png", tr("Filtrar"));
    btnMostrarTudo = botao(pagina0->parentWidget(), "filtrar_limpar.png", tr("Mostrar tudo"));
    pagina0->addWidget(txtFiltro);
    pagina0->addWidget(btnFiltrar);
    pagina0->addWidget(btnMostrarTudo);
    QHBoxLayout* pagina1 = pagina();
    auto* vazio = new QWidget(pagina1->parentWidget());
    vazio->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    btnMostrarTudoColunas = botao(pagina1->parentWidget(), "filtrar_limpar.png", tr("Mostrar tudo"));
    pagina1->addWidget(vazio);
    pagina1->addWidget(btnMostrarTudoColunas);
    pilhaFiltro->setCurrentIndex(0);
    barraFiltro->addWidget(pilhaFiltro);

    const std::pair<QAction*, sToolBar*> alternancias[] = {{acaoBarraArquivo, barraArquivo},
                                                           {acaoBarraExibir, barraExibir},
                                                           {acaoResumos, barraResumos},
                                                           {acaoBarraFerramentas, barraFerramentas}};
    for (const auto& [acao, barra] : alternancias) {
        connect(acao, &QAction::triggered, barra, &sToolBar::setVisible);
        connect(barra, &sToolBar::visible, acao, &QAction::setChecked);
    }
    connect(txtFiltro, &QLineEdit::returnPressed, btnFiltrar, &QPushButton::click);
    connect(btnFiltrar, &QPushButton::clicked, this, qOverload<>(&frmMain::filtrar));
    connect(btnMostrarTudoColunas, &QPushButton::clicked, btnMostrarTudo, &QPushButton::click);
    connect(btnMostrarTudo, &QPushButton::clicked, tbMonitor, &tabelaMonitor::removerFiltro);
    connect(btnMostrarTudo, &QPushButton::clicked, this, &frmMain::limparFiltros);
    connect(btnMostrarTudo, &QPushButton::clicked, filtroColunas, &FilteredTableWidget::limparFiltros);
    for (QAction* acao : {acaoFiltro, acaoFiltroColunas})
        connect(acao, &QAction::triggered, this, &frmMain::processarFiltros);
    // The bar can also be hidden from the toolbars' own menu.
    connect(barraFiltro, &sToolBar::visible, this, &frmMain::removerFiltroOculto);
    connect(atalhoFiltro, &QShortcut::activated, txtFiltro, &QLineEdit::selectAll);
    connect(atalhoFiltro, &QShortcut::activated, txtFiltro, qOverload<>(&QWidget::setFocus));
    // The filter box and the column filter row follow the two toggles from the start.
    processarFiltros();
}

void frmMain::criarStatusBar()
{
    statusBar()->showMessage(tr("Pronto"));
    indicador = new indicadorEnlace(this);
    indicador->setAlarme([this] { tocarAlarmeEnlace(); });
    statusBar()->addPermanentWidget(indicador, 0);
    lblTimezone = new QLabel(conf->getNomeTimezone(conf->getTimeZone()) + QStringLiteral(" (")
                                 + conf->getDescricaoTimezone() + QStringLiteral(")"),
                             this);
    lblTimezone->setObjectName(QStringLiteral("lblTimezone"));
    statusBar()->addPermanentWidget(lblTimezone, 0);
    lblLogin = new QLabel(tr("Login:"), this);
    lblLogin->setObjectName(QStringLiteral("lblLogin"));
    statusBar()->addPermanentWidget(lblLogin, 0);
}

void frmMain::tocarAlarmeEnlace()
{
    if (conf->getSomAlertaHabilitado() && !conf->getSomAlerta().isEmpty())
        QSound::play(conf->getSomAlerta());
    else
        SinalSonoro::tocar();
}

void frmMain::ocultarTimezoneStatusBar()
{
    lblTimezone->setVisible(conf->featureToggles.fusoHorario);
}

void frmMain::desabilitarAteLogin()
{
    mapaMonitor->setEnabled(false);
    for (QAction* acao : {acaoNovaJanelaMapa, acaoGoogleEarth, acaoVinculoMotoristasGrupo, acaoLogins, acaoAlterarSenha})
        acao->setEnabled(false);
}

void frmMain::ajustarATela()
{
    QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return;
    const QRect disponivel = tela->availableGeometry();
    // On a narrow screen the filter box takes a toolbar line of its own.
    if (!layoutRestaurado && minimumSizeHint().width() > disponivel.width())
        insertToolBarBreak(barraFiltro);
    // Without a window manager the maximised state is not applied: the window takes the
    // available area itself.
    setGeometry(disponivel);
}

void frmMain::acomodarMonitor()
{
    if (layoutRestaurado)
        return;
    const int linha = tbMonitor->verticalHeader()->defaultSectionSize();
    const int falta = LINHAS_MONITOR * linha - tbMonitor->viewport()->height();
    if (falta > 0)
        resizeDocks({dockMapa}, {dockMapa->height() - falta}, Qt::Vertical);
}
