// A cache that cannot be created: one critical box titled with the window title, no
// login, and the event loop ends with code 1. A program of its own: the SQLite driver
// must not have been loaded before.
#include <QtTest>
#include <QApplication>
#include <QSqlDatabase>

#include "state/cliconf.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings tempSettings;

class tst_frmmainbd : public QObject
{
    Q_OBJECT

private slots:
    void cacheSemDriver()
    {
        // No plugin folder: the SQLite driver cannot be found.
        QCoreApplication::setLibraryPaths({});
        QVERIFY(!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")));

        ModalBoxes caixas;
        cliConf conf;
        frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
        QVERIFY(w.falhouBd());
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Ferromade - 4.31.1"));
        QCOMPARE(caixas.ultima().icone, QMessageBox::Critical);
        QVERIFY(caixas.ultima().texto.contains(QLatin1String("sqlite")));
        QVERIFY(!w.getJanelaLogin());   // the login never started
        QCOMPARE(qApp->exec(), 1);
    }
};

QTEST_MAIN(tst_frmmainbd)
#include "tst_frmmainbd.moc"
