#include "guidance/frmrotogramafalado.h"

#include "core/sdebug.h"

frmRotogramaFalado::frmRotogramaFalado(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmRotogramaFalado::~frmRotogramaFalado()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmRotogramaFalado::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

void frmRotogramaFalado::updateDadosDeRotograma()
{
}
