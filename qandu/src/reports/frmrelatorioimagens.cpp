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

// answers
void frmRelatorioImagens::getUltimaImagemOk(uint16_t, QString, QPixmap) {}
void frmRelatorioImagens::getListaPosImagemOk(uint16_t, QString) {}
void frmRelatorioImagens::getPontoReferenciaOk(uint16_t, QString) {}
void frmRelatorioImagens::requisistarImagemOk(uint16_t, uint8_t, uint32_t) {}
