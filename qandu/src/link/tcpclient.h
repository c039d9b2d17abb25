#ifndef TCPCLIENT_H
#define TCPCLIENT_H

#include <QAuthenticator>
#include <QByteArray>
#include <QDateTime>
#include <QList>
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
    // also reported to the operator). escritos receives the write's result.
    int enviarComando(QObject* solicitante, uint16_t codigo, const QVariant& contexto, const char* formato,
                      std::initializer_list<ValorParam> valores, qint64* escritos = nullptr);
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

    // Request operations: reference points (requests/tcpclient_pontosreferencia.cpp)
    void getPontosReferencia(QObject* solicitante);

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

private:
    int stub_comando(QObject* solicitante, uint16_t comando, uint32_t veioid);
    void preencherConstrutores();
    void ligarCadeiaLogin();
    void despachar(uint8_t tipoQuadro, uint16_t codigo, uint16_t ticket);
    void zerarRequisicao(size_t tamanho);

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
