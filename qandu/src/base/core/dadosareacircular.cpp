#include "core/dadosareacircular.h"

dadosAreaCircular::dadosAreaCircular()
{
}

dadosAreaCircular::dadosAreaCircular(uint32_t id_area, const QString& nome, const QString& descricao,
                                     double latitude, double longitude, double raio, const QString& login,
                                     const QString& data_alteracao, uint32_t regra, uint32_t classe)
    : id_area(id_area),
      nome(nome),
      descricao(descricao),
      latitude(latitude),
      longitude(longitude),
      raio(raio),
      login(login),
      data_alteracao(data_alteracao),
      regra(regra),
      classe(classe)
{
}

dadosAreaCircular::~dadosAreaCircular()
{
}
