#include "keypad/frmcadlayoutteclado.h"

#include "core/sdebug.h"

frmCadLayoutTeclado::frmCadLayoutTeclado(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadLayoutTeclado::~frmCadLayoutTeclado()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadLayoutTeclado::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
