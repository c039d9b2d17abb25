#include "drivers/frmregrasxmotgrupo.h"

#include "core/sdebug.h"

frmRegrasXMotGrupo::frmRegrasXMotGrupo(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmRegrasXMotGrupo::~frmRegrasXMotGrupo()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmRegrasXMotGrupo::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
