#ifndef TESTSERVICE_DESENHOROTAS_H
#define TESTSERVICE_DESENHOROTAS_H

// Stand-in of the outside route-drawing service on 127.0.0.1, over http or https (a
// certificate and key given as PEM files). POST "/security/generate-token" answers
// {"token": ...}; GET "/oauth2/redirect" serves a page whose initMap() asks for
// "/mapa-iniciado"; GET "/router" answers the scripted status. Every request is recorded
// with its method, path, headers and body.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class QTcpServer;
class QTcpSocket;

namespace testservice {

struct PedidoHttp
{
    QByteArray metodo;
    QByteArray alvo;      // path and query as sent
    QByteArray caminho;   // path alone
    QList<QPair<QByteArray, QByteArray>> cabecalhos;
    QByteArray corpo;
    // First header of that name (case-insensitive); null when absent.
    QByteArray cabecalho(const QByteArray& nome) const;
};

class ServidorDesenhoRotas : public QObject
{
    Q_OBJECT
public:
    explicit ServidorDesenhoRotas(QObject* parent = nullptr);
    ~ServidorDesenhoRotas() override;

    // https when both files are given; false when they cannot be read or the port is taken.
    bool iniciar(quint16 porta = 0, const QString& certificado = QString(), const QString& chave = QString());
    quint16 porta() const;
    QString base() const;   // "http(s)://127.0.0.1:port"

    void setToken(const QString& t) { m_token = t; }
    QString token() const { return m_token; }
    void setStatusToken(int s) { m_statusToken = s; }   // default 200
    void setStatusRota(int s) { m_statusRota = s; }     // default 200
    // The route query is recorded and never answered (default false).
    void setRotaCalada(bool c) { m_rotaCalada = c; }
    QList<PedidoHttp> pedidos() const { return m_pedidos; }
    QList<PedidoHttp> pedidos(const QByteArray& caminho) const;
    void limparPedidos() { m_pedidos.clear(); }

signals:
    void pedidoRecebido(const testservice::PedidoHttp& pedido);

private:
    class Servidor;
    void ler(QTcpSocket* s);
    QByteArray responder(const PedidoHttp& p);

    Servidor* m_servidor;
    bool m_tls = false;
    QByteArray m_certificado;
    QByteArray m_chave;
    QString m_token = QStringLiteral("tk-7f3a9c2e-rotas");
    int m_statusToken = 200;
    int m_statusRota = 200;
    bool m_rotaCalada = false;
    QList<PedidoHttp> m_pedidos;
    QHash<QTcpSocket*, QByteArray> m_entradas;
};

} // namespace testservice

#endif
