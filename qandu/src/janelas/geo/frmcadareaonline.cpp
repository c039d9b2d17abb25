#include "geo/frmcadareaonline.h"

#include "core/sdebug.h"

FrmCadAreaOnline::FrmCadAreaOnline(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

FrmCadAreaOnline::~FrmCadAreaOnline()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void FrmCadAreaOnline::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    progresso = 0;
}

void FrmCadAreaOnline::incrementarProgresso()
{
    ++progresso;
}

// answers
void FrmCadAreaOnline::getPontosAreaOk(uint16_t, uint32_t, QList<double>, QList<double>) {}
void FrmCadAreaOnline::getRotogramaEmbarqueOk(QMap<uint32_t, rotogramaEmbarque>&) {}
void FrmCadAreaOnline::getAreasYmrOk(uint16_t) {}
void FrmCadAreaOnline::getAreasOk(uint16_t) {}
void FrmCadAreaOnline::getAreaCircularOk(uint16_t) {}
void FrmCadAreaOnline::autenticacaoAreaOnlineOk(uint16_t, uint32_t, QString, QString) {}
