#include "drivingtime/frmcadtipomacrokx71.h"

#include "core/sdebug.h"

frmCadTipoMacroKx71::frmCadTipoMacroKx71(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadTipoMacroKx71::~frmCadTipoMacroKx71()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadTipoMacroKx71::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmCadTipoMacroKx71::getMacroKx71Ok(uint16_t) {}
void frmCadTipoMacroKx71::getTiposTempoDirecaoOk(uint16_t) {}
void frmCadTipoMacroKx71::comandoAceito(uint16_t, uint16_t) {}
