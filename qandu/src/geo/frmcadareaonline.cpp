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
