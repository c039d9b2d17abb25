#ifndef SDOCKWIDGET_H
#define SDOCKWIDGET_H

#include <QDockWidget>

// Dock that announces every show or hide.
class sDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    sDockWidget(const QString& titulo, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~sDockWidget() override;

public slots:
    void setVisible(bool visivel) override;

signals:
    void visible(bool visivel);
};

#endif // SDOCKWIDGET_H
