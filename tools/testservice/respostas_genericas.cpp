// Plain acknowledgements of the requests that the main window can send and that no other
// answer of the service covers: the client reads nothing but the acceptance.
#include "formatos.h"

#include <QSet>

#include "testservice.h"

namespace testservice {

QList<Resposta> respostaGenerica(const Quadro& pedido)
{
    // Occurrence update, disconnection log, reference point from an occurrence, logout.
    static const QSet<quint16> codigos = {37, 258, 260, 271};
    if (pedido.tipo != 'C' || !codigos.contains(pedido.codigo))
        return {};
    return {Resposta::ack()};
}

} // namespace testservice
