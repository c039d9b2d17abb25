#include "monitor/columnalignedlayout.h"

#include <QHeaderView>
#include <QWidget>

ColumnAlignedLayout::ColumnAlignedLayout() = default;

ColumnAlignedLayout::ColumnAlignedLayout(QWidget* parent) : QHBoxLayout(parent) {}

ColumnAlignedLayout::~ColumnAlignedLayout() = default;

void ColumnAlignedLayout::setGeometry(const QRect& r)
{
    QHBoxLayout::setGeometry(r);
    if (!headerView || headerView->count() != count() || !parentWidget())
        return;
    const int delta = headerView->mapToGlobal(QPoint(0, 0)).x() - parentWidget()->mapToGlobal(QPoint(0, 0)).x();
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* item = itemAt(i);
        QRect g = item->geometry();
        g.setLeft(headerView->sectionViewportPosition(i) + delta);
        g.setWidth(headerView->sectionSize(i));
        // Set on the widget itself: the item would clip a column scrolled out of sight.
        if (QWidget* campo = item->widget())
            campo->setGeometry(g);
        else
            item->setGeometry(g);
    }
}
