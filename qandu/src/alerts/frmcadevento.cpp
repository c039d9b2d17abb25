#include "alerts/frmcadevento.h"

#include "core/sdebug.h"

frmCadEvento::frmCadEvento(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadEvento::~frmCadEvento()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadEvento::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmCadEvento::getAssociacaoEventoVeiculoOk(uint16_t) {}
