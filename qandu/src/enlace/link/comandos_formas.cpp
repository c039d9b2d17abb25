// What follows the header of each received frame, told by the handler that takes it:
// most answers are one block; these are the others.
#include "link/comandos.h"
#include "link/respostasembloco.h"

#include <iterator>

namespace {

using Forma = formaQuadro::Forma;

struct FormaDoTratador
{
    comandos::Tratador tratador;
    Forma forma;
};

// Answers that end with their header, or whose block is followed by a raw payload whose
// length is the block's number at the given index, or whose arrays have a 32-bit count.
const FormaDoTratador formasEspeciais[] = {
    {&comandos::ack_report, Forma::nada()},
    {&comandos::ack_inserirAtualizarRegraTempoDirecao, Forma::nada()},
    {&comandos::ack_atualizarRegraTempoDirecao, Forma::nada()},
    {&comandos::ack_alterarRegraTempoDirecaoAtiva, Forma::nada()},
    {&comandos::ack_insertGrupoRegraOk, Forma::nada()},
    {&comandos::ack_inserirAtualizarRotinaAgendada, Forma::nada()},
    {&comandos::ack_insereAtualizaGrupoFeriado, Forma::nada()},
    {&comandos::ack_getRelatorio2, Forma::blocoEBruto(1)},
    {&comandos::ack_getPontosArea, Forma::blocoEBruto(0)},
    {&comandos::ack_getUltimaImagem, Forma::blocoEBruto(1)},
    {&comandos::ack_listaPosImagem, Forma::blocoEBruto(0)},
    {&comandos::ack_getMapaImagem, Forma::blocoEBruto(2)},
    {&comandos::ack_getDetalheSequenciaMacroKx71, Forma::blocoEBruto(2)},
    {&comandos::ack_getDetalhesLayoutTeclado, Forma::blocoEBruto(1)},
    {&comandos::ack_getMensagensKx61, Forma::blocoEBruto(0)},
    {&comandos::ack_getMensagensZolb, Forma::blocoEBruto(0)},
    {&comandos::ack_getMensagensKx71, Forma::blocoEBruto(0)},
    {&comandos::ack_getDetalheLayoutAvl, Forma::blocoEBruto(2)},
    {&comandos::ack_getLayoutAtualAvl, Forma::blocoEBruto(2)},
    {&comandos::ack_getDetalheMotorista, Forma::blocoEBruto(14)},
    {&comandos::ack_getMacroComTipoKx71, Forma::contagem32()},
};

} // namespace

bool respostaSemBloco(uint16_t nrComando)
{
    return nrComando == 85 || nrComando == 349 || nrComando == 366 || nrComando == 418;
}

formaQuadro::Forma comandos::forma(uint8_t tipoQuadro, uint16_t nrComando) const
{
    switch (tipoQuadro) {
    case 'K':
        return Forma::umByte();
    case 'A': {
        if (nrComando >= TAM_TABELA)
            return Forma::bloco();
        const Tratador t = tabelaAck[nrComando];
        if (t == &comandos::stub_comando)
            return respostaSemBloco(nrComando) ? Forma::nada() : Forma::bloco();
        for (const FormaDoTratador& f : formasEspeciais)
            if (f.tratador == t)
                return f.forma;
        return Forma::bloco();
    }
    case 'N':
        if (nrComando < TAM_TABELA && tabelaNack[nrComando] == &comandos::stub_comando
            && respostaSemBloco(nrComando))
            return Forma::nada();
        return Forma::blocoSimples();
    case 'E':
        return Forma::blocoSimples();
    default:
        return Forma::bloco();
    }
}

bool comandos::temTratador(uint8_t tipoQuadro, uint16_t nrComando) const
{
    switch (tipoQuadro) {
    case 'K':
        return nrComando == 0;
    case 'A':
        return nrComando < TAM_TABELA && tabelaAck[nrComando] && tabelaAck[nrComando] != &comandos::stub_comando;
    case 'N':
        return nrComando < TAM_TABELA && tabelaNack[nrComando] && tabelaNack[nrComando] != &comandos::stub_comando;
    case 'E':
        return nrComando < TAM_TABELA_EVENTO && tabelaEvento[nrComando]
               && tabelaEvento[nrComando] != &comandos::stub_comando;
    default:
        return false;
    }
}
