#ifndef SIZEGRIPITEM_H
#define SIZEGRIPITEM_H

#include "core/zqtobject.h"

#include <QGraphicsItem>
#include <QGraphicsRectItem>
#include <QList>
#include <QRectF>

// Eight handles around a box that resize it by its sides and corners, keeping it
// at least 40 units wide and high.
class SizeGripItem : public QGraphicsItem, public ZqtObject
{
public:
    // Applies the grip rectangle to the item being resized.
    class Resizer
    {
    public:
        virtual ~Resizer() = default;
        virtual void operator()(QGraphicsItem* item, const QRectF& rectangle) = 0;
    };

    enum HandlePosition {
        Top = 0x1,
        Bottom = 0x2,
        Left = 0x4,
        TopLeft = Top | Left,
        BottomLeft = Bottom | Left,
        Right = 0x8,
        TopRight = Top | Right,
        BottomRight = Bottom | Right
    };

    class HandleItem : public QGraphicsRectItem
    {
    public:
        HandleItem(int positionFlags, SizeGripItem* grip);
        ~HandleItem() override;

        int positionFlags() const { return flags; }
        QPointF clampPosition(const QPointF& proposed) const;

    protected:
        QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

    private:
        int flags;
        SizeGripItem* grip;
    };

    SizeGripItem(Resizer* resizer, QGraphicsItem* parent);
    ~SizeGripItem() override;

    QString className() const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void placeHandles();
    QRectF gripRect() const { return rect; }
    QList<HandleItem*> handles() const { return handleItems; }
    HandleItem* handleAt(int positionFlags) const;

private:
    friend class HandleItem;
    void setTop(qreal y);
    void setBottom(qreal y);
    void setLeft(qreal x);
    void setRight(qreal x);
    void applyResize();
    bool gridOn() const;

    QList<HandleItem*> handleItems;
    QRectF rect;
    Resizer* resizer;
};

#endif
