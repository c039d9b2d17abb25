#include "keypad/frmlayoutembarcado.h"

#include "core/sdebug.h"

frmLayoutEmbarcado::frmLayoutEmbarcado(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmLayoutEmbarcado::~frmLayoutEmbarcado()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmLayoutEmbarcado::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
