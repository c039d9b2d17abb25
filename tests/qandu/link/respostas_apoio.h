#ifndef LINK_RESPOSTAS_APOIO_H
#define LINK_RESPOSTAS_APOIO_H

// Helpers of the register-answer tests: frames of arrays, SQL counts on the cache and
// a recorder of the order in which decoder signals were emitted.

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include "cache/dados.h"
#include "loopback.h"
#include "testservice.h"

// An 'A' frame whose block is the given elements split into arrays of at most n.
inline QByteArray respostaEmArrays(quint16 codigo, quint16 ticket, const QList<testservice::Bloco>& elementos,
                                   int n = 0)
{
    testservice::Bloco b;
    if (!testservice::montarRespostaEmArrays(elementos, &b, nullptr, n))
        return {};
    return testservice::quadroAck(codigo, ticket, b);
}

// The rows of a query as text, one "a|b|c" per row.
inline QStringList linhasSql(cliConf& conf, const QString& sql)
{
    QStringList linhas;
    QSqlQuery q(conf.getBd()->getDb());
    if (!q.exec(sql))
        return {QStringLiteral("erro: ") + sql};
    while (q.next()) {
        QStringList campos;
        for (int i = 0; i < q.record().count(); ++i)
            campos << q.value(i).toString();
        linhas << campos.join(QLatin1Char('|'));
    }
    return linhas;
}

// Names of the signals in the order they were emitted, with their ticket.
class Gravador
{
public:
    template <typename... Args>
    void ouvir(comandos* cmd, void (comandos::*sinal)(Args...), const QString& nome)
    {
        QObject::connect(cmd, sinal, cmd, [this, nome](Args... a) { anotar(nome, a...); });
    }
    QStringList emitidos;

private:
    template <typename... Args>
    void anotar(const QString& nome, Args... a)
    {
        QStringList partes{nome};
        (void)std::initializer_list<int>{(partes << QString::number(a), 0)...};
        emitidos << partes.join(QLatin1Char(' '));
    }
};

#endif // LINK_RESPOSTAS_APOIO_H
