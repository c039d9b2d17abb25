#include "drivers/frmcadgrpmotorista.h"

#include "core/sdebug.h"

frmCadGrpMotorista::frmCadGrpMotorista(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadGrpMotorista::~frmCadGrpMotorista()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadGrpMotorista::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmCadGrpMotorista::getListaGrpMotoristas(uint16_t, uint16_t) {}
