// Request formats of the geographic registers, the alert rules and the onboard
// computers: routes, areas, reference points, point groups, alert rules of the seven
// families, embedded actions, Ymr areas. Codes 32, 44, 111, 221, 267 and 268 are
// followed by records or a file (see LeitorQuadros).

#include "formatos.h"

#include <QSet>

namespace testservice {

namespace {

const RespostaPadrao ACK = RespostaPadrao::AckVazio;
const RespostaPadrao CONTEUDO = RespostaPadrao::Nenhuma;

// The six kinds of an alert-rule family, by code; a code 0 is a kind the family lacks.
QList<FormatosCodigo> familiaAlertas(const QString& sufixo, quint16 inserir, quint16 excluir, quint16 atualizar,
                                     quint16 associar, quint16 listar, quint16 associacoes,
                                     const QSet<quint16>& acks)
{
    const auto resposta = [&acks](quint16 c) { return acks.contains(c) ? ACK : CONTEUDO; };
    QList<FormatosCodigo> linhas;
    linhas << FormatosCodigo{inserir, resposta(inserir), {{"inserirEvento" + sufixo, "ss"}}};
    if (excluir)
        linhas << FormatosCodigo{excluir, resposta(excluir), {{"excluirEvento" + sufixo, "U"}}};
    linhas << FormatosCodigo{atualizar, resposta(atualizar), {{"atualizarEvento" + sufixo, "Uss"}}};
    linhas << FormatosCodigo{associar, resposta(associar), {{"associarEventoVeiculos" + sufixo, "Ux", "U"}}};
    linhas << FormatosCodigo{listar, resposta(listar), {{"getEventosEntidade" + sufixo, "U"}}};
    linhas << FormatosCodigo{associacoes, resposta(associacoes), {{"getAssociacaoEventoVeiculo" + sufixo, "0"}}};
    return linhas;
}

} // namespace

QList<FormatosCodigo> formatosGeografia()
{
    QList<FormatosCodigo> linhas = {
        // Routes: vertex elements "sUdd", latitude first; 267 and 268 send records.
        {23, CONTEUDO, {{"inserirRota", "sUx", "sUdd"}}},
        {24, ACK, {{"atualizarRota", "UsUx", "sUdd"}}},
        {25, ACK, {{"excluirRota", "U"}}},
        {26, CONTEUDO, {{"getRotas", "0"}}},
        {27, CONTEUDO, {{"getPontosRota", "U"}}},
        {110, CONTEUDO, {{"inserirRota (forçar)", "sUux", "sUdd"}}},
        {267, ACK, {{"atualizarRota2", "UsUU"}}},
        {268, CONTEUDO, {{"inserirRota2", "sUuU"}}},

        // Areas: vertex elements "dd", latitude first; 32 sends records.
        {32, CONTEUDO, {{"inserirArea", "suUU"}}},
        {33, ACK, {{"atualizarArea", "UsuUx", "dd"}}},
        {34, ACK, {{"excluirArea", "U"}}},
        {36, CONTEUDO, {{"getPontosArea", "U"}}},
        {410, CONTEUDO, {{"getAreas", "0"}}},
        {411, CONTEUDO, {{"getAreaCircular", "0"}}},
        {412, ACK, {{"excluirAreaCircular", "U"}}},
        {413, CONTEUDO, {{"autenticacaoAreaOnline", "0"}}},
        {416, ACK, {{"inserirAtualizarAreaComDescricao", "UssxuU", "dd"}}},
        {417, ACK, {{"inserirAtualizarAreaCircular", "UssddUuU"}}},
        {449, ACK, {{"enviarRastreabilidade", "Us"}}},
        {457, CONTEUDO, {{"getAreaMinima", "0"}}},

        // Reference points and vehicle icon colours.
        {38, CONTEUDO, {{"inserirPontoReferencia", "ssddddsu"}}},
        {39, ACK, {{"atualizarPontoReferencia", "Ussddddsu"}}},
        {40, ACK, {{"excluirPontoReferencia", "U"}}},
        {41, CONTEUDO, {{"getPontosReferencia", "0"}}},
        {112, CONTEUDO, {{"getPontoReferencia", "U"}}},
        {274, CONTEUDO, {{"configurarCorIconeVeiculos", "ux", "U"}}},

        // Point groups, their configuration and layouts; 44 and 111 send id records.
        {44, CONTEUDO, {{"associarGrupoPontos", "Usi"}}},
        {45, ACK, {{"excluirGrupo", "U"}}},
        {46, CONTEUDO, {{"getGrupo", "0"}}},
        {47, CONTEUDO, {{"getPontosGrupo", "U"}}},
        {48, ACK, {{"embarcarGrupo", "UU"}}},
        {49, ACK, {{"desembarcarGrupo", "U"}}},
        {111, CONTEUDO, {{"manipularGrupoPontoAlvo", "Usui"}}},
        {182, CONTEUDO, {{"getConfigGrupoPonto", "0"}}},
        {183, ACK, {{"insConfigGrupoPonto", "s"}}},
        {184, CONTEUDO, {{"getLayoutsGrupoPonto", "0"}}},
        {185, ACK, {{"insLayoutGrupoPonto", "Usx", "UU"}}},
        {186, CONTEUDO, {{"getDetalheLayoutGrupoPonto", "U"}}},
        {187, ACK, {{"embarcarLayoutGrupoPonto", "UU"}}},
        {188, ACK, {{"desembarcarLayoutGrupoPonto", "U"}}},
        {189, ACK, {{"excluirLayoutGrupoPonto", "U"}}},
        {218, CONTEUDO, {{"getLayoutGruposPontoAtual", "U"}}},
        {235, CONTEUDO, {{"embarcarGrupoPontosMulti", "Ux", "U"}}},
        {236, CONTEUDO, {{"desembarcarGrupoPontosMulti", "x", "U"}}},

        // Embedded actions (90 is shared with the keypad layouts: formatosTeclados).
        {86, CONTEUDO, {{"insAcaoEmbarcada", "Usussussussuss"}}},
        {87, CONTEUDO, {{"excluirAcaoEmbarcada", "U"}}},
        {88, CONTEUDO, {{"getAcaoEmbarcada", "0"}}},
        {89, CONTEUDO, {{"getDetalhesAcaoEmbarcada", "U"}}},
        {91, ACK, {{"desembarcarAcaoEmbarcada", "U"}}},
        {92, ACK, {{"embarcarAcaoEmbarcada", "UU"}}},
        {166, CONTEUDO, {{"insAcaoEmbarcadaQb900", "Usussh"}}},
        {167, ACK, {{"excluirAcaoEmbarcadaQb900", "U"}}},
        {168, CONTEUDO, {{"getAcaoEmbarcadaQb900", "0"}}},
        {169, CONTEUDO, {{"getAcaoEmbarcadaDetalheQb900", "U"}}},
        {170, CONTEUDO, {{"getAcaoEmbarcadaAtualQb900", "UU"}}},
        {171, ACK, {{"desembarcarLayoutAcaoEmbarcadaQb900", "U"}}},
        {172, ACK, {{"embarcarLayoutAcaoEmbarcadaQb900", "UU"}}},
        {173, ACK, {{"insLayoutAcaoEmbarcadaQb900", "Uss"}}},
        {174, ACK, {{"excluirLayoutAcaoEmbarcadaQb900", "U"}}},
        {175, CONTEUDO, {{"getLayoutAcaoEmbarcadaQb900", "0"}}},
        {176, CONTEUDO, {{"getLayoutAcaoEmbarcadaAtualQb900", "U"}}},
        {177, CONTEUDO, {{"getLayoutAcaoEmbarcadaDetalheQb900", "U"}}},

        // Ymr areas, groups, group names, layouts; 221 sends a file.
        {190, CONTEUDO, {{"getAreasYmr", "0"}}},
        {191, CONTEUDO, {{"inserirAtualizarAreaYmr", "UssdddduU"}}},
        {192, ACK, {{"excluirAreaYmr", "U"}}},
        {193, CONTEUDO, {{"getGrupoAreasYmr", "0"}}},
        {194, CONTEUDO, {{"inserirGrupoAreasYmr", "Usx", "U"}}},
        {195, CONTEUDO, {{"getAreasYmrGrupo", "U"}}},
        {196, ACK, {{"excluirGrupoAreasYmr", "U"}}},
        {197, ACK, {{"embarcarGrupoAreasYmr", "UU"}}},
        {198, ACK, {{"desembarcarGrupoAreasYmr", "U"}}},
        {210, CONTEUDO, {{"getMensagemAudioYmr", "0"}}},
        {219, CONTEUDO, {{"getPontosReferenciaEmbarcadosYmr", "0"}}},
        {221, CONTEUDO, {{"embarcarSequenciaPontosYmr", "UUU"}}},
        {226, CONTEUDO, {{"getConfigGrupoAreasYmr", "0"}}},
        {227, ACK, {{"insConfigGrupoAreasYmr", "s"}}},
        {228, CONTEUDO, {{"getLayoutsGrupoAreasYmr", "0"}}},
        {229, CONTEUDO, {{"getDetalheLayoutGrupoAreasYmr", "U"}}},
        {230, ACK, {{"excluirLayoutGrupoAreasYmr", "U"}}},
        {231, ACK, {{"insLayoutGrupoAreasYmr", "Usx", "UU"}}},
        {232, ACK, {{"embarcarLayoutGrupoAreasYmr", "UU"}}},
        {233, ACK, {{"desembarcarLayoutGrupoAreasYmr", "U"}}},
    };

    // Alert rules: the Dlv-like families delete through 18 and have no delete row.
    const QSet<quint16> acksAlertas = {147, 148, 150};
    linhas += familiaAlertas("", 17, 18, 19, 20, 21, 22, acksAlertas);
    linhas += familiaAlertas("Qb900", 147, 148, 149, 150, 151, 152, acksAlertas);
    linhas += familiaAlertas("Dlv", 275, 0, 277, 278, 279, 280, acksAlertas);
    linhas += familiaAlertas("Vuzer", 281, 0, 283, 284, 285, 286, acksAlertas);
    linhas += familiaAlertas("Horvalinta", 324, 0, 326, 327, 328, 329, acksAlertas);
    linhas += familiaAlertas("MelqurdaLight", 330, 0, 332, 333, 334, 335, acksAlertas);
    linhas += familiaAlertas("VorlakCaminhoneiro", 339, 0, 341, 342, 343, 344, acksAlertas);
    return linhas;
}

} // namespace testservice
