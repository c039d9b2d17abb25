// Lines of the --record file and the names of the connection kinds.

#include "testservice.h"

namespace testservice {

QString nomeConexao(TipoConexao tipo)
{
    switch (tipo) {
    case TipoConexao::Principal:
        return QStringLiteral("principal");
    case TipoConexao::Eventos:
        return QStringLiteral("eventos");
    case TipoConexao::Report:
        return QStringLiteral("report");
    case TipoConexao::Desconhecida:
        break;
    }
    return QStringLiteral("desconhecida");
}

QString linhaGravacao(const Quadro& quadro)
{
    return nomeConexao(quadro.tipoConexao) + QLatin1Char(' ') + QString::fromLatin1(quadro.bruto.toHex(' '));
}

} // namespace testservice
