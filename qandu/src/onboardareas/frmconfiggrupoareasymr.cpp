#include "onboardareas/frmconfiggrupoareasymr.h"

#include "core/sdebug.h"

frmConfigGrupoAreasYmr::frmConfigGrupoAreasYmr(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmConfigGrupoAreasYmr::~frmConfigGrupoAreasYmr()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmConfigGrupoAreasYmr::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmConfigGrupoAreasYmr::getConfigGrupoAreasYmrOk(uint16_t, QStringList) {}
