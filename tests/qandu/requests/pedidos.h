#ifndef REQUESTS_PEDIDOS_H
#define REQUESTS_PEDIDOS_H

// Byte-exact request frames: each case calls one request operation on a fresh
// connection (ticket 0) and compares the frame with hex written by hand from the
// protocol, then the pending record: code, context type and value.

#include <QtTest>

#include <functional>

#include "../link/loopback.h"

struct CasoPedido
{
    QString nome;
    std::function<void(tcpClient&, QObject*)> chamar;
    QByteArray esperado;
    QVariant contexto;
    std::function<void(cliConf&)> preparar = {};
};

// Same type and value, list items included.
inline bool mesmoContexto(const QVariant& real, const QVariant& esperado, QString* diferenca)
{
    if (real.userType() != esperado.userType()) {
        *diferenca = QStringLiteral("tipo %1, esperado %2")
                         .arg(QString::fromLatin1(real.typeName()), QString::fromLatin1(esperado.typeName()));
        return false;
    }
    if (esperado.userType() == QMetaType::QVariantList) {
        const QVariantList a = real.toList();
        const QVariantList b = esperado.toList();
        if (a.size() != b.size()) {
            *diferenca = QStringLiteral("lista de %1 itens, esperado %2").arg(a.size()).arg(b.size());
            return false;
        }
        for (int i = 0; i < a.size(); ++i)
            if (!mesmoContexto(a.at(i), b.at(i), diferenca)) {
                diferenca->prepend(QStringLiteral("item %1: ").arg(i));
                return false;
            }
        return true;
    }
    if (real != esperado) {
        *diferenca = QStringLiteral("valor %1, esperado %2").arg(real.toString(), esperado.toString());
        return false;
    }
    return true;
}

inline void adicionarCasos(const QList<CasoPedido>& casos)
{
    QTest::addColumn<int>("caso");
    for (int i = 0; i < casos.size(); ++i)
        QTest::newRow(qPrintable(casos.at(i).nome)) << i;
}

// Runs one case: the frame, then one pending record with the frame's code, the
// requester and the context.
inline void conferirCaso(const CasoPedido& c)
{
    Ligacao l;
    l.conf.setPermissaoComando(~uint64_t(0));
    if (c.preparar) {
        l.conf.iniciarBd();
        c.preparar(l.conf);
    }
    QVERIFY(l.conectar());
    QObject dono;
    c.chamar(*l.cliente, &dono);
    QVERIFY2(l.srv.esperarBytes(c.esperado.size()), qPrintable(paraHex(l.srv.recebido)));
    QCOMPARE(paraHex(l.srv.colher(20)), paraHex(c.esperado));
    QCOMPARE(l.conf.quantidadeComandos(), 1);
    const stComando p = l.conf.getComando(0);
    QCOMPARE(p.comando, uint32_t(uint8_t(c.esperado[1]) | (uint8_t(c.esperado[2]) << 8)));
    QCOMPARE(p.ticket, uint16_t(0));
    QCOMPARE(p.solicitante, &dono);
    QString diferenca;
    QVERIFY2(mesmoContexto(p.dados, c.contexto, &diferenca), qPrintable(diferenca));
    if (c.preparar)
        l.conf.finalizarBd();
}

inline QVariant nenhum() { return QVariant(); }
inline QVariant id(uint32_t v) { return QVariant(v); }
inline QVariant lista(std::initializer_list<QVariant> v) { return QVariantList(v); }

#endif // REQUESTS_PEDIDOS_H
