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
    bool janela = false;
};

std::deque<Caixa> fila;
bool agendada = false;
bool aberta = false;
int janelasAbertas = 0;
int recepcoes = 0;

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
        if (c.janela) {
            // The queue goes on from the window's own loop.
            ++janelasAbertas;
            agendar();
            c.mostrar();
            --janelasAbertas;
        } else {
            // A box raised while this one is open waits for it to close.
            aberta = true;
            c.mostrar();
            aberta = false;
        }
    }
    agendar();
}

void enfileirar(QObject* contexto, std::function<void()> mostrar, bool janela)
{
    fila.push_back(Caixa{QPointer<QObject>(contexto), std::move(mostrar), janela});
    agendar();
}

} // namespace

void depois(QObject* contexto, std::function<void()> caixa)
{
    enfileirar(contexto, std::move(caixa), false);
}

void janelaDepois(QObject* contexto, std::function<void()> janela)
{
    enfileirar(contexto, std::move(janela), true);
}

int pendentes()
{
    return int(fila.size()) + (aberta ? 1 : 0) + janelasAbertas;
}

EmRecepcao::EmRecepcao()
{
    ++recepcoes;
}

EmRecepcao::~EmRecepcao()
{
    --recepcoes;
}

bool emRecepcao()
{
    return recepcoes > 0;
}

} // namespace filaCaixas
