#include "reports/frmsenha.h"

#include "core/sdebug.h"

frmSenha::frmSenha(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmSenha::~frmSenha()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmSenha::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
