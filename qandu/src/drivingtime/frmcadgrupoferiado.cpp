#include "drivingtime/frmcadgrupoferiado.h"

#include "core/sdebug.h"

frmCadGrupoFeriado::frmCadGrupoFeriado(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadGrupoFeriado::~frmCadGrupoFeriado()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadGrupoFeriado::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
