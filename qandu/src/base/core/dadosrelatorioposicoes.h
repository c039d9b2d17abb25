#ifndef DADOSRELATORIOPOSICOES_H
#define DADOSRELATORIOPOSICOES_H

#include <QMetaType>
#include <QString>
#include <cstdint>

// One line of a position report (table relatorio_posicoes).
class dadosRelatorioPosicoes
{
public:
    dadosRelatorioPosicoes();
    dadosRelatorioPosicoes(const QString& data, uint8_t velocidade, uint8_t ignicao, uint8_t bloqueio,
                           uint8_t bateria, double latitude, double longitude, const QString& estado,
                           const QString& municipio, const QString& rua, const QString& bairro, uint16_t numero,
                           uint8_t satelite, uint8_t memoria, uint8_t gps, uint16_t rpm,
                           const QString& ponto_referencia, uint32_t hodometro, const QString& temperatura1,
                           const QString& temperatura2, const QString& bateria2, const QString& gps2,
                           const QString& temperatura3);
    dadosRelatorioPosicoes(const dadosRelatorioPosicoes&) = default;
    dadosRelatorioPosicoes(dadosRelatorioPosicoes&&) = default;
    dadosRelatorioPosicoes& operator=(const dadosRelatorioPosicoes&) = default;
    dadosRelatorioPosicoes& operator=(dadosRelatorioPosicoes&&) = default;
    ~dadosRelatorioPosicoes() = default;

    QString getClasse() const { return classe; }
    QString getData() const { return data; }
    uint8_t getVelocidade() const { return velocidade; }
    uint8_t getIgnicao() const { return ignicao; }
    uint8_t getBloqueio() const { return bloqueio; }
    uint8_t getBateria() const { return bateria; }
    double getLatitude() const { return latitude; }
    double getLongitude() const { return longitude; }
    QString getEstado() const { return estado; }
    QString getMunicipio() const { return municipio; }
    QString getRua() const { return rua; }
    QString getBairro() const { return bairro; }
    uint16_t getNumero() const { return numero; }
    uint8_t getSatelite() const { return satelite; }
    uint8_t getMemoria() const { return memoria; }
    uint8_t getGps() const { return gps; }
    uint16_t getRpm() const { return rpm; }
    QString getPonto_referencia() const { return ponto_referencia; }
    uint32_t getHodometro() const { return hodometro; }
    QString getTemperatura1() const { return temperatura1; }
    QString getTemperatura2() const { return temperatura2; }
    QString getBateria2() const { return bateria2; }
    QString getGps2() const { return gps2; }
    QString getTemperatura3() const { return temperatura3; }

    QString classe;
    QString data;
    uint8_t velocidade = 0;
    uint8_t ignicao = 0;
    uint8_t bloqueio = 0;
    uint8_t bateria = 0;
    double latitude = 0.0;
    double longitude = 0.0;
    QString estado;
    QString municipio;
    QString rua;
    QString bairro;
    uint16_t numero = 0;
    uint8_t satelite = 0;
    uint8_t memoria = 0;
    uint8_t gps = 0;
    uint16_t rpm = 0;
    QString ponto_referencia;
    uint32_t hodometro = 0;
    QString temperatura1;
    QString temperatura2;
    QString bateria2;
    QString gps2;
    QString temperatura3;
};

Q_DECLARE_METATYPE(dadosRelatorioPosicoes)

#endif // DADOSRELATORIOPOSICOES_H
