#include "core/dadosrelatorioposicoes.h"

dadosRelatorioPosicoes::dadosRelatorioPosicoes()
    : classe(QStringLiteral("dadosRelatorioPosicoes"))
{
}

dadosRelatorioPosicoes::dadosRelatorioPosicoes(const QString& data, uint8_t velocidade, uint8_t ignicao,
                                               uint8_t bloqueio, uint8_t bateria, double latitude,
                                               double longitude, const QString& estado,
                                               const QString& municipio, const QString& rua,
                                               const QString& bairro, uint16_t numero, uint8_t satelite,
                                               uint8_t memoria, uint8_t gps, uint16_t rpm,
                                               const QString& ponto_referencia, uint32_t hodometro,
                                               const QString& temperatura1, const QString& temperatura2,
                                               const QString& bateria2, const QString& gps2,
                                               const QString& temperatura3)
    : classe(QStringLiteral("dadosRelatorioPosicoes")),
      data(data),
      velocidade(velocidade),
      ignicao(ignicao),
      bloqueio(bloqueio),
      bateria(bateria),
      latitude(latitude),
      longitude(longitude),
      estado(estado),
      municipio(municipio),
      rua(rua),
      bairro(bairro),
      numero(numero),
      satelite(satelite),
      memoria(memoria),
      gps(gps),
      rpm(rpm),
      ponto_referencia(ponto_referencia),
      hodometro(hodometro),
      temperatura1(temperatura1),
      temperatura2(temperatura2),
      bateria2(bateria2),
      gps2(gps2),
      temperatura3(temperatura3)
{
}
