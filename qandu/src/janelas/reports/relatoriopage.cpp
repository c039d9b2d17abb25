#include "reports/relatoriopage.h"

#include <QFrame>
#include <QUrl>
#include <QUrlQuery>

#include "core/sdebug.h"
#include "monitor/tabelamonitor.h"

RelatorioPage::RelatorioPage(QWidget* parent, cliConf* conf) : QTextBrowser(parent)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    auto* moldura = new QFrame(this);
    moldura->hide();
    tabela = new tabelaMonitor(moldura, conf, nullptr);
    tabela->hide();
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &RelatorioPage::acceptNavigationRequest);
}

RelatorioPage::~RelatorioPage()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void RelatorioPage::acceptNavigationRequest(const QUrl& url)
{
    SDEBUG(1, " acceptNavigationRequest() url=%s\n", SDEBUG_TXT(url.toString()));
    if (!url.toString().startsWith(QLatin1String("qanducameras"), Qt::CaseInsensitive))
        return;
    const QString videoId = QUrlQuery(url).queryItemValue(QStringLiteral("videoid"));
    if (videoId.isEmpty()) {
        SDEBUG(1, " %s\n", "Link de vídeo detectado mas sem video ID!");
        return;
    }
    tabela->abrirVideoPorRef(videoId);
}
