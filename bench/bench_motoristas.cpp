// A driver list (code 317) of 5,000 drivers answered by the test service, decoded and
// stored in the cache's driver table, from the request to the end of the store, against a
// plain prepared insert of the same rows into SQLite in one transaction. Each asking
// finds the driver table empty, as a session's first one does. The figure is the ratio.
// Second figure: the register's answer (code 316) of 10,000 drivers listed in the driver
// register and filtered keystroke by keystroke, against filling a bare QListWidget with
// the same names.
//
//   bench_motoristas [drivers] [repetitions] [register drivers]

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

#include "bench_apoio.h"
#include "state/cliconf.h"
#include "state/inicializacao.h"
#include "core/sdebug.h"
#include "drivers/frmcadmotorista.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "testservice.h"

namespace {

// The fleet's drivers, repeated with new ids until there are n.
testservice::Frota comMotoristas(testservice::Frota f, int n)
{
    const QVector<testservice::MotoristaFrota> base = f.motoristas;
    quint32 id = 100000;
    while (f.motoristas.size() < n) {
        testservice::MotoristaFrota m = base.at(f.motoristas.size() % base.size());
        m.motoid = ++id;
        m.motologin = 500000 + id;
        m.motonome += QStringLiteral(" %1").arg(id);
        f.motoristas.append(m);
    }
    f.motoristas.resize(n);
    return f;
}

// Logs in once (the login asks for the list too), then asks for the list r times, each time
// into a driver table emptied beforehand, untimed: the cache leaves alone a list it already
// holds, so that each asking stores the list as a session's first one does. Microseconds
// of each, -1 for a failure.
std::vector<qint64> medirLista(quint16 porta, int repeticoes, int esperados)
{
    std::vector<qint64> tempos;
    bench::Cliente cliente;
    QObject::connect(&cliente.cmd, &comandos::getMotoristasOk, &cliente.conf, &cliConf::getMotoristasOk);
    int linhas = -1;
    QObject::connect(&cliente.cmd, &comandos::getMotoristasOk, &cliente.cmd,
                     [&linhas](uint16_t, const QList<QStringList>& l) { linhas = l.size(); });
    if (!cliente.logar(porta, 120000))
        return {-1};
    std::fprintf(stderr, "bench_motoristas: %d drivers stored at the login\n", linhas);
    for (int i = 0; i < repeticoes; ++i) {
        cliente.conf.limparMotoristas();
        linhas = -1;
        QElapsedTimer relogio;
        relogio.start();
        cliente.principal.getMotoristas(nullptr);
        while (linhas < 0 && relogio.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        tempos.push_back(linhas == esperados ? relogio.nsecsElapsed() / 1000 : -1);
    }
    cliente.fechar();
    return tempos;
}

// The same rows in plain SQLite, one prepared insert in one transaction; microseconds.
qint64 medirPlano(const QVector<testservice::MotoristaFrota>& motoristas)
{
    bench::Sqlite b;
    QElapsedTimer relogio;
    relogio.start();
    if (!b.exec("CREATE TABLE motorista (motoid INTEGER PRIMARY KEY ON CONFLICT REPLACE, motonome text, "
                "mototp_cnh text, motodt_admissao text, mototp_moto text, mototp_tipo text, filinome text, "
                "motoclioid integer, motologin integer, motogenerico integer, motodt_invalidacao text, "
                "mototp_doc text, moto_doc text)"))
        return -1;
    sqlite3_stmt* s = b.preparar("INSERT", "motorista",
                                 "motoid, motonome, mototp_cnh, motodt_admissao, mototp_moto, mototp_tipo, filinome, "
                                 "motoclioid, motologin, motogenerico, motodt_invalidacao, mototp_doc, moto_doc",
                                 13);
    if (!s)
        return -1;
    b.exec("BEGIN");
    for (const testservice::MotoristaFrota& m : motoristas) {
        bench::Vinculo v{s};
        v.inteiro(m.motoid);
        for (const QString* t : {&m.motonome, &m.mototp_cnh, &m.motodt_admissao, &m.mototp_moto, &m.mototp_tipo,
                                 &m.filinome})
            v.texto(*t);
        v.inteiro(m.motoclioid);
        v.inteiro(m.motologin);
        v.inteiro(m.motogenerico);
        for (const QString* t : {&m.motodt_invalidacao, &m.mototp_doc, &m.moto_doc})
            v.texto(*t);
        if (!v.executar())
            return -1;
    }
    b.exec("COMMIT");
    return relogio.nsecsElapsed() / 1000;
}

// Rows of the register's answer: id, name, inactivation date, generic flag.
QList<QStringList> linhasCadastro(const QVector<testservice::MotoristaFrota>& base, int n)
{
    QList<QStringList> linhas;
    for (int i = 0; i < n; ++i) {
        const testservice::MotoristaFrota& m = base.at(i % base.size());
        linhas.append({QString::number(100000 + i), m.motonome + QStringLiteral(" %1").arg(i), QString(),
                       QString::number(i == 0 ? 1 : 0)});
    }
    return linhas;
}

// The answer listed by the register, then a name typed and erased one key at a time;
// microseconds.
qint64 medirCadastro(const QList<QStringList>& linhas, const QString& digitado)
{
    cliConf conf;
    frmCadMotorista janela(nullptr, &conf);
    auto* filtro = janela.findChild<QLineEdit*>(QStringLiteral("ledFiltroNome"));
    auto* lista = janela.findChild<QListWidget*>(QStringLiteral("lstwMotoristas"));
    // As the register's show leaves it: actives chosen.
    janela.findChild<QRadioButton*>(QStringLiteral("rbAtivo"))->setChecked(true);
    const uint16_t ticket = conf.novoComando(316, QVariant(), &janela);
    QElapsedTimer relogio;
    relogio.start();
    janela.getListaMotoristasOk(linhas, ticket);
    for (int i = 1; i <= digitado.size(); ++i)
        filtro->setText(digitado.left(i));
    for (int i = digitado.size() - 1; i >= 0; --i)
        filtro->setText(digitado.left(i));
    const qint64 us = relogio.nsecsElapsed() / 1000;
    return lista->count() == linhas.size() ? us : -1;
}

// The floor: the same names added to a bare list widget.
qint64 medirListaNua(const QList<QStringList>& linhas)
{
    QListWidget lista;
    QElapsedTimer relogio;
    relogio.start();
    for (const QStringList& l : linhas)
        lista.addItem(l.at(1));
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
    const int quantidade = bench::argumento(args, 1, 5000);
    const int repeticoes = bench::argumento(args, 2, 5);

    testservice::ServicoTeste servico;
    servico.setLogin(bench::LOGIN);
    servico.setSenha(bench::SENHA);
    servico.setVeiculos(20);
    servico.setFrota(comMotoristas(servico.frota(), quantidade));
    if (!servico.iniciar()) {
        std::fprintf(stderr, "bench_motoristas: o serviço de teste não iniciou\n");
        return 1;
    }
    // The service builds and keeps its answer when the login asks for it.
    const std::vector<qint64> lista = medirLista(servico.porta(), repeticoes, quantidade);
    std::vector<double> razoes;
    qint64 melhorLista = -1;
    qint64 melhorPlano = -1;
    for (size_t i = 0; i < lista.size(); ++i) {
        const qint64 plano = medirPlano(servico.frota().motoristas);
        if (lista[i] < 0 || plano < 0) {
            std::fprintf(stderr, "bench_motoristas: a medida %d falhou\n", int(i) + 1);
            return 1;
        }
        melhorLista = melhorLista < 0 ? lista[i] : std::min(melhorLista, lista[i]);
        melhorPlano = melhorPlano < 0 ? plano : std::min(melhorPlano, plano);
        razoes.push_back(double(lista[i]) / double(std::max<qint64>(1, plano)));
    }
    if (razoes.empty()) {
        std::fprintf(stderr, "bench_motoristas: o login falhou\n");
        return 1;
    }
    std::printf("%d drivers (317) through the test service (best of %d): %lld us; floor, plain prepared insert: "
                "%lld us; ratio (median) %.2f\n",
                quantidade, repeticoes, static_cast<long long>(melhorLista), static_cast<long long>(melhorPlano),
                bench::mediana(razoes));

    const int doCadastro = bench::argumento(args, 3, 10000);
    const QList<QStringList> linhas = linhasCadastro(servico.frota().motoristas, doCadastro);
    const QString digitado = linhas.at(doCadastro / 2).at(1).left(8);
    std::vector<double> razoesCadastro;
    qint64 melhorCadastro = -1;
    qint64 melhorNua = -1;
    for (int i = 0; i < repeticoes; ++i) {
        const qint64 cadastro = medirCadastro(linhas, digitado);
        const qint64 nua = medirListaNua(linhas);
        if (cadastro < 0) {
            std::fprintf(stderr, "bench_motoristas: a lista do cadastro falhou\n");
            return 1;
        }
        melhorCadastro = melhorCadastro < 0 ? cadastro : std::min(melhorCadastro, cadastro);
        melhorNua = melhorNua < 0 ? nua : std::min(melhorNua, nua);
        razoesCadastro.push_back(double(cadastro) / double(std::max<qint64>(1, nua)));
    }
    std::printf("%d drivers (316) listed in the register and filtered over %d keystrokes (best of %d): %lld us; "
                "floor, bare QListWidget fill: %lld us; ratio (median) %.2f\n",
                doCadastro, int(digitado.size()) * 2, repeticoes, static_cast<long long>(melhorCadastro),
                static_cast<long long>(melhorNua), bench::mediana(razoesCadastro));
    return 0;
}
