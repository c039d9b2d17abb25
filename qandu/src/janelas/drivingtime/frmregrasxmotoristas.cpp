#include "drivingtime/frmregrasxmotoristas.h"

#include <QComboBox>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "ui_frmRegrasxMotoristas.h"

frmRegrasxMotoristas::frmRegrasxMotoristas(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmRegrasxMotoristas), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    ui->setupUi(this);
}

frmRegrasxMotoristas::~frmRegrasxMotoristas()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete ui;
}

void frmRegrasxMotoristas::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    hide();
    regrasTempoDirecao.clear();
}

void frmRegrasxMotoristas::show()
{
    emit getGrupoMotoristas(this);
    emit getRegrasTempoDirecao(this);
    carregarGrupos();
    QDialog::show();
}

void frmRegrasxMotoristas::carregarGrupos()
{
    QTableWidget* t = ui->twRegras;
    t->clear();
    t->setColumnCount(2);
    t->setHorizontalHeaderLabels({tr("Grupo de Motoristas"), tr("Regra")});
    t->setColumnWidth(0, 300);
    t->setColumnWidth(1, 200);
    const QList<QStringList> grupos = conf->getGrupoMotorista();
    t->setRowCount(grupos.size());
    for (int i = 0; i < grupos.size(); ++i) {
        t->setItem(i, 0, new QTableWidgetItem(grupos.at(i).value(1)));
        t->setCellWidget(i, 1, new QComboBox);
    }
    t->sortItems(0, Qt::AscendingOrder);
}

void frmRegrasxMotoristas::getRegrasTempoDirecaoOk(uint16_t, QList<stTempoDirecaoRegra>* regras)
{
    regrasTempoDirecao.clear();
    if (regras)
        regrasTempoDirecao = *regras;
}

void frmRegrasxMotoristas::on_btnCancelar_clicked()
{
    reject();
}
