#ifndef TABELAMONITOR_PAINEIS_H
#define TABELAMONITOR_PAINEIS_H

#include <QList>
#include <QStringList>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QTableWidget;

// Widgets of the driving-time report panels; null when the report has none of them.
struct PaineisJornada
{
    bool presentes = false;
    QCheckBox* gerarAjustes = nullptr;
    QCheckBox* assinatura = nullptr;
    QCheckBox* razaoSocial = nullptr;
    QCheckBox* cpfMotorista = nullptr;
    QComboBox* feriados = nullptr;
    QTableWidget* semana = nullptr;
    QList<QCheckBox*> colunas;   // the 13 optional columns, in their order
};

// Exchanges values 2 and 3 of reports 47 and 48 and appends the panels' values.
void lerPaineisJornada(uint32_t reloid, bool gerenciadora, const PaineisJornada& p, QStringList* valores);

#endif
