#ifndef FRMCHATLOGIN_H
#define FRMCHATLOGIN_H

#include <QDialog>
#include <QString>

#include "ui_dlgChatLogin.h"

class cliConf;

// Opens the service's web chat page in the desktop's browser; its own window is never shown.
class frmChatLogin : public QDialog, private Ui::dlgChatLogin
{
    Q_OBJECT

public:
    frmChatLogin(QWidget* parent, const QString& urlChat, cliConf* conf);
    ~frmChatLogin() override;

    void limpar();
    QString getEndereco() const { return urlChat; }

public slots:
    void mostraTelaLogin();
    // The plate does not change the page.
    void mostraTelaLogin(const QString& veiplaca);

private:
    const QString urlChat;
    cliConf* conf;
};

#endif
