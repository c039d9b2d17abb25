#include "keypad/frmenviarformulariokx71.h"

#include "core/sdebug.h"

frmEnviarFormularioKx71::frmEnviarFormularioKx71(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmEnviarFormularioKx71::~frmEnviarFormularioKx71()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmEnviarFormularioKx71::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
