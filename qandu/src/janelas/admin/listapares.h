#ifndef LISTAPARES_H
#define LISTAPARES_H

// Lists of (id, shown text) pairs kept beside filtered list widgets: the pair list holds
// the full set, the widget shows it minus what a filter removed. Shared by the login and
// vehicle-group registers.

#include <QList>
#include <QPair>
#include <QString>
#include <QVector>
#include <cstdint>

class QListWidget;
class QListWidgetItem;

namespace listapares {

using Par = QPair<uint32_t, QString>;
// Kept in place, one block for the whole list.
using Pares = QVector<Par>;

// The id an entry carries as its user-role data (0 without one).
uint32_t idDe(const QListWidgetItem* item);
// Appends one entry with the text and the id as user-role data (decimal text when
// comoTexto, else a number).
void adicionar(QListWidget* lista, uint32_t id, const QString& texto, bool comoTexto);
// Appends one entry per pair, in order and in one step, ids as adicionar sets them.
void adicionarTodos(QListWidget* lista, const Pares& pares, bool comoTexto);
// Empties the widget and shows every pair, in order.
void reconstruir(QListWidget* lista, const Pares& pares);
// The ids of the pairs, in order.
QList<uint32_t> ids(const Pares& pares);
// False, after the "Aviso" box, when the filter text is empty.
bool textoValido(const QString& texto);
// Removes from the widget every entry whose text does not contain texto (case-sensitive).
void filtrar(QListWidget* lista, const QString& texto);
// Moves the selected entries of de to the end of para, in selection order, appending
// their pairs to paresPara and removing the first equal pair of each from paresDe.
// Returns how many moved.
int mover(QListWidget* de, QListWidget* para, Pares& paresDe, Pares& paresPara);
// Removes from pares the first pair equal to each of removidos.
void removerPrimeiros(Pares& pares, const Pares& removidos);

} // namespace listapares

#endif
