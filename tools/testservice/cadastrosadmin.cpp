// Registers of the administration, driver and driving-time requests, made from a fleet.
#include "cadastrosadmin.h"

#include "frota.h"

namespace testservice {

namespace {

// Bytes that no image loader takes for a picture.
const char NAO_IMAGEM[] = "isto n\xE3o \xE9 uma imagem";

} // namespace

CadastrosAdmin CadastrosAdmin::gerar(const Frota& f)
{
    CadastrosAdmin c;
    // Photos: the generic driver has none, the second driver's bytes are not an image.
    for (int i = 0; i < f.motoristas.size(); ++i) {
        const quint32 id = f.motoristas.at(i).motoid;
        if (i == 1)
            c.fotos.insert(id, QByteArray(NAO_IMAGEM));
        else if (i > 1)
            c.fotos.insert(id, pngDe(2 + i % 5, id));
    }

    // A head office and a branch per customer; two driver groups, the second one deleted.
    quint32 filial = 1;
    quint32 grupo = 1;
    for (const ClienteFrota& cli : f.clientes) {
        c.filiais.append({filial++, QStringLiteral("Matriz"), cli.clioid});
        c.filiais.append({filial++, QStringLiteral("Filial ") + cli.clinome, cli.clioid});
        c.gruposMotoristas.append({grupo++, QStringLiteral("Motoristas ") + cli.clinome, cli.clioid, 0});
        c.gruposMotoristas.append({grupo++, QStringLiteral("Antigos ") + cli.clinome, cli.clioid, 1});
    }

    // The third audio id does not fit 16 bits.
    c.audios = {{1, QStringLiteral("Pare o veículo")}, {2, QStringLiteral("Retorne à base")},
                {70000, QStringLiteral("Contate a central")}};
    c.justificativas = {{1, QStringLiteral("Manutenção")}, {2, QStringLiteral("Trânsito intenso")},
                        {3, QStringLiteral("Almoço")}};
    c.justificativasAusencia = {{1, QStringLiteral("Férias")}, {2, QStringLiteral("Atestado médico")}};

    // Holiday tables: one group's id is the largest 32-bit number.
    c.gruposFeriados = {{1, QStringLiteral("Nacionais")}, {4294967295u, QStringLiteral("Municipais")}};
    c.feriados = {{1, QStringLiteral("Natal"), 1, QStringLiteral("25/12/2024")},
                  {2, QStringLiteral("Tiradentes"), 1, QStringLiteral("21/04/2024")},
                  {3, QStringLiteral("Aniversário da cidade"), 4294967295u, QStringLiteral("25/01/2024")}};

    // Logins: the second one sees with bit 40 of its view mask.
    const quint32 v1 = f.veiculos.isEmpty() ? 0 : f.veiculos.first().veioid;
    const quint32 v2 = f.veiculos.size() < 2 ? v1 : f.veiculos.at(1).veioid;
    c.logins.append({1, QStringLiteral("teste"), QStringLiteral("Operador Teste"), QStringLiteral("teste@x"),
                     QStringLiteral("s1"), ~quint64(0), ~quint64(0), ~quint64(0), {v1, v2}, {1}});
    c.logins.append({2, QStringLiteral("joao"), QStringLiteral("João Araújo"), QStringLiteral("joao@x"),
                     QStringLiteral("s2"), quint64(1) << 40, 3, 0, {v1}, {}});
    c.logins.append({3, QStringLiteral("ana"), QStringLiteral("Ana"), QString(), QStringLiteral("s3"), 1, 1, 1, {},
                     {}});

    c.perfisIp = {{1, QStringLiteral("Escritório"), {QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2")}, {1, 2}},
                  {2, QStringLiteral("Casa"), {QStringLiteral("192.168.0.10")}, {3}}};

    // Vehicle groups of the first customer, names with accents.
    const quint32 clioid = f.clientes.isEmpty() ? 0 : f.clientes.first().clioid;
    GrupoVeiculosCadastro pesados{1, QStringLiteral("Caminhões"), clioid, {}};
    GrupoVeiculosCadastro leves{2, QStringLiteral("Frota Leve"), clioid, {}};
    for (const VeiculoFrota& v : f.veiculos)
        if (v.veiclioid == clioid)
            (v.veioid % 2 ? pesados : leves).veiculos.append(v.veioid);
    c.gruposVeiculos = {pesados, leves};

    // The risk manager watches the first three vehicles.
    for (int i = 0; i < f.veiculos.size() && i < 3; ++i) {
        const VeiculoFrota& v = f.veiculos.at(i);
        const int ic = f.indiceCliente(v.veiclioid);
        c.veiculosGerenciadora.append({v.veioid, v.veiplaca, ic >= 0 ? f.clientes.at(ic).clinome : QString()});
    }
    return c;
}

int CadastrosAdmin::indiceLogin(quint32 logoid) const
{
    for (int i = 0; i < logins.size(); ++i)
        if (logins.at(i).logoid == logoid)
            return i;
    return -1;
}

int CadastrosAdmin::indiceGrupoVeiculos(quint32 id) const
{
    for (int i = 0; i < gruposVeiculos.size(); ++i)
        if (gruposVeiculos.at(i).id == id)
            return i;
    return -1;
}

} // namespace testservice
