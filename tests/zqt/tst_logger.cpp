#include "core/anchorlimits.h"
#include "core/logger.h"
#include "model/macro.h"
#include "tempsettings.h"

#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <typeinfo>

static TempSettings tempSettings;

class tst_Logger : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString logPath() const { return dir.filePath(QStringLiteral("debug.log")); }
    QStringList lines() const
    {
        QFile f(logPath());
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void nothingWrittenBeforeSession();
    void sessionFailsWhenFileCannotBeCreated();
    void sessionBannerAndLines();
    void constructorLineNamesClass();
    void startingAgainTruncates();
    void anchorLimits_data();
    void anchorLimits();
    void anchorZeroIsNoAnchor();
};

void tst_Logger::nothingWrittenBeforeSession()
{
    Logger* log = Logger::instance();
    log->setFile(logPath());
    QVERIFY(!log->isEnabled());
    QVERIFY(log->write(QStringLiteral("antes")));
    QVERIFY(!log->log(QStringLiteral("Constructor"), nullptr));
    Macro m(QStringLiteral("1"), QStringLiteral("M"), QStringLiteral("1"), QStringLiteral("M"), 0, true);
    QVERIFY(!QFile::exists(logPath()));
}

void tst_Logger::sessionFailsWhenFileCannotBeCreated()
{
    Logger* log = Logger::instance();
    log->setFile(dir.filePath(QStringLiteral("nao/existe/debug.log")));
    QVERIFY(!log->startSession());
    QVERIFY(!log->isEnabled());
    QVERIFY(log->write(QStringLiteral("ignorado")));
    log->setFile(logPath());
}

void tst_Logger::sessionBannerAndLines()
{
    Logger* log = Logger::instance();
    QListWidget painel;
    log->setListWidget(&painel);
    QVERIFY(log->startSession());
    QVERIFY(log->isEnabled());
    QVERIFY(log->write(QStringLiteral("evento ção")));

    const QStringList l = lines();
    QCOMPARE(l.size(), 2);
    const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2} - "));
    QVERIFY2(stamp.match(l.at(0)).hasMatch(), qPrintable(l.at(0)));
    QVERIFY(l.at(0).endsWith(QStringLiteral(" - >>>>>>>> Debug Session Started. <<<<<<<<")));
    QVERIFY(stamp.match(l.at(1)).hasMatch());
    QVERIFY(l.at(1).endsWith(QStringLiteral(" - evento ção")));

    QCOMPARE(painel.count(), 2);
    QCOMPARE(painel.item(1)->text(), l.at(1));
    log->setListWidget(nullptr);
}

void tst_Logger::constructorLineNamesClass()
{
    Macro m(QStringLiteral("5"), QStringLiteral("NOVA"), QStringLiteral("7"), QStringLiteral("NV"), 2, true);
    const QString esperado = QString::fromLatin1(typeid(Macro).name()) + QStringLiteral(" - Constructor");
    QCOMPARE(m.className(), QString::fromLatin1(typeid(Macro).name()));
    QVERIFY2(lines().last().endsWith(QStringLiteral(" - ") + esperado), qPrintable(lines().last()));
}

void tst_Logger::startingAgainTruncates()
{
    Logger* log = Logger::instance();
    QVERIFY(lines().size() >= 3);
    QVERIFY(log->startSession());
    const QStringList l = lines();
    QCOMPARE(l.size(), 1);
    QVERIFY(l.at(0).endsWith(QStringLiteral(">>>>>>>> Debug Session Started. <<<<<<<<")));
}

void tst_Logger::anchorLimits_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("padrao");
    QTest::addColumn<int>("minimo");
    QTest::addColumn<int>("maximo");

    QTest::newRow("complete") << QByteArray("[ancora]\n1=12\npadrao=50\nmin=10\nmax=500\n") << 12 << 50 << 10 << 500;
    QTest::newRow("no file") << QByteArray() << 0 << 0 << 0 << 0;
    QTest::newRow("other group only") << QByteArray("[violacao]\n1=Excesso\n") << 0 << 0 << 0 << 0;
    QTest::newRow("not numbers") << QByteArray("[ancora]\n1=doze\npadrao=x\nmin=10\nmax=\n") << 0 << 0 << 10 << 0;
}

void tst_Logger::anchorLimits()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, id);
    QFETCH(int, padrao);
    QFETCH(int, minimo);
    QFETCH(int, maximo);

    const QString path = dir.filePath(QStringLiteral("limites.ini"));
    QFile::remove(path);
    if (!ini.isNull()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ini);
    }
    const AnchorLimits a = AnchorLimits::fromFile(path);
    QCOMPARE(a.anchorViolationId(), id);
    QCOMPARE(a.defaultRadius(), padrao);
    QCOMPARE(a.minRadius(), minimo);
    QCOMPARE(a.maxRadius(), maximo);
}

void tst_Logger::anchorZeroIsNoAnchor()
{
    const AnchorLimits semArquivo = AnchorLimits::fromFile(dir.filePath(QStringLiteral("nenhum.ini")));
    QVERIFY(!semArquivo.isAnchorViolation(0));
    QVERIFY(!semArquivo.isAnchorViolation(12));

    QFile f(dir.filePath(QStringLiteral("doze.ini")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[ancora]\n1=12\n");
    f.close();
    const AnchorLimits doze = AnchorLimits::fromFile(f.fileName());
    QVERIFY(doze.isAnchorViolation(12));
    QVERIFY(!doze.isAnchorViolation(0));
    QVERIFY(!doze.isAnchorViolation(3));
}

QTEST_MAIN(tst_Logger)
#include "tst_logger.moc"
