#ifndef EDICAOMAPA_H
#define EDICAOMAPA_H

#include <QString>
#include <cstdint>

// Kinds of the records the map draws, as their saves and deletes are registered
// (conf->gravacoes()); every window listing one of them hears its deletes by these names.
namespace tiposMapa {

inline QString rota() { return QStringLiteral("rota"); }
inline QString area() { return QStringLiteral("area"); }
inline QString pontoReferencia() { return QStringLiteral("pontoReferencia"); }
inline QString areaYmr() { return QStringLiteral("areaYmr"); }

} // namespace tiposMapa

// The record each drawing tool of the map edits. Every entry of a tool (a new drawing,
// Adicionar, an import, the report's track, Editar) begins its own: a new one (id 0, the
// tool's default name and size) or a stored one. A save makes what it sent the record's
// own; Cancelar, leaving the mode or another entry ends it. Nothing of one edit is left for
// the next.
class edicoesMapa
{
public:
    enum Tipo { Rota = 0, Area, PontoReferencia, AreaYmr, Quantidade };

    struct Registro
    {
        // 0: a new record.
        uint32_t id = 0;
        // Empty: the tool's default.
        QString nome;
        uint32_t raio = 0;
        // The last save sent of this edit; -1 when none.
        int ticket = -1;
        // A save of this edit was sent.
        bool salvo = false;
        // Differs from one edit to the next, so a save finds out that its edit ended while
        // its dialog was open.
        uint32_t serie = 0;
    };

    void iniciar(Tipo t, uint32_t id = 0, const QString& nome = QString(), uint32_t raio = 0)
    {
        Registro& r = registros[t];
        r = Registro();
        r.id = id;
        r.nome = nome;
        r.raio = raio;
        r.serie = ++series;
    }
    void encerrar(Tipo t) { iniciar(t); }
    void encerrarTodas()
    {
        for (int t = 0; t < Quantidade; ++t)
            iniciar(Tipo(t));
    }
    const Registro& de(Tipo t) const { return registros[t]; }
    uint32_t id(Tipo t) const { return registros[t].id; }
    // What a save sent (with its ticket) becomes the record's own.
    void salva(Tipo t, int ticket, const QString& nome, uint32_t raio = 0)
    {
        Registro& r = registros[t];
        r.ticket = ticket;
        r.salvo = true;
        r.nome = nome;
        r.raio = raio;
    }
    // The insert of ticket was stored as id: the edit goes on as that record's.
    void inserido(int ticket, uint32_t id)
    {
        for (Registro& r : registros)
            if (r.ticket == ticket && r.id == 0 && id != 0)
                r.id = id;
    }
    // The save of ticket was answered: the edit no longer waits for it.
    void respondida(int ticket)
    {
        for (Registro& r : registros)
            if (r.ticket == ticket)
                r.ticket = -1;
    }

private:
    Registro registros[Quantidade];
    uint32_t series = 0;
};

#endif
