// Request formats of the equipment commands, limits and sensors, keypad passwords and
// pending commands.

#include "formatos.h"

namespace testservice {

namespace {

const RespostaPadrao ACK = RespostaPadrao::AckVazio;
const RespostaPadrao CONTEUDO = RespostaPadrao::Nenhuma;

} // namespace

QList<FormatosCodigo> formatosEquipamentos()
{
    return {
        // Blocking, actuators, transmission and operations.
        {2, ACK, {{"bloquear", "U"}}},
        {3, ACK, {{"desbloquear", "U"}}},
        {7, ACK, {{"last", "U"}}},
        {9, ACK, {{"setAtuadores, setAtuador", "Ux", "uu", 256}}},
        {10, ACK, {{"pausarGprs", "U"}}},
        {11, ACK, {{"textoLivreTeclado", "Us"}}},
        {12, ACK, {{"tempoEnvioPosicoes", "UH"}}},
        // iniOperacaoDlv sends an empty fourth text.
        {50, ACK, {{"iniOperacao", "UUUs"}, {"iniOperacaoDlv", "UUU0"}}},
        {51, ACK, {{"fimOperacao", "U"}}},
        {109, ACK, {{"setTempoReportSatelital", "UU"}}},
        {154, ACK, {{"tempoEnvioPosicoesIgnDesligada", "UH"}}},
        {155, ACK, {{"tempoEnvioPosicoesPanico", "UH"}}},
        {158, ACK, {{"bloquearGradual", "U"}}},
        {266, ACK, {{"trocarRotaVeiculoOperacao", "UU"}}},
        {424, ACK, {{"pausaAutomatica", "UU"}}},

        // Limits, analyses, sensors, counters, safe mode and alarms.
        {72, ACK, {{"tempoParado", "UH"}}},
        {73, ACK, {{"tempoParadoDel", "U"}}},
        {74, ACK, {{"velMax", "Uu"}}},
        {75, ACK, {{"velMaxDel", "U"}}},
        {76, ACK, {{"atiAnaliseRef", "U"}}},
        {77, ACK, {{"desAnaliseRef", "U"}}},
        {107, ACK, {{"setSensorInibicao", "UuuH"}}},
        {131, CONTEUDO, {{"getDispositivosInibidos", "U"}}},
        {156, ACK, {{"setHorimetro", "UU"}}},
        {157, ACK, {{"setHodometro", "UU"}}},
        {159, ACK, {{"fusoHorarioKx71", "UU"}}},
        {208, ACK, {{"setVelocidadeMaximaYmr", "Uuu"}}},
        {209, ACK, {{"setTempoVelocidadeMaximaYmr", "UU"}}},
        {211, ACK, {{"setVelocidadeMinimaYmr", "Uu"}}},
        {212, ACK, {{"setTempoVelocidadeMinimaYmr", "UU"}}},
        {213, ACK, {{"disparoAudioYmr", "Uh"}}},
        {214, ACK, {{"setModoSeguroEntradas, setModoSeguroEntrada", "Ux", "uu", 256}}},
        {215, ACK, {{"setModoSeguroSaidas, setModoSeguroSaida", "Ux", "uu", 256}}},
        {223, ACK, {{"resetarEstadoAlarme", "U"}}},
        {224, ACK, {{"undoEstadoAlarme", "U"}}},
        {359, ACK, {{"fusoHorarioWrp8", "Ui"}}},

        // Keypad passwords and counter-passwords.
        {146, CONTEUDO, {{"senhaOffline", "Us"}}},
        {200, CONTEUDO, {{"getContraSenhaQb900", "Uuuus"}}},
        {201, CONTEUDO, {{"decodificaSenha", "Us"}}},
        {216, ACK, {{"exibirSenhaMotorista", "U"}}},
        {225, ACK, {{"setarSenhaCoacao", "Uh"}}},
        {319, CONTEUDO, {{"getSenhaMotoPadrao", "UU"}}},
        {360, CONTEUDO, {{"decodificaSenhaWrp8", "Us"}}},
        {369, CONTEUDO, {{"decodificaSenhaVORMDT", "Us"}}},
        {370, CONTEUDO, {{"gerarContraSenhaVORMDT", "Usuiiiiiiiiiiiii"}}},
        {431, CONTEUDO, {{"decodificaSenhaHy730", "Us"}}},
        {432, CONTEUDO, {{"gerarContraSenhaHy730", "Usuiiiiiiiiiiiii"}}},

        // Pending commands, vehicle information and special permission.
        {70, CONTEUDO, {{"cancelarComando", "LUU"}}},
        {71, CONTEUDO, {{"getComandosPendentes", "U"}}},
        {114, ACK, {{"inserirInformacao", "Uus"}}},
        {259, ACK, {{"setPermissaoEspecial", "L"}}},
    };
}

} // namespace testservice
