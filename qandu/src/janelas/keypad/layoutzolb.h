#ifndef LAYOUTZOLB_H
#define LAYOUTZOLB_H

#include <QList>
#include <QString>
#include <QStringList>

// Configuration text of a Zolb macro layout: 36 keys on nine screens of four, each macro
// placed by the "SSKK01:" head of its own text.

constexpr int TELAS_ZOLB = 9;
constexpr int TECLAS_TELA_ZOLB = 4;
constexpr int TECLAS_ZOLB = TELAS_ZOLB * TECLAS_TELA_ZOLB;

struct macroLayoutZolb
{
    int posicao = 0;    // 1 to 36
    QString nome;
    QString texto;
};

// Position 1 to 36 of key `tecla` (1 to 4) on screen `tela` (1 to 9).
int posicaoTeclaZolb(int tela, int tecla);

// Position given by the head of a macro text; 0 or out of range when the head is not numeric.
int posicaoMacroZolb(const QString& macro);

// The text between the first and the second ":"; empty without a second ":".
QString nomeMacroZolb(const QString& macro);

// Fixed trip macro of key `tecla` (1 to 4) of screen 1 with the (translated) name.
QString macroViagemZolb(int tecla, const QString& nome);

// "{ " + "{ macro } " per non-empty text, in the given order, + "}".
QString escreverConfiguracaoZolb(const QStringList& macros);

// The macros of a configuration in text order; pieces outside positions 1 to 36 are left out.
QList<macroLayoutZolb> lerConfiguracaoZolb(const QString& configuracao);

#endif
