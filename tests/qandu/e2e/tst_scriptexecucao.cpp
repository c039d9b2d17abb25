// scripts/run-qandu, the last step of `make run`, over a build folder of stand-ins: it starts
// the service on the port the tree was built for, stops with a message when that port is
// taken or the tree logs in elsewhere, and merges the run's keys into the settings it keeps.
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString SCRIPT = QStringLiteral(TEST_DATA_DIR "/../../../scripts/run-qandu");

bool escrever(const QString& caminho, const QByteArray& conteudo, bool executavel = false)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size())
        return false;
    f.close();
    return !executavel || f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

// A build folder: the cache with host and port, a service that listens on its --port for a
// few seconds and prints its arguments, a qandu that prints its settings folder.
bool montarBuild(const QTemporaryDir& pasta, const QString& host, quint16 porta)
{
    const QDir d(pasta.path());
    return d.mkpath(QStringLiteral("qandu")) && d.mkpath(QStringLiteral("tools/testservice"))
           && escrever(d.filePath(QStringLiteral("CMakeCache.txt")),
                       "QANDU_SERVIDOR_PADRAO:STRING=" + host.toUtf8() + "\nQANDU_PORTA_PADRAO:STRING="
                           + QByteArray::number(porta) + "\n")
           && escrever(d.filePath(QStringLiteral("tools/testservice/qandu-testservice")),
                       "#!/bin/sh\necho \"servico: $*\"\n"
                       "exec python3 -c 'import socket, sys, time\n"
                       "a = sys.argv[1:]\n"
                       "s = socket.socket()\n"
                       "s.bind((\"127.0.0.1\", int(a[a.index(\"--port\") + 1])))\n"
                       "s.listen()\n"
                       "time.sleep(20)' \"$@\"\n",
                       true)
           && escrever(d.filePath(QStringLiteral("qandu/qandu")), "#!/bin/sh\necho \"qandu: $XDG_CONFIG_HOME\"\n",
                       true);
}

// A loopback port nothing holds now, below the range the system lends to outgoing
// connections and to listeners on port 0: a connection of another test running beside this
// one cannot take it between this choice and the service's bind.
quint16 portaLivre()
{
    const quint16 inicio = quint16(20000 + QRandomGenerator::global()->bounded(10000));
    for (quint16 porta = inicio; porta < 32000; ++porta) {
        QTcpServer s;
        if (s.listen(QHostAddress::LocalHost, porta))
            return porta;
    }
    return 0;
}

struct Execucao
{
    int codigo = -1;
    QString saida;
};

Execucao executar(const QString& build)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QSignalSpy fim(&p, qOverload<int, QProcess::ExitStatus>(&QProcess::finished));
    p.start(QStringLiteral("sh"), {SCRIPT, build});
    Execucao e;
    if (!fim.wait(60000)) {
        p.kill();
        fim.wait(5000);
        return e;
    }
    e.codigo = p.exitCode();
    e.saida = QString::fromUtf8(p.readAll());
    return e;
}

} // namespace

class tst_scriptexecucao : public QObject
{
    Q_OBJECT

private slots:
    // The port the tree was built for, already taken: a message that says so and how to
    // choose another; nothing started.
    void portaOcupada()
    {
        QTcpServer ocupante;
        QVERIFY(ocupante.listen(QHostAddress::LocalHost));
        QTemporaryDir build;
        QVERIFY(montarBuild(build, QStringLiteral("127.0.0.1"), ocupante.serverPort()));
        const Execucao e = executar(build.path());
        QCOMPARE(e.codigo, 1);
        QVERIFY2(e.saida.contains(QStringLiteral("port %1 of 127.0.0.1 is in use").arg(ocupante.serverPort())),
                 qPrintable(e.saida));
        QVERIFY2(e.saida.contains(QStringLiteral("make run RUN_PORT=<port>")), qPrintable(e.saida));
        QVERIFY2(!e.saida.contains(QStringLiteral("servico:")), qPrintable(e.saida));
    }

    // A tree built for another service is not run against the local one.
    void outroServidor()
    {
        QTemporaryDir build;
        QVERIFY(montarBuild(build, QStringLiteral("rastreamento.exemplo"), 8515));
        const Execucao e = executar(build.path());
        QCOMPARE(e.codigo, 1);
        QVERIFY2(e.saida.contains(QStringLiteral("logs in to rastreamento.exemplo:8515, not to a service on this "
                                                 "machine")),
                 qPrintable(e.saida));
    }

    // The service on the tree's port, keeping the logins' configurations beside the settings;
    // the run's keys merged into settings qandu wrote, which keep everything else.
    void executa()
    {
        const quint16 porta = portaLivre();
        QVERIFY(porta != 0);
        QTemporaryDir build;
        QVERIFY(montarBuild(build, QStringLiteral("127.0.0.1"), porta));
        const QString configuracoes = build.filePath(QStringLiteral("run-config"));
        QVERIFY(QDir().mkpath(configuracoes + QStringLiteral("/Vorlak")));
        const QString arquivo = configuracoes + QStringLiteral("/Vorlak/qandu.conf");
        QVERIFY(escrever(arquivo, "[janConfig]\nporta=9999\nestiloString=Fusion\nservidor=outro\n\n"
                                  "[regiaoIdioma]\nidioma=en_GB\n"));
        const Execucao e = executar(build.path());
        QVERIFY2(e.codigo == 0, qPrintable(e.saida));
        QVERIFY2(e.saida.contains(QStringLiteral("servico: --port %1 ").arg(porta)), qPrintable(e.saida));
        QVERIFY2(e.saida.contains(QStringLiteral("--user-config %1/testservice-usuarios.json").arg(configuracoes)),
                 qPrintable(e.saida));
        QVERIFY2(e.saida.contains(QStringLiteral("qandu: ") + configuracoes), qPrintable(e.saida));
        QSettings s(arquivo, QSettings::IniFormat);
        QCOMPARE(s.value(QStringLiteral("janConfig/servidor")).toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(s.value(QStringLiteral("janConfig/porta")).toInt(), int(porta));
        QCOMPARE(s.value(QStringLiteral("janConfig/estiloString")).toString(), QStringLiteral("Fusion"));
        QCOMPARE(s.value(QStringLiteral("regiaoIdioma/idioma")).toString(), QStringLiteral("en_GB"));
        QCOMPARE(s.value(QStringLiteral("janLogin/login")).toString(), QStringLiteral("operador"));
        QVERIFY(s.value(QStringLiteral("rotaEmbarcada/desenvolvimentoApi")).toString().startsWith(
            QStringLiteral("http://127.0.0.1:")));
    }
};

QTEST_MAIN(tst_scriptexecucao)
#include "tst_scriptexecucao.moc"
