#include "core/liberacaoemfatias.h"

#include <QTimer>

liberacaoEmFatias::liberacaoEmFatias(QObject* parent) : QObject(parent), timer(new QTimer(this))
{
    timer->setSingleShot(true);
    // A zero timer, not a posted call: a timer already due (a repaint's, a beat's) runs
    // between two slices.
    timer->setInterval(0);
    connect(timer, &QTimer::timeout, this, &liberacaoEmFatias::fatia);
}

liberacaoEmFatias::~liberacaoEmFatias()
{
    while (!pedacos.empty()) {
        Pedaco p = std::move(pedacos.front());
        pedacos.pop_front();
        while (!p(1 << 30)) {
        }
    }
}

void liberacaoEmFatias::acrescentar(Pedaco pedaco)
{
    if (!pedaco)
        return;
    pedacos.push_back(std::move(pedaco));
    if (!timer->isActive())
        timer->start();
}

void liberacaoEmFatias::fatia()
{
    if (pedacos.empty())
        return;
    ++fatias;
    if (pedacos.front()(partesPorFatia))
        pedacos.pop_front();
    if (pedacos.empty())
        emit concluida();
    else
        timer->start();
}
