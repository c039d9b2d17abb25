#ifndef E2E_MAPALIGADO_H
#define E2E_MAPALIGADO_H

// A map window wired to a logged-in station as the main window wires it: its report
// request opens a new temporary connection (the previous one aborted and dropped),
// and the decoder's report and map image answers reach it.

#include <QPointer>

#include "estacao.h"
#include "map/smapa.h"

struct MapaLigado
{
    explicit MapaLigado(Estacao& estacao) : e(estacao), mapa(nullptr, &estacao.conf)
    {
        QObject::connect(&mapa, &sMapa::report, &mapa, [this](QObject* solicitante) { report(solicitante); });
        QObject::connect(&e.cmd, &comandos::reportOk, &mapa, &sMapa::reportOk);
        QObject::connect(&e.cmd, &comandos::getMapaImagemOk, &mapa, &sMapa::getMapaImagemOk);
    }

    ~MapaLigado()
    {
        if (temporaria) {
            temporaria->abort();
            delete temporaria.data();
        }
    }

    void report(QObject* solicitante)
    {
        if (temporaria) {
            temporaria->abort();
            temporaria->close();
            temporaria->deleteLater();
        }
        temporaria = new tcpClient(nullptr, &e.conf, &e.cmd, tcpClient::Temporaria, nullptr);
        temporaria->setServPorta(QStringLiteral("127.0.0.1"), e.porta);
        ++relatorios;
        // As the main window does: the request once connected, nothing waiting for it.
        tcpClient* t = temporaria;
        QObject::connect(t, &QAbstractSocket::connected, t, [t, solicitante] { t->report(solicitante); });
        t->conectar();
    }

    Estacao& e;
    sMapa mapa;
    QPointer<tcpClient> temporaria;
    int relatorios = 0;
};

#endif
