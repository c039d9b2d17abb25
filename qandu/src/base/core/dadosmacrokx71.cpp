#include "core/dadosmacrokx71.h"

#include "core/sdebug.h"

dadosMacroKx71::dadosMacroKx71()
    : classe(QStringLiteral("dadosMacroKx71"))
{
}

dadosMacroKx71::dadosMacroKx71(uint32_t mtkxoid, const QString& mtkxnome, const QString& mtkxconteudo,
                               const QString& mtkxmacro, uint8_t mtkxinicial)
    : classe(QStringLiteral("dadosMacroKx71")),
      mtkxoid(mtkxoid),
      mtkxnome(mtkxnome),
      mtkxconteudo(mtkxconteudo),
      mtkxmacro(mtkxmacro),
      mtkxinicial(mtkxinicial)
{
    SDEBUG(1, "dadosMacroKx71::dadosMacroKx71(5)\n");
}

void dadosMacroKx71::insCampo(uint32_t dtkxoid, uint32_t dtkxmtkxoid, uint16_t dtkxtipo, uint8_t dtkxfuncao,
                              uint16_t dtkxcoluna, uint8_t dtkxobrigatorio)
{
    SDEBUG(1, "dadosMacroKx71::insCampo()\n");
    campos.append(dadosMacroKx71Campo(dtkxoid, dtkxmtkxoid, dtkxtipo, dtkxfuncao, dtkxcoluna, dtkxobrigatorio));
}
