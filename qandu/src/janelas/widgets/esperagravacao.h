#ifndef ESPERAGRAVACAO_H
#define ESPERAGRAVACAO_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <cstdint>
#include <utility>

#include "state/cliconf.h"
#include "state/gravacoespendentes.h"
#include "widgets/detalhependente.h"

namespace gravacao {

// Emits the write of (tipo, id) through emitirPedido and registers it with what it sent;
// gives the ticket, -1 when none went out.
template <class F>
int enviar(cliConf* conf, QObject* dono, const QString& tipo, uint32_t id, F&& emitirPedido,
           const QVariant& enviado = QVariant(), gravacoesPendentes::Operacao operacao = gravacoesPendentes::Gravacao)
{
    const int ticket = pedidos::emitir(conf, dono, std::forward<F>(emitirPedido));
    if (conf)
        conf->gravacoes()->registrar(tipo, id, ticket, enviado, operacao);
    return ticket;
}

// As enviar, for a delete.
template <class F> int excluir(cliConf* conf, QObject* dono, const QString& tipo, uint32_t id, F&& emitirPedido)
{
    return enviar(conf, dono, tipo, id, std::forward<F>(emitirPedido), QVariant(), gravacoesPendentes::Exclusao);
}

} // namespace gravacao

// Widgets that act on a record (Editar, Salvar, the editor itself) kept unavailable while a
// write of that record, or of any record of its kind, is unanswered; their tooltip says why.
class esperaGravacao : public QObject
{
    Q_OBJECT

public:
    esperaGravacao(cliConf* conf, QObject* parent);

    void vigiar(QList<QWidget*> widgets);
    // The record the widgets act on now; id 0 with todos: any record of the kind.
    void setRegistro(const QString& tipo, uint32_t id, bool todos = false);
    void limpar();
    // A write of the record watched is unanswered.
    bool aguardando() const;
    // The tooltip of what waits.
    static QString texto();

signals:
    // A write of the record watched ended (gravacoesPendentes::Resultado).
    void terminada(uint32_t id, int resultado);

private:
    void avaliar();

    cliConf* conf;
    QString tipo;
    uint32_t id = 0;
    bool todos = false;
    bool desabilitados = false;
    struct Vigiado
    {
        QPointer<QWidget> widget;
        QString dica;
    };
    QList<Vigiado> widgets;
};

#endif // ESPERAGRAVACAO_H
