#include "drivers/frmassociarmotoristasgrupos.h"

#include "state/cliconf.h"
#include "state/gravacoespendentes.h"
#include "core/sdebug.h"
#include "widgets/selecaovisivel.h"

frmassociarmotoristasgrupos::frmassociarmotoristasgrupos(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmassociarmotoristasgrupos), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    // A driver the service deleted leaves both lists: it is moved between groups no more.
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, [this](const QString& tipo, uint32_t id) {
        if (tipo != QLatin1String("motorista"))
            return;
        const QString texto = QString::number(id);
        for (QList<QStringList>* l : {&motoristas, &vinculos})
            for (int i = l->size() - 1; i >= 0; --i)
                if (l->at(i).value(0) == texto)
                    l->removeAt(i);
        for (QListWidget* lista : {ui->listWidget_2, ui->listWidget})
            for (int i = lista->count() - 1; i >= 0; --i)
                if (lista->item(i)->data(Qt::UserRole).toString() == texto)
                    delete lista->takeItem(i);
    });
}

frmassociarmotoristasgrupos::~frmassociarmotoristasgrupos()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete ui;
}

int frmassociarmotoristasgrupos::exec()
{
    emit getGrupoMotoristas(this);
    emit getListaMotoristas(this);
    emit getDadosMotoristas(this);
    return QDialog::exec();
}

void frmassociarmotoristasgrupos::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    ui->comboBox->clear();
    ui->comboBox_3->clear();
    ui->listWidget->clear();
    ui->listWidget_2->clear();
}

void frmassociarmotoristasgrupos::getListaMotoristasOk(QList<QStringList> lstMotoristas, uint16_t nrTicket)
{
    if (conf->getComando(nrTicket).solicitante != this)
        return;
    motoristas = lstMotoristas;
    QList<QStringList> grupos = conf->getGrupoMotorista();
    for (QComboBox* escolha : {ui->comboBox, ui->comboBox_3}) {
        escolha->blockSignals(true);
        escolha->clear();
        escolha->addItem(tr("Todos"), QStringLiteral("-1"));
        escolha->addItem(tr("Sem Grupo"), QStringLiteral("0"));
        for (int i = 1; i < grupos.size(); ++i)
            escolha->addItem(grupos.at(i).value(1).split(QStringLiteral(" - ")).last(), grupos.at(i).value(0));
        escolha->blockSignals(false);
    }
    ui->pushButton->setEnabled(false);
    ui->pushButton_2->setEnabled(false);
}

void frmassociarmotoristasgrupos::getDadosMotoristasOk(uint16_t nrTicket, QList<QStringList> lstRetorno)
{
    Q_UNUSED(nrTicket);
    vinculos = lstRetorno;
    ui->listWidget_2->clear();
    ui->listWidget->clear();
    for (const QStringList& v : vinculos) {
        QString nome = tr("Sem nome");
        for (const QStringList& m : motoristas)
            if (m.value(0) == v.value(0))
                nome = m.value(1);
        for (QListWidget* lista : {ui->listWidget_2, ui->listWidget}) {
            auto* item = new QListWidgetItem(nome);
            item->setData(Qt::UserRole, v.value(0));
            lista->addItem(item);
        }
    }
}

void frmassociarmotoristasgrupos::habilitarSetas()
{
    const QString l = ui->comboBox->currentData().toString();
    const QString r = ui->comboBox_3->currentData().toString();
    ui->pushButton->setEnabled(l != r && l != QLatin1String("-1"));
    ui->pushButton_2->setEnabled(l != r && r != QLatin1String("-1"));
}

void frmassociarmotoristasgrupos::filtrar(QComboBox* escolha, QListWidget* lista)
{
    lista->clearSelection();
    const QString g = escolha->currentData().toString();
    habilitarSetas();
    for (int i = 0; i < lista->count(); ++i) {
        QListWidgetItem* item = lista->item(i);
        if (g == QLatin1String("-1")) {
            item->setHidden(false);
            continue;
        }
        const QString id = item->data(Qt::UserRole).toString();
        for (const QStringList& v : vinculos)
            if (v.value(0) == id)
                item->setHidden(v.value(1) != g);
    }
    selecaovisivel::soltarOcultas(lista);
}

void frmassociarmotoristasgrupos::on_comboBox_currentIndexChanged(int index)
{
    Q_UNUSED(index);
    filtrar(ui->comboBox, ui->listWidget_2);
}

void frmassociarmotoristasgrupos::on_comboBox_3_currentIndexChanged(int index)
{
    Q_UNUSED(index);
    filtrar(ui->comboBox_3, ui->listWidget);
}

void frmassociarmotoristasgrupos::mover(QListWidget* origem, QComboBox* destino)
{
    int alvo = destino->currentData().toInt();
    if (alvo == -1)
        alvo = 0;
    for (QListWidgetItem* item : origem->selectedItems()) {
        // Only the drivers the group chooser shows.
        if (item->isHidden())
            continue;
        const uint32_t motooid = item->data(Qt::UserRole).toUInt();
        uint32_t atual = 0;
        for (const QStringList& v : vinculos) {
            if (v.value(0).toUInt() == motooid) {
                atual = v.value(1).toUInt();
                break;
            }
        }
        if (atual != uint32_t(alvo))
            emit setGrupoMotorista(this, motooid, atual, uint32_t(alvo));
    }
}

void frmassociarmotoristasgrupos::on_pushButton_2_clicked()
{
    mover(ui->listWidget_2, ui->comboBox_3);
}

void frmassociarmotoristasgrupos::on_pushButton_clicked()
{
    mover(ui->listWidget, ui->comboBox);
}

void frmassociarmotoristasgrupos::setGrupoMotoristaOk(uint16_t nrTicket, uint32_t motooid, uint32_t mogroid)
{
    Q_UNUSED(nrTicket);
    for (QStringList& v : vinculos) {
        if (v.value(0).toUInt() == motooid) {
            while (v.size() < 2)
                v << QString();
            v[1] = QString::number(mogroid);
            break;
        }
    }
    filtrar(ui->comboBox, ui->listWidget_2);
    filtrar(ui->comboBox_3, ui->listWidget);
}
