#include "reports/frmprogresso.h"

#include "core/sdebug.h"

frmProgresso::frmProgresso(QWidget* parent, Qt::WindowFlags f, cliConf* c)
    : QProgressDialog(parent, f), nome(QStringLiteral("frmProgresso")), conf(c)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Processo de login"));
    setWindowModality(Qt::WindowModal);
}

frmProgresso::~frmProgresso()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}
