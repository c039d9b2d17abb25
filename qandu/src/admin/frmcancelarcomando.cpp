#include "admin/frmcancelarcomando.h"

#include "core/sdebug.h"

frmCancelarComando::frmCancelarComando(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCancelarComando::~frmCancelarComando()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCancelarComando::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmCancelarComando::getComandosPendentesOk(uint16_t, QList<uint64_t>, QList<uint32_t>, QStringList, QStringList,
                                                QStringList, QStringList) {}
void frmCancelarComando::cancelarComandoOk(uint16_t, uint64_t) {}
