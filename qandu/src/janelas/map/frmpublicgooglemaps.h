#ifndef FRMPUBLICGOOGLEMAPS_H
#define FRMPUBLICGOOGLEMAPS_H

#include <QWebEnginePage>

// Page of the embedded web maps: every window the page asks for opens, for an http or https
// address, in a maximised application-modal dialog of its own.
class frmPublicGoogleMaps : public QWebEnginePage
{
    Q_OBJECT

public:
    explicit frmPublicGoogleMaps(QObject* parent = nullptr);
    ~frmPublicGoogleMaps() override;

protected:
    QWebEnginePage* createWindow(QWebEnginePage::WebWindowType tipo) override;
};

#endif
