// Bursts of live events on the event connection: many frames in one write are all
// answered, stored and announced (occurrences and positions each in their order), and the cache is left with no transaction
// open; a frame cut anywhere and delivered in two writes is read as the whole one.
#include <QtTest>

#include "cache/dados.h"
#include "eventos_apoio.h"

namespace {

// The bytes of the frames the service builds for fn, kept instead of written.
template <typename F>
QByteArray gravarQuadros(LigacaoEventos& l, F fn)
{
    QByteArray quadros;
    l.servico.setGravacaoEventos(&quadros);
    fn();
    l.servico.setGravacaoEventos(nullptr);
    return quadros;
}

testservice::PosicaoFrota posicaoDe(LigacaoEventos& l, int i)
{
    testservice::PosicaoFrota p = l.frota().posicoes.at(i);
    p.veiprua = QStringLiteral("Rua das Acácias, %1").arg(100 + i);
    p.veiptemperatura1 = QStringLiteral("-125");
    p.veiptemperatura2 = QStringLiteral("21");
    p.veiplatitude = -23.5 - i / 1000.0;
    return p;
}

void conferirPosicao(LigacaoEventos& l, const testservice::PosicaoFrota& p)
{
    const dadosVeiculo_posicao g = l.conf.getVeiculo_posicao(p.veipveioid);
    QCOMPARE(g.veipveioid, p.veipveioid);
    QCOMPARE(g.veiprua, p.veiprua);
    QCOMPARE(g.veipdata, p.veipdata);
    QCOMPARE(g.veiplatitude, p.veiplatitude);
    QCOMPARE(g.veiptemperatura1, QString(""));
    QCOMPARE(g.veiptemperatura2, QStringLiteral("21"));
}

} // namespace

class tst_rajadaeventos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<uint16_t>("uint16_t"); }

    void rajadaNumaEscrita()
    {
        LigacaoEventos l;
        QVERIFY(l.iniciar(8, 3));
        l.servico.limparEventosEnviados();
        const int total = 300;
        const QByteArray quadros = gravarQuadros(l, [&] {
            const testservice::TipoEventoVivo tipos[] = {
                testservice::TipoEventoVivo::Posicao, testservice::TipoEventoVivo::NovaOcorrencia,
                testservice::TipoEventoVivo::AtualizacaoOcorrencia, testservice::TipoEventoVivo::AtualizacaoVeiculo};
            for (int i = 0; i < total - 8; ++i)
                l.servico.enviarEventoFrota(tipos[i % 4]);
            for (int i = 0; i < 8; ++i)
                l.servico.enviarPosicao(posicaoDe(l, i));
        });
        QVERIFY(l.servico.enviarBruto(l.conexao, quadros));
        QVERIFY(l.servico.esperarRespostasEventos(30000));
        const QList<testservice::EventoEnviado> enviados = l.servico.eventosEnviados();
        QCOMPARE(enviados.size(), total);
        for (const testservice::EventoEnviado& e : enviados)
            QCOMPARE(e.resposta, 'A');

        // Each event announced once. Occurrences may wait behind the burst while positions
        // and vehicles go first, so each of the two keeps the order sent.
        QList<int> codigos;
        for (const Anuncio& a : l.anuncios)
            if (a.nome.startsWith(QLatin1String("novoEvento(")) && a.nome != QLatin1String("novoEvento(8)"))
                codigos << a.nome.mid(11, a.nome.size() - 12).toInt();
        QCOMPARE(codigos.size(), total);
        auto ocorrencia = [](int codigo) { return codigo >= 6 && codigo <= 9; };
        for (bool lado : {true, false}) {
            QList<int> anunciados;
            QList<int> mandados;
            for (int c : codigos)
                if (ocorrencia(c) == lado)
                    anunciados << c;
            for (const testservice::EventoEnviado& e : enviados)
                if (ocorrencia(e.codigo) == lado)
                    mandados << e.codigo;
            QCOMPARE(anunciados, mandados);
        }
        QVERIFY(!l.nomes().contains(QStringLiteral("inesperada(8)")));

        // Stored and committed: the last positions are there and nothing is left open.
        QVERIFY(!l.conf.getBd()->transacaoAberta());
        for (int i = 0; i < 8; ++i)
            conferirPosicao(l, posicaoDe(l, i));
    }

    // A bulk load of the other connection that commits while a burst is being read
    // (from a slot run inside it) leaves no error and no transaction behind.
    void commitDentroDaRajada()
    {
        LigacaoEventos l;
        QVERIFY(l.iniciar(4, 9));
        bool carregou = false;
        QObject::connect(&l.cmd, &comandos::novoEvento, [&](uint16_t, QVariantList) {
            if (carregou)
                return;
            carregou = true;
            QList<dadosOcorrencia> lista{dadosOcorrencia(777001, l.frota().veiculos.at(0).veioid,
                                                         QStringLiteral("Pânico"), QStringLiteral("e"),
                                                         QStringLiteral("a"), QStringLiteral("2024-05-01 10:00:00"),
                                                         QString(), QString(), 1, QString(), QString(), 0)};
            l.conf.openSqliteTransaction();
            l.conf.insOcorrenciasCargaInicial(lista);
            l.conf.commitSqliteTransaction();
        });
        const QByteArray quadros = gravarQuadros(l, [&] {
            for (int i = 0; i < 4; ++i)
                l.servico.enviarPosicao(posicaoDe(l, i));
        });
        QVERIFY(l.servico.enviarBruto(l.conexao, quadros));
        QVERIFY(l.servico.esperarRespostasEventos(10000));
        QTRY_COMPARE_WITH_TIMEOUT(l.nomes().count(QStringLiteral("novoEvento(5)")), 4, 5000);
        QVERIFY(carregou);
        QVERIFY(!l.conf.getBd()->transacaoAberta());
        QCOMPARE(l.conf.getBd()->getErro(), QString());
        QCOMPARE(l.conf.getOcorrencia(777001).ocoeventoconf, QStringLiteral("Pânico"));
        for (int i = 0; i < 4; ++i)
            conferirPosicao(l, posicaoDe(l, i));
    }

    void quadroEmDuasEscritas_data()
    {
        QTest::addColumn<int>("corte");
        QTest::newRow("no cabecalho") << 3;
        QTest::newRow("depois do cabecalho") << 5;
        QTest::newRow("depois da contagem") << 6;
        QTest::newRow("num indice") << 7;
        QTest::newRow("no meio do bloco") << -120;
        QTest::newRow("antes do ultimo byte") << -1;
    }

    void quadroEmDuasEscritas()
    {
        QFETCH(int, corte);
        LigacaoEventos l;
        QVERIFY(l.iniciar(4, 21));
        l.servico.limparEventosEnviados();
        const testservice::PosicaoFrota p = posicaoDe(l, 2);
        const QByteArray quadro = gravarQuadros(l, [&] { l.servico.enviarPosicao(p); });
        const int n = corte > 0 ? corte : quadro.size() + corte;
        QVERIFY(n > 0 && n < quadro.size());
        // The first part is in the client's buffer before its receive loop runs; the
        // rest goes out from inside the loop, while it waits for the missing bytes.
        tcpClient* c = l.eventos.get();
        QObject::disconnect(c, &QIODevice::readyRead, c, &tcpClient::receberPacote);
        QVERIFY(l.servico.enviarBruto(l.conexao, quadro.left(n)));
        QTRY_COMPARE_WITH_TIMEOUT(c->bytesAvailable(), qint64(n), 5000);
        QObject::connect(c, &QIODevice::readyRead, c, &tcpClient::receberPacote);
        bool enviado = false;
        QTimer::singleShot(0, &l.servico, [&] {
            enviado = true;
            l.servico.enviarBruto(l.conexao, quadro.mid(n));
        });
        c->receberPacote();
        QVERIFY(l.servico.esperarRespostasEventos(10000));
        QCOMPARE(l.servico.eventosEnviados().value(0).resposta, 'A');
        QTRY_COMPARE_WITH_TIMEOUT(l.nomes().count(QStringLiteral("novoEvento(5)")), 1, 5000);
        QVERIFY(enviado);
        conferirPosicao(l, p);
    }
};

QTEST_MAIN(tst_rajadaeventos)
#include "tst_rajadaeventos.moc"
