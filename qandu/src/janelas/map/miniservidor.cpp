#include "map/miniservidor_p.h"

#include <QByteArray>
#include <QDateTime>
#include <QHostAddress>
#include <QLocale>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QRunnable>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>

#include <limits>

#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"

namespace {

const QByteArray FIM_CABECALHO = QByteArrayLiteral("\r\n\r\n");

// Longest stretch of cache reads on the GUI thread in one go.
constexpr qint64 FATIA_NS = 8 * 1000 * 1000;
// Bytes of a body written to a socket at a time; the next stretch when it has sent them.
constexpr int TRECHO_ENVIO = 256 * 1024;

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

QByteArray respostaOk(qint64 tamanhoCorpo)
{
    return "HTTP/1.1 200 OK\r\n"
           "Date: " + dataHttp() + "\r\n"
           "Server: qandu/2.2.4\r\n"
           "Content-Length: " + QByteArray::number(tamanhoCorpo) + "\r\n"
           "Connection: Keep-Alive\r\n"
           "Content-type: text/kml\r\n"
           "\r\n";
}

} // namespace

miniServidor::miniServidor(QObject* parent, cliConf* c)
    : QTcpServer(parent), conf(c), frota(new Frota(c)), documento(new Documento)
{
    SDEBUG(8, " %s\n", "Criando objeto miniServer()");
    QByteArray aleatorio(16, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(aleatorio.data()), 4);
    caminho = QLatin1Char('/') + QString::fromLatin1(aleatorio.toHex()) + QLatin1Char('/');
    montador.setMaxThreadCount(1);
    trechoEnvio.reserve(TRECHO_ENVIO);
    connect(this, &QTcpServer::newConnection, this, &miniServidor::tratarConexao);
}

miniServidor::~miniServidor()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    disconnect(conf, nullptr, this, nullptr);
    montador.waitForDone();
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
    // Started by the login answer: the box shows once that receive pass has ended.
    filaCaixas::depois(this, [this] {
        QMessageBox::about(janelaPai(), tr("MINI SERVER"),
                           tr("Servidor Interno não pode ser inicializado. Informe outra porta."));
    });
    return false;
}

void miniServidor::tratarConexao()
{
    SDEBUG(8, " %s\n", " ** Nova conexao como MiniSercidor foi feita, tratará a conexão");
    QTcpSocket* socket = nextPendingConnection();
    if (!socket) {
        filaCaixas::depois(this, [this] { QMessageBox::about(janelaPai(), tr("Erro"), tr("Cliente não conectado")); });
        return;
    }
    SDEBUG(8, " %s\n", " ** Cliente se conectou ao servidor");
    // The socket is a child of the server: released with it at the latest.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The deadline is the head's: an answer may take longer.
    auto* prazo = new QTimer(socket);
    prazo->setSingleShot(true);
    connect(prazo, &QTimer::timeout, socket, [socket] {
        SDEBUG(8, " %s\n", "pedido incompleto no prazo");
        socket->abort();
        socket->deleteLater();
    });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, prazo] { lerPedido(socket, prazo); });
    prazo->start(prazoCabecalhoMs);
    if (socket->bytesAvailable() > 0)
        lerPedido(socket, prazo);
}

// The head stays in the socket's buffer until it is whole; only then is it taken. The
// secret path waits for the next build of the document.
void miniServidor::lerPedido(QTcpSocket* socket, QTimer* prazo)
{
    const qint64 disponivel = socket->bytesAvailable();
    const QByteArray inicio = socket->peek(qMin<qint64>(disponivel, LIMITE_CABECALHO));
    const int fim = inicio.indexOf(FIM_CABECALHO);
    if (fim < 0 && disponivel < LIMITE_CABECALHO)
        return;
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    prazo->stop();
    if (fim < 0) {
        SDEBUG(8, " %s\n", "cabeçalho longo demais");
        enviar(socket, naoEncontrado(), nullptr);
        return;
    }
    bool somenteCabecalho = false;
    if (!pedidoValido(socket->read(fim + FIM_CABECALHO.size()), &somenteCabecalho)) {
        SDEBUG(8, " %s\n", "pedido recusado: 404");
        enviar(socket, naoEncontrado(), nullptr);
        return;
    }
    aguardando.append(Pedido{socket, somenteCabecalho});
    agendarMontagem();
}

// The body, shared by the answers of a build, goes a stretch at a time as the socket
// drains. Closed once the pending bytes are sent.
void miniServidor::enviar(QTcpSocket* socket, const QByteArray& cabecalho, const std::shared_ptr<const Corpo>& corpo)
{
    const bool cabecalhoEscrito = socket->write(cabecalho) == cabecalho.size();
    if (!cabecalhoEscrito || !corpo) {
        terminarEnvio(socket, !cabecalhoEscrito);
        return;
    }
    struct Envio
    {
        size_t peca = 0;
        int posicao = 0;
    };
    auto envio = std::make_shared<Envio>();
    auto continuar = [this, socket, corpo, envio] {
        while (envio->peca < corpo->pecas.size() && socket->bytesToWrite() < TRECHO_ENVIO) {
            // Placemarks gathered into one write, so that the socket sends them in one go.
            trechoEnvio.resize(0);
            while (envio->peca < corpo->pecas.size() && trechoEnvio.size() < TRECHO_ENVIO) {
                const QByteArray& peca = corpo->pecas[envio->peca];
                const int n = qMin(TRECHO_ENVIO - trechoEnvio.size(), peca.size() - envio->posicao);
                trechoEnvio.append(peca.constData() + envio->posicao, n);
                envio->posicao += n;
                if (envio->posicao == peca.size()) {
                    ++envio->peca;
                    envio->posicao = 0;
                }
            }
            if (socket->write(trechoEnvio) != trechoEnvio.size()) {
                envio->peca = corpo->pecas.size() + 1;
                disconnect(socket, &QTcpSocket::bytesWritten, socket, nullptr);
                terminarEnvio(socket, true);
                return;
            }
        }
        if (envio->peca == corpo->pecas.size()) {
            envio->peca = corpo->pecas.size() + 1;
            disconnect(socket, &QTcpSocket::bytesWritten, socket, nullptr);
            terminarEnvio(socket, false);
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, continuar);
    continuar();
}

void miniServidor::terminarEnvio(QTcpSocket* socket, bool falhou)
{
    if (falhou)
        filaCaixas::depois(this, [this] {
            QMessageBox::critical(janelaPai(), tr("Erro"),
                                  tr("Não foi possível escrever resposta exata para o Google Earth"), QMessageBox::Ok);
        });
    socket->disconnectFromHost();
}

QByteArray miniServidor::responder(const QByteArray& cabecalho)
{
    bool somenteCabecalho = false;
    if (!pedidoValido(cabecalho, &somenteCabecalho)) {
        SDEBUG(8, " %s\n", "pedido recusado: 404");
        return naoEncontrado();
    }
    const QByteArray corpo = montarAgora()->juntar();
    QByteArray r = respostaOk(corpo.size());
    if (!somenteCabecalho)
        r += corpo;
    return r;
}

QString miniServidor::montarKml()
{
    return QString::fromUtf8(montarAgora()->juntar());
}

// ---------------------------------------------------------------- builds

// Queued, so that the requests read in the same turn share the build.
void miniServidor::agendarMontagem()
{
    if (fase != Fase::Parada || montagemAgendada)
        return;
    montagemAgendada = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            montagemAgendada = false;
            iniciarMontagem();
        },
        Qt::QueuedConnection);
}

void miniServidor::iniciarMontagem()
{
    if (fase != Fase::Parada || aguardando.isEmpty())
        return;
    SDEBUG(8, " %s %d\n", "FUNCTION montaKml() pedidos:", aguardando.size());
    emMontagem = aguardando;
    aguardando.clear();
    fase = Fase::Lendo;
    lote.reset(new Lote);
    frota->ativar(this);
    frota->iniciar(*lote, palavras());
    lerFatia(false);
}

// A slice of cache reads; the next one after the events that came meanwhile. The last
// hands the lot to the building thread.
void miniServidor::lerFatia(bool deUmaVez)
{
    if (fase != Fase::Lendo)
        return;
    const bool lido = frota->ler(*lote, deUmaVez ? std::numeric_limits<qint64>::max() : FATIA_NS);
    // A box of the cache runs the event loop: the build may have ended meanwhile.
    if (fase != Fase::Lendo || !lote)
        return;
    if (!lido) {
        QMetaObject::invokeMethod(this, [this] { lerFatia(false); }, Qt::QueuedConnection);
        return;
    }
    frota->concluir(*lote);
    fase = Fase::Montando;
    const uint64_t numero = ++montagens;
    const std::shared_ptr<Lote> pronto(lote.release());
    Documento* doc = documento.get();
    // The destructor waits for the build, so this outlives it.
    montador.start(QRunnable::create([this, doc, pronto, numero] {
        corpoMontado = doc->montar(*pronto);
        QMetaObject::invokeMethod(this, [this, numero] { montada(numero); }, Qt::QueuedConnection);
    }));
}

void miniServidor::montada(uint64_t numero)
{
    if (fase != Fase::Montando || numero != montagens)
        return;
    fase = Fase::Parada;
    const std::shared_ptr<const Corpo> corpo = std::move(corpoMontado);
    corpoMontado.reset();
    if (!corpo->copiaGravada)
        SDEBUG(2, " %s\n", "veiculos.kml não gravado");
    const QList<Pedido> pedidos = emMontagem;
    emMontagem.clear();
    responderPedidos(pedidos, corpo);
    if (!aguardando.isEmpty())
        agendarMontagem();
}

// The build under way ends here and now, its requests answered.
void miniServidor::concluirMontagem()
{
    if (fase == Fase::Lendo)
        lerFatia(true);
    if (fase == Fase::Montando) {
        montador.waitForDone();
        montada(montagens);
    }
}

// Built on this thread; the requests waiting share it.
std::shared_ptr<const miniServidor::Corpo> miniServidor::montarAgora()
{
    SDEBUG(8, " %s\n", "FUNCTION montaKml()");
    concluirMontagem();
    Lote agora;
    frota->ativar(this);
    frota->iniciar(agora, palavras());
    frota->ler(agora, std::numeric_limits<qint64>::max());
    frota->concluir(agora);
    const std::shared_ptr<const Corpo> corpo = documento->montar(agora);
    if (!corpo->copiaGravada)
        SDEBUG(2, " %s\n", "veiculos.kml não gravado");
    if (!aguardando.isEmpty()) {
        const QList<Pedido> pedidos = aguardando;
        aguardando.clear();
        responderPedidos(pedidos, corpo);
    }
    return corpo;
}

// A client gone before its answer is left alone.
void miniServidor::responderPedidos(const QList<Pedido>& pedidos, const std::shared_ptr<const Corpo>& corpo)
{
    const QByteArray cabecalho = respostaOk(corpo->tamanho);
    for (const Pedido& p : pedidos) {
        QTcpSocket* socket = p.socket;
        if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
            SDEBUG(8, " %s\n", "cliente saiu antes da resposta");
            continue;
        }
        enviar(socket, cabecalho, p.somenteCabecalho ? nullptr : corpo);
    }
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
