#ifndef SONDASTCP_H
#define SONDASTCP_H

#include <QtGlobal>

// Turns on the TCP layer's keep-alive probes of a connected socket: the first after
// `ocioso` seconds without traffic, then one every `intervalo` seconds; after
// `quantidade` unanswered probes (or as long with data unacknowledged) the system
// reports the connection lost. False when the system refused an option.
bool ligarSondasTcp(qintptr descritor, int ocioso, int intervalo, int quantidade);

#endif // SONDASTCP_H
