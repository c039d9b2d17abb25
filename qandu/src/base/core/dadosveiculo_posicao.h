#ifndef DADOSVEICULO_POSICAO_H
#define DADOSVEICULO_POSICAO_H

#include <QMetaType>
#include <QString>
#include <cstdint>

// The last position of a vehicle (table veiculo_posicao); the time is kept
// as the service sent it.
class dadosVeiculo_posicao
{
public:
    dadosVeiculo_posicao();
    dadosVeiculo_posicao(uint32_t veipveioid, const QString& veipdata, uint8_t veipvelocidade,
                         uint8_t veipignicao, uint8_t veipbloqueio, uint8_t veipbateria, double veiplatitude,
                         double veiplongitude, const QString& veippais, const QString& veipestado,
                         const QString& veipmunicipio, const QString& veiprua, const QString& veipbairro,
                         uint16_t veipnumero, uint8_t veipsatelite, uint8_t veipmemoria,
                         const QString& veipporenome, uint16_t sensor1, uint16_t sensor2, uint16_t sensor3,
                         uint16_t sensor4, uint16_t sensor5, uint16_t sensor6, uint16_t sensor7,
                         uint16_t sensor8, uint16_t sensor9, uint16_t sensor10, uint16_t sensor11,
                         uint16_t sensor12, uint16_t atuador1, uint16_t atuador2, uint16_t atuador3,
                         uint16_t atuador4, uint16_t atuador5, uint16_t atuador6, uint16_t atuador7,
                         uint16_t atuador8, uint8_t gps, const QString& veiphodometro, uint32_t veiphorimetro,
                         const QString& veiprpm, const QString& veiptemperatura1,
                         const QString& veiptemperatura2, const QString& veiptemperatura3,
                         int32_t veippontoreferencia_cod, uint32_t veippontoreferencia_dist,
                         uint16_t veippontoreferencia_graus, uint32_t veipmotoristalogin,
                         const QString& veipGps2, const QString& veipBateria2, double tempDig1, double tempDig2,
                         double tempDig3, double umidDig1, double umidDig2, double umidDig3);
    dadosVeiculo_posicao(const dadosVeiculo_posicao&) = default;
    dadosVeiculo_posicao(dadosVeiculo_posicao&&) = default;
    dadosVeiculo_posicao& operator=(const dadosVeiculo_posicao&) = default;
    dadosVeiculo_posicao& operator=(dadosVeiculo_posicao&&) = default;
    ~dadosVeiculo_posicao() = default;

    QString getClasse() const { return classe; }
    uint32_t getVeipveioid() const { return veipveioid; }
    QString getVeipdata() const { return veipdata; }
    uint8_t getVeipvelocidade() const { return veipvelocidade; }
    uint8_t getVeipignicao() const { return veipignicao; }
    uint8_t getVeipbloqueio() const { return veipbloqueio; }
    uint8_t getVeipbateria() const { return veipbateria; }
    double getVeiplatitude() const { return veiplatitude; }
    double getVeiplongitude() const { return veiplongitude; }
    QString getVeippais() const { return veippais; }
    QString getVeipestado() const { return veipestado; }
    QString getVeipmunicipio() const { return veipmunicipio; }
    QString getVeiprua() const { return veiprua; }
    QString getVeipbairro() const { return veipbairro; }
    uint16_t getVeipnumero() const { return veipnumero; }
    uint8_t getVeipsatelite() const { return veipsatelite; }
    uint8_t getVeipmemoria() const { return veipmemoria; }
    QString getVeipporenome() const { return veipporenome; }
    uint16_t getSensor1() const { return sensor1; }
    uint16_t getSensor2() const { return sensor2; }
    uint16_t getSensor3() const { return sensor3; }
    uint16_t getSensor4() const { return sensor4; }
    uint16_t getSensor5() const { return sensor5; }
    uint16_t getSensor6() const { return sensor6; }
    uint16_t getSensor7() const { return sensor7; }
    uint16_t getSensor8() const { return sensor8; }
    uint16_t getSensor9() const { return sensor9; }
    uint16_t getSensor10() const { return sensor10; }
    uint16_t getSensor11() const { return sensor11; }
    uint16_t getSensor12() const { return sensor12; }
    uint16_t getAtuador1() const { return atuador1; }
    uint16_t getAtuador2() const { return atuador2; }
    uint16_t getAtuador3() const { return atuador3; }
    uint16_t getAtuador4() const { return atuador4; }
    uint16_t getAtuador5() const { return atuador5; }
    uint16_t getAtuador6() const { return atuador6; }
    uint16_t getAtuador7() const { return atuador7; }
    uint16_t getAtuador8() const { return atuador8; }
    uint8_t getGps() const { return gps; }
    QString getVeiphodometro() const { return veiphodometro; }
    uint32_t getVeiphorimetro() const { return veiphorimetro; }
    QString getVeiprpm() const { return veiprpm; }
    QString getVeiptemperatura1() const { return veiptemperatura1; }
    QString getVeiptemperatura2() const { return veiptemperatura2; }
    QString getVeiptemperatura3() const { return veiptemperatura3; }
    int32_t getVeippontoreferencia_cod() const { return veippontoreferencia_cod; }
    uint32_t getVeippontoreferencia_dist() const { return veippontoreferencia_dist; }
    uint16_t getVeippontoreferencia_graus() const { return veippontoreferencia_graus; }
    uint32_t getVeipmotoristalogin() const { return veipmotoristalogin; }
    QString getVeipGps2() const { return veipGps2; }
    QString getVeipBateria2() const { return veipBateria2; }
    double getTempDig1() const { return tempDig1; }
    double getTempDig2() const { return tempDig2; }
    double getTempDig3() const { return tempDig3; }
    double getUmidDig1() const { return umidDig1; }
    double getUmidDig2() const { return umidDig2; }
    double getUmidDig3() const { return umidDig3; }

    uint32_t getVeioid() const { return veipveioid; }
    uint8_t getIgnicao() const { return veipignicao; }
    uint32_t getMotoristaLogin() const { return veipmotoristalogin; }

    QString classe;
    uint32_t veipveioid = 0;
    QString veipdata;
    uint8_t veipvelocidade = 0;
    uint8_t veipignicao = 0;
    uint8_t veipbloqueio = 0;
    uint8_t veipbateria = 0;
    double veiplatitude = 0.0;
    double veiplongitude = 0.0;
    QString veippais;
    QString veipestado;
    QString veipmunicipio;
    QString veiprua;
    QString veipbairro;
    uint16_t veipnumero = 0;
    uint8_t veipsatelite = 0;
    uint8_t veipmemoria = 0;
    QString veipporenome;
    uint16_t sensor1 = 0;
    uint16_t sensor2 = 0;
    uint16_t sensor3 = 0;
    uint16_t sensor4 = 0;
    uint16_t sensor5 = 0;
    uint16_t sensor6 = 0;
    uint16_t sensor7 = 0;
    uint16_t sensor8 = 0;
    uint16_t sensor9 = 0;
    uint16_t sensor10 = 0;
    uint16_t sensor11 = 0;
    uint16_t sensor12 = 0;
    uint16_t atuador1 = 0;
    uint16_t atuador2 = 0;
    uint16_t atuador3 = 0;
    uint16_t atuador4 = 0;
    uint16_t atuador5 = 0;
    uint16_t atuador6 = 0;
    uint16_t atuador7 = 0;
    uint16_t atuador8 = 0;
    uint8_t gps = 0;
    QString veiphodometro;
    uint32_t veiphorimetro = 0;
    QString veiprpm;
    QString veiptemperatura1;
    QString veiptemperatura2;
    QString veiptemperatura3;
    int32_t veippontoreferencia_cod = 0;
    uint32_t veippontoreferencia_dist = 0;
    uint16_t veippontoreferencia_graus = 0;
    uint32_t veipmotoristalogin = 0;
    QString veipGps2;
    QString veipBateria2;
    double tempDig1 = 0.0;
    double tempDig2 = 0.0;
    double tempDig3 = 0.0;
    double umidDig1 = 0.0;
    double umidDig2 = 0.0;
    double umidDig3 = 0.0;
};

Q_DECLARE_METATYPE(dadosVeiculo_posicao)

#endif // DADOSVEICULO_POSICAO_H
