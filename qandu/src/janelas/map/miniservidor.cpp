#include "map/miniservidor.h"

#include <QByteArray>
#include <QDateTime>
#include <QHostAddress>
#include <QLocale>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>

#include "state/cliconf.h"
#include "core/sdebug.h"

namespace {

const QByteArray FIM_CABECALHO = QByteArrayLiteral("\r\n\r\n");

QByteArray naoEncontrado()
{
    return QByteArrayLiteral("HTTP/1.1 404 Not Found\r\n"
                             "Server: qandu/2.2.4\r\n"
                             "Content-Length: 0\r\n"
                             "Connection: close\r\n"
                             "\r\n");
}

// HTTP date in English whatever the running language.
QByteArray dataHttp()
{
    return QLocale::c()
               .toString(QDateTime::currentDateTimeUtc(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss"))
               .toLatin1()
           + " GMT";
}

} // namespace

miniServidor::miniServidor(QObject* parent, cliConf* c) : QTcpServer(parent), conf(c)
{
    SDEBUG(8, " %s\n", "Criando objeto miniServer()");
    QByteArray aleatorio(16, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(aleatorio.data()), 4);
    caminho = QLatin1Char('/') + QString::fromLatin1(aleatorio.toHex()) + QLatin1Char('/');
    arquivoKml.setFileName(QStringLiteral("veiculos.kml"));
    connect(this, &QTcpServer::newConnection, this, &miniServidor::tratarConexao);
}

miniServidor::~miniServidor()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

QWidget* miniServidor::janelaPai() const
{
    return qobject_cast<QWidget*>(parent());
}

bool miniServidor::iniciar()
{
    const uint16_t fixa = conf->getTipoPortaGoogle() == 1 ? conf->getVlrPortaPadraoGoogle() : 0;
    if (listen(QHostAddress::LocalHost, fixa)) {
        SDEBUG(1, " %s\n", "MiniServidor está escutando!!!!");
        setPorta(serverPort());
        return true;
    }
    SDEBUG(2, " listen porta=%u falhou: %s\n", static_cast<unsigned>(fixa), SDEBUG_TXT(errorString()));
    QMessageBox::about(janelaPai(), tr("MINI SERVER"),
                       tr("Servidor Interno não pode ser inicializado. Informe outra porta."));
    return false;
}

void miniServidor::tratarConexao()
{
    SDEBUG(8, " %s\n", " ** Nova conexao como MiniSercidor foi feita, tratará a conexão");
    QTcpSocket* socket = nextPendingConnection();
    if (!socket) {
        QMessageBox::about(janelaPai(), tr("Erro"), tr("Cliente não conectado"));
        return;
    }
    SDEBUG(8, " %s\n", " ** Cliente se conectou ao servidor");
    // The socket is a child of the server: released with it at the latest.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { lerPedido(socket); });
    QTimer::singleShot(prazoCabecalhoMs, socket, [socket] {
        SDEBUG(8, " %s\n", "pedido incompleto no prazo");
        socket->abort();
        socket->deleteLater();
    });
    if (socket->bytesAvailable() > 0)
        lerPedido(socket);
}

// The head stays in the socket's buffer until it is whole; only then is it taken.
void miniServidor::lerPedido(QTcpSocket* socket)
{
    const qint64 disponivel = socket->bytesAvailable();
    const QByteArray inicio = socket->peek(qMin<qint64>(disponivel, LIMITE_CABECALHO));
    const int fim = inicio.indexOf(FIM_CABECALHO);
    if (fim < 0 && disponivel < LIMITE_CABECALHO)
        return;
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    if (fim < 0) {
        SDEBUG(8, " %s\n", "cabeçalho longo demais");
        enviar(socket, naoEncontrado());
        return;
    }
    enviar(socket, responder(socket->read(fim + FIM_CABECALHO.size())));
}

void miniServidor::enviar(QTcpSocket* socket, const QByteArray& resposta)
{
    if (socket->write(resposta) != resposta.size())
        QMessageBox::critical(janelaPai(), tr("Erro"),
                              tr("Não foi possível escrever resposta exata para o Google Earth"), QMessageBox::Ok);
    // Closed once the pending bytes are sent.
    socket->disconnectFromHost();
}

QByteArray miniServidor::responder(const QByteArray& cabecalho)
{
    bool somenteCabecalho = false;
    if (!pedidoValido(cabecalho, &somenteCabecalho)) {
        SDEBUG(8, " %s\n", "pedido recusado: 404");
        return naoEncontrado();
    }
    const QByteArray corpo = montarKml().toUtf8();
    QByteArray r = "HTTP/1.1 200 OK\r\n"
                   "Date: " + dataHttp() + "\r\n"
                   "Server: qandu/2.2.4\r\n"
                   "Content-Length: " + QByteArray::number(corpo.size()) + "\r\n"
                   "Connection: Keep-Alive\r\n"
                   "Content-type: text/kml\r\n"
                   "\r\n";
    if (!somenteCabecalho)
        r += corpo;
    return r;
}

// GET or HEAD of the secret path (a query is ignored), HTTP/1.x, one Host naming the
// listening address.
bool miniServidor::pedidoValido(const QByteArray& cabecalho, bool* somenteCabecalho) const
{
    if (porta == 0)
        return false;
    const QList<QByteArray> linhas = cabecalho.split('\n');
    if (linhas.isEmpty())
        return false;
    const QList<QByteArray> pedido = linhas.first().trimmed().split(' ');
    if (pedido.size() != 3 || !pedido.at(2).startsWith("HTTP/1."))
        return false;
    const QByteArray& metodo = pedido.at(0);
    if (metodo != "GET" && metodo != "HEAD")
        return false;
    QByteArray alvo = pedido.at(1);
    const int consulta = alvo.indexOf('?');
    if (consulta >= 0)
        alvo.truncate(consulta);
    if (alvo != caminho.toLatin1())
        return false;

    const QByteArray hostEsperado = "127.0.0.1:" + QByteArray::number(porta);
    int hosts = 0;
    bool hostCerto = false;
    for (int i = 1; i < linhas.size(); ++i) {
        const QByteArray linha = linhas.at(i).trimmed();
        const int doisPontos = linha.indexOf(':');
        if (doisPontos <= 0 || linha.left(doisPontos).trimmed().toLower() != "host")
            continue;
        ++hosts;
        hostCerto = linha.mid(doisPontos + 1).trimmed() == hostEsperado;
    }
    if (hosts != 1 || !hostCerto)
        return false;
    *somenteCabecalho = metodo == "HEAD";
    return true;
}
