#ifndef TESTSERVICE_FERIADOSROTINAS_H
#define TESTSERVICE_FERIADOSROTINAS_H

#include <QString>
#include <QVector>

namespace testservice {

// A scheduled driving-time report routine as the service keeps it: the members of the
// 367 element, in that answer's order of meaning.
struct RotinaTD
{
    quint32 id = 0;
    QString nome;
    quint32 grupo = 0;
    quint32 feriados = 0;
    quint32 diaProcessamento = 0;
    quint32 diaInicial = 0;
    quint32 diaFinal = 0;
    quint8 relatorios[4] = {};      // analytic CSV, PDF, consolidated CSV, PDF
    quint32 jornada[7] = {};        // Monday to Sunday; 0xFFFFFFFF the rest day
    quint8 evento[5] = {};          // event CSV, PDF, per driver, detailed CSV, PDF
    quint8 ajustes = 0;
    quint8 colunaPdf = 0;
    quint8 colunaCsv = 0;
    quint32 referencia = 0;
    quint8 analitico[28] = {};
    quint8 razaoSocial = 0;
    quint8 cpf = 0;
    quint8 consolidado[15] = {};
    quint8 consolidadoPdf = 0;
    quint8 consolidadoCsv = 0;
    quint8 assinatura = 0;
    quint32 cliente = 0;
    quint8 fixas[37] = {};
    quint16 idioma = 0;             // of the last 366 that stored it
};

// A report generated from a routine, as the 350 answer carries it.
struct RelatorioTD
{
    quint32 id = 0;
    QString nome;
    quint32 grupo = 0;
    char status = 'A';
    QString inicio;                 // "dd/MM/yyyy"
    QString fim;
    QString processamento;
    QString link;
    quint32 cliente = 0;
};

} // namespace testservice

#endif
