#ifndef SELECAOVISIVEL_H
#define SELECAOVISIVEL_H

#include <QString>
#include <QStringList>
#include <functional>

class QAbstractItemView;
class QLineEdit;
class QListWidget;

// What an action of a list may act on: the rows the operator sees and picked.
namespace selecaovisivel {

// Takes the rows the view hides out of its selection, and leaves it with no current row
// when the current one is hidden. Call it after each change of a filter.
void soltarOcultas(QAbstractItemView* vista);

// Shows the rows whose text holds the filter (case-insensitive), hidden rows leaving the
// selection; a list whose current row the filter hides takes the first row shown as current.
// False when it hid the current row and shows none.
bool filtrarComAtual(QListWidget* lista, const QString& texto);

// Keeps the filter of a register's list across its reloads: a row that joins the list while
// the filter box holds text shows only when passa(row text, filter text) holds (by default,
// when the text holds the filter's, case-insensitive), and hidden rows leave the selection.
void manterFiltro(QListWidget* lista, QLineEdit* filtro,
                  std::function<bool(const QString& texto, const QString& filtro)> passa = nullptr);

// The names a question acts on, one a line: the first few, then "e mais N".
QString nomes(const QStringList& nomes, int limite = 5);

// The question for the records named: umRegistro with %1 the name for one; varios with %1
// the count and %2 the names (see nomes()) for several.
QString pergunta(const QString& umRegistro, const QString& varios, const QStringList& nomes);

} // namespace selecaovisivel

#endif // SELECAOVISIVEL_H
