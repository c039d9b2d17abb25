#include "state/gravacoespendentes.h"

gravacoesPendentes::gravacoesPendentes(QObject* parent) : QObject(parent) {}

void gravacoesPendentes::registrar(const QString& tipo, uint32_t id, int ticket, const QVariant& enviado,
                                   Operacao operacao)
{
    if (ticket < 0 || ticket > 0xFFFF)
        return;
    Entrada e;
    e.tipo = tipo;
    e.id = id;
    e.enviado = enviado;
    e.operacao = operacao;
    e.ordem = ++proximaOrdem;
    // A ticket handed out again after the list restarted replaces what it was for.
    porTicket.insert(static_cast<uint16_t>(ticket), e);
    emit mudou();
}

const gravacoesPendentes::Entrada* gravacoesPendentes::ultima(const QString& tipo, uint32_t id) const
{
    const Entrada* achada = nullptr;
    for (auto it = porTicket.cbegin(); it != porTicket.cend(); ++it)
        if (it->id == id && it->tipo == tipo && (!achada || it->ordem > achada->ordem))
            achada = &it.value();
    return achada;
}

bool gravacoesPendentes::pendente(const QString& tipo, uint32_t id) const
{
    return ultima(tipo, id) != nullptr;
}

bool gravacoesPendentes::pendenteTipo(const QString& tipo) const
{
    for (const Entrada& e : porTicket)
        if (e.tipo == tipo)
            return true;
    return false;
}

QVariant gravacoesPendentes::enviado(const QString& tipo, uint32_t id) const
{
    const Entrada* e = ultima(tipo, id);
    return e ? e->enviado : QVariant();
}

int gravacoesPendentes::ticket(const QString& tipo, uint32_t id) const
{
    const Entrada* e = ultima(tipo, id);
    if (!e)
        return -1;
    for (auto it = porTicket.cbegin(); it != porTicket.cend(); ++it)
        if (&it.value() == e)
            return it.key();
    return -1;
}

bool gravacoesPendentes::doTicket(uint16_t ticket, QString* tipo, uint32_t* id) const
{
    const auto it = porTicket.constFind(ticket);
    if (it == porTicket.cend())
        return false;
    if (tipo)
        *tipo = it->tipo;
    if (id)
        *id = it->id;
    return true;
}

void gravacoesPendentes::anotarIdNovo(uint16_t ticket, uint32_t id)
{
    const auto it = porTicket.find(ticket);
    if (it != porTicket.end())
        it->idNovo = id;
}

uint32_t gravacoesPendentes::idInserido(uint16_t ticket) const
{
    return ticketEncerrando == int(ticket) ? idNovoEncerrando : 0;
}

void gravacoesPendentes::respondida(uint16_t ticket)
{
    encerrar(ticket, Aceita);
}

void gravacoesPendentes::recusada(uint16_t ticket)
{
    encerrar(ticket, Recusada);
}

void gravacoesPendentes::perdida(uint16_t ticket)
{
    encerrar(ticket, Perdida);
}

void gravacoesPendentes::anunciarExclusao(const QString& tipo, uint32_t id)
{
    emit excluido(tipo, id);
}

void gravacoesPendentes::encerrar(uint16_t ticket, Resultado resultado)
{
    const auto it = porTicket.find(ticket);
    if (it == porTicket.end())
        return;
    const Entrada e = it.value();
    porTicket.erase(it);
    // Taken out before telling: a slot may save the record again.
    const int ticketAntes = ticketEncerrando;
    const uint32_t idAntes = idNovoEncerrando;
    ticketEncerrando = ticket;
    idNovoEncerrando = resultado == Aceita ? e.idNovo : 0;
    emit terminada(e.tipo, e.id, resultado, ticket);
    ticketEncerrando = ticketAntes;
    idNovoEncerrando = idAntes;
    if (resultado == Aceita && e.operacao == Exclusao)
        emit excluido(e.tipo, e.id);
    emit mudou();
}
