#ifndef RELATORIOPAGE_H
#define RELATORIOPAGE_H

#include <QTextBrowser>

class cliConf;
class tabelaMonitor;
class QUrl;

// Read-only view of one report page. Links are never followed by the view itself:
// event-video links go to a hidden monitor table of its own, others are ignored.
class RelatorioPage : public QTextBrowser
{
    Q_OBJECT

public:
    RelatorioPage(QWidget* parent, cliConf* conf);
    ~RelatorioPage() override;

    void acceptNavigationRequest(const QUrl& url);
    tabelaMonitor* getTabela() const { return tabela; }

private:
    tabelaMonitor* tabela;
};

#endif // RELATORIOPAGE_H
