#include "geo/frmlayoutponto.h"

#include "core/sdebug.h"

frmLayoutPonto::frmLayoutPonto(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmLayoutPonto::~frmLayoutPonto()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmLayoutPonto::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
