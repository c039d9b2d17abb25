// Logins and vehicle groups: the refusals of their loads, and the loads the link gave up
// on, reach them; a request given up also ends the wait of the window that asked it.
#include "mainwindow/frmmain.h"

#include "admin/frmcadgrupoveiculos.h"
#include "admin/frmcadlogin.h"
#include "keypad/frmcadtecladowrp8.h"
#include "link/comandos.h"
#include "link/tcpclient.h"

void frmMain::ligarLoginsGrupos()
{
    connect(cmd, &comandos::comandoRecusado, cadLogin, &frmCadLogin::comandoRecusado);
    connect(cmd, &comandos::comandoRecusado, cadGrupoVeiculos, &frmCadGrupoVeiculos::comandoRecusado);
    connect(tcpPrincipal, &tcpClient::pedidoSemResposta, cadLogin, &frmCadLogin::pedidoSemResposta);
    connect(tcpPrincipal, &tcpClient::pedidoSemResposta, cadGrupoVeiculos, &frmCadGrupoVeiculos::pedidoSemResposta);
    // The Wrp8 layout register waits disabled for its requests as well.
    connect(tcpPrincipal, &tcpClient::pedidoSemResposta, cadTecladoWrp8, &frmCadTecladoWrp8::pedidoSemResposta);
    connect(tcpPrincipal, &tcpClient::pedidoSemResposta, this, &frmMain::pedidoSemResposta);
}
