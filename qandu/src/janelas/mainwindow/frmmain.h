#ifndef FRMMAIN_H
#define FRMMAIN_H

#include <QAbstractSocket>
#include <QElapsedTimer>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVector>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/dadosmacrokx71.h"
#include "core/registros.h"

class abridorRelatorio;
class QAction;
class QApplication;
class QAuthenticator;
class QCheckBox;
class QDockWidget;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMessageBox;
class QPushButton;
class QSettings;
class QShortcut;
class QStackedWidget;
class QTextBrowser;
class QTimer;
class QVBoxLayout;
class QWebEnginePage;
class cliConf;
class comandos;
class tcpClient;
class indicadorEnlace;
class tabelaMonitor;
class sMapa;
class miniServidor;
class FilteredTableWidget;
class frmLogin;
class frmConfig;
class frmProgresso;
class frmFiltroAjusteTempoDirecao;
class frmChatLogin;
class sCheckColuna;
class sDockWidget;
class sToolBar;

class frmCadEvento;
class frmRelatorioPosicoes;
class frmCadLayoutTeclado;
class frmCadGrupo;
class frmSenha;
class frmassociarmotoristasgrupos;
class frmCadLogin;
class frmCadGrupoVeiculos;
class frmCadAcaoEmbarcada;
class frmCancelarComando;
class frmCadLayoutMacro;
class frmCadLayoutAvl;
class frmCadGrupoComando;
class frmVeiculo;
class frmCadMacroKx71;
class frmRotinasAgendadas;
class frmCadGrupoFeriado;
class frmCadGrupoTDParametros;
class frmRelatoriosTDgerados;
class FrmCadJustificativaTempoDirecao;
class frmRegrasxMotoristas;
class frmCadTipoMacroKx71;
class frmCadLayoutMacroKx71;
class frmCadAcaoEmbarcadaDetalheQb900;
class frmCadAcaoEmbarcadaQb900;
class frmCadLayoutAcaoEmbarcadaQb900;
class frmCadEventoQb900;
class frmRelatorioImagens;
class frmLayoutEmbarcado;
class frmEnviarFormularioKx71;
class frmConfigGrupoPonto;
class frmLayoutPonto;
class frmCadGrupoAreasYMR;
class frmCadMotorista;
class frmCadSequenciaMacroKx71;
class frmCadSequenciaPontos;
class frmRelatorioAcaoEmbarcadaYmr;
class frmConfigGrupoAreasYmr;
class frmLayoutAreasYmr;
class frmLog;
class frmConfigurarIconeVeiculo;
class frmCadEventoDlv;
class frmCadEventoVuzer;
class frmCadGrpMotorista;
class frmCadFrase;
class frmCadRotaEmbarcada;
class frmFiltroCadAusencia;
class frmCadAusencia;
class frmCadTecladoWrp8;
class FrmCadAreaOnline;
class frmRotogramaFalado;
class frmEmbarqueMultiplosMotoristas;
class liberacaoEmFatias;
class frmRegrasXMotGrupo;
class frmCadEventoHorvalinta;
class frmCadEventoMelqurdaLight;
class frmNotificacaoVorlak;
class frmCadEventoVorlakCaminhoneiro;

// The operator's main window and the switchboard of the client: it builds every
// long-lived object, wires requests, answers and live data, and runs the login.
//
// The constructor's steps are in frmmain.cpp; each feature lives in its own
// frmmain_<feature>.cpp.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    // Login states.
    enum EstadoLogin : int32_t { Deslogado = 0, Logado = 1, Logando = 2 };
    // Opens a link or file with the desktop's handler; tests put a recorder here.
    using AbridorUrl = std::function<bool(const QUrl&)>;
    static void setAbridorUrl(AbridorUrl abridor);

    frmMain(cliConf* conf, QApplication* app, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~frmMain() override;

    // True when the cache could not be created; the program ends with code 1.
    bool falhouBd() const { return erroBd; }
    // Milliseconds since the operator confirmed the exit; -1 before.
    qint64 msDesdeSaida() const { return momentoSaida.isValid() ? momentoSaida.elapsed() : -1; }
    QAction* getActionChat() const { return acaoChatOnline; }
    int32_t getEstadoLogin() const { return estadoLogin; }
    // What an ended login left (grid rows, map icons, vehicle records), freed a slice at a
    // time after the window is cleared; its concluida() tells the end.
    liberacaoEmFatias* getLiberacao() const { return liberacao; }
    bool liberacaoEmCurso() const;
    int32_t getMotivoDesconexao() const { return motivoDesconexao; }
    QString getIpLocal() const { return ipLocal; }
    QString getVersao() const { return versao; }
    // HTML of the message panel, newest line first.
    QString getPainelMensagens() const;
    tabelaMonitor* getTabelaMonitor() const { return tbMonitor; }
    sMapa* getMapa() const { return mapaMonitor; }
    frmLogin* getJanelaLogin() const { return janLogin; }
    frmConfig* getJanelaConfig() const { return janConfig; }
    frmChatLogin* getChatLogin() const { return chatLogin; }
    tcpClient* getTcpPrincipal() const { return tcpPrincipal; }
    tcpClient* getTcpEvento() const { return tcpEvento; }
    comandos* getComandos() const { return cmd; }
    abridorRelatorio* getRelatorios() const { return relatorios; }
    QTimer* getTimerKeepAlive() const { return timerKeepAlive; }
    miniServidor* getServidorKml() const { return servidorKml; }
    FilteredTableWidget* getFiltroColunas() const { return filtroColunas; }
    const QList<QLineEdit*>& getCamposFiltro() const { return camposFiltro; }
    frmVeiculo* getJanelaVeiculo() const { return veiculo; }
    QAction* getAcaoNotificacoes() const { return acaoNotificacoes; }
    QMenu* getMenuCadastro() const { return menuCadastro; }
    const QList<QAction*>& getAcoesCadastro() const { return acoesCadastro; }
    const QList<QCheckBox*>& getCaixasColunas() const { return caixasColunas; }
    // Extra map windows still alive, in opening order.
    QList<QMainWindow*> getJanelasMapa() const;
    tcpClient* getTcpTemporaria() const;
    // Rebuilds of the occurrence summaries so far.
    int getReconstrucoesResumo() const { return reconstrucoesResumo; }
    // Popups waiting for the next tick.
    int getPopupsPendentes() const { return popupTitulos.size(); }
    // Path of the globe viewer's network-link file.
    static QString caminhoLinkKml();

    // Connects a browser page's proxy demand to the main window.
    void ligarPaginaWeb(QWebEnginePage* pagina);

    void readSettings(bool completa);
    void writeSettings();

signals:
    void filtrar(QString texto);
    void filtrarColunas();
    void enviarFormularioZolb(QObject* solicitante, uint32_t veioid, uint32_t latmoid, QString configuracao);
    void enviarFormularioAvl(QObject* solicitante, uint32_t veioid, uint8_t layavlind);
    void getMacroKx71Atual(QObject* solicitante, uint32_t mtkxoid, uint32_t veioid);
    void enviarFormularioMacroKx71(QObject* solicitante, uint32_t veioid, uint32_t mtkxoid, uint32_t oidResposta,
                                   QString dados);
    void abreLayoutEmbarcado(frmLayoutEmbarcado* janela, const QList<QStringList>& lsttodas, dadosVeiculo vei);
    void sgnKeepAlive(QObject* solicitante);
    void logDesconexao(QObject* solicitante, QString logdusuario, QString logdlogin, uint32_t logdcomando,
                       uint32_t logdevento, QString logddt_desconexao, uint8_t logdmotivo, QString logdiplocal);
    void registraLogout(QObject* solicitante);
    void clearNotificacoes();
    void signalEnviarUserConfigs();
    void signalWriteSettings();
    void signalExibirEscolhaReiniciarQanduIdioma(char origem);
    void acertarFiltroColunas();
    // A refusal or failure of solicitante's request: only that window's wait ends.
    void closeLoadScreen(QObject* solicitante);
    // The window's end of a login that went well: every step of loginFinalizado has run.
    void loginConcluido();

public slots:
    // Driver-group membership, one dialog per opening (frmmain_motoristas.cpp).
    void abrirJanelaAssociarMotoristas();
    // System message log (frmmain_mensagens.cpp): plain text, a line break starts a new line.
    void mensagemNova(const QString& texto, bool negrito = false);

    // Login and logout (frmmain_login.cpp)
    void logar();
    void iniciarLogin(int resultado);
    void loginAceito(uint16_t pid, QString mensagem);
    void loginRecusado(QString msg);
    void loginProgresso(int passo, int total, QString sLabel);
    void loginVeiculosOk(QObject* solicitante);
    void loginFinalizado(bool erro);
    void cancelarLogin(bool silencioso);
    void cancelarLogin();
    void tratarConfiguracoesLogin(uint16_t idIdioma, QString timezone);

    // Connection failures and the event connection (frmmain_conexao.cpp)
    void loginErro(QAbstractSocket::SocketError socketError);
    void loginErroRec(QAbstractSocket::SocketError socketError);
    void iniciarSegundaConexao();
    // A connection of the login is up: its login goes out.
    void principalConectada();
    void eventosConectada();

    // Keep-alive, chat action and the globe viewer's link (frmmain_keepalive.cpp)
    void estouroKeep();
    void keepCLicked(bool checked);
    void habilitaChat(bool habilitar);
    void habilitarChat(bool habilitar);
    void chamarGoogleEarth();

    // Command outcomes, pushed events and windows (frmmain_eventos.cpp)
    void comandoAceito(uint16_t comando, uint16_t ticket);
    void comandoRecusado(uint16_t comando, uint16_t ticket, QString erro);
    void comandoComErro(uint16_t comando, uint16_t ticket, QString erro);
    void pedidoSemResposta(uint16_t ticket, uint16_t codigo);
    void comandoAceito_ou_duplicado_msg(uint16_t nrComando, uint16_t nrTicket, QString msg);
    void progresso(uint16_t comando, uint16_t ticket, QString texto);
    void novoEvento(uint16_t comando, QVariantList lstDados);
    void mostrarPopup();
    void atualizarOcorrencia(dadosOcorrencia ocorrencia);
    void atualizarOcorrenciasCargaInicial(QList<dadosOcorrencia> ocorrencias);
    void mostrarVeiculo(uint32_t veioid = 0);
    void mostrarVeiculo(uint32_t veioid, QList<uint32_t> lstatg);
    void mostrarVeiculoImagem();
    void mostrarVeiculoAlerta();
    void mostrarVeiculoTexto();
    void mostrarVeiculoMacro();
    void eventoSelecionado(QListWidgetItem* item);
    void atualizarNotificacoes(uint32_t cont);
    void report(QObject* solicitante);
    void novaJanelaMapa();
    void aplicarIconesVideo();
    void telaModoAdministrador(bool status);
    void checkIfRelatoriosGerados(QAction* acao);
    void verificarExibicaoRelatorios();
    void verificarExibicaoRelatorios_direcao();
    void getRelatorioImagens(uint32_t veioid);
    void abreLayoutEmbarcadoOk(frmLayoutEmbarcado* janela, const QList<QStringList>& lsttodas, dadosVeiculo vei);
    void slotExibirEscolhaReiniciarQanduIdioma(char origem);
    void slotProxyAlterado();
    void slotWriteSettings();
    void slotEnviarUserConfigs();
    void slotWebEngineProxyAuthenticationRequired(const QUrl& url, QAuthenticator* autenticador,
                                                  const QString& proxyHost);
    // Monitor filters and column choice (frmmain_filtros.cpp)
    void processarFiltros();
    void limparFiltros();
    void colunaAlterado(sCheckColuna* item, int state);

    // Answers shown by the main window
    void getNotasOk(uint16_t nrTicket, QStringList lstnotas, QStringList lstdatas, QStringList lstlogins);
    void relatorioMensagensOk(uint16_t nrTicket, QStringList lstdatasenvio, QStringList lstmensagens,
                              QStringList lstorigens);
    void relatorioOperacaoOk(uint16_t nrTicket, QList<uint32_t> lstveioid, QStringList lstloginini,
                             QStringList lstdataini, QStringList lstloginfim, QStringList lstdatafim,
                             QList<uint32_t> lstrotaoid, QStringList lstrotanome);
    void relatorioLoginOnlineOk(uint16_t nrTicket, QList<uint32_t> lstlogoid, QStringList lstloglogin,
                                QStringList lstip_login, QStringList lstip_conexao, QStringList lstdataconexao);
    void relatorioVeiculosPanicoTeste(uint16_t nrTicket, QString veioids);
    void getLayoutWrp8Ok(uint16_t nrTicket, QList<uint32_t> oids, QStringList nomes, QStringList logins);
    void getDetalhesLayoutWrp8Ok(uint16_t nrTicket, QStringList layouts, QStringList teclas, QStringList macros,
                                 QStringList textos);
    void getLayoutAtualWrp8Ok(uint32_t nrTicket, QString nome, QList<uint32_t> teclas, QList<uint32_t> macros,
                              QStringList textos);
    void getLayoutZolbAtualOk(uint16_t nrTicket, uint32_t oid, QString nome, QString configuracao);
    void getLayoutAtualAvlOk(uint16_t nrTicket, uint32_t oid, QString nome, QStringList lsttodas);
    void getMacroKx71AtualOk(dadosMacroKx71 mtkx, uint16_t nrTicket);
    void getLayoutAtualMacroKx71Ok(uint16_t ticketAtual, uint32_t layavloid, QString nome,
                                   QList<QStringList> lsttodas, char embStatus, QString embDtStatus);
    void getUltimaImagemOk(uint16_t nrTicket, QString data, QPixmap pixImg);
    void getLayoutAcaoEmbarcadaAtualQb900Ok(uint16_t nrTicket, QList<QStringList> lstAcaoEmbarcada,
                                            char embarqueStatus, QString dtEmbStatus);

protected:
    void closeEvent(QCloseEvent* evento) override;

private slots:
    void filtrar();
    void reconstruirResumoOcorrencias();
    // Shows the message panel's HTML in its dock.
    void exibirMensagens();

private:
    // Reference points drawn on the dock map when a login ends well (frmmain_mapas.cpp).
    void carregarPontosReferencia();
    // Constructor steps (frmmain_*.cpp).
    void criarMonitor();
    void criarDialogos();
    void criarChat();
    void lerFeatureToggles();
    void criarDockWindows();
    void criarActions();
    void criarMenus();
    void criarToolBars();
    void criarStatusBar();
    // Sound of a connection that stops being live: the alert sound when it is on, else the beep.
    void tocarAlarmeEnlace();
    // The oldest queued popup in a box of its own; with the queue empty the timer runs again
    // (frmmain_eventos.cpp).
    void mostrarProximoPopup();
    void ocultarTimezoneStatusBar();
    void ligarFiltro();
    // The text filter applies only while its box is on screen (frmmain_filtros.cpp).
    bool filtroTextoVisivel() const;
    void removerFiltroOculto();
    void ligarDados();
    void ligarConexoes();
    void ligarJanelas();
    void ligarRotaEmbarcada();
    void ligarCadAreaOnline();
    void ligarRotogramaFalado();
    void ligarNotificacaoVorlak();
    void ligarConfiguracao();
    // Request and answer wiring (frmmain_ligacoes_pedidos.cpp, frmmain_ligacoes_respostas.cpp).
    void ligarPedidos();
    void ligarPedidosRotaEmbarcada();
    void ligarPedidosCadAreaOnline();
    void ligarPedidosRotogramaFalado();
    void ligarPedidosNotificacaoVorlak();
    void ligarPedidosPrincipais();
    void ligarPedidosRestricao();
    void ligarRespostas();
    void ligarRespostasRotaEmbarcada();
    void ligarRespostasCadAreaOnline();
    void ligarRespostasRotogramaFalado();
    void ligarRespostasNotificacaoVorlak();
    void ligarRespostasRestricao();
    void ligarTimers();
    void ligarWebEngine();
    // Runs a Kx71 layout window and asks for the macro chosen there (frmmain_layoutsatuais.cpp).
    void abrirMacroLayoutEmbarcado(frmLayoutEmbarcado* janela, const QList<QStringList>& lsttodas,
                                   const dadosVeiculo& vei);
    void desabilitarAteLogin();
    // Steps of the login and logout.
    void limparDialogos();
    void criarArquivoLogDesconexao();
    void aplicarConfiguracaoProxy();
    // Register actions of the "&Cadastro" menu and the vehicle shortcuts (frmmain_cadastro.cpp).
    void criarAcoesCadastro();
    void criarAtalhosVeiculo();
    // An action of the main window from untranslated texts; null texts are left unset (frmmain_acoes.cpp).
    QAction* novaAcao(const char* texto, const char* tecla, const char* icone, const char* dica);
    QAction* novaAlternancia(const char* texto, const char* tecla, const char* icone, const char* dica, bool marcada);
    // A new temporary connection for solicitante, not yet connected; only that requester's
    // own connection before it is dropped.
    tcpClient* abrirConexaoTemporaria(QObject* solicitante);
    // Wiring of an extra map window (frmmain_mapas.cpp).
    void ligarJanelaMapa(sMapa* mapa);
    // Shared by both connections' failure slots.
    void registrarFalha(QAbstractSocket::SocketError erro, tcpClient* conexao, bool principal);

    int32_t estadoLogin = Deslogado;
    bool loginCancelado = false;
    // Counts logins and logoffs: the steps of a login's end left when another begins, or the
    // login ends, are dropped (frmmain_login.cpp).
    quint32 geracaoLogin = 0;
    liberacaoEmFatias* liberacao = nullptr;
    void seguirEtapasLogin(const std::shared_ptr<QVector<std::function<void()>>>& etapas, int proxima,
                           quint32 geracao, bool emPassos);
    // From the start of a login until its end builds the occurrence summary, changes of
    // occurrences wait for that build.
    bool resumoAguardaLogin = false;
    bool resumoPendente = false;
    // The occurrence summary is rebuilt at most once per RESUMO_INTERVALO_MS, and a rebuild
    // that took long waits RESUMO_ESPERA times its length.
    static constexpr int RESUMO_INTERVALO_MS = 100;
    static constexpr int RESUMO_ESPERA = 4;
    qint64 duracaoUltimoResumoMs = 0;
    QElapsedTimer fimUltimoResumo;
    // Made once: the summary's icons, and the description of each type text for the session
    // (the actuator names it reads come with the login).
    QHash<QString, QIcon> iconesResumo;
    QHash<QString, QString> descricoesResumo;
    cliConf* conf;
    QApplication* app;
    bool erroBd = false;
    QString versao;
    QStringList popupTitulos;
    QStringList popupTextos;
    QTimer* timerPopup = nullptr;
    // The popup on screen; the next shows when it closes.
    QPointer<QMessageBox> caixaPopup;
    QTimer* timerKeepAlive = nullptr;
    QString ipLocal;
    int32_t motivoDesconexao = 0;
    bool entradaDesconexaoPendente = false;
    int32_t erroConexaoExibido = 0;
    // While a cancel closes the connections, the failures they report are not counted.
    bool fechandoConexoes = false;
    // Connecting for a login: the login goes out when the connection is up.
    bool aguardandoPrincipal = false;
    bool aguardandoEventos = false;
    // Closed by a logoff while still writing: what it reports until the next login is not told.
    bool principalEncerrando = false;
    QElapsedTimer momentoSaida;
    // The exit, once confirmed: ended when the logout went out (frmmain_saida.cpp).
    static constexpr uint16_t CODIGO_LOGOUT = 271;
    static constexpr int PRAZO_LOGOUT_MS = 1000;
    void encerrarAposLogout();
    void concluirSaida();
    bool saidaConcluida = false;
    // The time-clock filter open or waiting for its lists.
    QPointer<frmFiltroAjusteTempoDirecao> filtroPonto;
    frmLogin* janLogin = nullptr;
    frmConfig* janConfig = nullptr;
    QPointer<frmProgresso> progressoLogin;
    QList<QPointer<QMainWindow>> janelasMapa;
    tcpClient* tcpPrincipal = nullptr;
    tcpClient* tcpEvento = nullptr;
    // The newest temporary connection, and each requester's own.
    QPointer<tcpClient> tcpTemporaria;
    QHash<const QObject*, QPointer<tcpClient>> temporarias;
    int reconstrucoesResumo = 0;
    comandos* cmd = nullptr;
    abridorRelatorio* relatorios = nullptr;
    tabelaMonitor* tbMonitor = nullptr;
    FilteredTableWidget* filtroColunas = nullptr;
    QList<QLineEdit*> camposFiltro;
    QWidget* containerFiltro = nullptr;
    QFrame* fraMonitor = nullptr;
    QVBoxLayout* layoutMonitor = nullptr;
    QMenu* menuJornada = nullptr;
    QMenu* menuJornadaConfiguracoes = nullptr;
    QMenu* menuJornadaRelatorios = nullptr;
    QMenu* menuJornadaAdministracao = nullptr;
    QMenu* menuRotograma = nullptr;
    QList<QCheckBox*> caixasColunas;
    QList<QAction*> acoesRelatorios;
    QList<QAction*> acoesMenuRelatorios;
    QList<QAction*> acoesMenuJornada;
    QList<QAction*> acoesCadastro;
    frmChatLogin* chatLogin = nullptr;
    miniServidor* servidorKml = nullptr;
    // The log's pieces, newest first, each ending in a line break, and their total size:
    // a line costs only itself; the whole text is built when it is shown.
    QStringList pecasPainel;
    int tamanhoPainel = 0;
    // Pieces not yet in the dock's document, at the front, and pieces in it that have left
    // the log, at its end.
    int pecasNovas = 0;
    int pecasRetiradas = 0;
    // The dock shows the panel at most once per MENSAGENS_INTERVALO_MS: a burst of events
    // re-lays out its text once.
    static constexpr int MENSAGENS_INTERVALO_MS = 100;
    bool mensagensPendentes = false;
    QElapsedTimer ultimaExibicaoMensagens;

    // Second share: docks, actions, menus, toolbars and status bar.
    QTextBrowser* txtMensagens = nullptr;
    QListWidget* lstResumoAlertas = nullptr;
    QListWidget* lstResumoMensagens = nullptr;
    QListWidget* lstResumoMacros = nullptr;
    sDockWidget* dockMensagensSistema = nullptr;
    sDockWidget* dockColunas = nullptr;
    sDockWidget* dockAlertas = nullptr;
    sDockWidget* dockMensagens = nullptr;
    sDockWidget* dockMacros = nullptr;
    sDockWidget* dockMapa = nullptr;
    sMapa* mapaMonitor = nullptr;
    sToolBar* barraArquivo = nullptr;
    sToolBar* barraExibir = nullptr;
    sToolBar* barraResumos = nullptr;
    sToolBar* barraFerramentas = nullptr;
    sToolBar* barraFiltro = nullptr;
    QStackedWidget* pilhaFiltro = nullptr;
    QPushButton* btnFiltrar = nullptr;
    QPushButton* btnMostrarTudo = nullptr;
    QPushButton* btnMostrarTudoColunas = nullptr;
    QAction* acaoLogar = nullptr;
    QAction* acaoSair = nullptr;
    QAction* acaoNovaJanelaMapa = nullptr;
    QAction* acaoConfigurarSistema = nullptr;
    QAction* acaoGoogleEarth = nullptr;
    QAction* acaoSobre = nullptr;
    QAction* acaoManual = nullptr;
    QAction* acaoSobreQt = nullptr;
    QAction* acaoBarraArquivo = nullptr;
    QAction* acaoBarraExibir = nullptr;
    QAction* acaoBarraFerramentas = nullptr;
    QAction* acaoVinculoMotoristasGrupo = nullptr;
    QAction* acaoLogins = nullptr;
    QAction* acaoAlterarSenha = nullptr;
    QAction* acaoFiltro = nullptr;
    QAction* acaoFiltroColunas = nullptr;
    QAction* acaoChatOnline = nullptr;
    QAction* acaoNotificacoes = nullptr;
    QAction* acaoConfigurarIcone = nullptr;
    QAction* acaoResumos = nullptr;
    QAction* acaoDockMensagens = nullptr;
    QAction* acaoDockAlertas = nullptr;
    QAction* acaoDockResumoMensagens = nullptr;
    QAction* acaoDockMacros = nullptr;
    QAction* acaoDockColunas = nullptr;
    QAction* acaoDockMapa = nullptr;
    // Register actions, by their untranslated texts.
    QHash<QString, QAction*> acoesRegistro;
    // Server-log actions; the "&Logs" menu hands them to the log window.
    QList<QAction*> acoesLog;
    // Window shortcuts that the vehicle commands of the monitor connect.
    QShortcut* atalhoUltimosComandos = nullptr;
    QShortcut* atalhoUltimasPosicoes = nullptr;
    QShortcut* atalhoRequisitarImagem = nullptr;
    QShortcut* atalhoGravarImagem = nullptr;
    QShortcut* atalhoTextoLivreKx71 = nullptr;
    QShortcut* atalhoFiltro = nullptr;
    QMenu* menuArquivo = nullptr;
    QMenu* menuExibir = nullptr;
    QMenu* menuFerramentas = nullptr;
    QMenu* menuCadastro = nullptr;
    QMenu* menuRelatorios = nullptr;
    QMenu* menuAjuda = nullptr;
    QLineEdit* txtFiltro = nullptr;
    QLabel* lblTimezone = nullptr;
    QLabel* lblLogin = nullptr;
    // Watch over the two connections, in the status bar.
    indicadorEnlace* indicador = nullptr;

    // Dialogs, one instance each for the whole run, in creation order.
    frmCadEvento* cadEvento = nullptr;
    frmRelatorioPosicoes* relatorioPosicoes = nullptr;
    frmCadLayoutTeclado* cadLayoutTeclado = nullptr;
    frmCadGrupo* cadGrupo = nullptr;
    frmSenha* senha = nullptr;
    frmassociarmotoristasgrupos* associarMotoristasGrupos = nullptr;
    frmCadLogin* cadLogin = nullptr;
    frmCadGrupoVeiculos* cadGrupoVeiculos = nullptr;
    frmCadAcaoEmbarcada* cadAcaoEmbarcada = nullptr;
    frmCancelarComando* cancelarComando = nullptr;
    frmCadLayoutMacro* cadLayoutMacro = nullptr;
    frmCadLayoutAvl* cadLayoutAvl = nullptr;
    frmCadGrupoComando* cadGrupoComando = nullptr;
    frmVeiculo* veiculo = nullptr;
    frmCadMacroKx71* cadMacroKx71 = nullptr;
    frmRotinasAgendadas* rotinasAgendadas = nullptr;
    frmCadGrupoFeriado* cadGrupoFeriado = nullptr;
    frmCadGrupoTDParametros* cadGrupoTDParametros = nullptr;
    frmRelatoriosTDgerados* relatoriosTDgerados = nullptr;
    FrmCadJustificativaTempoDirecao* cadJustificativaTempoDirecao = nullptr;
    frmRegrasxMotoristas* regrasxMotoristas = nullptr;
    frmCadTipoMacroKx71* cadTipoMacroKx71 = nullptr;
    frmCadLayoutMacroKx71* cadLayoutMacroKx71 = nullptr;
    frmCadAcaoEmbarcadaDetalheQb900* cadAcaoEmbarcadaDetalheQb900 = nullptr;
    frmCadAcaoEmbarcadaQb900* cadAcaoEmbarcadaQb900 = nullptr;
    frmCadLayoutAcaoEmbarcadaQb900* cadLayoutAcaoEmbarcadaQb900 = nullptr;
    frmCadEventoQb900* cadEventoQb900 = nullptr;
    frmRelatorioImagens* relatorioImagens = nullptr;
    // Each Kx71 layout answer runs a layout window of its own; a macro asked from one goes
    // with it, by the ticket of its request, so that its form goes to that window's vehicle.
    struct CicloKx71
    {
        QPointer<frmLayoutEmbarcado> janela;
        QList<QStringList> linhas;
    };
    QHash<uint16_t, CicloKx71> ciclosKx71;
    frmConfigGrupoPonto* configGrupoPonto = nullptr;
    frmLayoutPonto* layoutPonto = nullptr;
    frmCadGrupoAreasYMR* cadGrupoAreasYMR = nullptr;
    frmCadMotorista* cadMotorista = nullptr;
    frmCadSequenciaMacroKx71* cadSequenciaMacroKx71 = nullptr;
    frmCadSequenciaPontos* cadSequenciaPontos = nullptr;
    frmRelatorioAcaoEmbarcadaYmr* relatorioAcaoEmbarcadaYmr = nullptr;
    frmConfigGrupoAreasYmr* configGrupoAreasYmr = nullptr;
    frmLayoutAreasYmr* layoutAreasYmr = nullptr;
    frmLog* log = nullptr;
    frmConfigurarIconeVeiculo* configurarIconeVeiculo = nullptr;
    frmCadEventoDlv* cadEventoDlv = nullptr;
    frmCadEventoVuzer* cadEventoVuzer = nullptr;
    frmCadGrpMotorista* cadGrpMotorista = nullptr;
    frmCadFrase* cadFrase = nullptr;
    frmCadRotaEmbarcada* cadRotaEmbarcada = nullptr;
    frmCadTecladoWrp8* cadTecladoWrp8 = nullptr;
    FrmCadAreaOnline* cadAreaOnline = nullptr;
    frmRotogramaFalado* rotogramaFalado = nullptr;
    frmEmbarqueMultiplosMotoristas* embarqueMultiplosMotoristas = nullptr;
    frmRegrasXMotGrupo* regrasXMotGrupo = nullptr;
    frmCadEventoHorvalinta* cadEventoHorvalinta = nullptr;
    frmCadEventoMelqurdaLight* cadEventoMelqurdaLight = nullptr;
    frmNotificacaoVorlak* notificacaoVorlak = nullptr;
    frmCadEventoVorlakCaminhoneiro* cadEventoVorlakCaminhoneiro = nullptr;

    // Logins and vehicle groups: their own openings and the refusals of their loads.
    void ligarLoginsGrupos();
    // Reports: the report windows' sizes.
    void lerJanelasRelatorio(QSettings& settings);
    // The report entries of the login in the two report menus.
    void montarMenusRelatorios();
    void gravarJanelasRelatorio(QSettings& settings);
    // Drivers: the register actions and the places of the driver windows.
    void ligarAcoesMotoristas();
    void lerJanelasMotoristas(QSettings& settings);
    void gravarJanelasMotoristas(QSettings& settings);
    void ligarPedidosAssociarMotoristas(frmassociarmotoristasgrupos* janela);
    void ligarRespostasAssociarMotoristas(frmassociarmotoristasgrupos* janela);
    QMenu* menuLogs = nullptr;
    // Configuration dialog: the logoff of the menu, also asked for by a new proxy.
    void efetuarLogoff();

    // settings and proxy
public slots:
    void sobre();
    void manual();
    void notificarLookAndFeel();
    void abrirFiltroCadAusencia();
    void abrirManutecaoPonto();

private:
    // A dialog whose size the settings keep, with its group and default size.
    struct GeometriaJanela
    {
        QString grupo;
        QWidget* janela;
        QSize padrao;
    };
    QList<GeometriaJanela> janelasGeometria() const;
    // The window within its screen; with no saved layout, the filter box on a toolbar line
    // of its own when the toolbars do not fit in one.
    void ajustarATela();
    // With no saved layout, once shown: the docks give up height to the monitor's rows.
    void acomodarMonitor();
    bool layoutRestaurado = false;
    void lerRegiaoIdioma();
    void lerFusoGuardado(QSettings& settings);
    void lerColunas(QSettings& settings);
    void lerConfiguracao(QSettings& settings);
    void lerProxy(QSettings& settings);
    void aplicarRegiaoEscolhida();
    bool confirmarSaida();
    void ligarAjuda();
    // login road
    void mostrarAvisoLogin(const QString& mensagem);
    void enviarPedidosPosLogin();
    void fecharDialogosLogin();
    // Disconnection record (frmmain_desconexao.cpp): the file of the current login, and
    // its sending at the end of a login chain.
    QString arquivoLogDesconexao() const;
    void enviarLogDesconexao();
};

// Order of menu entries (frmmain_menus.cpp).
// The text without accents, soft hyphens or any other non-ASCII character.
QString normalizarTexto(const QString& texto);
// Less-than of menu entries by their normalised lower-case texts; a null action sorts first.
bool compararTextoAcao(const QAction* a, const QAction* b);
// Sorts a menu and its submenus in place, dropping invisible entries; the menu must own none of them.
void ordenarMenu(QMenu* menu);

#endif
