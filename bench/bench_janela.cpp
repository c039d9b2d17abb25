// The login of a generated fleet through the main window (monitor grid, dock map and the
// globe-viewer feed all up) against the same login into the cache alone: the client's
// processor time from the login dialog's OK to the end of the login chain, over the
// time of the bare link and cache from the principal connection's connect to the same
// end, the cache's indexes made (the window's end of the chain makes them). The test
// service runs as a process of its own; it builds its answers on the first login it
// serves, which a client process of its own makes before the measured process logs in.
// Then the globe-viewer feed at two fleet sizes, each logged in on a bare link with the
// feed server made before the login as the window makes it: the first GET of its path
// after the login (every vehicle read from the cache), then the median of the GETs that
// follow, each after 1% of the fleet moved; each from the connect to the last byte, on the
// processor time of the whole process (the feed builds on a thread of its own). The time
// per vehicle of the larger fleet over that of the smaller is printed for both.
// The resident memory of the process after its first window login and the largest with a
// window logged in are printed beside them; so are every run's ratio, the first run's apart
// (a process's first window login is the one an operator makes), and the longest stall of
// the GUI thread during each window login up to the grid's first paint after its end (its
// processor time between two beats of a 5 ms timer, and the gap on the clock).
//
// Last, the logoff of a window logged in to the largest fleet, the first logoff of a fresh
// process (made by a process of its own after its window login): the longest stall of the
// GUI thread from the press of "Sim" in the logoff question to the end of the freeing the
// logoff leaves to the event loop, and when that end came.
//
//   bench_janela [vehicles] [occurrences per vehicle] [repetitions] [feed vehicles, smaller]
//                [feed vehicles, larger] [logoff vehicles]   (feed: 10000 and 40000 by
//                default, the largest fleet the test service serves; logoff: 40000)

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <memory>
#include <vector>

#include "bench_apoio.h"
#include "state/cliconf.h"
#include "state/inicializacao.h"
#include "core/dadosveiculo_posicao.h"
#include "core/sdebug.h"
#include "link/comandos.h"
#include "mainwindow/frmmain.h"
#include "map/miniservidor.h"
#include "monitor/tabelamonitor.h"

namespace {

using bench::Janela;
using bench::Relogio;
using bench::Tempo;

// Timed like the window: the clock stops as the login chain ends and the cache has made
// its indexes, as the window's end of the chain makes them.
Tempo logarCache(quint16 porta, qint64 limiteMs)
{
    bench::Cliente cliente;
    // The cache stores the driver list, as the window's client state does.
    QObject::connect(&cliente.cmd, &comandos::getMotoristasOk, &cliente.conf, &cliConf::getMotoristasOk);
    Relogio relogio;
    Tempo fim;
    QObject contexto;
    QObject::connect(&cliente.cmd, &comandos::loginFinalizado, &contexto, [&](bool erro) {
        if (!erro && fim.ms < 0) {
            cliente.conf.criarIndices();
            fim = relogio.parar();
        }
    });
    relogio.iniciar();
    Tempo t;
    if (cliente.logar(porta, limiteMs))
        t = fim.ms >= 0 ? fim : relogio.parar();
    cliente.fechar();
    return t;
}

// The service builds its answers on the first login it serves: a client process of its
// own makes that login into the cache alone, so the measured process logs in first with
// nothing done before (its heap, styles, fonts and statements all made by its first login).
bool aquecerServico(quint16 porta, qint64 limiteMs)
{
    QProcess filho;
    filho.setProcessChannelMode(QProcess::ForwardedChannels);
    filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--aquecer"), QString::number(porta)});
    return filho.waitForFinished(int(limiteMs)) && filho.exitStatus() == QProcess::NormalExit
           && filho.exitCode() == 0;
}

// The first login into the cache alone of a process that has done nothing before it, the
// service already warm: the floor that a first window login pays its own cold heap against.
// The child prints its processor time on its standard output.
Tempo primeiroCacheEmProcessoNovo(quint16 porta, qint64 limiteMs)
{
    QProcess filho;
    filho.setProcessChannelMode(QProcess::SeparateChannels);
    filho.setReadChannel(QProcess::StandardOutput);
    filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--cache-frio"), QString::number(porta)});
    Tempo t;
    if (!filho.waitForFinished(int(limiteMs)) || filho.exitStatus() != QProcess::NormalExit || filho.exitCode() != 0)
        return t;
    const QList<QByteArray> campos = filho.readAllStandardOutput().trimmed().split(' ');
    if (campos.size() == 2) {
        t.cpuMs = campos.at(0).toLongLong();
        t.ms = campos.at(1).toLongLong();
    }
    return t;
}

// Processor time of the whole process (every thread: the feed builds on one of its own)
// in microseconds.
qint64 tempoCpuProcessoUs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// One answer of the feed, from the connect to the closed connection.
struct RespostaFeed
{
    qint64 us = -1;   // -1: did not finish
    qint64 cpuUs = -1;
    qint64 bytes = 0;
};

// The client keeps the status line and counts the rest, read into one buffer.
RespostaFeed pedirFeed(const miniServidor& feed)
{
    QTcpSocket cliente;
    QByteArray inicio;
    qint64 lidos = 0;
    std::vector<char> buffer(1 << 16);
    auto ler = [&] {
        qint64 n = 0;
        while ((n = cliente.read(buffer.data(), qint64(buffer.size()))) > 0) {
            if (inicio.size() < 16)
                inicio += QByteArray(buffer.data(), int(qMin<qint64>(n, 16)));
            lidos += n;
        }
    };
    bool fechado = false;
    QObject::connect(&cliente, &QTcpSocket::readyRead, ler);
    QObject::connect(&cliente, &QTcpSocket::disconnected, [&] { fechado = true; });
    const QByteArray pedido = "GET " + feed.getCaminho().toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1:"
                              + QByteArray::number(feed.getPorta()) + "\r\n\r\n";
    QElapsedTimer parede;
    const qint64 cpuAntes = tempoCpuProcessoUs();
    parede.start();
    QObject::connect(&cliente, &QTcpSocket::connected, [&] { cliente.write(pedido); });
    cliente.connectToHost(QHostAddress::LocalHost, feed.getPorta());
    while (!fechado && parede.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    RespostaFeed r;
    ler();
    if (fechado && inicio.startsWith("HTTP/1.1 200 OK")) {
        r.us = parede.nsecsElapsed() / 1000;
        r.cpuUs = tempoCpuProcessoUs() - cpuAntes;
    }
    r.bytes = lidos;
    return r;
}

// The feed of a fleet logged in on a bare link (no window): its first answer, which
// reads every vehicle from the cache, then the median of the answers that follow, each
// after 1% of the fleet moved (stored as the event decoder stores a live position,
// outside the clock).
struct Feed
{
    int veiculos = 0;
    RespostaFeed primeira;
    RespostaFeed seguinte;
};

bool medirFeed(int veiculos, int ocorrenciasPorVeiculo, int repeticoes, qint64 limiteMs, Feed* f)
{
    f->veiculos = veiculos;
    bench::ServicoExterno servico;
    QString erro;
    if (!servico.iniciar({QStringLiteral("--login"), bench::LOGIN, QStringLiteral("--password"), bench::SENHA,
                          QStringLiteral("--vehicles"), QString::number(veiculos), QStringLiteral("--seed"),
                          QStringLiteral("7"), QStringLiteral("--occurrences-per-vehicle"),
                          QString::number(ocorrenciasPorVeiculo)},
                         &erro)) {
        std::fprintf(stderr, "bench_janela: test service of the feed: %s\n", qPrintable(erro));
        return false;
    }
    bench::Cliente cliente;
    // Made at the login's acceptance in the window: it hears the whole login chain.
    miniServidor feed(nullptr, &cliente.conf);
    if (!feed.iniciar() || !cliente.logar(servico.porta(), limiteMs)) {
        std::fprintf(stderr, "bench_janela: feed login of %d vehicles failed\n", veiculos);
        return false;
    }
    cliente.conf.criarIndices();
    f->primeira = pedirFeed(feed);
    const QList<uint32_t> ids = cliente.conf.getVeioidsTodos();
    std::vector<qint64> us;
    std::vector<qint64> cpuUs;
    for (int i = 0; i < repeticoes && f->primeira.us >= 0; ++i) {
        for (int k = i; k < ids.size(); k += 100) {
            dadosVeiculo_posicao p = cliente.conf.getVeiculo_posicao(ids.at(k));
            p.veipdata = QStringLiteral("2031-01-01 00:%1:00").arg(i % 60, 2, 10, QLatin1Char('0'));
            p.veiplatitude += 0.001;
            cliente.conf.insVeiculo_posicao(p);
        }
        const RespostaFeed r = pedirFeed(feed);
        if (r.us < 0) {
            f->seguinte = r;
            break;
        }
        us.push_back(r.us);
        cpuUs.push_back(r.cpuUs);
        f->seguinte.bytes = r.bytes;
    }
    cliente.fechar();
    if (f->primeira.us < 0 || us.size() != size_t(repeticoes)) {
        std::fprintf(stderr, "bench_janela: feed answer of %d vehicles failed\n", veiculos);
        return false;
    }
    f->seguinte.us = bench::mediana(us);
    f->seguinte.cpuUs = bench::mediana(cpuUs);
    return true;
}

double porVeiculo(qint64 us, int veiculos)
{
    return double(us) / double(std::max(1, veiculos));
}

// Both sizes, and the time per vehicle of the larger against the smaller.
QString textoFeed(const Feed& menor, const Feed& maior)
{
    auto texto = [](const Feed& f) {
        return QStringLiteral("%1 vehicles (%2 KB): first answer %3 ms CPU (%4 ms wall, %5 us per vehicle), next "
                              "answers %6 ms CPU (%7 ms wall, %8 us per vehicle)")
            .arg(f.veiculos)
            .arg(f.primeira.bytes / 1024)
            .arg(f.primeira.cpuUs / 1000)
            .arg(f.primeira.us / 1000)
            .arg(porVeiculo(f.primeira.cpuUs, f.veiculos), 0, 'f', 2)
            .arg(f.seguinte.cpuUs / 1000)
            .arg(f.seguinte.us / 1000)
            .arg(porVeiculo(f.seguinte.cpuUs, f.veiculos), 0, 'f', 2);
    };
    auto razao = [&](const RespostaFeed Feed::*r) {
        return porVeiculo((maior.*r).cpuUs, maior.veiculos) / std::max(1e-9, porVeiculo((menor.*r).cpuUs, menor.veiculos));
    };
    return QStringLiteral("globe feed on a bare link, %1; %2; time per vehicle %3/%4 (goal <= 1.5): first answer "
                          "%5, next answers %6")
        .arg(texto(menor), texto(maior))
        .arg(maior.veiculos)
        .arg(menor.veiculos)
        .arg(razao(&Feed::primeira), 0, 'f', 2)
        .arg(razao(&Feed::seguinte), 0, 'f', 2);
}

// The logoff the operator confirms in a window logged in through its dialog: the press of
// "Sim" in the question starts the clock; a 5 ms timer's beats count the GUI thread's
// longest stall (processor time and clock) up to the beat after the window has freed what
// the login left.
struct Logoff
{
    qint64 pausaCpuUs = -1;
    qint64 pausaUs = -1;
    qint64 fimMs = -1;   // from the press to the end of the freeing
    int linhas = 0;      // grid rows before the logoff
};

Logoff medirLogoff(quint16 porta, qint64 limiteMs)
{
    Logoff r;
    bench::configurarJanela(porta);
    Janela j;
    bench::logarJanela(j, limiteMs);
    if (j.t.ms < 0 || j.caixas > 0)
        return r;
    frmMain* w = j.w.get();
    r.linhas = w->getTabelaMonitor()->rowCount();
    Relogio relogio;
    bool pressionado = false;
    bool contado = false;
    bool terminou = false;
    qint64 ultimaCpu = 0;
    qint64 maiorCpu = 0;
    qint64 maior = 0;
    QElapsedTimer ultimaBatida;
    QTimer vigia;
    vigia.setInterval(1);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caixa || pressionado || !caixa->button(QMessageBox::Yes))
            return;
        pressionado = true;
        relogio.iniciar();
        ultimaCpu = bench::tempoCpuUs();
        ultimaBatida.start();
        caixa->button(QMessageBox::Yes)->click();
    });
    QTimer pulso;
    pulso.setTimerType(Qt::PreciseTimer);
    pulso.setInterval(5);
    QObject::connect(&pulso, &QTimer::timeout, [&] {
        if (!pressionado || contado)
            return;
        const qint64 cpu = bench::tempoCpuUs();
        maiorCpu = std::max(maiorCpu, cpu - ultimaCpu);
        maior = std::max(maior, ultimaBatida.nsecsElapsed() / 1000);
        ultimaCpu = cpu;
        ultimaBatida.start();
        // The beat after the end counts the last slice.
        if (terminou)
            contado = true;
        else if (w->getEstadoLogin() == frmMain::Deslogado && !w->liberacaoEmCurso()) {
            terminou = true;
            r.fimMs = relogio.decorrido();
        }
    });
    vigia.start();
    pulso.start();
    QTimer::singleShot(0, w, &frmMain::logar);
    QElapsedTimer limite;
    limite.start();
    while (!contado && limite.elapsed() < limiteMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (contado) {
        r.pausaCpuUs = maiorCpu;
        r.pausaUs = maior;
    }
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    inicializacao::fixarFusoDoSistema();
    inicializacao::reterMemoriaLiberada(argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and the feed's files in a folder of this run, never the user's.
    QTemporaryDir pasta;
    if (!pasta.isValid()) {
        std::fprintf(stderr, "bench_janela: no temporary folder\n");
        return 1;
    }
    bench::isolarPastas(pasta.path());
    bench::Aplicacao app(argc, argv);
    sdebug.iniciaDebug(0, QString());
    const QStringList args = app.arguments();
    const qint64 limiteMs = 600000;
    if (args.value(1) == QLatin1String("--aquecer"))
        return logarCache(quint16(args.value(2).toUInt()), limiteMs).ms < 0 ? 1 : 0;
    if (args.value(1) == QLatin1String("--logoff")) {
        const Logoff l = medirLogoff(quint16(args.value(2).toUInt()), limiteMs);
        std::printf("%lld %lld %lld %d\n", static_cast<long long>(l.pausaCpuUs), static_cast<long long>(l.pausaUs),
                    static_cast<long long>(l.fimMs), l.linhas);
        return l.pausaCpuUs < 0 ? 1 : 0;
    }
    if (args.value(1) == QLatin1String("--cache-frio")) {
        const Tempo t = logarCache(quint16(args.value(2).toUInt()), limiteMs);
        std::printf("%lld %lld\n", static_cast<long long>(t.cpuMs), static_cast<long long>(t.ms));
        return t.ms < 0 ? 1 : 0;
    }
    const int veiculos = bench::argumento(args, 1, 10000);
    const int ocorrenciasPorVeiculo = bench::argumento(args, 2, 3);
    const int repeticoes = bench::argumento(args, 3, 3);
    const int feedMenorVeiculos = bench::argumento(args, 4, 10000);
    const int feedMaiorVeiculos = bench::argumento(args, 5, 40000);
    const int logoffVeiculos = bench::argumento(args, 6, 40000);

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
    if (!aquecerServico(servico.porta(), limiteMs)) {
        std::fprintf(stderr, "bench_janela: the warm-up login of a process of its own failed\n");
        return 1;
    }
    const Tempo cacheFrio = primeiroCacheEmProcessoNovo(servico.porta(), limiteMs);
    if (cacheFrio.ms < 0) {
        std::fprintf(stderr, "bench_janela: the first cache-alone login of a fresh process failed\n");
        return 1;
    }
    std::fprintf(stderr, "bench_janela: first login into the cache alone of a fresh process: %lld ms CPU (%lld ms wall)\n",
                 static_cast<long long>(cacheFrio.cpuMs), static_cast<long long>(cacheFrio.ms));
    bench::configurarJanela(servico.porta());

    // Best of the runs for the printed times; the ratio is the median of the runs' ratios,
    // each against the floor measured right after it.
    Tempo janela{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};
    Tempo cache = janela;
    std::vector<double> razoes;
    std::vector<qint64> pausasCpuUs;   // longest GUI-thread stall of each window login
    std::vector<qint64> pausasUs;
    int linhas = 0;
    qint64 memoriaKb = -1;   // largest resident memory with a window logged in
    qint64 memoriaPrimeiraKb = -1;   // after the process's first window login
    qint64 primeiraJanelaCpuMs = -1;
    // One client state at a time: the cache database is one connection of the process.
    for (int i = 0; i < repeticoes; ++i) {
        Tempo w;
        int caixas = 0;
        {
            Janela j;
            bench::logarJanela(j, limiteMs);
            w = j.t;
            caixas = j.caixas;
            const qint64 memoria = bench::memoriaResidenteKb();
            if (i == 0) {
                memoriaPrimeiraKb = memoria;
                primeiraJanelaCpuMs = w.cpuMs;
            }
            memoriaKb = std::max(memoriaKb, memoria);
            linhas = j.w->getTabelaMonitor()->rowCount();
            pausasCpuUs.push_back(j.maiorPausaCpuUs);
            pausasUs.push_back(j.maiorPausaUs);
            std::fprintf(stderr,
                         "bench_janela: run %d: window %lld ms CPU (%lld ms of it in the kernel; %lld ms wall), "
                         "longest GUI-thread stall up to the first paint after the login %.1f ms CPU (%.1f ms "
                         "wall%s; ended %lld ms after the press, the chain ended at %lld ms), page faults %lld, "
                         "heap grown %lld MB, resident memory %lld MB\n",
                         i + 1, static_cast<long long>(w.cpuMs), static_cast<long long>(j.sistemaMs),
                         static_cast<long long>(w.ms), double(j.maiorPausaCpuUs) / 1000.0,
                         double(j.maiorPausaUs) / 1000.0,
                         j.pintadaAposFim ? "" : "; the grid had painted before the end",
                         static_cast<long long>(j.maiorPausaFimMs), static_cast<long long>(w.ms),
                         static_cast<long long>(j.faltasPagina), static_cast<long long>(j.heapCresceuKb / 1024),
                         static_cast<long long>(memoria / 1024));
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
        std::fprintf(stderr, "bench_janela: run %d: cache alone %lld ms CPU (%lld ms wall), ratio %.2f\n", i + 1,
                     static_cast<long long>(c.cpuMs), static_cast<long long>(c.ms), razoes.back());
    }
    QString porRodada;
    QString pausas;
    for (size_t i = 0; i < razoes.size(); ++i) {
        porRodada += QStringLiteral(" %1").arg(razoes[i], 0, 'f', 2);
        pausas += QStringLiteral("%1%2 (%3)")
                      .arg(i ? QStringLiteral(", ") : QString())
                      .arg(double(pausasCpuUs[i]) / 1000.0, 0, 'f', 0)
                      .arg(double(pausasUs[i]) / 1000.0, 0, 'f', 0);
    }

    // The feed at two fleet sizes, each on a test service of its own.
    Feed feedMenor;
    Feed feedMaior;
    if (!medirFeed(feedMenorVeiculos, ocorrenciasPorVeiculo, repeticoes, limiteMs, &feedMenor)
        || !medirFeed(feedMaiorVeiculos, ocorrenciasPorVeiculo, repeticoes, limiteMs, &feedMaior))
        return 1;

    // The logoff, in a process of its own that logs in through its window first.
    Logoff logoff;
    {
        bench::ServicoExterno servicoLogoff;
        if (!servicoLogoff.iniciar({QStringLiteral("--login"), bench::LOGIN, QStringLiteral("--password"),
                                    bench::SENHA, QStringLiteral("--vehicles"), QString::number(logoffVeiculos),
                                    QStringLiteral("--seed"), QStringLiteral("7"),
                                    QStringLiteral("--occurrences-per-vehicle"),
                                    QString::number(ocorrenciasPorVeiculo)},
                                   &erro)) {
            std::fprintf(stderr, "bench_janela: test service of the logoff: %s\n", qPrintable(erro));
            return 1;
        }
        QProcess filho;
        filho.setProcessChannelMode(QProcess::SeparateChannels);
        filho.setReadChannel(QProcess::StandardOutput);
        filho.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--logoff"), QString::number(servicoLogoff.porta())});
        QList<QByteArray> campos;
        if (filho.waitForFinished(int(limiteMs)) && filho.exitStatus() == QProcess::NormalExit
            && filho.exitCode() == 0)
            campos = filho.readAllStandardOutput().trimmed().split(' ');
        std::fprintf(stderr, "%s", filho.readAllStandardError().constData());
        if (campos.size() != 4) {
            std::fprintf(stderr, "bench_janela: the logoff of a process of its own failed\n");
            return 1;
        }
        logoff.pausaCpuUs = campos.at(0).toLongLong();
        logoff.pausaUs = campos.at(1).toLongLong();
        logoff.fimMs = campos.at(2).toLongLong();
        logoff.linhas = campos.at(3).toInt();
    }
    std::printf("logoff at %d vehicles after a window login (%d grid rows; the first of a fresh process, from the "
                "press of \"Sim\" to the last slice freed, %lld ms): longest GUI-thread stall %.1f ms CPU (%.1f ms "
                "wall) (goal <= 150)\n",
                logoffVeiculos, logoff.linhas, static_cast<long long>(logoff.fimMs),
                double(logoff.pausaCpuUs) / 1000.0, double(logoff.pausaUs) / 1000.0);

    std::printf("login of %d vehicles through the main window (%d grid rows, map, feed; best of %d): %lld ms CPU "
                "(%lld ms wall); same login into the cache alone: %lld ms CPU (%lld ms wall); longest GUI-thread "
                "stall of each window login (5 ms timer) %s ms CPU (wall); %s; resident memory after the first "
                "window login %lld MB, with a window logged in at most %lld MB (goal <= 1024); ratios window/cache "
                "of the runs%s; first run's ratio (goal <= 2.0) %.2f; first window login over the first cache-alone login of a "
                "fresh process (%lld ms CPU) %.2f; ratio window/cache (median of the runs, goal <= 1.5) %.2f\n",
                veiculos, linhas, repeticoes, static_cast<long long>(janela.cpuMs), static_cast<long long>(janela.ms),
                static_cast<long long>(cache.cpuMs), static_cast<long long>(cache.ms), qPrintable(pausas),
                qPrintable(textoFeed(feedMenor, feedMaior)), static_cast<long long>(memoriaPrimeiraKb / 1024),
                static_cast<long long>(memoriaKb / 1024), qPrintable(porRodada), razoes.front(),
                static_cast<long long>(cacheFrio.cpuMs), double(primeiraJanelaCpuMs) / double(std::max<qint64>(1, cacheFrio.cpuMs)),
                bench::mediana(razoes));
    return 0;
}
