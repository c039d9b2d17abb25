// Request formats of the administration (logins, command expiry and groups, IP-restriction
// profiles, vehicle groups, user configuration) and of the drivers (register, embarking,
// driver groups, absences, justifications, rule links).

#include "formatos.h"

namespace testservice {

namespace {

const RespostaPadrao ACK = RespostaPadrao::AckVazio;
const RespostaPadrao CONTEUDO = RespostaPadrao::Nenhuma;

} // namespace

QList<FormatosCodigo> formatosAdministracao()
{
    return {
        // Logins and the operator's password.
        {59, CONTEUDO, {{"inserirLogin", "ssssLLL"}}},
        {60, ACK, {{"alterarSenha", "ss"}}},
        {61, CONTEUDO, {{"excluirLogin", "U"}}},
        {62, CONTEUDO, {{"getLogins", "0"}}},
        {66, CONTEUDO, {{"atualizarLogin", "UsssLLL"}}},
        {67, ACK, {{"associarLoginVeiculos", "Ux", "U"}}},
        {68, CONTEUDO, {{"getAssociacaoLoginVeiculo", "U"}}},

        // Command expiry and command groups.
        {125, CONTEUDO, {{"getConfTempoExp", "0"}}},
        {126, ACK, {{"setConfTempoExp", "UUu"}}},
        {127, CONTEUDO, {{"inserirGrupoComando", "Uss"}}},
        {128, ACK, {{"excluirGrupoComando", "U"}}},
        {129, CONTEUDO, {{"getGrupoComando", "U"}}},
        {130, ACK, {{"aplicarGrupoComando", "UU"}}},

        // IP-restriction profiles.
        {371, CONTEUDO, {{"getLoginsRestricao", "U"}}},
        {372, CONTEUDO, {{"getPerfilRestricao", "0"}}},
        {373, CONTEUDO, {{"getIpsRestricao", "U"}}},
        {374, ACK, {{"insertUpdatePerfilRestracaoIP", "Usx", "s"}}},
        {375, ACK, {{"setLoginsRestricao", "Ux", "U"}}},
        {376, ACK, {{"removePerfilRestricao", "U"}}},

        // Vehicle groups (388 carries the customer id as 8 raw bytes).
        {387, ACK, {{"inserirGrupoVeiculos", "sL"}}},
        {388, CONTEUDO, {{"carregarGrupoVeiculos", "d"}}},
        {389, CONTEUDO, {{"carregarVeiculosGruposVeiculos", "U"}}},
        {390, CONTEUDO, {{"associarVeiculosGruposVeiculos", "Ux", "U"}}},
        {391, CONTEUDO, {{"carregarVeiculosGruposVeiculosSelecionados", "U"}}},
        {392, ACK, {{"excluirGrupoVeiculos", "U"}}},
        {393, CONTEUDO, {{"checkLoginsAntesDeExcluir", "U"}}},
        {400, ACK, {{"atualizarGrupoVeiculos", "sL"}}},
        {401, CONTEUDO, {{"carregarGrupoVeiculosLogin", "L"}}},
        {402, CONTEUDO, {{"carregarGrupoVeiculosSelecionadosLogin", "L"}}},
        {403, CONTEUDO, {{"associarGruposVeiculosLogin", "Ux", "U"}}},
        {404, CONTEUDO, {{"carregarFilhosGruposVeiculos", "UUU"}}},

        // User configuration.
        {423, ACK, {{"setUserConfigs", "Hs"}}},

        // Driver register and embarking (314: the photo's raw bytes, checked as a text).
        {178, CONTEUDO, {{"getFiltrosMotorista", "0"}}},
        {180, CONTEUDO, {{"associarMotoristasVeiculo", "UxcU", "U"}}},
        {181, CONTEUDO, {{"desassociarMotoristasVeiculo", "U"}}},
        {205, ACK, {{"excluirCadastroMotorista", "U"}}},
        {206, CONTEUDO, {{"getFiliais", "0"}}},
        {207, CONTEUDO, {{"getGrupoMotoristas", "0"}}},
        {217, CONTEUDO, {{"getMotorista", "UU"}}},
        {222, CONTEUDO, {{"getMotoristasEmbarcados", "U"}}},
        {314, CONTEUDO, {{"inserirAtualizarMotorista", "UsususssssUULUUUsuUU"}}},
        {315, CONTEUDO, {{"getDetalheMotorista", "U"}}},
        {316, CONTEUDO, {{"getListaMotoristas", "0"}}},

        // Justifications, absences, driver groups and rule links.
        {425, CONTEUDO, {{"carregarJustificativas", "0"}}},
        {426, ACK, {{"atualizaJustificativas", "Us"}}},
        {427, ACK, {{"apagaJustificativas", "U"}}},
        {433, CONTEUDO, {{"getJustificativasAusencia", "0"}}},
        {434, ACK, {{"salvarEditarExcluirAusencia", "UUUssU"}}},
        {435, CONTEUDO, {{"getAusencias", "Uss"}}},
        {437, ACK, {{"salvarEditarGrupoMotorista", "UUss"}}},
        {438, ACK, {{"excluirGrupoMotorista", "UUs"}}},
        {439, ACK, {{"getMotoristaGrupo", "UU"}}},
        {440, CONTEUDO, {{"getDadosMotoristas", "0"}}},
        {441, CONTEUDO, {{"setGrupoMotorista", "UUU"}}},
        {442, CONTEUDO, {{"getTDRegras", "0"}}},
        {443, CONTEUDO, {{"carregarGrupoVeiculosRegra1", "i"}}},
        {444, CONTEUDO, {{"carregarGrupoVeiculosRegra2", "i"}}},
        {445, CONTEUDO, {{"insertGrupoRegra", "ii"}}},
    };
}

} // namespace testservice
