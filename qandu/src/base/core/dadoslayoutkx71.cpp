#include "core/dadoslayoutkx71.h"

dadosLayoutKx71::dadosLayoutKx71()
    : classe(QStringLiteral("dadosLayoutKx71"))
{
}

dadosLayoutKx71::dadosLayoutKx71(uint32_t ltkxoid, const QString& ltkxnome, uint8_t ltkxtravado)
    : classe(QStringLiteral("dadosLayoutKx71")),
      ltkxoid(ltkxoid),
      ltkxnome(ltkxnome),
      ltkxtravado(ltkxtravado)
{
}

void dadosLayoutKx71::insMenu(uint32_t lttmltkxoid, uint32_t lttmmtkxoid, const QString& lttmnome, uint8_t lttmpos,
                              uint32_t lttmmtkxoidprox, uint16_t atalho, uint8_t tipo, uint32_t prox_default,
                              uint8_t enviar)
{
    menus.append(dadosLayoutKx71Menu(lttmltkxoid, lttmmtkxoid, lttmnome, lttmpos, lttmmtkxoidprox, atalho, tipo,
                                     prox_default, enviar));
}
