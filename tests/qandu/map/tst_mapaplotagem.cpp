// Routes plotted on the map, imported ("Importar e plotar") or stored ("Exibir no mapa"): the
// drawing a plot ends with is the one the map made point by point, a large route is drawn in
// slices with the event loop running between them, and a new plot, a clear, a close or the
// map's end while a plot runs leave no stray point and no dangling item.
#include <QAction>
#include <QDialog>
#include <QImage>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "core/ponto.h"
#include "geo/frmcadrota.h"
#include "map/graphicsitens.h"
#include "map/graphicsviewmapa.h"
#include "map/servmapa.h"
#include "map/smapa.h"
#include "modalboxes.h"
#include "state/cliconf.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

// Larger than any slice: even at one microsecond a point it takes longer than one.
const int GRANDE = 12000;
const double NAO_NUMERO = std::numeric_limits<double>::quiet_NaN();

// A track of n points a few metres apart, from near the frame's centre; every
// `cadaRuim`-th one (0: none) off the map, alternately not a number and beyond the pole.
QList<ponto> trilha(int n, int cadaRuim = 0, double lon0 = -49.2, double lat0 = -25.5)
{
    QList<ponto> pontos;
    double rumo = 0.3;
    double lon = lon0;
    double lat = lat0;
    for (int i = 0; i < n; ++i) {
        rumo += std::sin(i * 0.37) * 0.05;
        lon += 0.0001 * std::sin(rumo);
        lat += 0.0001 * std::cos(rumo);
        if (cadaRuim > 0 && i % cadaRuim == cadaRuim - 1)
            pontos.append((i / cadaRuim) % 2 ? ponto(lon, 91.0) : ponto(NAO_NUMERO, lat));
        else
            pontos.append(ponto(lon, lat));
        pontos.last().raio = uint32_t(i % 7);
        pontos.last().descricao = QStringLiteral("P%1").arg(i);
    }
    return pontos;
}

QString texto(const QPen& c)
{
    return QStringLiteral("pen %1 %2 %3 %4 %5 %6")
        .arg(c.brush().color().name())
        .arg(int(c.brush().style()))
        .arg(c.widthF())
        .arg(int(c.style()))
        .arg(int(c.capStyle()))
        .arg(int(c.joinStyle()));
}

// Every item of the route's chain, from its first vertex to its last, as text: what a
// vertex holds and where it is drawn, and each segment's line, pen and links.
QStringList desenho(sMapa& mapa)
{
    QStringList r;
    for (graphicsPontoLinhas* p = mapa.getUltimoPontoRota(); p; p = p->linhaAnterior ? p->linhaAnterior->p1 : nullptr) {
        if (graphicsLinhaPontos* l = p->linhaAnterior)
            r.prepend(QStringLiteral("segment %1,%2 %3,%4 %5 z %6 visible %7 scene %8 links %9")
                          .arg(l->mapToScene(l->line().p1()).x())
                          .arg(l->mapToScene(l->line().p1()).y())
                          .arg(l->mapToScene(l->line().p2()).x())
                          .arg(l->mapToScene(l->line().p2()).y())
                          .arg(texto(l->pen()))
                          .arg(l->zValue())
                          .arg(l->isVisible())
                          .arg(l->scene() == mapa.getCena())
                          .arg(l->p2 == p && l->p1->linhaSeguinte == l));
        r.prepend(QStringLiteral("vertex %1 %2 raio %3 nome %4 tipo %5 at %6,%7 rect %8 brush %9 %10 %11 z %12 "
                                 "visible %13 scene %14 line %15")
                      .arg(p->ponto::x, 0, 'g', 17)
                      .arg(p->ponto::y, 0, 'g', 17)
                      .arg(p->ponto::raio)
                      .arg(p->nome)
                      .arg(p->type() - QGraphicsItem::UserType)
                      .arg(p->scenePos().x())
                      .arg(p->scenePos().y())
                      .arg(p->rect().width())
                      .arg(p->brush().color().name())
                      .arg(int(p->brush().style()))
                      .arg(texto(p->pen()))
                      .arg(p->zValue())
                      .arg(p->isVisible())
                      .arg(p->scene() == mapa.getCena())
                      .arg(p->mostrarLinha));
    }
    return r;
}

// How many items of each kind the scene holds, the holders of a route's items (which draw
// nothing) aside.
QMap<int, int> tipos(sMapa& mapa)
{
    QMap<int, int> r;
    for (QGraphicsItem* i : mapa.getCena()->items())
        if (i->type() != QGraphicsItem::UserType + TIPO_GRUPO_ROTA)
            ++r[i->type() - QGraphicsItem::UserType];
    return r;
}

// The route's items in the order the scene stacks them, topmost first, each named by its
// place in the chain: what is painted over what.
QStringList pilha(sMapa& mapa)
{
    QList<graphicsPontoLinhas*> cadeia;
    for (graphicsPontoLinhas* p = mapa.getUltimoPontoRota(); p; p = p->linhaAnterior ? p->linhaAnterior->p1 : nullptr)
        cadeia.prepend(p);
    QHash<QGraphicsItem*, QString> nomes;
    for (int i = 0; i < cadeia.size(); ++i) {
        nomes.insert(cadeia.at(i), QStringLiteral("v%1").arg(i));
        if (cadeia.at(i)->linhaAnterior)
            nomes.insert(cadeia.at(i)->linhaAnterior, QStringLiteral("s%1").arg(i));
    }
    QStringList r;
    for (QGraphicsItem* i : mapa.getCena()->items(QRectF(-1e7, -1e7, 2e7, 2e7), Qt::IntersectsItemBoundingRect,
                                                  Qt::DescendingOrder))
        if (nomes.contains(i))
            r << nomes.value(i);
    return r;
}

// The holders of routes' items in the scene.
int grupos(sMapa& mapa)
{
    int n = 0;
    for (QGraphicsItem* i : mapa.getCena()->items())
        n += i->type() == QGraphicsItem::UserType + TIPO_GRUPO_ROTA ? 1 : 0;
    return n;
}

// What the map's view shows.
QImage tela(sMapa& mapa)
{
    return mapa.getView()->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The largest difference of a colour channel between two pictures of the same size, and
// how many pixels differ at all.
int diferenca(const QImage& a, const QImage& b, int* pixels)
{
    int maior = 0;
    *pixels = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (la[x] == lb[x])
                continue;
            ++*pixels;
            maior = std::max({maior, std::abs(qRed(la[x]) - qRed(lb[x])), std::abs(qGreen(la[x]) - qGreen(lb[x])),
                              std::abs(qBlue(la[x]) - qBlue(lb[x])), std::abs(qAlpha(la[x]) - qAlpha(lb[x]))});
        }
    }
    return maior;
}

// Lets the event loop run a few rounds, so that a slice left behind would run.
void rodadas(int n = 5)
{
    for (int i = 0; i < n; ++i) {
        QTimer t;
        t.setSingleShot(true);
        QSignalSpy fim(&t, &QTimer::timeout);
        t.start(0);
        QVERIFY(fim.wait(5000));
    }
}

} // namespace

class tst_mapaplotagem : public QObject
{
    Q_OBJECT

    std::unique_ptr<cliConf> conf;
    std::unique_ptr<sMapa> mapa;

    std::unique_ptr<sMapa> novoMapa()
    {
        auto m = std::make_unique<sMapa>(nullptr, conf.get());
        m->resize(1000, 1100);
        m->show();
        sMapaServidor* s = m->getServidorAtual();
        s->CX = -49.2;
        s->CY = -25.5;
        s->Z = 625000;
        return m;
    }

    // The route the map draws point by point: each point through inserirPontoRota, then the
    // frame on the last one and every item laid out for it.
    QStringList pontoAPonto(const QList<ponto>& pontos, bool comDescricao, uint32_t raio, QMap<int, int>* itens,
                            QStringList* ordem = nullptr, QImage* imagem = nullptr, uint64_t zoom = 625000)
    {
        std::unique_ptr<sMapa> m = novoMapa();
        m->getServidorAtual()->Z = zoom;
        for (const ponto& p : pontos)
            m->inserirPontoRota(comDescricao ? p.descricao : QString(), raio ? raio : p.raio, p.y, p.x, true, false);
        if (graphicsPontoLinhas* u = m->getUltimoPontoRota()) {
            m->getServidorAtual()->CX = u->ponto::x;
            m->getServidorAtual()->CY = u->ponto::y;
        }
        m->getCena()->setBackgroundBrush(m->getCena()->backgroundBrush());
        *itens = tipos(*m);
        if (ordem)
            *ordem = pilha(*m);
        if (imagem) {
            // Laid out on screen as the map the test plots on.
            if (QTest::qWaitForWindowExposed(m.get()))
                *imagem = tela(*m);
        }
        return desenho(*m);
    }

    // Plots the route and waits for its end; fatiada tells whether a timer started after the
    // call fired before the end.
    void plotarEsperando(const QList<ponto>& pontos, bool* fatiada)
    {
        QSignalSpy fim(mapa.get(), &sMapa::rotaDesenhada);
        bool disparou = false;
        bool disparouAntesDoFim = false;
        connect(mapa.get(), &sMapa::rotaDesenhada, this, [&] { disparouAntesDoFim = disparou; });
        mapa->criarRotaPontos(pontos);
        QTimer::singleShot(0, this, [&] { disparou = true; });
        if (fim.isEmpty())
            QVERIFY(fim.wait(120000));
        QCOMPARE(fim.count(), 1);
        QVERIFY(!mapa->isDesenhandoRota());
        disconnect(mapa.get(), &sMapa::rotaDesenhada, this, nullptr);
        *fatiada = disparouAntesDoFim;
    }

    // A stored route in the cache and the answer to its request from the route register.
    void rotaGuardada(const QList<ponto>& pontos, uint32_t rotoid, bool editar)
    {
        conf->limparPontosRota();
        // The cache lists them highest index first: the map draws them in that order.
        for (int i = 0; i < pontos.size(); ++i) {
            const ponto& p = pontos.at(i);
            conf->insPontoRota(uint16_t(pontos.size() - i), p.descricao, int32_t(p.raio), p.y, p.x);
        }
        const uint16_t ticket = conf->novoComando(27, QVariantList{rotoid, editar}, mapa->getCadRota());
        mapa->getPontosRotaOk(ticket, rotoid);
    }

private slots:
    void init()
    {
        conf = std::make_unique<cliConf>();
        QVERIFY(conf->iniciarBd().isEmpty());
        conf->permissaoVisualizacao = ~quint64(0);
        mapa = novoMapa();
        QVERIFY(QTest::qWaitForWindowExposed(mapa.get()));
    }

    void cleanup()
    {
        mapa.reset();
        conf.reset();
    }

    // An imported route: the same vertices, segments, places, pens and items as the map
    // drawing it point by point; a small one is drawn before the call returns, a large one in
    // slices with the event loop running between them; the frame ends on its last good point.
    void importada_data()
    {
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<int>("cadaRuim");
        QTest::newRow("3 pontos") << 3 << 0;
        QTest::newRow("1 ponto") << 1 << 0;
        QTest::newRow("40 pontos, cada 4º fora do mapa, o último também") << 40 << 4;
        QTest::newRow("grande") << GRANDE << 0;
        QTest::newRow("grande, cada 1000º fora do mapa, o último também") << GRANDE << 1000;
    }
    void importada()
    {
        QFETCH(int, quantidade);
        QFETCH(int, cadaRuim);
        const QList<ponto> pontos = trilha(quantidade, cadaRuim);
        QMap<int, int> itensEsperados;
        QStringList ordemEsperada;
        const QStringList esperado = pontoAPonto(pontos, false, 100, &itensEsperados, &ordemEsperada);
        const int bons = cadaRuim ? quantidade - quantidade / cadaRuim : quantidade;
        QCOMPARE(esperado.size(), 2 * bons - 1);

        QSignalSpy imagens(mapa.get(), &sMapa::report);
        bool fatiada = false;
        plotarEsperando(pontos, &fatiada);
        QCOMPARE(fatiada, quantidade == GRANDE);
        QCOMPARE(desenho(*mapa), esperado);
        QCOMPARE(tipos(*mapa), itensEsperados);
        QCOMPARE(pilha(*mapa), ordemEsperada);
        const ponto& ultimo = pontos.at(cadaRuim ? quantidade - 2 : quantidade - 1);
        QCOMPARE(mapa->getServidorAtual()->CX, ultimo.x);
        QCOMPARE(mapa->getServidorAtual()->CY, ultimo.y);
        QCOMPARE(imagens.count(), 1);
        QCOMPARE(mapa->getRotoid(), 0u);
        QVERIFY(mapa->actDesenharRota->isChecked());
        // A new image lays the items out again where they already are.
        mapa->getCena()->setBackgroundBrush(mapa->getCena()->backgroundBrush());
        QCOMPARE(desenho(*mapa), esperado);
    }

    // A new frame (a pan, a zoom) lays a route drawn in slices out where one drawn point by
    // point is laid out.
    void novoQuadro_data()
    {
        QTest::addColumn<double>("cx");
        QTest::addColumn<double>("cy");
        QTest::addColumn<qulonglong>("zoom");
        QTest::newRow("pan") << -49.18 << -25.47 << qulonglong(625000);
        QTest::newRow("zoom") << -49.21 << -25.52 << qulonglong(19531);
    }
    void novoQuadro()
    {
        QFETCH(double, cx);
        QFETCH(double, cy);
        QFETCH(qulonglong, zoom);
        const QList<ponto> pontos = trilha(GRANDE, 97);
        bool fatiada = false;
        plotarEsperando(pontos, &fatiada);
        QVERIFY(fatiada);
        std::unique_ptr<sMapa> m = novoMapa();
        for (const ponto& p : pontos)
            m->inserirPontoRota(QString(), 100, p.y, p.x, true, false);
        for (sMapa* x : {mapa.get(), m.get()}) {
            x->getServidorAtual()->CX = cx;
            x->getServidorAtual()->CY = cy;
            x->getServidorAtual()->Z = zoom;
            x->getCena()->setBackgroundBrush(x->getCena()->backgroundBrush());
        }
        const QStringList esperado = desenho(*m);
        QCOMPARE(esperado.size(), 2 * (GRANDE - GRANDE / 97) - 1);
        // A large route is laid out in slices, the view's paint held meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(!mapa->isAjustandoRota(), 60000);
        QCOMPARE(mapa->getView()->viewportUpdateMode(), m->getView()->viewportUpdateMode());
        QCOMPARE(desenho(*mapa), esperado);
    }

    // A stored route shown or opened for edit: the points' names and radii as stored, in the
    // cache's order.
    void guardada_data()
    {
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<bool>("editar");
        QTest::newRow("3 pontos, ver") << 3 << false;
        QTest::newRow("3 pontos, editar") << 3 << true;
        QTest::newRow("3000 pontos, ver") << 3000 << false;
    }
    void guardada()
    {
        QFETCH(int, quantidade);
        QFETCH(bool, editar);
        QSignalSpy fim(mapa.get(), &sMapa::rotaDesenhada);
        rotaGuardada(trilha(quantidade), 7, editar);
        // The points as the cache gives them back.
        QList<ponto> lidos;
        for (const QStringList& l : conf->getPontosRota()) {
            ponto p(l.value(4).toDouble(), l.value(3).toDouble());
            p.descricao = l.value(1);
            p.raio = l.value(2).toUInt();
            lidos << p;
        }
        QCOMPARE(lidos.size(), quantidade);
        QCOMPARE(lidos.first().descricao, QStringLiteral("P0"));
        QMap<int, int> itensEsperados;
        const QStringList esperado = pontoAPonto(lidos, true, 0, &itensEsperados);
        if (fim.isEmpty())
            QVERIFY(fim.wait(120000));
        QCOMPARE(desenho(*mapa), esperado);
        QCOMPARE(tipos(*mapa), itensEsperados);
        QCOMPARE(mapa->getRotoid(), editar ? 7u : 0u);
    }

    // The answer hands its points to the map (highest index first, as the cache lists them):
    // the map draws those, every one in that order, in slices, without reading them back.
    void guardadaEntregue()
    {
        const QList<ponto> pontos = trilha(GRANDE);
        conf->limparPontosRota();
        conf->insPontoRota(1, QStringLiteral("outro"), 3, -20.0, -40.0);
        const uint16_t ticket = conf->novoComando(27, QVariantList{7u, false}, mapa->getCadRota());
        conf->guardarPontosRotaRecebidos(ticket, pontos);
        QMap<int, int> itensEsperados;
        const QStringList esperado = pontoAPonto(pontos, true, 0, &itensEsperados);
        QSignalSpy fim(mapa.get(), &sMapa::rotaDesenhada);
        mapa->getPontosRotaOk(ticket, 7);
        QVERIFY(mapa->isDesenhandoRota());
        QVERIFY(fim.wait(120000));
        QTRY_VERIFY_WITH_TIMEOUT(!mapa->isAjustandoRota(), 60000);
        QCOMPARE(desenho(*mapa), esperado);
        QCOMPARE(tipos(*mapa), itensEsperados);
        // Taken once.
        QList<ponto> resto;
        QVERIFY(!conf->tomarPontosRotaRecebidos(ticket, &resto));
    }

    // A second plot while one runs: only the second route is drawn, once; the first one's
    // remaining points never come.
    void segundaPlotagem_data()
    {
        QTest::addColumn<int>("segunda");
        QTest::newRow("pequena") << 3;
        QTest::newRow("grande") << GRANDE;
    }
    void segundaPlotagem()
    {
        QFETCH(int, segunda);
        const QList<ponto> primeira = trilha(GRANDE);
        const QList<ponto> pontos = trilha(segunda, 0, -49.0, -25.0);
        QMap<int, int> itensEsperados;
        const QStringList esperado = pontoAPonto(pontos, false, 100, &itensEsperados);
        QSignalSpy fim(mapa.get(), &sMapa::rotaDesenhada);
        mapa->criarRotaPontos(primeira);
        QVERIFY(mapa->isDesenhandoRota());
        // From the event loop, between two slices of the first.
        QTimer::singleShot(0, mapa.get(), [&] { mapa->criarRotaPontos(pontos); });
        QTRY_COMPARE_WITH_TIMEOUT(fim.count(), 1, 120000);
        QVERIFY(!mapa->isDesenhandoRota());
        QCOMPARE(desenho(*mapa), esperado);
        // The first route's items leave the scene in slices of their own.
        QTRY_VERIFY_WITH_TIMEOUT(!mapa->isRemovendoRota(), 120000);
        rodadas();
        QCOMPARE(fim.count(), 1);
        QCOMPARE(desenho(*mapa), esperado);
        QCOMPARE(tipos(*mapa), itensEsperados);
    }

    // A clear, the end of the drawing mode, a close or a logout while a plot runs: no route
    // item is left and the plot does not go on.
    void interrompida_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::newRow("remover a rota") << QStringLiteral("removerRota");
        QTest::newRow("desligar Desenhar Rota") << QStringLiteral("desligar");
        QTest::newRow("fechar o mapa") << QStringLiteral("fechar");
        QTest::newRow("limpar (logout)") << QStringLiteral("limpar");
        QTest::newRow("nova rota à mão") << QStringLiteral("adicionarRota");
        QTest::newRow("rota com os pontos do relatório") << QStringLiteral("relatorio");
    }
    void interrompida()
    {
        QFETCH(QString, acao);
        QSignalSpy fim(mapa.get(), &sMapa::rotaDesenhada);
        mapa->criarRotaPontos(trilha(GRANDE));
        QVERIFY(mapa->isDesenhandoRota());
        const QMap<int, int> antes = tipos(*mapa);
        QVERIFY(antes.value(TIPO_PONTO_ROTA) > 0);
        QVERIFY(antes.value(TIPO_PONTO_ROTA) < GRANDE);
        rodadas(1);
        if (acao == QLatin1String("removerRota"))
            mapa->removerRota();
        else if (acao == QLatin1String("desligar"))
            mapa->actDesenharRota->setChecked(false);
        else if (acao == QLatin1String("fechar"))
            mapa->hide();
        else if (acao == QLatin1String("limpar"))
            mapa->limpar();
        else if (acao == QLatin1String("adicionarRota"))
            mapa->adicionarRota();
        else
            mapa->criarRotaComPontos();
        QVERIFY(!mapa->isDesenhandoRota());
        const int esperados = acao == QLatin1String("adicionarRota") ? 1 : 0;
        // Gone from sight at once, its items deleted in slices.
        QCOMPARE(mapa->getView()->items(mapa->getView()->viewport()->rect()).size(), esperados);
        QTRY_VERIFY_WITH_TIMEOUT(!mapa->isRemovendoRota(), 120000);
        QCOMPARE(tipos(*mapa).value(TIPO_PONTO_ROTA), esperados);
        QCOMPARE(tipos(*mapa).value(TIPO_LINHA_PONTOS), 0);
        QCOMPARE(grupos(*mapa), 0);
        rodadas();
        QCOMPARE(tipos(*mapa).value(TIPO_PONTO_ROTA), esperados);
        QCOMPARE(fim.count(), 0);
    }

    // A route removed, while drawn or once drawn: it leaves the view at once and every item
    // of it the scene by the removal's end; a plot after it, started at once or between two
    // slices of the removal, draws as the map draws point by point and keeps its items.
    void remocaoFatiada_data()
    {
        QTest::addColumn<bool>("desenhada");
        QTest::addColumn<QString>("depois");
        for (bool desenhada : {false, true}) {
            const char* quando = desenhada ? "depois de desenhada" : "durante o desenho";
            QTest::addRow("%s, nada depois", quando) << desenhada << QString();
            QTest::addRow("%s, nova plotagem logo", quando) << desenhada << QStringLiteral("logo");
            QTest::addRow("%s, nova plotagem entre fatias", quando) << desenhada << QStringLiteral("entre fatias");
            QTest::addRow("%s, nova plotagem e outra remoção", quando) << desenhada << QStringLiteral("remover");
        }
    }
    void remocaoFatiada()
    {
        QFETCH(bool, desenhada);
        QFETCH(QString, depois);
        const QList<ponto> segunda = trilha(GRANDE, 0, -49.0, -25.0);
        QMap<int, int> itensEsperados;
        const QStringList esperado = pontoAPonto(segunda, false, 100, &itensEsperados);
        QSignalSpy fim(mapa.get(), &sMapa::rotaDesenhada);
        QSignalSpy removida(mapa.get(), &sMapa::rotaRemovida);
        if (desenhada) {
            bool fatiada = false;
            plotarEsperando(trilha(GRANDE), &fatiada);
            QVERIFY(fatiada);
            fim.clear();
        } else {
            mapa->criarRotaPontos(trilha(GRANDE));
            rodadas(1);
            QVERIFY(mapa->isDesenhandoRota());
        }
        mapa->removerRota();
        QVERIFY(mapa->isRemovendoRota());
        QVERIFY(!mapa->getUltimoPontoRota());
        QVERIFY(mapa->getView()->items(mapa->getView()->viewport()->rect()).isEmpty());
        if (depois == QLatin1String("logo")) {
            mapa->criarRotaPontos(segunda);
        } else if (depois == QLatin1String("entre fatias")) {
            QTimer::singleShot(0, mapa.get(), [&] { mapa->criarRotaPontos(segunda); });
        } else if (depois == QLatin1String("remover")) {
            // The second route goes too, while the first one's items still go.
            mapa->criarRotaPontos(segunda);
            rodadas(1);
            mapa->removerRota();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!mapa->isRemovendoRota() && !mapa->isDesenhandoRota(), 120000);
        rodadas();
        // The second removal may come before or after the first one's end.
        if (depois == QLatin1String("remover"))
            QVERIFY(removida.count() >= 1);
        else
            QCOMPARE(removida.count(), 1);
        if (depois.isEmpty() || depois == QLatin1String("remover")) {
            QCOMPARE(fim.count(), 0);
            QVERIFY(!mapa->getUltimoPontoRota());
            QCOMPARE(tipos(*mapa).value(TIPO_PONTO_ROTA), 0);
            QCOMPARE(tipos(*mapa).value(TIPO_LINHA_PONTOS), 0);
            QCOMPARE(grupos(*mapa), 0);
            return;
        }
        QCOMPARE(fim.count(), 1);
        QCOMPARE(desenho(*mapa), esperado);
        QCOMPARE(tipos(*mapa), itensEsperados);
        QVERIFY(grupos(*mapa) > 0);
    }

    // Taken off the map, a plotted route's holders are hidden at once; their items then go
    // in slices, and none of them going asks its holder for a paint.
    void remocaoSemPinturas()
    {
        bool fatiada = false;
        plotarEsperando(trilha(3 * GRANDE), &fatiada);
        QVERIFY(fatiada);
        QList<graphicsGrupoRota*> donos;
        for (QGraphicsItem* i : mapa->getCena()->items())
            if (i->type() == QGraphicsItem::UserType + TIPO_GRUPO_ROTA)
                donos << static_cast<graphicsGrupoRota*>(i);
        QVERIFY(donos.size() > 2);
        auto somar = [&donos](int (*valor)(const graphicsGrupoRota*)) {
            int n = 0;
            for (const graphicsGrupoRota* g : qAsConst(donos))
                n += valor(g);
            return n;
        };
        auto pedidos = [](const graphicsGrupoRota* g) { return g->pedidosPintura(); };
        auto itens = [](const graphicsGrupoRota* g) { return g->childItems().size(); };
        const int itensAntes = somar(itens);
        mapa->removerRota();
        QVERIFY(mapa->isRemovendoRota());
        const int pedidosAntes = somar(pedidos);
        QList<int> restantes;
        // The holders are deleted with the last items, in the last slice.
        while (mapa->isRemovendoRota()) {
            restantes << somar(itens);
            QCOMPARE(somar(pedidos), pedidosAntes);
            rodadas(1);
        }
        // Looked at while some of the items had gone and others not yet.
        QVERIFY(std::any_of(restantes.cbegin(), restantes.cend(), [&](int n) { return n > 0 && n < itensAntes; }));
        QCOMPARE(grupos(*mapa), 0);
    }

    // What the view shows of a large route, drawn by the holders of its items, is what it
    // shows of the same route drawn point by point, item by item, at a frame where a hundred
    // vertices share a pixel and at frames where they stand apart: the same pixels, but for
    // the rounding of laying a picture of a vertex drawn n times instead of drawing it n times
    // (measured: at most 5 levels of 255 on under 1% of the pixels).
    void pintura_data()
    {
        QTest::addColumn<qulonglong>("zoom");
        QTest::newRow("625 km") << qulonglong(625000);
        QTest::newRow("20 km") << qulonglong(20000);
        QTest::newRow("2 km") << qulonglong(2000);
    }
    void pintura()
    {
        QFETCH(qulonglong, zoom);
        const QList<ponto> pontos = trilha(GRANDE);
        QMap<int, int> itensEsperados;
        QImage esperada;
        pontoAPonto(pontos, false, 100, &itensEsperados, nullptr, &esperada, zoom);
        mapa->getServidorAtual()->Z = zoom;
        bool fatiada = false;
        plotarEsperando(pontos, &fatiada);
        QVERIFY(fatiada);
        QVERIFY(grupos(*mapa) > 0);
        const QImage vista = tela(*mapa);
        QCOMPARE(vista.size(), esperada.size());
        int pixels = 0;
        const int maior = diferenca(vista, esperada, &pixels);
        qInfo("%d pixels differ, by %d at most", pixels, maior);
        // A few levels of 255 on the rims of vertices drawn over one another, none elsewhere.
        QVERIFY2(maior <= 8 && pixels < vista.width() * vista.height() / 100, qPrintable(QStringLiteral("%1 pixels differ, by %2 at most").arg(pixels).arg(maior)));
        // Moved by the operator, a vertex is painted where it went; the holder works out
        // again what it paints.
        graphicsPontoLinhas* v = mapa->getUltimoPontoRota()->linhaAnterior->p1;
        QVERIFY(v->parentItem());
        v->setPos(v->pos() + QPointF(40, 40));
        int antes = 0;
        QVERIFY(diferenca(tela(*mapa), vista, &antes) > 0);
    }

    // The map goes while a plot runs, or while a route's removal runs: nothing of it runs
    // afterwards.
    void mapaDestruido_data()
    {
        QTest::addColumn<bool>("removendo");
        QTest::newRow("desenhando") << false;
        QTest::newRow("removendo") << true;
    }
    void mapaDestruido()
    {
        QFETCH(bool, removendo);
        mapa->criarRotaPontos(trilha(GRANDE));
        QVERIFY(mapa->isDesenhandoRota());
        rodadas(1);
        if (removendo) {
            mapa->removerRota();
            rodadas(1);
            QVERIFY(mapa->isRemovendoRota());
        }
        mapa.reset();
        rodadas();
    }

    // The position report loaded while a plot runs: the route goes on to its end beside the
    // report's track.
    void relatorioDurante()
    {
        conf->insRelatorioPosicoes("2024-03-10 10:00:00", 0, 0, 0, 0, -25.1, -49.1, "PR", "Curitiba", "Rua", "Centro",
                                   1, 0, 0, 0, 0, "", 0, "", "", "", "", "");
        conf->insRelatorioPosicoes("2024-03-10 10:01:00", 0, 0, 0, 0, -25.2, -49.2, "PR", "Curitiba", "Rua", "Centro",
                                   1, 0, 0, 0, 0, "", 0, "", "", "", "", "");
        const QList<ponto> pontos = trilha(GRANDE);
        QSignalSpy fim(mapa.get(), &sMapa::rotaDesenhada);
        mapa->criarRotaPontos(pontos);
        QVERIFY(mapa->isDesenhandoRota());
        ModalBoxes caixas;
        QTimer::singleShot(0, mapa.get(), [&] { mapa->carregarRelatorioPosicoes(); });
        QTRY_COMPARE_WITH_TIMEOUT(fim.count(), 1, 120000);
        int pontosRota = 0;
        for (graphicsPontoLinhas* p = mapa->getUltimoPontoRota(); p; p = p->linhaAnterior ? p->linhaAnterior->p1 : nullptr)
            ++pontosRota;
        QCOMPARE(pontosRota, GRANDE);
        int pontosRelatorio = 0;
        for (graphicsPontoLinhas* p = mapa->getUltimoPontoRelatorio(); p;
             p = p->linhaAnterior ? p->linhaAnterior->p1 : nullptr)
            ++pontosRelatorio;
        QCOMPARE(pontosRelatorio, 2);
        QCOMPARE(tipos(*mapa).value(TIPO_PONTO_ROTA), GRANDE + 2);
    }

    // Salvar while a plot runs saves the whole route, last point first.
    void salvarDurante()
    {
        const QList<ponto> pontos = trilha(GRANDE, 1000);
        mapa->criarRotaPontos(pontos);
        QVERIFY(mapa->isDesenhandoRota());
        int inseridas = 0;
        QList<ponto> salvos;
        connect(mapa.get(), &sMapa::inserirRota, this,
                [&](QObject*, const QString&, uint32_t, const QList<ponto>& lista, bool) {
                    ++inseridas;
                    salvos = lista;
                });
        ModalBoxes caixas;
        caixas.aoAbrir([](QDialog* d) { d->accept(); });
        mapa->salvar();
        QCOMPARE(inseridas, 1);
        QList<ponto> esperados;
        for (const ponto& p : pontos)
            if (std::isfinite(p.x) && std::fabs(p.y) <= 90.0)
                esperados.prepend(p);
        QCOMPARE(salvos.size(), esperados.size());
        for (int i = 0; i < salvos.size(); ++i) {
            QCOMPARE(salvos.at(i).x, esperados.at(i).x);
            QCOMPARE(salvos.at(i).y, esperados.at(i).y);
            QCOMPARE(salvos.at(i).raio, 100u);
            QCOMPARE(salvos.at(i).descricao, QString());
        }
    }
};

QTEST_MAIN(tst_mapaplotagem)
#include "tst_mapaplotagem.moc"
