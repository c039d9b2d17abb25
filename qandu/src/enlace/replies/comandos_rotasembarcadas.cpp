// Answers of the routes embedded in onboard equipment: the list of routes, and the
// result values of deleting, saving, embarking and disembarking them.
#include "link/comandos.h"

#include "core/sdebug.h"
#include "link/tcpclient.h"
#include "replies/leituraarrays.h"

namespace {

// Route element, read straight into the record; the risk manager comes before the
// customer on the wire.
struct RotaWire
{
    DadosRotas rota;
    Destino destino[7] = {Destino(rota.idRota),       Destino(rota.rtenome),       Destino(rota.rtetolerancia),
                          Destino(rota.rtereacao),    Destino(rota.rtedisponivel), Destino(rota.idGerenciadora),
                          Destino(rota.idCliente)};

    RotaWire() = default;
    RotaWire(const RotaWire&) = delete;
    RotaWire& operator=(const RotaWire&) = delete;
    const Destino* destinos() const { return destino; }
    int quantidade() const { return 7; }
    void limpar() { rota = DadosRotas(); }
};

// The result of the first element of each array; the last array's wins, 0 without any.
int lerResultado(tcpClient* cliente, uint32_t* resultado)
{
    *resultado = 0;
    uint8_t arrays = 0;
    if (!leituraArrays::lerQuantidadeArrays(cliente, &arrays))
        return 1;
    for (int i = 0; i < arrays; ++i) {
        if (!leituraArrays::abrirArray(cliente))
            return 1;
        uint32_t valor = 0;
        Destino d(valor);
        if (cliente->get_next_element(&d, 1) != -1)
            *resultado = valor;
    }
    return 0;
}

} // namespace

void comandos::registrarRotasEmbarcadas()
{
    registrarAck(460, &comandos::ack_getRotasEmbarcadas);
    registrarAck(461, &comandos::ack_delRotasEmbarcadas);
    registrarAck(462, &comandos::ack_setRotasEmbarcadas);
    registrarAck(463, &comandos::ack_embarcarRota);
    registrarAck(464, &comandos::ack_desembarcarRota);
}

int comandos::ack_getRotasEmbarcadas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getRotasEmbarcadas()");
    uint8_t arrays = 0;
    if (!leituraArrays::lerQuantidadeArrays(cliente, &arrays))
        return 1;
    RotaWire registro;
    QList<DadosRotas> rotas;
    for (int i = 0; i < arrays; ++i) {
        if (!leituraArrays::abrirArray(cliente))
            return 1;
        leituraArrays::percorrerArray(cliente, registro, [&rotas](const RotaWire& r) { rotas << r.rota; });
    }
    emit getRotasEmbarcadasOk(nrTicket, &rotas);
    return 0;
}

int comandos::ack_delRotasEmbarcadas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_delRotasEmbarcadas()");
    uint32_t resultado = 0;
    if (lerResultado(cliente, &resultado) != 0)
        return 1;
    emit delRotasEmbarcadasOk(resultado);
    return 0;
}

int comandos::ack_setRotasEmbarcadas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_setRotasEmbarcadas()");
    uint32_t resultado = 0;
    if (lerResultado(cliente, &resultado) != 0)
        return 1;
    emit setRotasEmbarcadasOk(resultado);
    return 0;
}

int comandos::ack_embarcarRota(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_embarcarRota()");
    uint32_t resultado = 0;
    if (lerResultado(cliente, &resultado) != 0)
        return 1;
    emit embarcarRotaOk(resultado);
    return 0;
}

int comandos::ack_desembarcarRota(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_desembarcarRota()");
    uint32_t resultado = 0;
    if (lerResultado(cliente, &resultado) != 0)
        return 1;
    emit desembarcarRotaOk(resultado);
    return 0;
}
