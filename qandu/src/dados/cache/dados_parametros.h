#ifndef DADOS_PARAMETROS_H
#define DADOS_PARAMETROS_H

// Statements with bound values for the cache's writers and readers: every value goes
// in as a parameter; table and column names come only from code.

#include <QLatin1String>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QSqlRecord>
#include <QStringList>
#include <QVarLengthArray>
#include <QVariant>
#include <cstdint>
#include <initializer_list>

#include "cache/dados_sql.h"

namespace dadosParametros {

struct valor
{
    const char* nome;
    QVariant dado;
};

// A text that the old statements put between quotes: never stored as NULL.
using dadosSql::texto;

// Unsigned numbers are bound as 64-bit integers, so no value turns negative.
inline QVariant u32(uint32_t v)
{
    return QVariant(static_cast<qlonglong>(v));
}

// A 64-bit mask as its unsigned decimal text.
inline QVariant mascara(uint64_t v)
{
    return QVariant(QString::number(static_cast<qulonglong>(v)));
}

// Prepares the statement on a query of the connection, binds the values by name and
// runs it. The query keeps the statement's error and its rows.
inline bool executar(QSqlQuery& q, const QString& sql, std::initializer_list<valor> valores = {})
{
    if (!q.prepare(sql))
        return false;
    for (const valor& v : valores)
        q.bindValue(QLatin1String(v.nome), v.dado);
    return q.exec();
}

// Every remaining row of the query: the named columns as texts, in the given order.
inline QList<QStringList> linhasDeTexto(QSqlQuery& q, std::initializer_list<const char*> colunas)
{
    QList<QStringList> linhas;
    // The columns' places, looked up once for every row.
    QVarLengthArray<int, 16> indices;
    const QSqlRecord registro = q.record();
    for (const char* coluna : colunas)
        indices.append(registro.indexOf(QLatin1String(coluna)));
    while (q.next()) {
        QStringList linha;
        linha.reserve(indices.size());
        for (int i : indices)
            linha.append(q.value(i).toString());
        linhas.append(linha);
    }
    return linhas;
}

// Whole number out of an id that arrives as text; false when the text is not one.
inline bool idDeTexto(const QString& t, qlonglong& id)
{
    bool ok = false;
    id = t.trimmed().toLongLong(&ok, 10);
    return ok;
}

} // namespace dadosParametros

// A failed read: the message, the driver's text, and the whole error text in the log.
#define DADOS_ERRO_LEITURA(mensagem, consulta)                      \
    do {                                                            \
        anexarErro((mensagem), (consulta).lastError());             \
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));            \
    } while (0)

#endif // DADOS_PARAMETROS_H
