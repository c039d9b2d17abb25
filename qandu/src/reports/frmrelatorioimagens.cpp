#include "reports/frmrelatorioimagens.h"

#include "core/sdebug.h"

frmRelatorioImagens::frmRelatorioImagens(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmRelatorioImagens::~frmRelatorioImagens()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmRelatorioImagens::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
