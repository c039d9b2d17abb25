// Connecting without a wait: conectar() returns at once; a timer bounds the attempt.
#include "link/tcpclient.h"

#include <QPointer>
#include <QTimer>

namespace {

int esperaConexaoPadrao = tcpClient::ESPERA_CONEXAO;

} // namespace

void tcpClient::setEsperaConexaoPadrao(int ms)
{
    esperaConexaoPadrao = ms > 0 ? ms : ESPERA_CONEXAO;
}

int tcpClient::getEsperaConexao() const
{
    return esperaConexao > 0 ? esperaConexao : esperaConexaoPadrao;
}

void tcpClient::iniciarEsperaConexao()
{
    if (!timerConexao) {
        timerConexao = new QTimer(this);
        timerConexao->setSingleShot(true);
        connect(timerConexao, &QTimer::timeout, this, &tcpClient::esperaConexaoEsgotada);
        connect(this, &QAbstractSocket::connected, this, &tcpClient::conexaoEstabelecida);
        connect(this, &QAbstractSocket::errorOccurred, this, &tcpClient::falhaAoConectar);
    }
    conectando = true;
    timerConexao->start(getEsperaConexao());
}

void tcpClient::conexaoEstabelecida()
{
    conectando = false;
    if (timerConexao)
        timerConexao->stop();
}

void tcpClient::falhaAoConectar(QAbstractSocket::SocketError erro)
{
    if (!conectando)
        return;
    conectando = false;
    timerConexao->stop();
    SDEBUG_TCP(16, " conexão não estabelecida: erro %d\n", static_cast<int>(erro));
    emit conexaoFalhou(erro);
}

void tcpClient::esperaConexaoEsgotada()
{
    // Dropped by its owner meanwhile (abort, close): nothing to tell.
    if (!conectando || state() == QAbstractSocket::UnconnectedState) {
        conectando = false;
        return;
    }
    conectando = false;
    SDEBUG_TCP(16, " conexão não estabelecida em %d ms\n", getEsperaConexao());
    QPointer<tcpClient> vivo(this);
    abort();
    setSocketError(QAbstractSocket::SocketTimeoutError);
    setErrorString(tr("Tempo de conexão esgotado"));
    emit errorOccurred(QAbstractSocket::SocketTimeoutError);
    if (vivo)
        emit conexaoFalhou(QAbstractSocket::SocketTimeoutError);
}
