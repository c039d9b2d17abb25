#include "guidance/frmcadfrase.h"

#include "core/sdebug.h"

frmCadFrase::frmCadFrase(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadFrase::~frmCadFrase()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadFrase::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
