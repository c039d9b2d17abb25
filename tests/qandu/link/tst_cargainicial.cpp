// The bulk answers of the login chain fed as frames on loopback (written by the test
// service's encoder): what reaches the cache, the signals, the transactions, the
// profile rows and what happens when an answer breaks off.
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include "cache/dados.h"
#include "core/loginprofiler.h"
#include "loopback.h"
#include "modalboxes.h"
#include "testservice.h"

namespace {

using testservice::Bloco;

testservice::Frota frotaDe(int veiculos, double ocorrencias = 2.0, quint32 semente = 11)
{
    testservice::ParametrosFrota p;
    p.veiculos = veiculos;
    p.semente = semente;
    p.ocorrenciasPorVeiculo = ocorrencias;
    return testservice::Frota::gerar(p);
}

template <typename T, typename F>
Bloco respostaEmArrays(const QVector<T>& lista, F bloco, int porArray = 0)
{
    QVector<QByteArray> elementos;
    for (const T& x : lista)
        elementos << bloco(x).codificar();
    Bloco b;
    QString erro;
    const bool ok = testservice::montarRespostaEmArrays(elementos, &b, &erro, porArray);
    if (!ok)
        qFatal("resposta em arrays: %s", qPrintable(erro));
    return b;
}

// One array parameter with the given raw value (element count and elements).
QByteArray parametroArray(quint8 indice, const QByteArray& valor)
{
    QByteArray p;
    p.append(char(indice));
    p.append(char(valor.size() & 0xFF));
    p.append(char((valor.size() >> 8) & 0xFF));
    return p + valor;
}

int contar(cliConf& conf, const QString& sql)
{
    QSqlQuery q(conf.getBd()->getDb());
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toInt();
}

bool esperar(const std::function<bool()>& condicao, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!condicao() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condicao();
}

// Every row of the tables the login's bulk answers fill, in key order.
QMap<QString, QStringList> tabelasDaCarga(cliConf& conf)
{
    QMap<QString, QStringList> tabelas;
    for (const char* t : {"cliente", "atuador", "veiculo", "veiculo_posicao", "ocorrencia"}) {
        QSqlQuery q(conf.getBd()->getDb());
        if (!q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(t))))
            return {};
        QStringList linhas;
        while (q.next()) {
            QStringList campos;
            for (int i = 0; i < q.record().count(); ++i)
                campos << q.value(i).toString();
            linhas << campos.join(QLatin1Char('|'));
        }
        tabelas.insert(QLatin1String(t), linhas);
    }
    return tabelas;
}

QStringList linhasPerfil(const QString& nome)
{
    QFile f(LoginProfiler::instance().currentPath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList linhas;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.contains("\"" + nome.toLatin1() + "\""))
            linhas << QString::fromLatin1(l.trimmed());
    return linhas;
}

// A connected principal connection with an open cache.
struct Carga : Ligacao
{
    Carga()
    {
        conf.iniciarBd();
        ok = conectar();
    }
    // Sends the bytes and waits until the answer of that code was handled (a completion
    // signal or an unexpected answer).
    bool entregar(const QByteArray& bytes, QSignalSpy& fim)
    {
        QSignalSpy inesperadas(cliente, &tcpClient::novoEvento);
        const int antes = fim.size();
        srv.escrever(bytes);
        return esperar([&] { return fim.size() > antes || !inesperadas.isEmpty(); });
    }
    bool ok = false;
};

} // namespace

class tst_cargainicial : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        QVERIFY(perfis.isValid());
        qputenv("QANDU_LOGIN_PROFILE", "1");
        qputenv("QANDU_LOGIN_PROFILE_DIR", perfis.path().toLocal8Bit());
    }

    void init() { LoginProfiler::instance().restart(QStringLiteral("teste")); }

    void clientesEAtuadores()
    {
        const testservice::Frota f = frotaDe(30);
        Carga c;
        QVERIFY(c.ok);
        QSignalSpy progresso(&c.cmd, &comandos::loginProgresso);
        QSignalSpy clientesOk(&c.cmd, &comandos::loginClientesOk);
        QSignalSpy atuadoresOk(&c.cmd, &comandos::loginAtuadoresOk);
        QVERIFY(c.entregar(testservice::quadroAck(368, 1, respostaEmArrays(f.clientes, [](const testservice::ClienteFrota& x) {
                                                     return testservice::blocoCliente(x);
                                                 })),
                           clientesOk));
        QVERIFY(c.entregar(testservice::quadroAck(8, 2, respostaEmArrays(f.atuadores, testservice::blocoAtuador, 5)),
                           atuadoresOk));
        QCOMPARE(clientesOk.size(), 1);
        QCOMPARE(clientesOk.at(0).at(0).value<QObject*>(), static_cast<QObject*>(&c.cmd));
        QCOMPARE(atuadoresOk.size(), 1);
        QCOMPARE(progresso.size(), 2);
        QCOMPARE(progresso.at(0), (QVariantList{1, 7, QStringLiteral("Obtendo dados: Clientes")}));
        QCOMPARE(progresso.at(1), (QVariantList{2, 7, QStringLiteral("Obtendo dados: Atuadores")}));

        const QList<dadosCliente> clientes = c.conf.getClientes();
        QCOMPARE(clientes.size(), f.clientes.size());
        for (const testservice::ClienteFrota& x : f.clientes) {
            const dadosCliente r = c.conf.getCliente(x.clioid);
            QCOMPARE(r.clinome, x.clinome);
            QCOMPARE(r.clitelefone, x.clitelefone);
            QCOMPARE(r.cliendereco, x.cliendereco);
        }
        QCOMPARE(contar(c.conf, QStringLiteral("SELECT count(*) FROM atuador")), f.atuadores.size());
        for (const testservice::AtuadorFrota& a : f.atuadores) {
            const dadosAtuador r = c.conf.getAtuador(a.atuoid);
            QCOMPARE(r.atudescricao, a.atudescricao);
            QCOMPARE(r.atutipo, a.atutipo);
            QCOMPARE(r.atutpequipamento, a.atutpequipamento);
        }
        const QStringList feito = linhasPerfil(QStringLiteral("ack_getClientes.done"));
        QCOMPARE(feito.size(), 1);
        QVERIFY2(feito.at(0).contains(QStringLiteral(",\"arrays=1 duration_ms=")), qPrintable(feito.at(0)));
        QVERIFY2(feito.at(0).contains(QStringLiteral("\",%1,,").arg(f.clientes.size())), qPrintable(feito.at(0)));
    }

    // 500 vehicles over several arrays: one transaction per array, 500 announcements.
    void veiculosEmVariosArrays()
    {
        const testservice::Frota f = frotaDe(500);
        QTemporaryDir dir;
        Carga c;
        QVERIFY(c.ok);
        // A vehicle of an earlier login is replaced by the new fleet.
        dadosVeiculo velho;
        velho.veioid = 999999;
        c.conf.insVeiculo(velho);
        int anunciados = 0;
        connect(&c.conf, &cliConf::sigInsVeiculo, this, [&anunciados](dadosVeiculo&) { ++anunciados; });
        QSignalSpy veiculosOk(&c.cmd, &comandos::loginVeiculosOk);
        const Bloco resposta = respostaEmArrays(f.veiculos, testservice::blocoVeiculo, 200);
        const int arrays = resposta.quantidade();
        QVERIFY(arrays >= 3);
        QByteArray log;
        {
            LogEmArquivo arquivo(dir.filePath(QStringLiteral("debug.log")));
            QVERIFY(c.entregar(testservice::quadroAck(5, 3, resposta), veiculosOk));
            log = arquivo.conteudo();
        }
        QCOMPARE(veiculosOk.size(), 1);
        QCOMPARE(anunciados, 500);
        QCOMPARE(log.count("transacao iniciada"), arrays);
        QCOMPARE(log.count("transacao finalizada"), arrays);
        QCOMPARE(contar(c.conf, QStringLiteral("SELECT count(*) FROM veiculo")), 500);
        QCOMPARE(contar(c.conf, QStringLiteral("SELECT count(*) FROM veiculo WHERE veioid = 999999")), 0);
        QCOMPARE(c.conf.getVeiculo(f.veiculos.at(321).veioid).veiplaca, f.veiculos.at(321).veiplaca);
        // The held record: the same vehicle, none for one the cache lacks.
        const dadosVeiculo* guardado = c.conf.veiculoGuardado(f.veiculos.at(17).veioid);
        QVERIFY(guardado);
        QCOMPARE(guardado->veiplaca, f.veiculos.at(17).veiplaca);
        QVERIFY(!c.conf.veiculoGuardado(999999));
        const QStringList feito = linhasPerfil(QStringLiteral("ack_getVeiculos.done"));
        QCOMPARE(feito.size(), 1);
        QVERIFY2(feito.at(0).contains(QStringLiteral(",\"arrays=%1 insert_ms=").arg(arrays)), qPrintable(feito.at(0)));
        QVERIFY2(feito.at(0).contains(QStringLiteral("\",500,,")), qPrintable(feito.at(0)));
    }

    // An array with no element makes no transaction and no announcement.
    void posicoesComArrayVazio()
    {
        const testservice::Frota f = frotaDe(3);
        Carga c;
        QVERIFY(c.ok);
        QList<int> cargas;
        connect(&c.conf, &cliConf::insVeiculo_posicao_carga_inicial, this,
                [&cargas](QList<dadosVeiculo_posicao>& lista) { cargas << lista.size(); });
        QSignalSpy lastOk(&c.cmd, &comandos::loginLastVeiculosOk);
        testservice::ArrayBloco cheio;
        for (const testservice::PosicaoFrota& p : f.posicoes)
            cheio.adicionar(testservice::blocoPosicao(p));
        const QByteArray bloco = QByteArray(1, char(2)) + parametroArray(0, testservice::ArrayBloco().codificar())
                                 + parametroArray(1, cheio.codificar());
        QVERIFY(c.entregar(testservice::cabecalho('A', 6, 4) + bloco, lastOk));
        QCOMPARE(lastOk.size(), 1);
        QCOMPARE(cargas, QList<int>{3});
        for (const testservice::PosicaoFrota& p : f.posicoes) {
            const dadosVeiculo_posicao r = c.conf.getVeiculo_posicao(p.veipveioid);
            QCOMPARE(r.veipdata, p.veipdata);
            QCOMPARE(r.veiplatitude, p.veiplatitude);
            QCOMPARE(r.veippais, p.veippais);
            QCOMPARE(r.umidDig3, p.umidDig3);
        }
        QVERIFY(linhasPerfil(QStringLiteral("ack_getLastVeiculos.done")).value(0).contains(
            QStringLiteral(",\"arrays=2 insert_ms=")));
    }

    // The answers of the login's initial load decoded one array a pass of the receive loop
    // fill the cache with the same rows, in the same order of signals, as the same answers
    // decoded whole in one call (as a load after the login is); a timer of the GUI thread
    // runs between the arrays of the sliced ones and never inside the whole ones.
    void emFatiasComoInteira()
    {
        const testservice::Frota f = frotaDe(240, 12.0);
        QVERIFY(f.ocorrencias.size() > 2500);
        const Bloco veiculos = respostaEmArrays(f.veiculos, testservice::blocoVeiculo, 30);
        const int arraysVeiculos = veiculos.quantidade();
        QVERIFY(arraysVeiculos >= 8);
        const QByteArray quadros =
            testservice::quadroAck(368, 1, respostaEmArrays(f.clientes, [](const testservice::ClienteFrota& x) {
                                                       return testservice::blocoCliente(x);
                                                   }, 4))
            + testservice::quadroAck(8, 2, respostaEmArrays(f.atuadores, testservice::blocoAtuador, 3))
            + testservice::quadroAck(5, 3, veiculos)
            + testservice::quadroAck(6, 4, respostaEmArrays(f.posicoes, testservice::blocoPosicao, 30))
            + testservice::quadroAck(42, 5, respostaEmArrays(f.ocorrencias, testservice::blocoOcorrencia, 40))
            + testservice::quadroAck(338, 6, Bloco().u32(1));
        QMap<QString, QStringList> tabelas[2];
        QStringList sinais[2];
        QSet<int> passesComVeiculo[2];
        for (int modo = 0; modo < 2; ++modo) {
            const bool emFatias = modo == 0;
            Carga c;
            QVERIFY(c.ok);
            if (emFatias)
                c.cliente->setFatiaRecepcao(0);
            else
                c.conf.setCargaInicialOk(true);
            int passes = 0;
            QTimer pulso;
            pulso.setInterval(0);
            connect(&pulso, &QTimer::timeout, this, [&passes] { ++passes; });
            pulso.start();
            connect(&c.conf, &cliConf::sigInsVeiculo, this,
                    [&, modo](dadosVeiculo&) { passesComVeiculo[modo].insert(passes); });
            connect(&c.cmd, &comandos::loginProgresso, this,
                    [&, modo](int passo, int, QString texto) { sinais[modo] << QString::number(passo) + texto; });
            connect(&c.conf, &cliConf::insVeiculo_posicao_carga_inicial, this,
                    [&, modo](QList<dadosVeiculo_posicao>& l) { sinais[modo] << QStringLiteral("posições %1").arg(l.size()); });
            connect(&c.conf, &cliConf::sigInsOcorrenciasCargaInicial, this, [&, modo](QList<dadosOcorrencia> l) {
                sinais[modo] << QStringLiteral("ocorrências %1 %2").arg(l.size()).arg(
                    contar(c.conf, QStringLiteral("SELECT count(*) FROM ocorrencia")));
            });
            const QList<std::pair<void (comandos::*)(QObject*), QString>> fins{
                {&comandos::loginClientesOk, QStringLiteral("clientes")},
                {&comandos::loginAtuadoresOk, QStringLiteral("atuadores")},
                {&comandos::loginVeiculosOk, QStringLiteral("veículos")},
                {&comandos::loginLastVeiculosOk, QStringLiteral("últimas")},
                {&comandos::loginOcorrenciasPendentesOk, QStringLiteral("ocorrências")}};
            for (const auto& fim : fins) {
                const QString nome = fim.second;
                connect(&c.cmd, fim.first, this, [&, modo, nome](QObject*) {
                    sinais[modo] << nome + QStringLiteral(" %1").arg(c.conf.getVeiculosCache().size());
                });
            }
            QSignalSpy inesperadas(c.cliente, &tcpClient::novoEvento);
            c.srv.escrever(quadros);
            // The frame behind the answers is read in its turn, after all of them.
            QVERIFY(esperar([&] { return c.conf.isLoginGerenciadora() || !inesperadas.isEmpty(); }, 60000));
            QVERIFY(inesperadas.isEmpty());
            QVERIFY(!c.cliente->isDecodificandoEmFatias());
            QVERIFY(c.conf.getCargaInicialOk());
            tabelas[modo] = tabelasDaCarga(c.conf);
        }
        QCOMPARE(tabelas[0].value(QStringLiteral("veiculo")).size(), f.veiculos.size());
        QCOMPARE(tabelas[0].value(QStringLiteral("veiculo_posicao")).size(), f.posicoes.size());
        QCOMPARE(tabelas[0].value(QStringLiteral("ocorrencia")).size(), f.ocorrencias.size());
        QCOMPARE(tabelas[0].value(QStringLiteral("cliente")).size(), f.clientes.size());
        QCOMPARE(tabelas[0], tabelas[1]);
        QCOMPARE(sinais[0], sinais[1]);
        QCOMPARE(sinais[0].value(0), QStringLiteral("1Obtendo dados: Clientes"));
        QVERIFY2(sinais[0].contains(QStringLiteral("veículos %1").arg(f.veiculos.size())), qPrintable(sinais[0].join('|')));
        // The occurrences are announced once, every one of them stored.
        QCOMPARE(sinais[0].filter(QStringLiteral("ocorrências ")).size(), 2);
        QVERIFY(sinais[0].contains(
            QStringLiteral("ocorrências %1 %1").arg(f.ocorrencias.size())));
        // Whole: every vehicle in one pass. In slices: the event loop ran between arrays.
        QCOMPARE(passesComVeiculo[1].size(), 1);
        QVERIFY2(passesComVeiculo[0].size() > arraysVeiculos / 2,
                 qPrintable(QStringLiteral("%1 passes, %2 arrays").arg(passesComVeiculo[0].size()).arg(arraysVeiculos)));
    }

    // The connection lets go of an answer being decoded in slices: closed here between
    // two passes (a logoff) or inside a slice, or opened again. Nothing more of it is
    // stored, no completion and no unexpected answer are told, the frames behind it go
    // with it, and the connection takes a whole answer again afterwards. Closed by the
    // service, the answer already held is decoded to its end, as a whole frame is.
    void soltaNoMeioDasFatias_data()
    {
        QTest::addColumn<int>("acao");
        QTest::newRow("fechada entre passes") << 0;
        QTest::newRow("fechada dentro de uma fatia") << 1;
        QTest::newRow("aberta de novo") << 2;
        QTest::newRow("fechada pelo serviço") << 3;
    }

    void soltaNoMeioDasFatias()
    {
        QFETCH(int, acao);
        const testservice::Frota f = frotaDe(200);
        Carga c;
        QVERIFY(c.ok);
        c.cliente->setFatiaRecepcao(0);
        QSignalSpy veiculosOk(&c.cmd, &comandos::loginVeiculosOk);
        QSignalSpy inesperadas(c.cliente, &tcpClient::novoEvento);
        int anunciados = 0;
        QTcpSocket* primeiro = c.srv.par;
        const QMetaObject::Connection ligacao =
            connect(&c.conf, &cliConf::sigInsVeiculo, this, [&](dadosVeiculo&) {
                if (++anunciados != 50)
                    return;
                switch (acao) {
                case 0:
                    QTimer::singleShot(0, c.cliente, [&] { c.cliente->abort(); });
                    break;
                case 1:
                    c.cliente->abort();
                    break;
                case 2:
                    QTimer::singleShot(0, c.cliente, [&] { c.cliente->conectar(); });
                    break;
                default:
                    c.srv.fechar();
                    break;
                }
            });
        const QByteArray resposta = testservice::quadroAck(5, 3, respostaEmArrays(f.veiculos, testservice::blocoVeiculo, 20));
        c.srv.escrever(resposta + testservice::quadroAck(338, 6, Bloco().u32(1)));
        if (acao == 3) {
            QVERIFY(esperar([&] { return c.conf.isLoginGerenciadora(); }));
            QCOMPARE(veiculosOk.size(), 1);
            QCOMPARE(anunciados, f.veiculos.size());
            QCOMPARE(contar(c.conf, QStringLiteral("SELECT count(*) FROM veiculo")), f.veiculos.size());
            // The chain's next request meets the closed connection; the answer itself was taken.
            for (const QList<QVariant>& e : qAsConst(inesperadas))
                QCOMPARE(e.at(1).toList().value(0).toString(), QStringLiteral("Comando não enviado"));
            return;
        }
        QVERIFY(esperar([&] { return anunciados >= 50 && !c.cliente->isDecodificandoEmFatias(); }));
        // A few passes more: nothing of the answer is left to run.
        QTest::qWait(50);
        QVERIFY(!c.cliente->isDecodificandoEmFatias());
        QVERIFY(veiculosOk.isEmpty());
        QVERIFY(inesperadas.isEmpty());
        QVERIFY(anunciados < f.veiculos.size());
        QCOMPARE(contar(c.conf, QStringLiteral("SELECT count(*) FROM veiculo")), anunciados);
        QVERIFY(!c.conf.isLoginGerenciadora());
        // No transaction is left open.
        QVERIFY(c.conf.getBd()->getDb().transaction());
        QVERIFY(c.conf.getBd()->getDb().rollback());

        disconnect(ligacao);
        if (acao == 2)
            QVERIFY(esperar([&] { return c.cliente->state() == QAbstractSocket::ConnectedState && c.srv.par != primeiro; }));
        else
            QVERIFY(c.conectar() && esperar([&] { return c.srv.par != primeiro; }));
        c.conf.apagarTabela(QStringLiteral("veiculo"));
        QVERIFY(c.entregar(resposta, veiculosOk));
        QCOMPARE(veiculosOk.size(), 1);
        QVERIFY(inesperadas.isEmpty());
        QCOMPARE(contar(c.conf, QStringLiteral("SELECT count(*) FROM veiculo")), f.veiculos.size());
        QCOMPARE(c.conf.getVeiculo(f.veiculos.at(150).veioid).veiplaca, f.veiculos.at(150).veiplaca);
    }

    // Let go while the login's occurrences are stored a part a pass: the parts already
    // stored go as well (no view has heard of them), nothing is announced, the chain stops
    // and no transaction is left open.
    void soltaEntrePartesDasOcorrencias_data()
    {
        QTest::addColumn<bool>("reaberta");
        QTest::newRow("fechada") << false;
        QTest::newRow("aberta de novo") << true;
    }

    void soltaEntrePartesDasOcorrencias()
    {
        QFETCH(bool, reaberta);
        const testservice::Frota f = frotaDe(600, 12.0);
        QVERIFY(f.ocorrencias.size() > 5000);
        Carga c;
        QVERIFY(c.ok);
        c.cliente->setFatiaRecepcao(0);
        QSignalSpy carga(&c.conf, &cliConf::sigInsOcorrenciasCargaInicial);
        QSignalSpy pendentesOk(&c.cmd, &comandos::loginOcorrenciasPendentesOk);
        QSignalSpy inesperadas(c.cliente, &tcpClient::novoEvento);
        // Between two passes: some parts stored, not all.
        int vistas = 0;
        QTimer olhar;
        olhar.setInterval(0);
        connect(&olhar, &QTimer::timeout, this, [&] {
            vistas = contar(c.conf, QStringLiteral("SELECT count(*) FROM ocorrencia"));
            if (vistas <= 0 || vistas >= f.ocorrencias.size())
                return;
            olhar.stop();
            if (reaberta)
                c.cliente->conectar();
            else
                c.cliente->abort();
        });
        olhar.start();
        c.srv.escrever(testservice::quadroAck(42, 5, respostaEmArrays(f.ocorrencias, testservice::blocoOcorrencia)));
        QVERIFY(esperar([&] { return !olhar.isActive() && !c.cliente->isDecodificandoEmFatias(); }, 60000));
        QVERIFY(vistas > 0 && vistas < f.ocorrencias.size());
        QTest::qWait(50);
        QCOMPARE(contar(c.conf, QStringLiteral("SELECT count(*) FROM ocorrencia")), 0);
        QVERIFY(carga.isEmpty());
        QVERIFY(pendentesOk.isEmpty());
        QVERIFY(inesperadas.isEmpty());
        QVERIFY(!c.conf.getOcorrenciasCarregadas());
        QVERIFY(c.conf.getBd()->getDb().transaction());
        QVERIFY(c.conf.getBd()->getDb().rollback());
    }

    void respostaSemArrays_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::newRow("clientes 368") << 368;
        QTest::newRow("clientes 4") << 4;
        QTest::newRow("atuadores") << 8;
        QTest::newRow("veiculos") << 5;
        QTest::newRow("posicoes") << 6;
        QTest::newRow("ocorrencias") << 42;
        QTest::newRow("relatorios") << 123;
    }

    // Zero arrays: nothing stored, the chain goes on; vehicles and occurrences are
    // still emptied.
    void respostaSemArrays()
    {
        QFETCH(int, codigo);
        const testservice::Frota f = frotaDe(2);
        Carga c;
        QVERIFY(c.ok);
        dadosVeiculo v;
        v.veioid = 5;
        c.conf.insVeiculo(v);
        dadosOcorrencia o;
        o.ocooid = 9;
        o.ocoveioid = 5;
        c.conf.insOcorrencia(o);
        QSignalSpy progresso(&c.cmd, &comandos::loginProgresso);
        QSignalSpy inesperadas(c.cliente, &tcpClient::novoEvento);
        int completos = 0;
        for (auto sinal : {&comandos::loginClientesOk, &comandos::loginAtuadoresOk, &comandos::loginVeiculosOk,
                           &comandos::loginLastVeiculosOk, &comandos::loginOcorrenciasPendentesOk,
                           &comandos::loginAutorizacaoChat})
            QObject::connect(&c.cmd, sinal, &c.cmd, [&completos](QObject*) { ++completos; });
        c.srv.escrever(testservice::quadroAck(quint16(codigo), 1, Bloco()));
        QVERIFY(esperar([&] { return completos > 0 || !inesperadas.isEmpty(); }));
        QCOMPARE(completos, 1);
        QVERIFY(inesperadas.isEmpty());
        QCOMPARE(progresso.size(), 1);
        QCOMPARE(contar(c.conf, QStringLiteral("SELECT count(*) FROM veiculo")), codigo == 5 ? 0 : 1);
        QCOMPARE(contar(c.conf, QStringLiteral("SELECT count(*) FROM ocorrencia")), codigo == 42 ? 0 : 1);
    }

    void ocorrenciasPrimeiraCargaEDepois()
    {
        const testservice::Frota f = frotaDe(40, 3.0);
        QVERIFY(f.ocorrencias.size() > 50);
        Carga c;
        QVERIFY(c.ok);
        QSignalSpy progresso(&c.cmd, &comandos::loginProgresso);
        QSignalSpy carga(&c.conf, &cliConf::sigInsOcorrenciasCargaInicial);
        QSignalSpy uma(&c.conf, &cliConf::sigInsOcorrencia);
        QSignalSpy pendentesOk(&c.cmd, &comandos::loginOcorrenciasPendentesOk);
        QSignalSpy atualizar(&c.cmd, &comandos::requestUpdateOccurrences);
        const QByteArray quadro =
            testservice::quadroAck(42, 5, respostaEmArrays(f.ocorrencias, testservice::blocoOcorrencia, 50));

        QVERIFY(c.entregar(quadro, pendentesOk));
        QCOMPARE(pendentesOk.size(), 1);
        QCOMPARE(carga.size(), 1);
        QCOMPARE(carga.at(0).at(0).value<QList<dadosOcorrencia>>().size(), f.ocorrencias.size());
        QVERIFY(uma.isEmpty());
        QVERIFY(atualizar.isEmpty());
        QCOMPARE(progresso.size(), 1);
        QCOMPARE(progresso.at(0).at(2).toString(), QStringLiteral("Obtendo dados: Ocorrências pendentes"));
        QVERIFY(c.conf.getOcorrenciasCarregadas());
        QVERIFY(c.conf.getCargaInicialOk());
        QCOMPARE(contar(c.conf, QStringLiteral("SELECT count(*) FROM ocorrencia")), f.ocorrencias.size());
        for (const testservice::OcorrenciaFrota& o : f.ocorrencias) {
            const dadosOcorrencia r = c.conf.getOcorrencia(o.ocooid);
            QCOMPARE(r.ocoveioid, o.ocoveioid);
            QCOMPARE(r.ocoeventoconf, o.ocoeventoconf);
            QCOMPARE(r.ocotextomacro, o.ocotextomacro);
            QCOMPARE(r.ocologinvisualizador, o.ocologinvisualizador);
            QCOMPARE(r.ocodt_visualizado, o.ocodt_visualizado);
            QCOMPARE(r.ocovideoid, o.ocovideoid);
        }
        const QStringList feito = linhasPerfil(QStringLiteral("ack_getOcorrenciasPendentes.done"));
        QVERIFY2(feito.value(0).contains(QStringLiteral("\"arrays=%1 load_occurrences=1 parse_ms=")
                                             .arg((f.ocorrencias.size() + 49) / 50)),
                 qPrintable(feito.value(0)));

        // Asked again after the login: emptied, stored one by one, the vehicle window told.
        QVector<testservice::OcorrenciaFrota> menos = f.ocorrencias.mid(0, 7);
        QVERIFY(c.entregar(testservice::quadroAck(42, 6, respostaEmArrays(menos, testservice::blocoOcorrencia)),
                           atualizar));
        QCOMPARE(atualizar.size(), 1);
        QCOMPARE(pendentesOk.size(), 1);
        QCOMPARE(uma.size(), 7);
        QCOMPARE(carga.size(), 1);
        QCOMPARE(progresso.size(), 1);
        QCOMPARE(contar(c.conf, QStringLiteral("SELECT count(*) FROM ocorrencia")), 7);
    }

    // With the load flag off the arrays are taken from the stream and not walked; the
    // next frame is read in step.
    void ocorrenciasSemCarregar()
    {
        const testservice::Frota f = frotaDe(10, 3.0);
        Carga c;
        QVERIFY(c.ok);
        c.conf.setNaoCarregarOcorrencias(true);
        QSignalSpy pendentesOk(&c.cmd, &comandos::loginOcorrenciasPendentesOk);
        QSignalSpy carga(&c.conf, &cliConf::sigInsOcorrenciasCargaInicial);
        const QByteArray quadro =
            testservice::quadroAck(42, 5, respostaEmArrays(f.ocorrencias, testservice::blocoOcorrencia, 4))
            + testservice::quadroAck(338, 6, Bloco().u32(1));
        QVERIFY(c.entregar(quadro, pendentesOk));
        QVERIFY(esperar([&] { return c.conf.isLoginGerenciadora(); }));
        QCOMPARE(pendentesOk.size(), 1);
        QVERIFY(carga.isEmpty());
        QCOMPARE(contar(c.conf, QStringLiteral("SELECT count(*) FROM ocorrencia")), 0);
        QVERIFY(linhasPerfil(QStringLiteral("ack_getOcorrenciasPendentes.begin"))
                    .value(0)
                    .contains(QStringLiteral("\"load_occurrences=0\"")));
        QVERIFY(linhasPerfil(QStringLiteral("ack_getOcorrenciasPendentes.done"))
                    .value(0)
                    .contains(QStringLiteral(" load_occurrences=0 ")));
    }

    void ocorrenciasDeUmVeiculo()
    {
        const testservice::Frota f = frotaDe(10, 3.0);
        Carga c;
        QVERIFY(c.ok);
        c.conf.setOcorrenciasCarregadas(true);
        dadosOcorrencia outra;
        outra.ocooid = 123456789;
        outra.ocoveioid = 1;
        c.conf.insOcorrencia(outra);
        const quint32 veioid = f.ocorrencias.first().ocoveioid;
        QVector<testservice::OcorrenciaFrota> doVeiculo = f.ocorrenciasDoVeiculo(veioid);
        QVERIFY(!doVeiculo.isEmpty());
        QSignalSpy progresso(&c.cmd, &comandos::loginProgresso);
        QSignalSpy uma(&c.conf, &cliConf::sigInsOcorrencia);
        QSignalSpy repetidas(&c.conf, &cliConf::atualizarOcorrencia);
        QSignalSpy atualizar(&c.cmd, &comandos::requestUpdateOccurrences);
        // The same list twice: the cache replaces by id, and the second copy is no new one.
        const QByteArray quadro =
            testservice::quadroAck(405, 9, respostaEmArrays(doVeiculo + doVeiculo, testservice::blocoOcorrencia, 1));
        QVERIFY(c.entregar(quadro, atualizar));
        QCOMPARE(atualizar.size(), 1);
        QVERIFY(progresso.isEmpty());
        QCOMPARE(uma.size(), doVeiculo.size());
        QCOMPARE(repetidas.size(), doVeiculo.size());
        QCOMPARE(contar(c.conf, QStringLiteral("SELECT count(*) FROM ocorrencia")), doVeiculo.size() + 1);
    }

    // The number of arrays missing: nothing cleared, the chain stops.
    void semQuantidadeDeArrays()
    {
        Carga c;
        QVERIFY(c.ok);
        dadosVeiculo v;
        v.veioid = 5;
        c.conf.insVeiculo(v);
        QSignalSpy veiculosOk(&c.cmd, &comandos::loginVeiculosOk);
        QSignalSpy inesperadas(c.cliente, &tcpClient::novoEvento);
        c.srv.escrever(testservice::cabecalho('A', 5, 1));
        c.srv.fecharEm(100);
        QVERIFY(inesperadas.wait(5000));
        QVERIFY(veiculosOk.isEmpty());
        QCOMPARE(contar(c.conf, QStringLiteral("SELECT count(*) FROM veiculo")), 1);
        QVERIFY(linhasPerfil(QStringLiteral("ack_getVeiculos.done")).isEmpty());
    }

    // An array that cannot be read: what the earlier arrays stored stays, no signal.
    void arrayInterrompido()
    {
        const testservice::Frota f = frotaDe(20);
        Carga c;
        QVERIFY(c.ok);
        QSignalSpy veiculosOk(&c.cmd, &comandos::loginVeiculosOk);
        QSignalSpy inesperadas(c.cliente, &tcpClient::novoEvento);
        testservice::ArrayBloco primeiro;
        for (int i = 0; i < 8; ++i)
            primeiro.adicionar(testservice::blocoVeiculo(f.veiculos.at(i)));
        QByteArray bytes = testservice::cabecalho('A', 5, 1) + QByteArray(1, char(3))
                           + parametroArray(0, primeiro.codificar());
        bytes += QByteArray::fromHex("01E803") + QByteArray(10, 'x');   // says 1000 bytes, sends 10
        c.srv.escrever(bytes);
        c.srv.fecharEm(150);
        QVERIFY(inesperadas.wait(5000));
        QVERIFY(veiculosOk.isEmpty());
        QCOMPARE(contar(c.conf, QStringLiteral("SELECT count(*) FROM veiculo")), 8);
    }

    // An element cut by the array's end gives what fitted; the walk ends and the answer
    // goes on with the next array.
    void elementoCortadoPeloFimDoArray()
    {
        Carga c;
        QVERIFY(c.ok);
        QSignalSpy clientesOk(&c.cmd, &comandos::loginClientesOk);
        QVector<testservice::ClienteFrota> tres;
        for (int i = 1; i <= 3; ++i)
            tres.append({quint32(100 + i), QStringLiteral("Cliente %1").arg(i), QStringLiteral("(11) 5555-000%1").arg(i),
                         QStringLiteral("Rua %1").arg(i)});
        testservice::ArrayBloco cortado;
        for (const testservice::ClienteFrota& x : tres)
            cortado.adicionar(testservice::blocoCliente(x));
        QByteArray valor = cortado.codificar();
        valor[4] = 5;   // announces five elements
        // The third element keeps its id and name; the bytes end inside the telephone.
        const testservice::ClienteFrota& terceiro = tres.at(2);
        const int corte = 1 + (3 + 4) + (3 + terceiro.clinome.size()) + 3 + 1;
        valor.chop(testservice::blocoCliente(terceiro).codificar().size() - corte);
        testservice::ClienteFrota extra;
        extra.clioid = 777777;
        extra.clinome = QStringLiteral("Depois do corte");
        testservice::ArrayBloco segundo;
        segundo.adicionar(testservice::blocoCliente(extra));
        const QByteArray bytes = testservice::cabecalho('A', 368, 1) + QByteArray(1, char(2))
                                 + parametroArray(0, valor) + parametroArray(1, segundo.codificar());
        QVERIFY(c.entregar(bytes, clientesOk));
        QCOMPARE(clientesOk.size(), 1);
        QCOMPARE(c.conf.getCliente(terceiro.clioid).clinome, terceiro.clinome);
        QCOMPARE(c.conf.getCliente(777777).clinome, QStringLiteral("Depois do corte"));
        QVERIFY(linhasPerfil(QStringLiteral("ack_getClientes.done")).value(0).contains(QStringLiteral("\",4,,")));
    }

    // A commit that fails is reported; the other arrays are kept and the chain goes on.
    void commitQueFalha()
    {
        const testservice::Frota f = frotaDe(10);
        Carga c;
        QVERIFY(c.ok);
        QSqlQuery q(c.conf.getBd()->getDb());
        // A deferred foreign key breaks the commit of the array holding vehicle 3.
        QVERIFY2(q.exec(QStringLiteral("PRAGMA foreign_keys = ON")), qPrintable(q.lastError().text()));
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE pai_teste(id INTEGER PRIMARY KEY)")));
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE filho_teste(pid INTEGER REFERENCES pai_teste(id) "
                                      "DEFERRABLE INITIALLY DEFERRED)")));
        QVERIFY(q.exec(QStringLiteral("CREATE TRIGGER trg_teste AFTER INSERT ON veiculo WHEN NEW.veioid = %1 "
                                      "BEGIN INSERT INTO filho_teste VALUES (999); END")
                           .arg(f.veiculos.at(2).veioid)));
        ModalBoxes caixas;
        QSignalSpy veiculosOk(&c.cmd, &comandos::loginVeiculosOk);
        QVERIFY(c.entregar(testservice::quadroAck(5, 1, respostaEmArrays(f.veiculos, testservice::blocoVeiculo, 5)),
                           veiculosOk));
        QCOMPARE(veiculosOk.size(), 1);
        QTRY_COMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Erro"));
        QVERIFY2(caixas.ultima().texto.contains(QStringLiteral("Os dados não foram gravados")),
                 qPrintable(caixas.ultima().texto));
        QCOMPARE(contar(c.conf, QStringLiteral("SELECT count(*) FROM veiculo")), 5);
        QCOMPARE(contar(c.conf, QStringLiteral("SELECT count(*) FROM veiculo WHERE veioid = %1")
                                    .arg(f.veiculos.at(7).veioid)),
                 1);
        // No transaction is left open.
        QVERIFY(c.conf.getBd()->getDb().transaction());
        QVERIFY(c.conf.getBd()->getDb().rollback());
    }

    // A text an earlier call left in the cache is shown first; the load is judged on its
    // own outcome and goes on whole.
    void textoDeErroAnteriorNaoDerrubaACarga()
    {
        const testservice::Frota f = frotaDe(12);
        Carga c;
        QVERIFY(c.ok);
        c.conf.limparTabela(QStringLiteral("tabela_que_nao_existe"));
        ModalBoxes caixas;
        int anunciados = 0;
        connect(&c.conf, &cliConf::sigInsVeiculo, this, [&anunciados](dadosVeiculo&) { ++anunciados; });
        QList<int> posicoes;
        connect(&c.conf, &cliConf::insVeiculo_posicao_carga_inicial, this,
                [&posicoes](QList<dadosVeiculo_posicao>& lista) { posicoes << lista.size(); });
        QSignalSpy veiculosOk(&c.cmd, &comandos::loginVeiculosOk);
        QVERIFY(c.entregar(testservice::quadroAck(5, 1, respostaEmArrays(f.veiculos, testservice::blocoVeiculo)),
                           veiculosOk));
        QTRY_COMPARE(caixas.quantidade(), 1);
        QVERIFY2(caixas.ultima().texto.contains(QStringLiteral("tabela_que_nao_existe")),
                 qPrintable(caixas.ultima().texto));
        QCOMPARE(anunciados, f.veiculos.size());
        QCOMPARE(c.conf.getVeiculosCache().size(), f.veiculos.size());

        c.conf.limparTabela(QStringLiteral("outra_que_nao_existe"));
        QSignalSpy lastOk(&c.cmd, &comandos::loginLastVeiculosOk);
        QVERIFY(c.entregar(testservice::quadroAck(6, 2, respostaEmArrays(f.posicoes, testservice::blocoPosicao)),
                           lastOk));
        QTRY_COMPARE(caixas.quantidade(), 2);
        QVERIFY(caixas.ultima().texto.contains(QStringLiteral("outra_que_nao_existe")));
        QCOMPARE(posicoes, QList<int>{f.posicoes.size()});
        QCOMPARE(contar(c.conf, QStringLiteral("SELECT count(*) FROM veiculo_posicao")), f.posicoes.size());
    }

    void relatorios()
    {
        const testservice::Frota f = frotaDe(3);
        QVERIFY(!f.relatorios.isEmpty());
        Carga c;
        QVERIFY(c.ok);
        QSignalSpy chat(&c.cmd, &comandos::loginAutorizacaoChat);
        QSignalSpy progresso(&c.cmd, &comandos::loginProgresso);
        QVERIFY(c.entregar(testservice::quadroAck(123, 1, respostaEmArrays(f.relatorios, testservice::blocoRelatorio)),
                           chat));
        QCOMPARE(chat.size(), 1);
        QCOMPARE(progresso.at(0).at(2).toString(), QStringLiteral("Obtendo dados: Cadastro de relatórios"));
        QCOMPARE(contar(c.conf, QStringLiteral("SELECT count(*) FROM relatorio")), f.relatorios.size());
        const testservice::RelatorioFrota& r = f.relatorios.last();
        const QStringList linha = c.conf.getRelatorio(r.reloid);
        QVERIFY2(linha.contains(r.relnome), qPrintable(linha.join('|')));
        QVERIFY(linhasPerfil(QStringLiteral("ack_getRelatorios2.done"))
                    .value(0)
                    .contains(QStringLiteral("\",%1,,").arg(f.relatorios.size())));
    }

    // The language list replaces the table; a broken list leaves no open transaction.
    void idiomas()
    {
        Carga c;
        QVERIFY(c.ok);
        QVector<testservice::IdiomaFrota> lista;
        for (int i = 1; i <= 4; ++i)
            lista.append({quint16(i), QStringLiteral("xx_%1").arg(i), QStringLiteral("Idioma %1").arg(i)});
        QSignalSpy inesperadas(c.cliente, &tcpClient::novoEvento);
        c.srv.escrever(testservice::quadroAck(421, 1, respostaEmArrays(lista, testservice::blocoIdioma, 3)));
        QVERIFY(esperar([&] { return contar(c.conf, QStringLiteral("SELECT count(*) FROM idioma")) == 4; }));
        QCOMPARE(c.conf.getIdiomaById(4).getIdinome(), QStringLiteral("Idioma 4"));

        testservice::ArrayBloco um;
        um.adicionar(testservice::blocoIdioma({9, QStringLiteral("pt_BR"), QStringLiteral("Português")}));
        c.srv.escrever(testservice::cabecalho('A', 421, 2) + QByteArray(1, char(2)) + parametroArray(0, um.codificar())
                       + QByteArray::fromHex("01FF00"));
        c.srv.fecharEm(150);
        QVERIFY(inesperadas.wait(5000));
        QCOMPARE(contar(c.conf, QStringLiteral("SELECT count(*) FROM idioma")), 1);
        QCOMPARE(c.conf.getIdiomaById(9).getIdinome(), QStringLiteral("Português"));
        QVERIFY(c.conf.getBd()->getDb().transaction());
        QVERIFY(c.conf.getBd()->getDb().rollback());
    }

private:
    QTemporaryDir perfis;
};

QTEST_MAIN(tst_cargainicial)
#include "tst_cargainicial.moc"
