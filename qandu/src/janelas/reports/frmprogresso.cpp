#include "reports/frmprogresso.h"

#include <QProgressBar>

#include "core/sdebug.h"

frmProgresso::frmProgresso(QWidget* parent, Qt::WindowFlags f, cliConf* c)
    : QProgressDialog(parent, f), barra(new QProgressBar(this)), nome(QStringLiteral("frmProgresso")), conf(c)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setBar(barra);
    setWindowTitle(tr("Processo de login"));
    setWindowModality(Qt::WindowModal);
}

void frmProgresso::avancar(int valor)
{
    barra->setValue(valor);
}

frmProgresso::~frmProgresso()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}
