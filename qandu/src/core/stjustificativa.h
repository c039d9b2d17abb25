#ifndef STJUSTIFICATIVA_H
#define STJUSTIFICATIVA_H

#include <QMetaType>
#include <QString>

// A justification of driving-time events (table justificativa).
struct stJustificativa
{
    int id = 0;
    QString descricao;
};

Q_DECLARE_METATYPE(stJustificativa)

#endif // STJUSTIFICATIVA_H
