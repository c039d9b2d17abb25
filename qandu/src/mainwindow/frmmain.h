#ifndef FRMMAIN_H
#define FRMMAIN_H

#include <QMainWindow>

class cliConf;
class QAction;
class QApplication;

// The operator's main window.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    frmMain(cliConf* conf, QApplication* app, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~frmMain() override;

    // True when the cache could not be created; the program ends with code 1.
    bool falhouBd() const { return erroBd; }
    QAction* getActionChat() const { return actionChat; }

public slots:
    void habilitarChat(bool habilitar);
    void habilitaChat(bool habilitar);

private:
    cliConf* conf;
    QApplication* app;
    QAction* actionChat = nullptr;
    bool erroBd = false;
};

#endif
