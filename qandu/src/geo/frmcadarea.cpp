#include "geo/frmcadarea.h"

#include "core/sdebug.h"

frmCadArea::frmCadArea(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadArea::~frmCadArea()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadArea::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

void frmCadArea::getAreasOk(uint16_t) {}
