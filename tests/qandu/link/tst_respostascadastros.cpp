// Answers that arrive beside the login chain: the reference-point list, the driver list
// and the operator's stored language and time zone, fed as hand-built frames on loopback.
#include <QSignalSpy>
#include <QtTest>

#include "loopback.h"
#include "testservice.h"

namespace {

using testservice::Bloco;

testservice::PontoReferenciaFrota pontoFrota(quint32 id, const QString& nome)
{
    testservice::PontoReferenciaFrota p;
    p.poreoid = id;
    p.poreid_embarcado = id + 1000;
    p.porenome = nome;
    p.poredescricao = QStringLiteral("Descrição %1").arg(id);
    p.porelatitude1 = -23.5 - id;
    p.porelongitude1 = -46.6;
    p.porelatitude2 = -23.6 - id;
    p.porelongitude2 = -46.7;
    p.poreacao = QStringLiteral("514 E 1");
    p.poreembarcado = 1;
    p.porelogin = QStringLiteral("operador");
    p.porejafoiembarcado = 1;
    return p;
}

// An 'A' frame whose block is the given elements split into arrays of at most n.
QByteArray respostaArrays(quint16 codigo, quint16 ticket, const QList<Bloco>& elementos, int n)
{
    Bloco b;
    if (!testservice::montarRespostaEmArrays(elementos, &b, nullptr, n))
        return {};
    return testservice::quadroAck(codigo, ticket, b);
}

// Driver blocks of ids 100 on, named "Motorista i".
QList<Bloco> blocosMotoristas(int quantos)
{
    QList<Bloco> elementos;
    for (int i = 0; i < quantos; ++i) {
        testservice::MotoristaFrota m;
        m.motoid = uint32_t(100 + i);
        m.motonome = QStringLiteral("Motorista %1").arg(i);
        elementos << testservice::blocoMotorista(m);
    }
    return elementos;
}

} // namespace

class tst_respostascadastros : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<uint16_t>("uint16_t"); }

    // Every array replaces nothing of the previous ones; the table is emptied once first.
    void pontosReferencia()
    {
        Ligacao l;
        QVERIFY(l.conf.iniciarBd().isEmpty());
        QVERIFY(l.conectar());
        // A point left from before must go.
        l.conf.insPontoReferencia(dadosPontoReferencia(9, 0, QStringLiteral("velho"), {}, 0, 0, 0, 0, {}, 0, {}, 0));

        const QString nomeLongo(600, QLatin1Char('x'));
        QList<Bloco> elementos{testservice::blocoPontoReferencia(pontoFrota(1, nomeLongo)),
                               testservice::blocoPontoReferencia(pontoFrota(2, QStringLiteral("Pátio"))),
                               testservice::blocoPontoReferencia(pontoFrota(3, QStringLiteral("Doca")))};
        QSignalSpy ok(&l.cmd, &comandos::getPontosReferenciaOk);
        QSignalSpy inesperadas(l.cliente, &tcpClient::novoEvento);
        QVERIFY(entregar(l, respostaArrays(41, 77, elementos, 2)));
        QTRY_COMPARE(ok.count(), 1);
        QCOMPARE(ok.at(0).at(0).value<uint16_t>(), uint16_t(77));
        QVERIFY(inesperadas.isEmpty());

        const QList<dadosPontoReferencia> pontos = l.conf.getPontosReferencia(false, false);
        QCOMPARE(pontos.size(), 3);
        QMap<uint32_t, dadosPontoReferencia> porId;
        for (const dadosPontoReferencia& p : pontos)
            porId.insert(p.poreoid, p);
        QVERIFY(!porId.contains(9));
        // A text longer than its 512-byte target is cut, never written past it.
        QCOMPARE(porId[1].porenome, QString(511, QLatin1Char('x')));
        // The shorter name of the next element leaves no tail of the long one.
        QCOMPARE(porId[2].porenome, QStringLiteral("Pátio"));
        QCOMPARE(porId[3].porenome, QStringLiteral("Doca"));
        QCOMPARE(porId[2].poreid_embarcado, 1002u);
        QCOMPARE(porId[2].poredescricao, QStringLiteral("Descrição 2"));
        QCOMPARE(porId[2].porelatitude1, -25.5);
        QCOMPARE(porId[2].porelongitude2, -46.7);
        QCOMPARE(porId[2].poreacao, QStringLiteral("514 E 1"));
        QCOMPARE(int(porId[2].poreembarcado), 1);
        QCOMPARE(porId[2].porelogin, QStringLiteral("operador"));
    }

    void pontosReferenciaSemArrays()
    {
        Ligacao l;
        QVERIFY(l.conf.iniciarBd().isEmpty());
        QVERIFY(l.conectar());
        l.conf.insPontoReferencia(dadosPontoReferencia(9, 0, QStringLiteral("velho"), {}, 0, 0, 0, 0, {}, 0, {}, 0));
        QSignalSpy ok(&l.cmd, &comandos::getPontosReferenciaOk);
        QVERIFY(entregar(l, testservice::quadroAck(41, 5, Bloco())));
        QTRY_COMPARE(ok.count(), 1);
        QVERIFY(l.conf.getPontosReferencia(false, false).isEmpty());
    }

    void motoristas()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        testservice::MotoristaFrota m;
        m.motoid = 12;
        m.motonome = QStringLiteral("João da Silva");
        m.mototp_cnh = QStringLiteral("E");
        m.motodt_admissao = QStringLiteral("2020-01-02");
        m.mototp_moto = QStringLiteral("Agregado");
        m.mototp_tipo = QStringLiteral("Chave");
        m.filinome = QStringLiteral("Matriz");
        m.motoclioid = 7;
        m.motologin = 4321;
        m.motogenerico = 1;
        m.motodt_invalidacao = QString();
        m.mototp_doc = QStringLiteral("CPF");
        m.moto_doc = QStringLiteral("123");
        testservice::MotoristaFrota curto;
        curto.motoid = 13;
        curto.motonome = QStringLiteral("Ana");

        QSignalSpy ok(&l.cmd, &comandos::getMotoristasOk);
        QVERIFY(entregar(l, respostaArrays(317, 9,
                                           {testservice::blocoMotorista(m), testservice::blocoMotorista(curto)}, 1)));
        QTRY_COMPARE(ok.count(), 1);
        QCOMPARE(ok.at(0).at(0).value<uint16_t>(), uint16_t(9));
        const auto linhas = ok.at(0).at(1).value<QList<QStringList>>();
        QCOMPARE(linhas.size(), 2);
        QCOMPARE(linhas.at(0), (QStringList{"12", "João da Silva", "E", "2020-01-02", "Agregado", "Chave", "Matriz",
                                            "7", "4321", "1", "", "CPF", "123"}));
        QCOMPARE(linhas.at(1).at(0), QStringLiteral("13"));
        QCOMPARE(linhas.at(1).at(1), QStringLiteral("Ana"));
        QCOMPARE(linhas.at(1).at(6), QString());
        QCOMPARE(linhas.at(1).size(), 13);
    }

    // After the login too the list is read a few arrays a pass, so the event loop runs
    // between them, and it is told once, whole and in order, before the frame behind it.
    void motoristasEmFatiasAposLogin()
    {
        Ligacao l;
        l.conf.setCargaInicialOk(true);
        QVERIFY(l.conectar());
        l.cliente->setFatiaRecepcao(0);
        const QList<Bloco> elementos = blocosMotoristas(40);
        int passes = 0;
        QTimer pulso;
        pulso.setInterval(0);
        connect(&pulso, &QTimer::timeout, this, [&passes] { ++passes; });
        QStringList ordem;
        int passesNaLista = -1;
        QList<QStringList> linhas;
        connect(&l.cmd, &comandos::getMotoristasOk, this, [&](uint16_t, QList<QStringList> l) {
            passesNaLista = passes;
            linhas = l;
            ordem << QStringLiteral("motoristas");
        });
        connect(&l.cmd, &comandos::getFiltrosMotoristaOk, this,
                [&](uint16_t, QStringList, QStringList) { ordem << QStringLiteral("filtros"); });
        pulso.start();
        l.srv.escrever(respostaArrays(317, 9, elementos, 1)
                       + testservice::quadroAck(178, 10, Bloco().texto("a").texto("b")));
        QTRY_COMPARE(ordem.size(), 2);
        QCOMPARE(ordem, (QStringList{"motoristas", "filtros"}));
        // One array a pass: the list took many passes of the event loop.
        QVERIFY2(passesNaLista >= 20, qPrintable(QString::number(passesNaLista)));
        QCOMPARE(linhas.size(), elementos.size());
        for (int i = 0; i < linhas.size(); ++i) {
            QCOMPARE(linhas.at(i).at(0), QString::number(100 + i));
            QCOMPARE(linhas.at(i).at(1), QStringLiteral("Motorista %1").arg(i));
        }
    }

    // Once told, the decoded rows are freed over passes of their own before the frame
    // behind is read; a receiver that kept the list holds it whole all the same.
    void motoristasLiberadosEmPassos_data()
    {
        QTest::addColumn<bool>("guardada");
        QTest::newRow("lista solta") << false;
        QTest::newRow("lista guardada") << true;
    }

    void motoristasLiberadosEmPassos()
    {
        QFETCH(bool, guardada);
        Ligacao l;
        l.conf.setCargaInicialOk(true);
        QVERIFY(l.conectar());
        l.cliente->setFatiaRecepcao(0);
        const int quantos = 1500;
        const QList<Bloco> elementos = blocosMotoristas(quantos);
        int passes = 0;
        QTimer pulso;
        pulso.setInterval(0);
        connect(&pulso, &QTimer::timeout, this, [&passes] { ++passes; });
        int contadas = 0;
        int passesNaLista = -1;
        int passesNosFiltros = -1;
        QList<QStringList> linhas;
        connect(&l.cmd, &comandos::getMotoristasOk, this, [&](uint16_t, QList<QStringList> lista) {
            ++contadas;
            passesNaLista = passes;
            if (guardada)
                linhas = lista;
        });
        connect(&l.cmd, &comandos::getFiltrosMotoristaOk, this,
                [&](uint16_t, QStringList, QStringList) { passesNosFiltros = passes; });
        pulso.start();
        l.srv.escrever(respostaArrays(317, 9, elementos, 10)
                       + testservice::quadroAck(178, 10, Bloco().texto("a").texto("b")));
        QTRY_VERIFY_WITH_TIMEOUT(passesNosFiltros >= 0, 30000);
        QCOMPARE(contadas, 1);
        if (guardada) {
            // Shared with the receiver, the rows are left to it whole: none is freed under it.
            QCOMPARE(linhas.size(), quantos);
            for (int i = 0; i < quantos; i += 499) {
                QCOMPARE(linhas.at(i).at(0), QString::number(100 + i));
                QCOMPARE(linhas.at(i).at(1), QStringLiteral("Motorista %1").arg(i));
            }
        } else {
            // A few hundred rows a pass, from the end, after the list was told.
            QVERIFY2(passesNosFiltros - passesNaLista >= 3,
                     qPrintable(QStringLiteral("%1 -> %2").arg(passesNaLista).arg(passesNosFiltros)));
        }
        QVERIFY(!l.cliente->isDecodificandoEmFatias());
    }

    void motoristasArrayIlegivel()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        QSignalSpy ok(&l.cmd, &comandos::getMotoristasOk);
        QSignalSpy inesperadas(l.cliente, &tcpClient::novoEvento);
        // One array announced, and the connection ends inside it.
        l.srv.escrever(testservice::cabecalho('A', 317, 3) + QByteArray::fromHex("01 00 10 00"));
        l.srv.fecharEm(50);
        QTRY_COMPARE(inesperadas.count(), 1);
        QCOMPARE(ok.count(), 0);
    }

    void configuracaoUsuario_data()
    {
        QTest::addColumn<QByteArray>("quadro");
        QTest::addColumn<bool>("emite");
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("fuso");
        QTest::newRow("zona") << testservice::quadroAck(422, 0, Bloco().u16(3).texto("America/Sao_Paulo")) << true
                              << 3 << QStringLiteral("America/Sao_Paulo");
        QTest::newRow("zona 0") << testservice::quadroAck(422, 0, Bloco().u16(1).texto("0")) << true << 1 << QString();
        QTest::newRow("zona 00") << testservice::quadroAck(422, 0, Bloco().u16(1).texto("00")) << true << 1
                                 << QStringLiteral("00");
        QTest::newRow("sem zona") << testservice::quadroAck(422, 0, Bloco().u16(2)) << false << 0 << QString();
    }

    void configuracaoUsuario()
    {
        QFETCH(QByteArray, quadro);
        QFETCH(bool, emite);
        QFETCH(int, idioma);
        QFETCH(QString, fuso);
        Ligacao l;
        QVERIFY(l.conectar());
        QSignalSpy ok(&l.cmd, &comandos::tratarConfiguracoesLogin);
        QSignalSpy inesperadas(l.cliente, &tcpClient::novoEvento);
        QVERIFY(entregar(l, quadro));
        if (emite) {
            QTRY_COMPARE(ok.count(), 1);
            QCOMPARE(int(ok.at(0).at(0).value<uint16_t>()), idioma);
            QCOMPARE(ok.at(0).at(1).toString(), fuso);
            QVERIFY(inesperadas.isEmpty());
        } else {
            QTRY_COMPARE(inesperadas.count(), 1);
            QCOMPARE(ok.count(), 0);
        }
    }
};

QTEST_MAIN(tst_respostascadastros)
#include "tst_respostascadastros.moc"
