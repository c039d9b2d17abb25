#ifndef PROXYTESTE_H
#define PROXYTESTE_H

// An HTTP proxy on loopback for the connection tests: the first `tunelados` connections
// are carried through (CONNECT host:port, then the bytes both ways); every later one is
// accepted and never answered, as a proxy that hangs. The connections held so far and the
// moment (ms since the epoch) each was accepted are kept. A program does not send a
// loopback address through its proxy: it names the service by a name of its own, which the
// proxy takes to 127.0.0.1 (the port as asked).

#include <QByteArray>
#include <QDateTime>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

class ProxyTeste : public QTcpServer
{
public:
    static QString nomeServico() { return QStringLiteral("servico.qandu.test"); }

    explicit ProxyTeste(int tunelados = 0) : tunelados(tunelados)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                ++aceitas;
                if (aceitas <= this->tunelados) {
                    tunelar(s);
                } else {
                    retidas << s;
                    momentosRetidas << QDateTime::currentMSecsSinceEpoch();
                    // What the client asks is read and left unanswered.
                    connect(s, &QTcpSocket::readyRead, s, [s] { s->readAll(); });
                }
            }
        });
    }

    bool iniciar() { return listen(QHostAddress::LocalHost, 0); }
    quint16 porta() const { return serverPort(); }

    // The held connections the client has not dropped yet.
    int retidasAbertas() const
    {
        int n = 0;
        for (const QPointer<QTcpSocket>& s : retidas)
            if (s && s->state() == QAbstractSocket::ConnectedState)
                ++n;
        return n;
    }

    int aceitas = 0;
    QList<QByteArray> alvos;   // "host:port" of each tunnel asked for
    QList<QPointer<QTcpSocket>> retidas;
    QList<qint64> momentosRetidas;

private:
    void tunelar(QTcpSocket* cliente)
    {
        auto* destino = new QTcpSocket(cliente);
        auto* pedido = new QByteArray;
        connect(cliente, &QObject::destroyed, [pedido] { delete pedido; });
        connect(cliente, &QTcpSocket::readyRead, cliente, [this, cliente, destino, pedido] {
            if (destino->state() == QAbstractSocket::ConnectedState) {
                destino->write(cliente->readAll());
                return;
            }
            if (destino->state() != QAbstractSocket::UnconnectedState)
                return;
            pedido->append(cliente->readAll());
            const int fim = pedido->indexOf("\r\n\r\n");
            if (fim < 0)
                return;
            // "CONNECT host:port HTTP/1.1"
            const QList<QByteArray> linha = pedido->left(pedido->indexOf("\r\n")).split(' ');
            const QByteArray alvo = linha.value(1);
            const int doisPontos = alvo.lastIndexOf(':');
            const QByteArray resto = pedido->mid(fim + 4);
            if (linha.value(0) != "CONNECT" || doisPontos < 0) {
                cliente->abort();
                return;
            }
            alvos << alvo;
            QString host = QString::fromLatin1(alvo.left(doisPontos));
            if (host == nomeServico())
                host = QStringLiteral("127.0.0.1");
            connect(destino, &QTcpSocket::connected, cliente, [cliente, destino, resto] {
                cliente->write("HTTP/1.1 200 Connection established\r\n\r\n");
                if (!resto.isEmpty())
                    destino->write(resto);
            });
            destino->connectToHost(host, alvo.mid(doisPontos + 1).toUShort());
        });
        connect(destino, &QTcpSocket::readyRead, cliente, [cliente, destino] { cliente->write(destino->readAll()); });
        connect(destino, &QTcpSocket::disconnected, cliente, [cliente] { cliente->disconnectFromHost(); });
        connect(cliente, &QTcpSocket::disconnected, destino, [destino] { destino->disconnectFromHost(); });
    }

    int tunelados;
};

#endif
