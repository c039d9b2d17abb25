#include "drivers/frmregrasxmotgrupo.h"

#include <QCloseEvent>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "ui_frmRegrasXMotGrupo.h"

frmRegrasXMotGrupo::frmRegrasXMotGrupo(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmRegrasXMotGrupo), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    setWindowTitle(tr("Vinculo de Regras a Grupos"));
    enableDisableButtons();
}

frmRegrasXMotGrupo::~frmRegrasXMotGrupo()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete ui;
}

void frmRegrasXMotGrupo::limpar()
{
    regras.clear();
    carregando = true;
    ui->cbRegras->clear();
    ui->cbRegrasTo->clear();
    carregando = false;
    ui->tbwGruposRegra1->clear();
    ui->tbwGruposRegra2->clear();
    enableDisableButtons();
    hide();
}

void frmRegrasXMotGrupo::show()
{
    emit getRegrasTD(this);
    QDialog::show();
}

void frmRegrasXMotGrupo::getRegrasTDOk(uint16_t ticket, QList<stTempoDirecaoRegra>* recebidas)
{
    // Each filling asks for both group lists: only the rules asked by this window count.
    if (conf->getComando(ticket).solicitante != this)
        return;
    regras.clear();
    if (recebidas != nullptr)
        regras = *recebidas;
    carregarRegras();
}

void frmRegrasXMotGrupo::carregarRegras()
{
    if (carregando)
        return;
    carregando = true;
    ui->cbRegras->clear();
    ui->cbRegrasTo->clear();
    ui->cbRegras->addItem(tr("Todos"), QStringLiteral("-1"));
    ui->cbRegrasTo->addItem(tr("Todos"), QStringLiteral("-1"));
    for (const stTempoDirecaoRegra& r : regras) {
        ui->cbRegras->addItem(r.nome, r.id);
        ui->cbRegrasTo->addItem(r.nome, r.id);
    }
    carregando = false;
}

int32_t frmRegrasXMotGrupo::regraEsquerda() const
{
    return ui->cbRegras->currentData().toInt();
}

int32_t frmRegrasXMotGrupo::regraDireita() const
{
    return ui->cbRegrasTo->currentData().toInt();
}

void frmRegrasXMotGrupo::on_cbRegras_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    emit carregarGrupoVeiculosRegra1(this, regraEsquerda());
    enableDisableButtons();
}

void frmRegrasXMotGrupo::on_cbRegrasTo_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    emit carregarGrupoVeiculosRegra2(this, regraDireita());
    enableDisableButtons();
}

void frmRegrasXMotGrupo::carregarGrupoRegra1Ok(uint16_t ticket, QList<QStringList> lstGruposVeiculos)
{
    ui->tbwGruposRegra1->clear();
    if (conf->getComando(ticket).solicitante != this)
        return;
    for (const QStringList& g : lstGruposVeiculos) {
        auto* item = new QListWidgetItem(g.value(1));
        item->setData(Qt::UserRole, g.value(0));
        ui->tbwGruposRegra1->addItem(item);
    }
    ui->tbwGruposRegra1->setCurrentRow(0);
    ui->tbwGruposRegra1->clearSelection();
}

void frmRegrasXMotGrupo::carregarGrupoRegra2Ok(uint16_t ticket, QList<QStringList> lstGruposVeiculos)
{
    ui->tbwGruposRegra2->clear();
    if (conf->getComando(ticket).solicitante != this)
        return;
    for (const QStringList& g : lstGruposVeiculos) {
        auto* item = new QListWidgetItem(g.value(1));
        item->setData(Qt::UserRole, g.value(0));
        ui->tbwGruposRegra2->addItem(item);
    }
    ui->tbwGruposRegra2->clearSelection();
}

void frmRegrasXMotGrupo::enableDisableButtons()
{
    const int32_t l = regraEsquerda();
    const int32_t r = regraDireita();
    const bool vazio = ui->cbRegras->count() == 0 || ui->cbRegrasTo->count() == 0;
    ui->btnVincularSubstituindo->setEnabled(!vazio && l != -1 && l != r);
    ui->btnVincularAdicionando->setEnabled(!vazio && r != -1 && l != r);
}

void frmRegrasXMotGrupo::on_btnVincularAdicionando_clicked()
{
    const int32_t alvo = regraDireita();
    for (QListWidgetItem* item : ui->tbwGruposRegra1->selectedItems())
        emit insertGrupoRegra(this, alvo, item->data(Qt::UserRole).toInt());
}

void frmRegrasXMotGrupo::on_btnVincularSubstituindo_clicked()
{
    const int32_t alvo = regraEsquerda();
    for (QListWidgetItem* item : ui->tbwGruposRegra2->selectedItems())
        emit insertGrupoRegra(this, alvo, item->data(Qt::UserRole).toInt());
}

void frmRegrasXMotGrupo::insertGrupoRegraOk(uint16_t nrTicket)
{
    if (conf->getComando(nrTicket).solicitante != this)
        return;
    emit carregarGrupoVeiculosRegra1(this, regraEsquerda());
    emit carregarGrupoVeiculosRegra2(this, regraDireita());
}

void frmRegrasXMotGrupo::closeEvent(QCloseEvent* e)
{
    emit killChild(0);
    e->accept();
}
