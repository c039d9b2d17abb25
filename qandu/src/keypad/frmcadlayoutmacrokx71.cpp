#include "keypad/frmcadlayoutmacrokx71.h"

#include "core/sdebug.h"

frmCadLayoutMacroKx71::frmCadLayoutMacroKx71(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadLayoutMacroKx71::~frmCadLayoutMacroKx71()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadLayoutMacroKx71::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmCadLayoutMacroKx71::getMotoristasEmbarcadosOk(uint16_t, QList<uint32_t>, QStringList, QList<uint32_t>,
                                                      QStringList, QStringList, char, QString) {}
void frmCadLayoutMacroKx71::insLayoutKx71Ok(uint16_t, uint32_t) {}
void frmCadLayoutMacroKx71::blockLayoutKx71Ok(uint16_t) {}
void frmCadLayoutMacroKx71::getLayoutKx71Ok(uint16_t) {}
void frmCadLayoutMacroKx71::getDetalheLayoutKx71Ok(uint16_t) {}
