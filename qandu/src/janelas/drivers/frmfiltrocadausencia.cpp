#include "drivers/frmfiltrocadausencia.h"

#include <QMessageBox>

#include "state/cliconf.h"
#include "state/gravacoespendentes.h"
#include "core/sdebug.h"
#include "drivers/frmlistaausencia.h"
#include "ui_frmFiltroCadAusencia.h"

namespace {

// A driver's delete accepted by the service.
const QString TIPO_MOTORISTA = QStringLiteral("motorista");

} // namespace

std::function<QDateTime()> frmFiltroCadAusencia::relogio = [] { return QDateTime::currentDateTime(); };

frmFiltroCadAusencia::frmFiltroCadAusencia(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmFiltroCadAusencia), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    const QDateTime agora = relogio();
    ui->dtInicio->setDateTime(agora.addDays(-7));
    ui->dtFinal->setDateTime(agora);
    ui->cbMotorista->addItem(tr("Selecione..."));
    for (const QStringList& m : conf->getMotoristas(false))
        ui->cbMotorista->addItem(m.value(1), m.value(0));
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, &frmFiltroCadAusencia::motoristaExcluido);
}

void frmFiltroCadAusencia::motoristaExcluido(const QString& tipo, uint32_t id)
{
    if (tipo != TIPO_MOTORISTA)
        return;
    // Gone from the service: neither offered nor left chosen.
    const int i = ui->cbMotorista->findData(QString::number(id));
    if (i <= 0)
        return;
    const bool escolhido = ui->cbMotorista->currentIndex() == i;
    ui->cbMotorista->removeItem(i);
    if (escolhido)
        ui->cbMotorista->setCurrentIndex(0);
}

frmFiltroCadAusencia::~frmFiltroCadAusencia()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete ui;
}

bool frmFiltroCadAusencia::validarDados()
{
    auto recusar = [](const QString& titulo, const QString& texto, QWidget* foco) {
        QMessageBox::critical(nullptr, titulo, texto, QMessageBox::Ok);
        foco->setFocus();
        return false;
    };
    if (ui->cbMotorista->currentIndex() <= 0)
        return recusar(tr("Campo deve ser informado"), tr("Motorista deve ser informado!"), ui->cbMotorista);
    const QDateTime de = ui->dtInicio->dateTime();
    const QDateTime ate = ui->dtFinal->dateTime();
    if (de > ate)
        return recusar(tr("Campo inválido"), tr("Data inicial maior que final!"), ui->dtInicio);
    if (de.daysTo(ate) > 31)
        return recusar(tr("Campo inválido"), tr("Intervalo deve ter no máximo 31 dias!"), ui->dtInicio);
    return true;
}

void frmFiltroCadAusencia::on_btnOK_clicked()
{
    if (!validarDados())
        return;
    auto* lista = new frmListaAusencia(this, ui->cbMotorista->currentData().toInt(), ui->dtInicio->date(),
                                       ui->dtFinal->date(), ui->cbMotorista->currentText(), conf);
    lista->exec();
}

void frmFiltroCadAusencia::on_btnCancelar_clicked()
{
    reject();
}
