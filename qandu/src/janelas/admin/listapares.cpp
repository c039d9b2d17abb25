#include "admin/listapares.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QVector>

#include <algorithm>

namespace listapares {

uint32_t idDe(const QListWidgetItem* item)
{
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

void adicionar(QListWidget* lista, uint32_t id, const QString& texto, bool comoTexto)
{
    auto* item = new QListWidgetItem(texto);
    item->setData(Qt::UserRole, comoTexto ? QVariant(QString::number(id)) : QVariant(id));
    lista->addItem(item);
}

namespace {

// Appends entries with these texts and dado(i) as user-role data: in one step, the data
// given to the new rows without telling anyone row by row (as when items get it before
// joining a list).
template <typename Dado>
void acrescentar(QListWidget* lista, const QStringList& textos, Dado dado)
{
    if (lista->isSortingEnabled()) {
        for (int i = 0; i < textos.size(); ++i) {
            auto* item = new QListWidgetItem(textos.at(i));
            item->setData(Qt::UserRole, dado(i));
            lista->addItem(item);
        }
        return;
    }
    const int inicio = lista->count();
    lista->addItems(textos);
    QAbstractItemModel* modelo = lista->model();
    const bool bloqueado = modelo->blockSignals(true);
    for (int i = 0; i < textos.size(); ++i)
        lista->item(inicio + i)->setData(Qt::UserRole, dado(i));
    modelo->blockSignals(bloqueado);
}

} // namespace

void adicionarTodos(QListWidget* lista, const Pares& pares, bool comoTexto)
{
    QStringList textos;
    textos.reserve(pares.size());
    for (const Par& p : pares)
        textos << p.second;
    acrescentar(lista, textos, [&pares, comoTexto](int i) {
        const uint32_t id = pares.at(i).first;
        return comoTexto ? QVariant(QString::number(id)) : QVariant(id);
    });
}

void reconstruir(QListWidget* lista, const Pares& pares)
{
    lista->setUpdatesEnabled(false);
    lista->clear();
    adicionarTodos(lista, pares, false);
    lista->setUpdatesEnabled(true);
}

QList<uint32_t> ids(const Pares& pares)
{
    QList<uint32_t> r;
    r.reserve(pares.size());
    for (const Par& p : pares)
        r << p.first;
    return r;
}

bool textoValido(const QString& texto)
{
    if (!texto.isEmpty())
        return true;
    QMessageBox::information(nullptr, QCoreApplication::translate("listapares", "Aviso"),
                             QCoreApplication::translate("listapares", "É necessário digitar um texto para filtrar!"),
                             QMessageBox::Ok);
    return false;
}

void filtrar(QListWidget* lista, const QString& texto)
{
    lista->setUpdatesEnabled(false);
    for (int i = lista->count() - 1; i >= 0; --i)
        if (!lista->item(i)->text().contains(texto, Qt::CaseSensitive))
            delete lista->takeItem(i);
    lista->setUpdatesEnabled(true);
}

namespace {

// Removes from pares, in place, the first pair equal to each pair of [inicio, fim). The
// removed pairs are looked up in a sorted copy of their addresses, each used once.
template <typename Iterador>
void removerPrimeirosDe(Pares& pares, Iterador inicio, Iterador fim)
{
    if (inicio == fim)
        return;
    QVector<const Par*> removidos;
    for (Iterador i = inicio; i != fim; ++i)
        removidos << &*i;
    const auto menor = [](const Par* a, const Par* b) { return *a < *b; };
    std::sort(removidos.begin(), removidos.end(), menor);
    QVector<bool> usado(removidos.size(), false);
    const auto resto = std::remove_if(pares.begin(), pares.end(), [&](const Par& p) {
        auto it = std::lower_bound(removidos.cbegin(), removidos.cend(), &p, menor);
        for (; it != removidos.cend() && **it == p; ++it) {
            bool& u = usado[int(it - removidos.cbegin())];
            if (!u) {
                u = true;
                return true;
            }
        }
        return false;
    });
    pares.erase(resto, pares.end());
}

} // namespace

void removerPrimeiros(Pares& pares, const Pares& removidos)
{
    removerPrimeirosDe(pares, removidos.cbegin(), removidos.cend());
}

int mover(QListWidget* de, QListWidget* para, Pares& paresDe, Pares& paresPara)
{
    // The selection in the order selectedItems() gives it.
    const QModelIndexList selecionados = de->selectionModel()->selectedIndexes();
    if (selecionados.isEmpty())
        return 0;
    de->setUpdatesEnabled(false);
    para->setUpdatesEnabled(false);
    // The moved pairs go straight to the end of paresPara.
    const int antes = paresPara.size();
    QStringList textos;
    QVector<QVariant> dados;
    QVector<int> linhas;
    paresPara.reserve(antes + selecionados.size());
    textos.reserve(selecionados.size());
    dados.reserve(selecionados.size());
    linhas.reserve(selecionados.size());
    for (const QModelIndex& i : selecionados) {
        const QListWidgetItem* item = de->item(i.row());
        const QString texto = item->text();
        const QVariant dado = item->data(Qt::UserRole);
        paresPara << Par(dado.toUInt(), texto);
        textos << texto;
        dados << dado;
        linhas << i.row();
    }
    de->clearSelection();
    // Taken out one run of neighbouring rows at a time, from the end.
    std::sort(linhas.begin(), linhas.end());
    for (int fim = linhas.size() - 1; fim >= 0;) {
        int inicio = fim;
        while (inicio > 0 && linhas.at(inicio - 1) == linhas.at(inicio) - 1)
            --inicio;
        de->model()->removeRows(linhas.at(inicio), fim - inicio + 1);
        fim = inicio - 1;
    }
    acrescentar(para, textos, [&dados](int i) { return dados.at(i); });
    removerPrimeirosDe(paresDe, paresPara.cbegin() + antes, paresPara.cend());
    de->setUpdatesEnabled(true);
    para->setUpdatesEnabled(true);
    return paresPara.size() - antes;
}

} // namespace listapares
