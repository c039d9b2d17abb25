#include "onboardareas/frmlayoutareasymr.h"

#include "core/sdebug.h"

frmLayoutAreasYmr::frmLayoutAreasYmr(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmLayoutAreasYmr::~frmLayoutAreasYmr()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmLayoutAreasYmr::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
