#include "drivingtime/frmrelatoriostdgerados.h"

#include "core/sdebug.h"

frmRelatoriosTDgerados::frmRelatoriosTDgerados(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmRelatoriosTDgerados::~frmRelatoriosTDgerados()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmRelatoriosTDgerados::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
