#ifndef PERMISSAO_H
#define PERMISSAO_H

// The test of one right in a mask and the refusal box, for every layer that gates a
// request or a window.

#include <cstdint>

namespace permissoes {

// True when bit n of the mask is set (n from 0 to 63).
inline bool tem(uint64_t mascara, int bit)
{
    return bit >= 0 && bit < 64 && ((mascara >> bit) & uint64_t(1)) != 0;
}

enum class Recusa {
    Padrao,    // "Restrição"
    Acesso,    // "Restrição de acesso"
    Odometro   // "Restrição", odometer text
};

// The refusal box: critical, without parent, one Ok button.
void recusar(Recusa tipo = Recusa::Padrao);
// True when the bit is set; otherwise shows the refusal box and returns false.
bool permitir(uint64_t mascara, int bit, Recusa tipo = Recusa::Padrao);

} // namespace permissoes

#endif
