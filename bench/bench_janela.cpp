// The login of a generated fleet through the main window (monitor grid, dock map and the
// globe-viewer feed all up) against the same login into the cache alone: the client's
// processor time from the login dialog's OK to the end of the login chain, over the
// time of the bare link and cache from the principal connection's connect to the same
// end. The test service runs as a process of its own with its answers built before the
// clock. Then the feed's answer time for the whole fleet: one GET of its path, from the
// connect to the last byte.
//
//   bench_janela [vehicles] [occurrences per vehicle] [repetitions]

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

#include "bench_apoio.h"
#include "state/cliconf.h"
#include "state/inicializacao.h"
#include "core/sdebug.h"
#include "mainwindow/frmlogin.h"
#include "link/comandos.h"
#include "mainwindow/frmmain.h"
#include "map/miniservidor.h"
#include "monitor/tabelamonitor.h"

namespace {

struct Tempo
{
    qint64 ms = -1;      // -1: did not finish
    qint64 cpuMs = -1;   // this thread's processor time
};

// Wall clock and this thread's processor time from iniciar().
struct Relogio
{
    QElapsedTimer parede;
    qint64 cpuAntes = 0;
    void iniciar()
    {
        cpuAntes = bench::tempoCpuMs();
        parede.start();
    }
    qint64 decorrido() const { return parede.isValid() ? parede.elapsed() : 0; }
    Tempo parar() const { return Tempo{parede.elapsed(), bench::tempoCpuMs() - cpuAntes}; }
};

void configurar(quint16 porta)
{
    QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
    s.clear();
    s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
    s.setValue(QStringLiteral("janConfig/porta"), porta);
    s.setValue(QStringLiteral("janLogin/login"), bench::LOGIN);
    s.setValue(QStringLiteral("janLogin/usuario"), QStringLiteral("Bench"));
}

// The main window with its own client state, logged in (or not, when ms is -1).
struct Janela
{
    std::unique_ptr<cliConf> conf;
    std::unique_ptr<frmMain> w;
    Tempo t;
    int caixas = 0;   // boxes other than the login dialog, closed unanswered
};

// The login dialog opens from the window's constructor: the password is typed and OK
// pressed from a timer a moment after the dialog shows, as an operator would, once the
// new window has been laid out and painted; the clock starts at that press.
void logarJanela(Janela& j, qint64 limiteMs)
{
    Relogio relogio;
    bool pressionado = false;
    QElapsedTimer visto;
    QTimer vigia;
    vigia.setInterval(1);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* login = qobject_cast<frmLogin*>(modal)) {
            if (pressionado)
                return;
            if (!visto.isValid())
                visto.start();
            if (visto.elapsed() < 100)
                return;
            login->getCampoSenha()->setText(bench::SENHA);
            pressionado = true;
            relogio.iniciar();
            login->getBotaoOk()->click();
        } else if (auto* caixa = qobject_cast<QMessageBox*>(modal)) {
            std::fprintf(stderr, "bench_janela: box \"%s\": %s\n", qPrintable(caixa->windowTitle()),
                         qPrintable(caixa->text()));
            ++j.caixas;
            caixa->done(QMessageBox::Cancel);
        }
    });
    vigia.start();
    j.conf = std::make_unique<cliConf>();
    j.w = std::make_unique<frmMain>(j.conf.get(), qApp, nullptr, Qt::WindowFlags());
    // Connected after the window's own receiver: the clock stops as the window's end of
    // the login chain returns, before the events that follow it.
    QObject contexto;
    QObject::connect(j.w->getComandos(), &comandos::loginFinalizado, &contexto, [&](bool) {
        if (pressionado && j.t.ms < 0 && j.w->getEstadoLogin() == frmMain::Logado)
            j.t = relogio.parar();
    });
    while (pressionado && j.t.ms < 0 && j.w->getEstadoLogin() != frmMain::Deslogado
           && relogio.decorrido() < limiteMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Timed like the window: the clock stops as the login chain ends.
Tempo logarCache(quint16 porta, qint64 limiteMs)
{
    bench::Cliente cliente;
    // The cache stores the driver list, as the window's client state does.
    QObject::connect(&cliente.cmd, &comandos::getMotoristasOk, &cliente.conf, &cliConf::getMotoristasOk);
    Relogio relogio;
    Tempo fim;
    QObject contexto;
    QObject::connect(&cliente.cmd, &comandos::loginFinalizado, &contexto, [&](bool erro) {
        if (!erro && fim.ms < 0)
            fim = relogio.parar();
    });
    relogio.iniciar();
    Tempo t;
    if (cliente.logar(porta, limiteMs))
        t = fim.ms >= 0 ? fim : relogio.parar();
    cliente.fechar();
    return t;
}

// One GET of the feed's path on loopback, from the connect to the closed connection.
Tempo pedirFeed(const miniServidor& feed, qint64* bytes)
{
    QTcpSocket cliente;
    QByteArray resposta;
    bool fechado = false;
    QObject::connect(&cliente, &QTcpSocket::readyRead, [&] { resposta += cliente.readAll(); });
    QObject::connect(&cliente, &QTcpSocket::disconnected, [&] { fechado = true; });
    const QByteArray pedido = "GET " + feed.getCaminho().toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1:"
                              + QByteArray::number(feed.getPorta()) + "\r\n\r\n";
    Relogio relogio;
    relogio.iniciar();
    QObject::connect(&cliente, &QTcpSocket::connected, [&] { cliente.write(pedido); });
    cliente.connectToHost(QHostAddress::LocalHost, feed.getPorta());
    while (!fechado && relogio.decorrido() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Tempo t;
    resposta += cliente.readAll();
    if (fechado && resposta.startsWith("HTTP/1.1 200 OK"))
        t = relogio.parar();
    *bytes = resposta.size();
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    inicializacao::fixarFusoDoSistema();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and the feed's files in a folder of this run, never the user's.
    QTemporaryDir pasta;
    if (!pasta.isValid()) {
        std::fprintf(stderr, "bench_janela: no temporary folder\n");
        return 1;
    }
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "HOME"})
        qputenv(v, pasta.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QDir::setCurrent(pasta.path());
    sdebug.iniciaDebug(0, QString());
    const QStringList args = app.arguments();
    const int veiculos = bench::argumento(args, 1, 10000);
    const int ocorrenciasPorVeiculo = bench::argumento(args, 2, 3);
    const int repeticoes = bench::argumento(args, 3, 3);
    const qint64 limiteMs = 600000;

    bench::ServicoExterno servico;
    QString erro;
    if (!servico.iniciar({QStringLiteral("--login"), bench::LOGIN, QStringLiteral("--password"), bench::SENHA,
                          QStringLiteral("--vehicles"), QString::number(veiculos), QStringLiteral("--seed"),
                          QStringLiteral("7"), QStringLiteral("--occurrences-per-vehicle"),
                          QString::number(ocorrenciasPorVeiculo)},
                         &erro)) {
        std::fprintf(stderr, "bench_janela: test service: %s\n", qPrintable(erro));
        return 1;
    }
    // The service builds its answers on the first login; that one is not timed.
    if (logarCache(servico.porta(), limiteMs).ms < 0) {
        std::fprintf(stderr, "bench_janela: first login failed\n");
        return 1;
    }
    configurar(servico.porta());

    // Best of the runs for the printed times; the ratio is the median of the runs' ratios,
    // each against the floor measured right after it.
    Tempo janela{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};
    Tempo cache = janela;
    std::vector<double> razoes;
    int linhas = 0;
    // One client state at a time: the cache database is one connection of the process.
    for (int i = 0; i < repeticoes; ++i) {
        Tempo w;
        int caixas = 0;
        {
            Janela j;
            logarJanela(j, limiteMs);
            w = j.t;
            caixas = j.caixas;
            linhas = j.w->getTabelaMonitor()->rowCount();
        }
        const Tempo c = logarCache(servico.porta(), limiteMs);
        if (w.ms < 0 || c.ms < 0 || caixas > 0) {
            std::fprintf(stderr, "bench_janela: run %d failed (window %lld ms, cache %lld ms, %d boxes)\n", i + 1,
                         static_cast<long long>(w.ms), static_cast<long long>(c.ms), caixas);
            return 1;
        }
        janela.ms = std::min(janela.ms, w.ms);
        janela.cpuMs = std::min(janela.cpuMs, w.cpuMs);
        cache.ms = std::min(cache.ms, c.ms);
        cache.cpuMs = std::min(cache.cpuMs, c.cpuMs);
        razoes.push_back(double(w.cpuMs) / double(std::max<qint64>(1, c.cpuMs)));
    }

    // The feed of a window logged in once more, the whole fleet in its cache.
    Janela ultima;
    logarJanela(ultima, limiteMs);
    const miniServidor* feed = ultima.w->getServidorKml();
    if (!feed || feed->getPorta() == 0) {
        std::fprintf(stderr, "bench_janela: no feed server\n");
        return 1;
    }
    Tempo resposta{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};
    qint64 bytes = 0;
    for (int i = 0; i < repeticoes; ++i) {
        const Tempo f = pedirFeed(*feed, &bytes);
        if (f.ms < 0) {
            std::fprintf(stderr, "bench_janela: feed answer %d failed (%lld bytes)\n", i + 1,
                         static_cast<long long>(bytes));
            return 1;
        }
        resposta.ms = std::min(resposta.ms, f.ms);
        resposta.cpuMs = std::min(resposta.cpuMs, f.cpuMs);
    }

    std::printf("login of %d vehicles through the main window (%d grid rows, map, feed; best of %d): %lld ms CPU "
                "(%lld ms wall); same login into the cache alone: %lld ms CPU (%lld ms wall); feed answer for the "
                "fleet: %lld ms (%lld ms CPU, %lld KB); ratio window/cache (median of the runs, goal <= 2) %.2f\n",
                veiculos, linhas, repeticoes, static_cast<long long>(janela.cpuMs), static_cast<long long>(janela.ms),
                static_cast<long long>(cache.cpuMs), static_cast<long long>(cache.ms),
                static_cast<long long>(resposta.ms), static_cast<long long>(resposta.cpuMs),
                static_cast<long long>(bytes / 1024), bench::mediana(razoes));
    return 0;
}
