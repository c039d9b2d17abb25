#ifndef DADOS_SQL_H
#define DADOS_SQL_H

// Small helpers shared by the writers and readers of the cache. Values always go
// into statements as bound parameters; only table and column names come from code.

#include <QByteArray>
#include <QDateTime>
#include <QLatin1String>
#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

#include "core/funcoes.h"

namespace dadosSql {

// A text bound as a value: a null text is stored as the empty text, never as NULL,
// as the statements that quoted their texts always did.
inline QVariant texto(const QString& valor)
{
    return valor.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(valor);
}

// A date-time as "yyyy-MM-dd HH:mm:ss"; null when it is not valid.
inline QString textoDataHora(const QDateTime& dataHora)
{
    return dataHora.isValid() ? textoRelogio(dataHora, QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

// A coordinate in fixed-point notation with 102 decimals: the full value of the double.
inline QString coordenada(double valor)
{
    return QString::number(valor, 'f', 102);
}

// Column names joined by ", ", for statements whose column list is kept in code.
inline QString juntar(const char* const* colunas, int quantidade)
{
    QString texto;
    for (int i = 0; i < quantidade; ++i) {
        if (i)
            texto += QLatin1String(", ");
        texto += QLatin1String(colunas[i]);
    }
    return texto;
}

// A query that keeps the error of a statement that could not be prepared (a missing
// table, for instance), instead of the driver's later "parameter count" complaint.
class consulta : public QSqlQuery
{
public:
    explicit consulta(const QSqlDatabase& db) : QSqlQuery(db) {}

    bool prepare(const QString& sql)
    {
        preparada = QSqlQuery::prepare(sql);
        erroPreparo = preparada ? QSqlError() : QSqlQuery::lastError();
        return preparada;
    }
    bool exec() { return preparada && QSqlQuery::exec(); }
    bool exec(const QString& sql)
    {
        preparada = true;
        return QSqlQuery::exec(sql);
    }
    QSqlError lastError() const { return preparada ? QSqlQuery::lastError() : erroPreparo; }

private:
    bool preparada = true;
    QSqlError erroPreparo;
};

// Reads the current row of a query by column name.
class linha
{
public:
    explicit linha(const QSqlQuery& q) : consulta(q), registro(q.record()) {}

    QVariant valor(const char* coluna) const { return consulta.value(indice(coluna)); }
    QString txt(const char* coluna) const { return valor(coluna).toString(); }
    uint32_t u32(const char* coluna) const { return valor(coluna).toUInt(); }
    int32_t i32(const char* coluna) const { return valor(coluna).toInt(); }
    double dbl(const char* coluna) const { return valor(coluna).toDouble(); }

    // Every selected column of the row as text, in the statement's column order.
    QStringList textos() const
    {
        QStringList lista;
        const int n = registro.count();
        lista.reserve(n);
        for (int i = 0; i < n; ++i)
            lista.append(consulta.value(i).toString());
        return lista;
    }

private:
    // The place of a column, remembered by the name's address (the readers name their
    // columns with literals, asked in the same order for every row) and checked by text.
    int indice(const char* coluna) const
    {
        const int n = int(indices.size());
        for (int k = 0; k < n; ++k) {
            const Indice& i = indices[size_t((proximo + k) % n)];
            if (i.ponteiro == coluna && i.nome == coluna) {
                proximo = (proximo + k + 1) % n;
                return i.posicao;
            }
        }
        const int posicao = registro.indexOf(QLatin1String(coluna));
        indices.push_back(Indice{coluna, QByteArray(coluna), posicao});
        proximo = 0;
        return posicao;
    }

    struct Indice
    {
        const char* ponteiro;
        QByteArray nome;
        int posicao;
    };

    const QSqlQuery& consulta;
    QSqlRecord registro;
    mutable std::vector<Indice> indices;
    mutable int proximo = 0;
};

// Every row of an executed query as text rows.
inline QList<QStringList> linhasTexto(QSqlQuery& q)
{
    QList<QStringList> lista;
    const linha l(q);
    while (q.next())
        lista.append(l.textos());
    return lista;
}

} // namespace dadosSql

#endif // DADOS_SQL_H
