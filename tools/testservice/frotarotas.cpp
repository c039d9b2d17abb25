#include "frotarotas.h"

namespace testservice {

bool equiparRotasEmbarcadas(Frota& frota)
{
    if (frota.veiculos.size() < 6)
        return false;
    const struct
    {
        quint8 modelo;
        quint8 classe;
    } EQUIPADOS[] = {{18, 172}, {22, 144}, {22, 130}, {18, 41}, {22, 161}, {18, 143}};
    int i = 0;
    for (const auto& e : EQUIPADOS) {
        VeiculoFrota& v = frota.veiculos[i++];
        v.veiEquipModelo = e.modelo;
        v.veiEquipClasse = e.classe;
    }
    return true;
}

} // namespace testservice
