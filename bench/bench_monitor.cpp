// The monitor table.
//  1. Login fill: 10,000 vehicles with their positions and 30,000 open occurrences through
//     the table's slots (suspended as the login suspends it), against a bare QTableWidget
//     filled with the same 10,000 x 46 texts, sorting and updates off. Floor: 3x.
//  2. Live events (positions, new occurrences, vehicle updates) on a table sorted by speed
//     and filtered by text: the time per event at 100,000 rows against the same stream at
//     100 rows. Floor: 2x (per-event work must not grow with the fleet).
//
//   bench_monitor [vehicles of the fill] [events] [small table] [large table]

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    sdebug.iniciaDebug(0, QString());
    const int n = argc > 1 ? atoi(argv[1]) : 10000;
    const int eventos = argc > 2 ? atoi(argv[2]) : 3000;
    const int nPequeno = argc > 3 ? atoi(argv[3]) : 100;
    const int nGrande = argc > 4 ? atoi(argv[4]) : 100000;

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
    return 0;
}
