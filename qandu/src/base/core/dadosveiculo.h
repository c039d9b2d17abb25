#ifndef DADOSVEICULO_H
#define DADOSVEICULO_H

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <cstdint>

// A vehicle as cached (table veiculo).
class dadosVeiculo
{
public:
    dadosVeiculo();
    dadosVeiculo(uint32_t veioid, uint32_t veiclioid, const QString& veiplaca, const QString& veimodelo_marca,
                 const QString& veicor, const QString& veidescricao, uint8_t porta_panico,
                 uint8_t porta_bloqueio, uint8_t veiserial0, uint8_t veiserial1, uint8_t veisensor1,
                 uint8_t veisensor2, uint8_t veisensor3, uint8_t veisensor4, uint8_t veisensor5,
                 uint8_t veisensor6, uint8_t veisensor7, uint8_t veisensor8, uint8_t veisensor9,
                 uint8_t veisensor10, uint8_t veisensor11, uint8_t veisensor12, uint8_t veiatuador1,
                 uint8_t veiatuador2, uint8_t veiatuador3, uint8_t veiatuador4, uint8_t veiatuador5,
                 uint8_t veiatuador6, uint8_t veiatuador7, uint8_t veiatuador8, uint8_t veisatelital,
                 uint8_t veioperacao, const QString& veirota, const QString& veinota1, const QString& veinota2,
                 const QString& veidescr1, const QString& veidescr2, const QString& veifrota,
                 const QString& veigrupo, uint8_t veiEquipModelo, uint8_t veicameras, uint8_t veiEquipClasse,
                 uint8_t mpba, uint8_t veiCorIcone, const QString& dtcriacao, uint32_t veiEquipClasseNova,
                 uint8_t veivideovigilancia);
    dadosVeiculo(const dadosVeiculo&) = default;
    dadosVeiculo(dadosVeiculo&&) = default;
    dadosVeiculo& operator=(const dadosVeiculo&) = default;
    dadosVeiculo& operator=(dadosVeiculo&&) = default;
    ~dadosVeiculo() = default;

    QString getClasse() const { return classe; }
    uint32_t getVeioid() const { return veioid; }
    uint32_t getVeiclioid() const { return veiclioid; }
    QString getVeiplaca() const { return veiplaca; }
    QString getVeimodelo_marca() const { return veimodelo_marca; }
    QString getVeicor() const { return veicor; }
    QString getVeidescricao() const { return veidescricao; }
    uint8_t getPorta_panico() const { return porta_panico; }
    uint8_t getPorta_bloqueio() const { return porta_bloqueio; }
    uint8_t getVeiserial0() const { return veiserial0; }
    uint8_t getVeiserial1() const { return veiserial1; }
    uint8_t getVeisensor1() const { return veisensor1; }
    uint8_t getVeisensor2() const { return veisensor2; }
    uint8_t getVeisensor3() const { return veisensor3; }
    uint8_t getVeisensor4() const { return veisensor4; }
    uint8_t getVeisensor5() const { return veisensor5; }
    uint8_t getVeisensor6() const { return veisensor6; }
    uint8_t getVeisensor7() const { return veisensor7; }
    uint8_t getVeisensor8() const { return veisensor8; }
    uint8_t getVeisensor9() const { return veisensor9; }
    uint8_t getVeisensor10() const { return veisensor10; }
    uint8_t getVeisensor11() const { return veisensor11; }
    uint8_t getVeisensor12() const { return veisensor12; }
    uint8_t getVeiatuador1() const { return veiatuador1; }
    uint8_t getVeiatuador2() const { return veiatuador2; }
    uint8_t getVeiatuador3() const { return veiatuador3; }
    uint8_t getVeiatuador4() const { return veiatuador4; }
    uint8_t getVeiatuador5() const { return veiatuador5; }
    uint8_t getVeiatuador6() const { return veiatuador6; }
    uint8_t getVeiatuador7() const { return veiatuador7; }
    uint8_t getVeiatuador8() const { return veiatuador8; }
    uint8_t getVeisatelital() const { return veisatelital; }
    uint8_t getVeioperacao() const { return veioperacao; }
    QString getVeirota() const { return veirota; }
    QString getVeinota1() const { return veinota1; }
    QString getVeinota2() const { return veinota2; }
    QString getVeidescr1() const { return veidescr1; }
    QString getVeidescr2() const { return veidescr2; }
    QString getVeifrota() const { return veifrota; }
    QString getVeigrupo() const { return veigrupo; }
    uint8_t getVeiEquipModelo() const { return veiEquipModelo; }
    uint8_t getVeicameras() const { return veicameras; }
    uint8_t getVeiEquipClasse() const { return veiEquipClasse; }
    uint8_t getMpba() const { return mpba; }
    uint8_t getVeiCorIcone() const { return veiCorIcone; }
    uint8_t getVeivideovigilancia() const { return veivideovigilancia; }
    QDateTime getVeidtcriacao() const { return veidtcriacao; }
    uint32_t getVeiEquipClasseNova() const { return veiEquipClasseNova; }

    QString getPlaca() const { return veiplaca; }
    uint8_t getSerial0() const { return veiserial0; }
    uint8_t getSerial1() const { return veiserial1; }
    uint8_t getEquipModelo() const { return veiEquipModelo; }
    uint8_t getEquipClasse() const { return veiEquipClasse; }

    QString classe;
    uint32_t veioid = 0;
    uint32_t veiclioid = 0;
    QString veiplaca;
    QString veimodelo_marca;
    QString veicor;
    QString veidescricao;
    uint8_t porta_panico = 0;
    uint8_t porta_bloqueio = 0;
    uint8_t veiserial0 = 0;
    uint8_t veiserial1 = 0;
    uint8_t veisensor1 = 0;
    uint8_t veisensor2 = 0;
    uint8_t veisensor3 = 0;
    uint8_t veisensor4 = 0;
    uint8_t veisensor5 = 0;
    uint8_t veisensor6 = 0;
    uint8_t veisensor7 = 0;
    uint8_t veisensor8 = 0;
    uint8_t veisensor9 = 0;
    uint8_t veisensor10 = 0;
    uint8_t veisensor11 = 0;
    uint8_t veisensor12 = 0;
    uint8_t veiatuador1 = 0;
    uint8_t veiatuador2 = 0;
    uint8_t veiatuador3 = 0;
    uint8_t veiatuador4 = 0;
    uint8_t veiatuador5 = 0;
    uint8_t veiatuador6 = 0;
    uint8_t veiatuador7 = 0;
    uint8_t veiatuador8 = 0;
    uint8_t veisatelital = 0;
    uint8_t veioperacao = 0;
    QString veirota;
    QString veinota1;
    QString veinota2;
    QString veidescr1;
    QString veidescr2;
    QString veifrota;
    QString veigrupo;
    uint8_t veiEquipModelo = 0;
    uint8_t veicameras = 0;
    uint8_t veiEquipClasse = 0;
    uint8_t mpba = 0;
    uint8_t veiCorIcone = 0;
    uint8_t veivideovigilancia = 0;
    QDateTime veidtcriacao;
    uint32_t veiEquipClasseNova = 0;
};

Q_DECLARE_METATYPE(dadosVeiculo)

#endif // DADOSVEICULO_H
