#ifndef STATUSEMBARQUE_H
#define STATUSEMBARQUE_H

#include <QString>

// Text of the last embark status of a layout ('P' pending, 'E' executed, 'C' failed,
// anything else: no data), translated in the given context; may carry font colour tags.
QString textoStatusEmbarque(const char* contexto, char status, const QString& data);

#endif
