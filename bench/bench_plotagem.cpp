// A route plotted on the map, as "Importar e plotar" and "Exibir no mapa" draw it: a GPS
// track of 10,000 and of 200,000 points (one a second, a vehicle's heading drifting at
// about 45 km/h) handed to sMapa::criarRotaPontos of a map shown on screen over its image,
// each size in a process of its own, so each plot is a process's first. A 5 ms timer beats
// on the GUI thread. Measured on the GUI thread's processor time: from the call until the
// route is drawn and the view has painted it, per point; then the route is removed, as a
// new plot or a close removes it, until its last item is gone and the view has painted
// since. A stall is the GUI thread's processor time between two beats (the gap on the clock
// beside it); the longest one of the whole sequence (drawing, first paint of the whole
// route, removal) is the one that counts, each part's shown apart. The ratio is the time
// per point of the larger route over the smaller's (goal 1.5); the longest stall of either
// goes last (goal 100 ms).
// Then a stored route shown from the register ("Exibir no mapa"), at 86,400 and 200,000
// points, each in a process of its own: the test service's program holds the route (its
// option --route-points) and pushes live events; the client logged in asks for the
// route's points as the route register does, and the answer goes through comandos to the
// map shown. The longest stall counts from the request until the route is drawn and painted;
// live events must have been handled meanwhile. And pan, zoom and wheel steps with a route
// of 200,000 points on screen, in a process of its own: each step (four pans, zoom in and
// out, wheel in and out) is the operator's action, then its image arriving and the paint
// after it. And the first click on the map with a route of 86,400 and of 200,000 points on
// screen, each size in processes of its own: a press on the route, a drag and a release sent
// to the view as the pointer makes them, once on a stored route shown from the register (the
// map centres on the click: its image arriving and the paint after it count too) and once on
// an imported route, which leaves the map editing it (the drag moves the vertex pressed).
// The last line's longest stall is the largest of all.
//
//   bench_plotagem [smaller route] [larger route] [frame width in metres]
//                  (10000, 200000, 625000)

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPixmap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench_apoio.h"
#include "core/ponto.h"
#include "core/sdebug.h"
#include "geo/frmcadrota.h"
#include "map/graphicsitens.h"
#include "map/graphicsviewmapa.h"
#include "map/servmapa.h"
#include "map/smapa.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "state/cliconf.h"
#include "state/inicializacao.h"

namespace {

const int BATIDA_MS = 5;
const qint64 LIMITE_MS = 600000;
const char* const MARCA = "bench_plotagem:";
const double INICIO_LON = -49.2;
const double INICIO_LAT = -25.5;

// What one plot measured; written by the child as one line of numbers.
struct Plotagem
{
    qint64 pontos = 0;
    qint64 cpuUs = -1;            // from the call to the first paint after the end
    qint64 paredeUs = -1;
    qint64 cpuDesenhoUs = -1;     // from the call to the route's end
    qint64 maiorPausaUs = 0;      // processor time between two beats, the whole sequence
    qint64 maiorPausaParedeUs = 0;
    qint64 pinturaUs = 0;         // processor time from the route's end to the beat after its paint
    qint64 batidas = 0;
    qint64 pinturas = 0;          // paints of the view meanwhile
    qint64 memoriaKb = -1;
    qint64 remocaoUs = -1;        // from the removal's call to its last item gone
    qint64 chamadaRemocaoUs = -1; // the removal's call itself
    qint64 pausaDesenhoUs = 0;    // the longest stall until the route's end
    qint64 pausaPinturaUs = 0;    // ... from then to the beat after its first paint
    qint64 pausaRemocaoUs = 0;    // ... from the removal's call to the beat after its end

    static constexpr int CAMPOS = 15;
    QByteArray linha() const
    {
        QByteArray l = MARCA;
        for (qint64 v : {pontos, cpuUs, paredeUs, cpuDesenhoUs, maiorPausaUs, maiorPausaParedeUs, pinturaUs, batidas,
                         pinturas, memoriaKb, remocaoUs, chamadaRemocaoUs, pausaDesenhoUs, pausaPinturaUs,
                         pausaRemocaoUs})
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
            qint64* campos[] = {&pontos,    &cpuUs,   &paredeUs, &cpuDesenhoUs, &maiorPausaUs,     &maiorPausaParedeUs,
                                &pinturaUs, &batidas, &pinturas, &memoriaKb,    &remocaoUs,        &chamadaRemocaoUs,
                                &pausaDesenhoUs, &pausaPinturaUs, &pausaRemocaoUs};
            for (int i = 0; i < CAMPOS; ++i)
                *campos[i] = v.at(i).toLongLong();
            return true;
        }
        return false;
    }
    double usPorPonto() const { return double(cpuUs) / double(std::max<qint64>(1, pontos)); }
};

// A track logged once a second: about 12.5 m a step, the heading drifting a little each
// step, from the frame's centre outwards.
QList<ponto> trilha(int n)
{
    QRandomGenerator rnd(17);
    QList<ponto> pontos;
    pontos.reserve(n);
    double lon = INICIO_LON;
    double lat = INICIO_LAT;
    double rumo = 0.7;
    const double passo = 12.5 / 111000.0;
    for (int i = 0; i < n; ++i) {
        rumo += (rnd.generateDouble() - 0.5) * 0.1;
        lat += passo * std::cos(rumo);
        lon += passo * std::sin(rumo) / std::cos(lat * M_PI / 180.0);
        pontos.append(ponto(lon, lat));
    }
    return pontos;
}

// Counts the paints of the view's viewport.
class ContadorPinturas : public QObject
{
public:
    qint64 pinturas = 0;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++pinturas;
        return QObject::eventFilter(o, e);
    }
};

// One plot in this process; false with a line on stderr when it fails.
bool plotar(int n, uint64_t largura, Plotagem* r)
{
    r->pontos = n;
    cliConf conf;
    if (!conf.iniciarBd().isEmpty()) {
        std::fprintf(stderr, "%s no cache\n", MARCA);
        return false;
    }
    sMapa mapa(nullptr, &conf);
    sMapaServidor* s = mapa.getServidorAtual();
    s->CX = INICIO_LON;
    s->CY = INICIO_LAT;
    s->Z = largura;
    mapa.resize(1000, 1100);
    mapa.show();
    QPixmap imagem(600, 600);
    imagem.fill(QColor(200, 220, 200));
    mapa.getCena()->setBackgroundBrush(QBrush(imagem));
    bench::esperar(300);
    const QList<ponto> pontos = trilha(n);
    ContadorPinturas contador;
    mapa.getView()->viewport()->installEventFilter(&contador);

    // The sequence: the drawing, its first paint, the removal, the paint after it.
    enum Fase { ANTES, DESENHO, PINTURA, REMOCAO, FIM };
    Fase fase = ANTES;
    QElapsedTimer relogio;
    qint64 cpuInicio = 0;
    qint64 ultimaCpu = 0;
    qint64 ultimaNs = 0;
    qint64 pinturasNoFim = -1;
    qint64 cpuChamadaRemocao = -1;
    qint64 pinturasNaRemocao = -1;
    bool removida = false;
    int desenhados = 0;
    QTimer pulso;
    pulso.setTimerType(Qt::PreciseTimer);
    pulso.setInterval(BATIDA_MS);
    QObject::connect(&pulso, &QTimer::timeout, [&] {
        const qint64 cpu = bench::tempoCpuUs();
        const qint64 ns = relogio.nsecsElapsed();
        if (fase != ANTES && fase != FIM) {
            ++r->batidas;
            const qint64 pausa = cpu - ultimaCpu;
            r->maiorPausaUs = std::max(r->maiorPausaUs, pausa);
            r->maiorPausaParedeUs = std::max(r->maiorPausaParedeUs, (ns - ultimaNs) / 1000);
            qint64& daFase = fase == DESENHO ? r->pausaDesenhoUs : fase == PINTURA ? r->pausaPinturaUs : r->pausaRemocaoUs;
            daFase = std::max(daFase, pausa);
            // The first beat after a paint that followed the route's end: the route's
            // measure ends, its removal starts.
            if (fase == PINTURA && contador.pinturas > pinturasNoFim) {
                r->pinturaUs = cpu - (cpuInicio + r->cpuDesenhoUs);
                r->cpuUs = cpu - cpuInicio;
                r->paredeUs = ns / 1000;
                r->pinturas = contador.pinturas;
                fase = REMOCAO;
                // The route as drawn, counted outside what is measured.
                for (QGraphicsItem* item : mapa.getCena()->items())
                    desenhados += item->type() == QGraphicsItem::UserType + TIPO_PONTO_ROTA ? 1 : 0;
                QTimer::singleShot(0, &mapa, [&] {
                    cpuChamadaRemocao = bench::tempoCpuUs();
                    pinturasNaRemocao = contador.pinturas;
                    mapa.removerRota();
                    r->chamadaRemocaoUs = bench::tempoCpuUs() - cpuChamadaRemocao;
                    if (!mapa.isRemovendoRota()) {
                        removida = true;
                        r->remocaoUs = r->chamadaRemocaoUs;
                    }
                });
            } else if (fase == REMOCAO && removida && contador.pinturas > pinturasNaRemocao) {
                // Gone, and the view painted without it.
                fase = FIM;
            }
        }
        ultimaCpu = fase == REMOCAO && cpuChamadaRemocao < 0 ? bench::tempoCpuUs() : cpu;
        ultimaNs = fase == REMOCAO && cpuChamadaRemocao < 0 ? relogio.nsecsElapsed() : ns;
    });
    QObject::connect(&mapa, &sMapa::rotaDesenhada, [&] {
        r->cpuDesenhoUs = bench::tempoCpuUs() - cpuInicio;
        pinturasNoFim = contador.pinturas;
        fase = PINTURA;
    });
    QObject::connect(&mapa, &sMapa::rotaRemovida, [&] {
        r->remocaoUs = bench::tempoCpuUs() - cpuChamadaRemocao;
        removida = true;
    });
    pulso.start();
    bench::esperar(50);
    QTimer::singleShot(0, &mapa, [&] {
        contador.pinturas = 0;
        relogio.start();
        cpuInicio = bench::tempoCpuUs();
        ultimaCpu = cpuInicio;
        ultimaNs = 0;
        fase = DESENHO;
        mapa.criarRotaPontos(pontos);
    });
    QElapsedTimer limite;
    limite.start();
    while (fase != FIM && limite.elapsed() < LIMITE_MS)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    pulso.stop();
    if (fase != FIM || desenhados != n || mapa.isDesenhandoRota()) {
        std::fprintf(stderr, "%s the route of %d points did not end (%d points drawn)\n", MARCA, n, desenhados);
        return false;
    }
    r->memoriaKb = bench::memoriaResidenteKb();
    int restantes = 0;
    for (QGraphicsItem* item : mapa.getCena()->items()) {
        const int tipo = item->type() - QGraphicsItem::UserType;
        restantes += tipo == TIPO_PONTO_ROTA || tipo == TIPO_LINHA_PONTOS || tipo == TIPO_GRUPO_ROTA ? 1 : 0;
    }
    if (restantes != 0 || mapa.getUltimoPontoRota()) {
        std::fprintf(stderr, "%s %d items of the route left after its removal\n", MARCA, restantes);
        return false;
    }
    return true;
}

double ms(qint64 us)
{
    return double(us) / 1000.0;
}

QString texto(const Plotagem& p)
{
    return QStringLiteral("%1 points: %2 us CPU per point (%3 ms CPU, %4 ms wall; drawn at %5 ms CPU, then its "
                          "first paint of the whole route %6 ms CPU; %7 paints), resident memory %8 MB; the route "
                          "then removed in %9 ms CPU (the call %10 ms CPU); longest stall until drawn %11 ms CPU, "
                          "up to the first paint %12 ms CPU, while removed %13 ms CPU, of all %14 ms CPU (%15 ms "
                          "wall)")
        .arg(p.pontos)
        .arg(p.usPorPonto(), 0, 'f', 2)
        .arg(ms(p.cpuUs), 0, 'f', 1)
        .arg(ms(p.paredeUs), 0, 'f', 1)
        .arg(ms(p.cpuDesenhoUs), 0, 'f', 1)
        .arg(ms(p.pinturaUs), 0, 'f', 1)
        .arg(p.pinturas)
        .arg(p.memoriaKb / 1024)
        .arg(ms(p.remocaoUs), 0, 'f', 1)
        .arg(ms(p.chamadaRemocaoUs), 0, 'f', 1)
        .arg(ms(p.pausaDesenhoUs), 0, 'f', 1)
        .arg(ms(p.pausaPinturaUs), 0, 'f', 1)
        .arg(ms(p.pausaRemocaoUs), 0, 'f', 1)
        .arg(ms(p.maiorPausaUs), 0, 'f', 1)
        .arg(ms(p.maiorPausaParedeUs), 0, 'f', 1);
}

// The longest stall of a sequence on the GUI thread, beats of a 5 ms timer.
struct Pausas
{
    qint64 maiorPausaUs = 0;
    qint64 maiorPausaParedeUs = 0;
    qint64 eventos = 0;   // live events handled meanwhile
    qint64 passos = 0;
    qint64 cpuUs = 0;
    qint64 paredeUs = 0;

    QByteArray linha() const
    {
        QByteArray l = MARCA;
        for (qint64 v : {maiorPausaUs, maiorPausaParedeUs, eventos, passos, cpuUs, paredeUs})
            l += ' ' + QByteArray::number(v);
        return l;
    }
    bool ler(const QByteArray& saida)
    {
        for (const QByteArray& l : saida.split('\n')) {
            if (!l.startsWith(MARCA))
                continue;
            const QList<QByteArray> v = l.mid(int(qstrlen(MARCA))).simplified().split(' ');
            if (v.size() != 6)
                return false;
            qint64* campos[] = {&maiorPausaUs, &maiorPausaParedeUs, &eventos, &passos, &cpuUs, &paredeUs};
            for (int i = 0; i < 6; ++i)
                *campos[i] = v.at(i).toLongLong();
            return true;
        }
        return false;
    }
};

// Beats on the GUI thread while `ativo` holds.
class Pulso
{
public:
    explicit Pulso(Pausas* p) : p(p)
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(BATIDA_MS);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 cpu = bench::tempoCpuUs();
            const qint64 ns = relogio.nsecsElapsed();
            if (ativo) {
                this->p->maiorPausaUs = std::max(this->p->maiorPausaUs, cpu - ultimaCpu);
                this->p->maiorPausaParedeUs = std::max(this->p->maiorPausaParedeUs, (ns - ultimaNs) / 1000);
            }
            ultimaCpu = cpu;
            ultimaNs = ns;
        });
        relogio.start();
        timer.start();
    }
    void iniciar()
    {
        cpuInicio = bench::tempoCpuUs();
        ultimaCpu = cpuInicio;
        inicioNs = relogio.nsecsElapsed();
        ultimaNs = inicioNs;
        ativo = true;
    }
    void parar()
    {
        ativo = false;
        p->cpuUs = bench::tempoCpuUs() - cpuInicio;
        p->paredeUs = (relogio.nsecsElapsed() - inicioNs) / 1000;
    }

private:
    Pausas* p;
    QTimer timer;
    QElapsedTimer relogio;
    bool ativo = false;
    qint64 cpuInicio = 0;
    qint64 ultimaCpu = 0;
    qint64 inicioNs = 0;
    qint64 ultimaNs = 0;
};

bool esperarAte(const std::function<bool()>& pronto, qint64 ms)
{
    QElapsedTimer limite;
    limite.start();
    while (!pronto() && limite.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return pronto();
}

// A map shown on screen over its image, framed on the track's start.
void mostrarMapa(sMapa& mapa, uint64_t largura, QPixmap* imagem)
{
    sMapaServidor* s = mapa.getServidorAtual();
    s->CX = INICIO_LON;
    s->CY = INICIO_LAT;
    s->Z = largura;
    mapa.resize(1000, 1100);
    mapa.show();
    *imagem = QPixmap(600, 600);
    imagem->fill(QColor(200, 220, 200));
    mapa.getCena()->setBackgroundBrush(QBrush(*imagem));
    bench::esperar(300);
}

// The first gesture of the pointer on the map once a route is on screen: a press where the
// route ends (the frame's centre), a drag of five moves with the button held and a release,
// each event in a round of the event loop of its own, as the pointer sends them to the
// view. A map that centres on a click gets the image of its new frame after the release;
// the measure ends at the view's paint after the last of them.
bool gesto(sMapa& mapa, const QPixmap& imagem, const ContadorPinturas& contador, int n, Pausas* r)
{
    const bool centraliza = mapa.actCentralizar->isChecked();
    QWidget* tela = mapa.getView()->viewport();
    struct Evento
    {
        QEvent::Type tipo;
        QPoint lugar;
        Qt::MouseButton botao;
        Qt::MouseButtons botoes;
    };
    const QPoint inicio(300, 300);
    std::vector<Evento> eventos = {{QEvent::MouseButtonPress, inicio, Qt::LeftButton, Qt::LeftButton}};
    for (int i = 1; i <= 5; ++i)
        eventos.push_back({QEvent::MouseMove, inicio + QPoint(6 * i, 3 * i), Qt::NoButton, Qt::LeftButton});
    eventos.push_back({QEvent::MouseButtonRelease, inicio + QPoint(30, 15), Qt::LeftButton, Qt::NoButton});

    Pausas& p = *r;
    Pulso pulso(&p);
    bench::esperar(100);
    pulso.iniciar();
    std::vector<qint64> custos;
    const qint64 antes = contador.pinturas;
    for (const Evento& e : eventos) {
        bool feito = false;
        QTimer::singleShot(0, &mapa, [&] {
            const qint64 a = bench::tempoCpuUs();
            QMouseEvent evento(e.tipo, e.lugar, tela->mapToGlobal(e.lugar), e.botao, e.botoes, Qt::NoModifier);
            QApplication::sendEvent(tela, &evento);
            custos.push_back(bench::tempoCpuUs() - a);
            feito = true;
        });
        if (!esperarAte([&] { return feito; }, 60000)) {
            std::fprintf(stderr, "%s a mouse event was not sent\n", MARCA);
            return false;
        }
        ++p.passos;
    }
    qint64 imagemUs = 0;
    bool feito = !centraliza;
    if (centraliza) {
        QTimer::singleShot(0, &mapa, [&] {
            const qint64 a = bench::tempoCpuUs();
            mapa.getCena()->setBackgroundBrush(QBrush(imagem));
            imagemUs = bench::tempoCpuUs() - a;
            feito = true;
        });
    }
    if (!esperarAte([&] { return feito && contador.pinturas > antes; }, 60000)) {
        std::fprintf(stderr, "%s the map after the click was not painted\n", MARCA);
        return false;
    }
    bench::esperar(20);
    pulso.parar();
    QString detalhe;
    for (qint64 c : custos)
        detalhe += QStringLiteral(" %1").arg(ms(c), 0, 'f', 1);
    std::fprintf(stderr, "%s first click with %d points (%s): press, 5 moves and release%s ms CPU, the new image "
                 "laid out %.1f ms CPU; longest stall %.1f ms CPU (%.1f ms wall), %.1f ms CPU in all\n",
                 MARCA, n, centraliza ? "the map centring on a click" : "editing the route, a vertex dragged",
                 qPrintable(detalhe), ms(imagemUs), ms(p.maiorPausaUs), ms(p.maiorPausaParedeUs), ms(p.cpuUs));
    return true;
}

// A stored route shown from the register, in this process.
// With clicar, the measure is the first click after it instead (gesto).
bool registro(int n, uint64_t largura, Pausas* r, bool clicar)
{
    bench::ServicoExterno servico;
    QString erro;
    if (!servico.iniciar({QStringLiteral("--route-points"), QString::number(n), QStringLiteral("--vehicles"),
                          QStringLiteral("200"), QStringLiteral("--events-per-second"),
                          QStringLiteral("100"), QStringLiteral("--login"), bench::LOGIN, QStringLiteral("--password"),
                          bench::SENHA},
                         &erro)) {
        std::fprintf(stderr, "%s no service: %s\n", MARCA, qPrintable(erro));
        return false;
    }
    bench::Cliente c;
    if (!c.logar(servico.porta(), 120000)) {
        std::fprintf(stderr, "%s no login\n", MARCA);
        return false;
    }
    c.conf.permissaoVisualizacao = ~quint64(0);
    sMapa mapa(nullptr, &c.conf);
    QObject::connect(&c.cmd, &comandos::getPontosRotaOk, &mapa, &sMapa::getPontosRotaOk);
    QObject::connect(&c.conf, &cliConf::sigInsVeiculo_posicao, &mapa, &sMapa::insVeiculo_posicao);
    QPixmap imagem;
    mostrarMapa(mapa, largura, &imagem);

    // The service holds the route; its list is asked for first, outside what is measured.
    QObject dono;
    const QString nome = QStringLiteral("Rota longa");
    bool listadas = false;
    QObject::connect(&c.cmd, &comandos::getRotasOk, &dono, [&](uint16_t) { listadas = true; });
    c.principal.getRotas(&dono);
    if (!esperarAte([&] { return listadas; }, 60000)) {
        std::fprintf(stderr, "%s no route list\n", MARCA);
        return false;
    }
    uint32_t rotoid = 0;
    for (const QStringList& l : c.conf.getRotas())
        if (l.value(1) == nome)
            rotoid = l.value(0).toUInt();
    if (rotoid == 0) {
        std::fprintf(stderr, "%s the route is not in the list\n", MARCA);
        return false;
    }

    qint64 eventos = 0;
    bool medindo = false;
    QObject::connect(&c.conf, &cliConf::sigInsVeiculo_posicao, &dono, [&](const dadosVeiculo_posicao&) {
        eventos += medindo ? 1 : 0;
    });
    QObject::connect(&c.conf, &cliConf::sigInsOcorrencia, &dono, [&](const dadosOcorrencia&) {
        eventos += medindo ? 1 : 0;
    });
    ContadorPinturas contador;
    mapa.getView()->viewport()->installEventFilter(&contador);
    bool desenhada = false;
    qint64 pinturasNoFim = -1;
    QObject::connect(&mapa, &sMapa::rotaDesenhada, &dono, [&] {
        desenhada = true;
        pinturasNoFim = contador.pinturas;
    });
    Pausas& p = *r;
    Pulso pulso(&p);
    bench::esperar(100);
    QTimer::singleShot(0, &mapa, [&] {
        pulso.iniciar();
        medindo = true;
        // As the route register asks: the points emptied, then asked for.
        c.conf.limparPontosRota();
        c.principal.getPontosRota(mapa.getCadRota(), rotoid, false);
    });
    const bool fim = esperarAte([&] { return desenhada && contador.pinturas > pinturasNoFim; }, LIMITE_MS);
    bench::esperar(20);
    pulso.parar();
    medindo = false;
    p.eventos = eventos;
    int desenhados = 0;
    for (QGraphicsItem* item : mapa.getCena()->items())
        desenhados += item->type() == QGraphicsItem::UserType + TIPO_PONTO_ROTA ? 1 : 0;
    if (!fim || desenhados != n || eventos == 0) {
        std::fprintf(stderr, "%s the stored route of %d points: %d drawn, %lld live events meanwhile\n", MARCA, n,
                     desenhados, static_cast<long long>(eventos));
        return false;
    }
    std::fprintf(stderr, "%s stored route of %d points: longest stall %.1f ms CPU (%.1f ms wall), %.1f ms CPU "
                 "and %.1f ms wall from the request to its paint, %lld live events handled meanwhile\n",
                 MARCA, n, ms(p.maiorPausaUs), ms(p.maiorPausaParedeUs), ms(p.cpuUs), ms(p.paredeUs),
                 static_cast<long long>(eventos));
    if (clicar) {
        *r = Pausas();
        bench::esperar(200);
        if (!gesto(mapa, imagem, contador, n, r))
            return false;
    }
    c.fechar();
    return true;
}

// The track of n points plotted on the shown map, until drawn and painted.
bool plotarMostrada(sMapa& mapa, int n, const ContadorPinturas& contador)
{
    bool desenhada = false;
    qint64 pinturasNoFim = -1;
    QObject dono;
    QObject::connect(&mapa, &sMapa::rotaDesenhada, &dono, [&] {
        desenhada = true;
        pinturasNoFim = contador.pinturas;
    });
    mapa.criarRotaPontos(trilha(n));
    if (!esperarAte([&] { return desenhada && contador.pinturas > pinturasNoFim; }, LIMITE_MS)) {
        std::fprintf(stderr, "%s the route of %d points was not drawn\n", MARCA, n);
        return false;
    }
    return true;
}

// Pan, zoom and wheel steps with a route on screen, in this process.
bool panorama(int n, uint64_t largura, Pausas* r)
{
    cliConf conf;
    if (!conf.iniciarBd().isEmpty()) {
        std::fprintf(stderr, "%s no cache\n", MARCA);
        return false;
    }
    sMapa mapa(nullptr, &conf);
    QPixmap imagem;
    mostrarMapa(mapa, largura, &imagem);
    ContadorPinturas contador;
    mapa.getView()->viewport()->installEventFilter(&contador);
    if (!plotarMostrada(mapa, n, contador))
        return false;
    bench::esperar(200);

    graphicsViewMapa* view = mapa.getView();
    auto roda = [view](int delta) {
        const QPointF lugar(320, 300);
        QWheelEvent e(lugar, view->viewport()->mapToGlobal(lugar.toPoint()), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->viewport(), &e);
    };
    const std::vector<std::function<void()>> passos = {
        [&] { mapa.centralizar(420, 300); },  [&] { mapa.centralizar(180, 300); },
        [&] { mapa.centralizar(300, 420); },  [&] { mapa.centralizar(300, 180); },
        [&] { mapa.zoomIn(true); },           [&] { mapa.zoomOut(true); },
        [&] { roda(120); },                   [&] { roda(-120); },
    };
    Pausas& p = *r;
    Pulso pulso(&p);
    bench::esperar(100);
    pulso.iniciar();
    for (const auto& passo : passos) {
        // The action, then its image, then the paint after it.
        const qint64 antes = contador.pinturas;
        bool feito = false;
        qint64 acaoUs = 0;
        qint64 imagemUs = 0;
        QTimer::singleShot(0, &mapa, [&] {
            const qint64 a = bench::tempoCpuUs();
            passo();
            acaoUs = bench::tempoCpuUs() - a;
            QTimer::singleShot(0, &mapa, [&] {
                const qint64 b = bench::tempoCpuUs();
                mapa.getCena()->setBackgroundBrush(QBrush(imagem));
                imagemUs = bench::tempoCpuUs() - b;
                feito = true;
            });
        });
        if (!esperarAte([&] { return feito && contador.pinturas > antes; }, 60000)) {
            std::fprintf(stderr, "%s a step was not painted\n", MARCA);
            return false;
        }
        std::fprintf(stderr, "%s step %lld: the action %.1f ms CPU, its image laid out %.1f ms CPU\n", MARCA,
                     static_cast<long long>(p.passos), ms(acaoUs), ms(imagemUs));
        bench::esperar(20);
        ++p.passos;
    }
    pulso.parar();
    std::fprintf(stderr, "%s pan, zoom and wheel with %d points: %lld steps, longest stall %.1f ms CPU (%.1f ms "
                 "wall), %.1f ms CPU in all\n",
                 MARCA, n, static_cast<long long>(p.passos), ms(p.maiorPausaUs), ms(p.maiorPausaParedeUs),
                 ms(p.cpuUs));
    return true;
}

// A route imported and plotted ("Importar e plotar"), which leaves the map editing it, then
// the first click on it, in this process.
bool cliqueImportada(int n, uint64_t largura, Pausas* r)
{
    cliConf conf;
    if (!conf.iniciarBd().isEmpty()) {
        std::fprintf(stderr, "%s no cache\n", MARCA);
        return false;
    }
    sMapa mapa(nullptr, &conf);
    QPixmap imagem;
    mostrarMapa(mapa, largura, &imagem);
    ContadorPinturas contador;
    mapa.getView()->viewport()->installEventFilter(&contador);
    if (!plotarMostrada(mapa, n, contador))
        return false;
    bench::esperar(200);
    return gesto(mapa, imagem, contador, n, r);
}

// A child running one of the measures above.
bool medirPausas(const QString& modo, int n, uint64_t largura, Pausas* p)
{
    QProcess filho;
    filho.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    filho.start(QCoreApplication::applicationFilePath(), {modo, QString::number(n), QString::number(largura)});
    if (!filho.waitForFinished(int(LIMITE_MS + 60000))) {
        filho.kill();
        filho.waitForFinished(5000);
        std::fprintf(stderr, "%s %s of %d points did not end\n", MARCA, qPrintable(modo), n);
        return false;
    }
    if (filho.exitStatus() != QProcess::NormalExit || filho.exitCode() != 0 || !p->ler(filho.readAllStandardOutput())) {
        std::fprintf(stderr, "%s %s of %d points failed\n", MARCA, qPrintable(modo), n);
        return false;
    }
    return true;
}

// The parent: a child per size, its stderr passed on.
bool medir(int n, uint64_t largura, Plotagem* p)
{
    QProcess filho;
    filho.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    filho.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--plotar"), QString::number(n), QString::number(largura)});
    if (!filho.waitForFinished(int(LIMITE_MS + 60000))) {
        filho.kill();
        filho.waitForFinished(5000);
        std::fprintf(stderr, "%s the plot of %d points did not end\n", MARCA, n);
        return false;
    }
    if (filho.exitStatus() != QProcess::NormalExit || filho.exitCode() != 0 || !p->ler(filho.readAllStandardOutput())) {
        std::fprintf(stderr, "%s the plot of %d points failed\n", MARCA, n);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    inicializacao::fixarFusoDoSistema();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir pasta;
    if (!pasta.isValid()) {
        std::fprintf(stderr, "%s no temporary folder\n", MARCA);
        return 1;
    }
    bench::isolarPastas(pasta.path());
    QApplication app(argc, argv);
    sdebug.iniciaDebug(0, QString());
    const QStringList args = app.arguments();
    const QString modo = args.value(1);
    if (modo == QLatin1String("--registro") || modo == QLatin1String("--panorama")
        || modo == QLatin1String("--clique-registro") || modo == QLatin1String("--clique-importada")) {
        Pausas p;
        const int n = bench::argumento(args, 2, 200000);
        const auto largura = uint64_t(bench::argumento(args, 3, 625000));
        const bool medido = modo == QLatin1String("--registro")           ? registro(n, largura, &p, false)
                            : modo == QLatin1String("--clique-registro")  ? registro(n, largura, &p, true)
                            : modo == QLatin1String("--panorama")         ? panorama(n, largura, &p)
                                                                          : cliqueImportada(n, largura, &p);
        if (!medido)
            return 1;
        std::printf("%s\n", p.linha().constData());
        std::fflush(stdout);
        return 0;
    }
    if (args.value(1) == QLatin1String("--plotar")) {
        Plotagem p;
        if (!plotar(bench::argumento(args, 2, 10000), uint64_t(bench::argumento(args, 3, 625000)), &p))
            return 1;
        std::fprintf(stderr, "%s %s\n", MARCA, qPrintable(texto(p)));
        std::printf("%s\n", p.linha().constData());
        std::fflush(stdout);
        return 0;
    }

    const int menor = bench::argumento(args, 1, 10000);
    const int maior = bench::argumento(args, 2, 200000);
    const auto largura = uint64_t(bench::argumento(args, 3, 625000));
    Plotagem a;
    Plotagem b;
    if (!medir(menor, largura, &a) || !medir(maior, largura, &b))
        return 1;
    Pausas dia;
    Pausas grande;
    Pausas vista;
    if (!medirPausas(QStringLiteral("--registro"), 86400, largura, &dia)
        || !medirPausas(QStringLiteral("--registro"), maior, largura, &grande)
        || !medirPausas(QStringLiteral("--panorama"), maior, largura, &vista))
        return 1;
    // The first click: on a stored route shown from the register (the map centring on a
    // click) and on an imported one (the map editing it), each size and way in a process of
    // its own.
    Pausas cliques[2][2];
    const int tamanhos[2] = {86400, maior};
    for (int t = 0; t < 2; ++t)
        for (int m = 0; m < 2; ++m)
            if (!medirPausas(m ? QStringLiteral("--clique-importada") : QStringLiteral("--clique-registro"),
                             tamanhos[t], largura, &cliques[t][m]))
                return 1;
    const qint64 cliqueDia = std::max(cliques[0][0].maiorPausaUs, cliques[0][1].maiorPausaUs);
    const qint64 cliqueGrande = std::max(cliques[1][0].maiorPausaUs, cliques[1][1].maiorPausaUs);
    const qint64 pausaRegistro = std::max(dia.maiorPausaUs, grande.maiorPausaUs);
    std::printf("stored route shown from the register at 86400 and %d points: longest stall %.1f ms (goal <= 100)\n",
                maior, ms(pausaRegistro));
    std::printf("pan, zoom and wheel with %d points: longest stall %.1f ms (goal <= 100)\n", maior,
                ms(vista.maiorPausaUs));
    std::fprintf(stderr, "%s first click on the map with 86400 points shown: longest stall %.1f ms\n", MARCA,
                 ms(cliqueDia));
    std::printf("first click on the map with %d points shown: longest stall %.1f ms (goal <= 100)\n", maior,
                ms(cliqueGrande));
    const double razao = b.usPorPonto() / std::max(1e-9, a.usPorPonto());
    const qint64 maiorPausa =
        std::max({a.maiorPausaUs, b.maiorPausaUs, pausaRegistro, vista.maiorPausaUs, cliqueDia,
                  cliqueGrande});
    std::printf("route plotted by the map through criarRotaPontos on a shown map, frame %llu m wide, a %d ms timer "
                "beating on the GUI thread; %s; %s; per point %d/%d %.2f (goal <= 1.5); longest stall %.1f ms\n",
                static_cast<unsigned long long>(largura), BATIDA_MS, qPrintable(texto(a)), qPrintable(texto(b)),
                maior, menor, razao, ms(maiorPausa));
    return 0;
}
