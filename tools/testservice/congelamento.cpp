// Frozen connections: writes held while the connection stays open, then written at once.
#include "testservice.h"

#include "conexaoservico.h"

#include <QDateTime>
#include <QMetaObject>

#include <utility>

namespace testservice {

bool ServicoTeste::congelar(int conexao, int ms)
{
    Conexao* c = buscar(conexao);
    if (!c || c->fechando)
        return false;
    congelarConexao(c, ms);
    return true;
}

int ServicoTeste::descongelar(int conexao)
{
    Conexao* c = buscar(conexao);
    if (!c || !c->congelada)
        return -1;
    const int bytes = c->retido.size();
    terminarCongelamento(c);
    return bytes;
}

bool ServicoTeste::congelada(int conexao) const
{
    const Conexao* c = buscar(conexao);
    return c && c->congelada;
}

int ServicoTeste::bytesCongelados(int conexao) const
{
    const Conexao* c = buscar(conexao);
    return c && c->congelada ? c->retido.size() : 0;
}

void ServicoTeste::congelarConexao(Conexao* c, int ms)
{
    c->congelada = true;
    if (!c->timerCongelamento) {
        c->timerCongelamento = new QTimer;
        c->timerCongelamento->setSingleShot(true);
        c->timerCongelamento->setTimerType(Qt::PreciseTimer);   // the length asked for, not 5 % less
        const int id = c->id;
        connect(c->timerCongelamento, &QTimer::timeout, this, [this, id] {
            if (Conexao* x = buscar(id))
                terminarCongelamento(x);
        });
    }
    if (ms > 0)
        c->timerCongelamento->start(ms);
    else
        c->timerCongelamento->stop();
    // Told from the event loop: the freeze may start inside a write.
    const int id = c->id;
    QMetaObject::invokeMethod(
        this, [this, id, ms] { emit conexaoCongelada(id, ms); }, Qt::QueuedConnection);
}

void ServicoTeste::terminarCongelamento(Conexao* c)
{
    if (!c->congelada)
        return;
    c->congelada = false;
    if (c->timerCongelamento)
        c->timerCongelamento->stop();
    m_fimCongelamento = m_relogioServico.elapsed();
    const int id = c->id;
    const QByteArray bytes = std::exchange(c->retido, QByteArray());
    const QVector<quint64> eventos = std::exchange(c->eventosRetidos, QVector<quint64>());
    // As they were: a freeze is a pause, not damage.
    const bool escrito = c->aberta && !c->fechando && c->socket
                         && c->socket->state() == QAbstractSocket::ConnectedState
                         && escreverSocket(c, bytes);
    if (escrito && !c->lendo)
        c->socket->flush();
    ContagemEventos& contagem = m_contagens[id];
    contagem.retidos -= eventos.size();
    if (escrito) {
        const qint64 agora = QDateTime::currentMSecsSinceEpoch();
        for (quint64 sequencia : eventos)
            eventoEscritoEm(id, sequencia, agora);
    } else {
        contagem.perdidos += eventos.size();
    }
    emit conexaoDescongelada(id, escrito ? bytes.size() : 0);
    if ((c = porId(id)) && c->fecharAposCongelamento) {
        c->fecharAposCongelamento = false;
        fechar(c);
    }
}

} // namespace testservice
