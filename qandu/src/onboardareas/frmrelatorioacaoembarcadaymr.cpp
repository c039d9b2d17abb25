#include "onboardareas/frmrelatorioacaoembarcadaymr.h"

#include "core/sdebug.h"

frmRelatorioAcaoEmbarcadaYmr::frmRelatorioAcaoEmbarcadaYmr(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmRelatorioAcaoEmbarcadaYmr::~frmRelatorioAcaoEmbarcadaYmr()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmRelatorioAcaoEmbarcadaYmr::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmRelatorioAcaoEmbarcadaYmr::getAcaoEmbarcadaAtualQb900Ok(uint16_t, QString) {}
