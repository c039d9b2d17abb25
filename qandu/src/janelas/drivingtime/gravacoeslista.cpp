#include "drivingtime/gravacoeslista.h"

#include <QDialog>
#include <QWidget>

gravacoesLista::gravacoesLista(cliConf* conf, QObject* dono, const QString& tipo)
    : QObject(dono), conf(conf), dono(dono), tipo(tipo), tipoLista(tipo + QStringLiteral("Lista"))
{
    if (!conf)
        return;
    connect(conf->gravacoes(), &gravacoesPendentes::terminada, this, &gravacoesLista::terminada);
    // Another window's write of the kind makes its record wait too.
    connect(conf->gravacoes(), &gravacoesPendentes::mudou, this, &gravacoesLista::mudou);
}

bool gravacoesLista::aguardando(uint32_t id) const
{
    if (conf && conf->gravacoes()->pendente(tipo, id))
        return true;
    if (aceitas.contains(id))
        return true;
    for (const Recarga& r : recargas)
        if (r.ids.contains(id))
            return true;
    return false;
}

void gravacoesLista::ajustar(QWidget* botao, bool habilitado, uint32_t id) const
{
    if (!botao)
        return;
    const bool espera = habilitado && aguardando(id);
    botao->setEnabled(habilitado && !espera);
    botao->setToolTip(espera ? esperaGravacao::texto() : QString());
}

void gravacoesLista::terminada(const QString& tipoTerminado, uint32_t id, int resultado, uint16_t ticket)
{
    if (tipoTerminado == tipoLista) {
        if (recargas.remove(ticket))
            emit mudou();
        return;
    }
    if (tipoTerminado != tipo || !proprias.contains(ticket))
        return;
    const Propria p = proprias.take(ticket);
    if (resultado == gravacoesPendentes::Aceita) {
        // A list asked after the write (its answer's handler may ask it) brings the change.
        Recarga* depois = nullptr;
        for (Recarga& r : recargas)
            if (r.ordem > p.ordem && (!depois || r.ordem > depois->ordem))
                depois = &r;
        if (depois)
            depois->ids.insert(id);
        else
            aceitas.insert(id);
        emit aceita(id, ticket);
    } else {
        emit naoGravada(id, ticket, resultado);
    }
    emit mudou();
}

salvarAoAceitar::salvarAoAceitar(cliConf* conf, QDialog* dialogo, QWidget* salvar, const QString& tipo)
    : QObject(dialogo), conf(conf), dialogo(dialogo), salvar(salvar), tipo(tipo)
{
    if (conf)
        connect(conf->gravacoes(), &gravacoesPendentes::terminada, this, &salvarAoAceitar::terminada);
}

void salvarAoAceitar::aguardar(int t)
{
    if (t < 0) {
        dialogo->accept();
        return;
    }
    ticket = t;
    if (salvar) {
        dica = salvar->toolTip();
        salvar->setEnabled(false);
        salvar->setToolTip(esperaGravacao::texto());
    }
}

void salvarAoAceitar::terminada(const QString& tipoTerminado, uint32_t, int resultado, uint16_t t)
{
    if (ticket < 0 || tipoTerminado != tipo || t != uint16_t(ticket))
        return;
    ticket = -1;
    if (salvar) {
        salvar->setEnabled(true);
        salvar->setToolTip(dica);
    }
    if (resultado == gravacoesPendentes::Aceita)
        dialogo->accept();
}
