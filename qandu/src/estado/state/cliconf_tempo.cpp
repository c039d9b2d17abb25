// Time and coordinate operations of cliConf in the operator's zone.
#include "state/cliconf.h"

#include <QCoreApplication>
#include <cmath>

#include "core/funcoes.h"
#include "core/sdebug.h"

const QString cliConf::FUSO_SERVIDOR = QStringLiteral("America/Sao_Paulo");

namespace {

const QString FORMATO_TROCA = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// The service's zone, built once.
const QTimeZone& fusoServidor()
{
    static const QTimeZone fuso(cliConf::FUSO_SERVIDOR.toUtf8());
    return fuso;
}

const QTimeZone& fusoUtc()
{
    static const QTimeZone fuso(QByteArrayLiteral("UTC"));
    return fuso;
}

QDateTime lerLocal(const QString& texto)
{
    if (texto.isEmpty())
        return QDateTime();
    const QDateTime lido = QDateTime::fromString(texto + QLatin1String(" UTC"), FORMATO_TROCA + QLatin1String(" t"));
    if (!lido.isValid())
        return QDateTime();
    return QDateTime(lido.date(), lido.time(), Qt::LocalTime);
}

} // namespace

QString cliConf::getDescricaoTimezone()
{
    SDEBUG(SDebug::Metodos, " > getDescricaoTimezone()\n");
    return textoDescricaoFuso(timeZone, QDateTime::currentDateTime());
}

QString cliConf::getOffsetTimezone(const QTimeZone& tz)
{
    return textoUtcAtual(tz, false);
}

QString cliConf::getNomeTimezone(const QTimeZone& tz)
{
    return QCoreApplication::translate("cliConf", tz.id().constData());
}

QDateTime cliConf::getDataHoraAtual()
{
    return idFusoHorarioSistema(timeZone);
}

QString cliConf::converterHorarioServidorLocal(const QString& texto, const QString& formato)
{
    return converterDataHoraFuso(texto, formato, fusoServidor(), timeZone);
}

QString cliConf::converterHorarioLocalServidor(const QString& texto, const QString& formato)
{
    return converterDataHoraFuso(texto, formato, timeZone, fusoServidor());
}

QDateTime cliConf::converterLocalUtc(const QDateTime& dt)
{
    if (!dt.isValid())
        return QDateTime();
    return lerLocal(converterDataHoraFuso(dt.toString(FORMATO_TROCA), FORMATO_TROCA, timeZone, fusoUtc()));
}

QDateTime cliConf::converterUtcLocal(const QDateTime& dt)
{
    if (!dt.isValid())
        return QDateTime();
    return lerLocal(converterDataHoraFuso(dt.toString(FORMATO_TROCA), FORMATO_TROCA, fusoUtc(), timeZone));
}

QString cliConf::getOffsetTimezoneData(const QDateTime& dt)
{
    return textoUtc(dt, timeZone);
}

// Three-parameter shift WGS84 -> SAD69 with Bowring's return to geodetic coordinates
// (height 0).
void cliConf::converterWGS84SAD69(double latitude, double longitude, double* latitudeSad, double* longitudeSad)
{
    SDEBUG(SDebug::Metodos, " > converterWGS84SAD69()\n");
    const double pi = 4.0 * std::atan(1.0);
    const double lat = latitude * pi / 180.0;
    const double lon = longitude * pi / 180.0;

    const double a1 = 6378137.0;
    const double f1 = 0.0033528106647474805;
    const double e1q = (2.0 - f1) * f1;

    const double sinLat = std::sin(lat);
    const double n = a1 / std::sqrt(1.0 - e1q * sinLat * sinLat);
    const double x = n * std::cos(lat) * std::cos(lon) + 66.87;
    const double y = n * std::cos(lat) * std::sin(lon) - 4.37;
    const double z = (1.0 - e1q) * n * sinLat + 38.52;

    const double a2 = 6378160.0;
    const double b2 = 6356774.719;
    const double f2 = 0.003352891869237217;
    const double e2q = (2.0 - f2) * f2;
    const double e2lq = e2q / (1.0 - e2q);

    const double p = std::sqrt(x * x + y * y);
    const double t = (z / p) * (a2 / b2);
    const double cosTeta = 1.0 / std::sqrt(1.0 + t * t);
    const double sinTeta = t / std::sqrt(1.0 + t * t);

    const double latSad = std::atan((z + e2lq * b2 * sinTeta * sinTeta * sinTeta)
                                    / (p - e2q * a2 * cosTeta * cosTeta * cosTeta));
    // Two-argument form keeps the quadrant beyond 90 degrees east or west.
    const double lonSad = std::atan2(y, x);

    if (latitudeSad)
        *latitudeSad = latSad * 180.0 / pi;
    if (longitudeSad)
        *longitudeSad = lonSad * 180.0 / pi;
}
