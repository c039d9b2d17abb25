#include "drivingtime/frmrotinasagendadas.h"

#include "core/sdebug.h"

frmRotinasAgendadas::frmRotinasAgendadas(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmRotinasAgendadas::~frmRotinasAgendadas()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmRotinasAgendadas::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
