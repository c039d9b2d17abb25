#ifndef STCOMANDO_H
#define STCOMANDO_H

#include <QObject>
#include <QVariant>
#include <cstdint>

// One pending service request; kept in cliConf at the index that is its ticket.
struct stComando {
    uint32_t comando = 0;
    uint16_t ticket = 0;
    QVariant dados;
    QObject* solicitante = nullptr;
};

#endif
