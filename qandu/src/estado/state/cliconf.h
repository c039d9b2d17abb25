#ifndef CLICONF_H
#define CLICONF_H

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>
#include <QVector>
#include <cstdint>
#include <functional>

#include "core/ponto.h"
#include "core/registros.h"
#include "core/stcomando.h"
#include "core/stferiado.h"
#include "core/stjustificativa.h"
#include "state/gravacoespendentes.h"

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
    // The login name of the logged-in operator, as the login dialog stored it.
    QString getLoginOperador() const { return login; }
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
    // Name of the administrator login (setting "config/loginAdministrador", "adm" by default).
    QString getNomeLoginAdministrador() const { return nomeLoginAdministrador; }
    void setNomeLoginAdministrador(const QString& v) { nomeLoginAdministrador = v; }
    // True when the operator's login name is the administrator's, letter case ignored.
    bool isOperadorAdministrador() const
    {
        return !nomeLoginAdministrador.isEmpty()
            && login.compare(nomeLoginAdministrador, Qt::CaseInsensitive) == 0;
    }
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
    // Saves and deletes sent and not yet answered, shared by every window.
    gravacoesPendentes* gravacoes() const { return gravacoesEmVoo; }
    // Once the answer or refusal of a login insert or update (59, 66) is handled, the
    // password no longer stays in its pending record.
    void esquecerSenhaComando(uint16_t ticket, uint32_t comando);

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
    // Customer, plate and last position of the vehicles whose ids the text lists
    // (decimal, separated by commas).
    QList<QStringList> getVeiculosPanicoTeste(const QString& veiculos);
    // Server class value of the login answer; kept, not interpreted.
    void setClasseServidor(uint64_t v) { classeServidor = static_cast<uint32_t>(v); }
    uint32_t getClasseServidor() const { return classeServidor; }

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
    // The code of an item's first token when written as the catalogue writes codes ("12"); -1 for
    // any other token ("012", "+12", "abc", a number above 65535).
    static int codigoDoItem(const QString& token);
    // How an item code that the catalogue does not know is shown: "código abc desconhecido".
    static QString codigoDesconhecido(const QString& token);
    // The catalogue's description of an item's code, or the unknown code's text; conhecido tells which.
    QString descricaoDoCodigo(const QString& token, bool* conhecido = nullptr);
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
    // Device code on serial port 0 or 1 of the vehicle.
    bool temAcessorioSerial(uint32_t veioid, uint16_t codigo) { return isPortaPanicoBloqueio(veioid, codigo); }
    bool isDispositivoSerial(uint32_t veioid, uint16_t codigo) { return isPortaPanicoBloqueio(veioid, codigo); }
    // True when the rule's conditions and actions fit the vehicle's devices.
    bool validarEventoVeiculo(uint32_t veioid, uint32_t eveoid, bool checarEventos, bool checarAcoes);
    bool emPanico(uint32_t veioid);
    // Asks the service for the vehicle's inhibited devices (sigGetDispositivosInibidos).
    void getDispositivosInibidos(uint32_t atgoid);
    // Empty when no other driver clashes, else the driver's name, "LOGIN" and/or "DOCUMENTO".
    QStringList validaMotorista(const QString& moto_doc, const QString& mototp_doc, uint32_t motologin,
                                uint32_t motoid, uint32_t filioid);

    // Cache facade: live-data writes
    void insCliente(uint32_t clioid, const QString& clinome, const QString& clitelefone, const QString& cliendereco);
    void insVeiculo(dadosVeiculo& veiculo);
    void insVeiculo_posicao(const dadosVeiculo_posicao& posicao);
    // Bulk loads of the login: one transaction (the caller's or their own), one signal.
    void insVeiculo_posicoesCargaInicial(QList<dadosVeiculo_posicao>& posicoes);
    // sigInsOcorrencia for a new id, atualizarOcorrencia for one already cached.
    void insOcorrencia(const dadosOcorrencia& ocorrencia);
    void insOcorrenciasCargaInicial(const QList<dadosOcorrencia>& ocorrencias);
    // The same load over several calls, so that the event loop runs between them: each
    // gravar stores the next part in a transaction of its own, concluir announces the whole
    // list once when no part failed and shows the errors, as the one call does.
    struct CargaOcorrencias
    {
        QString anterior;
        QString propria;
        qint64 dbMs = 0;
        bool iniciada = false;
    };
    void gravarOcorrenciasCargaInicial(CargaOcorrencias& carga, const QList<dadosOcorrencia>& ocorrencias, int inicio,
                                       int fim);
    void concluirOcorrenciasCargaInicial(CargaOcorrencias& carga, const QList<dadosOcorrencia>& ocorrencias);
    bool isOcorrenciaVisualizada(const QString& ocoeventoconf);
    void remVeiculo(uint32_t veioid);
    void remCliente(uint32_t clioid);
    void remTodosVeiculos();
    void remOcorrenciaVeiculo(uint32_t veioid);
    // modo 'C': every occurrence of the vehicle and type (or alert) up to ocooid.
    void remOcorrencia(uint64_t ocooid, const QString& ocoeventoconf, char modo);
    void remOcorrencia(uint64_t ocooid, uint64_t ocoeveoid, char modo);
    void remOcorrenciasComandoExpirado(uint64_t ocooid);

private:
    // Critical box with one Ok button; an empty title is "Erro". Nothing for an empty text.
    void mostrarErro(const QString& texto, const QString& titulo = QString());
    // Takes the cache's error text and shows it; true when there was one.
    bool mostrarErroBd(const QString& titulo = QString());
    // One write: a text left by an earlier call is shown apart and only the operation's
    // own text decides whether sucesso runs. True when the operation left no text.
    bool executarBd(const std::function<void(dados&)>& operacao, const std::function<void()>& sucesso = {},
                    const QString& titulo = QString());
    // One read (core/cliconf_fachada.h): the result is returned even after the box.
    template <typename Leitura>
    auto lerBd(Leitura leitura, const QString& titulo = QString());
    void cargaInicial(const QString& evento, int quantidade, const std::function<void(dados&)>& gravar,
                      const std::function<void()>& anunciar);

public:
    // Cache facade: live-data reads
    QList<dadosVeiculo> getVeiculos();
    // Read-through of the vehicle cache.
    dadosVeiculo getVeiculo(uint32_t veioid);
    // The vehicle held by the client state, read through once; null when the cache lacks
    // it. Valid until the next change of the vehicles.
    const dadosVeiculo* veiculoGuardado(uint32_t veioid);
    QList<dadosVeiculo> getVeiculosKx71();
    QList<dadosVeiculo> getVeiculosKx61();
    QList<dadosVeiculo> getVeiculosVorMDT();
    QList<QStringList> getVeiculosZolb();
    QList<QStringList> getVeiculosWrp8();
    QList<QStringList> getVeiculosLayoutAvl();
    QList<QStringList> getVeiculosProximos();
    QString getPlacaVeiculo(int veioid);
    // Read-through of the customer cache.
    dadosCliente getCliente(uint32_t clioid);
    QList<dadosCliente> getClientes();
    // First row: translated captions.
    QList<QStringList> cadClientes();
    dadosVeiculo_posicao getVeiculo_posicao(uint32_t veioid);
    // First row: translated captions.
    QList<QStringList> getRelatorioPosicoes();
    void atuCorIconeVeiculo(uint8_t cor, uint32_t veioid);
    QList<dadosOcorrencia> getOcorrencias(uint64_t veioid);
    dadosOcorrencia getOcorrencia(uint64_t ocooid);
    // The vehicle of a cached occurrence, 0 when it is not cached.
    uint32_t getVeioidOcorrencia(uint64_t ocooid);
    dadosOcorrencia getUltimaMacro(uint32_t veioid);
    QList<QStringList> getOcorrenciasResumo();
    QList<uint32_t> getOcorrenciasResumoFiltro(const QString& tipo);
    QList<QStringList> getOcorrenciasNaoVisualizadas(uint64_t veioid);
    QHash<uint32_t, int> contarOcorrenciasPorVeiculo();
    // Occurrences of one vehicle, without reading them.
    int contarOcorrencias(uint32_t veioid);
    QString getUltimoVideoEventoRisco(int veioid);
    QPair<QString, int> getUltimoVideoEventoRiscoInfo(int veioid);
    QHash<uint32_t, QPair<QString, int>> getUltimosVideosEventoRisco();
    // modo 'V': every unviewed occurrence of the vehicle and type up to ocooid.
    void atuOcorrencia(uint64_t ocooid, const QString& ocoeventoconf, const QString& ocologinvisualizador,
                       const QString& ocodt_visualizado, char modo);
    void atuOcorrenciaVideo(uint64_t ocooid, const QString& ocovideoid, uint32_t ocovideostatus);
    void criarIndices();
    // The indexes one at a time: index i of getQuantidadeIndices().
    int getQuantidadeIndices() const;
    void criarIndice(int i);
    QTimeZone getTimeZonePadrao();
    QList<QTimeZone> getListTimezone();
    QList<Idioma> getListaIdiomas();
    Idioma getIdiomaById(uint16_t id);
    QString traduzir(QString texto);
    QString traduzirTipoPontoReferencia(QString tipo);

    // Cache facade: register writes
    void insAtuador(const dadosAtuador& atuador);
    void insRelatorioPosicoes(const QString& data, uint8_t velocidade, uint8_t ignicao, uint8_t bloqueio,
                              uint8_t bateria, double latitude, double longitude, const QString& estado,
                              const QString& municipio, const QString& rua, const QString& bairro, uint16_t numero,
                              uint8_t satelite, uint8_t memoria, uint8_t gps, uint16_t rpm,
                              const QString& ponto_referencia, uint32_t hodometro, const QString& temperatura1,
                              const QString& temperatura2, const QString& bateria2, const QString& gps2,
                              const QString& temperatura3);
    void insEvento(uint32_t eveoid, const QString& eveevento, const QString& eveacao, const QString& evelogin,
                   uint8_t evetpequipamento, QString evetimezone);
    void insEvento_veiculo(uint32_t eveoid, uint32_t veioid);
    void insRota(uint32_t rotoid, const QString& rotnome, uint32_t rotraio, uint16_t rotquantveiculos,
                 uint16_t rotquantpontos, const QString& rotlogin);
    void insPontoRota(uint16_t ponindice, const QString& ponnome, int32_t ponraio, double ponlatitude,
                      double ponlongitude);
    // Route points with their indices (the lists side by side), in one transaction.
    void insPontosRota(const QVector<qint64>& indices, const QVector<ponto>& pontos);
    // The points of a route answer as the cache lists them (highest index first), kept for
    // the map beside the cache's rows under the request's ticket; taken once. Emptying the
    // route points drops them.
    void guardarPontosRotaRecebidos(uint16_t nrTicket, const QList<ponto>& pontos);
    bool tomarPontosRotaRecebidos(uint16_t nrTicket, QList<ponto>* pontos);
    void insArea(int32_t areoid, const QString& arenome, uint16_t arequantpontos, const QString& arelogin,
                 const QString& aredt_alteracao, uint8_t areregra, uint32_t areclasse);
    void insPontoArea(uint16_t ponindice, double ponlatitude, double ponlongitude);
    // One route or area by its id; a missing id changes nothing.
    void remRota(uint32_t rotoid);
    void atuRota(uint32_t rotoid, const QString& rotnome, uint32_t rotraio, uint16_t rotquantpontos);
    void remArea(uint32_t areoid);
    void insPontoReferencia(dadosPontoReferencia ponto);
    void insLogin(uint32_t logoid, const QString& loglogin, const QString& lognome, const QString& logemail,
                  const QString& logsenha, uint64_t logpermissao_visualizacao, uint64_t logpermissao_comando,
                  uint64_t logpermissao_especial);
    void insLogin_veiculo(uint32_t logoid, uint32_t veioid);
    void insRelatorio(uint32_t reloid, const QString& relnome, const QString& relparametros,
                      const QString& relicone, uint8_t reltipo, uint32_t relmenu, uint16_t relcomando,
                      const QString& reldispositivos, int32_t equipamento);
    void insGrupoComando(uint32_t grcooid, const QString& grconome, const QString& grcoconfiguracao);
    void remGrupoComando(uint32_t grcooid);
    void insAcaoEmbarcada(uint32_t acemoid, const QString& acemnome, const QString& acemlogin);
    void insMacroKx71(uint32_t mtkxoid, const QString& mtkxnome, const QString& mtkxconteudo,
                      const QString& mtkxmacro, uint8_t mtkxinicial, int32_t mtkxtmttoid, int32_t mtkxsqmoid);
    void insMacroKx71Campo(uint32_t mtkxoid, uint16_t tipo, uint8_t funcao, uint16_t coluna, uint8_t obrigatorio);
    void insLayoutKx71(uint32_t ltkxoid, const QString& ltkxnome, uint8_t ltkxtravado);
    void insLayoutKx71Menu(uint32_t ltkxoid, uint32_t mtkxoid, const QString& nome, uint8_t pos,
                           uint32_t mtkxoidprox, uint16_t atalho, uint8_t tipo, uint32_t prox_default,
                           uint8_t enviar);
    // laemoid 0: the action belongs to no layout.
    void insAcaoEmbarcadaQb900(uint32_t laemoid, uint32_t aemoid, const QString& aemnome, uint16_t aemtempo,
                               const QString& aemcondicao, const QString& aemacao);
    void insLayoutAcaoEmbarcadaQb900(uint32_t laemoid, const QString& laemnome);
    // The action list (id, name): each listed action keeps its cached time, condition and
    // action; actions no longer listed go.
    void substituirAcoesEmbarcadasQb900(const QList<QPair<uint32_t, QString>>& acoes);
    void insMotorista(uint32_t motoid, const QString& motonome, const QString& mototp_cnh,
                      const QString& motodt_admissao, const QString& mototp_moto, const QString& mototp_tipo,
                      const QString& filinome, uint32_t motoclioid, uint32_t motologin, uint32_t motogenerico,
                      const QString& motodt_invalidacao, const QString& mototp_doc, const QString& moto_doc);
    // Emits the signal insAreaYmr with the record on success.
    void insAreaYmr(uint32_t areymroid, const QString& areymrnome, const QString& areymrdescricao,
                    double areymrlatitude1, double areymrlongitude1, double areymrlatitude2,
                    double areymrlongitude2, const QString& areymrlogin, const QString& areymrdt_alteracao,
                    uint8_t areymrregra, uint32_t areymrclasse);
    void insLayoutGrupoPonto(const QList<uint32_t>& lgpoid, const QStringList& lgpnome);
    void insFilial(uint32_t filioid, const QString& filinome, uint32_t filiclioid);
    void insGrupoMotorista(uint32_t mogroid, const QString& mogrnome, uint32_t mogrclioid, uint32_t mogrexcluido);
    void insAudioYmr(uint16_t mesgoid, const QString& mesgnome);
    void insPontoReferenciaEmbarcadoYmr(uint16_t lgpdporeoid, const QString& porenome);
    void insMacroKx71Atual(uint32_t mtkxaoid, const QString& mtkxanome);
    void insVeiculoGerenciadora(uint32_t veigoid, const QString& veigplaca, const QString& veigclinome);
    void insSequenciaMacroKx71(uint32_t sqmoid, const QString& sqmnome);
    void remSequenciaMacroKx71(uint32_t sqmoid);
    void inserirLayoutMacroWrp8(uint32_t lwrsoid, QString lwrsnome, QString lwrloglogin);
    void inserirDetalheMacroWrp8(uint32_t lwrsoid, uint32_t lwrdnr_tecla, uint32_t lwrdnr_macro, QString lwrdtexto);
    void insTipoMacroTempoDirecao(const QString& tmttoid, const QString& tmttdescricao);
    void insFeriado(const QString& feroid, const QString& ferfegoid, const QString& fernome,
                    const QString& ferdt_feriado);
    void insGrupoFeriado(const QString& fegoid, const QString& fegdescricao);
    void insIdioma(uint16_t idioid, QString idilocale, QString idinome);
    // Replaces the whole table justificativa.
    void insJustificativas(QVariantList ids, QVariantList textos);
    // Emits the signal insAreaCircular with the record on success.
    void insAreaCircular(uint32_t id_area, QString nome, QString descricao, double latitude, double longitude,
                         double raio, QString login, QString data_alteracao, uint32_t regra, uint32_t classe);
    void exlcuirLayoutAcaoEmbarcadaQb900O(uint32_t laemoid);
    void remEvento(uint32_t eveoid);
    // The cached rules of one family; the links of its rules (and of rules no longer cached).
    void remEventoFamilia(uint8_t tpEquipamento);
    void remEvento_veiculo(uint32_t eveoid);
    void remEvento_veiculoFamilia(uint8_t tpEquipamento);
    void remPontoReferencia(uint32_t poreoid);
    void remLogin(uint32_t logoid);
    void remLogin_veiculo(uint32_t logoid);
    void remMacroKx71Campos(uint32_t mtkxoid);
    // The macro's own row; its fields stay.
    void remMacroKx71(uint32_t mtkxoid);
    void remLayoutKx71Menus(uint32_t ltkxoid);
    // The layout's own row (name and lock); its buttons stay.
    void remLayoutKx71(uint32_t ltkxoid);
    // False after the error box.
    bool remLayoutKx71MacroMenu(uint32_t ltkxoid, uint32_t mtkxoid, int32_t pos, uint32_t mtkxoidPrincipal);
    void apagarLayoutMacroWrp8();
    void apagarDetalheMacroWrp8(uint32_t lwrsoid);
    // A Wrp8 list answer: the listed layouts renamed, their keys kept; the others gone.
    void substituirLayoutsMacroWrp8(const QList<uint32_t>& ids, const QStringList& nomes,
                                    const QStringList& logins);
    // The Kx71 layout a register edits in the cache (0: a new one). Answers asked by another
    // window leave its rows alone: a list answer that does not hold it, or its details.
    void editarLayoutKx71(const QObject* editor, uint32_t ltkxoid);
    void encerrarEdicaoLayoutKx71(const QObject* editor);
    // True when ltkxoid is being edited by a register other than solicitante.
    bool layoutKx71EditadoPorOutro(uint32_t ltkxoid, const QObject* solicitante) const;
    // A Kx71 list answer's part: the layouts it does not hold go with their buttons, but for
    // those being edited.
    void remLayoutsKx71Fora(const QList<uint32_t>& listados);
    void remAreaYmr(uint32_t areymroid);
    void limparRelatorioPosicoes();
    void limparRelatorio();
    void limparRotas();
    void limparPontosRota();
    void limparAreas();
    void limparPontosArea();
    void limparPontosReferencia();
    void limparLogins();
    void limparLogin_veiculo();
    void limparOcorrencias();
    void limparGrupoComando();
    void limparAcaoEmbarcada();
    void limparMacroKx71();
    void limparLayoutKx71();
    void limparAcaoEmbarcadaQb900();
    void limparLayoutAcaoEmbarcadaQb900();
    void limparLayoutAcaoQb900();
    void limparMotoristas();
    void limparAreasYmr();
    void limparLayoutGrupoPonto();
    void limparFiliais();
    void limparGrupoMotorista();
    void limparAudioYmr();
    void limparPontosReferenciaEmbarcadosYmr();
    void limparVeiculoGerenciadora();
    void limparSequenciaMacroKx71();
    void limparAreasCircular();
    // No error box: a failure's text waits for the next operation that takes it.
    void limparTabela(QString tabela);

    // Cache facade: register reads
    // First row of getEventos, getRotas, getAreas, getPontosReferenciaEmb, getLogins, getFiliais,
    // getGrupoMotorista and getGrupoMotoristaFilioid: the column names.
    QList<QStringList> getEventos(int tipoEquipamento);
    dadosEvento getEvento(uint32_t eveoid);
    QList<QStringList> getEventoVeiculosFora(uint32_t eveoid, uint8_t familia);
    QList<QStringList> getEventoVeiculosDentro(uint32_t eveoid, uint8_t familia);
    QStringList getEvento_veiculo(uint32_t eveoid);
    QList<QStringList> getAtuadores(uint8_t atutipo, uint8_t tiposEquipamento);
    dadosAtuador getAtuador(uint16_t atuoid);
    QList<QStringList> getRotas();
    QStringList getRota(uint32_t rotoid);
    QList<QStringList> getPontosRota();
    QList<QStringList> getAreas();
    QStringList getArea(uint32_t areoid);
    QList<QStringList> getPontosArea();
    QList<dadosPontoReferencia> getPontosReferencia(bool apenasEmbarcados, bool limitar);
    QMap<uint32_t, QString> getNomesPontosReferencia();
    dadosPontoReferencia getPontoReferencia(uint32_t poreoid);
    QList<QStringList> getPontosReferenciaEmb();
    bool existePontosReferenciaEmb();
    QList<QStringList> getLayoutGrupoPonto();
    QStringList getLayoutGrupoPonto(uint32_t lgpoid);
    QList<dadosAreaYmr> getAreasYmr();
    dadosAreaYmr getAreaYmr(uint32_t areymroid);
    QList<dadosAreaCircular> getAreasCircular();
    QList<QStringList> getAudioYmr();
    QList<QStringList> getPontosReferenciaEmbarcadosYmr();
    QList<QStringList> getMacroKx71();
    dadosMacroKx71 getMacroKx71(uint32_t mtkxoid);
    dadosMacroKx71 getMacroKx71Inicial();
    // True and nome set when the macro is stored; nome untouched otherwise.
    bool getMacroKx71Atual(uint32_t mtkxaoid, QString& nome);
    int getTipoMacroKx71(int mtkxoid);
    QList<QStringList> getTiposTempoDirecao();
    QList<QStringList> getLayoutKx71();
    dadosLayoutKx71 getLayoutKx71(uint32_t ltkxoid);
    dadosLayoutKx71Menu getLayoutKx71Menu(uint32_t lttmltkxoid, uint32_t lttmmtkxoid, uint8_t lttmpos);
    QList<dadosSequenciaMacroKx71> getSequenciaMacroKx71();
    QString getSeqnomeBySqmoid(int sqmoid);
    // menttipo -1: the messages of every terminal type.
    QStringList getMensagensTeclado(int menttipo);
    QList<QStringList> getLayoutMacroWrp8();
    QList<QStringList> getDetalheMacroWrp8(int idLayout);
    QList<QStringList> getAcaoEmbarcada();
    QStringList getAcaoEmbarcada(uint32_t acemoid);
    QList<QStringList> getAcaoEmbarcadaQb900();
    QStringList getAcaoEmbarcadaQb900(uint32_t aemoid);
    QList<QStringList> getLayoutAcaoEmbarcadaQb900();
    QList<QStringList> getLayoutAcaoEmbarcadaDetalheQb900(uint32_t laemoid);
    QList<QStringList> getLogins();
    dadosLogin getLogin(uint32_t logoid);
    QStringList getLogin_veiculo(uint32_t logoid);
    QList<QStringList> getLoginVeiculosFora(uint32_t logoid);
    QList<QStringList> getLoginVeiculosDentro(uint32_t logoid);
    void atuLogin(uint32_t logoid, const QString& lognome, const QString& logemail, const QString& logsenha,
                  uint64_t logpermissao_visualizacao, uint64_t logpermissao_comando, uint64_t logpermissao_especial);
    QList<QStringList> getRelatorios();
    QStringList getRelatorio(uint32_t reloid);
    QList<QStringList> getGrupoComando();
    QStringList getGrupoComando(uint32_t grcooid);
    uint32_t getGrupoComandoUltimo();
    QList<QStringList> getMotoristas(bool apenasValidos);
    QList<QStringList> getMotoristasLoginCache();
    QVector<dadosMotoristaLogin> getMotoristasLogin();
    QString getNomeMotorista(int motoid);
    QString getNomeMotoristaBylogin(int motologin, int veioid);
    QList<QStringList> getFiliais(int motoid);
    QList<QStringList> getGrupoMotorista();
    QList<QStringList> getGrupoMotoristaFilioid(uint32_t filioid);
    QList<QStringList> getGrupoMotoristaClioid(uint32_t clioid);
    QString getNomeGrupoMotorista(int mogroid, int incluirExcluido);
    // Driver groups: the customer of a cached group; *encontrado false when the cache lacks it.
    uint32_t getClienteGrupoMotorista(uint32_t mogroid, bool* encontrado);
    QList<stJustificativa> getJustificativas();
    QMap<int, QString> getMapGruposFeriado();
    QList<stFeriado> getFeriadosByGrupo(int fegoid);
    // Appends to grupos (not cleared first).
    void getGruposFeriadoComFeriados(QList<stGrupoFeriado>& grupos);

    // Live events: the frames of one read burst are stored in one transaction.
    // abrirTransacaoEventos() is true when it began one (none was open);
    // fecharTransacaoEventos() commits it when it is still open.
    bool abrirTransacaoEventos();
    void fecharTransacaoEventos();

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
    void getJustificativasAusenciaOk(uint16_t ticket, QList<stJustificativa> justificativas);
    void getJustificativasAusencia(QObject* solicitante);
    void salvarEditarExcluirAusencia(QObject* solicitante, int32_t a, int32_t b, int32_t c, int32_t d, QDate inicio, QDate fim);
    void getAusencias(QObject* solicitante, int32_t motoid, QDate inicio, QDate fim);
    // Relays the main window's: a refused or failed request of solicitante ends only its wait.
    void closeLoadScreen(QObject* solicitante);
    void sigGetTokenVideoOcorrencia(QObject* solicitante);
    void sigVideoTokenAtualizado();

    // Time clock and absences: relays of the answers to the windows created on demand
    void getMacrosAjusteOk(uint16_t ticket, QList<stMacroAjustes> macros);
    void getAusenciaOk(uint16_t ticket, QList<stAusencia> ausencias);
    // The driver list of the cache was replaced (getMotoristasOk).
    void motoristasGravados();

public slots:
    void emit_getLoginsOk(uint16_t nrTicket);
    void emit_carregarGrupoVeiculosOk(uint16_t n, QList<QStringList> list);
    void setUsuario(QString v) { usuario = v; }
    void setLogin(QString v) { login = v; }
    void setSenha(QString v) { senha = v; }
    void setNaoCarregarOcorrencias(bool checked) { carregarOcorrencias = !checked; }
    void setLoginAdministrador(bool checked) { loginAdministrador = checked; }
    // Removes the driver from the cache; no box (the register shows its own outcome).
    void apagaMotorista(uint32_t motoid);
    void setOrdemFiltro(uint32_t v) { ordemFiltro = v; }
    uint32_t getOrdemFiltro() { return ordemFiltro; }

    // Answer slots
    // The rule, keypad-message and inhibited-device slots act only for a pending request
    // of their own kind; the driver list is stored whoever asked.
    void inserirEventoOk(uint32_t eveoid, uint16_t ticket);
    void excluirEventoOk(uint16_t ticket);
    void atualizarEventoOk(uint16_t ticket);
    void associarEventoVeiculoOk(uint16_t ticket);
    void getMensagensKx61Ok(uint16_t ticket, QStringList lsttodas);
    void getMensagensZolbOk(uint16_t ticket, QStringList lsttodas);
    void getDispositivosInibidosOk(uint16_t ticket, QList<uint32_t> lstatg);
    void getMensagensKx71Ok(uint16_t ticket, QStringList lsttodas);
    void inserirEventoDlvOk(uint32_t eveoid, uint16_t ticket);
    void inserirEventoHorvalintaOk(uint32_t eveoid, uint16_t ticket);
    void inserirEventoMelqurdaLightOk(uint32_t eveoid, uint16_t ticket);
    void excluirEventoDlvOk(uint16_t ticket);
    void atualizarEventoDlvOk(uint16_t ticket);
    void atualizarEventoHorvalintaOk(uint16_t ticket);
    void atualizarEventoMelqurdaLightOk(uint16_t ticket);
    void associarEventoVeiculoDlvOk(uint16_t ticket);
    void inserirEventoVorlakCaminhoneiroOk(uint32_t eveoid, uint16_t ticket);
    void atualizarEventoVorlakCaminhoneiroOk(uint16_t ticket);
    void getMotoristasOk(uint16_t nrTicket, QList<QStringList> infoMotoristas);

public:
    // Datum shift (Bowring): tangent of the auxiliary angle of a geocentric point on the
    // ellipsoid of semi-axes a and b, and the cosine and sine of an angle from its tangent.
    static double tanLatitudeAuxiliar(double z, double x, double y, double a, double b);
    static double cosDaTangente(double t);
    static double senDaTangente(double t);

private:
    void gravarEventoInserido(uint32_t eveoid, uint16_t ticket, uint8_t equipamento, const char* slot);
    void gravarEventoAtualizado(uint16_t ticket, uint8_t equipamento, const char* slot);
    void gravarEventoExcluido(uint16_t ticket, const char* slot);
    void gravarEventoAssociado(uint16_t ticket, const char* slot);
    void gravarMensagensTeclado(uint16_t ticket, const QStringList& lsttodas, int32_t tipo, uint32_t codigo,
                                const char* slot);

private:
    QHash<const QObject*, uint32_t> layoutsKx71EmEdicao;
    QList<ponto> pontosRotaRecebidos;
    int ticketPontosRota = -1;
    bool ocorrenciasCarregadas = false;
    uint32_t ordemFiltro = 1;
    QString usuario;
    QString login;
    QString senha;
    QTimeZone timeZone;
    QString servidor;
    uint16_t porta = 0;   // the build's port (cliConf())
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
    gravacoesPendentes* gravacoesEmVoo = nullptr;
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
    QString nomeLoginAdministrador = QStringLiteral("adm");
    bool exibirVideoEvento = true;
    bool loginGerenciadora = false;
    bool loginEmail = false;
    QString osInfo;
    uint32_t classeServidor = 0;
    QString tokenVideo;
    QString tipoTokenVideo;
    uint32_t expiraTokenVideo = 0;
    uint32_t recebidoTokenVideo = 0;
    QString endpointTokenVideo;
};

#endif // CLICONF_H
