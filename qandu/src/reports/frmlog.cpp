#include "reports/frmlog.h"

#include "core/sdebug.h"

frmLog::frmLog(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmLog::~frmLog()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmLog::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// answers
void frmLog::getLoginsOk(uint16_t) {}
void frmLog::getAcaoEmbarcadaQb900Ok(uint16_t) {}
void frmLog::reportOk(uint16_t, tcpClient*) {}
