#ifndef IMPLANTACAO_H
#define IMPLANTACAO_H

#include <QString>
#include <cstdint>

// Values of the deployment: hosts, addresses and contacts the program ships with.
// Settings override the hosts that have a key of their own.
namespace implantacao {

// Tracking service host and port (settings janConfig/servidor and janConfig/porta), set by
// the build (QANDU_SERVIDOR_PADRAO, QANDU_PORTA_PADRAO); the configuration dialog puts them
// back.
QString servidorServico();
uint16_t portaServico();
// Private map server (setting janConfig/mapaMapServerEnd).
inline const QString SERVIDOR_MAPA = QStringLiteral("127.0.0.1");
// Second web map service (setting janConfig/mapaGeoportalEnd).
inline const QString SERVIDOR_GEOPORTAL = QStringLiteral("geoportal.vorlak.com.br");
// Chat server (setting janConfig/servidorChat).
inline const QString SERVIDOR_CHAT = QStringLiteral("chat.vorlak.com.br");

// About box and manual: addresses without scheme, always opened over https.
inline const QString EMAIL_SUPORTE = QStringLiteral("suporte@ferromade.com.br");
inline const QString ENDERECO_AREA_CLIENTE = QStringLiteral("www.ferromade.com.br/area-do-cliente");
inline const QString ENDERECO_BRAKENVALE = QStringLiteral("www.brakenvale.com.br");
inline const QString ENDERECO_MANUAL = QStringLiteral("www.ferromade.com.br/qandu/manual_qandu.pdf");

} // namespace implantacao

#endif
