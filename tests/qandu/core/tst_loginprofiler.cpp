#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/syscall.h>
#include <unistd.h>

#include "core/loginprofiler.h"
#include "platform/processo.h"

namespace {

const char* const CABECALHO =
    "wall_ts,elapsed_ms,delta_ms,event,detail,count,bytes,working_set_kb,private_kb,"
    "user_cpu_ms,kernel_cpu_ms,thread_id";

void limparAmbiente()
{
    qunsetenv("QANDU_LOGIN_PROFILE");
    qunsetenv("QANDU_LOGIN_PROFILE_DIR");
    qunsetenv("QANDU_LOGIN_PROFILE_DETAIL");
}

QStringList linhas(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString texto = QString::fromUtf8(f.readAll());
    if (texto.endsWith(QLatin1Char('\n')))
        texto.chop(1);
    return texto.split(QLatin1Char('\n'));
}

// Fields of one CSV line; quoted fields are returned without their quotes.
QStringList campos(const QString& linha)
{
    QStringList r;
    QString atual;
    bool aspas = false;
    for (int i = 0; i < linha.size(); ++i) {
        const QChar c = linha.at(i);
        if (aspas) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < linha.size() && linha.at(i + 1) == QLatin1Char('"')) {
                    atual += c;
                    ++i;
                } else {
                    aspas = false;
                }
            } else {
                atual += c;
            }
        } else if (c == QLatin1Char('"')) {
            aspas = true;
        } else if (c == QLatin1Char(',')) {
            r << atual;
            atual.clear();
        } else {
            atual += c;
        }
    }
    r << atual;
    return r;
}

QStringList arquivosCsv(const QString& dir)
{
    return QDir(dir).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
}

} // namespace

class tst_loginprofiler : public QObject
{
    Q_OBJECT

private slots:
    void init() { limparAmbiente(); }
    void cleanup() { limparAmbiente(); }

    void semChavesNadaEscrito();
    void chaves_data();
    void chaves();
    void diretorioPadrao();
    void arquivoDoRestart();
    void rotulos_data();
    void rotulos();
    void marcoSemRestartAbreLazy();
    void camposEntreAspas();
    void colunasContagemBytes_data();
    void colunasContagemBytes();
    void figurasDoProcesso();
    void delta();
    void finishFechaEMarcoSeguinteReabre();
    void restartFechaAnterior();
    void diretorioQueNaoPodeSerCriado();
    void detalhe_data();
    void detalhe();
    void instanciaUnica();
    void memoriaDoStatus_data();
    void memoriaDoStatus();
};

void tst_loginprofiler::semChavesNadaEscrito()
{
    const QString padrao = LoginProfiler::defaultDirectory();
    QVERIFY(padrao.endsWith(QStringLiteral("/login-profile")));
    QDir(padrao).removeRecursively(); // left by an interrupted run
    QVERIFY(!QFileInfo::exists(padrao));

    LoginProfiler p;
    p.restart(QStringLiteral("x"));
    p.event(QStringLiteral("a.b"));
    p.finish(QStringLiteral("a.c"));
    QVERIFY(!p.isEnabled());
    QVERIFY(p.currentPath().isEmpty());
    QVERIFY(!QFileInfo::exists(padrao));
}

void tst_loginprofiler::chaves_data()
{
    QTest::addColumn<QByteArray>("perfil");   // "<unset>" leaves it unset
    QTest::addColumn<QByteArray>("dir");      // "<tmp>" is the test folder
    QTest::addColumn<bool>("ligado");

    const QByteArray nada = "<unset>";
    const QByteArray tmp = "<tmp>";
    QTest::newRow("dir alone") << nada << tmp << true;
    QTest::newRow("blank dir alone") << nada << QByteArray("   ") << false;
    QTest::newRow("OFF with spaces") << QByteArray("  OFF  ") << tmp << false;
    QTest::newRow("0") << QByteArray("0") << tmp << false;
    QTest::newRow("False") << QByteArray("False") << tmp << false;
    QTest::newRow("empty defers to dir") << QByteArray("") << tmp << true;
    QTest::newRow("blank defers to dir") << QByteArray("  ") << tmp << true;
    QTest::newRow("1") << QByteArray("1") << tmp << true;
    QTest::newRow("yes") << QByteArray("yes") << tmp << true;
    QTest::newRow("offf") << QByteArray("offf") << tmp << true;
}

void tst_loginprofiler::chaves()
{
    QFETCH(QByteArray, perfil);
    QFETCH(QByteArray, dir);
    QFETCH(bool, ligado);
    QTemporaryDir tmp;
    const QString pasta = tmp.path() + QStringLiteral("/perfis");
    if (perfil != "<unset>")
        qputenv("QANDU_LOGIN_PROFILE", perfil);
    qputenv("QANDU_LOGIN_PROFILE_DIR", dir == "<tmp>" ? pasta.toLocal8Bit() : dir);

    QCOMPARE(LoginProfiler::readEnabled(), ligado);
    LoginProfiler p;
    p.restart(QStringLiteral("x"));
    QCOMPARE(p.isEnabled(), ligado);
    QCOMPARE(arquivosCsv(pasta).size(), ligado ? 1 : 0);
    QCOMPARE(QFileInfo::exists(pasta), ligado);
    if (ligado)
        QCOMPARE(QFileInfo(p.currentPath()).absolutePath(), pasta);
}

// On without a directory: "login-profile" beside the program.
void tst_loginprofiler::diretorioPadrao()
{
    const QString padrao = QCoreApplication::applicationDirPath() + QStringLiteral("/login-profile");
    QCOMPARE(LoginProfiler::defaultDirectory(), padrao);
    QDir(padrao).removeRecursively(); // left by an interrupted run
    const auto apagar = qScopeGuard([padrao] { QDir(padrao).removeRecursively(); });
    qputenv("QANDU_LOGIN_PROFILE", "on");
    LoginProfiler p;
    p.restart(QString());
    QVERIFY(p.isEnabled());
    QCOMPARE(QFileInfo(p.currentPath()).absolutePath(), padrao);
    const QString arquivo = p.currentPath();
    p.finish(QStringLiteral("fim"));
    QVERIFY(QFileInfo(arquivo).isFile());
}

void tst_loginprofiler::arquivoDoRestart()
{
    QTemporaryDir tmp;
    qputenv("QANDU_LOGIN_PROFILE_DIR", tmp.path().toLocal8Bit());
    const QDateTime fixo(QDate(2024, 1, 31), QTime(12, 34, 56, 789), Qt::UTC);
    LoginProfiler p;
    p.setRelogioParede([fixo] { return fixo; });
    p.setRelogio([] { return int64_t(1000); }); // no time passes between rows
    p.restart(QString());

    const QString caminho = p.currentPath();
    QCOMPARE(QFileInfo(caminho).fileName(),
             QStringLiteral("qandu_login_%1_pid%2_login.csv")
                 .arg(fixo.toLocalTime().toString(QStringLiteral("yyyyMMdd_hhmmss_zzz")))
                 .arg(QCoreApplication::applicationPid()));

    const QStringList l = linhas(caminho);
    QCOMPARE(l.size(), 2);
    QCOMPARE(l.at(0), QString::fromLatin1(CABECALHO));
    const QStringList c = campos(l.at(1));
    QCOMPARE(c.size(), 12);
    QVERIFY(l.at(1).startsWith(QStringLiteral("\"2024-01-31T12:34:56.789Z\",0,0,\"profile.start\",\"login\",,,")));
    QCOMPARE(c.at(2), QStringLiteral("0"));
    QCOMPARE(c.at(3), QStringLiteral("profile.start"));
    QCOMPARE(c.at(4), QStringLiteral("login"));
    QCOMPARE(c.at(5), QString());
    QCOMPARE(c.at(6), QString());

    // Linux line breaks only.
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(!f.readAll().contains('\r'));
}

void tst_loginprofiler::rotulos_data()
{
    QTest::addColumn<QString>("rotulo");
    QTest::addColumn<QString>("noNome");
    QTest::newRow("name/surname") << QString::fromUtf8("José/Conceição") << QString::fromUtf8("José_Conceição");
    QTest::newRow("kept") << QStringLiteral("v1.2-x_Y") << QStringLiteral("v1.2-x_Y");
    QTest::newRow("others") << QStringLiteral("a b:c*?\\\"") << QStringLiteral("a_b_c____");
    QTest::newRow("100 chars") << QString(100, QLatin1Char('r')) << QString(80, QLatin1Char('r'));
    QTest::newRow("empty") << QString() << QStringLiteral("login");
}

void tst_loginprofiler::rotulos()
{
    QFETCH(QString, rotulo);
    QFETCH(QString, noNome);
    QTemporaryDir tmp;
    qputenv("QANDU_LOGIN_PROFILE_DIR", tmp.path().toLocal8Bit());
    LoginProfiler p;
    p.restart(rotulo);
    const QString nome = QFileInfo(p.currentPath()).fileName();
    QVERIFY2(nome.endsWith(QStringLiteral("_pid%1_%2.csv").arg(QCoreApplication::applicationPid()).arg(noNome)),
             qPrintable(nome));
    QCOMPARE(QFileInfo(p.currentPath()).absolutePath(), tmp.path());
    QCOMPARE(arquivosCsv(tmp.path()).size(), 1);
}

void tst_loginprofiler::marcoSemRestartAbreLazy()
{
    QTemporaryDir tmp;
    qputenv("QANDU_LOGIN_PROFILE", "1");
    qputenv("QANDU_LOGIN_PROFILE_DIR", tmp.path().toLocal8Bit());
    LoginProfiler p;
    QVERIFY(!p.isEnabled());
    p.event(QStringLiteral("frmMain.login.begin"), QStringLiteral("k=1"));
    QVERIFY(p.isEnabled());
    QVERIFY(p.currentPath().endsWith(QStringLiteral("_lazy.csv")));
    const QStringList l = linhas(p.currentPath());
    QCOMPARE(l.size(), 3);
    QCOMPARE(campos(l.at(1)).at(3), QStringLiteral("profile.start"));
    QCOMPARE(campos(l.at(1)).at(4), QStringLiteral("lazy"));
    QCOMPARE(campos(l.at(2)).at(3), QStringLiteral("frmMain.login.begin"));
    QCOMPARE(campos(l.at(2)).at(4), QStringLiteral("k=1"));
}

void tst_loginprofiler::camposEntreAspas()
{
    QTemporaryDir tmp;
    qputenv("QANDU_LOGIN_PROFILE_DIR", tmp.path().toLocal8Bit());
    LoginProfiler p;
    p.restart(QStringLiteral("q"));
    p.event(QStringLiteral("nome,com \"aspas\""), QStringLiteral("a\"b\r\nc\nd"));
    p.event(QStringLiteral("vazio"), QString());
    const QStringList l = linhas(p.currentPath());
    QCOMPARE(l.size(), 4);
    QVERIFY2(l.at(2).contains(QStringLiteral(",\"nome,com \"\"aspas\"\"\",\"a\"\"b  c d\",,,")), qPrintable(l.at(2)));
    QVERIFY2(l.at(3).contains(QStringLiteral(",\"vazio\",\"\",,,")), qPrintable(l.at(3)));
    QCOMPARE(campos(l.at(2)).size(), 12);
}

void tst_loginprofiler::colunasContagemBytes_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("colCount");
    QTest::addColumn<QString>("colBytes");
    QTest::newRow("zero count") << Q_INT64_C(0) << Q_INT64_C(-1) << "0" << "";
    QTest::newRow("none") << Q_INT64_C(-1) << Q_INT64_C(-1) << "" << "";
    QTest::newRow("bytes") << Q_INT64_C(-5) << Q_INT64_C(1234) << "" << "1234";
    QTest::newRow("both big") << Q_INT64_C(7) << Q_INT64_C(5000000000) << "7" << "5000000000";
}

void tst_loginprofiler::colunasContagemBytes()
{
    QFETCH(qint64, count);
    QFETCH(qint64, bytes);
    QFETCH(QString, colCount);
    QFETCH(QString, colBytes);
    QTemporaryDir tmp;
    qputenv("QANDU_LOGIN_PROFILE_DIR", tmp.path().toLocal8Bit());
    LoginProfiler p;
    p.restart(QStringLiteral("c"));
    p.event(QStringLiteral("e"), QString(), count, bytes);
    const QStringList c = campos(linhas(p.currentPath()).at(2));
    QCOMPARE(c.at(5), colCount);
    QCOMPARE(c.at(6), colBytes);
}

void tst_loginprofiler::figurasDoProcesso()
{
    QTemporaryDir tmp;
    qputenv("QANDU_LOGIN_PROFILE_DIR", tmp.path().toLocal8Bit());
    LoginProfiler p;
    p.restart(QStringLiteral("f"));
    const QStringList c = campos(linhas(p.currentPath()).at(1));
    QVERIFY(c.at(7).toLongLong() > 0);   // working set
    QVERIFY(c.at(8).toLongLong() > 0);   // private
    QVERIFY(c.at(7).toLongLong() >= c.at(8).toLongLong() / 2);
    QVERIFY(c.at(9).toLongLong() >= 0);
    QVERIFY(c.at(10).toLongLong() >= 0);
    QCOMPARE(c.at(11).toULong(), static_cast<unsigned long>(syscall(SYS_gettid)));

    const FigurasProcesso f = lerFigurasProcesso();
    QVERIFY(f.memoriaResidenteKb > 0);
    QVERIFY(f.cpuUsuarioMs >= 0);
}

void tst_loginprofiler::delta()
{
    QTemporaryDir tmp;
    qputenv("QANDU_LOGIN_PROFILE_DIR", tmp.path().toLocal8Bit());
    int64_t agora = 1000;
    LoginProfiler p;
    p.setRelogio([&agora] { return agora; });

    p.restart(QStringLiteral("d"));
    agora = 1250;
    p.event(QStringLiteral("um"));
    agora = 1600;
    p.event(QStringLiteral("dois"));
    p.event(QStringLiteral("tres"));
    agora = 5000;
    p.finish(QStringLiteral("fim"));

    const QStringList l = linhas(p.currentPath());
    QCOMPARE(l.size(), 6);
    const int elapsed[] = {0, 250, 600, 600, 4000};
    const int delta[] = {0, 250, 350, 0, 3400};
    for (int i = 0; i < 5; ++i) {
        const QStringList c = campos(l.at(i + 1));
        QCOMPARE(c.at(1).toInt(), elapsed[i]);
        QCOMPARE(c.at(2).toInt(), delta[i]);
    }

    // A lazy file starts from zero again, its two first rows at the same instant.
    agora = 9000;
    p.event(QStringLiteral("depois"));
    const QStringList l2 = linhas(p.currentPath());
    QCOMPARE(l2.size(), 3);
    QCOMPARE(campos(l2.at(1)).at(1), QStringLiteral("0"));
    QCOMPARE(campos(l2.at(2)).at(1), QStringLiteral("0"));
    QCOMPARE(campos(l2.at(2)).at(2), QStringLiteral("0"));
}

void tst_loginprofiler::finishFechaEMarcoSeguinteReabre()
{
    QTemporaryDir tmp;
    qputenv("QANDU_LOGIN_PROFILE_DIR", tmp.path().toLocal8Bit());
    LoginProfiler p;
    p.restart(QStringLiteral("login"));
    p.event(QStringLiteral("meio"));
    p.finish(QStringLiteral("frmMain.login.done"), QStringLiteral("ok=1"), 3);
    QVERIFY(!p.isEnabled());
    const QString primeiro = p.currentPath();
    const QStringList l = linhas(primeiro);
    QCOMPARE(l.size(), 4);
    QCOMPARE(campos(l.at(3)).at(3), QStringLiteral("frmMain.login.done"));
    QCOMPARE(campos(l.at(3)).at(5), QStringLiteral("3"));

    p.finish(QStringLiteral("de novo"));
    QCOMPARE(linhas(primeiro).size(), 4);

    p.event(QStringLiteral("tardio"));
    QVERIFY(p.isEnabled());
    QVERIFY(p.currentPath() != primeiro);
    QVERIFY(p.currentPath().endsWith(QStringLiteral("_lazy.csv")));
    QCOMPARE(linhas(primeiro).size(), 4);
    QCOMPARE(arquivosCsv(tmp.path()).size(), 2);

    // Switched off after a finish: nothing more is written.
    p.finish(QStringLiteral("fim"));
    qputenv("QANDU_LOGIN_PROFILE", "off");
    p.event(QStringLiteral("ignorado"));
    QVERIFY(!p.isEnabled());
    QCOMPARE(arquivosCsv(tmp.path()).size(), 2);
}

void tst_loginprofiler::restartFechaAnterior()
{
    QTemporaryDir tmp;
    qputenv("QANDU_LOGIN_PROFILE_DIR", tmp.path().toLocal8Bit());
    const QDateTime fixo(QDate(2024, 1, 31), QTime(12, 34, 56, 789), Qt::UTC);
    LoginProfiler p;
    p.setRelogioParede([fixo] { return fixo; });
    p.restart(QStringLiteral("x"));
    p.event(QStringLiteral("a"));
    const QString primeiro = p.currentPath();
    // A second profile opened within the same millisecond gets a file of its own.
    p.restart(QStringLiteral("x"));
    p.event(QStringLiteral("b"));
    QCOMPARE(p.currentPath(), primeiro.left(primeiro.size() - 4) + QStringLiteral("-2.csv"));
    QCOMPARE(arquivosCsv(tmp.path()).size(), 2);
    QCOMPARE(linhas(primeiro).size(), 3);
    QCOMPARE(campos(linhas(p.currentPath()).at(2)).at(3), QStringLiteral("b"));

    qputenv("QANDU_LOGIN_PROFILE", "off");
    p.restart(QStringLiteral("x"));
    QVERIFY(!p.isEnabled());
    QVERIFY(p.currentPath().isEmpty());
    QCOMPARE(arquivosCsv(tmp.path()).size(), 2);
}

void tst_loginprofiler::diretorioQueNaoPodeSerCriado()
{
    QTemporaryDir tmp;
    QFile arquivo(tmp.path() + QStringLiteral("/arquivo"));
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    qputenv("QANDU_LOGIN_PROFILE_DIR", (tmp.path() + QStringLiteral("/arquivo/sub")).toLocal8Bit());

    LoginProfiler p;
    p.restart(QStringLiteral("x"));
    QVERIFY(!p.isEnabled());
    QVERIFY(p.currentPath().isEmpty());
    p.event(QStringLiteral("a"));
    QVERIFY(!p.isEnabled());

    // The next milestone tries again.
    const QString boa = tmp.path() + QStringLiteral("/boa");
    qputenv("QANDU_LOGIN_PROFILE_DIR", boa.toLocal8Bit());
    p.event(QStringLiteral("b"));
    QVERIFY(p.isEnabled());
    QVERIFY(p.currentPath().startsWith(boa));
    QVERIFY(p.currentPath().endsWith(QStringLiteral("_lazy.csv")));
    QCOMPARE(linhas(p.currentPath()).size(), 3);
}

void tst_loginprofiler::detalhe_data()
{
    QTest::addColumn<bool>("perfilLigado");
    QTest::addColumn<QByteArray>("detalhe");
    QTest::addColumn<bool>("esperado");
    QTest::newRow("off profile") << false << QByteArray("1") << false;
    QTest::newRow("on, 1") << true << QByteArray("1") << true;
    QTest::newRow("on, Yes with spaces") << true << QByteArray("  Yes ") << true;
    QTest::newRow("on, OFF") << true << QByteArray("OFF") << false;
    QTest::newRow("on, 0") << true << QByteArray("0") << false;
    QTest::newRow("on, empty") << true << QByteArray("") << false;
}

void tst_loginprofiler::detalhe()
{
    QFETCH(bool, perfilLigado);
    QFETCH(QByteArray, detalhe);
    QFETCH(bool, esperado);
    QTemporaryDir tmp;
    if (perfilLigado)
        qputenv("QANDU_LOGIN_PROFILE_DIR", tmp.path().toLocal8Bit());
    qputenv("QANDU_LOGIN_PROFILE_DETAIL", detalhe);
    LoginProfiler p;
    p.restart(QStringLiteral("x"));
    QCOMPARE(p.isDetailEnabled(), esperado);
}

void tst_loginprofiler::instanciaUnica()
{
    QCOMPARE(&LoginProfiler::instance(), &LoginProfiler::instance());
    QVERIFY(!LoginProfiler::instance().isEnabled());
}

void tst_loginprofiler::memoriaDoStatus_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("residente");
    QTest::addColumn<qint64>("privada");

    const QByteArray base = "Name:\tqandu\nVmPeak:\t  300000 kB\nVmData:\t   99999 kB\n";
    QTest::newRow("rss and anon") << base + "VmRSS:\t   12345 kB\nRssAnon:\t     678 kB\nRssFile:\t 5000 kB\n"
                                  << true << Q_INT64_C(12345) << Q_INT64_C(678);
    QTest::newRow("no RssAnon") << base + "VmRSS:\t   12345 kB\n" << true << Q_INT64_C(12345) << Q_INT64_C(99999);
    QTest::newRow("no VmRSS") << QByteArray("Name:\tx\nRssAnon:\t 1 kB\n") << false << Q_INT64_C(-1) << Q_INT64_C(1);
    QTest::newRow("garbage") << QByteArray("VmRSS:\tmuito\nVmRSSx:\t5 kB\n") << false << Q_INT64_C(-1) << Q_INT64_C(-1);
    QTest::newRow("empty") << QByteArray() << false << Q_INT64_C(-1) << Q_INT64_C(-1);
}

void tst_loginprofiler::memoriaDoStatus()
{
    QFETCH(QByteArray, status);
    QFETCH(bool, ok);
    QFETCH(qint64, residente);
    QFETCH(qint64, privada);
    int64_t r = 0, pr = 0;
    QCOMPARE(lerMemoriaStatus(status, &r, &pr), ok);
    QCOMPARE(static_cast<qint64>(r), residente);
    QCOMPARE(static_cast<qint64>(pr), privada);
}

QTEST_GUILESS_MAIN(tst_loginprofiler)
#include "tst_loginprofiler.moc"
