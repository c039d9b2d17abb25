#include "keypad/validadorteclado.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace validadorTeclado {

void aplicar(QLineEdit* caixa)
{
    static const QRegularExpression padrao(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)"));
    caixa->setValidator(new QRegularExpressionValidator(padrao, caixa));
}

} // namespace validadorTeclado
