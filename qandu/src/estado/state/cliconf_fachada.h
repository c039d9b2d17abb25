#ifndef CLICONF_FACHADA_H
#define CLICONF_FACHADA_H

// Shared by the sources of the cache facade of cliConf only.

#include <type_traits>
#include <utility>

#include "cache/dados.h"
#include "state/cliconf.h"

// One read: the cache's result is returned whether or not its error text was shown.
template <typename Leitura>
auto cliConf::lerBd(Leitura leitura, const QString& titulo)
{
    using Resultado = std::decay_t<decltype(leitura(std::declval<dados&>()))>;
    if (!bd)
        return Resultado();
    Resultado resultado = leitura(*bd);
    mostrarErroBd(titulo);
    return resultado;
}

#endif // CLICONF_FACHADA_H
