#include "edge.h"

#include "core/logger.h"
#include "node.h"

#include <QPainter>

#include <cmath>
#include <typeinfo>

Edge::Edge(Node* source, Node* target)
    : sourceNode(source)
    , targetNode(target)
{
    Logger::instance()->log(QStringLiteral("Constructor"), this);
    setZValue(-1);
    setAcceptedMouseButtons(Qt::NoButton);
    if (sourceNode)
        sourceNode->attachEdge(this);
    if (targetNode)
        targetNode->attachEdge(this);
    reroute();
}

Edge::~Edge()
{
    if (sourceNode)
        sourceNode->detachEdge(this);
    if (targetNode)
        targetNode->detachEdge(this);
}

QString Edge::className() const
{
    return QString::fromLatin1(typeid(*this).name());
}

void Edge::setColor(const QColor& value)
{
    if (value == color)
        return;
    color = value;
    update();
}

void Edge::forgetNode(Node* node)
{
    prepareGeometryChange();
    if (sourceNode == node)
        sourceNode = nullptr;
    if (targetNode == node)
        targetNode = nullptr;
}

void Edge::reroute()
{
    if (!sourceNode || !targetNode)
        return;
    const QLineF line(mapFromItem(sourceNode, sourceNode->boundingRect().center()),
                      mapFromItem(targetNode, targetNode->boundingRect().center()));
    const qreal length = line.length();

    prepareGeometryChange();
    if (length > qreal(20.)) {
        clipToNode(sourceNode, line, sourcePoint);
        clipToNode(targetNode, line, targetPoint);
    } else {
        sourcePoint = targetPoint = line.p1();
    }
}

bool Edge::clipToNode(const Node* node, const QLineF& line, QPointF& end) const
{
    const QRectF r = node->boundingRect();
    const QPointF tl = mapFromItem(node, r.topLeft());
    const QPointF tr = mapFromItem(node, r.topRight());
    const QPointF bl = mapFromItem(node, r.bottomLeft());
    const QPointF br = mapFromItem(node, r.bottomRight());
    const QLineF sides[] = { QLineF(tl, tr), QLineF(tl, bl), QLineF(tr, br), QLineF(bl, br) };
    for (const QLineF& side : sides) {
        if (line.intersects(side, &end) == QLineF::BoundedIntersection)
            return true;
    }
    return false;
}

QRectF Edge::boundingRect() const
{
    if (!sourceNode || !targetNode)
        return QRectF();
    const qreal extra = (1.0 + arrowSize) / 2.0;
    return QRectF(sourcePoint, QSizeF(targetPoint.x() - sourcePoint.x(), targetPoint.y() - sourcePoint.y()))
        .normalized()
        .adjusted(-extra, -extra, extra, extra);
}

QPolygonF Edge::headPolygon() const
{
    const QLineF line(sourcePoint, targetPoint);
    const qreal length = line.length();
    if (length <= 0)
        return QPolygonF();
    static const double pi = 3.14159265358979323846;
    double angle = std::acos(line.dx() / length);
    if (line.dy() >= 0)
        angle = 2 * pi - angle;
    const QPointF p1 = targetPoint
        + QPointF(std::sin(angle - pi / 3) * arrowSize, std::cos(angle - pi / 3) * arrowSize);
    const QPointF p2 = targetPoint
        + QPointF(std::sin(angle - pi + pi / 3) * arrowSize, std::cos(angle - pi + pi / 3) * arrowSize);
    return QPolygonF() << targetPoint << p1 << p2;
}

void Edge::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!sourceNode || !targetNode)
        return;
    const QLineF line(sourcePoint, targetPoint);
    if (line.length() == 0)
        return;

    painter->setPen(QPen(QBrush(color), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawLine(line);
    painter->setBrush(QBrush(color));
    painter->drawPolygon(headPolygon(), Qt::OddEvenFill);
}
