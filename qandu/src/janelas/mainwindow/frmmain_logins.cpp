// Logins and vehicle groups: the refusals of their loads reach them.
#include "mainwindow/frmmain.h"

#include "admin/frmcadgrupoveiculos.h"
#include "admin/frmcadlogin.h"
#include "link/comandos.h"

void frmMain::ligarLoginsGrupos()
{
    connect(cmd, &comandos::comandoRecusado, cadLogin, &frmCadLogin::comandoRecusado);
    connect(cmd, &comandos::comandoRecusado, cadGrupoVeiculos, &frmCadGrupoVeiculos::comandoRecusado);
}
