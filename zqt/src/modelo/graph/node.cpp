#include "node.h"

#include "core/logger.h"
#include "edge.h"
#include "graphwidget.h"
#include "sizegripitem.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <cmath>
#include <typeinfo>

Node::Node(GraphWidget* graph, const QRectF& rect)
    : QGraphicsRectItem(rect)
    , view(graph)
{
    setFlag(ItemIsMovable);
    setFlag(ItemIsSelectable);
    setFlag(ItemSendsGeometryChanges);
    Logger::instance()->log(QStringLiteral("Constructor"), this);
}

Node::~Node()
{
    // Arrows still attached lose this end and stop drawing.
    for (Edge* edge : qAsConst(edges))
        edge->forgetNode(this);
}

QString Node::className() const
{
    return QString::fromLatin1(typeid(*this).name());
}

void Node::setMarked()
{
    setMarked(!marked);
}

void Node::setMarked(bool mark)
{
    marked = mark;
    setSelected(marked);
    update();
}

void Node::attachEdge(Edge* edge)
{
    edges.append(edge);
    edge->reroute();
}

void Node::detachEdge(Edge* edge)
{
    edges.removeAll(edge);
}

Edge* Node::edgeTo(const QString& sigla) const
{
    for (Edge* edge : edges) {
        if (edge->target() && edge->target()->getL1() == sigla)
            return edge;
    }
    return nullptr;
}

QPointF Node::snapToGrid(const QPointF& p)
{
    return QPointF(p.x() - std::fmod(std::trunc(p.x()), 10.0), p.y() - std::fmod(std::trunc(p.y()), 10.0));
}

void Node::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setBackgroundMode(Qt::OpaqueMode);
    painter->setBrush(QBrush(fillColor));
    painter->drawRect(rect());
    painter->setBackground(QBrush(fillColor));
    painter->drawText(rect(), Qt::AlignCenter, l1 + QLatin1Char('\n') + l2 + QLatin1Char('\n') + l3);

    if (sizeGrip && paintCounter % 2 == 0) {
        sizeGrip->placeHandles();
        paintCounter = 0;
    }
    ++paintCounter;

    for (Edge* edge : qAsConst(edges)) {
        if (marked && edge->source() == this) {
            edge->setZValue(1);
            edge->setColor(QColor(255, 0, 0, 255));
        } else if (edge->source() && edge->source()->isMarked()) {
            // an arrow leaving a marked box keeps its colour
        } else {
            edge->setZValue(-1);
            edge->setColor(QColor(0, 0, 0, 255));
        }
    }
}

void Node::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!scene() || scene()->selectedItems().size() < 2)
        setMarked();
    setCursor(Qt::SizeAllCursor);
    QGraphicsRectItem::mousePressEvent(event);
}

void Node::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QGraphicsRectItem::mouseReleaseEvent(event);
}

void Node::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
}

QVariant Node::itemChange(GraphicsItemChange change, const QVariant& value)
{
    switch (change) {
    case ItemPositionHasChanged:
    case ItemTransformHasChanged:
    case ItemScaleHasChanged:
        for (Edge* edge : qAsConst(edges))
            edge->reroute();
        break;
    case ItemPositionChange:
        if (scene() && view && view->isGridOn())
            return snapToGrid(value.toPointF());
        break;
    default:
        break;
    }
    return QGraphicsRectItem::itemChange(change, value);
}
