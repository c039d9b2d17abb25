// Live events through the event connection: after a login, a stream of events as the
// test service pushes them (positions, new occurrences, occurrence updates and vehicle
// updates) reaches the client in one piece, every frame built before the clock runs;
// the client answers, stores and announces each one. The service runs on a thread of
// its own; the client's figure is the processor time of its own thread. The floor is
// the rate at which a bare prepared statement upserts the same rows (one row per event,
// every parameter bound, the rows already there) into an in-memory SQLite database.
// The figure is the client's rate over the floor's.
//
//   bench_eventos [events] [vehicles] [repetitions]

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

#include "bench_apoio.h"
#include "state/inicializacao.h"
#include "core/sdebug.h"
#include "testservice.h"

namespace {

using testservice::TipoEventoVivo;

// The test service on a thread of its own; calls go to it and wait for their result.
class ServicoEmThread
{
public:
    ServicoEmThread()
    {
        thread.start();
        contexto.moveToThread(&thread);
    }
    ~ServicoEmThread()
    {
        executar([this] { delete servico; });
        thread.quit();
        thread.wait();
    }
    template <typename F>
    void executar(F f)
    {
        QMetaObject::invokeMethod(&contexto, f, Qt::BlockingQueuedConnection);
    }

    testservice::ServicoTeste* servico = nullptr;

private:
    QThread thread;
    QObject contexto;
};

// Draws the kinds in the service's shares: positions 60, new occurrences 10,
// occurrence updates 10, vehicle updates 5.
TipoEventoVivo sortearTipo(quint32& estado)
{
    estado = estado * 1103515245u + 12345u;
    const quint32 n = (estado >> 8) % 85;
    if (n < 60)
        return TipoEventoVivo::Posicao;
    if (n < 70)
        return TipoEventoVivo::NovaOcorrencia;
    if (n < 80)
        return TipoEventoVivo::AtualizacaoOcorrencia;
    return TipoEventoVivo::AtualizacaoVeiculo;
}

} // namespace

int main(int argc, char** argv)
{
    inicializacao::fixarFusoDoSistema();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sdebug.iniciaDebug(0, QString());
    const QStringList args = app.arguments();
    const int quantidade = bench::argumento(args, 1, 20000);
    const int veiculos = bench::argumento(args, 2, 2000);
    const int repeticoes = bench::argumento(args, 3, 3);

    ServicoEmThread t;
    quint16 porta = 0;
    t.executar([&] {
        t.servico = new testservice::ServicoTeste;
        t.servico->setLogin(bench::LOGIN);
        t.servico->setSenha(bench::SENHA);
        t.servico->setVeiculos(veiculos);
        t.servico->setSemente(7);
        t.servico->setLimiteRegistros(1000);
        if (t.servico->iniciar())
            porta = t.servico->porta();
    });
    if (!porta) {
        std::fprintf(stderr, "bench_eventos: the test service did not start\n");
        return 1;
    }

    double melhor = 0;
    double melhorParede = 0;
    double piso = 0;
    double pisoParede = 0;
    QHash<quint16, int> porCodigo;
    std::vector<double> razoes;   // each run's client rate over the floor's measured right after it
    quint32 sorteio = 7;
    for (int r = 0; r < repeticoes; ++r) {
        bench::Cliente cliente;
        if (!cliente.logar(porta, 600000)) {
            std::fprintf(stderr, "bench_eventos: login failed\n");
            return 1;
        }
        // The stream, built by the service before the clock, and the connection it goes to.
        QByteArray quadros;
        int conexao = -1;
        t.executar([&] {
            conexao = t.servico->conexao(testservice::TipoConexao::Eventos);
            t.servico->setGravacaoEventos(&quadros);
            for (int i = 0; i < quantidade; ++i)
                t.servico->enviarEventoFrota(sortearTipo(sorteio));
            t.servico->setGravacaoEventos(nullptr);
        });
        const QVector<bench::EventoQuadro> eventos = bench::lerEventos(quadros);
        if (conexao < 0 || eventos.size() != quantidade) {
            std::fprintf(stderr, "bench_eventos: %d of %d events built\n", eventos.size(), quantidade);
            return 1;
        }
        porCodigo.clear();
        for (const bench::EventoQuadro& e : eventos)
            ++porCodigo[e.codigo];

        // Every event announces itself once with its own code.
        int anunciados = 0;
        QObject contexto;
        QObject::connect(&cliente.cmd, &comandos::novoEvento, &contexto, [&](int codigo, const QVariantList&) {
            if (porCodigo.contains(quint16(codigo)))
                ++anunciados;
        });
        const qint64 cpuAntes = bench::tempoCpuMs();
        QElapsedTimer relogio;
        relogio.start();
        QMetaObject::invokeMethod(
            t.servico, [&t, conexao, quadros] { t.servico->enviarBruto(conexao, quadros); }, Qt::QueuedConnection);
        while (anunciados < quantidade && relogio.elapsed() < 600000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const qint64 ms = std::max<qint64>(1, relogio.elapsed());
        const qint64 cpuMs = std::max<qint64>(1, bench::tempoCpuMs() - cpuAntes);
        cliente.fechar();
        if (anunciados < quantidade) {
            std::fprintf(stderr, "bench_eventos: %d of %d events announced\n", anunciados, quantidade);
            return 1;
        }
        melhor = std::max(melhor, quantidade * 1000.0 / double(cpuMs));
        melhorParede = std::max(melhorParede, quantidade * 1000.0 / double(ms));

        const bench::PisoEventos p = bench::medirPisoEventos(eventos);
        if (p.us < 0) {
            std::fprintf(stderr, "bench_eventos: the floor failed\n");
            return 1;
        }
        const double pisoCpuMs = std::max(0.001, double(p.cpuUs) / 1000.0);
        piso = std::max(piso, quantidade * 1000.0 / pisoCpuMs);
        razoes.push_back(pisoCpuMs / double(cpuMs));
        pisoParede = std::max(pisoParede, quantidade * 1000.0 / std::max(0.001, double(p.us) / 1000.0));
    }

    std::printf("live events (%d: %d positions, %d new occurrences, %d occurrence updates, %d vehicle updates; "
                "best of %d): stored and announced %.0f/s CPU (%.0f/s wall); floor, bare prepared upsert %.0f/s CPU "
                "(%.0f/s wall); ratio (median of the runs) %.2f\n",
                quantidade, porCodigo.value(quint16(TipoEventoVivo::Posicao)),
                porCodigo.value(quint16(TipoEventoVivo::NovaOcorrencia)),
                porCodigo.value(quint16(TipoEventoVivo::AtualizacaoOcorrencia)),
                porCodigo.value(quint16(TipoEventoVivo::AtualizacaoVeiculo)), repeticoes, melhor, melhorParede, piso,
                pisoParede, bench::mediana(razoes));
    return 0;
}
