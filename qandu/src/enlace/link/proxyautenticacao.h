#ifndef PROXYAUTENTICACAO_H
#define PROXYAUTENTICACAO_H

#include <QString>

class QAuthenticator;
class cliConf;

// Answers a proxy's demand for credentials with the configured proxy user and password,
// only when the demanding proxy is the configured one (host compared case-insensitively)
// and a user is configured. Returns true when the authenticator was filled.
bool responderAutenticacaoProxy(const cliConf* conf, const QString& hostProxy, QAuthenticator* autenticador);

#endif
