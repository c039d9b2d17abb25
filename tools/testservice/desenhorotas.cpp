#include "desenhorotas.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

namespace testservice {

namespace {

const int CORPO_MAXIMO = 1024 * 1024;

QByteArray resposta(int status, const QByteArray& tipo, const QByteArray& corpo)
{
    static const QHash<int, QByteArray> TEXTOS{{200, "OK"}, {204, "No Content"}, {400, "Bad Request"},
                                               {401, "Unauthorized"}, {404, "Not Found"},
                                               {500, "Internal Server Error"}};
    QByteArray r = "HTTP/1.1 " + QByteArray::number(status) + ' ' + TEXTOS.value(status, "Status") + "\r\n";
    if (status != 204) {
        r += "Content-Type: " + tipo + "\r\nContent-Length: " + QByteArray::number(corpo.size()) + "\r\n";
    }
    return r + "Connection: close\r\n\r\n" + (status == 204 ? QByteArray() : corpo);
}

const char PAGINA[] =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Desenho de rota</title>\n"
    "<script>\n"
    "function initMap() {\n"
    "  document.title = 'initMap';\n"
    "  var x = new XMLHttpRequest();\n"
    "  x.open('GET', '/mapa-iniciado');\n"
    "  x.send();\n"
    "}\n"
    "</script></head><body><div id=\"mapa\">Rota</div></body></html>\n";

} // namespace

QByteArray PedidoHttp::cabecalho(const QByteArray& nome) const
{
    for (const auto& c : cabecalhos)
        if (c.first.toLower() == nome.toLower())
            return c.second;
    return QByteArray();
}

class ServidorDesenhoRotas::Servidor : public QTcpServer
{
public:
    explicit Servidor(ServidorDesenhoRotas* dono)
        : QTcpServer(dono), dono(dono)
    {
    }

protected:
    void incomingConnection(qintptr descritor) override
    {
        QTcpSocket* s = dono->m_tls ? new QSslSocket(this) : new QTcpSocket(this);
        if (!s->setSocketDescriptor(descritor)) {
            delete s;
            return;
        }
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            dono->m_entradas.remove(s);
            s->deleteLater();
        });
        connect(s, &QTcpSocket::readyRead, this, [this, s] { dono->ler(s); });
        if (dono->m_tls) {
            auto* ssl = static_cast<QSslSocket*>(s);
            ssl->setLocalCertificate(QSslCertificate(dono->m_certificado));
            ssl->setPrivateKey(QSslKey(dono->m_chave, QSsl::Rsa));
            ssl->setPeerVerifyMode(QSslSocket::VerifyNone);
            ssl->startServerEncryption();
        }
    }

private:
    ServidorDesenhoRotas* dono;
};

ServidorDesenhoRotas::ServidorDesenhoRotas(QObject* parent)
    : QObject(parent), m_servidor(new Servidor(this))
{
}

ServidorDesenhoRotas::~ServidorDesenhoRotas() = default;

bool ServidorDesenhoRotas::iniciar(quint16 porta, const QString& certificado, const QString& chave)
{
    m_tls = !certificado.isEmpty() && !chave.isEmpty();
    if (m_tls) {
        QFile c(certificado);
        QFile k(chave);
        if (!c.open(QIODevice::ReadOnly) || !k.open(QIODevice::ReadOnly))
            return false;
        m_certificado = c.readAll();
        m_chave = k.readAll();
        if (QSslCertificate(m_certificado).isNull() || QSslKey(m_chave, QSsl::Rsa).isNull())
            return false;
    }
    return m_servidor->listen(QHostAddress::LocalHost, porta);
}

quint16 ServidorDesenhoRotas::porta() const
{
    return m_servidor->serverPort();
}

QString ServidorDesenhoRotas::base() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(m_tls ? "https" : "http").arg(porta());
}

QList<PedidoHttp> ServidorDesenhoRotas::pedidos(const QByteArray& caminho) const
{
    QList<PedidoHttp> r;
    for (const PedidoHttp& p : m_pedidos)
        if (p.caminho == caminho)
            r << p;
    return r;
}

void ServidorDesenhoRotas::ler(QTcpSocket* s)
{
    QByteArray& entrada = m_entradas[s];
    entrada += s->readAll();
    const int fim = entrada.indexOf("\r\n\r\n");
    if (fim < 0) {
        if (entrada.size() > CORPO_MAXIMO)
            s->abort();
        return;
    }
    PedidoHttp p;
    const QList<QByteArray> linhas = entrada.left(fim).split('\n');
    const QList<QByteArray> inicio = linhas.value(0).trimmed().split(' ');
    p.metodo = inicio.value(0);
    p.alvo = inicio.value(1);
    p.caminho = p.alvo.left(p.alvo.indexOf('?') < 0 ? p.alvo.size() : p.alvo.indexOf('?'));
    for (int i = 1; i < linhas.size(); ++i) {
        const int dp = linhas.at(i).indexOf(':');
        if (dp > 0)
            p.cabecalhos << qMakePair(linhas.at(i).left(dp).trimmed(), linhas.at(i).mid(dp + 1).trimmed());
    }
    bool ok = false;
    const int tamanho = p.cabecalho("Content-Length").toInt(&ok);
    if (ok && (tamanho < 0 || tamanho > CORPO_MAXIMO)) {
        s->abort();
        return;
    }
    if (ok && entrada.size() - fim - 4 < tamanho)
        return;   // the body is still coming
    p.corpo = ok ? entrada.mid(fim + 4, tamanho) : QByteArray();
    entrada.clear();
    m_pedidos << p;
    emit pedidoRecebido(p);
    // A route query left unanswered: the connection stays open, silent.
    if (m_rotaCalada && p.caminho == "/router")
        return;
    s->write(responder(p));
    s->disconnectFromHost();
}

QByteArray ServidorDesenhoRotas::responder(const PedidoHttp& p)
{
    if (p.metodo == "POST" && p.caminho == "/security/generate-token") {
        if (m_statusToken != 200)
            return resposta(m_statusToken, "application/json", "{}");
        QJsonObject o;
        o.insert(QStringLiteral("token"), m_token);
        return resposta(200, "application/json", QJsonDocument(o).toJson(QJsonDocument::Compact));
    }
    if (p.metodo == "GET" && p.caminho == "/oauth2/redirect")
        return resposta(200, "text/html; charset=utf-8", QByteArray(PAGINA));
    if (p.metodo == "GET" && p.caminho == "/mapa-iniciado")
        return resposta(200, "text/plain", "ok");
    if (p.metodo == "GET" && p.caminho == "/router")
        return resposta(m_statusRota, "application/json", "{}");
    return resposta(404, "text/plain", "not found");
}

} // namespace testservice
