// The customer filter of the route embarking window over 5,000 candidate vehicles (each
// candidate's customer name read through the client state, which reads the cache once per
// customer and then keeps it), against the same substring filter on names held in a plain
// hash. The figure is the ratio.
//
//   bench_rotasembarcadas [vehicles] [repetitions]

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>

#include <cstdio>

#include "bench_apoio.h"
#include "state/cliconf.h"
#include "core/sdebug.h"
#include "guidance/frmembarquerota.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    sdebug.iniciaDebug(0, QString());
    const QStringList args = QCoreApplication::arguments();
    const int quantidade = bench::argumento(args, 1, 5000);
    const int repeticoes = bench::argumento(args, 2, 15);

    cliConf conf;
    conf.iniciarBd();
    QHash<uint32_t, QString> nomes;
    const int clientes = 250;
    for (int i = 1; i <= clientes; ++i) {
        const QString nome = QStringLiteral("Transportadora %1 Ltda").arg(i);
        conf.insCliente(uint32_t(i), nome, QString(), QString());
        nomes.insert(uint32_t(i), nome);
    }
    QList<dadosVeiculo> candidatos;
    for (int i = 0; i < quantidade; ++i) {
        dadosVeiculo v;
        v.veioid = uint32_t(1000 + i);
        v.veiclioid = uint32_t(1 + i % clientes);
        v.veiplaca = QStringLiteral("ABC%1").arg(i, 4, 10, QLatin1Char('0'));
        v.veimodelo_marca = QStringLiteral("Modelo %1").arg(i % 7);
        v.veiEquipModelo = i % 2 ? 22 : 18;
        v.veiEquipClasse = 144;
        candidatos << v;
    }
    const QString filtro = QStringLiteral("  transportadora   1 ");
    int achados = -1;
    auto janela = [&] {
        QElapsedTimer t;
        t.start();
        auto nomeCliente = [&conf](uint32_t clioid) { return conf.getCliente(clioid).getClinome(); };
        achados = frmEmbarqueRota::filtrar(candidatos, QString(), filtro, QString(), QString(), QString(), nomeCliente)
                      .size();
        return t.nsecsElapsed() / 1000;
    };
    int achadosPiso = -2;
    auto piso = [&] {
        QElapsedTimer t;
        t.start();
        const QString f = filtro.simplified();
        QList<dadosVeiculo> r;
        for (const dadosVeiculo& v : qAsConst(candidatos))
            if (nomes.value(v.veiclioid).contains(f, Qt::CaseInsensitive))
                r << v;
        achadosPiso = r.size();
        return t.nsecsElapsed() / 1000;
    };
    bench::Par par;
    if (!bench::medirPar(repeticoes, janela, piso, &par) || achados != achadosPiso || achados <= 0) {
        std::fprintf(stderr, "bench_rotasembarcadas: a medida falhou (%d, %d)\n", achados, achadosPiso);
        return 1;
    }
    std::printf("customer filter of the route embarking window over %d vehicles (best of %d): %lld us; floor, "
                "in-memory names: %lld us; ratio (median) %.2f\n",
                quantidade, repeticoes, static_cast<long long>(par.melhor), static_cast<long long>(par.melhorPiso),
                bench::mediana(par.razoes));
    return 0;
}
