#include "core/dadosareaymr.h"

dadosAreaYmr::dadosAreaYmr()
    : classe(QStringLiteral("dadosAreaYmr"))
{
}

dadosAreaYmr::dadosAreaYmr(uint32_t areymroid, const QString& areymrnome, const QString& areymrdescricao,
                           double areymrlatitude1, double areymrlongitude1, double areymrlatitude2,
                           double areymrlongitude2, const QString& areymrlogin,
                           const QString& areymrdt_alteracao, uint8_t areymrregra, uint32_t areymrclasse)
    : classe(QStringLiteral("dadosAreaYmr")),
      areymroid(areymroid),
      areymrnome(areymrnome),
      areymrdescricao(areymrdescricao),
      areymrlogin(areymrlogin),
      areymrdt_alteracao(areymrdt_alteracao),
      areymrlatitude1(areymrlatitude1),
      areymrlongitude1(areymrlongitude1),
      areymrlatitude2(areymrlatitude2),
      areymrlongitude2(areymrlongitude2),
      areymrregra(areymrregra),
      areymrclasse(areymrclasse)
{
}
