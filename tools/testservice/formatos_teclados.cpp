// Request formats of the keypad terminals: Kx61, Zolb and AVL layouts, Kx71 macros,
// layouts and sequences, Wrp8 layouts.

#include "formatos.h"

namespace testservice {

namespace {

const RespostaPadrao ACK = RespostaPadrao::AckVazio;
const RespostaPadrao CONTEUDO = RespostaPadrao::Nenhuma;

} // namespace

QList<FormatosCodigo> formatosTeclados()
{
    // Kx61 layout: id, name, 15 messages, 15 definitions, 5 preconfigured texts.
    const QString layoutKx61 = QStringLiteral("Us") + QString(35, QLatin1Char('s'));
    return {
        // Kx61.
        {52, CONTEUDO, {{"atualizarLayoutTeclado", layoutKx61}}},
        {53, ACK, {{"excluirLayoutTeclado", "U"}}},
        {54, CONTEUDO, {{"getLayoutTeclado", "0"}}},
        {55, CONTEUDO, {{"getDetalhesLayoutTeclado", "U"}}},
        {56, ACK, {{"embarcarLayoutTeclado", "UU"}}},
        {64, CONTEUDO, {{"getLayoutAtual", "U"}}},
        {79, CONTEUDO, {{"getMensagensKx61", "0"}}},

        // Zolb.
        {90, CONTEUDO, {{"getLayoutMacroAtual, getAcaoEmbarcadaAtual", "U"}}},
        {97, CONTEUDO, {{"insLayoutMacro", "Uss"}}},
        {98, ACK, {{"excluirLayoutMacro", "U"}}},
        {99, CONTEUDO, {{"getLayoutMacro", "0"}}},
        {100, CONTEUDO, {{"getDetalhesLayoutMacro", "U"}}},
        {101, ACK, {{"embarcarLayoutMacro", "UU"}}},
        {102, ACK, {{"enviarFormularioZolb", "UUs"}}},
        {103, CONTEUDO, {{"getLayoutZolbAtual", "U"}}},
        {104, ACK, {{"desembarcarLayoutMacro", "U"}}},
        {113, CONTEUDO, {{"getMensagensZolb", "0"}}},

        // AVL.
        {115, CONTEUDO, {{"insLayoutAvl", "Usx", "s", 64}}},
        {116, ACK, {{"delLayoutAvl", "U"}}},
        {117, CONTEUDO, {{"getLayoutAvl", "0"}}},
        {118, CONTEUDO, {{"getDetalheLayoutAvl", "U"}}},
        {119, ACK, {{"embarcarLayoutAvl", "UU"}}},
        {120, ACK, {{"desembarcarLayoutAvl", "U"}}},
        {121, CONTEUDO, {{"getLayoutAtualAvl", "U"}}},
        {122, ACK, {{"enviarFormularioAvl", "Uu"}}},

        // Kx71 macros, layouts and forms.
        {132, CONTEUDO, {{"insMacroKx71 (com campos)", "Usssx", "HuHu"}, {"insMacroKx71 (sem campos)", "Usss"}}},
        {133, CONTEUDO, {{"delMacroKx71", "U"}}},
        {135, CONTEUDO, {{"getDetalheMacroKx71", "U"}}},
        {136, CONTEUDO, {{"insLayoutKx71", "Usx", "UsuUHuUu"}}},
        {137, ACK, {{"delLayoutKx71", "U"}}},
        {138, CONTEUDO, {{"getLayoutKx71", "0"}}},
        {139, CONTEUDO, {{"getDetalheLayoutKx71", "U"}}},
        {140, ACK, {{"embarcarLayoutKx71", "UU"}}},
        {141, ACK, {{"desembarcarLayoutKx71", "U"}}},
        {142, CONTEUDO, {{"getLayoutAtualKx71", "U"}}},
        {143, ACK, {{"enviarFormularioMacroKx71", "UUUs"}}},
        {153, CONTEUDO, {{"getMensagensKx71", "0"}}},
        {165, CONTEUDO, {{"getMacroKx71Atual", "UU"}}},
        {363, CONTEUDO, {{"getMacroKx71", "0"}}},
        {458, CONTEUDO, {{"blockLayoutKx71", "Uc"}}},

        // Kx71 macro sequences (220: the file follows the frame).
        {220, CONTEUDO, {{"uploadSequenciaMacroKx71", "Ux", "U"}}},
        {261, CONTEUDO, {{"getSequenciaMacroKx71", "0"}}},
        {262, CONTEUDO, {{"getDetalheSequenciaMacroKx71", "U"}}},
        {263, ACK, {{"excluirSequenciaMacroKx71", "U"}}},
        {264, CONTEUDO, {{"embarcarSequenciaMacroKx71", "Ux", "U"}}},
        {265, CONTEUDO, {{"desembarcarSequenciaMacroKx71", "x", "U"}}},
        {269, ACK, {{"iniOperacaoSequenciamentoMacroKx71", "UUU"}}},

        // Wrp8.
        {352, CONTEUDO, {{"atualizarTecladoWrp8", "Uss"}}},
        {353, CONTEUDO, {{"getLayoutWrp8", "0"}}},
        {354, CONTEUDO, {{"getDetalhesLayoutWrp8", "U"}}},
        {355, CONTEUDO, {{"excluirLayoutTecladoWrp8", "U"}}},
        {356, CONTEUDO, {{"buscarVeiculosEmbarcadosWrp8", "U"}}},
        {357, ACK, {{"embarcarTecladoWrp8", "UU"}}},
        {358, ACK, {{"desembarcarLayoutWrp8", "U"}}},
        {361, CONTEUDO, {{"getLayoutAtualWrp8", "U"}}},
    };
}

} // namespace testservice
