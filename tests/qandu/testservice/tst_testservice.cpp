// The test service driven by a plain socket and frames written by hand.

#include <QElapsedTimer>
#include <QNetworkInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include <cmath>

#include "cadastros.h"
#include "testservice.h"

using namespace testservice;

namespace {

QByteArray hex(const char* texto)
{
    return QByteArray::fromHex(QByteArray(texto).replace(' ', ""));
}

// Login frame: user "u", login "op", password "pw", no address, the given
// pid, locale "pt", toolkit "5", zone "UTC", 0, empty system text.
QByteArray loginHex(const char* pid = "00 00", const char* senha = "02 02 00 70 77")
{
    return hex("4C 01 00 01 04 1F 01 0A 00 01 00 75 01 02 00 6F 70") + hex(senha) + hex("03 00 00 04 02 00")
        + hex(pid) + hex("05 02 00 70 74 06 01 00 35 07 03 00 55 54 43 08 01 00 00 09 00 00");
}

// Parameterless request: 'C', code, ticket, one empty parameter.
QByteArray pedido(quint16 codigo, quint16 ticket)
{
    return cabecalho('C', codigo, ticket) + hex("01 00 00 00");
}

} // namespace

// A client socket on the service with byte-level reads that never hang.
class Cliente
{
public:
    explicit Cliente(ServicoTeste& servico) : m_servico(servico) {}

    // Connects and returns the service's id of the new connection (-1 on failure).
    int conectar()
    {
        QSignalSpy nova(&m_servico, &ServicoTeste::conexaoNova);
        socket.connectToHost(QHostAddress(QHostAddress::LocalHost), m_servico.porta());
        if (!socket.waitForConnected(5000))
            return -1;
        if (nova.isEmpty() && !nova.wait(5000))
            return -1;
        return nova.first().first().toInt();
    }

    void enviar(const QByteArray& bytes)
    {
        socket.write(bytes);
        socket.flush();
    }

    // Up to n bytes, waiting at most ms for them.
    QByteArray receber(int n, int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (socket.bytesAvailable() < n && t.elapsed() < ms
               && socket.state() == QAbstractSocket::ConnectedState)
            QTest::qWait(5);
        return socket.read(n);
    }

    // Everything that arrives within ms.
    QByteArray receberTudo(int ms = 300)
    {
        QTest::qWait(ms);
        return socket.readAll();
    }

    bool esperarFechada(int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (socket.state() != QAbstractSocket::UnconnectedState && t.elapsed() < ms)
            QTest::qWait(5);
        return socket.state() == QAbstractSocket::UnconnectedState;
    }

    QTcpSocket socket;

private:
    ServicoTeste& m_servico;
};

class tst_testservice : public QObject
{
    Q_OBJECT

private:
    // A service listening with login "op" / "pw".
    void preparar(ServicoTeste& s)
    {
        s.setLogin(QStringLiteral("op"));
        s.setSenha(QStringLiteral("pw"));
        QVERIFY2(s.iniciar(), qPrintable(s.erroInicio()));
        QVERIFY(s.porta() != 0);
    }

private slots:
    // --- blocks, arrays and frame writers against hand-written bytes ---

    void blocoCodificado()
    {
        Bloco b;
        b.u8(0xAB).u16(0x0102).u32(0x0A0B0C0D).u64(0x1122334455667788ull).vazio().texto(QStringLiteral("é!"));
        b.real(1.0).i32(-2);
        QCOMPARE(b.codificar(),
                 hex("08 00 01 00 AB 01 02 00 02 01 02 04 00 0D 0C 0B 0A 03 08 00 88 77 66 55 44 33 22 11"
                     " 04 00 00 05 02 00 E9 21 06 08 00 00 00 00 00 00 00 F0 3F 07 04 00 FE FF FF FF"));
        QCOMPARE(Bloco().codificar(), hex("00"));
        // Explicit indexes keep their numbers; the next builder follows the last one.
        QCOMPARE(Bloco().adicionar(2, "x").u8(1).codificar(), hex("02 02 01 00 78 03 01 00 01"));
    }

    void blocoLido()
    {
        Bloco b;
        qint64 usado = 0;
        const QByteArray dados = hex("04 00 01 00 07 02 04 00 01 02 00 00 03 00 00 05 03 00 61 E7 6F FF");
        QVERIFY(Bloco::decodificar(dados, &b, &usado));
        QCOMPARE(usado, qint64(dados.size() - 1));   // the trailing FF is not part of it
        bool ok = false;
        QCOMPARE(b.lerU16(0, &ok), quint16(7));      // one byte, zero-extended
        QVERIFY(ok);
        QCOMPARE(b.lerU32(2, &ok), 0x0201u);
        QVERIFY(ok);
        b.lerU16(2, &ok);                            // four bytes do not fit 16 bits
        QVERIFY(!ok);
        b.lerU8(1, &ok);                             // gap: index 1 absent
        QVERIFY(!ok);
        QVERIFY(b.contem(3) && b.valor(3).isEmpty());
        QCOMPARE(b.lerTexto(5), QStringLiteral("aço"));

        // Every cut of a block is incomplete, never a wrong block.
        for (int n = 0; n < dados.size() - 1; ++n)
            QVERIFY2(!Bloco::decodificar(dados.left(n), nullptr, &usado), qPrintable(QString::number(n)));
    }

    void blocoInvalido()
    {
        Bloco grande;
        grande.bytes(QByteArray(65536, 'x'));
        QVERIFY(!grande.valido());
        QVERIFY(grande.codificar().isEmpty());
        QVERIFY(quadroAck(2, 1, grande).isEmpty());

        Bloco justo;
        justo.bytes(QByteArray(65535, 'x'));
        QVERIFY(justo.valido());
        QCOMPARE(justo.codificar().left(4), hex("01 00 FF FF"));

        Bloco muitos;
        for (int i = 0; i < 256; ++i)
            muitos.adicionar(0, QByteArray());
        QVERIFY(!muitos.valido());
    }

    void arrays()
    {
        ArrayBloco a;
        a.adicionar(Bloco().u32(10)).adicionar(Bloco().u32(20));
        QCOMPARE(a.codificar(), hex("01 00 02 00 02 00 01 00 04 00 0A 00 00 00 01 00 04 00 14 00 00 00"));
        QCOMPARE(ArrayBloco().codificar(), hex("01 00 02 00 00 00"));

        // Bulk answer: a block whose values are arrays.
        QCOMPARE(Bloco().array(ArrayBloco().adicionar(Bloco().u8(5))).codificar(),
                 hex("01 00 0B 00 01 00 02 00 01 00 01 00 01 00 05"));

        ArrayBloco lido;
        QString erro;
        // Count of width 1 and elements of two fields.
        QVERIFY2(ArrayBloco::decodificar(hex("01 00 01 00 01 02 00 01 00 09 01 00 00"), &lido, &erro),
                 qPrintable(erro));
        QCOMPARE(lido.elementos.size(), 1);
        QCOMPARE(lido.elementos[0].lerU8(0), quint8(9));
        QVERIFY(lido.elementos[0].contem(1));
    }

    void arrayQuebrado_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("trecho");
        QTest::newRow("curto") << hex("01 00 02") << "menos que o cabeçalho";
        QTest::newRow("dois blocos") << hex("02 00 02 00 00 00") << "contagem de blocos 2";
        QTest::newRow("largura 5") << hex("01 00 05 00 01 00 00 00 00") << "largura de contagem 5";
        QTest::newRow("largura 0") << hex("01 00 00 00") << "largura de contagem 0";
        QTest::newRow("anuncia mais") << hex("01 00 02 00 02 00 01 00 01 00 07") << "termina no elemento 1";
        QTest::newRow("elemento cortado") << hex("01 00 02 00 01 00 01 00 04 00 07") << "termina no elemento 0";
        QTest::newRow("sobra") << hex("01 00 02 00 00 00 00") << "1 bytes sobrando";
    }

    void arrayQuebrado()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, trecho);
        QString erro;
        QVERIFY(!ArrayBloco::decodificar(bytes, nullptr, &erro));
        QVERIFY2(erro.contains(trecho), qPrintable(erro));
        bool ok = true;
        Bloco().bytes(bytes).lerArray(0, &ok);
        QVERIFY(!ok);
    }

    void escritores()
    {
        QCOMPARE(quadroKeepAlive(0x1234), hex("4B 00 00 34 12 00"));
        QCOMPARE(quadroAckSemBloco(85, 7), hex("41 55 00 07 00"));
        QCOMPARE(quadroNack(2, 0x0102, QStringLiteral("não")), hex("4E 02 00 02 01 01 00 03 00 6E E3 6F"));
        QCOMPARE(quadroEvento(5, 1, Bloco().u8(1)), hex("45 05 00 01 00 01 00 01 00 01"));
        QCOMPARE(quadroAck(368, 9, Bloco()), hex("41 70 01 09 00 00"));
    }

    // --- reader of client frames ---

    void leitor_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<char>("tipo");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<int>("ticket");
        QTest::addColumn<int>("parametros");
        QTest::addColumn<QByteArray>("anexo");
        QTest::newRow("C sem parâmetros") << hex("43 70 01 05 00 01 00 00 00") << 'C' << 368 << 5 << 1 << QByteArray();
        QTest::newRow("C nota") << hex("43 39 00 02 00 02 00 04 00 05 00 00 00 01 02 00 6F 69") << 'C' << 57 << 2 << 2
                                << QByteArray();
        QTest::newRow("K") << hex("4B 00 00 34 12 01 00 00 00") << 'K' << 0 << 0x1234 << 1 << QByteArray();
        QTest::newRow("A de evento") << hex("41 05 00 03 00") << 'A' << 5 << 3 << 0 << QByteArray();
        QTest::newRow("N de evento") << hex("4E 05 00 03 00 01 00 02 00 6E 6F") << 'N' << 5 << 3 << 1 << QByteArray();
        QTest::newRow("R") << hex("52 55 00 07 00 01 00 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F") << 'R' << 85
                           << 7 << 0 << QByteArray();
        QTest::newRow("C 221 com arquivo")
            << hex("43 DD 00 09 00 03 00 04 00 05 00 00 00 01 04 00 03 00 00 00 02 04 00 00 00 00 00 41 42 43")
            << 'C' << 221 << 9 << 3 << QByteArray("ABC");
        QTest::newRow("C 44 com ids") << hex("43 2C 00 01 00 03 00 04 00 01 00 00 00 01 01 00 67 02 04 00 04 00 00 00"
                                             " 2A 00 00 00")
                                      << 'C' << 44 << 1 << 3 << hex("2A 00 00 00");
    }

    void leitor()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(char, tipo);
        QFETCH(int, codigo);
        QFETCH(int, ticket);
        QFETCH(int, parametros);
        QFETCH(QByteArray, anexo);

        LeitorQuadros leitor;
        Quadro q;
        qint64 usado = 0;
        // Every prefix waits for more bytes.
        for (int n = 0; n < bytes.size(); ++n)
            QCOMPARE(int(leitor.ler(bytes.left(n), &q, &usado)), int(LeitorQuadros::Incompleto));
        // The whole frame followed by the start of the next one.
        QCOMPARE(int(leitor.ler(bytes + hex("43 01"), &q, &usado)), int(LeitorQuadros::Completo));
        QCOMPARE(usado, qint64(bytes.size()));
        QCOMPARE(q.tipo, tipo);
        QCOMPARE(int(q.codigo), codigo);
        QCOMPARE(int(q.ticket), ticket);
        QCOMPARE(q.bloco.quantidade(), parametros);
        QCOMPARE(q.anexo, anexo);
        QCOMPARE(q.bruto, bytes);
        QVERIFY2(q.valido(), qPrintable(q.erro));
    }

    void leitorLogin()
    {
        LeitorQuadros leitor;
        Quadro q;
        qint64 usado = 0;
        QCOMPARE(int(leitor.ler(loginHex(), &q, &usado)), int(LeitorQuadros::Completo));
        QCOMPARE(q.tipo, 'L');
        QCOMPARE(int(q.codigo), 1);
        QCOMPARE(q.versao, hex("01 04 1F 01"));
        QCOMPARE(q.bloco.quantidade(), 10);
        QCOMPARE(q.bloco.lerTexto(1), QStringLiteral("op"));
        QCOMPARE(q.bloco.lerTexto(7), QStringLiteral("UTC"));
        QVERIFY(q.valido());
    }

    void leitorRecusa_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<QString>("trecho");
        QTest::newRow("tipo desconhecido") << hex("5A 01 02 03") << int(LeitorQuadros::Invalido) << "0x5a";
        QTest::newRow("E vindo do cliente") << hex("45 05 00 01 00 00") << int(LeitorQuadros::Invalido) << "0x45";
        QTest::newRow("C 32 sem tamanho") << hex("43 20 00 01 00 01 00 01 00 41") << int(LeitorQuadros::Invalido)
                                          << "sem o tamanho";
        QTest::newRow("C 221 anexo enorme") << hex("43 DD 00 01 00 02 00 00 00 01 04 00 00 00 00 10")
                                            << int(LeitorQuadros::Invalido) << "máximo";
        QTest::newRow("K com código") << hex("4B 01 00 00 00 01 00 00 00") << int(LeitorQuadros::Completo)
                                      << "keep-alive com código 1";
        QTest::newRow("L com campo 2") << hex("4C 02 00 01 04 1F 01 00") << int(LeitorQuadros::Completo)
                                       << "campo fixo 2";
    }

    void leitorRecusa()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, resultado);
        QFETCH(QString, trecho);
        LeitorQuadros leitor;
        Quadro q;
        qint64 usado = 0;
        QCOMPARE(int(leitor.ler(bytes, &q, &usado)), resultado);
        QVERIFY(!q.valido());
        QVERIFY2(q.erro.contains(trecho), qPrintable(q.erro));
        QCOMPARE(usado, qint64(bytes.size()));
    }

    // --- the service over loopback ---

    void loginAceito()
    {
        ServicoTeste s;
        preparar(s);
        s.setMensagemLogin(QStringLiteral("Oi"));
        s.setPermissoes(0x0102030405060708ull, 0x11, 0);
        s.setClasses(7, 9);
        QSignalSpy aceito(&s, &ServicoTeste::loginAceito);

        Cliente c(s);
        const int id = c.conectar();
        QVERIFY(id > 0);
        c.enviar(loginHex());
        // 'A', code 1, ticket 0, then pid, message, three masks, two classes, identifier.
        const QByteArray resposta = c.receber(82);
        QCOMPARE(resposta.left(66), hex("41 01 00 00 00 08"
                                        " 00 02 00 01 00"
                                        " 01 02 00 4F 69"
                                        " 02 08 00 08 07 06 05 04 03 02 01"
                                        " 03 08 00 11 00 00 00 00 00 00 00"
                                        " 04 08 00 00 00 00 00 00 00 00 00"
                                        " 05 04 00 07 00 00 00"
                                        " 06 04 00 09 00 00 00"
                                        " 07 10 00"));
        QCOMPARE(resposta.mid(66), s.identificadorSessao());
        QCOMPARE(c.receberTudo(100), QByteArray());
        QCOMPARE(aceito.size(), 1);
        QCOMPARE(aceito.first().at(1).value<quint16>(), quint16(1));
        QCOMPARE(s.pidSessao(), quint16(1));
        QCOMPARE(s.identificadorSessao().size(), 16);
        QCOMPARE(s.tipoConexao(id), TipoConexao::Principal);

        Quadro q;
        QVERIFY(s.esperarQuadro('L', 1, 5000, &q));
        QCOMPARE(q.versao, hex("01 04 1F 01"));
        QCOMPARE(q.tipoConexao, TipoConexao::Principal);
        QCOMPARE(q.bruto, loginHex());
    }

    void loginIdentificador()
    {
        ServicoTeste s;
        preparar(s);
        Cliente c(s);
        QVERIFY(c.conectar() > 0);
        c.enviar(loginHex());
        const QByteArray resposta = c.receber(80);
        QCOMPARE(resposta.size(), 80);
        QCOMPARE(c.receberTudo(100), QByteArray());
        // 'A', code 1, ticket 0, 8 parameters; the last is 07 10 00 and 16 bytes.
        QCOMPARE(resposta.left(6), hex("41 01 00 00 00 08"));
        QCOMPARE(resposta.mid(resposta.size() - 19, 3), hex("07 10 00"));
        QCOMPARE(resposta.right(16), s.identificadorSessao());
        Bloco b;
        qint64 usado = 0;
        QVERIFY(Bloco::decodificar(resposta.mid(5), &b, &usado));
        QCOMPARE(usado, qint64(resposta.size() - 5));
        QCOMPARE(b.quantidade(), 8);
        QCOMPARE(b.lerU64(2), ~quint64(0));   // every feature allowed by default
    }

    void loginRecusado_data()
    {
        QTest::addColumn<QByteArray>("quadro");
        QTest::addColumn<QByteArray>("esperado");
        QTest::newRow("senha errada") << loginHex("00 00", "02 02 00 70 78") << hex("4E 01 00 00 00 01 00 03 00 4E 61 6F");
        QTest::newRow("senha vazia") << loginHex("00 00", "02 00 00") << hex("4E 01 00 00 00 01 00 03 00 4E 61 6F");
        // The password is checked as sent: a longer one is wrong too.
        QTest::newRow("senha com sobra") << loginHex("00 00", "02 03 00 70 77 77")
                                         << hex("4E 01 00 00 00 01 00 03 00 4E 61 6F");
        QTest::newRow("sem senha") << hex("4C 01 00 01 04 1F 01 02 01 02 00 6F 70 04 02 00 00 00")
                                   << hex("4E 01 00 00 00 01 00 1B 00") + QByteArray("Quadro de login incompleto.");
        QTest::newRow("pid de sessão inexistente") << loginHex("09 00") << hex("4E 01 00 00 00 01 00 16 00")
                                                                             + QByteArray("Sessao nao encontrada.");
    }

    void loginRecusado()
    {
        QFETCH(QByteArray, quadro);
        QFETCH(QByteArray, esperado);
        ServicoTeste s;
        preparar(s);
        s.setTextoLoginRecusado(QStringLiteral("Nao"));
        QSignalSpy recusado(&s, &ServicoTeste::loginRecusado);
        QSignalSpy aceito(&s, &ServicoTeste::loginAceito);
        Cliente c(s);
        QVERIFY(c.conectar() > 0);
        c.enviar(quadro);
        QCOMPARE(c.receber(esperado.size()), esperado);
        QCOMPARE(c.receberTudo(100), QByteArray());
        QCOMPARE(recusado.size(), 1);
        QCOMPARE(aceito.size(), 0);
        QCOMPARE(s.pidSessao(), quint16(0));
    }

    void conexaoEventosEReport()
    {
        ServicoTeste s;
        preparar(s);
        Cliente principal(s);
        QVERIFY(principal.conectar() > 0);
        principal.enviar(loginHex());
        QCOMPARE(principal.receber(80).size(), 80);
        const QByteArray ident = s.identificadorSessao();

        Cliente eventos(s);
        const int idEventos = eventos.conectar();
        eventos.enviar(loginHex("01 00"));
        const QByteArray resposta = eventos.receber(80);
        QCOMPARE(resposta.left(11), hex("41 01 00 00 00 08 00 02 00 01 00"));   // same pid
        QCOMPARE(resposta.right(16), ident);                                 // same identifier
        QCOMPARE(s.tipoConexao(idEventos), TipoConexao::Eventos);
        QCOMPARE(s.conexao(TipoConexao::Eventos), idEventos);

        Cliente report(s);
        const int idReport = report.conectar();
        report.enviar(hex("52 55 00 07 00 01 00") + ident);
        QCOMPARE(report.receber(5), hex("41 55 00 07 00"));
        QCOMPARE(report.receberTudo(100), QByteArray());
        QCOMPARE(s.tipoConexao(idReport), TipoConexao::Report);
        Quadro q;
        QVERIFY(s.esperarQuadro('R', 85, 5000, &q));
        QCOMPARE(q.pid, quint16(1));
        QCOMPARE(q.identificador, ident);

        // A wrong identifier is refused.
        Cliente intruso(s);
        QVERIFY(intruso.conectar() > 0);
        QByteArray outro = ident;
        outro[0] = char(outro[0] ^ 1);
        intruso.enviar(hex("52 55 00 08 00 01 00") + outro);
        QCOMPARE(intruso.receber(5), hex("4E 55 00 08 00"));
    }

    void doisLoginsPrincipais()
    {
        ServicoTeste s;
        preparar(s);
        Cliente a(s), b(s);
        QVERIFY(a.conectar() > 0);
        a.enviar(loginHex());
        QCOMPARE(a.receber(11).right(2), hex("01 00"));
        const QByteArray primeiro = s.identificadorSessao();
        QVERIFY(b.conectar() > 0);
        b.enviar(loginHex());
        QCOMPARE(b.receber(11).right(2), hex("02 00"));
        QVERIFY(s.identificadorSessao() != primeiro);
    }

    void keepAlive_data()
    {
        QTest::addColumn<bool>("responder");
        QTest::addColumn<QByteArray>("esperado");
        QTest::newRow("responde") << true << hex("4B 00 00 34 12 00");
        QTest::newRow("calado") << false << QByteArray();
    }

    void keepAlive()
    {
        QFETCH(bool, responder);
        QFETCH(QByteArray, esperado);
        ServicoTeste s;
        preparar(s);
        s.setResponderKeepAlive(responder);
        Cliente c(s);
        QVERIFY(c.conectar() > 0);
        c.enviar(hex("4B 00 00 34 12 01 00 00 00"));
        Quadro q;
        QVERIFY(s.esperarQuadro('K', 0, 5000, &q));
        QCOMPARE(q.ticket, quint16(0x1234));
        QCOMPARE(q.bloco.quantidade(), 1);
        QVERIFY(q.bloco.contem(0) && q.bloco.valor(0).isEmpty());
        QByteArray recebido = c.receber(6, responder ? 5000 : 0);
        recebido += c.receberTudo(100);
        QCOMPARE(recebido, esperado);
    }

    void respostaEnfileirada()
    {
        ServicoTeste s;
        preparar(s);
        s.enfileirarResposta(368, Resposta::ack(Bloco().u32(7).texto(QStringLiteral("Ab"))));
        s.enfileirarResposta(368, Resposta::nack(QStringLiteral("x")));
        s.setRespostasFrota(false);   // only the scripts answer
        Cliente c(s);
        QVERIFY(c.conectar() > 0);

        c.enviar(pedido(368, 5));
        QCOMPARE(c.receber(18), hex("41 70 01 05 00 02 00 04 00 07 00 00 00 01 02 00 41 62"));
        c.enviar(pedido(368, 6));
        QCOMPARE(c.receber(10), hex("4E 70 01 06 00 01 00 01 00 78"));
        // Queue used up and nothing else scripted: no answer.
        c.enviar(pedido(368, 7));
        QVERIFY(s.esperarQuadro(
            [](const Quadro& q) { return q.tipo == 'C' && q.ticket == 7; }, 5000));
        QCOMPARE(c.receberTudo(100), QByteArray());
        QCOMPARE(s.quadros('C', 368).size(), 3);
    }

    void respostaPorFuncao()
    {
        ServicoTeste s;
        preparar(s);
        QList<Quadro> vistos;
        s.definirResposta(58, [&vistos](const Quadro& q) {
            vistos.append(q);
            // Answers with the vehicle id it was asked about, then an event.
            return QList<Resposta>{Resposta::ack(Bloco().u32(q.bloco.lerU32(0))),
                                   Resposta::bruto(hex("45 08 00 09 00 00"))};
        });
        s.enfileirarResposta(58, Resposta::ackSemBloco().comTicket(0x0A0B));   // the queue goes first
        Cliente c(s);
        QVERIFY(c.conectar() > 0);
        const QByteArray notas = hex("43 3A 00 03 00 02 00 04 00 2A 00 00 00 01 04 00 05 00 00 00");
        c.enviar(notas);
        QCOMPARE(c.receber(5), hex("41 3A 00 0B 0A"));
        c.enviar(notas);
        QCOMPARE(c.receber(19), hex("41 3A 00 03 00 01 00 04 00 2A 00 00 00 45 08 00 09 00 00"));
        QCOMPARE(vistos.size(), 1);
        QCOMPARE(vistos.first().bruto, notas);
        QCOMPARE(vistos.first().bloco.lerU32(1), 5u);
    }

    void respostaPadrao()
    {
        ServicoTeste s;
        preparar(s);
        s.definirRespostaPadrao([](const Quadro&) { return QList<Resposta>{Resposta::ack()}; });
        s.enfileirarResposta(2, Resposta::nenhuma());
        Cliente c(s);
        QVERIFY(c.conectar() > 0);
        c.enviar(pedido(2, 1) + pedido(3, 2));
        QCOMPARE(c.receber(6), hex("41 03 00 02 00 00"));
        QCOMPARE(c.receberTudo(100), QByteArray());
    }

    void respostaFechando()
    {
        ServicoTeste s;
        preparar(s);
        // Half an answer, then the connection drops.
        s.enfileirarResposta(5, Resposta::bruto(hex("41 05 00 01 00 01 00")).fechando());
        Cliente c(s);
        const int id = c.conectar();
        c.enviar(pedido(5, 1));
        QCOMPARE(c.receber(7), hex("41 05 00 01 00 01 00"));
        QVERIFY(c.esperarFechada());
        QVERIFY(s.esperarFechamento(id, 5000));
        QVERIFY(!s.conexaoAberta(id));
    }

    void eventoEnviado()
    {
        ServicoTeste s;
        preparar(s);
        Cliente c(s);
        const int id = c.conectar();
        QCOMPARE(s.enviarEvento(id, 5, Bloco().u8(1)), 1);
        QCOMPARE(c.receber(10), hex("45 05 00 01 00 01 00 01 00 01"));
        QCOMPARE(s.enviarEvento(id, 8, Bloco().texto(QStringLiteral("a")).texto(QStringLiteral("b"))), 2);
        QCOMPARE(c.receber(14), hex("45 08 00 02 00 02 00 01 00 61 01 01 00 62"));
        QCOMPARE(s.enviarEvento(id, 3, Bloco(), 0x0304), 0x0304);
        QCOMPARE(c.receber(6), hex("45 03 00 04 03 00"));

        // The client's replies are recorded.
        c.enviar(hex("41 05 00 01 00"));
        c.enviar(hex("4E 08 00 02 00 01 00 02 00 65 72"));
        Quadro ack, nack;
        QVERIFY(s.esperarQuadro('A', 5, 5000, &ack));
        QCOMPARE(ack.ticket, quint16(1));
        QVERIFY(!ack.temBloco);
        QVERIFY(s.esperarQuadro('N', 8, 5000, &nack));
        QCOMPARE(nack.ticket, quint16(2));
        QCOMPARE(nack.bloco.lerTexto(0), QStringLiteral("er"));
        QCOMPARE(c.receberTudo(100), QByteArray());   // nothing answers a reply

        // Nothing goes out on a closed connection or from a block that cannot be written.
        QCOMPARE(s.enviarEvento(999, 5, Bloco()), -1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("evento 5"));
        QCOMPARE(s.enviarEvento(id, 5, Bloco().bytes(QByteArray(70000, 'x'))), -1);
    }

    void brutoEFechar()
    {
        ServicoTeste s;
        preparar(s);
        Cliente c(s);
        const int id = c.conectar();
        QVERIFY(s.enviarBrutoEFechar(id, hex("45 05 00 01")));
        QCOMPARE(c.receber(4), hex("45 05 00 01"));
        QVERIFY(c.esperarFechada());
        QVERIFY(s.esperarFechamento(id, 5000));
        QVERIFY(!s.enviarBruto(id, hex("00")));
    }

    void quadroQuebrado_data()
    {
        QTest::addColumn<bool>("fechar");
        QTest::newRow("fecha a conexão") << true;
        QTest::newRow("descarta e segue") << false;
    }

    void quadroQuebrado()
    {
        QFETCH(bool, fechar);
        ServicoTeste s;
        preparar(s);
        s.setFecharEmQuadroInvalido(fechar);
        QSignalSpy recebido(&s, &ServicoTeste::quadroRecebido);
        Cliente c(s);
        const int id = c.conectar();
        c.enviar(hex("5A 00 01 02"));
        Quadro q;
        QVERIFY(s.esperarQuadro('Z', -1, 5000, &q));
        QVERIFY(!q.valido());
        QCOMPARE(q.bruto, hex("5A 00 01 02"));
        QCOMPARE(recebido.size(), 1);
        if (fechar) {
            QVERIFY(c.esperarFechada());
            QVERIFY(s.esperarFechamento(id, 5000));
        } else {
            QVERIFY(s.conexaoAberta(id));
            c.enviar(hex("4B 00 00 01 00 01 00 00 00"));
            QVERIFY(s.esperarQuadro('K', 0, 5000));
        }
        // The service still serves new connections.
        Cliente outro(s);
        QVERIFY(outro.conectar() > 0);
        outro.enviar(loginHex());
        QCOMPARE(outro.receber(1), hex("41"));
    }

    void conexaoCaiNoMeio()
    {
        ServicoTeste s;
        preparar(s);
        Cliente c(s);
        const int id = c.conectar();
        c.enviar(hex("43 70 01 05 00 02 00 04 00 01"));   // the block stops inside a value
        QTest::qWait(50);
        QVERIFY(s.quadros().isEmpty());
        c.socket.disconnectFromHost();
        Quadro q;
        QVERIFY(s.esperarQuadro('C', -1, 5000, &q));
        QVERIFY(!q.valido());
        QVERIFY2(q.erro.contains(QStringLiteral("no meio do quadro")), qPrintable(q.erro));
        QCOMPARE(q.bruto, hex("43 70 01 05 00 02 00 04 00 01"));
        QVERIFY(s.esperarFechamento(id, 5000));
    }

    void quadroEmPedacos()
    {
        ServicoTeste s;
        preparar(s);
        Cliente c(s);
        QVERIFY(c.conectar() > 0);
        const QByteArray inteiro =
            hex("43 DD 00 09 00 03 00 04 00 05 00 00 00 01 04 00 03 00 00 00 02 04 00 00 00 00 00 41 42 43")
            + pedido(6, 10);
        for (int i = 0; i < inteiro.size(); ++i) {
            c.enviar(inteiro.mid(i, 1));
            QTest::qWait(1);
        }
        Quadro q;
        QVERIFY(s.esperarQuadro('C', 221, 5000, &q));
        QCOMPARE(q.anexo, QByteArray("ABC"));
        QVERIFY(s.esperarQuadro('C', 6, 5000, &q));
        QCOMPARE(q.ticket, quint16(10));
        QCOMPARE(s.quadros().size(), 2);
    }

    void esperas()
    {
        ServicoTeste s;
        preparar(s);
        QVERIFY(!s.esperarQuadro('C', 1, 50));
        int id = -1;
        QVERIFY(!s.esperarConexao(TipoConexao::Principal, 50, &id));
        QCOMPARE(id, -1);

        Cliente c(s);
        QVERIFY(c.conectar() > 0);
        c.enviar(pedido(4, 1) + pedido(4, 2));
        Quadro q;
        QVERIFY(s.esperarQuadro('C', 4, 5000, &q));
        QCOMPARE(q.ticket, quint16(1));
        QVERIFY(s.esperarQuadro('C', 4, 5000, &q));   // each frame is returned once
        QCOMPARE(q.ticket, quint16(2));
        QVERIFY(!s.esperarQuadro('C', 4, 50));
        QCOMPARE(s.quadros().size(), 2);               // still recorded
        QVERIFY(q.sequencia > 1);
        s.limparQuadros();
        QVERIFY(s.quadros().isEmpty());

        // With a cap only the newest frames stay.
        s.setLimiteRegistros(2);
        c.enviar(pedido(4, 3) + pedido(4, 4) + pedido(4, 5));
        QVERIFY(s.esperarQuadro([](const Quadro& x) { return x.ticket == 5; }, 5000));
        const QList<Quadro> restantes = s.quadros();
        QCOMPARE(restantes.size(), 2);
        QCOMPARE(restantes[0].ticket, quint16(4));
        QCOMPARE(restantes[1].ticket, quint16(5));
    }

    void somenteLoopback()
    {
        ServicoTeste s;
        preparar(s);
        QHostAddress externo;
        for (const QHostAddress& a : QNetworkInterface::allAddresses())
            if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback())
                externo = a;
        if (externo.isNull())
            QSKIP("no address besides loopback on this machine");
        QTcpSocket t;
        t.connectToHost(externo, s.porta());
        QVERIFY(!t.waitForConnected(3000));
    }

    void pararFechaTudo()
    {
        ServicoTeste s;
        preparar(s);
        Cliente c(s);
        const int id = c.conectar();
        QVERIFY(id > 0);
        s.parar();
        QVERIFY(!s.ativo());
        QVERIFY(s.conexoes().isEmpty());
        QVERIFY(c.esperarFechada());
        QVERIFY(s.iniciar());   // can listen again
    }

    // --- program options ---

    void opcoes_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("trecho");   // of the error, or of the values read
        QTest::newRow("padrões") << QStringList{} << true << "0 teste teste 10 1 0 1";
        QTest::newRow("todas") << QStringList{"--port", "8515", "--login", "op", "--password", "pw", "--vehicles",
                                              "200", "--seed", "42", "--events-per-second", "2.5",
                                              "--popups-per-minute", "0.5"}
                               << true << "8515 op pw 200 42 2.5 0.5";
        QTest::newRow("com igual") << QStringList{"--port=0", "--vehicles=0", "--login=é", "--popups-per-minute=0"}
                                   << true << "0 é teste 0 1 0 0";
        QTest::newRow("porta alta") << QStringList{"--port", "65536"} << false << "Porta inválida";
        QTest::newRow("porta texto") << QStringList{"--port", "x"} << false << "Porta inválida";
        QTest::newRow("veículos negativos") << QStringList{"--vehicles", "-1"} << false << "veículos inválida";
        QTest::newRow("veículos demais") << QStringList{"--vehicles", "100001"} << false << "veículos inválida";
        QTest::newRow("semente negativa") << QStringList{"--seed", "-3"} << false << "Semente inválida";
        QTest::newRow("taxa negativa") << QStringList{"--events-per-second", "-1"} << false << "Taxa de eventos";
        QTest::newRow("taxa nan") << QStringList{"--events-per-second", "nan"} << false << "Taxa de eventos";
        QTest::newRow("popups negativos") << QStringList{"--popups-per-minute", "-1"} << false << "Taxa de popups";
        QTest::newRow("popups nan") << QStringList{"--popups-per-minute", "nan"} << false << "Taxa de popups";
        QTest::newRow("pontos de rota negativos") << QStringList{"--route-points", "-1"} << false
                                                  << "Pontos de rota inválidos";
        QTest::newRow("pontos de rota demais") << QStringList{"--route-points", "1000001"} << false
                                               << "Pontos de rota inválidos";
        QTest::newRow("senha fora do Latin-1") << QStringList{"--password", "a€"} << false << "fora do Latin-1";
        QTest::newRow("opção desconhecida") << QStringList{"--bogus"} << false << "bogus";
        QTest::newRow("sem valor") << QStringList{"--port"} << false << "port";
        QTest::newRow("argumento solto") << QStringList{"extra"} << false << "extra";
    }

    void opcoes()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(bool, ok);
        QFETCH(QString, trecho);
        OpcoesServico o;
        QString erro;
        bool ajuda = true;
        QCOMPARE(lerOpcoes(QStringList{"qandu-testservice"} + argumentos, &o, &erro, &ajuda), ok);
        QVERIFY(!ajuda);
        if (ok) {
            const QString lido = QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                                     .arg(o.porta)
                                     .arg(o.login, o.senha)
                                     .arg(o.veiculos)
                                     .arg(o.semente)
                                     .arg(o.eventosPorSegundo)
                                     .arg(o.popupsPorMinuto);
            QCOMPARE(lido, trecho);
        } else {
            QVERIFY2(erro.contains(trecho), qPrintable(erro));
        }
    }

    // --route-points: one more stored route of that many points, a track of small steps.
    void rotaLonga()
    {
        OpcoesServico o;
        QString erro;
        bool ajuda = false;
        QVERIFY(lerOpcoes({"qandu-testservice", "--route-points", "70000"}, &o, &erro, &ajuda));
        QCOMPARE(o.pontosRotaLonga, 70000);
        ServicoTeste s;
        s.setOpcoes(o);
        int longas = 0;
        for (const Cadastros::Rota& r : s.cadastros().rotas) {
            if (r.nome != QStringLiteral("Rota longa"))
                continue;
            ++longas;
            QCOMPARE(r.pontos.size(), 70000);
            for (int i = 1; i < r.pontos.size(); i += 6999) {
                QVERIFY(std::fabs(r.pontos.at(i).latitude - r.pontos.at(i - 1).latitude) < 0.001);
                QVERIFY(std::fabs(r.pontos.at(i).longitude - r.pontos.at(i - 1).longitude) < 0.001);
            }
        }
        QCOMPARE(longas, 1);
        ServicoTeste semRota;
        for (const Cadastros::Rota& r : semRota.cadastros().rotas)
            QVERIFY(r.nome != QStringLiteral("Rota longa"));
    }

    // The rate at which the service delivers its bytes.
    void opcaoTaxa_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("taxa");
        QTest::newRow("sem limite") << QStringList{} << true << qint64(0);
        QTest::newRow("16 KB/s") << QStringList{"--taxa", "16384"} << true << qint64(16384);
        QTest::newRow("com igual") << QStringList{"--taxa=0"} << true << qint64(0);
        QTest::newRow("negativa") << QStringList{"--taxa", "-1"} << false << qint64(0);
        QTest::newRow("texto") << QStringList{"--taxa", "rapido"} << false << qint64(0);
    }

    void opcaoTaxa()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(bool, ok);
        OpcoesServico o;
        QString erro;
        QCOMPARE(lerOpcoes(QStringList{"qandu-testservice"} + argumentos, &o, &erro), ok);
        if (ok)
            QTEST(o.taxaBytesPorSegundo, "taxa");
        else
            QVERIFY2(erro.contains(QStringLiteral("Taxa de bytes inválida")), qPrintable(erro));
    }

    void opcoesVideo()
    {
        OpcoesServico o;
        QString erro;
        QVERIFY(lerOpcoes({"qandu-testservice", "--video-token", "abc", "--video-endpoint", "https://127.0.0.1:8443/v"},
                          &o, &erro));
        QCOMPARE(o.tokenVideo, QStringLiteral("abc"));
        QCOMPARE(o.endpointVideo, QStringLiteral("https://127.0.0.1:8443/v"));
        QVERIFY(!lerOpcoes({"qandu-testservice", "--video-endpoint", "ftp://x"}, &o, &erro));
        QVERIFY2(erro.contains("Endereço de vídeo inválido"), qPrintable(erro));
        QVERIFY(textoAjuda().contains("--video-token"));
    }

    void gravacao()
    {
        OpcoesServico o;
        QString erro;
        QVERIFY(lerOpcoes({"qandu-testservice", "--record", "quadros.txt"}, &o, &erro));
        QCOMPARE(o.gravacao, QStringLiteral("quadros.txt"));
        QVERIFY(!lerOpcoes({"qandu-testservice", "--record="}, &o, &erro));
        QVERIFY2(erro.contains("gravação vazio"), qPrintable(erro));

        Quadro q;
        q.bruto = hex("43 83 00 07 00 01 00 04 00 11 27 00 00");
        const QList<QPair<TipoConexao, QString>> casos{{TipoConexao::Principal, "principal"},
                                                        {TipoConexao::Eventos, "eventos"},
                                                        {TipoConexao::Report, "report"},
                                                        {TipoConexao::Desconhecida, "desconhecida"}};
        for (const auto& caso : casos) {
            q.tipoConexao = caso.first;
            QCOMPARE(linhaGravacao(q), caso.second + " 43 83 00 07 00 01 00 04 00 11 27 00 00");
        }
    }

    void opcaoAjuda()
    {
        bool ajuda = false;
        QVERIFY(lerOpcoes({"qandu-testservice", "--help"}, nullptr, nullptr, &ajuda));
        QVERIFY(ajuda);
        QVERIFY(textoAjuda().contains("--events-per-second"));
        QVERIFY(textoAjuda().contains("--popups-per-minute"));
        QVERIFY(textoAjuda().contains("--route-points"));
    }

    // --- the program ---

    void programa()
    {
#ifndef TESTSERVICE_BIN
        QSKIP("program not built");
#else
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        const QString arquivoGravacao = pasta.filePath(QStringLiteral("quadros.txt"));
        QProcess p;
        p.start(QStringLiteral(TESTSERVICE_BIN), {"--port", "0", "--login", "op", "--password", "pw", "--vehicles", "3",
                                                  "--seed", "7", "--record", arquivoGravacao});
        QVERIFY(p.waitForStarted(10000));
        QByteArray saida;
        QElapsedTimer t;
        t.start();
        while (!saida.contains('\n') && t.elapsed() < 20000 && p.state() == QProcess::Running) {
            p.waitForReadyRead(100);
            saida += p.readAllStandardOutput();
        }
        const QRegularExpressionMatch m =
            QRegularExpression("Escutando em 127\\.0\\.0\\.1:(\\d+)").match(QString::fromUtf8(saida));
        QVERIFY2(m.hasMatch(), saida.constData());
        const quint16 porta = quint16(m.captured(1).toUInt());

        QTcpSocket c;
        c.connectToHost(QHostAddress(QHostAddress::LocalHost), porta);
        QVERIFY(c.waitForConnected(5000));
        c.write(loginHex());
        QByteArray resposta;
        t.restart();
        while (resposta.size() < 80 && t.elapsed() < 10000) {
            c.waitForReadyRead(100);
            resposta += c.readAll();
        }
        QCOMPARE(resposta.left(11), hex("41 01 00 00 00 08 00 02 00 01 00"));
        c.write(loginHex("00 00", "02 02 00 70 78"));   // wrong password
        c.waitForBytesWritten(1000);
        QTest::qWait(200);
        c.close();

        t.restart();
        while (t.elapsed() < 500) {
            p.waitForReadyRead(50);
            saida += p.readAllStandardOutput();
        }
        p.terminate();
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(5000);
        }
        saida += p.readAllStandardOutput() + p.readAllStandardError();
        QVERIFY2(saida.contains("login aceito"), saida.constData());
        QVERIFY2(saida.contains("login recusado"), saida.constData());
        QVERIFY(!saida.contains("pw"));   // the password is never printed
        // Both logins were recorded, one line each, in the order they came.
        QFile gravado(arquivoGravacao);
        QVERIFY(gravado.open(QIODevice::ReadOnly));
        const QList<QByteArray> linhas = gravado.readAll().split('\n');
        QCOMPARE(linhas.size(), 3);
        QCOMPARE(linhas.at(0), QByteArray("principal ") + loginHex().toHex(' '));
        QCOMPARE(linhas.at(1), QByteArray("principal ") + loginHex("00 00", "02 02 00 70 78").toHex(' '));
        QVERIFY(linhas.at(2).isEmpty());
#endif
    }

    void programaOpcaoInvalida_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("trecho");
        QTest::newRow("veículos") << QStringList{"--vehicles", "-1"} << 2 << "veículos";
        QTest::newRow("desconhecida") << QStringList{"--bogus"} << 2 << "bogus";
        QTest::newRow("ajuda") << QStringList{"--help"} << 0 << "--password";
    }

    void programaOpcaoInvalida()
    {
#ifndef TESTSERVICE_BIN
        QSKIP("program not built");
#else
        QFETCH(QStringList, argumentos);
        QFETCH(int, codigo);
        QFETCH(QString, trecho);
        QProcess p;
        p.start(QStringLiteral(TESTSERVICE_BIN), argumentos);
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), codigo);
        const QString texto = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        QVERIFY2(texto.contains(trecho), qPrintable(texto));
#endif
    }
};

QTEST_MAIN(tst_testservice)
#include "tst_testservice.moc"
