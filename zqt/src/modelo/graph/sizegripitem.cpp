#include "sizegripitem.h"

#include "core/logger.h"
#include "graphwidget.h"
#include "node.h"

#include <QBrush>
#include <QPen>

#include <typeinfo>

namespace {
const qreal minimumSide = 40;
}

SizeGripItem::HandleItem::HandleItem(int positionFlags, SizeGripItem* parentGrip)
    : QGraphicsRectItem(-3, -3, 5, 5, parentGrip)
    , flags(positionFlags)
    , grip(parentGrip)
{
    setPen(QPen(Qt::NoPen));
    setFlag(ItemIsMovable);
    setFlag(ItemSendsGeometryChanges);
}

SizeGripItem::HandleItem::~HandleItem() = default;

QPointF SizeGripItem::HandleItem::clampPosition(const QPointF& proposed) const
{
    QPointF p = pos();
    if (flags & (Top | Bottom))
        p.setY(proposed.y());
    if (flags & (Left | Right))
        p.setX(proposed.x());

    const QRectF r = grip->rect;
    if (flags & Top) {
        if (p.y() >= r.bottom() - minimumSide)
            p.setY(r.bottom() - minimumSide);
    } else if (flags & Bottom) {
        if (r.top() + minimumSide >= p.y())
            p.setY(r.top() + minimumSide);
    }
    if (flags & Left) {
        if (p.x() >= r.right() - minimumSide)
            p.setX(r.right() - minimumSide);
    } else if (flags & Right) {
        if (r.left() + minimumSide >= p.x())
            p.setX(r.left() + minimumSide);
    }
    return p;
}

QVariant SizeGripItem::HandleItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionChange)
        return clampPosition(value.toPointF());

    if (change == ItemPositionHasChanged) {
        QPointF p = value.toPointF();
        if (grip->gridOn())
            p = Node::snapToGrid(p);
        if (flags & Top)
            grip->setTop(p.y());
        else if (flags & Bottom)
            grip->setBottom(p.y());
        if (flags & Left)
            grip->setLeft(p.x());
        else if (flags & Right)
            grip->setRight(p.x());
        grip->applyResize();
        return QGraphicsRectItem::itemChange(change, value);
    }
    return QGraphicsRectItem::itemChange(change, value);
}

SizeGripItem::SizeGripItem(Resizer* resizer_, QGraphicsItem* parent)
    : QGraphicsItem(parent)
    , resizer(resizer_)
{
    Logger::instance()->log(QStringLiteral("Constructor"), this);
    if (parentItem())
        rect = parentItem()->boundingRect();

    const int ordem[] = { TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };
    for (const int posicao : ordem)
        handleItems.append(new HandleItem(posicao, this));
    placeHandles();
}

SizeGripItem::~SizeGripItem()
{
    delete resizer;
}

QString SizeGripItem::className() const
{
    return QString::fromLatin1(typeid(*this).name());
}

QRectF SizeGripItem::boundingRect() const
{
    return rect;
}

void SizeGripItem::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*)
{
}

SizeGripItem::HandleItem* SizeGripItem::handleAt(int positionFlags) const
{
    for (HandleItem* h : handleItems) {
        if (h->positionFlags() == positionFlags)
            return h;
    }
    return nullptr;
}

bool SizeGripItem::gridOn() const
{
    const Node* node = qgraphicsitem_cast<const Node*>(parentItem());
    return node && node->graph() && node->graph()->isGridOn();
}

void SizeGripItem::setTop(qreal y)
{
    prepareGeometryChange();
    rect.setTop(y);
}

void SizeGripItem::setBottom(qreal y)
{
    prepareGeometryChange();
    rect.setBottom(y);
}

void SizeGripItem::setLeft(qreal x)
{
    prepareGeometryChange();
    rect.setLeft(x);
}

void SizeGripItem::setRight(qreal x)
{
    prepareGeometryChange();
    rect.setRight(x);
}

void SizeGripItem::applyResize()
{
    if (resizer)
        (*resizer)(parentItem(), rect);
    placeHandles();
}

void SizeGripItem::placeHandles()
{
    const Node* node = qgraphicsitem_cast<const Node*>(parentItem());
    const bool marcado = node && node->isMarked();
    for (HandleItem* h : qAsConst(handleItems)) {
        h->setFlag(ItemSendsGeometryChanges, false);
        if (marcado) {
            h->setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
            h->setPen(QPen(QBrush(Qt::black), 1, Qt::SolidLine));
        } else {
            h->setBrush(Qt::NoBrush);
            h->setPen(Qt::NoPen);
        }
        switch (h->positionFlags()) {
        case TopLeft: h->setPos(rect.topLeft()); break;
        case TopRight: h->setPos(rect.topRight()); break;
        case BottomLeft: h->setPos(rect.bottomLeft()); break;
        case BottomRight: h->setPos(rect.bottomRight()); break;
        case Top: h->setPos(rect.left() + rect.width() * 0.5 - 1, rect.top()); break;
        case Bottom: h->setPos(rect.left() + rect.width() * 0.5 - 1, rect.bottom()); break;
        case Left: h->setPos(rect.left(), rect.top() + rect.height() * 0.5 - 1); break;
        case Right: h->setPos(rect.right(), rect.top() + rect.height() * 0.5 - 1); break;
        default: break;
        }
        h->setFlag(ItemSendsGeometryChanges, true);
    }
}
