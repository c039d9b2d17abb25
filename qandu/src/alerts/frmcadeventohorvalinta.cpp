#include "alerts/frmcadeventohorvalinta.h"

#include "core/sdebug.h"

frmCadEventoHorvalinta::frmCadEventoHorvalinta(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadEventoHorvalinta::~frmCadEventoHorvalinta()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadEventoHorvalinta::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmCadEventoHorvalinta::getAssociacaoEventoVeiculoHorvalintaOk(uint16_t) {}
