#include <QtTest>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimeZone>

#include <ctime>
#include <elf.h>
#include <link.h>

#include "state/cliconf.h"
#include "state/inicializacao.h"
#include "core/languagehelper.h"
#include "tempsettings.h"

static TempSettings tempSettings;

namespace {
struct Execucao {
    int codigo = -1;
    QByteArray erro;
    QByteArray saida;
};

QProcessEnvironment ambiente()
{
    static QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // As run by hand: leak checks with only the suppressions built into the program.
    env.remove(QStringLiteral("LSAN_OPTIONS"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return env;
}

// The dynamic loader named by this program (the one the system runs qandu with too).
QString carregadorDinamico()
{
    QString caminho;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* dado) {
            for (int i = 0; i < info->dlpi_phnum; ++i)
                if (info->dlpi_phdr[i].p_type == PT_INTERP)
                    *static_cast<QString*>(dado) = QString::fromLocal8Bit(
                        reinterpret_cast<const char*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr));
            return 1; // the program itself comes first
        },
        &caminho);
    return caminho;
}

QByteArray conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Execucao executar(const QStringList& args)
{
    QProcess p;
    p.setProcessEnvironment(ambiente());
    p.start(QStringLiteral(QANDU_BIN), args);
    Execucao e;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return e;
    }
    e.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    e.erro = p.readAllStandardError();
    e.saida = p.readAllStandardOutput();
    return e;
}
} // namespace

class tst_inicializacao : public QObject
{
    Q_OBJECT

private slots:
    void opcoesQueEncerram_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QByteArray>("erro");

        const QByteArray versao("qandu vers\xc3\xa3o 4.31.1\n");
        const QByteArray sintaxe("Erro de sintaxe.\n");
        QTest::newRow("-v") << QStringList{"-v"} << 0 << versao;
        QTest::newRow("--versao") << QStringList{"--versao"} << 0 << versao;
        QTest::newRow("--version") << QStringList{"--version"} << 0 << versao;
        QTest::newRow("-h e -v: so a versao") << QStringList{"-h", "-v"} << 0 << versao;
        QTest::newRow("-v antes de erro") << QStringList{"-d", "0", "-v"} << 0 << versao;
        QTest::newRow("-d 0") << QStringList{"-d", "0"} << 1 << sintaxe;
        QTest::newRow("-d no fim") << QStringList{"-d"} << 1 << sintaxe;
        QTest::newRow("-d texto") << QStringList{"--debug", "abc"} << 1 << sintaxe;
        QTest::newRow("-d 256") << QStringList{"-d", "256"} << 1 << sintaxe;
        QTest::newRow("-a sem pasta")
            << QStringList{"-a", "/nao/existe/pasta/log.txt"} << 1 << QByteArray("Arquivo inv\xc3\xa1lido.\n5\n");
        QTest::newRow("-a sem nome") << QStringList{"--arquivo"} << 1 << QByteArray("Arquivo inv\xc3\xa1lido.\n5\n");
    }

    void opcoesQueEncerram()
    {
        QFETCH(QStringList, args);
        QFETCH(int, codigo);
        QFETCH(QByteArray, erro);
        Execucao e = executar(args);
        QCOMPARE(e.codigo, codigo);
        QCOMPARE(e.erro, erro);
    }

    // Version and help print in the locale's encoding, with no display to be had (the X
    // platform asked for, no DISPLAY): UTF-8 in a UTF-8 locale, Latin-1 in a Latin-1 one.
    void soImprimem_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("local");  // LC_ALL; a Latin-1 one is made for the run
        QTest::addColumn<QByteArray>("erro");
        const QString ajuda = QString::fromUtf8(
            " -h, --help\tExibe a ajuda\n -v, --versao\tExibe a vers\u00e3o\n"
            " -a, --arquivo\tArquivo a ser usado para escrever o log\n"
            " -p, --porta\tPorta de conex\u00e3o no servidor\n"
            " -d, --debug\tInicia debug:\n\t(1): Entrada e sa\u00ed\u00ad" "da dos m\u00e9todos e fun\u00e7\u00f5" "es\n"
            "\t(2): Erros encontrados\n\t(4): Manipula\u00e7\u00e3o de Bancos de Dados\n\t(8): Testes\n"
            "\t(16): Comunica\u00e7\u00e3o de rede\n\t(32): Escrever em arquivo\n\t(64): Escrever na tela\n\n");
        const QString versao = QString::fromUtf8("qandu vers\u00e3o 4.31.1\n");
        QTest::newRow("--versao UTF-8") << QStringList{"--versao"} << QStringLiteral("C.UTF-8") << versao.toUtf8();
        QTest::newRow("--help UTF-8") << QStringList{"--help"} << QStringLiteral("C.UTF-8") << ajuda.toUtf8();
        QTest::newRow("--versao Latin-1") << QStringList{"--versao"} << QStringLiteral("pt_BR.ISO-8859-1")
                                          << versao.toLatin1();
        QTest::newRow("-h Latin-1") << QStringList{"-h"} << QStringLiteral("pt_BR.ISO-8859-1") << ajuda.toLatin1();
    }

    void soImprimem()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, local);
        QFETCH(QByteArray, erro);
        QProcessEnvironment env = ambiente();
        QTemporaryDir locais;
        if (local.contains(QLatin1String("ISO-8859-1"))) {
            // A Latin-1 locale of the run's own, from the system's definitions.
            QProcess def;
            def.start(QStringLiteral("localedef"),
                      {QStringLiteral("-i"), QStringLiteral("pt_BR"), QStringLiteral("-f"), QStringLiteral("ISO-8859-1"),
                       locais.filePath(local)});
            QVERIFY2(def.waitForFinished(60000), qPrintable(def.errorString()));
            QVERIFY2(QFileInfo::exists(locais.filePath(local)), def.readAllStandardError().constData());
            env.insert(QStringLiteral("LOCPATH"), locais.path());
        }
        env.insert(QStringLiteral("LC_ALL"), local);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QANDU_BIN), args);
        QVERIFY(p.waitForFinished(60000));
        const QByteArray saida = p.readAllStandardError();
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY2(p.exitCode() == 0, saida.constData());
        QCOMPARE(saida, erro);
    }

    void programaIniciaEEscreveOLog()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("q.log"));
        QProcess p;
        QProcessEnvironment env = ambiente();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("cfg")));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QANDU_BIN), {QStringLiteral("-d"), QStringLiteral("41"), QStringLiteral("-a"), log});
        QVERIFY(p.waitForStarted());
        QByteArray conteudo;
        for (int i = 0; i < 600 && !conteudo.contains("iniciou o debug"); ++i) {
            QTest::qWait(50);
            QFile f(log);
            if (f.open(QIODevice::ReadOnly))
                conteudo = f.readAll();
        }
        p.kill();
        p.waitForFinished();
        QVERIFY2(conteudo.startsWith("In\xc3\xad\xc2\xad" "cio do debug.\n"), conteudo.constData());
        QVERIFY2(conteudo.contains("\nsrc\\main\n(0163) main                                |  iniciou o debug\n"),
                 conteudo.constData());
    }

    // Started through the dynamic loader, the program runs as when started by its path.
    void peloCarregadorDinamico()
    {
        const QString carregador = carregadorDinamico();
        QVERIFY(!carregador.isEmpty());
        QProcess p;
        p.setProcessEnvironment(ambiente());
        p.start(carregador, {QStringLiteral(QANDU_BIN), QStringLiteral("--versao")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardError(), QByteArray("qandu vers\xc3\xa3o 4.31.1\n"));
    }

    // The system names the process after the file it was started by, and so does it stay
    // once running (when start-up starts it again for the allocator's huge pages, which
    // this machine's setting decides).
    void nomeDoProcesso_data()
    {
        QTest::addColumn<QString>("como");   // the program as started: a path, or a link's name
        QTest::addColumn<QString>("pasta");  // working folder
        QTest::addColumn<QByteArray>("nome");
        const QFileInfo programa(QStringLiteral(QANDU_BIN));
        QTest::newRow("caminho absoluto") << programa.absoluteFilePath() << QString() << QByteArray("qandu");
        QTest::newRow("caminho relativo") << QStringLiteral("./qandu") << programa.absolutePath()
                                          << QByteArray("qandu");
        QTest::newRow("link de outro nome") << QStringLiteral("link:operacao-qandu") << QString()
                                            << QByteArray("operacao-qandu");
    }

    void nomeDoProcesso()
    {
        QFETCH(QString, como);
        QFETCH(QString, pasta);
        QFETCH(QByteArray, nome);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (como.startsWith(QLatin1String("link:"))) {
            const QString link = dir.filePath(como.mid(5));
            QVERIFY(QFile::link(QStringLiteral(QANDU_BIN), link));
            como = link;
        }
        const QString log = dir.filePath(QStringLiteral("q.log"));
        QProcess p;
        QProcessEnvironment env = ambiente();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("cfg")));
        p.setProcessEnvironment(env);
        if (!pasta.isEmpty())
            p.setWorkingDirectory(pasta);
        p.start(como, {QStringLiteral("-d"), QStringLiteral("41"), QStringLiteral("-a"), log});
        QVERIFY2(p.waitForStarted(), qPrintable(p.errorString()));
        // The log is begun by the program as it goes on running, after any new start.
        QTRY_VERIFY_WITH_TIMEOUT(conteudo(log).contains("iniciou o debug"), 30000);
        const QByteArray comm = conteudo(QStringLiteral("/proc/%1/comm").arg(p.processId())).trimmed();
        p.kill();
        p.waitForFinished();
        QCOMPARE(comm, nome);
    }

    void linhaDeComandoEmProcesso_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("mascara");
        QTest::addColumn<int>("porta");
        // Without "-p" the build's port.
        QTest::newRow("nada") << QStringList{"qandu"} << 0 << QANDU_TESTE_PORTA_PADRAO;
        QTest::newRow("-d 64") << QStringList{"qandu", "-d", "64"} << 64 << QANDU_TESTE_PORTA_PADRAO;
        QTest::newRow("-d 257 vira 1") << QStringList{"qandu", "-d", "257"} << 1 << QANDU_TESTE_PORTA_PADRAO;
        QTest::newRow("-d 300 vira 44") << QStringList{"qandu", "--debug", "300"} << 44 << QANDU_TESTE_PORTA_PADRAO;
        QTest::newRow("-p 9000") << QStringList{"qandu", "-p", "9000"} << 0 << 9000;
        QTest::newRow("--porta texto") << QStringList{"qandu", "--porta", "abc"} << 0 << 0;
        QTest::newRow("-p no fim") << QStringList{"qandu", "-p"} << 0 << QANDU_TESTE_PORTA_PADRAO;
        QTest::newRow("opcao na posicao 0 ignorada") << QStringList{"-p", "9000"} << 0 << QANDU_TESTE_PORTA_PADRAO;
        QTest::newRow("argumentos soltos") << QStringList{"qandu", "xyz", "-d", "2"} << 2 << QANDU_TESTE_PORTA_PADRAO;
    }

    void linhaDeComandoEmProcesso()
    {
        QFETCH(QStringList, args);
        QFETCH(int, mascara);
        QFETCH(int, porta);
        cliConf conf;
        uint8_t m = 99;
        QString arquivo;
        QCOMPARE(inicializacao::processarLinhaComando(args, &conf, &m, &arquivo), -1);
        QCOMPARE(int(m), mascara);
        QCOMPARE(int(conf.getPorta()), porta);
    }

    void arquivoExistenteEEsvaziado()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("velho.log"));
        QFile f(log);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("conteudo antigo");
        f.close();
        cliConf conf;
        uint8_t m = 0;
        QString arquivo;
        QCOMPARE(inicializacao::processarLinhaComando({"qandu", "-a", log}, &conf, &m, &arquivo), -1);
        QCOMPARE(arquivo, log);
        QCOMPARE(QFileInfo(log).size(), qint64(0));
    }

    void proxyDoNavegador_data()
    {
        QTest::addColumn<bool>("habilitado");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QByteArray>("flags");
        QTest::newRow("ok") << true << "proxy.empresa.com.br" << "3128" << QByteArray("--proxy-server=proxy.empresa.com.br:3128");
        QTest::newRow("ip") << true << "10.0.0.1" << "8080" << QByteArray("--proxy-server=10.0.0.1:8080");
        QTest::newRow("desabilitado") << false << "proxy" << "3128" << QByteArray();
        QTest::newRow("porta 0") << true << "proxy" << "0" << QByteArray();
        QTest::newRow("host vazio") << true << "" << "3128" << QByteArray();
        QTest::newRow("porta alem de 16 bits cortada") << true << "proxy" << "65537" << QByteArray("--proxy-server=proxy:1");
        QTest::newRow("opcao injetada") << true << "proxy --no-sandbox" << "3128" << QByteArray();
        QTest::newRow("comeca com traco") << true << "--disable-web-security" << "3128" << QByteArray();
        QTest::newRow("aspas") << true << "a\"b" << "3128" << QByteArray();
    }

    void proxyDoNavegador()
    {
        QFETCH(bool, habilitado);
        QFETCH(QString, host);
        QFETCH(QString, porta);
        QFETCH(QByteArray, flags);
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        QTemporaryDir dir;
        QSettings s(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
        s.setValue(QStringLiteral("janProxy/habilitado"), habilitado);
        s.setValue(QStringLiteral("janProxy/host"), host);
        s.setValue(QStringLiteral("janProxy/porta"), porta);
        QCOMPARE(inicializacao::configurarProxyWebEngine(s), !flags.isEmpty());
        QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), flags);
        QCOMPARE(qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"), !flags.isEmpty());
    }

    void localeSuportado_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("saida");
        QTest::newRow("en_US") << "en_US" << "en_GB";
        QTest::newRow("en_GB") << "en_GB" << "en_GB";
        QTest::newRow("es_MX") << "es_MX" << "es_AR";
        QTest::newRow("es_AR") << "es_AR" << "es_AR";
        QTest::newRow("fr_FR") << "fr_FR" << "pt_BR";
        QTest::newRow("pt_PT") << "pt_PT" << "pt_BR";
        QTest::newRow("C") << "C" << "pt_BR";
    }

    void localeSuportado()
    {
        QFETCH(QString, entrada);
        QFETCH(QString, saida);
        QCOMPARE(LanguageHelper::supportedLocale(QLocale(entrada)).name(), saida);
    }

    void escolhaDoIdioma()
    {
        QTemporaryDir dir;
        QSettings s(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
        s.setValue(QStringLiteral("regiaoIdioma/idioma"), QStringLiteral("es_AR"));
        cliConf conf;
        QCOMPARE(inicializacao::escolherLocale(&conf, false, s).name(), QStringLiteral("es_AR"));
        QCOMPARE(conf.getIdioma(), QStringLiteral("es_AR"));

        // A restart keeps the language held by the client state.
        conf.setIdioma(QStringLiteral("en_GB"));
        QCOMPARE(inicializacao::escolherLocale(&conf, true, s).name(), QStringLiteral("en_GB"));

        // Nothing saved: the system locale.
        s.remove(QStringLiteral("regiaoIdioma/idioma"));
        cliConf outro;
        QLocale l = inicializacao::escolherLocale(&outro, false, s);
        QCOMPARE(l, QLocale::system());
        if (QLocale::system().language() == QLocale::Spanish)
            QCOMPARE(outro.getIdioma(), QStringLiteral("es_AR"));
        else
            QVERIFY(outro.getIdioma().isEmpty());
    }

    void tradutoresEmbutidos()
    {
        QVERIFY(QFile::exists(QStringLiteral(":/translations/qandu_es_AR.qm")));
        QVERIFY(QFile::exists(QStringLiteral(":/translations/qandu_en_GB.qm")));
        QVERIFY(QFile::exists(QStringLiteral(":/translations/qandu_pt_BR.qm")));
        QVERIFY(QFile::exists(QStringLiteral(":/main/imagens/qandu.png")));

        LanguageHelper h(QStringLiteral(":/translations/"), QStringLiteral("qandu"));
        QVERIFY(h.installTranslators(QLocale(QStringLiteral("es_AR"))));
        QCOMPARE(QCoreApplication::translate("QApplication", "Erro de sintaxe."), QStringLiteral("Error de sintaxis."));

        // A missing program file is reported, the toolkit's one is still installed.
        LanguageHelper faltando(QStringLiteral(":/translations/"), QStringLiteral("inexistente"));
        QVERIFY(!faltando.installTranslators(QLocale(QStringLiteral("en_GB"))));
    }

    // A restart into another language replaces the program's and the toolkit's translators:
    // nothing of the language used before is left.
    void trocaDeIdioma()
    {
        LanguageHelper h(QStringLiteral(":/translations/"), QStringLiteral("qandu"));
        const struct
        {
            const char* locale;
            const char* programa;
            const char* toolkit;
        } passos[] = {
            {"es_AR", "Error de sintaxis.", "Cancelar"},
            {"en_GB", "Syntax error.", "Cancel"},
            {"pt_BR", "Erro de sintaxe.", "Cancelar"},
            {"en_GB", "Syntax error.", "Cancel"},
            {"es_AR", "Error de sintaxis.", "Cancelar"},
            {"pt_BR", "Erro de sintaxe.", "Cancelar"},
        };
        for (const auto& p : passos) {
            QVERIFY2(h.installTranslators(QLocale(QLatin1String(p.locale))), p.locale);
            QCOMPARE(QCoreApplication::translate("QApplication", "Erro de sintaxe."), QString::fromUtf8(p.programa));
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(p.toolkit));
        }

        // A language whose program file is missing shows the source texts, not the last language.
        LanguageHelper faltando(QStringLiteral(":/translations/"), QStringLiteral("inexistente"));
        QVERIFY(h.installTranslators(QLocale(QStringLiteral("es_AR"))));
        QVERIFY(!faltando.installTranslators(QLocale(QStringLiteral("es_AR"))));
        QCOMPARE(QCoreApplication::translate("QApplication", "Erro de sintaxe."), QStringLiteral("Erro de sintaxe."));
    }
    // The system zone named in TZ gives the same local times and the same operator-zone
    // conversions as TZ unset; a TZ already given is kept.
    void fusoDoSistema()
    {
        const QByteArray antes = qgetenv("TZ");
        const bool tinha = qEnvironmentVariableIsSet("TZ");
        qunsetenv("TZ");
        tzset();

        const auto leituras = [] {
            cliConf c;
            c.setTimeZone(QTimeZone::systemTimeZone());
            QStringList r{QString::fromUtf8(QTimeZone::systemTimeZoneId())};
            for (qint64 s : {0LL, 1700000000LL, 1719800000LL, 1735689599LL, 2000000000LL}) {
                const QDateTime utc = QDateTime::fromSecsSinceEpoch(s, Qt::UTC);
                r << utc.toLocalTime().toString(Qt::ISODate) << c.converterUtcLocal(utc).toString(Qt::ISODate)
                  << c.converterHorarioServidorLocal(utc.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                                                     QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                  << c.getOffsetTimezoneData(utc.toLocalTime());
            }
            return r;
        };
        const QStringList semTz = leituras();
        inicializacao::fixarFusoDoSistema();
        QCOMPARE(qgetenv("TZ"), QByteArray(":/etc/localtime"));
        QCOMPARE(leituras(), semTz);

        qputenv("TZ", "America/Sao_Paulo");
        inicializacao::fixarFusoDoSistema();
        QCOMPARE(qgetenv("TZ"), QByteArray("America/Sao_Paulo"));

        if (tinha)
            qputenv("TZ", antes);
        else
            qunsetenv("TZ");
        tzset();
    }
};

QTEST_MAIN(tst_inicializacao)
#include "tst_inicializacao.moc"
