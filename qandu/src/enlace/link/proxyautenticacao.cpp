#include "link/proxyautenticacao.h"

#include <QAuthenticator>

#include "state/cliconf.h"

bool responderAutenticacaoProxy(const cliConf* conf, const QString& hostProxy, QAuthenticator* autenticador)
{
    if (!conf || !autenticador || conf->getProxyUsuario().isEmpty())
        return false;
    const QString configurado = conf->getProxyHost().trimmed();
    if (configurado.isEmpty() || hostProxy.trimmed().compare(configurado, Qt::CaseInsensitive) != 0)
        return false;
    autenticador->setUser(conf->getProxyUsuario());
    autenticador->setPassword(conf->getProxySenha());
    return true;
}
