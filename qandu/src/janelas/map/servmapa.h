#ifndef SERVMAPA_H
#define SERVMAPA_H

#include <QString>
#include <cstdint>

// One source of map images: the frame asked for and where the image comes from.
class sMapaServidor
{
public:
    // Access ticket of the outside web map service when the settings name none.
    static const char* const TICKET_PADRAO;

    sMapaServidor(const QString& host, int formato, int tipo);

    // Image URL of the current frame; empty for the service itself.
    QString getUrl();
    // Geocode URL of a query text; empty for the service itself.
    QString getUrlEndereco(const QString& consulta) const;
    void setHost(const QString& h) { host = h; }
    QString getHost() const { return host; }
    void setTicket(const QString& t) { ticket = t; }
    QString getTicket() const { return ticket; }
    int getTipo() const { return tipo; }
    int getFormato() const { return formato; }
    QString objectName() const { return nome; }
    // Copies centre, zoom and size from another source.
    void copiarQuadro(const sMapaServidor& outro);

    double CX = 0.0;
    double CY = 0.0;
    uint64_t Z = 0;
    int32_t H = 0;
    int32_t W = 0;
    int32_t N = 0;
    QString P1;
    double X1 = 0.0;
    double Y1 = 0.0;
    QString RT1;
    QString E1;
    QString PICFRM;

private:
    QString nome;
    QString host;
    QString url;
    QString ticket;
    int32_t formato = 1;
    int32_t tipo = -1;
};

#endif
