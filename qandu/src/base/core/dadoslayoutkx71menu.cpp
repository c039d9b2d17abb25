#include "core/dadoslayoutkx71menu.h"

dadosLayoutKx71Menu::dadosLayoutKx71Menu()
    : classe(QStringLiteral("dadosLayoutKx71Menu"))
{
}

dadosLayoutKx71Menu::dadosLayoutKx71Menu(uint32_t lttmltkxoid, uint32_t lttmmtkxoid, const QString& lttmnome,
                                         uint8_t lttmpos, uint32_t lttmmtkxoidprox, uint16_t atalho,
                                         uint8_t tipo, uint32_t prox_default, uint8_t enviar)
    : classe(QStringLiteral("dadosLayoutKx71Menu")),
      lttmltkxoid(lttmltkxoid),
      lttmmtkxoid(lttmmtkxoid),
      lttmnome(lttmnome),
      lttmpos(lttmpos),
      lttmmtkxoidprox(lttmmtkxoidprox),
      atalho(atalho),
      tipo(tipo),
      prox_default(prox_default),
      enviar(enviar)
{
}
