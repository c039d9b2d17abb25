// What the configuration dialog asks of the main window: the user configuration sent to
// the service.
#include "mainwindow/frmmain.h"

#include "core/sdebug.h"
#include "link/tcpclient.h"

void frmMain::slotEnviarUserConfigs()
{
    SDEBUG(1, " %s\n", " > slotEnviarUserConfigs()");
    tcpPrincipal->setUserConfigs(this);
}
