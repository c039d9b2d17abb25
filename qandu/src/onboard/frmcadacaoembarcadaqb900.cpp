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

// answers
void frmCadAcaoEmbarcadaQb900::insAcaoEmbarcadaQb900Ok(uint16_t, uint32_t) {}
void frmCadAcaoEmbarcadaQb900::getAcaoEmbarcadaQb900Ok(uint16_t) {}
void frmCadAcaoEmbarcadaQb900::getAcaoEmbarcadaDetalheQb900Ok(uint16_t) {}
void frmCadAcaoEmbarcadaQb900::getMacroKx71Ok(uint16_t) {}
void frmCadAcaoEmbarcadaQb900::getMotoristasOk(uint16_t, QList<QStringList>) {}
void frmCadAcaoEmbarcadaQb900::getAreasYmrOk(uint16_t) {}
void frmCadAcaoEmbarcadaQb900::getLayoutsGrupoPontoOk(uint16_t, QStringList, QList<uint32_t>) {}
void frmCadAcaoEmbarcadaQb900::getLayoutKx71Ok(uint16_t) {}
