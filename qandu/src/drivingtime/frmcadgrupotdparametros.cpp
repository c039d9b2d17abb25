#include "drivingtime/frmcadgrupotdparametros.h"

#include "core/sdebug.h"

frmCadGrupoTDParametros::frmCadGrupoTDParametros(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadGrupoTDParametros::~frmCadGrupoTDParametros()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadGrupoTDParametros::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
