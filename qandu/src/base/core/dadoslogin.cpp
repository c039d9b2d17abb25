#include "core/dadoslogin.h"

dadosLogin::dadosLogin()
    : classe(QStringLiteral("dadosLogin"))
{
}

dadosLogin::dadosLogin(uint32_t logoid, const QString& loglogin, const QString& lognome,
                       const QString& logemail, const QString& logsenha, uint64_t logpermissao_visualizacao,
                       uint64_t logpermissao_comando, uint64_t logpermissao_especial)
    : classe(QStringLiteral("dadosLogin")),
      logoid(logoid),
      loglogin(loglogin),
      lognome(lognome),
      logemail(logemail),
      logsenha(logsenha),
      logpermissao_visualizacao(logpermissao_visualizacao),
      logpermissao_comando(logpermissao_comando),
      logpermissao_especial(logpermissao_especial)
{
}
