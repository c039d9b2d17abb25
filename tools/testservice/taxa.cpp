// Paced writes: a connection's bytes reach the socket at a set rate, as over a slow link.
#include "testservice.h"

#include "conexaoservico.h"

namespace testservice {

namespace {

// How often the paced queue hands bytes to the socket (ms).
constexpr int PASSO_TAXA_MS = 20;

} // namespace

void ServicoTeste::setTaxa(qint64 bytesPorSegundo)
{
    m_opcoes.taxaBytesPorSegundo = qMax<qint64>(0, bytesPorSegundo);
    // Bytes already queued go out at the new rate (at once when there is none).
    for (Conexao* c : m_conexoes)
        if (!c->porTaxa.isEmpty()) {
            c->relogioTaxa.restart();
            c->bytesNaTaxa = 0;
            escoarTaxa(c);
        }
}

int ServicoTeste::bytesPorTaxa(int conexao) const
{
    const Conexao* c = buscar(conexao);
    return c ? c->porTaxa.size() : 0;
}

bool ServicoTeste::escreverSocket(Conexao* c, const QByteArray& bytes)
{
    if (m_opcoes.taxaBytesPorSegundo <= 0 && c->porTaxa.isEmpty())
        return c->socket->write(bytes) == bytes.size();
    c->porTaxa += bytes;
    if (!c->timerTaxa) {
        c->timerTaxa = new QTimer;
        c->timerTaxa->setInterval(PASSO_TAXA_MS);
        c->timerTaxa->setTimerType(Qt::PreciseTimer);
        const int id = c->id;
        connect(c->timerTaxa, &QTimer::timeout, this, [this, id] {
            if (Conexao* x = buscar(id))
                escoarTaxa(x);
        });
    }
    if (!c->timerTaxa->isActive()) {
        // No credit is kept from an idle time: the rate holds from the first byte queued.
        c->relogioTaxa.start();
        c->bytesNaTaxa = 0;
        c->timerTaxa->start();
    }
    return true;
}

void ServicoTeste::escoarTaxa(Conexao* c)
{
    const qint64 taxa = m_opcoes.taxaBytesPorSegundo;
    qint64 devidos = taxa > 0 ? c->relogioTaxa.elapsed() * taxa / 1000 - c->bytesNaTaxa : c->porTaxa.size();
    devidos = qMin<qint64>(devidos, c->porTaxa.size());
    if (devidos > 0 && c->socket && c->socket->state() == QAbstractSocket::ConnectedState) {
        const QByteArray parte = c->porTaxa.left(int(devidos));
        c->porTaxa.remove(0, int(devidos));
        c->bytesNaTaxa += devidos;
        c->socket->write(parte);
        if (!c->lendo)
            c->socket->flush();
    }
    if (!c->porTaxa.isEmpty() && c->socket && c->socket->state() == QAbstractSocket::ConnectedState)
        return;
    c->porTaxa.clear();
    if (c->timerTaxa)
        c->timerTaxa->stop();
    if (c->fecharAposTaxa) {
        c->fecharAposTaxa = false;
        fechar(c);
    }
}

} // namespace testservice
