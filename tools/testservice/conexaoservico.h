#ifndef TESTSERVICE_CONEXAOSERVICO_H
#define TESTSERVICE_CONEXAOSERVICO_H

// One connection of the test service, as its source files share it.

#include "testservice.h"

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
};

} // namespace testservice

#endif
