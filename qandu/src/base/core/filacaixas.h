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
// Boxes queued and not yet closed, the one open included.
int pendentes();

} // namespace filaCaixas

#endif // FILACAIXAS_H
