#include "onboard/frmcadlayoutacaoembarcadaqb900.h"

#include "core/sdebug.h"

frmCadLayoutAcaoEmbarcadaQb900::frmCadLayoutAcaoEmbarcadaQb900(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadLayoutAcaoEmbarcadaQb900::~frmCadLayoutAcaoEmbarcadaQb900()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadLayoutAcaoEmbarcadaQb900::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
