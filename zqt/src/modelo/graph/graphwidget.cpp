#include "graphwidget.h"

#include "core/logger.h"
#include "edge.h"
#include "node.h"
#include "sizegripitem.h"

#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>
#include <typeinfo>

namespace {

// Gives a rectangle item the grip rectangle; other items are left alone.
class RectResizer : public SizeGripItem::Resizer
{
public:
    void operator()(QGraphicsItem* item, const QRectF& rectangle) override
    {
        if (auto* rectItem = dynamic_cast<QGraphicsRectItem*>(item))
            rectItem->setRect(rectangle);
    }
};

const int sceneSide = 3000;
const int gridStep = 10;

} // namespace

GraphWidget::GraphWidget(QWidget* parent)
    : QGraphicsView(parent)
{
    Logger::instance()->log(QStringLiteral("Constructor"), this);
    graphicsScene = new QGraphicsScene(this);
    graphicsScene->setItemIndexMethod(QGraphicsScene::NoIndex);
    graphicsScene->setSceneRect(0, 0, sceneSide, sceneSide);
    setScene(graphicsScene);
    setCacheMode(CacheNone);
    setRenderHint(QPainter::Antialiasing);
    setViewportUpdateMode(BoundingRectViewportUpdate);
    setMinimumSize(700, 450);
    for (QScrollBar* barra : { horizontalScrollBar(), verticalScrollBar() }) {
        barra->setMinimum(0);
        barra->setMaximum(sceneSide);
        barra->setTracking(true);
        barra->setValue(1);
    }
}

GraphWidget::~GraphWidget() = default;

QString GraphWidget::className() const
{
    return QString::fromLatin1(typeid(*this).name());
}

int GraphWidget::selectedCount() const
{
    return graphicsScene->selectedItems().size();
}

Node* GraphWidget::createNode(const QRectF& shape, const QString& l1, const QString& l2, const QString& l3,
                              const QPointF& pos, const QColor& color)
{
    Node* node = new Node(this, shape);
    node->setL1(l1);
    node->setL2(l2);
    node->setL3(l3);
    node->setPos(pos);
    node->setFillColor(color);
    node->setBrush(QBrush(color));
    node->setSizeGrip(new SizeGripItem(new RectResizer, node));
    nodes.append(node);
    graphicsScene->addItem(node);
    viewport()->update();
    return node;
}

QPoint GraphWidget::createNewSquare(const QString& l1, const QString& l2, const QString& l3, eType tipo)
{
    QPoint pos(180, 40);
    if (!nodes.isEmpty()) {
        // Whole units of the last box, then one step right; never past what a file may hold.
        const QPointF ultimo = nodes.last()->pos();
        pos = QPoint(Macro::boundedCoordinate(std::trunc(ultimo.x()) + 180),
                     Macro::boundedCoordinate(std::trunc(ultimo.y())));
    }
    createNode(defaultNodeShape, l1, l2, l3, pos, Macro::colorForType(tipo));
    return pos;
}

void GraphWidget::addMacroNode(Macro* macro)
{
    if (!macro)
        return;
    const QPoint pos = createNewSquare(macro->getSigla(), macro->getId(), macro->getName(),
                                       static_cast<eType>(macro->getType()));
    nodes.last()->setMacro(macro);
    macro->setPosition(pos);
}

void GraphWidget::placeMacroNode(Macro* macro)
{
    if (!macro)
        return;
    createSquare(macro->getSigla(), macro->getId(), macro->getName(), static_cast<eType>(macro->getType()),
                 macro->getPosition(), macro->getDimensions().width(), macro->getDimensions().height());
    nodes.last()->setMacro(macro);
}

void GraphWidget::createSquare(const QString& l1, const QString& l2, const QString& l3, eType tipo,
                               const QPoint& pos, int width, int height)
{
    createNode(QRectF(0, 0, width, height), l1, l2, l3, pos, Macro::colorForType(tipo));
}

void GraphWidget::addEdge(const QString& fromSigla, const QString& toSigla)
{
    Node* origem = findNode(fromSigla);
    Node* destino = findNode(toSigla);
    if (!origem || !destino)
        return;
    graphicsScene->addItem(new Edge(origem, destino));
}

void GraphWidget::removeEdge(const QString& fromSigla, const QString& toSigla)
{
    Node* origem = findNode(fromSigla);
    if (!origem)
        return;
    Edge* edge = origem->edgeTo(toSigla);
    if (!edge)
        return;
    if (edge->source())
        edge->source()->detachEdge(edge);
    if (edge->target())
        edge->target()->detachEdge(edge);
    graphicsScene->removeItem(edge);
    delete edge;
}

Node* GraphWidget::findNode(const QString& sigla) const
{
    const QList<QGraphicsItem*> lista = items();
    for (QGraphicsItem* item : lista) {
        Node* node = qgraphicsitem_cast<Node*>(item);
        if (node && node->getL1() == sigla)
            return node;
    }
    return nullptr;
}

Node* GraphWidget::findNode(const Macro* macro) const
{
    for (Node* node : nodes) {
        if (macro && node->getMacro() == macro)
            return node;
    }
    return nullptr;
}

QStringList GraphWidget::removeSelected()
{
    QStringList siglas;
    const QList<QGraphicsItem*> selecionados = graphicsScene->selectedItems();
    for (QGraphicsItem* item : selecionados) {
        Node* node = qgraphicsitem_cast<Node*>(item);
        if (!node)
            continue;
        if (nodes.removeAll(node) > 0)
            siglas.append(node->getL1());

        QList<Edge*> arestas;
        for (Edge* edge : node->edgeList()) {
            if (!arestas.contains(edge))
                arestas.append(edge);
        }
        QList<Node*> caixas;
        for (QGraphicsItem* outro : graphicsScene->items()) {
            if (Node* box = qgraphicsitem_cast<Node*>(outro))
                caixas.append(box);
        }
        for (Edge* edge : qAsConst(arestas)) {
            for (Node* box : qAsConst(caixas))
                box->detachEdge(edge);
            graphicsScene->removeItem(edge);
            delete edge;
        }

        emit deletedItem(node->getL1());
        if (currentNode == node)
            currentNode = nullptr;
        graphicsScene->removeItem(node);
        delete node;
    }
    emit selectedItems(selectedCount());
    return siglas;
}

void GraphWidget::updateCurrentNode(const QString& number, const QString& name, const QString& sigla, eType tipo)
{
    if (!currentNode)
        return;
    currentNode->setL2(number);
    currentNode->setL3(name);
    currentNode->setL1(sigla);
    currentNode->setFillColor(Macro::colorForType(tipo));
    currentNode->update();
}

void GraphWidget::clear()
{
    qDeleteAll(nodes);
    graphicsScene->clear();
    nodes.clear();
    selectAllToggle = false;
    currentNode = nullptr;
    viewport()->update();
}

void GraphWidget::deselectAll()
{
    for (Node* node : qAsConst(nodes))
        node->setMarked(false);
    graphicsScene->clearSelection();
    emit selectedItems(selectedCount());
}

void GraphWidget::toggleSelectAll()
{
    selectAllToggle = !selectAllToggle;
    for (Node* node : qAsConst(nodes))
        node->setMarked(selectAllToggle);
    emit selectedItems(selectedCount());
}

void GraphWidget::setGrid(bool on)
{
    setBackgroundBrush(Qt::NoBrush);
    gridOn = on;
    viewport()->update();
}

void GraphWidget::drawBackground(QPainter* painter, const QRectF& exposed)
{
    if (!gridOn)
        return;
    painter->setPen(Qt::black);
    const QRect r = exposed.toRect();
    const int x0 = r.left() - gridStep - (r.left() % gridStep);
    const int y0 = r.top() - gridStep - (r.top() % gridStep);
    for (int x = x0; x < r.right() + gridStep; x += gridStep) {
        for (int y = y0; y < r.bottom() + gridStep; y += gridStep)
            painter->drawPoint(x, y);
    }
}

void GraphWidget::applyZoomStep(float step)
{
    zoom += step;
    setTransformationAnchor(NoAnchor);
    resetTransform();
    scale(zoom, zoom);
    const QList<QGraphicsItem*> selecionados = graphicsScene->selectedItems();
    if (selecionados.size() == 1)
        centerOn(selecionados.first());
}

void GraphWidget::zoomIn()
{
    applyZoomStep(static_cast<float>(zoomStep));
}

void GraphWidget::zoomOut()
{
    if (zoom > 3 * zoomStep)
        applyZoomStep(static_cast<float>(-zoomStep));
}

void GraphWidget::mousePressEvent(QMouseEvent* event)
{
    if (!(event->modifiers() & Qt::ShiftModifier) && selectionCountAtPress == 1) {
        for (Node* node : qAsConst(nodes))
            node->setMarked(false);
        graphicsScene->clearSelection();
        emit selectedItems(selectedCount());
    }
    QGraphicsView::mousePressEvent(event);
    selectionCountAtPress = selectedCount();
    emit newMouseClick(event->pos());
}

void GraphWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QGraphicsView::mouseReleaseEvent(event);
    const QList<QGraphicsItem*> selecionados = graphicsScene->selectedItems();
    if (selecionados.isEmpty())
        return;
    Node* node = qgraphicsitem_cast<Node*>(selecionados.first());
    if (!node)
        return;
    currentNode = node;
    const QPoint p = mapFromScene(QPointF(event->pos()));
    emit newPosition(p, node->boundingRect(), node->getL1(), node->getL3(), node->getL2());
}

void GraphWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QList<QGraphicsItem*> selecionados = graphicsScene->selectedItems();
    if (selecionados.size() != 1)
        return;
    Node* node = qgraphicsitem_cast<Node*>(selecionados.first());
    if (!node)
        return;
    currentNode = node;
    emit editShape(node->getL2());
}
