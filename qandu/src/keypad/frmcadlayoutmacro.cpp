#include "keypad/frmcadlayoutmacro.h"

#include "core/sdebug.h"

frmCadLayoutMacro::frmCadLayoutMacro(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadLayoutMacro::~frmCadLayoutMacro()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadLayoutMacro::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
