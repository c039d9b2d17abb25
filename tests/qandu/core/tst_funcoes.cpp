#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QtTest>

#include <cmath>
#include <ctime>

#include "state/cliconf.h"
#include "core/funcoes.h"

namespace {
const QString FMT = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QByteArray SP = QByteArrayLiteral("America/Sao_Paulo");

QDateTime utc(int a, int m, int d, int h, int mi)
{
    return QDateTime(QDate(a, m, d), QTime(h, mi), Qt::UTC);
}
} // namespace

class tst_funcoes : public QObject
{
    Q_OBJECT

private slots:
    void direcao_data();
    void direcao();
    void gms_data();
    void gms();
    void offsetUtc_data();
    void offsetUtc();
    void textosUtc_data();
    void textosUtc();
    void conversaoFuso_data();
    void conversaoFuso();
    void conversaoIndependeDoFusoDaMaquina();
    void msecs_data();
    void msecs();
    void idaEVoltaForaDasMudancas_data();
    void idaEVoltaForaDasMudancas();
    void offsetLembradoIgualAoDoFuso_data();
    void offsetLembradoIgualAoDoFuso();
    void horaAtualDoFuso();
    void horaAtualSegueMudancaDoFusoDaMaquina();
    void enderecoMacNaoELoopback();
    void osInfo();
    void osInfoEscapa();

    void cliConfOffsetENome();
    void cliConfConversoesServidor();
    void cliConfLocalUtc();
    void cliConfWgs84Sad69_data();
    void cliConfWgs84Sad69();
};

void tst_funcoes::direcao_data()
{
    QTest::addColumn<uint>("graus");
    QTest::addColumn<QString>("esperado");
    const struct { uint g; const char* d; } casos[] = {
        {0, "N"}, {22, "N"}, {23, "NE"}, {67, "NE"}, {68, "E"}, {112, "E"}, {113, "SE"},
        {157, "SE"}, {158, "S"}, {202, "S"}, {203, "SO"}, {247, "SO"}, {248, "O"},
        {292, "O"}, {293, "NO"}, {337, "NO"}, {338, "N"}, {359, "N"}, {360, "N"},
        {810, "E"}, {4294967295u, "O"},
    };
    for (const auto& c : casos)
        QTest::addRow("%u", c.g) << c.g << QString::fromLatin1(c.d);
}

void tst_funcoes::direcao()
{
    QFETCH(uint, graus);
    QFETCH(QString, esperado);
    QCOMPARE(direcaoPorGraus(graus), esperado);
}

void tst_funcoes::gms_data()
{
    QTest::addColumn<bool>("latitude");
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("esperado");

    QTest::newRow("lat -23.5") << true << -23.5 << QString::fromUtf8("23° 30' 0.00\" S");
    QTest::newRow("lat 0") << true << 0.0 << QString::fromUtf8("0° 00' 0.00\" N");
    QTest::newRow("lat -0.0") << true << -0.0 << QString::fromUtf8("0° 00' 0.00\" N");
    QTest::newRow("lat -22.9068") << true << -22.9068 << QString::fromUtf8("22° 54' 24.48\" S");
    QTest::newRow("lat 45.2575") << true << 45.2575 << QString::fromUtf8("45° 15' 27.00\" N");
    QTest::newRow("lon -46.6333") << false << -46.6333 << QString::fromUtf8("46° 37' 59.88\" W");
    QTest::newRow("lon 10") << false << 10.0 << QString::fromUtf8("10° 00' 0.00\" E");
    QTest::newRow("lon 180") << false << 180.0 << QString::fromUtf8("180° 00' 0.00\" E");
    // Seconds that round up to 60.00 carry into the minutes, and on into the degrees.
    QTest::newRow("carry minutes") << true << 10.4999999 << QString::fromUtf8("10° 30' 0.00\" N");
    QTest::newRow("carry degrees") << false << -10.9999999 << QString::fromUtf8("11° 00' 0.00\" W");
    QTest::newRow("59.99 kept") << true << 10.0 + 59.0 / 60.0 + 59.99 / 3600.0
                                << QString::fromUtf8("10° 59' 59.99\" N");
    QTest::newRow("nan") << true << std::nan("") << QString();
    QTest::newRow("inf") << false << HUGE_VAL << QString();
}

void tst_funcoes::gms()
{
    QFETCH(bool, latitude);
    QFETCH(double, valor);
    QFETCH(QString, esperado);
    QCOMPARE(latitude ? latitudeGMS(valor) : longitudeGMS(valor), esperado);
}

void tst_funcoes::offsetUtc_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("-10800") << -10800 << "-03";
    QTest::newRow("19800") << 19800 << "+05:30";
    QTest::newRow("-34200") << -34200 << "-09:30";
    QTest::newRow("0") << 0 << "+00";
    QTest::newRow("-1800") << -1800 << "-00:30";
    QTest::newRow("20700") << 20700 << "+05:45";
    QTest::newRow("50400") << 50400 << "+14";
    QTest::newRow("-39600") << -39600 << "-11";
    QTest::newRow("seconds dropped") << 19859 << "+05:30";
}

void tst_funcoes::offsetUtc()
{
    QFETCH(int, offset);
    QFETCH(QString, esperado);
    QCOMPARE(textoOffsetUtc(offset), esperado);
}

void tst_funcoes::textosUtc_data()
{
    QTest::addColumn<QByteArray>("fuso");
    QTest::addColumn<QDateTime>("momento");
    QTest::addColumn<QString>("comVerao");
    QTest::addColumn<QString>("padrao");
    QTest::addColumn<QString>("descricao");

    const QString aviso = QStringLiteral(" * ") + QString::fromUtf8("Horário de Verão");
    QTest::newRow("SP summer 2018") << SP << utc(2018, 12, 1, 12, 0) << "UTC-02" << "UTC-03"
                                    << QStringLiteral("UTC-02") + aviso;
    QTest::newRow("SP winter 2019") << SP << utc(2019, 6, 1, 12, 0) << "UTC-03" << "UTC-03" << "UTC-03";
    QTest::newRow("SP summer 2020 (no DST)") << SP << utc(2020, 1, 10, 12, 0) << "UTC-03" << "UTC-03" << "UTC-03";
    QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << utc(2019, 6, 1, 12, 0) << "UTC+05:30"
                             << "UTC+05:30" << "UTC+05:30";
    QTest::newRow("Adelaide summer") << QByteArray("Australia/Adelaide") << utc(2019, 1, 1, 0, 0)
                                     << "UTC+10:30" << "UTC+09:30" << QStringLiteral("UTC+10:30") + aviso;
    QTest::newRow("unknown zone") << QByteArray("Nenhum/Fuso") << utc(2019, 6, 1, 12, 0) << "UTC+00"
                                  << "UTC+00" << "UTC+00";
}

void tst_funcoes::textosUtc()
{
    QFETCH(QByteArray, fuso);
    QFETCH(QDateTime, momento);
    QFETCH(QString, comVerao);
    QFETCH(QString, padrao);
    QFETCH(QString, descricao);
    const QTimeZone tz(fuso);
    QCOMPARE(textoUtc(momento, tz), comVerao);
    QCOMPARE(textoUtcEm(tz, true, momento), comVerao);
    QCOMPARE(textoUtcEm(tz, false, momento), padrao);
    QCOMPARE(textoDescricaoFuso(tz, momento), descricao);
}

void tst_funcoes::conversaoFuso_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QByteArray>("origem");
    QTest::addColumn<QByteArray>("destino");
    QTest::addColumn<QString>("esperado");

    const QByteArray U = "UTC";
    // Sao Paulo moved from -03 to -02 at 2018-11-04 00:00 local: the skipped wall clock
    // is taken one hour back.
    QTest::newRow("gap start") << "2018-11-04 00:00:00" << FMT << SP << U << "2018-11-04 02:00:00";
    QTest::newRow("gap 00:30") << "2018-11-04 00:30:00" << FMT << SP << U << "2018-11-04 02:30:00";
    QTest::newRow("before gap") << "2018-11-03 23:30:00" << FMT << SP << U << "2018-11-04 02:30:00";
    QTest::newRow("after gap") << "2018-11-04 01:30:00" << FMT << SP << U << "2018-11-04 03:30:00";
    // Back from -02 to -03 at 2019-02-17 00:00 local: 23:30 of the 16th happens twice and
    // reads as the first one (daylight saving).
    QTest::newRow("repeated 23:30") << "2019-02-16 23:30:00" << FMT << SP << U << "2019-02-17 01:30:00";
    QTest::newRow("after end") << "2019-02-17 00:30:00" << FMT << SP << U << "2019-02-17 03:30:00";
    QTest::newRow("summer") << "2019-01-10 12:00:00" << FMT << SP << U << "2019-01-10 14:00:00";
    QTest::newRow("winter") << "2019-07-10 12:00:00" << FMT << SP << U << "2019-07-10 15:00:00";
    QTest::newRow("new year") << "2019-12-31 22:30:05" << FMT << SP << U << "2020-01-01 01:30:05";
    QTest::newRow("utc to SP in DST") << "2018-11-04 03:30:00" << FMT << U << SP << "2018-11-04 01:30:00";
    QTest::newRow("utc to SP before gap") << "2018-11-04 02:59:59" << FMT << U << SP << "2018-11-03 23:59:59";
    QTest::newRow("SP to Kolkata") << "2019-07-10 12:00:00" << FMT << SP << QByteArray("Asia/Kolkata")
                                   << "2019-07-10 20:30:00";
    QTest::newRow("day change") << "10/07/2019 23:00:00" << "dd/MM/yyyy hh:mm:ss" << SP << U
                                << "11/07/2019 02:00:00";
    QTest::newRow("dd-MM-yyyy") << "31-12-2019 22:15:30" << "dd-MM-yyyy HH:mm:ss" << SP << U
                                << "01-01-2020 01:15:30";
    QTest::newRow("yyyy/MM/dd") << "2019/07/10 12:00:00" << "yyyy/MM/dd hh:mm:ss" << U << SP
                                << "2019/07/10 09:00:00";
    QTest::newRow("unknown zone is UTC") << "2019-07-10 12:00:00" << FMT << QByteArray("Nenhum/Fuso") << U
                                         << "2019-07-10 12:00:00";
    QTest::newRow("bad date") << "2019-13-45 12:00:00" << FMT << SP << U << QString();
    QTest::newRow("wrong format") << "10/07/2019 12:00:00" << FMT << SP << U << QString();
    QTest::newRow("empty") << QString() << FMT << SP << U << QString();
}

void tst_funcoes::conversaoFuso()
{
    QFETCH(QString, texto);
    QFETCH(QString, formato);
    QFETCH(QByteArray, origem);
    QFETCH(QByteArray, destino);
    QFETCH(QString, esperado);
    QCOMPARE(converterDataHoraFuso(texto, formato, QTimeZone(origem), QTimeZone(destino)), esperado);
}

// A wall clock in a daylight-saving gap of the machine's own zone still converts.
void tst_funcoes::conversaoIndependeDoFusoDaMaquina()
{
    const QByteArray antes = qgetenv("TZ");
    const bool tinha = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", SP);
    tzset();
    const QString r = converterDataHoraFuso("2018-11-04 00:30:00", FMT, QTimeZone(SP), QTimeZone("UTC"));
    const QString r2 = converterDataHoraFuso("2018-11-04 00:30:00", FMT, QTimeZone("UTC"), QTimeZone(SP));
    if (tinha)
        qputenv("TZ", antes);
    else
        qunsetenv("TZ");
    tzset();
    QCOMPARE(r, QStringLiteral("2018-11-04 02:30:00"));
    QCOMPARE(r2, QStringLiteral("2018-11-03 21:30:00"));
}

void tst_funcoes::msecs_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QByteArray>("fuso");
    QTest::addColumn<qint64>("esperado");
    QTest::newRow("after gap") << "2018-11-04 01:30:00" << FMT << SP << Q_INT64_C(1541302200000);
    QTest::newRow("repeated") << "2019-02-16 23:30:00" << FMT << SP << Q_INT64_C(1550367000000);
    QTest::newRow("winter") << "10/07/2019 12:00:00" << "dd/MM/yyyy hh:mm:ss" << SP << Q_INT64_C(1562770800000);
    QTest::newRow("utc") << "2019-07-10 15:00:00" << FMT << QByteArray("UTC") << Q_INT64_C(1562770800000);
    QTest::newRow("unreadable is 0") << "ontem" << FMT << SP << Q_INT64_C(0);
}

void tst_funcoes::msecs()
{
    QFETCH(QString, texto);
    QFETCH(QString, formato);
    QFETCH(QByteArray, fuso);
    QFETCH(qint64, esperado);
    QCOMPARE(static_cast<qint64>(msecsDeDataHora(texto, formato, QTimeZone(fuso))), esperado);
}

void tst_funcoes::idaEVoltaForaDasMudancas_data()
{
    QTest::addColumn<QByteArray>("fuso");
    QTest::newRow("Sao Paulo") << SP;
    QTest::newRow("Berlin") << QByteArray("Europe/Berlin");
    QTest::newRow("Adelaide") << QByteArray("Australia/Adelaide");
    QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata");
}

// Every 187 minutes of 2018 and 2019: zone -> UTC -> zone gives the same text, except for
// the wall clocks within an hour of a change.
void tst_funcoes::idaEVoltaForaDasMudancas()
{
    QFETCH(QByteArray, fuso);
    const QTimeZone tz(fuso);
    const QTimeZone u("UTC");
    QVERIFY(tz.isValid());

    const QDateTime inicio = utc(2018, 1, 1, 0, 0);
    const QDateTime fim = utc(2020, 1, 1, 0, 0);
    QList<QDateTime> mudancas;
    for (const QTimeZone::OffsetData& t : tz.transitions(inicio, fim))
        mudancas << t.atUtc;
    if (fuso == SP)
        QCOMPARE(mudancas.size(), 3); // 2018-02-18, 2018-11-04, 2019-02-17

    int verificados = 0;
    for (QDateTime m = inicio; m < fim; m = m.addSecs(187 * 60)) {
        bool perto = false;
        for (const QDateTime& t : mudancas)
            perto = perto || qAbs(t.secsTo(m)) <= 2 * 3600;
        if (perto)
            continue;
        const QString parede = m.addSecs(tz.offsetFromUtc(m)).toString(FMT);
        const QString emUtc = converterDataHoraFuso(parede, FMT, tz, u);
        QCOMPARE(emUtc, m.toString(FMT));
        QCOMPARE(converterDataHoraFuso(emUtc, FMT, u, tz), parede);
        ++verificados;
    }
    QVERIFY(verificados > 5500);
}

void tst_funcoes::offsetLembradoIgualAoDoFuso_data()
{
    idaEVoltaForaDasMudancas_data();
    QTest::newRow("UTC") << QByteArray("UTC");
    QTest::newRow("fixed offset") << QByteArray("UTC-03:00");
}

// The remembered spans give the zone's own offset at and around every transition, also
// when other zones are asked in between (the spans of several zones are kept at once).
void tst_funcoes::offsetLembradoIgualAoDoFuso()
{
    QFETCH(QByteArray, fuso);
    const QTimeZone tz(fuso);
    const QTimeZone outro("Asia/Tokyo");
    QVERIFY(tz.isValid());
    const QDateTime inicio = utc(2017, 6, 1, 0, 0);
    const QDateTime fim = utc(2021, 1, 1, 0, 0);
    QList<QDateTime> momentos;
    for (const QTimeZone::OffsetData& t : tz.transitions(inicio, fim))
        for (qint64 d : {-3600000LL, -1LL, 0LL, 1LL, 3600000LL})
            momentos << t.atUtc.addMSecs(d);
    for (QDateTime m = inicio; m < fim; m = m.addSecs(7 * 3600 + 13))
        momentos << m;
    // Backwards too: a span found later must not answer for an earlier moment.
    for (int k = momentos.size() - 1; k >= 0; --k)
        momentos << momentos.at(k);
    int k = 0;
    for (const QDateTime& m : qAsConst(momentos)) {
        QCOMPARE(offsetDoFuso(tz, m), tz.offsetFromUtc(m));
        if (++k % 7 == 0)
            QCOMPARE(offsetDoFuso(outro, m), 32400);
    }
    QCOMPARE(offsetDoFuso(QTimeZone(), inicio), QTimeZone().offsetFromUtc(inicio));
}

void tst_funcoes::horaAtualDoFuso()
{
    const QTimeZone kolkata("Asia/Kolkata");
    const QDateTime antes = QDateTime::currentDateTimeUtc();
    const QDateTime agora = idFusoHorarioSistema(kolkata);
    QCOMPARE(agora.timeZone().id(), QByteArray("Asia/Kolkata"));
    // The same moment: the wall clock is 5:30 ahead of UTC.
    QVERIFY(qAbs(antes.secsTo(agora)) < 600);
    const QDateTime parede = QDateTime(agora.date(), agora.time(), Qt::UTC);
    QVERIFY(qAbs(antes.secsTo(parede) - 19800) < 600);

    QCOMPARE(idFusoHorarioSistema(QTimeZone()).timeZone().id(), QTimeZone::systemTimeZoneId());

    const qint64 ms = agoraMsecsEpoch();
    QVERIFY(qAbs(ms - antes.toMSecsSinceEpoch()) < 600000);
}

// The machine's zone changed while running: the clock of "no zone" follows it soon after.
void tst_funcoes::horaAtualSegueMudancaDoFusoDaMaquina()
{
    const QByteArray antes = qgetenv("TZ");
    const bool tinha = qEnvironmentVariableIsSet("TZ");
    auto restaurar = qScopeGuard([&] {
        if (tinha)
            qputenv("TZ", antes);
        else
            qunsetenv("TZ");
        tzset();
    });
    for (const char* fuso : {"Asia/Tokyo", "America/Sao_Paulo"}) {
        qputenv("TZ", fuso);
        tzset();
        QTRY_COMPARE_WITH_TIMEOUT(idFusoHorarioSistema(QTimeZone()).timeZone().id(), QByteArray(fuso), 10000);
        const QDateTime utc = QDateTime::currentDateTimeUtc();
        const QDateTime agora = idFusoHorarioSistema(QTimeZone());
        const QDateTime parede(agora.date(), agora.time(), Qt::UTC);
        QVERIFY(qAbs(utc.secsTo(parede) - QTimeZone(fuso).offsetFromUtc(utc)) < 600);
    }
}

void tst_funcoes::enderecoMacNaoELoopback()
{
    const QString mac = enderecosMac();
    if (mac.isEmpty())
        return;
    bool achou = false;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
        achou = achou || (!i.flags().testFlag(QNetworkInterface::IsLoopBack) && i.hardwareAddress() == mac);
    QVERIFY(achou);
}

void tst_funcoes::osInfo()
{
    const QString texto = osInfoJson();
    QVERIFY(texto.startsWith(QStringLiteral("{\"os_info\":\"")));
    QVERIFY(texto.endsWith(QLatin1Char('}')));
    QVERIFY(texto.indexOf(QStringLiteral(",\"os_arch\":\"")) > 0);
    QJsonParseError erro;
    const QJsonObject o = QJsonDocument::fromJson(texto.toUtf8(), &erro).object();
    QCOMPARE(erro.error, QJsonParseError::NoError);
    QCOMPARE(o.value("os_info").toString(), QSysInfo::prettyProductName());
    QCOMPARE(o.value("os_arch").toString(), QSysInfo::currentCpuArchitecture());
}

void tst_funcoes::osInfoEscapa()
{
    QCOMPARE(osInfoJson(QStringLiteral("Debian \"12\" \\ x"), QStringLiteral("x86_64")),
             QStringLiteral("{\"os_info\":\"Debian \\\"12\\\" \\\\ x\",\"os_arch\":\"x86_64\"}"));
    const QString produto = QString::fromUtf8("Distribuição\n\"nova\"\t%1");
    const QString texto = osInfoJson(produto, QStringLiteral("arm%2"));
    QVERIFY(!texto.contains(QLatin1Char('\n')));
    const QJsonObject o = QJsonDocument::fromJson(texto.toUtf8()).object();
    QCOMPARE(o.value("os_info").toString(), produto);
    QCOMPARE(o.value("os_arch").toString(), QStringLiteral("arm%2"));
}

void tst_funcoes::cliConfOffsetENome()
{
    cliConf c;
    QCOMPARE(c.getOffsetTimezone(QTimeZone("Nenhum/Fuso")), QStringLiteral("UTC+00"));
    QCOMPARE(c.getOffsetTimezone(QTimeZone("Asia/Kolkata")), QStringLiteral("UTC+05:30"));
    QCOMPARE(c.getOffsetTimezone(QTimeZone(SP)), QStringLiteral("UTC-03"));
    QCOMPARE(c.getNomeTimezone(QTimeZone(SP)), QStringLiteral("America/Sao_Paulo"));

    c.setTimeZone(QTimeZone("Asia/Kolkata"));
    QCOMPARE(c.getDescricaoTimezone(), QStringLiteral("UTC+05:30"));
    QCOMPARE(c.getDataHoraAtual().timeZone().id(), QByteArray("Asia/Kolkata"));
    c.setTimeZone(QTimeZone(SP));
    QCOMPARE(c.getOffsetTimezoneData(utc(2018, 12, 1, 12, 0)), QStringLiteral("UTC-02"));
    QCOMPARE(c.getOffsetTimezoneData(utc(2019, 12, 1, 12, 0)), QStringLiteral("UTC-03"));
    QCOMPARE(cliConf::FUSO_SERVIDOR, QStringLiteral("America/Sao_Paulo"));
}

void tst_funcoes::cliConfConversoesServidor()
{
    cliConf c;
    c.setTimeZone(QTimeZone("Asia/Kolkata"));
    QCOMPARE(c.converterHorarioServidorLocal("2019-07-10 12:00:00", FMT), QStringLiteral("2019-07-10 20:30:00"));
    QCOMPARE(c.converterHorarioLocalServidor("2019-07-10 20:30:00", FMT), QStringLiteral("2019-07-10 12:00:00"));
    QCOMPARE(c.converterHorarioServidorLocal("10-07-2019 12:00:00", "dd-MM-yyyy hh:mm:ss"),
             QStringLiteral("10-07-2019 20:30:00"));
    QCOMPARE(c.converterHorarioServidorLocal("2018-12-01 12:00:00", FMT), QStringLiteral("2018-12-01 19:30:00"));
    QCOMPARE(c.converterHorarioServidorLocal("lixo", FMT), QString());
    QCOMPARE(c.converterHorarioLocalServidor("", FMT), QString());
}

void tst_funcoes::cliConfLocalUtc()
{
    cliConf c;
    c.setTimeZone(QTimeZone(SP));
    const QDateTime local(QDate(2019, 7, 10), QTime(12, 0, 0, 789));
    const QDateTime emUtc = c.converterLocalUtc(local);
    QCOMPARE(emUtc.timeSpec(), Qt::LocalTime);
    QCOMPARE(emUtc.date(), QDate(2019, 7, 10));
    QCOMPARE(emUtc.time(), QTime(15, 0, 0)); // milliseconds dropped
    const QDateTime volta = c.converterUtcLocal(emUtc);
    QCOMPARE(volta.timeSpec(), Qt::LocalTime);
    QCOMPARE(volta.time(), QTime(12, 0, 0));
    QCOMPARE(c.converterUtcLocal(QDateTime(QDate(2018, 12, 1), QTime(1, 0))),
             QDateTime(QDate(2018, 11, 30), QTime(23, 0)));
    QVERIFY(!c.converterLocalUtc(QDateTime()).isValid());
    QVERIFY(!c.converterUtcLocal(QDateTime()).isValid());
}

void tst_funcoes::cliConfWgs84Sad69_data()
{
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<double>("latSad");
    QTest::addColumn<double>("lonSad");
    QTest::addColumn<double>("tolerancia");
    QTest::newRow("Sao Paulo") << -23.5 << -46.6 << -23.4995081 << -46.5995537 << 1e-6;
    QTest::newRow("origin") << 0.0 << 0.0 << 0.0003484 << -0.0000393 << 1e-6;
    // Beyond 90 degrees east or west the longitude stays in its quadrant.
    QTest::newRow("120 E") << -30.0 << 120.0 << -30.0 << 120.0 << 2e-3;
    QTest::newRow("150 W") << 20.0 << -150.0 << 20.0 << -150.0 << 2e-3;
}

void tst_funcoes::cliConfWgs84Sad69()
{
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(double, latSad);
    QFETCH(double, lonSad);
    QFETCH(double, tolerancia);
    cliConf c;
    double la = 999, lo = 999;
    c.converterWGS84SAD69(lat, lon, &la, &lo);
    QVERIFY2(std::fabs(la - latSad) < tolerancia, qPrintable(QString::number(la, 'f', 9)));
    QVERIFY2(std::fabs(lo - lonSad) < tolerancia, qPrintable(QString::number(lo, 'f', 9)));
    c.converterWGS84SAD69(lat, lon, nullptr, nullptr);
}

QTEST_GUILESS_MAIN(tst_funcoes)
#include "tst_funcoes.moc"
