#include "guidance/frmcadrotaembarcada.h"

#include "core/sdebug.h"

frmCadRotaEmbarcada::frmCadRotaEmbarcada(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadRotaEmbarcada::~frmCadRotaEmbarcada()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadRotaEmbarcada::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmCadRotaEmbarcada::getRotasEmbarcadasOk(QList<DadosRotas>*) {}
void frmCadRotaEmbarcada::delRotasEmbarcadasOk(uint32_t&) {}
void frmCadRotaEmbarcada::embarcarRotaOk(uint32_t&) {}
void frmCadRotaEmbarcada::desembarcarRotaOk(uint32_t&) {}
