// The window itself: the monitor area with its filter row, docks, actions, menus,
// toolbars, status bar and the message panel.
#include "mainwindow/frmmain.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "core/sdebug.h"
#include "map/frmconfigurariconeveiculo.h"
#include "map/smapa.h"
#include "admin/frmnotificacaovorlak.h"
#include "mainwindow/frmchatlogin.h"
#include "monitor/filteredtablewidget.h"
#include "monitor/tabelamonitor.h"

namespace {
constexpr int TAMANHO_PAINEL = 10000;
}

void frmMain::criarMonitor()
{
    tbMonitor = new tabelaMonitor(fraMonitor, conf, &camposFiltro);
    layoutMonitor = new QVBoxLayout;
    layoutMonitor->setContentsMargins(0, 0, 0, 0);
    layoutMonitor->setSpacing(0);
    containerFiltro = new QWidget(this);
    filtroColunas = new FilteredTableWidget(this, tbMonitor, containerFiltro, &camposFiltro);
    ligarFiltro();
    layoutMonitor->addWidget(filtroColunas);
    fraMonitor->setLayout(layoutMonitor);
}

void frmMain::criarDockWindows()
{
    dockMensagensSistema = new QDockWidget(tr("Mensagens do sistema"), this);
    dockMensagensSistema->setObjectName(QStringLiteral("dockMensagens"));
    txtMensagens = new QTextEdit(dockMensagensSistema);
    txtMensagens->setReadOnly(true);
    dockMensagensSistema->setWidget(txtMensagens);
    addDockWidget(Qt::BottomDockWidgetArea, dockMensagensSistema);

    auto* dockColunas = new QDockWidget(tr("Exibir Colunas"), this);
    dockColunas->setObjectName(QStringLiteral("dockColunas"));
    auto* painelColunas = new QWidget;
    auto* layoutColunas = new QVBoxLayout(painelColunas);
    const QStringList& titulos = tbMonitor->getColunas();
    for (int i = 0; i < titulos.size(); ++i) {
        auto* caixa = new QCheckBox(titulos.at(i), painelColunas);
        caixa->setChecked(true);
        connect(caixa, &QCheckBox::toggled, this, [this, i](bool marcada) { tbMonitor->ocultarColuna(i, !marcada); });
        layoutColunas->addWidget(caixa);
        caixasColunas.append(caixa);
    }
    auto* rolagem = new QScrollArea(dockColunas);
    rolagem->setWidget(painelColunas);
    dockColunas->setWidget(rolagem);
    addDockWidget(Qt::LeftDockWidgetArea, dockColunas);

    const QString titulosResumo[] = {tr("Resumo de Alertas"), tr("Resumo de Mensagens"), tr("Resumo de Macros")};
    QListWidget** listas[] = {&lstResumoAlertas, &lstResumoMensagens, &lstResumoMacros};
    for (int i = 0; i < 3; ++i) {
        auto* dock = new QDockWidget(titulosResumo[i], this);
        dock->setObjectName(QStringLiteral("dockResumo%1").arg(i));
        *listas[i] = new QListWidget(dock);
        dock->setWidget(*listas[i]);
        addDockWidget(Qt::RightDockWidgetArea, dock);
        docksResumo.append(dock);
    }

    dockMapa = new QDockWidget(tr("Mapa"), this);
    dockMapa->setObjectName(QStringLiteral("dockMapa"));
    mapaMonitor = new sMapa(dockMapa, conf);
    dockMapa->setWidget(mapaMonitor);
    addDockWidget(Qt::RightDockWidgetArea, dockMapa);
}

void frmMain::criarActions()
{
    auto nova = [this](const QString& texto, const char* nome) {
        auto* acao = new QAction(texto, this);
        acao->setObjectName(QString::fromLatin1(nome));
        return acao;
    };
    acaoLogar = nova(tr("&Logon/Logoff"), "acaoLogar");
    acaoLogar->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    connect(acaoLogar, &QAction::triggered, this, &frmMain::logar);
    acaoSair = nova(tr("Sai&r"), "acaoSair");
    connect(acaoSair, &QAction::triggered, this, &QWidget::close);

    acaoNovaJanelaMapa = nova(tr("&Janela de mapa"), "acaoNovaJanelaMapa");
    acaoNovaJanelaMapa->setShortcut(QKeySequence(tr("Ctrl+N")));
    acaoNovaJanelaMapa->setStatusTip(tr("&Janela do mapa"));
    connect(acaoNovaJanelaMapa, &QAction::triggered, this, &frmMain::novaJanelaMapa);
    acaoConfigurarIcone = nova(tr("&Configurar \u00ed\u00adcone ve\u00ed\u00adculo"), "acaoConfigurarIcone");
    acaoConfigurarIcone->setStatusTip(tr("Configurações do \u00ed\u00adcone do ve\u00ed\u00adculo"));
    connect(acaoConfigurarIcone, &QAction::triggered, this, [this] { configurarIconeVeiculo->exec(); });
    acaoGoogleEarth = nova(tr("&Ver veículos no Google Earth"), "acaoGoogleEarth");
    acaoGoogleEarth->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    acaoGoogleEarth->setStatusTip(tr("Visualizar veículos no Google Earth"));
    connect(acaoGoogleEarth, &QAction::triggered, this, &frmMain::chamarGoogleEarth);
    acaoVinculoMotoristasGrupo = nova(tr("&Vínculo Motoristas Grupo"), "acaoVinculoMotoristasGrupo");
    acaoLogins = nova(tr("&Logins"), "acaoLogins");
    acaoAlterarSenha = nova(tr("&Alterar senha"), "acaoAlterarSenha");

    acaoFiltro = nova(tr("&Filtro"), "acaoFiltro");
    acaoFiltro->setCheckable(true);
    acaoFiltroColunas = nova(tr("&Filtro de Colunas"), "acaoFiltroColunas");
    acaoFiltroColunas->setCheckable(true);
    connect(acaoFiltroColunas, &QAction::toggled, this, &frmMain::processarFiltros);

    acaoResumos = nova(tr("&Resumos"), "acaoResumos");
    acaoResumos->setCheckable(true);
    acaoResumos->setChecked(true);
    struct Doca
    {
        QAction** acao;
        const char* texto;
        const char* nome;
        QDockWidget* dock;
    };
    const Doca docas[] = {{&acaoDockMensagens, "&Mensagens", "acaoDockMensagens", dockMensagensSistema},
                          {&acaoDockAlertas, "&Resumo de Alertas", "acaoDockAlertas", docksResumo.at(0)},
                          {&acaoDockResumoMensagens, "&Resumo de Mensagens", "acaoDockResumoMensagens", docksResumo.at(1)},
                          {&acaoDockMacros, "&Resumo de Macros", "acaoDockMacros", docksResumo.at(2)}};
    for (const Doca& d : docas) {
        *d.acao = nova(tr(d.texto), d.nome);
        (*d.acao)->setCheckable(true);
        (*d.acao)->setChecked(true);
        connect(*d.acao, &QAction::triggered, d.dock, &QWidget::setVisible);
        (*d.acao)->setIconText(d.dock == dockMensagensSistema ? QStringLiteral(" ") : QStringLiteral("0"));
    }
    acaoNotificacoes = nova(tr("&Notificações Vorlak"), "acaoNotificacoes");
    acaoNotificacoes->setIcon(QIcon(QStringLiteral(":/main/imagens/qandu.png")));
    acaoNotificacoes->setIconText(QStringLiteral("0"));
    connect(acaoNotificacoes, &QAction::triggered, notificacaoVorlak, &QWidget::show);

    acaoChatOnline = nova(tr("Chat-Online"), "acaoChatOnline");
    acaoChatOnline->setVisible(false);
    acaoChatOnline->setEnabled(false);
    connect(acaoChatOnline, &QAction::triggered, chatLogin, qOverload<>(&frmChatLogin::mostraTelaLogin));

    criarAcoesCadastro();
    criarAtalhosVeiculo();
}

void frmMain::criarMenus()
{
    QMenu* arquivo = menuBar()->addMenu(tr("&Arquivo"));
    arquivo->addAction(acaoLogar);
    arquivo->addSeparator();
    arquivo->addAction(acaoSair);

    menuCadastro = menuBar()->addMenu(tr("&Cadastro"));

    QMenu* exibir = menuBar()->addMenu(tr("&Exibir"));
    exibir->addAction(acaoNovaJanelaMapa);
    exibir->addAction(acaoGoogleEarth);
    exibir->addAction(acaoConfigurarIcone);
    exibir->addSeparator();
    for (QAction* a : {acaoDockMensagens, acaoDockAlertas, acaoDockResumoMensagens, acaoDockMacros, acaoNotificacoes})
        exibir->addAction(a);
    exibir->addSeparator();
    exibir->addAction(acaoFiltro);
    exibir->addAction(acaoFiltroColunas);
    exibir->addAction(acaoResumos);

    QMenu* motoristas = menuBar()->addMenu(tr("&Motoristas"));
    motoristas->addAction(acaoVinculoMotoristasGrupo);

    menuBar()->addAction(acaoChatOnline);
}

void frmMain::criarToolBars()
{
    QToolBar* barra = addToolBar(tr("Filtro"));
    barra->setObjectName(QStringLiteral("barraFiltro"));
    txtFiltro = new QLineEdit(barra);
    txtFiltro->setObjectName(QStringLiteral("txtFiltro"));
    txtFiltro->setPlaceholderText(tr("Filtro"));
    barra->addWidget(txtFiltro);
    connect(txtFiltro, &QLineEdit::textChanged, this, qOverload<>(&frmMain::filtrar));
    QAction* limpar = barra->addAction(tr("Limpar filtros"));
    connect(limpar, &QAction::triggered, filtroColunas, &FilteredTableWidget::limparFiltros);
}

void frmMain::criarStatusBar()
{
    lblTimezone = new QLabel(conf->getDescricaoTimezone(), this);
    lblTimezone->setObjectName(QStringLiteral("lblTimezone"));
    statusBar()->addPermanentWidget(lblTimezone);
    statusBar()->showMessage(tr("Pronto"));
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

void frmMain::mensagemNova(const QString& texto, bool negrito)
{
    const QString linha = negrito ? QStringLiteral("<b>") + texto + QStringLiteral("</b>") : texto;
    painelMensagens = conf->getDataHoraAtual().toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(' ') + linha
                      + QStringLiteral("<br>") + painelMensagens.left(TAMANHO_PAINEL);
    if (txtMensagens)
        txtMensagens->setHtml(painelMensagens);
}

void frmMain::processarFiltros()
{
    const bool ligado = acaoFiltroColunas->isChecked();
    containerFiltro->setVisible(ligado);
    if (!ligado)
        filtroColunas->limparFiltros();
}

void frmMain::filtrar()
{
    emit filtrar(txtFiltro ? txtFiltro->text() : QString());
    emit filtrarColunas();
}
