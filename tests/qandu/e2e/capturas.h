#ifndef E2E_CAPTURAS_H
#define E2E_CAPTURAS_H

// Table-driven answers against the test service: a logged-in station, one request a row,
// the answer signal's arguments captured as values (lists passed by pointer or reference
// copied), and the request the service recorded for the ticket.

#include <QObject>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <QtTest>

#include <functional>
#include <memory>

#include "estacao.h"
#include "testservice.h"

namespace capturas {

struct Captura
{
    int vezes = 0;
    QVariantList args;
};

template <typename T>
QVariant valor(const T& v)
{
    return QVariant::fromValue(v);
}
template <typename T>
QVariant valor(T* const& lista)
{
    return QVariant::fromValue(*lista);
}

using Ligacao = std::function<void(comandos&, QObject*, Captura&)>;

// Captures every emission of a signal of comandos into the capture, the last one kept.
template <typename... A>
Ligacao sinal(void (comandos::*s)(A...))
{
    return [s](comandos& c, QObject* contexto, Captura& cap) {
        QObject::connect(&c, s, contexto, [&cap](A... a) {
            ++cap.vezes;
            cap.args = QVariantList{valor(a)...};
        });
    };
}

// A station logged in to a service with a small fleet, shared by the rows of a test.
struct Sessao
{
    testservice::ServicoTeste servico;
    std::unique_ptr<Estacao> estacao;

    bool abrir()
    {
        servico.setLogin(QStringLiteral("op"));
        servico.setSenha(QStringLiteral("pw"));
        servico.setVeiculos(6);
        servico.setSemente(11);
        if (!servico.iniciar())
            return false;
        estacao.reset(new Estacao(servico.porta()));
        QObject::connect(&estacao->cmd, &comandos::getMotoristasOk, &estacao->conf, &cliConf::getMotoristasOk);
        return estacao->logar(QStringLiteral("op"), QStringLiteral("pw")) && estacao->esperarFim(60000)
            && !estacao->erro;
    }

    QList<QStringList> linhas(const QString& sql)
    {
        QList<QStringList> r;
        QSqlQuery q(estacao->conf.getBd()->getDb());
        if (!q.exec(sql))
            return r;
        while (q.next()) {
            QStringList l;
            for (int i = 0; i < q.record().count(); ++i)
                l << q.value(i).toString();
            r << l;
        }
        return r;
    }
};

// The newest recorded request of a code.
inline testservice::Quadro ultimoPedido(const testservice::ServicoTeste& s, int codigo)
{
    const QList<testservice::Quadro> q = s.quadros('C', codigo);
    return q.isEmpty() ? testservice::Quadro() : q.last();
}

} // namespace capturas

#endif // E2E_CAPTURAS_H
