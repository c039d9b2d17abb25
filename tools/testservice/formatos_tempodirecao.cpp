// Request formats of the driving-time rules, event types and time clock, and of the
// holiday tables, scheduled routines and generated reports.

#include "formatos.h"

namespace testservice {

namespace {

const RespostaPadrao ACK = RespostaPadrao::AckVazio;
const RespostaPadrao SO_CABECALHO = RespostaPadrao::AckSemBloco;
const RespostaPadrao CONTEUDO = RespostaPadrao::Nenhuma;

} // namespace

QList<FormatosCodigo> formatosTempoDirecao()
{
    // Action, id, name, then the rule's values: 16 with the active flag (418), 15 without.
    const QString regraComAtiva = QStringLiteral("cUs") + QString(16, QLatin1Char('U'));
    const QString regraSemAtiva = QStringLiteral("cUs") + QString(15, QLatin1Char('U'));
    // Routine: 79 elements; 24 the language (2 bytes), 28 and 74 numbers.
    const QString rotina = QStringLiteral("cUsUUUUUccccUUUUUUUcccccHcccU") + QString(45, QLatin1Char('c'))
        + QStringLiteral("Ucccc");
    return {
        // Driving-time rules, event types and time clock.
        {362, CONTEUDO, {{"getTiposTempoDirecao", "0"}}},
        {364, ACK, {{"setTipoTempoDirecaoMacroKx71", "UU"}}},
        {418, SO_CABECALHO, {{"insereRegraTempoDirecao", regraComAtiva}}},
        {419, ACK, {{"excluirRegraTempoDirecao", "cUsc"}}},
        {420, CONTEUDO, {{"getTempoDirecaoRegras", "0"}}},
        {428, CONTEUDO, {{"buscaMacroAjusteTempoDirecao", "Uss"}}},
        {429, ACK, {{"atualizaMacroAjuste, insereMacroAjuste", "UUsUUUU"}}},
        {430, ACK, {{"excluirMacroAjuste", "UUU"}}},
        {436, CONTEUDO, {{"alteraRegraTempoDirecao", regraSemAtiva}}},
        {465, CONTEUDO, {{"alteraRegraTempoDirecaoAtiva", "U"}}},

        // Holidays, routines and generated reports.
        {347, CONTEUDO, {{"getGruposFeriados", "0"}}},
        {348, CONTEUDO, {{"getFeriados", "0"}}},
        {349, SO_CABECALHO, {{"insereAtualizaGrupoFeriado", "cUsx", "Uss"}}},
        {350, CONTEUDO, {{"getRelatoriosTDgerados", "0"}}},
        {366, SO_CABECALHO, {{"inserirAtualizaRotinaAgendada", rotina}}},
        {367, CONTEUDO, {{"getRotinasAgendadas", "0"}}},
        {451, ACK, {{"logDtDownload", "U"}}},
    };
}

} // namespace testservice
