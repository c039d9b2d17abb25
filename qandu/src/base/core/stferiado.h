#ifndef STFERIADO_H
#define STFERIADO_H

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QString>
#include <cstdint>

// One holiday of a holiday table.
struct stFeriado
{
    int32_t id = 0;
    QString nome;
    QDate data;
};

// One holiday table with its holidays.
struct stGrupoFeriado
{
    int id = 0;
    QString descricao;
    QList<stFeriado> feriados;
};

Q_DECLARE_METATYPE(stFeriado)
Q_DECLARE_METATYPE(stGrupoFeriado)

#endif // STFERIADO_H
