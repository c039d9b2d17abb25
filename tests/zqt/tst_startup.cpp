// The program's command line, run as a process (offscreen, private settings).
#include "tempsettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

static TempSettings tempSettings;

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

const QByteArray compactGroup =
    "{\"header\":{\"creationDate\":\"05/03/2024 08:09:10\",\"description\":\"Rota sul\",\"nMacros\":1,"
    "\"name\":\"Entregas\",\"version\":2100},\"macros\":[{\"atalho\":0,\"automacao\":[],\"automation\":[],"
    "\"confirmacao\":\"\",\"confirmationText\":\"\",\"dimensions\":{\"height\":81,\"width\":121,\"x\":0,\"y\":0},"
    "\"flow\":[\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"],\"flowNum\":[0,0,0,0,0,0,0,0,0,0],"
    "\"fluxoMacros\":[],\"form\":\"INICIO\",\"formulario\":\"INICIO\",\"idMacro\":1,\"informacao\":true,"
    "\"isSecurity\":false,\"name\":\"INICIO\",\"nome\":\"INICIO\",\"num\":\"1\",\"position\":{\"x\":180,\"y\":40},"
    "\"secureActuators\":[],\"secureSensors\":[],\"shortcut\":\"0\",\"sigla\":\"IV\",\"type\":0,"
    "\"validacoes\":0,\"validationInt\":0,\"violacoes\":[]}]}";

} // namespace

class tst_Startup : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    QTemporaryDir cwd;

    void prepare(QProcess& p, const QString& lcAll = QStringLiteral("C.UTF-8"))
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("LC_ALL"), lcAll);
        env.remove(QStringLiteral("LANGUAGE"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(cwd.path());
        p.setProgram(QStringLiteral(ZQT_BIN));
    }

    // Runs a command that ends by itself.
    int run(const QStringList& args, QByteArray* out, QByteArray* err)
    {
        QProcess p;
        prepare(p);
        p.setArguments(args);
        p.start();
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished(10000);
            return -1000;
        }
        *out = p.readAllStandardOutput();
        *err = p.readAllStandardError();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // Starts the window, waits until the check holds, then ends the process.
    bool runWindowUntil(const QStringList& args, const std::function<bool(const QByteArray&)>& check,
                        QByteArray* err = nullptr, const QString& lcAll = QStringLiteral("C.UTF-8"))
    {
        QProcess p;
        prepare(p, lcAll);
        p.setArguments(args);
        p.start();
        if (!p.waitForStarted(30000))
            return false;
        QByteArray erros;
        QElapsedTimer t;
        t.start();
        bool ok = false;
        while (t.elapsed() < 60000 && p.state() == QProcess::Running) {
            p.waitForReadyRead(100);
            erros += p.readAllStandardError();
            if (check(erros)) {
                ok = true;
                break;
            }
        }
        const bool vivo = p.state() == QProcess::Running;
        p.kill();
        p.waitForFinished(10000);
        erros += p.readAllStandardError();
        if (err)
            *err = erros;
        return ok && vivo;
    }

private slots:
    void initTestCase();
    void help_data();
    void help();
    void version();
    void badCommandLine_data();
    void badCommandLine();
    void opensFirstFileOnly();
    void debugMode();
    void mcrVersionOnStandardError();
    void language_data();
    void language();
};

void tst_Startup::initTestCase()
{
    QVERIFY(home.isValid() && cwd.isValid());
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("run")));
    QVERIFY(QFile::setPermissions(home.filePath(QStringLiteral("run")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QFile::exists(QStringLiteral(ZQT_BIN)));
}

void tst_Startup::help_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("long") << "--help";
    QTest::newRow("short") << "-h";
}

void tst_Startup::help()
{
    QFETCH(QString, option);
    QByteArray out, err;
    QCOMPARE(run({ option }, &out, &err), 0);
    QVERIFY2(out.contains("Zqt"), out.constData());
    QVERIFY(out.contains("[options] file"));
    QVERIFY(out.contains("File to open"));
    QVERIFY(out.contains("-d "));
    QVERIFY(out.contains("Enable debug logs"));
    QVERIFY(out.contains("-l, --locale <language>"));
    QVERIFY(out.contains("Set application language to <language>."));
    QVERIFY(out.contains("--version"));
    QVERIFY(!QFile::exists(cwd.filePath(QStringLiteral("debug.log"))));
}

void tst_Startup::version()
{
    QByteArray out, err;
    QCOMPARE(run({ QStringLiteral("--version") }, &out, &err), 0);
    QCOMPARE(out.trimmed(), QByteArray("Zqt 4.2.3"));
}

void tst_Startup::badCommandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("unknown option") << QStringList({ "-x" }) << QByteArray("Unknown option 'x'");
    QTest::newRow("language without value") << QStringList({ "-l" }) << QByteArray("Missing value after '-l'");
    QTest::newRow("locale without value") << QStringList({ "--locale" }) << QByteArray("Missing value after '--locale'");
}

void tst_Startup::badCommandLine()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, message);
    QByteArray out, err;
    const int rc = run(args, &out, &err);
    QVERIFY(rc != 0 && rc != -1000);
    QVERIFY2(err.contains(message), err.constData());
}

void tst_Startup::opensFirstFileOnly()
{
    const QString primeiro = cwd.filePath(QStringLiteral("primeiro.mcx"));
    const QString segundo = cwd.filePath(QStringLiteral("segundo.mcx"));
    QVERIFY(writeFile(primeiro, compactGroup));
    QVERIFY(writeFile(segundo, compactGroup));
    QFile::remove(cwd.filePath(QStringLiteral("debug.log")));

    // The working folder holds no option file: the window finds them beside the program
    // (else its warning would hold the start-up before the file is opened).
    QVERIFY(!QFile::exists(cwd.filePath(QStringLiteral("zqt.ini"))));
    // An opened .mcx file is written back indented at once.
    QVERIFY(runWindowUntil({ primeiro, segundo },
                           [&](const QByteArray&) { return readFile(primeiro).contains("\n    \"header\""); }));
    QCOMPARE(readFile(segundo), compactGroup);
    QVERIFY(!QFile::exists(cwd.filePath(QStringLiteral("debug.log"))));
}

// An old group file: the version goes to standard error as a line of its own.
void tst_Startup::mcrVersionOnStandardError()
{
    QByteArray grupo(369, '\0');
    grupo.replace(0, 4, QByteArray::fromHex("34080000"));   // 2100, little-endian
    grupo.replace(4, 19, "2019/05/31 14:02:00");
    const QString arquivo = cwd.filePath(QStringLiteral("antigo.mcr"));
    QVERIFY(writeFile(arquivo, grupo));
    QByteArray err;
    QVERIFY(runWindowUntil({ arquivo }, [](const QByteArray& e) { return e.contains("mcr version:"); }, &err));
    const QList<QByteArray> linhas = err.split('\n');
    QVERIFY2(linhas.contains("mcr version: 2100"), err.constData());
}

void tst_Startup::debugMode()
{
    const QString arquivo = cwd.filePath(QStringLiteral("debug.mcx"));
    QVERIFY(writeFile(arquivo, compactGroup));
    const QString log = cwd.filePath(QStringLiteral("debug.log"));
    QVERIFY(writeFile(log, "old contents\n"));

    QByteArray err;
    QVERIFY(runWindowUntil(
        { QStringLiteral("-d"), arquivo },
        [&](const QByteArray& e) {
            return e.contains("dir ") && readFile(arquivo).contains('\n') && readFile(log).contains("Macro - Constructor");
        },
        &err));
    QVERIFY2(err.contains(("dir " + QDir(cwd.path()).canonicalPath()).toUtf8()), err.constData());
    const QByteArray texto = readFile(log);
    QVERIFY(!texto.contains("old contents"));
    QVERIFY(texto.contains(" - >>>>>>>> Debug Session Started. <<<<<<<<\n"));
    QVERIFY(texto.contains("MainWindow - Constructor"));
    QVERIFY(texto.contains("MainWindow - locale C"));
}

void tst_Startup::language_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("-l es") << QStringList({ "-l", "es" }) << "C.UTF-8"
                           << QByteArray("language es catalogue :/translations/zqt_es.qm");
    QTest::newRow("--locale=fr") << QStringList({ "--locale=fr" }) << "C.UTF-8"
                                 << QByteArray("language fr catalogue :/translations/zqt_fr.qm");
    QTest::newRow("full name falls back") << QStringList({ "--locale", "de_AT" }) << "C.UTF-8"
                                          << QByteArray("language de_AT catalogue :/translations/zqt_de.qm");
    QTest::newRow("no catalogue") << QStringList({ "-l", "xx" }) << "C.UTF-8" << QByteArray("language xx no catalogue");
    QTest::newRow("system locale") << QStringList() << "pt_BR.UTF-8"
                                   << QByteArray("language pt_BR catalogue :/translations/zqt_pt.qm");
}

void tst_Startup::language()
{
    QFETCH(QStringList, args);
    QFETCH(QString, lcAll);
    QFETCH(QByteArray, line);
    QByteArray err;
    QVERIFY2(runWindowUntil(args, [&](const QByteArray& e) { return e.contains(line); }, &err, lcAll),
             err.constData());
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
