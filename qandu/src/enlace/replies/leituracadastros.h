#ifndef LEITURACADASTROS_H
#define LEITURACADASTROS_H

// Helpers of the register answers.

#include <QStringList>
#include <cstdint>

#include "state/cliconf.h"
#include "state/transacaocache.h"
#include "replies/leituraarrays.h"

namespace leituraCadastros {

// Bulk answer that refills a cache table: every array is written in one transaction,
// committed before the next array is read, so a failure later in the answer leaves
// the arrays already read stored and no transaction open. antes runs once the number of
// arrays was read (an answer that replaces what the cache holds clears it there).
template <typename Layout, typename Uso, typename Antes>
int gravarArrays(tcpClient* cliente, cliConf* conf, Layout& registro, Uso usar, Antes antes)
{
    uint8_t arrays = 0;
    if (!leituraArrays::lerQuantidadeArrays(cliente, &arrays))
        return 1;
    antes();
    for (int i = 0; i < arrays; ++i) {
        if (!leituraArrays::abrirArray(cliente))
            return 1;
        transacaoCache transacao(conf);
        leituraArrays::percorrerArray(cliente, registro, usar);
    }
    return 0;
}

template <typename Layout, typename Uso>
int gravarArrays(tcpClient* cliente, cliConf* conf, Layout& registro, Uso usar)
{
    return gravarArrays(cliente, conf, registro, usar, [] {});
}

// The configuration text of the named groups of points or areas: the Latin-1 text
// split at every "@|@", empty parts kept; an empty list and 1 without the text.
inline int lerConfiguracaoGrupos(tcpClient* cliente, QStringList* partes)
{
    leituraArrays::Campos c;
    c.texto(4096);
    partes->clear();
    if (leituraArrays::lerBloco(cliente, c) < 1)
        return 1;
    *partes = c.latin1(0).split(QStringLiteral("@|@"), Qt::KeepEmptyParts, Qt::CaseSensitive);
    return 0;
}

} // namespace leituraCadastros

#endif // LEITURACADASTROS_H
