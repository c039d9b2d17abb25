// The proxy of the service connections: applied at every login start; a change made in
// the configuration dialog asks for a new login.
#include "mainwindow/frmmain.h"

#include <QNetworkProxy>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "widgets/perguntasimnao.h"

void frmMain::aplicarConfiguracaoProxy()
{
    if (!conf->getProxyHabilitado() || conf->getProxyHost().isEmpty()) {
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        return;
    }
    QNetworkProxy proxy(QNetworkProxy::HttpProxy, conf->getProxyHost(), conf->getProxyPorta());
    // No user, no credentials, whatever the password holds.
    if (!conf->getProxyUsuario().isEmpty()) {
        proxy.setUser(conf->getProxyUsuario());
        proxy.setPassword(conf->getProxySenha());
    }
    QNetworkProxy::setApplicationProxy(proxy);
    SDEBUG(8, " Proxy aplicado: %s:%d\n", conf->getProxyHost().toLocal8Bit().constData(),
           static_cast<int>(conf->getProxyPorta()));
}

void frmMain::slotProxyAlterado()
{
    SDEBUG(1, " %s\n", " > slotProxyAlterado()");
    if (estadoLogin != Logado)
        return;
    const QString texto = tr("Para aplicar as novas configurações de proxy é necessário realizar um novo login.")
                          + QStringLiteral("\r\n") + tr("Deseja fazer logoff agora?");
    if (!perguntarSimNao(this, windowTitle(), texto, tr("&Sim"), tr("&Não")))
        return;
    efetuarLogoff();
}
