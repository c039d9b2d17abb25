#include "mainwindow/frmchatlogin.h"

#include <QDesktopServices>
#include <QUrl>

#include "core/sdebug.h"
#include "widgets/avisoabertura.h"

frmChatLogin::frmChatLogin(QWidget* parent, const QString& endereco, cliConf* c)
    : QDialog(parent), urlChat(endereco), conf(c)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setupUi(this);
}

frmChatLogin::~frmChatLogin()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmChatLogin::limpar() {}

void frmChatLogin::mostraTelaLogin()
{
    mostraTelaLogin(QString());
}

void frmChatLogin::mostraTelaLogin(const QString& veiplaca)
{
    Q_UNUSED(veiplaca);
    SDEBUG(1, " %s\n", " > mostraTelaLogin()");
    if (!QDesktopServices::openUrl(QUrl(urlChat, QUrl::TolerantMode)))
        AvisoAbertura::mostrar(parentWidget(), AvisoAbertura::ChatOnline);
}
