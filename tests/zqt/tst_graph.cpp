#include "graph/edge.h"
#include "graph/graphwidget.h"
#include "graph/node.h"
#include "graph/sizegripitem.h"
#include "model/group.h"
#include "model/macro.h"
#include "tempsettings.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

static TempSettings tempSettings;

namespace {

int countEdges(QGraphicsScene* scene)
{
    int n = 0;
    for (QGraphicsItem* item : scene->items())
        n += item->type() == Edge::Type ? 1 : 0;
    return n;
}

void renderScene(QGraphicsScene* scene)
{
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene->render(&painter, QRectF(), QRectF(-50, -50, 1000, 700));
}

bool near(const QPointF& a, const QPointF& b, double tolerance = 0.01)
{
    return qAbs(a.x() - b.x()) <= tolerance && qAbs(a.y() - b.y()) <= tolerance;
}

class CountingResizer : public SizeGripItem::Resizer
{
public:
    explicit CountingResizer(int* destroyed_, QList<QRectF>* calls_) : destroyed(destroyed_), calls(calls_) { }
    ~CountingResizer() override { ++*destroyed; }
    void operator()(QGraphicsItem*, const QRectF& rectangle) override { calls->append(rectangle); }

private:
    int* destroyed;
    QList<QRectF>* calls;
};

void sendMouse(QWidget* viewport, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, pos, viewport->mapToGlobal(pos), button, buttons, modifiers);
    QApplication::sendEvent(viewport, &event);
}

} // namespace

class tst_Graph : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void automaticPlacement();
    void placementNearTheIntegerLimit_data();
    void placementNearTheIntegerLimit();
    void openedBoxesKeepGeometry_data();
    void openedBoxesKeepGeometry();
    void gridSnapping_data();
    void gridSnapping();
    void findNodeIsExact();
    void addAndRemoveEdges();
    void edgeClippedToBoxes();
    void edgeFollowsMovedBox();
    void shortAndSelfEdges();
    void removeSelected();
    void removeSelectedEmpty();
    void arrowColoursFollowMark();
    void handlesResize_data();
    void handlesResize();
    void handlesLookFollowMark();
    void gripFreesResizer();
    void toggleAndDeselect();
    void zoom();
    void pressReleaseAndDoubleClick();
    void pressElsewhereClearsMarks_data();
    void pressElsewhereClearsMarks();
    void dragWithMouseSnaps();
    void updateCurrentNode();
    void clearKeepsZoomAndGrid();
    void background_data();
    void background();
};

void tst_Graph::construction()
{
    GraphWidget view;
    QCOMPARE(view.graphScene()->sceneRect(), QRectF(0, 0, 3000, 3000));
    QCOMPARE(view.graphScene()->itemIndexMethod(), QGraphicsScene::NoIndex);
    QCOMPARE(view.minimumSize(), QSize(700, 450));
    QCOMPARE(view.dragMode(), QGraphicsView::NoDrag);
    QVERIFY(view.renderHints() & QPainter::Antialiasing);
    QCOMPARE(view.viewportUpdateMode(), QGraphicsView::BoundingRectViewportUpdate);
    QVERIFY(view.isGridOn());
    QCOMPARE(view.zoomFactor(), 1.0);
    QVERIFY(view.nodeList().isEmpty());
    QVERIFY(!view.getCurrentNode());
}

void tst_Graph::placementNearTheIntegerLimit_data()
{
    QTest::addColumn<QPointF>("last");
    QTest::addColumn<QPoint>("placed");
    QTest::newRow("x at 2^31 - 180") << QPointF(2147483468.0, 40) << QPoint(Macro::geometryLimit, 40);
    QTest::newRow("x beyond every integer") << QPointF(1e12, -1e12) << QPoint(Macro::geometryLimit, -Macro::geometryLimit);
    QTest::newRow("just inside the bound") << QPointF(999800.7, 20) << QPoint(999980, 20);
}

// The next box goes one step right of the last one, never past what a file may hold.
void tst_Graph::placementNearTheIntegerLimit()
{
    QFETCH(QPointF, last);
    QFETCH(QPoint, placed);
    GraphWidget view;
    view.setGrid(false);
    view.createSquare("A", "1", "A", InicioViagem, QPoint(0, 0), 121, 81);
    view.findNode("A")->setPos(last);
    Macro b(QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("0"), QStringLiteral("B"), 0, true);
    view.addMacroNode(&b);
    QCOMPARE(b.getPosition(), placed);
    QCOMPARE(view.findNode(&b)->pos(), QPointF(placed));

    // Saving takes the box as it stands, within the same bounds.
    Group g;
    g.setGraph(&view);
    Macro a(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("0"), QStringLiteral("A"), 0, true);
    g.syncGeometry(&a);
    QCOMPARE(a.getPosition(), QPoint(Macro::boundedCoordinate(last.x()), Macro::boundedCoordinate(last.y())));
}

void tst_Graph::automaticPlacement()
{
    GraphWidget view;
    view.setGrid(false);
    Macro a(QStringLiteral("12"), QStringLiteral("INICIO"), QStringLiteral("1"), QStringLiteral("AB"), 0, true);
    view.addMacroNode(&a);
    QCOMPARE(a.getPosition(), QPoint(180, 40));
    QCOMPARE(view.createNewSquare("CD", "13", "PARADA", Parada), QPoint(360, 40));

    Node* ab = view.findNode("AB");
    QVERIFY(ab);
    QCOMPARE(ab->getL1(), QStringLiteral("AB"));
    QCOMPARE(ab->getL2(), QStringLiteral("12"));
    QCOMPARE(ab->getL3(), QStringLiteral("INICIO"));
    QCOMPARE(ab->rect(), QRectF(0, 0, 121, 81));
    QCOMPARE(ab->getFillColor(), QColor(192, 220, 192));
    QCOMPARE(ab->brush().color(), QColor(192, 220, 192));
    QCOMPARE(ab->boundingRect(), QRectF(-0.5, -0.5, 122, 82));

    // The next box goes right of the one created last, wherever it stands now.
    view.findNode("CD")->setPos(417.6, 95.2);
    QCOMPARE(view.findNode("CD")->pos(), QPointF(417.6, 95.2));
    QCOMPARE(view.createNewSquare("EF", "14", "FIM", FimViagem), QPoint(597, 95));
    ab->setPos(1000, 1000);
    QCOMPARE(view.createNewSquare("GH", "15", "X", Operacao), QPoint(777, 95));
    QCOMPARE(view.nodeList().size(), 4);
}

void tst_Graph::openedBoxesKeepGeometry_data()
{
    QTest::addColumn<bool>("grid");
    QTest::newRow("grid on") << true;
    QTest::newRow("grid off") << false;
}

void tst_Graph::openedBoxesKeepGeometry()
{
    QFETCH(bool, grid);
    GraphWidget view;
    view.setGrid(grid);
    view.createSquare("AB", "12", "INICIO", Solicitacao, QPoint(37, 53), 133, 77);
    Node* n = view.findNode("AB");
    QVERIFY(n);
    QCOMPARE(n->pos(), QPointF(37, 53));
    QCOMPARE(n->rect(), QRectF(0, 0, 133, 77));
    QCOMPARE(n->getFillColor(), QColor(0, 128, 0));
    QVERIFY(n->getSizeGrip());
    QCOMPARE(n->getSizeGrip()->gripRect(), QRectF(-0.5, -0.5, 134, 78));
}

void tst_Graph::gridSnapping_data()
{
    QTest::addColumn<bool>("grid");
    QTest::addColumn<QPointF>("proposed");
    QTest::addColumn<QPointF>("result");

    QTest::newRow("grid on") << true << QPointF(27.5, 43.0) << QPointF(20.5, 40.0);
    QTest::newRow("grid off") << false << QPointF(27.5, 43.0) << QPointF(27.5, 43.0);
    QTest::newRow("negative toward zero") << true << QPointF(-13.0, -13.7) << QPointF(-10.0, -10.7);
    QTest::newRow("on the grid") << true << QPointF(120, 0) << QPointF(120, 0);
}

void tst_Graph::gridSnapping()
{
    QFETCH(bool, grid);
    QFETCH(QPointF, proposed);
    QFETCH(QPointF, result);

    GraphWidget view;
    view.setGrid(grid);
    QCOMPARE(view.isGridOn(), grid);
    view.createNewSquare("AB", "1", "A", InicioViagem);
    Node* n = view.findNode("AB");
    n->setPos(proposed);
    QVERIFY(near(n->pos(), result, 1e-9));
}

void tst_Graph::findNodeIsExact()
{
    GraphWidget view;
    view.createNewSquare("AB", "1", "A", InicioViagem);
    view.createNewSquare("A", "2", "B", InicioViagem);
    QCOMPARE(view.findNode("A")->getL2(), QStringLiteral("2"));
    QVERIFY(!view.findNode("ab"));
    QVERIFY(!view.findNode("AB "));
    QVERIFY(!view.findNode(QString()));
}

void tst_Graph::addAndRemoveEdges()
{
    GraphWidget view;
    view.createNewSquare("A", "1", "A", InicioViagem);
    view.createNewSquare("B", "2", "B", InicioViagem);
    QGraphicsScene* scene = view.graphScene();

    view.addEdge("A", "Z");
    view.addEdge("Z", "A");
    QCOMPARE(countEdges(scene), 0);

    view.addEdge("A", "B");
    view.addEdge("A", "B");
    QCOMPARE(countEdges(scene), 2);
    Node* a = view.findNode("A");
    Node* b = view.findNode("B");
    QCOMPARE(a->edgeList().size(), 2);
    QCOMPARE(b->edgeList().size(), 2);
    QCOMPARE(a->edgeTo("B")->source(), a);
    QCOMPARE(a->edgeTo("B")->target(), b);
    QVERIFY(!b->edgeTo("A"));

    view.removeEdge("A", "B");
    QCOMPARE(countEdges(scene), 1);
    QCOMPARE(a->edgeList().size(), 1);
    QCOMPARE(b->edgeList().size(), 1);

    view.removeEdge("B", "A");
    view.removeEdge("Z", "B");
    QCOMPARE(countEdges(scene), 1);
    view.removeEdge("A", "B");
    QCOMPARE(countEdges(scene), 0);
    QVERIFY(a->edgeList().isEmpty());
    QVERIFY(b->edgeList().isEmpty());
}

void tst_Graph::edgeClippedToBoxes()
{
    GraphWidget view;
    view.setGrid(false);
    view.createSquare("A", "1", "A", InicioViagem, QPoint(0, 0), 121, 81);
    view.createSquare("B", "2", "B", InicioViagem, QPoint(300, 0), 121, 81);
    view.addEdge("A", "B");
    Edge* e = view.findNode("A")->edgeTo("B");
    QVERIFY(e);
    QCOMPARE(e->getSourcePoint(), QPointF(121.5, 40.5));
    QCOMPARE(e->getTargetPoint(), QPointF(299.5, 40.5));

    const QPolygonF head = e->headPolygon();
    QCOMPARE(head.size(), 3);
    QVERIFY(near(head.at(0), QPointF(299.5, 40.5)));
    QVERIFY(near(head.at(1), QPointF(290.84, 45.5)));
    QVERIFY(near(head.at(2), QPointF(290.84, 35.5)));

    QCOMPARE(e->boundingRect(), QRectF(116, 35, 189, 11));
    QCOMPARE(e->zValue(), -1.0);
    QCOMPARE(e->getColor(), QColor(0, 0, 0, 255));
    QCOMPARE(e->acceptedMouseButtons(), Qt::NoButton);
}

void tst_Graph::edgeFollowsMovedBox()
{
    GraphWidget view;
    view.setGrid(false);
    view.createSquare("A", "1", "A", InicioViagem, QPoint(0, 0), 121, 81);
    view.createSquare("B", "2", "B", InicioViagem, QPoint(300, 0), 121, 81);
    view.addEdge("A", "B");
    Edge* e = view.findNode("A")->edgeTo("B");

    // Below the source: the arrow leaves through the bottom and enters through the top.
    view.findNode("B")->setPos(0, 300);
    QCOMPARE(e->getSourcePoint(), QPointF(60.5, 81.5));
    QCOMPARE(e->getTargetPoint(), QPointF(60.5, 299.5));

    // A resize alone does not re-route.
    view.findNode("B")->setRect(0, 0, 200, 81);
    QCOMPARE(e->getTargetPoint(), QPointF(60.5, 299.5));
}

void tst_Graph::shortAndSelfEdges()
{
    GraphWidget view;
    view.setGrid(false);
    view.createSquare("A", "1", "A", InicioViagem, QPoint(0, 0), 121, 81);
    view.createSquare("B", "2", "B", InicioViagem, QPoint(20, 0), 121, 81);
    view.addEdge("A", "B");
    Edge* curta = view.findNode("A")->edgeTo("B");
    QCOMPARE(curta->getSourcePoint(), QPointF(60.5, 40.5));
    QCOMPARE(curta->getTargetPoint(), QPointF(60.5, 40.5));
    QVERIFY(curta->headPolygon().isEmpty());

    view.addEdge("A", "A");
    Node* a = view.findNode("A");
    Edge* propria = nullptr;
    for (Edge* e : a->edgeList())
        propria = e->target() == a ? e : propria;
    QVERIFY(propria);
    QCOMPARE(a->edgeList().count(propria), 2);
    QCOMPARE(propria->getSourcePoint(), propria->getTargetPoint());
    renderScene(view.graphScene());   // draws nothing for either, and must not fail

    view.removeEdge("A", "A");
    QCOMPARE(a->edgeList().size(), 1);
}

void tst_Graph::removeSelected()
{
    GraphWidget view;
    view.createNewSquare("A", "1", "A", InicioViagem);
    view.createNewSquare("B", "2", "B", InicioViagem);
    view.createNewSquare("C", "3", "C", InicioViagem);
    view.addEdge("A", "B");
    view.addEdge("C", "A");
    view.addEdge("B", "C");
    QSignalSpy deleted(&view, &GraphWidget::deletedItem);
    QSignalSpy selected(&view, &GraphWidget::selectedItems);

    view.findNode("A")->setMarked(true);
    view.findNode("B")->setMarked(true);
    QStringList removidas = view.removeSelected();
    removidas.sort();
    QCOMPARE(removidas, QStringList({ "A", "B" }));
    QCOMPARE(deleted.size(), 2);
    QStringList sinais { deleted.at(0).at(0).toString(), deleted.at(1).at(0).toString() };
    sinais.sort();
    QCOMPARE(sinais, QStringList({ "A", "B" }));
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.last().at(0).toInt(), 0);

    QCOMPARE(countEdges(view.graphScene()), 0);
    QCOMPARE(view.nodeList().size(), 1);
    Node* c = view.findNode("C");
    QVERIFY(c);
    QVERIFY(c->edgeList().isEmpty());
    QVERIFY(!view.findNode("A"));
    QCOMPARE(view.graphScene()->items().size(), 1 + 1 + 8);   // box, grip, handles
}

void tst_Graph::removeSelectedEmpty()
{
    GraphWidget view;
    view.createNewSquare("A", "1", "A", InicioViagem);
    QSignalSpy selected(&view, &GraphWidget::selectedItems);
    QSignalSpy deleted(&view, &GraphWidget::deletedItem);
    QVERIFY(view.removeSelected().isEmpty());
    QCOMPARE(deleted.size(), 0);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.last().at(0).toInt(), 0);
    QCOMPARE(view.nodeList().size(), 1);
}

void tst_Graph::arrowColoursFollowMark()
{
    GraphWidget view;
    view.createNewSquare("A", "1", "A", InicioViagem);
    view.createNewSquare("B", "2", "B", InicioViagem);
    view.createNewSquare("C", "3", "C", InicioViagem);
    view.addEdge("A", "B");
    view.addEdge("C", "A");
    Edge* sai = view.findNode("A")->edgeTo("B");
    Edge* entra = view.findNode("C")->edgeTo("A");

    view.findNode("A")->setMarked(true);
    QVERIFY(view.findNode("A")->isSelected());
    renderScene(view.graphScene());
    QCOMPARE(sai->getColor(), QColor(255, 0, 0, 255));
    QCOMPARE(sai->zValue(), 1.0);
    QCOMPARE(entra->getColor(), QColor(0, 0, 0, 255));
    QCOMPARE(entra->zValue(), -1.0);

    view.findNode("A")->setMarked(false);
    QVERIFY(!view.findNode("A")->isSelected());
    renderScene(view.graphScene());
    QCOMPARE(sai->getColor(), QColor(0, 0, 0, 255));
    QCOMPARE(sai->zValue(), -1.0);

    view.findNode("A")->setMarked();
    QVERIFY(view.findNode("A")->isMarked());
    view.findNode("A")->setMarked();
    QVERIFY(!view.findNode("A")->isMarked());
}

void tst_Graph::handlesResize_data()
{
    QTest::addColumn<bool>("grid");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRectF>("box");

    // A 121 by 81 box: grip rectangle (-0.5, -0.5) to (121.5, 81.5).
    QTest::newRow("bottom up, stops 40 below the top")
        << false << int(SizeGripItem::Bottom) << QPointF(59.5, 0) << QRectF(QPointF(-0.5, -0.5), QPointF(121.5, 39.5));
    QTest::newRow("bottom up with grid: snapped shorter")
        << true << int(SizeGripItem::Bottom) << QPointF(59.5, 0) << QRectF(QPointF(-0.5, -0.5), QPointF(121.5, 30.5));
    QTest::newRow("left rightward, stops 40 left of the right")
        << false << int(SizeGripItem::Left) << QPointF(200, 39.5) << QRectF(QPointF(81.5, -0.5), QPointF(121.5, 81.5));
    QTest::newRow("right diagonally moves on x only")
        << false << int(SizeGripItem::Right) << QPointF(300, 300) << QRectF(QPointF(-0.5, -0.5), QPointF(300, 81.5));
    QTest::newRow("top diagonally moves on y only")
        << false << int(SizeGripItem::Top) << QPointF(300, -20) << QRectF(QPointF(-0.5, -20), QPointF(121.5, 81.5));
    QTest::newRow("corner on both axes")
        << false << int(SizeGripItem::BottomRight) << QPointF(200.25, 150.75)
        << QRectF(QPointF(-0.5, -0.5), QPointF(200.25, 150.75));
    QTest::newRow("corner with grid")
        << true << int(SizeGripItem::BottomRight) << QPointF(207.25, 153.75)
        << QRectF(QPointF(-0.5, -0.5), QPointF(200.25, 150.75));
    QTest::newRow("top-left corner clamped on both")
        << false << int(SizeGripItem::TopLeft) << QPointF(500, 500) << QRectF(QPointF(81.5, 41.5), QPointF(121.5, 81.5));
}

void tst_Graph::handlesResize()
{
    QFETCH(bool, grid);
    QFETCH(int, handle);
    QFETCH(QPointF, to);
    QFETCH(QRectF, box);

    GraphWidget view;
    view.setGrid(grid);
    view.createSquare("A", "1", "A", InicioViagem, QPoint(100, 100), 121, 81);
    view.createSquare("B", "2", "B", InicioViagem, QPoint(400, 100), 121, 81);
    view.addEdge("A", "B");
    Node* n = view.findNode("A");
    Edge* e = n->edgeTo("B");
    const QPointF antes = e->getSourcePoint();
    SizeGripItem::HandleItem* h = n->getSizeGrip()->handleAt(handle);
    QVERIFY(h);

    h->setPos(to);
    QCOMPARE(n->rect(), box);
    QCOMPARE(n->getSizeGrip()->gripRect(), box);
    QCOMPARE(n->pos(), QPointF(100, 100));
    QCOMPARE(e->getSourcePoint(), antes);   // arrows follow at the next move
    QCOMPARE(n->rect().width() >= 40 || grid, true);
}

void tst_Graph::handlesLookFollowMark()
{
    GraphWidget view;
    view.createNewSquare("A", "1", "A", InicioViagem);
    Node* n = view.findNode("A");
    const QList<SizeGripItem::HandleItem*> handles = n->getSizeGrip()->handles();
    QCOMPARE(handles.size(), 8);
    const QList<int> ordem { SizeGripItem::TopLeft, SizeGripItem::Top, SizeGripItem::TopRight, SizeGripItem::Right,
                             SizeGripItem::BottomRight, SizeGripItem::Bottom, SizeGripItem::BottomLeft,
                             SizeGripItem::Left };
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(handles.at(i)->positionFlags(), ordem.at(i));
        QCOMPARE(handles.at(i)->rect(), QRectF(-3, -3, 5, 5));
        QCOMPARE(handles.at(i)->brush().style(), Qt::NoBrush);
        QCOMPARE(handles.at(i)->pen().style(), Qt::NoPen);
    }
    QCOMPARE(n->getSizeGrip()->handleAt(SizeGripItem::Top)->pos(), QPointF(-0.5 + 61 - 1, -0.5));
    QCOMPARE(n->getSizeGrip()->handleAt(SizeGripItem::Left)->pos(), QPointF(-0.5, -0.5 + 41 - 1));
    QCOMPARE(n->getSizeGrip()->handleAt(SizeGripItem::BottomRight)->pos(), QPointF(121.5, 81.5));

    // Marked: the handles show at the box's second paint.
    n->setMarked(true);
    renderScene(view.graphScene());
    renderScene(view.graphScene());
    for (SizeGripItem::HandleItem* h : handles) {
        QCOMPARE(h->brush().color(), QColor(Qt::lightGray));
        QCOMPARE(h->pen().style(), Qt::SolidLine);
    }
    n->setMarked(false);
    renderScene(view.graphScene());
    renderScene(view.graphScene());
    QCOMPARE(handles.first()->pen().style(), Qt::NoPen);

    // Invisible handles still resize.
    n->getSizeGrip()->handleAt(SizeGripItem::Right)->setPos(200, 0);
    QCOMPARE(n->rect().right(), 200.0);
}

void tst_Graph::gripFreesResizer()
{
    int destroyed = 0;
    QList<QRectF> calls;
    auto* box = new QGraphicsRectItem(0, 0, 100, 60);
    auto* grip = new SizeGripItem(new CountingResizer(&destroyed, &calls), box);
    QCOMPARE(grip->gripRect(), QRectF(-0.5, -0.5, 101, 61));
    grip->handleAt(SizeGripItem::Bottom)->setPos(0, 100);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.last(), QRectF(QPointF(-0.5, -0.5), QPointF(100.5, 100)));
    QCOMPARE(box->rect(), QRectF(0, 0, 100, 60));   // this resizer applies nothing
    delete box;
    QCOMPARE(destroyed, 1);

    // A grip without a parent has an empty rectangle.
    SizeGripItem solto(new CountingResizer(&destroyed, &calls), nullptr);
    QCOMPARE(solto.gripRect(), QRectF());
}

void tst_Graph::toggleAndDeselect()
{
    GraphWidget view;
    view.createNewSquare("A", "1", "A", InicioViagem);
    view.createNewSquare("B", "2", "B", InicioViagem);
    view.createNewSquare("C", "3", "C", InicioViagem);
    QSignalSpy selected(&view, &GraphWidget::selectedItems);

    auto marcadas = [&view] {
        int n = 0;
        for (Node* node : view.nodeList())
            n += node->isMarked() && node->isSelected() ? 1 : 0;
        return n;
    };

    view.toggleSelectAll();
    QCOMPARE(marcadas(), 3);
    QCOMPARE(selected.last().at(0).toInt(), 3);
    view.toggleSelectAll();
    QCOMPARE(marcadas(), 0);
    QCOMPARE(selected.last().at(0).toInt(), 0);

    view.toggleSelectAll();
    view.deselectAll();
    QCOMPARE(marcadas(), 0);
    QCOMPARE(selected.last().at(0).toInt(), 0);
    view.toggleSelectAll();   // the toggle was still on: unmarks
    QCOMPARE(marcadas(), 0);
    view.toggleSelectAll();
    QCOMPARE(marcadas(), 3);
    QCOMPARE(selected.size(), 6);
}

void tst_Graph::zoom()
{
    GraphWidget view;
    for (int i = 0; i < 7; ++i)
        view.zoomOut();
    QVERIFY(qAbs(view.zoomFactor() - 0.3) < 1e-7);
    QCOMPARE(view.zoomFactor(), 1.0 - 7 * double(0.1f));
    const double limite = view.zoomFactor();
    view.zoomOut();
    view.zoomOut();
    QCOMPARE(view.zoomFactor(), limite);
    QCOMPARE(view.transform().m11(), limite);
    QCOMPARE(view.transform().m22(), limite);

    for (int i = 0; i < 30; ++i)
        view.zoomIn();
    QVERIFY(view.zoomFactor() > 3.29 && view.zoomFactor() < 3.31);
    QCOMPARE(view.transformationAnchor(), QGraphicsView::NoAnchor);
}

void tst_Graph::pressReleaseAndDoubleClick()
{
    GraphWidget view;
    view.setGrid(false);
    view.resize(900, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.horizontalScrollBar()->setValue(0);
    view.verticalScrollBar()->setValue(0);
    view.createSquare("AB", "12", "INICIO", InicioViagem, QPoint(100, 100), 121, 81);
    view.createSquare("CD", "13", "PARADA", Parada, QPoint(400, 100), 121, 81);
    QSignalSpy clicks(&view, &GraphWidget::newMouseClick);
    QSignalSpy positions(&view, &GraphWidget::newPosition);
    QSignalSpy edits(&view, &GraphWidget::editShape);
    QWidget* vp = view.viewport();
    const QPoint ab = view.mapFromScene(QPointF(160, 140));
    const QPoint cd = view.mapFromScene(QPointF(460, 140));

    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, ab);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.last().at(0).toPoint(), ab);
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, ab);
    QVERIFY(view.findNode("AB")->isSelected());
    QCOMPARE(positions.size(), 1);
    QCOMPARE(positions.last().at(0).toPoint(), view.mapFromScene(QPointF(ab)));
    QCOMPARE(positions.last().at(1).toRectF(), QRectF(-0.5, -0.5, 122, 82));
    QCOMPARE(positions.last().at(2).toString(), QStringLiteral("AB"));
    QCOMPARE(positions.last().at(3).toString(), QStringLiteral("INICIO"));
    QCOMPARE(positions.last().at(4).toString(), QStringLiteral("12"));
    QCOMPARE(view.getCurrentNode(), view.findNode("AB"));
    QCOMPARE(view.findNode("AB")->pos(), QPointF(100, 100));

    // Pressed and released again without moving: reported again, unchanged.
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, ab);
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, ab);
    QCOMPARE(positions.size(), 2);
    QCOMPARE(positions.last().at(1).toRectF(), QRectF(-0.5, -0.5, 122, 82));
    QVERIFY(view.findNode("AB")->isSelected());

    sendMouse(vp, QEvent::MouseButtonDblClick, ab, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(edits.size(), 1);
    QCOMPARE(edits.last().at(0).toString(), QStringLiteral("12"));
    sendMouse(vp, QEvent::MouseButtonDblClick, ab, Qt::RightButton, Qt::RightButton);
    QCOMPARE(edits.size(), 1);

    // Two selected boxes: no edit.
    view.findNode("CD")->setSelected(true);
    QCOMPARE(view.graphScene()->selectedItems().size(), 2);
    sendMouse(vp, QEvent::MouseButtonDblClick, cd, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(edits.size(), 1);

    // Nothing selected: a release reports nothing.
    view.deselectAll();
    const int antes = positions.size();
    const QPoint vazio = view.mapFromScene(QPointF(300, 400));
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, vazio);
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, vazio);
    QCOMPARE(positions.size(), antes);
}

void tst_Graph::pressElsewhereClearsMarks_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("kept");
    QTest::newRow("plain press") << Qt::KeyboardModifiers(Qt::NoModifier) << false;
    QTest::newRow("with Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
}

void tst_Graph::pressElsewhereClearsMarks()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, kept);

    GraphWidget view;
    view.resize(900, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.createSquare("AB", "12", "INICIO", InicioViagem, QPoint(100, 100), 121, 81);
    QWidget* vp = view.viewport();
    const QPoint ab = view.mapFromScene(QPointF(160, 140));
    const QPoint vazio = view.mapFromScene(QPointF(500, 500));

    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, ab);
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, ab);
    Node* n = view.findNode("AB");
    QVERIFY(n->isMarked());

    QSignalSpy selected(&view, &GraphWidget::selectedItems);
    QTest::mousePress(vp, Qt::LeftButton, modifiers, vazio);
    QCOMPARE(n->isMarked(), kept);
    if (kept) {
        QCOMPARE(selected.size(), 0);
    } else {
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.last().at(0).toInt(), 0);
    }
    QTest::mouseRelease(vp, Qt::LeftButton, modifiers, vazio);
}

void tst_Graph::dragWithMouseSnaps()
{
    GraphWidget view;
    view.resize(900, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.createSquare("AB", "12", "INICIO", InicioViagem, QPoint(100, 100), 121, 81);
    view.addEdge("AB", "AB");
    view.createSquare("CD", "13", "PARADA", Parada, QPoint(400, 100), 121, 81);
    view.addEdge("AB", "CD");
    QWidget* vp = view.viewport();
    const QPoint inicio = view.mapFromScene(QPointF(160, 140));
    const QPoint fim = inicio + QPoint(27, 13);

    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, inicio);
    sendMouse(vp, QEvent::MouseMove, inicio + QPoint(10, 5), Qt::NoButton, Qt::LeftButton);
    sendMouse(vp, QEvent::MouseMove, fim, Qt::NoButton, Qt::LeftButton);
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, fim);
    const QPointF p = view.findNode("AB")->pos();
    QVERIFY2(p != QPointF(100, 100), "the box did not move");
    QCOMPARE(std::fmod(p.x(), 10.0), 0.0);
    QCOMPARE(std::fmod(p.y(), 10.0), 0.0);
    QCOMPARE(view.findNode("CD")->pos(), QPointF(400, 100));

    // The arrow followed the move.
    const Edge* e = view.findNode("AB")->edgeTo("CD");
    QCOMPARE(e->getSourcePoint().x(), p.x() + 121.5);
}

void tst_Graph::updateCurrentNode()
{
    GraphWidget view;
    view.updateCurrentNode("1", "X", "Y", Parada);   // no current box: nothing

    view.resize(900, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.createSquare("AB", "12", "INICIO", InicioViagem, QPoint(100, 100), 121, 81);
    const QPoint ab = view.mapFromScene(QPointF(160, 140));
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, ab);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, ab);
    QVERIFY(view.getCurrentNode());

    view.updateCurrentNode("99", "NOVO", "NV", Parada);
    Node* n = view.getCurrentNode();
    QCOMPARE(n->getL1(), QStringLiteral("NV"));
    QCOMPARE(n->getL2(), QStringLiteral("99"));
    QCOMPARE(n->getL3(), QStringLiteral("NOVO"));
    QCOMPARE(n->getFillColor(), QColor(128, 128, 0));
    QCOMPARE(n->brush().color(), QColor(192, 220, 192));
    QCOMPARE(view.findNode("NV"), n);

    // Deleting the current box drops it.
    view.removeSelected();
    QVERIFY(!view.getCurrentNode());
    view.updateCurrentNode("1", "X", "Y", Parada);
}

void tst_Graph::clearKeepsZoomAndGrid()
{
    GraphWidget view;
    view.createNewSquare("A", "1", "A", InicioViagem);
    view.createNewSquare("B", "2", "B", InicioViagem);
    view.addEdge("A", "B");
    view.toggleSelectAll();
    view.zoomIn();
    view.setGrid(false);

    view.clear();
    QVERIFY(view.nodeList().isEmpty());
    QVERIFY(view.graphScene()->items().isEmpty());
    QVERIFY(!view.getCurrentNode());
    QVERIFY(!view.isGridOn());
    QVERIFY(view.zoomFactor() > 1.09);

    QCOMPARE(view.createNewSquare("C", "3", "C", InicioViagem), QPoint(180, 40));
    view.toggleSelectAll();   // the toggle was reset: marks
    QVERIFY(view.findNode("C")->isMarked());
}

void tst_Graph::background_data()
{
    QTest::addColumn<bool>("grid");
    QTest::newRow("grid on") << true;
    QTest::newRow("grid off") << false;
}

void tst_Graph::background()
{
    QFETCH(bool, grid);
    GraphWidget view;
    view.resize(800, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setGrid(grid);
    const QImage image = view.viewport()->grab().toImage();
    int escuros = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            escuros += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
    }
    if (grid)
        QVERIFY2(escuros > (image.width() / 10) * (image.height() / 10) / 2, qPrintable(QString::number(escuros)));
    else
        QCOMPARE(escuros, 0);
}

QTEST_MAIN(tst_Graph)
#include "tst_graph.moc"
