// Request operations of the driver register.
#include "link/tcpclient.h"

#include "core/cliconf.h"

void tcpClient::getMotoristas(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getMotoristas()");
    enviarComando(solicitante, 317, QVariant(), "0", {0, 0});
}
