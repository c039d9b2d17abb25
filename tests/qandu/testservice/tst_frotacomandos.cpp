// The command-menu fleet of the test service: asked with --command-fleet, every equipment
// group present with a position per vehicle, and the report rows offered in the vehicle menu.
#include <QtTest>

#include "frota.h"
#include "testservice.h"

using namespace testservice;

class tst_frotacomandos : public QObject
{
    Q_OBJECT

private slots:
    void opcao()
    {
        OpcoesServico o;
        QString erro;
        QVERIFY(lerOpcoes({"qandu-testservice", "--vehicles", "4", "--command-fleet"}, &o, &erro));
        QVERIFY(o.frotaComandos);
        QVERIFY(lerOpcoes({"qandu-testservice", "--vehicles", "4"}, &o, &erro));
        QVERIFY(!o.frotaComandos);
    }

    void veiculosDeCadaGrupo()
    {
        OpcoesServico o;
        QString erro;
        QVERIFY(lerOpcoes({"qandu-testservice", "--vehicles", "4", "--command-fleet"}, &o, &erro));
        ServicoTeste s;
        s.setOpcoes(o);
        const Frota& f = s.frota();
        QCOMPARE(f.veiculos.size(), 4 + 18);
        QCOMPARE(f.posicoes.size(), f.veiculos.size());
        QSet<QPair<int, int>> equipamentos;
        for (int i = 4; i < f.veiculos.size(); ++i) {
            const VeiculoFrota& v = f.veiculos.at(i);
            QCOMPARE(v.veioid, quint32(9001 + i - 4));
            QCOMPARE(f.posicoes.at(i).veipveioid, v.veioid);
            QCOMPARE(v.veiplaca, QStringLiteral("CMD%1").arg(v.veioid));
            equipamentos.insert({v.veiEquipModelo, v.veiEquipClasse});
        }
        for (const QPair<int, int>& e : {qMakePair(0, 0), qMakePair(1, 0), qMakePair(10, 0), qMakePair(15, 0),
                                         qMakePair(22, 107), qMakePair(6, 34), qMakePair(3, 41), qMakePair(3, 47),
                                         qMakePair(6, 177), qMakePair(19, 179), qMakePair(23, 180), qMakePair(24, 0),
                                         qMakePair(3, 103), qMakePair(3, 106), qMakePair(3, 162)})
            QVERIFY2(equipamentos.contains(e), qPrintable(QStringLiteral("%1/%2").arg(e.first).arg(e.second)));
        QSet<quint32> noMenu;
        for (const RelatorioFrota& r : f.relatorios)
            if (r.relmenu == 1)
                noMenu.insert(r.reloid);
        QVERIFY(noMenu.contains(13) && noMenu.contains(25));
    }
};

QTEST_MAIN(tst_frotacomandos)
#include "tst_frotacomandos.moc"
