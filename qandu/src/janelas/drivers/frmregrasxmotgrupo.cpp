#include "drivers/frmregrasxmotgrupo.h"

#include <QCloseEvent>

#include "state/cliconf.h"
#include "state/gravacoespendentes.h"
#include "core/sdebug.h"
#include "ui_frmRegrasXMotGrupo.h"

frmRegrasXMotGrupo::frmRegrasXMotGrupo(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmRegrasXMotGrupo), conf(conf), grupos1(conf, this), grupos2(conf, this)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    setWindowTitle(tr("Vinculo de Regras a Grupos"));
    grupos1.bloquear({ui->tbwGruposRegra1});
    grupos2.bloquear({ui->tbwGruposRegra2});
    enableDisableButtons();
    // A group the service deleted leaves both lists: it is linked to no rule more.
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, [this](const QString& tipo, uint32_t id) {
        if (tipo != QLatin1String("grupoMotorista"))
            return;
        const QString texto = QString::number(id);
        for (QListWidget* lista : {ui->tbwGruposRegra1, ui->tbwGruposRegra2})
            for (int i = lista->count() - 1; i >= 0; --i)
                if (lista->item(i)->data(Qt::UserRole).toString() == texto)
                    delete lista->takeItem(i);
    });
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
    grupos1.esquecer();
    grupos2.esquecer();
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

void frmRegrasXMotGrupo::pedirGrupos1()
{
    const int32_t regra = regraEsquerda();
    grupos1.pedir(uint32_t(regra), [this, regra] { emit carregarGrupoVeiculosRegra1(this, regra); });
}

void frmRegrasXMotGrupo::pedirGrupos2()
{
    const int32_t regra = regraDireita();
    grupos2.pedir(uint32_t(regra), [this, regra] { emit carregarGrupoVeiculosRegra2(this, regra); });
}

// A rule newly chosen shows nothing of the one before while its groups are awaited.
void frmRegrasXMotGrupo::on_cbRegras_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    ui->tbwGruposRegra1->clear();
    pedirGrupos1();
    enableDisableButtons();
}

void frmRegrasXMotGrupo::on_cbRegrasTo_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    ui->tbwGruposRegra2->clear();
    pedirGrupos2();
    enableDisableButtons();
}

void frmRegrasXMotGrupo::carregarGrupoRegra1Ok(uint16_t ticket, QList<QStringList> lstGruposVeiculos)
{
    // Only the answer to the last request, while its rule is still the one chosen.
    if (!grupos1.resposta(ticket, uint32_t(regraEsquerda())))
        return;
    ui->tbwGruposRegra1->clear();
    for (const QStringList& g : lstGruposVeiculos) {
        auto* item = new QListWidgetItem(g.value(1));
        item->setData(Qt::UserRole, g.value(0));
        ui->tbwGruposRegra1->addItem(item);
    }
    ui->tbwGruposRegra1->setCurrentRow(0);
    ui->tbwGruposRegra1->clearSelection();
    enableDisableButtons();
}

void frmRegrasXMotGrupo::carregarGrupoRegra2Ok(uint16_t ticket, QList<QStringList> lstGruposVeiculos)
{
    if (!grupos2.resposta(ticket, uint32_t(regraDireita())))
        return;
    ui->tbwGruposRegra2->clear();
    for (const QStringList& g : lstGruposVeiculos) {
        auto* item = new QListWidgetItem(g.value(1));
        item->setData(Qt::UserRole, g.value(0));
        ui->tbwGruposRegra2->addItem(item);
    }
    ui->tbwGruposRegra2->clearSelection();
    enableDisableButtons();
}

void frmRegrasXMotGrupo::enableDisableButtons()
{
    const int32_t l = regraEsquerda();
    const int32_t r = regraDireita();
    const bool vazio = ui->cbRegras->count() == 0 || ui->cbRegrasTo->count() == 0;
    // Each button links the groups a list shows: not while that list waits for its rule's.
    ui->btnVincularSubstituindo->setEnabled(!vazio && l != -1 && l != r && !grupos2.pendente());
    ui->btnVincularAdicionando->setEnabled(!vazio && r != -1 && l != r && !grupos1.pendente());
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
    pedirGrupos1();
    pedirGrupos2();
    enableDisableButtons();
}

void frmRegrasXMotGrupo::closeEvent(QCloseEvent* e)
{
    emit killChild(0);
    e->accept();
}
