#include "drivingtime/frmcadgrupoferiado.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>

#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "drivingtime/frmcadferiados.h"
#include "ui_frmCadGrupoFeriado.h"

frmCadGrupoFeriado::frmCadGrupoFeriado(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmCadGrupoFeriado), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    setWindowTitle(tr("Tabelas de Feriados"));
}

frmCadGrupoFeriado::~frmCadGrupoFeriado()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete ui;
}

void frmCadGrupoFeriado::show()
{
    emit getGruposFeriados(this);
    emit getFeriados(this);
    QDialog::show();
}

void frmCadGrupoFeriado::getFeriadosOK(uint16_t ticket)
{
    Q_UNUSED(ticket);
    carregarGrupos();
}

void frmCadGrupoFeriado::carregarGrupos()
{
    grupos = conf->getMapGruposFeriado();
    QTableWidget* t = ui->twGrupos;
    t->clear();
    t->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Tabela de Feriados")));
    t->setRowCount(grupos.size());
    int linha = 0;
    for (auto it = grupos.constBegin(); it != grupos.constEnd(); ++it, ++linha) {
        auto* item = new QTableWidgetItem(it.value());
        item->setData(Qt::UserRole, it.key());
        t->setItem(linha, 0, item);
    }
    t->sortItems(0, Qt::AscendingOrder);
}

void frmCadGrupoFeriado::abrirTabela(bool editar)
{
    QTableWidgetItem* item = ui->twGrupos->currentItem();
    if (editar && !item)
        return;
    const int id = editar ? item->data(Qt::UserRole).toInt() : 0;
    const QString nome = editar ? grupos.value(id) : QString();
    auto* editor = new frmCadFeriados(this, conf, id, nome);
    connect(this, &frmCadGrupoFeriado::closeChild, editor, &QDialog::done);
    if (editor->exec() == QDialog::Accepted)
        emit insereAtualizaGrupoFeriado(this, editar ? 2 : 1, id, editor->getNome(), editor->getFeriados());
    disconnect(this, &frmCadGrupoFeriado::closeChild, editor, &QDialog::done);
    delete editor;
}

void frmCadGrupoFeriado::on_btnAdicionar_clicked()
{
    abrirTabela(false);
}

void frmCadGrupoFeriado::on_btnEditar_clicked()
{
    abrirTabela(true);
}

void frmCadGrupoFeriado::on_twGrupos_doubleClicked(QModelIndex index)
{
    Q_UNUSED(index);
    abrirTabela(true);
}

void frmCadGrupoFeriado::on_btnExcluir_clicked()
{
    QTableWidgetItem* item = ui->twGrupos->currentItem();
    if (!item)
        return;
    // Taken before the box: an answer may refill the table while it is open.
    const int id = item->data(Qt::UserRole).toInt();
    QMessageBox caixa(QMessageBox::Question, tr("Excluir"),
                      tr("Deseja excluir a Tabela de Feriados \"%1\"?").arg(item->text()), QMessageBox::NoButton, this);
    QPushButton* sim = caixa.addButton(tr("&Sim"), QMessageBox::YesRole);
    caixa.addButton(tr("&Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(sim);
    caixa.exec();
    if (caixa.clickedButton() == sim)
        emit insereAtualizaGrupoFeriado(this, 3, id, QString(), nullptr);
}

void frmCadGrupoFeriado::insereAtualizaGrupoFeriadoOK(uint16_t nrTicket)
{
    const stComando comando = conf->getComando(nrTicket);
    if (comando.solicitante != this)
        return;
    const int acao = comando.dados.toInt();
    const QString texto = acao == 3 ? tr("Tabela de Feriados \"Excluí\u00ad"
                                         "da\" com Sucesso!")
                                    : tr("Tabela de Feriados \"Salva\" com Sucesso!");
    // After the answer's receive pass; the tables are asked again once the box is closed.
    const QString titulo = tr("OK");
    filaCaixas::depois(this, [this, titulo, texto] {
        QMessageBox::information(this, titulo, texto, QMessageBox::Ok);
        emit getGruposFeriados(this);
        emit getFeriados(this);
    });
}

void frmCadGrupoFeriado::on_btnFechar_clicked()
{
    reject();
}

void frmCadGrupoFeriado::closeEvent(QCloseEvent* evento)
{
    emit closeChild(0);
    evento->accept();
}
