// A position report (code 15) of 20,000 rows answered by the test service and stored
// by the decoder, from the request to the acknowledgement, against a plain prepared
// insert of the same rows into SQLite in one transaction. The test service runs on a
// thread of its own, so both sides are the processor time of this thread (the client's
// own work: receiving, decoding, storing); wall-clock times are printed beside them.
// The figure is the median of the repetitions' ratios.
//
//   bench_relatorio [rows] [repetitions]

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

#include "core/sdebug.h"
#include "bench_apoio.h"
#include "servicoemfio.h"
#include "state/cliconf.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "testservice.h"

namespace {

const QString LOGIN = QStringLiteral("bench");
const QString SENHA = QStringLiteral("bench");

struct Tempo
{
    qint64 cpuUs = -1;    // this thread's processor time; -1: failed
    qint64 paredeUs = -1; // wall-clock
};

// Logs in (chain included), asks for the report and waits for its acknowledgement.
// Times of the report alone.
Tempo medirRelatorio(quint16 porta, quint32 veioid, int linhas)
{
    cliConf conf;
    conf.iniciarBd();
    conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
    conf.setUsuario(QStringLiteral("Bench"));
    conf.setLogin(LOGIN);
    conf.setSenha(SENHA);
    conf.setPid(0);
    comandos cmd(nullptr, &conf);
    tcpClient principal(nullptr, &conf, &cmd, tcpClient::Principal);
    bool logado = false;
    bool aceito = false;
    QObject::connect(&cmd, &comandos::iniciarSegundaConexao, &cmd, [&] { logado = true; });
    QObject::connect(&cmd, &comandos::comandoAceito, &cmd, [&](uint16_t codigo, uint16_t) {
        if (codigo == 15)
            aceito = true;
    });
    principal.setServPorta(QStringLiteral("127.0.0.1"), porta);
    if (!bench::conectarEsperando(principal))
        return Tempo();
    principal.login(conf.getUsuario(), conf.getLogin(), conf.getSenha(), conf.getTimeZone());
    QElapsedTimer limite;
    limite.start();
    while (!logado && limite.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!logado)
        return Tempo();
    const qint64 cpuAntes = bench::tempoCpuUs();
    QElapsedTimer relogio;
    relogio.start();
    principal.relatorioPosicoes(nullptr, veioid, QStringLiteral("2024-01-15 00:00:00"), QStringLiteral("2024-01-16 00:00:00"),
                                uint16_t(std::min(linhas, 65535)));
    while (!aceito && relogio.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Tempo t;
    t.cpuUs = bench::tempoCpuUs() - cpuAntes;
    t.paredeUs = relogio.nsecsElapsed() / 1000;
    principal.abort();
    return aceito ? t : Tempo();
}

// The same number of rows of the same columns in plain SQLite.
Tempo medirPlano(int linhas)
{
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db,
                 "create table relatorio_posicoes (data TEXT, velocidade INTEGER, ignicao INTEGER, bloqueio INTEGER, "
                 "bateria INTEGER, latitude REAL, longitude REAL, estado TEXT, municipio TEXT, rua TEXT, bairro TEXT, "
                 "numero INTEGER, satelite INTEGER, memoria INTEGER, gps INTEGER, rpm INTEGER, ponto_referencia TEXT, "
                 "hodometro INTEGER, temperatura1 TEXT, temperatura2 TEXT, bateria2 TEXT, gps2 TEXT, temperatura3 TEXT)",
                 nullptr, nullptr, nullptr);
    const qint64 cpuAntes = bench::tempoCpuUs();
    QElapsedTimer relogio;
    relogio.start();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "insert into relatorio_posicoes values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                           "?, ?, ?, ?, ?, ?)",
                       -1, &s, nullptr);
    sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
    for (int i = 0; i < linhas; ++i) {
        const QByteArray data = QByteArray("2024-01-15 12:00:") + QByteArray::number(i % 60);
        int k = 0;
        sqlite3_bind_text(s, ++k, data.constData(), data.size(), SQLITE_TRANSIENT);
        for (int j = 0; j < 4; ++j)
            sqlite3_bind_int(s, ++k, i % 100);
        sqlite3_bind_double(s, ++k, -23.5 + i * 1e-5);
        sqlite3_bind_double(s, ++k, -46.6);
        for (const char* t : {"SP", "Campinas", "Rua A", "Centro"})
            sqlite3_bind_text(s, ++k, t, -1, SQLITE_TRANSIENT);
        for (int j = 0; j < 5; ++j)
            sqlite3_bind_int(s, ++k, i % 50);
        sqlite3_bind_text(s, ++k, "", -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(s, ++k, 100000 + i);
        for (const char* t : {"21.5", "", "12.6", "1", ""})
            sqlite3_bind_text(s, ++k, t, -1, SQLITE_TRANSIENT);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    Tempo t;
    t.cpuUs = bench::tempoCpuUs() - cpuAntes;
    t.paredeUs = relogio.nsecsElapsed() / 1000;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sdebug.iniciaDebug(0, QString());
    const QStringList args = app.arguments();
    const int linhas = args.size() > 1 ? args.at(1).toInt() : 20000;
    const int repeticoes = args.size() > 2 ? args.at(2).toInt() : 3;

    auto* servico = new testservice::ServicoTeste;
    servico->setLogin(LOGIN);
    servico->setSenha(SENHA);
    servico->setVeiculos(4);
    servico->setPosicoesRelatorio(linhas);
    const quint32 veioid = servico->frota().veiculos.first().veioid;
    bench::ServicoEmFio emFio(servico);
    const quint16 porta = emFio.porta();
    auto encerrar = [&] { emFio.encerrar(); };
    if (!emFio.ok()) {
        std::fprintf(stderr, "bench_relatorio: o serviço de teste não iniciou\n");
        encerrar();
        return 1;
    }
    std::vector<double> razoes;
    std::vector<qint64> relatorio, plano, relatorioParede, planoParede;
    for (int i = 0; i < repeticoes; ++i) {
        const Tempo r = medirRelatorio(porta, veioid, linhas);
        if (r.cpuUs < 0) {
            std::fprintf(stderr, "bench_relatorio: o relatório não chegou\n");
            encerrar();
            return 1;
        }
        const Tempo p = medirPlano(linhas);
        relatorio.push_back(r.cpuUs);
        relatorioParede.push_back(r.paredeUs);
        plano.push_back(p.cpuUs);
        planoParede.push_back(p.paredeUs);
        razoes.push_back(double(r.cpuUs) / double(std::max<qint64>(1, p.cpuUs)));
    }
    encerrar();
    std::printf("bench_relatorio: %d linhas (mediana de %d); relatório %lld us de processador (%lld us de relógio); "
                "inserção simples %lld us de processador (%lld us de relógio); razão %.2f\n",
                linhas, repeticoes, static_cast<long long>(bench::mediana(relatorio)),
                static_cast<long long>(bench::mediana(relatorioParede)), static_cast<long long>(bench::mediana(plano)),
                static_cast<long long>(bench::mediana(planoParede)), bench::mediana(razoes));
    return 0;
}
