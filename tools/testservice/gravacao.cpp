// Lines of the --record file.

#include "testservice.h"

namespace testservice {

QString linhaGravacao(const Quadro& quadro)
{
    QString tipo;
    switch (quadro.tipoConexao) {
    case TipoConexao::Principal:
        tipo = QStringLiteral("principal");
        break;
    case TipoConexao::Eventos:
        tipo = QStringLiteral("eventos");
        break;
    case TipoConexao::Report:
        tipo = QStringLiteral("report");
        break;
    case TipoConexao::Desconhecida:
        tipo = QStringLiteral("desconhecida");
        break;
    }
    return tipo + QLatin1Char(' ') + QString::fromLatin1(quadro.bruto.toHex(' '));
}

} // namespace testservice
