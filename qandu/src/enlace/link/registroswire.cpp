#include "link/registroswire.h"

#include <QStringList>
#include <cstring>

#include "state/cliconf.h"

namespace registrosWire {

namespace {

size_t comprimento(const char* buffer, size_t capacidade)
{
    const void* zero = std::memchr(buffer, 0, capacidade);
    return zero ? static_cast<size_t>(static_cast<const char*>(zero) - buffer) : capacidade;
}

const QString FORMATO_NOTIFICACAO = QStringLiteral("dd-MM-yyyy HH:mm:ss");

} // namespace

QString latin1(const char* buffer, size_t capacidade)
{
    return QString::fromLatin1(buffer, static_cast<int>(comprimento(buffer, capacidade)));
}

QString utf8(const char* buffer, size_t capacidade)
{
    return QString::fromUtf8(buffer, static_cast<int>(comprimento(buffer, capacidade)));
}

void dividirEventoConf(const QString& texto, QString* eventoconf, QString* textomacro)
{
    eventoconf->clear();
    textomacro->clear();
    const int branco = texto.indexOf(QLatin1Char(' '));
    const uint16_t codigo = (branco < 0 ? texto : texto.left(branco)).toUShort();
    // In the rules of codes 56 and 57 the bar belongs to the rule text.
    if (codigo != 56 && codigo != 57) {
        const QStringList partes = texto.split(QLatin1Char('|'), Qt::KeepEmptyParts);
        *eventoconf = partes.value(0);
        if (partes.size() > 1)
            *textomacro = partes.at(1);
    }
    if (eventoconf->isEmpty())
        *eventoconf = texto;
}

// ---------------------------------------------------------------- customer

ClienteWire::ClienteWire()
{
    destino[0] = Destino(clioid);
    destino[1] = Destino(clinome);
    destino[2] = Destino(clitelefone);
    destino[3] = Destino(cliendereco);
    limpar();
}

void ClienteWire::limpar()
{
    clioid = 0;
    std::memset(clinome, 0, sizeof(clinome));
    std::memset(clitelefone, 0, sizeof(clitelefone));
    std::memset(cliendereco, 0, sizeof(cliendereco));
}

dadosCliente ClienteWire::registro(bool textosUtf8) const
{
    if (textosUtf8)
        return dadosCliente(clioid, utf8(clinome), utf8(clitelefone), utf8(cliendereco));
    return dadosCliente(clioid, latin1(clinome), latin1(clitelefone), latin1(cliendereco));
}

// ---------------------------------------------------------------- actuator type

AtuadorWire::AtuadorWire()
{
    destino[0] = Destino(atuoid);
    destino[1] = Destino(atudescricao);
    destino[2] = Destino(atutipo);
    destino[3] = Destino(atutpequipamento);
    limpar();
}

void AtuadorWire::limpar()
{
    atuoid = 0;
    std::memset(atudescricao, 0, sizeof(atudescricao));
    atutipo = 0;
    atutpequipamento = 0;
}

dadosAtuador AtuadorWire::registro() const
{
    return dadosAtuador(atuoid, latin1(atudescricao), atutipo, atutpequipamento);
}

// ---------------------------------------------------------------- vehicle

VeiculoWire::VeiculoWire(bool cargaInicial)
{
    Destino* d = destino;
    d[0] = Destino(veioid);
    d[1] = Destino(veiclioid);
    d[2] = Destino(veiplaca);
    d[3] = Destino(veimodelo_marca);
    d[4] = Destino(veicor);
    d[5] = Destino(veidescricao);
    d[6] = Destino(porta_panico);
    d[7] = Destino(porta_bloqueio);
    d[8] = Destino(veiserial0);
    d[9] = Destino(veiserial1);
    for (int i = 0; i < 8; ++i) {
        d[10 + i] = Destino(veisensor[i]);
        d[18 + i] = Destino(veiatuador[i]);
    }
    d[26] = Destino(veisatelital);
    d[27] = Destino(veioperacao);
    d[28] = Destino(veirota);
    d[29] = Destino(veinota1);
    d[30] = Destino(veinota2);
    d[31] = Destino(veidescr1);
    d[32] = Destino(veidescr2);
    d[33] = Destino(veifrota);
    d[34] = Destino(veigrupo);
    d[35] = Destino(veiEquipModelo);
    // Sensors 9 to 12 travel after the equipment model.
    for (int i = 0; i < 4; ++i)
        d[36 + i] = Destino(veisensor[8 + i]);
    d[40] = Destino(veicameras);
    d[41] = Destino(veiEquipClasse);
    d[42] = Destino(mpba);
    d[43] = Destino(veiCorIcone);
    d[44] = Destino::deTexto(veidtcriacao, cargaInicial ? sizeof(veidtcriacao) : TAM_CRIACAO_EVENTO);
    d[45] = Destino(veiEquipClasseNova);
    limpar();
}

void VeiculoWire::limpar()
{
    veioid = 0;
    veiclioid = 0;
    std::memset(veiplaca, 0, sizeof(veiplaca));
    std::memset(veimodelo_marca, 0, sizeof(veimodelo_marca));
    std::memset(veicor, 0, sizeof(veicor));
    std::memset(veidescricao, 0, sizeof(veidescricao));
    porta_panico = 0;
    porta_bloqueio = 0;
    veiserial0 = 0;
    veiserial1 = 0;
    std::memset(veisensor, 0, sizeof(veisensor));
    std::memset(veiatuador, 0, sizeof(veiatuador));
    veisatelital = 0;
    veioperacao = 0;
    std::memset(veirota, 0, sizeof(veirota));
    std::memset(veinota1, 0, sizeof(veinota1));
    std::memset(veinota2, 0, sizeof(veinota2));
    std::memset(veidescr1, 0, sizeof(veidescr1));
    std::memset(veidescr2, 0, sizeof(veidescr2));
    std::memset(veifrota, 0, sizeof(veifrota));
    std::memset(veigrupo, 0, sizeof(veigrupo));
    veiEquipModelo = 0;
    veicameras = 0;
    veiEquipClasse = 0;
    mpba = 0;
    veiCorIcone = 0;
    std::memset(veidtcriacao, 0, sizeof(veidtcriacao));
    veiEquipClasseNova = 0;
}

dadosVeiculo VeiculoWire::registro() const
{
    const uint8_t* s = veisensor;
    const uint8_t* a = veiatuador;
    return dadosVeiculo(veioid, veiclioid, latin1(veiplaca), latin1(veimodelo_marca), latin1(veicor),
                        latin1(veidescricao), porta_panico, porta_bloqueio, veiserial0, veiserial1, s[0], s[1],
                        s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11], a[0], a[1], a[2], a[3], a[4],
                        a[5], a[6], a[7], veisatelital, veioperacao, latin1(veirota), latin1(veinota1),
                        latin1(veinota2), latin1(veidescr1), latin1(veidescr2), latin1(veifrota),
                        latin1(veigrupo), veiEquipModelo, veicameras, veiEquipClasse, mpba, veiCorIcone,
                        latin1(veidtcriacao), veiEquipClasseNova, 0);
}

// ---------------------------------------------------------------- last position

PosicaoWire::PosicaoWire()
{
    Destino* d = destino;
    d[0] = Destino(veipveioid);
    d[1] = Destino(veipdata);
    d[2] = Destino(veipvelocidade);
    d[3] = Destino(veipignicao);
    d[4] = Destino(veipbloqueio);
    d[5] = Destino(veipbateria);
    d[6] = Destino(veiplatitude);
    d[7] = Destino(veiplongitude);
    d[8] = Destino(veipestado);
    d[9] = Destino(veipmunicipio);
    d[10] = Destino(veiprua);
    d[11] = Destino(veipbairro);
    d[12] = Destino(veippais);
    d[13] = Destino(veipnumero);
    d[14] = Destino(veipsatelite);
    d[15] = Destino(veipmemoria);
    d[16] = Destino(veipporenome);
    for (int i = 0; i < 4; ++i) {
        d[17 + i] = Destino(sensor[i]);
        d[21 + i] = Destino(atuador[i]);
    }
    d[25] = Destino(gps);
    d[26] = Destino(veiphodometro);
    d[27] = Destino(veiprpm);
    d[28] = Destino(veiptemperatura1);
    d[29] = Destino(veiptemperatura2);
    d[30] = Destino(veippontoreferencia_cod);
    d[31] = Destino(veippontoreferencia_dist);
    d[32] = Destino(veippontoreferencia_graus);
    // Sensors 5 to 12 and actuators 5 to 8 travel after the reference-point fields.
    for (int i = 0; i < 8; ++i)
        d[33 + i] = Destino(sensor[4 + i]);
    for (int i = 0; i < 4; ++i)
        d[41 + i] = Destino(atuador[4 + i]);
    d[45] = Destino(veiphorimetro);
    d[46] = Destino(veiptemperatura3);
    d[47] = Destino(veipmotoristalogin);
    d[48] = Destino(veipBateria2);
    d[49] = Destino(veipGps2);
    d[50] = Destino(tempDig1);
    d[51] = Destino(tempDig2);
    d[52] = Destino(tempDig3);
    d[53] = Destino(umidDig1);
    d[54] = Destino(umidDig2);
    d[55] = Destino(umidDig3);
    limpar();
}

void PosicaoWire::limpar()
{
    veipveioid = 0;
    std::memset(veipdata, 0, sizeof(veipdata));
    veipvelocidade = 0;
    veipignicao = 0;
    veipbloqueio = 0;
    veipbateria = 0;
    veiplatitude = 0.0;
    veiplongitude = 0.0;
    std::memset(veipestado, 0, sizeof(veipestado));
    std::memset(veipmunicipio, 0, sizeof(veipmunicipio));
    std::memset(veiprua, 0, sizeof(veiprua));
    std::memset(veipbairro, 0, sizeof(veipbairro));
    std::memset(veippais, 0, sizeof(veippais));
    veipnumero = 0;
    veipsatelite = 0;
    veipmemoria = 0;
    std::memset(veipporenome, 0, sizeof(veipporenome));
    std::memset(sensor, 0, sizeof(sensor));
    std::memset(atuador, 0, sizeof(atuador));
    gps = 0;
    std::memset(veiphodometro, 0, sizeof(veiphodometro));
    std::memset(veiprpm, 0, sizeof(veiprpm));
    std::memset(veiptemperatura1, 0, sizeof(veiptemperatura1));
    std::memset(veiptemperatura2, 0, sizeof(veiptemperatura2));
    veippontoreferencia_cod = 0;
    veippontoreferencia_dist = 0;
    veippontoreferencia_graus = 0;
    veiphorimetro = 0;
    std::memset(veiptemperatura3, 0, sizeof(veiptemperatura3));
    veipmotoristalogin = 0;
    std::memset(veipBateria2, 0, sizeof(veipBateria2));
    std::memset(veipGps2, 0, sizeof(veipGps2));
    tempDig1 = tempDig2 = tempDig3 = 0.0;
    umidDig1 = umidDig2 = umidDig3 = 0.0;
}

dadosVeiculo_posicao PosicaoWire::registro() const
{
    const uint16_t* s = sensor;
    const uint16_t* a = atuador;
    return dadosVeiculo_posicao(
        veipveioid, latin1(veipdata), veipvelocidade, veipignicao, veipbloqueio, veipbateria, veiplatitude,
        veiplongitude, latin1(veippais), latin1(veipestado), latin1(veipmunicipio), latin1(veiprua),
        latin1(veipbairro), veipnumero, veipsatelite, veipmemoria, latin1(veipporenome), s[0], s[1], s[2], s[3],
        s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11], a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], gps,
        latin1(veiphodometro), veiphorimetro, latin1(veiprpm), latin1(veiptemperatura1), latin1(veiptemperatura2),
        latin1(veiptemperatura3), static_cast<int32_t>(veippontoreferencia_cod), veippontoreferencia_dist,
        veippontoreferencia_graus, veipmotoristalogin, latin1(veipGps2), latin1(veipBateria2), tempDig1, tempDig2,
        tempDig3, umidDig1, umidDig2, umidDig3);
}

// ---------------------------------------------------------------- occurrence

OcorrenciaWire::OcorrenciaWire(bool cargaInicial) : parametros(cargaInicial ? 11 : 9)
{
    Destino* d = destino;
    d[0] = Destino(ocooid);
    d[1] = Destino(ocoveioid);
    d[2] = Destino(ocoeventoconf);
    d[3] = Destino(ocoevento);
    d[4] = Destino::deTexto(ocoacao, cargaInicial ? sizeof(ocoacao) : TAM_TEXTO);
    d[5] = Destino(ocodt_ocorrencia);
    if (cargaInicial) {
        d[6] = Destino(ocologinvisualizador);
        d[7] = Destino(ocodt_visualizado);
        d[8] = Destino(ocoeveoid);
        d[9] = Destino(ocovideoid);
        d[10] = Destino(ocovideostatus);
    } else {
        d[6] = Destino(ocoeveoid);
        d[7] = Destino(ocovideoid);
        d[8] = Destino(ocovideostatus);
    }
    limpar();
}

void OcorrenciaWire::limpar()
{
    ocooid = 0;
    ocoveioid = 0;
    std::memset(ocoeventoconf, 0, sizeof(ocoeventoconf));
    std::memset(ocoevento, 0, sizeof(ocoevento));
    std::memset(ocoacao, 0, sizeof(ocoacao));
    std::memset(ocodt_ocorrencia, 0, sizeof(ocodt_ocorrencia));
    std::memset(ocologinvisualizador, 0, sizeof(ocologinvisualizador));
    std::memset(ocodt_visualizado, 0, sizeof(ocodt_visualizado));
    ocoeveoid = 0;
    std::memset(ocovideoid, 0, sizeof(ocovideoid));
    ocovideostatus = 0;
}

dadosOcorrencia OcorrenciaWire::registro() const
{
    QString eventoconf;
    QString textomacro;
    dividirEventoConf(latin1(ocoeventoconf), &eventoconf, &textomacro);
    return dadosOcorrencia(ocooid, ocoveioid, eventoconf, latin1(ocoevento), latin1(ocoacao),
                           latin1(ocodt_ocorrencia), latin1(ocologinvisualizador), latin1(ocodt_visualizado),
                           ocoeveoid, textomacro, utf8(ocovideoid), ocovideostatus);
}

// ---------------------------------------------------------------- occurrence update

AtualizacaoOcorrenciaWire::AtualizacaoOcorrenciaWire()
{
    destino[0] = Destino(ocooid);
    destino[1] = Destino(status);
    destino[2] = Destino(ocoeventoconf);
    destino[3] = Destino(loginvisualizador);
    destino[4] = Destino(dt_visualizado);
    destino[5] = Destino(ocoeveoid);
    // Raw bytes: the whole buffer may be text, with no room kept for a terminator.
    destino[6] = Destino::deBytes(ocovideoid, sizeof(ocovideoid));
    destino[7] = Destino(ocovideostatus);
    limpar();
}

void AtualizacaoOcorrenciaWire::limpar()
{
    ocooid = 0;
    status = 0;
    std::memset(ocoeventoconf, 0, sizeof(ocoeventoconf));
    std::memset(loginvisualizador, 0, sizeof(loginvisualizador));
    std::memset(dt_visualizado, 0, sizeof(dt_visualizado));
    ocoeveoid = 0;
    std::memset(ocovideoid, 0, sizeof(ocovideoid));
    ocovideostatus = 0;
}

void AtualizacaoOcorrenciaWire::dividir(QString* eventoconf, QString* textomacro) const
{
    dividirEventoConf(latin1(ocoeventoconf), eventoconf, textomacro);
}

// ---------------------------------------------------------------- removals and texts

RemocaoClienteWire::RemocaoClienteWire()
{
    destino[0] = Destino(clioid);
    limpar();
}

RemocaoVeiculoWire::RemocaoVeiculoWire()
{
    destino[0] = Destino(veioid);
    destino[1] = Destino(segundoId);
    limpar();
}

TextoAvisoWire::TextoAvisoWire()
{
    destino[0] = Destino(buffer);
    limpar();
}

void TextoAvisoWire::limpar()
{
    std::memset(buffer, 0, sizeof(buffer));
}

notificacaoVorlak lerNotificacao(const QString& texto)
{
    const QStringList campos = texto.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    const auto campo = [&campos](int i) { return i < campos.size() ? campos.at(i) : QString(); };
    const int32_t id = campo(0).toInt();
    const int32_t idTipo = campo(1).toInt();
    return notificacaoVorlak(static_cast<uint32_t>(id), static_cast<uint32_t>(idTipo), campo(2), campo(3), campo(4),
                             campo(5), QString(), QString());
}

// ---------------------------------------------------------------- notice element

NotificacaoWire::NotificacaoWire()
{
    destino[0] = Destino(id);
    destino[1] = Destino(idTipo);
    destino[2] = Destino(tipo);
    destino[3] = Destino(descricao);
    destino[4] = Destino(dataHora);
    destino[5] = Destino(dataConclusao);
    destino[6] = Destino(loginConclusao);
    destino[7] = Destino(placa);
    limpar();
}

void NotificacaoWire::limpar()
{
    id = 0;
    idTipo = 0;
    std::memset(tipo, 0, sizeof(tipo));
    std::memset(descricao, 0, sizeof(descricao));
    std::memset(dataHora, 0, sizeof(dataHora));
    std::memset(dataConclusao, 0, sizeof(dataConclusao));
    std::memset(loginConclusao, 0, sizeof(loginConclusao));
    std::memset(placa, 0, sizeof(placa));
}

notificacaoVorlak NotificacaoWire::registro(cliConf* conf) const
{
    QString inicio = latin1(dataHora);
    QString conclusao = latin1(dataConclusao);
    if (conf) {
        inicio = conf->converterHorarioServidorLocal(inicio, FORMATO_NOTIFICACAO);
        conclusao = conf->converterHorarioServidorLocal(conclusao, FORMATO_NOTIFICACAO);
    }
    return notificacaoVorlak(id, idTipo, latin1(tipo), latin1(descricao), latin1(placa), inicio, conclusao,
                             latin1(loginConclusao));
}

} // namespace registrosWire
