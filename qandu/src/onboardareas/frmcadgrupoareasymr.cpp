#include "onboardareas/frmcadgrupoareasymr.h"

#include "core/sdebug.h"

frmCadGrupoAreasYMR::frmCadGrupoAreasYMR(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadGrupoAreasYMR::~frmCadGrupoAreasYMR()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadGrupoAreasYMR::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmCadGrupoAreasYMR::getGrupoAreasYmrOk(uint16_t, QList<uint32_t>, QStringList) {}
void frmCadGrupoAreasYMR::getAreasYmrGrupoOk(uint16_t, QList<uint32_t>, QStringList, QStringList) {}
void frmCadGrupoAreasYMR::inserirGrupoAreasYmrOk(uint16_t, uint32_t) {}
