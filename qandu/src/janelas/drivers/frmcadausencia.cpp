#include "drivers/frmcadausencia.h"

#include <QMessageBox>
#include <QPushButton>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "drivingtime/gravacoeslista.h"
#include "ui_frmCadAusencia.h"
#include "widgets/detalhependente.h"

std::function<QDate()> frmCadAusencia::hoje = [] { return QDate::currentDate(); };

namespace {
enum { ADICIONAR = 1, ALTERAR = 2, EXCLUIR = 3 };
// Saves and deletes of an absence in flight.
const QString TIPO_AUSENCIA = QStringLiteral("ausencia");
// A driver's delete accepted by the service.
const QString TIPO_MOTORISTA = QStringLiteral("motorista");
}

frmCadAusencia::frmCadAusencia(QWidget* parent, cliConf* conf, int32_t idAusencia, const QString& justificativa,
                               int16_t modo, qint64 idMotorista, const QDate& primeira, const QDate& ultima)
    : QDialog(parent),
      ui(new Ui::frmCadAusencia),
      conf(conf),
      modo(modo),
      idAusencia(idAusencia),
      idMotorista(int32_t(idMotorista & 0xFFFFFFFF)),
      justificativa(justificativa),
      primeira(primeira),
      ultima(ultima)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    gravacao = new salvarAoAceitar(conf, this, ui->btnOK, TIPO_AUSENCIA);
    // The driver gone from the service: the absence is saved for it no more.
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, [this](const QString& tipo, uint32_t id) {
        if (tipo != TIPO_MOTORISTA || int32_t(id) != this->idMotorista)
            return;
        motoristaExcluido = true;
        ui->btnOK->setEnabled(false);
    });
    connect(conf, &cliConf::getJustificativasAusenciaOk, this, &frmCadAusencia::getJustificativasAusenciaOk);
    connect(this, &frmCadAusencia::getJustificativasAusencia, conf, &cliConf::getJustificativasAusencia);
    connect(this, &frmCadAusencia::salvarEditarExcluirAusencia, conf, &cliConf::salvarEditarExcluirAusencia);
    ticketTipos = pedidos::emitir(conf, this, [this] { emit getJustificativasAusencia(this); });
    if (modo == ADICIONAR) {
        ui->dtInicial->setDate(hoje().addDays(-7));
        ui->dtFinal->setDate(hoje());
        ui->btnOK->setText(tr("Adicionar"));
    } else {
        ui->dtInicial->setDate(primeira);
        ui->dtFinal->setDate(ultima);
        ui->btnOK->setText(modo == ALTERAR ? tr("Alterar") : tr("Excluir"));
        if (modo == EXCLUIR) {
            ui->dtInicial->setEnabled(false);
            ui->dtFinal->setEnabled(false);
        }
    }
}

frmCadAusencia::~frmCadAusencia()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete ui;
}

void frmCadAusencia::getJustificativasAusenciaOk(uint16_t ticket, QList<stJustificativa> lista)
{
    // Every open form hears every types answer: only its own request's fills it, once, and
    // replaces what the box held.
    if (ticketTipos < 0 || ticket != ticketTipos || conf->getComando(ticket).solicitante != this)
        return;
    ticketTipos = -1;
    ui->cbAusencia->clear();
    ui->cbAusencia->addItem(tr("Selecione..."));
    for (const stJustificativa& j : lista)
        ui->cbAusencia->addItem(j.descricao, j.id);
    if (modo == ADICIONAR)
        return;
    const int i = ui->cbAusencia->findText(justificativa, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i > 0) {
        ui->cbAusencia->setCurrentIndex(i);
    } else if (modo == EXCLUIR) {
        // A type gone from the list: the delete goes with the stored text, whose id the
        // answer does not carry (0).
        ui->cbAusencia->addItem(justificativa);
        ui->cbAusencia->setCurrentIndex(ui->cbAusencia->count() - 1);
    }
    if (modo == EXCLUIR)
        ui->cbAusencia->setEnabled(false);
}

bool frmCadAusencia::validarDados()
{
    if (ui->cbAusencia->currentIndex() <= 0) {
        QMessageBox::critical(nullptr, tr("Campo deve ser informado"), tr("Tipo de Ausência deve ser informado!"),
                              QMessageBox::Ok);
        ui->cbAusencia->setFocus();
        return false;
    }
    const QDate de = ui->dtInicial->date();
    const QDate ate = ui->dtFinal->date();
    if (ate < de) {
        QMessageBox::critical(nullptr, tr("Alerta"), tr("Data final menor que data inicial!"), QMessageBox::Ok);
        ui->dtFinal->setFocus();
        return false;
    }
    if (de < primeira || ate > ultima) {
        QMessageBox caixa(QMessageBox::Question, tr("Data fora do intervalo de busca!"),
                          tr("Deseja realmente incluir uma justificativa de ausência com a data fora do intervalo "
                             "selecionado?\nApós concluída a inclusão, para visualizar deve ser feito uma nova "
                             "consulta com o intervalo que deseja consultar!"),
                          QMessageBox::NoButton, this);
        QPushButton* sim = caixa.addButton(tr("&Sim"), QMessageBox::YesRole);
        caixa.addButton(tr("&Não"), QMessageBox::NoRole);
        caixa.setDefaultButton(sim);
        caixa.exec();
        return caixa.clickedButton() == sim;
    }
    return true;
}

void frmCadAusencia::on_btnOK_clicked()
{
    // One click, one save: the answer to the last one is awaited.
    if (motoristaExcluido || gravacao->aguardando() || !validarDados())
        return;
    justificativaEscolhida = ui->cbAusencia->currentData().toInt();
    inicio = ui->dtInicial->date();
    fim = ui->dtFinal->date();
    const int32_t id = modo == ADICIONAR ? 0 : idAusencia;
    gravacao->enviar(
        uint32_t(id),
        [&] { emit salvarEditarExcluirAusencia(this, id, idMotorista, justificativaEscolhida, modo, inicio, fim); },
        modo == EXCLUIR);
}

void frmCadAusencia::on_btnFechar_clicked()
{
    reject();
}
