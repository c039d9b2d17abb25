#ifndef STTEMPODIRECAOREGRA_H
#define STTEMPODIRECAOREGRA_H

#include <QMetaType>
#include <QString>
#include <cstdint>

// A driving-time rule. Durations are whole minutes.
struct stTempoDirecaoRegra
{
    int32_t id = 0;
    QString nome;
    int32_t jornada = 0;
    int32_t conducaoDiaria = 0;
    int32_t conducaoContinua = 0;
    int32_t descansoAnterior = 0;
    int32_t paradas = 0;
    int32_t jornadasSemana = 0;    // a count of journeys
    int32_t descansoSemana = 0;
    int32_t trocaJornada = 0;
    int32_t almoco = 0;
    int32_t hrsTrabSemana = 0;
    int32_t hrsDirSemana = 0;
    int32_t limJornada = 0;        // 0 when the option is off
    int32_t trocaTurno = 0;        // 0 when shift change is off
    int32_t qtdMotoristas = 0;     // set by the service
    int32_t hrExtraPermitida = 0;
    int32_t ativa = 0;             // 1 for the rule in force
    int32_t tempoEspera = 0;       // 1 when waiting time counts in the journey
};

Q_DECLARE_METATYPE(stTempoDirecaoRegra)

#endif // STTEMPODIRECAOREGRA_H
