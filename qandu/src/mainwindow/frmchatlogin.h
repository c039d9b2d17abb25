#ifndef FRMCHATLOGIN_H
#define FRMCHATLOGIN_H

#include <QDialog>
#include <QString>

class cliConf;

// Launcher of the chat service's login page.
class frmChatLogin : public QDialog
{
    Q_OBJECT

public:
    frmChatLogin(QWidget* parent, const QString& endereco, cliConf* conf);
    ~frmChatLogin() override;

    void limpar();
    QString getEndereco() const { return endereco; }

public slots:
    void mostraTelaLogin();
    void mostraTelaLogin(const QString& placa);

private:
    QString endereco;
    cliConf* conf;
};

#endif
