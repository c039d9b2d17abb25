#ifndef FRMSETARSENHACOACAO_H
#define FRMSETARSENHACOACAO_H

#include <QDialog>
#include <QString>

#include "ui_dlgSetarSenhaCoacao.h"

// The duress password of a vehicle: a number other than zero, confirmed by the operator.
class frmSetarSenhaCoacao : public QDialog, private Ui::dlgSetarSenhaCoacao
{
    Q_OBJECT

public:
    explicit frmSetarSenhaCoacao(QWidget* parent);

    void setPlaca(const QString& p) { placa = p; }
    QString getSenha() const { return ledtSenhaCoacao->text(); }
    QLineEdit* campo() const { return ledtSenhaCoacao; }

private slots:
    void on_btnOk_clicked();

private:
    QString placa;
};

#endif
