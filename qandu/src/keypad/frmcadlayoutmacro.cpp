#include "keypad/frmcadlayoutmacro.h"

#include "core/sdebug.h"

frmCadLayoutMacro::frmCadLayoutMacro(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadLayoutMacro::~frmCadLayoutMacro()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadLayoutMacro::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmCadLayoutMacro::insLayoutMacroOk(uint16_t, uint32_t) {}
void frmCadLayoutMacro::getLayoutMacroOk(uint16_t, QList<uint32_t>, QStringList, QStringList) {}
void frmCadLayoutMacro::getLayoutMacroDetalheOk(uint16_t, QString) {}
