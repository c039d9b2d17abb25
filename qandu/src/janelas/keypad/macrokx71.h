#ifndef MACROKX71_H
#define MACROKX71_H

#include <QList>
#include <QString>
#include <cstdint>

#include "core/dadosmacrokx71campo.h"

// Field markup of the Kx71 macro texts: the checks before a macro is stored, the display
// content and the field records derived from the text.

// Limits of a macro.
constexpr int MACROKX71_MAX_CAMPOS = 30;
constexpr int MACROKX71_MAX_CARACTERES = 900;
constexpr int MACROKX71_MAX_LINHAS = 24;
constexpr int MACROKX71_MAX_COLUNAS = 40;

// Field types of the records.
enum : uint16_t {
    KX71_SENHA = 32,
    KX71_NUMERICO = 33,
    KX71_TEXTO = 34,
    KX71_OCULTO = 35,
    KX71_DATA = 36,
    KX71_HORA = 37,
    KX71_CHECAGEM = 38,
    KX71_SELECAO = 39,
    KX71_DECIMAL = 41,
    KX71_LOGIN = 256,
    KX71_LOGOUT = 257
};

// Marker appended to the stored text of a logout macro.
extern const QString MARCA_LOGOUT_KX71;

// Number of bracketed fields, as the terminal counts them.
int contarCamposMacroKx71(const QString& texto);
// Size of a macro: the name plus, per field, its body and one.
int tamanhoMacroKx71(const QString& nome, const QString& texto);
// First failure of the checks of a name and a text (the field count apart), empty when all pass.
QString verificarMacroKx71(const QString& nome, const QString& texto);
// Display content: fields blanked, check and selection fields framed.
QString conteudoMacroKx71(const QString& texto);
// Field records of a text in text order, and the logout record when asked; every record
// carries the macro id.
QList<dadosMacroKx71Campo> camposMacroKx71(const QString& texto, bool logout, uint32_t mtkxoid);
// Layout byte of a decimal field: body followed by its "]".
uint8_t calcularCampoDecimal(QString texto);
// Removes every occurrence of the first character outside the alphabet; false when there is none.
bool eliminarCarcEspeciais(QString& texto);
// Rich-text preview of a text as the terminal shows it, field samples in colour.
QString previaMacroKx71(const QString& texto);

#endif
