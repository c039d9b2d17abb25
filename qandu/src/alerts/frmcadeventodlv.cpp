#include "alerts/frmcadeventodlv.h"

#include "core/sdebug.h"

frmCadEventoDlv::frmCadEventoDlv(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadEventoDlv::~frmCadEventoDlv()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadEventoDlv::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

void frmCadEventoDlv::fecharJanelaAguardeDlv()
{
}

// answers
void frmCadEventoDlv::getAssociacaoEventoVeiculoDlvOk(uint16_t) {}
