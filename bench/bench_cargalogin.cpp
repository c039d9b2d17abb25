// Login load of a generated fleet through the test service (principal login, the chain
// of bulk answers decoded and stored in the cache, the event connection's login)
// against a plain prepared-statement insert of the same rows into an in-memory SQLite
// database. The figure is the ratio of the two times.
//
//   bench_cargalogin [vehicles] [occurrences per vehicle] [repetitions]

#include <QApplication>
#include <QElapsedTimer>
#include <QTimeZone>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "cache/dados.h"
#include "core/cliconf.h"
#include "core/sdebug.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "testservice.h"

namespace {

const QString LOGIN = QStringLiteral("bench");
const QString SENHA = QStringLiteral("bench");

// One login from the principal connection's connect to the event connection's answer.
// Returns the milliseconds, or -1 when the login did not finish.
qint64 medirLogin(quint16 porta, qint64 limiteMs)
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
    tcpClient eventos(nullptr, &conf, &cmd, tcpClient::Eventos);
    bool fim = false;
    bool erro = false;
    QObject::connect(&cmd, &comandos::iniciarSegundaConexao, &cmd, [&] {
        eventos.setServPorta(QStringLiteral("127.0.0.1"), porta);
        if (eventos.conectar())
            eventos.login(conf.getUsuario(), conf.getLogin(), conf.getSenha(), conf.getTimeZone());
        else
            erro = fim = true;
    });
    QObject::connect(&cmd, &comandos::loginFinalizado, &cmd, [&](bool e) {
        erro = e;
        fim = true;
    });
    QObject::connect(&cmd, &comandos::loginRecusado, &cmd, [&](const QString&) { erro = fim = true; });

    QElapsedTimer relogio;
    relogio.start();
    principal.setServPorta(QStringLiteral("127.0.0.1"), porta);
    if (!principal.conectar())
        return -1;
    principal.login(conf.getUsuario(), conf.getLogin(), conf.getSenha(), conf.getTimeZone());
    while (!fim && relogio.elapsed() < limiteMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 ms = relogio.elapsed();
    principal.abort();
    eventos.abort();
    return fim && !erro ? ms : -1;
}

// Plain SQLite: one statement per table prepared once, every field bound, one transaction.
class Sqlite
{
public:
    Sqlite() { sqlite3_open(":memory:", &db); }
    ~Sqlite()
    {
        for (sqlite3_stmt* s : preparados)
            sqlite3_finalize(s);
        sqlite3_close(db);
    }
    bool exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    sqlite3_stmt* preparar(const char* tabela, const char* colunas, int quantidade)
    {
        QByteArray sql = QByteArray("INSERT INTO ") + tabela + " (" + colunas + ") VALUES (";
        for (int i = 0; i < quantidade; ++i)
            sql += i ? ",?" : "?";
        sql += ")";
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) != SQLITE_OK)
            return nullptr;
        preparados.push_back(s);
        return s;
    }
    sqlite3* db = nullptr;

private:
    std::vector<sqlite3_stmt*> preparados;
};

struct Vinculo
{
    sqlite3_stmt* s;
    int i = 0;
    void inteiro(qint64 v) { sqlite3_bind_int64(s, ++i, v); }
    void real(double v) { sqlite3_bind_double(s, ++i, v); }
    void texto(const QString& v)
    {
        const QByteArray b = v.toUtf8();
        sqlite3_bind_text(s, ++i, b.constData(), b.size(), SQLITE_TRANSIENT);
    }
    bool executar()
    {
        const bool ok = sqlite3_step(s) == SQLITE_DONE;
        sqlite3_reset(s);
        return ok;
    }
};

qint64 medirSqlite(const testservice::Frota& f)
{
    QElapsedTimer relogio;
    relogio.start();
    Sqlite b;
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
        return -1;
    const QByteArray nomesVeiculo = colunasVeiculo.replace(" INTEGER PRIMARY KEY", "");
    const QByteArray nomesPosicao = colunasPosicao.replace(" INTEGER PRIMARY KEY", "");
    sqlite3_stmt* cli = b.preparar("cliente", "clioid, clinome, clitelefone, cliendereco", 4);
    sqlite3_stmt* atu = b.preparar("atuador", "atuoid, atudescricao, atutipo, atutpequipamento", 4);
    sqlite3_stmt* vei = b.preparar("veiculo", nomesVeiculo.constData(), 47);
    sqlite3_stmt* pos = b.preparar("veiculo_posicao", nomesPosicao.constData(), 56);
    sqlite3_stmt* oco = b.preparar("ocorrencia",
                                   "ocooid, ocoveioid, ocoeventoconf, ocoevento, ocoacao, ocodt_ocorrencia, "
                                   "ocologinvisualizador, ocodt_visualizado, ocoeveoid, ocotextomacro, ocovideoid, "
                                   "ocovideostatus",
                                   12);
    if (!cli || !atu || !vei || !pos || !oco)
        return -1;

    b.exec("BEGIN");
    for (const testservice::ClienteFrota& c : f.clientes) {
        Vinculo v{cli};
        v.inteiro(c.clioid);
        v.texto(c.clinome);
        v.texto(c.clitelefone);
        v.texto(c.cliendereco);
        ok = v.executar() && ok;
    }
    for (const testservice::AtuadorFrota& a : f.atuadores) {
        Vinculo v{atu};
        v.inteiro(a.atuoid);
        v.texto(a.atudescricao);
        v.inteiro(a.atutipo);
        v.inteiro(a.atutpequipamento);
        ok = v.executar() && ok;
    }
    for (const testservice::VeiculoFrota& x : f.veiculos) {
        Vinculo v{vei};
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
        Vinculo v{pos};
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
        Vinculo v{oco};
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
    const qint64 ms = relogio.elapsed();
    return ok ? ms : -1;
}

int argumento(const QStringList& args, int i, int padrao)
{
    bool ok = false;
    const int v = args.value(i).toInt(&ok);
    return ok && v > 0 ? v : padrao;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sdebug.iniciaDebug(0, QString());
    const QStringList args = app.arguments();
    const int veiculos = argumento(args, 1, 5000);
    const int ocorrenciasPorVeiculo = argumento(args, 2, 4);
    const int repeticoes = argumento(args, 3, 3);

    testservice::ServicoTeste servico;
    servico.setLogin(LOGIN);
    servico.setSenha(SENHA);
    servico.setVeiculos(veiculos);
    servico.setSemente(7);
    servico.setOcorrenciasPorVeiculo(ocorrenciasPorVeiculo);
    if (!servico.iniciar()) {
        std::fprintf(stderr, "bench_cargalogin: test service: %s\n", qPrintable(servico.erroInicio()));
        return 1;
    }
    const testservice::Frota frota = servico.frota();
    // The service builds and keeps its answers before the clock runs.
    for (quint16 codigo : {368, 8, 5, 6, 42, 123, 41, 317, 421, 385}) {
        testservice::Quadro q;
        q.tipo = 'C';
        q.codigo = codigo;
        servico.respostaFrota(q);
    }

    std::vector<qint64> logins;
    std::vector<qint64> planos;
    for (int i = 0; i < repeticoes; ++i) {
        const qint64 login = medirLogin(servico.porta(), 600000);
        const qint64 plano = medirSqlite(frota);
        if (login < 0 || plano < 0) {
            std::fprintf(stderr, "bench_cargalogin: run %d failed (login %lld ms, sqlite %lld ms)\n", i + 1,
                         static_cast<long long>(login), static_cast<long long>(plano));
            return 1;
        }
        logins.push_back(login);
        planos.push_back(plano);
    }
    const qint64 login = *std::min_element(logins.begin(), logins.end());
    const qint64 plano = std::max<qint64>(1, *std::min_element(planos.begin(), planos.end()));

    std::printf("fleet: %d customers, %d vehicles, %d positions, %d occurrences (best of %d runs)\n",
                frota.clientes.size(), frota.veiculos.size(), frota.posicoes.size(), frota.ocorrencias.size(),
                repeticoes);
    std::printf("login load through the test service: %lld ms\n", static_cast<long long>(login));
    std::printf("plain prepared-statement insert into SQLite: %lld ms\n", static_cast<long long>(plano));
    std::printf("ratio (login load / plain insert): %.2f\n", double(login) / double(plano));
    return 0;
}
