#include "core/dadosmacrokx71campo.h"

dadosMacroKx71Campo::dadosMacroKx71Campo()
    : classe(QStringLiteral("dadosMacroKx71Campo"))
{
}

dadosMacroKx71Campo::dadosMacroKx71Campo(uint32_t dtkxoid, uint32_t dtkxmtkxoid, uint16_t dtkxtipo,
                                         uint8_t dtkxfuncao, uint16_t dtkxcoluna, uint8_t dtkxobrigatorio)
    : classe(QStringLiteral("dadosMacroKx71Campo")),
      dtkxoid(dtkxoid),
      dtkxmtkxoid(dtkxmtkxoid),
      dtkxtipo(dtkxtipo),
      dtkxfuncao(dtkxfuncao),
      dtkxcoluna(dtkxcoluna),
      dtkxobrigatorio(dtkxobrigatorio)
{
}
