#ifndef TCPCLIENT_H
#define TCPCLIENT_H

#include <QAuthenticator>
#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVector>
#include <QNetworkProxy>
#include <QPointer>
#include <QString>
#include <QTcpSocket>
#include <QTimeZone>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <deque>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/sdebug.h"
#include "link/codec.h"
#include "link/supervisaoenlace.h"
#include "core/ponto.h"

// Records of the administration, driver, driving-time, report and guidance requests.
#include "core/acoesembarcadas.h"
#include "core/areaseta.h"
#include "core/stferiado.h"
#include "core/strotinaagendada.h"
#include "core/sttempodirecaoregra.h"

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
    // Longest run of frames read before the event loop gets a pass (ms).
    static constexpr int FATIA_RECEPCAO_MS = 20;
    // Longest wait for the rest of a frame that makes no progress (ms); then the connection
    // is reported lost as when the service closes it.
    static constexpr int PRAZO_QUADRO = 60000;
    // The silence limit of a connection that keeps itself alive is at least its keep-alive
    // period and this much more (ms).
    static constexpr int FOLGA_SILENCIO = 30000;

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

    // Starts connecting and returns at once: connected() follows, or conexaoFalhou() (and
    // errorOccurred) when the connection is refused or not up within the connect limit.
    void conectar();
    // Temporary connection replaced: dropped now, deleted once no frame of its own is
    // being read (never from inside that read).
    void encerrarEExcluir();
    void login(QString usuario, QString login, QString senha, QTimeZone fuso);
    // Writes, or keeps the bytes behind route records not yet made (see
    // escreverRegistrosRota); the number of bytes taken, or -1 when closed.
    qint64 enviar(const void* dados, qint64 tamanho);
    // Bytes not yet on the wire, the route records still to be made included.
    qint64 bytesToWrite() const override;
    void close() override;
    void erroComando(uint16_t codigo);

protected:
    // Counts the bytes the socket takes, for the watched requests.
    qint64 writeData(const char* dados, qint64 tamanho) override;

public:
    // Wait for the rest of a frame that makes no progress (PRAZO_QUADRO; the setting
    // "janConfig/prazoQuadro" in seconds, read at start; tests shorten it), counted from the
    // frame's first byte and again from each of its parameters or arrays that completes. A
    // request unanswered for as long is given up. The default applies to connections made after.
    void setPrazoQuadro(int ms) { prazoQuadro = ms > 0 ? ms : PRAZO_QUADRO; }
    int getPrazoQuadro() const { return prazoQuadro; }
    static void setPrazoQuadroPadrao(int ms);
    // Frames dropped to get back in step after damaged bytes, and the events among them.
    quint64 getQuadrosDescartados() const { return quadrosDescartados; }
    quint64 getEventosDescartados() const { return eventosDescartados; }
    // A damaged event refused by its decoder: counted with the ones dropped here.
    void contarEventoDanificado() { emit eventosDescartadosMudou(++eventosDescartados); }
    // Answers refused because no request of this connection waits on their ticket.
    quint64 getRespostasSemPedido() const { return respostasSemPedido; }
    // Takes answers no request waits on as well (decoders fed answers directly).
    void setRespostasAvulsasAceitas(bool aceitas) { respostasAvulsasAceitas = aceitas; }

    // ---- Answers decoded in slices ----------------------------------------------
    // What a handler leaves of its frame for later passes of the receive loop, so that a
    // bulk answer does not hold the event loop: the frame stays at the read position and
    // continuar goes on from there. It returns 0 when the frame is done, 1 when it failed
    // (reported as the handler's result is), FATIA_PENDENTE for one more pass. abandonar
    // runs when the connection lets go of it unfinished.
    class Continuacao
    {
    public:
        virtual ~Continuacao() = default;
        virtual int continuar(tcpClient* cliente) = 0;
        virtual void abandonar() {}
    };
    static constexpr int FATIA_PENDENTE = -1;
    // Inside the receive loop: keeps c for the next pass, so the event loop gets one
    // first, and returns FATIA_PENDENTE, which the handler returns. Elsewhere (a decoder
    // called outside the loop, the rest of a frame cut by a drop) runs c to the end now
    // and returns its result. A connection closed by this side or reopened drops it
    // unfinished, as it drops the bytes it held.
    int decodificarEmFatias(std::unique_ptr<Continuacao> c);
    // True once the pass has used up its slice (never outside a pass that may slice).
    bool fatiaEsgotada() const;
    // True while the frame being decoded still belongs to this connection: not closed by
    // this side, not reopened.
    bool quadroVigente() const { return isOpen() && !entradaDescartada; }
    // Longest run of a pass (FATIA_RECEPCAO_MS; 0 for one array of a sliced answer a
    // pass; tests shorten it).
    void setFatiaRecepcao(int ms) { fatiaRecepcao = qMax(0, ms); }
    // True while an answer is being decoded in slices.
    bool isDecodificandoEmFatias() const { return continuacao != nullptr; }

    // ---- Link watch ------------------------------------------------------------
    // No whole frame for this long shows the connection silent (120 s; the setting
    // "janConfig/limiteSilencio" in seconds, read at start, 0 for no watch). Silence alone
    // never closes the connection.
    static constexpr int LIMITE_SILENCIO = 120000;
    static void setLimiteSilencioPadrao(int ms);
    void setLimiteSilencio(int ms) { limiteSilencio = qMax(0, ms); }
    int getLimiteSilencio() const { return limiteSilencio; }
    // The limit applied: never under the keep-alive period plus FOLGA_SILENCIO on a
    // connection with a keep-alive (the principal); 0 for no watch.
    int limiteSilencioEfetivo() const;
    // The principal's floor with the default keep-alive period: INTERVALO_KEEPALIVE + FOLGA_SILENCIO.
    static int pisoLimiteSilencio();
    // Bytes read from the socket since the connection was made.
    quint64 getBytesRecebidos() const { return bytesRecebidos; }
    // Requests given up: their answer damaged, or none within the frame deadline.
    quint64 getPedidosAbandonados() const { return pedidosAbandonados; }
    // The cause of a failed or lost connection in the operator's language.
    QString textoFalha(QAbstractSocket::SocketError erro) const;
    // Monotonic clock of the watch and of the frame deadline, in ms (tests drive it).
    void setRelogioEnlace(std::function<qint64()> relogio);
    supervisaoEnlace::Leitura getLeituraEnlace() const { return leituraEnlace; }
    // Live events held back behind a burst, not yet decoded.
    int getEventosAtrasados() const { return int(filaAtraso.size()); }
    // Keep-alive probes of the TCP layer: idle seconds before the first, seconds between
    // them and how many go unanswered before the peer is taken as gone.
    static constexpr int SONDA_OCIOSO_S = 20;
    static constexpr int SONDA_INTERVALO_S = 5;
    static constexpr int SONDA_QUANTIDADE = 4;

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

    // Reads exactly n bytes of the frame being decoded; fewer at the frame's end (the
    // receive loop runs a decoder only once its whole frame is held, so nothing waits).
    // Outside the receive loop (callers that read the connection themselves) it takes what
    // is already held and never waits: fewer bytes when the rest has not come.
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
    // Raw payload answers: byte count of the payload that follows, and the
    // uncompressed size of a report payload.
    uint32_t bytesLivres = 0;
    uint32_t uitamDescomp = 0;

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
    // ticket, or -1 when the request was refused (a closed connection, a block that
    // does not fit or a coordinate that is not finite: logged and reported as podeEnviar
    // does). escritos receives the write's result and tamanho the frame's length.
    int enviarComando(QObject* solicitante, uint16_t codigo, const QVariant& contexto, const char* formato,
                      std::initializer_list<ValorParam> valores, qint64* escritos = nullptr,
                      qint64* tamanho = nullptr);
    // The same for a request about one vehicle, which a request given up names.
    int enviarComandoVeiculo(uint32_t veioid, QObject* solicitante, uint16_t codigo, const QVariant& contexto,
                             const char* formato, std::initializer_list<ValorParam> valores);
    // True when the connection can carry a request; otherwise logs and reports it (to the
    // operator, and to the requester through comandoNaoEnviado).
    bool podeEnviar(uint16_t codigo, QObject* solicitante = nullptr);
    // Why a request is refused before anything is written.
    enum Recusa { RecusaTamanho, RecusaCoordenada, RecusaValoresRelatorio };
    // Most values of the generic report (getRelatorio2).
    static constexpr int MAX_VALORES_RELATORIO = 24;
    // Logs the refusal and reports it as podeEnviar reports a closed connection.
    void recusarComando(QObject* solicitante, uint16_t codigo, Recusa recusa);
    // True when every coordinate of the points is a finite number.
    static bool coordenadasFinitas(const QList<ponto>& pontos);
    // True when the operator's command mask holds the bit; otherwise shows
    // "Permissão negada!".
    bool temPermissaoComando(int bit);
    // A text cut to a fixed field of largura bytes (terminator included), as Latin-1.
    static QByteArray campoFixo(const QString& texto, int largura);

signals:
    void novoEvento(uint16_t nrComando, QVariantList lstDados);
    // The watch's reading changed (supervisaoEnlace::Estado, supervisaoEnlace::Espera,
    // seconds); sent at every change of second while waiting or silent.
    void enlaceMudou(int estado, int espera, int segundos);
    // A request was given up (its answer damaged, or none within the frame deadline), with
    // the panel line that names it; an enlaceMudou follows at once.
    void pedidoAbandonado(uint16_t codigo, uint32_t veioid, const QString& linha);
    // The same give-up by the request's ticket, for the window that waits for its answer;
    // told right after pedidoAbandonado.
    void pedidoSemResposta(uint16_t ticket, uint16_t codigo);
    // Damaged events dropped on this connection so far.
    void eventosDescartadosMudou(quint64 total);
    // Live events whose decoding is held back behind a burst, when that backlog is
    // longer than LIMITE_ATRASO_MS of work; 0 once it is not.
    void atrasoMudou(int eventos);
    // A request that was not sent, with the reason as told to the operator.
    void comandoNaoEnviado(QObject* solicitante, uint16_t codigo, const QString& motivo);
    // The outcome of a watched request (see vigiarEntrega), once each, in the order they were
    // written: entregue when its every byte went to the system while the connection was up;
    // otherwise the connection ended first, and motivo says so.
    void comandoEntregue(QObject* solicitante, uint16_t codigo, bool entregue, const QString& motivo);
    void disableUpdateGrid();
    void fecharJanelaAguardeYmr();
    void fecharJanelaAguardeDlv();

    // ==== Connecting without a wait (link/tcpclient_conexao.cpp) ====
    // The attempt started by conectar() failed: refused, not found, or not up within the
    // connect limit (SocketTimeoutError). Not told for an attempt the owner dropped.
    void conexaoFalhou(QAbstractSocket::SocketError erro);

public slots:
    // Reads the watch again now (every second on its own while connected).
    void verificarEnlace();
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
    // Route records are made as the socket takes the bytes before them, so a long route
    // never sits whole in memory; what is written meanwhile waits behind them.
    void escreverRegistrosRota(uint16_t codigo, const QList<ponto>& lstPontos);
    void continuarEscritas();
    void descartarEscritas();
    void escreverIds(uint16_t codigo, const QList<uint32_t>& ids);
    // The bytes of an array buffer as the packer's 'x' value.
    static const uint8_t* bytesDe(const QByteArray& b) { return reinterpret_cast<const uint8_t*>(b.constData()); }
    // Entry 90 of the builder table.
    int construirAcaoEmbarcadaAtual(QObject* solicitante, uint16_t comando, uint32_t veioid);

public slots:
    // ==== End of geography, alert rules and onboard computers ==============================

    // Request operations: drivers (requests/tcpclient_motoristas.cpp)
    void getMotoristas(QObject* solicitante);

    // ==== Administration, drivers, driving time, reports and guidance ==========
    // Request operations: administration (requests/tcpclient_administracao.cpp)
    void inserirLogin(QObject* solicitante, QString login, QString nome, QString email, QString senha,
                      uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);
    void alterarSenha(QObject* solicitante, QString senhaAtual, QString senhaNova);
    void excluirLogin(QObject* solicitante, uint32_t logoid);
    void getLogins(QObject* solicitante);
    void atualizarLogin(QObject* solicitante, uint32_t logoid, QString nome, QString email, QString senha,
                        uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);
    void associarLoginVeiculos(QObject* solicitante, uint32_t logoid, QList<uint32_t> lstVeioid);
    void getAssociacaoLoginVeiculo(QObject* solicitante, uint32_t logoid);
    void getConfTempoExp(QObject* solicitante);
    void setConfTempoExp(QObject* solicitante, uint32_t tempoGprs, uint32_t tempoSatelital, uint8_t gerarPopUp);
    void inserirGrupoComando(QObject* solicitante, uint32_t grcooid, QString grconome, QString grcoconfiguracao);
    void excluirGrupoComando(QObject* solicitante, uint32_t grcooid);
    void getGrupoComando(QObject* solicitante, uint32_t grcooid);
    void aplicarGrupoComando(QObject* solicitante, uint32_t grcooid, uint32_t veioid);
    void getLoginsRestricao(QObject* solicitante, uint32_t peroid);
    void getPerfilRestricao(QObject* solicitante);
    void getIpsRestricao(QObject* solicitante, uint32_t peroid);
    void insertUpdatePerfilRestracaoIP(QObject* solicitante, uint32_t codPerfil, QString nomePerfil,
                                       QList<QString> listaIps);
    void setLoginsRestricao(QObject* solicitante, uint32_t codPerfil, QList<uint32_t> listalogin);
    void removePerfilRestricao(QObject* solicitante, uint32_t peroid);
    void inserirGrupoVeiculos(QObject* solicitante, QString nome, uint64_t clioid);
    void carregarGrupoVeiculos(QObject* solicitante, uint64_t clioid);
    void carregarVeiculosGruposVeiculos(QObject* solicitande, uint32_t grupoId);
    void associarVeiculosGruposVeiculos(QObject* solicitante, uint32_t grupoId, QList<uint32_t> lstVeioid);
    void carregarVeiculosGruposVeiculosSelecionados(QObject* solicitande, uint32_t grupoId);
    void excluirGrupoVeiculos(QObject* solicitante, uint32_t grupoId);
    void checkLoginsAntesDeExcluir(QObject* solicitante, uint32_t grupoId);
    void atualizarGrupoVeiculos(QObject* solicitante, QString nome, uint64_t grupoId);
    void carregarGrupoVeiculosLogin(QObject* solicitante, uint64_t logoid);
    void carregarGrupoVeiculosSelecionadosLogin(QObject* solicitante, uint64_t logoid);
    void associarGruposVeiculosLogin(QObject* solicitante, uint32_t logoid, QList<uint32_t> lstGrupos);
    void carregarFilhosGruposVeiculos(QObject* solicitande, uint32_t grupoId, uint32_t index, uint32_t selecionados);
    // The user configuration (code 423) from the chosen language and zone (RegiaoIdioma).
    void setUserConfigs(QObject* solicitante);

    // Request operations: drivers (requests/tcpclient_motoristas.cpp)
    void getFiltrosMotorista(QObject* solicitante);
    void associarMotoristasVeiculo(QObject* solicitante, uint32_t veioid, QList<uint32_t> lstIds);
    void desassociarMotoristasVeiculo(QObject* solicitante, uint32_t veioid);
    void excluirCadastroMotorista(QObject* solicitante, uint32_t motooid);
    void getFiliais(QObject* solicitante);
    void getGrupoMotoristas(QObject* solicitante);
    void getMotorista(QObject* solicitante, uint32_t veioid, uint32_t motologin);
    void getMotoristasEmbarcados(QObject* solicitante, uint32_t veioid);
    void inserirAtualizarMotorista(QObject* solicitante, uint32_t motooid, QString motonome, uint8_t mototp_mot,
                                   QString motodt_contratacao, uint8_t mototp_chave, QString motochave,
                                   QString mototp_cnh, QString motodt_cnhvenc, QString motofone, QString motocel,
                                   uint32_t motofilioid, uint32_t motomogroid, uint64_t motochaveirooid,
                                   uint32_t motologin, uint32_t motosenha, uint32_t tam_motofoto, QByteArray motofoto,
                                   uint8_t motoGenerico, uint32_t motopaisid, uint32_t inativacao);
    void getDetalheMotorista(QObject* solicitante, uint32_t motooid);
    void getListaMotoristas(QObject* solicitante);

    // Request operations: driver groups, absences and justifications
    // (requests/tcpclient_gruposmotoristas.cpp)
    void carregarJustificativas(QObject* solicitante);
    void atualizaJustificativas(QObject* solicitante, int32_t justidicativa, QString nome);
    void apagaJustificativas(QObject* solicitante, int32_t justidicativa);
    void getJustificativasAusencia(QObject* solicitante);
    void salvarEditarExcluirAusencia(QObject* solicitante, int32_t idAusencia, int32_t idMotorista,
                                     int32_t justAusencia, int32_t tipo, QDate dtInicial, QDate dtFinal);
    void getAusencias(QObject* solicitante, int32_t idmotorista, QDate dtInicial, QDate dtFinal);
    void salvarEditarGrupoMotorista(QObject* solicitante, int32_t idcliente, int32_t idgrupo, QString descricao,
                                    QDateTime data);
    void excluirGrupoMotorista(QObject* solicitante, int32_t idcliente, int32_t grupo, QDateTime data);
    void getMotoristaGrupo(QObject* solicitante, int32_t idgrupo, int32_t idcliente);
    void getDadosMotoristas(QObject* solicitante);
    void setGrupoMotorista(QObject* solicitante, uint32_t motooid, uint32_t idGrupoOLD, uint32_t idGrupoNEW);
    void getTDRegras(QObject* solicitante);
    void carregarGrupoVeiculosRegra1(QObject* solicitante, int32_t regraid);
    void carregarGrupoVeiculosRegra2(QObject* solicitante, int32_t regraid);
    void insertGrupoRegra(QObject* solicitante, int32_t regraid, int32_t idmoto);

    // Request operations: driving-time rules, event types and time clock
    // (requests/tcpclient_tempodirecao.cpp)
    void getTiposTempoDirecao(QObject* solicitante);
    void setTipoTempoDirecaoMacroKx71(QObject* solicitante, int macroId, int tipo);
    void insereRegraTempoDirecao(QObject* solicitante, int acao, stTempoDirecaoRegra* regra);
    void excluirRegraTempoDirecao(QObject* solicitante, int acao, stTempoDirecaoRegra* regra);
    void getTempoDirecaoRegras(QObject* solicitante);
    void buscaMacroAjusteTempoDirecao(QObject* solicitante, int32_t motorista, QDateTime inicial, QDateTime final);
    void atualizaMacroAjuste(QObject* solicitante, int32_t origem, int32_t idMacro, QDateTime data_macro,
                             int32_t motorista, int32_t veiculo, int32_t tipo_tempo_direcao, int32_t justificativa);
    void insereMacroAjuste(QObject* solicitante, QDateTime data_macro, int32_t motorista, int32_t veiculo,
                           int32_t tipo_tempo_direcao, int32_t justificativa);
    void excluirMacroAjuste(QObject* solicitante, int32_t origem, int32_t idMacro, int32_t justificativa);
    void alteraRegraTempoDirecao(QObject* solicitante, int acao, stTempoDirecaoRegra* regra);
    void alteraRegraTempoDirecaoAtiva(QObject* solicitante, stTempoDirecaoRegra* regra);

    // Request operations: holidays, scheduled routines and generated reports
    // (requests/tcpclient_feriados.cpp)
    void getGruposFeriados(QObject* solicitante);
    void getFeriados(QObject* solicitante);
    void insereAtualizaGrupoFeriado(QObject* solicitante, int acao, int id, QString nome,
                                    QList<stFeriado>* feriados);
    void getRelatoriosTDgerados(QObject* solicitante);
    void inserirAtualizaRotinaAgendada(QObject* solicitante, int acao, stRotinaAgendada* rotina);
    void getRotinasAgendadas(QObject* solicitante);
    void logDtDownload(QObject* solicitante, uint32_t tdroid);

    // Request operations: reports (requests/tcpclient_relatorios.cpp). 106, 124, 386 and
    // at times 144 go out on the temporary report connection.
    void relatorioPosicoes(QObject* solicitante, uint32_t veioid, QString dtIni, QString dtFim, uint16_t quantidade);
    void relatorioMensagens(QObject* solicitante, uint32_t veioid, QString dtIni, QString dtFim, uint16_t quantidade);
    void relatorioOperacao(QObject* solicitante, uint32_t veioid, QString dtIni, QString dtFim, uint16_t quantidade);
    void relatorioLoginOnline(QObject* solicitante);
    void getGrupoAtual(QObject* solicitante, uint32_t veioid);
    void getMapaEndereco(QObject* solicitante, QString uf, QString cidade, QString rua, uint32_t cep);
    void getRelatorio2(QObject* solicitante, uint32_t reloid, uint32_t veioid, QString strV, QStringList strlValores,
                       uint8_t reltipo);
    void getUltimaImagem(QObject* solicitante, uint32_t veioid, uint32_t id_imagem);
    void requisitarImagem(QObject* solicitante, uint32_t veioid, uint32_t idImagem, uint8_t nrImagens, uint8_t delay,
                          uint8_t resolucao, uint8_t nrcamera, uint8_t envioImediato);
    void getListaPosImagem(QObject* solicitante, uint32_t veioid, QString dataInicial, QString dataFinal,
                           uint32_t quantidade);
    // The request's ticket, or -1 when it was not sent.
    int getMapaImagem(QObject* solicitante, double latitude, double longitude, uint64_t zoom, int width, int height);

    // Request operations: spoken route guidance and phrases (requests/tcpclient_rotograma.cpp)
    void iuGrupoRotograma(QObject* solicitante, uint16_t comando, uint32_t id, uint32_t idLayout, QString nome,
                          uint32_t regra);
    void embarqueLayoutRotograma(QObject* solicitante, uint16_t comando, uint32_t layoutId, QList<uint32_t> veioids);
    void getInfoSemParametro(QObject* solicitante, uint16_t comando);
    void setAcoesRotograma(QObject* solicitante, uint32_t idGrupo, acoesEmbarcadas& ae);
    void iuLayoutRotograma(QObject* solicitante, uint16_t comando, uint32_t id, QString nome);
    void associarPontoAreaGrupoRotograma(QObject* solicitante, uint32_t grupoid, QList<uint32_t> lstPontos,
                                         QList<uint32_t> lstAreasYmr, QList<uint32_t> lstAreas,
                                         QList<uint32_t> lstAreasCircular);
    void carregaFrases(QObject* solicitante, QString status);
    void atualizaFrases(QObject* solicitante, int32_t id, QString status, QString titulo, QString frase);
    void apagaFrases(QObject* solicitante, int32_t id);
    void getAreaSetas(QObject* solicitante, uint32_t areaiod, uint8_t areaType);
    void inserirAtualizarSeta(QObject* solicitante, uint32_t idArea, uint8_t tipoArea, QList<areaSeta>& setas);
    void getRotogramaEmbarque(QObject* solicitante, uint32_t idLayout);
    void autenticacaoAreaSetas(QObject* solicitante);
    void getLayoutRotograma(QObject* solicitante, int32_t idGerenciadora, int32_t idCliente);

    // Request operations: embedded routes (requests/tcpclient_rotasembarcadas.cpp)
    void getRotasEmbarcadas(QObject* solicitante, uint32_t idRota);
    void delRotasEmbarcadas(QObject* solicitante, uint32_t idRota);
    // rtenome: the name in the workstation's 8-bit encoding, in a zeroed 512-byte field.
    void setRotasEmbarcadas(QObject* solicitante, uint32_t idRota, char* rtenome, uint32_t rtetolerancia,
                            uint8_t rtereacao, uint8_t rtedisponivel);
    void embarcarRota(QObject* solicitante, uint32_t rtoid, QList<uint32_t> lstVeioid);
    void desembarcarRota(QObject* solicitante, uint32_t rtoid, QList<uint32_t> lstVeioid);
    // ==== end of administration, drivers, driving time, reports and guidance ====

public:
    // The panic-test list of the given vehicle ids (the slot sends the cache's).
    int enviarListaPanicoTeste(QObject* solicitante, const QList<uint32_t>& veioids);
    // The user configuration (code 423) with the given language id and time-zone id.
    // The slot setUserConfigs(QObject* solicitante) reads both from the holder of the
    // chosen language and zone (RegiaoIdioma) and calls this.
    void enviarUserConfigs(QObject* solicitante, uint16_t idIdioma, const QString& timeZone);

    // Actuator and safe-mode state tables: rows of (id, state), read in row order up to
    // the first row whose id is 0. Reached through setAtuador, setModoSeguroEntrada and
    // setModoSeguroSaida (moc cannot carry the table type).
    static constexpr int LINHAS_TABELA_ESTADOS = 256;
    void setAtuadores(QObject* solicitante, uint32_t veioid, const uint8_t atuador_estado[256][2]);
    void setModoSeguroEntradas(QObject* solicitante, uint32_t veioid, const uint8_t atuador_estado[256][2]);
    void setModoSeguroSaidas(QObject* solicitante, uint32_t veioid, const uint8_t atuador_estado[256][2]);

    // ==== Connecting without a wait (link/tcpclient_conexao.cpp) ====
    // Longest wait of conectar() for the connection (ESPERA_CONEXAO; tests shorten it). The
    // default applies to connections whose own limit was not set.
    void setEsperaConexao(int ms) { esperaConexao = ms > 0 ? ms : 0; }
    int getEsperaConexao() const;
    static void setEsperaConexaoPadrao(int ms);
    // True from conectar() until the connection is up or the attempt failed.
    bool isConectando() const { return conectando; }

private:
    // ==== Administration, drivers, driving time, reports and guidance ==========
    // Builder entries 81 and 82 of executarComando.
    int construirRelatorioLoginOnline(QObject* solicitante, uint16_t comando, uint32_t veioid);
    int construirGrupoAtual(QObject* solicitante, uint16_t comando, uint32_t veioid);
    // The rule record of codes 418 and 436 (comAtiva: the active flag at index 12).
    void enviarRegraTempoDirecao(QObject* solicitante, uint16_t codigo, int acao, const stTempoDirecaoRegra& regra,
                                 bool comAtiva);
    // Zeroes the request buffer after a frame that carried a password.
    void esquecerQuadro();
    // Second half of enviarComando: the block of n bytes is already after the head in
    // the request buffer; takes the ticket, writes the head and sends.
    int enviarQuadroMontado(QObject* solicitante, uint16_t codigo, const QVariant& contexto, int n,
                            qint64* escritos = nullptr, qint64* tamanho = nullptr);
    // ==== end of administration, drivers, driving time, reports and guidance ====

    int stub_comando(QObject* solicitante, uint16_t comando, uint32_t veioid);
    void preencherConstrutores();
    void ligarCadeiaLogin();
    // Runs the handler of one whole frame held at the read position; false when the frame
    // was refused without running it.
    bool despachar(uint8_t tipoQuadro, uint16_t codigo, uint16_t ticket);
    // Receive buffer of the connection: bytes taken from the socket, decoded only as whole
    // frames.
    void puxarEntrada();
    void limparEntrada();
    // A frame that cannot be measured: dropped up to the next place where a frame can
    // start. False when more bytes are needed to tell.
    void ressincronizar(const char* motivo);
    bool candidatoQuadro(qint64 pos, bool* incompleto, qint64* tamanho = nullptr);
    // True when whole frames, from some place after inicio, run to the end of what is held.
    bool cadeiaAteOFim(qint64 inicio);
    void prazoEsgotado();
    void continuarRecepcao();
    void conexaoEncerrada();
    void decodificarResto();
    void zerarRequisicao(size_t tamanho);
    // Frames of the state tables and of the vehicle-id arrays (request files).
    void enviarTabelaEstados(QObject* solicitante, uint16_t codigo, uint32_t veioid, const uint8_t tabela[256][2]);
    // A table of one row (id, state) followed by the end mark.
    static void tabelaDeUmaLinha(uint8_t tabela[256][2], uint8_t id, uint8_t estado);
    int montarArrayIds(QByteArray& buffer, const QList<uint32_t>& ids);
    // After a write that did not take every byte: the connection is dropped and the
    // request reported like one on a closed connection.
    bool escritaCompleta(uint16_t codigo, qint64 escritos, qint64 esperado);
    qint64 blocoDisponivel();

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
    // A pass of the main loop is dispatching: a handler may leave the rest for later.
    bool fatiasPermitidas = false;
    int fatiaRecepcao = FATIA_RECEPCAO_MS;
    QElapsedTimer relogioFatia;
    // The answer decoded in slices: its rest, its frame's end in entrada and its code.
    std::unique_ptr<Continuacao> continuacao;
    qint64 fimContinuacao = -1;
    uint16_t codigoContinuacao = 0;
    uint16_t ticketContinuacao = 0;
    uint8_t tipoContinuacao = 0;
    // One more slice of the answer being decoded in slices; false while it wants more.
    bool continuarFatiado();
    // Drops the answer decoded in slices; soltar: unfinished, let go by the connection.
    void descartarContinuacao(bool soltar = true);
    bool excluirAoTerminar = false;
    bool continuacaoAgendada = false;
    bool entradaDescartada = false;
    QByteArray entrada;
    qint64 posEntrada = 0;
    // End of the frame being decoded in entrada; -1 outside the receive loop.
    qint64 fimQuadro = -1;
    // Bytes entrada must hold before the frame at posEntrada is measured again.
    qint64 precisaEntrada = 0;
    QTimer* timerPrazo = nullptr;
    QTimer* timerContinuacao = nullptr;
    int prazoQuadro = PRAZO_QUADRO;
    // Requests sent on this connection and not yet answered: the code of each ticket.
    // Tickets are 16 bits: one slot each, looked up at every answer without hashing.
    class TicketsPendentes
    {
    public:
        void insert(uint16_t ticket, uint16_t codigo)
        {
            if (codigos.empty())
                codigos.assign(1 << 16, NENHUM);
            codigos[ticket] = codigo;
        }
        uint16_t value(uint16_t ticket, uint16_t padrao) const
        {
            const uint16_t c = codigos.empty() ? NENHUM : codigos[ticket];
            return c == NENHUM ? padrao : c;
        }
        void remove(uint16_t ticket)
        {
            if (!codigos.empty())
                codigos[ticket] = NENHUM;
        }
        void clear() { codigos.clear(); }
        QList<uint16_t> tickets() const
        {
            QList<uint16_t> t;
            for (size_t i = 0; i < codigos.size(); ++i)
                if (codigos[i] != NENHUM)
                    t.append(static_cast<uint16_t>(i));
            return t;
        }

    private:
        static constexpr uint16_t NENHUM = 0xFFFF;
        std::vector<uint16_t> codigos;
    };
    TicketsPendentes pendentes;
    // Writes waiting behind route records: records from `proximo` on, or plain bytes.
    struct EscritaPendente
    {
        uint16_t codigo = 0;
        QList<ponto> pontos;
        int proximo = 0;
        QByteArray bytes;
    };
    QList<EscritaPendente> escritasPendentes;
    qint64 bytesPendentes = 0;
    QByteArray blocoRegistros;
    bool escrevendoPendentes = false;
    // Bytes the socket has taken so far (its buffer included), and the watched requests by
    // the count at which their last byte has left that buffer.
    struct EntregaVigiada
    {
        qint64 fim = 0;
        QPointer<QObject> solicitante;
        uint16_t codigo = 0;
    };
    qint64 bytesAceitos = 0;
    QList<EntregaVigiada> entregasVigiadas;
    // The request just written (its ticket taken) is told by comandoEntregue.
    void vigiarEntrega(QObject* solicitante, uint16_t codigo);
    void verificarEntregas();
    void perderEntregas();
    quint64 quadrosDescartados = 0;
    quint64 eventosDescartados = 0;
    quint64 respostasSemPedido = 0;
    bool respostasAvulsasAceitas = false;
    std::function<QDateTime()> relogio;

    // Link watch.
    static constexpr int TICK_ENLACE_MS = 1000;
    // A backlog longer than this much work is shown.
    static constexpr int LIMITE_ATRASO_MS = 2000;
    qint64 agoraEnlace() const;
    void iniciarEnlace();
    void ligarSondas();
    void armarPrazo();
    // Where the deadline of the frame at the read position counts from: its first byte or
    // its last progress, the later.
    qint64 inicioPrazo() const;
    // The answer at the read position, incomplete past the waiting limit with a whole answer
    // to another waiting request behind its start and its own bytes stopped for as long, is
    // given up: its request told, the read position moved to that answer. False when nothing
    // was done.
    bool abandonarRespostaDanificada();
    void avisarAbandono(uint16_t ticket, uint16_t codigo, uint32_t veioid, bool danificada, int segundos);
    void anotarQuadroLido();
    // Request sent or answered: the watch of unanswered requests follows.
    void anotarPedido(uint16_t ticket);
    void esquecerPedido(uint16_t ticket);
    // Tells the cache's record of unanswered writes how the request of ticket ended.
    void terminarGravacao(uint8_t tipoQuadro, uint16_t ticket, bool lida);
    qint64 pedidoMaisAntigo();
    // Answers that may come with no request of this connection waiting (the login's,
    // and codes no request operation sends).
    static bool respostaSemPedidoAceita(uint16_t codigo);
    std::function<qint64()> relogioEnlace;
    QTimer* timerEnlace = nullptr;
    int limiteSilencio = LIMITE_SILENCIO;
    qint64 ultimoQuadro = -1;
    qint64 ultimoByte = -1;
    // When the bytes held and not yet decoded came: the count of bytes received at the end
    // of each read, and its time, oldest first.
    struct Chegada
    {
        quint64 fim = 0;
        qint64 quando = 0;
    };
    std::deque<Chegada> chegadas;
    // When the byte at pos in entrada came.
    qint64 chegadaDoByte(qint64 pos) const;
    // Send time of the latest request given up with no answer; -1 when none.
    qint64 abandonadoEnviado = -1;
    // First byte of the frame still incomplete at the read position; -1 when none.
    qint64 quadroDesde = -1;
    // Frames decoded so far: an incomplete frame after a new one has a deadline of its own.
    quint64 quadrosLidos = 0;
    quint64 quadroDoPrazo = ~quint64(0);
    // Each request still watched, by ticket: its send time, put off while a frame before its
    // answer arrives (the part put off for the frame still arriving is taken back when that
    // frame turns out damaged), and its vehicle.
    struct PedidoVigiado
    {
        qint64 desde = 0;
        qint64 enviado = 0;
        qint64 adiamentoQuadro = 0;
        qint64 adiamentoDesfeito = 0;
        uint32_t veioid = 0;
    };
    QHash<uint16_t, PedidoVigiado> pedidosDesde;
    qint64 ultimaVerificacaoPedidos = -1;
    // The frame at the read position was waited for until t: the requests keep that time
    // (it completed and was taken) or lose it (given up as damaged, or refused once whole).
    void adiarPedidos(qint64 t);
    void confirmarAdiamento();
    void desfazerAdiamento();
    // Vehicle of the request being sent (enviarComandoVeiculo).
    uint32_t veiculoPedido = 0;
    quint64 pedidosAbandonados = 0;
    bool leituraForcada = false;
    // Progress of the frame at the read position: when it last grew by a whole parameter,
    // array or 64 KB of payload, its whole bytes then, and at its last measure.
    qint64 progressoDesde = -1;
    qint64 progressoQuadro = 0;
    qint64 completoMedido = -1;
    // Bytes after the read position already searched for a whole answer behind a damaged one.
    qint64 varridoRelativo = 0;
    // The loss was reported: nothing is reported again until the next connection.
    bool perdaTratada = false;
    QString causaPerda;
    quint64 bytesRecebidos = 0;
    supervisaoEnlace::Leitura leituraEnlace;

    // Occurrences, popups and notices held back while a burst is worked, whole frames in
    // arrival order; decoded after the vehicle and position events of each pass.
    std::deque<QByteArray> filaAtraso;
    bool emRajada = false;
    // Passes in a row that ran out of time with work still held; a burst starts at
    // PASSES_RAJADA of them.
    static constexpr int PASSES_RAJADA = 3;
    int passesCheios = 0;
    int atrasoMostrado = 0;
    // Average decoding time of one held event (µs), for the backlog's length in time.
    double mediaEventoUs = 0;
    bool despacharAtrasado();
    void avisarAtraso();
    static bool eventoAtrasavel(uint16_t codigo);
    // ==== Connecting without a wait (link/tcpclient_conexao.cpp) ====
    void iniciarEsperaConexao();
    void conexaoEstabelecida();
    void falhaAoConectar(QAbstractSocket::SocketError erro);
    void esperaConexaoEsgotada();
    QTimer* timerConexao = nullptr;
    // 0: the default limit.
    int esperaConexao = 0;
    bool conectando = false;
};

#endif // TCPCLIENT_H
