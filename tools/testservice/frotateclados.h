#ifndef TESTSERVICE_FROTATECLADOS_H
#define TESTSERVICE_FROTATECLADOS_H

// Keypad terminals on a generated fleet, for the layout registers: vehicles with the
// Kx61/AVL keypad (serial device 235) on either port, with and without a satellite unit
// and of the classes the Kx61 list leaves out, and vehicles with the Wrp8 keypad (203).

#include "frota.h"

namespace testservice {

// The first vehicles of the fleet, in order, get (class 41 unless told):
//  0: 235 on port 0, satellite unit               3: 235 on port 1, satellite unit, class 106
//  1: 235 on port 1, no satellite unit            4: 203 on port 1
//  2: 235 on port 0, satellite unit, class 24     5: 203 on port 0, class 24
// A fleet of fewer than 6 vehicles is left as it is; returns whether it was changed.
bool equiparTeclados(Frota& frota);

constexpr quint8 SERIAL_TECLADO_KX61 = 235;
constexpr quint8 SERIAL_TECLADO_WRP8 = 203;

} // namespace testservice

#endif
