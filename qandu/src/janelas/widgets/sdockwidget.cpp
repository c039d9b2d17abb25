#include "widgets/sdockwidget.h"

sDockWidget::sDockWidget(const QString& titulo, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(titulo, parent, flags)
{
}

sDockWidget::~sDockWidget() = default;

void sDockWidget::setVisible(bool visivel)
{
    QWidget::setVisible(visivel);
    emit visible(visivel);
}
