// A live session through the main window at two fleet sizes: the window logs in to the
// test service (a process of its own), which then streams live events at a steady rate, in
// the mix the live fleet sends (positions, new and updated occurrences, customer and vehicle
// updates, notices, popups). A 5 ms timer beats on the GUI thread through the session. For
// each size, over the stretch that follows the login: the GUI thread's processor time per
// event the window replied to (thread clock; the replies are counted from the service's own
// log), the share of the stretch the GUI thread was busy, the stalls over 100 ms and the
// longest (the GUI thread's processor time between two beats, and the gap on the clock),
// the longest wait of an event for its reply, and the resident memory after the login and at
// the end, beside what the session holds then (open occurrences in the cache, pending
// notices) and how many vehicles had a live position. Popup boxes are closed a second after
// they show, as an operator would. Each size runs in a process of its own, so each login is a
// process's first and the memory is that of one session. The figure is the time per event of the larger fleet over the smaller's;
// the longest stall's ratio is printed beside it. A third session runs the larger fleet
// with the notices window open from the end of the login, as an operator keeps it: its time
// per event over that of the same fleet with the window closed, and its longest stall. The
// closed session runs once more after the open one and the two closed ones are averaged, so
// that a drift of the machine's speed over the minutes of the runs falls on both sides.
//
//   bench_sessao [seconds] [smaller fleet] [larger fleet] [events per second]
//                [occurrences per vehicle] [notices window: 1 with it, 0 without]
//                (60, 1000, 40000, 200, 3, 1)

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMessageBox>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <malloc.h>
#include <vector>

#include "bench_apoio.h"
#include "core/sdebug.h"
#include "link/tcpclient.h"
#include "mainwindow/frmmain.h"
#include "monitor/tabelamonitor.h"
#include "state/cliconf.h"
#include "state/inicializacao.h"

namespace {

const qint64 LIMITE_LOGIN_MS = 600000;
const int BATIDA_MS = 5;
const qint64 PAUSA_US = 100000;     // a stall: more than this between two beats
const qint64 ASSENTAR_MS = 1000;    // after the login, before the stretch
const qint64 CAIXA_ABERTA_MS = 1000;
const char* const MARCA = "bench_sessao:";

// What one session measured; written by the child as one line of numbers.
struct Sessao
{
    qint64 veiculos = 0;
    qint64 linhas = 0;            // monitor rows
    qint64 loginMs = -1;
    qint64 loginCpuMs = -1;
    qint64 loginPausaUs = -1;     // longest beat gap (processor time) during the login
    qint64 eventos = 0;           // replied to within the stretch
    qint64 escritos = 0;          // written by the service within the stretch
    qint64 cpuUs = 0;             // GUI thread, the stretch
    qint64 paredeUs = 0;          // wall, the stretch
    qint64 pausas = 0;            // beats more than PAUSA_US of processor time apart
    qint64 maiorPausaUs = 0;
    qint64 pausasParede = 0;      // beats more than PAUSA_US apart on the clock
    qint64 maiorPausaParedeUs = 0;
    qint64 maiorEsperaMs = 0;     // longest wait of an event for its reply
    qint64 caixas = 0;            // popup boxes shown
    qint64 memoriaLoginKb = -1;
    qint64 memoriaFimKb = -1;
    // What the session holds, after the login and at the end.
    qint64 ocorrenciasLogin = 0;  // open occurrences in the cache
    qint64 ocorrenciasFim = 0;
    qint64 avisosLogin = 0;       // pending notices in the notices window
    qint64 avisosFim = 0;
    qint64 movidos = 0;           // vehicles with a live position in the stretch
    qint64 heapLoginKb = -1;      // heap in use (malloc)
    qint64 heapFimKb = -1;
    qint64 janelaAvisos = 0;      // the notices window open through the session

    static constexpr int CAMPOS = 25;
    QByteArray linha() const
    {
        QByteArray l = MARCA;
        for (qint64 v : {veiculos, linhas, loginMs, loginCpuMs, loginPausaUs, eventos, escritos, cpuUs, paredeUs,
                         pausas, maiorPausaUs, pausasParede, maiorPausaParedeUs, maiorEsperaMs, caixas,
                         memoriaLoginKb, memoriaFimKb, ocorrenciasLogin, ocorrenciasFim, avisosLogin, avisosFim,
                         movidos, heapLoginKb, heapFimKb, janelaAvisos})
            l += ' ' + QByteArray::number(v);
        return l;
    }
    bool ler(const QByteArray& saida)
    {
        for (const QByteArray& l : saida.split('\n')) {
            if (!l.startsWith(MARCA))
                continue;
            const QList<QByteArray> v = l.mid(int(qstrlen(MARCA))).simplified().split(' ');
            if (v.size() != CAMPOS)
                return false;
            qint64* campos[] = {&veiculos, &linhas, &loginMs, &loginCpuMs, &loginPausaUs, &eventos, &escritos,
                                &cpuUs, &paredeUs, &pausas, &maiorPausaUs, &pausasParede, &maiorPausaParedeUs,
                                &maiorEsperaMs, &caixas, &memoriaLoginKb, &memoriaFimKb, &ocorrenciasLogin,
                                &ocorrenciasFim, &avisosLogin, &avisosFim, &movidos, &heapLoginKb, &heapFimKb,
                                &janelaAvisos};
            for (int i = 0; i < CAMPOS; ++i)
                *campos[i] = v.at(i).toLongLong();
            return true;
        }
        return false;
    }
    double usPorEvento() const { return double(cpuUs) / double(std::max<qint64>(1, eventos)); }
    double ocupado() const { return double(cpuUs) / double(std::max<qint64>(1, paredeUs)); }
};

// The service's log of events: "<ms> escrito <connection> <ticket> <code> ..." and
// "<ms> resposta <connection> <ticket> <code> <A|N>". Events written and replies given
// within [inicio, fim], and the longest wait from a write to its reply among those replies.
void contarEventos(const QString& arquivo, qint64 inicio, qint64 fim, Sessao* s)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return;
    QHash<QByteArray, std::deque<qint64>> escritos;
    while (!f.atEnd()) {
        const QList<QByteArray> c = f.readLine().simplified().split(' ');
        if (c.size() < 5)
            continue;
        const qint64 ms = c.at(0).toLongLong();
        const QByteArray chave = c.at(2) + ' ' + c.at(3);
        if (c.at(1) == "escrito") {
            escritos[chave].push_back(ms);
            if (ms >= inicio && ms <= fim)
                ++s->escritos;
        } else if (c.at(1) == "resposta") {
            qint64 escrito = -1;
            auto it = escritos.find(chave);
            if (it != escritos.end() && !it->empty()) {
                escrito = it->front();
                it->pop_front();
            }
            if (ms < inicio || ms > fim)
                continue;
            ++s->eventos;
            if (escrito >= 0)
                s->maiorEsperaMs = std::max(s->maiorEsperaMs, ms - escrito);
        }
    }
}

// Heap in use, in kB.
qint64 heapKb()
{
    return qint64(mallinfo2().uordblks >> 10);
}

// Open occurrences in the cache.
qint64 contarOcorrencias(cliConf* conf)
{
    qint64 n = 0;
    for (int k : conf->contarOcorrenciasPorVeiculo())
        n += k;
    return n;
}

// Notices listed in the notices window's trees (the history's is empty: never searched).
qint64 contarAvisos(QWidget* janela)
{
    qint64 n = 0;
    for (QTreeWidget* t : janela->findChildren<QTreeWidget*>(QStringLiteral("treeNotificacao")))
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            n += t->topLevelItem(i)->childCount();
    return n;
}

// One session in this process; false with a line on stderr when it fails.
bool sessao(int veiculos, int segundos, int porSegundo, int ocorrenciasPorVeiculo, bool janelaAvisos,
            const QString& pasta, Sessao* s)
{
    s->veiculos = veiculos;
    s->janelaAvisos = janelaAvisos ? 1 : 0;
    const QString registro = pasta + QStringLiteral("/eventos.log");
    bench::ServicoExterno servico;
    QString erro;
    if (!servico.iniciar({QStringLiteral("--login"), bench::LOGIN, QStringLiteral("--password"), bench::SENHA,
                          QStringLiteral("--vehicles"), QString::number(veiculos), QStringLiteral("--seed"),
                          QStringLiteral("7"), QStringLiteral("--occurrences-per-vehicle"),
                          QString::number(ocorrenciasPorVeiculo), QStringLiteral("--events-per-second"),
                          QString::number(porSegundo), QStringLiteral("--popups-per-minute"), QStringLiteral("1"),
                          QStringLiteral("--events-log"), registro},
                         &erro)) {
        std::fprintf(stderr, "%s test service: %s\n", MARCA, qPrintable(erro));
        return false;
    }
    bench::configurarJanela(servico.porta());
    bench::Janela j;
    bench::logarJanela(j, LIMITE_LOGIN_MS);
    // The live stream starts with the event connection, before the window's end of the login
    // chain: its popups may show then, as they do later. Any other box fails the login.
    const QString popup = QCoreApplication::translate("comandos", "Comando expirado");
    const bool soPopups = std::all_of(j.titulosCaixas.cbegin(), j.titulosCaixas.cend(),
                                      [&](const QString& t) { return t == popup; });
    if (j.t.ms < 0 || !soPopups) {
        std::fprintf(stderr, "%s login of %d vehicles failed (%d boxes)\n", MARCA, veiculos, j.caixas);
        return false;
    }
    s->loginMs = j.t.ms;
    s->loginCpuMs = j.t.cpuMs;
    s->loginPausaUs = j.maiorPausaCpuUs;
    s->linhas = j.w->getTabelaMonitor()->rowCount();
    // The operator opens the notices window from its tool button.
    if (janelaAvisos)
        j.w->getAcaoNotificacoes()->trigger();

    // The heartbeat; popup boxes closed a second after they show.
    QElapsedTimer relogio;
    QElapsedTimer trecho;
    const qint64 duracaoMs = qint64(segundos) * 1000;
    qint64 cpuAntes = 0;
    qint64 fimEpoca = 0;
    bool medindo = false;
    bool terminado = false;
    qint64 ultimaCpu = 0;
    qint64 ultimaNs = 0;
    const QWidget* caixaAberta = nullptr;
    QElapsedTimer caixaDesde;
    QStringList titulos;
    QTimer pulso;
    pulso.setTimerType(Qt::PreciseTimer);
    pulso.setInterval(BATIDA_MS);
    QObject::connect(&pulso, &QTimer::timeout, [&] {
        const qint64 cpu = bench::tempoCpuUs();
        const qint64 ns = relogio.nsecsElapsed();
        if (medindo) {
            const qint64 pausa = cpu - ultimaCpu;
            const qint64 pausaParede = (ns - ultimaNs) / 1000;
            if (pausa > PAUSA_US)
                ++s->pausas;
            if (pausaParede > PAUSA_US)
                ++s->pausasParede;
            s->maiorPausaUs = std::max(s->maiorPausaUs, pausa);
            s->maiorPausaParedeUs = std::max(s->maiorPausaParedeUs, pausaParede);
            // Ends on the beat, also while a popup box runs its own loop.
            if (trecho.elapsed() >= duracaoMs) {
                s->cpuUs = cpu - cpuAntes;
                s->paredeUs = trecho.nsecsElapsed() / 1000;
                fimEpoca = QDateTime::currentMSecsSinceEpoch();
                s->memoriaFimKb = bench::memoriaResidenteKb();
                s->heapFimKb = heapKb();
                medindo = false;
                terminado = true;
            }
        }
        ultimaCpu = cpu;
        ultimaNs = ns;
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caixa) {
            caixaAberta = nullptr;
            return;
        }
        if (caixa != caixaAberta) {
            caixaAberta = caixa;
            caixaDesde.start();
            if (medindo)
                ++s->caixas;
            if (!titulos.contains(caixa->windowTitle()))
                titulos.append(caixa->windowTitle());
            return;
        }
        if (caixaDesde.elapsed() >= CAIXA_ABERTA_MS) {
            caixaAberta = nullptr;
            caixa->done(QMessageBox::Cancel);
        }
    });
    relogio.start();
    ultimaCpu = bench::tempoCpuUs();
    pulso.start();
    // The requests that follow the login chain are answered before the stretch.
    bench::esperar(ASSENTAR_MS);
    s->memoriaLoginKb = bench::memoriaResidenteKb();
    s->heapLoginKb = heapKb();
    s->ocorrenciasLogin = contarOcorrencias(j.conf.get());
    s->avisosLogin = contarAvisos(j.w.get());
    QSet<uint32_t> movidos;
    const QMetaObject::Connection contarMovidos = QObject::connect(
        j.conf.get(), &cliConf::sigInsVeiculo_posicao, j.w.get(), [&](const dadosVeiculo_posicao& p) {
            if (medindo)
                movidos.insert(p.getVeipveioid());
        });

    // Every 10 s: resident memory and the heap in use, to stderr.
    QTimer amostra;
    QObject::connect(&amostra, &QTimer::timeout, [&] {
        const struct mallinfo2 m = mallinfo2();
        std::fprintf(stderr, "%s %d vehicles at %lld s: resident memory %lld MB, heap in use %zu MB of %zu MB, %d "
                     "vehicles with a live position\n",
                     MARCA, veiculos, static_cast<long long>(trecho.elapsed() / 1000),
                     static_cast<long long>(bench::memoriaResidenteKb() / 1024), m.uordblks >> 20,
                     (m.arena + m.hblkhd) >> 20, movidos.size());
    });
    amostra.start(10000);
    const qint64 inicioEpoca = QDateTime::currentMSecsSinceEpoch();
    cpuAntes = bench::tempoCpuUs();
    trecho.start();
    medindo = true;
    ultimaCpu = cpuAntes;
    ultimaNs = relogio.nsecsElapsed();
    while (!terminado && j.w->getEstadoLogin() == frmMain::Logado)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    pulso.stop();
    QObject::disconnect(contarMovidos);
    s->ocorrenciasFim = contarOcorrencias(j.conf.get());
    s->avisosFim = contarAvisos(j.w.get());
    s->movidos = movidos.size();
    const bool logado = j.w->getEstadoLogin() == frmMain::Logado;
    const quint64 descartados = j.w->getTcpEvento()->getEventosDescartados();
    std::fprintf(stderr, "%s %d vehicles: box titles: %s\n", MARCA, veiculos,
                 qPrintable(titulos.join(QStringLiteral(", "))));
    // The service's log is flushed per line.
    contarEventos(registro, inicioEpoca, fimEpoca, s);
    if (!logado || !terminado || s->eventos == 0 || descartados > 0) {
        std::fprintf(stderr, "%s %d vehicles: session failed: logged in %d, %lld events replied to, %llu dropped\n",
                     MARCA, veiculos, int(logado), static_cast<long long>(s->eventos),
                     static_cast<unsigned long long>(descartados));
        return false;
    }
    return true;
}

double ms(qint64 us)
{
    return double(us) / 1000.0;
}

QString texto(const Sessao& s)
{
    return QStringLiteral("%1 vehicles (%2 grid rows)%23: %3 events in %4 s (%5 written), %6 us CPU per event on the "
                          "GUI thread, busy %7%, %8 stalls over 100 ms (%9 on the clock), longest %10 ms CPU (%11 ms "
                          "wall), longest wait of an event for its reply %12 ms, %13 popup boxes; resident memory "
                          "%14 MB after the login, %15 MB at the end (heap in use %16 MB then %17 MB); open "
                          "occurrences in the cache %18 then %19, pending notices %20 then %21, %22 vehicles with a "
                          "live position")
        .arg(s.veiculos)
        .arg(s.linhas)
        .arg(s.eventos)
        .arg(double(s.paredeUs) / 1e6, 0, 'f', 1)
        .arg(s.escritos)
        .arg(s.usPorEvento(), 0, 'f', 1)
        .arg(100.0 * s.ocupado(), 0, 'f', 1)
        .arg(s.pausas)
        .arg(s.pausasParede)
        .arg(ms(s.maiorPausaUs), 0, 'f', 1)
        .arg(ms(s.maiorPausaParedeUs), 0, 'f', 1)
        .arg(s.maiorEsperaMs)
        .arg(s.caixas)
        .arg(s.memoriaLoginKb / 1024)
        .arg(s.memoriaFimKb / 1024)
        .arg(s.heapLoginKb / 1024)
        .arg(s.heapFimKb / 1024)
        .arg(s.ocorrenciasLogin)
        .arg(s.ocorrenciasFim)
        .arg(s.avisosLogin)
        .arg(s.avisosFim)
        .arg(s.movidos)
        .arg(s.janelaAvisos ? QStringLiteral(", the notices window open") : QString());
}

// The child: one session, its line on stdout.
int umaSessao(const QStringList& args, const QString& pasta)
{
    Sessao s;
    if (!sessao(bench::argumento(args, 2, 1000), bench::argumento(args, 3, 60), bench::argumento(args, 4, 200),
                bench::argumento(args, 5, 3), args.value(6) == QLatin1String("1"), pasta, &s))
        return 1;
    std::fprintf(stderr, "%s login %lld ms CPU (%lld ms wall), longest stall in it %.1f ms CPU; %s\n", MARCA,
                 static_cast<long long>(s.loginCpuMs), static_cast<long long>(s.loginMs), ms(s.loginPausaUs),
                 qPrintable(texto(s)));
    std::printf("%s\n", s.linha().constData());
    std::fflush(stdout);
    return 0;
}

// The parent: a child per size, its stderr passed on.
bool medir(int veiculos, int segundos, int porSegundo, int ocorrencias, bool janelaAvisos, Sessao* s)
{
    QProcess filho;
    filho.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    filho.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--sessao"), QString::number(veiculos), QString::number(segundos),
                 QString::number(porSegundo), QString::number(ocorrencias),
                 QString::number(janelaAvisos ? 1 : 0)});
    const int limite = int(LIMITE_LOGIN_MS + qint64(segundos) * 2000 + 120000);
    if (!filho.waitForFinished(limite)) {
        filho.kill();
        filho.waitForFinished(5000);
        std::fprintf(stderr, "%s the session of %d vehicles did not end\n", MARCA, veiculos);
        return false;
    }
    if (filho.exitStatus() != QProcess::NormalExit || filho.exitCode() != 0 || !s->ler(filho.readAllStandardOutput())) {
        std::fprintf(stderr, "%s the session of %d vehicles failed\n", MARCA, veiculos);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    inicializacao::fixarFusoDoSistema();
    inicializacao::reterMemoriaLiberada(argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir pasta;
    if (!pasta.isValid()) {
        std::fprintf(stderr, "%s no temporary folder\n", MARCA);
        return 1;
    }
    bench::isolarPastas(pasta.path());
    bench::Aplicacao app(argc, argv);
    sdebug.iniciaDebug(0, QString());
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--sessao"))
        return umaSessao(args, pasta.path());

    const int segundos = bench::argumento(args, 1, 60);
    const int menor = bench::argumento(args, 2, 1000);
    const int maior = bench::argumento(args, 3, 40000);
    const int porSegundo = bench::argumento(args, 4, 200);
    const int ocorrencias = bench::argumento(args, 5, 3);
    bool ok = false;
    const bool comJanela = args.size() <= 6 || args.value(6).toInt(&ok) != 0 || !ok;
    Sessao a;
    Sessao b;
    Sessao c;
    Sessao b2;   // the closed session again, after the open one
    if (!medir(menor, segundos, porSegundo, ocorrencias, false, &a)
        || !medir(maior, segundos, porSegundo, ocorrencias, false, &b)
        || (comJanela
            && (!medir(maior, segundos, porSegundo, ocorrencias, true, &c)
                || !medir(maior, segundos, porSegundo, ocorrencias, false, &b2))))
        return 1;
    QString janela;
    if (comJanela) {
        const double fechada = (b.usPorEvento() + b2.usPorEvento()) / 2.0;
        janela = QStringLiteral("; %1; the window closed again after it: %2 us CPU per event, longest stall %3 ms "
                                "CPU; with the notices window open: longest stall %4 ms CPU (goal <= 100), time per "
                                "event open over closed before and after it (%5 us, goal <= 1.2) %6")
                     .arg(texto(c))
                     .arg(b2.usPorEvento(), 0, 'f', 1)
                     .arg(ms(b2.maiorPausaUs), 0, 'f', 1)
                     .arg(ms(c.maiorPausaUs), 0, 'f', 1)
                     .arg(fechada, 0, 'f', 1)
                     .arg(c.usPorEvento() / std::max(1e-9, fechada), 0, 'f', 2);
    }
    const double razaoPausa = double(b.maiorPausaUs) / double(std::max<qint64>(1, a.maiorPausaUs));
    std::printf("live session through the main window, %d events/s for %d s after the login, %d occurrences per "
                "vehicle, a %d ms timer beating on the GUI thread; %s; %s%s; longest stall %d/%d %.2f (goal <= 2); "
                "time per event %d/%d (goal <= 1.5) %.2f\n",
                porSegundo, segundos, ocorrencias, BATIDA_MS, qPrintable(texto(a)), qPrintable(texto(b)),
                qPrintable(janela), maior, menor, razaoPausa, maior, menor,
                b.usPorEvento() / std::max(1e-9, a.usPorEvento()));
    return 0;
}
