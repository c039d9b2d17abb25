// The main window's "&Logs" menu: its five entries in the order of their texts, and an
// entry opening the server log dialog for its kind.
#include <QtTest>
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "janela_apoio.h"
#include "reports/frmlog.h"
#include "tempsettings.h"

static TempSettings tempSettings;

class tst_frmmainrelatorios : public QObject
{
    Q_OBJECT

private slots:
    void menuLogs()
    {
        Janela j;
        QMenu* logs = nullptr;
        for (QAction* a : j.w->menuBar()->actions())
            if (a->menu() && a->text() == QStringLiteral("&Logs"))
                logs = a->menu();
        QVERIFY(logs);
        QList<uint32_t> tipos;
        for (QAction* a : logs->actions()) {
            tipos << a->data().toUInt();
            QVERIFY(!a->icon().isNull());
            QVERIFY(a->statusTip().startsWith(QStringLiteral("Janela para log de ")));
        }
        QCOMPARE(tipos, (QList<uint32_t>{46, 27, 30, 28, 29}));
        QCOMPARE(logs->actions().at(1)->text(), QString::fromUtf8("De associação de ve\u00ed\u00adculos"));

        auto* log = j.w->findChild<frmLog*>();
        QVERIFY(log);
        logs->actions().at(4)->trigger();
        QVERIFY(log->isVisible());
        QCOMPARE(log->getReloid(), 29u);
        QCOMPARE(log->windowTitle(), QString::fromUtf8("Log de tempo de expiração de comando GPRS e satelital"));
        log->reject();
    }
};

QTEST_MAIN(tst_frmmainrelatorios)
#include "tst_frmmainrelatorios.moc"
