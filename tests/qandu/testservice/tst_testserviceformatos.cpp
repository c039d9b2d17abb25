// The test service's table of request formats: every row is consistent, the checker
// finds each kind of mismatch, a broken request is recorded broken, refused with the
// reason and printed by the program, and whole requests get their default answers.
#include <QtTest>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>

#include "anexos.h"
#include "formatos.h"
#include "testservice.h"

using namespace testservice;

namespace {

QByteArray hex(const char* texto)
{
    QByteArray h(texto);
    h.replace(' ', "");
    return QByteArray::fromHex(h);
}

QByteArray pedido(quint16 codigo, quint16 ticket, const QByteArray& bloco)
{
    return cabecalho('C', codigo, ticket) + bloco;
}

// A value that fits the letter; arrays hold one element of the row's element letters.
QByteArray valorDe(QChar letra, const QString& elemento);

Bloco blocoDe(const QString& letras, const QString& elemento = QString())
{
    Bloco b;
    for (const QChar l : letras)
        b.adicionar(quint8(b.quantidade()), valorDe(l, elemento));
    return b;
}

QByteArray valorDe(QChar letra, const QString& elemento)
{
    switch (letra.toLatin1()) {
    case 'c':
    case 'u':
        return QByteArray(1, '\1');
    case 'h':
    case 'H':
        return QByteArray(2, '\1');
    case 'i':
    case 'U':
        return QByteArray(4, '\1');
    case 'L':
    case 'd':
        return QByteArray(8, '\1');
    case 's':
        return QByteArray("texto");
    case 'x':
        return ArrayBloco().adicionar(blocoDe(elemento)).codificar();
    default:
        return QByteArray();
    }
}

} // namespace

class tst_testserviceformatos : public QObject
{
    Q_OBJECT

private slots:
    // Every variant of every row accepts a block built by its own letters.
    void linhasCoerentes()
    {
        const TabelaFormatos& t = TabelaFormatos::instancia();
        QVERIFY(t.codigos().size() > 100);
        for (quint16 codigo : t.codigos()) {
            const FormatosCodigo* f = t.buscar(codigo);
            QVERIFY(f && !f->variantes.isEmpty());
            for (const FormatoPedido& v : f->variantes) {
                QVERIFY2(!v.letras.contains(QLatin1Char('x')) || !v.elemento.isEmpty(),
                         qPrintable(QString::number(codigo)));
                const QString r = t.conferir(codigo, blocoDe(v.letras, v.elemento));
                QVERIFY2(r.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(codigo).arg(r)));
            }
        }
    }

    void conferir_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QByteArray>("bloco");
        QTest::addColumn<QString>("motivo");   // empty: the block matches
        QTest::newRow("2 certo") << 2 << hex("01 00 04 00 05 00 00 00") << QString();
        QTest::newRow("2 com dois elementos")
            << 2 << hex("02 00 04 00 05 00 00 00 01 04 00 06 00 00 00") << "2 elementos (esperado 1)";
        QTest::newRow("2 vazio") << 2 << hex("01 00 00 00") << "elemento 0 ('U') com 0 bytes (esperado 4)";
        QTest::newRow("107 em ordem de índice")
            << 107 << hex("04 00 04 00 0A 00 00 00 01 01 00 00 02 01 00 01 03 02 00 03 00") << QString();
        QTest::newRow("107 na ordem dos parâmetros")
            << 107 << hex("04 00 04 00 0A 00 00 00 01 01 00 00 03 02 00 03 00 02 01 00 01")
            << "elemento 2 com índice 3 (esperado 2)";
        QTest::newRow("107 sensor de 4 bytes")
            << 107 << hex("04 00 04 00 0A 00 00 00 01 01 00 00 02 01 00 01 03 04 00 03 00 00 00")
            << "elemento 3 ('H') com 4 bytes (esperado 2)";
        QTest::newRow("9 array uu")
            << 9 << hex("02 00 04 00 05 00 00 00 01 0F 00 01 00 02 00 01 00 02 00 01 00 F0 01 01 00 01") << QString();
        QTest::newRow("9 array vazio") << 9 << hex("02 00 04 00 05 00 00 00 01 06 00 01 00 02 00 00 00") << QString();
        QTest::newRow("9 elemento do array com três valores")
            << 9
            << hex("02 00 04 00 05 00 00 00 01 13 00 01 00 02 00 01 00 03 00 01 00 F0 01 01 00 01 02 01 00 01")
            << "item 0 do array: 3 elementos (esperado 2)";
        QTest::newRow("9 array ilegível") << 9 << hex("02 00 04 00 05 00 00 00 01 02 00 01 00") << "array ilegível";
        QTest::newRow("50 iniOperacaoDlv")
            << 50 << hex("04 00 04 00 05 00 00 00 01 04 00 06 00 00 00 02 04 00 07 00 00 00 03 00 00") << QString();
        QTest::newRow("50 sem o texto")
            << 50 << hex("03 00 04 00 05 00 00 00 01 04 00 06 00 00 00 02 04 00 07 00 00 00")
            << "iniOperacao \"UUUs\": 3 elementos (esperado 4); iniOperacaoDlv \"UUU0\": 3 elementos";
        QTest::newRow("132 sem campos") << 132 << hex("04 00 04 00 07 00 00 00 01 00 00 02 00 00 03 00 00") << QString();
        QTest::newRow("132 campo de cinco valores")
            << 132
            << hex("05 00 04 00 07 00 00 00 01 00 00 02 00 00 03 00 00 04 1D 00 01 00 02 00 01 00"
                   " 05 00 02 00 2C 01 01 01 00 02 02 02 00 28 00 03 01 00 01 04 01 00 00")
            << "item 0 do array: 5 elementos (esperado 4)";
        QTest::newRow("370 com quinze valores") << 370 << blocoDe("Usuiiiiiiiiiiii").codificar()
                                                << "15 elementos (esperado 16)";
        QTest::newRow("124 com dois valores") << 124 << blocoDe("UUussUsss").codificar() << QString();
        QTest::newRow("124 sem valores") << 124 << blocoDe("UUuUsss").codificar() << QString();
        QTest::newRow("124 sem o elemento de 4 bytes") << 124 << blocoDe("UUussssss").codificar()
                                                       << "elemento 5 ('U') com 5 bytes (esperado 4)";
        QTest::newRow("124 com 25 valores")
            << 124 << blocoDe(QStringLiteral("UUu") + QString(25, QLatin1Char('s')) + QStringLiteral("Usss")).codificar()
            << "32 elementos (esperado 31)";
        QTest::newRow("366 com 78 elementos")
            << 366 << blocoDe(QStringLiteral("cUsUUUUUccccUUUUUUUcccccHcccU") + QString(45, QLatin1Char('c'))
                              + QStringLiteral("Uccc")).codificar()
            << "78 elementos (esperado 79)";
        QTest::newRow("código fora da tabela") << 58 << hex("01 00 00 00") << QString();
    }

    void conferir()
    {
        QFETCH(int, codigo);
        QFETCH(QByteArray, bloco);
        QFETCH(QString, motivo);
        Bloco b;
        QVERIFY(Bloco::decodificar(bloco, &b));
        const QString r = TabelaFormatos::instancia().conferir(quint16(codigo), b);
        if (motivo.isEmpty())
            QVERIFY2(r.isEmpty(), qPrintable(r));
        else
            QVERIFY2(r.contains(motivo), qPrintable(r));
    }

    // At most 64 macro texts in an AVL layout.
    void limiteDoArray()
    {
        ArrayBloco a;
        for (int i = 0; i < 65; ++i)
            a.adicionar(Bloco().texto(QStringLiteral("m")));
        Bloco b;
        b.u32(1).texto(QStringLiteral("A")).array(a);
        QVERIFY(TabelaFormatos::instancia().conferir(115, b).contains("array de 65 elementos (máximo 64)"));
        a.elementos.removeLast();
        Bloco c;
        c.u32(1).texto(QStringLiteral("A")).array(a);
        QVERIFY(TabelaFormatos::instancia().conferir(115, c).isEmpty());
    }

    // A broken request is recorded broken and refused with the reason; a whole one with
    // a plain acknowledgement gets 'A' and an empty block; one with content, nothing.
    void servicoConfereEResponde()
    {
        ServicoTeste s;
        // The table's own answers, without the registers' generated ones.
        s.definirRespostaPadrao([](const Quadro& q) { return TabelaFormatos::instancia().resposta(q); });
        QVERIFY(s.iniciar());
        QTcpSocket c;
        c.connectToHost(QHostAddress(QHostAddress::LocalHost), s.porta());
        QVERIFY(c.waitForConnected(5000));

        c.write(pedido(2, 1, hex("02 00 04 00 05 00 00 00 01 04 00 06 00 00 00")));
        Quadro q;
        QVERIFY(s.esperarQuadro('C', 2, 5000, &q));
        QVERIFY(!q.valido());
        QVERIFY2(q.erro.contains("2 elementos (esperado 1)"), qPrintable(q.erro));
        const QByteArray recusa = cabecalho('N', 2, 1);
        QTRY_VERIFY(c.bytesAvailable() >= 8);
        const QByteArray n = c.readAll();
        QCOMPARE(n.left(5), recusa);
        Bloco motivo;
        QVERIFY(Bloco::decodificar(n.mid(5), &motivo));
        QCOMPARE(motivo.lerTexto(0), q.erro);

        c.write(pedido(2, 2, hex("01 00 04 00 05 00 00 00")));
        QVERIFY(s.esperarQuadro('C', 2, 5000, &q));
        QVERIFY(q.valido());
        QTRY_COMPARE(c.bytesAvailable(), qint64(6));
        QCOMPARE(c.readAll(), hex("41 02 00 02 00 00"));

        // 362 has an answer with content: nothing unless a test scripts it.
        c.write(pedido(362, 3, hex("01 00 00 00")) + pedido(3, 4, hex("01 00 04 00 05 00 00 00")));
        QVERIFY(s.esperarQuadro('C', 3, 5000, &q));
        QTRY_COMPARE(c.bytesAvailable(), qint64(6));
        QCOMPARE(c.readAll(), hex("41 03 00 04 00 00"));

        // 349 is acknowledged by the header alone.
        c.write(pedido(349, 6, hex("04 00 01 00 03 01 04 00 04 00 00 00 02 00 00 03 06 00 01 00 02 00 00 00")));
        QVERIFY(s.esperarQuadro('C', 349, 5000, &q));
        QVERIFY2(q.valido(), qPrintable(q.descricao()));
        QTRY_COMPARE(c.bytesAvailable(), qint64(5));
        QCOMPARE(c.readAll(), hex("41 5D 01 06 00"));

        // A script goes first, broken or not.
        s.enfileirarResposta(7, Resposta::nack(QStringLiteral("Veículo sem comunicação")));
        c.write(pedido(7, 5, hex("01 00 04 00 05 00 00 00")));
        QTRY_VERIFY(c.bytesAvailable() >= 8);
        QCOMPARE(c.readAll().left(5), cabecalho('N', 7, 5));
    }

    // The file after the upload's frame is not taken for the next frame.
    void anexoDoUpload()
    {
        ServicoTeste s;
        QVERIFY(s.iniciar());
        QTcpSocket c;
        c.connectToHost(QHostAddress(QHostAddress::LocalHost), s.porta());
        QVERIFY(c.waitForConnected(5000));
        c.write(pedido(220, 1, hex("02 00 04 00 03 00 00 00 01 0E 00 01 00 02 00 01 00 01 00 04 00 0A 00 00 00"))
                + QByteArray("abc") + pedido(263, 2, hex("01 00 04 00 04 00 00 00")));
        Quadro q;
        QVERIFY(s.esperarQuadro('C', 220, 5000, &q));
        QVERIFY2(q.valido(), qPrintable(q.erro));
        QCOMPARE(q.anexo, QByteArray("abc"));
        QVERIFY(s.esperarQuadro('C', 263, 5000, &q));
        QVERIFY(q.valido());
    }

    // The records after the frames of routes, areas and point groups, read back.
    void leitoresDeAnexos()
    {
        QByteArray texto(512, '\0');
        texto.replace(0, 3, "Rua");
        texto[10] = 'x';   // after the first zero: not part of the text
        const QByteArray rota = texto + hex("07 00 00 00  00 00 00 00 00 A0 48 C0  00 00 00 00 00 80 39 C0")
                                + QByteArray(512, 'a') + hex("00 00 00 00") + QByteArray(16, '\0');
        QVector<PontoRota> pontos;
        QVERIFY(lerPontosRota(rota, &pontos));
        QCOMPARE(pontos.size(), 2);
        QCOMPARE(pontos.at(0).texto, QStringLiteral("Rua"));
        QCOMPARE(pontos.at(0).numero, 7u);
        QCOMPARE(pontos.at(0).longitude, -49.25);
        QCOMPARE(pontos.at(0).latitude, -25.5);
        QCOMPARE(pontos.at(1).texto, QString(512, QLatin1Char('a')));
        QString erro;
        QVERIFY(!lerPontosRota(rota.left(600), &pontos, &erro));
        QVERIFY2(erro.contains("600 bytes"), qPrintable(erro));

        QVector<VerticeArea> vertices;
        QVERIFY(lerVerticesArea(hex("00 00 00 00 00 A0 48 C0  00 00 00 00 00 80 39 C0"), &vertices));
        QCOMPARE(vertices.size(), 1);
        QCOMPARE(vertices.at(0).longitude, -49.25);
        QCOMPARE(vertices.at(0).latitude, -25.5);
        QVERIFY(!lerVerticesArea(QByteArray(20, '\0'), &vertices));

        QVector<quint32> ids;
        QVERIFY(lerIds(hex("64 00 00 00 C8 00 00 00"), &ids));
        QCOMPARE(ids, QVector<quint32>({100, 200}));
        QVERIFY(!lerIds(hex("64 00 00"), &ids));
    }

    void programaMostraPedidoQuebrado()
    {
#ifndef TESTSERVICE_BIN
        QSKIP("program not built");
#else
        QProcess p;
        p.start(QStringLiteral(TESTSERVICE_BIN), {"--port", "0", "--vehicles", "1"});
        QVERIFY(p.waitForStarted(10000));
        QByteArray saida;
        QElapsedTimer t;
        t.start();
        while (!saida.contains("Escutando") && t.elapsed() < 20000 && p.state() == QProcess::Running) {
            p.waitForReadyRead(100);
            saida += p.readAllStandardOutput();
        }
        const QRegularExpressionMatch m =
            QRegularExpression("Escutando em 127\\.0\\.0\\.1:(\\d+)").match(QString::fromUtf8(saida));
        QVERIFY2(m.hasMatch(), saida.constData());
        QTcpSocket c;
        c.connectToHost(QHostAddress(QHostAddress::LocalHost), quint16(m.captured(1).toUInt()));
        QVERIFY(c.waitForConnected(5000));
        c.write(pedido(107, 1, hex("04 00 04 00 0A 00 00 00 01 01 00 00 03 02 00 03 00 02 01 00 01")));
        c.flush();
        t.restart();
        while (!saida.contains("formato do pedido 107") && t.elapsed() < 10000) {
            p.waitForReadyRead(100);
            saida += p.readAllStandardOutput();
        }
        c.close();
        p.terminate();
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(5000);
        }
        const QString texto = QString::fromUtf8(saida);
        QVERIFY2(texto.contains(QStringLiteral("quadro inválido: C código 107 ticket 1")), saida.constData());
        QVERIFY2(texto.contains(QStringLiteral("elemento 2 com índice 3 (esperado 2)")), saida.constData());
#endif
    }
};

QTEST_MAIN(tst_testserviceformatos)
#include "tst_testserviceformatos.moc"
