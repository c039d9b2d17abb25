#include "core/dadospontoreferencia.h"

dadosPontoReferencia::dadosPontoReferencia()
    : classe(QStringLiteral("dadosPontoReferencia"))
{
}

dadosPontoReferencia::dadosPontoReferencia(uint32_t poreoid, uint32_t poreid_embarcado, const QString& porenome,
                                           const QString& poredescricao, double porelatitude1,
                                           double porelongitude1, double porelatitude2, double porelongitude2,
                                           const QString& poreacao, uint8_t poreembarcado,
                                           const QString& porelogin, uint32_t porejafoiembarcado)
    : classe(QStringLiteral("dadosPontoReferencia")),
      poreoid(poreoid),
      poreid_embarcado(poreid_embarcado),
      porenome(porenome),
      poredescricao(poredescricao),
      porelatitude1(porelatitude1),
      porelongitude1(porelongitude1),
      porelatitude2(porelatitude2),
      porelongitude2(porelongitude2),
      poreacao(poreacao),
      poreembarcado(poreembarcado),
      porelogin(porelogin),
      porejafoiembarcado(porejafoiembarcado)
{
}
