// The map of the dock.
//  1. Live positions through the cache, the monitor table and the map wired as the main
//     window wires them, a text filter on (its first pass over the fleet ended): the time per
//     position at 100,000 vehicles against 100. One fleet after the other (a process holds one cache), 25 rounds of a batch each,
//     on the processor time of this thread; each batch follows as many untimed positions of
//     its fleet. The ratio is the median of the rounds' ratios, round against round. Floor: 2x (per-position work must not grow
//     with the fleet).
//  2. A new image re-lays out 10,000 vehicle icons, against a bare setPos loop over
//     10,000 pixmap items in a scene of their own. Floor: 3x.
//  3. A tooltip over a rectangle with 10,000 vehicles, against reading the same list from
//     the cache and computing each distance once. Floor: 2x.
//  4. Live positions straight into a map shown on screen, each followed by the redraw it
//     asks for: 40,000 vehicles against 1,000, each fleet over a square of the image sized
//     so that both have as many icons per pixel (a move redraws the icons over its two
//     places, as many in both). Measured in turns on this thread's processor time; the
//     ratio is the median of the rounds' ratios. Floor: 2x.
//
//   bench_mapa [vehicles of 2 and 3] [timed positions per fleet] [small fleet] [large fleet]
//              [shown map: small fleet] [shown map: large fleet]

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QHelpEvent>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QToolTip>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>

#include "bench_apoio.h"
#include "state/cliconf.h"
#include "core/sdebug.h"
#include "map/graphicsitens.h"
#include "map/graphicsviewmapa.h"
#include "map/servmapa.h"
#include "map/smapa.h"
#include "monitor/tabelamonitor.h"

namespace {

dadosVeiculo veiculo(uint32_t id)
{
    return dadosVeiculo(id, 1, QStringLiteral("PLC%1").arg(id, 5, 10, QLatin1Char('0')), QStringLiteral("Modelo"),
                        QStringLiteral("Branco"), QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, 0, 0, 0, 1, QStringLiteral("Rota"), QStringLiteral("n1"), QStringLiteral("n2"),
                        QStringLiteral("d1"), QStringLiteral("d2"), QStringLiteral("Frota %1").arg(id % 7),
                        QStringLiteral("Grupo"), 0, 0, 0, 0, uint8_t(id % 11), QStringLiteral("2024-01-01 00:00:00"),
                        0, 0);
}

dadosVeiculo_posicao posicao(uint32_t id, QRandomGenerator& rnd)
{
    const double lat = -25.5 + (rnd.generateDouble() - 0.5) * 4;
    const double lon = -49.2 + (rnd.generateDouble() - 0.5) * 4;
    return dadosVeiculo_posicao(id, QStringLiteral("2024-03-10 14:00:00"), uint8_t(rnd.bounded(120)), 1, 0, 0, lat,
                                lon, QStringLiteral("Brasil"), QStringLiteral("PR"),
                                rnd.bounded(4) ? QStringLiteral("Curitiba") : QStringLiteral("Santos"),
                                QStringLiteral("Rua A"), QStringLiteral("Centro"), 10, uint8_t(rnd.bounded(3)), 0,
                                QStringLiteral("Base"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
                                QStringLiteral("1234.5"), 125, QStringLiteral("1500"), QStringLiteral("20"), QString(),
                                QString(), 0, 0, 0, 0, QStringLiteral("1"), QStringLiteral("12.6"), 20.0, -125.0,
                                -125.0, 50.0, -125.0, -125.0);
}

// The cache, the monitor table and the dock map, wired as the main window wires them.
struct Doca
{
    explicit Doca(int n)
    {
        conf.iniciarBd();
        for (int i = 0; i < tabelaMonitor::TOTAL_COLUNAS; ++i)
            edits.append(new QLineEdit);
        tabela.reset(new tabelaMonitor(nullptr, &conf, &edits));
        mapa.reset(new sMapa(nullptr, &conf));
        QObject::connect(&conf, &cliConf::sigInsVeiculo_posicao, tabela.get(), &tabelaMonitor::insVeiculo_posicao);
        QObject::connect(&conf, &cliConf::sigInsVeiculo_posicao, mapa.get(), &sMapa::insVeiculo_posicao);
        QObject::connect(&conf, &cliConf::insVeiculo_posicao_carga_inicial, tabela.get(),
                         &tabelaMonitor::insVeiculo_posicao_carga_inicial);
        QObject::connect(&conf, &cliConf::insVeiculo_posicao_carga_inicial, mapa.get(),
                         &sMapa::insVeiculo_posicao_carga_inicial);
        QObject::connect(tabela.get(), &tabelaMonitor::setVeiculoHidden, mapa.get(), &sMapa::setVeiculoHidden);
        QRandomGenerator rnd(7);
        QList<dadosVeiculo_posicao> posicoes;
        tabela->disableUpdateGrid();
        for (uint32_t id = 1; id <= uint32_t(n); ++id) {
            dadosVeiculo v = veiculo(id);
            conf.insVeiculo(v);
            tabela->insVeiculo(v);
            posicoes.append(posicao(id, rnd));
        }
        conf.insVeiculo_posicoesCargaInicial(posicoes);
        tabela->enableUpdateGrid();
        tabela->setPronta(true);
        conf.criarIndices();
    }
    ~Doca()
    {
        mapa.reset();
        tabela.reset();
        qDeleteAll(edits);
    }

    cliConf conf;
    QList<QLineEdit*> edits;
    std::unique_ptr<tabelaMonitor> tabela;
    std::unique_ptr<sMapa> mapa;
};

// Nanoseconds of processor time of this thread.
int64_t nsCpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// One fleet with the text filter on, fed live positions in batches once the filter's first
// pass over the fleet has ended (a large fleet's rows are matched a slice per pass of the
// event loop).
struct Frota
{
    explicit Frota(int n) : doca(n), n(n), rnd(99)
    {
        doca.tabela->filtrar(QStringLiteral("santos"));
        QElapsedTimer limite;
        limite.start();
        while (doca.tabela->filtrandoEmFatias() && limite.elapsed() < 600000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    bool filtrada() const { return !doca.tabela->filtrandoEmFatias(); }
    // Microseconds per position of a batch, after as many untimed ones.
    double lote(int eventos)
    {
        std::vector<dadosVeiculo_posicao> ps;
        ps.reserve(size_t(2 * eventos));
        for (int k = 0; k < 2 * eventos; ++k)
            ps.push_back(posicao(1 + rnd.bounded(n), rnd));
        for (int k = 0; k < eventos; ++k)
            doca.conf.insVeiculo_posicao(ps[size_t(k)]);
        const int64_t inicio = nsCpu();
        for (int k = eventos; k < 2 * eventos; ++k)
            doca.conf.insVeiculo_posicao(ps[size_t(k)]);
        return double(nsCpu() - inicio) / 1000.0 / eventos;
    }

    Doca doca;
    const int n;
    QRandomGenerator rnd;
};

// A map shown on screen, fed positions straight, its fleet over a square of the image
// centred on the image's centre, sized by the fleet against the largest. The vehicles are
// read from a cache of the caller's (one per process: its database is one connection).
struct MapaNaTela
{
    MapaNaTela(cliConf& conf, int n, int maior) : n(n), rnd(31)
    {
        lado = std::max(20.0, 600.0 * std::sqrt(double(n) / double(maior)));
        mapa.reset(new sMapa(nullptr, &conf));
        sMapaServidor* s = mapa->getServidorAtual();
        s->CX = -49.2;
        s->CY = -25.5;
        s->Z = 10000000;
        mapa->resize(1000, 1100);
        mapa->show();
        QPixmap imagem(600, 600);
        imagem.fill(QColor(200, 220, 200));
        mapa->getCena()->setBackgroundBrush(QBrush(imagem));
        QList<dadosVeiculo_posicao> ps;
        for (uint32_t id = 1; id <= uint32_t(n); ++id)
            ps.append(posicao(id));
        mapa->insVeiculo_posicao_carga_inicial(ps);
        pintar();
    }
    static void pintar()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // A position anywhere in the fleet's square.
    dadosVeiculo_posicao posicao(uint32_t id)
    {
        QRandomGenerator r(id);
        dadosVeiculo_posicao p = ::posicao(id, r);
        const double grauPorPixelX = 10000000.0 / 89500.0 / 600.0;
        const double grauPorPixelY = 10000000.0 / 114500.0 / 600.0;
        p.veiplongitude = -49.2 + (rnd.generateDouble() - 0.5) * lado * grauPorPixelX;
        p.veiplatitude = -25.5 + (rnd.generateDouble() - 0.5) * lado * grauPorPixelY;
        return p;
    }
    // Microseconds per position and its redraw, over a batch.
    double lote(int eventos)
    {
        std::vector<dadosVeiculo_posicao> ps;
        for (int k = 0; k < eventos; ++k)
            ps.push_back(posicao(1 + rnd.bounded(n)));
        const int64_t inicio = nsCpu();
        for (const dadosVeiculo_posicao& p : ps) {
            mapa->insVeiculo_posicao(p);
            pintar();
        }
        return double(nsCpu() - inicio) / 1000.0 / eventos;
    }

    std::unique_ptr<sMapa> mapa;
    const int n;
    double lado = 600.0;
    QRandomGenerator rnd;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    sdebug.iniciaDebug(0, QString());
    const QStringList args = QCoreApplication::arguments();
    const int n = bench::argumento(args, 1, 10000);
    const int eventos = bench::argumento(args, 2, 5000);
    const int nPequeno = bench::argumento(args, 3, 100);
    const int nGrande = bench::argumento(args, 4, 100000);
    const int nTelaPequeno = bench::argumento(args, 5, 1000);
    const int nTelaGrande = bench::argumento(args, 6, 40000);

    // 1. Live positions: one fleet after the other, since a process holds one cache (its
    // database is one named connection: a second one would cut off the first).
    constexpr int RODADAS = 25;
    const int porLote = qMax(1, eventos / RODADAS);
    std::vector<double> pequeno, grande, razoes;
    const auto rodadas = [porLote](int tamanho, std::vector<double>* tempos) {
        Frota f(tamanho);
        if (!f.filtrada()) {
            std::fprintf(stderr, "bench_mapa: o filtro de %d veiculos nao terminou\n", tamanho);
            return false;
        }
        for (int r = 0; r < RODADAS; ++r)
            tempos->push_back(f.lote(porLote));
        return true;
    };
    if (!rodadas(nPequeno, &pequeno) || !rodadas(nGrande, &grande))
        return 1;
    for (int r = 0; r < RODADAS; ++r)
        razoes.push_back(grande[size_t(r)] / pequeno[size_t(r)]);
    const double usPequeno = bench::mediana(pequeno);
    const double usGrande = bench::mediana(grande);
    const double razaoPosicao = bench::mediana(razoes);
    std::fprintf(stderr, "position: %.1f us at %d vehicles, %.1f us at %d; rounds:", usPequeno, nPequeno, usGrande,
                 nGrande);
    for (size_t r = 0; r < razoes.size(); ++r)
        std::fprintf(stderr, " %.1f/%.1f", grande[r], pequeno[r]);
    std::fprintf(stderr, "\n");

    // 2. Re-layout on a new image against a bare setPos loop.
    Doca d(n);
    sMapa& mapa = *d.mapa;
    QPixmap imagem(600, 600);
    imagem.fill(Qt::white);
    sMapaServidor* s = mapa.getServidorAtual();
    s->CX = -49.2;
    s->CY = -25.5;
    s->Z = 625000;
    QGraphicsScene nua(0, 0, 600, 600);
    QList<QGraphicsPixmapItem*> nus;
    const QPixmap icone = QPixmap::fromImage(imagemIconeVeiculo(0));
    for (graphicsImagemVeiculo* v : mapa.getVeiculos()) {
        auto* item = new QGraphicsPixmapItem(icone);
        item->setPos(v->pos());
        nua.addItem(item);
        nus.append(item);
    }
    std::vector<double> layout;
    std::vector<double> base;
    QElapsedTimer t;
    for (int r = 0; r < 15; ++r) {
        s->CX += r % 2 ? 0.01 : -0.01;
        t.start();
        mapa.getCena()->setBackgroundBrush(QBrush(imagem));
        layout.push_back(double(t.nsecsElapsed()) / 1e6);
        const QList<graphicsImagemVeiculo*>& vs = mapa.getVeiculos();
        const double dx = r % 2 ? 7 : -7;
        t.start();
        for (QGraphicsPixmapItem* item : qAsConst(nus))
            item->setPos(item->pos().x() + dx, item->pos().y());
        base.push_back(double(t.nsecsElapsed()) / 1e6);
        Q_UNUSED(vs);
    }
    const double msLayout = bench::mediana(layout);
    const double msBase = qMax(bench::mediana(base), 0.001);

    // 3. Tooltip over a rectangle with every vehicle.
    auto* r = new graphicsImagemPontoReferencia(mapa.getCena(), mapa.getView());
    r->pore = dadosPontoReferencia(1, 0, QStringLiteral("Base"), QStringLiteral("Portão"), -25.49, -49.21, -25.51,
                                   -49.19, QString(), 0, QString(), 0);
    r->ajustarPosicao(s->CX, s->CY, s->Z);
    mapa.getCena()->addItem(r);
    mapa.getPontosReferencia().append(r);
    mapa.resize(1000, 1100);
    mapa.show();
    QCoreApplication::processEvents();
    const QPoint p = r->rect().center().toPoint();
    std::vector<double> dica;
    std::vector<double> leitura;
    int achados = 0;
    for (int k = 0; k < 9; ++k) {
        QHelpEvent e(QEvent::ToolTip, p, mapa.getView()->viewport()->mapToGlobal(p));
        t.start();
        QApplication::sendEvent(mapa.getView()->viewport(), &e);
        dica.push_back(double(t.nsecsElapsed()) / 1e6);
        achados = QToolTip::text().count(QLatin1Char('\n'));
        t.start();
        double soma = 0;
        for (const QStringList& v : d.conf.getVeiculosProximos())
            soma += graphicsViewMapa::distanciaEntrePontos(-25.5, -49.2, v.at(1).toDouble(), v.at(2).toDouble());
        leitura.push_back(double(t.nsecsElapsed()) / 1e6);
        if (soma < 0)
            return 1;
    }
    QToolTip::hideText();
    const double msDica = bench::mediana(dica);
    const double msLeitura = qMax(bench::mediana(leitura), 0.001);
    std::fprintf(stderr, "tooltip lines: %d\n", achados);
    mapa.hide();

    // 4. Live positions into a shown map, each with its redraw: both fleets in turns, their
    //    vehicles in the cache of 2 and 3.
    std::vector<double> telaPequeno, telaGrande, razoesTela;
    for (uint32_t id = uint32_t(n) + 1; id <= uint32_t(std::max(nTelaPequeno, nTelaGrande)); ++id) {
        dadosVeiculo v = veiculo(id);
        d.conf.insVeiculo(v);
    }
    {
        MapaNaTela tp(d.conf, nTelaPequeno, nTelaGrande);
        MapaNaTela tg(d.conf, nTelaGrande, nTelaGrande);
        for (int r = 0; r < RODADAS; ++r) {
            telaPequeno.push_back(tp.lote(40));
            telaGrande.push_back(tg.lote(40));
            razoesTela.push_back(telaGrande.back() / telaPequeno.back());
        }
    }

    std::printf("live position %.1f us at %d vehicles, %.1f us at %d (median of %d rounds); ratio %.2f (floor 2); "
                "re-layout of %d icons %.2f ms, bare setPos %.2f ms; ratio %.2f (floor 3); "
                "tooltip %.2f ms, list and distances %.2f ms; ratio %.2f (floor 2); "
                "live position on a shown map with its redraw %.1f us at %d vehicles, %.1f us at %d (as many icons "
                "per pixel, median of %d rounds); ratio %.2f (floor 2)\n",
                usPequeno, nPequeno, usGrande, nGrande, RODADAS, razaoPosicao, int(mapa.getVeiculos().size()), msLayout, msBase,
                msLayout / msBase, msDica, msLeitura, msDica / msLeitura, bench::mediana(telaPequeno), nTelaPequeno,
                bench::mediana(telaGrande), nTelaGrande, RODADAS, bench::mediana(razoesTela));
    return 0;
}
