#include "geo/frmcadgrupo.h"

#include "core/sdebug.h"

frmCadGrupo::frmCadGrupo(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadGrupo::~frmCadGrupo()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadGrupo::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmCadGrupo::getPontosGrupoOk(uint16_t, QList<uint32_t>, QStringList, QStringList, QStringList) {}
void frmCadGrupo::getGrupoOk(uint16_t, QList<uint32_t>, QStringList, QList<uint8_t>) {}
void frmCadGrupo::inserirGrupoOk(uint16_t, uint32_t) {}
void frmCadGrupo::embarcarGrupoPontosMultiOk(uint16_t, QString) {}
void frmCadGrupo::desembarcarGrupoPontosMultiOk(uint16_t, QString) {}
