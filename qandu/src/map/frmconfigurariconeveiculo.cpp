#include "map/frmconfigurariconeveiculo.h"

#include "core/sdebug.h"

frmConfigurarIconeVeiculo::frmConfigurarIconeVeiculo(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmConfigurarIconeVeiculo::~frmConfigurarIconeVeiculo()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmConfigurarIconeVeiculo::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmConfigurarIconeVeiculo::configurarCorIconeVeiculosOk(uint16_t) {}
