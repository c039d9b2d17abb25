#include "keypad/frmcadsequenciamacrokx71.h"

#include "core/sdebug.h"

frmCadSequenciaMacroKx71::frmCadSequenciaMacroKx71(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadSequenciaMacroKx71::~frmCadSequenciaMacroKx71()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadSequenciaMacroKx71::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmCadSequenciaMacroKx71::uploadSequenciaMacroKx71Ok(uint16_t) {}
void frmCadSequenciaMacroKx71::getSequenciaMacroKx71Ok(uint16_t) {}
void frmCadSequenciaMacroKx71::getDetalheSequenciaMacroKx71Ok(uint16_t, uint32_t, QString, QList<uint32_t>) {}
void frmCadSequenciaMacroKx71::embarcarSequenciaMacroKx71Ok(uint16_t) {}
void frmCadSequenciaMacroKx71::desembarcarSequenciaMacroKx71Ok(uint16_t) {}
