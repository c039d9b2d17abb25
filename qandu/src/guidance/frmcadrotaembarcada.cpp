#include "guidance/frmcadrotaembarcada.h"

#include "core/sdebug.h"

frmCadRotaEmbarcada::frmCadRotaEmbarcada(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadRotaEmbarcada::~frmCadRotaEmbarcada()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadRotaEmbarcada::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
