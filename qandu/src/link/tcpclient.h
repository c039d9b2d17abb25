#ifndef TCPCLIENT_H
#define TCPCLIENT_H

#include <QAuthenticator>
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QVector>
#include <QNetworkProxy>
#include <QString>
#include <QTcpSocket>
#include <QTimeZone>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "core/sdebug.h"
#include "link/codec.h"
#include "map/ponto.h"

class cliConf;
class comandos;
class QTimer;

// Debug line of a connection: the connection's name stands where other classes give
// their source file. Usable in every member function of tcpClient.
#define SDEBUG_TCP(nivel, ...)                                                      \
    do {                                                                            \
        if (sdebug.ativo())                                                         \
            sdebug.log(nomeLog.constData(),                                         \
                       SDebug::nomeFuncao(__PRETTY_FUNCTION__).constData(),         \
                       __LINE__, (nivel), __VA_ARGS__);                             \
    } while (0)

// One TCP connection to the tracking service: principal (0), events (1) or
// temporary (2). Frames and parses the service protocol, logs in, keeps the link
// alive, hands every received frame to the decoder `comandos` and sends requests.
//
// Frames: type (1 byte), code (16 bits), ticket (16 bits), then as a rule one
// parameter block: count (8 bits), then per parameter its index (8 bits), its
// length (16 bits) and its value. Integers are little-endian.
//
// Packer letters, each taking a value then the index (8 bits):
//   '0' unused value, empty parameter     'c' 'u' 1 byte      'h' 'H' 2 bytes
//   'i' 'U' 4 bytes     'L' 8 bytes       'd' double (or the 8 bytes of an integer)
//   's' text without terminator           'x' address, index, 16-bit length
// Any other character is passed over.
class tcpClient : public QTcpSocket
{
    Q_OBJECT

public:
    static constexpr int TAM_BUFFER = 65536;
    static constexpr int TAM_TABELA = 693;
    static constexpr int TAM_MAX_QUADRO = 65535;
    static constexpr int INTERVALO_KEEPALIVE = 60000;
    static constexpr int ESPERA_CONEXAO = 10000;

    enum Tipo : int32_t { Principal = 0, Eventos = 1, Temporaria = 2 };

    // Entry of the request-builder table (executarComando).
    using ConstrutorComando = int (tcpClient::*)(QObject* solicitante, uint16_t comando, uint32_t veioid);

    tcpClient(QObject* parent, cliConf* conf, comandos* cmd, int32_t tipo, QTimer* timerKeepAlive = nullptr);
    ~tcpClient() override;

    int32_t getTipo() const { return tipo; }
    QString getNome() const { return nome; }
    uint16_t getUltimoComando() const { return ultimoComando; }
    cliConf* getConf() const { return conf; }
    comandos* getComandos() const { return cmd; }

    bool conectar();
    void login(QString usuario, QString login, QString senha, QTimeZone fuso);
    qint64 enviar(const void* dados, qint64 tamanho);
    void erroComando(uint16_t codigo);

    // Keep-alive period restarted by every write (60 s; tests shorten it).
    void setIntervaloKeepAlive(int ms) { intervaloKeepAlive = ms; }
    int getIntervaloKeepAlive() const { return intervaloKeepAlive; }
    // Clock of the request operations that send the current time (tests fix it).
    void setRelogio(std::function<QDateTime()> relogio);
    QDateTime agora() const;

    // ---- Codec ---------------------------------------------------------------
    // Packs one block; bytes written or -1 (logged) when the values do not fit.
    int montar_parametros(const char* formato, uint8_t* saida, size_t capacidade,
                          std::initializer_list<ValorParam> valores, bool comContagem = true);
    // Reply to an event: 'A', code, ticket; 5 bytes. fim receives the end of the frame.
    int montar_ack(uint8_t* saida, uint8_t** fim, uint16_t ticket, uint16_t codigo);
    // Refusal of an event: 'N', code, ticket and the reason at index 0; frame length or -1.
    int montar_nack(uint8_t* saida, size_t capacidade, uint16_t ticket, uint16_t codigo, const char* motivo);
    // Builds the reply or refusal of an event in the receive buffer and writes it.
    qint64 responderEvento(uint16_t ticket, uint16_t codigo);
    qint64 recusarEvento(uint16_t ticket, uint16_t codigo, const char* motivo);

    // Reads exactly n bytes, running the event loop while they are missing; returns
    // fewer when the connection fails.
    qint64 leia(void* destino, qint64 n);
    // Reads and drops n bytes.
    qint64 descartar(qint64 n);
    // Reads one parameter block; destination k takes the parameter of index k.
    int parser(std::initializer_list<Destino> destinos);
    int parser(const Destino* destinos, int quantidade);

    // Arrays of bulk answers: read one array parameter whole into a buffer (the
    // receive buffer by default), then walk its elements.
    int parser_array();
    int parser_array(uint8_t* buffer, size_t capacidade);
    uint16_t get_first(const uint8_t* endereco);
    int get_next_element(std::initializer_list<Destino> destinos);
    int get_next_element(const Destino* destinos, int quantidade);
    int parser_elemento(const uint8_t* endereco, size_t* tamanho, const Destino* destinos, int quantidade);
    uint8_t* getBufferRecepcao() { return bufferRecepcao; }

    // Arrays of requests, built in a buffer of the request operation.
    void array_begin(uint8_t* buffer, size_t capacidade);
    template <size_t N>
    void array_begin(uint8_t (&buffer)[N]) { array_begin(buffer, N); }
    int array_add(const char* formato, std::initializer_list<ValorParam> valores);
    // The array's length, or -1 when it failed or grew past 65,535 bytes.
    int array_end();

    // ---- Request operation form ------------------------------------------------
    // Packs the block first and takes a ticket only when the frame fits and the
    // connection is open; then writes 'C', code, ticket and block. Returns the
    // ticket, or -1 when the request was refused (logged; a closed connection is
    // also reported to the operator). escritos receives the write's result and
    // tamanho the frame's length.
    int enviarComando(QObject* solicitante, uint16_t codigo, const QVariant& contexto, const char* formato,
                      std::initializer_list<ValorParam> valores, qint64* escritos = nullptr,
                      qint64* tamanho = nullptr);
    // True when the connection can carry a request; otherwise logs and reports it.
    bool podeEnviar(uint16_t codigo);
    // True when the operator's command mask holds the bit; otherwise shows
    // "Permissão negada!".
    bool temPermissaoComando(int bit);
    // A text cut to a fixed field of largura bytes (terminator included), as Latin-1.
    static QByteArray campoFixo(const QString& texto, int largura);

signals:
    void novoEvento(uint16_t nrComando, QVariantList lstDados);
    void disableUpdateGrid();
    void fecharJanelaAguardeYmr();
    void fecharJanelaAguardeDlv();

public slots:
    void displayError(QAbstractSocket::SocketError socketError);
    void status(QAbstractSocket::SocketState socketState);
    void onProxyAuthenticationRequired(const QNetworkProxy& proxy, QAuthenticator* authenticator);
    void setServPorta(QString servidor, uint16_t porta);
    void receberPacote();
    void tratarComandoDesconhecido(uint8_t identificador);
    void keepAlive(QObject* solicitante);
    void executarComando(QObject* solicitante, uint16_t comando, uint32_t veioid);

    // Request operations: login, occurrences and notifications
    void getVeiculos(QObject* solicitante);
    void getLastVeiculos(QObject* solicitante);
    void getAtuadores(QObject* solicitante);
    void atualizarOcorrencias(QObject* solicitante, uint64_t ocooid, uint32_t ocoeveoid, uint32_t ocoveioid,
                              uint8_t status, QString ocoeventoconf);
    void getOcorrenciasPendentes(QObject* solicitante);
    void inserirNota(QObject* solicitante, uint32_t veioid, QString text);
    void getNotas(QObject* solicitante, uint32_t veioid, uint32_t quant);
    void report(QObject* solicitante);
    void getRelatorios2(QObject* solicitante);
    void getVeiculosGerenciadora(QObject* solicitante);
    void logDesconexao(QObject* solicitante, QString logdusuario, QString logdlogin, uint32_t logdcomando,
                       uint32_t logdevento, QString logddt_desconexao, uint8_t logdmotivo, QString logdiplocal);
    void inserirPontoRefEvento(QObject* solicitante, uint64_t ocooid, QString porenome, uint32_t porealtura,
                               uint32_t porelargura);
    void registraLogout(QObject* solicitante);
    void atuPanicoTeste(QObject* solicitante, uint32_t veioid);
    void insPanicoTeste(QObject* solicitante, uint32_t veioid, QString placa);
    void isLoginGerenciadora(QObject* solicitante);
    void getAutorizacaoChat(QObject* solicitante);
    int listVeiculosPanicoTeste(QObject* solicitante, uint16_t comando, uint32_t veioid);
    void getClientes(QObject* solicitante);
    void getNotificacaoVorlak(QObject* solicitante, QString dtIni, QString dtFim, QString placa);
    void concluirNotificacoes(QObject* solicitante, uint32_t id);
    void getNotificacaoVorlakNaoConcluidas(QObject* solicitante);
    void getOcoPendVeiooid(QObject* solicitante, uint32_t mveioid);
    void getListaIdiomas(QObject* solicitante);
    void getUserConfigs(QObject* solicitante);
    void getContexto(QObject* solicitante);
    void getTokenVideoOcorrencia(QObject* solicitante);

    // Request operations of the other features follow here, one section per feature.

    // Request operations: equipment commands (requests/tcpclient_equipamentos.cpp)
    void bloquear(QObject* solicitante, uint32_t veioid);
    void desbloquear(QObject* solicitante, uint32_t veioid);
    void last(QObject* solicitante, uint32_t veioid);
    void setAtuador(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado);
    void pausarGprs(QObject* solicitante, uint32_t veioid);
    void textoLivreTeclado(QObject* solicitante, uint32_t veioid, QString text);
    void tempoEnvioPosicoes(QObject* solicitante, uint32_t veioid, uint16_t tempo);
    void mascaramentoEntradas(QObject* solicitante, uint32_t veioid);
    void mascaramentoSaidas(QObject* solicitante, uint32_t veioid);
    void iniOperacao(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t grpooid, QString eveacao);
    void iniOperacaoDlv(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t grpooid);
    void fimOperacao(QObject* solicitante, uint32_t veioid);
    void setTempoReportSatelital(QObject* solicitante, uint32_t veioid, uint32_t segundos);
    void tempoEnvioPosicoesIgnDesligada(QObject* solicitante, uint32_t veioid, uint16_t tempo);
    void tempoEnvioPosicoesPanico(QObject* solicitante, uint32_t veioid, uint16_t tempo);
    void bloquearGradual(QObject* solicitante, uint32_t veioid);
    void trocarRotaVeiculoOperacao(QObject* solicitante, uint32_t veioid, uint32_t rotoid);
    void pausaAutomatica(QObject* solicitante, uint32_t veioid, uint32_t valor);

    // Request operations: limits, analyses, sensors, counters, safe mode and alarms
    // (requests/tcpclient_limites.cpp)
    void tempoParado(QObject* solicitante, uint32_t veioid, uint16_t tempo);
    void tempoParadoDel(QObject* solicitante, uint32_t veioid);
    void velMax(QObject* solicitante, uint32_t veioid, uint8_t tempo);
    void velMaxDel(QObject* solicitante, uint32_t veioid);
    void atiAnaliseRef(QObject* solicitante, uint32_t veioid);
    void desAnaliseRef(QObject* solicitante, uint32_t veioid);
    void setSensorInibicao(QObject* solicitante, uint32_t veioid, uint16_t sensor, uint8_t inibir);
    void getDispositivosInibidos(QObject* solicitante, uint32_t veioid);
    void setHorimetro(QObject* solicitante, uint32_t veioid, uint32_t horimetro);
    void setHodometro(QObject* solicitante, uint32_t veioid, uint32_t hodometro);
    void fusoHorarioKx71(QObject* solicitante, uint32_t veioid, int32_t fuso);
    void setVelocidadeMaximaYmr(QObject* solicitante, uint32_t veioid, uint8_t velocidade, uint8_t tipo);
    void setTempoVelocidadeMaximaYmr(QObject* solicitante, uint32_t veioid, uint32_t tempo);
    void setVelocidadeMinimaYmr(QObject* solicitante, uint32_t veioid, uint8_t velocidade, uint8_t tipo);
    void setTempoVelocidadeMinimaYmr(QObject* solicitante, uint32_t veioid, uint32_t tempo);
    void disparoAudioYmr(QObject* solicitante, uint32_t veioid, uint16_t mesgoid);
    void setModoSeguroEntrada(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado);
    void setModoSeguroSaida(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado);
    void resetarEstadoAlarme(QObject* solicitante, uint32_t veioid);
    void undoEstadoAlarme(QObject* solicitante, uint32_t veioid);
    void fusoHorarioWrp8(QObject* solicitante, uint32_t veioid, int32_t fuso);

    // Request operations: keypad passwords and counter-passwords (requests/tcpclient_senhas.cpp)
    void senhaOffline(QObject* solicitante, uint32_t veioid, QString senha);
    void getContraSenhaQb900(QObject* solicitante, uint32_t veioid, uint8_t removeSegEntrada, uint8_t removeSegSaida,
                             uint8_t desativaAnalise, QString senha);
    void decodificaSenha(QObject* solicitante, uint32_t veioid, QString senha);
    void exibirSenhaMotorista(QObject* solicitante, uint32_t motooid);
    void setarSenhaCoacao(QObject* solicitante, uint32_t veioid, uint16_t senhaCoacao);
    void getSenhaMotoPadrao(QObject* solicitante, uint32_t veioid, uint32_t nhistorico);
    void decodificaSenhaWrp8(QObject* solicitante, uint32_t veioid, QString senha);
    void decodificaSenhaVORMDT(QObject* solicitante, uint32_t veioid, QString senha);
    void gerarContraSenhaVORMDT(QObject* solicitante, uint32_t veioid, QString senha, uint32_t alarme,
                                QVector<int32_t> vetorEntradas, QVector<int32_t> vetorSaidas);
    void decodificaSenhaHy730(QObject* solicitante, uint32_t veioid, QString senha);
    void gerarContraSenhaHy730(QObject* solicitante, uint32_t veioid, QString senha, uint32_t alarme,
                               QVector<int32_t> vetorEntradas, QVector<int32_t> vetorSaidas);

    // Request operations: pending commands, vehicle information and special permission
    // (requests/tcpclient_comandos.cpp; executarComando is with the request form)
    void cancelarComando(QObject* solicitante, uint64_t comoid, uint32_t logoid, uint32_t veioid);
    void getComandosPendentes(QObject* solicitante, uint32_t veioid);
    void inserirInformacao(QObject* solicitante, uint32_t veioid, uint8_t tipo, QString texto);
    void setPermissaoEspecial(QObject* solicitante, uint64_t logpermissao_especial);

    // Request operations: Kx61 keyboard layouts and messages (requests/tcpclient_tecladokx61.cpp)
    void atualizarLayoutTeclado(QObject* solicitante, uint32_t lateoid, QString latenome, QStringList lstlatemens,
                                QStringList lstlatedef, QStringList lstlatepreconf);
    void excluirLayoutTeclado(QObject* solicitante, uint32_t lateoid);
    void getLayoutTeclado(QObject* solicitante);
    void getDetalhesLayoutTeclado(QObject* solicitante, uint32_t lateoid);
    void embarcarLayoutTeclado(QObject* solicitante, uint32_t veioid, uint32_t lateoid);
    void getLayoutAtual(QObject* solicitante, uint32_t veioid);
    void getMensagensKx61(QObject* solicitante);

    // Request operations: Zolb and AVL layouts and forms (requests/tcpclient_layoutsmacro.cpp)
    void getLayoutMacroAtual(QObject* solicitante, uint32_t veioid);
    void insLayoutMacro(QObject* solicitante, uint32_t acemoid, QString acemnome, QString configuracao);
    void excluirLayoutMacro(QObject* solicitante, uint32_t oid);
    void getLayoutMacro(QObject* solicitante);
    void getDetalhesLayoutMacro(QObject* solicitante, uint32_t oid, QString nome);
    void embarcarLayoutMacro(QObject* solicitante, uint32_t veioid, uint32_t oid);
    void enviarFormularioZolb(QObject* solicitante, uint32_t veioid, uint32_t latmoid, QString configuracao);
    void getLayoutZolbAtual(QObject* solicitante, uint32_t veioid);
    void desembarcarLayoutMacro(QObject* solicitante, uint32_t veioid);
    void getMensagensZolb(QObject* solicitante);
    void insLayoutAvl(QObject* solicitante, uint32_t layavloid, QString layavlnome, QStringList lstlayavlmacros);
    void delLayoutAvl(QObject* solicitante, uint32_t layavloid);
    void getLayoutAvl(QObject* solicitante);
    void getDetalheLayoutAvl(QObject* solicitante, uint32_t layavloid);
    void embarcarLayoutAvl(QObject* solicitante, uint32_t veioid, uint32_t layavloid);
    void desembarcarLayoutAvl(QObject* solicitante, uint32_t veioid);
    void getLayoutAtualAvl(QObject* solicitante, uint32_t veioid);
    void enviarFormularioAvl(QObject* solicitante, uint32_t veioid, uint8_t layavlind);

    // Request operations: Kx71 macros, layouts and forms (requests/tcpclient_macroskx71.cpp)
    void insMacroKx71(QObject* solicitante, uint32_t mtkxoid);
    void delMacroKx71(QObject* solicitante, uint32_t mtkxoid);
    void getDetalheMacroKx71(QObject* solicitante, uint32_t mtkxoid);
    void insLayoutKx71(QObject* solicitante, uint32_t ltkxoid);
    void delLayoutKx71(QObject* solicitante, uint32_t ltkxoid);
    void getLayoutKx71(QObject* solicitante);
    void getDetalheLayoutKx71(QObject* solicitante, uint32_t ltkxoid);
    void embarcarLayoutKx71(QObject* solicitante, uint32_t veioid, uint32_t ltkxoid);
    void desembarcarLayoutKx71(QObject* solicitante, uint32_t veioid);
    void getLayoutAtualKx71(QObject* solicitante, uint32_t veioid);
    void enviarFormularioMacroKx71(QObject* solicitante, uint32_t veioid, uint32_t mtkxoid, uint32_t oidResposta,
                                   QString dados);
    void getMensagensKx71(QObject* solicitante);
    void getMacroKx71Atual(QObject* solicitante, uint32_t mtkxoid, uint32_t veioid);
    void getMacroKx71(QObject* solicitante);
    void blockLayoutKx71(QObject* solicitante, uint32_t ltkxoid, uint8_t estado);

    // Request operations: Kx71 macro sequences (requests/tcpclient_sequenciaskx71.cpp)
    void uploadSequenciaMacroKx71(QObject* solicitante, QList<uint32_t> lstVeioid, QByteArray byteArrayArquivo);
    void getSequenciaMacroKx71(QObject* solicitante);
    void getDetalheSequenciaMacroKx71(QObject* solicitante, uint32_t sqmoid);
    void excluirSequenciaMacroKx71(QObject* solicitante, uint32_t sqmoid);
    void embarcarSequenciaMacroKx71(QObject* solicitante, uint32_t sqmoid, QList<uint32_t> lstVeioid);
    void desembarcarSequenciaMacroKx71(QObject* solicitante, QList<uint32_t> lstVeioid);
    void iniOperacaoSequenciamentoMacroKx71(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t sqmoid);

    // Request operations: Wrp8 keyboard layouts (requests/tcpclient_tecladowrp8.cpp)
    void atualizarTecladoWrp8(QObject* solicitante, uint32_t lateoid, QString latenome, QString lstlatemens);
    void getLayoutWrp8(QObject* solicitante);
    void getDetalhesLayoutWrp8(QObject* solicitante, uint32_t oid, QString nome);
    void excluirLayoutTecladoWrp8(QObject* solicitante, uint32_t lateoid);
    void buscarVeiculosEmbarcadosWrp8(QObject* solicitante, uint32_t lateoid);
    void embarcarTecladoWrp8(QObject* solicitante, uint32_t veioid, uint32_t lateoid);
    void desembarcarLayoutWrp8(QObject* solicitante, uint32_t veioid);
    void getLayoutAtualWrp8(QObject* solicitante, uint32_t veioid);

    // ==== Geography, alert rules and onboard computers ====================================
    // Routes (requests/tcpclient_rotas.cpp). The array forms (23, 24, 110) carry the points
    // in the block; the record forms (267, 268) write 532-byte records after the frame.
    void inserirRota(QObject* solicitante, QString rotnome, uint32_t rotraio, QList<ponto> lstPontos);
    void atualizarRota(QObject* solicitante, uint32_t rotoid, QString rotnome, uint32_t rotraio,
                       QList<ponto> lstPontos);
    void excluirRota(QObject* solicitante, uint32_t rotoid);
    void getRotas(QObject* solicitante);
    void getPontosRota(QObject* solicitante, uint32_t rotoid, bool editar);
    void inserirRota(QObject* solicitante, QString rotnome, uint32_t rotraio, QList<ponto> lstPontos, bool forcar);
    void atualizarRota2(QObject* solicitante, uint32_t rotoid, QString rotnome, uint32_t rotraio,
                        QList<ponto> lstPontos);
    void inserirRota2(QObject* solicitante, QString rotnome, uint32_t rotraio, QList<ponto> lstPontos, bool forcar);

    // Areas, circular areas, the online register, audit records (requests/tcpclient_areas.cpp)
    void inserirArea(QObject* solicitante, QString arenome, QList<ponto> lstPontos, bool areregra,
                     uint32_t areclasse);
    void atualizarArea(QObject* solicitante, uint32_t areoid, QString arenome, QList<ponto> lstPontos,
                       bool areregra, uint32_t areclasse);
    void excluirArea(QObject* solicitante, uint32_t areoid);
    void getPontosArea(QObject* solicitante, uint32_t areoid);
    void getAreas(QObject* solicitante);
    void getAreaCircular(QObject* solicitante);
    void excluirAreaCircular(QObject* solicitante, uint32_t areymroid);
    void autenticacaoAreaOnline(QObject* solicitante);
    void inserirAtualizarAreaComDescricao(QObject* solicitante, uint32_t id, QString arenome, QString aredescricao,
                                          QList<ponto> lstPontos, bool areregra, uint32_t areclasse);
    void inserirAtualizarAreaCircular(QObject* solicitante, uint32_t arecoid, QString arecnome,
                                      QString arecdescricao, double areclatitude, double areclongitude,
                                      uint32_t raio, bool arecregra, uint32_t arecclasse);
    void enviarRastreabilidade(QObject* solicitante, uint32_t funcionalidade, QString acaoRealizada);
    void getAreaMinima(QObject* solicitante);

    // Reference points and vehicle icon colours (requests/tcpclient_pontosreferencia.cpp)
    void inserirPontoReferencia(QObject* solicitante, QString porenome, QString poredescricao,
                                double porelatitude1, double porelongitude1, double porelatitude2,
                                double porelongitude2, QString poreacao, uint8_t poreembarcado);
    void atualizarPontoReferencia(QObject* solicitante, uint32_t poreoid, QString porenome, QString poredescricao,
                                  double porelatitude1, double porelongitude1, double porelatitude2,
                                  double porelongitude2, QString poreacao, uint8_t poreembarcado);
    void excluirPontoReferencia(QObject* solicitante, uint32_t poreoid);
    void getPontosReferencia(QObject* solicitante);
    void getPontoReferencia(QObject* solicitante, uint32_t poreoid);
    void configurarCorIconeVeiculos(QObject* solicitante, uint8_t corIcone, QList<uint32_t> lstVeioid);

    // Point groups, their configuration and layouts (requests/tcpclient_gruposponto.cpp)
    void associarGrupoPontos(QObject* solicitante, uint32_t grpooid, QString grponome, QList<uint32_t> lstPontos);
    void excluirGrupo(QObject* solicitante, uint32_t grpooid);
    void getGrupo(QObject* solicitante);
    void getPontosGrupo(QObject* solicitante, uint32_t grpooid);
    void embarcarGrupo(QObject* solicitante, uint32_t veioid, uint32_t grpooid);
    void desembarcarGrupo(QObject* solicitante, uint32_t veioid);
    void manipularGrupoPontoAlvo(QObject* solicitante, uint32_t grpooid, QString grponome,
                                 QList<uint32_t> lstPontos, uint8_t alvo);
    void getConfigGrupoPonto(QObject* solicitante);
    void insConfigGrupoPonto(QObject* solicitante, QString strConfig);
    void getLayoutsGrupoPonto(QObject* solicitante);
    void insLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout, QString nomeLayout, QList<uint32_t> lstPontos,
                             QList<uint16_t> lstGrupos);
    void getDetalheLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout);
    void embarcarLayoutGrupoPonto(QObject* solicitante, uint32_t veioid, uint32_t idLayout);
    void desembarcarLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout);
    void excluirLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout);
    void getLayoutGruposPontoAtual(QObject* solicitante, uint32_t veioid);
    void embarcarGrupoPontosMulti(QObject* solicitante, uint32_t grpooid, QList<uint32_t> lstVeioid);
    void desembarcarGrupoPontosMulti(QObject* solicitante, QList<uint32_t> lstVeioid);

    // Alert rules of the seven families (requests/tcpclient_alertas.cpp)
    void inserirEvento(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEvento(QObject* solicitante, uint32_t eveoid);
    void atualizarEvento(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao);
    void associarEventoVeiculos(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidade(QObject* solicitante);
    void getAssociacaoEventoVeiculo(QObject* solicitante);
    void inserirEventoQb900(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEventoQb900(QObject* solicitante, uint32_t eveoid);
    void atualizarEventoQb900(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao);
    void associarEventoVeiculosQb900(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidadeQb900(QObject* solicitante);
    void getAssociacaoEventoVeiculoQb900(QObject* solicitante);
    void inserirEventoDlv(QObject* solicitante, QString eveevento, QString eveacao);
    void atualizarEventoDlv(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao);
    void associarEventoVeiculosDlv(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidadeDlv(QObject* solicitante);
    void getAssociacaoEventoVeiculoDlv(QObject* solicitante);
    void inserirEventoVuzer(QObject* solicitante, QString eveevento, QString eveacao);
    void atualizarEventoVuzer(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao);
    void associarEventoVeiculosVuzer(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidadeVuzer(QObject* solicitante);
    void getAssociacaoEventoVeiculoVuzer(QObject* solicitante);
    void inserirEventoHorvalinta(QObject* solicitante, QString eveevento, QString eveacao);
    void atualizarEventoHorvalinta(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao);
    void associarEventoVeiculosHorvalinta(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidadeHorvalinta(QObject* solicitante);
    void getAssociacaoEventoVeiculoHorvalinta(QObject* solicitante);
    void inserirEventoMelqurdaLight(QObject* solicitante, QString eveevento, QString eveacao);
    void atualizarEventoMelqurdaLight(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao);
    void associarEventoVeiculosMelqurdaLight(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getEventosEntidadeMelqurdaLight(QObject* solicitante);
    void getAssociacaoEventoVeiculoMelqurdaLight(QObject* solicitante);
    void inserirEventoVorlakCaminhoneiro(QObject* solicitante, QString eveevento, QString eveacao);
    void atualizarEventoVorlakCaminhoneiro(QObject* solicitante, uint32_t eveoid, QString eveevento,
                                           QString eveacao);
    void associarEventoVeiculosVorlakCaminhoneiro(QObject* solicitante, uint32_t eveoid,
                                                  QList<uint32_t> lstVeioid);
    void getEventosEntidadeVorlakCaminhoneiro(QObject* solicitante);
    void getAssociacaoEventoVeiculoVorlakCaminhoneiro(QObject* solicitante);

    // Embedded actions: generic and Qb900, Qb900 layouts (requests/tcpclient_acoesembarcadas.cpp)
    void insAcaoEmbarcada(QObject* solicitante, uint32_t acemoid, QString acemnome, int tempo1, QString condicao1,
                          QString acao1, int tempo2, QString condicao2, QString acao2, int tempo3,
                          QString condicao3, QString acao3, int tempo4, QString condicao4, QString acao4);
    void excluirAcaoEmbarcada(QObject* solicitante, uint32_t logoid);
    void getAcaoEmbarcada(QObject* solicitante);
    void getDetalhesAcaoEmbarcada(QObject* solicitante, uint32_t acemoid);
    void getAcaoEmbarcadaAtual(QObject* solicitante, uint32_t veioid);
    void desembarcarAcaoEmbarcada(QObject* solicitante, uint32_t veioid);
    void embarcarAcaoEmbarcada(QObject* solicitante, uint32_t veioid, uint32_t acemoid);
    void insAcaoEmbarcadaQb900(QObject* solicitante, uint32_t aemoid, QString aemnome, uint16_t aemtempo,
                               QString aemcondicao, QString aemacao);
    void excluirAcaoEmbarcadaQb900(QObject* solicitante, uint32_t aemoid);
    void getAcaoEmbarcadaQb900(QObject* solicitante);
    void getAcaoEmbarcadaDetalheQb900(QObject* solicitante, uint32_t aemoid);
    void getAcaoEmbarcadaAtualQb900(QObject* solicitante, uint32_t veioid, uint32_t aemoid);
    void desembarcarLayoutAcaoEmbarcadaQb900(QObject* solicitante, uint32_t veioid);
    void embarcarLayoutAcaoEmbarcadaQb900(QObject* solicitante, uint32_t veioid, uint32_t laemoid);
    void insLayoutAcaoEmbarcadaQb900(QObject* solicitante, uint32_t laemoid, QString laemnome, QString aemoids);
    void excluirLayoutAcaoEmbarcadaQb900(QObject* solicitante, uint32_t laemoid);
    void getLayoutAcaoEmbarcadaQb900(QObject* solicitante);
    void getLayoutAcaoEmbarcadaAtualQb900(QObject* solicitante, uint32_t veioid);
    void getLayoutAcaoEmbarcadaDetalheQb900(QObject* solicitante, uint32_t laemoid);

    // Ymr areas, area groups and their layouts, point sequences (requests/tcpclient_areasymr.cpp)
    void getAreasYmr(QObject* solicitante);
    void inserirAtualizarAreaYmr(QObject* solicitante, uint32_t areymroid, QString areymrnome,
                                 QString areymrdescricao, double areymrlatitude1, double areymrlongitude1,
                                 double areymrlatitude2, double areymrlongitude2, bool areymrregra,
                                 uint32_t areymrclasse);
    void excluirAreaYmr(QObject* solicitante, uint32_t areymroid);
    void getGrupoAreasYmr(QObject* solicitante);
    void inserirGrupoAreasYmr(QObject* solicitante, uint32_t gprareymroid, QString gprareymrnome,
                              QList<uint32_t> lstAreasYmr);
    void getAreasYmrGrupo(QObject* solicitante, uint32_t gprareymroid);
    void excluirGrupoAreasYmr(QObject* solicitante, uint32_t gprareymroid);
    void embarcarGrupoAreasYmr(QObject* solicitante, uint32_t veioid, uint32_t gprareymroid);
    void desembarcarGrupoAreasYmr(QObject* solicitante, uint32_t veioid);
    void getMensagemAudioYmr(QObject* solicitante);
    void getPontosReferenciaEmbarcadosYmr(QObject* solicitante);
    void embarcarSequenciaPontosYmr(QObject* solicitante, uint32_t veioid, QByteArray byteArrayArquivo,
                                    uint32_t layoutPontos);
    void getConfigGrupoAreasYmr(QObject* solicitante);
    void insConfigGrupoAreasYmr(QObject* solicitante, QString strConfig);
    void getLayoutsGrupoAreasYmr(QObject* solicitante);
    void getDetalheLayoutGrupoAreasYmr(QObject* solicitante, uint32_t idLayout);
    void excluirLayoutGrupoAreasYmr(QObject* solicitante, uint32_t idLayout);
    void insLayoutGrupoAreasYmr(QObject* solicitante, uint32_t idLayout, QString nomeLayout,
                                QList<uint32_t> lstAreasYmr, QList<uint16_t> lstGruposAreasYmr);
    void embarcarLayoutGrupoAreasYmr(QObject* solicitante, uint32_t veioid, uint32_t idLayout);
    void desembarcarLayoutGrupoAreasYmr(QObject* solicitante, uint32_t idLayout);

private:
    // Helpers of the block above.
    // One operation of an alert-rule family by kind, with the family's code.
    void pedidoInserirEvento(QObject* solicitante, uint16_t codigo, const QString& eveevento,
                             const QString& eveacao);
    void pedidoAtualizarEvento(QObject* solicitante, uint16_t codigo, uint32_t eveoid, const QString& eveevento,
                               const QString& eveacao);
    void pedidoAssociarEvento(QObject* solicitante, uint16_t codigo, uint32_t eveoid,
                              const QList<uint32_t>& lstVeioid);
    // Route points as vertex elements "sUdd" (23, 24, 110): the array's length or -1.
    int montarArrayRota(QByteArray& buffer, const QList<ponto>& lstPontos);
    // Area vertices as elements "dd" (33, 416): the array's length or -1.
    int montarArrayArea(QByteArray& buffer, const QList<ponto>& lstPontos);
    // Ids paired with group numbers, elements "UU" (185, 231): the array's length, or -1
    // when the group list is shorter than the id list or the array does not fit.
    int montarArrayGrupos(QByteArray& buffer, const QList<uint32_t>& ids, const QList<uint16_t>& grupos);
    // Records after a frame: they go out only when the whole frame did (ticket >= 0 and
    // every byte written); any failed or short write drops the connection.
    bool quadroInteiro(uint16_t codigo, int ticket, qint64 escritos, qint64 tamanho);
    void escreverRegistrosRota(uint16_t codigo, const QList<ponto>& lstPontos);
    void escreverIds(uint16_t codigo, const QList<uint32_t>& ids);
    // The bytes of an array buffer as the packer's 'x' value.
    static const uint8_t* bytesDe(const QByteArray& b) { return reinterpret_cast<const uint8_t*>(b.constData()); }
    // Entry 90 of the builder table.
    int construirAcaoEmbarcadaAtual(QObject* solicitante, uint16_t comando, uint32_t veioid);

public slots:
    // ==== End of geography, alert rules and onboard computers ==============================

    // Request operations: drivers (requests/tcpclient_motoristas.cpp)
    void getMotoristas(QObject* solicitante);

public:
    // The panic-test list of the given vehicle ids (the slot sends the cache's).
    int enviarListaPanicoTeste(QObject* solicitante, const QList<uint32_t>& veioids);
    // The user configuration (code 423) with the given language id and time-zone id.
    // The slot setUserConfigs(QObject* solicitante) reads both from the holder of the
    // chosen language and zone (RegiaoIdioma) and calls this; it joins this header
    // with that holder.
    void enviarUserConfigs(QObject* solicitante, uint16_t idIdioma, const QString& timeZone);

    // Actuator and safe-mode state tables: rows of (id, state), read in row order up to
    // the first row whose id is 0. Reached through setAtuador, setModoSeguroEntrada and
    // setModoSeguroSaida (moc cannot carry the table type).
    static constexpr int LINHAS_TABELA_ESTADOS = 256;
    void setAtuadores(QObject* solicitante, uint32_t veioid, const uint8_t atuador_estado[256][2]);
    void setModoSeguroEntradas(QObject* solicitante, uint32_t veioid, const uint8_t atuador_estado[256][2]);
    void setModoSeguroSaidas(QObject* solicitante, uint32_t veioid, const uint8_t atuador_estado[256][2]);

private:
    int stub_comando(QObject* solicitante, uint16_t comando, uint32_t veioid);
    void preencherConstrutores();
    void ligarCadeiaLogin();
    void despachar(uint8_t tipoQuadro, uint16_t codigo, uint16_t ticket);
    void zerarRequisicao(size_t tamanho);
    // Frames of the state tables and of the vehicle-id arrays (request files).
    void enviarTabelaEstados(QObject* solicitante, uint16_t codigo, uint32_t veioid, const uint8_t tabela[256][2]);
    // A table of one row (id, state) followed by the end mark.
    static void tabelaDeUmaLinha(uint8_t tabela[256][2], uint8_t id, uint8_t estado);
    int montarArrayIds(QByteArray& buffer, const QList<uint32_t>& ids);
    // After a write that did not take every byte: the connection is dropped and the
    // request reported like one on a closed connection.
    bool escritaCompleta(uint16_t codigo, qint64 escritos, qint64 esperado);

    uint8_t bufferRequisicao[TAM_BUFFER];
    uint8_t bufferRecepcao[TAM_BUFFER];
    uint8_t bufferDescarte[TAM_BUFFER];
    ConstrutorComando construtores[TAM_TABELA];
    QString nome;
    QByteArray nomeLog;
    int32_t tipo;
    cliConf* conf;
    CursorArray cursor;
    ConstrutorArray construtor;
    QString servidor;
    uint16_t porta = 0;
    comandos* cmd;
    QTimer* timerKeepAlive;
    uint16_t ultimoComando = 0;
    int intervaloKeepAlive = INTERVALO_KEEPALIVE;
    bool recebendo = false;
    std::function<QDateTime()> relogio;
};

#endif // TCPCLIENT_H
