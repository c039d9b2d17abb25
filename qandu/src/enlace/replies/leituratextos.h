#ifndef LEITURATEXTOS_H
#define LEITURATEXTOS_H

// Keypad and onboard answers: lists of zero-ended texts in a raw payload, and arrays
// whose numbers are carried from one element to the next.

#include <QStringList>
#include <cstdint>
#include <functional>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "link/tcpclient.h"
#include "replies/leituraarrays.h"

namespace leituraTextos {

// Splits a payload into its zero-ended Latin-1 texts; bytes after the last zero are no text.
inline QStringList dividirTextos(const char* dados, qint64 n)
{
    QStringList lista;
    qint64 inicio = 0;
    for (qint64 i = 0; i < n; ++i) {
        if (dados[i] != '\0')
            continue;
        lista << QString::fromLatin1(dados + inicio, int(i - inicio));
        inicio = i + 1;
    }
    return lista;
}

// n raw bytes of a text list. A payload longer than the receive buffer is consumed
// whole and only its first buffer's worth is split. False when the connection ends first.
inline bool lerListaTextos(tcpClient* cliente, uint32_t n, QStringList* lista)
{
    lista->clear();
    const qint64 guardar = qMin<qint64>(n, tcpClient::TAM_BUFFER);
    char* buffer = reinterpret_cast<char*>(cliente->getBufferRecepcao());
    if (cliente->leia(buffer, guardar) < guardar)
        return false;
    if (qint64(n) > guardar) {
        SDEBUG(16, " lista de textos de %u bytes cortada\n", n);
        if (cliente->descartar(qint64(n) - guardar) < qint64(n) - guardar)
            return false;
    }
    *lista = dividirTextos(buffer, guardar);
    return true;
}

// Number of arrays as four raw bytes (a little-endian unsigned 32-bit number); false
// (logged) when it cannot be read.
inline bool lerQuantidadeArrays32(tcpClient* cliente, uint32_t* arrays)
{
    uint8_t b[4] = {0, 0, 0, 0};
    *arrays = 0;
    if (cliente->leia(b, 4) < 4) {
        SDEBUG(16, " %s\n", "Erro ao obter quantidade de arrays.");
        return false;
    }
    *arrays = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    return true;
}

// Walks arrays whose texts are cleared after each element while the numbers keep the
// previous element's values. aoAbrir runs after each array is opened, before its
// elements (the index of the array). 0, else 1 (logged); what usar did stays done.
inline int percorrerArrays(tcpClient* cliente, uint32_t arrays, leituraArrays::Campos& campos,
                           const std::function<void(leituraArrays::Campos&)>& usar,
                           const std::function<void(uint32_t)>& aoAbrir = {})
{
    campos.limparTextos();
    for (uint32_t i = 0; i < arrays; ++i) {
        if (!leituraArrays::abrirArray(cliente))
            return 1;
        if (aoAbrir)
            aoAbrir(i);
        while (cliente->get_next_element(campos.destinos(), campos.quantidade()) != -1) {
            usar(campos);
            campos.limparTextos();
        }
    }
    return 0;
}

// The one-byte number of arrays, then percorrerArrays.
inline int lerArraysMantendo(tcpClient* cliente, leituraArrays::Campos& campos,
                             const std::function<void(leituraArrays::Campos&)>& usar,
                             const std::function<void(uint32_t)>& aoAbrir = {})
{
    uint8_t arrays = 0;
    if (!leituraArrays::lerQuantidadeArrays(cliente, &arrays))
        return 1;
    return percorrerArrays(cliente, arrays, campos, usar, aoAbrir);
}

} // namespace leituraTextos

#endif // LEITURATEXTOS_H
