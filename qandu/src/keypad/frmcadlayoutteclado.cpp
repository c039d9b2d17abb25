#include "keypad/frmcadlayoutteclado.h"

#include "core/sdebug.h"

frmCadLayoutTeclado::frmCadLayoutTeclado(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadLayoutTeclado::~frmCadLayoutTeclado()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadLayoutTeclado::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmCadLayoutTeclado::getDetalhesLayoutTecladoOk(uint16_t, QString, QStringList, QStringList, QStringList) {}
void frmCadLayoutTeclado::getLayoutTecladoOk(uint16_t, QList<uint32_t>, QStringList) {}
void frmCadLayoutTeclado::atualizarLayoutTecladoOk(uint16_t, uint32_t) {}
