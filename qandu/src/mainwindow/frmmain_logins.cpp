// Logins, vehicle groups and command groups: the menu opens each window through its own
// gated show, and the refusals of the first two windows' loads reach them.
#include "mainwindow/frmmain.h"

#include <QAction>

#include "admin/frmcadgrupocomando.h"
#include "admin/frmcadgrupoveiculos.h"
#include "admin/frmcadlogin.h"
#include "link/comandos.h"

void frmMain::ligarLoginsGrupos()
{
    if (QAction* logins = acoesRegistro.value(QStringLiteral("&Logins"))) {
        disconnect(logins, &QAction::triggered, cadLogin, &QWidget::show);
        connect(logins, &QAction::triggered, cadLogin, &frmCadLogin::show);
    }
    if (QAction* grupos = acoesRegistro.value(QStringLiteral("&Grupos de Veículos"))) {
        disconnect(grupos, &QAction::triggered, cadGrupoVeiculos, &QWidget::show);
        connect(grupos, &QAction::triggered, cadGrupoVeiculos, &frmCadGrupoVeiculos::show);
    }
    if (QAction* grupoComando = acoesRegistro.value(QStringLiteral("&Grupo de comandos"))) {
        disconnect(grupoComando, &QAction::triggered, cadGrupoComando, &QWidget::show);
        connect(grupoComando, &QAction::triggered, cadGrupoComando, &frmCadGrupoComando::show);
    }
    connect(cmd, &comandos::comandoRecusado, cadLogin, &frmCadLogin::comandoRecusado);
    connect(cmd, &comandos::comandoRecusado, cadGrupoVeiculos, &frmCadGrupoVeiculos::comandoRecusado);
}
