#ifndef CLICONF_H
#define CLICONF_H

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>
#include <cstdint>

#include "core/registros.h"
#include "core/stcomando.h"

class dados;

// The one client state object: login data, settings copies, tickets, caches and
// the facade over the cache database.
class cliConf : public QObject
{
    Q_OBJECT

public:
    // Brand codes sent with report and routine requests.
    static const QString MARCA_VORLAK;
    static const QString MARCA_BRAKENVALE;
    static const QString MARCA_PARCEIRA;
    // Default host of the tracking service; the saved settings replace it.
    static const QString SERVIDOR_PADRAO;
    // Zone in which the service keeps every date.
    static const QString FUSO_SERVIDOR;

    struct FeatureToggles {
        bool fusoHorario = true;
    };

    explicit cliConf(QObject* parent = nullptr);
    ~cliConf() override;

    // Public members, read and written by the windows directly.
    uint8_t identificadorLogin[16] = {};
    uint64_t permissaoVisualizacao = 0;
    uint64_t permissaoComando = 0;
    uint64_t permissaoEspecial = 0;
    uint32_t classeLocal = 0;
    QString codigoMarca;
    QMap<uint32_t, QString> nomesPontosReferencia;
    QSet<uint32_t> pontosReferenciaSolicitados;
    FeatureToggles featureToggles;

    // Login answer.
    void setPermissaoVisualizacao(uint64_t v) { permissaoVisualizacao = v; }
    void setPermissaoComando(uint64_t v) { permissaoComando = v; }
    void setPermissaoEspecial(uint64_t v) { permissaoEspecial = v; }
    void setClasseLocal(uint64_t v) { classeLocal = static_cast<uint32_t>(v); }

    bool getOcorrenciasCarregadas() const { return ocorrenciasCarregadas; }
    void setOcorrenciasCarregadas(bool v) { ocorrenciasCarregadas = v; }

    QString getUsuario() const { return usuario; }
    QString getLogin() const { return login; }
    QString getSenha() const { return senha; }
    QTimeZone getTimeZone() const { return timeZone; }
    void setTimeZone(const QTimeZone& v) { timeZone = v; }
    QString getServidor() const { return servidor; }
    void setServidor(const QString& v) { servidor = v; }
    uint16_t getPorta() const { return porta; }
    void setPorta(uint16_t v) { porta = v; }
    void setPorta(const QString& v) { porta = v.toUShort(); }
    uint16_t getVlrPortaPadraoGoogle() const { return vlrPortaPadraoGoogle; }
    void setVlrPortaPadraoGoogle(uint16_t v) { vlrPortaPadraoGoogle = v; }
    bool getProxyHabilitado() const { return proxyHabilitado; }
    void setProxyHabilitado(bool v) { proxyHabilitado = v; }
    QString getProxyHost() const { return proxyHost; }
    void setProxyHost(const QString& v) { proxyHost = v; }
    uint16_t getProxyPorta() const { return proxyPorta; }
    void setProxyPorta(uint16_t v) { proxyPorta = v; }
    QString getProxyUsuario() const { return proxyUsuario; }
    void setProxyUsuario(const QString& v) { proxyUsuario = v; }
    QString getProxySenha() const { return proxySenha; }
    void setProxySenha(const QString& v) { proxySenha = v; }
    QString getEstiloString() const { return estiloString; }
    void setEstiloString(const QString& v) { estiloString = v; }
    uint32_t getCorOcorrencia() const { return corOcorrencia; }
    void setCorOcorrencia(uint32_t v) { corOcorrencia = v; }
    uint32_t getCorSemSinal() const { return corSemSinal; }
    void setCorSemSinal(uint32_t v) { corSemSinal = v; }
    int32_t getTempoAnaliseSemSinal() const { return tempoAnaliseSemSinal; }
    void setTempoAnaliseSemSinal(int32_t v) { tempoAnaliseSemSinal = v; }
    QString getSomAlerta() const { return somAlerta; }
    void setSomAlerta(const QString& v) { somAlerta = v; }
    QString getSomPanico() const { return somPanico; }
    void setSomPanico(const QString& v) { somPanico = v; }
    QString getSomTextoLivre() const { return somTextoLivre; }
    void setSomTextoLivre(const QString& v) { somTextoLivre = v; }
    QString getSomMacro() const { return somMacro; }
    void setSomMacro(const QString& v) { somMacro = v; }
    bool getSomTextoLivreHabilitado() const { return somTextoLivreHabilitado; }
    void setSomTextoLivreHabilitado(bool v) { somTextoLivreHabilitado = v; }
    bool getSomPanicoHabilitado() const { return somPanicoHabilitado; }
    void setSomPanicoHabilitado(bool v) { somPanicoHabilitado = v; }
    bool getSomAlertaHabilitado() const { return somAlertaHabilitado; }
    void setSomAlertaHabilitado(bool v) { somAlertaHabilitado = v; }
    bool getSomMacroHabilitado() const { return somMacroHabilitado; }
    void setSomMacroHabilitado(bool v) { somMacroHabilitado = v; }
    bool getCargaInicialOk() const { return cargaInicialOk; }
    void setCargaInicialOk(bool v) { cargaInicialOk = v; }
    QString getMapaMapServerEnd() const { return mapaMapServerEnd; }
    void setMapaMapServerEnd(const QString& v) { mapaMapServerEnd = v; }
    QString getMapaWebEnd() const { return mapaWebEnd; }
    void setMapaWebEnd(const QString& v) { mapaWebEnd = v; }
    int32_t getTipoServidorMapa() const { return tipoServidorMapa; }
    void setTipoServidorMapa(int32_t v) { tipoServidorMapa = v; }
    int32_t getTipoPortaGoogle() const { return tipoPortaGoogle; }
    void setTipoPortaGoogle(int32_t v) { tipoPortaGoogle = v; }
    uint8_t getVersaoMaior() const { return versaoMaior; }
    void setVersaoMaior(uint8_t v) { versaoMaior = v; }
    uint8_t getVersaoMenor() const { return versaoMenor; }
    void setVersaoMenor(uint8_t v) { versaoMenor = v; }
    uint8_t getVersaoRevisao() const { return versaoRevisao; }
    void setVersaoRevisao(uint8_t v) { versaoRevisao = v; }
    uint8_t getVersaoCompilacao() const { return versaoCompilacao; }
    void setVersaoCompilacao(uint8_t v) { versaoCompilacao = v; }
    QString getIdioma() const { return idioma; }
    void setIdioma(const QString& v) { idioma = v; }
    QString getVersaoQt() const { return versaoQt; }
    void setVersaoQt(const QString& v) { versaoQt = v; }
    uint16_t getPid() const { return pid; }
    void setPid(uint16_t v) { pid = v; }
    bool getGerarPopUp() const { return gerarPopUp; }
    void setGerarPopUp(bool v) { gerarPopUp = v; }
    QSize getTamJanRelUltimosComandos() const { return tamJanRelUltimosComandos; }
    void setTamJanRelUltimosComandos(const QSize& v) { tamJanRelUltimosComandos = v; }
    QSize getTamJanRelLoginOnline() const { return tamJanRelLoginOnline; }
    void setTamJanRelLoginOnline(const QSize& v) { tamJanRelLoginOnline = v; }
    QSize getTamJanRelatorio() const { return tamJanRelatorio; }
    void setTamJanRelatorio(const QSize& v) { tamJanRelatorio = v; }
    bool getJanRelatorioMaximizada() const { return janRelatorioMaximizada; }
    void setJanRelatorioMaximizada(bool v) { janRelatorioMaximizada = v; }
    int32_t getNumOcorrencias() const { return numOcorrencias; }
    void setNumOcorrencias(int32_t v) { numOcorrencias = v; }
    int32_t getHorasOcorrencias() const { return horasOcorrencias; }
    void setHorasOcorrencias(int32_t v) { horasOcorrencias = v; }
    uint16_t getLookAndFeel() const { return lookAndFeel; }
    void setLookAndFeel(uint16_t v) { lookAndFeel = v; }
    bool getNotificaLf() const { return notificaLf; }
    void setNotificaLf(bool v) { notificaLf = v; }
    uint16_t getCompilacaoDefault() const { return compilacaoDefault; }
    void setCompilacaoDefault(uint16_t v) { compilacaoDefault = v; }
    bool getKeepAlive() const { return keepAlive; }
    void setKeepAlive(bool v) { keepAlive = v; }
    bool getEnviarLogConexao() const { return enviarLogConexao; }
    void setEnviarLogConexao(bool v) { enviarLogConexao = v; }
    bool getCarregarOcorrencias() const { return carregarOcorrencias; }
    bool isLoginAdministrador() const { return loginAdministrador; }
    bool getExibirVideoEvento() const { return exibirVideoEvento; }
    void setExibirVideoEvento(bool v) { exibirVideoEvento = v; }
    bool isLoginGerenciadora() const { return loginGerenciadora; }
    void setLoginGerenciadora(bool v) { loginGerenciadora = v; }
    bool isLoginEmail() const { return loginEmail; }
    void setLoginEmail(bool v) { loginEmail = v; }
    QString getOsInfo() const { return osInfo; }
    void setOsInfo(const QString& v) { osInfo = v; }

    // Event-video token.
    void setTokenVideoOcorrencia(const QString& token, const QString& tipo, uint32_t expira, const QString& endpoint);
    QString getTokenVideo() const { return tokenVideo; }
    QString getTipoTokenVideo() const { return tipoTokenVideo; }
    uint32_t getExpiraTokenVideo() const { return expiraTokenVideo; }
    QString getEndpointTokenVideo() const { return endpointTokenVideo; }
    bool tokenVideoExpirado() const;
    // Same test against a given time (seconds since 1970, UTC).
    bool tokenVideoExpirado(int64_t agoraSegundos) const;

    // Request tickets.
    uint16_t novoComando(uint32_t comando, QVariant dados, QObject* solicitante);
    stComando getComando(uint16_t ticket);
    int quantidadeComandos() const { return listaComandos.size(); }

    // Cache database.
    QString iniciarBd();
    void finalizarBd();
    dados* getBd() const { return bd; }
    void apagarTabela(const QString& tabela);
    void openSqliteTransaction();
    void commitSqliteTransaction();

    // Last camera image of each vehicle.
    QPixmap getVeiImagem(uint32_t veioid);
    QString getVeiImagemData(uint32_t veioid);
    void setVeiImagem(uint32_t veioid, const QPixmap& imagem, const QString& data);

    // Record caches (kept by the facade writes).
    const QHash<uint32_t, dadosCliente>& getClientesCache() const { return clientes; }
    const QHash<uint32_t, dadosVeiculo>& getVeiculosCache() const { return veiculos; }

    // Service link
    // Ids of all cached vehicles, in the cache's order (the panic-test list request).
    QList<uint32_t> getVeioidsTodos();

    // Time and coordinate operations in the operator's zone.
    QString getDescricaoTimezone();
    QString getOffsetTimezone(const QTimeZone& tz);
    QString getNomeTimezone(const QTimeZone& tz);
    QDateTime getDataHoraAtual();
    QString converterHorarioServidorLocal(const QString& texto, const QString& formato);
    QString converterHorarioLocalServidor(const QString& texto, const QString& formato);
    QDateTime converterLocalUtc(const QDateTime& dt);
    QDateTime converterUtcLocal(const QDateTime& dt);
    QString getOffsetTimezoneData(const QDateTime& dt);
    void converterWGS84SAD69(double latitude, double longitude, double* latitudeSad, double* longitudeSad);

    // Alert-rule texts and equipment predicates
    // Readable sentence of a compact rule text (items of code, letter and value).
    QString montarDescricaoEvento(const QString& texto, bool acao, bool inibicao);
    // The same; a time-of-day item (code 516) also shows the UTC offset of fuso.
    QString montarDescricaoEventoTimezone(const QString& texto, bool acao, const QString& fuso, bool inibicao);
    // modo: 0 state, 1 action, 2 inhibition.
    QString montarDescricaoValor(char letra, const QString& valor, int modo, bool inibicao);
    QString montarDescricaoCamera(const QString& valor);
    QString montarDescricaoComposta(const QString& letra, const QString& valor, bool acao, bool inibicao);
    // Is there any cached vehicle of the family.
    bool isQb();
    bool isQb900();
    bool isQb850();
    bool isQb990();
    bool isFennCarga();
    bool isHy730();
    bool isDlvGSM();
    bool isVuzer();
    bool isHorvalinta();
    bool isMelqurdaLight();
    bool isVorlakCaminhoneiro();
    bool temTecladoWrp8();
    bool isHesk();
    bool isVeiculoVideovigilancia(uint32_t veioid);
    // Device code on a serial port, an actuator output or sensor inputs 1 to 8.
    bool isPortaPanicoBloqueio(uint32_t veioid, uint16_t codigo);
    bool isPortaAtuador(uint32_t veioid, uint16_t codigo);
    bool isPortaSensor(uint32_t veioid, uint16_t codigo);
    // True when the rule's conditions and actions fit the vehicle's devices.
    bool validarEventoVeiculo(uint32_t veioid, uint32_t eveoid, bool checarEventos, bool checarAcoes);
    bool emPanico(uint32_t veioid);
    // Asks the service for the vehicle's inhibited devices (sigGetDispositivosInibidos).
    void getDispositivosInibidos(uint32_t atgoid);
    // Empty when no other driver clashes, else the driver's name, "LOGIN" and/or "DOCUMENTO".
    QStringList validaMotorista(const QString& moto_doc, const QString& mototp_doc, uint32_t motologin,
                                uint32_t motoid, uint32_t filioid);

signals:
    void sigInsVeiculo(dadosVeiculo& veiculo);
    void sigInsVeiculo_posicao(dadosVeiculo_posicao posicao);
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& posicoes);
    void sigInsOcorrencia(dadosOcorrencia ocorrencia);
    void sigInsOcorrenciasCargaInicial(QList<dadosOcorrencia> ocorrencias);
    void removerVeiculo(uint32_t veioid);
    void removerOcorrencia(dadosOcorrencia& ocorrencia);
    void removerPontoReferencia(uint32_t poreoid);
    void atualizarOcorrencia(dadosOcorrencia& ocorrencia);
    void carregaEventos();
    void carregaRotas();
    void carregaAreas();
    void carregaPontosReferencia();
    void sigMostrarVeiculo(uint32_t veioid, QList<uint32_t> lstatg);
    void sigGetDispositivosInibidos(QObject* solicitante, uint32_t atgoid);
    void insAreaYmr(dadosAreaYmr& area);
    void removerAreaYmr(uint32_t areymroid);
    void disableUpdateGrid();
    void enableUpdateGrid();
    void getLogins(QObject* solicitante);
    void getLoginsOk(uint16_t nrTicket);
    void carregarGrupoVeiculos(QObject* solicitante, uint64_t n);
    void carregarGrupoVeiculosOk(uint16_t n, QList<QStringList> list);
    void insAreaCircular(dadosAreaCircular& area);
    void getJustificativaTempoDirecaoOk(uint16_t ticket);
    void carregarJustificativas(QObject* solicitante);
    void getTiposTempoDirecaoOk(uint16_t ticket);
    void getTiposTempoDirecao(QObject* solicitante);
    void buscaMacroAjusteTempoDirecao(QObject* solicitante, int32_t motoid, QDateTime inicio, QDateTime fim);
    void insereMacroAjuste(QObject* solicitante, QDateTime data, int32_t a, int32_t b, int32_t c, int32_t d);
    void atualizaMacroAjuste(QObject* solicitante, int32_t a, int32_t b, QDateTime data, int32_t c, int32_t d, int32_t e, int32_t f);
    void excluirMacroAjuste(QObject* solicitante, int32_t a, int32_t b, int32_t c);
    void salvarEditarGrupoMotorista(QObject* solicitante, int32_t a, int32_t b, QString nome, QDateTime data);
    void excluirGrupoMotorista(QObject* solicitante, int32_t a, int32_t b, QDateTime data);
    void getMotoristaGrupo(QObject* solicitante, int32_t a, int32_t b);
    void carregaFrases(QObject* solicitante, QString texto);
    void enviarRastreabilidade(QObject* solicitante, uint32_t veioid, QString texto);
    void getJustificativasAusencia(QObject* solicitante);
    void salvarEditarExcluirAusencia(QObject* solicitante, int32_t a, int32_t b, int32_t c, int32_t d, QDate inicio, QDate fim);
    void getAusencias(QObject* solicitante, int32_t motoid, QDate inicio, QDate fim);
    void closeLoadScreen();
    void sigGetTokenVideoOcorrencia(QObject* solicitante);
    void sigVideoTokenAtualizado();

public slots:
    void emit_getLoginsOk(uint16_t nrTicket);
    void emit_carregarGrupoVeiculosOk(uint16_t n, QList<QStringList> list);
    void setUsuario(QString v) { usuario = v; }
    void setLogin(QString v) { login = v; }
    void setSenha(QString v) { senha = v; }
    void setNaoCarregarOcorrencias(bool checked) { carregarOcorrencias = !checked; }
    void setLoginAdministrador(bool checked) { loginAdministrador = checked; }
    void setOrdemFiltro(uint32_t v) { ordemFiltro = v; }
    uint32_t getOrdemFiltro() { return ordemFiltro; }

private:
    bool ocorrenciasCarregadas = false;
    uint32_t ordemFiltro = 1;
    QString usuario;
    QString login;
    QString senha;
    QTimeZone timeZone;
    QString servidor;
    uint16_t porta = 8515;
    uint16_t vlrPortaPadraoGoogle = 0;
    bool proxyHabilitado = false;
    QString proxyHost;
    uint16_t proxyPorta = 0;
    QString proxyUsuario;
    QString proxySenha;
    QString estiloString;
    uint32_t corOcorrencia = 0;
    uint32_t corSemSinal = 0;
    int32_t tempoAnaliseSemSinal = 0;
    QString somAlerta;
    QString somPanico;
    QString somTextoLivre;
    QString somMacro;
    bool somTextoLivreHabilitado = false;
    bool somPanicoHabilitado = false;
    bool somAlertaHabilitado = false;
    bool somMacroHabilitado = false;
    bool cargaInicialOk = false;
    QString mapaMapServerEnd;
    QString mapaWebEnd;
    int32_t tipoServidorMapa = 0;
    int32_t tipoPortaGoogle = 0;
    uint8_t versaoMaior = 0;
    uint8_t versaoMenor = 0;
    uint8_t versaoRevisao = 0;
    uint8_t versaoCompilacao = 0;
    QString idioma;
    QString versaoQt;
    uint16_t pid = 0;
    bool gerarPopUp = false;
    QSize tamJanRelUltimosComandos;
    QSize tamJanRelLoginOnline;
    QSize tamJanRelatorio;
    bool janRelatorioMaximizada = false;
    int32_t numOcorrencias = 0;
    int32_t horasOcorrencias = 0;
    uint16_t lookAndFeel = 0;
    bool notificaLf = false;
    uint16_t compilacaoDefault = 0;
    QList<stComando> listaComandos;
    dados* bd = nullptr;
    QList<uint32_t> imagemVeioids;
    QStringList imagemDatas;
    QList<QPixmap> imagens;
    QHash<uint32_t, dadosCliente> clientes;
    QHash<uint32_t, dadosVeiculo> veiculos;
    bool keepAlive = false;
    bool enviarLogConexao = false;
    bool carregarOcorrencias = true;
    bool loginAdministrador = false;
    bool exibirVideoEvento = true;
    bool loginGerenciadora = false;
    bool loginEmail = false;
    QString osInfo;
    QString tokenVideo;
    QString tipoTokenVideo;
    uint32_t expiraTokenVideo = 0;
    uint32_t recebidoTokenVideo = 0;
    QString endpointTokenVideo;
};

#endif // CLICONF_H
