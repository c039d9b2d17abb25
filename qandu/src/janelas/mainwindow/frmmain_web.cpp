// Proxy demands of the embedded browser's pages.
#include "mainwindow/frmmain.h"

#include <QAuthenticator>
#include <QWebEnginePage>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "link/proxyautenticacao.h"

// The toolkit raises the demand on each page: every page the window creates is passed
// to ligarPaginaWeb. None exists at start.
void frmMain::ligarWebEngine() {}

void frmMain::ligarPaginaWeb(QWebEnginePage* pagina)
{
    connect(pagina, &QWebEnginePage::proxyAuthenticationRequired, this,
            &frmMain::slotWebEngineProxyAuthenticationRequired);
}

void frmMain::slotWebEngineProxyAuthenticationRequired(const QUrl& url, QAuthenticator* autenticador,
                                                       const QString& proxyHost)
{
    Q_UNUSED(url);
    SDEBUG(16, " proxy do navegador: %s\n", SDEBUG_TXT(proxyHost));
    // Left untouched (the page request fails) unless the demand is the configured proxy's.
    responderAutenticacaoProxy(conf, proxyHost, autenticador);
}
