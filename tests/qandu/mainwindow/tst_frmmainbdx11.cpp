// The built program on a private X server, with no SQLite driver reachable: one critical
// box titled with the window title; Enter in it ends the program with code 1.
#include <QtTest>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

namespace {
const int ESPERA_MS = 30000;
const QString TITULO = QStringLiteral("Ferromade - 4.31.1");

// Ends a child still running when the test leaves, whatever the way out.
struct Filho : QProcess {
    ~Filho() override
    {
        if (state() != QProcess::NotRunning) {
            kill();
            waitForFinished(5000);
        }
    }
};

// Runs xdotool to its end within the bounded wait; the trimmed output, or a null string.
QString xdotool(const QProcessEnvironment& env, const QStringList& args)
{
    Filho p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForFinished(ESPERA_MS) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}
} // namespace

class tst_frmmainbdx11 : public QObject
{
    Q_OBJECT

private slots:
    void cacheSemDriverComoProcesso()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("Xvfb or xdotool not installed (scripts/install-deps installs them)");

        // The program beside a qt.conf whose plugin folder is empty: no SQL driver can load.
        // The platform plugin still comes from its own folder.
        QTemporaryDir pasta(QStringLiteral(TEST_BINARY_DIR "/frmmainbdx11.XXXXXX"));
        QVERIFY(pasta.isValid());
        const QString programa = pasta.filePath(QStringLiteral("qandu"));
        if (::link(QANDU_BIN, QFile::encodeName(programa).constData()) != 0)
            QVERIFY(QFile::copy(QStringLiteral(QANDU_BIN), programa));
        QVERIFY(QDir(pasta.path()).mkpath(QStringLiteral("vazio")));
        QVERIFY(QDir(pasta.path()).mkpath(QStringLiteral("runtime")));
        QFile::setPermissions(pasta.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile qtconf(pasta.filePath(QStringLiteral("qt.conf")));
        QVERIFY(qtconf.open(QIODevice::WriteOnly));
        qtconf.write("[Paths]\nPlugins = " + QFile::encodeName(pasta.filePath(QStringLiteral("vazio"))) + "\n");
        qtconf.close();

        // A private X server on a free display it picks and writes on its output.
        Filho servidorX;
        servidorX.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                               QStringLiteral("1280x800x24")});
        QVERIFY(servidorX.waitForStarted(ESPERA_MS));
        QByteArray numero;
        QDeadlineTimer prazo(ESPERA_MS);
        while (!numero.endsWith('\n') && !prazo.hasExpired() && servidorX.state() == QProcess::Running) {
            servidorX.waitForReadyRead(int(prazo.remainingTime()));
            numero += servidorX.readAllStandardOutput();
        }
        QVERIFY2(numero.endsWith('\n'), "Xvfb gave no display");
        const QString display = QLatin1Char(':') + QString::fromLatin1(numero.trimmed());

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH"),
                   QLibraryInfo::location(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
        env.remove(QStringLiteral("QT_PLUGIN_PATH"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), pasta.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), pasta.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), pasta.filePath(QStringLiteral("runtime")));
        // The X client libraries keep caches for the life of the process.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));

        Filho qandu;
        qandu.setProcessEnvironment(env);
        qandu.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        qandu.start(programa, QStringList());
        QVERIFY(qandu.waitForStarted(ESPERA_MS));

        const QString janela = xdotool(env, {QStringLiteral("search"), QStringLiteral("--sync"),
                                             QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                             QLatin1Char('^') + QRegularExpression::escape(TITULO) + QLatin1Char('$')});
        QVERIFY2(!janela.isEmpty() && !janela.contains(QLatin1Char('\n')), "not one box on the screen");
        QCOMPARE(xdotool(env, {QStringLiteral("getwindowname"), janela}), TITULO);

        xdotool(env, {QStringLiteral("key"), QStringLiteral("--window"), janela, QStringLiteral("Return")});
        QVERIFY2(qandu.waitForFinished(ESPERA_MS), "Enter did not close the box");
        QCOMPARE(qandu.exitStatus(), QProcess::NormalExit);
        QCOMPARE(qandu.exitCode(), 1);
    }
};

QTEST_MAIN(tst_frmmainbdx11)
#include "tst_frmmainbdx11.moc"
