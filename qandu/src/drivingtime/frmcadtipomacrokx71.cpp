#include "drivingtime/frmcadtipomacrokx71.h"

#include "core/sdebug.h"

frmCadTipoMacroKx71::frmCadTipoMacroKx71(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadTipoMacroKx71::~frmCadTipoMacroKx71()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadTipoMacroKx71::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
