// Lines of the --record and --events-log files and the names of the connection kinds.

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

QString linhaEventoEscrito(qint64 ms, const EventoEnviado& e)
{
    QString linha = QStringLiteral("%1 escrito %2 %3 %4").arg(ms).arg(e.conexao).arg(e.ticket).arg(e.codigo);
    if (e.codigo == quint16(TipoEventoVivo::NovaOcorrencia))
        linha += QStringLiteral(" %1 %2").arg(e.ocooid).arg(e.veioid);
    return linha;
}

QString linhaEventoRespondido(qint64 ms, const EventoEnviado& e)
{
    return QStringLiteral("%1 resposta %2 %3 %4 %5")
        .arg(ms)
        .arg(e.conexao)
        .arg(e.ticket)
        .arg(e.codigo)
        .arg(QLatin1Char(e.resposta));
}

} // namespace testservice
