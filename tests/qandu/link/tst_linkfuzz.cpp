// Random and mutated frames fed to the receive path (run under the sanitizers): the
// connection must neither crash nor read or write out of bounds, and must get back
// in step after any garbage.
#include <QtTest>
#include <QSignalSpy>
#include <cstring>
#include <random>
#include <vector>

#include "loopback.h"

namespace {

// Decoder with two extra handlers that read with many kinds of destinations.
class comandosFuzz : public comandos
{
public:
    explicit comandosFuzz(cliConf* conf) : comandos(nullptr, conf)
    {
        registrarAck(16, static_cast<Tratador>(&comandosFuzz::ack_bloco));
        registrarAck(35, static_cast<Tratador>(&comandosFuzz::ack_arrays));
    }

    int ack_bloco(tcpClient* c, uint16_t, uint16_t)
    {
        char t1[1] = {0};
        char t2[2] = {0, 0};
        uint8_t b3[3] = {0, 0, 0};
        uint64_t l = 0;
        double d = 0;
        int8_t s = 0;
        char texto[comandos::TAM_TEXTO];
        std::memset(texto, 0, sizeof(texto));
        int n = c->parser({t1, t2, nullptr, b3, l, d, s, texto});
        if (t1[0] != 0 || t2[1] != 0 || texto[sizeof(texto) - 1] != 0)
            ++violacoes;
        return n > 0 ? 0 : -1;
    }

    int ack_arrays(tcpClient* c, uint16_t, uint16_t)
    {
        uint8_t quantidade = 0;
        if (c->leia(&quantidade, 1) < 1)
            return 1;
        for (int i = 0; i < quantidade; ++i) {
            if (c->parser_array() < 0)
                return 1;
            c->get_first(c->getBufferRecepcao());
            int limite = 70000;
            while (limite-- > 0) {
                uint8_t u = 0;
                uint16_t h = 0;
                char t[5] = {0, 0, 0, 0, 0};
                double d = 0;
                uint8_t b[3] = {0, 0, 0};
                if (c->get_next_element({u, h, t, nullptr, d, b}) < 0)
                    break;
                if (t[4] != 0)
                    ++violacoes;
            }
        }
        return 0;
    }

    int violacoes = 0;
};

class Gerador
{
public:
    explicit Gerador(uint32_t semente) : rng(semente) {}

    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); }
    uint8_t byte() { return uint8_t(entre(0, 255)); }

    QByteArray bytes(int n)
    {
        QByteArray r(n, '\0');
        for (int i = 0; i < n; ++i)
            r[i] = char(byte());
        return r;
    }

    static void u16(QByteArray& q, int v)
    {
        q.append(char(v & 0xFF));
        q.append(char((v >> 8) & 0xFF));
    }

    QByteArray bloco(int maxParams, int maxValor)
    {
        QByteArray q;
        const int n = entre(0, maxParams);
        q.append(char(n));
        int indice = 0;
        for (int i = 0; i < n; ++i) {
            switch (entre(0, 5)) {
            case 0: indice = entre(0, 255); break;   // any index
            case 1: indice = indice > 0 ? indice - 1 : 0; break; // lower
            case 2: break;                            // repeated
            default: indice += entre(0, 2); break;    // ascending, with gaps
            }
            q.append(char(indice & 0xFF));
            const int len = entre(0, maxValor);
            u16(q, len);
            q += bytes(len);
        }
        return q;
    }

    QByteArray array(int maxElementos)
    {
        QByteArray a;
        a.append(char(1)).append(char(0));
        const int larguraContagem = entre(0, 6) == 0 ? entre(0, 6) : 2;
        u16(a, larguraContagem);
        const int real = entre(0, maxElementos);
        const int anunciado = entre(0, 3) == 0 ? entre(0, maxElementos * 2) : real;
        for (int i = 0; i < larguraContagem; ++i)
            a.append(char(i < 2 ? (anunciado >> (8 * i)) & 0xFF : byte()));
        for (int i = 0; i < real; ++i)
            a += bloco(6, 12);
        return a;
    }

    // A frame; a well-formed one is complete, of a known type and code, and carries
    // lengths that agree with its bytes.
    QByteArray quadro(bool bemFormado = false)
    {
        QByteArray q;
        int tipo = entre(0, bemFormado ? 5 : 9);
        uint16_t codigo = 0;
        QByteArray corpo;
        switch (tipo) {
        case 0: // generic acknowledgement
            q.append('A');
            codigo = uint16_t(entre(0, 3) == 0 ? entre(0, bemFormado ? 692 : 700) : 2);
            // These acknowledgements end with their header.
            if (!(bemFormado && (codigo == 85 || codigo == 349 || codigo == 366 || codigo == 418)))
                corpo = bloco(8, 40);
            break;
        case 1: // refusal, generic or of the login
        {
            q.append('N');
            const int codigos[] = {1, 2, 5, 42, 220, 368, 374, 0, 43};
            codigo = uint16_t(codigos[entre(0, 8)]);
            corpo = bloco(3, entre(0, 3) == 0 ? 700 : 30);
            break;
        }
        case 2:
            q.append('E');
            codigo = uint16_t(entre(0, bemFormado ? 9 : 12));
            corpo = bloco(10, 30);
            break;
        case 3:
            q.append('K');
            codigo = uint16_t(entre(0, 4) == 0 && !bemFormado ? 1 : 0);
            corpo.append(char(0));
            break;
        case 4: // block read into small destinations
            q.append('A');
            codigo = 16;
            corpo = bloco(12, 600);
            break;
        case 5: // bulk answer
        {
            q.append('A');
            codigo = 35;
            const int n = entre(0, 3);
            corpo.append(char(n));
            for (int i = 0; i < n; ++i) {
                QByteArray a = array(8);
                corpo.append(char(entre(0, 4)));
                int len = a.size();
                if (entre(0, 4) == 0 && !bemFormado)
                    len = entre(0, len + 10); // length that disagrees with the bytes
                u16(corpo, len);
                corpo += a;
            }
            break;
        }
        default: // garbage
            return bytes(entre(1, 20));
        }
        u16(q, codigo);
        u16(q, entre(0, 65535));
        return q + corpo;
    }

    QByteArray mutar(QByteArray q)
    {
        const int n = entre(0, 3);
        for (int i = 0; i < n && !q.isEmpty(); ++i) {
            const int pos = entre(0, q.size() - 1);
            switch (entre(0, 3)) {
            case 0: q[pos] = char(byte()); break;
            case 1: q.truncate(pos); break;
            case 2: q.insert(pos, bytes(entre(1, 4))); break;
            default: q.remove(pos, entre(1, 4)); break;
            }
        }
        return q;
    }

    std::mt19937 rng;
};

// Runs the receive loop until the peer's bytes are consumed and the link dropped.
bool drenar(Ligacao& l, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (l.cliente->state() == QAbstractSocket::UnconnectedState && l.cliente->bytesAvailable() == 0)
            return true;
    }
    return false;
}

} // namespace

class tst_linkfuzz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
    }

    // Element and array-count readers over exact-size buffers.
    void leitoresEmMemoria()
    {
        Gerador g(0x51A7);
        for (int i = 0; i < 20000; ++i) {
            const QByteArray origem = g.entre(0, 1) ? g.mutar(g.bloco(6, 20)) : g.bytes(g.entre(0, 40));
            std::vector<uint8_t> buf(origem.begin(), origem.end());
            const uint8_t* ini = buf.data();
            const uint8_t* fim = buf.data() + buf.size();
            uint8_t u = 0;
            uint16_t h = 0;
            char t[3] = {0, 0, 0};
            uint64_t l = 0;
            Destino d[] = {u, h, t, nullptr, l};
            size_t tamanho = 0;
            int n = codec::lerElemento(ini, fim, &tamanho, d, g.entre(0, 5));
            QVERIFY(n >= 0 && n <= 255);
            QVERIFY(tamanho <= buf.size());
            QCOMPARE(int(t[2]), 0);
            const uint8_t* depois = nullptr;
            codec::lerQuantidadeArray(ini, ini, fim, &depois);
            QVERIFY(depois >= ini && depois <= fim);
        }
    }

    // The packer never writes past its capacity.
    void empacotadorLimitado()
    {
        Gerador g(0xB10C);
        const QByteArray texto = g.bytes(300).replace('\0', 'z');
        const uint8_t raw[40] = {};
        for (int i = 0; i < 5000; ++i) {
            const size_t capacidade = size_t(g.entre(0, 400));
            std::vector<uint8_t> saida(capacidade);
            const int corte = g.entre(0, 300);
            int n = codec::montarBloco("cUsdLx0,h", saida.data(), capacidade,
                                       {1, 0, 2, 1, texto.left(corte), 2, 3.5, 3, 4, 4, raw, 5, g.entre(0, 40), 0, 6,
                                        7, 7},
                                       g.entre(0, 1) == 1, nullptr);
            QVERIFY(n <= int(capacidade));
        }
        for (int i = 0; i < 2000; ++i) {
            const size_t capacidade = size_t(g.entre(0, 200));
            std::vector<uint8_t> saida(capacidade);
            ConstrutorArray a;
            codec::iniciarArray(a, capacidade ? saida.data() : nullptr, capacidade);
            const int n = g.entre(0, 30);
            for (int k = 0; k < n; ++k)
                codec::adicionarArray(a, "Us", {k, 0, texto.left(g.entre(0, 10)), 1}, nullptr);
            QVERIFY(codec::terminarArray(a, nullptr) <= int(capacidade));
        }
    }

    // One connection per case: a few frames, some mutated, then the link drops.
    void quadrosAleatorios()
    {
        Gerador g(20240310);
        for (int caso = 0; caso < 300; ++caso) {
            Ligacao l;
            comandosFuzz cmd(&l.conf);
            delete l.cliente;
            l.cliente = new tcpClient(nullptr, &l.conf, &cmd, tcpClient::Principal);
        l.cliente->setRespostasAvulsasAceitas(true);
            l.cliente->setServPorta(QStringLiteral("127.0.0.1"), l.srv.porta());
            QVERIFY(l.conectar());
            QByteArray fluxo;
            const int n = g.entre(1, 6);
            for (int i = 0; i < n; ++i) {
                QByteArray q = g.quadro();
                fluxo += g.entre(0, 2) == 0 ? g.mutar(q) : q;
            }
            l.srv.escrever(fluxo);
            l.srv.fechar();
            QVERIFY2(drenar(l), qPrintable(QStringLiteral("caso %1").arg(caso)));
            QCOMPARE(cmd.violacoes, 0);
        }
    }

    // Well-formed frames of every kind, each followed by a marker: every handler,
    // the stub included, reads exactly its frame, so every marker is seen.
    void quadrosBemFormadosEmPasso()
    {
        Gerador g(777);
        Ligacao l;
        comandosFuzz cmd(&l.conf);
        delete l.cliente;
        l.cliente = new tcpClient(nullptr, &l.conf, &cmd, tcpClient::Principal);
        l.cliente->setRespostasAvulsasAceitas(true);
        l.cliente->setServPorta(QStringLiteral("127.0.0.1"), l.srv.porta());
        QSignalSpy aceitos(&cmd, &comandos::comandoAceito);
        QVERIFY(l.conectar());
        QByteArray fluxo;
        const int rodadas = 400;
        for (int r = 0; r < rodadas; ++r) {
            fluxo += g.quadro(true);
            QByteArray marca = hex("41 07 00");
            Gerador::u16(marca, 0xA000 + r);
            fluxo += marca + hex("00");
        }
        l.srv.escrever(fluxo);
        l.srv.fechar();
        QVERIFY(drenar(l, 60000));
        QList<int> vistas;
        for (const QList<QVariant>& a : aceitos)
            if (a.at(0).value<uint16_t>() == 7 && a.at(1).value<uint16_t>() >= 0xA000)
                vistas << a.at(1).value<uint16_t>() - 0xA000;
        QList<int> todas;
        for (int r = 0; r < rodadas; ++r)
            todas << r;
        QCOMPARE(vistas, todas);
        QCOMPARE(cmd.violacoes, 0);
    }

    // A long stream of valid, broken and garbage frames on one connection.
    void fluxoLongoComLixo()
    {
        Gerador g(4242);
        Ligacao l;
        comandosFuzz cmd(&l.conf);
        delete l.cliente;
        l.cliente = new tcpClient(nullptr, &l.conf, &cmd, tcpClient::Principal);
        l.cliente->setRespostasAvulsasAceitas(true);
        l.cliente->setServPorta(QStringLiteral("127.0.0.1"), l.srv.porta());
        QVERIFY(l.conectar());
        QByteArray fluxo;
        for (int i = 0; i < 1500; ++i) {
            QByteArray q = g.quadro();
            fluxo += g.entre(0, 3) == 0 ? g.mutar(q) : q;
        }
        l.srv.escrever(fluxo);
        l.srv.fechar();
        QVERIFY(drenar(l, 60000));
        QCOMPARE(cmd.violacoes, 0);
    }
};

QTEST_MAIN(tst_linkfuzz)
#include "tst_linkfuzz.moc"
