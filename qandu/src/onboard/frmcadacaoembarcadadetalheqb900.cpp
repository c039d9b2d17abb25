#include "onboard/frmcadacaoembarcadadetalheqb900.h"

#include "core/sdebug.h"

frmCadAcaoEmbarcadaDetalheQb900::frmCadAcaoEmbarcadaDetalheQb900(QWidget* parent, cliConf* conf, uint32_t /*aemoid*/, const QString& /*nome*/, bool /*edicao*/)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadAcaoEmbarcadaDetalheQb900::~frmCadAcaoEmbarcadaDetalheQb900()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadAcaoEmbarcadaDetalheQb900::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmCadAcaoEmbarcadaDetalheQb900::getDetalheLayoutKx71Ok(uint16_t) {}
void frmCadAcaoEmbarcadaDetalheQb900::getConfigGrupoPontoOk(uint16_t, QStringList) {}
