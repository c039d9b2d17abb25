#ifndef FRMENVIARFORMULARIOZOLB_H
#define FRMENVIARFORMULARIOZOLB_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QVariantList>

class QCheckBox;
class QPushButton;
class QVBoxLayout;

// Form of one Zolb macro; composes the message the main window sends to the terminal.
class frmEnviarFormularioZolb : public QDialog
{
    Q_OBJECT

public:
    frmEnviarFormularioZolb(const QString& placa, const QString& nome, const QString& macro,
                            QWidget* parent = nullptr);
    ~frmEnviarFormularioZolb() override;

    QPushButton* getBotaoEnviar() const { return btnOk; }

    // The composed message, valid once the dialog was accepted.
    QString mensagem;

public slots:
    void btnOk_clicked();

private:
    // One element of the form: type letter, width, mandatory flag, line, column, text.
    using Elemento = QVariantList;
    void montarFormulario(const QString& macro);
    void adicionarElemento(const Elemento& elemento);
    void criarCampo(const Elemento& elemento);

    QString nome;
    int pagina = 0;
    int posicao = 0;
    QVBoxLayout* vbox = nullptr;
    QCheckBox* chkMotorista = nullptr;
    QList<Elemento> elementos;
    // The inputs and blank check boxes in form order, and one type character each ("L" for a box).
    QList<QWidget*> campos;
    QString tipos;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancelar = nullptr;
};

#endif
