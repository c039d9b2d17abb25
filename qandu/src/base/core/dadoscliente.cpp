#include "core/dadoscliente.h"

dadosCliente::dadosCliente()
    : classe(QStringLiteral("dadosCliente"))
{
}

dadosCliente::dadosCliente(uint32_t clioid, const QString& clinome, const QString& clitelefone,
                           const QString& cliendereco)
    : classe(QStringLiteral("dadosCliente")),
      clioid(clioid),
      clinome(clinome),
      clitelefone(clitelefone),
      cliendereco(cliendereco)
{
}
