// Random and cut answers of the report, image, password, map and pending-command codes
// fed to the decoders under the sanitizers: nothing crashes, and after each answer
// either the next frame is read in step or the connection is dropped.
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTimer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "loopback.h"
#include "modalboxes.h"
#include "testservice.h"

namespace {

using testservice::ArrayBloco;
using testservice::Bloco;

const quint16 CODIGOS[] = {15,  58,  78,  80,  81,  82,  337, 336, 346, 85,  124, 144, 145, 163, 105,
                           386, 106, 146, 200, 201, 369, 370, 431, 432, 71,  70,  125, 127, 129, 131};

QByteArray aleatorios(QRandomGenerator& r, int max)
{
    QByteArray b(int(r.bounded(max + 1)), 0);
    for (char& c : b)
        c = char(r.bounded(256));
    return b;
}

Bloco blocoAleatorio(QRandomGenerator& r)
{
    Bloco b;
    const int n = int(r.bounded(20));
    for (int i = 0; i < n; ++i) {
        switch (r.bounded(6)) {
        case 0: b.u8(quint8(r.bounded(256))); break;
        case 1: b.u32(r.bounded(2) ? r.generate() : quint32(r.bounded(200))); break;
        case 2: b.real(r.generateDouble() * 180 - 90); break;
        case 3: b.texto(QString::fromLatin1(aleatorios(r, r.bounded(8) ? 40 : 700))); break;
        case 4: b.u64(r.generate64()); break;
        default: b.vazio(); break;
        }
    }
    return b;
}

QByteArray corpoAleatorio(QRandomGenerator& r, quint16 codigo)
{
    QByteArray corpo;
    switch (r.bounded(5)) {
    case 0:
        corpo = aleatorios(r, 48);
        break;
    case 1:
        corpo = blocoAleatorio(r).codificar();
        break;
    case 2: {
        Bloco b;
        const int arrays = int(r.bounded(3));
        for (int i = 0; i < arrays; ++i) {
            ArrayBloco a;
            const int n = int(r.bounded(6));
            for (int j = 0; j < n; ++j)
                a.adicionar(blocoAleatorio(r));
            b.array(a);
        }
        corpo = b.codificar();
        break;
    }
    case 3: {
        // A raw payload with its count, sometimes announcing more or less than follows.
        const QByteArray bytes = aleatorios(r, 300);
        quint32 anunciado = quint32(bytes.size());
        if (r.bounded(3) == 0)
            anunciado = quint32(r.bounded(400));
        Bloco b;
        if (codigo == 124)
            b.u32(quint32(r.bounded(1000))).u32(anunciado);
        else if (codigo == 144)
            b.texto("d").u32(anunciado);
        else if (codigo == 105 || codigo == 386)
            b.texto("c").texto("u").u32(anunciado);
        else
            b.u32(anunciado);
        corpo = b.codificar() + bytes;
        break;
    }
    default:
        corpo = blocoAleatorio(r).codificar();
        corpo.truncate(int(r.bounded(corpo.size() + 1)));
        break;
    }
    return corpo;
}

} // namespace

class tst_respostasfuzz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<tcpClient*>("tcpClient*");
        comandos::limiteAlocacao = 1 << 20;
    }

    void aleatorias()
    {
        ModalBoxes caixas;
        QRandomGenerator r(20240115);
        std::unique_ptr<Ligacao> l;
        int emPasso = 0;
        int derrubadas = 0;
        for (int caso = 0; caso < 150; ++caso) {
            if (!l) {
                l.reset(new Ligacao);
                QVERIFY(l->conf.iniciarBd().isEmpty());
                QVERIFY(l->conectar());
                for (int tipo : {1, 16, 0, 3})
                    l->conf.novoComando(124, QVariantList{1u, 0u, QString(), QStringList(), tipo}, this);
            }
            const quint16 codigo = CODIGOS[r.bounded(int(sizeof CODIGOS / sizeof CODIGOS[0]))];
            const quint16 ticket = quint16(r.bounded(5));
            const quint16 marca = quint16(1000 + caso);
            QSignalSpy reports(&l->cmd, &comandos::reportOk);
            l->srv.escrever(testservice::cabecalho('A', codigo, ticket) + corpoAleatorio(r, codigo)
                            + testservice::quadroAckSemBloco(85, marca));
            auto viuMarca = [&] {
                for (const QList<QVariant>& a : reports)
                    if (a.at(0).value<uint16_t>() == marca)
                        return true;
                return false;
            };
            // A decoder waiting for bytes that never come runs the event loop inside
            // its read: the peer drops from a timer, which fires there too.
            QTimer guarda;
            guarda.setSingleShot(true);
            Ligacao* atual = l.get();
            QObject::connect(&guarda, &QTimer::timeout, [&viuMarca, atual] {
                if (!viuMarca())
                    atual->srv.fechar();
            });
            guarda.start(300);
            QElapsedTimer t;
            t.start();
            while (!viuMarca() && l->cliente->state() == QAbstractSocket::ConnectedState && t.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (viuMarca()) {
                ++emPasso;
                continue;
            }
            // Out of step or waiting for bytes that will not come: the peer drops.
            if (qEnvironmentVariableIsSet("FUZZ_DEBUG"))
                qInfo("caso %d codigo %u derrubada", caso, codigo);
            l->srv.fechar();
            QTRY_VERIFY_WITH_TIMEOUT(l->cliente->state() == QAbstractSocket::UnconnectedState, 5000);
            ++derrubadas;
            l.reset();
        }
        qInfo("em passo %d, derrubadas %d", emPasso, derrubadas);
        QVERIFY(emPasso > 0);
    }
};

QTEST_MAIN(tst_respostasfuzz)
#include "tst_respostasfuzz.moc"
