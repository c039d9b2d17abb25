#ifndef FRMSENHA_H
#define FRMSENHA_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Password change.
class frmSenha : public QDialog
{
    Q_OBJECT

public:
    frmSenha(QWidget* parent, cliConf* conf);
    ~frmSenha() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void alterarSenha(QObject* solicitante, QString senhaAtual, QString senhaNova);

private:
    cliConf* conf;
};

#endif
