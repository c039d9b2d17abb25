// The pointer on a plotted route (its items kept by the holders the drawing in slices makes):
// the scene's search under the pointer finds the items it finds on the same route drawn
// point by point, and a press and drag (editing or centring), a double click, a right click
// and a tooltip on its vertices and segments do there what they do on that route.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include <cmath>
#include <memory>

#include "core/ponto.h"
#include "map/graphicsitens.h"
#include "map/graphicsviewmapa.h"
#include "map/servmapa.h"
#include "map/smapa.h"
#include "state/cliconf.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

// Larger than any slice: the route is drawn in several, each with holders of its own.
const int GRANDE = 12000;

// A grid walked row by row, each row the other way round, `passo` degrees between points: at
// a frame 89,500 m wide the points stand 30 pixels apart across and 38 down.
QList<ponto> grade(int n, int porLinha, double passo)
{
    QList<ponto> pontos;
    for (int i = 0; i < n; ++i) {
        const int linha = i / porLinha;
        const int coluna = linha % 2 ? porLinha - 1 - i % porLinha : i % porLinha;
        pontos.append(ponto(-49.2 + coluna * passo, -25.5 + linha * passo));
    }
    return pontos;
}

// A track a few metres a step, its vertices over one another at a frame 20 km wide.
QList<ponto> trilha(int n)
{
    QList<ponto> pontos;
    double rumo = 0.3;
    double lon = -49.2;
    double lat = -25.5;
    for (int i = 0; i < n; ++i) {
        rumo += std::sin(i * 0.37) * 0.05;
        lon += 0.0001 * std::sin(rumo);
        lat += 0.0001 * std::cos(rumo);
        pontos.append(ponto(lon, lat));
    }
    return pontos;
}

// The route's chain from its first vertex: vertex i is "v<i>", the segment ending at it "s<i>".
QList<graphicsPontoLinhas*> cadeia(const sMapa& mapa)
{
    QList<graphicsPontoLinhas*> r;
    for (graphicsPontoLinhas* p = mapa.getUltimoPontoRota(); p; p = p->linhaAnterior ? p->linhaAnterior->p1 : nullptr)
        r.prepend(p);
    return r;
}

QHash<const QGraphicsItem*, QString> nomes(const sMapa& mapa)
{
    QHash<const QGraphicsItem*, QString> r;
    const QList<graphicsPontoLinhas*> c = cadeia(mapa);
    for (int i = 0; i < c.size(); ++i) {
        r.insert(c.at(i), QStringLiteral("v%1").arg(i));
        if (c.at(i)->linhaAnterior)
            r.insert(c.at(i)->linhaAnterior, QStringLiteral("s%1").arg(i));
    }
    return r;
}

// The chain as drawn: each vertex's place and coordinates, each segment's line and links.
QStringList desenho(const sMapa& mapa)
{
    QStringList r;
    for (graphicsPontoLinhas* p : cadeia(mapa)) {
        if (graphicsLinhaPontos* l = p->linhaAnterior)
            r << QStringLiteral("segment %1,%2 %3,%4 visible %5 links %6")
                     .arg(l->mapToScene(l->line().p1()).x())
                     .arg(l->mapToScene(l->line().p1()).y())
                     .arg(l->mapToScene(l->line().p2()).x())
                     .arg(l->mapToScene(l->line().p2()).y())
                     .arg(l->isVisible())
                     .arg(l->p2 == p && l->p1->linhaSeguinte == l);
        r << QStringLiteral("vertex %1 %2 at %3,%4 visible %5")
                 .arg(p->ponto::x, 0, 'g', 17)
                 .arg(p->ponto::y, 0, 'g', 17)
                 .arg(p->scenePos().x())
                 .arg(p->scenePos().y())
                 .arg(p->isVisible());
    }
    return r;
}

// Centring on a click, as a stored route shown from the register leaves the map.
void centralizando(sMapa& mapa)
{
    for (QAction* a : {mapa.actDesenharRota, mapa.actEditar}) {
        const QSignalBlocker bloqueio(a);
        a->setChecked(false);
    }
    const QSignalBlocker bloqueio(mapa.actCentralizar);
    mapa.actCentralizar->setChecked(true);
}

// Each mode as plotting a route leaves it: editing, drawing a route.
void editandoRota(sMapa& mapa)
{
    const QList<QPair<QAction*, bool>> modos = {
        {mapa.actDesenharRota, true},  {mapa.actDesenharArea, false}, {mapa.actDesenharPontoReferencia, false},
        {mapa.actEditar, true},        {mapa.actCentralizar, false},  {mapa.actDistancia, false},
        {mapa.actDragDrop, false},     {mapa.actZoomSelecao, false},  {mapa.actDesenharAreaYmr, false}};
    for (const auto& m : modos) {
        const QSignalBlocker bloqueio(m.first);
        m.first->setChecked(m.second);
    }
    mapa.getView()->emEdicao = true;
}

void enviarMouse(QWidget* tela, QEvent::Type tipo, const QPoint& p, Qt::MouseButton botao, Qt::MouseButtons botoes)
{
    QMouseEvent e(tipo, p, tela->mapToGlobal(p), botao, botoes, Qt::NoModifier);
    QApplication::sendEvent(tela, &e);
}

} // namespace

class tst_rotacliques : public QObject
{
    Q_OBJECT

    std::unique_ptr<cliConf> conf;
    // The same route on two maps: drawn point by point, and plotted.
    std::unique_ptr<sMapa> aMao;
    std::unique_ptr<sMapa> plotada;

    std::unique_ptr<sMapa> novoMapa(uint64_t zoom)
    {
        auto m = std::make_unique<sMapa>(nullptr, conf.get());
        m->resize(1000, 1100);
        m->show();
        sMapaServidor* s = m->getServidorAtual();
        s->CX = -49.2;
        s->CY = -25.5;
        s->Z = zoom;
        return m;
    }

    void mostrarRota(const QList<ponto>& pontos, uint64_t zoom)
    {
        aMao = novoMapa(zoom);
        for (const ponto& p : pontos)
            aMao->inserirPontoRota(QString(), 100, p.y, p.x, true, false);
        aMao->getServidorAtual()->CX = pontos.last().x;
        aMao->getServidorAtual()->CY = pontos.last().y;
        aMao->getCena()->setBackgroundBrush(aMao->getCena()->backgroundBrush());
        editandoRota(*aMao);

        plotada = novoMapa(zoom);
        QVERIFY(QTest::qWaitForWindowExposed(plotada.get()));
        QSignalSpy fim(plotada.get(), &sMapa::rotaDesenhada);
        plotada->criarRotaPontos(pontos);
        QVERIFY(plotada->isDesenhandoRota());
        QVERIFY(fim.wait(120000));
        QTRY_VERIFY_WITH_TIMEOUT(!plotada->isAjustandoRota(), 60000);
        editandoRota(*plotada);
        QCOMPARE(desenho(*plotada), desenho(*aMao));
    }

    // Where vertex i's dot is drawn, in the view's pixels.
    static QPoint centroVertice(const sMapa& mapa, int i)
    {
        return mapa.getView()->mapFromScene(cadeia(mapa).at(i)->sceneBoundingRect().center());
    }

    // The middle of the segment ending at vertex i.
    static QPoint meioSegmento(const sMapa& mapa, int i)
    {
        const graphicsLinhaPontos* s = cadeia(mapa).at(i)->linhaAnterior;
        return mapa.getView()->mapFromScene(s->mapToScene(s->line().center()));
    }

    // What the searches of the scene find at a pixel of the view, named by the chain (n).
    static QString achados(const sMapa& mapa, const QHash<const QGraphicsItem*, QString>& n, const QPoint& p)
    {
        auto lista = [&n](const QList<QGraphicsItem*>& itens) {
            QStringList r;
            for (const QGraphicsItem* i : itens)
                if (n.contains(i))
                    r << n.value(i);
            return r.join(QLatin1Char(' '));
        };
        const QGraphicsItem* topo = mapa.getView()->itemAt(p);
        const QPointF lugar = mapa.getView()->mapToScene(p) + QPointF(0.5, 0.5);
        return QStringLiteral("on top %1; under the pixel %2; at the point %3")
            .arg(topo ? n.value(topo, QStringLiteral("other")) : QStringLiteral("none"))
            .arg(lista(mapa.getView()->items(p)))
            .arg(lista(mapa.getCena()->items(lugar)));
    }

private slots:
    void init()
    {
        conf = std::make_unique<cliConf>();
        QVERIFY(conf->iniciarBd().isEmpty());
    }

    void cleanup()
    {
        QToolTip::hideText();
        plotada.reset();
        aMao.reset();
        conf.reset();
    }

    // Around a vertex and a segment, every other pixel: on its dot, its rim, the segment's
    // stroke and the empty ground beside them, the same items, in the same order.
    void buscaSobARota_data()
    {
        QTest::addColumn<bool>("densa");
        QTest::newRow("pontos afastados") << false;
        QTest::newRow("pontos sobrepostos") << true;
    }
    void buscaSobARota()
    {
        QFETCH(bool, densa);
        const int passo = 2;
        mostrarRota(densa ? trilha(GRANDE) : grade(GRANDE, 100, 0.05), densa ? 20000 : 89500);
        if (QTest::currentTestFailed())
            return;
        const int alvo = GRANDE - 5;
        QVERIFY(cadeia(*plotada).at(alvo)->parentItem());
        QCOMPARE(cadeia(*plotada).at(alvo)->parentItem()->type(), int(QGraphicsItem::UserType + TIPO_GRUPO_ROTA));
        QCOMPARE(centroVertice(*plotada, alvo), centroVertice(*aMao, alvo));
        const QHash<const QGraphicsItem*, QString> nomesAMao = nomes(*aMao);
        const QHash<const QGraphicsItem*, QString> nomesPlotada = nomes(*plotada);
        int naRota = 0;
        for (const QPoint& centro : {centroVertice(*aMao, alvo), meioSegmento(*aMao, alvo)}) {
            for (int dy = -8; dy <= 8; dy += passo) {
                for (int dx = -8; dx <= 8; dx += passo) {
                    const QPoint p = centro + QPoint(dx, dy);
                    const QString esperado = achados(*aMao, nomesAMao, p);
                    QCOMPARE(achados(*plotada, nomesPlotada, p), esperado);
                    naRota += esperado.startsWith(QLatin1String("on top v")) ? 1 : 0;
                }
            }
        }
        // Pixels on the route and off it.
        QVERIFY(naRota > 0);
        QVERIFY(naRota < 2 * (16 / passo + 1) * (16 / passo + 1));
        // Far from it, nothing of it.
        QCOMPARE(achados(*plotada, nomesPlotada, QPoint(5, 595)), achados(*aMao, nomesAMao, QPoint(5, 595)));
    }

    // The same gesture on both maps leaves the same route.
    void gestos_data()
    {
        QTest::addColumn<QString>("gesto");
        QTest::addColumn<bool>("muda");
        QTest::newRow("arrastar um vértice") << "arrastar vértice" << true;
        QTest::newRow("arrastar a partir do chão") << "arrastar chão" << false;
        QTest::newRow("duplo clique num segmento") << "duplo clique" << true;
        QTest::newRow("menu num vértice do meio") << "menu" << true;
        QTest::newRow("dica num vértice") << "dica vértice" << false;
        // The vertex pressed is not dragged: the map centres where the button is let go.
        QTest::newRow("arrastar um vértice, centralizando") << "centralizar arrastar vértice" << false;
    }
    void gestos()
    {
        QFETCH(QString, gesto);
        QFETCH(bool, muda);
        mostrarRota(grade(GRANDE, 100, 0.05), 89500);
        if (QTest::currentTestFailed())
            return;
        const int alvo = GRANDE - 5;
        const QStringList antes = desenho(*aMao);
        const bool centraliza = gesto.startsWith(QStringLiteral("centralizar"));
        if (centraliza)
            gesto.remove(0, gesto.indexOf(QLatin1Char(' ')) + 1);
        const QPointF centroAntes(aMao->getServidorAtual()->CX, aMao->getServidorAtual()->CY);
        QStringList dicas;
        QList<QPointF> centros;
        for (sMapa* m : {aMao.get(), plotada.get()}) {
            if (centraliza)
                centralizando(*m);
            QWidget* tela = m->getView()->viewport();
            const QPoint vertice = centroVertice(*m, alvo);
            if (gesto.startsWith(QStringLiteral("arrastar"))) {
                // The ground: between two rows of the grid, where no item is.
                const QPoint inicio = gesto.endsWith(QStringLiteral("vértice")) ? vertice : vertice + QPoint(15, 19);
                enviarMouse(tela, QEvent::MouseButtonPress, inicio, Qt::LeftButton, Qt::LeftButton);
                enviarMouse(tela, QEvent::MouseMove, inicio + QPoint(5, 3), Qt::NoButton, Qt::LeftButton);
                enviarMouse(tela, QEvent::MouseMove, inicio + QPoint(11, 7), Qt::NoButton, Qt::LeftButton);
                enviarMouse(tela, QEvent::MouseButtonRelease, inicio + QPoint(11, 7), Qt::LeftButton, Qt::NoButton);
            } else if (gesto == QStringLiteral("duplo clique")) {
                QTest::mouseDClick(tela, Qt::LeftButton, Qt::NoModifier, meioSegmento(*m, alvo));
            } else if (gesto == QStringLiteral("menu")) {
                QContextMenuEvent e(QContextMenuEvent::Mouse, vertice, tela->mapToGlobal(vertice));
                QApplication::sendEvent(tela, &e);
            } else {
                QHelpEvent e(QEvent::ToolTip, vertice, tela->mapToGlobal(vertice));
                QApplication::sendEvent(tela, &e);
                dicas << QToolTip::text();
                QToolTip::hideText();
            }
            QTRY_VERIFY_WITH_TIMEOUT(!m->isAjustandoRota(), 60000);
            centros << QPointF(m->getServidorAtual()->CX, m->getServidorAtual()->CY);
        }
        const QStringList depois = desenho(*aMao);
        QCOMPARE(depois != antes, muda);
        QCOMPARE(desenho(*plotada), depois);
        QCOMPARE(centros.last(), centros.first());
        QCOMPARE(centros.first() != centroAntes, centraliza);
        if (!dicas.isEmpty()) {
            QVERIFY(!dicas.first().isEmpty());
            QCOMPARE(dicas.last(), dicas.first());
        }
    }
};

QTEST_MAIN(tst_rotacliques)
#include "tst_rotacliques.moc"
