#ifndef FRMCADJUSTIFICATIVAPOPUP_H
#define FRMCADJUSTIFICATIVAPOPUP_H

#include <QDialog>
#include <QString>

namespace Ui {
class frmCadJustificativaPopUp;
}

// Name of one justification, for an addition or an edit; sends nothing.
class frmCadJustificativaPopUp : public QDialog
{
    Q_OBJECT

public:
    explicit frmCadJustificativaPopUp(QWidget* parent);
    ~frmCadJustificativaPopUp() override;

    void setNome(const QString& nome);
    QString getNome() const;

private slots:
    void on_btnCancelar_clicked();
    void on_btnSalvar_clicked();

private:
    // Letters and digits, words joined by one space or underscore.
    const QString regraNome = QStringLiteral("^[a-zA-Z0-9]{1,}([ _]?[a-zA-Z0-9]{1,})*$");
    Ui::frmCadJustificativaPopUp* ui;
    // The stored name an edit starts from; it goes back as stored while left alone.
    QString guardado;
};

#endif // FRMCADJUSTIFICATIVAPOPUP_H
