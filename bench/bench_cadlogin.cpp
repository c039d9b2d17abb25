// The login register with a login of 10,000 managing-company vehicles: the vehicle answer
// (68) read from the cache into both lists, then 5,000 vehicles moved to the permitted
// list. Floor: the register's two statements (their texts are fixed) stepped bare on the
// cache's SQLite handle, each column read where SQLite keeps it, plus two bare
// QListWidgets filled with the same texts. The figure is the ratio. The register's two
// cache reads through the driver are also timed alone, and a second line gives, for
// reference, the ratio against the bare lists alone (a floor that reads nothing).
//
//   bench_cadlogin [vehicles] [repetitions]

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QItemSelectionModel>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <QSqlDatabase>
#include <QSqlDriver>

#include <sqlite3.h>

#include "admin/frmcadlogin.h"
#include "bench_apoio.h"
#include "state/cliconf.h"
#include "state/inicializacao.h"
#include "core/sdebug.h"

namespace {

const uint32_t LOGIN = 7;

// Half of the vehicles are permitted to the login.
void encherCache(cliConf& conf, int n)
{
    conf.openSqliteTransaction();
    for (int i = 0; i < n; ++i) {
        const uint32_t id = uint32_t(100000 + i);
        conf.insVeiculoGerenciadora(id, QStringLiteral("P%1").arg(id), QStringLiteral("Cliente %1").arg(i % 97));
        if (i % 2)
            conf.insLogin_veiculo(LOGIN, id);
    }
    conf.commitSqliteTransaction();
}

// The answer into both lists, then moving `mover` vehicles; microseconds.
qint64 medirJanela(cliConf& conf, int mover)
{
    frmCadLogin janela(nullptr, &conf);
    QElapsedTimer relogio;
    relogio.start();
    const uint16_t ticket = conf.novoComando(68, QVariantList{LOGIN}, &janela);
    janela.getAssociacaoLoginVeiculoOk(ticket, LOGIN);
    QListWidget* nao = janela.lstwVeicNaoPerm;
    // One range, as a shift-click selects it.
    nao->selectionModel()->select(QItemSelection(nao->model()->index(0, 0), nao->model()->index(mover - 1, 0)),
                                  QItemSelectionModel::Select);
    janela.btnSelecionar->setEnabled(true);
    janela.btnSelecionar->click();
    const qint64 us = relogio.nsecsElapsed() / 1000;
    return janela.lstwVeicPerm->count() >= mover ? us : -1;
}

// The register's two reads of the cache alone; microseconds.
qint64 medirLeituras(cliConf& conf)
{
    QElapsedTimer relogio;
    relogio.start();
    const int linhas = conf.getLoginVeiculosFora(LOGIN).size() + conf.getLoginVeiculosDentro(LOGIN).size();
    return linhas > 0 ? relogio.nsecsElapsed() / 1000 : -1;
}

// The register's two statements stepped bare on the cache's handle, each column read
// where SQLite keeps it; microseconds (-1 without the handle).
qint64 medirComandosNus()
{
    const QVariant handle = QSqlDatabase::database(QStringLiteral(":memory:"), false).driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return -1;
    sqlite3* bd = *static_cast<sqlite3* const*>(handle.constData());
    const char* const comandos[] = {
        "select veigoid, veigclinome, veigplaca from veiculo_gerenciadora "
        "where veigoid not in (select logvveioid from login_veiculo where logvlogoid = :logvlogoid ) "
        "order by upper(veigclinome), veigplaca",
        "select veigoid, veigclinome, veigplaca from login_veiculo, veiculo_gerenciadora "
        "where logvveioid = veigoid and logvlogoid = :logvlogoid "
        "order by upper(veigclinome), veigplaca"};
    QElapsedTimer relogio;
    relogio.start();
    qint64 bytes = 0;
    for (const char* sql : comandos) {
        sqlite3_stmt* st = nullptr;
        if (!bd || sqlite3_prepare_v2(bd, sql, -1, &st, nullptr) != SQLITE_OK)
            return -1;
        sqlite3_bind_int64(st, 1, LOGIN);
        while (sqlite3_step(st) == SQLITE_ROW) {
            bytes += sqlite3_column_int64(st, 0);
            for (int c = 1; c < 3; ++c)
                if (sqlite3_column_text(st, c))
                    bytes += sqlite3_column_bytes(st, c);
        }
        sqlite3_finalize(st);
    }
    return bytes > 0 ? relogio.nsecsElapsed() / 1000 : -1;
}

// Two bare list widgets filled with the same texts; microseconds.
qint64 medirPlano(const QStringList& fora, const QStringList& dentro)
{
    QListWidget a;
    QListWidget b;
    QElapsedTimer relogio;
    relogio.start();
    for (const QString& t : fora)
        a.addItem(t);
    for (const QString& t : dentro)
        b.addItem(t);
    return relogio.nsecsElapsed() / 1000;
}

QStringList textos(const QList<QStringList>& linhas)
{
    QStringList r;
    for (const QStringList& l : linhas)
        r << l.value(2) + QStringLiteral(" - ") + l.value(1);
    return r;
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
    const int quantidade = bench::argumento(args, 1, 10000);
    const int repeticoes = bench::argumento(args, 2, 5);
    const int mover = quantidade / 2;

    cliConf conf;
    if (!conf.iniciarBd().isEmpty()) {
        std::fprintf(stderr, "bench_cadlogin: o cache não abriu\n");
        return 1;
    }
    conf.permissaoVisualizacao = ~uint64_t(0);
    encherCache(conf, quantidade);
    const QStringList fora = textos(conf.getLoginVeiculosFora(LOGIN));
    const QStringList dentro = textos(conf.getLoginVeiculosDentro(LOGIN));

    std::vector<double> razoes;
    std::vector<double> razoesListas;
    qint64 melhorJanela = -1;
    qint64 melhorPlano = -1;
    qint64 melhorLeituras = -1;
    qint64 melhorNus = -1;
    for (int i = 0; i < repeticoes; ++i) {
        const qint64 janela = medirJanela(conf, mover);
        const qint64 plano = medirPlano(fora, dentro);
        const qint64 leituras = medirLeituras(conf);
        const qint64 nus = medirComandosNus();
        if (janela < 0 || plano < 0 || leituras < 0 || nus < 0) {
            std::fprintf(stderr, "bench_cadlogin: a medida %d falhou\n", i);
            return 1;
        }
        melhorJanela = melhorJanela < 0 ? janela : std::min(melhorJanela, janela);
        melhorPlano = melhorPlano < 0 ? plano : std::min(melhorPlano, plano);
        melhorLeituras = melhorLeituras < 0 ? leituras : std::min(melhorLeituras, leituras);
        melhorNus = melhorNus < 0 ? nus : std::min(melhorNus, nus);
        razoes.push_back(double(janela) / double(std::max<qint64>(1, nus + plano)));
        razoesListas.push_back(double(janela) / double(std::max<qint64>(1, plano)));
    }
    std::printf("%d vehicles (68) into both lists plus %d moved (best of %d): %lld us (its two cache reads timed "
                "alone: %lld us); floor, the two statements stepped bare (%lld us) and two bare QListWidgets (%lld "
                "us): %lld us; ratio (median) %.2f\n",
                quantidade, mover, repeticoes, static_cast<long long>(melhorJanela),
                static_cast<long long>(melhorLeituras), static_cast<long long>(melhorNus),
                static_cast<long long>(melhorPlano), static_cast<long long>(melhorNus + melhorPlano),
                bench::mediana(razoes));
    std::printf("  for reference: against the bare lists alone (no reads): ratio (median) %.2f; the register "
                "beyond the floor: %lld us\n",
                bench::mediana(razoesListas), static_cast<long long>(melhorJanela - melhorNus - melhorPlano));
    conf.finalizarBd();
    return 0;
}
