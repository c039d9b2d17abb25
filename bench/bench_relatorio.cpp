// A position report (code 15) of 20,000 rows answered by the test service and stored
// by the decoder, from the request to the acknowledgement, against a plain prepared
// insert of the same rows into SQLite in one transaction. The figure is the ratio.
//
//   bench_relatorio [rows] [repetitions]

#include <QApplication>
#include <QElapsedTimer>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

#include "core/sdebug.h"
#include "bench_apoio.h"
#include "state/cliconf.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "testservice.h"

namespace {

const QString LOGIN = QStringLiteral("bench");
const QString SENHA = QStringLiteral("bench");

// Logs in (chain included), asks for the report and waits for its acknowledgement.
// Microseconds of the report alone, or -1.
qint64 medirRelatorio(quint16 porta, quint32 veioid, int linhas)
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
    if (!principal.conectar())
        return -1;
    principal.login(conf.getUsuario(), conf.getLogin(), conf.getSenha(), conf.getTimeZone());
    QElapsedTimer limite;
    limite.start();
    while (!logado && limite.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!logado)
        return -1;
    QElapsedTimer relogio;
    relogio.start();
    principal.relatorioPosicoes(nullptr, veioid, QStringLiteral("2024-01-15 00:00:00"), QStringLiteral("2024-01-16 00:00:00"),
                                uint16_t(std::min(linhas, 65535)));
    while (!aceito && relogio.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 us = relogio.nsecsElapsed() / 1000;
    principal.abort();
    return aceito ? us : -1;
}

// The same number of rows of the same columns in plain SQLite; microseconds.
qint64 medirPlano(int linhas)
{
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db,
                 "create table relatorio_posicoes (data TEXT, velocidade INTEGER, ignicao INTEGER, bloqueio INTEGER, "
                 "bateria INTEGER, latitude REAL, longitude REAL, estado TEXT, municipio TEXT, rua TEXT, bairro TEXT, "
                 "numero INTEGER, satelite INTEGER, memoria INTEGER, gps INTEGER, rpm INTEGER, ponto_referencia TEXT, "
                 "hodometro INTEGER, temperatura1 TEXT, temperatura2 TEXT, bateria2 TEXT, gps2 TEXT, temperatura3 TEXT)",
                 nullptr, nullptr, nullptr);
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
    const qint64 us = relogio.nsecsElapsed() / 1000;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return us;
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

    testservice::ServicoTeste servico;
    servico.setLogin(LOGIN);
    servico.setSenha(SENHA);
    servico.setVeiculos(4);
    servico.setPosicoesRelatorio(linhas);
    if (!servico.iniciar()) {
        std::fprintf(stderr, "bench_relatorio: o serviço de teste não iniciou\n");
        return 1;
    }
    std::vector<qint64> relatorio;
    std::vector<qint64> plano;
    for (int i = 0; i < repeticoes; ++i) {
        const qint64 r = medirRelatorio(servico.porta(), servico.frota().veiculos.first().veioid, linhas);
        if (r < 0) {
            std::fprintf(stderr, "bench_relatorio: o relatório não chegou\n");
            return 1;
        }
        relatorio.push_back(r);
        plano.push_back(medirPlano(linhas));
    }
    const qint64 mr = bench::mediana(relatorio);
    const qint64 mp = std::max<qint64>(1, bench::mediana(plano));
    std::printf("bench_relatorio: %d linhas; relatório %lld us; inserção simples %lld us; razão %.2f\n", linhas,
                static_cast<long long>(mr), static_cast<long long>(mp), double(mr) / double(mp));
    return 0;
}
