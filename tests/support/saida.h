#ifndef SAIDA_H
#define SAIDA_H

// Closing the main window in a test: the exit question is answered "&Sim" and the
// application's quit is taken back, so that the test's later event loops still run.

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include "modalboxes.h"

// A quit asked while no event loop of the application runs would end every later
// nested loop at once; a run of the application's loop clears it.
inline void absorverSaida()
{
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// The window quits from the event loop once its logout has gone out (at most its limit):
// the application's loop runs until then, and takes that quit.
inline void sairDaJanela(QWidget* janela, ModalBoxes& caixas)
{
    caixas.responder(QStringLiteral("&Sim"));
    janela->close();
    QTimer seguranca;
    seguranca.setSingleShot(true);
    QObject::connect(&seguranca, &QTimer::timeout, qApp, [] { QCoreApplication::exit(0); });
    seguranca.start(30000);
    QCoreApplication::exec();
}

#endif
