#ifndef TST_WINHTTPHELPER_SERVIDOR_H
#define TST_WINHTTPHELPER_SERVIDOR_H

// Loopback HTTP/HTTPS peer of the client tests: records every request head and
// answers from a script, or stays silent at a chosen point.

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

// Tests elsewhere point this at this folder's fixtures.
#ifndef FIXTURES_HTTP_DIR
#define FIXTURES_HTTP_DIR TEST_DATA_DIR "/fixtures/"
#endif

inline QByteArray lerFixture(const QString& nome)
{
    QFile f(QStringLiteral(FIXTURES_HTTP_DIR) + nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray respostaHttp(const QByteArray& status, const QByteArray& corpo,
                               const QByteArray& extras = QByteArray())
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\nContent-Length: "
        + QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n" + extras + "\r\n" + corpo;
}

class ServidorHttp : public QTcpServer
{
public:
    enum Modo {
        Responder,      // answers each request head with the script
        SemHandshake,   // accepts TCP, never starts TLS
        Calado,         // reads the request, never answers
        CorpoParado     // sends the headers and part of the body, then stalls
    };

    explicit ServidorHttp(bool comTls)
        : tls(comTls)
    {
        listen(QHostAddress::LocalHost, 0);
    }

    QString base() const
    {
        return QStringLiteral("%1://127.0.0.1:%2").arg(tls ? "https" : "http").arg(serverPort());
    }

    bool tls;
    Modo modo = Responder;
    std::function<QByteArray(int indice, const QByteArray& pedido)> script =
        [](int, const QByteArray&) { return respostaHttp("200 OK", "ok"); };
    QList<QByteArray> pedidos;  // request heads, request line included
    int conexoes = 0;
    int encerradas = 0;  // connections the client dropped or that ended

    // The value of a header of request i, or a null array.
    QByteArray cabecalho(int i, const QByteArray& nome) const
    {
        const QList<QByteArray> linhas = pedidos.value(i).split('\n');
        for (const QByteArray& l : linhas) {
            const int p = l.indexOf(':');
            if (p > 0 && l.left(p).trimmed().toLower() == nome.toLower())
                return l.mid(p + 1).trimmed();
        }
        return QByteArray();
    }
    int contar(int i, const QByteArray& nome) const
    {
        int n = 0;
        for (const QByteArray& l : pedidos.value(i).split('\n')) {
            const int p = l.indexOf(':');
            if (p > 0 && l.left(p).trimmed().toLower() == nome.toLower())
                ++n;
        }
        return n;
    }
    QByteArray linhaPedido(int i) const { return pedidos.value(i).split('\r').value(0); }

protected:
    void incomingConnection(qintptr descritor) override
    {
        ++conexoes;
        QTcpSocket* s = tls ? new QSslSocket(this) : new QTcpSocket(this);
        s->setSocketDescriptor(descritor);
        QObject::connect(s, &QTcpSocket::disconnected, this, [this, s] {
            ++encerradas;
            buffers.remove(s);
            s->deleteLater();
        });
        if (modo == SemHandshake)
            return;
        if (tls) {
            auto* ssl = static_cast<QSslSocket*>(s);
            ssl->setLocalCertificate(QSslCertificate(lerFixture(QStringLiteral("servidor.crt"))));
            ssl->setPrivateKey(QSslKey(lerFixture(QStringLiteral("servidor.key")), QSsl::Rsa));
            ssl->setPeerVerifyMode(QSslSocket::VerifyNone);
            ssl->startServerEncryption();
        }
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
            if (QTcpSocket* destino = tuneis.value(s)) {
                destino->write(s->readAll());
                return;
            }
            QByteArray& buffer = buffers[s];
            buffer += s->readAll();
            int fim;
            while ((fim = buffer.indexOf("\r\n\r\n")) >= 0) {
                const QByteArray pedido = buffer.left(fim + 4);
                buffer.remove(0, fim + 4);
                pedidos << pedido;
                if (modo == Calado)
                    continue;
                if (modo == CorpoParado) {
                    s->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789");
                    continue;
                }
                const QByteArray resposta = script(pedidos.size() - 1, pedido);
                if (pedido.startsWith("CONNECT ") && resposta.startsWith("HTTP/1.1 200")) {
                    abrirTunel(s, pedido.split(' ').value(1), resposta);
                    return;
                }
                s->write(resposta);
                s->disconnectFromHost();
            }
        });
    }

private:
    // As a proxy: after an accepted CONNECT, bytes flow both ways to host:port.
    void abrirTunel(QTcpSocket* cliente, const QByteArray& alvo, const QByteArray& resposta)
    {
        auto* destino = new QTcpSocket(cliente);
        tuneis.insert(cliente, destino);
        QObject::connect(destino, &QTcpSocket::connected, cliente, [cliente, resposta] { cliente->write(resposta); });
        QObject::connect(destino, &QTcpSocket::readyRead, cliente,
                         [cliente, destino] { cliente->write(destino->readAll()); });
        QObject::connect(destino, &QTcpSocket::disconnected, cliente, [cliente] { cliente->disconnectFromHost(); });
        QObject::connect(cliente, &QTcpSocket::disconnected, destino, [this, cliente, destino] {
            tuneis.remove(cliente);
            destino->disconnectFromHost();
        });
        const int p = alvo.lastIndexOf(':');
        destino->connectToHost(QString::fromLatin1(alvo.left(p)), alvo.mid(p + 1).toUShort());
    }

    QHash<QTcpSocket*, QByteArray> buffers;
    QHash<QTcpSocket*, QTcpSocket*> tuneis;
};

#endif // TST_WINHTTPHELPER_SERVIDOR_H
