#ifndef JANELA_APOIO_H
#define JANELA_APOIO_H

// The main window built offscreen with its login dialog cancelled at start, and readers
// of its message panel.

#include <QApplication>
#include <QDialog>
#include <QStringList>

#include <memory>

#include "state/cliconf.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"

// Panel lines, top first, without the time in front and without the line the window
// writes when it is built.
inline QStringList linhasPainel(const frmMain& w)
{
    QStringList linhas;
    for (const QString& l : w.getPainelMensagens().split(QStringLiteral("<br>"), Qt::SkipEmptyParts))
        linhas << l.mid(l.indexOf(QLatin1Char(' ')) + 1);
    if (!linhas.isEmpty() && linhas.last() == QLatin1String("<b>Entrada no sistema</b>"))
        linhas.removeLast();
    return linhas;
}

inline QString negrito(const QString& t)
{
    return QStringLiteral("<b>") + t + QStringLiteral("</b>");
}

struct Janela
{
    Janela()
    {
        caixas.aoAbrir([this](QDialog* d) {
            vistos << d->windowTitle();
            d->reject();
        });
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        caixas.limpar();
    }
    ModalBoxes caixas;
    QStringList vistos;
    cliConf conf;
    std::unique_ptr<frmMain> w;
};

#endif
