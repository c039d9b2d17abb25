#include "admin/frmcadlogin.h"

#include "core/sdebug.h"

frmCadLogin::frmCadLogin(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadLogin::~frmCadLogin()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadLogin::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
