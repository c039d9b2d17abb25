#ifndef DADOSLAYOUTKX71_H
#define DADOSLAYOUTKX71_H

#include <QList>
#include <QMetaType>
#include <QString>
#include <cstdint>

#include "core/dadoslayoutkx71menu.h"

// A keypad macro layout with its entries (table layout_teclado_kx71).
class dadosLayoutKx71
{
public:
    dadosLayoutKx71();
    dadosLayoutKx71(uint32_t ltkxoid, const QString& ltkxnome, uint8_t ltkxtravado);
    dadosLayoutKx71(const dadosLayoutKx71&) = default;
    dadosLayoutKx71(dadosLayoutKx71&&) = default;
    dadosLayoutKx71& operator=(const dadosLayoutKx71&) = default;
    dadosLayoutKx71& operator=(dadosLayoutKx71&&) = default;
    ~dadosLayoutKx71() = default;

    QString getClasse() const { return classe; }
    uint32_t getLtkxoid() const { return ltkxoid; }
    QString getLtkxnome() const { return ltkxnome; }
    uint8_t getLtkxtravado() const { return ltkxtravado; }
    QList<dadosLayoutKx71Menu> getMenus() const { return menus; }

    // Appends one entry, in insertion order.
    void insMenu(uint32_t lttmltkxoid, uint32_t lttmmtkxoid, const QString& lttmnome, uint8_t lttmpos,
                 uint32_t lttmmtkxoidprox, uint16_t atalho, uint8_t tipo, uint32_t prox_default, uint8_t enviar);

    QString classe;
    uint32_t ltkxoid = 0;
    QString ltkxnome;
    uint8_t ltkxtravado = 0;
    QList<dadosLayoutKx71Menu> menus;
};

Q_DECLARE_METATYPE(dadosLayoutKx71)

#endif // DADOSLAYOUTKX71_H
