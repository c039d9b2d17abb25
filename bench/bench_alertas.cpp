// An alert rule of the Vuzer register with a family of 5,000 vehicles: the rule selected
// (both vehicle lists read from the cache) and every vehicle moved under it through "&>>",
// against the same cache queries and vehicle checks called in a bare loop. The figure is the
// ratio.
//
//   bench_alertas [vehicles] [repetitions]

#include <QApplication>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>

#include <cstdio>

#include "alerts/frmcadeventovuzer.h"
#include "bench_apoio.h"
#include "cache/dados.h"
#include "state/cliconf.h"
#include "core/dadoscliente.h"
#include "core/dadosveiculo.h"
#include "state/inicializacao.h"
#include "core/sdebug.h"

namespace {

const uint32_t REGRA = 9;
const uint8_t FAMILIA = 7;

void encherCache(cliConf& conf, int n)
{
    conf.openSqliteTransaction();
    for (int c = 0; c < 97; ++c)
        conf.getBd()->insCliente(dadosCliente(uint32_t(c + 1), QStringLiteral("Cliente %1").arg(c), QString(), QString()));
    for (int i = 0; i < n; ++i) {
        dadosVeiculo v;
        v.veioid = uint32_t(100000 + i);
        v.veiplaca = QStringLiteral("P%1").arg(v.veioid);
        v.veiclioid = uint32_t(i % 97 + 1);
        v.veiEquipModelo = 19;
        v.veiEquipClasse = 103;
        conf.getBd()->insVeiculo(v, 0);
    }
    conf.commitSqliteTransaction();
    conf.insEvento(REGRA, QStringLiteral("241 O 1"), QStringLiteral("513 I x"), QStringLiteral("ana"), FAMILIA,
                   QStringLiteral("America/Sao_Paulo"));
}

// The rule selected and every vehicle moved under it; microseconds.
qint64 medirJanela(cliConf& conf, int n)
{
    frmCadEventoVuzer janela(nullptr, &conf);
    emit conf.carregaEventos();
    QElapsedTimer relogio;
    relogio.start();
    janela.lstEventos->setCurrentRow(0);
    QListWidget* fora = janela.lstVeiculosFora;
    fora->selectionModel()->select(QItemSelection(fora->model()->index(0, 0), fora->model()->index(fora->count() - 1, 0)),
                                   QItemSelectionModel::Select);
    janela.btnVeiFora2Dentro->click();
    const qint64 us = relogio.nsecsElapsed() / 1000;
    return janela.lstVeiculosDentro->count() == n ? us : -1;
}

// The same queries and checks in a bare loop; microseconds.
qint64 medirPlano(cliConf& conf, int n)
{
    QElapsedTimer relogio;
    relogio.start();
    const QList<QStringList> fora = conf.getEventoVeiculosFora(REGRA, FAMILIA);
    const QList<QStringList> dentro = conf.getEventoVeiculosDentro(REGRA, FAMILIA);
    int passam = 0;
    for (const QStringList& v : fora)
        passam += conf.validarEventoVeiculo(v.value(0).toUInt(), REGRA, false, false) ? 1 : 0;
    const qint64 us = relogio.nsecsElapsed() / 1000;
    return passam + dentro.size() == n ? us : -1;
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
    const int quantidade = bench::argumento(args, 1, 5000);
    const int repeticoes = bench::argumento(args, 2, 5);

    cliConf conf;
    if (!conf.iniciarBd().isEmpty()) {
        std::fprintf(stderr, "bench_alertas: o cache não abriu\n");
        return 1;
    }
    conf.permissaoVisualizacao = ~uint64_t(0);
    // Both mask bits: every vehicle passes the check, which still reads rule and vehicle.
    conf.setPermissaoEspecial(3);
    encherCache(conf, quantidade);

    bench::Par par;
    if (!bench::medirPar(
            repeticoes, [&] { return medirJanela(conf, quantidade); }, [&] { return medirPlano(conf, quantidade); },
            &par)) {
        std::fprintf(stderr, "bench_alertas: uma medida falhou\n");
        return 1;
    }
    std::printf("rule selected and %d vehicles moved through \"&>>\" (best of %d): %lld us; floor, the same "
                "queries and checks in a loop: %lld us; ratio (median) %.2f\n",
                quantidade, repeticoes, static_cast<long long>(par.melhor), static_cast<long long>(par.melhorPiso),
                bench::mediana(par.razoes));
    conf.finalizarBd();
    return 0;
}
