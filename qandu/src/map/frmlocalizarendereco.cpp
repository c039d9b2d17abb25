#include "map/frmlocalizarendereco.h"

#include "core/sdebug.h"

frmLocalizarEndereco::frmLocalizarEndereco(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmLocalizarEndereco::~frmLocalizarEndereco()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmLocalizarEndereco::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

void frmLocalizarEndereco::reportOk(uint16_t, tcpClient*) {}

void frmLocalizarEndereco::getMapaEnderecoOk(uint16_t, const QStringList&, const QStringList&, const QStringList&,
                                             const QList<uint32_t>&, const QList<double>&, const QList<double>&)
{
}
