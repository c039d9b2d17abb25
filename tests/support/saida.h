#ifndef SAIDA_H
#define SAIDA_H

// Closing the main window in a test: the exit question is answered "&Sim" and the
// application's quit is taken back, so that the test's later event loops still run.

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include "modalboxes.h"

// A quit asked while no event loop of the application runs would end every later
// nested loop at once; a short run of the application's loop clears it.
inline void absorverSaida()
{
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

inline void sairDaJanela(QWidget* janela, ModalBoxes& caixas)
{
    caixas.responder(QStringLiteral("&Sim"));
    janela->close();
    absorverSaida();
}

#endif
