#include "keypad/frmcadlayoutavl.h"

#include "core/sdebug.h"

frmCadLayoutAvl::frmCadLayoutAvl(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadLayoutAvl::~frmCadLayoutAvl()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadLayoutAvl::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
