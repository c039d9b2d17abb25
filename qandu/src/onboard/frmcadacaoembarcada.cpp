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

// answers
void frmCadAcaoEmbarcada::getAcaoEmbarcadaOk(uint16_t) {}
void frmCadAcaoEmbarcada::getAcaoEmbarcadaDetalheOk(uint16_t, QString, int, QString, QString, int, QString, QString,
                                                    int, QString, QString, int, QString, QString) {}
void frmCadAcaoEmbarcada::insAcaoEmbarcadaOk(uint16_t, uint32_t) {}
void frmCadAcaoEmbarcada::excluirAcaoEmbarcadaOk(uint16_t) {}
