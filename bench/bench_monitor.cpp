// The monitor table.
//  1. Login fill: 10,000 vehicles with their positions and 30,000 open occurrences through
//     the table's slots (suspended as the login suspends it), against a bare QTableWidget
//     filled with the same 10,000 x 46 texts, sorting and updates off. Floor: 3x.
//  2. Live events (positions, new occurrences, vehicle updates) on a table sorted by speed
//     and filtered by text: the time per event at 100,000 rows against the same stream at
//     100 rows. Floor: 2x (per-event work must not grow with the fleet).
//
//  3. The first text filter of a session: 40,000 vehicles loaded as a login loads them
//     (each row written when first read), the table shown and a 5 ms timer beating on the
//     GUI thread; the filter typed, the event loop run until every row is matched. Printed:
//     the longest stall of the GUI thread (its processor time between two beats; goal 150
//     ms) and the filter's processor time, against the same filter run again over the
//     written rows. In a process of its own, a first filter as the operator meets it.
//
//   bench_monitor [vehicles of the fill] [events] [small table] [large table]
//                 [vehicles of the first filter]

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>
#include <QRandomGenerator>

#include <cstdio>
#include <ctime>
#include <algorithm>
#include <memory>
#include <vector>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "monitor/tabelamonitor.h"

namespace {

dadosVeiculo veiculo(uint32_t id, uint8_t operacao)
{
    return dadosVeiculo(id, 1, QStringLiteral("PLC%1").arg(id, 5, 10, QLatin1Char('0')), QStringLiteral("Modelo"),
                        QStringLiteral("Branco"), QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, 0, 0, 0, operacao, QStringLiteral("Rota"), QStringLiteral("n1"),
                        QStringLiteral("n2"), QStringLiteral("d1"), QStringLiteral("d2"),
                        QStringLiteral("Frota %1").arg(id % 7), QStringLiteral("Grupo"), 0, 0, 0, 0, 0,
                        QStringLiteral("2024-01-01 00:00:00"), 0, 0);
}

dadosVeiculo_posicao posicao(uint32_t id, QRandomGenerator& rnd)
{
    const QString data = QDateTime::currentDateTimeUtc()
                             .addSecs(-60 * int(rnd.bounded(90)))
                             .toTimeZone(QTimeZone("America/Sao_Paulo"))
                             .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return dadosVeiculo_posicao(id, data, uint8_t(rnd.bounded(120)), 1, 0, 0, -23.5, -46.6, QStringLiteral("Brasil"),
                                QStringLiteral("SP"), rnd.bounded(4) ? QStringLiteral("Campinas") : QStringLiteral("Santos"),
                                QStringLiteral("Rua A"), QStringLiteral("Centro"), 10, 1, 0, QStringLiteral("Base"), 0,
                                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, QStringLiteral("1234.5"),
                                125, QStringLiteral("1500"), QStringLiteral("20"), QString(), QString(), 0, 0, 0, 0,
                                QStringLiteral("1"), QStringLiteral("12.6"), 20.0, -125.0, -125.0, 50.0, -125.0,
                                -125.0);
}

dadosOcorrencia ocorrencia(uint64_t id, uint32_t veioid, uint32_t tipo)
{
    return dadosOcorrencia(id, veioid, QString(), QStringLiteral("evento"), QString(),
                           QStringLiteral("2024-01-01 10:00:00"), QString(), QString(), tipo, QString(), QString(), 0);
}

struct Monitor
{
    explicit Monitor(int n)
    {
        conf.iniciarBd();
        for (int i = 0; i < tabelaMonitor::TOTAL_COLUNAS; ++i)
            edits.append(new QLineEdit);
        tabela.reset(new tabelaMonitor(nullptr, &conf, &edits));
        QRandomGenerator rnd(7);
        for (uint32_t id = 1; id <= uint32_t(n); ++id) {
            veiculos.append(veiculo(id, 0));
            posicoes.append(posicao(id, rnd));
        }
        for (int k = 0; k < 3 * n; ++k)
            ocorrencias.append(ocorrencia(uint64_t(k + 1), 1 + rnd.bounded(n), rnd.bounded(6)));
        for (dadosVeiculo& v : veiculos)
            conf.insVeiculo(v);
        conf.insVeiculo_posicoesCargaInicial(posicoes);
        conf.insOcorrenciasCargaInicial(ocorrencias);
        conf.criarIndices();
    }
    ~Monitor()
    {
        tabela.reset();
        qDeleteAll(edits);
    }
    // What the login does to the table.
    void carregar()
    {
        tabela->disableUpdateGrid();
        for (dadosVeiculo& v : veiculos)
            tabela->insVeiculo(v);
        tabela->insVeiculo_posicao_carga_inicial(posicoes);
        tabela->insOcorrenciasCargaInicial(ocorrencias);
        tabela->enableUpdateGrid();
        tabela->setPronta(true);
    }

    cliConf conf;
    QList<QLineEdit*> edits;
    std::unique_ptr<tabelaMonitor> tabela;
    QList<dadosVeiculo> veiculos;
    QList<dadosVeiculo_posicao> posicoes;
    QList<dadosOcorrencia> ocorrencias;
};

// Processor time of this thread, in nanoseconds: on a shared machine it leaves out the
// time the thread waits for a processor, which the wall clock counts.
int64_t nsProcessador()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

struct Medida
{
    double us = 0;
    double usProcessador = 0;
};

// Microseconds per live event on a loaded table sorted by speed and filtered by text.
Medida porEvento(int n, int eventos)
{
    Monitor m(n);
    m.carregar();
    m.tabela->horizontalHeader()->setSortIndicator(tabelaMonitor::COL_VELOCIDADE, Qt::AscendingOrder);
    m.tabela->horizontalHeader_sectionClicked(tabelaMonitor::COL_VELOCIDADE);
    m.tabela->filtrar(QStringLiteral("santos"));
    QRandomGenerator rnd(99);
    uint64_t proxima = 1000000;
    qint64 ns = 0;
    int64_t nsCpu = 0;
    QElapsedTimer t;
    for (int k = 0; k < eventos; ++k) {
        const uint32_t id = 1 + rnd.bounded(n);
        const int tipo = int(rnd.bounded(10));
        if (tipo < 7) {
            m.conf.insVeiculo_posicao(posicao(id, rnd));
            const dadosVeiculo_posicao p = m.conf.getVeiculo_posicao(id);
            t.start();
            const int64_t cpu = nsProcessador();
            m.tabela->insVeiculo_posicao(p);
            ns += t.nsecsElapsed();
            nsCpu += nsProcessador() - cpu;
        } else if (tipo < 9) {
            const dadosOcorrencia o = ocorrencia(proxima++, id, rnd.bounded(6));
            m.conf.insOcorrencia(o);
            t.start();
            const int64_t cpu = nsProcessador();
            m.tabela->insOcorrencia(o);
            ns += t.nsecsElapsed();
            nsCpu += nsProcessador() - cpu;
        } else {
            dadosVeiculo v = veiculo(id, uint8_t(rnd.bounded(2)));
            m.conf.insVeiculo(v);
            t.start();
            const int64_t cpu = nsProcessador();
            m.tabela->insVeiculo(v);
            ns += t.nsecsElapsed();
            nsCpu += nsProcessador() - cpu;
        }
    }
    return Medida{double(ns) / 1000.0 / eventos, double(nsCpu) / 1000.0 / eventos};
}

// The first filter of a loaded table and the same filter again; in microseconds of this
// thread's processor time.
struct PrimeiroFiltro
{
    int64_t pausaUs = 0;        // longest time between two beats, first filter
    int64_t cpuUs = 0;          // first filter, typed to its last row matched
    int64_t paredeUs = 0;
    int64_t pausaDepoisUs = 0;  // the same filter again
    int64_t cpuDepoisUs = 0;
    int linhas = 0;
    int mostradas = 0;
};

// Runs the event loop until the filter has matched every row and the table has painted,
// the heartbeat recording the longest time between two beats.
void filtrarMedindo(tabelaMonitor& tabela, const QString& texto, int64_t* pausaUs, int64_t* cpuUs, int64_t* paredeUs)
{
    bool feito = false;
    int64_t ultima = nsProcessador();
    int64_t maior = 0;
    QTimer pulso;
    pulso.setTimerType(Qt::PreciseTimer);
    pulso.setInterval(5);
    QObject::connect(&pulso, &QTimer::timeout, [&] {
        const int64_t agora = nsProcessador();
        maior = std::max(maior, agora - ultima);
        ultima = agora;
    });
    QMetaObject::Connection fim = QObject::connect(&tabela, &tabelaMonitor::filtroConcluido, [&] { feito = true; });
    pulso.start();
    QElapsedTimer parede;
    int64_t cpu0 = 0;
    int64_t cpu1 = -1;
    QTimer::singleShot(20, [&] {
        parede.start();
        cpu0 = nsProcessador();
        ultima = cpu0;
        tabela.filtrar(texto);
    });
    while (!feito)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    cpu1 = nsProcessador();
    *paredeUs = parede.nsecsElapsed() / 1000;
    // The paint of the rows shown.
    QElapsedTimer pintura;
    pintura.start();
    while (pintura.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(fim);
    pulso.stop();
    *pausaUs = std::max(maior, nsProcessador() - ultima) / 1000;
    *cpuUs = (cpu1 - cpu0) / 1000;
}

PrimeiroFiltro primeiroFiltro(int n)
{
    PrimeiroFiltro r;
    Monitor m(n);
    m.carregar();
    m.tabela->resize(1280, 800);
    m.tabela->show();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const QString texto = QStringLiteral("santos");
    int64_t parede = 0;
    filtrarMedindo(*m.tabela, texto, &r.pausaUs, &r.cpuUs, &r.paredeUs);
    r.linhas = m.tabela->rowCount();
    for (int i = 0; i < r.linhas; ++i)
        r.mostradas += m.tabela->isRowHidden(i) ? 0 : 1;
    m.tabela->removerFiltro();
    filtrarMedindo(*m.tabela, texto, &r.pausaDepoisUs, &r.cpuDepoisUs, &parede);
    return r;
}

// The first filter in a child process; false when it fails.
bool medirPrimeiroFiltro(int n, PrimeiroFiltro* r)
{
    QProcess filho;
    filho.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--primeiro-filtro"), QString::number(n)});
    if (!filho.waitForFinished(600000) || filho.exitCode() != 0)
        return false;
    const QList<QByteArray> v = filho.readAllStandardOutput().simplified().split(' ');
    if (v.size() != 7)
        return false;
    int64_t* campos[] = {&r->pausaUs, &r->cpuUs, &r->paredeUs, &r->pausaDepoisUs, &r->cpuDepoisUs};
    for (int i = 0; i < 5; ++i)
        *campos[i] = v.at(i).toLongLong();
    r->linhas = v.at(5).toInt();
    r->mostradas = v.at(6).toInt();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sdebug.iniciaDebug(0, QString());
    if (argc > 2 && QByteArray(argv[1]) == "--primeiro-filtro") {
        const PrimeiroFiltro r = primeiroFiltro(atoi(argv[2]));
        std::printf("%lld %lld %lld %lld %lld %d %d\n", static_cast<long long>(r.pausaUs),
                    static_cast<long long>(r.cpuUs), static_cast<long long>(r.paredeUs),
                    static_cast<long long>(r.pausaDepoisUs), static_cast<long long>(r.cpuDepoisUs), r.linhas,
                    r.mostradas);
        return 0;
    }
    const int n = argc > 1 ? atoi(argv[1]) : 10000;
    const int eventos = argc > 2 ? atoi(argv[2]) : 3000;
    const int nPequeno = argc > 3 ? atoi(argv[3]) : 100;
    const int nGrande = argc > 4 ? atoi(argv[4]) : 100000;
    const int nFiltro = argc > 5 ? atoi(argv[5]) : 40000;

    qint64 msCarga = 0;
    qint64 msNua = 0;
    double msCargaCpu = 0;
    double msNuaCpu = 0;
    int ocorrencias = 0;
    {
        Monitor m(n);
        QElapsedTimer t;
        t.start();
        int64_t cpu = nsProcessador();
        m.carregar();
        msCarga = t.elapsed();
        msCargaCpu = double(nsProcessador() - cpu) / 1e6;
        ocorrencias = m.ocorrencias.size();

        QVector<QStringList> textos(m.tabela->rowCount());
        for (int r = 0; r < m.tabela->rowCount(); ++r)
            for (int c = 0; c < m.tabela->columnCount(); ++c)
                textos[r].append(m.tabela->item(r, c) ? m.tabela->item(r, c)->text() : QString());
        QTableWidget nua(0, tabelaMonitor::TOTAL_COLUNAS);
        t.restart();
        cpu = nsProcessador();
        nua.setSortingEnabled(false);
        nua.setUpdatesEnabled(false);
        nua.setRowCount(textos.size());
        for (int r = 0; r < textos.size(); ++r)
            for (int c = 0; c < textos[r].size(); ++c)
                nua.setItem(r, c, new QTableWidgetItem(textos[r].at(c)));
        msNua = qMax<qint64>(t.elapsed(), 1);
        msNuaCpu = qMax(double(nsProcessador() - cpu) / 1e6, 1.0);
    }
    // The live figures once the fill and its bare table are gone, the small and the large
    // table in turns: the median of three rounds each.
    std::vector<double> usPequeno, usGrande, cpuPequeno, cpuGrande;
    for (int rodada = 0; rodada < 3; ++rodada) {
        const Medida p = porEvento(nPequeno, eventos);
        const Medida g = porEvento(nGrande, eventos);
        usPequeno.push_back(p.us);
        cpuPequeno.push_back(p.usProcessador);
        usGrande.push_back(g.us);
        cpuGrande.push_back(g.usProcessador);
    }
    const Medida pequeno{mediana(usPequeno), mediana(cpuPequeno)};
    const Medida grande{mediana(usGrande), mediana(cpuGrande)};
    // Processor-time figures go to the log: the wall clock is what the user meets.
    std::fprintf(stderr, "login fill, processor time: %.0f ms; bare table: %.0f ms; ratio %.2f\n", msCargaCpu,
                 msNuaCpu, msCargaCpu / msNuaCpu);
    std::fprintf(stderr, "live event, processor time: %.1f us at %d rows, %.1f us at %d rows; ratio %.2f\n",
                 pequeno.usProcessador, nPequeno, grande.usProcessador, nGrande,
                 grande.usProcessador / pequeno.usProcessador);
    std::printf("login fill of %d vehicles, %d occurrences: %lld ms, bare table %lld ms, ratio %.2f (floor 3); "
                "live event %.1f us at %d rows, %.1f us at %d rows (median of 3 rounds); ratio %.2f (floor 2)\n",
                n, ocorrencias, static_cast<long long>(msCarga), static_cast<long long>(msNua),
                double(msCarga) / double(msNua), pequeno.us, nPequeno, grande.us, nGrande, grande.us / pequeno.us);
    PrimeiroFiltro f;
    if (!medirPrimeiroFiltro(nFiltro, &f)) {
        std::fprintf(stderr, "the first filter's process failed\n");
        return 1;
    }
    std::printf("first text filter of a loaded table of %d rows (%d shown): longest stall of the GUI thread %.1f ms "
                "(goal <= 150), %.1f ms processor time (%.1f ms wall) to the last row matched; the same filter "
                "again over the written rows: longest stall %.1f ms, %.1f ms; ratio %.2f\n",
                f.linhas, f.mostradas, double(f.pausaUs) / 1000.0, double(f.cpuUs) / 1000.0,
                double(f.paredeUs) / 1000.0, double(f.pausaDepoisUs) / 1000.0, double(f.cpuDepoisUs) / 1000.0,
                double(f.cpuUs) / double(std::max<int64_t>(1, f.cpuDepoisUs)));
    return 0;
}
