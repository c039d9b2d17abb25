#ifndef DADOSFIXTURE_H
#define DADOSFIXTURE_H

// A fresh in-memory cache per test, and raw access to its tables for seeding rows and
// checking what a writer stored.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtTest>

#include <initializer_list>
#include <memory>

#include "cache/dados.h"
#include "core/sdebug.h"

// A text that would break a statement built by pasting it between quotes.
inline QString textoHostil()
{
    return QStringLiteral("O'Brien\"; DROP TABLE login; DELETE FROM motorista; -- ' OR '1'='1 /* ; */");
}

class dadosFixture
{
public:
    dadosFixture() : d(new dados(nullptr)) {}
    ~dadosFixture()
    {
        d.reset();
        QSqlDatabase::removeDatabase(QStringLiteral(":memory:"));
    }

    dados& cache() { return *d; }

    // Runs a statement with positional values; fails the test when it fails.
    void exec(const QString& sql, std::initializer_list<QVariant> valores = {})
    {
        QSqlQuery q(d->getDb());
        QVERIFY2(q.prepare(sql), qPrintable(q.lastError().text() + QStringLiteral(" | ") + sql));
        for (const QVariant& v : valores)
            q.addBindValue(v);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text() + QStringLiteral(" | ") + sql));
    }

    // Every row of a select, each column as text (NULL as "<null>").
    QList<QStringList> linhas(const QString& sql)
    {
        QList<QStringList> resultado;
        QSqlQuery q(d->getDb());
        if (!q.exec(sql)) {
            qWarning("%s | %s", qPrintable(q.lastError().text()), qPrintable(sql));
            return resultado;
        }
        while (q.next()) {
            QStringList linha;
            for (int i = 0; i < q.record().count(); ++i)
                linha.append(q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            resultado.append(linha);
        }
        return resultado;
    }

    QVariant valor(const QString& sql)
    {
        QSqlQuery q(d->getDb());
        if (!q.exec(sql) || !q.first())
            return QVariant();
        return q.value(0);
    }

    int contar(const QString& tabela)
    {
        return valor(QStringLiteral("select count(*) from ") + tabela).toInt();
    }

    void dropTable(const QString& tabela) { exec(QStringLiteral("drop table ") + tabela); }

    // A vehicle with the columns the readers look at; everything else left NULL.
    void veiculo(uint32_t veioid, uint32_t clioid, int modelo, int classe, int serial0 = 0, int serial1 = 0,
                 int videovigilancia = 0)
    {
        exec(QStringLiteral("insert into veiculo (veioid, veiclioid, veiplaca, veiEquipModelo, veiEquipClasse, "
                            "veiserial0, veiserial1, veivideovigilancia) values (?, ?, ?, ?, ?, ?, ?, ?)"),
             {qlonglong(veioid), qlonglong(clioid), QStringLiteral("P%1").arg(veioid), modelo, classe, serial0,
              serial1, videovigilancia});
    }

private:
    std::unique_ptr<dados> d;
};

// Silences the debug log (its default writes every line to the console).
inline void silenciarDebug()
{
    sdebug.iniciaDebug(0, QString());
}

#endif // DADOSFIXTURE_H
