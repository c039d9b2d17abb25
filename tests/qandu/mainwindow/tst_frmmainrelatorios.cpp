// The main window's "&Logs" menu: its five entries in the order of their texts, and an
// entry opening the server log dialog for its kind.
#include <QtTest>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include "janela_apoio.h"
#include "reports/frmlog.h"
#include "reports/frmrelatorioposicoes.h"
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

    // The report windows' sizes and the maximised flag are read at start and written at exit.
    void tamanhosDasJanelas()
    {
        {
            QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
            s.setValue(QStringLiteral("janRelatorio/size"), QSize(700, 500));
            s.setValue(QStringLiteral("janRelatorio/maximizado"), true);
            s.setValue(QStringLiteral("janRelatorioPosicoes/size"), QSize(790, 590));
        }
        Janela j;
        QCOMPARE(j.conf.getTamJanRelatorio(), QSize(700, 500));
        QCOMPARE(j.conf.getJanRelatorioMaximizada(), true);
        auto* posicoes = j.w->findChild<frmRelatorioPosicoes*>();
        QCOMPARE(posicoes->size(), QSize(790, 590));
        j.conf.setTamJanRelatorio(QSize(720, 520));
        j.conf.setJanRelatorioMaximizada(false);
        posicoes->resize(830, 630);
        j.w->writeSettings();
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        QCOMPARE(s.value(QStringLiteral("janRelatorio/size")).toSize(), QSize(720, 520));
        QCOMPARE(s.value(QStringLiteral("janRelatorio/maximizado")).toBool(), false);
        QCOMPARE(s.value(QStringLiteral("janRelatorioPosicoes/size")).toSize(), QSize(830, 630));
    }
};

QTEST_MAIN(tst_frmmainrelatorios)
#include "tst_frmmainrelatorios.moc"
