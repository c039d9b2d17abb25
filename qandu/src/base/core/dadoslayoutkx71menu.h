#ifndef DADOSLAYOUTKX71MENU_H
#define DADOSLAYOUTKX71MENU_H

#include <QMetaType>
#include <QString>
#include <cstdint>

// One entry of a keypad macro layout (table layout_macro_kx71).
class dadosLayoutKx71Menu
{
public:
    dadosLayoutKx71Menu();
    dadosLayoutKx71Menu(uint32_t lttmltkxoid, uint32_t lttmmtkxoid, const QString& lttmnome, uint8_t lttmpos,
                        uint32_t lttmmtkxoidprox, uint16_t atalho, uint8_t tipo, uint32_t prox_default,
                        uint8_t enviar);
    dadosLayoutKx71Menu(const dadosLayoutKx71Menu&) = default;
    dadosLayoutKx71Menu(dadosLayoutKx71Menu&&) = default;
    dadosLayoutKx71Menu& operator=(const dadosLayoutKx71Menu&) = default;
    dadosLayoutKx71Menu& operator=(dadosLayoutKx71Menu&&) = default;
    ~dadosLayoutKx71Menu() = default;

    QString getClasse() const { return classe; }
    uint32_t getLttmltkxoid() const { return lttmltkxoid; }
    uint32_t getLttmmtkxoid() const { return lttmmtkxoid; }
    QString getLttmnome() const { return lttmnome; }
    uint8_t getLttmpos() const { return lttmpos; }
    uint32_t getLttmmtkxoidprox() const { return lttmmtkxoidprox; }
    uint16_t getAtalho() const { return atalho; }
    uint8_t getTipo() const { return tipo; }
    uint32_t getProx_default() const { return prox_default; }
    uint8_t getEnviar() const { return enviar; }

    QString classe;
    uint32_t lttmltkxoid = 0;
    uint32_t lttmmtkxoid = 0;
    QString lttmnome;
    uint8_t lttmpos = 0;
    uint32_t lttmmtkxoidprox = 0;
    uint16_t atalho = 0;
    uint8_t tipo = 2;
    uint32_t prox_default = 0;
    uint8_t enviar = 0;
};

Q_DECLARE_METATYPE(dadosLayoutKx71Menu)

#endif // DADOSLAYOUTKX71MENU_H
