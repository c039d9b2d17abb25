#ifndef GRAVACOESPENDENTES_H
#define GRAVACOESPENDENTES_H

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>
#include <cstdint>

// Writes of records (saves, deletes, whole sets) sent and not yet answered, by the record
// they write: a kind of record (a name of the caller's, "login", "layoutKx71"...) and its
// id (0 for a record not stored yet, or for a whole set with no id of its own).
// A record being saved is not the cache's yet: whatever opens it for editing or builds its
// whole set asks here first, and waits for the answer or starts from what was sent. The
// link tells the outcome of each request by its ticket: answered, refused or given up.
class gravacoesPendentes : public QObject
{
    Q_OBJECT

public:
    enum Resultado { Aceita = 0, Recusada = 1, Perdida = 2 };
    enum Operacao { Gravacao = 0, Exclusao = 1 };

    explicit gravacoesPendentes(QObject* parent = nullptr);

    // The write of (tipo, id) went out with ticket; enviado is what was sent, for a window
    // that starts from it. A ticket below 0 (nothing went out) keeps nothing.
    void registrar(const QString& tipo, uint32_t id, int ticket, const QVariant& enviado = QVariant(),
                   Operacao operacao = Gravacao);

    // A write of (tipo, id) is unanswered.
    bool pendente(const QString& tipo, uint32_t id) const;
    // A write of any record of tipo is unanswered.
    bool pendenteTipo(const QString& tipo) const;
    // What the last unanswered write of (tipo, id) sent; invalid when none is unanswered.
    QVariant enviado(const QString& tipo, uint32_t id) const;
    // Ticket of the last unanswered write of (tipo, id); -1 when none.
    int ticket(const QString& tipo, uint32_t id) const;
    // The unanswered write of ticket, if any.
    bool doTicket(uint16_t ticket, QString* tipo = nullptr, uint32_t* id = nullptr) const;

    // The id the service gave the record an insert of ticket stored; told by its answer's
    // decoder before the write ends.
    void anotarIdNovo(uint16_t ticket, uint32_t id);
    // While terminada of ticket is told: the id its insert got; 0 when none was told.
    uint32_t idInserido(uint16_t ticket) const;

    // Told by the link.
    void respondida(uint16_t ticket);
    void recusada(uint16_t ticket);
    void perdida(uint16_t ticket);
    // A delete accepted outside a registered write (a service push, a reply decoder).
    void anunciarExclusao(const QString& tipo, uint32_t id);

signals:
    // The write of (tipo, id) sent with ticket ended (Resultado).
    void terminada(const QString& tipo, uint32_t id, int resultado, uint16_t ticket);
    // The service accepted the delete of (tipo, id): every window drops it.
    void excluido(const QString& tipo, uint32_t id);
    // A write was registered or ended.
    void mudou();

private:
    struct Entrada
    {
        QString tipo;
        uint32_t id = 0;
        QVariant enviado;
        Operacao operacao = Gravacao;
        quint64 ordem = 0;
        uint32_t idNovo = 0;
    };
    void encerrar(uint16_t ticket, Resultado resultado);
    const Entrada* ultima(const QString& tipo, uint32_t id) const;

    QHash<uint16_t, Entrada> porTicket;
    // The write being ended, while its outcome is told.
    int ticketEncerrando = -1;
    uint32_t idNovoEncerrando = 0;
    quint64 proximaOrdem = 0;
};

#endif // GRAVACOESPENDENTES_H
