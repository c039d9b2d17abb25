#include "keypad/frmcadsequenciamacrokx71.h"

#include "core/sdebug.h"

frmCadSequenciaMacroKx71::frmCadSequenciaMacroKx71(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadSequenciaMacroKx71::~frmCadSequenciaMacroKx71()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadSequenciaMacroKx71::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
