#include "geo/frmcadpontoreferencia.h"

#include "core/sdebug.h"

frmCadPontoReferencia::frmCadPontoReferencia(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadPontoReferencia::~frmCadPontoReferencia()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadPontoReferencia::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

void frmCadPontoReferencia::getPontosReferenciaOk(uint16_t) {}
