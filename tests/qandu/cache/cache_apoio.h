#ifndef CACHE_APOIO_H
#define CACHE_APOIO_H

// Shared helpers of the cache tests: a fresh in-memory cache per test and direct
// access to its connection for checks and fixtures.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include "cache/dados.h"

namespace apoio {

// A text that would break or change a statement that pasted it between quotes.
inline QString textoHostil()
{
    return QStringLiteral("O'Brien\"; DROP TABLE veiculo; -- ' OR '1'='1 /* */; DELETE FROM cliente; SELECT 'x");
}

// A fresh cache; deleting it removes the ":memory:" connection, as its owner does.
class cache
{
public:
    cache() : bd(new dados) {}
    ~cache()
    {
        const QString nome = bd->getNomeBanco();
        delete bd;
        QSqlDatabase::removeDatabase(nome);
    }
    cache(const cache&) = delete;
    cache& operator=(const cache&) = delete;

    dados* operator->() const { return bd; }
    dados& operator*() const { return *bd; }
    QSqlDatabase db() const { return bd->getDb(); }

private:
    dados* bd;
};

inline bool executar(const QSqlDatabase& db, const QString& sql, const QVariantList& valores = {})
{
    QSqlQuery q(db);
    if (!q.prepare(sql))
        return false;
    for (const QVariant& v : valores)
        q.addBindValue(v);
    return q.exec();
}

// First column of the first row, or an invalid value.
inline QVariant valor(const QSqlDatabase& db, const QString& sql, const QVariantList& valores = {})
{
    QSqlQuery q(db);
    if (!q.prepare(sql))
        return QVariant();
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!q.exec() || !q.next())
        return QVariant();
    return q.value(0);
}

inline int contar(const QSqlDatabase& db, const QString& tabela)
{
    return valor(db, QStringLiteral("SELECT count(*) FROM ") + tabela).toInt();
}

// Makes every insert into the table that matches the condition fail.
inline bool falharInsercao(const QSqlDatabase& db, const QString& tabela, const QString& condicao)
{
    return executar(db, QStringLiteral("CREATE TRIGGER falha_%1 BEFORE INSERT ON %1 WHEN %2 BEGIN "
                                       "SELECT RAISE(ABORT, 'falha de teste'); END")
                            .arg(tabela, condicao));
}

} // namespace apoio

#endif // CACHE_APOIO_H
