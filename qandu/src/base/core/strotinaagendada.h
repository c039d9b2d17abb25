#ifndef STROTINAAGENDADA_H
#define STROTINAAGENDADA_H

#include <QMetaType>
#include <QString>
#include <cstdint>

// A scheduled driving-time report routine. Flags hold 0 or 1; the weekly journey is in
// seconds per day, Monday to Sunday, -1 for the weekly rest day.
struct stRotinaAgendada
{
    static constexpr int COLUNAS_ANALITICO = 28;
    static constexpr int COLUNAS_CONSOLIDADO = 15;
    static constexpr int COLUNAS_FIXAS = 37;

    int32_t grupoMotoristas = 0;
    int32_t diaInicial = 0;
    int32_t diaFinal = 0;
    uint32_t id = 0;
    int32_t tabelaFeriados = 0;
    uint8_t analiticoCsv = 0;
    uint8_t analiticoPdf = 0;
    uint8_t consolidadoCsv = 0;
    uint8_t consolidadoPdf = 0;
    uint8_t eventoCsv = 0;
    uint8_t eventoPdf = 0;
    uint8_t eventoPorMotorista = 0;
    uint8_t detalhadoCsv = 0;
    uint8_t detalhadoPdf = 0;
    int32_t diaProcessamento = 0;
    QString nome;
    int32_t jornadaSemanal[7] = {};
    uint8_t gerarAjustes = 0;
    uint8_t analiticoColCsv = 0;
    uint8_t analiticoColPdf = 0;
    uint32_t referencia = 0;       // kept unchanged by the editing dialog
    uint8_t colunasAnalitico[COLUNAS_ANALITICO] = {};
    uint8_t razaoSocial = 0;
    uint8_t cpfMotorista = 0;
    uint8_t colunasConsolidado[COLUNAS_CONSOLIDADO] = {};
    uint8_t consolidadoColPdf = 0;
    uint8_t consolidadoColCsv = 0;
    uint8_t colunasFixas[COLUNAS_FIXAS] = {};
    uint8_t assinaturaObrigatoria = 0;
    int32_t cliente = 0;
};

Q_DECLARE_METATYPE(stRotinaAgendada)

#endif // STROTINAAGENDADA_H
