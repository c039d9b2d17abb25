#include "alerts/frmcadeventomelqurdalight.h"

#include "core/sdebug.h"

frmCadEventoMelqurdaLight::frmCadEventoMelqurdaLight(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadEventoMelqurdaLight::~frmCadEventoMelqurdaLight()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadEventoMelqurdaLight::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmCadEventoMelqurdaLight::getAssociacaoEventoVeiculoMelqurdaLightOk(uint16_t) {}
