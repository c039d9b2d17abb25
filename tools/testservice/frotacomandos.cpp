// Vehicles of each equipment group of the vehicle command menu, with device codes on their ports.
#include "frota.h"

namespace testservice {

namespace {

struct Modelo
{
    quint8 modelo;
    quint8 classe;
    quint8 portaBloqueio;
    quint8 mpba;
    quint8 serial0;
    quint8 satelital;
    quint8 operacao;
    std::array<quint8, 8> atuadores;
    std::array<quint8, 12> sensores;
};

} // namespace

void acrescentarFrotaComandos(Frota& frota)
{
    if (frota.clientes.isEmpty() || frota.posicoes.isEmpty())
        return;
    static const Modelo MODELOS[] = {
        // full group: generic, Kx71, model 10, VorMDT, Kx71 of a reduced class, class 34
        {0, 0, 1, 0, 0, 0, 0, {240, 197, 252, 0, 0, 0, 0, 0}, {243, 242, 231, 241, 196, 227, 229, 246, 0, 0, 0, 0}},
        {1, 0, 0, 1, 235, 1, 0, {240, 228, 245, 253, 254, 232, 233, 0}, {247, 248, 249, 250, 251, 207, 206, 0}},
        {10, 0, 1, 2, 0, 0, 1, {211, 0, 0, 0, 0, 0, 0, 0}, {}},
        {15, 0, 0, 0, 202, 0, 0, {240, 0, 0, 0, 0, 0, 0, 0}, {243, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {22, 107, 1, 0, 224, 0, 0, {240, 0, 0, 0, 0, 0, 0, 0}, {243, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {6, 34, 1, 0, 238, 0, 0, {240, 0, 0, 0, 0, 0, 0, 0}, {}},
        {12, 34, 0, 0, 203, 0, 0, {}, {}},
        {14, 34, 0, 0, 0, 0, 0, {}, {}},
        // actuation and inhibition
        {3, 41, 1, 0, 0, 0, 0, {240, 0, 0, 0, 0, 0, 0, 0}, {196, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {3, 47, 0, 0, 0, 0, 1, {}, {243, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // actuation only
        {6, 177, 1, 0, 0, 0, 0, {240, 0, 0, 0, 0, 0, 0, 0}, {}},
        {19, 179, 0, 0, 0, 0, 0, {232, 0, 0, 0, 0, 0, 0, 0}, {}},
        {23, 180, 0, 0, 0, 0, 0, {}, {}},
        // other vehicles
        {24, 0, 0, 0, 0, 0, 0, {}, {}},
        {3, 103, 0, 0, 0, 0, 0, {}, {}},
        {3, 106, 0, 0, 0, 0, 1, {}, {}},
        {3, 162, 0, 0, 0, 0, 0, {}, {}},
        {20, 178, 0, 0, 0, 0, 0, {}, {}},
    };
    const VeiculoFrota base = frota.veiculos.isEmpty() ? VeiculoFrota() : frota.veiculos.first();
    const PosicaoFrota posicao = frota.posicoes.first();
    quint32 veioid = 9001;
    for (const Modelo& m : MODELOS) {
        VeiculoFrota v = base;
        v.veioid = veioid;
        v.veiclioid = frota.clientes.first().clioid;
        v.veiplaca = QStringLiteral("CMD%1").arg(veioid);
        v.veiEquipModelo = m.modelo;
        v.veiEquipClasse = m.classe;
        v.porta_bloqueio = m.portaBloqueio;
        v.mpba = m.mpba;
        v.veiserial0 = m.serial0;
        v.veiserial1 = 0;
        v.veisatelital = m.satelital;
        v.veioperacao = m.operacao;
        v.veiatuador = m.atuadores;
        v.veisensor = m.sensores;
        frota.veiculos.append(v);
        PosicaoFrota p = posicao;
        p.veipveioid = veioid;
        frota.posicoes.append(p);
        ++veioid;
    }
    // Reports offered in the vehicle menu.
    const struct
    {
        quint32 reloid;
        const char* nome;
    } RELATORIOS[] = {{13, "Relatório de Eventos"}, {25, "Relatório de Comandos"}, {43, "Relatório de Teclado"}};
    for (const auto& r : RELATORIOS)
        frota.relatorios.append(RelatorioFrota{r.reloid, QString::fromUtf8(r.nome), QString(),
                                               QStringLiteral("relatorio%1.png").arg(r.reloid), 1, 1, 0, QString(),
                                               0});
}

} // namespace testservice
