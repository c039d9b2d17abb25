// What the test service gives the vehicle window: device states as signed device codes,
// occurrences of every kind, inhibited devices per vehicle and the page limit of 405.
#include <QtTest>

#include <QSet>

#include "frota.h"
#include "testservice.h"

using namespace testservice;

namespace {

Quadro pedido(quint16 codigo, const Bloco& bloco)
{
    Quadro q;
    q.tipo = 'C';
    q.codigo = codigo;
    q.ticket = 9;
    q.temBloco = true;
    q.bloco = bloco;
    return q;
}

// Ids of the elements of a bulk answer, the first u32 (or u64) of each.
QList<quint64> ids(const Resposta& r, bool u64)
{
    QList<quint64> lista;
    Bloco b;
    if (!Bloco::decodificar(r.bytes.isEmpty() ? r.bloco.codificar() : r.bytes, &b))
        return {quint64(-1)};
    for (const Parametro& p : b.parametros()) {
        ArrayBloco a;
        if (!ArrayBloco::decodificar(p.valor, &a))
            return {quint64(-1)};
        for (const Bloco& e : a.elementos)
            lista << (u64 ? e.lerU64(0) : e.lerU32(0));
    }
    return lista;
}

} // namespace

class tst_testserviceveiculo : public QObject
{
    Q_OBJECT

private slots:
    void estadosEOcorrencias()
    {
        ParametrosFrota p;
        p.veiculos = 80;
        p.semente = 3;
        const Frota f = Frota::gerar(p);
        QCOMPARE(Frota::gerar(p).ocorrencias.size(), f.ocorrencias.size());
        for (const PosicaoFrota& pos : f.posicoes) {
            const VeiculoFrota& v = f.veiculos.at(f.indiceVeiculo(pos.veipveioid));
            for (size_t k = 0; k < 12; ++k) {
                const qint16 estado = qint16(pos.sensor[k]);
                QCOMPARE(qAbs(int(estado)), int(v.veisensor[k]));
            }
            for (size_t k = 0; k < 8; ++k)
                QCOMPARE(qAbs(int(qint16(pos.atuador[k]))), int(v.veiatuador[k]));
            // Output 1 is the engine block: its sign is the block state.
            QCOMPARE(qint16(pos.atuador[0]) > 0, pos.veipbloqueio != 0);
        }
        QSet<quint32> tipos;
        for (const OcorrenciaFrota& o : f.ocorrencias) {
            tipos.insert(o.ocoeveoid);
            if (o.ocoeveoid == 2 || o.ocoeveoid == 1 || o.ocoeveoid == 3 || o.ocoeveoid == 5 || o.ocoeveoid == 8) {
                QVERIFY(!o.ocotextomacro.isEmpty());
                QCOMPARE(o.textoConf, o.ocoeventoconf + QLatin1Char('|') + o.ocotextomacro);
            }
        }
        for (quint32 t : {1u, 2u, 3u, 4u, 5u, 6u, 8u, 501u})
            QVERIFY2(tipos.contains(t), qPrintable(QString::number(t)));
    }

    void inibidosPorVeiculo()
    {
        ServicoTeste s;
        s.setVeiculos(3);
        const quint32 v = s.frota().veiculos.at(0).veioid;
        QList<Resposta> r = s.respostaVeiculo(pedido(131, Bloco().u32(v)));
        QCOMPARE(r.size(), 1);
        QCOMPARE(ids(r.first(), false), QList<quint64>{});
        s.setDispositivosInibidos(v, {240, 3});
        r = s.respostaVeiculo(pedido(131, Bloco().u32(v)));
        QCOMPARE(ids(r.first(), false), (QList<quint64>{240, 3}));
        r = s.respostaVeiculo(pedido(131, Bloco().u32(v + 1)));
        QCOMPARE(ids(r.first(), false), QList<quint64>{});
        s.setDispositivosInibidos(v, {});
        r = s.respostaVeiculo(pedido(131, Bloco().u32(v)));
        QCOMPARE(ids(r.first(), false), QList<quint64>{});
    }

    void paginaLimitada_data()
    {
        QTest::addColumn<quint32>("limite");
        QTest::newRow("um") << 1u;
        QTest::newRow("dois") << 2u;
        QTest::newRow("sem limite efetivo") << 0xFFFFFFFFu;
    }
    void paginaLimitada()
    {
        QFETCH(quint32, limite);
        ServicoTeste s;
        s.setVeiculos(4);
        s.setOcorrenciasPorVeiculo(6);
        const Frota& f = s.frota();
        const quint32 v = f.veiculos.at(0).veioid;
        QList<quint64> todas;
        for (const OcorrenciaFrota& o : f.ocorrenciasDoVeiculo(v))
            todas << o.ocooid;
        QVERIFY(todas.size() > 2);
        const QList<Resposta> r = s.respostaFrota(pedido(405, Bloco().u32(1).u32(limite).u32(v)));
        QCOMPARE(r.size(), 1);
        QCOMPARE(ids(r.first(), true), todas.mid(0, limite > 1000 ? -1 : int(limite)));
    }
};

QTEST_MAIN(tst_testserviceveiculo)
#include "tst_testserviceveiculo.moc"
