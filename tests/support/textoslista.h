#ifndef TEXTOSLISTA_H
#define TEXTOSLISTA_H

#include <QListWidget>
#include <QStringList>
#include <QTreeWidget>

// The texts of a list's rows, in order; none for no list.
inline QStringList textos(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; l && i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// A tree's top-level rows as "text(children)", in order.
inline QStringList grupos(const QTreeWidget* t)
{
    QStringList r;
    for (int i = 0; t && i < t->topLevelItemCount(); ++i)
        r << QStringLiteral("%1(%2)").arg(t->topLevelItem(i)->text(0)).arg(t->topLevelItem(i)->childCount());
    return r;
}

#endif
