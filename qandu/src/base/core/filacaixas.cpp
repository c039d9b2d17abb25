#include "core/filacaixas.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <utility>

namespace filaCaixas {

namespace {

struct Caixa
{
    QPointer<QObject> contexto;
    std::function<void()> mostrar;
};

std::deque<Caixa> fila;
bool agendada = false;
bool aberta = false;

void mostrarProxima();

void agendar()
{
    if (agendada || aberta || fila.empty() || !QCoreApplication::instance())
        return;
    agendada = true;
    QTimer::singleShot(0, QCoreApplication::instance(), &mostrarProxima);
}

void mostrarProxima()
{
    agendada = false;
    if (aberta || fila.empty())
        return;
    Caixa c = std::move(fila.front());
    fila.pop_front();
    if (c.contexto && c.mostrar) {
        // A box raised while this one is open waits for it to close.
        aberta = true;
        c.mostrar();
        aberta = false;
    }
    agendar();
}

} // namespace

void depois(QObject* contexto, std::function<void()> caixa)
{
    fila.push_back(Caixa{QPointer<QObject>(contexto), std::move(caixa)});
    agendar();
}

int pendentes()
{
    return int(fila.size()) + (aberta ? 1 : 0);
}

} // namespace filaCaixas
