#ifndef LEITURAARRAYS_H
#define LEITURAARRAYS_H

// Reading of bulk answers: an 8-bit number of arrays, then the arrays; each array is
// read whole into the connection's receive buffer and walked in place.

#include <cstdint>

#include "core/sdebug.h"
#include "link/tcpclient.h"

namespace leituraArrays {

// Number of arrays of a bulk answer; false (logged) when it cannot be read.
inline bool lerQuantidadeArrays(tcpClient* cliente, uint8_t* arrays)
{
    *arrays = 0;
    if (cliente->leia(arrays, 1) < 1) {
        SDEBUG(16, " %s\n", "Erro ao obter quantidade de arrays.");
        return false;
    }
    return true;
}

// Reads the next array into the receive buffer and opens it; false (logged) when the
// array cannot be read.
inline bool abrirArray(tcpClient* cliente)
{
    if (cliente->parser_array() < 0) {
        SDEBUG(16, " %s\n", "Erro ao obter dados do array.");
        return false;
    }
    cliente->get_first(cliente->getBufferRecepcao());
    return true;
}

// Walks the open array: every element is read into the layout, handed over and the
// layout cleared again. An element cut by the array's end gives what fitted and ends
// the walk. Returns the number of elements.
template <typename Layout, typename Uso>
int percorrerArray(tcpClient* cliente, Layout& registro, Uso usar)
{
    int elementos = 0;
    registro.limpar();
    while (cliente->get_next_element(registro.destinos(), registro.quantidade()) != -1) {
        usar(registro);
        ++elementos;
        registro.limpar();
    }
    return elementos;
}

} // namespace leituraArrays

#endif // LEITURAARRAYS_H
