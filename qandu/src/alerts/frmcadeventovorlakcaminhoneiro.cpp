#include "alerts/frmcadeventovorlakcaminhoneiro.h"

#include "core/sdebug.h"

frmCadEventoVorlakCaminhoneiro::frmCadEventoVorlakCaminhoneiro(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadEventoVorlakCaminhoneiro::~frmCadEventoVorlakCaminhoneiro()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadEventoVorlakCaminhoneiro::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmCadEventoVorlakCaminhoneiro::getLayoutWrp8Ok(uint16_t, QList<uint32_t>, QStringList, QStringList) {}
void frmCadEventoVorlakCaminhoneiro::getAssociacaoEventoVeiculoVorlakCaminhoneiroOk(uint16_t) {}
