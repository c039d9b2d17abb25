#include "keypad/frmcadmacrokx71.h"

#include "core/sdebug.h"

frmCadMacroKx71::frmCadMacroKx71(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadMacroKx71::~frmCadMacroKx71()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadMacroKx71::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
