#include "core/dadosocorrencia.h"

dadosOcorrencia::dadosOcorrencia()
    : classe(QStringLiteral("dadosOcorrencia"))
{
}

dadosOcorrencia::dadosOcorrencia(uint64_t ocooid, uint32_t ocoveioid, const QString& ocoeventoconf,
                                 const QString& ocoevento, const QString& ocoacao,
                                 const QString& ocodt_ocorrencia, const QString& ocologinvisualizador,
                                 const QString& ocodt_visualizado, uint32_t ocoeveoid,
                                 const QString& ocotextomacro, const QString& ocovideoid,
                                 uint32_t ocovideostatus)
    : classe(QStringLiteral("dadosOcorrencia")),
      ocooid(ocooid),
      ocoveioid(ocoveioid),
      ocoeventoconf(ocoeventoconf),
      ocoevento(ocoevento),
      ocoacao(ocoacao),
      ocodt_ocorrencia(ocodt_ocorrencia),
      ocologinvisualizador(ocologinvisualizador),
      ocodt_visualizado(ocodt_visualizado),
      ocoeveoid(ocoeveoid),
      ocotextomacro(ocotextomacro),
      ocovideoid(ocovideoid),
      ocovideostatus(ocovideostatus)
{
}
