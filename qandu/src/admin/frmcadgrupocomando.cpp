#include "admin/frmcadgrupocomando.h"

#include "core/sdebug.h"

frmCadGrupoComando::frmCadGrupoComando(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadGrupoComando::~frmCadGrupoComando()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadGrupoComando::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmCadGrupoComando::inserirGrupoComandoOk(uint16_t, uint32_t) {}
void frmCadGrupoComando::getGrupoComandoOk(uint16_t) {}
