#include "admin/frmnotificacaovorlak.h"

#include "core/sdebug.h"

frmNotificacaoVorlak::frmNotificacaoVorlak(QWidget* parent, cliConf* conf, tcpClient* /*principal*/)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmNotificacaoVorlak::~frmNotificacaoVorlak()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmNotificacaoVorlak::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

void frmNotificacaoVorlak::clearNotificacoes()
{
}

// answers
void frmNotificacaoVorlak::insereNotificacaoVorlak(notificacaoVorlak) {}
void frmNotificacaoVorlak::insereNotificacoesVorlak(QList<notificacaoVorlak>) {}
void frmNotificacaoVorlak::removeNotificacaoVorlak(notificacaoVorlak) {}
void frmNotificacaoVorlak::getNotificacaoVorlakOk(notificacaoVorlak) {}
