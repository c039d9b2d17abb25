#include "map/miniservidor.h"

#include <QByteArray>
#include <QHostAddress>
#include <QRandomGenerator>

#include "core/cliconf.h"
#include "core/sdebug.h"

miniServidor::miniServidor(QObject* parent, cliConf* c) : QTcpServer(parent), conf(c)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    QByteArray aleatorio(16, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(aleatorio.data()), 4);
    caminho = QLatin1Char('/') + QString::fromLatin1(aleatorio.toHex()) + QLatin1Char('/');
}

miniServidor::~miniServidor()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

bool miniServidor::iniciar()
{
    const uint16_t porta = conf->getTipoPortaGoogle() == 1 ? conf->getVlrPortaPadraoGoogle() : 0;
    const bool ok = listen(QHostAddress::LocalHost, porta);
    SDEBUG(16, " listen porta=%u ok=%d\n", static_cast<unsigned>(serverPort()), ok ? 1 : 0);
    return ok;
}
