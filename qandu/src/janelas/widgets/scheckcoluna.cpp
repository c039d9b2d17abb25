#include "widgets/scheckcoluna.h"

sCheckColuna::sCheckColuna(const QString& texto, QWidget* parent) : QCheckBox(texto, parent)
{
    setChecked(true);
    connect(this, &QCheckBox::stateChanged, this, &sCheckColuna::alterado);
}

sCheckColuna::~sCheckColuna() = default;

void sCheckColuna::alterado(int state)
{
    emit statusAlterado(this, state);
}
