#include "frotateclados.h"

namespace testservice {

bool equiparTeclados(Frota& frota)
{
    if (frota.veiculos.size() < 6)
        return false;
    const struct
    {
        quint8 serial0;
        quint8 serial1;
        quint8 satelital;
        int classe;
    } EQUIPADOS[] = {
        {SERIAL_TECLADO_KX61, 0, 1, 41},   {0, SERIAL_TECLADO_KX61, 0, 41}, {SERIAL_TECLADO_KX61, 0, 1, 24},
        {0, SERIAL_TECLADO_KX61, 1, 106},  {0, SERIAL_TECLADO_WRP8, 0, 41}, {SERIAL_TECLADO_WRP8, 0, 0, 24},
    };
    int i = 0;
    for (const auto& e : EQUIPADOS) {
        VeiculoFrota& v = frota.veiculos[i++];
        v.veiserial0 = e.serial0;
        v.veiserial1 = e.serial1;
        v.veisatelital = e.satelital;
        v.veiEquipClasse = quint8(e.classe);
    }
    // Vehicles after these keep no keypad of either kind, so the lists are known.
    for (; i < frota.veiculos.size(); ++i) {
        VeiculoFrota& v = frota.veiculos[i];
        for (quint8* s : {&v.veiserial0, &v.veiserial1})
            if (*s == SERIAL_TECLADO_KX61 || *s == SERIAL_TECLADO_WRP8)
                *s = 0;
    }
    return true;
}

} // namespace testservice
