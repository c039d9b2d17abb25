// The program itself, run offscreen against the test service: the service keeps another
// language for the login, the operator accepts the restart, and the program builds a new
// main window in that language within the same process.
#include <QtTest>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "processoqandu.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nh4-reinicio");
const int ESPERA_MS = 120000;

} // namespace

class tst_reinicioidioma : public QObject
{
    Q_OBJECT

private slots:
    void simReiniciaNoIdiomaNovo()
    {
        testservice::ServicoTeste servico;
        servico.setVeiculos(3);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        servico.setConfiguracaoUsuario(3, QStringLiteral("0"));   // English, no zone
        QVERIFY(servico.iniciar());

        QTemporaryDir pasta(QStringLiteral(TEST_BINARY_DIR "/reinicioidioma.XXXXXX"));
        QVERIFY(pasta.isValid());
        const QString arquivo = pasta.filePath(QStringLiteral("config/Vorlak/qandu.conf"));
        const QProcessEnvironment env =
            ambienteQandu(pasta, servico.porta(), LOGIN, SENHA, QStringLiteral(AUTOPILOTO_LIB));

        QProcess qandu;
        qandu.setProcessEnvironment(env);
        qandu.setWorkingDirectory(pasta.path());
        QByteArray saida;
        connect(&qandu, &QProcess::readyReadStandardError, this,
                [&] { saida += qandu.readAllStandardError(); });
        QSignalSpy fim(&qandu, qOverload<int, QProcess::ExitStatus>(&QProcess::finished));
        qandu.start(QStringLiteral(QANDU_BIN), QStringList());
        QVERIFY2(qandu.waitForStarted(ESPERA_MS), qPrintable(qandu.errorString()));
        if (!fim.wait(ESPERA_MS)) {
            qandu.kill();
            qandu.waitForFinished();
            QFAIL(saida.constData());
        }
        saida += qandu.readAllStandardError();
        QList<QByteArray> passos;
        for (const QByteArray& linha : saida.split('\n'))
            if (linha.startsWith("autopiloto: "))
                passos << linha.mid(12);
        const QByteArray todos = passos.join('\n');

        // First window: logged in, asked, restarted; the new window runs in English and
        // is then closed with the (English) exit question.
        QCOMPARE(qandu.exitStatus(), QProcess::NormalExit);
        QVERIFY2(qandu.exitCode() == 0, todos.constData());
        QVERIFY2(passos.size() >= 4, todos.constData());
        QVERIFY2(passos.first().startsWith("login 1 locale="), todos.constData());
        int pergunta = -1;
        for (int i = 0; i < passos.size(); ++i)
            if (passos.at(i).contains("Identificamos que seu usu\xC3\xA1rio j\xC3\xA1 possui uma configura\xC3\xA7\xC3\xA3o de idioma"))
                pergunta = i;
        QVERIFY2(pergunta > 0, todos.constData());
        QVERIFY2(passos.at(pergunta + 1) == "login 2 locale=en_GB", todos.constData());
        QCOMPARE(passos.count("login 2 locale=en_GB"), 1);

        // "&Sim" keeps the choice: nothing is sent back to the service, the setting is saved.
        QVERIFY(servico.quadros('C', 423).isEmpty());
        QSettings s(arquivo, QSettings::IniFormat);
        QCOMPARE(s.value(QStringLiteral("regiaoIdioma/idioma")).toString(), QStringLiteral("en_GB"));
    }
};

QTEST_MAIN(tst_reinicioidioma)
#include "tst_reinicioidioma.moc"
