// Frame and parameter-block codec: packing, block reading, arrays.
#include <QtTest>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <vector>

#include "link/codec.h"
#include "loopback.h"

namespace {

QByteArray bloco(const char* formato, std::initializer_list<ValorParam> valores, size_t capacidade = 1024,
                 bool comContagem = true)
{
    std::vector<uint8_t> saida(capacidade + 16, 0xEE);
    QByteArray erro;
    int n = codec::montarBloco(formato, saida.data(), capacidade, valores, comContagem, &erro);
    if (n < 0)
        return QByteArray("ERRO");
    // Nothing is written past the capacity.
    for (size_t i = capacidade; i < saida.size(); ++i)
        if (saida[i] != 0xEE)
            return QByteArray("ESTOURO");
    return QByteArray(reinterpret_cast<const char*>(saida.data()), n);
}

} // namespace

class tst_linkcodec : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { sdebug.iniciaDebug(0, QString()); }

    void empacotamento()
    {
        const uint8_t tres[] = {1, 2, 3};
        struct Caso {
            const char* nome;
            QByteArray obtido;
            const char* esperado;
        };
        const Caso casos[] = {
            {"vazio '0'", bloco("0", {0, 0}), "01 00 00 00"},
            {"'U'", bloco("U", {5, 0}), "01 00 04 00 05 00 00 00"},
            {"'c' 'u' 'h' 'H'", bloco("cuhH", {-1, 0, 200, 1, -2, 2, 0xABCD, 3}),
             "04 00 01 00 FF 01 01 00 C8 02 02 00 FE FF 03 02 00 CD AB"},
            {"'i' 'U' 'L'", bloco("iUL", {-2, 0, 0x01020304u, 1, 0x0102030405060708LL, 2}),
             "03 00 04 00 FE FF FF FF 01 04 00 04 03 02 01 02 08 00 08 07 06 05 04 03 02 01"},
            {"'d' double", bloco("d", {1.0, 0}), "01 00 08 00 00 00 00 00 00 00 F0 3F"},
            {"'d' negativo", bloco("d", {-2.5, 0}), "01 00 08 00 00 00 00 00 00 00 04 C0"},
            {"'d' inteiro", bloco("d", {0x0102030405060708LL, 0}), "01 00 08 00 08 07 06 05 04 03 02 01"},
            {"'s'", bloco("s", {"abc", 0}), "01 00 03 00 61 62 63"},
            {"'s' vazio", bloco("s", {"", 0}), "01 00 00 00"},
            {"'s' Latin-1", bloco("s", {QString::fromUtf8("é€").toLatin1(), 0}), "01 00 02 00 E9 3F"},
            {"'s' para no zero", bloco("s", {QByteArray("ab\0cd", 5), 0}), "01 00 02 00 61 62"},
            {"'U' 's' 'x'", bloco("Usx", {7, 0, "ab", 1, tres, 2, 3}),
             "03 00 04 00 07 00 00 00 01 02 00 61 62 02 03 00 01 02 03"},
            {"letra desconhecida", bloco(",U,", {9, 5}), "01 05 04 00 09 00 00 00"},
            {"formato vazio", bloco("", {}), "00"},
            {"sem contagem", bloco("U", {1, 0}, 64, false), "00 04 00 01 00 00 00"},
            {"cabe exato", bloco("U", {1, 0}, 8), "01 00 04 00 01 00 00 00"},
        };
        for (const Caso& c : casos)
            QVERIFY2(c.obtido == hex(c.esperado),
                     qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(c.nome), QString(paraHex(c.obtido)))));
    }

    void empacotamentoRecusado()
    {
        const QByteArray grande(65536, 'a');
        const QByteArray limite(65535, 'a');
        const uint8_t tres[] = {1, 2, 3};
        QCOMPARE(bloco("U", {}), QByteArray("ERRO"));
        QCOMPARE(bloco("U", {1}), QByteArray("ERRO"));
        QCOMPARE(bloco("U", {1, 0, 2}), QByteArray("ERRO"));
        QCOMPARE(bloco("U", {1, 256}), QByteArray("ERRO"));
        QCOMPARE(bloco("s", {5, 0}), QByteArray("ERRO"));
        QCOMPARE(bloco("U", {1.5, 0}), QByteArray("ERRO"));
        QCOMPARE(bloco("x", {tres, 0}), QByteArray("ERRO"));
        QCOMPARE(bloco("x", {tres, 0, 65536}), QByteArray("ERRO"));
        QCOMPARE(bloco("s", {grande, 0}, 70000), QByteArray("ERRO"));
        QCOMPARE(bloco("s", {limite, 0}, 70000).size(), 65539);
        // One byte short of the capacity: nothing written past it.
        QCOMPARE(bloco("U", {1, 0}, 7), QByteArray("ERRO"));
        QCOMPARE(bloco("sU", {"abcdef", 0, 1, 1}, 12), QByteArray("ERRO"));
    }

    void construcaoDeArray()
    {
        uint8_t buffer[64];
        ConstrutorArray a;
        codec::iniciarArray(a, buffer, sizeof(buffer));
        QCOMPARE(codec::terminarArray(a, nullptr), 6);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(buffer), 6), hex("01 00 02 00 00 00"));

        codec::iniciarArray(a, buffer, sizeof(buffer));
        QCOMPARE(codec::adicionarArray(a, "uu", {1, 0, 2, 1}, nullptr), 9);
        QCOMPARE(codec::adicionarArray(a, "uu", {3, 0, 4, 1}, nullptr), 9);
        QCOMPARE(codec::terminarArray(a, nullptr), 24);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(buffer), 24),
                 hex("01 00 02 00 02 00  02 00 01 00 01 01 01 00 02  02 00 01 00 03 01 01 00 04"));
    }

    void arrayQueNaoCabe()
    {
        // A full buffer: the element is refused, the rest untouched, the array fails.
        uint8_t buffer[32];
        std::memset(buffer, 0xEE, sizeof(buffer));
        ConstrutorArray a;
        codec::iniciarArray(a, buffer, 20);
        QCOMPARE(codec::adicionarArray(a, "uu", {1, 0, 2, 1}, nullptr), 9);
        QCOMPARE(codec::adicionarArray(a, "uu", {3, 0, 4, 1}, nullptr), -1);
        QCOMPARE(codec::adicionarArray(a, "u", {5, 0}, nullptr), -1);
        QCOMPARE(codec::terminarArray(a, nullptr), -1);
        for (size_t i = 20; i < sizeof(buffer); ++i)
            QCOMPARE(int(buffer[i]), 0xEE);

        // Past the 16-bit length of a parameter, even inside a big buffer.
        std::vector<uint8_t> grande(100000);
        codec::iniciarArray(a, grande.data(), grande.size());
        for (int i = 0; i < 9000; ++i)
            QVERIFY(codec::adicionarArray(a, "U", {i, 0}, nullptr) > 0);
        QCOMPARE(codec::terminarArray(a, nullptr), -1);

        codec::iniciarArray(a, buffer, 5);
        QCOMPARE(codec::terminarArray(a, nullptr), -1);
    }

    void elementoEmMemoria()
    {
        uint32_t a = 0, b = 0x77777777;
        size_t tamanho = 99;
        Destino d[] = {a, b};

        const QByteArray vazio = hex("00 FF FF");
        const uint8_t* p = reinterpret_cast<const uint8_t*>(vazio.constData());
        QCOMPARE(codec::lerElemento(p, p + vazio.size(), &tamanho, d, 2), 0);
        QCOMPARE(tamanho, size_t(1));

        // The second field claims 4 bytes where 1 remains: only the first is filled.
        const QByteArray cortado = hex("02 00 04 00 05 00 00 00 01 04 00 07");
        p = reinterpret_cast<const uint8_t*>(cortado.constData());
        QCOMPARE(codec::lerElemento(p, p + cortado.size(), &tamanho, d, 2), 1);
        QCOMPARE(a, 5u);
        QCOMPARE(b, 0x77777777u);
        QCOMPARE(tamanho, size_t(cortado.size()));

        QCOMPARE(codec::lerElemento(p, p, &tamanho, d, 2), 0);
        QCOMPARE(tamanho, size_t(0));

        // A value longer than its destination fills the capacity and is passed over whole.
        char texto[4] = {0, 0, 0, 0};
        uint16_t curto = 0;
        Destino t[] = {texto, curto};
        const QByteArray longo = hex("02 00 06 00 61 62 63 64 65 66 01 04 00 34 12 99 99");
        p = reinterpret_cast<const uint8_t*>(longo.constData());
        QCOMPARE(codec::lerElemento(p, p + longo.size(), &tamanho, t, 2), 2);
        QCOMPARE(QByteArray(texto), QByteArray("abc"));
        QCOMPARE(int(curto), 0x1234);
        QCOMPARE(tamanho, size_t(longo.size()));
    }

    void quantidadeDoArray_data()
    {
        QTest::addColumn<QByteArray>("array");
        QTest::addColumn<int>("quantidade");
        QTest::newRow("dois bytes") << hex("01 00 02 00 03 00") << 3;
        QTest::newRow("um byte") << hex("01 00 01 00 02") << 2;
        QTest::newRow("quatro bytes, 16 bits baixos") << hex("01 00 04 00 05 00 01 00") << 5;
        QTest::newRow("menos de 4 bytes") << hex("01 00 02") << 0;
        QTest::newRow("tamanho 5") << hex("01 00 05 00 01 00 00 00 00") << 0;
        QTest::newRow("tamanho além do fim") << hex("01 00 02 00 03") << 0;
    }

    void quantidadeDoArray()
    {
        QFETCH(QByteArray, array);
        QFETCH(int, quantidade);
        const uint8_t* p = reinterpret_cast<const uint8_t*>(array.constData());
        const uint8_t* depois = nullptr;
        QCOMPARE(int(codec::lerQuantidadeArray(p, p, p + array.size(), &depois)), quantidade);
        QVERIFY(depois >= p && depois <= p + array.size());
        // An address before the array or past its end reads nothing.
        QCOMPARE(int(codec::lerQuantidadeArray(p, p + 1, p + array.size(), &depois)), 0);
        QCOMPARE(int(codec::lerQuantidadeArray(p + array.size() + 1, p, p + array.size(), &depois)), 0);
    }

    // Blocks read from the socket: destination k takes index k.
    void parserDeBloco_data()
    {
        QTest::addColumn<QByteArray>("bloco");
        QTest::addColumn<int>("preenchidos");
        QTest::addColumn<uint>("a");
        QTest::addColumn<uint>("b");
        QTest::addColumn<uint>("c");
        const uint B = 0x77777777;
        QTest::newRow("índices 0 e 2") << hex("02 00 04 00 01 00 00 00 02 04 00 03 00 00 00") << 2 << 1u << B << 3u;
        QTest::newRow("índice repetido")
            << hex("03 00 04 00 01 00 00 00 00 04 00 09 00 00 00 01 04 00 02 00 00 00") << 3 << 9u << 2u << 0u;
        QTest::newRow("índice menor encerra")
            << hex("03 01 04 00 02 00 00 00 00 04 00 01 00 00 00 02 04 00 03 00 00 00") << 1 << 0u << 2u << 0u;
        QTest::newRow("mais parâmetros que destinos")
            << hex("05 00 01 00 01 01 01 00 02 02 01 00 03 03 01 00 04 04 02 00 05 05") << 3 << 1u << 0x77777702u
            << 3u;
        QTest::newRow("índice além dos destinos") << hex("02 00 01 00 01 07 03 00 01 02 03") << 1 << 1u << B << 0u;
        QTest::newRow("bloco vazio") << hex("00") << 0 << 0u << B << 0u;
        QTest::newRow("2 bytes em 4") << hex("01 00 02 00 34 12") << 1 << 0x1234u << B << 0u;
        QTest::newRow("8 bytes em 4, cortado") << hex("01 00 08 00 01 02 03 04 05 06 07 08") << 1 << 0x04030201u
                                              << B << 0u;
        QTest::newRow("parâmetro '0' conta") << hex("01 00 00 00") << 1 << 0u << B << 0u;
    }

    void parserDeBloco()
    {
        QFETCH(QByteArray, bloco);
        QFETCH(int, preenchidos);
        Ligacao l;
        QVERIFY(l.conectar());
        l.semLaco();
        // A marker byte after the block shows that the block was consumed exactly.
        QVERIFY(l.chegar(bloco + hex("5A")));
        uint32_t a = 0, b = 0x77777777, c = 0;
        QCOMPARE(l.cliente->parser({a, b, c}), preenchidos);
        QTEST(uint(a), "a");
        QTEST(uint(b), "b");
        QTEST(uint(c), "c");
        uint8_t marca = 0;
        QCOMPARE(l.cliente->leia(&marca, 1), qint64(1));
        QCOMPARE(int(marca), 0x5A);
    }

    void parserSemDestinosENulos()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        l.semLaco();
        QVERIFY(l.chegar(hex("02 00 02 00 01 02 01 03 00 61 62 63") + hex("02 00 02 00 01 02 01 03 00 61 62 63")
                         + hex("01 00 06 00 61 62 63 64 65 66") + hex("5A")));
        QCOMPARE(l.cliente->parser({}), 0);
        char texto[3] = {'x', 'x', 'x'};
        QCOMPARE(l.cliente->parser({nullptr, texto}), 1);
        QCOMPARE(QByteArray(texto, 3), QByteArray("abx"));
        // A text longer than its buffer is cut and keeps its terminator.
        char curto[4] = {0, 0, 0, 0};
        QCOMPARE(l.cliente->parser({curto}), 1);
        QCOMPARE(QByteArray(curto), QByteArray("abc"));
        uint8_t marca = 0;
        QCOMPARE(l.cliente->leia(&marca, 1), qint64(1));
        QCOMPARE(int(marca), 0x5A);
    }

    void leiaQuandoAConexaoCai()
    {
        QTemporaryDir dir;
        LogEmArquivo log(dir.filePath("debug.log"));
        Ligacao l;
        QVERIFY(l.conectar());
        l.semLaco();
        QVERIFY(l.chegar(hex("01 02")));
        QVERIFY(l.cair());
        uint8_t buf[5] = {0, 0, 0, 0, 0};
        QCOMPARE(l.cliente->leia(buf, 5), qint64(2));
        QCOMPARE(int(buf[1]), 2);
        QCOMPARE(l.cliente->leia(buf, 1), qint64(0));
        QVERIFY(log.conteudo().contains("Erro grave na leitura dos dados na rede!"));
    }

    // Outside the receive loop a read takes what has come and returns at once, short,
    // while the connection stays open; what comes later is read by the next call.
    void leiaNaoEspera()
    {
        QTemporaryDir dir;
        LogEmArquivo log(dir.filePath("debug.log"));
        Ligacao l;
        QVERIFY(l.conectar());
        l.semLaco();
        QVERIFY(l.chegar(hex("0A 0B")));
        bool laco = false;
        QTimer::singleShot(0, l.cliente, [&] { laco = true; });
        uint8_t buf[5] = {0, 0, 0, 0, 0};
        QCOMPARE(l.cliente->leia(buf, 5), qint64(2));
        QVERIFY(!laco);
        QCOMPARE(l.cliente->state(), QAbstractSocket::ConnectedState);
        QCOMPARE(paraHex(QByteArray(reinterpret_cast<char*>(buf), 2)), paraHex(hex("0A 0B")));
        QVERIFY(log.conteudo().contains("Erro grave na leitura dos dados na rede!"));
        QCOMPARE(l.cliente->leia(buf, 1), qint64(0));
        QVERIFY(l.chegar(hex("0C 0D 0E")));
        QCOMPARE(l.cliente->leia(buf, 3), qint64(3));
        QCOMPARE(paraHex(QByteArray(reinterpret_cast<char*>(buf), 3)), paraHex(hex("0C 0D 0E")));
    }

    // Arrays of bulk answers read from the socket and walked in place.
    void arrayComMaisElementosAnunciados()
    {
        QTemporaryDir dir;
        LogEmArquivo log(dir.filePath("debug.log"));
        Ligacao l;
        QVERIFY(l.conectar());
        l.semLaco();
        // index 3, length 22: count 3 announced, 2 elements held.
        QVERIFY(l.chegar(hex("03 16 00  01 00 02 00 03 00  01 00 04 00 0A 00 00 00  01 00 04 00 0B 00 00 00")));
        QCOMPARE(l.cliente->parser_array(), 3);
        QCOMPARE(int(l.cliente->get_first(l.cliente->getBufferRecepcao())), 3);
        uint32_t v = 0;
        QCOMPARE(l.cliente->get_next_element({v}), 1);
        QCOMPARE(v, 10u);
        QCOMPARE(l.cliente->get_next_element({v}), 1);
        QCOMPARE(v, 11u);
        QVERIFY(!log.conteudo().contains("Array inconsistente"));
        QCOMPARE(l.cliente->get_next_element({v}), -1);
        QVERIFY(log.conteudo().contains("Array inconsistente: elemento fora dos limites."));
    }

    void arrayComMenosElementosAnunciados()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        l.semLaco();
        QVERIFY(l.chegar(hex("00 16 00  01 00 02 00 01 00  01 00 04 00 0A 00 00 00  01 00 04 00 0B 00 00 00  5A")));
        QCOMPARE(l.cliente->parser_array(), 0);
        QCOMPARE(int(l.cliente->get_first(l.cliente->getBufferRecepcao())), 1);
        uint32_t v = 0;
        QCOMPARE(l.cliente->get_next_element({v}), 1);
        QCOMPARE(v, 10u);
        QCOMPARE(l.cliente->get_next_element({v}), -1);
        QCOMPARE(v, 10u);
        uint8_t marca = 0;
        QCOMPARE(l.cliente->leia(&marca, 1), qint64(1));
        QCOMPARE(int(marca), 0x5A);
    }

    void arrayCortadoPelaConexao()
    {
        QTemporaryDir dir;
        LogEmArquivo log(dir.filePath("debug.log"));
        Ligacao l;
        QVERIFY(l.conectar());
        l.semLaco();
        QVERIFY(l.chegar(hex("00 16 00  01 00 02 00")));
        QVERIFY(l.cair());
        QCOMPARE(l.cliente->parser_array(), -1);
        QVERIFY(log.conteudo().contains("Erro ao obter tamanho do parâmetro."));
        QCOMPARE(int(l.cliente->get_first(l.cliente->getBufferRecepcao())), 0);
        uint32_t v = 0;
        QCOMPARE(l.cliente->get_next_element({v}), -1);
        QCOMPARE(l.cliente->parser_array(), -1);
        QVERIFY(log.conteudo().contains("Erro ao obter parâmetro."));
    }

    void elementoForaDoArray()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        l.semLaco();
        QVERIFY(l.chegar(hex("00 0E 00  01 00 02 00 01 00  01 00 04 00 0A 00 00 00")));
        QCOMPARE(l.cliente->parser_array(), 0);
        const uint8_t* inicio = l.cliente->getBufferRecepcao();
        uint32_t v = 0;
        Destino d[] = {v};
        size_t tamanho = 7;
        QCOMPARE(l.cliente->parser_elemento(inicio - 1, &tamanho, d, 1), 0);
        QCOMPARE(tamanho, size_t(0));
        QCOMPARE(l.cliente->parser_elemento(inicio + 14, &tamanho, d, 1), 0);
        QCOMPARE(l.cliente->parser_elemento(inicio + 6, &tamanho, d, 1), 1);
        QCOMPARE(v, 10u);
        QCOMPARE(tamanho, size_t(8));
        QCOMPARE(int(l.cliente->get_first(inicio - 4)), 0);
    }

    // Building a request while a bulk answer is being walked disturbs neither.
    void construtorSeparadoDoCursor()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        l.semLaco();
        QVERIFY(l.chegar(hex("00 1E 00  01 00 02 00 03 00  01 00 04 00 0A 00 00 00  01 00 04 00 0B 00 00 00"
                             "  01 00 04 00 0C 00 00 00")));
        QCOMPARE(l.cliente->parser_array(), 0);
        QCOMPARE(int(l.cliente->get_first(l.cliente->getBufferRecepcao())), 3);
        uint32_t v = 0;
        QCOMPARE(l.cliente->get_next_element({v}), 1);
        QCOMPARE(v, 10u);

        // A request with an array of two ids, built in between.
        l.cliente->enviarListaPanicoTeste(nullptr, {7, 9});
        QVERIFY(l.srv.esperarBytes(38));
        QCOMPARE(paraHex(l.srv.recebido),
                 paraHex(hex("43 5A 01 00 00  02  00 04 00 02 00 00 00  01 16 00"
                             "  01 00 02 00 02 00  01 00 04 00 07 00 00 00  01 00 04 00 09 00 00 00")));

        QCOMPARE(l.cliente->get_next_element({v}), 1);
        QCOMPARE(v, 11u);
        QCOMPARE(l.cliente->get_next_element({v}), 1);
        QCOMPARE(v, 12u);
        QCOMPARE(l.cliente->get_next_element({v}), -1);
    }
};

QTEST_MAIN(tst_linkcodec)
#include "tst_linkcodec.moc"
