#include "widgets/stoolbar.h"

sToolBar::sToolBar(const QString& titulo, QWidget* parent, bool sempreVisivel)
    : QToolBar(titulo, parent), sempreVisivel(sempreVisivel)
{
}

sToolBar::~sToolBar() = default;

void sToolBar::setVisible(bool visivel)
{
    const bool aplicado = sempreVisivel || visivel;
    QWidget::setVisible(aplicado);
    emit visible(aplicado);
}
