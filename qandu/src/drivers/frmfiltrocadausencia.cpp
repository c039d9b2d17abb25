#include "drivers/frmfiltrocadausencia.h"

#include "core/sdebug.h"

frmFiltroCadAusencia::frmFiltroCadAusencia(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmFiltroCadAusencia::~frmFiltroCadAusencia()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmFiltroCadAusencia::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
