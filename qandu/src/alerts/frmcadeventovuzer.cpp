#include "alerts/frmcadeventovuzer.h"

#include "core/sdebug.h"

frmCadEventoVuzer::frmCadEventoVuzer(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadEventoVuzer::~frmCadEventoVuzer()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadEventoVuzer::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmCadEventoVuzer::getAssociacaoEventoVeiculoVuzerOk(uint16_t) {}
