#include "admin/frmcadlogin.h"

#include "core/sdebug.h"

frmCadLogin::frmCadLogin(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadLogin::~frmCadLogin()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadLogin::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmCadLogin::getLoginsOk(uint16_t) {}
void frmCadLogin::getAssociacaoLoginVeiculoOk(uint16_t, uint32_t) {}
void frmCadLogin::carregarFilhosGruposVeiculosOk(uint16_t, QList<QStringList>, uint32_t, uint32_t) {}
void frmCadLogin::carregarGrupoVeiculosLoginOk(uint16_t, QList<QStringList>) {}
void frmCadLogin::carregarGrupoVeiculosSelecionadosLoginOk(uint16_t, QList<QStringList>) {}
