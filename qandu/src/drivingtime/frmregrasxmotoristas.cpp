#include "drivingtime/frmregrasxmotoristas.h"

#include "core/sdebug.h"

frmRegrasxMotoristas::frmRegrasxMotoristas(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmRegrasxMotoristas::~frmRegrasxMotoristas()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmRegrasxMotoristas::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
