#include "drivers/frmembarquemultiplosmotoristas.h"

#include "core/sdebug.h"

frmEmbarqueMultiplosMotoristas::frmEmbarqueMultiplosMotoristas(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmEmbarqueMultiplosMotoristas::~frmEmbarqueMultiplosMotoristas()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmEmbarqueMultiplosMotoristas::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    resultados.clear();
}

void frmEmbarqueMultiplosMotoristas::adicionarResultado(const QString& resultado)
{
    resultados.append(resultado);
}
