#ifndef DADOSMACROKX71_H
#define DADOSMACROKX71_H

#include <QList>
#include <QMetaType>
#include <QString>
#include <cstdint>

#include "core/dadosmacrokx71campo.h"

// A keypad macro with its fields (table macro_teclado_kx71).
class dadosMacroKx71
{
public:
    dadosMacroKx71();
    dadosMacroKx71(uint32_t mtkxoid, const QString& mtkxnome, const QString& mtkxconteudo,
                   const QString& mtkxmacro, uint8_t mtkxinicial);
    dadosMacroKx71(const dadosMacroKx71&) = default;
    dadosMacroKx71(dadosMacroKx71&&) = default;
    dadosMacroKx71& operator=(const dadosMacroKx71&) = default;
    dadosMacroKx71& operator=(dadosMacroKx71&&) = default;
    ~dadosMacroKx71() = default;

    QString getClasse() const { return classe; }
    uint32_t getMtkxoid() const { return mtkxoid; }
    QString getMtkxnome() const { return mtkxnome; }
    QString getMtkxconteudo() const { return mtkxconteudo; }
    QString getMtkxmacro() const { return mtkxmacro; }
    uint8_t getMtkxinicial() const { return mtkxinicial; }
    QList<dadosMacroKx71Campo> getCampos() const { return campos; }

    // Appends one field, in insertion order.
    void insCampo(uint32_t dtkxoid, uint32_t dtkxmtkxoid, uint16_t dtkxtipo, uint8_t dtkxfuncao,
                  uint16_t dtkxcoluna, uint8_t dtkxobrigatorio);

    QString classe;
    uint32_t mtkxoid = 0;
    QString mtkxnome;
    QString mtkxconteudo;
    QString mtkxmacro;
    uint8_t mtkxinicial = 0;
    QList<dadosMacroKx71Campo> campos;
};

Q_DECLARE_METATYPE(dadosMacroKx71)

#endif // DADOSMACROKX71_H
