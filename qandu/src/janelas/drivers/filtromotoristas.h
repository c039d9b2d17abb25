#ifndef FILTROMOTORISTAS_H
#define FILTROMOTORISTAS_H

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// Filters of the driver embark windows over the rows of the driver-list answer
// (0 id, 1 name, 2 licence type, 3 hiring date "yyyy-MM-dd", 4 driver type, 6 branch).
namespace filtroMotoristas {

// Items of the hiring-period combo, index 0 being "Selecione...".
enum PeriodoContratacao { SemPeriodo = 0, MaisDeCincoAnos = 12 };

struct Filtro
{
    QString nome;            // contained, case aside; empty: any
    QString filial;          // contained, case aside; empty: any
    QString carteira;        // whole text; empty: any
    QString tipoMotorista;   // whole text; empty: any
    int periodo = SemPeriodo;
};

// Whether a hiring date lies in the band of a hiring-period index, counted back from hoje.
// Bands are inclusive at both ends, so a date on a boundary lies in two bands. A date that
// does not parse counts as earlier than every date.
bool noPeriodo(const QString& admissao, int periodo, const QDate& hoje);

bool passa(const QStringList& linha, const Filtro& filtro, const QDate& hoje);

// The rows that pass, in their order.
QList<QStringList> aplicar(const QList<QStringList>& linhas, const Filtro& filtro, const QDate& hoje);

} // namespace filtroMotoristas

#endif // FILTROMOTORISTAS_H
