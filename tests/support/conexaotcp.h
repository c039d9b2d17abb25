#ifndef CONEXAOTCP_H
#define CONEXAOTCP_H

// A connection of the program connected from a test: conectar() returns at once, and the
// test waits here (its own loop) for connected() or conexaoFalhou().

#include <QEventLoop>
#include <QTimer>

#include "link/tcpclient.h"

inline bool conectarEsperando(tcpClient& conexao, int ms = 30000)
{
    QEventLoop laco;
    bool conectou = false;
    QObject::connect(&conexao, &QAbstractSocket::connected, &laco, [&] {
        conectou = true;
        laco.quit();
    });
    QObject::connect(&conexao, &tcpClient::conexaoFalhou, &laco, &QEventLoop::quit);
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    conexao.conectar();
    if (conexao.isConectando())
        laco.exec();
    return conectou || conexao.state() == QAbstractSocket::ConnectedState;
}

inline bool conectarEsperando(tcpClient* conexao, int ms = 30000)
{
    return conexao && conectarEsperando(*conexao, ms);
}

#endif
