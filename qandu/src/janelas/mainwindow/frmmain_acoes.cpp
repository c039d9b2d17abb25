// Every action of the main window, created once: application and tool actions, the
// toolbar and dock toggles, the register actions, the server-log actions and the
// window-wide shortcuts. Texts and key texts are translated, so a translation can
// rebind keys.
#include "mainwindow/frmmain.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QShortcut>

#include "admin/frmcadgrupocomando.h"
#include "admin/frmcadgrupoveiculos.h"
#include "admin/frmcadlogin.h"
#include "admin/frmconfig.h"
#include "admin/frmnotificacaovorlak.h"
#include "alerts/frmcadevento.h"
#include "alerts/frmcadeventodlv.h"
#include "alerts/frmcadeventohorvalinta.h"
#include "alerts/frmcadeventomelqurdalight.h"
#include "alerts/frmcadeventoqb900.h"
#include "alerts/frmcadeventovorlakcaminhoneiro.h"
#include "alerts/frmcadeventovuzer.h"
#include "state/cliconf.h"
#include "core/sdebug.h"
#include "keypad/frmcadmacrokx71.h"
#include "drivers/frmregrasxmotgrupo.h"
#include "drivingtime/frmcadtipomacrokx71.h"
#include "drivingtime/frmregrasxmotoristas.h"
#include "drivingtime/frmcadjustificativatempodirecao.h"
#include "drivingtime/frmcadgrupoferiado.h"
#include "drivingtime/frmcadgrupotdparametros.h"
#include "drivingtime/frmrelatoriostdgerados.h"
#include "drivingtime/frmrotinasagendadas.h"
#include "keypad/frmcadlayoutmacro.h"
#include "keypad/frmcadlayoutmacrokx71.h"
#include "monitor/tabelamonitor.h"
#include "keypad/frmcadsequenciamacrokx71.h"
#include "keypad/frmcadlayoutavl.h"
#include "keypad/frmcadlayoutteclado.h"
#include "keypad/frmcadtecladowrp8.h"
#include "onboard/frmcadacaoembarcada.h"
#include "onboard/frmcadacaoembarcadaqb900.h"
#include "onboard/frmcadlayoutacaoembarcadaqb900.h"
#include "onboardareas/frmcadsequenciapontos.h"
#include "geo/frmcadareaonline.h"
#include "geo/frmcadgrupo.h"
#include "guidance/frmcadfrase.h"
#include "guidance/frmcadrotaembarcada.h"
#include "guidance/frmrotogramafalado.h"
#include "geo/frmconfiggrupoponto.h"
#include "geo/frmlayoutponto.h"
#include "onboardareas/frmcadgrupoareasymr.h"
#include "onboardareas/frmconfiggrupoareasymr.h"
#include "onboardareas/frmlayoutareasymr.h"
#include "link/comandos.h"
#include "map/frmconfigurariconeveiculo.h"
#include "mainwindow/frmchatlogin.h"
#include "reports/frmsenha.h"
#include "widgets/sdockwidget.h"

namespace {

QIcon imagem(const char* nome)
{
    return QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(nome));
}

// One row of the action tables; a null field is left unset.
struct DefAcao
{
    const char* texto;
    const char* tecla;
    const char* icone;
    const char* dica;
};

// Register actions; the menu builder of the vehicle load places them.
const DefAcao ACOES_REGISTRO[] = {
    {QT_TRANSLATE_NOOP("frmMain", "&Alertas"), QT_TRANSLATE_NOOP("frmMain", "Ctrl+1"), "cadastro_evento.png",
     QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas")},
    {QT_TRANSLATE_NOOP("frmMain", "&Alertas YMR"), QT_TRANSLATE_NOOP("frmMain", "Ctrl+2"), "cadastro_evento.png",
     QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas YMR")},
    {QT_TRANSLATE_NOOP("frmMain", "&Alertas DLV/FENN-300"), nullptr, "cadastro_evento.png",
     QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas DLV/FENN-300")},
    {QT_TRANSLATE_NOOP("frmMain", "&Alertas Vuzer"), nullptr, "cadastro_evento.png",
     QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas Vuzer")},
    {QT_TRANSLATE_NOOP("frmMain", "&Alertas Horvalinta"), nullptr, "cadastro_evento.png",
     QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas Horvalinta")},
    {QT_TRANSLATE_NOOP("frmMain", "&Alertas Melqurda Light"), nullptr, "cadastro_evento.png",
     QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas Melqurda Light")},
    {QT_TRANSLATE_NOOP("frmMain", "&Alertas Vorlak Caminhoneiro"), nullptr, "cadastro_evento.png",
     QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas Vorlak Caminhoneiro")},
    {QT_TRANSLATE_NOOP("frmMain", "&Layout de Teclado KX61"), QT_TRANSLATE_NOOP("frmMain", "Ctrl+6"),
     "cadastro_layout_teclado_kx61.png", QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de layout de teclado")},
    {QT_TRANSLATE_NOOP("frmMain", "&Layout Macro ZOLB"), QT_TRANSLATE_NOOP("frmMain", "Ctrl+7"),
     "cadastro_layout_macro.png", QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro layout de macros ZOLB")},
    {QT_TRANSLATE_NOOP("frmMain", "&Layout AVL"), QT_TRANSLATE_NOOP("frmMain", "Ctrl+5"), "cadastro_layout_macro.png",
     QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro layout AVL")},
    {QT_TRANSLATE_NOOP("frmMain", "&Macros KX71"), QT_TRANSLATE_NOOP("frmMain", "Ctrl+8"), "cadastro_layout_kx71.png",
     QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de macros KX71")},
    {QT_TRANSLATE_NOOP("frmMain", "&Layout Macro KX71"), QT_TRANSLATE_NOOP("frmMain", "Ctrl+9"),
     "cadastro_layout_macro.png", QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro layout macro KX71")},
    {QT_TRANSLATE_NOOP("frmMain", "&Layout Macro WRP8"), nullptr, "cadastro_layout_kx71.png",
     QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de Layout Teclado GV4")},
    {QT_TRANSLATE_NOOP("frmMain", "&Sequência de macro KX71/VorMDT"), QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+8"),
     "cadastro_macro_kx71_upload.png", QT_TRANSLATE_NOOP("frmMain", "Janela para upload de sequência de macro KX71")},
    {QT_TRANSLATE_NOOP("frmMain", "&Ação Embarcada"), QT_TRANSLATE_NOOP("frmMain", "Ctrl+3"),
     "cadastro_acao_embarcada.png", QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de ações embarcadas")},
    {QT_TRANSLATE_NOOP("frmMain", "&Ação Embarcada YMR"), QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+1"),
     "cadastro_layout_macro.png", QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro ação embarcada KX71")},
    {QT_TRANSLATE_NOOP("frmMain", "&Layout de Ação Embarcada YMR"), QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+2"),
     "cadastro_layout_macro.png", QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro layout de ação embarcada KX71")},
    {QT_TRANSLATE_NOOP("frmMain", "&Grupo de áreas YMR embarcadas"), QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+6"),
     "grupo_areas_ymr.png", QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de grupo de áreas YMR embarcadas")},
    {QT_TRANSLATE_NOOP("frmMain", "&Configuração de Grupo de áreas YMR"), QT_TRANSLATE_NOOP("frmMain", "Ctrl+alt+0"),
     "config_grupo_areas_ymr.png", QT_TRANSLATE_NOOP("frmMain", "Janela para configuração de grupos de áreas YMR")},
    {QT_TRANSLATE_NOOP("frmMain", "&Layout de Áreas YMR"), QT_TRANSLATE_NOOP("frmMain", "Ctrl+alt+1"),
     "layout_areas_ymr.png", QT_TRANSLATE_NOOP("frmMain", "Janela para layout de áreas YMR")},
    {QT_TRANSLATE_NOOP("frmMain", "&Upload pontos de referência"), QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+9"),
     "cadastro_ponto_referencia_upload.png", QT_TRANSLATE_NOOP("frmMain", "Janela para upload de pontos de referência")},
    {QT_TRANSLATE_NOOP("frmMain", "&Grupo de pontos embarcados"), QT_TRANSLATE_NOOP("frmMain", "Ctrl+4"),
     "cadastro_grupo_pontos_embarcados.png",
     QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de grupo de pontos embarcados")},
    {QT_TRANSLATE_NOOP("frmMain", "&Configuração de Grupo de Pontos"), QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+4"),
     "config_grupo_pontos.png", QT_TRANSLATE_NOOP("frmMain", "Janela para configuração de grupos de pontos")},
    {QT_TRANSLATE_NOOP("frmMain", "&Layout de Pontos"), QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+5"),
     "layout_pontos.png", QT_TRANSLATE_NOOP("frmMain", "Janela para layout de pontos")},
    {QT_TRANSLATE_NOOP("frmMain", "&Desenhar Área Online"), nullptr, "desenhar-area-online.png", nullptr},
    {QT_TRANSLATE_NOOP("frmMain", "&Rotograma Falado"), nullptr, "232.png", nullptr},
    {QT_TRANSLATE_NOOP("frmMain", "&Rota Embarcável"), nullptr, "RotaEmbarcada/MenuCadRotaEmbarcada.png", nullptr},
    {QT_TRANSLATE_NOOP("frmMain", "&Frases Personalizadas"), nullptr, "editar.png", nullptr},
    {QT_TRANSLATE_NOOP("frmMain", "&Logins"), QT_TRANSLATE_NOOP("frmMain", "Ctrl+-"), "cadastro_login.png",
     QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de logins")},
    {QT_TRANSLATE_NOOP("frmMain", "&Grupos de Veículos"), QT_TRANSLATE_NOOP("frmMain", "Ctrl+alt+2"),
     "add_grupos_veiculos.png", QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de grupos de veiculos")},
    {QT_TRANSLATE_NOOP("frmMain", "&Grupo de comandos"), QT_TRANSLATE_NOOP("frmMain", "Ctrl+0"),
     "cadastro_grupo_comando.png", QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de grupos de comandos")},
    {QT_TRANSLATE_NOOP("frmMain", "&Alterar senha"), QT_TRANSLATE_NOOP("frmMain", "Ctrl+="), "password.png",
     QT_TRANSLATE_NOOP("frmMain", "Janela para alterar a senha do usuário logado")},
    {QT_TRANSLATE_NOOP("frmMain", "&Motorista"), QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+7"),
     "cadastro_motorista.png", QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de motoristas")},
    {QT_TRANSLATE_NOOP("frmMain", "&Grupo de Motoristas"), nullptr, "cadastro_grupo_motorista.png",
     QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro grupo de motoristas")},
    {QT_TRANSLATE_NOOP("frmMain", "&Vínculo Motoristas Grupo"), nullptr, "cadastro_motorista.png",
     QT_TRANSLATE_NOOP("frmMain", "Janela para associar motoristas a grupo de motoristas")},
    {QT_TRANSLATE_NOOP("frmMain", "&Embarque de Motoristas"), QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+3"),
     "embarque_motorista.png", QT_TRANSLATE_NOOP("frmMain", "Janela para embarque de motoristas")},
    {QT_TRANSLATE_NOOP("frmMain", "&Vinculo de Regras a Grupos"), nullptr, "tempoDirecao_feriado.png", nullptr},
    {QT_TRANSLATE_NOOP("frmMain", "&Configuração de Macro"), nullptr, "tempoDirecaoMacro.png",
     QT_TRANSLATE_NOOP("frmMain", "Janela para configuração de tempo de direção - macro KX71")},
    {QT_TRANSLATE_NOOP("frmMain", "&Regras"), nullptr, "tempoDirecao_feriado.png", nullptr},
    {QT_TRANSLATE_NOOP("frmMain", "&Agendamento Mensal"), nullptr, "tempoDirecao_agendar.png",
     QT_TRANSLATE_NOOP("frmMain", "Janela para gerenciar os agendamentos do relatorio do tempo de direção")},
    {QT_TRANSLATE_NOOP("frmMain", "&Cadastro de Feriados"), nullptr, "tempoDirecao_feriado.png", nullptr},
    {QT_TRANSLATE_NOOP("frmMain", "&Relatórios Gerados"), nullptr, "tempoDirecao_relatorio.png", nullptr},
    {QT_TRANSLATE_NOOP("frmMain", "Justificativas"), nullptr, "justificativa_add.gif", nullptr},
    {QT_TRANSLATE_NOOP("frmMain", "Manutenção de Ponto"), nullptr, "time.gif", nullptr},
    {QT_TRANSLATE_NOOP("frmMain", "Justificativas de Ausencia"), nullptr, "justif_ausencia.gif", nullptr},
    {QT_TRANSLATE_NOOP("frmMain", "&Motoristas x regras"), nullptr, "tempoDirecao_feriado.png", nullptr},
};

// Server-log actions with the log kind they carry as data.
struct DefLog
{
    const char* texto;
    const char* dica;
    uint32_t tipo;
};
const DefLog ACOES_LOG[] = {
    {QT_TRANSLATE_NOOP("frmMain", "De associação de Grupos de ve\u00ed\u00ad" "culos"),
     QT_TRANSLATE_NOOP("frmMain", "Janela para log de associação de Grupos de ve\u00ed\u00ad" "culos"), 46},
    {QT_TRANSLATE_NOOP("frmMain", "De associação de ve\u00ed\u00ad" "culos"),
     QT_TRANSLATE_NOOP("frmMain", "Janela para log de associação de ve\u00ed\u00ad" "culos"), 27},
    {QT_TRANSLATE_NOOP("frmMain", "De erro ao embarcar ação embarcada YMR"),
     QT_TRANSLATE_NOOP("frmMain", "Janela para log de erro ao embarcar ação embarcada YMR"), 28},
    {QT_TRANSLATE_NOOP("frmMain", "De tempo de expiração de comando GPRS e satelital"),
     QT_TRANSLATE_NOOP("frmMain", "Janela para log de tempo de expiração de comando GPRS e satelital"), 29},
    {QT_TRANSLATE_NOOP("frmMain", "De configuração de restrição de condição e ação de alerta e ação embarcada"),
     QT_TRANSLATE_NOOP("frmMain",
                       "Janela para log de configuração de restrição de condição e ação de alerta e ação embarcada"),
     30},
};

} // namespace

QAction* frmMain::novaAcao(const char* texto, const char* tecla, const char* icone, const char* dica)
{
    auto* acao = icone ? new QAction(imagem(icone), tr(texto), this) : new QAction(tr(texto), this);
    if (tecla)
        acao->setShortcut(QKeySequence(tr(tecla)));
    if (dica)
        acao->setStatusTip(tr(dica));
    return acao;
}

QAction* frmMain::novaAlternancia(const char* texto, const char* tecla, const char* icone, const char* dica,
                                  bool marcada)
{
    QAction* acao = novaAcao(texto, tecla, icone, dica);
    acao->setCheckable(true);
    acao->setChecked(marcada);
    return acao;
}

void frmMain::criarActions()
{
    SDEBUG(1, " %s\n", " > criarActions()");
    acaoLogar = novaAcao(QT_TR_NOOP("&Login"), QT_TR_NOOP("Ctrl+L"), "password.png",
                         QT_TR_NOOP("Efetuar login no sistema"));
    connect(acaoLogar, &QAction::triggered, this, &frmMain::logar);
    acaoSair = novaAcao(QT_TR_NOOP("&Sair"), QT_TR_NOOP("Ctrl+Q"), "sair.png", QT_TR_NOOP("Sair do sistema"));
    connect(acaoSair, &QAction::triggered, this, &QWidget::close);
    acaoNovaJanelaMapa = novaAcao(QT_TR_NOOP("&Janela de mapa"), QT_TR_NOOP("Ctrl+N"), "novo_mapa.png",
                                  QT_TR_NOOP("&Janela do mapa"));
    connect(acaoNovaJanelaMapa, &QAction::triggered, this, &frmMain::novaJanelaMapa);
    acaoConfigurarSistema = novaAcao(QT_TR_NOOP("&Configurar sistema"), QT_TR_NOOP("Ctrl+O"), "configurar.png",
                                     QT_TR_NOOP("Configurações do sistema"));
    connect(acaoConfigurarSistema, &QAction::triggered, janConfig, [this] { janConfig->exec(); });
    acaoConfigurarIcone = novaAcao(QT_TR_NOOP("&Configurar \u00ed\u00ad" "cone ve\u00ed\u00ad"
                                                                         "culo"), nullptr, "veiculo_0.png",
                                   QT_TR_NOOP("Configurações do \u00ed\u00ad" "cone do ve\u00ed\u00ad" "culo"));
    connect(acaoConfigurarIcone, &QAction::triggered, configurarIconeVeiculo,
            [this] { configurarIconeVeiculo->exec(); });
    acaoGoogleEarth = novaAcao(QT_TR_NOOP("&Ver ve\u00ed\u00ad"
                                          "culos no Google Earth"), QT_TR_NOOP("Ctrl+P"), "earth.png",
                               QT_TR_NOOP("Visualizar ve\u00ed\u00ad" "culos no Google Earth"));
    connect(acaoGoogleEarth, &QAction::triggered, this, &frmMain::chamarGoogleEarth);
    // The about box and the manual notice are connected by the window that shows them.
    acaoSobre = novaAcao(QT_TR_NOOP("&Sobre"), nullptr, "sobre.png", QT_TR_NOOP("Sobre o QANDU"));
    acaoManual = novaAcao(QT_TR_NOOP("&Manual"), nullptr, "manual.png", QT_TR_NOOP("Manual do usuário QANDU"));
    acaoSobreQt = novaAcao(QT_TR_NOOP("&Sobre Qt"), nullptr, "sobreqt.png", QT_TR_NOOP("Sobre a biblioteca Qt"));
    connect(acaoSobreQt, &QAction::triggered, qApp, &QApplication::aboutQt);

    // Toolbar toggles; criarToolBars ties them to their toolbars.
    acaoBarraArquivo =
        novaAlternancia(QT_TR_NOOP("&Arquivo"), nullptr, nullptr, QT_TR_NOOP("Barra de ferramentas Arquivo"), true);
    acaoBarraExibir =
        novaAlternancia(QT_TR_NOOP("&Exibir"), nullptr, nullptr, QT_TR_NOOP("Barra de ferramentas Exibir"), true);
    acaoResumos =
        novaAlternancia(QT_TR_NOOP("&Resumos"), nullptr, nullptr, QT_TR_NOOP("Barra de ferramentas Resumos"), true);
    acaoBarraFerramentas = novaAlternancia(QT_TR_NOOP("&Ferramentas"), nullptr, nullptr,
                                           QT_TR_NOOP("Barra de ferramentas Ferramentas"), true);
    acaoFiltro =
        novaAlternancia(QT_TR_NOOP("&Filtro"), nullptr, nullptr, QT_TR_NOOP("Barra de ferramentas Filtro"), true);
    acaoFiltroColunas = novaAlternancia(QT_TR_NOOP("&Filtro de Colunas"), nullptr, nullptr,
                                        QT_TR_NOOP("Barra de ferramentas Filtro de Colunas"), false);

    // Dock toggles follow their docks both ways.
    struct Doca
    {
        QAction** acao;
        const char* texto;
        const char* tecla;
        const char* icone;
        const char* dica;
        const char* textoIcone;
        sDockWidget* dock;
    };
    const Doca docas[] = {
        {&acaoDockMensagens, QT_TR_NOOP("&Mensagens"), QT_TR_NOOP("Ctrl+S"), "mensagens.png",
         QT_TR_NOOP("Janela de mensagens"), " ", dockMensagensSistema},
        {&acaoDockColunas, QT_TR_NOOP("&Colunas"), QT_TR_NOOP("Ctrl+B"), "colunas.png", QT_TR_NOOP("Janela de colunas"),
         " ", dockColunas},
        {&acaoDockAlertas, QT_TR_NOOP("&Resumo de Alertas"), QT_TR_NOOP("Ctrl+E"), "resumo_eventos.png",
         QT_TR_NOOP("Janela de resumo de alertas"), "0", dockAlertas},
        {&acaoDockResumoMensagens, QT_TR_NOOP("&Resumo de Mensagens"), QT_TR_NOOP("Ctrl+R"), "resumo_texto_livre.png",
         QT_TR_NOOP("Janela de resumo de mensagens"), "0", dockMensagens},
        {&acaoDockMacros, QT_TR_NOOP("&Resumo de Macros"), QT_TR_NOOP("Ctrl+T"), "resumo_macro_zolb.png",
         QT_TR_NOOP("Janela de resumo de macros"), "0", dockMacros},
        {&acaoDockMapa, QT_TR_NOOP("&Mapa do monitor"), QT_TR_NOOP("Ctrl+M"), "mapa.png",
         QT_TR_NOOP("Janela do mapa do monitor"), " ", dockMapa},
    };
    for (const Doca& d : docas) {
        QAction* acao = novaAlternancia(d.texto, d.tecla, d.icone, d.dica, true);
        acao->setIconText(QLatin1String(d.textoIcone));
        connect(acao, &QAction::triggered, d.dock, &sDockWidget::setVisible);
        connect(d.dock, &sDockWidget::visible, acao, &QAction::setChecked);
        *d.acao = acao;
    }
    acaoNotificacoes = novaAcao(QT_TR_NOOP("&Notificações Vorlak"), nullptr, "qandu.png", nullptr);
    acaoNotificacoes->setIconText(QStringLiteral("0"));
    connect(acaoNotificacoes, &QAction::triggered, notificacaoVorlak, &QWidget::show);

    criarAcoesCadastro();

    for (const DefLog& l : ACOES_LOG) {
        QAction* acao = novaAcao(l.texto, nullptr, "relatorio_ultimas_notas.png", l.dica);
        acao->setData(l.tipo);
        acoesLog.append(acao);
    }

    criarAtalhosVeiculo();

    // Object names for lookups by name.
    const std::pair<QAction*, const char*> nomes[] = {
        {acaoLogar, "acaoLogar"}, {acaoSair, "acaoSair"}, {acaoNovaJanelaMapa, "acaoNovaJanelaMapa"},
        {acaoConfigurarSistema, "acaoConfigurarSistema"}, {acaoConfigurarIcone, "acaoConfigurarIcone"},
        {acaoGoogleEarth, "acaoGoogleEarth"}, {acaoSobre, "acaoSobre"}, {acaoManual, "acaoManual"},
        {acaoSobreQt, "acaoSobreQt"}, {acaoBarraArquivo, "acaoBarraArquivo"}, {acaoBarraExibir, "acaoBarraExibir"},
        {acaoResumos, "acaoResumos"}, {acaoBarraFerramentas, "acaoBarraFerramentas"}, {acaoFiltro, "acaoFiltro"},
        {acaoFiltroColunas, "acaoFiltroColunas"}, {acaoDockMensagens, "acaoDockMensagens"},
        {acaoDockColunas, "acaoDockColunas"}, {acaoDockAlertas, "acaoDockAlertas"},
        {acaoDockResumoMensagens, "acaoDockResumoMensagens"}, {acaoDockMacros, "acaoDockMacros"},
        {acaoDockMapa, "acaoDockMapa"}, {acaoNotificacoes, "acaoNotificacoes"}, {acaoLogins, "acaoLogins"},
        {acaoAlterarSenha, "acaoAlterarSenha"}, {acaoVinculoMotoristasGrupo, "acaoVinculoMotoristasGrupo"}};
    for (const auto& [acao, nome] : nomes)
        acao->setObjectName(QLatin1String(nome));

    connect(cmd, &comandos::tratarLookAndFeel, janConfig, &frmConfig::tratarLookAndFeel);
}

void frmMain::criarAcoesCadastro()
{
    for (const DefAcao& a : ACOES_REGISTRO)
        acoesRegistro.insert(QString::fromUtf8(a.texto), novaAcao(a.texto, a.tecla, a.icone, a.dica));
    acaoLogins = acoesRegistro.value(QStringLiteral("&Logins"));
    acaoAlterarSenha = acoesRegistro.value(QStringLiteral("&Alterar senha"));
    acaoVinculoMotoristasGrupo = acoesRegistro.value(QStringLiteral("&Vínculo Motoristas Grupo"));
    // The other register windows connect their actions when they are built.
    connect(acaoLogins, &QAction::triggered, cadLogin, &frmCadLogin::show);
    connect(acoesRegistro.value(QStringLiteral("&Grupos de Veículos")), &QAction::triggered, cadGrupoVeiculos,
            &frmCadGrupoVeiculos::show);
    connect(acoesRegistro.value(QStringLiteral("&Grupo de comandos")), &QAction::triggered, cadGrupoComando,
            &frmCadGrupoComando::show);
    connect(acoesRegistro.value(QStringLiteral("&Alertas")), &QAction::triggered, cadEvento, &frmCadEvento::show);
    connect(acoesRegistro.value(QStringLiteral("&Alertas DLV/FENN-300")), &QAction::triggered, cadEventoDlv,
            &frmCadEventoDlv::show);
    connect(acoesRegistro.value(QStringLiteral("&Alertas YMR")), &QAction::triggered, cadEventoQb900,
            &frmCadEventoQb900::show);
    connect(acoesRegistro.value(QStringLiteral("&Alertas Vuzer")), &QAction::triggered, cadEventoVuzer,
            &frmCadEventoVuzer::show);
    connect(acoesRegistro.value(QStringLiteral("&Alertas Horvalinta")), &QAction::triggered, cadEventoHorvalinta,
            &frmCadEventoHorvalinta::show);
    connect(acoesRegistro.value(QStringLiteral("&Alertas Melqurda Light")), &QAction::triggered,
            cadEventoMelqurdaLight, &frmCadEventoMelqurdaLight::show);
    connect(acoesRegistro.value(QStringLiteral("&Alertas Vorlak Caminhoneiro")), &QAction::triggered,
            cadEventoVorlakCaminhoneiro, &frmCadEventoVorlakCaminhoneiro::show);
    connect(acoesRegistro.value(QStringLiteral("&Layout Macro ZOLB")), &QAction::triggered, cadLayoutMacro,
            &frmCadLayoutMacro::show);
    connect(acoesRegistro.value(QStringLiteral("&Layout de Teclado KX61")), &QAction::triggered, cadLayoutTeclado,
            &frmCadLayoutTeclado::show);
    connect(acoesRegistro.value(QStringLiteral("&Layout AVL")), &QAction::triggered, cadLayoutAvl,
            &frmCadLayoutAvl::show);
    connect(acoesRegistro.value(QStringLiteral("&Layout Macro WRP8")), &QAction::triggered, cadTecladoWrp8,
            &frmCadTecladoWrp8::show);
    connect(acoesRegistro.value(QStringLiteral("&Ação Embarcada")), &QAction::triggered, cadAcaoEmbarcada,
            &frmCadAcaoEmbarcada::show);
    ligarAcoesMotoristas();
    connect(acoesRegistro.value(QStringLiteral("&Grupo de áreas YMR embarcadas")), &QAction::triggered,
            cadGrupoAreasYMR, &frmCadGrupoAreasYMR::show);
    connect(acoesRegistro.value(QStringLiteral("&Configuração de Grupo de áreas YMR")), &QAction::triggered,
            configGrupoAreasYmr, &frmConfigGrupoAreasYmr::show);
    connect(acoesRegistro.value(QStringLiteral("&Layout de Áreas YMR")), &QAction::triggered, layoutAreasYmr,
            &frmLayoutAreasYmr::show);
    connect(acoesRegistro.value(QStringLiteral("&Grupo de pontos embarcados")), &QAction::triggered, cadGrupo,
            &frmCadGrupo::show);
    connect(acoesRegistro.value(QStringLiteral("&Ação Embarcada YMR")), &QAction::triggered, cadAcaoEmbarcadaQb900,
            &frmCadAcaoEmbarcadaQb900::show);
    connect(acoesRegistro.value(QStringLiteral("&Layout de Ação Embarcada YMR")), &QAction::triggered,
            cadLayoutAcaoEmbarcadaQb900, &frmCadLayoutAcaoEmbarcadaQb900::show);
    connect(acoesRegistro.value(QStringLiteral("&Upload pontos de referência")), &QAction::triggered,
            cadSequenciaPontos, &frmCadSequenciaPontos::show);
    connect(acoesRegistro.value(QStringLiteral("&Configuração de Grupo de Pontos")), &QAction::triggered,
            configGrupoPonto, &frmConfigGrupoPonto::show);
    connect(acoesRegistro.value(QStringLiteral("&Layout de Pontos")), &QAction::triggered, layoutPonto,
            &frmLayoutPonto::show);
    connect(acoesRegistro.value(QStringLiteral("&Rota Embarcável")), &QAction::triggered, cadRotaEmbarcada,
            &frmCadRotaEmbarcada::exibir);
    connect(acoesRegistro.value(QStringLiteral("&Rotograma Falado")), &QAction::triggered, rotogramaFalado,
            &frmRotogramaFalado::exibir);
    // The phrase window tests the right and asks for its list; it shows only when allowed.
    connect(acoesRegistro.value(QStringLiteral("&Frases Personalizadas")), &QAction::triggered, cadFrase, [this] {
        if (cadFrase->mostra_janela())
            cadFrase->show();
    });
    connect(acoesRegistro.value(QString::fromUtf8("&Desenhar Área Online")), &QAction::triggered, cadAreaOnline,
            &FrmCadAreaOnline::exibir);
    // The password dialog prepares itself in its own show.
    connect(acaoAlterarSenha, &QAction::triggered, senha, &frmSenha::show);
    connect(acoesRegistro.value(QStringLiteral("&Macros KX71")), &QAction::triggered, cadMacroKx71,
            &frmCadMacroKx71::show);
    connect(acoesRegistro.value(QStringLiteral("&Sequência de macro KX71/VorMDT")), &QAction::triggered,
            cadSequenciaMacroKx71, &frmCadSequenciaMacroKx71::show);
    connect(acoesRegistro.value(QStringLiteral("&Layout Macro KX71")), &QAction::triggered, cadLayoutMacroKx71,
            &frmCadLayoutMacroKx71::show);
    connect(acoesRegistro.value(QStringLiteral("&Vinculo de Regras a Grupos")), &QAction::triggered, regrasXMotGrupo,
            &frmRegrasXMotGrupo::show);
    connect(acoesRegistro.value(QStringLiteral("&Configuração de Macro")), &QAction::triggered, cadTipoMacroKx71,
            &frmCadTipoMacroKx71::show);
    connect(acoesRegistro.value(QStringLiteral("&Motoristas x regras")), &QAction::triggered, regrasxMotoristas,
            &frmRegrasxMotoristas::show);
    connect(acoesRegistro.value(QStringLiteral("Justificativas")), &QAction::triggered, cadJustificativaTempoDirecao,
            &FrmCadJustificativaTempoDirecao::mostra_janela);
    connect(acoesRegistro.value(QString::fromUtf8("&Cadastro de Feriados")), &QAction::triggered, cadGrupoFeriado,
            &frmCadGrupoFeriado::show);
    connect(acoesRegistro.value(QStringLiteral("&Agendamento Mensal")), &QAction::triggered, rotinasAgendadas,
            &frmRotinasAgendadas::show);
    connect(acoesRegistro.value(QString::fromUtf8("&Relatórios Gerados")), &QAction::triggered, relatoriosTDgerados,
            &frmRelatoriosTDgerados::show);
    connect(acoesRegistro.value(QStringLiteral("&Regras")), &QAction::triggered, this, [this] {
        if (conf->isLoginGerenciadora()) {
            QMessageBox::critical(this, tr("Atenção!"), tr("Função indisponível para Gerenciadoras"), QMessageBox::Ok);
            return;
        }
        cadGrupoTDParametros->show();
    });
}

void frmMain::criarAtalhosVeiculo()
{
    auto atalho = [this](const QString& tecla) {
        auto* s = new QShortcut(QKeySequence(tecla), this);
        s->setContext(Qt::WindowShortcut);
        return s;
    };
    // Ctrl+A, Ctrl+D and the three camera and free-text keys reach the vehicle
    // commands of the monitor, which connect them.
    atalhoUltimosComandos = atalho(tr("Ctrl+A"));
    atalhoUltimasPosicoes = atalho(tr("Ctrl+D"));
    connect(atalho(tr("Ctrl+G")), &QShortcut::activated, this, [this] { mostrarVeiculo(0); });
    connect(atalho(tr("Ctrl+I")), &QShortcut::activated, this, &frmMain::mostrarVeiculoImagem);
    connect(atalho(tr("Ctrl+H")), &QShortcut::activated, this, &frmMain::mostrarVeiculoAlerta);
    connect(atalho(tr("Ctrl+J")), &QShortcut::activated, this, &frmMain::mostrarVeiculoTexto);
    connect(atalho(tr("Ctrl+K")), &QShortcut::activated, this, &frmMain::mostrarVeiculoMacro);
    atalhoFiltro = atalho(tr("Ctrl+F"));
    atalhoRequisitarImagem = atalho(QStringLiteral("Ctrl+Shift+R"));
    atalhoGravarImagem = atalho(QStringLiteral("Ctrl+Shift+G"));
    atalhoTextoLivreKx71 = atalho(QStringLiteral("Ctrl+Shift+T"));
    // Camera and free-text keys.
    connect(atalhoRequisitarImagem, &QShortcut::activated, tbMonitor, &tabelaMonitor::cmdRequisitarImagem);
    connect(atalhoGravarImagem, &QShortcut::activated, tbMonitor, &tabelaMonitor::cmdGravarImagem);
    connect(atalhoTextoLivreKx71, &QShortcut::activated, tbMonitor, &tabelaMonitor::cmdTextoLivreKx71);
}
