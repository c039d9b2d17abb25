#ifndef CARGAEMARRAYS_H
#define CARGAEMARRAYS_H

// Bulk answers decoded over passes of the receive loop while the login's initial load
// runs (see tcpClient::decodificarEmFatias).

#include <functional>
#include <memory>
#include <utility>

#include "state/cliconf.h"
#include "link/tcpclient.h"

namespace cargaEmArrays {

// The arrays of a bulk answer, whole ones at a time: porArray reads and stores the next
// array (false when it cannot be read), fim ends the answer with whether every array was
// read and gives the handler's result (in slices it may ask for one more pass with
// FATIA_PENDENTE, and is called again). In slices, each pass of the receive loop takes
// arrays until its slice is used up, so the event loop (the progress window's repaint)
// runs between them; what the arrays stored stays stored. abandono runs when the
// connection lets go of the answer before fim has ended it.
class Carga : public tcpClient::Continuacao
{
public:
    using PorArray = std::function<bool(tcpClient*)>;
    using Fim = std::function<int(bool)>;
    using Abandono = std::function<void()>;

    Carga(int arrays, bool emFatias, PorArray porArray, Fim fim, Abandono abandono = {})
        : arrays(arrays), emFatias(emFatias), porArray(std::move(porArray)), fim(std::move(fim)),
          abandono(std::move(abandono))
    {
    }

    int continuar(tcpClient* cliente) override
    {
        while (proximo < arrays) {
            // The connection let go of the frame (closed here, or opened again): nothing
            // more of it is stored and no completion is told.
            if (!cliente->quadroVigente())
                return 1;
            if (!porArray(cliente))
                return terminar(false);
            ++proximo;
            // The end (the answer stored or told whole) takes a pass of its own when the
            // last arrays used this one up.
            if (emFatias && cliente->fatiaEsgotada())
                return tcpClient::FATIA_PENDENTE;
        }
        return terminar(true);
    }

    void abandonar() override
    {
        if (!concluida && abandono)
            abandono();
    }

private:
    int terminar(bool lido)
    {
        const int r = fim(lido);
        concluida = r != tcpClient::FATIA_PENDENTE;
        return r;
    }

    const int arrays;
    const bool emFatias;
    int proximo = 0;
    bool concluida = false;
    PorArray porArray;
    Fim fim;
    Abandono abandono;
};

inline int decodificarArrays(tcpClient* cliente, bool emFatias, int arrays, Carga::PorArray porArray, Carga::Fim fim,
                             Carga::Abandono abandono = {})
{
    std::unique_ptr<Carga> carga(
        new Carga(arrays, emFatias, std::move(porArray), std::move(fim), std::move(abandono)));
    if (emFatias)
        return cliente->decodificarEmFatias(std::move(carga));
    return carga->continuar(cliente);
}

// Sliced only while the login's initial load runs: the event connection is not up yet, so
// no live event comes between the arrays of an answer. Later answers of the same codes
// (a customer list pushed, the occurrences asked again) are decoded whole.
inline bool emFatias(cliConf* conf)
{
    return conf && !conf->getCargaInicialOk();
}

} // namespace cargaEmArrays

#endif // CARGAEMARRAYS_H
