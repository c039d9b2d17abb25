#ifndef RESPOSTASEMBLOCO_H
#define RESPOSTASEMBLOCO_H

#include <cstdint>

// Acknowledgements that end with their header: no block follows them.
bool respostaSemBloco(uint16_t nrComando);

#endif
