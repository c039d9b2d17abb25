#ifndef NODE_H
#define NODE_H

#include "core/zqtobject.h"

#include <QColor>
#include <QGraphicsRectItem>
#include <QList>
#include <QString>

class Edge;
class GraphWidget;
class Macro;
class SizeGripItem;

// Box of one macro in the flow graph: a filled rectangle with three centred lines of text.
class Node : public QGraphicsRectItem, public ZqtObject
{
public:
    enum { Type = UserType + 1 };

    Node(GraphWidget* graph, const QRectF& rect);
    ~Node() override;

    QString className() const override;
    int type() const override { return Type; }

    QString getL1() const { return l1; }
    QString getL2() const { return l2; }
    QString getL3() const { return l3; }
    void setL1(const QString& text) { l1 = text; }
    void setL2(const QString& text) { l2 = text; }
    void setL3(const QString& text) { l3 = text; }
    QColor getFillColor() const { return fillColor; }
    void setFillColor(const QColor& color) { fillColor = color; }
    void setSizeGrip(SizeGripItem* grip) { sizeGrip = grip; }
    // The macro the box stands for (not owned); null for a box drawn from texts only.
    Macro* getMacro() const { return macro; }
    void setMacro(Macro* value) { macro = value; }
    SizeGripItem* getSizeGrip() const { return sizeGrip; }

    void setMarked();
    void setMarked(bool mark);
    bool isMarked() const { return marked; }

    void attachEdge(Edge* edge);
    void detachEdge(Edge* edge);
    QList<Edge*> edgeList() const { return edges; }
    Edge* edgeTo(const QString& sigla) const;
    GraphWidget* graph() const { return view; }

    // Whole coordinates go to multiples of 10 toward zero; the fraction stays.
    static QPointF snapToGrid(const QPointF& point);

protected:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    GraphWidget* view;
    SizeGripItem* sizeGrip = nullptr;
    Macro* macro = nullptr;
    QString l1;
    QString l2;
    QString l3;
    QColor fillColor;
    QList<Edge*> edges;
    bool marked = false;
    int paintCounter = 1;
};

#endif
