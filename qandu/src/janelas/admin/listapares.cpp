#include "admin/listapares.h"

#include <QCoreApplication>
#include <QHash>
#include <QListWidget>
#include <QMessageBox>
#include <QSet>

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

void reconstruir(QListWidget* lista, const Pares& pares)
{
    lista->setUpdatesEnabled(false);
    lista->clear();
    for (const Par& p : pares)
        adicionar(lista, p.first, p.second, false);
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

void removerPrimeiros(Pares& pares, const Pares& removidos)
{
    if (removidos.isEmpty())
        return;
    QHash<Par, int> faltam;
    for (const Par& p : removidos)
        ++faltam[p];
    Pares restantes;
    restantes.reserve(pares.size());
    for (const Par& p : qAsConst(pares)) {
        auto it = faltam.find(p);
        if (it != faltam.end() && it.value() > 0) {
            --it.value();
            continue;
        }
        restantes << p;
    }
    pares = restantes;
}

int mover(QListWidget* de, QListWidget* para, Pares& paresDe, Pares& paresPara)
{
    const QList<QListWidgetItem*> selecionados = de->selectedItems();
    if (selecionados.isEmpty())
        return 0;
    de->setUpdatesEnabled(false);
    para->setUpdatesEnabled(false);
    Pares movidos;
    movidos.reserve(selecionados.size());
    for (QListWidgetItem* item : selecionados)
        movidos << Par(idDe(item), item->text());
    // Taken out in one pass from the end, so each removal stays cheap.
    QSet<QListWidgetItem*> sair(selecionados.begin(), selecionados.end());
    de->clearSelection();
    for (int i = de->count() - 1; i >= 0; --i)
        if (sair.contains(de->item(i)))
            de->takeItem(i);
    for (QListWidgetItem* item : selecionados)
        para->addItem(item);
    paresPara += movidos;
    removerPrimeiros(paresDe, movidos);
    de->setUpdatesEnabled(true);
    para->setUpdatesEnabled(true);
    return movidos.size();
}

} // namespace listapares
