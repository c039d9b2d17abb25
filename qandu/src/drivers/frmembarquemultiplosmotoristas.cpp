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

// answers
void frmEmbarqueMultiplosMotoristas::getMotoristasOk(uint16_t, QList<QStringList>) {}
void frmEmbarqueMultiplosMotoristas::getMotoristasEmbarcadosOk(uint16_t, QList<uint32_t>, QStringList, QList<uint32_t>,
                                                               QStringList, QStringList, char, QString) {}
void frmEmbarqueMultiplosMotoristas::comandoAceitoEmbarqueMotoristaMultiplo(uint16_t, uint16_t, uint32_t) {}
