#ifndef COLUMNALIGNEDLAYOUT_H
#define COLUMNALIGNEDLAYOUT_H

#include <QHBoxLayout>

class QHeaderView;

// A horizontal row that places each of its items over the table column of the same
// index, as wide as that column.
class ColumnAlignedLayout : public QHBoxLayout
{
    Q_OBJECT

public:
    ColumnAlignedLayout();
    explicit ColumnAlignedLayout(QWidget* parent);
    ~ColumnAlignedLayout() override;

    void setHeaderView(QHeaderView* header) { headerView = header; }
    void setGeometry(const QRect& r) override;

private:
    QHeaderView* headerView = nullptr;
};

#endif
