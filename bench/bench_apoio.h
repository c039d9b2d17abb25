#ifndef BENCH_APOIO_H
#define BENCH_APOIO_H

// Helpers shared by the benchmarks: the test service as a process of its own, a bare
// SQLite database with prepared statements, the floor of live events, the main window
// logged in, the resident memory, the result line.

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVector>

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <vector>

#include "state/cliconf.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "testservice.h"

class frmMain;

#include <QApplication>

namespace bench {

// The benchmarks' application. With BENCH_DESPACHOS_MS=N in the environment it writes to
// stderr every event the GUI thread handles at the top of its loop that takes more than N
// ms of processor time (receiver, its parent, event type, ms since the last login press),
// to find what holds a stall.
class Aplicacao : public QApplication
{
public:
    Aplicacao(int& argc, char** argv);
    bool notify(QObject* receptor, QEvent* evento) override;

private:
    qint64 limiteUs = -1;
    int profundidade = 0;
};

// Restarted at each login press: the clock of the events Aplicacao writes.
void marcarSonda();

// Login and password the benchmarks give the test service.
extern const QString LOGIN;
extern const QString SENHA;

// The client's link as the main window builds it: the client state with its cache,
// the answer dispatcher, the principal and the event connections.
class Cliente
{
public:
    Cliente();
    // The whole login chain, from the principal connection's connect to the event
    // connection's answer; false when it fails or takes longer than limiteMs.
    bool logar(quint16 porta, qint64 limiteMs);
    void fechar();

    cliConf conf;
    comandos cmd;
    tcpClient principal;
    tcpClient eventos;
};

// qandu-testservice started on a free loopback port; stopped when destroyed.
class ServicoExterno
{
public:
    ~ServicoExterno();
    // False with *erro when the program does not start or print its port.
    bool iniciar(const QStringList& argumentos, QString* erro);
    quint16 porta() const { return m_porta; }

private:
    QProcess m_processo;
    quint16 m_porta = 0;
};

// Bare SQLite in memory: statements prepared once, values bound one by one.
class Sqlite
{
public:
    Sqlite();
    ~Sqlite();
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;
    bool exec(const char* sql);
    // "<verbo> INTO tabela (colunas) VALUES (?, ...)"; null when it cannot be prepared.
    sqlite3_stmt* preparar(const char* verbo, const char* tabela, const char* colunas, int quantidade);

private:
    sqlite3* m_db = nullptr;
    std::vector<sqlite3_stmt*> m_preparados;
};

// Binds the values of one row in order, then runs and resets the statement.
struct Vinculo
{
    sqlite3_stmt* s;
    int i = 0;
    void inteiro(qint64 v) { sqlite3_bind_int64(s, ++i, v); }
    void real(double v) { sqlite3_bind_double(s, ++i, v); }
    void texto(const QString& v)
    {
        const QByteArray b = v.toUtf8();
        sqlite3_bind_text(s, ++i, b.constData(), b.size(), SQLITE_TRANSIENT);
    }
    bool executar()
    {
        const bool ok = sqlite3_step(s) == SQLITE_DONE;
        sqlite3_reset(s);
        return ok;
    }
};

// One event of a stream of 'E' frames, as the floor stores it.
struct EventoQuadro
{
    quint16 codigo = 0;
    testservice::Bloco bloco;
};
QVector<EventoQuadro> lerEventos(const QByteArray& quadros);

// The floor of live events: a bare prepared statement upserts the rows of the events (one
// row per event, every parameter bound, the rows already there) into an in-memory SQLite
// database, per event code a table with one column per parameter keyed by the first one.
// Times in microseconds, -1 when it failed.
struct PisoEventos
{
    qint64 us = -1;
    qint64 cpuUs = -1;   // this thread's processor time
};
PisoEventos medirPisoEventos(const QVector<EventoQuadro>& eventos);

// Wall clock and this thread's processor time from iniciar().
struct Tempo
{
    qint64 ms = -1;      // -1: did not finish
    qint64 cpuMs = -1;   // this thread's processor time
};
struct Relogio
{
    QElapsedTimer parede;
    qint64 cpuAntes = 0;
    void iniciar();
    qint64 decorrido() const { return parede.isValid() ? parede.elapsed() : 0; }
    Tempo parar() const;
};

// Settings, data and working folder of the run in `pasta`, never the user's; before the
// application is made.
void isolarPastas(const QString& pasta);

// The main window's settings pointed at the test service on `porta`, with the benchmarks'
// login.
void configurarJanela(quint16 porta);

// The main window with its own client state, logged in (or not, when t.ms is -1).
struct Janela
{
    Janela();
    ~Janela();
    std::unique_ptr<cliConf> conf;
    std::unique_ptr<frmMain> w;
    Tempo t;
    int caixas = 0;   // boxes other than the login dialog, closed unanswered
    QStringList titulosCaixas;   // their titles, in the order they showed
    // Longest stall of the GUI thread during the login: its processor time between two
    // beats of a 5 ms timer, and the longest gap between beats on the clock, in microseconds.
    qint64 maiorPausaCpuUs = 0;
    qint64 maiorPausaUs = 0;
    // When the longest stall (on processor time) ended, in ms of the clock since the press.
    qint64 maiorPausaFimMs = -1;
    // The grid painted after the end of the login chain (else it had painted before it).
    bool pintadaAposFim = false;
    // From the press to the end of the login chain: the GUI thread's page faults (minor,
    // the kernel handing the process fresh pages) and the growth of the heap (memory the
    // allocator got from the system, in kB).
    qint64 faltasPagina = 0;
    qint64 heapCresceuKb = 0;
    // Of the login's processor time, the part in the kernel (ms, the scheduler's tick).
    qint64 sistemaMs = 0;
};
// The login dialog opens from the window's constructor: the password is typed and OK
// pressed from a timer a moment after the dialog shows, as an operator would, once the
// new window has been laid out and painted; the clock runs from that press to the
// window's end of the login chain (frmMain::loginConcluido), the heartbeat on to the end
// of the grid's first paint after it (or a second after the end when nothing is left to
// paint). Boxes that open are written to stderr and closed.
void logarJanela(Janela& j, qint64 limiteMs);

// Resident memory of this process in kB (VmRSS), -1 when unknown.
// Connects and waits (its own loop) until the connection is up or the attempt failed.
bool conectarEsperando(tcpClient& conexao, int ms = 30000);

// Runs the event loop for ms milliseconds.
void esperar(qint64 ms);

qint64 memoriaResidenteKb();

// Processor time (user and system) of the calling thread in milliseconds.
qint64 tempoCpuMs();
qint64 tempoCpuUs();

// Median of the values (the mean of the middle two for an even count); 0 when empty.
double mediana(std::vector<double> valores);
qint64 mediana(const std::vector<qint64>& valores);

// Positive integer argument i of the command line, or the default.
int argumento(const QStringList& args, int i, int padrao);

// A measure and its floor taken `repeticoes` times, each in microseconds (negative: failed):
// the best of each and the ratio of every round.
struct Par
{
    qint64 melhor = -1;
    qint64 melhorPiso = -1;
    std::vector<double> razoes;
};
// False at the first failed measure.
bool medirPar(int repeticoes, const std::function<qint64()>& medida, const std::function<qint64()>& piso, Par* par);

} // namespace bench

#endif
