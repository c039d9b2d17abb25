#include "reports/frmprogresso.h"

#include "core/sdebug.h"

frmProgresso::frmProgresso(QWidget* parent, cliConf* c) : QProgressDialog(parent), conf(c)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Login"));
    setLabelText(tr("Efetuando login no sistema"));
    setCancelButtonText(tr("&Cancelar"));
    setMinimumDuration(0);
    setAutoReset(false);
    setAutoClose(false);
    setRange(0, 7);
    setValue(0);
}

frmProgresso::~frmProgresso()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}
