// Request formats of the reports and report material, the spoken route guidance and
// phrases, and the embedded routes.

#include "formatos.h"

namespace testservice {

namespace {

const RespostaPadrao ACK = RespostaPadrao::AckVazio;
const RespostaPadrao CONTEUDO = RespostaPadrao::Nenhuma;

// The generic report by its rule: "UUu", one text per report value (none to 24),
// then "Usss".
QList<FormatoPedido> formatosRelatorio2()
{
    QList<FormatoPedido> variantes;
    for (int n = 0; n <= 24; ++n)
        variantes << FormatoPedido(QStringLiteral("getRelatorio2 (%1 valores)").arg(n),
                                   QStringLiteral("UUu") + QString(n, QLatin1Char('s')) + QStringLiteral("Usss"));
    return variantes;
}

} // namespace

QList<FormatosCodigo> formatosRelatorios()
{
    return {
        // Reports and report material.
        {15, CONTEUDO, {{"relatorioPosicoes", "Ussh"}}},
        {78, CONTEUDO, {{"relatorioMensagens", "Uhss"}}},
        {80, CONTEUDO, {{"relatorioOperacao", "Uhss"}}},
        {81, CONTEUDO, {{"relatorioLoginOnline", "0"}}},
        {82, CONTEUDO, {{"getGrupoAtual", "U"}}},
        {106, CONTEUDO, {{"getMapaEndereco", "sssUs"}}},
        {124, CONTEUDO, formatosRelatorio2()},
        {144, CONTEUDO, {{"getUltimaImagem", "UU"}}},
        {145, CONTEUDO, {{"requisitarImagem", "UUuuuuu"}}},
        {163, CONTEUDO, {{"getListaPosImagem", "UssU"}}},
        {386, CONTEUDO, {{"getMapaImagem", "ddLUUs"}}},

        // Spoken route guidance and phrases.
        {378, CONTEUDO, {{"iuGrupoRotograma", "UUsU"}}},
        {379, CONTEUDO, {{"iuGrupoRotograma", "UUsU"}}},
        {382, ACK, {{"embarqueLayoutRotograma", "Ux", "U"}}},
        {383, ACK, {{"embarqueLayoutRotograma", "Ux", "U"}}},
        {394, CONTEUDO, {{"getInfoSemParametro", "0"}}},
        {395, CONTEUDO, {{"getInfoSemParametro", "0"}}},
        {396, ACK, {{"setAcoesRotograma", "UUUUUUUUUUc"}}},
        {397, CONTEUDO, {{"iuLayoutRotograma", "Us"}}},
        {398, ACK, {{"iuLayoutRotograma", "Us"}}},
        {399, CONTEUDO, {{"getInfoSemParametro", "0"}}},
        {414, CONTEUDO, {{"getInfoSemParametro", "0"}}},
        {415, ACK, {{"associarPontoAreaGrupoRotograma", "UUUUUx", "U"}}},
        {446, CONTEUDO, {{"carregaFrases", "s"}}},
        {447, ACK, {{"atualizaFrases", "Usss"}}},
        {448, ACK, {{"apagaFrases", "U"}}},
        {452, CONTEUDO, {{"getAreaSetas", "Uu"}}},
        {453, ACK, {{"inserirAtualizarSeta", "UUUx", "UuuUUUUUuddddd"}}},
        {454, CONTEUDO, {{"getRotogramaEmbarque", "U"}}},
        {455, CONTEUDO, {{"autenticacaoAreaSetas", "0"}}},
        {459, CONTEUDO, {{"getLayoutRotograma", "UU"}}},

        // Embedded routes.
        {460, CONTEUDO, {{"getRotasEmbarcadas", "U"}}},
        {461, CONTEUDO, {{"delRotasEmbarcadas", "U"}}},
        {462, CONTEUDO, {{"setRotasEmbarcadas", "UsUuu"}}},
        {463, CONTEUDO, {{"embarcarRota", "Ux", "U"}}},
        {464, CONTEUDO, {{"desembarcarRota", "Ux", "U"}}},
    };
}

} // namespace testservice
