#ifndef GRAVACOESLISTA_H
#define GRAVACOESLISTA_H

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <cstdint>
#include <utility>

#include "widgets/esperagravacao.h"

class QDialog;
class QWidget;

// Saves and deletes that a list window sends for records of one kind, whose list it learns
// again from the service after each accepted write. A record waits (its editor does not
// open) from its write until the list asked after that write was accepted has come: the
// list held before does not have the change yet. A refused or lost write tells its ticket,
// for the window to open the editor again with what was typed.
class gravacoesLista : public QObject
{
    Q_OBJECT

public:
    gravacoesLista(cliConf* conf, QObject* dono, const QString& tipo);

    // Sends the write of id through emitir (one request of dono's); its ticket, -1 when
    // none went out.
    template <class F> int gravar(uint32_t id, F&& emitir, bool exclusao = false)
    {
        const int ticket = gravacao::enviar(conf, dono, tipo, id, std::forward<F>(emitir), QVariant(),
                                            exclusao ? gravacoesPendentes::Exclusao : gravacoesPendentes::Gravacao);
        if (ticket >= 0)
            proprias.insert(uint16_t(ticket), {id, ++ordem});
        return ticket;
    }
    // Asks the list again through emitir (one request of dono's): the records accepted so
    // far wait for its answer, or its refusal.
    template <class F> void recarregar(F&& emitir)
    {
        const int ticket = gravacao::enviar(conf, dono, tipoLista, 0, std::forward<F>(emitir));
        if (ticket >= 0)
            recargas.insert(uint16_t(ticket), {aceitas, ++ordem});
        aceitas.clear();
        emit mudou();
    }

    // A write of id is unanswered, or its change is not in the list held yet.
    bool aguardando(uint32_t id) const;
    // botao usable when habilitado and id does not wait; the tooltip says why it waits.
    void ajustar(QWidget* botao, bool habilitado, uint32_t id) const;

signals:
    void aceita(uint32_t id, uint16_t ticket);
    // Refused (gravacoesPendentes::Recusada) or left unanswered (Perdida).
    void naoGravada(uint32_t id, uint16_t ticket, int resultado);
    void mudou();

private:
    void terminada(const QString& tipoTerminado, uint32_t id, int resultado, uint16_t ticket);

    cliConf* conf;
    QObject* dono;
    QString tipo;
    QString tipoLista;
    // Requests in the order sent: a list asked after a write brings its change.
    quint64 ordem = 0;
    struct Propria
    {
        uint32_t id = 0;
        quint64 ordem = 0;
    };
    // This window's writes in flight, by ticket.
    QHash<uint16_t, Propria> proprias;
    // Accepted, the list not asked again since.
    QSet<uint32_t> aceitas;
    // List requests in flight, with the records whose change they bring.
    struct Recarga
    {
        QSet<uint32_t> ids;
        quint64 ordem = 0;
    };
    QHash<uint16_t, Recarga> recargas;
};

// The save a dialog sends itself, the dialog closing (accepted) only when the service
// accepts it: a refusal or a lost answer leaves it open with what was typed, and Salvar
// usable again; while the answer is awaited Salvar waits and says why.
class salvarAoAceitar : public QObject
{
    Q_OBJECT

public:
    salvarAoAceitar(cliConf* conf, QDialog* dialogo, QWidget* salvar, const QString& tipo);

    // Sends the write of id through emitir (one request of the dialog's); with no request
    // gone out, the dialog closes at once as it did before.
    template <class F> void enviar(uint32_t id, F&& emitir, bool exclusao = false)
    {
        const int t = gravacao::enviar(conf, dialogo, tipo, id, std::forward<F>(emitir), QVariant(),
                                       exclusao ? gravacoesPendentes::Exclusao : gravacoesPendentes::Gravacao);
        aguardar(t);
    }
    bool aguardando() const { return ticket >= 0; }

private:
    void aguardar(int t);
    void terminada(const QString& tipoTerminado, uint32_t id, int resultado, uint16_t t);

    cliConf* conf;
    QDialog* dialogo;
    QWidget* salvar;
    QString tipo;
    int ticket = -1;
    QString dica;
};

#endif // GRAVACOESLISTA_H
