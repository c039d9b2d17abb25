#ifndef EDGE_H
#define EDGE_H

#include "core/zqtobject.h"

#include <QColor>
#include <QGraphicsItem>
#include <QLineF>
#include <QPolygonF>

class Node;

// Arrow of a flow link, from the outline of one box to the outline of another,
// with a filled head at the target.
class Edge : public QGraphicsItem, public ZqtObject
{
public:
    enum { Type = UserType + 2 };

    Edge(Node* source, Node* target);
    ~Edge() override;

    QString className() const override;
    int type() const override { return Type; }

    Node* source() const { return sourceNode; }
    Node* target() const { return targetNode; }
    QPointF getSourcePoint() const { return sourcePoint; }
    QPointF getTargetPoint() const { return targetPoint; }
    QColor getColor() const { return color; }
    void setColor(const QColor& value);

    void reroute();
    // The head at the target end: tip, then its two other corners.
    QPolygonF headPolygon() const;
    // Called by a box that is being deleted while the arrow still refers to it.
    void forgetNode(Node* node);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    bool clipToNode(const Node* node, const QLineF& line, QPointF& end) const;

    Node* sourceNode;
    Node* targetNode;
    QPointF sourcePoint;
    QPointF targetPoint;
    qreal arrowSize = 10;
    QColor color = QColor(0, 0, 0, 255);
};

#endif
