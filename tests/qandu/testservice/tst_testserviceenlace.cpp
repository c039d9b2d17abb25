// The test service's link faults and accounts: a frozen connection holds its writes and
// lets them go as they were, a freeze drawn like the other faults, bursts of new occurrences
// in one write, the events counted by what became of them, and the program's options and logs.

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include "testservice.h"

using namespace testservice;

namespace {

QByteArray hex(const char* texto)
{
    return QByteArray::fromHex(QByteArray(texto).replace(' ', ""));
}

QByteArray u16(quint16 v)
{
    QByteArray b(2, '\0');
    b[0] = char(v & 0xFF);
    b[1] = char(v >> 8);
    return b;
}

quint64 lerLE(const QByteArray& b, int p, int n)
{
    quint64 v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | quint8(b.at(p + i));
    return v;
}

// Frames as the service writes them, by hand from the protocol.
const QByteArray EVENTO = hex("45 05 00 07 00 02 00 04 00 0A 00 00 00 01 02 00 41 42");   // position, ticket 7
const QByteArray RESPOSTA = hex("41 52 01 09 00 01 00 02 00 01 00");                       // 338, one u16
const QByteArray KEEP_ALIVE = hex("4B 00 00 01 01 00");

// Login frame: user "u", login "op", password "pw", the given pid.
QByteArray loginHex(const char* pid = "00 00")
{
    return hex("4C 01 00 01 04 1F 01 0A 00 01 00 75 01 02 00 6F 70 02 02 00 70 77 03 00 00 04 02 00") + hex(pid)
        + hex("05 02 00 70 74 06 01 00 35 07 03 00 55 54 43 08 01 00 00 09 00 00");
}

// The last requests of the client's login chain, as it sends them.
const QList<quint16> CADEIA = {210, 151, 21, 279, 347, 207};
QByteArray pedidoCadeia(quint16 codigo, quint16 ticket)
{
    const bool u32 = codigo == 151 || codigo == 21 || codigo == 279;
    return QByteArray(1, 'C') + u16(codigo) + u16(ticket) + (u32 ? hex("01 00 04 00 01 00 00 00") : hex("01 00 00 00"));
}

// Splits service frames (header and block each) as they follow one another; what is left
// (a frame not whole yet) stays in *resto.
QList<QByteArray> separar(const QByteArray& b, QByteArray* resto = nullptr)
{
    QList<QByteArray> quadros;
    int p = 0;
    for (;;) {
        if (b.size() - p < 6)
            break;
        int q = p + 6;
        bool inteiro = true;
        for (int i = 0; i < quint8(b.at(p + 5)); ++i) {
            if (b.size() - q < 3) {
                inteiro = false;
                break;
            }
            q += 3 + int(lerLE(b, q + 1, 2));
            if (q > b.size()) {
                inteiro = false;
                break;
            }
        }
        if (!inteiro)
            break;
        quadros << b.mid(p, q - p);
        p = q;
    }
    if (resto)
        *resto = b.mid(p);
    return quadros;
}

// The first n whole frames to come (fewer when the time runs out); the bytes after them stay
// in *buffer for the next read.
QList<QByteArray> lerQuadros(QTcpSocket& socket, int n, QByteArray* buffer, int timeoutMs = 20000)
{
    QList<QByteArray> quadros;
    QDeadlineTimer limite(timeoutMs);
    for (;;) {
        *buffer += socket.readAll();
        QByteArray resto;
        quadros = separar(*buffer, &resto);
        if (quadros.size() >= n || limite.hasExpired())
            break;
        QSignalSpy chegou(&socket, &QIODevice::readyRead);
        if (socket.bytesAvailable() == 0)
            chegou.wait(int(qMax<qint64>(1, limite.remainingTime())));
    }
    const QList<QByteArray> primeiros = quadros.mid(0, n);
    int usados = 0;
    for (const QByteArray& q : primeiros)
        usados += q.size();
    buffer->remove(0, usados);
    return primeiros;
}

// Everything that arrives on the socket before the mark; the mark itself is dropped.
QByteArray ateMarca(QTcpSocket& socket, const QByteArray& marca)
{
    QByteArray lido = socket.readAll();
    QSignalSpy chegou(&socket, &QIODevice::readyRead);
    QDeadlineTimer limite(20000);
    while (!lido.endsWith(marca) && !limite.hasExpired()) {
        if (socket.bytesAvailable() == 0)
            chegou.wait(int(qMax<qint64>(1, limite.remainingTime())));
        lido += socket.readAll();
    }
    return lido.endsWith(marca) ? lido.chopped(marca.size()) : lido + "<sem a marca>";
}

// Every byte until exactly n came (or the time ran out).
QByteArray lerBytes(QTcpSocket& socket, int n, int timeoutMs = 20000)
{
    QByteArray lido = socket.readAll();
    QDeadlineTimer limite(timeoutMs);
    while (lido.size() < n && !limite.hasExpired()) {
        QSignalSpy chegou(&socket, &QIODevice::readyRead);
        if (socket.bytesAvailable() == 0)
            chegou.wait(int(qMax<qint64>(1, limite.remainingTime())));
        lido += socket.readAll();
    }
    return lido;
}

// A service with two plain sockets on it and no login: the one under test and a control,
// whose mark shows that the service wrote whatever it wrote before.
struct Ligacao
{
    ServicoTeste servico;
    QTcpSocket socket;
    QTcpSocket controle;
    int id = -1;
    int idControle = -1;
    quint16 proximaMarca = 0x7000;

    bool abrir()
    {
        servico.setLogin(QStringLiteral("op"));
        servico.setSenha(QStringLiteral("pw"));
        if (!servico.iniciar())
            return false;
        for (QTcpSocket* s : {&socket, &controle}) {
            QSignalSpy nova(&servico, &ServicoTeste::conexaoNova);
            s->connectToHost(QHostAddress(QHostAddress::LocalHost), servico.porta());
            if (!s->waitForConnected(5000) || (nova.isEmpty() && !nova.wait(5000)))
                return false;
            (s == &socket ? id : idControle) = nova.first().first().toInt();
        }
        return true;
    }

    // What reached the socket under test by the time a mark crossed the control.
    QByteArray chegouAte()
    {
        const QByteArray marca = quadroKeepAlive(++proximaMarca);
        servico.enviarBruto(idControle, marca);
        ateMarca(controle, marca);
        return socket.readAll();
    }

    // Writes, then a mark on the same connection; what came before it.
    QByteArray escrever(const QByteArray& bytes)
    {
        const QByteArray marca = quadroKeepAlive(++proximaMarca);
        if (!servico.enviarBruto(id, bytes) || !servico.enviarBruto(id, marca))
            return "<não escrito>";
        return ateMarca(socket, marca);
    }
};

// A client's connection: requests go out with a keep-alive after them, whose answer marks
// the end of what they brought back.
struct Cliente
{
    QTcpSocket socket;
    QByteArray buffer;   // read and not yet taken
    quint16 proximaMarca = 0x6000;

    bool conectar(quint16 porta)
    {
        socket.connectToHost(QHostAddress(QHostAddress::LocalHost), porta);
        return socket.waitForConnected(5000);
    }

    QByteArray trocar(const QByteArray& pedidos)
    {
        const quint16 t = ++proximaMarca;
        socket.write(pedidos + hex("4B 00 00") + u16(t) + hex("01 00 00 00"));
        const QByteArray antes = buffer + ateMarca(socket, hex("4B 00 00") + u16(t) + hex("00"));
        buffer.clear();
        return antes;
    }

    QList<QByteArray> quadros(int n, int timeoutMs = 20000) { return lerQuadros(socket, n, &buffer, timeoutMs); }

    void enviar(const QByteArray& bytes)
    {
        socket.write(bytes);
        socket.flush();
    }
};

// A logged-in session of three vehicles: its principal and event connections.
struct Sessao
{
    ServicoTeste servico;
    Cliente principal;
    Cliente eventos;
    int idEventos = -1;

    bool abrir(bool eventosDepoisDaCadeia = false, int veiculos = 3)
    {
        servico.setLogin(QStringLiteral("op"));
        servico.setSenha(QStringLiteral("pw"));
        servico.setVeiculos(veiculos);
        if (!servico.iniciar() || !principal.conectar(servico.porta()))
            return false;
        if (!principal.trocar(loginHex()).startsWith(hex("41 01 00 00 00 08 00 02 00 01 00")))
            return false;
        if (!eventosDepoisDaCadeia && !logarEventos())
            return false;
        quint16 ticket = 10;
        for (quint16 codigo : CADEIA)
            principal.trocar(pedidoCadeia(codigo, ++ticket));
        return !eventosDepoisDaCadeia || logarEventos();
    }

    bool logarEventos()
    {
        if (!eventos.conectar(servico.porta()))
            return false;
        // The login's answer alone: anything after it is the test's.
        eventos.enviar(loginHex("01 00"));
        const QByteArray resposta = eventos.quadros(1).value(0);
        idEventos = servico.conexao(TipoConexao::Eventos);
        return resposta.startsWith(hex("41 01 00 00 00 08 00 02 00 01 00")) && idEventos > 0;
    }
};

OpcoesFalhas congelamentos(int ms, TipoConexao conexao = TipoConexao::Desconhecida)
{
    OpcoesFalhas o;
    o.semente = 3;
    o.probabilidade = 1.0;
    o.tipos = {TipoFalha::Congelamento};
    o.congelamentoMs = ms;
    o.conexaoCongelamento = conexao;
    return o;
}

} // namespace

class tst_testserviceenlace : public QObject
{
    Q_OBJECT

private slots:
    // --- a frozen connection ---

    void congelarSeguraEscritas_data()
    {
        QTest::addColumn<int>("ms");
        QTest::newRow("até descongelar") << 0;
        QTest::newRow("por um tempo") << 1500;
    }

    void congelarSeguraEscritas()
    {
        QFETCH(int, ms);
        Ligacao l;
        QVERIFY(l.abrir());
        QSignalSpy congelou(&l.servico, &ServicoTeste::conexaoCongelada);
        QSignalSpy descongelou(&l.servico, &ServicoTeste::conexaoDescongelada);
        QVERIFY(l.servico.congelar(l.id, ms));
        QVERIFY(l.servico.congelada(l.id));
        QVERIFY(!l.servico.congelada(l.idControle));

        // An answer, an event and raw bytes: held in order, the connection open and read.
        QVERIFY(l.servico.enviarBruto(l.id, RESPOSTA));
        QCOMPARE(l.servico.enviarEvento(l.id, 5, Bloco().u8(9), 0x0203), 0x0203);
        QVERIFY(l.servico.enviarBruto(l.id, EVENTO));
        const QByteArray retido = RESPOSTA + hex("45 05 00 03 02 01 00 01 00 09") + EVENTO;
        QCOMPARE(l.servico.bytesCongelados(l.id), retido.size());
        l.socket.write(hex("4B 00 00 05 00 01 00 00 00"));   // a keep-alive: its answer is held too
        QVERIFY(l.servico.esperarQuadro('K', -1, 5000));
        QCOMPARE(l.chegouAte(), QByteArray());
        QVERIFY(l.servico.conexaoAberta(l.id));
        QTRY_COMPARE_WITH_TIMEOUT(congelou.count(), 1, 5000);
        QCOMPARE(congelou.first().at(0).toInt(), l.id);
        QCOMPARE(congelou.first().at(1).toInt(), ms);

        const QByteArray tudo = retido + hex("4B 00 00 05 00 00");
        if (ms == 0)
            QCOMPARE(l.servico.descongelar(l.id), tudo.size());
        else
            QVERIFY(descongelou.count() == 1 || descongelou.wait(10000));
        QCOMPARE(descongelou.count(), 1);
        QCOMPARE(descongelou.first().at(0).toInt(), l.id);
        QCOMPARE(descongelou.first().at(1).toInt(), tudo.size());
        QCOMPARE(lerBytes(l.socket, tudo.size()), tudo);
        QVERIFY(!l.servico.congelada(l.id));
        QCOMPARE(l.servico.bytesCongelados(l.id), 0);
        QCOMPARE(l.servico.descongelar(l.id), -1);

        // Writes go straight out again.
        QCOMPARE(l.escrever(EVENTO), EVENTO);
    }

    void congelarConexaoFechada()
    {
        Ligacao l;
        QVERIFY(l.abrir());
        QVERIFY(!l.servico.congelar(999, 100));
        QCOMPARE(l.servico.descongelar(999), -1);
        QVERIFY(!l.servico.congelada(999));
    }

    void fechamentoEsperaCongelamento()
    {
        // A close asked for while frozen comes after the bytes held before it.
        Ligacao l;
        QVERIFY(l.abrir());
        QVERIFY(l.servico.congelar(l.id, 0));
        QVERIFY(l.servico.enviarBrutoEFechar(l.id, RESPOSTA));
        QCOMPARE(l.chegouAte(), QByteArray());
        QVERIFY(l.servico.conexaoAberta(l.id));
        QSignalSpy fechou(&l.socket, &QTcpSocket::disconnected);
        QCOMPARE(l.servico.descongelar(l.id), RESPOSTA.size());
        QCOMPARE(lerBytes(l.socket, RESPOSTA.size()), RESPOSTA);
        QVERIFY(l.servico.esperarFechamento(l.id, 10000));
        QVERIFY(fechou.count() == 1 || fechou.wait(10000));
    }

    // --- a freeze drawn like the other faults ---

    void congelamentoSorteado_data()
    {
        QTest::addColumn<int>("conexao");          // TipoConexao a freeze may stop
        QTest::addColumn<QByteArray>("escrita");
        QTest::addColumn<QByteArray>("logo");      // written at once
        QTest::addColumn<QByteArray>("retido");    // written when the freeze ends

        QTest::newRow("a escrita inteira") << int(TipoConexao::Desconhecida) << EVENTO + RESPOSTA << QByteArray()
                                           << EVENTO + RESPOSTA;
        // Keep-alives are never damaged: the freeze starts at the frame after it.
        QTest::newRow("depois do keep-alive") << int(TipoConexao::Desconhecida) << KEEP_ALIVE + EVENTO << KEEP_ALIVE
                                              << EVENTO;
        QTest::newRow("outra conexão") << int(TipoConexao::Principal) << EVENTO + RESPOSTA << EVENTO + RESPOSTA
                                       << QByteArray();
    }

    void congelamentoSorteado()
    {
        QFETCH(int, conexao);
        QFETCH(QByteArray, escrita);
        QFETCH(QByteArray, logo);
        QFETCH(QByteArray, retido);
        Ligacao l;
        QVERIFY(l.abrir());
        QSignalSpy descongelou(&l.servico, &ServicoTeste::conexaoDescongelada);
        l.servico.setFalhas(congelamentos(1000, TipoConexao(conexao)));
        l.servico.ativarFalhasAgora();
        QVERIFY(l.servico.enviarBruto(l.id, escrita));
        QCOMPARE(lerBytes(l.socket, logo.size(), 5000), logo);
        QCOMPARE(l.chegouAte(), QByteArray());
        const QList<FalhaInjetada> falhas = l.servico.falhasInjetadas();
        if (retido.isEmpty()) {
            QVERIFY(!l.servico.congelada(l.id));
            QVERIFY(falhas.isEmpty());
            return;
        }
        QVERIFY(l.servico.congelada(l.id));
        QCOMPARE(l.servico.bytesCongelados(l.id), retido.size());
        QCOMPARE(falhas.size(), 1);
        const FalhaInjetada& f = falhas.first();
        QCOMPARE(f.tipo, TipoFalha::Congelamento);
        QCOMPARE(f.conexao, l.id);
        QCOMPARE(f.tipoQuadro, retido.at(0));
        QCOMPARE(f.codigo, quint16(lerLE(retido, 1, 2)));
        QCOMPARE(f.ticket, quint16(lerLE(retido, 3, 2)));
        QCOMPARE(f.duracaoMs, 1000);
        QCOMPARE(f.posicao, -1);

        // Written as they were when the time is up.
        QVERIFY(descongelou.wait(10000));
        QCOMPARE(lerBytes(l.socket, retido.size()), retido);
        // No other freeze before twice its length has passed: the next write goes whole.
        QCOMPARE(l.escrever(EVENTO), EVENTO);
        QCOMPARE(l.servico.falhasInjetadas().size(), 1);
        QVERIFY(!l.servico.congelada(l.id));
    }

    void congelamentosAlternados()
    {
        // Principal and event connection in turn: after a freeze of the event connection the
        // next one waits for a frame of the principal, however many events go first.
        Sessao s;
        QVERIFY(s.abrir());
        const int principal = s.servico.conexao(TipoConexao::Principal);
        OpcoesFalhas o = congelamentos(300);
        o.alternarCongelamento = true;
        s.servico.setFalhas(o);
        s.servico.ativarFalhasAgora();
        QSignalSpy descongelou(&s.servico, &ServicoTeste::conexaoDescongelada);
        QVERIFY(s.servico.enviarEventoFrota(TipoEventoVivo::Posicao) > 0);
        QVERIFY(s.servico.congelada(s.idEventos));
        QVERIFY(descongelou.wait(10000));
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                s.servico.enviarEventoFrota(TipoEventoVivo::Posicao);
                s.servico.enviarAck(principal, 338, 1, Bloco().u16(1));
                return s.servico.congelada(principal);
            }(),
            10000);
        const QList<FalhaInjetada> falhas = s.servico.falhasInjetadas();
        QCOMPARE(falhas.size(), 2);
        QCOMPARE(falhas.at(0).tipoConexao, TipoConexao::Eventos);
        QCOMPARE(falhas.at(1).tipoConexao, TipoConexao::Principal);
        QVERIFY(!s.servico.congelada(s.idEventos));
    }

    // --- events counted by what became of them ---

    void eventosContados()
    {
        Sessao s;
        QVERIFY(s.abrir());
        QSignalSpy escritos(&s.servico, &ServicoTeste::eventoEscrito);
        QSignalSpy avulsas(&s.servico, &ServicoTeste::respostaEventoAvulsa);
        const int t1 = s.servico.enviarEventoFrota(TipoEventoVivo::Posicao);
        QVERIFY(t1 > 0);
        QCOMPARE(escritos.count(), 1);
        QVERIFY(s.servico.congelar(s.idEventos, 0));
        const int t2 = s.servico.enviarEventoFrota(TipoEventoVivo::Posicao);
        const int t3 = s.servico.enviarEventoFrota(TipoEventoVivo::NovaOcorrencia);
        QVERIFY(t2 > 0 && t3 > 0);
        ContagemEventos n = s.servico.contagemEventos(s.idEventos);
        QCOMPARE(n.escritos, 1);
        QCOMPARE(n.retidos, 2);
        QCOMPARE(escritos.count(), 1);
        QList<EventoEnviado> enviados = s.servico.eventosEnviados();
        QCOMPARE(enviados.size(), 3);
        QVERIFY(enviados.at(0).msEscrito > 0);
        QCOMPARE(enviados.at(1).msEscrito, qint64(0));
        QCOMPARE(enviados.at(2).codigo, quint16(6));
        QVERIFY(enviados.at(2).ocooid > 0);
        QVERIFY(s.servico.frota().indiceVeiculo(enviados.at(2).veioid) >= 0);

        s.servico.descongelar(s.idEventos);
        n = s.servico.contagemEventos(s.idEventos);
        QCOMPARE(n.escritos, 3);
        QCOMPARE(n.retidos, 0);
        QCOMPARE(escritos.count(), 3);
        enviados = s.servico.eventosEnviados();
        QVERIFY(enviados.at(1).msEscrito >= enviados.at(0).msEscrito);
        QCOMPARE(escritos.at(2).first().value<EventoEnviado>().ticket, quint16(t3));
        QCOMPARE(s.eventos.quadros(3).size(), 3);

        // The replies: one under its code, one under a changed code, a refusal, the first
        // again and a ticket nobody sent.
        s.eventos.enviar(hex("41 05 00") + u16(quint16(t1)));
        s.eventos.enviar(hex("41 09 00") + u16(quint16(t2)));
        s.eventos.enviar(hex("4E 06 00") + u16(quint16(t3)) + hex("01 00 05 00") + "curto");
        s.eventos.enviar(hex("41 05 00") + u16(quint16(t1)));
        s.eventos.enviar(hex("41 05 00 E7 03"));
        QTRY_COMPARE_WITH_TIMEOUT(avulsas.count(), 2, 10000);
        n = s.servico.contagemEventos(s.idEventos);
        QCOMPARE(n.confirmados, 2);
        QCOMPARE(n.recusados, 1);
        QCOMPARE(n.avulsas, 2);
        QCOMPARE(n.semResposta(), 0);
        QCOMPARE(s.servico.eventosSemResposta(), 0);
        enviados = s.servico.eventosEnviados();
        QCOMPARE(enviados.at(0).resposta, 'A');
        QCOMPARE(enviados.at(1).resposta, 'A');
        QCOMPARE(enviados.at(2).resposta, 'N');
        QCOMPARE(enviados.at(2).motivo, QStringLiteral("curto"));
        QVERIFY(enviados.at(2).msResposta >= enviados.at(2).msEscrito);
        QCOMPARE(avulsas.at(1).first().value<Quadro>().ticket, quint16(999));

        // Held when the connection closes: never written.
        QVERIFY(s.servico.congelar(s.idEventos, 0));
        QVERIFY(s.servico.enviarEventoFrota(TipoEventoVivo::Posicao) > 0);
        QVERIFY(s.servico.enviarEventoFrota(TipoEventoVivo::Posicao) > 0);
        s.eventos.socket.disconnectFromHost();
        QVERIFY(s.servico.esperarFechamento(s.idEventos, 10000));
        n = s.servico.contagemEventos(s.idEventos);
        QCOMPARE(n.escritos, 3);
        QCOMPARE(n.retidos, 0);
        QCOMPARE(n.perdidos, 2);
        QCOMPARE(escritos.count(), 3);
        const ContagemEventos todas = s.servico.contagemEventos();
        QCOMPARE(todas.escritos, 3);
        QCOMPARE(todas.perdidos, 2);
        QCOMPARE(todas.avulsas, 2);

        s.servico.limparEventosEnviados();
        QCOMPARE(s.servico.contagemEventos().escritos, 0);
    }

    // --- bursts ---

    void rajadaNumaEscrita()
    {
        Sessao s;
        QVERIFY(s.abrir(false, 20));
        ServicoTeste semEventos;
        QCOMPARE(semEventos.enviarRajadaOcorrencias(5), -1);

        const int n = 3000;
        QSignalSpy escritos(&s.servico, &ServicoTeste::eventoEscrito);
        QCOMPARE(s.servico.enviarRajadaOcorrencias(n), n);
        // Written together, before the call returns.
        QCOMPARE(escritos.count(), n);
        QCOMPARE(s.servico.contagemEventos(s.idEventos).escritos, n);
        const QList<EventoEnviado> enviados = s.servico.eventosEnviados();
        QCOMPARE(enviados.size(), n);
        for (const EventoEnviado& e : enviados)
            QCOMPARE(e.msEscrito, enviados.first().msEscrito);
        // A live position right after it.
        PosicaoFrota p = s.servico.frota().posicoes.first();
        const int tp = s.servico.enviarPosicao(p);
        QCOMPARE(tp, enviados.last().ticket + 1);

        const QList<QByteArray> quadros = s.eventos.quadros(n + 1, 60000);
        QCOMPARE(quadros.size(), n + 1);
        QSet<quint64> ids;
        for (int k = 0; k < n; ++k) {
            const QByteArray& q = quadros.at(k);
            const EventoEnviado& e = enviados.at(k);
            // 'E', code 6, the ticket; nine parameters, the occurrence's id (u64) and vehicle (u32) first.
            QCOMPARE(q.left(5), hex("45 06 00") + u16(e.ticket));
            QCOMPARE(q.mid(5, 4), hex("09 00 08 00"));
            QCOMPARE(lerLE(q, 9, 8), e.ocooid);
            QCOMPARE(q.mid(17, 3), hex("01 04 00"));
            QCOMPARE(quint32(lerLE(q, 20, 4)), e.veioid);
            QVERIFY(s.servico.frota().indiceVeiculo(e.veioid) >= 0);
            ids.insert(e.ocooid);
        }
        QCOMPARE(ids.size(), n);
        QCOMPARE(quadros.last().left(5), hex("45 05 00") + u16(quint16(tp)));
        QCOMPARE(quint32(lerLE(quadros.last(), 9, 4)), p.veipveioid);
    }

    void rajadaAposCadeia_data()
    {
        QTest::addColumn<bool>("eventosDepois");
        QTest::newRow("conexão de eventos antes da cadeia") << false;
        QTest::newRow("conexão de eventos depois da cadeia") << true;
    }

    void rajadaAposCadeia()
    {
        QFETCH(bool, eventosDepois);
        Sessao s;
        s.servico.setRajadaAposCadeia(40);
        QVERIFY(s.abrir(eventosDepois));
        const QList<QByteArray> quadros = s.eventos.quadros(40);
        QCOMPARE(quadros.size(), 40);
        for (const QByteArray& q : quadros)
            QCOMPARE(q.left(3), hex("45 06 00"));
        QCOMPARE(s.servico.contagemEventos(s.idEventos).escritos, 40);
        // Once a session: nothing more with the next requests.
        s.principal.trocar(pedidoCadeia(207, 90));
        QCOMPARE(s.eventos.trocar(QByteArray()), QByteArray());
        QCOMPARE(s.servico.contagemEventos().escritos, 40);
    }

    void semRajadaSemCadeia()
    {
        // Set but the chain not answered: no burst.
        ServicoTeste servico;
        servico.setLogin(QStringLiteral("op"));
        servico.setSenha(QStringLiteral("pw"));
        servico.setRajadaAposCadeia(10);
        QVERIFY(servico.iniciar());
        Cliente principal, eventos;
        QVERIFY(principal.conectar(servico.porta()));
        QVERIFY(principal.trocar(loginHex()).startsWith(hex("41 01 00")));
        QVERIFY(eventos.conectar(servico.porta()));
        QVERIFY(eventos.trocar(loginHex("01 00")).startsWith(hex("41 01 00")));
        principal.trocar(pedidoCadeia(210, 3));
        QCOMPARE(eventos.trocar(QByteArray()), QByteArray());
        QCOMPARE(servico.contagemEventos().escritos, 0);
    }

    // --- options and the program ---

    void opcoes_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("esperado");   // "ms conexão alterna rajada registro", or "erro: " and a piece
        QTest::newRow("padrões") << QStringList{} << "15000 desconhecida 0 0 ";
        QTest::newRow("freeze") << QStringList{"--faults", "freeze", "--freeze-ms", "2500", "--freeze-connection", "events"}
                                << "2500 eventos 0 0 ";
        QTest::newRow("all e freeze") << QStringList{"--faults", "all,freeze", "--freeze-connection", "principal"}
                                      << "15000 principal 0 0 ";
        QTest::newRow("qualquer") << QStringList{"--faults", "freeze", "--freeze-connection", "any"}
                                  << "15000 desconhecida 0 0 ";
        QTest::newRow("alternadas") << QStringList{"--faults", "freeze", "--freeze-connection", "alternate"}
                                    << "15000 desconhecida 1 0 ";
        QTest::newRow("rajada e registro") << QStringList{"--events-burst", "10000", "--events-log", "ev.txt"}
                                           << "15000 desconhecida 0 10000 ev.txt";
        QTest::newRow("freeze zero") << QStringList{"--faults", "freeze", "--freeze-ms", "0"}
                                     << "erro: Duração de freeze inválida: 0";
        QTest::newRow("freeze texto") << QStringList{"--faults", "freeze", "--freeze-ms", "muito"}
                                      << "erro: Duração de freeze inválida";
        QTest::newRow("conexão de report") << QStringList{"--faults", "freeze", "--freeze-connection", "report"}
                                           << "erro: Conexão de freeze inválida: report";
        QTest::newRow("sem falhas") << QStringList{"--freeze-ms", "100"} << "erro: --freeze-ms só vale com --faults";
        QTest::newRow("sem freeze") << QStringList{"--faults", "all", "--freeze-connection", "events"}
                                    << "erro: --freeze-connection só vale com freeze";
        QTest::newRow("rajada negativa") << QStringList{"--events-burst", "-1"} << "erro: Rajada de eventos inválida";
        QTest::newRow("rajada grande") << QStringList{"--events-burst", "100001"} << "erro: Rajada de eventos inválida";
        QTest::newRow("registro vazio") << QStringList{"--events-log="} << "erro: registro de eventos vazio";
    }

    void opcoes()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, esperado);
        OpcoesServico o;
        QString erro;
        const bool ok = lerOpcoes(QStringList{"qandu-testservice"} + argumentos, &o, &erro);
        if (esperado.startsWith(QLatin1String("erro: "))) {
            QVERIFY(!ok);
            QVERIFY2(erro.contains(esperado.mid(6)), qPrintable(erro));
            return;
        }
        QVERIFY2(ok, qPrintable(erro));
        QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(o.falhas.congelamentoMs)
                     .arg(nomeConexao(o.falhas.conexaoCongelamento))
                     .arg(int(o.falhas.alternarCongelamento))
                     .arg(o.rajadaEventos)
                     .arg(o.registroEventos),
                 esperado);
        ServicoTeste s;
        s.setOpcoes(o);
        QCOMPARE(s.falhas().congelamentoMs, o.falhas.congelamentoMs);
        QCOMPARE(s.falhas().conexaoCongelamento, o.falhas.conexaoCongelamento);
        QCOMPARE(s.falhas().alternarCongelamento, o.falhas.alternarCongelamento);
        QCOMPARE(s.opcoes().rajadaEventos, o.rajadaEventos);
    }

    void ajuda()
    {
        const QString texto = textoAjuda();
        for (const char* opcao : {"--freeze-ms", "--freeze-connection", "--events-burst", "--events-log", "freeze"})
            QVERIFY2(texto.contains(QLatin1String(opcao)), opcao);
    }

    void linhasDeEventos()
    {
        EventoEnviado e;
        e.conexao = 4;
        e.ticket = 300;
        e.codigo = 5;
        QCOMPARE(linhaEventoEscrito(1700000000123, e), QStringLiteral("1700000000123 escrito 4 300 5"));
        e.codigo = 6;
        e.ocooid = 5000000001ull;
        e.veioid = 77;
        QCOMPARE(linhaEventoEscrito(1700000000123, e), QStringLiteral("1700000000123 escrito 4 300 6 5000000001 77"));
        e.resposta = 'N';
        QCOMPARE(linhaEventoRespondido(1700000000200, e), QStringLiteral("1700000000200 resposta 4 300 6 N"));
    }

    void programa()
    {
#ifndef TESTSERVICE_BIN
        QSKIP("program not built");
#else
        // A freeze on the event connection after the chain, logged in both files.
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        const QString falhas = pasta.filePath(QStringLiteral("falhas.txt"));
        const QString eventos = pasta.filePath(QStringLiteral("eventos.txt"));
        QProcess p;
        p.start(QStringLiteral(TESTSERVICE_BIN),
                {"--port", "0", "--login", "op", "--password", "pw", "--vehicles", "3",
                 "--faults", "freeze", "--fault-probability", "1", "--freeze-ms", "1500", "--freeze-connection",
                 "events", "--fault-log", falhas, "--events-log", eventos, "--events-burst", "5"});
        QVERIFY(p.waitForStarted(10000));
        QByteArray saida;
        QDeadlineTimer limite(20000);
        while (!saida.contains("rajada:") && !limite.hasExpired() && p.state() == QProcess::Running) {
            p.waitForReadyRead(100);
            saida += p.readAllStandardOutput();
        }
        const QRegularExpressionMatch m =
            QRegularExpression("Escutando em 127\\.0\\.0\\.1:(\\d+)").match(QString::fromUtf8(saida));
        QVERIFY2(m.hasMatch(), saida.constData());
        QVERIFY2(saida.contains("freeze: 1500 ms"), saida.constData());

        Cliente principal, ev;
        QVERIFY(principal.conectar(quint16(m.captured(1).toUInt())));
        QVERIFY(principal.trocar(loginHex()).startsWith(hex("41 01 00")));
        QVERIFY(ev.conectar(quint16(m.captured(1).toUInt())));
        ev.enviar(loginHex("01 00"));
        QVERIFY(ev.quadros(1).value(0).startsWith(hex("41 01 00")));
        quint16 ticket = 20;
        for (quint16 codigo : CADEIA)
            principal.trocar(pedidoCadeia(codigo, ++ticket));

        auto ler = [](const QString& arquivo) {
            QFile f(arquivo);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(ler(eventos).contains(QLatin1String(" descongelada ")), 20000);
        // Answer the first event the client got.
        const QList<QByteArray> chegados = ev.quadros(1);
        QVERIFY(!chegados.isEmpty());
        ev.enviar(hex("41") + chegados.first().mid(1, 4));
        QTRY_VERIFY_WITH_TIMEOUT(ler(eventos).contains(QLatin1String(" resposta ")), 20000);
        p.terminate();
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(5000);
        }

        const QStringList linhaFalha = ler(falhas).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(linhaFalha.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+ eventos E \\d+ \\d+ freeze 1500$")).match(linhaFalha.first()).hasMatch(),
                 qPrintable(linhaFalha.first()));

        // Every line starts with the time; the kinds in the order they happened.
        const QStringList linhas = ler(eventos).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QHash<QString, QStringList> porTipo;
        qint64 congelada = -1;
        qint64 descongelada = -1;
        int idEventos = -1;
        for (const QString& linha : linhas) {
            const QStringList c = linha.split(QLatin1Char(' '));
            QVERIFY2(c.size() >= 3 && c.at(0).toLongLong() > 1600000000000, qPrintable(linha));
            porTipo[c.at(1)] << linha;
            if (c.at(1) == QLatin1String("login") && c.value(3) == QLatin1String("eventos"))
                idEventos = c.at(2).toInt();
            if (c.at(1) == QLatin1String("congelada")) {
                QCOMPARE(c.mid(2), (QStringList{QString::number(idEventos), "eventos", "1500"}));
                congelada = c.at(0).toLongLong();
            }
            if (c.at(1) == QLatin1String("descongelada")) {
                QCOMPARE(c.at(2).toInt(), idEventos);
                QVERIFY(c.at(3).toInt() > 0);
                descongelada = c.at(0).toLongLong();
            }
        }
        QVERIFY2(porTipo.value("login").size() == 2, qPrintable(porTipo.value("login").join('\n')));
        QVERIFY(porTipo.value("login").first().endsWith(QLatin1String(" principal 1")));
        // The chain's requests and the keep-alives after each, on the principal connection.
        QCOMPARE(porTipo.value("pedido").size(), 2 * CADEIA.size() + 1);
        QCOMPARE(porTipo.value("pedido").filter(QRegularExpression(QStringLiteral(" 21 210$"))).size(), 1);
        QVERIFY(congelada > 0 && descongelada >= congelada + 1000);
        // The burst, held from its first frame: written when the freeze let it go.
        const QStringList escritos = porTipo.value("escrito");
        QCOMPARE(escritos.size(), 5);
        for (const QString& linha : escritos) {
            const QStringList c = linha.split(QLatin1Char(' '));
            QCOMPARE(c.size(), 7);
            QCOMPARE(c.at(2).toInt(), idEventos);
            QCOMPARE(c.at(4), QStringLiteral("6"));
            QVERIFY2(c.at(0).toLongLong() >= congelada + 1000, qPrintable(linha));
        }
        QVERIFY(porTipo.value("resposta").first().endsWith(QLatin1String(" A")));
#endif
    }
};

QTEST_MAIN(tst_testserviceenlace)
#include "tst_testserviceenlace.moc"
