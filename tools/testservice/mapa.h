#ifndef TESTSERVICE_MAPA_H
#define TESTSERVICE_MAPA_H

// The map images of the test service: one renderer for the report connection's map
// requests and for a small HTTP stand-in of the web map sources.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

namespace testservice {

struct QuadroMapa
{
    double cx = -49.199663;   // centre longitude
    double cy = -25.53875;    // centre latitude
    quint64 z = 10000000;     // width in metres
    int largura = 600;
    int altura = 600;
};

// The world picture of the frame (a plain ground when the picture is not installed), a
// graticule with degree labels and a centre mark, as PNG; cidade and uf name the
// city of the list nearest to the centre.
QByteArray renderizarMapa(const QuadroMapa& quadro, QString* cidade = nullptr, QString* uf = nullptr);

// Path of the world picture used when present.
QString caminhoImagemMundo();

// GET "/MapServer/xservmapa1?..." and "/mapapp/avl/xservmapa1.asp?Ticket=...&..." on
// 127.0.0.1, answered with the renderer; every request target is recorded.
class ServidorMapaHttp : public QObject
{
    Q_OBJECT
public:
    explicit ServidorMapaHttp(QObject* parent = nullptr);
    ~ServidorMapaHttp() override;

    bool iniciar(quint16 porta = 0);
    quint16 porta() const;
    void setTicket(const QString& t) { m_ticket = t; }
    QStringList pedidos() const { return m_pedidos; }
    void limparPedidos() { m_pedidos.clear(); }

signals:
    void pedidoRecebido(const QString& alvo);

private:
    void responder(QTcpSocket* s, const QByteArray& pedido);

    QTcpServer* m_servidor;
    QString m_ticket = QStringLiteral("5E91C073-D7F5-4A1B-9C30-B7E2A5D81C64");
    QStringList m_pedidos;
    QHash<QTcpSocket*, QByteArray> m_entradas;
};

} // namespace testservice

#endif
