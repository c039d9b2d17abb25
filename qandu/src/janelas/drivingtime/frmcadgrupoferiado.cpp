#include "drivingtime/frmcadgrupoferiado.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>

#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "drivingtime/frmcadferiados.h"
#include "drivingtime/gravacoeslista.h"
#include "ui_frmCadGrupoFeriado.h"

namespace {

// Saves and deletes of a holiday table in flight.
const QString TIPO_GRUPO_FERIADO = QStringLiteral("grupoFeriado");

} // namespace

frmCadGrupoFeriado::frmCadGrupoFeriado(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmCadGrupoFeriado), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    setWindowTitle(tr("Tabelas de Feriados"));
    gravacoes = new gravacoesLista(conf, this, TIPO_GRUPO_FERIADO);
    connect(gravacoes, &gravacoesLista::mudou, this, &frmCadGrupoFeriado::atualizarBotoes);
    connect(gravacoes, &gravacoesLista::aceita, this, [this](uint32_t, uint16_t ticket) { edicoes.remove(ticket); });
    connect(gravacoes, &gravacoesLista::naoGravada, this, &frmCadGrupoFeriado::naoGravada);
    connect(ui->twGrupos, &QTableWidget::currentItemChanged, this, &frmCadGrupoFeriado::atualizarBotoes);
}

void frmCadGrupoFeriado::atualizarBotoes()
{
    // The table whose save is unanswered, or not refilled yet, waits.
    const QTableWidgetItem* item = ui->twGrupos->currentItem();
    for (QWidget* b : {static_cast<QWidget*>(ui->btnEditar), static_cast<QWidget*>(ui->btnExcluir)}) {
        if (item)
            gravacoes->ajustar(b, true, uint32_t(item->data(Qt::UserRole).toInt()));
        else
            b->setEnabled(true);
    }
}

void frmCadGrupoFeriado::naoGravada(uint32_t, uint16_t ticket, int resultado)
{
    if (!edicoes.contains(ticket))
        return;
    const Edicao e = edicoes.take(ticket);
    if (resultado == gravacoesPendentes::Perdida) {
        // What the service holds is not known: the tables are asked again.
        emit getGruposFeriados(this);
        gravacoes->recarregar([this] { emit getFeriados(this); });
    }
    // After the receive pass (and the refusal's box), the editor again with what was typed.
    filaCaixas::janelaDepois(this, [this, e] { editarTabela(e.acao, e.id, e.nome, &e.feriados); });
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
    // Its change is not in the cache yet.
    if (editar && gravacoes->aguardando(uint32_t(id)))
        return;
    editarTabela(editar ? 2 : 1, id, editar ? grupos.value(id) : QString(), nullptr);
}

void frmCadGrupoFeriado::editarTabela(int acao, int id, const QString& nome, const QList<stFeriado>* feriados)
{
    auto* editor = new frmCadFeriados(this, conf, id, nome);
    if (feriados)
        editor->mostrarFeriados(*feriados);
    connect(this, &frmCadGrupoFeriado::closeChild, editor, &QDialog::done);
    if (editor->exec() == QDialog::Accepted) {
        const int ticket = gravacoes->gravar(uint32_t(id), [this, editor, acao, id] {
            emit insereAtualizaGrupoFeriado(this, acao, id, editor->getNome(), editor->getFeriados());
        });
        if (ticket >= 0)
            edicoes.insert(uint16_t(ticket), {acao, id, editor->getNome(), *editor->getFeriados()});
    }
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
    if (gravacoes->aguardando(uint32_t(id)))
        return;
    QMessageBox caixa(QMessageBox::Question, tr("Excluir"),
                      tr("Deseja excluir a Tabela de Feriados \"%1\"?").arg(item->text()), QMessageBox::NoButton, this);
    QPushButton* sim = caixa.addButton(tr("&Sim"), QMessageBox::YesRole);
    caixa.addButton(tr("&Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(sim);
    caixa.exec();
    if (caixa.clickedButton() == sim)
        gravacoes->gravar(
            uint32_t(id), [this, id] { emit insereAtualizaGrupoFeriado(this, 3, id, QString(), nullptr); }, true);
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
        gravacoes->recarregar([this] { emit getFeriados(this); });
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
