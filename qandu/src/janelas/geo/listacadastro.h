#ifndef LISTACADASTRO_H
#define LISTACADASTRO_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>

#include "admin/permissoes.h"

class QDialog;
class QObject;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;
class cliConf;

// Pieces shared by the list registers of a map window (areas, reference points, routes,
// Ymr areas): rows "login: name" with the id under Qt::UserRole, a filter over the
// whole row text, and the two-column layout.
namespace listacadastro {

struct Widgets
{
    QLabel* titulo = nullptr;
    QLineEdit* filtro = nullptr;
    QListWidget* lista = nullptr;
};

// Left column: the list's label, "Filtro:", the filter edit and the list; right column:
// the buttons in order, then a stretch. The filter holds for the rows of every reload.
Widgets montar(QDialog* dono, const QString& titulo, const QList<QPushButton*>& botoes);
// A button named nome (its object name), with the icon of that image when given.
QPushButton* botao(QWidget* dono, const char* nome, const QString& texto, const char* icone = nullptr);
// A row: its text, the record's id under Qt::UserRole and its name (for the questions).
QListWidgetItem* novaLinha(QListWidget* lista, const QString& texto, const QVariant& id, const QString& nome);
// Rows whose text holds the filter (case-insensitive) stay visible; the others hide and
// leave the selection, and a hidden current row leaves the list with none.
void filtrar(QListWidget* lista, const QString& texto);
// Selects every row the filter shows.
void selecionarTodos(QListWidget* lista);

// The rows an action takes: the visible selected ones, in the order the list reports its
// selection, with their names.
struct Escolha
{
    QList<uint32_t> ids;
    QStringList nomes;
};
Escolha escolhidas(const QListWidget* lista);
// Ids of the visible selected rows, in the order the list reports its selection.
QList<uint32_t> idsSelecionados(const QListWidget* lista);
// Takes the row of this id out of the list, when it is still there.
void removerLinha(QListWidget* lista, uint32_t id);
// Opening: without the view right the refusal box; otherwise the list is asked for and the
// register shows itself disabled until its own answer. The cached rows stay until then.
void abrir(QDialog* janela, cliConf* conf, int bit, permissoes::Recusa recusa, const std::function<void()>& pedir);
// True when the request of this ticket was made by dono.
bool pedidoDe(cliConf* conf, uint16_t ticket, const QObject* dono);

} // namespace listacadastro

#endif
