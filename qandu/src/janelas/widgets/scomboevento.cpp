#include "widgets/scomboevento.h"

sComboEvento::sComboEvento(QWidget* parent) : QComboBox(parent) {}

sComboEvento::~sComboEvento() = default;

void sComboEvento::setToolTip(const QString& texto)
{
    QComboBox::setToolTip(texto);
}
