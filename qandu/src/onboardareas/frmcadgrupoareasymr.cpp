#include "onboardareas/frmcadgrupoareasymr.h"

#include "core/sdebug.h"

frmCadGrupoAreasYMR::frmCadGrupoAreasYMR(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadGrupoAreasYMR::~frmCadGrupoAreasYMR()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadGrupoAreasYMR::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
