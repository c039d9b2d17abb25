#include "drivers/frmcadmotorista.h"

#include "core/sdebug.h"

frmCadMotorista::frmCadMotorista(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadMotorista::~frmCadMotorista()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadMotorista::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
