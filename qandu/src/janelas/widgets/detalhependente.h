#ifndef DETALHEPENDENTE_H
#define DETALHEPENDENTE_H

#include <QList>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <utility>

class cliConf;
class QObject;

namespace pedidos {

// Number of requests made so far; taken just before a request is emitted.
int marca(cliConf* conf);
// The ticket of the request dono emitted since marca; -1 when none went out.
int ticketDesde(cliConf* conf, const QObject* dono, int marcaAntes);

// Emits a request through emitir and gives the ticket it took; -1 when none went out.
template <class F> int emitir(cliConf* conf, QObject* dono, F&& emitirPedido)
{
    const int antes = marca(conf);
    std::forward<F>(emitirPedido)();
    return ticketDesde(conf, dono, antes);
}

// Whether the request of ticket pedido went out after the one of ticket anterior (tickets
// wrap); false for no request (-1). A list asked after a write and still unanswered holds
// what the write changed.
inline bool depois(int pedido, uint16_t anterior)
{
    return pedido >= 0 && int16_t(uint16_t(uint16_t(pedido) - anterior)) > 0;
}

} // namespace pedidos

// The details (members, items) of the record a register shows, asked of the service: the
// ticket of the last request, the record it names and the mode it was asked in. Only the
// answer to that request fills the form, and only while its record is still the one shown;
// an answer for another record, or an older one for the same, changes nothing. Until the
// answer lands the widgets given stay unavailable, so Salvar waits for it.
class detalhePendente
{
public:
    detalhePendente(cliConf* conf, QObject* dono);

    // Widgets unavailable while an answer is pending (an editor, Salvar).
    void bloquear(QList<QWidget*> widgets);

    // Asks the details of id through emitir (which emits the request); mode travels with it.
    template <class F> void pedir(uint32_t id, F&& emitirPedido, int modo = 0)
    {
        const int ticket = pedidos::emitir(conf, dono, std::forward<F>(emitirPedido));
        aguardar(id, ticket, modo);
    }
    // As pedir, for a request already emitted since marca.
    void aguardarDesde(uint32_t id, int marcaAntes, int modo = 0);

    // True when ticket answers the last request and its record is still idMostrado (the
    // highlighted row's or the one being edited); the widgets are usable again then, and
    // modo, when given, receives the request's mode.
    bool resposta(uint16_t ticket, uint32_t idMostrado, int* modo = nullptr);

    // The request awaited for idMostrado gets no answer (refused, or given up by the link):
    // the wait ends, but the widgets stay unavailable, as the record's details never came,
    // until they are asked again. True when ticket was that request.
    bool perdida(uint16_t ticket, uint32_t idMostrado);

    // No answer awaited any more (a new entry, no record shown, the window reloaded).
    void esquecer();

    bool pendente() const { return aguardando; }
    // The details of the record asked for were refused or lost.
    bool perdido() const { return semDetalhes; }
    uint32_t id() const { return idPedido; }

private:
    void aguardar(uint32_t id, int ticket, int modo);
    void habilitar(bool sim);
    bool aguardada(uint16_t ticket, uint32_t idMostrado) const;

    cliConf* conf;
    QObject* dono;
    QList<QPointer<QWidget>> bloqueados;
    uint32_t idPedido = 0;
    int ticketPedido = -1;
    int modoPedido = 0;
    bool aguardando = false;
    bool semDetalhes = false;
};

#endif // DETALHEPENDENTE_H
