#include "geo/frmlayoutponto.h"

#include "core/sdebug.h"

frmLayoutPonto::frmLayoutPonto(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmLayoutPonto::~frmLayoutPonto()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmLayoutPonto::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmLayoutPonto::getGrupoOk(uint16_t, QList<uint32_t>, QStringList, QList<uint8_t>) {}
void frmLayoutPonto::getConfigGrupoPontoOk(uint16_t, QStringList) {}
void frmLayoutPonto::getPontosGrupoOk(uint16_t, QList<uint32_t>, QStringList, QStringList, QStringList) {}
void frmLayoutPonto::getLayoutsGrupoPontoOk(uint16_t, QStringList, QList<uint32_t>) {}
void frmLayoutPonto::getDetalheLayoutGrupoPontoOk(uint16_t, QStringList, QList<uint32_t>, QList<uint16_t>) {}
