#include "mainwindow/frmchatlogin.h"

#include "core/sdebug.h"

frmChatLogin::frmChatLogin(QWidget* parent, const QString& e, cliConf* c) : QDialog(parent), endereco(e), conf(c)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmChatLogin::~frmChatLogin()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmChatLogin::limpar() {}

void frmChatLogin::mostraTelaLogin() {}

void frmChatLogin::mostraTelaLogin(const QString&) {}
