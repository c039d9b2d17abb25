#include "map/servmapa.h"

#include <QUrl>

#include "core/sdebug.h"

const char* const sMapaServidor::TICKET_PADRAO = "5E91C073-D7F5-4A1B-9C30-B7E2A5D81C64";

namespace {

QString formatoImagem(int formato)
{
    switch (formato) {
    case 0:
        return QStringLiteral("GIF");
    case 2:
        return QStringLiteral("JPG");
    default:
        return QStringLiteral("PNG");
    }
}

// A query value as it may stand in a URL: reserved characters are escaped, so a value
// cannot add keys or change the path.
QString valor(const QString& texto)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(texto));
}

QString valor(double v)
{
    return valor(QString::number(v, 'g', 6));
}

} // namespace

sMapaServidor::sMapaServidor(const QString& h, int f, int t)
    : host(h), ticket(QString::fromLatin1(TICKET_PADRAO)), formato(f), tipo(t)
{
    switch (tipo) {
    case 0:
        nome = QStringLiteral("sMapaServidor_GP");
        break;
    case 1:
        nome = QStringLiteral("sMapaServidor_QD");
        break;
    case 2:
        nome = QStringLiteral("sMapaServidor_MS");
        break;
    default:
        nome = QStringLiteral("sMapaServidor_");
        break;
    }
    PICFRM = formatoImagem(formato);
    SDEBUG(1, " host=%s\n", SDEBUG_TXT(host));
}

void sMapaServidor::copiarQuadro(const sMapaServidor& outro)
{
    CX = outro.CX;
    CY = outro.CY;
    Z = outro.Z;
    H = outro.H;
    W = outro.W;
}

QString sMapaServidor::getUrl()
{
    url.clear();
    if (tipo == 0)
        url = QStringLiteral("http://") + host + QStringLiteral("/mapapp/avl/xservmapa1.asp?Ticket=") + valor(ticket);
    else if (tipo == 2)
        url = QStringLiteral("http://") + host + QStringLiteral("/MapServer/xservmapa1?");
    else
        return url;
    url += QStringLiteral("&CX=") + valor(CX) + QStringLiteral("&CY=") + valor(CY) + QStringLiteral("&Z=")
           + QString::number(Z) + QStringLiteral("&H=") + QString::number(H) + QStringLiteral("&W=")
           + QString::number(W) + QStringLiteral("&N=") + QString::number(N) + QStringLiteral("&P1=") + valor(P1)
           + QStringLiteral("&X1=") + valor(X1) + QStringLiteral("&Y1=") + valor(Y1) + QStringLiteral("&RT1=")
           + valor(RT1) + QStringLiteral("&E1=") + valor(E1) + QStringLiteral("&PICFRM=") + valor(PICFRM);
    SDEBUG(1, " url=%s\n", SDEBUG_TXT(url));
    return url;
}

QString sMapaServidor::getUrlEndereco(const QString& consulta) const
{
    QString u;
    if (tipo == 0)
        u = QStringLiteral("http://") + host + QStringLiteral("/mapapp/geocode/xgeocode1.asp?TICKET=") + valor(ticket)
            + consulta;
    else if (tipo == 2)
        u = QStringLiteral("http://") + host + QStringLiteral("/xinfo1") + consulta;
    return u.replace(QLatin1Char(' '), QStringLiteral("%20"));
}
