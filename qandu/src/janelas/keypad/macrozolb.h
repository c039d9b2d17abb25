#ifndef MACROZOLB_H
#define MACROZOLB_H

#include <QString>

// Zolb macro text: the editor text with bracketed fields, and the stored one-line form
// "PPKK01:name:line|line|[records]" with one 8-character record per field.

constexpr int LIMITE_CARACTERES_ZOLB = 174;
constexpr int LINHAS_MACRO_ZOLB = 10;
constexpr int COLUNAS_MACRO_ZOLB = 40;

struct macroZolbCarregada
{
    int pagina = 0;
    int posicao = 0;
    QString nome;
    QString texto;   // editor text
};

// Record "LLCCTWWM" of one piece of an editor line cut at "["; empty when it holds no field.
QString registroCampoZolb(const QString& pedaco, int linha, int coluna);

// Stored text of an editor text.
QString comporMacroZolb(const QString& texto, const QString& nome, int pagina, int posicao);

// Editor text, name, page and position of a stored text; never fails.
macroZolbCarregada carregarMacroZolb(const QString& macro);

// Editor markup of one record ("" for a placeholder).
QString marcacaoCampoZolb(const QString& tipo, int tamanho, int obrigatorio);

// Size checked against the limit: the name plus, per bracketed run, its width and one.
int tamanhoMacroZolb(const QString& nome, const QString& texto);

// The editor's counter: the name plus the contents of the bracketed runs.
int contarCaracteresZolb(const QString& nome, const QString& texto);

// Message of the first failing check; empty when the macro may be accepted.
QString verificarMacroZolb(const QString& nome, const QString& texto);

// Every occurrence of the first character the editor does not admit removed; the text
// unchanged when all are admitted.
QString filtrarCaracteresZolb(const QString& texto);

// A line feed after the 40th character of every longer line.
QString quebrarLinhasZolb(const QString& texto);

// HTML preview of the editor text, fields shown as coloured letters.
QString previaMacroZolb(const QString& texto);
QString previaCampoZolb(const QString& pedaco);

#endif
