#include "keypad/frmcadtecladowrp8.h"

#include "core/sdebug.h"

frmCadTecladoWrp8::frmCadTecladoWrp8(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadTecladoWrp8::~frmCadTecladoWrp8()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadTecladoWrp8::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
