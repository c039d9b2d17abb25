#include "drivers/frmcadausencia.h"

#include "core/sdebug.h"

frmCadAusencia::frmCadAusencia(QWidget* parent, cliConf* conf, uint32_t /*ausoid*/, const QString& /*motorista*/, uint32_t /*motoid*/, uint32_t /*justificativa*/, uint32_t /*tipo*/, const QDate& /*inicio*/, const QDate& /*fim*/)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmCadAusencia::~frmCadAusencia()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadAusencia::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}
