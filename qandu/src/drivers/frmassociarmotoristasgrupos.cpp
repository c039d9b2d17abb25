#include "drivers/frmassociarmotoristasgrupos.h"

#include "core/sdebug.h"

frmassociarmotoristasgrupos::frmassociarmotoristasgrupos(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmassociarmotoristasgrupos::~frmassociarmotoristasgrupos()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmassociarmotoristasgrupos::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
