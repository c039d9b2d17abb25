// The "&Cadastro" menu rebuilt from the fleet at every vehicle load, and the
// configuration mode of the window.
#include "mainwindow/frmmain.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMenu>

#include "state/cliconf.h"
#include "core/loginprofiler.h"
#include "core/sdebug.h"
#include "monitor/tabelamonitor.h"
#include "widgets/sdockwidget.h"

namespace {

// Bit of the view permission mask that offers the online area register.
constexpr uint64_t VISUALIZAR_AREA_ONLINE = uint64_t(1) << 31;

QString imagem(const char* nome)
{
    return QStringLiteral(":/main/imagens/") + QLatin1String(nome);
}

} // namespace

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
            menuJornadaAdministracao->addAction(acao("Justificativas de Ausencia"));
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
    // The toggles follow their docks.
    for (sDockWidget* d : {dockMensagensSistema, dockAlertas, dockMensagens, dockMacros})
        d->setVisible(!status);
    for (QAction* a : {acaoDockMensagens, acaoDockAlertas, acaoDockResumoMensagens, acaoDockMacros})
        a->setEnabled(!status);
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
