#include "onboardareas/frmcadsequenciapontos.h"

#include "core/sdebug.h"

frmCadSequenciaPontos::frmCadSequenciaPontos(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadSequenciaPontos::~frmCadSequenciaPontos()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadSequenciaPontos::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmCadSequenciaPontos::embarcarSequenciaPontosYmrOk(uint16_t) {}
void frmCadSequenciaPontos::getLayoutsGrupoPontoOk(uint16_t, QStringList, QList<uint32_t>) {}
