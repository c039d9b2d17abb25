#include "monitor/frmsetarsenhacoacao.h"

#include <QMessageBox>
#include <QPushButton>
#include <QRegExpValidator>

frmSetarSenhaCoacao::frmSetarSenhaCoacao(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    ledtSenhaCoacao->clear();
    ledtSenhaCoacao->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("([0-9]+)|([1-9]+,[0-9]*)|(0,[0-9]*)")), this));
}

void frmSetarSenhaCoacao::on_btnOk_clicked()
{
    if (ledtSenhaCoacao->text().isEmpty()) {
        QMessageBox::information(this, windowTitle(), tr("Você deve informar uma senha de coação!"), QMessageBox::Ok);
        return;
    }
    bool ok = false;
    const uint numero = ledtSenhaCoacao->text().toUInt(&ok, 10);
    if (!ok || numero == 0) {
        QMessageBox::information(this, windowTitle(), tr("Senha de coação não pode ser zero!"), QMessageBox::Ok);
        ledtSenhaCoacao->clear();
        return;
    }
    QMessageBox pergunta(QMessageBox::Question, windowTitle(),
                         tr("Deseja mesmo setar a senha de coação para o veículo placa ") + placa + QLatin1Char('?'),
                         QMessageBox::NoButton, this);
    QPushButton* sim = pergunta.addButton(tr("&Sim"), QMessageBox::YesRole);
    pergunta.addButton(tr("&Não"), QMessageBox::NoRole);
    pergunta.setDefaultButton(sim);
    pergunta.exec();
    if (pergunta.clickedButton() == sim)
        accept();
}
