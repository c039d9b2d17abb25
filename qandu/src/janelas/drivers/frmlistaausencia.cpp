#include "drivers/frmlistaausencia.h"

#include <QLocale>
#include <QMessageBox>

#include "state/cliconf.h"
#include "state/gravacoespendentes.h"
#include "core/sdebug.h"
#include "drivers/frmcadausencia.h"
#include "ui_frmListaAusencia.h"
#include "widgets/detalhependente.h"
#include "widgets/esperagravacao.h"

namespace {

// Saves and deletes of an absence, sent by its form.
const QString TIPO_AUSENCIA = QStringLiteral("ausencia");
// A driver's delete accepted by the service.
const QString TIPO_MOTORISTA = QStringLiteral("motorista");

} // namespace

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
    // An absence accepted, here or in another window, is in the table only once the list
    // asked after it is in; until then, and while one is unanswered, Editar and Excluir
    // wait. The list is asked again when the form open here closes, or at once.
    connect(conf->gravacoes(), &gravacoesPendentes::terminada, this,
            [this](const QString& tipo, uint32_t, int resultado, uint16_t ticket) {
                if (tipo != TIPO_AUSENCIA || resultado != gravacoesPendentes::Aceita)
                    return;
                listaVelha = true;
                // A list asked after the write and still unanswered is the one to wait for.
                if (!pedidos::depois(ticketLista, ticket)) {
                    ticketLista = -1;
                    if (!formAberto)
                        carregarAusencias();
                }
                seguirGravacoes();
            });
    connect(conf->gravacoes(), &gravacoesPendentes::mudou, this, &frmListaAusencia::seguirGravacoes);
    // The driver gone from the service: nothing more is written for it.
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, [this](const QString& tipo, uint32_t id) {
        if (tipo != TIPO_MOTORISTA || int32_t(id) != this->idMotorista)
            return;
        motoristaExcluido = true;
        ui->btnAdicionar->setEnabled(false);
        seguirGravacoes();
    });
    carregarAusencias();
}

bool frmListaAusencia::aguardando() const
{
    return listaVelha || conf->gravacoes()->pendenteTipo(TIPO_AUSENCIA);
}

void frmListaAusencia::seguirGravacoes()
{
    const bool espera = !motoristaExcluido && aguardando();
    for (QPushButton* b : {ui->btnEditar, ui->btnExcluir}) {
        b->setEnabled(!motoristaExcluido && !espera);
        b->setToolTip(espera ? esperaGravacao::texto() : QString());
    }
}

void frmListaAusencia::executarForm(QDialog* form)
{
    formAberto = true;
    form->exec();
    formAberto = false;
}

frmListaAusencia::~frmListaAusencia()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete ui;
}

void frmListaAusencia::carregarAusencias()
{
    ticketLista = pedidos::emitir(conf, this, [this] { emit getAusencias(this, idMotorista, inicio, fim); });
}

void frmListaAusencia::getAusenciaOk(uint16_t ticket, QList<stAusencia> lista)
{
    // Another window's list could lead to a change of another driver's absence.
    if (conf->getComando(ticket).solicitante != this)
        return;
    // The last list asked holds every absence accepted before it.
    if (int(ticket) == ticketLista) {
        listaVelha = false;
        ticketLista = -1;
        seguirGravacoes();
    }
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
    if (motoristaExcluido)
        return;
    auto* form = new frmCadAusencia(this, conf, 0, QString(), 1, idMotorista, inicio, fim);
    executarForm(form);
    carregarAusencias();
}

void frmListaAusencia::editar(int16_t modo)
{
    // The rows do not hold an absence accepted or unanswered yet.
    if (motoristaExcluido || aguardando())
        return;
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
    executarForm(form);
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
