#include "onboardareas/frmcadareaymr.h"

#include "core/sdebug.h"

frmCadAreaYmr::frmCadAreaYmr(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadAreaYmr::~frmCadAreaYmr()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadAreaYmr::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

void frmCadAreaYmr::getAreasYmrOk(uint16_t) {}
