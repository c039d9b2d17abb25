// The program itself on an X display (xvfb) against the test service, leaks checked: it
// logs in, the operator quits with "Sim", and the process ends with exit code 0 and no
// sanitizer report.
#include <QtTest>
#include <QProcess>
#include <QTemporaryDir>

#include "processoqandu.h"
#include "sobxvfb.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nh4-xvfb");
const int ESPERA_MS = 120000;

} // namespace

class tst_saidaxvfb : public QObject
{
    Q_OBJECT

private slots:
    void saidaLimpaNoX()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "sem display X");
        testservice::ServicoTeste servico;
        servico.setVeiculos(5);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        QVERIFY(servico.iniciar());

        QTemporaryDir pasta(QStringLiteral(TEST_BINARY_DIR "/saidaxvfb.XXXXXX"));
        QVERIFY(pasta.isValid());
        const QString sair = pasta.filePath(QStringLiteral("sair"));
        QProcessEnvironment env = ambienteQandu(pasta, servico.porta(), LOGIN, SENHA, QStringLiteral(AUTOPILOTO_LIB));
        env.insert(QStringLiteral("QANDU_AUTOPILOTO_SAIR_ARQUIVO"), sair);
        // As an operator runs it: the X platform, the session bus as the desktop leaves it,
        // and leaks reported.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=1:verify_asan_link_order=0"));
        env.remove(QStringLiteral("LSAN_OPTIONS"));

        QProcess qandu;
        qandu.setProcessEnvironment(env);
        qandu.setWorkingDirectory(pasta.path());
        QByteArray saida;
        connect(&qandu, &QProcess::readyReadStandardError, this, [&] { saida += qandu.readAllStandardError(); });
        QSignalSpy fim(&qandu, qOverload<int, QProcess::ExitStatus>(&QProcess::finished));
        qandu.start(QStringLiteral(QANDU_BIN), QStringList());
        QVERIFY2(qandu.waitForStarted(ESPERA_MS), qPrintable(qandu.errorString()));

        // Logged in: the main window has asked for its command groups.
        if (!servico.esperarQuadro('C', 129, ESPERA_MS)) {
            qandu.kill();
            qandu.waitForFinished();
            QFAIL(saida.constData());
        }
        QFile arquivo(sair);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.close();
        if (!fim.wait(ESPERA_MS)) {
            qandu.kill();
            qandu.waitForFinished();
            QFAIL(saida.constData());
        }
        saida += qandu.readAllStandardError();
        QVERIFY2(saida.contains("autopiloto: sair"), saida.constData());
        QVERIFY2(!saida.contains("Sanitizer"), saida.constData());
        QCOMPARE(qandu.exitStatus(), QProcess::NormalExit);
        QVERIFY2(qandu.exitCode() == 0, saida.constData());
    }
};

int main(int argc, char** argv)
{
    if (!sobxvfb::garantir(argc, argv))
        return 1;
    QApplication app(argc, argv);
    tst_saidaxvfb t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_saidaxvfb.moc"
