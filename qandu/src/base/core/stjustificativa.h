#ifndef STJUSTIFICATIVA_H
#define STJUSTIFICATIVA_H

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <cstdint>

// A justification of driving-time events (table justificativa).
struct stJustificativa
{
    int id = 0;
    QString descricao;
};

Q_DECLARE_METATYPE(stJustificativa)

// A driver's absence: its justification text and first and last day.
struct stAusencia
{
    int32_t id = 0;
    QString justificativa;
    QDate inicio;
    QDate fim;
};

Q_DECLARE_METATYPE(stAusencia)

// One driving-time macro of a driver as the time-clock window shows and corrects it.
struct stMacroAjustes
{
    uint32_t origem = 0;
    uint32_t idMacro = 0;
    QString macro;
    uint32_t tipo = 0;
    QDateTime dataHora;        // server time
    uint32_t veioid = 0;
    uint32_t justificativa = 0;   // 0: none
    QString texto;

    // By time, then by event type.
    bool operator<(const stMacroAjustes& outro) const
    {
        if (dataHora != outro.dataHora)
            return dataHora < outro.dataHora;
        return int32_t(tipo) < int32_t(outro.tipo);
    }
};

Q_DECLARE_METATYPE(stMacroAjustes)

#endif // STJUSTIFICATIVA_H
