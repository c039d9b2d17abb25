#include "onboard/frmcadacaoembarcada.h"

#include "core/sdebug.h"

frmCadAcaoEmbarcada::frmCadAcaoEmbarcada(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadAcaoEmbarcada::~frmCadAcaoEmbarcada()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadAcaoEmbarcada::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
