// Login load of a generated fleet: the client logs in to the test service, which runs
// as a process of its own with every answer built before the clock, so the time is the
// client's own work (receiving, decoding, storing and announcing), from the principal
// connection's connect to the event connection's answer. The floor is a plain
// prepared-statement insert of the same rows into an in-memory SQLite database; the
// figure is the ratio of the two. The client's resident memory after the load is printed
// too.
//
//   bench_cargalogin [vehicles] [occurrences per vehicle] [repetitions]
//
// 10,000 vehicles by default; the test service serves at most 40,000, the largest fleet
// whose last positions fit one answer (255 arrays of 65,535 bytes).

#include <QApplication>
#include <QElapsedTimer>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

#include "bench_apoio.h"
#include "state/inicializacao.h"
#include "cache/dados.h"
#include "state/cliconf.h"
#include "core/sdebug.h"
#include "frota.h"
#include "link/comandos.h"
#include "link/tcpclient.h"

namespace {

struct Login
{
    qint64 ms = -1;         // -1: the login did not finish
    qint64 residenteKb = -1; // resident memory with the loaded cache still open
    qint64 cpuMs = -1;       // this process's processor time during the login
};

// One login from the principal connection's connect to the event connection's answer.
Login medirLogin(quint16 porta, qint64 limiteMs)
{
    bench::Cliente cliente;
    const qint64 cpuAntes = bench::tempoCpuMs();
    QElapsedTimer relogio;
    relogio.start();
    const bool ok = cliente.logar(porta, limiteMs);
    Login r;
    r.ms = ok ? relogio.elapsed() : -1;
    r.cpuMs = bench::tempoCpuMs() - cpuAntes;
    r.residenteKb = bench::memoriaResidenteKb();
    cliente.fechar();
    return r;
}

struct Tempo
{
    qint64 ms = -1;
    qint64 cpuMs = -1;
};

// Kept out of line, so that a profiler can tell it apart.
[[gnu::noinline]] Tempo medirSqlite(const testservice::Frota& f)
{
    const qint64 cpuAntes = bench::tempoCpuMs();
    QElapsedTimer relogio;
    relogio.start();
    bench::Sqlite b;
    bool ok = b.exec("CREATE TABLE cliente(clioid INTEGER PRIMARY KEY, clinome TEXT, clitelefone TEXT, "
                     "cliendereco TEXT)")
              && b.exec("CREATE TABLE atuador(atuoid INTEGER PRIMARY KEY, atudescricao TEXT, atutipo INTEGER, "
                        "atutpequipamento INTEGER)");
    QByteArray colunasVeiculo = "veioid INTEGER PRIMARY KEY";
    for (int i = 1; i < 47; ++i)
        colunasVeiculo += ", c" + QByteArray::number(i);
    QByteArray colunasPosicao = "veipveioid INTEGER PRIMARY KEY";
    for (int i = 1; i < 56; ++i)
        colunasPosicao += ", c" + QByteArray::number(i);
    ok = ok && b.exec(("CREATE TABLE veiculo(" + colunasVeiculo + ")").constData())
         && b.exec(("CREATE TABLE veiculo_posicao(" + colunasPosicao + ")").constData())
         && b.exec("CREATE TABLE ocorrencia(ocooid INTEGER PRIMARY KEY, ocoveioid, ocoeventoconf, ocoevento, ocoacao, "
                   "ocodt_ocorrencia, ocologinvisualizador, ocodt_visualizado, ocoeveoid, ocotextomacro, "
                   "ocovideoid, ocovideostatus)");
    if (!ok)
        return Tempo();
    const QByteArray nomesVeiculo = colunasVeiculo.replace(" INTEGER PRIMARY KEY", "");
    const QByteArray nomesPosicao = colunasPosicao.replace(" INTEGER PRIMARY KEY", "");
    sqlite3_stmt* cli = b.preparar("INSERT", "cliente", "clioid, clinome, clitelefone, cliendereco", 4);
    sqlite3_stmt* atu = b.preparar("INSERT", "atuador", "atuoid, atudescricao, atutipo, atutpequipamento", 4);
    sqlite3_stmt* vei = b.preparar("INSERT", "veiculo", nomesVeiculo.constData(), 47);
    sqlite3_stmt* pos = b.preparar("INSERT", "veiculo_posicao", nomesPosicao.constData(), 56);
    sqlite3_stmt* oco = b.preparar("INSERT", "ocorrencia",
                                   "ocooid, ocoveioid, ocoeventoconf, ocoevento, ocoacao, ocodt_ocorrencia, "
                                   "ocologinvisualizador, ocodt_visualizado, ocoeveoid, ocotextomacro, ocovideoid, "
                                   "ocovideostatus",
                                   12);
    if (!cli || !atu || !vei || !pos || !oco)
        return Tempo();

    b.exec("BEGIN");
    for (const testservice::ClienteFrota& c : f.clientes) {
        bench::Vinculo v{cli};
        v.inteiro(c.clioid);
        v.texto(c.clinome);
        v.texto(c.clitelefone);
        v.texto(c.cliendereco);
        ok = v.executar() && ok;
    }
    for (const testservice::AtuadorFrota& a : f.atuadores) {
        bench::Vinculo v{atu};
        v.inteiro(a.atuoid);
        v.texto(a.atudescricao);
        v.inteiro(a.atutipo);
        v.inteiro(a.atutpequipamento);
        ok = v.executar() && ok;
    }
    for (const testservice::VeiculoFrota& x : f.veiculos) {
        bench::Vinculo v{vei};
        v.inteiro(x.veioid);
        v.inteiro(x.veiclioid);
        for (const QString* t : {&x.veiplaca, &x.veimodelo_marca, &x.veicor, &x.veidescricao})
            v.texto(*t);
        for (int n : {x.porta_panico, x.porta_bloqueio, x.veiserial0, x.veiserial1})
            v.inteiro(n);
        for (quint8 n : x.veisensor)
            v.inteiro(n);
        for (quint8 n : x.veiatuador)
            v.inteiro(n);
        v.inteiro(x.veisatelital);
        v.inteiro(x.veioperacao);
        for (const QString* t : {&x.veirota, &x.veinota1, &x.veinota2, &x.veidescr1, &x.veidescr2, &x.veifrota,
                                 &x.veigrupo})
            v.texto(*t);
        for (int n : {x.veiEquipModelo, x.veicameras, x.veiEquipClasse, x.mpba, x.veiCorIcone})
            v.inteiro(n);
        v.texto(x.veidtcriacao);
        v.inteiro(x.veiEquipClasseNova);
        v.inteiro(0);
        ok = v.executar() && ok;
    }
    for (const testservice::PosicaoFrota& p : f.posicoes) {
        bench::Vinculo v{pos};
        v.inteiro(p.veipveioid);
        v.texto(p.veipdata);
        for (int n : {p.veipvelocidade, p.veipignicao, p.veipbloqueio, p.veipbateria})
            v.inteiro(n);
        v.real(p.veiplatitude);
        v.real(p.veiplongitude);
        for (const QString* t : {&p.veipestado, &p.veipmunicipio, &p.veiprua, &p.veipbairro, &p.veippais})
            v.texto(*t);
        v.inteiro(p.veipnumero);
        v.inteiro(p.veipsatelite);
        v.inteiro(p.veipmemoria);
        v.texto(p.veipporenome);
        for (quint16 n : p.sensor)
            v.inteiro(n);
        for (quint16 n : p.atuador)
            v.inteiro(n);
        v.inteiro(p.gps);
        for (const QString* t : {&p.veiphodometro, &p.veiprpm, &p.veiptemperatura1, &p.veiptemperatura2})
            v.texto(*t);
        v.inteiro(p.veippontoreferencia_cod);
        v.inteiro(p.veippontoreferencia_dist);
        v.inteiro(p.veippontoreferencia_graus);
        v.inteiro(p.veiphorimetro);
        v.texto(p.veiptemperatura3);
        v.inteiro(p.veipmotoristalogin);
        v.texto(p.veipBateria2);
        v.texto(p.veipGps2);
        for (double d : {p.tempDig1, p.tempDig2, p.tempDig3, p.umidDig1, p.umidDig2, p.umidDig3})
            v.real(d);
        ok = v.executar() && ok;
    }
    for (const testservice::OcorrenciaFrota& o : f.ocorrencias) {
        bench::Vinculo v{oco};
        v.inteiro(qint64(o.ocooid));
        v.inteiro(o.ocoveioid);
        v.texto(o.ocoeventoconf);
        v.texto(o.ocoevento);
        v.texto(o.ocoacao);
        v.texto(o.ocodt_ocorrencia);
        v.texto(o.ocologinvisualizador);
        v.texto(o.ocodt_visualizado);
        v.inteiro(o.ocoeveoid);
        v.texto(o.ocotextomacro);
        v.texto(o.ocovideoid);
        v.inteiro(o.ocovideostatus);
        ok = v.executar() && ok;
    }
    ok = b.exec("COMMIT") && ok;
    Tempo t;
    if (ok) {
        t.ms = relogio.elapsed();
        t.cpuMs = bench::tempoCpuMs() - cpuAntes;
    }
    return t;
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
    const int veiculos = bench::argumento(args, 1, 10000);
    const int ocorrenciasPorVeiculo = bench::argumento(args, 2, 3);
    const int repeticoes = bench::argumento(args, 3, 5);
    const quint32 semente = 7;

    bench::ServicoExterno servico;
    QString erro;
    if (!servico.iniciar({QStringLiteral("--login"), bench::LOGIN, QStringLiteral("--password"), bench::SENHA,
                          QStringLiteral("--vehicles"), QString::number(veiculos), QStringLiteral("--seed"),
                          QString::number(semente), QStringLiteral("--occurrences-per-vehicle"),
                          QString::number(ocorrenciasPorVeiculo)},
                         &erro)) {
        std::fprintf(stderr, "bench_cargalogin: test service: %s\n", qPrintable(erro));
        return 1;
    }
    // The service builds its answers on the first login; that one is not timed, and the
    // resident memory is read after it, before this process holds a fleet of its own.
    const Login aquecimento = medirLogin(servico.porta(), 600000);
    if (aquecimento.ms < 0) {
        std::fprintf(stderr, "bench_cargalogin: first login failed\n");
        return 1;
    }

    testservice::ParametrosFrota parametros;
    parametros.veiculos = veiculos;
    parametros.semente = semente;
    parametros.ocorrenciasPorVeiculo = ocorrenciasPorVeiculo;
    const testservice::Frota frota = testservice::Frota::gerar(parametros);

    // Best of the runs, wall clock and the client's processor time apart: the processor
    // time is the client's own work even when the machine is busy. The ratio is the
    // median of the runs' ratios, each against the floor measured right after it.
    Tempo login{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};
    Tempo plano = login;
    std::vector<double> razoes;   // each run's client over the floor measured right after it
    for (int i = 0; i < repeticoes; ++i) {
        const Login l = medirLogin(servico.porta(), 600000);
        const Tempo p = medirSqlite(frota);
        if (l.ms < 0 || p.ms < 0) {
            std::fprintf(stderr, "bench_cargalogin: run %d failed (login %lld ms, sqlite %lld ms)\n", i + 1,
                         static_cast<long long>(l.ms), static_cast<long long>(p.ms));
            return 1;
        }
        login.ms = std::min(login.ms, l.ms);
        login.cpuMs = std::min(login.cpuMs, l.cpuMs);
        plano.ms = std::min(plano.ms, p.ms);
        plano.cpuMs = std::min(plano.cpuMs, p.cpuMs);
        razoes.push_back(double(l.cpuMs) / double(std::max<qint64>(1, p.cpuMs)));
    }
    plano.cpuMs = std::max<qint64>(1, plano.cpuMs);

    std::printf("login load of %d vehicles, %d positions, %d occurrences, %d customers (best of %d): client "
                "%lld ms CPU (%lld ms wall), RSS after load %lld MB; floor, plain prepared SQLite insert: "
                "%lld ms CPU (%lld ms wall); ratio (median of the runs) %.2f\n",
                frota.veiculos.size(), frota.posicoes.size(), frota.ocorrencias.size(), frota.clientes.size(),
                repeticoes, static_cast<long long>(login.cpuMs), static_cast<long long>(login.ms),
                static_cast<long long>(aquecimento.residenteKb / 1024), static_cast<long long>(plano.cpuMs),
                static_cast<long long>(plano.ms), bench::mediana(razoes));
    return 0;
}
