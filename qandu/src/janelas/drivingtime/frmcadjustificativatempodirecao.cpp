#include "drivingtime/frmcadjustificativatempodirecao.h"

#include <QMessageBox>
#include <QPushButton>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "drivingtime/frmcadjustificativapopup.h"
#include "ui_frmCadJustificativaTempoDirecao.h"

FrmCadJustificativaTempoDirecao::FrmCadJustificativaTempoDirecao(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmCadJustificativaTempoDirecao), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    connect(conf, &cliConf::getJustificativaTempoDirecaoOk, this,
            &FrmCadJustificativaTempoDirecao::getJustificativaTempoDirecaoOk);
    connect(this, &FrmCadJustificativaTempoDirecao::carregarJustificativas, conf, &cliConf::carregarJustificativas);
}

FrmCadJustificativaTempoDirecao::~FrmCadJustificativaTempoDirecao()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete ui;
}

bool FrmCadJustificativaTempoDirecao::existeJustificativa(const QString& nome) const
{
    for (int i = 0; i < ui->lstJornada->count(); ++i)
        if (ui->lstJornada->item(i)->text() == nome)
            return true;
    return false;
}

void FrmCadJustificativaTempoDirecao::mostra_janela()
{
    emit carregarJustificativas(this);
}

void FrmCadJustificativaTempoDirecao::getJustificativaTempoDirecaoOk(uint16_t ticket)
{
    const stComando pedido = conf->getComando(ticket);
    const QList<stJustificativa> lista = conf->getJustificativas();
    if (pedido.solicitante != this)
        return;
    ui->lstJornada->clear();
    for (const stJustificativa& j : lista) {
        auto* item = new QListWidgetItem(j.descricao);
        item->setData(Qt::UserRole, j.id);
        ui->lstJornada->addItem(item);
    }
    show();
}

bool FrmCadJustificativaTempoDirecao::pedirNome(const QString& inicial, QString* nome)
{
    frmCadJustificativaPopUp dialogo(this);
    dialogo.setNome(inicial);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    *nome = dialogo.getNome();
    return true;
}

void FrmCadJustificativaTempoDirecao::on_btnAdicionar_clicked()
{
    QString nome;
    if (!pedirNome(QString(), &nome))
        return;
    emit atualizaJustificativas(this, 0, nome);
    emit carregarJustificativas(this);
}

void FrmCadJustificativaTempoDirecao::on_btnEditar_clicked()
{
    const QList<QListWidgetItem*> sel = ui->lstJornada->selectedItems();
    if (sel.isEmpty()) {
        QMessageBox::information(this, tr("Editar Notificação"), tr("Favor selecione uma justificativa"),
                                 QMessageBox::Ok);
        return;
    }
    const QString atual = sel.first()->text();
    const int32_t id = sel.first()->data(Qt::UserRole).toInt();
    QString nome;
    if (!pedirNome(atual, &nome))
        return;
    emit atualizaJustificativas(this, id, nome);
    emit carregarJustificativas(this);
}

void FrmCadJustificativaTempoDirecao::on_btnExcluir_clicked()
{
    const QList<QListWidgetItem*> sel = ui->lstJornada->selectedItems();
    if (sel.isEmpty()) {
        QMessageBox::information(this, tr("Excluir Justificativa"), tr("Favor selecione uma justificativa"),
                                 QMessageBox::Ok);
        return;
    }
    const QString nome = sel.first()->text();
    const int32_t id = sel.first()->data(Qt::UserRole).toInt();
    QMessageBox pergunta(QMessageBox::Question, tr("Excluir Justificativa"),
                         tr("Deseja realmente excluir a justificativa, ") + QLatin1Char('"') + nome
                             + QLatin1Char('"') + QLatin1Char('?'),
                         QMessageBox::NoButton, this);
    QPushButton* sim = pergunta.addButton(tr("&Sim"), QMessageBox::YesRole);
    pergunta.addButton(tr("&Não"), QMessageBox::NoRole);
    pergunta.setDefaultButton(sim);
    pergunta.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    pergunta.exec();
    if (pergunta.clickedButton() != sim)
        return;
    emit apagaJustificativas(this, id);
    emit carregarJustificativas(this);
}

void FrmCadJustificativaTempoDirecao::on_btnFechar_clicked()
{
    close();
}
