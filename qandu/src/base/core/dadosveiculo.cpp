#include "core/dadosveiculo.h"

namespace {

// "yyyy-MM-dd HH:mm:ss" as a local date-time. The usual shape is read by hand (the
// format parser costs more than the rest of the record); anything else, and a time
// the local zone shifts, goes through the format parser.
QDateTime lerDataHora(const QString& texto)
{
    static const char forma[] = "dddd-dd-dd dd:dd:dd";
    bool simples = texto.size() == 19;
    int campos[6] = {};
    for (int i = 0, campo = 0; simples && i < 19; ++i) {
        const ushort c = texto.at(i).unicode();
        if (forma[i] == 'd') {
            simples = c >= '0' && c <= '9';
            campos[campo] = campos[campo] * 10 + (c - '0');
        } else {
            simples = c == ushort(forma[i]);
            ++campo;
        }
    }
    if (simples) {
        const QDate data(campos[0], campos[1], campos[2]);
        const QTime hora(campos[3], campos[4], campos[5]);
        if (data.isValid() && hora.isValid()) {
            const QDateTime lido(data, hora);
            if (lido.isValid() && lido.date() == data && lido.time() == hora)
                return lido;
        }
    }
    return QDateTime::fromString(texto, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

// The default record carries no class name.
dadosVeiculo::dadosVeiculo()
{
}

dadosVeiculo::dadosVeiculo(uint32_t veioid, uint32_t veiclioid, const QString& veiplaca,
                           const QString& veimodelo_marca, const QString& veicor, const QString& veidescricao,
                           uint8_t porta_panico, uint8_t porta_bloqueio, uint8_t veiserial0, uint8_t veiserial1,
                           uint8_t veisensor1, uint8_t veisensor2, uint8_t veisensor3, uint8_t veisensor4,
                           uint8_t veisensor5, uint8_t veisensor6, uint8_t veisensor7, uint8_t veisensor8,
                           uint8_t veisensor9, uint8_t veisensor10, uint8_t veisensor11, uint8_t veisensor12,
                           uint8_t veiatuador1, uint8_t veiatuador2, uint8_t veiatuador3, uint8_t veiatuador4,
                           uint8_t veiatuador5, uint8_t veiatuador6, uint8_t veiatuador7, uint8_t veiatuador8,
                           uint8_t veisatelital, uint8_t veioperacao, const QString& veirota,
                           const QString& veinota1, const QString& veinota2, const QString& veidescr1,
                           const QString& veidescr2, const QString& veifrota, const QString& veigrupo,
                           uint8_t veiEquipModelo, uint8_t veicameras, uint8_t veiEquipClasse, uint8_t mpba,
                           uint8_t veiCorIcone, const QString& dtcriacao, uint32_t veiEquipClasseNova,
                           uint8_t veivideovigilancia)
    : classe(QStringLiteral("dadosVeiculo")),
      veioid(veioid),
      veiclioid(veiclioid),
      veiplaca(veiplaca),
      veimodelo_marca(veimodelo_marca),
      veicor(veicor),
      veidescricao(veidescricao),
      porta_panico(porta_panico),
      porta_bloqueio(porta_bloqueio),
      veiserial0(veiserial0),
      veiserial1(veiserial1),
      veisensor1(veisensor1),
      veisensor2(veisensor2),
      veisensor3(veisensor3),
      veisensor4(veisensor4),
      veisensor5(veisensor5),
      veisensor6(veisensor6),
      veisensor7(veisensor7),
      veisensor8(veisensor8),
      veisensor9(veisensor9),
      veisensor10(veisensor10),
      veisensor11(veisensor11),
      veisensor12(veisensor12),
      veiatuador1(veiatuador1),
      veiatuador2(veiatuador2),
      veiatuador3(veiatuador3),
      veiatuador4(veiatuador4),
      veiatuador5(veiatuador5),
      veiatuador6(veiatuador6),
      veiatuador7(veiatuador7),
      veiatuador8(veiatuador8),
      veisatelital(veisatelital),
      veioperacao(veioperacao),
      veirota(veirota),
      veinota1(veinota1),
      veinota2(veinota2),
      veidescr1(veidescr1),
      veidescr2(veidescr2),
      veifrota(veifrota),
      veigrupo(veigrupo),
      veiEquipModelo(veiEquipModelo),
      veicameras(veicameras),
      veiEquipClasse(veiEquipClasse),
      mpba(mpba),
      veiCorIcone(veiCorIcone),
      veivideovigilancia(veivideovigilancia),
      veidtcriacao(lerDataHora(dtcriacao)),
      veiEquipClasseNova(veiEquipClasseNova)
{
}
