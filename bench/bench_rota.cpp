// A route of 20,000 points sent with the record form (inserirRota2: one frame, then four
// writes per point) until a loopback peer has received every byte, against the same
// bytes written in one write on a plain socket to the same kind of peer. The figure is
// the ratio of the two times.
//
//   bench_rota [points] [repetitions]

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "core/ponto.h"

namespace {

// Connects and waits (its own loop) until the connection is up or the attempt failed.
bool conectado(tcpClient& cliente)
{
    QEventLoop laco;
    QObject::connect(&cliente, &QAbstractSocket::connected, &laco, &QEventLoop::quit);
    QObject::connect(&cliente, &tcpClient::conexaoFalhou, &laco, &QEventLoop::quit);
    cliente.conectar();
    if (cliente.isConectando())
        laco.exec();
    return cliente.state() == QAbstractSocket::ConnectedState;
}

// Accepts one connection and keeps what arrives (or only counts it).
class Par
{
public:
    explicit Par(bool guardar) : guardar(guardar)
    {
        servidor.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&servidor, &QTcpServer::newConnection, &servidor, [this] {
            QTcpSocket* s = servidor.nextPendingConnection();
            if (!s)
                return;
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                const QByteArray b = s->readAll();
                recebidos += b.size();
                if (this->guardar)
                    bytes += b;
            });
        });
    }

    quint16 porta() const { return servidor.serverPort(); }

    bool esperar(qint64 total, qint64 limiteMs)
    {
        QElapsedTimer t;
        t.start();
        while (recebidos < total && t.elapsed() < limiteMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return recebidos >= total;
    }

    QTcpServer servidor;
    bool guardar;
    qint64 recebidos = 0;
    QByteArray bytes;
};

QList<ponto> rota(int n)
{
    QList<ponto> r;
    for (int i = 0; i < n; ++i) {
        ponto p(-49.0 - i * 1e-5, -25.0 - i * 1e-5);
        p.descricao = QStringLiteral("ponto %1").arg(i);
        p.raio = uint32_t(i);
        r << p;
    }
    return r;
}

// inserirRota2 until the peer has every byte; microseconds, or -1. bytes receives what
// the peer got when asked.
qint64 medirRota(const QList<ponto>& pontos, qint64 total, QByteArray* bytes)
{
    cliConf conf;
    comandos cmd(nullptr, &conf);
    tcpClient cliente(nullptr, &conf, &cmd, tcpClient::Principal);
    Par par(bytes != nullptr);
    cliente.setServPorta(QStringLiteral("127.0.0.1"), par.porta());
    if (!conectado(cliente))
        return -1;
    QElapsedTimer relogio;
    relogio.start();
    cliente.inserirRota2(nullptr, QStringLiteral("Bench"), 50, pontos, false);
    if (!par.esperar(total, 120000))
        return -1;
    const qint64 us = relogio.nsecsElapsed() / 1000;
    if (bytes)
        *bytes = par.bytes;
    cliente.abort();
    return us;
}

// The same bytes in one write on a plain socket; microseconds, or -1.
qint64 medirPlano(const QByteArray& bytes)
{
    Par par(false);
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, par.porta());
    if (!s.waitForConnected(10000))
        return -1;
    QElapsedTimer relogio;
    relogio.start();
    if (s.write(bytes) != bytes.size())
        return -1;
    if (!par.esperar(bytes.size(), 120000))
        return -1;
    const qint64 us = relogio.nsecsElapsed() / 1000;
    s.abort();
    return us;
}

int argumento(const QStringList& args, int i, int padrao)
{
    bool ok = false;
    const int v = args.value(i).toInt(&ok);
    return ok && v > 0 ? v : padrao;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sdebug.iniciaDebug(0, QString());
    const QStringList args = app.arguments();
    const int n = argumento(args, 1, 20000);
    const int repeticoes = argumento(args, 2, 5);
    const QList<ponto> pontos = rota(n);
    // The frame: 'C', code, ticket, then the block "sUuU" with the name "Bench".
    const qint64 total = 5 + 1 + (3 + 5) + 7 + 4 + 7 + qint64(n) * 532;

    QByteArray enviados;
    if (medirRota(pontos, total, &enviados) < 0 || enviados.size() != total) {
        std::fprintf(stderr, "bench_rota: the peer did not receive the %lld bytes\n", static_cast<long long>(total));
        return 1;
    }
    std::vector<qint64> rotas;
    std::vector<qint64> planos;
    for (int i = 0; i < repeticoes; ++i) {
        const qint64 r = medirRota(pontos, total, nullptr);
        const qint64 p = medirPlano(enviados);
        if (r < 0 || p < 0) {
            std::fprintf(stderr, "bench_rota: run %d failed (route %lld us, plain %lld us)\n", i + 1,
                         static_cast<long long>(r), static_cast<long long>(p));
            return 1;
        }
        rotas.push_back(r);
        planos.push_back(p);
    }
    const qint64 rota = *std::min_element(rotas.begin(), rotas.end());
    const qint64 plano = std::max<qint64>(1, *std::min_element(planos.begin(), planos.end()));
    std::printf("route of %d points, %lld bytes (best of %d runs): inserirRota2 (four writes per point) received "
                "whole %lld us; the same bytes in one write on a plain socket %lld us; ratio %.2f\n",
                n, static_cast<long long>(total), repeticoes, static_cast<long long>(rota),
                static_cast<long long>(plano), double(rota) / double(plano));
    return 0;
}
