// Frame faults of the test service: what each kind does to a frame, frame by frame in a
// burst, nothing before the login chain ends or with the faults off, the same faults for
// the same seed, and the program's options and fault log.

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include "testservice.h"

#include <algorithm>

using namespace testservice;

namespace {

QByteArray hex(const char* texto)
{
    return QByteArray::fromHex(QByteArray(texto).replace(' ', ""));
}

// Frames as the service writes them, by hand from the protocol.
const QByteArray EVENTO = hex("45 05 00 07 00 02 00 04 00 0A 00 00 00 01 02 00 41 42");   // position, two parameters
const QByteArray RESPOSTA = hex("41 52 01 09 00 01 00 02 00 01 00");                       // 338, one u16
const QByteArray RECUSA = hex("4E 2A 00 03 00 01 00 03 00 66 69 6D");                      // 42 refused, "fim"
const QByteArray EM_ARRAYS = hex("41 05 00 04 00 01 00 0B 00 01 00 02 00 01 00 01 00 01 00 05");
const QByteArray SEM_PARAMETROS = hex("41 1A 00 05 00 00");
const QByteArray SEM_BLOCO = hex("41 55 00 06 00");
const QByteArray ANEXO = hex("41 6B 01 08 00 00 00 00 00");   // 363: a raw 32-bit count, no block
const QByteArray KEEP_ALIVE = hex("4B 00 00 01 01 00");
const QByteArray SEM_QUADRO = hex("00 01 02 03 04 05 06");

// Login frame: user "u", login "op", password "pw", the given pid.
QByteArray loginHex(const char* pid = "00 00")
{
    return hex("4C 01 00 01 04 1F 01 0A 00 01 00 75 01 02 00 6F 70 02 02 00 70 77 03 00 00 04 02 00") + hex(pid)
        + hex("05 02 00 70 74 06 01 00 35 07 03 00 55 54 43 08 01 00 00 09 00 00");
}

QByteArray u16(quint16 v)
{
    QByteArray b(2, '\0');
    b[0] = char(v & 0xFF);
    b[1] = char(v >> 8);
    return b;
}

quint16 lerU16(const QByteArray& b, int p) { return quint16(quint8(b.at(p)) | (quint8(b.at(p + 1)) << 8)); }

// A frame with a block of the given values, indexes from 0; no block at all when semBloco.
QByteArray montar(char tipo, quint16 codigo, quint16 ticket, const QList<QByteArray>& valores, bool semBloco = false)
{
    QByteArray q = QByteArray(1, tipo) + u16(codigo) + u16(ticket);
    if (semBloco)
        return q;
    q += char(valores.size());
    for (int i = 0; i < valores.size(); ++i)
        q += char(i) + u16(quint16(valores.at(i).size())) + valores.at(i);
    return q;
}

// Client requests: the "0" shape (one empty parameter) and the "U" shape (one u32).
QByteArray pedidoVazio(quint16 codigo, quint16 ticket) { return montar('C', codigo, ticket, {QByteArray()}); }
QByteArray pedidoU32(quint16 codigo, quint16 ticket) { return montar('C', codigo, ticket, {hex("01 00 00 00")}); }

// The last requests of the client's login chain, as it sends them.
QByteArray pedidoCadeia(quint16 codigo, quint16 ticket)
{
    return (codigo == 151 || codigo == 21 || codigo == 279) ? pedidoU32(codigo, ticket) : pedidoVazio(codigo, ticket);
}

const QList<quint16> CADEIA = {210, 151, 21, 279, 347, 207};

// A burst as the event connection gets it: events of every code and block size, a few
// answers without a block and a refusal, tickets 1 to 60.
QList<QByteArray> quadrosRajada()
{
    QList<QByteArray> quadros;
    for (int i = 0; i < 60; ++i) {
        const quint16 ticket = quint16(i + 1);
        if (i % 7 == 3) {
            quadros << montar('A', quint16(200 + i), ticket, {}, true);
        } else if (i % 11 == 5) {
            quadros << montar('N', quint16(40 + i), ticket, {"recusado"});
        } else {
            QList<QByteArray> valores;
            for (int k = 0; k < i % 4; ++k)
                valores << QByteArray(1 + (i * 3 + k) % 9, char('a' + k));
            quadros << montar('E', quint16(1 + i % 9), ticket, valores);
        }
    }
    return quadros;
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

// Empty when the damage is the kind's, else what is wrong.
QString conferir(TipoFalha tipo, const QByteArray& original, const QByteArray& recebido)
{
    const QString detalhe = QStringLiteral(" (enviado %1, recebido %2)")
                                .arg(QString::fromLatin1(original.toHex(' ')), QString::fromLatin1(recebido.toHex(' ')));
    if (tipo == TipoFalha::Corte) {
        const bool prefixo = !recebido.isEmpty() && recebido.size() < original.size() && original.startsWith(recebido);
        return prefixo ? QString() : QStringLiteral("não é um corte") + detalhe;
    }
    if (tipo == TipoFalha::Duplicacao)
        return recebido == original + original ? QString() : QStringLiteral("não é o quadro duas vezes") + detalhe;
    if (recebido.size() != original.size())
        return QStringLiteral("tamanho mudou") + detalhe;
    QList<int> mudados;
    for (int i = 0; i < original.size(); ++i)
        if (original.at(i) != recebido.at(i))
            mudados << i;
    auto so = [&mudados](std::initializer_list<int> permitidos) {
        if (mudados.isEmpty())
            return false;
        for (int i : mudados)
            if (std::find(permitidos.begin(), permitidos.end(), i) == permitidos.end())
                return false;
        return true;
    };
    switch (tipo) {
    case TipoFalha::Inversao:
        if (mudados.size() != 1 || mudados.first() < 5)
            return QStringLiteral("não é um byte depois do cabeçalho") + detalhe;
        return QString();
    case TipoFalha::Comprimento:
        return so({7, 8}) ? QString() : QStringLiteral("não é o comprimento do primeiro parâmetro") + detalhe;
    case TipoFalha::Contagem:
        return so({5}) ? QString() : QStringLiteral("não é a contagem do bloco") + detalhe;
    case TipoFalha::Codigo: {
        if (!so({1, 2}))
            return QStringLiteral("não é o código") + detalhe;
        const quint16 novo = lerU16(recebido, 1);
        const quint16 maximo = original.at(0) == 'E' ? 9 : 499;
        return novo >= 1 && novo <= maximo ? QString() : QStringLiteral("código fora da faixa") + detalhe;
    }
    default:
        return QStringLiteral("tipo inesperado");
    }
}

// The record against the frame it names: type, code and ticket as they were, the byte named.
QString conferirRegistro(const FalhaInjetada& f, const QByteArray& original, const QByteArray& recebido)
{
    if (f.tipoQuadro != original.at(0) || f.codigo != lerU16(original, 1) || f.ticket != lerU16(original, 3))
        return QStringLiteral("registro de outro quadro: ") + linhaFalha(f);
    const int posicao = f.posicao;
    switch (f.tipo) {
    case TipoFalha::Inversao: {
        int mudado = -1;
        for (int i = 0; i < original.size() && i < recebido.size(); ++i)
            if (original.at(i) != recebido.at(i))
                mudado = i;
        return mudado == posicao ? QString() : QStringLiteral("posição %1, mudado %2").arg(posicao).arg(mudado);
    }
    case TipoFalha::Comprimento:
        return posicao == 7 ? QString() : QStringLiteral("posição %1").arg(posicao);
    case TipoFalha::Contagem:
        return posicao == 5 ? QString() : QStringLiteral("posição %1").arg(posicao);
    case TipoFalha::Codigo:
        return posicao == 1 ? QString() : QStringLiteral("posição %1").arg(posicao);
    case TipoFalha::Corte:
        return posicao == recebido.size() ? QString() : QStringLiteral("corte em %1").arg(posicao);
    case TipoFalha::Duplicacao:
        return QString();
    case TipoFalha::Congelamento:
        return QStringLiteral("um congelamento não muda bytes");
    }
    return QString();
}

// A record without its time, to compare two runs.
QString semHorario(const FalhaInjetada& f)
{
    return linhaFalha(f).section(QLatin1Char(' '), 1) + QStringLiteral(" @%1").arg(f.posicao);
}

QList<TipoFalha> tipos(const QString& nomes)
{
    QList<TipoFalha> lista;
    if (!nomes.isEmpty() && !lerTiposFalha(nomes, &lista))
        qFatal("tipos de falha ilegíveis: %s", qPrintable(nomes));
    return lista;
}

OpcoesFalhas opcoes(quint32 semente, double probabilidade, const QString& nomes)
{
    OpcoesFalhas o;
    o.semente = semente;
    o.probabilidade = probabilidade;
    o.tipos = tipos(nomes);
    return o;
}

// A service and one plain socket on it, no login.
struct Ligacao
{
    ServicoTeste servico;
    QTcpSocket socket;
    int id = -1;
    quint16 proximaMarca = 0x7000;

    bool abrir()
    {
        servico.setLogin(QStringLiteral("op"));
        servico.setSenha(QStringLiteral("pw"));
        if (!servico.iniciar())
            return false;
        QSignalSpy nova(&servico, &ServicoTeste::conexaoNova);
        socket.connectToHost(QHostAddress(QHostAddress::LocalHost), servico.porta());
        if (!socket.waitForConnected(5000) || (nova.isEmpty() && !nova.wait(5000)))
            return false;
        id = nova.first().first().toInt();
        return true;
    }

    // Writes each piece as one write of the service, then a keep-alive as the end mark;
    // returns what arrived before it.
    QByteArray escrever(const QList<QByteArray>& escritas)
    {
        for (const QByteArray& e : escritas)
            if (!servico.enviarBruto(id, e))
                return "<não escrito>";
        const QByteArray marca = quadroKeepAlive(++proximaMarca);
        servico.enviarBruto(id, marca);
        return ateMarca(socket, marca);
    }
};

// A client's principal or event connection: requests go out with a keep-alive after them,
// whose answer marks the end of what they brought back.
struct Cliente
{
    QTcpSocket socket;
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
        return ateMarca(socket, hex("4B 00 00") + u16(t) + hex("00"));
    }
};

} // namespace

class tst_testservicefalhas : public QObject
{
    Q_OBJECT

private slots:
    // --- what each kind does to one frame ---

    void umQuadro_data()
    {
        QTest::addColumn<QString>("nomes");
        QTest::addColumn<QByteArray>("quadro");
        QTest::addColumn<QString>("esperado");   // the kind applied; empty: the frame goes whole

        QTest::newRow("flip evento") << "flip" << EVENTO << "flip";
        QTest::newRow("flip anexo") << "flip" << ANEXO << "flip";
        QTest::newRow("flip sem bloco") << "flip" << SEM_BLOCO << "";
        QTest::newRow("length evento") << "length" << EVENTO << "length";
        QTest::newRow("length em arrays") << "length" << EM_ARRAYS << "length";
        QTest::newRow("length recusa") << "length" << RECUSA << "length";
        QTest::newRow("length sem parâmetros") << "length" << SEM_PARAMETROS << "";
        QTest::newRow("length sem bloco") << "length" << SEM_BLOCO << "";
        QTest::newRow("count resposta") << "count" << RESPOSTA << "count";
        QTest::newRow("count sem parâmetros") << "count" << SEM_PARAMETROS << "count";
        QTest::newRow("count sem bloco") << "count" << SEM_BLOCO << "";
        QTest::newRow("code evento") << "code" << EVENTO << "code";
        QTest::newRow("code resposta") << "code" << RESPOSTA << "code";
        QTest::newRow("code sem bloco") << "code" << SEM_BLOCO << "code";
        QTest::newRow("cut evento") << "cut" << EVENTO << "cut";
        QTest::newRow("cut sem bloco") << "cut" << SEM_BLOCO << "cut";
        QTest::newRow("double em arrays") << "double" << EM_ARRAYS << "double";
        QTest::newRow("double sem bloco") << "double" << SEM_BLOCO << "double";
        // A kind that does not fit gives way to one of the list that does.
        QTest::newRow("length cede a flip") << "length,flip" << SEM_PARAMETROS << "flip";
        QTest::newRow("length cede a count") << "count,length" << SEM_PARAMETROS << "count";
        QTest::newRow("keep-alive") << "all" << KEEP_ALIVE << "";
        QTest::newRow("não é quadro") << "all" << SEM_QUADRO << "";
    }

    void umQuadro()
    {
        QFETCH(QString, nomes);
        QFETCH(QByteArray, quadro);
        QFETCH(QString, esperado);
        Ligacao l;
        QVERIFY(l.abrir());
        l.servico.ativarFalhasAgora();
        QSet<QByteArray> distintos;
        for (quint32 semente = 1; semente <= 40; ++semente) {
            l.servico.setFalhas(opcoes(semente, 1.0, nomes));
            const QByteArray recebido = l.escrever({quadro});
            const QList<FalhaInjetada> falhas = l.servico.falhasInjetadas();
            const QString caso = QStringLiteral("semente %1: ").arg(semente);
            if (esperado.isEmpty()) {
                QCOMPARE(recebido, quadro);
                QVERIFY2(falhas.isEmpty(), qPrintable(caso + linhaFalha(falhas.value(0))));
                continue;
            }
            QCOMPARE(falhas.size(), 1);
            const FalhaInjetada& f = falhas.first();
            QCOMPARE(nomeFalha(f.tipo), esperado);
            QCOMPARE(f.conexao, l.id);
            QCOMPARE(f.tipoConexao, TipoConexao::Desconhecida);
            const QString erro = conferir(f.tipo, quadro, recebido);
            QVERIFY2(erro.isEmpty(), qPrintable(caso + erro));
            const QString erroRegistro = conferirRegistro(f, quadro, recebido);
            QVERIFY2(erroRegistro.isEmpty(), qPrintable(caso + erroRegistro));
            distintos.insert(recebido);
        }
        // The positions and values are drawn, not fixed.
        if (!esperado.isEmpty() && esperado != QLatin1String("double"))
            QVERIFY2(distintos.size() > 1, qPrintable(QString::number(distintos.size())));
    }

    // --- several frames in one write ---

    void rajada_data()
    {
        QTest::addColumn<QString>("nomes");
        QTest::addColumn<double>("probabilidade");
        QTest::newRow("double, metade") << "double" << 0.5;
        QTest::newRow("code, todos") << "code" << 1.0;
        QTest::newRow("flip, todos") << "flip" << 1.0;
        QTest::newRow("todos os tipos") << "all" << 0.6;
    }

    void rajada()
    {
        QFETCH(QString, nomes);
        QFETCH(double, probabilidade);
        Ligacao l;
        QVERIFY(l.abrir());
        l.servico.ativarFalhasAgora();
        l.servico.setFalhas(opcoes(11, probabilidade, nomes));
        const QList<QByteArray> quadros = quadrosRajada();
        QByteArray junto;
        for (const QByteArray& q : quadros)
            junto += q;
        const QByteArray recebido = l.escrever({junto});
        const QList<FalhaInjetada> falhas = l.servico.falhasInjetadas();

        // Walk the frames as written: each one whole, or damaged by the record that names it.
        int pos = 0;
        int k = 0;
        int inteiros = 0;
        for (const QByteArray& q : quadros) {
            const QString caso = QStringLiteral("ticket %1: ").arg(lerU16(q, 3));
            if (k < falhas.size() && falhas.at(k).ticket == lerU16(q, 3)) {
                const FalhaInjetada& f = falhas.at(k++);
                const int tamanho = f.tipo == TipoFalha::Duplicacao ? 2 * q.size()
                                    : f.tipo == TipoFalha::Corte    ? f.posicao
                                                                    : q.size();
                const QByteArray trecho = recebido.mid(pos, tamanho);
                const QString erro = conferir(f.tipo, q, trecho);
                QVERIFY2(erro.isEmpty(), qPrintable(caso + erro));
                const QString erroRegistro = conferirRegistro(f, q, trecho);
                QVERIFY2(erroRegistro.isEmpty(), qPrintable(caso + erroRegistro));
                QVERIFY2(tipos(nomes).contains(f.tipo), qPrintable(caso + linhaFalha(f)));
                pos += tamanho;
            } else {
                QVERIFY2(recebido.mid(pos, q.size()) == q, qPrintable(caso + "mudou sem registro"));
                pos += q.size();
                ++inteiros;
            }
        }
        QCOMPARE(k, falhas.size());
        QCOMPARE(pos, recebido.size());
        if (probabilidade < 1.0) {
            QVERIFY(inteiros > 0);
            QVERIFY(!falhas.isEmpty());
        } else if (nomes != QLatin1String("flip")) {
            QCOMPARE(inteiros, 0);
        } else {
            // Answers without a block have no byte to flip: only those go whole.
            int semBloco = 0;
            for (const QByteArray& q : quadros)
                semBloco += q.size() == 5 ? 1 : 0;
            QCOMPARE(inteiros, semBloco);
        }
    }

    // --- nothing changes ---

    void nadaMuda_data()
    {
        QTest::addColumn<bool>("definir");
        QTest::addColumn<double>("probabilidade");
        QTest::addColumn<QString>("nomes");
        QTest::addColumn<bool>("ativar");
        QTest::newRow("desligadas") << false << 0.0 << "" << true;
        QTest::newRow("probabilidade 0") << true << 0.0 << "all" << true;
        QTest::newRow("sem tipos") << true << 1.0 << "" << true;
        QTest::newRow("antes de ativar") << true << 1.0 << "all" << false;
    }

    void nadaMuda()
    {
        QFETCH(bool, definir);
        QFETCH(double, probabilidade);
        QFETCH(QString, nomes);
        QFETCH(bool, ativar);
        Ligacao l;
        QVERIFY(l.abrir());
        QSignalSpy aviso(&l.servico, &ServicoTeste::falhaInjetada);
        if (definir)
            l.servico.setFalhas(opcoes(3, probabilidade, nomes));
        if (ativar)
            l.servico.ativarFalhasAgora();
        QList<QByteArray> escritas = {EVENTO, RESPOSTA, RECUSA, EM_ARRAYS, SEM_BLOCO, ANEXO};
        QByteArray junto;
        for (const QByteArray& q : quadrosRajada())
            junto += q;
        escritas << junto;
        QByteArray tudo;
        for (const QByteArray& e : escritas)
            tudo += e;
        QCOMPARE(l.escrever(escritas), tudo);
        QVERIFY(l.servico.falhasInjetadas().isEmpty());
        QCOMPARE(aviso.count(), 0);
    }

    // --- the same seed gives the same faults ---

    void mesmaSemente()
    {
        const QList<QByteArray> escritas = [] {
            QByteArray junto;
            for (const QByteArray& q : quadrosRajada())
                junto += q;
            return QList<QByteArray>{junto, EVENTO, RESPOSTA, EM_ARRAYS, RECUSA};
        }();
        auto rodar = [&escritas](quint32 semente, const QString& nomes, QStringList* registro) {
            Ligacao l;
            if (!l.abrir())
                return QByteArray("<sem conexão>");
            l.servico.setFalhas(opcoes(semente, 0.5, nomes));
            l.servico.ativarFalhasAgora();
            const QByteArray recebido = l.escrever(escritas);
            for (const FalhaInjetada& f : l.servico.falhasInjetadas())
                *registro << semHorario(f);
            return recebido;
        };
        QStringList a, b, c, d;
        const QByteArray primeira = rodar(21, QStringLiteral("flip,length,count,code,double"), &a);
        QCOMPARE(rodar(21, QStringLiteral("flip,length,count,code,double"), &b), primeira);
        QCOMPARE(b, a);
        QVERIFY(!a.isEmpty());
        // The kinds count, not the order they are given in.
        QCOMPARE(rodar(21, QStringLiteral("double,code,count,length,flip"), &c), primeira);
        QCOMPARE(c, a);
        // Another seed, other faults.
        QVERIFY(rodar(22, QStringLiteral("flip,length,count,code,double"), &d) != primeira);
        QVERIFY(d != a);

        // setFalhas starts the sequence again on a running service.
        Ligacao l;
        QVERIFY(l.abrir());
        l.servico.ativarFalhasAgora();
        l.servico.setFalhas(opcoes(21, 0.5, QStringLiteral("flip,length,count,code,double")));
        QCOMPARE(l.escrever(escritas), primeira);
        QVERIFY(l.escrever(escritas) != primeira);   // the sequence goes on
        l.servico.setFalhas(opcoes(21, 0.5, QStringLiteral("flip,length,count,code,double")));
        QVERIFY(l.servico.falhasInjetadas().isEmpty());
        QCOMPARE(l.escrever(escritas), primeira);
    }

    // --- activation by the login chain ---

    void cadeiaDeLogin()
    {
        // Two services alike, one with every kind at probability 1: the client gets the same
        // bytes from both until the chain's last answer, and other bytes after it.
        ServicoTeste com, sem;
        for (ServicoTeste* s : {&com, &sem}) {
            s->setLogin(QStringLiteral("op"));
            s->setSenha(QStringLiteral("pw"));
            s->setVeiculos(3);
            QVERIFY(s->iniciar());
        }
        com.setFalhas(opcoes(5, 1.0, QStringLiteral("all")));
        Cliente clienteCom, clienteSem;
        QVERIFY(clienteCom.conectar(com.porta()));
        QVERIFY(clienteSem.conectar(sem.porta()));
        auto iguais = [&](const QByteArray& pedidos) {
            const QByteArray a = clienteCom.trocar(pedidos);
            const QByteArray b = clienteSem.trocar(pedidos);
            return a == b && !a.isEmpty() ? QString() : QStringLiteral("%1 / %2").arg(a.toHex(' '), b.toHex(' '));
        };
        QString erro = iguais(loginHex());
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        const int principal = com.conexao(TipoConexao::Principal);

        // The session's event connection: events go whole before the chain ends.
        Cliente eventos;
        QVERIFY(eventos.conectar(com.porta()));
        QCOMPARE(eventos.trocar(loginHex("01 00")).left(11), hex("41 01 00 00 00 08 00 02 00 01 00"));
        const int idEventos = com.conexao(TipoConexao::Eventos);
        QCOMPARE(com.enviarEvento(idEventos, 5, Bloco().u8(1)), 1);
        QCOMPARE(eventos.trocar(QByteArray()), hex("45 05 00 01 00 01 00 01 00 01"));

        quint16 ticket = 10;
        for (quint16 codigo : CADEIA) {
            erro = iguais(pedidoCadeia(codigo, ++ticket));
            QVERIFY2(erro.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(codigo).arg(erro)));
        }
        QVERIFY(com.falhasInjetadas().isEmpty());

        // After 207's answer: the next answer is damaged, on the principal connection...
        const QByteArray depois = pedidoVazio(338, ++ticket);
        const QByteArray a = clienteCom.trocar(depois);
        QVERIFY(a != clienteSem.trocar(depois));
        QCOMPARE(com.falhasInjetadas().size(), 1);
        FalhaInjetada f = com.falhasInjetadas().first();
        QCOMPARE(f.conexao, principal);
        QCOMPARE(f.tipoConexao, TipoConexao::Principal);
        QCOMPARE(f.tipoQuadro, 'A');
        QCOMPARE(f.codigo, quint16(338));
        QCOMPARE(f.ticket, ticket);
        // ...and the events of the same session.
        const int t = com.enviarEvento(idEventos, 5, Bloco().u8(1));
        QVERIFY(eventos.trocar(QByteArray()) != hex("45 05 00 02 00 01 00 01 00 01"));
        QCOMPARE(com.falhasInjetadas().size(), 2);
        f = com.falhasInjetadas().last();
        QCOMPARE(f.conexao, idEventos);
        QCOMPARE(f.tipoConexao, TipoConexao::Eventos);
        QCOMPARE(f.tipoQuadro, 'E');
        QCOMPARE(f.ticket, quint16(t));
    }

    void cadeiaDeOutraSessao()
    {
        // A new login is a new session: nothing is damaged until its own chain is answered,
        // in any order, every request of it.
        ServicoTeste s;
        s.setLogin(QStringLiteral("op"));
        s.setSenha(QStringLiteral("pw"));
        s.setVeiculos(3);
        QVERIFY(s.iniciar());
        s.setFalhas(opcoes(8, 1.0, QStringLiteral("code")));
        Cliente primeiro;
        QVERIFY(primeiro.conectar(s.porta()));
        QCOMPARE(primeiro.trocar(loginHex()).left(11), hex("41 01 00 00 00 08 00 02 00 01 00"));
        quint16 ticket = 100;
        for (quint16 codigo : CADEIA)
            primeiro.trocar(pedidoCadeia(codigo, ++ticket));
        QVERIFY(s.falhasInjetadas().isEmpty());

        Cliente segundo;
        QVERIFY(segundo.conectar(s.porta()));
        QCOMPARE(segundo.trocar(loginHex()).left(11), hex("41 01 00 00 00 08 00 02 00 02 00"));   // pid 2
        QVERIFY(s.falhasInjetadas().isEmpty());
        const QList<quint16> foraDeOrdem = {207, 347, 21, 279, 151};
        for (quint16 codigo : foraDeOrdem)
            segundo.trocar(pedidoCadeia(codigo, ++ticket));
        // 338: 'A', its ticket, one u32 0 (not a managing login).
        ++ticket;
        QCOMPARE(segundo.trocar(pedidoVazio(338, ticket)), hex("41 52 01") + u16(ticket) + hex("01 00 04 00 00 00 00 00"));
        QVERIFY(s.falhasInjetadas().isEmpty());

        segundo.trocar(pedidoCadeia(210, ++ticket));   // the last one missing
        QVERIFY(s.falhasInjetadas().isEmpty());
        ++ticket;
        const QByteArray danificado = segundo.trocar(pedidoVazio(338, ticket));
        QCOMPARE(danificado.size(), 13);
        QVERIFY(lerU16(danificado, 1) != 338);
        QCOMPARE(lerU16(danificado, 3), ticket);
        QCOMPARE(s.falhasInjetadas().size(), 1);
        QCOMPARE(s.falhasInjetadas().first().ticket, ticket);
    }

    // --- record, signal and log line ---

    void registroEAviso()
    {
        Ligacao l;
        QVERIFY(l.abrir());
        QSignalSpy aviso(&l.servico, &ServicoTeste::falhaInjetada);
        l.servico.setFalhas(opcoes(4, 1.0, QStringLiteral("double")));
        l.servico.ativarFalhasAgora();
        QCOMPARE(l.escrever({EVENTO + RESPOSTA}), EVENTO + EVENTO + RESPOSTA + RESPOSTA);
        const QList<FalhaInjetada> falhas = l.servico.falhasInjetadas();
        QCOMPARE(falhas.size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(aviso.count(), 2, 10000);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(linhaFalha(aviso.at(i).first().value<FalhaInjetada>()), linhaFalha(falhas.at(i)));
        QVERIFY(falhas.at(0).msDesdeInicio >= 0);
        QVERIFY(falhas.at(1).msDesdeInicio >= falhas.at(0).msDesdeInicio);

        // The record keeps the newest ones when frames are limited.
        l.servico.setLimiteRegistros(3);
        l.escrever({EVENTO, EVENTO, RESPOSTA, RESPOSTA, RECUSA});
        QCOMPARE(l.servico.falhasInjetadas().size(), 3);
        QCOMPARE(l.servico.falhasInjetadas().last().tipoQuadro, 'N');
    }

    void linhas_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("conexao");
        QTest::addColumn<char>("quadro");
        QTest::addColumn<QString>("linha");
        QTest::newRow("flip") << int(TipoFalha::Inversao) << int(TipoConexao::Principal) << 'A'
                              << "1234 principal A 338 7 flip";
        QTest::newRow("length") << int(TipoFalha::Comprimento) << int(TipoConexao::Eventos) << 'E'
                                << "1234 eventos E 338 7 length";
        QTest::newRow("count") << int(TipoFalha::Contagem) << int(TipoConexao::Report) << 'N'
                               << "1234 report N 338 7 count";
        QTest::newRow("code") << int(TipoFalha::Codigo) << int(TipoConexao::Desconhecida) << 'A'
                              << "1234 desconhecida A 338 7 code";
        QTest::newRow("cut") << int(TipoFalha::Corte) << int(TipoConexao::Principal) << 'A'
                             << "1234 principal A 338 7 cut";
        QTest::newRow("double") << int(TipoFalha::Duplicacao) << int(TipoConexao::Principal) << 'A'
                                << "1234 principal A 338 7 double";
        // A freeze tells how long it holds the connection.
        QTest::newRow("freeze") << int(TipoFalha::Congelamento) << int(TipoConexao::Eventos) << 'E'
                                << "1234 eventos E 338 7 freeze 15000";
    }

    void linhas()
    {
        QFETCH(int, tipo);
        QFETCH(int, conexao);
        QFETCH(char, quadro);
        QFETCH(QString, linha);
        FalhaInjetada f;
        f.msDesdeInicio = 1234;
        f.conexao = 2;
        f.tipoConexao = TipoConexao(conexao);
        f.tipoQuadro = quadro;
        f.codigo = 338;
        f.ticket = 7;
        f.tipo = TipoFalha(tipo);
        f.duracaoMs = 15000;
        QCOMPARE(linhaFalha(f), linha);
        // The name reads back as the same kind.
        QList<TipoFalha> lidos;
        QVERIFY(lerTiposFalha(linha.section(QLatin1Char(' '), 5, 5), &lidos));
        QCOMPARE(lidos, QList<TipoFalha>{TipoFalha(tipo)});
    }

    // --- options ---

    void listaDeTipos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("lidos");   // names in order, or "erro: " and a piece of the message
        QTest::newRow("um") << "cut" << "cut";
        QTest::newRow("em ordem fixa") << "double, CUT,flip" << "flip cut double";
        QTest::newRow("repetidos") << "flip,flip" << "flip";
        QTest::newRow("all") << "all" << "flip length count code cut double";
        QTest::newRow("all e mais") << "code,all" << "flip length count code cut double";
        // A freeze is no damage: "all" leaves it out, it is named on its own.
        QTest::newRow("freeze") << "freeze" << "freeze";
        QTest::newRow("all e freeze") << "freeze,all" << "flip length count code cut double freeze";
        QTest::newRow("vazia") << "" << "erro: vazia";
        QTest::newRow("só vírgulas") << ",," << "erro: vazia";
        QTest::newRow("desconhecida") << "flip,bitrot" << "erro: bitrot";
    }

    void listaDeTipos()
    {
        QFETCH(QString, texto);
        QFETCH(QString, lidos);
        QList<TipoFalha> lista;
        QString erro;
        const bool ok = lerTiposFalha(texto, &lista, &erro);
        if (lidos.startsWith(QLatin1String("erro: "))) {
            QVERIFY(!ok);
            QVERIFY2(erro.contains(lidos.mid(6)), qPrintable(erro));
            QVERIFY2(erro.contains(QLatin1String("flip, length, count, code, cut, double")), qPrintable(erro));
            return;
        }
        QVERIFY2(ok, qPrintable(erro));
        QStringList nomes;
        for (TipoFalha t : lista)
            nomes << nomeFalha(t);
        QCOMPARE(nomes.join(QLatin1Char(' ')), lidos);
    }

    void opcoesPrograma_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("esperado");   // "tipos probabilidade semente registro", or "erro: " and a piece
        QTest::newRow("desligadas") << QStringList{} << " 0 1 ";
        QTest::newRow("all com padrões") << QStringList{"--faults", "all"} << "flip,length,count,code,cut,double 0.05 1 ";
        QTest::newRow("todas") << QStringList{"--faults", "cut,flip", "--fault-probability", "0.25", "--fault-seed", "9",
                                              "--fault-log", "falhas.txt"}
                               << "flip,cut 0.25 9 falhas.txt";
        QTest::newRow("probabilidade 1") << QStringList{"--faults=code", "--fault-probability=1"} << "code 1 1 ";
        QTest::newRow("tipo desconhecido") << QStringList{"--faults", "bitrot"} << "erro: Falha desconhecida: bitrot";
        QTest::newRow("lista vazia") << QStringList{"--faults="} << "erro: Lista de falhas vazia";
        QTest::newRow("probabilidade alta") << QStringList{"--faults", "all", "--fault-probability", "1.5"}
                                            << "erro: Probabilidade de falha inválida: 1.5";
        QTest::newRow("probabilidade negativa") << QStringList{"--faults", "all", "--fault-probability", "-0.1"}
                                                << "erro: Probabilidade de falha inválida";
        QTest::newRow("probabilidade nan") << QStringList{"--faults", "all", "--fault-probability", "nan"}
                                           << "erro: Probabilidade de falha inválida";
        QTest::newRow("probabilidade texto") << QStringList{"--faults", "all", "--fault-probability", "muita"}
                                             << "erro: Probabilidade de falha inválida";
        QTest::newRow("semente negativa") << QStringList{"--faults", "all", "--fault-seed", "-1"}
                                          << "erro: Semente de falhas inválida";
        QTest::newRow("registro vazio") << QStringList{"--faults", "all", "--fault-log="}
                                        << "erro: registro de falhas vazio";
        QTest::newRow("probabilidade sem falhas") << QStringList{"--fault-probability", "0.5"}
                                                  << "erro: --fault-probability só vale com --faults";
        QTest::newRow("semente sem falhas") << QStringList{"--fault-seed", "2"} << "erro: --fault-seed só vale";
        QTest::newRow("registro sem falhas") << QStringList{"--fault-log", "x"} << "erro: --fault-log só vale";
    }

    void opcoesPrograma()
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
        QStringList nomes;
        for (TipoFalha t : o.falhas.tipos)
            nomes << nomeFalha(t);
        QCOMPARE(QStringLiteral("%1 %2 %3 %4")
                     .arg(nomes.join(QLatin1Char(',')))
                     .arg(o.falhas.probabilidade)
                     .arg(o.falhas.semente)
                     .arg(o.registroFalhas),
                 esperado);
        // The service takes them with the other options.
        ServicoTeste s;
        s.setOpcoes(o);
        QCOMPARE(s.falhas().tipos, o.falhas.tipos);
        QCOMPARE(s.falhas().probabilidade, o.falhas.probabilidade);
        QCOMPARE(s.falhas().semente, o.falhas.semente);
    }

    void ajuda()
    {
        const QString texto = textoAjuda();
        for (const char* opcao : {"--faults", "--fault-probability", "--fault-seed", "--fault-log"})
            QVERIFY2(texto.contains(QLatin1String(opcao)), opcao);
    }

    // --- the program: faults after the chain, one log line each ---

    void programa()
    {
#ifndef TESTSERVICE_BIN
        QSKIP("program not built");
#else
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        const QString arquivo = pasta.filePath(QStringLiteral("falhas.txt"));
        QProcess p;
        p.start(QStringLiteral(TESTSERVICE_BIN),
                {"--port", "0", "--login", "op", "--password", "pw", "--vehicles", "3", "--faults", "code",
                 "--fault-probability", "1", "--fault-seed", "3", "--fault-log", arquivo});
        QVERIFY(p.waitForStarted(10000));
        QByteArray saida;
        QDeadlineTimer limite(20000);
        while (!saida.contains("falhas:") && !limite.hasExpired() && p.state() == QProcess::Running) {
            p.waitForReadyRead(100);
            saida += p.readAllStandardOutput();
        }
        const QRegularExpressionMatch m =
            QRegularExpression("Escutando em 127\\.0\\.0\\.1:(\\d+)").match(QString::fromUtf8(saida));
        QVERIFY2(m.hasMatch(), saida.constData());
        QVERIFY2(saida.contains("falhas: code  probabilidade: 1  semente: 3"), saida.constData());

        Cliente c;
        QVERIFY(c.conectar(quint16(m.captured(1).toUInt())));
        QCOMPARE(c.trocar(loginHex()).left(11), hex("41 01 00 00 00 08 00 02 00 01 00"));
        quint16 ticket = 20;
        for (quint16 codigo : CADEIA)
            c.trocar(pedidoCadeia(codigo, ++ticket));
        auto lerRegistro = [&arquivo] {
            QFile f(arquivo);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
        };
        QCOMPARE(lerRegistro(), QByteArray());

        ++ticket;
        const QByteArray danificado = c.trocar(pedidoVazio(338, ticket));
        QCOMPARE(danificado.size(), 13);
        QCOMPARE(lerU16(danificado, 3), ticket);
        const quint16 novo = lerU16(danificado, 1);
        QVERIFY(novo != 338 && novo >= 1 && novo <= 499);
        QTRY_VERIFY_WITH_TIMEOUT(lerRegistro().endsWith('\n'), 10000);
        const QString linha = QString::fromLatin1(lerRegistro()).trimmed();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+ principal A 338 %1 code$").arg(ticket)).match(linha).hasMatch(),
                 qPrintable(linha));

        p.terminate();
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(5000);
        }
#endif
    }
};

QTEST_MAIN(tst_testservicefalhas)
#include "tst_testservicefalhas.moc"
