#include "drivingtime/frmcadjustificativatempodirecao.h"

#include <QMessageBox>
#include <QPushButton>

#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "drivingtime/frmcadjustificativapopup.h"
#include "ui_frmCadJustificativaTempoDirecao.h"
#include "widgets/esperagravacao.h"

namespace {

// Saves and deletes of a justification in flight.
const QString TIPO_JUSTIFICATIVA = QStringLiteral("justificativa");

} // namespace

FrmCadJustificativaTempoDirecao::FrmCadJustificativaTempoDirecao(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmCadJustificativaTempoDirecao), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    connect(conf, &cliConf::getJustificativaTempoDirecaoOk, this,
            &FrmCadJustificativaTempoDirecao::getJustificativaTempoDirecaoOk);
    connect(this, &FrmCadJustificativaTempoDirecao::carregarJustificativas, conf, &cliConf::carregarJustificativas);
    connect(conf->gravacoes(), &gravacoesPendentes::terminada, this,
            &FrmCadJustificativaTempoDirecao::gravacaoTerminada);
}

void FrmCadJustificativaTempoDirecao::gravar(int32_t id, const QString& nome)
{
    const int ticket = gravacao::enviar(conf, this, TIPO_JUSTIFICATIVA, uint32_t(id),
                                        [&] { emit atualizaJustificativas(this, id, nome); });
    if (ticket >= 0)
        edicoes.insert(uint16_t(ticket), {id, nome});
    emit carregarJustificativas(this);
}

void FrmCadJustificativaTempoDirecao::gravacaoTerminada(const QString& tipo, uint32_t, int resultado,
                                                        uint16_t ticket)
{
    if (tipo != TIPO_JUSTIFICATIVA || !edicoes.contains(ticket))
        return;
    const Edicao e = edicoes.take(ticket);
    if (resultado == gravacoesPendentes::Aceita)
        return;
    // After the receive pass (and the refusal's box).
    filaCaixas::janelaDepois(this, [this, e] {
        QString nome;
        if (pedirNome(e.nome, &nome))
            gravar(e.id, nome);
    });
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
    gravar(0, nome);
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
    gravar(id, nome);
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
