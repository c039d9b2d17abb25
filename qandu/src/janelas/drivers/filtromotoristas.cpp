#include "drivers/filtromotoristas.h"

namespace filtroMotoristas {

bool noPeriodo(const QString& admissao, int periodo, const QDate& hoje)
{
    if (periodo == SemPeriodo)
        return true;
    const QDate data = QDate::fromString(admissao, QStringLiteral("yyyy-MM-dd"));
    const QDate limiteCincoAnos = hoje.addYears(-5);
    if (periodo >= MaisDeCincoAnos)
        return !data.isValid() || data <= limiteCincoAnos;
    if (!data.isValid())
        return false;
    QDate de;
    QDate ate;
    if (periodo <= 8) {
        de = hoje.addMonths(-3 * periodo);
        ate = hoje.addMonths(-3 * (periodo - 1));
    } else {
        de = hoje.addYears(-(periodo - 6));
        ate = hoje.addYears(-(periodo - 7));
    }
    return data >= de && data <= ate;
}

bool passa(const QStringList& linha, const Filtro& filtro, const QDate& hoje)
{
    if (!filtro.nome.isEmpty() && !linha.value(1).contains(filtro.nome, Qt::CaseInsensitive))
        return false;
    if (!filtro.carteira.isEmpty() && linha.value(2).simplified() != filtro.carteira)
        return false;
    if (!noPeriodo(linha.value(3), filtro.periodo, hoje))
        return false;
    if (!filtro.tipoMotorista.isEmpty() && linha.value(4).simplified() != filtro.tipoMotorista)
        return false;
    if (!filtro.filial.isEmpty() && !linha.value(6).contains(filtro.filial, Qt::CaseInsensitive))
        return false;
    return true;
}

QList<QStringList> aplicar(const QList<QStringList>& linhas, const Filtro& filtro, const QDate& hoje)
{
    QList<QStringList> r;
    for (const QStringList& linha : linhas)
        if (passa(linha, filtro, hoje))
            r << linha;
    return r;
}

} // namespace filtroMotoristas
