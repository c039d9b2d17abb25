#include "widgets/detalhependente.h"

#include "state/cliconf.h"

namespace pedidos {

int marca(cliConf* conf)
{
    return conf ? conf->quantidadeComandos() : 0;
}

int ticketDesde(cliConf* conf, const QObject* dono, int marcaAntes)
{
    if (!conf)
        return -1;
    // Tickets are handed out in order (the list starts again after the last one), so the
    // request just made is the last one, when one was made.
    const int depois = conf->quantidadeComandos();
    if (depois == marcaAntes || depois <= 0)
        return -1;
    const stComando c = conf->getComando(static_cast<uint16_t>(depois - 1));
    return c.solicitante == dono ? depois - 1 : -1;
}

} // namespace pedidos

detalhePendente::detalhePendente(cliConf* conf, QObject* dono) : conf(conf), dono(dono) {}

void detalhePendente::bloquear(QList<QWidget*> widgets)
{
    bloqueados.clear();
    for (QWidget* w : widgets)
        bloqueados << QPointer<QWidget>(w);
    if (aguardando)
        habilitar(false);
}

void detalhePendente::aguardarDesde(uint32_t id, int marcaAntes, int modo)
{
    aguardar(id, pedidos::ticketDesde(conf, dono, marcaAntes), modo);
}

void detalhePendente::aguardar(uint32_t id, int ticket, int modo)
{
    // A request that did not go out gets no answer: the form stays unavailable for that
    // record rather than saving what it does not hold.
    idPedido = id;
    ticketPedido = ticket;
    modoPedido = modo;
    aguardando = true;
    semDetalhes = false;
    habilitar(false);
}

bool detalhePendente::aguardada(uint16_t ticket, uint32_t idMostrado) const
{
    if (!aguardando || ticketPedido < 0 || ticket != ticketPedido || idMostrado != idPedido)
        return false;
    return !conf || conf->getComando(ticket).solicitante == dono;
}

bool detalhePendente::resposta(uint16_t ticket, uint32_t idMostrado, int* modo)
{
    if (!aguardada(ticket, idMostrado))
        return false;
    if (modo)
        *modo = modoPedido;
    esquecer();
    return true;
}

bool detalhePendente::perdida(uint16_t ticket, uint32_t idMostrado)
{
    if (!aguardada(ticket, idMostrado))
        return false;
    aguardando = false;
    ticketPedido = -1;
    semDetalhes = true;
    return true;
}

void detalhePendente::esquecer()
{
    const bool estava = aguardando || semDetalhes;
    aguardando = false;
    semDetalhes = false;
    ticketPedido = -1;
    if (estava)
        habilitar(true);
}

void detalhePendente::habilitar(bool sim)
{
    for (const QPointer<QWidget>& w : bloqueados)
        if (w)
            w->setEnabled(sim);
}
