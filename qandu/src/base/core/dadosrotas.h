#ifndef DADOSROTAS_H
#define DADOSROTAS_H

// One route that onboard equipment can carry, as the service lists it. A plain record,
// copied by value; the name keeps the service's bytes unconverted.

#include <QMetaType>
#include <cstdint>

struct DadosRotas
{
    uint32_t idRota = 0;
    char rtenome[512] = {};
    uint32_t rtetolerancia = 0;      // corridor tolerance in metres
    uint8_t rtereacao = 0;           // reaction bits
    uint8_t rtedisponivel = 0;
    uint32_t idCliente = 0;
    uint32_t idGerenciadora = 0;     // risk-management company
};

// The route handed to the drawing window: read only there.
struct DadosMapa
{
    uint32_t rtoid = 0;
    char rtenome[512] = {};
    uint32_t rtetolerancia = 0;
    uint8_t rtedisponivel = 0;
    uint32_t clioid = 0;
    uint32_t geroid = 0;
};

Q_DECLARE_METATYPE(DadosRotas)

#endif // DADOSROTAS_H
