#include "core/dadossequenciamacrokx71.h"

dadosSequenciaMacroKx71::dadosSequenciaMacroKx71()
    : classe(QStringLiteral("dadosSequenciaMacroKx71"))
{
}

dadosSequenciaMacroKx71::dadosSequenciaMacroKx71(uint32_t sqmoid, const QString& sqmnome)
    : classe(QStringLiteral("dadosSequenciaMacroKx71")),
      sqmoid(sqmoid),
      sqmnome(sqmnome)
{
}
