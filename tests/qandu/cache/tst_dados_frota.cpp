// Fleet checks by equipment model, class and serial accessory, and the vehicle flags.

#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include "dadosfixture.h"

namespace {

// The thirteen checks, in a fixed order.
const QStringList nomes = {"isQb",         "isQb900",         "isQb850",  "isQb990",
                           "isFennCarga",  "isHy730",         "isDlvGSM", "isVuzer",
                           "isHorvalinta", "isHesk",          "isMelqurdaLight",
                           "isVorlakCaminhoneiro", "temTecladoWrp8"};

QStringList verdadeiras(dados& d)
{
    const bool resultados[] = {d.isQb(),        d.isQb900(),       d.isQb850(),  d.isQb990(),
                               d.isFennCarga(), d.isHy730(),       d.isDlvGSM(), d.isVuzer(),
                               d.isHorvalinta(), d.isHesk(),       d.isMelqurdaLight(),
                               d.isVorlakCaminhoneiro(), d.temTecladoWrp8()};
    QStringList lista;
    for (int i = 0; i < nomes.size(); ++i)
        if (resultados[i])
            lista << nomes.at(i);
    return lista;
}

struct veiculoTeste
{
    int modelo;
    int classe;
    int serial0;
    int serial1;
};

} // namespace

Q_DECLARE_METATYPE(QList<veiculoTeste>)

class tst_dados_frota : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { silenciarDebug(); }
    void init() { f.reset(new dadosFixture); }
    void cleanup() { f.reset(); }

    void verificacoes_data();
    void verificacoes();
    void tabelaAusente();
    void pontosEmbarcados();
    void panico();
    void videovigilancia();
    void todosOsVeiculos();

private:
    dados& d() { return f->cache(); }
    std::unique_ptr<dadosFixture> f;
};

void tst_dados_frota::verificacoes_data()
{
    QTest::addColumn<QList<veiculoTeste>>("frota");
    QTest::addColumn<QStringList>("esperadas");

    // Model 99 and class 0 trigger nothing.
    QTest::newRow("frota vazia") << QList<veiculoTeste>() << QStringList();
    QTest::newRow("neutro") << QList<veiculoTeste>({{99, 0, 0, 0}}) << QStringList();
    QTest::newRow("modelo 0") << QList<veiculoTeste>({{0, 0, 0, 0}}) << QStringList({"isQb"});
    QTest::newRow("modelo 1") << QList<veiculoTeste>({{1, 0, 0, 0}}) << QStringList({"isQb900"});
    QTest::newRow("modelo 8") << QList<veiculoTeste>({{8, 0, 0, 0}}) << QStringList({"isQb850"});
    QTest::newRow("modelo 13") << QList<veiculoTeste>({{13, 0, 0, 0}}) << QStringList({"isQb990"});
    QTest::newRow("modelo 15") << QList<veiculoTeste>({{15, 0, 0, 0}}) << QStringList({"isFennCarga"});
    QTest::newRow("modelo 18") << QList<veiculoTeste>({{18, 0, 0, 0}}) << QStringList({"isFennCarga"});
    QTest::newRow("modelo 22") << QList<veiculoTeste>({{22, 0, 0, 0}}) << QStringList({"isHy730"});
    QTest::newRow("modelo 87") << QList<veiculoTeste>({{87, 0, 0, 0}}) << QStringList({"isHy730"});
    QTest::newRow("modelo 3, classe 35") << QList<veiculoTeste>({{3, 35, 0, 0}}) << QStringList();
    QTest::newRow("modelo 3, classe 254") << QList<veiculoTeste>({{3, 254, 0, 0}}) << QStringList({"isDlvGSM"});
    QTest::newRow("modelo 99, classe 254") << QList<veiculoTeste>({{99, 254, 0, 0}}) << QStringList();
    QTest::newRow("modelo 23, classe 34") << QList<veiculoTeste>({{23, 34, 0, 0}})
                                          << QStringList({"isDlvGSM", "isHorvalinta"});
    QTest::newRow("classe 103") << QList<veiculoTeste>({{99, 103, 0, 0}}) << QStringList({"isVuzer"});
    QTest::newRow("classe 106") << QList<veiculoTeste>({{99, 106, 0, 0}}) << QStringList({"isHorvalinta"});
    QTest::newRow("classe 172") << QList<veiculoTeste>({{99, 172, 0, 0}}) << QStringList({"isHesk"});
    QTest::newRow("classe 173") << QList<veiculoTeste>({{99, 173, 0, 0}}) << QStringList({"isHesk"});
    QTest::newRow("classe 107") << QList<veiculoTeste>({{99, 107, 0, 0}}) << QStringList({"isMelqurdaLight"});
    QTest::newRow("classe 108") << QList<veiculoTeste>({{99, 108, 0, 0}}) << QStringList({"isMelqurdaLight"});
    QTest::newRow("classe 116") << QList<veiculoTeste>({{99, 116, 0, 0}}) << QStringList({"isVorlakCaminhoneiro"});
    QTest::newRow("classe 117") << QList<veiculoTeste>({{99, 117, 0, 0}}) << QStringList({"isVorlakCaminhoneiro"});
    QTest::newRow("teclado na serial 0") << QList<veiculoTeste>({{99, 0, 203, 0}}) << QStringList({"temTecladoWrp8"});
    QTest::newRow("teclado só na serial 1") << QList<veiculoTeste>({{99, 0, 12, 203}})
                                            << QStringList({"temTecladoWrp8"});
    QTest::newRow("frota mista") << QList<veiculoTeste>({{99, 0, 0, 0}, {1, 107, 0, 0}, {15, 0, 0, 203}})
                                 << QStringList({"isQb900", "isFennCarga", "isMelqurdaLight", "temTecladoWrp8"});
}

void tst_dados_frota::verificacoes()
{
    QFETCH(QList<veiculoTeste>, frota);
    QFETCH(QStringList, esperadas);

    uint32_t id = 1;
    for (const veiculoTeste& v : frota)
        f->veiculo(id++, 1, v.modelo, v.classe, v.serial0, v.serial1);
    QCOMPARE(verdadeiras(d()), esperadas);
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_frota::tabelaAusente()
{
    f->veiculo(1, 1, 0, 0);
    f->dropTable("veiculo");
    QCOMPARE(verdadeiras(d()), QStringList());
    const QString erro = d().getErro();
    QVERIFY(erro.startsWith("Erro ao obter dados da tabela veiculo.\nDetalhes: "));
    QCOMPARE(erro.count("Erro ao obter dados da tabela veiculo.\nDetalhes: "), 13);

    QVERIFY(!d().isVeiculoVideovigilancia(1));
    QVERIFY(d().getErro().startsWith(
        "Erro ao obter dados da coluna veivideovigilancia da tabela veiculo.\nDetalhes: "));
}

void tst_dados_frota::pontosEmbarcados()
{
    QVERIFY(!d().existePontosReferenciaEmb());
    f->exec("insert into ponto_referencia (poreoid, poreembarcado) values (1, 0)");
    f->exec("insert into ponto_referencia (poreoid, poreembarcado) values (2, 2)");
    QVERIFY(!d().existePontosReferenciaEmb());
    f->exec("insert into ponto_referencia (poreoid, poreembarcado) values (3, 1)");
    QVERIFY(d().existePontosReferenciaEmb());
    QCOMPARE(d().getErro(), QString());

    f->dropTable("ponto_referencia");
    QVERIFY(!d().existePontosReferenciaEmb());
    QVERIFY(d().getErro().startsWith("Erro ao verificar se existe ponto de referencia embarcado.\nDetalhes: "));
}

void tst_dados_frota::panico()
{
    f->exec("insert into ocorrencia (ocooid, ocoveioid, ocoeveoid) values (1, 7, 3)");
    f->exec("insert into ocorrencia (ocooid, ocoveioid, ocoeveoid) values (2, 8, 0)");
    QVERIFY(!d().emPanico(7));
    QVERIFY(d().emPanico(8));
    QVERIFY(!d().emPanico(9));
    f->exec("insert into ocorrencia (ocooid, ocoveioid, ocoeveoid) values (3, 7, 0)");
    QVERIFY(d().emPanico(7));
    QCOMPARE(d().getErro(), QString());

    f->dropTable("ocorrencia");
    QVERIFY(!d().emPanico(7));
    QVERIFY(d().getErro().startsWith(
        "Erro ao obter dados da tabela ocorrencia para verificar se há pânico.\nDetalhes: "));
}

void tst_dados_frota::videovigilancia()
{
    f->veiculo(1, 1, 0, 0, 0, 0, 1);
    f->veiculo(2, 1, 0, 0, 0, 0, 0);
    QVERIFY(d().isVeiculoVideovigilancia(1));
    QVERIFY(!d().isVeiculoVideovigilancia(2));
    QVERIFY(!d().isVeiculoVideovigilancia(3));
    QCOMPARE(d().getErro(), QString());
}

// The list reader leaves the error text alone, but a failed statement shows in the log.
void tst_dados_frota::todosOsVeiculos()
{
    QVERIFY(d().getVeioidsTodos().isEmpty());
    f->veiculo(4294967295u, 1, 0, 0);
    f->veiculo(2, 1, 0, 0);
    const QList<uint32_t> ids = d().getVeioidsTodos();
    QCOMPARE(ids.size(), 2);
    QVERIFY(ids.contains(4294967295u));
    QVERIFY(ids.contains(2u));

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("debug.log");
    f->dropTable("veiculo");
    sdebug.iniciaDebug(SDebug::Erros | SDebug::Arquivo, arquivo);
    const QList<uint32_t> vazia = d().getVeioidsTodos();
    silenciarDebug();
    QVERIFY(vazia.isEmpty());
    QCOMPARE(d().getErro(), QString());
    QFile log(arquivo);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray texto = log.readAll();
    QVERIFY2(texto.contains("getVeioidsTodos") && texto.contains("no such table"), texto.constData());
}

QTEST_GUILESS_MAIN(tst_dados_frota)
#include "tst_dados_frota.moc"
