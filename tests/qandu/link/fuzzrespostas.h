#ifndef FUZZRESPOSTAS_H
#define FUZZRESPOSTAS_H

// Random answers fed to the decoders through a loopback connection: after each answer a
// marker frame (the report attachment 85) follows, and either the marker is read in
// step or the peer drops the connection. Shared by the answer fuzz tests.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "loopback.h"
#include "testservice.h"

namespace fuzzRespostas {

inline QByteArray aleatorios(QRandomGenerator& r, int max)
{
    QByteArray b(int(r.bounded(max + 1)), 0);
    for (char& c : b)
        c = char(r.bounded(256));
    return b;
}

inline testservice::Bloco blocoAleatorio(QRandomGenerator& r)
{
    testservice::Bloco b;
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

// Up to two arrays of up to five random elements.
inline testservice::Bloco arraysAleatorios(QRandomGenerator& r)
{
    testservice::Bloco b;
    const int arrays = int(r.bounded(3));
    for (int i = 0; i < arrays; ++i) {
        testservice::ArrayBloco a;
        const int n = int(r.bounded(6));
        for (int j = 0; j < n; ++j)
            a.adicionar(blocoAleatorio(r));
        b.array(a);
    }
    return b;
}

struct Resultado
{
    int emPasso = 0;
    int derrubadas = 0;
};

// casos answers of the codes, each body from corpo; preparar runs on every new connection.
inline Resultado rodar(QObject* dono, quint32 semente, int casos, const QVector<quint16>& codigos,
                       const std::function<QByteArray(QRandomGenerator&, quint16)>& corpo,
                       const std::function<void(Ligacao&)>& preparar = {})
{
    QRandomGenerator r(semente);
    std::unique_ptr<Ligacao> l;
    Resultado res;
    for (int caso = 0; caso < casos; ++caso) {
        if (!l) {
            l.reset(new Ligacao);
            if (!l->conf.iniciarBd().isEmpty() || !l->conectar()) {
                QTest::qFail("conexão de teste", __FILE__, __LINE__);
                return res;
            }
            if (preparar)
                preparar(*l);
        }
        const quint16 codigo = codigos.at(int(r.bounded(codigos.size())));
        const quint16 ticket = quint16(r.bounded(5));
        const quint16 marca = quint16(1000 + caso);
        QSignalSpy reports(&l->cmd, &comandos::reportOk);
        l->srv.escrever(testservice::cabecalho('A', codigo, ticket) + corpo(r, codigo)
                        + testservice::quadroAckSemBloco(85, marca));
        auto viuMarca = [&] {
            for (const QList<QVariant>& a : reports)
                if (a.at(0).value<uint16_t>() == marca)
                    return true;
            return false;
        };
        // A decoder waiting for bytes that never come runs the event loop inside its
        // read: the peer drops from a timer, which fires there too.
        QTimer guarda;
        guarda.setSingleShot(true);
        Ligacao* atual = l.get();
        QObject::connect(&guarda, &QTimer::timeout, dono, [&viuMarca, atual] {
            if (!viuMarca())
                atual->srv.fechar();
        });
        guarda.start(300);
        QElapsedTimer t;
        t.start();
        while (!viuMarca() && l->cliente->state() == QAbstractSocket::ConnectedState && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (viuMarca()) {
            ++res.emPasso;
            continue;
        }
        if (qEnvironmentVariableIsSet("FUZZ_DEBUG"))
            qInfo("caso %d codigo %u derrubada", caso, codigo);
        l->srv.fechar();
        QElapsedTimer espera;
        espera.start();
        while (l->cliente->state() != QAbstractSocket::UnconnectedState && espera.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (l->cliente->state() != QAbstractSocket::UnconnectedState) {
            QTest::qFail("a conexão não caiu", __FILE__, __LINE__);
            return res;
        }
        ++res.derrubadas;
        l.reset();
    }
    return res;
}

} // namespace fuzzRespostas

#endif // FUZZRESPOSTAS_H
