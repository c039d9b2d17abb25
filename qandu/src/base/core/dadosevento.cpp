#include "core/dadosevento.h"

dadosEvento::dadosEvento()
    : classe(QStringLiteral("dadosEvento"))
{
}

dadosEvento::dadosEvento(uint32_t eveoid, const QString& eveevento, const QString& eveacao,
                         const QString& evelogin, uint8_t evetpequipamento, const QString& evetimezone)
    : classe(QStringLiteral("dadosEvento")),
      eveoid(eveoid),
      eveevento(eveevento),
      eveacao(eveacao),
      evelogin(evelogin),
      evetpequipamento(evetpequipamento),
      evetimezone(evetimezone)
{
}
