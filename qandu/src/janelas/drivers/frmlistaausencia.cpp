#include "drivers/frmlistaausencia.h"

#include <QLocale>
#include <QMessageBox>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "drivers/frmcadausencia.h"
#include "ui_frmListaAusencia.h"

frmListaAusencia::frmListaAusencia(QWidget* parent, int32_t idMotorista, const QDate& inicio, const QDate& fim,
                                   const QString& nomeMotorista, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmListaAusencia), conf(conf), idMotorista(idMotorista), inicio(inicio), fim(fim)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    const QLocale local = QLocale::system();
    ui->lbTitulo->setText(nomeMotorista + tr(" de ") + local.toString(inicio, QLocale::ShortFormat) + tr(" até ")
                          + local.toString(fim, QLocale::ShortFormat));
    connect(conf, &cliConf::getAusenciaOk, this, &frmListaAusencia::getAusenciaOk);
    connect(this, &frmListaAusencia::getAusencias, conf, &cliConf::getAusencias);
    carregarAusencias();
}

frmListaAusencia::~frmListaAusencia()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete ui;
}

void frmListaAusencia::carregarAusencias()
{
    emit getAusencias(this, idMotorista, inicio, fim);
}

void frmListaAusencia::getAusenciaOk(uint16_t ticket, QList<stAusencia> lista)
{
    // Another window's list could lead to a change of another driver's absence.
    if (conf->getComando(ticket).solicitante != this)
        return;
    QTableWidget* t = ui->lstAusencia;
    t->clearContents();
    while (t->rowCount() > 0)
        t->removeRow(0);
    ausenciasPorLinha.clear();
    const QString formato = QStringLiteral("dd/MM/yyyy");
    for (int r = 0; r < lista.size(); ++r) {
        const stAusencia& a = lista.at(r);
        t->insertRow(r);
        const QString textos[] = {a.justificativa, a.inicio.toString(formato), a.fim.toString(formato)};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            item->setData(Qt::UserRole, c < 2 ? r : a.id);
            t->setItem(r, c, item);
        }
        ausenciasPorLinha.insert(r, a);
    }
}

void frmListaAusencia::on_btnAdicionar_clicked()
{
    auto* form = new frmCadAusencia(this, conf, 0, QString(), 1, idMotorista, inicio, fim);
    form->exec();
    carregarAusencias();
}

void frmListaAusencia::editar(int16_t modo)
{
    const QList<QTableWidgetItem*> sel = ui->lstAusencia->selectedItems();
    int linha = -1;
    for (const QTableWidgetItem* i : sel)
        if (linha < 0 || i->row() < linha)
            linha = i->row();
    const auto it = ausenciasPorLinha.constFind(linha);
    if (it == ausenciasPorLinha.constEnd()) {
        QMessageBox::information(this, modo == 2 ? tr("Editar Ausência") : tr("Excluir Ausencia"),
                                 tr("Favor selecione uma ausência"), QMessageBox::Ok);
        return;
    }
    const stAusencia a = it.value();
    auto* form = new frmCadAusencia(this, conf, a.id, a.justificativa, modo, idMotorista, a.inicio, a.fim);
    form->exec();
    carregarAusencias();
}

void frmListaAusencia::on_btnEditar_clicked()
{
    editar(2);
}

void frmListaAusencia::on_btnExcluir_clicked()
{
    editar(3);
}

void frmListaAusencia::on_btnFechar_clicked()
{
    reject();
}

void frmListaAusencia::on_lstAusencia_itemClicked(QTableWidgetItem*) {}
