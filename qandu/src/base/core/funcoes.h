#ifndef FUNCOES_H
#define FUNCOES_H

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <cstdint>

// Degrees of a great-circle arc of that length on a sphere of radius 6,372,000 m.
inline double metrosParaGraus(double metros)
{
    return metros / 111212.37993707867;
}

// Degrees of longitude between two points of the parallel `latitude` that lie `metros` apart
// on the great circle through them, on the same sphere: the width the map measures.
double metrosParaGrausLongitude(double metros, double latitude);

// |valor| in whole degrees, whole minutes and hundredths of a second, the seconds rounded to
// the hundredth and carried into the minutes and degrees (59.995" is the next minute).
struct grausMinutosSegundos {
    double graus = 0;
    int minutos = 0;
    int centesimos = 0;
};
grausMinutosSegundos decomporGraus(double valor);

// Bearing text: "N", "NE", "E", "SE", "S", "SO", "O" or "NO".
QString direcaoPorGraus(uint32_t graus);

// Degrees, minutes and seconds: 23° 30' 0.00" S. Empty for a value that is not finite.
QString latitudeGMS(double latitude);
QString longitudeGMS(double longitude);

// UTC offset in seconds as +03, -03 or +05:30.
QString textoOffsetUtc(int offsetSegundos);

// "UTC" + the zone's offset now (standard offset when comHorarioVerao is false).
QString textoUtcAtual(const QTimeZone& fuso, bool comHorarioVerao);
// The same at a given moment.
QString textoUtcEm(const QTimeZone& fuso, bool comHorarioVerao, const QDateTime& momento);

// "UTC" + the zone's offset (daylight saving included) at the given date-time.
QString textoUtc(const QDateTime& dataHora, const QTimeZone& fuso);

// "UTC" + offset of the zone at the moment, plus " * Horário de Verão" while the zone
// is in daylight saving (translated in the context cliConf).
QString textoDescricaoFuso(const QTimeZone& fuso, const QDateTime& momento);

// A date-time in a format; "yyyy-MM-dd HH:mm:ss" is written without parsing the format.
QString textoRelogio(const QDateTime& dt, const QString& formato);

// The wall clock `texto` (read with `formato`) of zone `origem` written as the wall clock
// of zone `destino` with the same format. Empty when the text does not match the format.
QString converterDataHoraFuso(const QString& texto, const QString& formato,
                              const QTimeZone& origem, const QTimeZone& destino);

// Milliseconds since the epoch of the wall clock `texto` of zone `fuso`; 0 when the text
// does not match the format (reads as a very old moment).
int64_t msecsDeDataHora(const QString& texto, const QString& formato, const QTimeZone& fuso);
// fuso.offsetFromUtc(utc), with the spans between the zone's transitions remembered.
int offsetDoFuso(const QTimeZone& fuso, const QDateTime& utc);

int64_t agoraMsecsEpoch();

// Current wall clock of the zone (of the system zone when the zone has no identifier).
QDateTime idFusoHorarioSistema(const QTimeZone& fuso);

// Hardware address of the first non-loopback interface that has one; empty when none.
QString enderecosMac();

// {"os_info":"...","os_arch":"..."} as sent to the service.
QString osInfoJson();
// The same object for given values (both JSON-escaped).
QString osInfoJson(const QString& produto, const QString& arquitetura);

#endif // FUNCOES_H
