#include "geo/frmcadrota.h"

#include "core/sdebug.h"

frmCadRota::frmCadRota(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadRota::~frmCadRota()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadRota::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

void frmCadRota::getRotasOk(uint16_t) {}
