// Map images of the test service and its HTTP stand-in of the web map sources.
#include "mapa.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>

namespace testservice {

namespace {

struct Cidade
{
    const char* nome;
    const char* uf;
    double latitude;
    double longitude;
};

const Cidade CIDADES[] = {
    {"Curitiba", "PR", -25.4284, -49.2733},       {"Sao Paulo", "SP", -23.5505, -46.6333},
    {"Rio de Janeiro", "RJ", -22.9068, -43.1729}, {"Belo Horizonte", "MG", -19.9167, -43.9345},
    {"Porto Alegre", "RS", -30.0346, -51.2177},   {"Florianopolis", "SC", -27.5954, -48.5480},
    {"Campinas", "SP", -22.9056, -47.0608},       {"Londrina", "PR", -23.3045, -51.1696},
    {"Brasilia", "DF", -15.7939, -47.8828},       {"Salvador", "BA", -12.9714, -38.5014},
    {"Recife", "PE", -8.0476, -34.8770},          {"Fortaleza", "CE", -3.7319, -38.5267},
    {"Manaus", "AM", -3.1190, -60.0217},          {"Belem", "PA", -1.4558, -48.5039},
    {"Goiania", "GO", -16.6869, -49.2648},        {"Campo Grande", "MS", -20.4697, -54.6201},
    {"Cuiaba", "MT", -15.6014, -56.0979},         {"Buenos Aires", "BA", -34.6037, -58.3816},
};

// Digits, minus and point in a 3 by 5 grid, one row per 3 bits.
const quint8 FONTE[12][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}, {0, 0, 7, 0, 0}, {0, 0, 0, 0, 2},
};

void escrever(QImage& img, int x, int y, const QString& texto, QRgb cor)
{
    const int escala = 2;
    for (const QChar c : texto) {
        int g = -1;
        if (c.isDigit())
            g = c.digitValue();
        else if (c == QLatin1Char('-'))
            g = 10;
        else if (c == QLatin1Char('.'))
            g = 11;
        if (g >= 0) {
            for (int linha = 0; linha < 5; ++linha)
                for (int col = 0; col < 3; ++col)
                    if (FONTE[g][linha] & (4 >> col))
                        for (int dy = 0; dy < escala; ++dy)
                            for (int dx = 0; dx < escala; ++dx) {
                                const int px = x + col * escala + dx;
                                const int py = y + linha * escala + dy;
                                if (img.valid(px, py))
                                    img.setPixel(px, py, cor);
                            }
        }
        x += 4 * escala;
    }
}

const QImage& imagemMundo()
{
    static const QImage mundo = [] {
        QImage i;
        const QString caminho = caminhoImagemMundo();
        if (!caminho.isEmpty())
            i.load(caminho);
        return i.convertToFormat(QImage::Format_RGB32);
    }();
    return mundo;
}

double passoGrade(double vao)
{
    const double passos[] = {0.0005, 0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 30, 45};
    for (double p : passos)
        if (vao / p <= 6.0)
            return p;
    return 90.0;
}

QString rotulo(double grau, double passo)
{
    int casas = 0;
    while (casas < 4 && std::fabs(passo * std::pow(10.0, casas) - std::round(passo * std::pow(10.0, casas))) > 1e-9)
        ++casas;
    return QString::number(grau, 'f', casas);
}

} // namespace

QString caminhoImagemMundo()
{
    for (const char* c : {"/usr/share/xplanet/images/earth.jpg", "/usr/share/xplanet/images/night.jpg"})
        if (QFile::exists(QString::fromLatin1(c)))
            return QString::fromLatin1(c);
    return QString();
}

QByteArray renderizarMapa(const QuadroMapa& q, QString* cidade, QString* uf)
{
    const int w = qBound(1, q.largura, 2000);
    const int h = qBound(1, q.altura, 2000);
    const double vaoLon = double(q.z) / 89500.0;
    const double vaoLat = double(q.z) / 114500.0;
    const double oeste = q.cx - vaoLon / 2;
    const double norte = q.cy + vaoLat / 2;
    QImage img(w, h, QImage::Format_RGB32);
    const QImage& mundo = imagemMundo();
    if (mundo.isNull()) {
        img.fill(qRgb(222, 214, 184));
    } else {
        const int mw = mundo.width();
        const int mh = mundo.height();
        QVector<int> colunas(w);
        for (int x = 0; x < w; ++x) {
            double lon = std::fmod(oeste + vaoLon * (x + 0.5) / w + 180.0, 360.0);
            if (lon < 0)
                lon += 360.0;
            colunas[x] = qBound(0, int(lon / 360.0 * mw), mw - 1);
        }
        for (int y = 0; y < h; ++y) {
            const double lat = qBound(-90.0, norte - vaoLat * (y + 0.5) / h, 90.0);
            const int linha = qBound(0, int((90.0 - lat) / 180.0 * mh), mh - 1);
            const QRgb* origem = reinterpret_cast<const QRgb*>(mundo.constScanLine(linha));
            QRgb* destino = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < w; ++x)
                destino[x] = origem[colunas[x]];
        }
    }
    {
        QPainter p(&img);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        const double passoLon = passoGrade(vaoLon);
        const double passoLat = passoGrade(vaoLat);
        for (double lon = std::ceil(oeste / passoLon) * passoLon; lon < oeste + vaoLon; lon += passoLon) {
            const int x = int((lon - oeste) / vaoLon * w);
            p.drawLine(x, 0, x, h);
        }
        for (double lat = std::floor(norte / passoLat) * passoLat; lat > norte - vaoLat; lat -= passoLat) {
            const int y = int((norte - lat) / vaoLat * h);
            p.drawLine(0, y, w, y);
        }
        p.end();
        for (double lon = std::ceil(oeste / passoLon) * passoLon; lon < oeste + vaoLon; lon += passoLon)
            escrever(img, int((lon - oeste) / vaoLon * w) + 3, 3, rotulo(lon, passoLon), qRgb(0, 0, 0));
        for (double lat = std::floor(norte / passoLat) * passoLat; lat > norte - vaoLat; lat -= passoLat)
            escrever(img, 3, int((norte - lat) / vaoLat * h) + 3, rotulo(lat, passoLat), qRgb(0, 0, 0));
        QPainter m(&img);
        m.setPen(QPen(Qt::red, 2));
        m.drawLine(w / 2 - 8, h / 2, w / 2 + 8, h / 2);
        m.drawLine(w / 2, h / 2 - 8, w / 2, h / 2 + 8);
    }
    const Cidade* perto = &CIDADES[0];
    double melhor = 1e300;
    for (const Cidade& c : CIDADES) {
        const double d = std::pow(c.latitude - q.cy, 2) + std::pow(c.longitude - q.cx, 2);
        if (d < melhor) {
            melhor = d;
            perto = &c;
        }
    }
    if (cidade)
        *cidade = QString::fromLatin1(perto->nome);
    if (uf)
        *uf = QString::fromLatin1(perto->uf);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return png;
}

ServidorMapaHttp::ServidorMapaHttp(QObject* parent) : QObject(parent), m_servidor(new QTcpServer(this))
{
    connect(m_servidor, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = m_servidor->nextPendingConnection()) {
            connect(s, &QTcpSocket::disconnected, this, [this, s] {
                m_entradas.remove(s);
                s->deleteLater();
            });
            connect(s, &QTcpSocket::readyRead, this, [this, s] {
                QByteArray& pedido = m_entradas[s];
                pedido += s->readAll();
                if (pedido.contains("\r\n\r\n") || pedido.size() > 16384) {
                    const QByteArray completo = pedido;
                    pedido.clear();
                    responder(s, completo);
                }
            });
        }
    });
}

ServidorMapaHttp::~ServidorMapaHttp() = default;

bool ServidorMapaHttp::iniciar(quint16 porta)
{
    return m_servidor->listen(QHostAddress::LocalHost, porta);
}

quint16 ServidorMapaHttp::porta() const
{
    return m_servidor->serverPort();
}

void ServidorMapaHttp::responder(QTcpSocket* s, const QByteArray& pedido)
{
    const QList<QByteArray> linha = pedido.left(pedido.indexOf("\r\n")).split(' ');
    QByteArray estado = "404 Not Found";
    QByteArray tipo = "text/plain";
    QByteArray corpo = "nao encontrado\n";
    if (linha.size() >= 2) {
        const QString alvo = QString::fromLatin1(linha.at(1));
        m_pedidos << alvo;
        emit pedidoRecebido(alvo);
        const QUrl url(alvo);
        const QUrlQuery consulta(url);
        const bool servidor = url.path() == QLatin1String("/MapServer/xservmapa1");
        const bool web = url.path() == QLatin1String("/mapapp/avl/xservmapa1.asp");
        if (linha.at(0) != "GET") {
            estado = "405 Method Not Allowed";
            corpo = "metodo\n";
        } else if (web && consulta.queryItemValue(QStringLiteral("Ticket")) != m_ticket) {
            estado = "403 Forbidden";
            corpo = "ticket\n";
        } else if (servidor || web) {
            QuadroMapa q;
            bool ok = true;
            auto numero = [&](const char* chave, double padrao) {
                bool lido = false;
                const double v = consulta.queryItemValue(QString::fromLatin1(chave), QUrl::FullyDecoded).toDouble(&lido);
                ok = ok && lido;
                return lido ? v : padrao;
            };
            q.cx = numero("CX", q.cx);
            q.cy = numero("CY", q.cy);
            q.z = quint64(numero("Z", double(q.z)));
            q.largura = int(numero("W", 600));
            q.altura = int(numero("H", 600));
            if (!ok || q.z == 0) {
                estado = "400 Bad Request";
                corpo = "parametros\n";
            } else {
                estado = "200 OK";
                tipo = "image/png";
                corpo = renderizarMapa(q);
            }
        }
    }
    s->write("HTTP/1.1 " + estado + "\r\nContent-Type: " + tipo + "\r\nContent-Length: "
             + QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n\r\n" + corpo);
    s->disconnectFromHost();
}

} // namespace testservice
