// The reference-point list (code 41) of 10,000 points answered by the test service and
// stored by the decoder, from the request to its announcement, against a plain prepared
// insert of the same rows into SQLite in one transaction. The figure is the ratio.
//
//   bench_pontos [points] [repetitions]

#include <QApplication>
#include <QElapsedTimer>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

#include "bench_apoio.h"
#include "state/cliconf.h"
#include "core/sdebug.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "testservice.h"

namespace {

const QString LOGIN = QStringLiteral("bench");
const QString SENHA = QStringLiteral("bench");

// The fleet's points repeated, with ids of their own, up to n.
testservice::Frota frotaComPontos(int n)
{
    testservice::ParametrosFrota p;
    p.veiculos = 4;
    p.semente = 11;
    testservice::Frota f = testservice::Frota::gerar(p);
    const QVector<testservice::PontoReferenciaFrota> base = f.pontos;
    f.pontos.clear();
    for (int i = 0; i < n && !base.isEmpty(); ++i) {
        testservice::PontoReferenciaFrota ponto = base.at(i % base.size());
        ponto.poreoid = quint32(500000 + i);
        ponto.porenome += QLatin1Char(' ') + QString::number(i);
        f.pontos.append(ponto);
    }
    return f;
}

// Logs in (chain included), asks for the points and waits for their announcement.
// Microseconds of the list alone, or -1.
qint64 medirPontos(quint16 porta)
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
    bool pronto = false;
    QObject dono;
    QObject::connect(&cmd, &comandos::iniciarSegundaConexao, &cmd, [&] { logado = true; });
    // The login chain asks for the points too: only the answer to this request counts.
    QObject::connect(&cmd, &comandos::getPontosReferenciaOk, &cmd, [&](uint16_t ticket) {
        if (conf.getComando(ticket).solicitante == &dono)
            pronto = true;
    });
    principal.setServPorta(QStringLiteral("127.0.0.1"), porta);
    if (!bench::conectarEsperando(principal))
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
    principal.getPontosReferencia(&dono);
    while (!pronto && relogio.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 us = relogio.nsecsElapsed() / 1000;
    principal.abort();
    return pronto ? us : -1;
}

// The same rows of the same columns in plain SQLite; microseconds.
qint64 medirPlano(const testservice::Frota& f)
{
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db,
                 "create table ponto_referencia (poreoid INTEGER, poreid_embarcado INTEGER, porenome TEXT, "
                 "poredescricao TEXT, porelatitude1 REAL, porelongitude1 REAL, porelatitude2 REAL, "
                 "porelongitude2 REAL, poreacao TEXT, poreembarcado INTEGER, porelogin TEXT, "
                 "porejafoiembarcado INTEGER)",
                 nullptr, nullptr, nullptr);
    QElapsedTimer relogio;
    relogio.start();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "insert into ponto_referencia values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &s,
                       nullptr);
    sqlite3_exec(db, "delete from ponto_referencia", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
    auto texto = [&s](int k, const QString& t) {
        const QByteArray b = t.toUtf8();
        sqlite3_bind_text(s, k, b.constData(), b.size(), SQLITE_TRANSIENT);
    };
    for (const testservice::PontoReferenciaFrota& p : f.pontos) {
        sqlite3_bind_int64(s, 1, p.poreoid);
        sqlite3_bind_int64(s, 2, p.poreid_embarcado);
        texto(3, p.porenome);
        texto(4, p.poredescricao);
        sqlite3_bind_double(s, 5, p.porelatitude1);
        sqlite3_bind_double(s, 6, p.porelongitude1);
        sqlite3_bind_double(s, 7, p.porelatitude2);
        sqlite3_bind_double(s, 8, p.porelongitude2);
        texto(9, p.poreacao);
        sqlite3_bind_int(s, 10, p.poreembarcado);
        texto(11, p.porelogin);
        sqlite3_bind_int(s, 12, p.porejafoiembarcado);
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
    const int pontos = args.size() > 1 ? args.at(1).toInt() : 10000;
    const int repeticoes = args.size() > 2 ? args.at(2).toInt() : 5;

    const testservice::Frota frota = frotaComPontos(pontos);
    testservice::ServicoTeste servico;
    servico.setLogin(LOGIN);
    servico.setSenha(SENHA);
    servico.setFrota(frota);
    if (!servico.iniciar()) {
        std::fprintf(stderr, "bench_pontos: o serviço de teste não iniciou\n");
        return 1;
    }
    std::vector<qint64> lista;
    std::vector<qint64> plano;
    for (int i = 0; i < repeticoes; ++i) {
        const qint64 r = medirPontos(servico.porta());
        if (r < 0) {
            std::fprintf(stderr, "bench_pontos: a lista de pontos não chegou\n");
            return 1;
        }
        lista.push_back(r);
        plano.push_back(medirPlano(frota));
    }
    const qint64 ml = bench::mediana(lista);
    const qint64 mp = std::max<qint64>(1, bench::mediana(plano));
    std::printf("%d reference points (41) through the test service: %lld us; floor, plain prepared insert: %lld us; ratio (median) %.2f\n",
                frota.pontos.size(), static_cast<long long>(ml), static_cast<long long>(mp),
                double(ml) / double(mp));
    return 0;
}
