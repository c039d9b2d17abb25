// Request operations of the holiday tables, the scheduled driving-time report routines
// and the reports generated from them.
#include "link/tcpclient.h"

#include "state/cliconf.h"
#include "core/regiaoidioma.h"

void tcpClient::getGruposFeriados(QObject* solicitante)
{
    enviarComando(solicitante, 347, QVariant(), "0", {0, 0});
}

void tcpClient::getFeriados(QObject* solicitante)
{
    enviarComando(solicitante, 348, QVariant(), "0", {0, 0});
}

void tcpClient::insereAtualizaGrupoFeriado(QObject* solicitante, int acao, int id, QString nome,
                                           QList<stFeriado>* feriados)
{
    SDEBUG_TCP(16, " %s\n", "> insereAtualizaGrupoFeriado()");
    // The whole table at once; no list (a deletion) is an array of no holiday.
    QByteArray array(TAM_BUFFER, '\0');
    uint8_t* buffer = reinterpret_cast<uint8_t*>(array.data());
    array_begin(buffer, static_cast<size_t>(array.size()));
    if (feriados) {
        for (const stFeriado& f : *feriados)
            array_add("Uss", {f.id, 0, f.nome.toLatin1(), 1, f.data.toString(QStringLiteral("yyyy-MM-dd")).toLatin1(),
                              2});
    }
    const int tamanho = array_end();
    if (tamanho < 0) {
        SDEBUG_TCP(16, " %s\n", SDEBUG_TXT(QStringLiteral("tabela de feriados grande demais para um quadro")));
        recusarComando(solicitante, 349, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, 349, QVariant(acao), "cUsx",
                  {static_cast<uint8_t>(acao), 0, id, 1, nome.toLatin1(), 2, static_cast<const uint8_t*>(buffer), 3,
                   tamanho});
}

void tcpClient::getRelatoriosTDgerados(QObject* solicitante)
{
    enviarComando(solicitante, 350, QVariant(), "0", {0, 0});
}

void tcpClient::inserirAtualizaRotinaAgendada(QObject* solicitante, int acao, stRotinaAgendada* rotina)
{
    if (!rotina) {
        SDEBUG_TCP(16, " inserirAtualizaRotinaAgendada: %s\n",
                   SDEBUG_TXT(QStringLiteral("rotina nula, nada enviado")));
        return;
    }
    const stRotinaAgendada& r = *rotina;
    const uint16_t idioma = RegiaoIdioma::instance()->getIdiomaRef().getIdEfetivo();
    const QByteArray marca = conf ? conf->codigoMarca.toLatin1() : QByteArray();
    const uint8_t look = marca.isEmpty() ? 0 : static_cast<uint8_t>(marca.at(0));
    const int32_t* j = r.jornadaSemanal;
    const uint8_t* a = r.colunasAnalitico;
    const uint8_t* c = r.colunasConsolidado;
    enviarComando(
        solicitante, 366, QVariant(acao),
        "cUsUUUUUccccUUUUUUUcccccHcccUcccccccccccccccccccccccccccccccccccccccccccccUcccc",
        {static_cast<uint8_t>(acao), 0, r.id, 1, r.nome.toLatin1(), 2, r.grupoMotoristas, 3, r.tabelaFeriados, 4,
         r.diaProcessamento, 5, r.diaInicial, 6, r.diaFinal, 7, r.analiticoCsv, 8, r.analiticoPdf, 9,
         r.consolidadoCsv, 10, r.consolidadoPdf, 11, j[0], 12, j[1], 13, j[2], 14, j[3], 15, j[4], 16, j[5], 17, j[6],
         18, r.eventoCsv, 19, r.eventoPdf, 20, r.eventoPorMotorista, 21, r.detalhadoCsv, 22, r.detalhadoPdf, 23,
         idioma, 24, r.gerarAjustes, 25, r.analiticoColCsv, 26, r.analiticoColPdf, 27, r.referencia, 28,
         // Columns 0 to 25 of the journey report.
         a[0], 29, a[1], 30, a[2], 31, a[3], 32, a[4], 33, a[5], 34, a[6], 35, a[7], 36, a[8], 37, a[9], 38, a[10],
         39, a[11], 40, a[12], 41, a[13], 42, a[14], 43, a[15], 44, a[16], 45, a[17], 46, a[18], 47, a[19], 48,
         a[20], 49, a[21], 50, a[22], 51, a[23], 52, a[24], 53, a[25], 54,
         // Columns of the consolidated report.
         c[0], 55, c[1], 56, c[2], 57, c[3], 58, c[4], 59, c[5], 60, c[6], 61, c[7], 62, c[8], 63, c[9], 64, c[10],
         65, c[11], 66, c[12], 67, c[13], 68, c[14], 69, r.consolidadoColPdf, 70, r.consolidadoColCsv, 71,
         r.assinaturaObrigatoria, 72, look, 73, r.cliente, 74, a[26], 75, a[27], 76, r.razaoSocial, 77,
         r.cpfMotorista, 78});
}

void tcpClient::getRotinasAgendadas(QObject* solicitante)
{
    enviarComando(solicitante, 367, QVariant(), "0", {0, 0});
}

void tcpClient::logDtDownload(QObject* solicitante, uint32_t tdroid)
{
    SDEBUG_TCP(16, " %s\n", "> logDtDownload()");
    enviarComando(solicitante, 451, QVariant(), "U", {tdroid, 0});
}
