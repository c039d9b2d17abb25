#include <QtTest>
#include <QAction>
#include <QApplication>

#include "core/cliconf.h"
#include "mainwindow/frmmain.h"
#include "tempsettings.h"

static TempSettings tempSettings;

static QStringList avisosConnect;
static void capturarAvisos(QtMsgType tipo, const QMessageLogContext&, const QString& msg)
{
    if (msg.contains(QLatin1String("QObject::connect")))
        avisosConnect.append(msg);
    if (tipo == QtFatalMsg)
        abort();
}

class tst_frmmain : public QObject
{
    Q_OBJECT

private slots:
    void construcao()
    {
        qInstallMessageHandler(capturarAvisos);
        cliConf conf;
        {
            frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
            QCOMPARE(w.windowTitle(), QStringLiteral("Ferromade - 4.31.1"));
            QVERIFY(!w.falhouBd());
            QVERIFY(conf.getBd());
            QCOMPARE(int(conf.getCompilacaoDefault()), 1);
            QCOMPARE(conf.getVersaoQt(), QStringLiteral("5.15.2"));
            QVERIFY(conf.getOsInfo().startsWith(QLatin1String("{\"os_info\":\"")));

            w.habilitarChat(true);
            QVERIFY(w.getActionChat()->isEnabled());
            QVERIFY(w.getActionChat()->isVisible());
            w.habilitarChat(false);
            QVERIFY(!w.getActionChat()->isEnabled());
            QVERIFY(!w.getActionChat()->isVisible());
            w.showMaximized();
            QVERIFY(w.isVisible());
        }
        // A second window (restart) over the same client state builds a new cache.
        frmMain w2(&conf, qApp, nullptr, Qt::WindowFlags());
        QVERIFY(!w2.falhouBd());
        qInstallMessageHandler(nullptr);
        QVERIFY2(avisosConnect.isEmpty(), qPrintable(avisosConnect.join('\n')));
    }
};

QTEST_MAIN(tst_frmmain)
#include "tst_frmmain.moc"
