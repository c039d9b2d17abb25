#ifndef VALIDADORMCX_H
#define VALIDADORMCX_H

#include <QJsonObject>
#include <QString>

// Structural check of a .mcx document: presence and JSON type of the keys the reader
// relies on, in a fixed order, stopping at the first failure.
class validadorMcx
{
public:
    bool validar(const QJsonObject& document, QString& name);
    bool validarHeader(const QJsonObject& header, QString& name);
    bool validarMacro(const QJsonObject& macro, QString& name);
    // The box of a macro, in any key set: every number of "dimensions" and "position" within
    // the bounds of the graph's arithmetic.
    bool validarGeometria(const QJsonObject& macro, QString& name);
};

#endif
