// The program itself against the test service. On an X display (xvfb), leaks checked: it
// logs in, the operator quits with "Sim", and the process ends with exit code 0 and no
// sanitizer report. With waits under way (the time-clock filter waiting for its lists, the
// report connection behind a proxy that never answers): live events keep reaching the
// monitor, and the process ends within 3 s of "Sim".
#include <QtTest>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include "processoqandu.h"
#include "proxyteste.h"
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

    void saidaComEsperas()
    {
        testservice::ServicoTeste servico;
        servico.setVeiculos(5);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        // The driving-time types never come: "Manutenção de Ponto" waits for them.
        servico.reter(362);
        QVERIFY(servico.iniciar());
        // The principal and event connections go through; the report connection, the third,
        // is held without an answer.
        ProxyTeste proxy(2);
        QVERIFY(proxy.iniciar());

        QTemporaryDir pasta(QStringLiteral(TEST_BINARY_DIR "/saidaesperas.XXXXXX"));
        QVERIFY(pasta.isValid());
        const QString sair = pasta.filePath(QStringLiteral("sair"));
        QProcessEnvironment env = ambienteQandu(pasta, servico.porta(), LOGIN, SENHA, QStringLiteral(AUTOPILOTO_LIB));
        {
            QSettings s(pasta.filePath(QStringLiteral("config/Vorlak/qandu.conf")), QSettings::IniFormat);
            // Named, so that it goes through the proxy.
            s.setValue(QStringLiteral("janConfig/servidor"), ProxyTeste::nomeServico());
            s.setValue(QStringLiteral("janProxy/habilitado"), true);
            s.setValue(QStringLiteral("janProxy/host"), QStringLiteral("127.0.0.1"));
            s.setValue(QStringLiteral("janProxy/porta"), proxy.porta());
        }
        env.insert(QStringLiteral("QANDU_AUTOPILOTO_SAIR_ARQUIVO"), sair);
        env.insert(QStringLiteral("QANDU_AUTOPILOTO_ACAO"), QString::fromUtf8("Manutenção de Ponto"));
        env.insert(QStringLiteral("QANDU_AUTOPILOTO_MONITOR"), QStringLiteral("1"));

        QProcess qandu;
        qandu.setProcessEnvironment(env);
        qandu.setWorkingDirectory(pasta.path());
        QByteArray saida;
        connect(&qandu, &QProcess::readyReadStandardError, this, [&] { saida += qandu.readAllStandardError(); });
        QSignalSpy fim(&qandu, qOverload<int, QProcess::ExitStatus>(&QProcess::finished));
        qint64 fimMs = 0;
        connect(&qandu, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
                [&] { fimMs = QDateTime::currentMSecsSinceEpoch(); });
        qandu.start(QStringLiteral(QANDU_BIN), QStringList());
        QVERIFY2(qandu.waitForStarted(ESPERA_MS), qPrintable(qandu.errorString()));
        auto falhar = [&](const char* passo) {
            qandu.kill();
            qandu.waitForFinished();
            return QByteArray(passo) + "\n" + saida;
        };

        // Logged in through the proxy; the filter has asked for the types and waits; the
        // report connection of the dock map is held by the proxy.
        if (!servico.esperarQuadro('C', 362, ESPERA_MS))
            QFAIL(falhar("362").constData());
        if (!QTest::qWaitFor([&] { return proxy.retidas.size() >= 1; }, ESPERA_MS))
            QFAIL(falhar("retida").constData());
        const qint64 retida = proxy.momentosRetidas.first();

        // Live positions meanwhile: they reach the monitor while the report connection is
        // still connecting (its limit is 10 s).
        const int antes = atualizacoes(saida);
        const qint64 envio = QDateTime::currentMSecsSinceEpoch();
        testservice::PosicaoFrota p = servico.frota().posicoes.first();
        for (int i = 0; i < 3; ++i) {
            p.veipdata = QStringLiteral("2031-02-03 04:05:0%1").arg(i);
            QVERIFY(servico.enviarPosicao(p) >= 0);
        }
        if (!QTest::qWaitFor([&] { return atualizacoes(saida) > antes; }, 20000))
            QFAIL(falhar("monitor").constData());
        const qint64 vista = ultimaAtualizacao(saida);
        QVERIFY2(vista >= envio && vista < retida + 10000,
                 qPrintable(QStringLiteral("retida %1, enviada %2, vista %3").arg(retida).arg(envio).arg(vista)));
        QCOMPARE(proxy.retidasAbertas(), 1);
        QCOMPARE(proxy.alvos.size(), 2);
        QVERIFY2(saida.contains("autopiloto: acao "), saida.constData());
        QVERIFY2(!saida.contains("motoristas e os tipos de evento"), saida.constData());

        // The exit: "Sim", and the process ends within 3 s of it.
        QFile arquivo(sair);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.close();
        if (!fim.wait(ESPERA_MS))
            QFAIL(falhar("fim").constData());
        saida += qandu.readAllStandardError();
        const QRegularExpressionMatch sim =
            QRegularExpression(QStringLiteral("autopiloto: resposta (\\d+) &Sim")).match(QString::fromUtf8(saida));
        QVERIFY2(sim.hasMatch(), saida.constData());
        const qint64 ms = fimMs - sim.captured(1).toLongLong();
        QVERIFY2(ms <= 3000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
        QVERIFY2(!saida.contains("Sanitizer"), saida.constData());
        QCOMPARE(qandu.exitStatus(), QProcess::NormalExit);
        QVERIFY2(qandu.exitCode() == 0, saida.constData());
        // The logout went out through the proxy.
        QVERIFY(servico.esperarQuadro('C', 271, 5000));
    }

private:
    // Updates of the monitor told so far ("monitor T N"), and the time of the last one.
    static int atualizacoes(const QByteArray& saida)
    {
        int n = 0;
        const QRegularExpression linha(QStringLiteral("^autopiloto: monitor (\\d+) (\\d+)$"),
                                       QRegularExpression::MultilineOption);
        for (auto it = linha.globalMatch(QString::fromUtf8(saida)); it.hasNext();)
            n = it.next().captured(2).toInt();
        return n;
    }
    static qint64 ultimaAtualizacao(const QByteArray& saida)
    {
        qint64 t = 0;
        const QRegularExpression linha(QStringLiteral("^autopiloto: monitor (\\d+) (\\d+)$"),
                                       QRegularExpression::MultilineOption);
        for (auto it = linha.globalMatch(QString::fromUtf8(saida)); it.hasNext();)
            t = it.next().captured(1).toLongLong();
        return t;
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
