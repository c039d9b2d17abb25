#include "map/frmpublicgooglemaps.h"

#include <QDialog>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "core/sdebug.h"

namespace {

// Receives the address of a new window: only http and https open the dialog; the page
// itself never loads anything and goes once it has its answer.
class paginaJanelaNova : public QWebEnginePage
{
public:
    explicit paginaJanelaNova(QObject* parent) : QWebEnginePage(parent) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        if (decidido)
            return false;
        decidido = true;
        const QString esquema = url.scheme().toLower();
        if (esquema == QLatin1String("http") || esquema == QLatin1String("https"))
            abrir(url);
        else
            SDEBUG(1, " janela recusada: %s\n", SDEBUG_TXT(url.scheme()));
        deleteLater();
        return false;
    }

private:
    static void abrir(const QUrl& url)
    {
        auto* janela = new QDialog(nullptr);
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->setWindowModality(Qt::ApplicationModal);
        janela->setWindowTitle(QStringLiteral("Google Maps"));
        auto* caixa = new QVBoxLayout(janela);
        auto* vista = new QWebEngineView(janela);
        caixa->addWidget(vista, 0);
        vista->load(url);
        janela->showMaximized();
        janela->show();
    }

    bool decidido = false;
};

} // namespace

frmPublicGoogleMaps::frmPublicGoogleMaps(QObject* parent) : QWebEnginePage(parent) {}

frmPublicGoogleMaps::~frmPublicGoogleMaps() = default;

QWebEnginePage* frmPublicGoogleMaps::createWindow(QWebEnginePage::WebWindowType)
{
    return new paginaJanelaNova(this);
}
