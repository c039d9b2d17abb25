#ifndef DADOSMACROKX71CAMPO_H
#define DADOSMACROKX71CAMPO_H

#include <QMetaType>
#include <QString>
#include <cstdint>

// One field of a keypad macro (table detalhe_macro_teclado_kx71).
class dadosMacroKx71Campo
{
public:
    dadosMacroKx71Campo();
    dadosMacroKx71Campo(uint32_t dtkxoid, uint32_t dtkxmtkxoid, uint16_t dtkxtipo, uint8_t dtkxfuncao,
                        uint16_t dtkxcoluna, uint8_t dtkxobrigatorio);
    dadosMacroKx71Campo(const dadosMacroKx71Campo&) = default;
    dadosMacroKx71Campo(dadosMacroKx71Campo&&) = default;
    dadosMacroKx71Campo& operator=(const dadosMacroKx71Campo&) = default;
    dadosMacroKx71Campo& operator=(dadosMacroKx71Campo&&) = default;
    ~dadosMacroKx71Campo() = default;

    QString getClasse() const { return classe; }
    uint32_t getDtkxoid() const { return dtkxoid; }
    uint32_t getDtkxmtkxoid() const { return dtkxmtkxoid; }
    uint16_t getDtkxtipo() const { return dtkxtipo; }
    uint8_t getDtkxfuncao() const { return dtkxfuncao; }
    uint16_t getDtkxcoluna() const { return dtkxcoluna; }
    uint8_t getDtkxobrigatorio() const { return dtkxobrigatorio; }

    uint16_t getTipo() const { return dtkxtipo; }
    uint16_t getColuna() const { return dtkxcoluna; }
    uint8_t getObrigatorio() const { return dtkxobrigatorio; }

    QString classe;
    uint32_t dtkxoid = 0;
    uint32_t dtkxmtkxoid = 0;
    uint16_t dtkxtipo = 0;
    uint8_t dtkxfuncao = 0;
    uint16_t dtkxcoluna = 0;
    uint8_t dtkxobrigatorio = 0;
};

Q_DECLARE_METATYPE(dadosMacroKx71Campo)

#endif // DADOSMACROKX71CAMPO_H
