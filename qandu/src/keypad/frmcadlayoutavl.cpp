#include "keypad/frmcadlayoutavl.h"

#include "core/sdebug.h"

frmCadLayoutAvl::frmCadLayoutAvl(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadLayoutAvl::~frmCadLayoutAvl()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadLayoutAvl::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmCadLayoutAvl::insLayoutAvlOk(uint16_t, uint32_t) {}
void frmCadLayoutAvl::getLayoutAvlOk(uint16_t, QList<uint32_t>, QStringList, QStringList) {}
void frmCadLayoutAvl::getDetalheLayoutAvlOk(uint16_t, QString, QStringList) {}
