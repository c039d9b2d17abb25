#ifndef TESTSERVICE_FROTAROTAS_H
#define TESTSERVICE_FROTAROTAS_H

// Equipment that takes embedded routes on a generated fleet: the first vehicles, in order,
// get (model, class)
//  0: 18, 172   1: 22, 144   2: 22, 130 (class outside the route list)
//  3: 18, 41 (outside)       4: 22, 161   5: 18, 143
// A fleet of fewer than 6 vehicles is left as it is; returns whether it was changed.

#include "frota.h"

namespace testservice {

bool equiparRotasEmbarcadas(Frota& frota);

} // namespace testservice

#endif
