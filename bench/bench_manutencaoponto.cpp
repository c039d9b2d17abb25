// The time clock's events answer (code 428) of 31 days and 3,000 events turned into the
// maintenance table's rows (sorted, working stretches split by separator rows), against
// a bare QTableWidget fill of the same texts. The figure is the ratio.
//
//   bench_manutencaoponto [events] [repetitions]

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_apoio.h"
#include "state/cliconf.h"
#include "state/inicializacao.h"
#include "core/sdebug.h"
#include "drivingtime/frmmanutencaoponto.h"

namespace {

const QDateTime INICIO(QDate(2025, 3, 1), QTime(0, 0));
const QDateTime FIM(QDate(2025, 3, 31), QTime(23, 59, 59));

// n events spread over the 31 days in stretches of start, driving, stops and end, some
// stops followed by a long gap; the answer comes unsorted, as the service may send it.
QList<stMacroAjustes> eventos(int n)
{
    static const uint32_t tipos[] = {4, 1, 9, 1, 9, 1, 9, 7};
    QList<stMacroAjustes> lista;
    const qint64 passo = INICIO.secsTo(FIM) / std::max(1, n);
    for (int i = 0; i < n; ++i) {
        stMacroAjustes m;
        m.origem = uint32_t(i % 3);
        m.idMacro = uint32_t(1000 + i);
        m.tipo = tipos[i % 8];
        m.macro = QStringLiteral("Macro %1").arg(m.tipo);
        m.dataHora = INICIO.addSecs(qint64(i) * passo + (i % 40 == 2 ? 8 * 3600 : 0));
        m.veioid = uint32_t(500 + i % 20);
        m.texto = QStringLiteral("ABC%1").arg(1000 + i % 20);
        m.justificativa = 0;
        lista.append(m);
    }
    std::reverse(lista.begin(), lista.end());
    return lista;
}

// The answer through the window's receiver until its table holds the rows; microseconds,
// -1 when the table is not filled.
qint64 medirJanela(const QList<stMacroAjustes>& lista, QStringList* textos)
{
    cliConf conf;
    frmManutencaoPonto janela(nullptr, 77, INICIO, FIM, QStringLiteral("Motorista"), &conf);
    const uint16_t ticket = conf.novoComando(428, QVariant(), &janela);
    auto* tabela = janela.findChild<QTableWidget*>(QStringLiteral("lstMascros"));
    QElapsedTimer relogio;
    relogio.start();
    janela.getMacrosAjusteOk(ticket, lista);
    const qint64 us = relogio.nsecsElapsed() / 1000;
    if (tabela->rowCount() < lista.size())
        return -1;
    if (textos && textos->isEmpty())
        for (int r = 0; r < tabela->rowCount(); ++r)
            for (int c = 0; c < 4; ++c)
                textos->append(tabela->item(r, c)->text());
    return us;
}

// The floor: the same texts set into a bare table of four columns, updates off.
qint64 medirTabelaNua(const QStringList& textos)
{
    QTableWidget tabela(0, 4);
    QElapsedTimer relogio;
    relogio.start();
    tabela.setUpdatesEnabled(false);
    const int linhas = textos.size() / 4;
    tabela.setRowCount(linhas);
    for (int r = 0; r < linhas; ++r)
        for (int c = 0; c < 4; ++c)
            tabela.setItem(r, c, new QTableWidgetItem(textos.at(r * 4 + c)));
    tabela.setUpdatesEnabled(true);
    return relogio.nsecsElapsed() / 1000;
}

} // namespace

int main(int argc, char** argv)
{
    inicializacao::fixarFusoDoSistema();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sdebug.iniciaDebug(0, QString());
    const QStringList args = app.arguments();
    const int quantidade = bench::argumento(args, 1, 3000);
    const int repeticoes = bench::argumento(args, 2, 5);

    const QList<stMacroAjustes> lista = eventos(quantidade);
    QStringList textos;
    // A first pass warms the caches and gives the texts: not timed.
    if (medirJanela(lista, &textos) < 0) {
        std::fprintf(stderr, "bench_manutencaoponto: a tabela não foi preenchida\n");
        return 1;
    }
    std::vector<double> razoes;
    qint64 melhorJanela = -1;
    qint64 melhorNua = -1;
    for (int i = 0; i < repeticoes; ++i) {
        const qint64 janela = medirJanela(lista, nullptr);
        const qint64 nua = medirTabelaNua(textos);
        if (janela < 0) {
            std::fprintf(stderr, "bench_manutencaoponto: a medida %d falhou\n", i);
            return 1;
        }
        melhorJanela = melhorJanela < 0 ? janela : std::min(melhorJanela, janela);
        melhorNua = melhorNua < 0 ? nua : std::min(melhorNua, nua);
        razoes.push_back(double(janela) / double(std::max<qint64>(1, nua)));
    }
    std::printf("%d events (428) over 31 days into %d maintenance rows (best of %d): %lld us; floor, bare "
                "QTableWidget fill of the same texts: %lld us; ratio (median) %.2f\n",
                quantidade, int(textos.size() / 4), repeticoes, static_cast<long long>(melhorJanela),
                static_cast<long long>(melhorNua), bench::mediana(razoes));
    return 0;
}
