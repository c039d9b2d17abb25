#include "core/dadosatuador.h"

dadosAtuador::dadosAtuador()
    : classe(QStringLiteral("dadosAtuador"))
{
}

dadosAtuador::dadosAtuador(uint16_t atuoid, const QString& atudescricao, uint8_t atutipo,
                           uint8_t atutpequipamento)
    : classe(QStringLiteral("dadosAtuador")),
      atuoid(atuoid),
      atudescricao(atudescricao),
      atutipo(atutipo),
      atutpequipamento(atutpequipamento)
{
}
