#include "core/funcoes.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkInterface>
#include <QSysInfo>
#include <cmath>
#include <limits>

#include "core/sdebug.h"

namespace {

// Reads a wall clock in the service's own layout, digit by digit: the general parser
// costs more than everything else done with a position.
bool lerRelogioPadrao(const QString& texto, QDate* data, QTime* hora)
{
    static const char molde[] = "0000-00-00 00:00:00";
    if (texto.size() != 19)
        return false;
    int campos[6] = {};
    int k = 0;
    for (int i = 0; i < 19; ++i) {
        const ushort c = texto.at(i).unicode();
        if (molde[i] != '0') {
            if (c != ushort(molde[i]))
                return false;
            ++k;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        campos[k] = campos[k] * 10 + int(c - '0');
    }
    const QDate d(campos[0], campos[1], campos[2]);
    const QTime h(campos[3], campos[4], campos[5]);
    if (!d.isValid() || !h.isValid())
        return false;
    *data = d;
    *hora = h;
    return true;
}

// Reads a wall clock with the format. The text is read as UTC so that a wall clock that
// falls in a daylight-saving gap of the machine's own zone is not refused.
bool lerRelogio(const QString& texto, const QString& formato, QDate* data, QTime* hora)
{
    if (formato == QLatin1String("yyyy-MM-dd HH:mm:ss") && lerRelogioPadrao(texto, data, hora))
        return true;
    QDateTime lido = QDateTime::fromString(texto + QLatin1String(" UTC"), formato + QLatin1String(" t"));
    if (!lido.isValid())
        lido = QDateTime::fromString(texto, formato);
    if (!lido.isValid())
        return false;
    *data = lido.date();
    *hora = lido.time();
    return true;
}

// The UTC moment of a wall clock of the zone. Wall clocks on the far side of a
// daylight-saving change are settled by one correction; a repeated wall clock reads as
// its first occurrence.
bool relogioParaUtc(const QString& texto, const QString& formato, const QTimeZone& fuso, QDateTime* utc)
{
    QDate data;
    QTime hora;
    if (!lerRelogio(texto, formato, &data, &hora))
        return false;
    QDateTime u(data, hora, Qt::UTC);
    if (!u.isValid())
        return false;
    const int o1 = offsetDoFuso(fuso, u);
    u = u.addSecs(-o1);
    const int o2 = offsetDoFuso(fuso, u);
    if (o2 != o1)
        u = u.addSecs(-(o2 - o1));
    *utc = u;
    return true;
}

QString textoGMS(double valor, QChar positivo, QChar negativo)
{
    if (!std::isfinite(valor))
        return QString();
    const bool hemisferioNegativo = valor < 0;
    const grausMinutosSegundos gms = decomporGraus(valor);

    // Written in place: every position of the fleet passes here.
    auto doisDigitos = [](QString& t, int v) {
        t += QLatin1Char(char('0' + v / 10));
        t += QLatin1Char(char('0' + v % 10));
    };
    QString t = QString::number(gms.graus, 'f', 0);
    t.reserve(t.size() + 16);
    t += QChar(0x00B0);
    t += QLatin1Char(' ');
    doisDigitos(t, gms.minutos);
    t += QLatin1String("' ");
    t += QString::number(gms.centesimos / 100);
    t += QLatin1Char('.');
    doisDigitos(t, gms.centesimos % 100);
    t += QLatin1String("\" ");
    t += hemisferioNegativo ? negativo : positivo;
    return t;
}

// A JSON string literal, quotes included.
QString textoJson(const QString& valor)
{
    const QByteArray doc = QJsonDocument(QJsonArray{valor}).toJson(QJsonDocument::Compact);
    // doc is ["..."]
    return QString::fromUtf8(doc.mid(1, doc.size() - 2));
}

} // namespace

// The exchange format written digit by digit (QDateTime::toString reads its format anew
// on every call); any other format, or a year outside 1000-9999, through toString.
QString textoRelogio(const QDateTime& dt, const QString& formato)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    if (formato != QLatin1String("yyyy-MM-dd HH:mm:ss") || !d.isValid() || !t.isValid() || d.year() < 1000
        || d.year() > 9999)
        return dt.toString(formato);
    QString s(19, Qt::Uninitialized);
    QChar* p = s.data();
    const auto digitos = [&p](int valor, int n) {
        for (int k = n - 1; k >= 0; --k, valor /= 10)
            p[k] = QLatin1Char(char('0' + valor % 10));
        p += n;
    };
    digitos(d.year(), 4);
    *p++ = QLatin1Char('-');
    digitos(d.month(), 2);
    *p++ = QLatin1Char('-');
    digitos(d.day(), 2);
    *p++ = QLatin1Char(' ');
    digitos(t.hour(), 2);
    *p++ = QLatin1Char(':');
    digitos(t.minute(), 2);
    *p++ = QLatin1Char(':');
    digitos(t.second(), 2);
    return s;
}

// The zone's offset at a UTC moment. The offset holds between two transitions: the last
// few spans asked for are kept, so that a run of nearby moments asks the zone once.
int offsetDoFuso(const QTimeZone& fuso, const QDateTime& utc)
{
    struct Trecho
    {
        QByteArray id;
        qint64 de = 0, ate = 0;
        int offset = 0;
    };
    static thread_local Trecho trechos[4];
    static thread_local int proximo = 0;
    if (!fuso.isValid() || !utc.isValid())
        return fuso.offsetFromUtc(utc);
    const qint64 ms = utc.toMSecsSinceEpoch();
    const QByteArray id = fuso.id();
    for (const Trecho& t : trechos)
        if (ms >= t.de && ms < t.ate && t.id == id)
            return t.offset;
    Trecho novo;
    novo.id = id;
    novo.offset = fuso.offsetFromUtc(utc);
    novo.de = std::numeric_limits<qint64>::min();
    novo.ate = std::numeric_limits<qint64>::max();
    if (fuso.hasTransitions()) {
        const QTimeZone::OffsetData antes = fuso.previousTransition(utc.addMSecs(1));
        const QTimeZone::OffsetData depois = fuso.nextTransition(utc);
        if (antes.atUtc.isValid())
            novo.de = antes.atUtc.toMSecsSinceEpoch();
        if (depois.atUtc.isValid())
            novo.ate = depois.atUtc.toMSecsSinceEpoch();
        // A span the zone does not describe as expected is not kept.
        if (novo.de > ms || novo.ate <= ms)
            return novo.offset;
    }
    trechos[proximo] = novo;
    proximo = (proximo + 1) % 4;
    return novo.offset;
}

QString direcaoPorGraus(uint32_t graus)
{
    const uint32_t g = graus % 360u;
    if (g <= 22 || g >= 338)
        return QStringLiteral("N");
    if (g <= 67)
        return QStringLiteral("NE");
    if (g <= 112)
        return QStringLiteral("E");
    if (g <= 157)
        return QStringLiteral("SE");
    if (g <= 202)
        return QStringLiteral("S");
    if (g <= 247)
        return QStringLiteral("SO");
    if (g <= 292)
        return QStringLiteral("O");
    return QStringLiteral("NO");
}

double metrosParaGrausLongitude(double metros, double latitude)
{
    const double radiano = 0.017453292519943295;
    // Equal latitudes: sin(d/2) = cos(lat) * sin(dLong/2) on the sphere.
    const double s = std::sin(metrosParaGraus(metros) * radiano / 2.0) / std::fabs(std::cos(latitude * radiano));
    if (!(std::fabs(s) < 1.0))
        return 180.0;
    return 2.0 * std::asin(s) / radiano;
}

grausMinutosSegundos decomporGraus(double valor)
{
    grausMinutosSegundos r;
    valor = std::fabs(valor);
    r.graus = std::trunc(valor);
    const double resto = (valor - r.graus) * 60.0;
    const double minutos = std::trunc(resto);
    // Rounded to hundredths first, then carried, so 60.00 seconds never shows.
    long long centesimos = std::llround((resto - minutos) * 60.0 * 100.0);
    r.minutos = static_cast<int>(minutos);
    if (centesimos >= 6000) {
        centesimos -= 6000;
        r.minutos += 1;
    }
    if (r.minutos >= 60) {
        r.minutos -= 60;
        r.graus += 1;
    }
    r.centesimos = static_cast<int>(centesimos);
    return r;
}

QString latitudeGMS(double latitude)
{
    return textoGMS(latitude, QLatin1Char('N'), QLatin1Char('S'));
}

QString longitudeGMS(double longitude)
{
    return textoGMS(longitude, QLatin1Char('E'), QLatin1Char('W'));
}

QString textoOffsetUtc(int offsetSegundos)
{
    const qint64 offset = offsetSegundos;
    const qint64 horas = offset / 3600;
    const qint64 minutos = (qAbs(offset) % 3600) / 60;
    QString texto = QStringLiteral("%1%2")
                        .arg(offset >= 0 ? QLatin1Char('+') : QLatin1Char('-'))
                        .arg(qAbs(horas), 2, 10, QLatin1Char('0'));
    if (minutos != 0)
        texto += QStringLiteral(":%1").arg(minutos, 2, 10, QLatin1Char('0'));
    return texto;
}

QString textoUtcEm(const QTimeZone& fuso, bool comHorarioVerao, const QDateTime& momento)
{
    const int offset = comHorarioVerao ? fuso.offsetFromUtc(momento) : fuso.standardTimeOffset(momento);
    return QStringLiteral("UTC") + textoOffsetUtc(offset);
}

QString textoUtcAtual(const QTimeZone& fuso, bool comHorarioVerao)
{
    return textoUtcEm(fuso, comHorarioVerao, QDateTime::currentDateTime());
}

QString textoUtc(const QDateTime& dataHora, const QTimeZone& fuso)
{
    return QStringLiteral("UTC") + textoOffsetUtc(fuso.offsetFromUtc(dataHora));
}

QString textoDescricaoFuso(const QTimeZone& fuso, const QDateTime& momento)
{
    QString texto = textoUtcEm(fuso, true, momento);
    if (fuso.isDaylightTime(momento))
        texto += QStringLiteral(" * ") + QCoreApplication::translate("cliConf", "Horário de Verão");
    return texto;
}

QString converterDataHoraFuso(const QString& texto, const QString& formato,
                              const QTimeZone& origem, const QTimeZone& destino)
{
    QDateTime u;
    if (!relogioParaUtc(texto, formato, origem, &u)) {
        SDEBUG(SDebug::Erros, "Data invalida: '%s' formato '%s'\n", SDEBUG_TXT(texto), SDEBUG_TXT(formato));
        return QString();
    }
    return textoRelogio(u.addSecs(offsetDoFuso(destino, u)), formato);
}

int64_t msecsDeDataHora(const QString& texto, const QString& formato, const QTimeZone& fuso)
{
    QDateTime u;
    if (!relogioParaUtc(texto, formato, fuso, &u))
        return 0;
    return u.toMSecsSinceEpoch();
}

int64_t agoraMsecsEpoch()
{
    return QDateTime::currentMSecsSinceEpoch();
}

namespace {

// The system's zone, asked of the system again once a second has passed since the last
// time: a change of the machine's zone is followed without reading it on every call.
const QTimeZone& fusoDoSistema(qint64 agoraMs)
{
    static thread_local QTimeZone fuso;
    static thread_local QByteArray id;
    static thread_local qint64 lidoEm = 0;
    static thread_local bool lido = false;
    if (!lido || agoraMs - lidoEm >= 1000 || agoraMs < lidoEm) {
        lido = true;
        lidoEm = agoraMs;
        const QByteArray atual = QTimeZone::systemTimeZoneId();
        if (atual != id || !fuso.isValid()) {
            id = atual;
            fuso = QTimeZone::systemTimeZone();
        }
    }
    return fuso;
}

} // namespace

QDateTime idFusoHorarioSistema(const QTimeZone& fuso)
{
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    const QTimeZone& zona = fuso.id().isEmpty() ? fusoDoSistema(agora.toMSecsSinceEpoch()) : fuso;
    const QDateTime parede = agora.addSecs(offsetDoFuso(zona, agora));
    return QDateTime(parede.date(), parede.time(), zona);
}

QString enderecosMac()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& i : interfaces) {
        if (i.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        if (!i.hardwareAddress().isEmpty())
            return i.hardwareAddress();
    }
    return QString();
}

QString osInfoJson(const QString& produto, const QString& arquitetura)
{
    return QStringLiteral("{\"os_info\":%1,\"os_arch\":%2}").arg(textoJson(produto), textoJson(arquitetura));
}

QString osInfoJson()
{
    return osInfoJson(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture());
}
