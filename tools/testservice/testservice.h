#ifndef TESTSERVICE_TESTSERVICE_H
#define TESTSERVICE_TESTSERVICE_H

// Test service: a stand-in for the tracking service on 127.0.0.1.
//
// Its frame reader and writer are its own; they share no code with the client's
// codec, so a misreading on one side shows up as a failed test.
//
// Typical use in a QtTest program:
//
//     testservice::ServicoTeste servico;
//     servico.setLogin("operador");
//     servico.setSenha("segredo");
//     QVERIFY(servico.iniciar());                  // any free port
//     servico.enfileirarResposta(368, testservice::Resposta::ack(
//         testservice::Bloco().u32(7).texto("Cliente")));
//     ... point the client at servico.porta() ...
//     testservice::Quadro q;
//     QVERIFY(servico.esperarQuadro('C', 368, 5000, &q));
//     QCOMPARE(q.ticket, ...);
//     servico.enviarEvento(servico.conexao(testservice::TipoConexao::Eventos), 5, bloco);
//
// With no script the login chain is answered from a generated fleet:
//
//     testservice::ServicoTeste servico;
//     servico.setVeiculos(5000);
//     servico.setSemente(7);
//     servico.setOcorrenciasPorVeiculo(4);       // 20,000 open occurrences
//     QVERIFY(servico.iniciar());
//     const testservice::Frota& frota = servico.frota();   // what the client must end up with
//     ... log the client in on servico.porta() ...
//     QList<testservice::Quadro> pedidos = servico.quadros('C');   // requests in arrival order
//     servico.iniciarEventos(20);                // live events on the event connection
//
// All integers on the wire are little-endian; texts are Latin-1.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QQueue>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <QDateTime>
#include <QElapsedTimer>

#include <functional>
#include <memory>

#include "cadastrosadmin.h"
#include "feriadosrotinas.h"
#include "frota.h"
#include "sorteio.h"

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace testservice {

class ArrayBloco;
struct CadastrosTeclado;
struct Cadastros;

// One parameter of a block: its index and its value bytes.
struct Parametro
{
    quint8 indice = 0;
    QByteArray valor;
};

// Parameter block: count (8 bits), then per parameter index (8 bits),
// length (16 bits) and the value.
class Bloco
{
public:
    // Builders append one parameter numbered after the last one (0 when empty).
    Bloco& vazio();                        // length 0
    Bloco& u8(quint8 v);
    Bloco& u16(quint16 v);
    Bloco& u32(quint32 v);
    Bloco& u64(quint64 v);
    Bloco& i16(qint16 v);
    Bloco& i32(qint32 v);
    Bloco& i64(qint64 v);
    Bloco& real(double v);                 // IEEE 754 binary64
    Bloco& texto(const QString& v);        // Latin-1, no terminator
    Bloco& textoUtf8(const QString& v);
    Bloco& bytes(const QByteArray& v);     // raw value, e.g. the 16-byte login identifier
    Bloco& array(const ArrayBloco& v);
    // Explicit index, for gaps, repeats and out-of-order blocks.
    Bloco& adicionar(quint8 indice, const QByteArray& valor);

    int quantidade() const { return m_parametros.size(); }
    const QList<Parametro>& parametros() const { return m_parametros; }
    bool contem(quint8 indice) const;
    // First parameter with this index; empty when absent.
    QByteArray valor(quint8 indice, bool* existe = nullptr) const;

    // Readers by index. ok is false when the index is absent or the value is
    // longer than the type; shorter values are zero-extended.
    quint8 lerU8(quint8 indice, bool* ok = nullptr) const;
    quint16 lerU16(quint8 indice, bool* ok = nullptr) const;
    quint32 lerU32(quint8 indice, bool* ok = nullptr) const;
    quint64 lerU64(quint8 indice, bool* ok = nullptr) const;
    double lerReal(quint8 indice, bool* ok = nullptr) const;   // exactly 8 bytes
    QString lerTexto(quint8 indice, bool* ok = nullptr) const; // Latin-1
    ArrayBloco lerArray(quint8 indice, bool* ok = nullptr, QString* erro = nullptr) const;

    // Empty when the block cannot be written: more than 255 parameters or a
    // value longer than 65535 bytes (see erro()).
    bool valido() const { return m_erro.isEmpty(); }
    QString erro() const { return m_erro; }
    QByteArray codificar() const;

    // Reads one block from the start of dados. Returns false when the bytes
    // end before the block does; *tamanho then is 0.
    static bool decodificar(const char* dados, qint64 disponivel, Bloco* saida, qint64* tamanho);
    static bool decodificar(const QByteArray& dados, Bloco* saida, qint64* tamanho = nullptr);

private:
    Bloco& anexar(const QByteArray& valor);
    QList<Parametro> m_parametros;
    QString m_erro;
};

// A list of records as one value: a one-parameter block holding the element
// count (01 00 02 00 nn nn when written here), then one block per element.
class ArrayBloco
{
public:
    ArrayBloco& adicionar(const Bloco& elemento);
    QList<Bloco> elementos;

    bool valido() const;
    QString erro() const;
    QByteArray codificar() const;   // empty when not valido()

    // Strict reading: block count 1, index 0, count length 1 to 4, every
    // element whole and no bytes left over.
    static bool decodificar(const QByteArray& valor, ArrayBloco* saida, QString* erro = nullptr);
};

enum class TipoConexao { Desconhecida, Principal, Eventos, Report };

// What the service does, on demand, with the login of an event connection.
enum class FalhaEventos { Nenhuma, Fechar, Recusar };

// Damage done to a frame the service writes (falhasquadros.cpp); names on the command
// line: flip, length, count, code, cut, double, freeze ("all" names the first six).
enum class TipoFalha {
    Inversao,     // one byte after the 5-byte header XORed with a non-zero value
    Comprimento,  // the 16-bit length of the block's first parameter changed
    Contagem,     // the block's 8-bit parameter count changed
    Codigo,       // the code changed to another one (an event code for 'E'), ticket kept
    Corte,        // only a prefix of the frame written
    Duplicacao,   // the frame written twice
    Congelamento, // the frame and every later write to its connection held for a while, the
                  // connection kept open, then written as they were (congelar())
};

// Frame faults. Once active, each frame written is damaged with probability
// probabilidade, the kind drawn from tipos with a generator started from semente.
struct OpcoesFalhas
{
    quint32 semente = 1;
    double probabilidade = 0.0;   // per frame, 0 to 1
    QList<TipoFalha> tipos;       // empty: no faults
    // Freeze: how long a connection is held. A freeze is drawn only while no connection is
    // held and twice this time has passed since the last one ended, and only on connections
    // of conexaoCongelamento (Desconhecida: any); alternando, on a principal and an event
    // connection in turn.
    int congelamentoMs = 15000;
    TipoConexao conexaoCongelamento = TipoConexao::Desconhecida;
    bool alternarCongelamento = false;
    bool ligadas() const { return probabilidade > 0.0 && !tipos.isEmpty(); }
};

// One fault injected into a written frame.
struct FalhaInjetada
{
    qint64 msDesdeInicio = 0;     // since the service started listening
    int conexao = -1;
    TipoConexao tipoConexao = TipoConexao::Desconhecida;
    char tipoQuadro = 0;          // type, code and ticket of the frame before the damage
    quint16 codigo = 0;
    quint16 ticket = 0;
    TipoFalha tipo = TipoFalha::Inversao;
    int posicao = -1;             // first byte changed; Corte: bytes written; Duplicacao, Congelamento: -1
    int duracaoMs = 0;            // Congelamento: how long the connection is held
};

QString nomeFalha(TipoFalha tipo);
// A comma list of names, or "all"; kept in TipoFalha's order without repeats.
// False with a message when a name is unknown or the list is empty.
bool lerTiposFalha(const QString& texto, QList<TipoFalha>* tipos, QString* erro = nullptr);
// One line of the --fault-log file: milliseconds, connection kind, frame type, code, ticket, kind;
// a freeze adds its length in milliseconds.
QString linhaFalha(const FalhaInjetada& falha);

// Kinds of live event; the value is the event code on the wire.
enum class TipoEventoVivo : quint16 {
    AtualizacaoCliente = 1,
    AtualizacaoVeiculo = 2,
    RemocaoCliente = 3,
    RemocaoVeiculo = 4,
    Posicao = 5,
    NovaOcorrencia = 6,
    AtualizacaoOcorrencia = 7,
    Popup = 8,
    Notificacao = 9,
};

// One event pushed to the client and its reply.
struct EventoEnviado
{
    quint64 sequencia = 0;      // from 1, in sending order
    int conexao = -1;
    quint16 codigo = 0;
    quint16 ticket = 0;
    char resposta = 0;          // 'A', 'N', or 0 while unanswered
    QString motivo;             // text of an 'N'
    // Milliseconds since the epoch: when its bytes were handed to the socket (0 while a
    // freeze or a burst being built holds them) and when its reply came.
    qint64 msEscrito = 0;
    qint64 msResposta = 0;
    // A new occurrence (code 6): its id and vehicle.
    quint64 ocooid = 0;
    quint32 veioid = 0;
};

// Events of a connection by what became of them. Kept apart from the list of events
// (which drops its oldest), so they hold for a whole run.
struct ContagemEventos
{
    int escritos = 0;     // bytes handed to the socket
    int retidos = 0;      // held by a freeze, not written yet
    int perdidos = 0;     // held when the connection closed: never written
    int confirmados = 0;  // 'A' under the event's ticket
    int recusados = 0;    // 'N' under the event's ticket
    int avulsas = 0;      // replies under no ticket waiting for one (a frame written twice...)
    int semResposta() const { return escritos - confirmados - recusados; }
};

// One frame received from the client, as recorded.
struct Quadro
{
    quint64 sequencia = 0;          // arrival order in the service, from 1
    int conexao = -1;               // connection id, from 1
    TipoConexao tipoConexao = TipoConexao::Desconhecida; // kind when it arrived
    char tipo = 0;                  // 'L', 'C', 'K', 'A', 'N', 'R' or the unknown byte
    quint16 codigo = 0;             // 'L': the fixed field after the type (1)
    quint16 ticket = 0;             // 'L': 0 (no ticket on the wire)
    QByteArray versao;              // 'L': the four version bytes
    quint16 pid = 0;                // 'R': login pid
    QByteArray identificador;       // 'R': 16-byte login identifier
    bool temBloco = false;          // 'L', 'C', 'K', 'N'
    Bloco bloco;
    QByteArray anexo;               // raw bytes written after the block of a 'C' frame
    QByteArray bruto;               // every byte of the frame as received
    QString erro;                   // why the frame is broken; empty when whole

    bool valido() const { return erro.isEmpty(); }
    QString descricao() const;      // short text for failure messages
};

// Frame writers (service to client).
QByteArray cabecalho(char tipo, quint16 codigo, quint16 ticket);
QByteArray quadroAck(quint16 codigo, quint16 ticket, const Bloco& bloco);      // empty if bloco invalid
QByteArray quadroAckSemBloco(quint16 codigo, quint16 ticket);                   // 5 bytes
QByteArray quadroNack(quint16 codigo, quint16 ticket, const QString& motivo);   // text at index 0
QByteArray quadroEvento(quint16 codigo, quint16 ticket, const Bloco& bloco);   // empty if bloco invalid
QByteArray quadroKeepAlive(quint16 ticket);                                     // 4B 00 00 tt tt 00

// Frame reader (client to service), over a growing buffer.
class LeitorQuadros
{
public:
    enum Resultado { Completo, Incompleto, Invalido };

    // Number of raw bytes that follow the block of a 'C' frame with this code;
    // negative when the block does not say. Default: the codes that send
    // records or a file after their frame (32, 44, 111, 220, 221, 267, 268).
    using TamanhoAnexo = std::function<qint64(const Bloco&)>;
    LeitorQuadros();
    void setTamanhoAnexo(quint16 codigo, TamanhoAnexo funcao);  // null removes
    static constexpr qint64 ANEXO_MAXIMO = 64 * 1024 * 1024;

    // Reads the frame at the start of buffer. Completo: *quadro filled and
    // *tamanho bytes used. Incompleto: wait for more bytes. Invalido: the
    // stream cannot be followed (unknown type, impossible trailer); *quadro
    // holds every buffered byte and the reason.
    Resultado ler(const QByteArray& buffer, Quadro* quadro, qint64* tamanho) const;

private:
    QHash<quint16, TamanhoAnexo> m_anexos;
};

// Answer to one request. Code and ticket default to the request's.
struct Resposta
{
    enum Tipo { Nenhuma, Ack, AckSemBloco, Nack, Bruto };
    Tipo tipo = Nenhuma;
    Bloco bloco;
    QString texto;
    QByteArray bytes;   // Bruto: the frame; Ack: the block already encoded, when not empty
    bool fecharDepois = false;
    int codigo = -1;   // -1: the request's code
    int ticket = -1;   // -1: the request's ticket

    static Resposta nenhuma();
    static Resposta ack(const Bloco& bloco = Bloco());     // 'A' + block (empty block = 00)
    static Resposta ackSemBloco();                         // 'A' + header only
    static Resposta nack(const QString& motivo);           // 'N' + text at index 0
    static Resposta bruto(const QByteArray& bytes);        // written as they are
    static Resposta fechar();                              // close the connection, write nothing

    Resposta& comCodigo(quint16 c) { codigo = c; return *this; }
    Resposta& comTicket(quint16 t) { ticket = t; return *this; }
    Resposta& fechando() { fecharDepois = true; return *this; }
};

// Command-line options of qandu-testservice.
struct OpcoesServico
{
    quint16 porta = 0;                // 0: any free port
    QString login = QStringLiteral("teste");
    QString senha = QStringLiteral("teste");
    int veiculos = 10;
    quint32 semente = 1;
    double eventosPorSegundo = 0.0;
    // Points of one more stored route, "Rota longa", a track logged once a second; 0: none.
    int pontosRotaLonga = 0;
    // Popups of the stream, apart from its drawn kinds: one a minute keeps a person
    // watching the fleet, not answering boxes.
    double popupsPorMinuto = 1.0;
    double ocorrenciasPorVeiculo = 3.0;
    QDateTime referencia;             // wall clock the fleet counts back from; invalid: referenciaPadrao()
    bool referenciaAgora = false;     // the fleet and the events take the current time instead
    QString tokenVideo;               // answer of the event-video token request; empty: left as set
    QString endpointVideo;
    // Map images over HTTP and the class values of the login answer.
    int portaMapa = -1;               // -1: no HTTP map server
    bool classesDefinidas = false;
    quint32 classeServidor = 0;
    quint32 classeLocal = 0;
    QString gravacao;                 // file that receives every frame as a line of hex; empty: none
    // Permission masks of the login answer: view, command, special.
    bool permissoesDefinidas = false;
    quint64 permissoes[3] = {0, 0, 0};
    // Vehicles of every group of the vehicle command menu added to the generated fleet.
    bool frotaComandos = false;
    // Route-drawing stand-in (desenhorotas.h); the fleet's first vehicles then take embedded routes.
    int portaDesenhoRotas = -1;       // -1: none
    QString certificadoDesenhoRotas;  // PEM files: https when both are given
    QString chaveDesenhoRotas;
    int statusRotaDesenho = 200;      // answer of GET "/router"
    // Frame faults after the login chain (ServicoTeste::setFalhas) and the file of their lines.
    OpcoesFalhas falhas;
    QString registroFalhas;           // empty: none
    // New occurrences written in one write on a session's event connection once its login
    // chain is answered (ServicoTeste::setRajadaAposCadeia); 0: none.
    int rajadaEventos = 0;
    QString registroEventos;          // file of linhaRegistroEventos() lines; empty: none
    // JSON file of the user configuration each login sent with 423, read at the start and
    // written at every 423, so a language chosen survives the service's restart; empty: kept
    // in memory only.
    QString configuracoesUsuario;
    // Bytes a second at which every connection's writes reach the socket, as a slow link
    // delivers them; 0: at once.
    qint64 taxaBytesPorSegundo = 0;
};
// Parses arguments (program name first). False with a message on bad input.
// --help and --version only set *pediuAjuda; printing is the caller's.
bool lerOpcoes(const QStringList& argumentos, OpcoesServico* opcoes, QString* erro,
               bool* pediuAjuda = nullptr);
QString textoAjuda();
// One line of the --record file: the connection kind, then the frame's bytes in hex.
QString linhaGravacao(const Quadro& quadro);
// "principal", "eventos", "report" or "desconhecida".
QString nomeConexao(TipoConexao tipo);
// Lines of the --events-log file, each led by milliseconds since the epoch:
//   T escrito CONEXAO TICKET CODIGO [OCOOID VEIOID]   bytes handed to the socket (code 6 names
//                                                     its occurrence and vehicle)
//   T resposta CONEXAO TICKET CODIGO A|N              the reply to that event
//   T avulsa CONEXAO TICKET CODIGO A|N                a reply no event waited for
//   T congelada CONEXAO TIPO MS / T descongelada CONEXAO BYTES
//   T login CONEXAO TIPO PID / T fechada CONEXAO PERDIDOS
//   T pedido CONEXAO TICKET CODIGO                    a 'C' or 'K' of a principal connection
QString linhaEventoEscrito(qint64 ms, const EventoEnviado& e);
QString linhaEventoRespondido(qint64 ms, const EventoEnviado& e);

// Time clock of a driver: one event (428) and one absence (435).
struct MacroPonto
{
    quint32 origem = 1;
    quint32 idMacro = 0;
    QString descricao;
    quint32 tipo = 0;
    QString data;            // "yyyy-MM-dd hh:mm:ss"
    quint32 veiculo = 0;
    quint32 justificativa = 0;
    QString placa;
};
struct AusenciaPonto
{
    quint32 id = 0;
    quint32 justificativa = 0;
    QString inicio;          // "yyyy-MM-dd"
    QString fim;
};

class ServicoTeste : public QObject
{
    Q_OBJECT
public:
    explicit ServicoTeste(QObject* parent = nullptr);
    ~ServicoTeste() override;

    // --- listening ---
    // Listens on 127.0.0.1 only; porta 0 picks a free port.
    bool iniciar(quint16 porta = 0);
    void parar();                     // closes every connection and the listener
    bool ativo() const;
    quint16 porta() const;            // the chosen port; 0 when not listening
    QString erroInicio() const;

    // --- login ---
    // An 'L' frame with pid 0 makes a principal connection and a new session
    // (pid from 1, 16-byte identifier from the seed); one with a session's pid
    // makes an event connection. Login (index 1) and password (index 2) must
    // match exactly as Latin-1 bytes. The answer is 'A', code 1, ticket 0 and
    // the eight parameters pid, message, three permission masks (all bits by
    // default), server class, local class, identifier; a refusal is 'N',
    // code 1, ticket 0 and a text. An 'R' frame with a session's pid and
    // identifier makes a report connection and gets 'A' 85 with its ticket and
    // no block; otherwise 'N' 85. The kind is set by the frame, even when the
    // login is then refused.
    void setOpcoes(const OpcoesServico& opcoes);
    OpcoesServico opcoes() const { return m_opcoes; }
    void setLogin(const QString& login) { m_opcoes.login = login; }
    void setSenha(const QString& senha) { m_opcoes.senha = senha; }
    // Values carried by an accepted login's answer.
    void setMensagemLogin(const QString& mensagem) { m_mensagemLogin = mensagem; }
    void setPermissoes(quint64 visualizacao, quint64 comando, quint64 especial);
    void setClasses(quint32 servidor, quint32 local);
    // Text of a refusal for wrong credentials (default "Login ou senha incorretos.").
    void setTextoLoginRecusado(const QString& texto) { m_textoRecusa = texto; }
    QString textoLoginRecusado() const { return m_textoRecusa; }
    // Pid and identifier of the last accepted principal login; 0 / empty before.
    quint16 pidSessao() const { return m_pidSessao; }
    QByteArray identificadorSessao() const { return m_identificadorSessao; }

    // --- generated fleet ---
    // Made on first use from the options (vehicles, seed, occurrences per
    // vehicle, reference time); changing one of them makes a new fleet.
    // Live events change the fleet as they go out, so it always holds what
    // the client was told.
    void setVeiculos(int n);
    void setSemente(quint32 s);
    void setOcorrenciasPorVeiculo(double media);
    void setReferencia(const QDateTime& horario);   // wall clock of the service zone, held as UTC
    const Frota& frota();
    // Time clock per driver: generated on first use (a month of events around the first
    // asked period); tests may replace them. 429 and 430 change the events, 434 the absences.
    QVector<MacroPonto>& pontoMacros(quint32 motorista);
    QVector<AusenciaPonto>& pontoAusencias(quint32 motorista);
    void setFrota(const Frota& frota);              // replaces the generated fleet
    // Elements per array in bulk answers (0, the default: as many as fit).
    void setElementosPorArray(int n);

    // --- login chain answered from the fleet ---
    // On by default: a request with no script of its own (queue, callback or
    // default callback) whose code is in codigosFrota() is answered from the
    // fleet; a request of the table of request formats (formatos.h) that is
    // broken is refused with the reason, one whose answer is the client's plain
    // acknowledgement gets 'A' with an empty block, one the client reads no block of
    // (349, 366, 418) 'A' and the header alone; others get nothing.
    void setRespostasFrota(bool sim) { m_respostasFrota = sim; }
    bool respostasFrota() const { return m_respostasFrota; }
    static QList<quint16> codigosFrota();
    // The fleet's answer to a request; empty for other codes.
    QList<Resposta> respostaFrota(const Quadro& pedido);
    // Answers of reports (also 124 on a report connection), panic tests, images,
    // equipment passwords and the map (respostas_relatorios.cpp);
    // empty for other codes.
    QList<Resposta> respostaRelatorios(const Quadro& pedido);
    void setPosicoesRelatorio(int n) { m_posicoesRelatorio = qMax(0, n); }   // 15, default 20
    // Paged HTML reports of 124 on a report connection (respostas_relatoriopaginado.cpp):
    // a report id given a page count answers with that many zero-ended pages; the server
    // log kinds 27, 28, 29, 30 and 46 with one page listing the values received.
    void setPaginasRelatorio(quint32 reloid, int paginas) { m_paginasRelatorio[reloid] = qMax(0, paginas); }
    QList<Resposta> respostaRelatorioPaginado(const Quadro& pedido);
    // Answers of the keypad layouts, Kx71 macros and sequences, Wrp8 keyboards and
    // embedded actions (respostas_teclados.cpp); empty for other codes. The registers
    // are made from the fleet's seed on first use and change with the requests.
    QList<Resposta> respostaTeclados(const Quadro& pedido);
    CadastrosTeclado& teclados();
    // Answers of the customer's registers (rules, routes, areas, points, groups, Ymr and
    // circular areas, web-map access, route guidance, embedded routes) from registers
    // made from the fleet; inserts, updates and deletes change them
    // (respostas_cadastros.cpp). Empty for other codes.
    QList<Resposta> respostaCadastros(const Quadro& pedido);
    Cadastros& cadastros();
    // Values of the small answers.
    void setLoginGerenciadora(bool sim) { m_gerenciadora = sim; }         // 338, default no
    void setChatAutorizado(bool sim) { m_chat = sim; }                    // 345, default yes
    void setContexto(quint16 contexto) { m_contexto = contexto; }         // 450, default 0
    // 422 answers each login the language and zone of its last 423; a login that sent none
    // gets these (default 1, "0": nothing kept).
    void setConfiguracaoUsuario(quint16 idioma, const QString& fuso);
    struct ConfiguracaoUsuario
    {
        quint16 idioma = 1;
        QString fuso;
    };
    // What the login's last 423 sent; false when it sent none.
    bool configuracaoGuardada(const QString& login, ConfiguracaoUsuario* configuracao = nullptr) const;
    void setTokenVideo(const QString& token, const QString& tipo, quint32 expira, const QString& endpoint);
    // Vehicle window (respostas_veiculo.cpp): the inhibited device ids that 131 answers for a
    // vehicle (none unless set; an empty list clears); 37 is accepted and its status comes
    // back as an occurrence-update event. Empty for other codes.
    void setDispositivosInibidos(quint32 veioid, const QList<quint32>& ids);
    QList<Resposta> respostaVeiculo(const Quadro& pedido);

    // --- registers of drivers, driving time and administration (respostas_administracao.cpp) ---
    // Made from the fleet on first use (again when the fleet changes); the requests that
    // insert, update or delete change them.
    CadastrosAdmin& cadastrosAdmin();
    // The registers' answer to a request; empty for other codes.
    QList<Resposta> respostaAdministracao(const Quadro& pedido);
    // Driver register: drivers, branches, driver groups and group membership.
    QList<Resposta> respostaMotoristas(const Quadro& pedido);
    // Driving-time rules (respostas_tempodirecao2.cpp): 418, 420, 436, 442 and 465.
    QList<Resposta> respostaRegrasTempoDirecao(const Quadro& pedido);
    // Holiday tables, routines and generated reports (respostas_feriados.cpp): 347 and 348
    // from cadastrosAdmin(), 349 stores by acao, 350, 366 stores by acao, 367 and 451.
    QList<Resposta> respostaFeriadosRotinas(const Quadro& pedido);
    QVector<RotinaTD>& rotinasTD();
    QVector<RelatorioTD>& relatoriosTD();
    // Time clock: 428 to 430, 433 to 435.
    QList<Resposta> respostaPonto(const Quadro& pedido);
    // Settings kept for the operator (respostas_configuracao.cpp): the command expiry
    // (125, answered only once a test set it; 126 keeps what the client sends), the
    // special mask (259), the user configuration (423), the usage record (449) and the IP
    // profiles of cadastrosAdmin() (371 to 376). With an administrator set, 259 and 371 to
    // 376 are refused for any other login; empty for other codes.
    void setTempoExpiracao(quint32 gprs, quint32 satelital, quint8 gerarPopUp);
    void setAdministrador(const QString& login) { m_administrador = login; }
    QList<Resposta> respostaConfiguracao(const Quadro& pedido);
    // --- image report and password change (respostas_imagens.cpp) ---
    // Once a test set the list text, 163 answers with it as it is (not XML, text before
    // "<" and all), 144 with a generated PNG of LARGURA_IMAGEM x ALTURA_IMAGEM and the date
    // of the list's "linha" whose imagemref is the image asked for ("dd/MM/yyyy hh:mm:ss";
    // empty when none), 145 with the code set (default 1) and the image's id; 112 with the
    // name set for a point. Empty for other codes or before a test set them. With the command
    // fleet and no list set, 163 answers a sample of three positions in the asked period (the
    // second near a point no login caches, whose name 112 gives; the third's image only on the
    // vehicle) and 144, 145 and 112 answer for it.
    static constexpr int LARGURA_IMAGEM = 64;
    static constexpr int ALTURA_IMAGEM = 48;
    void setListaImagens(const QByteArray& texto);
    void setRespostaRequisicaoImagem(quint8 resposta) { m_respostaRequisicaoImagem = resposta; }
    void setNomePonto(quint32 poreoid, const QString& nome) { m_nomesPontos[poreoid] = nome; }
    QList<Resposta> respostaImagens(const Quadro& pedido);
    // 60: accepted when the current password (index 0) is the logged-in one's, which then
    // becomes the new one (index 1); otherwise 'N'.
    QList<Resposta> respostaAlterarSenha(const Quadro& pedido);
    // Conclusion of a notice (384, respostas_notificacoes.cpp): an open notice of the fleet is
    // marked concluded by the login, acknowledged, and its removal pushed as event 9 with the
    // negated id; other ids are refused. Empty for other codes.
    QList<Resposta> respostaNotificacoes(const Quadro& pedido);
    // Security screens of the vehicle window (respostas_seguranca.cpp): the default driver's
    // last passwords (319) of a vehicle given its own with setSenhasMotoristaPadrao. Empty
    // otherwise (the administration answer then holds); a queued answer replaces it.
    QList<Resposta> respostaSeguranca(const Quadro& pedido);
    // The default driver's passwords that 319 answers for a vehicle (an empty list: none).
    void setSenhasMotoristaPadrao(quint32 veioid, const QList<quint32>& senhas) { m_senhasPadrao[veioid] = senhas; }
    // Drivers embarked per vehicle (respostas_embarque.cpp): 222 answers the status element
    // and the vehicle's drivers (a vehicle never set holds the first two drivers of its
    // customer); 180 replaces the vehicle's list with the ids sent (parameter 1), 181 empties
    // it; both answer the kind set for the vehicle (0 unless set) or, with a refusal set, are
    // refused and change nothing. 178 answers the driver types and login types, each joined
    // by "$|$". Empty for other codes.
    QList<Resposta> respostaEmbarque(const Quadro& pedido);
    QList<quint32> motoristasEmbarcados(quint32 veioid);
    void setMotoristasEmbarcados(quint32 veioid, const QList<quint32>& ids) { m_embarcados[veioid] = ids; }
    void setTipoEmbarque(quint32 veioid, quint32 tipo) { m_tiposEmbarque[veioid] = tipo; }
    void setRecusaEmbarque(quint32 veioid, const QString& texto);   // empty: accepted again
    void setFiltrosMotorista(const QStringList& tipos, const QStringList& logins);

    // --- live events ---
    // Events go to the newest open event connection, as 'E' frames; the
    // client's 'A' and 'N' replies are matched to them by connection and ticket.
    void setEventosPorSegundo(double r);            // applies at once while running
    // Starts the stream at r events per second (-1: the options' rate). False
    // when the rate is not above 0. Ticks with no event connection send nothing.
    bool iniciarEventos(double porSegundo = -1);
    void pararEventos();
    bool eventosAtivos() const;
    // Share of a kind in the stream (defaults: positions 60, new occurrences
    // 10, occurrence updates 10, customers 3, vehicles 5, popups 0, notices 8,
    // removals 0).
    void definirPesoEvento(TipoEventoVivo tipo, int peso);
    // Popups sent at their own rate while the stream runs, counted like the
    // stream's from when a client listens (0: none but the drawn ones).
    void setPopupsPorMinuto(double r);
    // One event of the kind drawn from the fleet. Returns the ticket, or -1
    // when no event connection is open. A kind the fleet cannot give (an
    // update with no occurrence left) falls back to a new occurrence or a popup.
    int enviarEventoFrota(TipoEventoVivo tipo);
    // Events with given contents; the fleet takes the change when sent.
    int enviarPosicao(const PosicaoFrota& p);
    int enviarNovaOcorrencia(OcorrenciaFrota o);    // id 0 takes the fleet's next id
    int enviarAtualizacaoOcorrencia(const AtualizacaoOcorrencia& a);
    int enviarCliente(const ClienteFrota& c);       // texts in UTF-8
    int enviarVeiculo(const VeiculoFrota& v);
    int enviarRemocaoCliente(quint32 clioid);       // its vehicles leave the fleet too
    int enviarRemocaoVeiculo(quint32 veioid, quint32 segundoId = 0);
    int enviarPopup(const QString& texto);
    int enviarNotificacao(const NotificacaoFrota& n);   // id 0 or below: removal of -id
    // New occurrences drawn from the fleet (as enviarEventoFrota) written in one write on the
    // newest event connection; returns how many, or -1 when no event connection is open.
    // Frame faults take each frame of the write on its own.
    int enviarRajadaOcorrencias(int n);
    // A burst of n new occurrences on a session's event connection once its login chain is
    // answered (see codigosFimCadeia()), once per session; 0 turns it off.
    void setRajadaAposCadeia(int n) { m_opcoes.rajadaEventos = qMax(0, n); }
    QList<EventoEnviado> eventosEnviados() const { return m_eventos; }
    int eventosSemResposta() const { return m_eventosSemResposta; }
    // What became of the events of a connection (-1: of every connection) since the start
    // or limparEventosEnviados(). Replies are matched by connection and ticket: a reply
    // under a changed code still answers its event.
    ContagemEventos contagemEventos(int conexao = -1) const;
    void limparEventosEnviados();
    // Waits until every event sent so far has its reply.
    bool esperarRespostasEventos(int timeoutMs);

    // --- paced writes (taxa.cpp) ---
    // Every connection's bytes go out at this many bytes a second, in order, from a timer of
    // the event loop (nothing waits); 0, the default, writes at once. Applies to bytes written
    // from now on; a close waits for the bytes still paced.
    void setTaxa(qint64 bytesPorSegundo);
    qint64 taxa() const { return m_opcoes.taxaBytesPorSegundo; }
    // Bytes of the connection not yet handed to the socket.
    int bytesPorTaxa(int conexao) const;

    // --- behaviour ---
    // Answer each client keep-alive with 4B 00 00 tt tt 00 (default true).
    void setResponderKeepAlive(bool sim) { m_responderKeepAlive = sim; }
    // Close a connection whose stream cannot be followed (default true);
    // otherwise the buffered bytes are dropped and reading goes on.
    void setFecharEmQuadroInvalido(bool sim) { m_fecharEmInvalido = sim; }
    LeitorQuadros& leitor() { return m_leitor; }

    // --- failures on demand (falhas.cpp) ---
    // The next event-connection logins are closed without an answer or refused.
    void setFalhaEventos(FalhaEventos falha) { m_falhaEventos = falha; }
    FalhaEventos falhaEventos() const { return m_falhaEventos; }
    // Closes the newest principal connection; false when none is open.
    bool fecharPrincipal();

    // --- frame faults (falhasquadros.cpp) ---
    // Frames written to a connection are damaged, each on its own (a burst in one write
    // too), once the connection's session has had the last requests of the login chain
    // answered on its principal connection (codigosFimCadeia()), or on every connection
    // after ativarFalhasAgora(). Keep-alives and bytes that start no frame are never
    // damaged. setFalhas starts the generator again from the seed and clears the record;
    // what is active stays so. Off by default.
    void setFalhas(const OpcoesFalhas& opcoes);
    OpcoesFalhas falhas() const { return m_falhas; }
    void ativarFalhasAgora() { m_falhasAgora = true; }
    static QList<quint16> codigosFimCadeia();
    // Newest last; setLimiteRegistros bounds it as it bounds the frames.
    QList<FalhaInjetada> falhasInjetadas() const { return m_falhasInjetadas; }
    void limparFalhasInjetadas() { m_falhasInjetadas.clear(); }

    // --- scripted answers ---
    // Queued answers are used once each, in order, before any callback.
    // They apply to 'C' and 'R' frames of the code, and to logins for code 1
    // (a script for code 1 replaces the built-in login check).
    void enfileirarResposta(quint16 codigo, const Resposta& resposta);
    // Called for every frame of the code once its queue is empty.
    using Roteiro = std::function<QList<Resposta>(const Quadro&)>;
    void definirResposta(quint16 codigo, Roteiro roteiro);   // null removes
    // Called for requests with no queue or callback of their own.
    void definirRespostaPadrao(Roteiro roteiro) { m_roteiroPadrao = std::move(roteiro); }
    void limparRespostas();

    // --- frozen connections (congelamento.cpp) ---
    // Holds every write to the connection (answers, keep-alives, events) for ms milliseconds
    // while it stays open and is read, then writes what was held in one write, as it was; ms
    // 0 or below holds until descongelar(). A close asked for meanwhile (an answer that
    // closes, fecharConexao) waits for the held bytes. False when the connection is not open.
    // A connection already frozen takes the new length from now.
    bool congelar(int conexao, int ms);
    // Writes what is held now; the bytes written, or -1 when the connection is not frozen.
    int descongelar(int conexao);
    bool congelada(int conexao) const;
    int bytesCongelados(int conexao) const;   // held so far; 0 when not frozen

    // --- answers held back (retencao.cpp) ---
    // While a code is held, the answers to its requests are kept, in arrival order,
    // instead of written; liberar writes them (first n, or all with -1) and, once none is
    // left, stops holding the code.
    void reter(quint16 codigo);
    int liberar(quint16 codigo, int n = -1);
    // As liberar, newest first: answers held for later requests go out before earlier ones.
    int liberarRecentes(quint16 codigo, int n = -1);
    int retidas(quint16 codigo) const;

    // --- pushing ---
    // Writes an 'E' frame; ticket -1 takes the next event ticket (from 1).
    // Returns the ticket used, or -1 when the connection is closed or the
    // block cannot be written.
    int enviarEvento(int conexao, quint16 codigo, const Bloco& bloco, int ticket = -1);
    // While set, 'E' frames are appended to *destino instead of being written
    // (everything else goes on as if sent), e.g. to push them later in one piece
    // with enviarBruto. Null writes again.
    void setGravacaoEventos(QByteArray* destino) { m_gravacaoEventos = destino; }
    bool enviarAck(int conexao, quint16 codigo, quint16 ticket, const Bloco& bloco);
    bool enviarNack(int conexao, quint16 codigo, quint16 ticket, const QString& motivo);
    bool enviarBruto(int conexao, const QByteArray& bytes);
    // Writes the bytes (e.g. half a frame) and then closes the connection.
    bool enviarBrutoEFechar(int conexao, const QByteArray& bytes);
    bool fecharConexao(int conexao);

    // --- connections ---
    QList<int> conexoes() const;                    // open ones, in id order
    bool conexaoAberta(int conexao) const;
    TipoConexao tipoConexao(int conexao) const;
    int conexao(TipoConexao tipo) const;            // newest open one of the kind; -1

    // --- recorded frames ---
    QList<Quadro> quadros() const;
    QList<Quadro> quadros(char tipo, int codigo = -1) const;
    void limparQuadros();
    // Keep only the newest n frames, and faults injected (0, the default: keep all).
    void setLimiteRegistros(int n) { m_limiteRegistros = qMax(0, n); }

    // --- waits (run the event loop; never longer than timeoutMs) ---
    // Returns the oldest recorded frame that matches and was not yet returned
    // by a wait, waiting for one when none is there.
    bool esperarQuadro(char tipo, int codigo = -1, int timeoutMs = 5000, Quadro* saida = nullptr);
    bool esperarQuadro(const std::function<bool(const Quadro&)>& filtro, int timeoutMs,
                       Quadro* saida = nullptr);
    bool esperarConexao(TipoConexao tipo, int timeoutMs, int* conexao = nullptr);
    bool esperarFechamento(int conexao, int timeoutMs);

    // --- command groups and pending commands (respostas_grupocomandos.cpp) ---
    // The groups as the client stores them: 127 stores (id 0 creates) and answers the id,
    // 129 lists them, 128 removes one, 130 is recorded. Two groups (ids 5 and 6) at start.
    struct GrupoComandos
    {
        quint32 id = 0;
        QString nome;
        QString configuracao;
    };
    QList<GrupoComandos>& gruposComandos();
    // 130 as received: parameter 0 (the vehicle) and parameter 1 (the group).
    QList<QPair<quint32, quint32>> gruposAplicados() const { return m_gruposAplicados; }
    // A vehicle's pending commands (71); 70 removes one and acks with an empty block. A
    // vehicle never set gets two on first use, ids at and above 2^32, dates in service time.
    struct ComandoPendente
    {
        quint64 comoid = 0;
        quint32 logoid = 0;
        QString login;
        QString comando;
        QString dataEnvio;   // "yyyy-MM-dd HH:mm:ss"
        QString parametros;
    };
    QList<ComandoPendente>& comandosPendentes(quint32 veioid);
    // The answer to one of these requests; empty for other codes.
    QList<Resposta> respostaGruposComandos(const Quadro& pedido);

signals:
    void conexaoNova(int conexao);
    void conexaoFechada(int conexao);
    void quadroRecebido(const testservice::Quadro& quadro);
    void loginAceito(int conexao, quint16 pid);
    void loginRecusado(int conexao, const QString& motivo);
    void eventoEnviado(const testservice::EventoEnviado& evento);
    // The event's bytes were handed to the socket: with eventoEnviado, or when a freeze or a
    // burst lets them go.
    void eventoEscrito(const testservice::EventoEnviado& evento);
    void eventoRespondido(const testservice::EventoEnviado& evento);
    // An 'A' or 'N' on an event connection under a ticket no event waits on.
    void respostaEventoAvulsa(const testservice::Quadro& quadro);
    void conexaoCongelada(int conexao, int ms);
    void conexaoDescongelada(int conexao, int bytes);
    // Queued: emitted from the event loop after the damaged bytes were written.
    void falhaInjetada(const testservice::FalhaInjetada& falha);

private:
    struct Conexao;
    struct Registro
    {
        Quadro quadro;
        bool entregue = false;
    };

    void novaConexao();
    void lerConexao(Conexao* c);
    void conexaoEncerrada(Conexao* c);
    void registrar(Conexao* c, Quadro& q);   // fills in sequence and connection
    void tratar(Conexao* c, const Quadro& q);
    bool roteiro(const Quadro& q, QList<Resposta>* respostas);
    void tratarLogin(Conexao* c, const Quadro& q);
    void tratarReport(Conexao* c, const Quadro& q);
    // True when the event login was closed or refused on demand.
    bool falharLoginEventos(Conexao* c, const Quadro& q);
    QList<Resposta> responderPadrao(const Quadro& q);
    void responder(Conexao* c, const Quadro& q, const QList<Resposta>& respostas);
    Bloco blocoLogin(quint16 pid, const QByteArray& identificador) const;
    // Fleet, chain answers and events (frota.cpp, cadeia.cpp, eventos.cpp).
    void frotaMudou(bool regenerar);
    Resposta respostaEmArrays(quint16 codigo, const QVector<QByteArray>& elementos);
    // The same list as blocks, in an answer of its own.
    QList<Resposta> respostaEmArrays(quint16 codigo, const QList<Bloco>& elementos);
    Resposta respostaGuardada(quint16 codigo, const std::function<QVector<QByteArray>()>& elementos);
    int enviarEventoVivo(TipoEventoVivo tipo, const Bloco& bloco, quint64 ocooid = 0, quint32 veioid = 0);
    void registrarRespostaEvento(const Quadro& q);
    void tickEventos();
    void recomecarPopups();
    QString horarioEvento();
    TipoEventoVivo sortearTipoEvento();
    // *inicioRetido: where in bytes a freeze began holding them (0 when already frozen), -1
    // when every byte was written.
    bool escrever(Conexao* c, const QByteArray& bytes, int* inicioRetido = nullptr);
    quint16 proximoTicketEvento();
    void eventoEscritoEm(int conexao, quint64 sequencia, qint64 ms);
    int indiceEvento(quint64 sequencia) const;   // in m_eventos; -1 when gone
    // Frame faults (falhasquadros.cpp).
    bool falhasValem(int conexao, quint16 pid) const;
    // *inicioCongelamento: where a freeze drawn for a frame begins (-1: none); the frames
    // from there on are left out of the result.
    QByteArray danificar(int conexao, TipoConexao tipo, const QByteArray& bytes, int* inicioCongelamento);
    bool congelamentoSorteavel(TipoConexao tipo) const;
    void cadeiaRespondida(int conexao, TipoConexao tipo, quint16 pid, quint16 codigo);
    void enviarRajadaDaSessao(quint16 pid);
    // Frozen connections (congelamento.cpp).
    void congelarConexao(Conexao* c, int ms);
    // Hands bytes to the socket, or to the paced queue when a rate is set (taxa.cpp).
    bool escreverSocket(Conexao* c, const QByteArray& bytes);
    void escoarTaxa(Conexao* c);
    void terminarCongelamento(Conexao* c);
    void fechar(Conexao* c);
    Conexao* buscar(int id) const;   // open connections only
    Conexao* porId(int id) const;

    OpcoesServico m_opcoes;
    QTcpServer* m_servidor = nullptr;
    QString m_erroInicio;
    QString m_mensagemLogin;
    QString m_textoRecusa;
    quint64 m_permVisualizacao = ~quint64(0);
    quint64 m_permComando = ~quint64(0);
    quint64 m_permEspecial = ~quint64(0);
    quint32 m_classeServidor = 0;
    quint32 m_classeLocal = 0;
    quint16 m_proximoPid = 1;
    quint16 m_pidSessao = 0;
    QByteArray m_identificadorSessao;
    QHash<quint16, QByteArray> m_sessoes;           // pid -> identifier
    QHash<quint16, QString> m_loginsSessoes;        // pid -> login
    quint16 m_ticketEvento = 0;
    bool m_responderKeepAlive = true;
    FalhaEventos m_falhaEventos = FalhaEventos::Nenhuma;
    bool m_fecharEmInvalido = true;
    LeitorQuadros m_leitor;
    QHash<quint16, QQueue<Resposta>> m_filas;
    QHash<quint16, Roteiro> m_roteiros;
    Roteiro m_roteiroPadrao;
    QList<Conexao*> m_conexoes;
    int m_proximaConexao = 1;
    QVector<Registro> m_registros;
    int m_limiteRegistros = 0;
    quint64 m_sequencia = 0;

    Frota m_frota;
    bool m_frotaPronta = false;
    int m_elementosPorArray = 0;
    QHash<quint16, Resposta> m_respostasGuardadas;
    bool m_respostasFrota = true;
    int m_posicoesRelatorio = 20;
    QHash<quint32, int> m_paginasRelatorio;
    bool m_gerenciadora = false;
    bool m_chat = true;
    quint16 m_contexto = 0;
    QString m_administrador;
    bool m_tempoExpDefinido = false;
    quint32 m_tempoExpGprs = 0;
    quint32 m_tempoExpSatelital = 0;
    quint8 m_tempoExpPopUp = 0;
    quint16 m_idiomaUsuario = 1;
    QString m_fusoUsuario = QStringLiteral("0");
    QHash<QString, ConfiguracaoUsuario> m_configuracoesLogin;   // 423 per login
    // The login of the session whose connection sent the frame.
    QString loginDoQuadro(const Quadro& q) const;
    void lerConfiguracoesUsuario();
    void gravarConfiguracoesUsuario() const;
    QString m_token;
    QString m_tipoToken = QStringLiteral("Bearer");
    quint32 m_expiraToken = 3600;
    QString m_endpointVideo = QStringLiteral("https://127.0.0.1:1");
    QSharedPointer<CadastrosTeclado> m_teclados;
    CadastrosAdmin m_cadastrosAdmin;
    bool m_cadastrosAdminProntos = false;
    // Driving-time rules: id, name, then the 17 values in the order of the 420 answer.
    struct RegraTD {
        quint32 id = 0;
        QString nome;
        QVector<quint32> valores;
    };
    QVector<RegraTD> m_regrasTD;
    // Time clock.
    QHash<quint32, QVector<MacroPonto>> m_pontoMacros;
    QHash<quint32, QVector<AusenciaPonto>> m_pontoAusencias;
    QSet<quint32> m_pontoGerado;
    quint32 m_proximoPonto = 5000;
    QDate m_pontoMes;
    quint32 m_proximaRegraTD = 2;
    QVector<RotinaTD> m_rotinasTD;
    QVector<RelatorioTD> m_relatoriosTD;
    bool m_rotinasTDProntas = false;

    QTimer* m_timerEventos = nullptr;
    QElapsedTimer m_relogioTaxa;
    qint64 m_eventosNaTaxa = 0;
    QElapsedTimer m_relogioPopups;
    qint64 m_popupsNaTaxa = 0;
    QHash<quint16, int> m_pesosEventos;
    Sorteio m_sorteioEventos;
    QDateTime m_relogioEventos;
    QList<EventoEnviado> m_eventos;
    quint64 m_sequenciaEventos = 0;
    int m_eventosSemResposta = 0;
    QHash<int, ContagemEventos> m_contagens;
    // Events waiting for a reply by connection and ticket (conexao << 16 | ticket), oldest first.
    QHash<quint64, QVector<quint64>> m_aguardandoResposta;
    QByteArray* m_gravacaoEventos = nullptr;
    // A burst being built: its frames, where each starts, and their events' sequences.
    struct Rajada
    {
        QByteArray bytes;
        QVector<int> inicios;
        QVector<quint64> sequencias;
    };
    Rajada* m_rajada = nullptr;
    QSet<quint16> m_rajadasFeitas;              // sessions that had their burst
    QSet<quint16> m_rajadasPendentes;           // chain answered, no event connection yet
    std::shared_ptr<Cadastros> m_cadastros;
    // Answers held back.
    struct Retida
    {
        Quadro quadro;
        QList<Resposta> respostas;
    };
    bool guardarRetida(const Quadro& q, const QList<Resposta>& respostas);
    int liberarNaOrdem(quint16 codigo, int n, bool recentes);
    QList<quint16> m_codigosRetidos;
    QList<Retida> m_retidas;
    // Image report.
    QByteArray m_listaImagens;
    bool m_listaImagensDefinida = false;
    QByteArray m_listaAmostra;
    quint8 m_respostaRequisicaoImagem = 1;
    QHash<quint32, QString> m_nomesPontos;
    QHash<quint32, QList<quint32>> m_inibidos;
    QHash<quint32, QList<quint32>> m_senhasPadrao;
    // Drivers embarked per vehicle.
    QHash<quint32, QList<quint32>> m_embarcados;
    QHash<quint32, quint32> m_tiposEmbarque;
    QHash<quint32, QString> m_recusasEmbarque;
    QStringList m_tiposMotorista{QStringLiteral("Motorista"), QStringLiteral("Ajudante")};
    QStringList m_tiposLogin{QStringLiteral("Frota"), QStringLiteral("Agregado"), QStringLiteral("Terceiro")};
    // Command groups and pending commands.
    QList<GrupoComandos> m_gruposComandos;
    bool m_gruposComandosProntos = false;
    quint32 m_proximoGrupoComandos = 7;
    QList<QPair<quint32, quint32>> m_gruposAplicados;
    QHash<quint32, QList<ComandoPendente>> m_comandosPendentes;
    // Frame faults.
    OpcoesFalhas m_falhas;
    Sorteio m_sorteioFalhas;
    bool m_falhasAgora = false;
    QSet<quint16> m_sessoesFalhas;              // pids whose login chain was answered
    QSet<int> m_conexoesFalhas;                 // the same for principal connections with no pid
    QHash<int, QSet<quint16>> m_cadeias;        // chain codes answered per principal connection
    QList<FalhaInjetada> m_falhasInjetadas;
    QElapsedTimer m_relogioServico;
    qint64 m_fimCongelamento = -1;              // m_relogioServico at the last freeze's end
    TipoConexao m_ultimoCongelamento = TipoConexao::Desconhecida;   // kind of the last freeze drawn
};

} // namespace testservice

Q_DECLARE_METATYPE(testservice::Quadro)
Q_DECLARE_METATYPE(testservice::EventoEnviado)
Q_DECLARE_METATYPE(testservice::FalhaInjetada)

#endif
