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

// answers
void frmCadLayoutAcaoEmbarcadaQb900::getMotoristasEmbarcadosOk(uint16_t, QList<uint32_t>, QStringList, QList<uint32_t>,
                                                               QStringList, QStringList, char, QString) {}
void frmCadLayoutAcaoEmbarcadaQb900::getAcaoEmbarcadaQb900Ok(uint16_t) {}
void frmCadLayoutAcaoEmbarcadaQb900::getLayoutAcaoEmbarcadaQb900Ok(uint16_t) {}
void frmCadLayoutAcaoEmbarcadaQb900::getLayoutAcaoEmbarcadaDetalheQb900Ok(uint16_t) {}
