// Linked into every qandu test: the debug log starts silent instead of on the
// console, so test output shows only the tests. Tests that look at the log set
// their own mask.
#include <QCoreApplication>

#include "core/sdebug.h"

static void silenciarDebug()
{
    sdebug.iniciaDebug(0, QString());
}
Q_COREAPP_STARTUP_FUNCTION(silenciarDebug)
