#ifndef FILACAIXAS_H
#define FILACAIXAS_H

#include <QObject>
#include <functional>

// Boxes and questions raised while a connection decodes its frames run from the event
// loop once that pass has ended, one at a time and in the order they were raised, so
// that no connection stops reading while one is open.
namespace filaCaixas {

// Runs caixa from the event loop after the boxes queued before it have closed; dropped
// when contexto is gone by then.
void depois(QObject* contexto, std::function<void()> caixa);
// A window the operator works in (a form, a layout run until closed) raised the same way:
// it waits for the boxes queued before it, but what is queued while it is open shows over
// it, as a box raised from inside it would.
void janelaDepois(QObject* contexto, std::function<void()> janela);
// Boxes and windows queued and not yet closed, the ones open included.
int pendentes();

// Held by a connection while it decodes what came: a box raised meanwhile by code that
// also runs outside a receive pass (the cache's error box) waits for the pass to end.
class EmRecepcao
{
public:
    EmRecepcao();
    ~EmRecepcao();
    EmRecepcao(const EmRecepcao&) = delete;
    EmRecepcao& operator=(const EmRecepcao&) = delete;
};
// True while a connection decodes.
bool emRecepcao();

} // namespace filaCaixas

#endif // FILACAIXAS_H
