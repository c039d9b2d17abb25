#ifndef VALIDADORMCX_H
#define VALIDADORMCX_H

#include <QJsonObject>
#include <QString>

// Structural check of a macro-group file (.mcx) before it is uploaded as a macro
// sequence: required keys and JSON kinds of the document, its header and each macro.
// Stops at the first miss and names the failing key.
class validadorMcx
{
public:
    validadorMcx() = default;

    bool validar(QJsonObject documento, QString* erro);
    bool validarHeader(QJsonObject header, QString* erro);
    bool validarMacro(QJsonObject macro, QString* erro);
};

#endif // VALIDADORMCX_H
