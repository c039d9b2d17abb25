#ifndef FRMCADTDPARAMETROS_H
#define FRMCADTDPARAMETROS_H

#include <QDialog>
#include <QSet>
#include <QString>
#include <QStringList>

#include "core/sttempodirecaoregra.h"

namespace Ui {
class frmCadTDParametros;
}
class QLineEdit;

// Editor of one driving-time rule; fills the caller's rule and sends nothing.
// Rules 0 and 1 belong to the service and are only shown.
class frmCadTDParametros : public QDialog
{
    Q_OBJECT

public:
    frmCadTDParametros(QWidget* parent, stTempoDirecaoRegra* regra, QStringList nomesRegras);
    ~frmCadTDParametros() override;

    static int horaParaMinutos(const QString& texto);
    static QString minutosParaHora(int minutos);

private slots:
    void on_btnSalvar_clicked();
    void on_btnCancelar_clicked();
    void onTextChanged(QString text);
    void on_chkDescsRefeicao_clicked(bool checked);
    void on_chkHabTrocaTurno_clicked(bool checked);

private:
    bool validarCampos();
    void carregarRegra();
    void configurarCampoHora(QLineEdit* campo);
    // Minutes of a field; a stored value the mask cannot show is kept while the field is untouched.
    int minutosDoCampo(QLineEdit* campo, int guardado) const;
    QList<QLineEdit*> camposHora() const;

    Ui::frmCadTDParametros* ui;
    stTempoDirecaoRegra* regra;
    QStringList nomesRegras;
    QString nomeInicial;
    // Duration fields the operator typed in.
    QSet<QLineEdit*> editados;
};

#endif // FRMCADTDPARAMETROS_H
