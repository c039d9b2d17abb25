#ifndef FRMLOGIN_H
#define FRMLOGIN_H

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class cliConf;

// The login dialog: user, login and password go straight into the client state as
// they are typed; the main window reads them when the login starts.
class frmLogin : public QDialog
{
    Q_OBJECT

public:
    frmLogin(QWidget* parent, cliConf* conf);
    ~frmLogin() override;

    QLineEdit* getCampoUsuario() const { return txtUsuario; }
    QLineEdit* getCampoLogin() const { return txtLogin; }
    QLineEdit* getCampoSenha() const { return txtSenha; }
    QCheckBox* getCaixaOcorrencias() const { return chkNaoCarregarOcorrencias; }
    QCheckBox* getCaixaModoConfiguracao() const { return chkModoConfiguracao; }
    QPushButton* getBotaoOk() const { return btnOk; }
    QPushButton* getBotaoCancelar() const { return btnCancelar; }
    QPushButton* getBotaoConfigurar() const { return btnConfigurar; }

public slots:
    // Each showing starts with an empty password and both boxes unchecked.
    int exec() override;
    void disableOrEnableNaoCarregarOcorrencias(bool checked);

private:
    cliConf* conf;
    QLineEdit* txtUsuario;
    QLineEdit* txtLogin;
    QLineEdit* txtSenha;
    QCheckBox* chkNaoCarregarOcorrencias;
    QCheckBox* chkModoConfiguracao;
    QPushButton* btnOk;
    QPushButton* btnCancelar;
    QPushButton* btnConfigurar;
};

#endif
