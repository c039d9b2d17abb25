#include "alerts/frmcadeventoqb900.h"

#include "core/sdebug.h"

frmCadEventoQb900::frmCadEventoQb900(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadEventoQb900::~frmCadEventoQb900()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadEventoQb900::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

void frmCadEventoQb900::fecharJanelaAguardeYmr()
{
}

// answers
void frmCadEventoQb900::getAssociacaoEventoVeiculoQb900Ok(uint16_t) {}
