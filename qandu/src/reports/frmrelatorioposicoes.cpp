#include "reports/frmrelatorioposicoes.h"

#include "core/sdebug.h"

#include <QVBoxLayout>

frmRelatorioPosicoes::frmRelatorioPosicoes(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    btnMapa = new QPushButton(tr("&Mapa"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(btnMapa);
}

frmRelatorioPosicoes::~frmRelatorioPosicoes()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmRelatorioPosicoes::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

void frmRelatorioPosicoes::iniciaRelatorioPosicoes(QObject*, uint32_t, const QString&, const QString&, uint16_t)
{
}

void frmRelatorioPosicoes::gerarRelatorioPosicoes()
{
    SDEBUG(1, " %s\n", " > gerarRelatorioPosicoes()");
    ++relatoriosGerados;
}
