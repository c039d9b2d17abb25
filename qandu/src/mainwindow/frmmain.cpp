#include "mainwindow/frmmain.h"

#include "core/cliconf.h"
#include "core/funcoes.h"
#include "core/sdebug.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

frmMain::frmMain(cliConf* c, QApplication* a, QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), conf(c), app(a)
{
    SDEBUG(1, " %s\n", "> Criando objeto");

    setWindowTitle(tr("Ferromade") + QStringLiteral(" - 4.31.1"));

    conf->setCompilacaoDefault(1);
    const QString erro = conf->iniciarBd();
    if (!erro.isEmpty()) {
        erroBd = true;
        QMessageBox::critical(this, windowTitle(), erro, QMessageBox::Ok);
        // Ends the event loop with code 1 as soon as it starts.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
    }
    conf->setVersaoQt(QStringLiteral("5.15.2"));
    conf->setOsInfo(osInfoJson());

    actionChat = new QAction(tr("Chat"), this);
    actionChat->setObjectName(QStringLiteral("actionChat"));
    menuBar()->addMenu(tr("&Arquivo"))->addAction(actionChat);
}

frmMain::~frmMain()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmMain::habilitarChat(bool habilitar)
{
    habilitaChat(habilitar);
}

void frmMain::habilitaChat(bool habilitar)
{
    actionChat->setEnabled(habilitar);
    actionChat->setVisible(habilitar);
}
