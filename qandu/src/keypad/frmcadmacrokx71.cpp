#include "keypad/frmcadmacrokx71.h"

#include "core/sdebug.h"

frmCadMacroKx71::frmCadMacroKx71(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadMacroKx71::~frmCadMacroKx71()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadMacroKx71::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmCadMacroKx71::insMacroKx71Ok(uint16_t, uint32_t) {}
void frmCadMacroKx71::getMacroKx71Ok(uint16_t) {}
void frmCadMacroKx71::delMacroOk(uint16_t) {}
void frmCadMacroKx71::getDetalheMacroKx71Ok(uint16_t) {}
