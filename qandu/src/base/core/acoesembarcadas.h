#ifndef ACOESEMBARCADAS_H
#define ACOESEMBARCADAS_H

#include <QMetaType>
#include <cstdint>

// What a spoken route-guidance group does when a vehicle enters or leaves it.
struct acoesEmbarcadas
{
    uint32_t velEntradaSeco = 0;           // km/h
    uint32_t velEntradaChuva = 0;
    uint32_t velSaidaChuva = 0;
    uint32_t velSaidaSeco = 0;
    uint8_t restaurarConfPadrao = 0;
    uint32_t tempoAtivar = 0;              // seconds inside the group
    uint32_t audioEntrar = 0;              // 0 when the entering audio is off
    uint32_t audioSair = 0;                // 0 when the leaving audio is off
    uint32_t limiteVelocidadeEntrada = 0;  // 0 or 1
    uint32_t limiteVelocidadeSaida = 0;    // 0 or 1
};

Q_DECLARE_METATYPE(acoesEmbarcadas)

#endif // ACOESEMBARCADAS_H
