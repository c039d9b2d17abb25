#include "admin/frmcancelarcomando.h"

#include "core/sdebug.h"

frmCancelarComando::frmCancelarComando(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCancelarComando::~frmCancelarComando()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCancelarComando::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
