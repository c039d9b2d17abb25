// Request operations of the reference points.
#include "link/tcpclient.h"

#include "core/cliconf.h"

void tcpClient::getPontosReferencia(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getPontosReferencia()");
    enviarComando(solicitante, 41, QVariant(), "0", {0, 0});
}
