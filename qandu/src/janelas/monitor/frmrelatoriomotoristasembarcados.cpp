#include "monitor/frmrelatoriomotoristasembarcados.h"

#include "state/cliconf.h"
#include "core/sdebug.h"

frmRelatorioMotoristasEmbarcados::frmRelatorioMotoristasEmbarcados(QWidget* parent, cliConf* c)
    : QDialog(parent), conf(c)
{
    SDEBUG(1, " %s\n", "frmRelatorioMotoristasEmbarcados()");
    setupUi(this);
    tblwMotoristas->setColumnCount(4);
    const int larguras[] = {50, 250, 150, 500};
    for (int i = 0; i < 4; ++i)
        tblwMotoristas->setColumnWidth(i, larguras[i]);
}

frmRelatorioMotoristasEmbarcados::~frmRelatorioMotoristasEmbarcados() = default;

void frmRelatorioMotoristasEmbarcados::carregarDados(uint32_t veioid, const QList<uint32_t>& ids,
                                                     const QStringList& nomes, const QList<uint32_t>& logins,
                                                     const QStringList& clientes, const QStringList& gerenciadoras,
                                                     char embStatus, QString embDtStatus)
{
    const QStringList cabecalhos{tr("Id"), tr("Nome"), tr("Login"), tr("Embarcado por")};
    const QString placa = conf ? conf->getVeiculo(veioid).getPlaca() : QString();
    lblMotoristas->setText(tr("Motoristas embarcados no ve\u00ed\u00ad" "culo") + QLatin1Char(' ') + placa
                           + QLatin1Char(':'));
    switch (embStatus) {
    case 'P':
        lblStatusEmbarque->setText(tr("Pendente desde %1").arg(embDtStatus));
        break;
    case 'E':
        lblStatusEmbarque->setText(QStringLiteral("<font color='green'>") + tr("Executado em %1").arg(embDtStatus)
                                   + QStringLiteral("</font>"));
        break;
    case 'C':
        lblStatusEmbarque->setText(
            QStringLiteral("<font color='red'>")
            + tr("Falha no embarque/desembarque. Por favor, realize a operação novamente.")
            + QStringLiteral("</font>"));
        break;
    default:
        lblStatusEmbarque->setText(tr("Não há dados disponíveis sobre o status do último embarque"));
        break;
    }
    QTableWidget* t = tblwMotoristas;
    t->clear();
    t->setRowCount(ids.size());
    for (int i = 0; i < ids.size(); ++i) {
        t->setItem(i, 0, new QTableWidgetItem(QString::number(ids.at(i))));
        t->setItem(i, 1, new QTableWidgetItem(nomes.value(i)));
        t->setItem(i, 2, new QTableWidgetItem(QString::number(logins.value(i))));
        if (!clientes.value(i).isEmpty())
            t->setItem(i, 3, new QTableWidgetItem(QStringLiteral("(") + tr("Cliente") + QStringLiteral(") ")
                                                  + clientes.at(i)));
        else if (!gerenciadoras.value(i).isEmpty())
            t->setItem(i, 3, new QTableWidgetItem(QStringLiteral("(") + tr("Gerenciadora") + QStringLiteral(") ")
                                                  + gerenciadoras.at(i)));
    }
    t->setColumnHidden(0, true);
    t->setHorizontalHeaderLabels(cabecalhos);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    showMaximized();
}
