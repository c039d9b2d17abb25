#include "geo/frmconfiggrupoponto.h"

#include "core/sdebug.h"

frmConfigGrupoPonto::frmConfigGrupoPonto(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmConfigGrupoPonto::~frmConfigGrupoPonto()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmConfigGrupoPonto::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmConfigGrupoPonto::getConfigGrupoPontoOk(uint16_t, QStringList) {}
