#ifndef AREASETA_H
#define AREASETA_H

#include <QList>
#include <QMetaType>
#include <cstdint>

// One direction arrow of an area of the spoken route guidance.
struct areaSeta
{
    uint32_t id = 0;
    char direcao[4] = {};          // "E" shown on entering, "S" on leaving
    uint32_t idSeta = 0;           // the arrow's number within the area
    double angulo = 0.0;           // degrees
    uint32_t velocidadeSeco = 0;   // km/h
    uint32_t velocidadeChuva = 0;  // km/h
    uint32_t espera = 0;           // seconds
    uint32_t audio = 0;            // ids above 10000 are custom phrases
    uint32_t valor = 0;            // carried unchanged
    uint8_t marca = 0;             // carried unchanged
    double valores[4] = {};        // carried unchanged
};

Q_DECLARE_METATYPE(areaSeta)

#endif // AREASETA_H
