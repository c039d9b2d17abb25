// Equipment predicates of the fleet and of one vehicle, and the check that an alert
// rule fits a vehicle's devices.
#include "state/cliconf.h"


#include "cache/dados.h"
#include "core/sdebug.h"

namespace {

// Codes of the items of a rule text, in order; one or two trailing tokens are ignored.
QList<uint32_t> codigosItens(const QString& texto)
{
    const QStringList tokens = texto.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    QList<uint32_t> codigos;
    for (int i = 0; tokens.size() - i > 2; i += 3)
        codigos.append(tokens.at(i).toUInt());
    return codigos;
}

// Fields are 8 bits wide: a code above 255 never matches.
bool serialTem(const dadosVeiculo& v, uint32_t codigo)
{
    return v.veiserial0 == codigo || v.veiserial1 == codigo;
}

bool serialTemAlgum(const dadosVeiculo& v, std::initializer_list<uint32_t> codigos)
{
    for (uint32_t c : codigos)
        if (serialTem(v, c))
            return true;
    return false;
}

bool atuadorTem(const dadosVeiculo& v, uint32_t codigo)
{
    const uint8_t portas[] = {v.veiatuador1, v.veiatuador2, v.veiatuador3, v.veiatuador4,
                              v.veiatuador5, v.veiatuador6, v.veiatuador7, v.veiatuador8};
    for (uint8_t p : portas)
        if (p == codigo)
            return true;
    return false;
}

// Sensor inputs 1 to quantidade.
bool sensorTem(const dadosVeiculo& v, uint32_t codigo, int quantidade)
{
    const uint8_t entradas[] = {v.veisensor1, v.veisensor2, v.veisensor3,  v.veisensor4,
                                v.veisensor5, v.veisensor6, v.veisensor7,  v.veisensor8,
                                v.veisensor9, v.veisensor10, v.veisensor11, v.veisensor12};
    for (int i = 0; i < quantidade && i < 12; ++i)
        if (entradas[i] == codigo)
            return true;
    return false;
}

bool atuadorCabe(const dadosVeiculo& v, uint32_t codigo)
{
    return codigo == 234 || codigo == 517 || atuadorTem(v, codigo);
}

bool condicaoCabe(const dadosVeiculo& v, uint32_t codigo, char tipo)
{
    switch (tipo) {
    case 'E':
        return codigo == 234 || codigo == 517 || sensorTem(v, codigo, 12)
               || (codigo == 541 && serialTem(v, 224));
    case 'M':
        return (codigo == 508 && serialTem(v, 235)) || (codigo == 531 && serialTem(v, 238))
               || (codigo == 537 && serialTem(v, 224)) || (codigo == 673 && serialTem(v, 203));
    case 'O':
        if (codigo != 665)
            return true;
        switch (v.veiEquipModelo) {
        case 22: case 13: case 15: case 18: case 8: case 6: case 3: case 14:
            return true;
        default:
            return false;
        }
    case 'S':
        return atuadorCabe(v, codigo);
    default:
        return true;
    }
}

bool acaoCabe(const dadosVeiculo& v, uint32_t codigo, char tipo)
{
    if (tipo == 'S')
        return atuadorCabe(v, codigo);
    if (codigo == 514)
        return serialTemAlgum(v, {235, 236, 238, 239, 224, 202, 203});
    return true;
}

} // namespace

// ---------------------------------------------------------------- fleet predicates

bool cliConf::isQb()
{
    SDEBUG(8, " %s\n", "isQb()");
    return bd && bd->isQb();
}

bool cliConf::isQb900()
{
    SDEBUG(8, " %s\n", "isQb900()");
    return bd && bd->isQb900();
}

bool cliConf::isQb850()
{
    SDEBUG(8, " %s\n", "isQb850()");
    return bd && bd->isQb850();
}

bool cliConf::isQb990()
{
    SDEBUG(8, " %s\n", "isQb990()");
    return bd && bd->isQb990();
}

bool cliConf::isFennCarga()
{
    SDEBUG(8, " %s\n", "isFennCarga()");
    return bd && bd->isFennCarga();
}

bool cliConf::isHy730()
{
    SDEBUG(8, " %s\n", "isHy730()");
    return bd && bd->isHy730();
}

bool cliConf::isDlvGSM()
{
    SDEBUG(8, " %s\n", "isDlvGSM()");
    return bd && bd->isDlvGSM();
}

bool cliConf::isVuzer()
{
    SDEBUG(8, " %s\n", "isVuzer()");
    return bd && bd->isVuzer();
}

bool cliConf::isHorvalinta()
{
    SDEBUG(8, " %s\n", "isHorvalinta()");
    return bd && bd->isHorvalinta();
}

bool cliConf::isMelqurdaLight()
{
    SDEBUG(8, " %s\n", "isMelqurdaLight()");
    return bd && bd->isMelqurdaLight();
}

bool cliConf::isVorlakCaminhoneiro()
{
    SDEBUG(8, " %s\n", "isVorlakCaminhoneiro()");
    return bd && bd->isVorlakCaminhoneiro();
}

bool cliConf::temTecladoWrp8()
{
    SDEBUG(8, " %s\n", "temTecladoWrp8()");
    return bd && bd->temTecladoWrp8();
}

bool cliConf::isHesk()
{
    return bd && bd->isHesk();
}

bool cliConf::isVeiculoVideovigilancia(uint32_t veioid)
{
    return bd && bd->isVeiculoVideovigilancia(static_cast<int>(veioid));
}

// ---------------------------------------------------------------- devices of one vehicle

bool cliConf::isPortaPanicoBloqueio(uint32_t veioid, uint16_t codigo)
{
    return serialTem(getVeiculo(veioid), codigo);
}

bool cliConf::isPortaAtuador(uint32_t veioid, uint16_t codigo)
{
    return atuadorTem(getVeiculo(veioid), codigo);
}

bool cliConf::isPortaSensor(uint32_t veioid, uint16_t codigo)
{
    // Inputs 9 to 12 take no commands.
    return sensorTem(getVeiculo(veioid), codigo, 8);
}

bool cliConf::validarEventoVeiculo(uint32_t veioid, uint32_t eveoid, bool checarEventos, bool checarAcoes)
{
    const dadosVeiculo veiculo = getVeiculo(veioid);
    const dadosEvento evento = getEvento(eveoid);

    // The list entry's own letter decides, not the letter written in the text.
    auto tipo = [this](uint32_t codigo) {
        return static_cast<char>(getAtuador(static_cast<uint16_t>(codigo)).atutipo);
    };

    if (checarEventos) {
        for (uint32_t codigo : codigosItens(evento.eveevento))
            if (!condicaoCabe(veiculo, codigo, tipo(codigo)))
                return false;
    }
    const QList<uint32_t> acoes = codigosItens(evento.eveacao);
    if (checarAcoes) {
        for (uint32_t codigo : acoes)
            if (!acaoCabe(veiculo, codigo, tipo(codigo)))
                return false;
    }
    // Satellite actions need a satellite link.
    for (uint32_t codigo : acoes)
        if ((codigo == 528 || codigo == 529) && (veiculo.veisatelital == 0 || veiculo.veiEquipClasse == 130))
            return false;
    return true;
}

// ---------------------------------------------------------------- panic, inhibited devices, drivers

bool cliConf::emPanico(uint32_t veioid)
{
    if (!bd)
        return false;
    const bool panico = bd->emPanico(veioid);
    mostrarErroBd();
    return panico;
}

void cliConf::getDispositivosInibidos(uint32_t atgoid)
{
    emit sigGetDispositivosInibidos(this, atgoid);
}

QStringList cliConf::validaMotorista(const QString& moto_doc, const QString& mototp_doc, uint32_t motologin,
                                     uint32_t motoid, uint32_t filioid)
{
    if (!bd)
        return QStringList();
    return bd->validaMotorista(moto_doc, mototp_doc, motologin, motoid, filioid);
}
