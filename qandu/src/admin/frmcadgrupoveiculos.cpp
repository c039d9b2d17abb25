#include "admin/frmcadgrupoveiculos.h"

#include "core/sdebug.h"

frmCadGrupoVeiculos::frmCadGrupoVeiculos(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadGrupoVeiculos::~frmCadGrupoVeiculos()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadGrupoVeiculos::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmCadGrupoVeiculos::carregarGrupoVeiculosOk(uint16_t, QList<QStringList>) {}
void frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosOk(uint16_t, QList<QStringList>) {}
void frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosSelecionadosOk(uint16_t, QList<QStringList>) {}
void frmCadGrupoVeiculos::checkloginsOk(uint32_t) {}
