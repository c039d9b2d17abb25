#include "keypad/frmcadlayoutmacrokx71.h"

#include "core/sdebug.h"

frmCadLayoutMacroKx71::frmCadLayoutMacroKx71(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadLayoutMacroKx71::~frmCadLayoutMacroKx71()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadLayoutMacroKx71::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
