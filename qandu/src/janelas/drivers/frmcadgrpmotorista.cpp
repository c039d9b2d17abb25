#include "drivers/frmcadgrpmotorista.h"

#include <QMessageBox>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "drivers/frmcadgrupoedit.h"

namespace {

// The group's stored name, apart from the row's text.
constexpr int PAPEL_NOME = Qt::UserRole + 1;

} // namespace

frmCadGrpMotorista::frmCadGrpMotorista(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmCadGrpMotorista), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    ui->lstwGrupos->clear();
    connect(ui->btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

frmCadGrpMotorista::~frmCadGrpMotorista()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete ui;
}

void frmCadGrpMotorista::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    ui->lstwGrupos->clear();
    idEscolhido = 0;
    nomeEscolhido.clear();
}

void frmCadGrpMotorista::show()
{
    ui->lstwGrupos->clear();
    emit getGrupoMotoristas(this);
    QDialog::show();
}

void frmCadGrpMotorista::recarregarGrupos()
{
    ui->lstwGrupos->clear();
    emit getGrupoMotoristas(this);
}

void frmCadGrpMotorista::getListaGrpMotoristas(uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    getListaGrpMotoristas(conf->getGrupoMotorista(), 0);
}

// Any window's request refreshes the list; the operator's current group stays current.
void frmCadGrpMotorista::getListaGrpMotoristas(QList<QStringList> lstGrupos, uint16_t nrTicket)
{
    Q_UNUSED(nrTicket);
    const QListWidgetItem* atual = ui->lstwGrupos->currentItem();
    const QString idAtual = atual ? atual->data(Qt::UserRole).toString() : QString();
    ui->lstwGrupos->clear();
    for (int i = 1; i < lstGrupos.size(); ++i) {
        auto* item = new QListWidgetItem(lstGrupos.at(i).value(1));
        item->setData(Qt::UserRole, lstGrupos.at(i).value(0));
        item->setData(PAPEL_NOME, lstGrupos.at(i).value(1));
        ui->lstwGrupos->addItem(item);
        if (!idAtual.isEmpty() && lstGrupos.at(i).value(0) == idAtual)
            ui->lstwGrupos->setCurrentItem(item);
    }
}

void frmCadGrpMotorista::on_btnAdicionar_clicked()
{
    frmCadGrupoEdit edicao(this, conf, 0, QString(), QStringLiteral("novo"));
    edicao.exec();
    recarregarGrupos();
}

void frmCadGrpMotorista::on_btnEditar_clicked()
{
    if (ui->lstwGrupos->currentRow() == -1) {
        QMessageBox::critical(nullptr, tr("Grupo não selecionado"), tr("Grupo deve ser informado para edição!"));
        return;
    }
    editExcGrupo(QStringLiteral("editar"));
}

void frmCadGrpMotorista::on_btnExcluir_clicked()
{
    if (ui->lstwGrupos->currentRow() == -1) {
        QMessageBox::critical(nullptr, tr("Grupo não selecionado"), tr("Grupo deve ser informado para Exclusão!"));
        return;
    }
    editExcGrupo(QStringLiteral("excluir"));
}

void frmCadGrpMotorista::editExcGrupo(QString tipo)
{
    QListWidgetItem* item = ui->lstwGrupos->currentItem();
    if (!item)
        return;
    idEscolhido = item->data(Qt::UserRole).toUInt();
    // The group's name as its record holds it, whatever the row shows.
    nomeEscolhido = item->data(PAPEL_NOME).toString();
    frmCadGrupoEdit edicao(this, conf, idEscolhido, nomeEscolhido, tipo);
    edicao.exec();
    recarregarGrupos();
}
