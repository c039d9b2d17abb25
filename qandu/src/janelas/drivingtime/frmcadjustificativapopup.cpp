#include "drivingtime/frmcadjustificativapopup.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "drivingtime/frmcadjustificativatempodirecao.h"
#include "ui_frmCadJustificativaPopUp.h"
#include "widgets/valorguardado.h"

frmCadJustificativaPopUp::frmCadJustificativaPopUp(QWidget* parent)
    : QDialog(parent), ui(new Ui::frmCadJustificativaPopUp)
{
    ui->setupUi(this);
    ui->ledtNome->setValidator(new QRegularExpressionValidator(QRegularExpression(regraNome), this));
}

frmCadJustificativaPopUp::~frmCadJustificativaPopUp()
{
    delete ui;
}

void frmCadJustificativaPopUp::setNome(const QString& nome)
{
    guardado = nome;
    mostrarNomeGuardado(ui->ledtNome, nome);
}

QString frmCadJustificativaPopUp::getNome() const
{
    return ui->ledtNome->text();
}

void frmCadJustificativaPopUp::on_btnCancelar_clicked()
{
    reject();
}

void frmCadJustificativaPopUp::on_btnSalvar_clicked()
{
    auto* dono = qobject_cast<FrmCadJustificativaTempoDirecao*>(parentWidget());
    const QString nome = getNome();
    auto recusar = [this](const QString& texto) {
        QMessageBox::information(this, tr("Justificativa"), texto, QMessageBox::Ok);
    };
    if (nome.isEmpty()) {
        recusar(tr("Nome da justificativa não pode ser vazio"));
        return;
    }
    // The rules are the typed name's: a stored name left alone is its own record's.
    const bool intocado = !guardado.isEmpty() && nome == guardado;
    if (!intocado && !QRegularExpression(regraNome).match(nome).hasMatch()) {
        recusar(tr("Nome inválido"));
        return;
    }
    if (!intocado && dono != nullptr && dono->existeJustificativa(nome)) {
        recusar(tr("Nome da justificativa já utilizado"));
        return;
    }
    accept();
}
