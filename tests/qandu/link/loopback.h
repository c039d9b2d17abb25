#ifndef LINK_LOOPBACK_H
#define LINK_LOOPBACK_H

// Loopback peer of the connection tests: a plain server on 127.0.0.1 that accepts one
// client, keeps every byte the client writes and writes hand-made hex back.

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "reports/abridorrelatorio.h"
#include "conexaotcp.h"

// "4B 00 00" -> bytes; blanks are ignored.
inline QByteArray hex(const char* texto)
{
    QByteArray h(texto);
    h.replace(' ', "");
    h.replace('\n', "");
    return QByteArray::fromHex(h);
}

inline QByteArray paraHex(const QByteArray& b)
{
    return b.toHex(' ').toUpper();
}

class PontaServidor
{
public:
    PontaServidor()
    {
        servidor.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&servidor, &QTcpServer::newConnection, &servidor, [this] {
            QTcpSocket* s = servidor.nextPendingConnection();
            if (!s)
                return;
            par = s;
            QObject::connect(s, &QTcpSocket::readyRead, &servidor, [this, s] { recebido += s->readAll(); });
        });
    }

    uint16_t porta() const { return servidor.serverPort(); }

    bool aceitar(int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (!par && t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return par != nullptr;
    }

    void escrever(const QByteArray& bytes)
    {
        par->write(bytes);
        par->flush();
    }

    bool esperarBytes(int n, int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (recebido.size() < n && t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return recebido.size() >= n;
    }

    // Lets the event loop run for a while and takes what arrived.
    QByteArray colher(int ms = 100)
    {
        QTest::qWait(ms);
        QByteArray r = recebido;
        recebido.clear();
        return r;
    }

    // Closes from inside the event loop, so that a read waiting for the rest of a
    // frame sees the connection drop.
    void fecharEm(int ms)
    {
        QTimer::singleShot(ms, &servidor, [this] { fechar(); });
    }

    void fechar()
    {
        if (par) {
            par->flush();
            par->disconnectFromHost();
        }
    }

    QTcpServer servidor;
    QTcpSocket* par = nullptr;
    QByteArray recebido;
};

// A client state, a decoder and one connection of the given kind, linked to a peer.
struct Ligacao
{
    explicit Ligacao(int32_t tipo = tcpClient::Principal, QTimer* timer = nullptr)
        : cmd(nullptr, &conf), relatorios(&cmd, nullptr, &conf), cliente(new tcpClient(nullptr, &conf, &cmd, tipo, timer))
    {
        cliente->setServPorta(QStringLiteral("127.0.0.1"), srv.porta());
        // The peer plays answers straight to the decoders, with tickets of its own.
        cliente->setRespostasAvulsasAceitas(true);
    }
    ~Ligacao()
    {
        cliente->abort();
        delete cliente;
    }

    bool conectar() { return conectarEsperando(*cliente) && srv.aceitar(); }

    // For tests that read with the codec themselves instead of the receive loop.
    // A drop no longer runs it for the bytes left either.
    void semLaco()
    {
        QObject::disconnect(cliente, &QIODevice::readyRead, cliente, &tcpClient::receberPacote);
        QObject::disconnect(cliente, &QAbstractSocket::disconnected, cliente, nullptr);
    }
    // Such a test first waits here until the bytes have come: the codec reads only what
    // the connection holds, it never waits.
    bool chegar(const QByteArray& bytes, int ms = 5000)
    {
        const qint64 esperados = cliente->bytesAvailable() + bytes.size();
        srv.escrever(bytes);
        QElapsedTimer t;
        t.start();
        while (cliente->bytesAvailable() < esperados && t.elapsed() < ms)
            QTest::qWait(5);
        return cliente->bytesAvailable() >= esperados;
    }
    // The peer closes, and the connection has seen it.
    bool cair(int ms = 5000)
    {
        srv.fechar();
        QElapsedTimer t;
        t.start();
        while (cliente->state() != QAbstractSocket::UnconnectedState && t.elapsed() < ms)
            QTest::qWait(5);
        return cliente->state() == QAbstractSocket::UnconnectedState;
    }

    cliConf conf;
    comandos cmd;
    abridorRelatorio relatorios;
    PontaServidor srv;
    tcpClient* cliente;
};

// Sends one frame and waits until the receive loop has handled it.
inline bool entregar(Ligacao& l, const QByteArray& quadro)
{
    QSignalSpy lidos(l.cliente, &QIODevice::readyRead);
    l.srv.escrever(quadro);
    if (!lidos.wait(5000))
        return false;
    QTest::qWait(30);
    return true;
}

// Debug log into a file for the length of a test; silent again afterwards.
class LogEmArquivo
{
public:
    explicit LogEmArquivo(const QString& caminho) : caminho(caminho) { sdebug.iniciaDebug(63, caminho); }
    ~LogEmArquivo() { sdebug.iniciaDebug(0, QString()); }
    QByteArray conteudo() const
    {
        QFile f(caminho);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

private:
    QString caminho;
};

#endif // LINK_LOOPBACK_H
