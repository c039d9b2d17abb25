#include "drivingtime/frmcadjustificativatempodirecao.h"

#include "core/sdebug.h"

FrmCadJustificativaTempoDirecao::FrmCadJustificativaTempoDirecao(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

FrmCadJustificativaTempoDirecao::~FrmCadJustificativaTempoDirecao()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void FrmCadJustificativaTempoDirecao::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
