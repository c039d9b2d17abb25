// The initial load of a large fleet through the test service: 5,000 vehicles with their
// last positions and 20,000 open occurrences reach the cache whole.
#include <QSet>
#include <QSqlQuery>
#include <QtTest>

#include "estacao.h"

class tst_cargagrande : public QObject
{
    Q_OBJECT

private slots:
    void cincoMilVeiculos()
    {
        testservice::ServicoTeste s;
        s.setLogin(QStringLiteral("op"));
        s.setSenha(QStringLiteral("pw"));
        s.setVeiculos(5000);
        s.setSemente(7);
        s.setOcorrenciasPorVeiculo(4);
        QVERIFY(s.iniciar());
        const testservice::Frota f = s.frota();
        QCOMPARE(f.veiculos.size(), 5000);
        QCOMPARE(f.posicoes.size(), 5000);
        QCOMPARE(f.ocorrencias.size(), 20000);

        Estacao e(s.porta());
        int ocorrenciasAnunciadas = 0;
        QObject::connect(&e.conf, &cliConf::sigInsOcorrenciasCargaInicial, &e.conf,
                         [&](QList<dadosOcorrencia> lista) { ocorrenciasAnunciadas += lista.size(); });
        int posicoesAnunciadas = 0;
        QObject::connect(&e.conf, &cliConf::insVeiculo_posicao_carga_inicial, &e.conf,
                         [&](QList<dadosVeiculo_posicao>& lista) { posicoesAnunciadas += lista.size(); });
        QVERIFY(e.logar(QStringLiteral("op"), QStringLiteral("pw")));
        QVERIFY(e.esperarFim(280000));
        QVERIFY(!e.erro);
        QVERIFY2(e.recusa.isEmpty(), qPrintable(e.recusa));
        QCOMPARE(e.passos, (QList<int>{1, 2, 3, 4, 5, 6}));
        QCOMPARE(posicoesAnunciadas, 5000);
        QCOMPARE(ocorrenciasAnunciadas, 20000);

        QCOMPARE(e.contar(QStringLiteral("SELECT count(*) FROM cliente")), f.clientes.size());
        QCOMPARE(e.contar(QStringLiteral("SELECT count(*) FROM veiculo")), 5000);
        QCOMPARE(e.contar(QStringLiteral("SELECT count(*) FROM veiculo_posicao")), 5000);
        QCOMPARE(e.contar(QStringLiteral("SELECT count(*) FROM ocorrencia")), 20000);

        // Every vehicle with its position, every occurrence with its vehicle and text.
        QSqlQuery q(e.conf.getBd()->getDb());
        QVERIFY(q.exec(QStringLiteral("SELECT v.veioid, v.veiplaca, p.veipdata, p.veiplatitude FROM veiculo v "
                                      "JOIN veiculo_posicao p ON p.veipveioid = v.veioid")));
        QHash<quint32, int> indiceVeiculo;
        for (int i = 0; i < f.veiculos.size(); ++i)
            indiceVeiculo.insert(f.veiculos.at(i).veioid, i);
        int linhas = 0;
        while (q.next()) {
            const int i = indiceVeiculo.value(q.value(0).toUInt(), -1);
            QVERIFY(i >= 0);
            QCOMPARE(q.value(1).toString(), f.veiculos.at(i).veiplaca);
            const int ip = f.indicePosicao(f.veiculos.at(i).veioid);
            QCOMPARE(q.value(2).toString(), f.posicoes.at(ip).veipdata);
            QCOMPARE(q.value(3).toDouble(), f.posicoes.at(ip).veiplatitude);
            ++linhas;
        }
        QCOMPARE(linhas, 5000);

        QVERIFY(q.exec(QStringLiteral("SELECT ocooid, ocoveioid, ocoeventoconf, ocotextomacro FROM ocorrencia")));
        QSet<quint64> vistos;
        while (q.next()) {
            const quint64 id = q.value(0).toULongLong();
            const int i = f.indiceOcorrencia(id);
            QVERIFY(i >= 0);
            QCOMPARE(q.value(1).toUInt(), f.ocorrencias.at(i).ocoveioid);
            QCOMPARE(q.value(2).toString(), f.ocorrencias.at(i).ocoeventoconf);
            QCOMPARE(q.value(3).toString(), f.ocorrencias.at(i).ocotextomacro);
            vistos.insert(id);
        }
        QCOMPARE(vistos.size(), 20000);
    }
};

QTEST_MAIN(tst_cargagrande)
#include "tst_cargagrande.moc"
