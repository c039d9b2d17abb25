#ifndef FRMSENHA_H
#define FRMSENHA_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;
class QLabel;
class QLineEdit;
class QPushButton;

// Change of the logged-in operator's own password on the service.
class frmSenha : public QDialog
{
    Q_OBJECT

public:
    frmSenha(QWidget* parent, cliConf* conf);
    ~frmSenha() override;

    // Back to the state of a window never used.
    void limpar();

    static constexpr int TAM_MINIMO = 5;
    static constexpr int TAM_MAXIMO = 32;

signals:
    // requests
    void alterarSenha(QObject* solicitante, QString senhaAtual, QString senhaNova);

public slots:
    void show();
    // The service took the change: the session's password is the new one from now on.
    void comandoAceito(uint16_t nrComando, uint16_t nrTicket);

private slots:
    void alterarSenha();

private:
    QString nome;
    cliConf* conf;
    QLineEdit* edtSenhaAtual;
    QLineEdit* edtNovaSenha;
    QLineEdit* edtRepitaSenha;
    QLabel* lblSenhaAtual;
    QLabel* lblNovaSenha;
    QLabel* lblRepitaSenha;
    QPushButton* btnOk;
    QPushButton* btnCancelar;
    // Sent and not yet accepted by the service.
    QString senhaPendente;
};

#endif
