// The "&Cadastro" menu: the register actions, the menu rebuilt from the fleet at every
// vehicle load, the configuration mode of the window and the vehicle shortcuts.
#include "mainwindow/frmmain.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>
#include <algorithm>

#include "admin/frmcadgrupocomando.h"
#include "admin/frmcadgrupoveiculos.h"
#include "admin/frmcadlogin.h"
#include "alerts/frmcadevento.h"
#include "alerts/frmcadeventodlv.h"
#include "alerts/frmcadeventohorvalinta.h"
#include "alerts/frmcadeventomelqurdalight.h"
#include "alerts/frmcadeventoqb900.h"
#include "alerts/frmcadeventovorlakcaminhoneiro.h"
#include "alerts/frmcadeventovuzer.h"
#include "core/cliconf.h"
#include "core/loginprofiler.h"
#include "core/sdebug.h"
#include "drivers/frmassociarmotoristasgrupos.h"
#include "drivers/frmcadgrpmotorista.h"
#include "drivers/frmcadmotorista.h"
#include "drivers/frmembarquemultiplosmotoristas.h"
#include "drivers/frmregrasxmotgrupo.h"
#include "drivingtime/frmcadgrupoferiado.h"
#include "drivingtime/frmcadgrupotdparametros.h"
#include "drivingtime/frmcadjustificativatempodirecao.h"
#include "drivingtime/frmcadtipomacrokx71.h"
#include "drivingtime/frmrotinasagendadas.h"
#include "geo/frmcadareaonline.h"
#include "geo/frmcadgrupo.h"
#include "geo/frmconfiggrupoponto.h"
#include "geo/frmlayoutponto.h"
#include "guidance/frmcadfrase.h"
#include "guidance/frmcadrotaembarcada.h"
#include "guidance/frmrotogramafalado.h"
#include "keypad/frmcadlayoutavl.h"
#include "keypad/frmcadlayoutmacro.h"
#include "keypad/frmcadlayoutmacrokx71.h"
#include "keypad/frmcadlayoutteclado.h"
#include "keypad/frmcadmacrokx71.h"
#include "keypad/frmcadsequenciamacrokx71.h"
#include "keypad/frmcadtecladowrp8.h"
#include "monitor/tabelamonitor.h"
#include "onboard/frmcadacaoembarcada.h"
#include "onboard/frmcadacaoembarcadaqb900.h"
#include "onboard/frmcadlayoutacaoembarcadaqb900.h"
#include "onboardareas/frmcadgrupoareasymr.h"
#include "onboardareas/frmcadsequenciapontos.h"
#include "onboardareas/frmconfiggrupoareasymr.h"
#include "onboardareas/frmlayoutareasymr.h"
#include "reports/frmsenha.h"

namespace {

// Bit of the view permission mask that offers the online area register.
constexpr uint64_t VISUALIZAR_AREA_ONLINE = uint64_t(1) << 31;

struct AcaoRegistro
{
    const char* texto;
    const char* tecla;
    const char* icone;
    const char* dica;
    QWidget* janela;
};

QString imagem(const char* nome)
{
    return QStringLiteral(":/main/imagens/") + QLatin1String(nome);
}

// Sort key of a menu entry: lower case, accents and other non-ASCII characters dropped.
QString chaveOrdem(const QString& texto)
{
    QString chave;
    for (const QChar c : texto.normalized(QString::NormalizationForm_KD))
        if (c.unicode() < 128)
            chave.append(c.toLower());
    return chave;
}

} // namespace

void frmMain::criarAcoesCadastro()
{
    const AcaoRegistro tabela[] = {
        {"&Alertas", "Ctrl+1", "cadastro_evento.png", "Janela para cadastro de alertas", cadEvento},
        {"&Alertas YMR", "Ctrl+2", "cadastro_evento.png", "Janela para cadastro de alertas YMR", cadEventoQb900},
        {"&Alertas DLV/FENN-300", nullptr, "cadastro_evento.png", "Janela para cadastro de alertas DLV/FENN-300",
         cadEventoDlv},
        {"&Alertas Vuzer", nullptr, "cadastro_evento.png", "Janela para cadastro de alertas Vuzer", cadEventoVuzer},
        {"&Alertas Horvalinta", nullptr, "cadastro_evento.png", "Janela para cadastro de alertas Horvalinta",
         cadEventoHorvalinta},
        {"&Alertas Melqurda Light", nullptr, "cadastro_evento.png", "Janela para cadastro de alertas Melqurda Light",
         cadEventoMelqurdaLight},
        {"&Alertas Vorlak Caminhoneiro", nullptr, "cadastro_evento.png",
         "Janela para cadastro de alertas Vorlak Caminhoneiro", cadEventoVorlakCaminhoneiro},
        {"&Layout de Teclado KX61", "Ctrl+6", "cadastro_layout_teclado_kx61.png",
         "Janela para cadastro de layout de teclado", cadLayoutTeclado},
        {"&Layout Macro ZOLB", "Ctrl+7", "cadastro_layout_macro.png", "Janela para cadastro layout de macros ZOLB",
         cadLayoutMacro},
        {"&Layout AVL", "Ctrl+5", "cadastro_layout_macro.png", "Janela para cadastro layout AVL", cadLayoutAvl},
        {"&Macros KX71", "Ctrl+8", "cadastro_layout_kx71.png", "Janela para cadastro de macros KX71", cadMacroKx71},
        {"&Layout Macro KX71", "Ctrl+9", "cadastro_layout_macro.png", "Janela para cadastro layout macro KX71",
         cadLayoutMacroKx71},
        {"&Layout Macro WRP8", nullptr, "cadastro_layout_kx71.png", "Janela para cadastro de Layout Teclado GV4",
         cadTecladoWrp8},
        {"&Sequência de macro KX71/VorMDT", "Ctrl+Shift+8", "cadastro_macro_kx71_upload.png",
         "Janela para upload de sequência de macro KX71", cadSequenciaMacroKx71},
        {"&Ação Embarcada", "Ctrl+3", "cadastro_acao_embarcada.png", "Janela para cadastro de ações embarcadas",
         cadAcaoEmbarcada},
        {"&Ação Embarcada YMR", "Ctrl+Shift+1", "cadastro_layout_macro.png", "Janela para cadastro ação embarcada KX71",
         cadAcaoEmbarcadaQb900},
        {"&Layout de Ação Embarcada YMR", "Ctrl+Shift+2", "cadastro_layout_macro.png",
         "Janela para cadastro layout de ação embarcada KX71", cadLayoutAcaoEmbarcadaQb900},
        {"&Grupo de áreas YMR embarcadas", "Ctrl+Shift+6", "grupo_areas_ymr.png",
         "Janela para cadastro de grupo de áreas YMR embarcadas", cadGrupoAreasYMR},
        {"&Configuração de Grupo de áreas YMR", "Ctrl+alt+0", "config_grupo_areas_ymr.png",
         "Janela para configuração de grupos de áreas YMR", configGrupoAreasYmr},
        {"&Layout de Áreas YMR", "Ctrl+alt+1", "layout_areas_ymr.png", "Janela para layout de áreas YMR",
         layoutAreasYmr},
        {"&Upload pontos de referência", "Ctrl+Shift+9", "cadastro_ponto_referencia_upload.png",
         "Janela para upload de pontos de referência", cadSequenciaPontos},
        {"&Grupo de pontos embarcados", "Ctrl+4", "cadastro_grupo_pontos_embarcados.png",
         "Janela para cadastro de grupo de pontos embarcados", cadGrupo},
        {"&Configuração de Grupo de Pontos", "Ctrl+Shift+4", "config_grupo_pontos.png",
         "Janela para configuração de grupos de pontos", configGrupoPonto},
        {"&Layout de Pontos", "Ctrl+Shift+5", "layout_pontos.png", "Janela para layout de pontos", layoutPonto},
        {"&Desenhar Área Online", nullptr, "desenhar-area-online.png", nullptr, cadAreaOnline},
        {"&Rotograma Falado", nullptr, "232.png", nullptr, rotogramaFalado},
        {"&Rota Embarcável", nullptr, "RotaEmbarcada/MenuCadRotaEmbarcada.png", nullptr, cadRotaEmbarcada},
        {"&Frases Personalizadas", nullptr, "editar.png", nullptr, cadFrase},
        {"&Logins", "Ctrl+-", "cadastro_login.png", "Janela para cadastro de logins", cadLogin},
        {"&Grupos de Veículos", "Ctrl+alt+2", "add_grupos_veiculos.png", "Janela para cadastro de grupos de veiculos",
         cadGrupoVeiculos},
        {"&Grupo de comandos", "Ctrl+0", "cadastro_grupo_comando.png", nullptr, cadGrupoComando},
        {"&Alterar senha", "Ctrl+=", "password.png", "Janela para alterar a senha do usuário logado", nullptr},
        {"&Motorista", "Ctrl+Shift+7", "cadastro_motorista.png", "Janela para cadastro de motoristas", cadMotorista},
        {"&Grupo de Motoristas", nullptr, "cadastro_grupo_motorista.png", "Janela para cadastro grupo de motoristas",
         cadGrpMotorista},
        {"&Vínculo Motoristas Grupo", nullptr, "cadastro_motorista.png",
         "Janela para associar motoristas a grupo de motoristas", associarMotoristasGrupos},
        {"&Embarque de Motoristas", "Ctrl+Shift+3", "embarque_motorista.png", "Janela para embarque de motoristas",
         embarqueMultiplosMotoristas},
        {"&Vinculo de Regras a Grupos", nullptr, "tempoDirecao_feriado.png", nullptr, regrasXMotGrupo},
        {"&Configuração de Macro", nullptr, "tempoDirecaoMacro.png",
         "Janela para configuração de tempo de direção - macro KX71", cadTipoMacroKx71},
        {"&Regras", nullptr, "tempoDirecao_feriado.png", nullptr, nullptr},
        {"&Agendamento Mensal", nullptr, "tempoDirecao_agendar.png",
         "Janela para gerenciar os agendamentos do relatorio do tempo de direção", rotinasAgendadas},
        {"&Cadastro de Feriados", nullptr, "tempoDirecao_feriado.png", nullptr, cadGrupoFeriado},
        {"Justificativas", nullptr, "justificativa_add.gif", nullptr, cadJustificativaTempoDirecao},
        {"Manutenção de Ponto", nullptr, "time.gif", nullptr, nullptr},
    };
    QHash<QString, QAction*> existentes{{QStringLiteral("&Logins"), acaoLogins},
                                        {QStringLiteral("&Alterar senha"), acaoAlterarSenha},
                                        {QStringLiteral("&Vínculo Motoristas Grupo"), acaoVinculoMotoristasGrupo}};
    for (const AcaoRegistro& a : tabela) {
        const QString chave = QString::fromUtf8(a.texto);
        QAction* acao = existentes.value(chave);
        if (!acao)
            acao = new QAction(tr(a.texto), this);
        acao->setIcon(QIcon(imagem(a.icone)));
        if (a.tecla)
            acao->setShortcut(QKeySequence(tr(a.tecla)));
        if (a.dica)
            acao->setStatusTip(tr(a.dica));
        if (a.janela)
            connect(acao, &QAction::triggered, a.janela, &QWidget::show);
        acoesRegistro.insert(chave, acao);
    }
    // The password dialog prepares itself in its own show.
    connect(acoesRegistro.value(QStringLiteral("&Alterar senha")), &QAction::triggered, senha, &frmSenha::show);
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
    auto atalho = [this](const char* tecla) {
        auto* s = new QShortcut(QKeySequence(tr(tecla)), this);
        s->setContext(Qt::WindowShortcut);
        return s;
    };
    connect(atalho("Ctrl+G"), &QShortcut::activated, this, [this] { mostrarVeiculo(0); });
    connect(atalho("Ctrl+I"), &QShortcut::activated, this, &frmMain::mostrarVeiculoImagem);
    connect(atalho("Ctrl+H"), &QShortcut::activated, this, &frmMain::mostrarVeiculoAlerta);
    connect(atalho("Ctrl+J"), &QShortcut::activated, this, &frmMain::mostrarVeiculoTexto);
    connect(atalho("Ctrl+K"), &QShortcut::activated, this, &frmMain::mostrarVeiculoMacro);
}

void frmMain::loginVeiculosOk(QObject* solicitante)
{
    Q_UNUSED(solicitante);
    LoginProfiler& perfil = LoginProfiler::instance();
    perfil.event(QStringLiteral("frmMain.loginVeiculosOk.begin"));
    QElapsedTimer tempo;
    tempo.start();

    menuCadastro->clear();
    // Submenus of the previous build go with it.
    delete menuJornada;
    delete menuRotograma;
    menuJornada = menuJornadaConfiguracoes = menuJornadaRelatorios = menuJornadaAdministracao = menuRotograma = nullptr;
    // Each build starts afresh, so a new login never shows the previous fleet's registers.
    acoesCadastro.clear();

    const bool qb = conf->isQb();
    const bool computadores = conf->isQb900() || conf->isQb850() || conf->isQb990() || conf->isHy730();
    const bool carga = conf->isFennCarga();
    const bool dlv = conf->isDlvGSM();
    const bool vuzer = conf->isVuzer();
    const bool horvalinta = conf->isHorvalinta();
    const bool melqurda = conf->isMelqurdaLight();
    const bool caminhoneiro = conf->isVorlakCaminhoneiro();
    const bool wrp8 = conf->temTecladoWrp8();
    const bool gerenciadora = conf->isLoginGerenciadora();
    const bool computadoresOuCarga = computadores || carga;

    auto incluir = [this](bool condicao, std::initializer_list<const char*> textos) {
        if (!condicao)
            return;
        for (const char* t : textos)
            acoesCadastro.append(acoesRegistro.value(QString::fromUtf8(t)));
    };
    incluir(horvalinta, {"&Alertas Horvalinta"});
    incluir(melqurda, {"&Alertas Melqurda Light"});
    incluir(caminhoneiro, {"&Alertas Vorlak Caminhoneiro"});
    incluir(wrp8, {"&Layout Macro WRP8"});
    incluir(qb, {"&Alertas"});
    incluir(computadoresOuCarga, {"&Alertas YMR"});
    incluir(dlv, {"&Alertas DLV/FENN-300"});
    incluir(vuzer, {"&Alertas Vuzer"});
    incluir(qb, {"&Ação Embarcada"});
    incluir(qb || dlv, {"&Grupo de pontos embarcados"});
    incluir(qb, {"&Layout AVL", "&Layout de Teclado KX61", "&Layout Macro ZOLB"});
    incluir(computadores, {"&Macros KX71", "&Layout Macro KX71", "&Ação Embarcada YMR", "&Layout de Ação Embarcada YMR",
                           "&Grupo de áreas YMR embarcadas", "&Configuração de Grupo de Pontos",
                           "&Configuração de Grupo de áreas YMR"});
    incluir(qb, {"&Grupo de comandos"});
    incluir(computadoresOuCarga, {"&Embarque de Motoristas", "&Layout de Pontos", "&Motorista",
                                  "&Sequência de macro KX71/VorMDT", "&Layout de Áreas YMR",
                                  "&Upload pontos de referência", "&Grupo de Motoristas"});
    incluir(computadoresOuCarga && !gerenciadora, {"&Vínculo Motoristas Grupo"});
    incluir(conf->permissaoVisualizacao & VISUALIZAR_AREA_ONLINE, {"&Desenhar Área Online"});

    auto acao = [this](const char* t) { return acoesRegistro.value(QString::fromUtf8(t)); };
    if (computadoresOuCarga) {
        menuJornada = menuCadastro->addMenu(QIcon(imagem("tempoDirecao.png")), tr("&Jornada"));
        menuJornadaConfiguracoes = menuJornada->addMenu(QIcon(imagem("settings.gif")), tr("&Configurações"));
        for (const char* t : {"&Agendamento Mensal", "&Cadastro de Feriados", "&Configuração de Macro", "&Regras"})
            menuJornadaConfiguracoes->addAction(acao(t));
        if (!gerenciadora)
            menuJornadaConfiguracoes->addAction(acao("&Vinculo de Regras a Grupos"));
        menuJornadaRelatorios = menuJornada->addMenu(QIcon(imagem("cadastro_layout_macro.png")), tr("&Relatórios"));
        menuJornadaRelatorios->setEnabled(!conf->isLoginAdministrador());
        connect(menuJornadaRelatorios, &QMenu::triggered, this, &frmMain::checkIfRelatoriosGerados);
        if (!gerenciadora) {
            menuJornadaAdministracao =
                menuJornada->addMenu(QIcon(imagem("relatorio_login_online.png")), tr("&Administração"));
            menuJornadaAdministracao->addAction(acao("Justificativas"));
            menuJornadaAdministracao->addAction(acao("Manutenção de Ponto"));
        }
    }
    menuRotograma = menuCadastro->addMenu(QIcon(imagem("211.png")), tr("&Rotograma Falado"));
    menuRotograma->addAction(acao("&Rotograma Falado"));
    menuRotograma->addAction(acao("&Frases Personalizadas"));

    menuCadastro->addAction(acao("&Rota Embarcável"));
    for (const char* t : {"&Logins", "&Grupos de Veículos", "&Alterar senha"}) {
        menuCadastro->addAction(acao(t));
        acoesCadastro.append(acao(t));
    }
    // A menu holds an action once: adding it again moves it to the end.
    menuCadastro->addActions(acoesCadastro);

    emit acertarFiltroColunas();
    perfil.event(QStringLiteral("frmMain.loginVeiculosOk.end"),
                 QStringLiteral("duration_ms=%1 actions=%2").arg(tempo.elapsed()).arg(acoesCadastro.size()));
}

// Alphabetical order of the "&Cadastro" entries, case and accents ignored.
void frmMain::ordenarMenuCadastro()
{
    QList<QAction*> acoes = menuCadastro->actions();
    std::stable_sort(acoes.begin(), acoes.end(),
                     [](QAction* a, QAction* b) { return chaveOrdem(a->text()) < chaveOrdem(b->text()); });
    for (QAction* a : acoes) {
        menuCadastro->removeAction(a);
        menuCadastro->addAction(a);
    }
}

void frmMain::checkIfRelatoriosGerados(QAction* acao)
{
    Q_UNUSED(acao);
}

void frmMain::telaModoAdministrador(bool status)
{
    SDEBUG(1, " %s%d\n", " > telaModoAdministrador() ", status ? 1 : 0);
    // Every monitor column but "Cliente" and "Placa".
    for (int coluna = 2; coluna < caixasColunas.size(); ++coluna) {
        QCheckBox* caixa = caixasColunas.at(coluna);
        caixa->blockSignals(true);
        caixa->setChecked(!status);
        caixa->blockSignals(false);
        caixa->setEnabled(!status);
        caixa->setVisible(!status);
        tbMonitor->ocultarColuna(coluna, status);
    }
    const QList<QAction*> docas{acaoDockMensagens, acaoDockAlertas, acaoDockResumoMensagens, acaoDockMacros};
    for (QAction* a : docas) {
        a->setChecked(!status);
        a->setEnabled(!status);
    }
    dockMensagensSistema->setVisible(!status);
    for (QDockWidget* d : docksResumo)
        d->setVisible(!status);
    for (QAction* a : {acaoConfigurarIcone, acaoResumos, acaoFiltroColunas})
        a->setEnabled(!status);
    // The globe viewer needs a login's feed server.
    acaoGoogleEarth->setEnabled(!status && estadoLogin != Deslogado);
    for (const char* t : {"&Upload pontos de referência", "&Embarque de Motoristas"})
        acoesRegistro.value(QString::fromUtf8(t))->setEnabled(true);
    if (status) {
        acaoChatOnline->setEnabled(false);
        acaoChatOnline->setVisible(false);
    }
}
