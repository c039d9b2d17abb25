// A burst on the event connection of the main window: logged in to the test service (on a
// thread of its own, so its work is not the window's), N new occurrences arrive in one write,
// followed by one live position of a fleet vehicle. The clock runs from the write until the
// service holds a reply to every event. The figures: the GUI thread's processor time and the
// wall time per event; when the position reached its monitor row, and how many occurrences
// were still held back then; the longest stall of the GUI thread, as the processor time it
// spent between two beats of a 5 ms timer (and the longest gap between beats on the clock).
// The floor is bench_eventos': a bare prepared statement upserts the same occurrences, one
// row each, into an in-memory SQLite database. The figure is the processor time per event
// over the floor's per row, the median of the runs, each against the floor measured right
// after it (the best of three). The occurrences raise popup boxes: the first stays open
// while the burst is worked, as an operator's would for a second or two, and the rest are
// closed after the last reply. Each run logs in a new window to a new service of the same seed, so every run
// gets the same fleet and the same burst.
//
//   bench_rajada [occurrences] [vehicles] [repetitions]

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

#include "bench_apoio.h"
#include "core/sdebug.h"
#include "link/tcpclient.h"
#include "mainwindow/frmmain.h"
#include "monitor/tabelamonitor.h"
#include "servicoemfio.h"
#include "state/cliconf.h"
#include "state/inicializacao.h"
#include "testservice.h"

namespace {

const qint64 LIMITE_MS = 300000;
const int BATIDA_MS = 5;

struct Rodada
{
    qint64 cpuUs = 0;            // GUI thread, from the write to the last reply
    qint64 us = 0;               // wall, the same
    qint64 posicaoMs = -1;       // position on its row, from the write
    int atrasadosNaPosicao = -1; // events held back by the connection then
    int respondidosNaPosicao = -1;
    qint64 maiorPausaCpuUs = 0;  // GUI thread's processor time between two beats
    qint64 maiorPausaUs = 0;     // wall time between two beats
    int caixasDurante = 0;       // popup boxes shown before the last reply
    int caixasDepois = 0;        // and after it
    bench::PisoEventos piso;
};

// Titles of the boxes seen.
QStringList titulosCaixas;

// One run; false with a line on stderr when it fails.
bool rodar(int quantidade, int veiculos, Rodada* r)
{
    auto* servico = new testservice::ServicoTeste;
    servico->setLogin(bench::LOGIN);
    servico->setSenha(bench::SENHA);
    servico->setVeiculos(veiculos);
    servico->setSemente(7);
    servico->setLimiteRegistros(1000);
    bench::ServicoEmFio emFio(servico);
    if (!emFio.ok()) {
        std::fprintf(stderr, "bench_rajada: the test service did not start\n");
        return false;
    }
    bench::configurarJanela(emFio.porta());
    bench::Janela j;
    bench::logarJanela(j, LIMITE_MS);
    if (j.t.ms < 0 || j.caixas > 0) {
        std::fprintf(stderr, "bench_rajada: login failed (%d boxes)\n", j.caixas);
        return false;
    }
    // The requests that follow the login chain are answered before the burst.
    bench::esperar(1000);

    // The burst and the position, built before the clock; replies counted on the
    // service's thread.
    QByteArray rajada;
    QByteArray posicao;
    testservice::PosicaoFrota p;
    int conexao = -1;
    std::atomic<int> confirmados{0};
    std::atomic<int> recusados{0};
    std::atomic<qint64> fimNs{-1};
    const int total = quantidade + 1;
    QElapsedTimer relogio;
    // Dropped before the counters it writes, whichever way the run ends.
    struct Ligacao
    {
        QMetaObject::Connection c;
        ~Ligacao() { QObject::disconnect(c); }
    } respostas;
    QMetaObject::invokeMethod(
        servico,
        [&] {
            conexao = servico->conexao(testservice::TipoConexao::Eventos);
            if (conexao < 0)
                return;
            servico->limparEventosEnviados();
            servico->setGravacaoEventos(&rajada);
            for (int i = 0; i < quantidade; ++i)
                servico->enviarEventoFrota(testservice::TipoEventoVivo::NovaOcorrencia);
            servico->setGravacaoEventos(&posicao);
            p = servico->frota().posicoes.first();
            p.veipdata = QStringLiteral("2031-06-07 08:09:10");
            servico->enviarPosicao(p);
            servico->setGravacaoEventos(nullptr);
            respostas.c = QObject::connect(servico, &testservice::ServicoTeste::eventoRespondido, servico,
                                         [&](const testservice::EventoEnviado& e) {
                                             if (e.conexao != conexao)
                                                 return;
                                             if (e.resposta == 'A')
                                                 ++confirmados;
                                             else
                                                 ++recusados;
                                             if (confirmados + recusados == total)
                                                 fimNs = relogio.nsecsElapsed();
                                         });
        },
        Qt::BlockingQueuedConnection);
    const QVector<bench::EventoQuadro> eventos = bench::lerEventos(rajada);
    if (conexao < 0 || eventos.size() != quantidade || posicao.isEmpty()) {
        std::fprintf(stderr, "bench_rajada: %d of %d occurrences built\n", eventos.size(), quantidade);
        return false;
    }

    tcpClient* tcpEventos = j.w->getTcpEvento();
    tabelaMonitor* tabela = j.w->getTabelaMonitor();
    const QString esperado = j.conf->converterHorarioServidorLocal(p.veipdata, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (tabela->linhaDoVeiculo(p.veipveioid) < 0) {
        std::fprintf(stderr, "bench_rajada: vehicle %u has no monitor row\n", p.veipveioid);
        return false;
    }

    // The heartbeat: the GUI thread's processor time and the wall time between two beats,
    // the position's row, the end of the replies. Popup boxes stay open until every event
    // is replied to, as an operator's would for the burst's second or two; then they are
    // closed one by one.
    bool fim = false;
    qint64 cpuAntes = 0;
    qint64 ultimaCpu = 0;
    qint64 ultimaNs = 0;
    QElapsedTimer semCaixa;
    const QMessageBox* caixaAberta = nullptr;
    QTimer pulso;
    pulso.setTimerType(Qt::PreciseTimer);
    pulso.setInterval(BATIDA_MS);
    QObject::connect(&pulso, &QTimer::timeout, [&] {
        const qint64 cpu = bench::tempoCpuUs();
        const qint64 ns = relogio.nsecsElapsed();
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (caixa && caixa != caixaAberta) {
            if (!titulosCaixas.contains(caixa->windowTitle()))
                titulosCaixas.append(caixa->windowTitle());
            ++(fim ? r->caixasDepois : r->caixasDurante);
            caixaAberta = caixa;
        }
        if (fim) {
            if (caixa) {
                caixaAberta = nullptr;
                caixa->done(QMessageBox::Cancel);
                semCaixa.start();
            }
            return;
        }
        r->maiorPausaCpuUs = std::max(r->maiorPausaCpuUs, cpu - ultimaCpu);
        r->maiorPausaUs = std::max(r->maiorPausaUs, (ns - ultimaNs) / 1000);
        ultimaCpu = cpu;
        ultimaNs = ns;
        if (r->posicaoMs < 0) {
            const int linha = tabela->linhaDoVeiculo(p.veipveioid);
            const CelulaMonitor* c = linha >= 0 ? tabela->item(linha, tabelaMonitor::COL_DATA_POSICAO) : nullptr;
            if (c && c->text() == esperado) {
                r->posicaoMs = ns / 1000000;
                r->atrasadosNaPosicao = tcpEventos->getEventosAtrasados();
                r->respondidosNaPosicao = confirmados + recusados;
            }
        }
        if (fimNs >= 0) {
            fim = true;
            r->cpuUs = cpu - cpuAntes;
            r->us = fimNs / 1000;
            semCaixa.start();
        }
    });

    cpuAntes = ultimaCpu = bench::tempoCpuUs();
    relogio.start();
    pulso.start();
    QMetaObject::invokeMethod(
        servico,
        [&] {
            servico->enviarBruto(conexao, rajada);
            servico->enviarBruto(conexao, posicao);
        },
        Qt::QueuedConnection);
    while (!fim && relogio.elapsed() < LIMITE_MS)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The popups left are closed; done when none has shown for half a second.
    while (fim && semCaixa.elapsed() < 500 && relogio.elapsed() < LIMITE_MS)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    pulso.stop();
    const int atrasadosNoFim = tcpEventos->getEventosAtrasados();
    const int estado = j.w->getEstadoLogin();
    QObject::disconnect(respostas.c);
    testservice::ContagemEventos contagem;
    QMetaObject::invokeMethod(
        servico, [&] { contagem = servico->contagemEventos(conexao); }, Qt::BlockingQueuedConnection);
    if (!fim || contagem.confirmados != total || contagem.recusados != 0 || r->posicaoMs < 0 || atrasadosNoFim != 0
        || estado != frmMain::Logado) {
        std::fprintf(stderr,
                     "bench_rajada: run failed: %d of %d events confirmed, %d refused, position on its row after "
                     "%lld ms, %d still held, logged in %d\n",
                     contagem.confirmados, total, contagem.recusados, static_cast<long long>(r->posicaoMs),
                     atrasadosNoFim, int(estado == frmMain::Logado));
        return false;
    }
    j.w.reset();
    j.conf.reset();
    emFio.encerrar();

    // The floor is a few tens of milliseconds: the best of three.
    for (int k = 0; k < 3; ++k) {
        const bench::PisoEventos piso = bench::medirPisoEventos(eventos);
        if (piso.cpuUs < 0) {
            std::fprintf(stderr, "bench_rajada: the floor failed\n");
            return false;
        }
        if (r->piso.cpuUs < 0 || piso.cpuUs < r->piso.cpuUs)
            r->piso.cpuUs = piso.cpuUs;
        if (r->piso.us < 0 || piso.us < r->piso.us)
            r->piso.us = piso.us;
    }
    return true;
}

double ms(qint64 us)
{
    return double(us) / 1000.0;
}

} // namespace

int main(int argc, char** argv)
{
    inicializacao::fixarFusoDoSistema();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir pasta;
    if (!pasta.isValid()) {
        std::fprintf(stderr, "bench_rajada: no temporary folder\n");
        return 1;
    }
    bench::isolarPastas(pasta.path());
    QApplication app(argc, argv);
    sdebug.iniciaDebug(0, QString());
    const QStringList args = app.arguments();
    const int quantidade = bench::argumento(args, 1, 10000);
    const int veiculos = bench::argumento(args, 2, 1000);
    const int repeticoes = bench::argumento(args, 3, 5);
    const int total = quantidade + 1;

    std::vector<double> razoes;
    std::vector<double> cpuPorEvento;
    std::vector<double> paredePorEvento;
    std::vector<double> pisoPorLinha;
    std::vector<double> pisoParedePorLinha;
    std::vector<double> posicoes;
    std::vector<double> atrasados;
    std::vector<double> caixas;
    qint64 maiorPausaCpuUs = 0;
    qint64 maiorPausaUs = 0;
    for (int i = 0; i < repeticoes; ++i) {
        Rodada r;
        if (!rodar(quantidade, veiculos, &r))
            return 1;
        const double cpuEvento = double(r.cpuUs) / total;
        const double pisoLinha = std::max(0.001, double(r.piso.cpuUs) / quantidade);
        razoes.push_back(cpuEvento / pisoLinha);
        cpuPorEvento.push_back(cpuEvento);
        paredePorEvento.push_back(double(r.us) / total);
        pisoPorLinha.push_back(pisoLinha);
        pisoParedePorLinha.push_back(double(r.piso.us) / quantidade);
        posicoes.push_back(double(r.posicaoMs));
        atrasados.push_back(r.atrasadosNaPosicao);
        caixas.push_back(r.caixasDurante + r.caixasDepois);
        maiorPausaCpuUs = std::max(maiorPausaCpuUs, r.maiorPausaCpuUs);
        maiorPausaUs = std::max(maiorPausaUs, r.maiorPausaUs);
        std::fprintf(stderr,
                     "bench_rajada: run %d: %.0f ms CPU, %.0f ms wall to the last reply (%.1f us CPU, %.1f us wall per "
                     "event); position on its row at %lld ms with %d held back and %d replied; popup boxes %d while "
                     "the burst was worked, %d after; longest stall %.1f ms CPU (%.1f ms wall); floor %.2f us CPU "
                     "per row (%.2f us wall); ratio %.1f\n",
                     i + 1, ms(r.cpuUs), ms(r.us), cpuEvento, double(r.us) / total,
                     static_cast<long long>(r.posicaoMs), r.atrasadosNaPosicao, r.respondidosNaPosicao,
                     r.caixasDurante, r.caixasDepois, ms(r.maiorPausaCpuUs), ms(r.maiorPausaUs), pisoLinha,
                     double(r.piso.us) / quantidade, razoes.back());
    }

    std::fprintf(stderr, "bench_rajada: box titles: %s\n", qPrintable(titulosCaixas.join(QStringLiteral(", "))));
    QString porRodada;
    for (double z : razoes)
        porRodada += QStringLiteral(" %1").arg(z, 0, 'f', 1);
    std::printf("burst of %d new occurrences in one write then one live position, main window logged in with %d "
                "vehicles (median of %d runs): %.1f us CPU (%.1f us wall) per event on the GUI thread until every "
                "event is replied to (%.0f popup boxes, the first left open while the burst is worked); the "
                "position on its monitor row %.0f ms after the write with %.0f occurrences still held back; "
                "longest GUI-thread stall %.1f ms CPU (%.1f ms wall) between beats of a %d ms timer; floor, bare "
                "prepared upsert of the same occurrences %.2f us CPU (%.2f us wall) per row; ratios of the runs%s; "
                "ratio per event/floor per row (median of the runs) %.1f\n",
                quantidade, veiculos, repeticoes, bench::mediana(cpuPorEvento), bench::mediana(paredePorEvento),
                bench::mediana(caixas), bench::mediana(posicoes), bench::mediana(atrasados), ms(maiorPausaCpuUs),
                ms(maiorPausaUs), BATIDA_MS, bench::mediana(pisoPorLinha), bench::mediana(pisoParedePorLinha),
                qPrintable(porRodada), bench::mediana(razoes));
    return 0;
}
