#include "onboard/frmcadacaoembarcadaqb900.h"

#include "core/sdebug.h"

frmCadAcaoEmbarcadaQb900::frmCadAcaoEmbarcadaQb900(QWidget* parent, cliConf* conf, frmCadAcaoEmbarcadaDetalheQb900* /*detalhe*/)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadAcaoEmbarcadaQb900::~frmCadAcaoEmbarcadaQb900()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadAcaoEmbarcadaQb900::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
