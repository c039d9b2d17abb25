// Embedded actions of the Qb900 onboard computer, their layouts and links.

#include <QtTest>

#include "dadosfixture.h"

class tst_dados_acoes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { silenciarDebug(); }
    void init() { f.reset(new dadosFixture); }
    void cleanup() { f.reset(); }

    void upsert();
    void vinculos_data();
    void vinculos();
    void excluirLayout();
    void limpezas();
    void listaGuardaDetalhes_data();
    void listaGuardaDetalhes();
    void listaSemLeitura();
    void detalheDoLayout();
    void errosDeEscrita();
    void errosDeLeitura();
    void textosComAspas();

private:
    dados& d() { return f->cache(); }
    std::unique_ptr<dadosFixture> f;
};

void tst_dados_acoes::upsert()
{
    // From the action list: id and name only.
    d().insAcaoEmbarcadaQb900(0, 4294967295u, "Freio", 0, QString(), QString());
    QCOMPARE(d().getAcaoEmbarcadaQb900(4294967295u), QStringList({"4294967295", "Freio", "0", "", ""}));
    QCOMPARE(d().getAcaoEmbarcadaQb900(), QList<QStringList>({{"4294967295", "Freio"}}));

    // The details arrive later and complete the same row.
    d().insAcaoEmbarcadaQb900(0, 4294967295u, "Freio motor", 65535, "c1;c2", "a1");
    QCOMPARE(f->contar("acao_embarcada_qb900"), 1);
    QCOMPARE(d().getAcaoEmbarcadaQb900(4294967295u),
             QStringList({"4294967295", "Freio motor", "65535", "c1;c2", "a1"}));
    QVERIFY(d().getAcaoEmbarcadaQb900(5u).isEmpty());
    QCOMPARE(f->contar("layout_acao_qb900"), 0);
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_acoes::vinculos_data()
{
    QTest::addColumn<uint>("layout");
    QTest::addColumn<int>("vezes");
    QTest::addColumn<int>("vinculos");

    QTest::newRow("sem layout") << 0u << 2 << 0;
    QTest::newRow("layout 7 uma vez") << 7u << 1 << 1;
    QTest::newRow("layout 7 duas vezes") << 7u << 2 << 2;
}

void tst_dados_acoes::vinculos()
{
    QFETCH(uint, layout);
    QFETCH(int, vezes);
    QFETCH(int, vinculos);

    for (int i = 0; i < vezes; ++i)
        d().insAcaoEmbarcadaQb900(layout, 3, "A", 1, "c", "a");
    QCOMPARE(f->contar("acao_embarcada_qb900"), 1);
    QCOMPARE(f->valor(QString("select count(*) from layout_acao_qb900 where lamlaemoid = %1 and lamaemoid = 3")
                          .arg(layout))
                 .toInt(),
             vinculos);
    QCOMPARE(d().getLayoutAcaoEmbarcadaDetalheQb900(layout).size(), vinculos);
}

void tst_dados_acoes::excluirLayout()
{
    d().insLayoutAcaoEmbarcadaQb900(7, "Sete");
    d().insLayoutAcaoEmbarcadaQb900(8, "Oito");
    d().insAcaoEmbarcadaQb900(7, 1, "A", 0, "", "");
    d().insAcaoEmbarcadaQb900(8, 2, "B", 0, "", "");

    d().excluirLayoutAcaoEmbarcadaQb900(7);
    QCOMPARE(d().getLayoutAcaoEmbarcadaQb900(), QList<QStringList>({{"8", "Oito"}}));
    QCOMPARE(f->linhas("select lamlaemoid, lamaemoid from layout_acao_qb900"), QList<QStringList>({{"8", "2"}}));
    QCOMPARE(f->contar("acao_embarcada_qb900"), 2);

    // A layout without links, and an id that is not stored.
    d().insLayoutAcaoEmbarcadaQb900(9, "Nove");
    d().excluirLayoutAcaoEmbarcadaQb900(9);
    d().excluirLayoutAcaoEmbarcadaQb900(99);
    QCOMPARE(d().getLayoutAcaoEmbarcadaQb900().size(), 1);
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_acoes::limpezas()
{
    d().insLayoutAcaoEmbarcadaQb900(7, "Sete");
    d().insAcaoEmbarcadaQb900(7, 1, "A", 0, "", "");

    d().limparLayoutAcaoQb900();
    QCOMPARE(f->contar("layout_acao_qb900"), 0);
    QCOMPARE(f->contar("layout_acao_embarcada_qb900"), 1);

    d().insAcaoEmbarcadaQb900(7, 1, "A", 0, "", "");
    d().limparLayoutAcaoEmbarcadaQb900();
    QCOMPARE(f->contar("layout_acao_qb900") + f->contar("layout_acao_embarcada_qb900"), 0);
    QCOMPARE(f->contar("acao_embarcada_qb900"), 1);

    d().limparAcaoEmbarcadaQb900();
    QCOMPARE(f->contar("acao_embarcada_qb900"), 0);
    QCOMPARE(d().getErro(), QString());

    // Emptying the layouts goes on to the links after its own delete failed.
    d().insAcaoEmbarcadaQb900(7, 1, "A", 0, "", "");
    f->dropTable("layout_acao_embarcada_qb900");
    d().limparLayoutAcaoEmbarcadaQb900();
    QVERIFY(d().getErro().startsWith("Não foi possível excluir de layout_acao_embarcada_qb900.\nDetalhes: "));
    QCOMPARE(f->contar("layout_acao_qb900"), 0);
}

void tst_dados_acoes::listaGuardaDetalhes_data()
{
    // The list as "id:name" entries, and the rows afterwards (id, name, time, condition,
    // action) in the cache's order.
    QTest::addColumn<QStringList>("lista");
    QTest::addColumn<QList<QStringList>>("linhas");

    QTest::newRow("mesma lista") << QStringList{"1:Um", "2:Dois", "3:Tres"}
                                 << QList<QStringList>{{"1", "Um", "60", "IGN=1", "SAIDA2"},
                                                       {"2", "Dois", "0", "", ""},
                                                       {"3", "Tres", "5", "c3", "a3"}};
    QTest::newRow("renomeada, nova, retirada, outra ordem")
        << QStringList{"3:Tres nova", "4:Quatro", "1:Um"}
        << QList<QStringList>{{"3", "Tres nova", "5", "c3", "a3"},
                              {"4", "Quatro", "0", "", ""},
                              {"1", "Um", "60", "IGN=1", "SAIDA2"}};
    QTest::newRow("listada duas vezes") << QStringList{"1:Um", "1:Um de novo"}
                                        << QList<QStringList>{{"1", "Um de novo", "60", "IGN=1", "SAIDA2"}};
    QTest::newRow("lista vazia") << QStringList{} << QList<QStringList>{};
}

// The action list carries names only: a listed action keeps the time, condition and action
// the cache holds; one no longer listed goes; the rows follow the list's order.
void tst_dados_acoes::listaGuardaDetalhes()
{
    QFETCH(QStringList, lista);
    QFETCH(QList<QStringList>, linhas);

    d().insAcaoEmbarcadaQb900(0, 1, "Um", 60, "IGN=1", "SAIDA2");
    d().insAcaoEmbarcadaQb900(0, 2, "Dois", 0, QString(), QString());
    d().insAcaoEmbarcadaQb900(7, 3, "Tres", 5, "c3", "a3");

    QList<QPair<uint32_t, QString>> acoes;
    for (const QString& a : lista)
        acoes.append({a.section(':', 0, 0).toUInt(), a.section(':', 1)});
    d().substituirAcoesEmbarcadasQb900(acoes);
    QCOMPARE(d().getErro(), QString());

    QCOMPARE(f->linhas("select aemoid, aemnome, aemtempo, aemcondicao, aemacao from acao_embarcada_qb900"), linhas);
    QList<QStringList> nomes;
    for (const QStringList& l : linhas)
        nomes << QStringList{l.at(0), l.at(1)};
    QCOMPARE(d().getAcaoEmbarcadaQb900(), nomes);
    for (const QStringList& l : linhas)
        QCOMPARE(d().getAcaoEmbarcadaQb900(l.at(0).toUInt()), l);
    // The layout's link stays for the details answer of its layout.
    QCOMPARE(f->contar("layout_acao_qb900"), 1);
}

// When the held details cannot be read, the table stays as it is.
void tst_dados_acoes::listaSemLeitura()
{
    d().insAcaoEmbarcadaQb900(0, 1, "Um", 60, "IGN=1", "SAIDA2");
    f->exec("alter table acao_embarcada_qb900 rename column aemacao to outra");
    d().substituirAcoesEmbarcadasQb900({{2, "Dois"}});
    QVERIFY(d().getErro().startsWith("Erro ao obter dados da tabela acao_embarcada_qb900.\nDetalhes: "));
    QCOMPARE(f->linhas("select aemoid, aemnome, aemtempo, aemcondicao, outra from acao_embarcada_qb900"),
             QList<QStringList>({{"1", "Um", "60", "IGN=1", "SAIDA2"}}));
}

void tst_dados_acoes::detalheDoLayout()
{
    d().insAcaoEmbarcadaQb900(0, 1, "Um", 10, "cond1", "acao1");
    d().insAcaoEmbarcadaQb900(0, 2, "Dois", 20, "cond2", "acao2");
    d().limparLayoutAcaoQb900();
    d().insAcaoEmbarcadaQb900(5, 2, "Dois", 20, "cond2", "acao2");
    f->exec("insert into layout_acao_qb900 values (5, 77)");

    // The link to an action that is not stored gives no row.
    QCOMPARE(d().getLayoutAcaoEmbarcadaDetalheQb900(5),
             QList<QStringList>({{"2", "Dois", "20", "cond2", "acao2"}}));
    QVERIFY(d().getLayoutAcaoEmbarcadaDetalheQb900(6).isEmpty());
    QCOMPARE(d().getAcaoEmbarcadaQb900().size(), 2);
    QCOMPARE(d().getAcaoEmbarcadaQb900().at(0).size(), 2);
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_acoes::errosDeEscrita()
{
    f->dropTable("layout_acao_qb900");
    d().insAcaoEmbarcadaQb900(4, 1, "A", 0, "", "");
    QVERIFY(d().getErro().startsWith("Erro ao inserir dados na tabela layout_acao_qb900.\nDetalhes: "));
    // The action itself was stored before the link failed.
    QCOMPARE(f->contar("acao_embarcada_qb900"), 1);

    d().excluirLayoutAcaoEmbarcadaQb900(1);
    QVERIFY(d().getErro().startsWith("Erro ao excluir dados na tabela acao_qb900.\nDetalhes: "));
    d().limparLayoutAcaoQb900();
    QVERIFY(d().getErro().startsWith("Erro ao excluir dados na tabela layout_acao_qb900.\nDetalhes: "));

    f->dropTable("acao_embarcada_qb900");
    d().insAcaoEmbarcadaQb900(0, 1, "A", 0, "", "");
    // The failed look-up counts as not found, then the insert fails too.
    const QString erro = d().getErro();
    QVERIFY(erro.startsWith("Erro ao obter dados da tabela acao_embarcada_qb900.\nDetalhes: "));
    QVERIFY(erro.contains("Erro ao inserir dados na tabela acao_embarcada_qb900.\nDetalhes: "));
    d().limparAcaoEmbarcadaQb900();
    QVERIFY(d().getErro().startsWith("Não foi possível excluir de acao_embarcada_qb900.\nDetalhes: "));

    f->dropTable("layout_acao_embarcada_qb900");
    d().insLayoutAcaoEmbarcadaQb900(1, "x");
    QVERIFY(d().getErro().startsWith("Erro ao inserir dados na tabela acao_embarcada_qb900.\nDetalhes: "));
}

void tst_dados_acoes::errosDeLeitura()
{
    f->dropTable("layout_acao_embarcada_qb900");
    QVERIFY(d().getLayoutAcaoEmbarcadaQb900().isEmpty());
    QVERIFY(d().getErro().startsWith("Erro ao obter dados da tabela layout_acao_embarcada_qb900.\nDetalhes: "));
    f->dropTable("acao_embarcada_qb900");
    QVERIFY(d().getAcaoEmbarcadaQb900().isEmpty());
    QVERIFY(d().getErro().startsWith("Erro ao obter dados da tabela acao_embarcada_qb900.\nDetalhes: "));
    QVERIFY(d().getLayoutAcaoEmbarcadaDetalheQb900(1).isEmpty());
    QVERIFY(d().getErro().startsWith("Erro ao obter dados da tabela acao_embarcada_qb900.\nDetalhes: "));
}

void tst_dados_acoes::textosComAspas()
{
    const QString t = textoHostil();
    d().insAcaoEmbarcadaQb900(0, 2, "vizinha", 1, "c", "a");
    d().insAcaoEmbarcadaQb900(3, 1, t, 5, t, t);
    d().insAcaoEmbarcadaQb900(3, 1, t, 6, t, t);
    d().insLayoutAcaoEmbarcadaQb900(3, t);
    QCOMPARE(d().getErro(), QString());
    QCOMPARE(d().getAcaoEmbarcadaQb900(1u), QStringList({"1", t, "6", t, t}));
    QCOMPARE(d().getAcaoEmbarcadaQb900(2u), QStringList({"2", "vizinha", "1", "c", "a"}));
    QCOMPARE(d().getLayoutAcaoEmbarcadaQb900(), QList<QStringList>({{"3", t}}));
}

QTEST_GUILESS_MAIN(tst_dados_acoes)
#include "tst_dados_acoes.moc"
