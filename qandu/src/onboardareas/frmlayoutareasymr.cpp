#include "onboardareas/frmlayoutareasymr.h"

#include "core/sdebug.h"

frmLayoutAreasYmr::frmLayoutAreasYmr(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmLayoutAreasYmr::~frmLayoutAreasYmr()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmLayoutAreasYmr::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmLayoutAreasYmr::getConfigGrupoAreasYmrOk(uint16_t, QStringList) {}
void frmLayoutAreasYmr::getLayoutsGrupoAreasYmrOk(uint16_t, QStringList, QList<uint32_t>) {}
void frmLayoutAreasYmr::getDetalheLayoutGrupoAreasYmrOk(uint16_t, QStringList, QList<uint32_t>, QList<uint16_t>) {}
void frmLayoutAreasYmr::getGrupoAreasYmrOk(uint16_t, QList<uint32_t>, QStringList) {}
void frmLayoutAreasYmr::getAreasYmrGrupoOk(uint16_t, QList<uint32_t>, QStringList, QStringList) {}
