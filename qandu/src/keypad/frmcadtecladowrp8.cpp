#include "keypad/frmcadtecladowrp8.h"

#include "core/sdebug.h"

frmCadTecladoWrp8::frmCadTecladoWrp8(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadTecladoWrp8::~frmCadTecladoWrp8()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadTecladoWrp8::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmCadTecladoWrp8::excluirLayoutWrp8Ok() {}
void frmCadTecladoWrp8::atualizarTecladoWrp8Ok(uint32_t) {}
void frmCadTecladoWrp8::getLayoutWrp8Ok(uint16_t, QList<uint32_t>, QStringList, QStringList) {}
void frmCadTecladoWrp8::buscarVeiculosEmbarcadosWrp8Ok(QList<uint32_t>, QStringList) {}
void frmCadTecladoWrp8::getDetalhesLayoutWrp8Ok(uint16_t, QStringList, QStringList, QStringList) {}
