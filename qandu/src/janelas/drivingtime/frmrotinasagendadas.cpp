#include "drivingtime/frmrotinasagendadas.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>

#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "drivingtime/frmeditarrotinatd.h"
#include "drivingtime/gravacoeslista.h"
#include "ui_frmRotinasAgendadas.h"

namespace {

// Saves and deletes of a scheduled routine in flight.
const QString TIPO_ROTINA = QStringLiteral("rotinaAgendada");

enum { COL_CLIENTE, COL_GRUPO, COL_PERIODO, COL_NOME, N_COLUNAS };

} // namespace

frmRotinasAgendadas::frmRotinasAgendadas(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf), ui(new Ui::frmRotinasAgendadas)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    gravacoes = new gravacoesLista(conf, this, TIPO_ROTINA);
    connect(gravacoes, &gravacoesLista::mudou, this, &frmRotinasAgendadas::atualizarBotoes);
    connect(gravacoes, &gravacoesLista::aceita, this, [this](uint32_t, uint16_t ticket) { edicoes.remove(ticket); });
    connect(gravacoes, &gravacoesLista::naoGravada, this, &frmRotinasAgendadas::naoGravada);
    connect(ui->twRotinas, &QTableWidget::currentItemChanged, this, &frmRotinasAgendadas::atualizarBotoes);
}

void frmRotinasAgendadas::atualizarBotoes()
{
    // The routine whose save is unanswered, or not listed again yet, waits.
    stRotinaAgendada rotina;
    const bool escolhida = rotinaAtual(&rotina);
    for (QWidget* b : {static_cast<QWidget*>(ui->btnEditar), static_cast<QWidget*>(ui->btnExcluir)}) {
        if (escolhida)
            gravacoes->ajustar(b, true, rotina.id);
        else
            b->setEnabled(true);
    }
}

void frmRotinasAgendadas::gravar(int acao, const stRotinaAgendada& rotina)
{
    stRotinaAgendada enviada = rotina;
    const int ticket = gravacoes->gravar(
        rotina.id, [this, acao, &enviada] { emit inserirAtualizaRotinaAgendada(this, acao, &enviada); });
    if (ticket >= 0)
        edicoes.insert(uint16_t(ticket), qMakePair(acao, rotina));
}

void frmRotinasAgendadas::naoGravada(uint32_t, uint16_t ticket, int resultado)
{
    if (!edicoes.contains(ticket))
        return;
    const QPair<int, stRotinaAgendada> e = edicoes.take(ticket);
    // What the service holds is not known after a lost save: the list is asked again.
    if (resultado == gravacoesPendentes::Perdida)
        gravacoes->recarregar([this] { emit getRotinasAgendadasTD(this); });
    // After the receive pass (and the refusal's box), the editor again with what was typed.
    filaCaixas::janelaDepois(this, [this, e] {
        stRotinaAgendada rotina = e.second;
        if (editar(&rotina))
            gravar(e.first, rotina);
    });
}

frmRotinasAgendadas::~frmRotinasAgendadas()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete ui;
}

stRotinaAgendada frmRotinasAgendadas::novaRotina()
{
    stRotinaAgendada r;
    r.diaInicial = -1;
    r.diaFinal = -1;
    r.diaProcessamento = -1;
    const int32_t jornada[7] = {31680, 31680, 31680, 31680, 31680, 0, -1};
    std::copy(jornada, jornada + 7, r.jornadaSemanal);
    return r;
}

void frmRotinasAgendadas::show()
{
    emit getGrupoMotoristas(this);
    emit getGruposFeriados(this);
    emit getRotinasAgendadasTD(this);
    QDialog::show();
}

void frmRotinasAgendadas::getRotinasAgendadasTDok(uint16_t ticket, QList<stRotinaAgendada>* lista)
{
    Q_UNUSED(ticket);
    listaRotinas.clear();
    if (lista)
        listaRotinas = *lista;
    carregarTabela();
}

void frmRotinasAgendadas::carregarTabela()
{
    QTableWidget* t = ui->twRotinas;
    t->clear();
    t->setHorizontalHeaderItem(COL_CLIENTE, new QTableWidgetItem(tr("Cliente")));
    t->setHorizontalHeaderItem(COL_GRUPO, new QTableWidgetItem(tr("Grupo de Motoristas")));
    t->setHorizontalHeaderItem(COL_PERIODO, new QTableWidgetItem(tr("Perí\u00ad"
                                                                     "odo")));
    t->setHorizontalHeaderItem(COL_NOME, new QTableWidgetItem(tr("Nome Agendamento")));
    t->setRowCount(listaRotinas.size());
    for (int i = 0; i < listaRotinas.size(); ++i) {
        const stRotinaAgendada& r = listaRotinas.at(i);
        t->setItem(i, COL_CLIENTE, new QTableWidgetItem(conf->getCliente(uint32_t(r.cliente)).getClinome()));
        const QString grupo = r.grupoMotoristas > 0 ? conf->getNomeGrupoMotorista(r.grupoMotoristas, 0)
                                                    : tr("Todos os Motoristas");
        auto* itemGrupo = new QTableWidgetItem(grupo);
        itemGrupo->setData(Qt::UserRole, r.grupoMotoristas);
        itemGrupo->setToolTip(grupo);
        t->setItem(i, COL_GRUPO, itemGrupo);
        t->setItem(i, COL_PERIODO,
                   new QTableWidgetItem(tr("De %1 até %2")
                                            .arg(r.diaInicial, 2, 10, QLatin1Char('0'))
                                            .arg(r.diaFinal, 2, 10, QLatin1Char('0'))));
        auto* itemNome = new QTableWidgetItem(r.nome);
        itemNome->setData(Qt::UserRole, i);
        itemNome->setToolTip(r.nome);
        t->setItem(i, COL_NOME, itemNome);
    }
    // Stable sorts, the last one the main key.
    for (int coluna : {COL_NOME, COL_PERIODO, COL_CLIENTE, COL_GRUPO})
        t->sortItems(coluna, Qt::AscendingOrder);
    for (int coluna = 0; coluna < N_COLUNAS; ++coluna)
        t->horizontalHeader()->setSectionResizeMode(coluna, QHeaderView::Stretch);
    if (!conf->isLoginGerenciadora())
        t->hideColumn(COL_CLIENTE);
}

bool frmRotinasAgendadas::rotinaAtual(stRotinaAgendada* rotina) const
{
    const int linha = ui->twRotinas->currentRow();
    QTableWidgetItem* item = linha >= 0 ? ui->twRotinas->item(linha, COL_NOME) : nullptr;
    if (!item)
        return false;
    const int indice = item->data(Qt::UserRole).toInt();
    if (indice < 0 || indice >= listaRotinas.size())
        return false;
    *rotina = listaRotinas.at(indice);
    return true;
}

bool frmRotinasAgendadas::editar(stRotinaAgendada* rotina)
{
    auto* editor = new frmEditarRotinaTD(this, conf, rotina, &listaRotinas);
    connect(this, &frmRotinasAgendadas::killChild, editor, &QDialog::done);
    const bool aceito = editor->exec() == QDialog::Accepted;
    disconnect(this, &frmRotinasAgendadas::killChild, editor, &QDialog::done);
    delete editor;
    return aceito;
}

void frmRotinasAgendadas::on_btnAdicionar_clicked()
{
    stRotinaAgendada rotina = novaRotina();
    if (editar(&rotina))
        gravar(1, rotina);
}

void frmRotinasAgendadas::on_btnEditar_clicked()
{
    stRotinaAgendada rotina;
    // Its change is not in the list held yet.
    if (!rotinaAtual(&rotina) || gravacoes->aguardando(rotina.id))
        return;
    if (editar(&rotina))
        gravar(2, rotina);
}

void frmRotinasAgendadas::on_twRotinas_itemDoubleClicked(QTableWidgetItem* item)
{
    Q_UNUSED(item);
    on_btnEditar_clicked();
}

void frmRotinasAgendadas::on_btnExcluir_clicked()
{
    stRotinaAgendada rotina;
    if (!rotinaAtual(&rotina) || gravacoes->aguardando(rotina.id))
        return;
    QMessageBox caixa(QMessageBox::Question, tr("Remover"), tr("Deseja excluir o Agendamento: ") + rotina.nome + "?",
                      QMessageBox::NoButton, this);
    QPushButton* sim = caixa.addButton(tr("&Sim"), QMessageBox::YesRole);
    caixa.addButton(tr("&Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(sim);
    caixa.exec();
    if (caixa.clickedButton() == sim)
        gravacoes->gravar(
            rotina.id, [this, &rotina] { emit inserirAtualizaRotinaAgendada(this, 3, &rotina); }, true);
}

void frmRotinasAgendadas::insereAtualizaRotinaAgendadaOK(uint16_t ticket)
{
    const stComando comando = conf->getComando(ticket);
    if (comando.solicitante != this)
        return;
    const int acao = comando.dados.toInt();
    const QString texto = acao == 1   ? tr("Agendamento Adicionado com Sucesso!")
                          : acao == 2 ? tr("Agendamento Atualizado com Sucesso!")
                                      : tr("Agendamento Excluí\u00ad"
                                           "do com Sucesso!");
    // After the answer's receive pass; the list is asked again once the box is closed.
    const QString titulo = tr("OK");
    filaCaixas::depois(this, [this, titulo, texto] {
        QMessageBox::information(this, titulo, texto, QMessageBox::Ok);
        gravacoes->recarregar([this] { emit getRotinasAgendadasTD(this); });
    });
}

void frmRotinasAgendadas::on_btnFechar_clicked()
{
    reject();
}

void frmRotinasAgendadas::closeEvent(QCloseEvent* evento)
{
    emit killChild(0);
    QDialog::closeEvent(evento);
}
