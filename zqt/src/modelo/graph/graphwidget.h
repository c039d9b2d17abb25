#ifndef GRAPHWIDGET_H
#define GRAPHWIDGET_H

#include "core/zqtobject.h"
#include "model/macro.h"

#include <QGraphicsView>
#include <QList>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QStringList>

class Node;
class QGraphicsScene;

// Flow graph of the open group: one box per macro, one arrow per flow link,
// boxes keyed by sigla.
class GraphWidget : public QGraphicsView, public ZqtObject
{
    Q_OBJECT

public:
    explicit GraphWidget(QWidget* parent = nullptr);
    ~GraphWidget() override;

    QString className() const override;

    void addMacroNode(Macro* macro);
    // The box of a macro at its own position and size.
    void placeMacroNode(Macro* macro);
    void createSquare(const QString& l1, const QString& l2, const QString& l3, eType tipo, const QPoint& pos,
                      int width, int height);
    void addEdge(const QString& fromSigla, const QString& toSigla);
    void removeEdge(const QString& fromSigla, const QString& toSigla);
    Node* findNode(const QString& sigla) const;
    // The box standing for this macro, when it has one; siglas may repeat, macros do not.
    Node* findNode(const Macro* macro) const;
    QStringList removeSelected();
    void updateCurrentNode(const QString& number, const QString& name, const QString& sigla, eType tipo);
    void clear();
    void deselectAll();
    void toggleSelectAll();
    void setGrid(bool on);
    bool isGridOn() const { return gridOn; }
    void zoomIn();
    void zoomOut();

    double zoomFactor() const { return zoom; }
    QList<Node*> nodeList() const { return nodes; }
    Node* getCurrentNode() const { return currentNode; }
    QGraphicsScene* graphScene() const { return graphicsScene; }

public slots:
    QPoint createNewSquare(const QString& l1, const QString& l2, const QString& l3, eType tipo);

signals:
    void newMouseClick(QPoint p);
    void newPosition(QPoint p, QRectF rect, QString l1, QString l3, QString l2);
    void editShape(QString number);
    void deletedItem(QString sigla);
    void selectedItems(int n);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    Node* createNode(const QRectF& shape, const QString& l1, const QString& l2, const QString& l3,
                     const QPointF& pos, const QColor& color);
    void applyZoomStep(float step);
    int selectedCount() const;

    QGraphicsScene* graphicsScene;
    QList<Node*> nodes;
    QRectF defaultNodeShape = QRectF(0, 0, 121, 81);
    bool gridOn = true;
    double zoom = 1.0;
    double zoomStep = 0.1;
    bool selectAllToggle = false;
    Node* currentNode = nullptr;
    int selectionCountAtPress = 0;
};

#endif
