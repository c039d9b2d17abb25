#ifndef TESTSERVICE_CONEXAOSERVICO_H
#define TESTSERVICE_CONEXAOSERVICO_H

// One connection of the test service, as its source files share it.

#include "testservice.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>
#include <QVector>

namespace testservice {

struct ServicoTeste::Conexao
{
    int id = 0;
    QTcpSocket* socket = nullptr;
    QByteArray buffer;
    TipoConexao tipo = TipoConexao::Desconhecida;
    quint16 pid = 0;
    bool aberta = true;       // false once the peer or we closed it
    bool fechando = false;    // we asked to close; nothing more is written
    bool lendo = false;       // inside lerConexao
    bool finalizar = false;   // closed while reading; finish when the read ends
    bool descartar = false;   // stream lost; drop whatever still arrives
    // Frozen: writes are kept in retido (with the events they carry) until the timer ends
    // the freeze; a close asked for meanwhile waits for it.
    bool congelada = false;
    QByteArray retido;
    QVector<quint64> eventosRetidos;
    QTimer* timerCongelamento = nullptr;
    bool fecharAposCongelamento = false;
    // Paced writes (ServicoTeste::setTaxa): bytes not yet handed to the socket, the timer
    // that hands them at the rate, and what went out since the clock started.
    QByteArray porTaxa;
    QTimer* timerTaxa = nullptr;
    QElapsedTimer relogioTaxa;
    qint64 bytesNaTaxa = 0;
    bool fecharAposTaxa = false;
};

} // namespace testservice

#endif
