// The position report table: storing rows and reading them back as a captioned table.

#include <QtTest>

#include "dadosfixture.h"

namespace {

dadosRelatorioPosicoes linha(const QString& data, const QString& t1 = "20", const QString& t2 = "21",
                             const QString& t3 = "22", uint32_t hodometro = 1000, const QString& rua = "Rua A")
{
    return dadosRelatorioPosicoes(data, 255, 1, 0, 2, -23.550520, -46.633308, "SP", "São Paulo", rua, "Sé", 65535, 3,
                                  4, 5, 65535, "Base 1", hodometro, t1, t2, "Bat ok", "GPS ok", t3);
}

const QStringList legendas = {"Data", "Velocidade", "Ignição", "Bloqueio", "Bateria", "Latitude", "Longitude",
                              "Estado", QString::fromUtf8("Munic\u00ed\u00adpio"), "Rua", "Bairro", "Número",
                              "Satélite", "Memória", "GPS", "Ponto Ref. Emb.", "Temp. 1", "Temp. 2", "Temp. 3"};

} // namespace

class tst_dados_relatorio : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { silenciarDebug(); }
    void init() { f.reset(new dadosFixture); }
    void cleanup() { f.reset(); }

    void colunasGuardadas();
    void temperaturas_data();
    void temperaturas();
    void linhasRepetidasELimpeza();
    void legendas();
    void datas_data();
    void datas();
    void linhasLidas();
    void erros();
    void textosComAspas();
    void textosNulosEVazios();

private:
    dados& d() { return f->cache(); }
    std::unique_ptr<dadosFixture> f;
};

void tst_dados_relatorio::colunasGuardadas()
{
    d().insRelatorioPosicoes(linha("2024-03-05 14:07:09", "20", "21", "22", 4294967295u));
    QCOMPARE(d().getErro(), QString());
    QCOMPARE(f->linhas("select * from relatorio_posicoes"),
             QList<QStringList>({{"2024-03-05 14:07:09", "255", "1", "0", "2", "-23.55052", "-46.633308", "SP",
                                  "São Paulo", "Rua A", "Sé", "65535", "3", "4", "5", "65535", "Base 1", "4294967295",
                                  "20", "21", "Bat ok", "GPS ok", "22"}}));
    QCOMPARE(f->valor("select hodometro from relatorio_posicoes").toLongLong(), 4294967295LL);
}

void tst_dados_relatorio::temperaturas_data()
{
    QTest::addColumn<QString>("lida");
    QTest::addColumn<QString>("guardada");

    QTest::newRow("-125 é sem sensor") << "-125" << "";
    QTest::newRow("-124") << "-124" << "-124";
    QTest::newRow("zero") << "0" << "0";
    QTest::newRow("-125.0 não é inteiro") << "-125.0" << "-125.0";
    QTest::newRow("vazia") << "" << "";
    QTest::newRow("texto") << "n/d" << "n/d";
}

void tst_dados_relatorio::temperaturas()
{
    QFETCH(QString, lida);
    QFETCH(QString, guardada);

    d().insRelatorioPosicoes(linha("2024-01-01 00:00:00", lida, lida, lida));
    QCOMPARE(f->linhas("select temperatura1, temperatura2, temperatura3 from relatorio_posicoes"),
             QList<QStringList>({{guardada, guardada, guardada}}));
    const QStringList lido = d().getRelatorioPosicoes().at(1);
    QCOMPARE(lido.mid(16), QStringList({guardada, guardada, guardada}));
}

void tst_dados_relatorio::linhasRepetidasELimpeza()
{
    d().insRelatorioPosicoes(linha("2024-01-01 00:00:00"));
    d().insRelatorioPosicoes(linha("2024-01-01 00:00:00"));
    const QList<QStringList> guardadas = f->linhas("select * from relatorio_posicoes");
    QCOMPARE(guardadas.size(), 2);
    QCOMPARE(guardadas.at(0), guardadas.at(1));

    d().limparRelatorioPosicoes();
    QCOMPARE(f->contar("relatorio_posicoes"), 0);
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_relatorio::legendas()
{
    const QList<QStringList> vazio = d().getRelatorioPosicoes();
    QCOMPARE(vazio.size(), 1);
    QCOMPARE(vazio.at(0), ::legendas);
    // The soft hyphen after the accented i is part of the caption.
    QCOMPARE(vazio.at(0).at(8).size(), 10);
    QCOMPARE(vazio.at(0).at(8).at(6), QChar(0x00AD));
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_relatorio::datas_data()
{
    QTest::addColumn<QString>("guardada");
    QTest::addColumn<QString>("mostrada");

    QTest::newRow("com branco") << "2024-03-05 14:07:09" << "05-03-2024 14:07:09";
    QTest::newRow("com T") << "2024-03-05T14:07:09" << "05-03-2024 14:07:09";
    QTest::newRow("vazia") << "" << "";
    QTest::newRow("só o dia") << "05/03/2024" << "";
    QTest::newRow("dia inexistente") << "2024-02-30 10:00:00" << "";
    QTest::newRow("bissexto") << "2024-02-29 23:59:59" << "29-02-2024 23:59:59";
}

void tst_dados_relatorio::datas()
{
    QFETCH(QString, guardada);
    QFETCH(QString, mostrada);

    d().insRelatorioPosicoes(linha(guardada));
    QCOMPARE(d().getRelatorioPosicoes().at(1).at(0), mostrada);
}

void tst_dados_relatorio::linhasLidas()
{
    d().insRelatorioPosicoes(linha("2024-03-05 14:07:09", "-125", "21", "22", 10, "primeira"));
    d().insRelatorioPosicoes(linha("2024-03-04 08:00:00", "20", "21", "22", 10, "segunda"));
    d().insRelatorioPosicoes(linha("2024-03-06 08:00:00", "20", "21", "22", 10, "terceira"));

    const QList<QStringList> tabela = d().getRelatorioPosicoes();
    QCOMPARE(tabela.size(), 4);
    for (const QStringList& l : tabela)
        QCOMPARE(l.size(), 19);
    QCOMPARE(tabela.at(1),
             QStringList({"05-03-2024 14:07:09", "255", "1", "0", "Bat ok", "-23.55052", "-46.633308", "SP",
                          "São Paulo", "primeira", "Sé", "65535", "3", "4", "GPS ok", "Base 1", "", "21", "22"}));
    // Rows in the order stored.
    QCOMPARE(tabela.at(2).at(9), QString("segunda"));
    QCOMPARE(tabela.at(3).at(9), QString("terceira"));
}

void tst_dados_relatorio::erros()
{
    f->dropTable("relatorio_posicoes");
    d().insRelatorioPosicoes(linha("2024-01-01 00:00:00"));
    QVERIFY(d().getErro().startsWith("Erro ao inserir dados na tabela relatorio_posicoes\nDetalhes: "));
    d().limparRelatorioPosicoes();
    QVERIFY(d().getErro().startsWith("Erro ao limpar a tabela relatorio_posicoes.\nDetalhes: "));
    QCOMPARE(d().getRelatorioPosicoes(), QList<QStringList>({::legendas}));
    QVERIFY(d().getErro().startsWith("Erro ao obter dados da tabela relatorio_posicoes.\nDetalhes: "));
}

void tst_dados_relatorio::textosComAspas()
{
    const QString t = textoHostil();
    d().insRelatorioPosicoes(linha("2024-01-01 00:00:00"));
    d().insRelatorioPosicoes(dadosRelatorioPosicoes(t, 0, 0, 0, 0, 0, 0, t, t, t, t, 0, 0, 0, 0, 0, t, 0, t, t, t,
                                                    t, t));
    QCOMPARE(d().getErro(), QString());
    QCOMPARE(f->linhas("select data, estado, municipio, rua, bairro, ponto_referencia, temperatura1, temperatura2, "
                       "bateria2, gps2, temperatura3 from relatorio_posicoes where rowid = 2"),
             QList<QStringList>({{t, t, t, t, t, t, t, t, t, t, t}}));
    QCOMPARE(f->linhas("select rua from relatorio_posicoes where rowid = 1"), QList<QStringList>({{"Rua A"}}));
    QCOMPARE(d().getRelatorioPosicoes().size(), 3);
}

// A null text is stored as NULL, an empty one as an empty text; a reading of -125 is an
// empty text.
void tst_dados_relatorio::textosNulosEVazios()
{
    const QString nulo;
    const QString vazio = QStringLiteral("");
    d().insRelatorioPosicoes(dadosRelatorioPosicoes(nulo, 1, 0, 0, 0, 1.5, -2.5, nulo, nulo, nulo, nulo, 0, 0, 0, 0,
                                                    0, nulo, 7, nulo, "-125", nulo, nulo, nulo));
    d().insRelatorioPosicoes(dadosRelatorioPosicoes(vazio, 1, 0, 0, 0, 1.5, -2.5, vazio, vazio, vazio, vazio, 0, 0, 0,
                                                    0, 0, vazio, 7, vazio, "-125", vazio, vazio, vazio));
    QCOMPARE(d().getErro(), QString());
    const QString tipos = QStringLiteral(
        "select typeof(data), typeof(estado), typeof(municipio), typeof(rua), typeof(bairro), "
        "typeof(ponto_referencia), typeof(temperatura1), typeof(temperatura2), typeof(bateria2), typeof(gps2), "
        "typeof(temperatura3), typeof(latitude), typeof(hodometro) from relatorio_posicoes order by rowid");
    QCOMPARE(f->linhas(tipos),
             QList<QStringList>({{"null", "null", "null", "null", "null", "null", "null", "text", "null", "null", "null",
                                  "real", "integer"},
                                 {"text", "text", "text", "text", "text", "text", "text", "text", "text", "text", "text",
                                  "real", "integer"}}));
}

QTEST_GUILESS_MAIN(tst_dados_relatorio)
#include "tst_dados_relatorio.moc"
