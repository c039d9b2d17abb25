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
