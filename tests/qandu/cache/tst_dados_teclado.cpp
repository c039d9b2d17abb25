// Keypad macros, layouts, current macros, driving-time macro types, keypad messages,
// macro sequences and Wrp8 keyboards in the cache.

#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include "dadosfixture.h"

class tst_dados_teclado : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { silenciarDebug(); }
    void init() { f.reset(new dadosFixture); }
    void cleanup() { f.reset(); }

    void substituirPorId();
    void macroColunas();
    void camposDaMacro();
    void insLayoutKx71Menu_data();
    void insLayoutKx71Menu();
    void remLayoutKx71MacroMenu_data();
    void remLayoutKx71MacroMenu();
    void remocoesSemLinhas();
    void travadoInteiro();
    void tipoMacroTempoDirecao_data();
    void tipoMacroTempoDirecao();
    void limpezas();
    void layoutRegistro();
    void macroInicial();
    void macroAtual();
    void tipoDaMacro();
    void mensagensPorTipo();
    void sequencias();
    void wrp8();
    void wrp8FalhaSoNoResultado();
    void errosDeEscrita();
    void errosDeLeitura_data();
    void errosDeLeitura();
    void textosComAspas();

private:
    dados& d() { return f->cache(); }
    std::unique_ptr<dadosFixture> f;
};

void tst_dados_teclado::substituirPorId()
{
    d().insMacroKx71(7, "a", "c1", "m1", 1, 2, 3);
    d().insMacroKx71(7, "b", "c2", "m2", 0, 4, 5);
    d().insMacroKx71(8, "x", "", "", 0, 0, 0);
    QCOMPARE(f->linhas("select * from macro_teclado_kx71 where mtkxoid = 7"),
             QList<QStringList>({{"7", "b", "c2", "m2", "0", "4", "5"}}));
    QCOMPARE(f->contar("macro_teclado_kx71"), 2);

    d().insLayoutKx71(3, "L1", 1);
    d().insLayoutKx71(3, "L2", 0);
    QCOMPARE(f->linhas("select ltkxoid, ltkxnome, ltkxtravado from layout_teclado_kx71"),
             QList<QStringList>({{"3", "L2", "0"}}));

    d().insMacroKx71Atual(4294967295u, "velha");
    d().insMacroKx71Atual(4294967295u, "nova");
    QCOMPARE(f->linhas("select * from macro_teclado_kx71_atual"), QList<QStringList>({{"4294967295", "nova"}}));

    d().insTipoMacroTempoDirecao("12", "Início");
    d().insTipoMacroTempoDirecao("12", "Fim");
    QCOMPARE(d().getTiposTempoDirecao(), QList<QStringList>({{"12", "Fim"}}));
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_teclado::macroColunas()
{
    d().insMacroKx71(4000000000u, "Entrega", "conteudo", "#M1", 1, 0, 0);
    d().insMacroKx71(9, "", "", "", 0, 31, 77);
    QCOMPARE(d().getMacroKx71(),
             QList<QStringList>({{"4000000000", "Entrega", "conteudo", "#M1", "1", "0"}, {"9", "", "", "", "0", "77"}}));
    // Empty texts are stored as empty texts, never NULL.
    QCOMPARE(f->valor("select count(*) from macro_teclado_kx71 where mtkxnome = '' and mtkxconteudo = ''").toInt(),
             1);
    QCOMPARE(d().getTipoMacroKx71(9), 31);
}

void tst_dados_teclado::camposDaMacro()
{
    d().insMacroKx71(5, "M", "c", "m", 0, 0, 0);
    d().insMacroKx71Campo(5, 300, 2, 40, 1);
    d().insMacroKx71Campo(5, 300, 2, 40, 1);
    d().insMacroKx71Campo(6, 1, 1, 1, 0);
    QCOMPARE(f->valor("select count(distinct dtkxoid) from detalhe_macro_teclado_kx71 where dtkxmtkxoid = 5").toInt(),
             2);

    const dadosMacroKx71 macro = d().getMacroKx71(5);
    QCOMPARE(macro.mtkxoid, 5u);
    QCOMPARE(macro.mtkxnome, QString("M"));
    QCOMPARE(macro.campos.size(), 2);
    QVERIFY(macro.campos.at(0).dtkxoid < macro.campos.at(1).dtkxoid);
    QCOMPARE(macro.campos.at(0).dtkxtipo, uint16_t(300));
    QCOMPARE(macro.campos.at(0).dtkxcoluna, uint16_t(40));
    QCOMPARE(macro.campos.at(0).dtkxobrigatorio, uint8_t(1));

    // A macro not cached is the default one, even when field rows of its id exist.
    const dadosMacroKx71 ausente = d().getMacroKx71(6);
    QCOMPARE(ausente.mtkxoid, 0u);
    QVERIFY(ausente.campos.isEmpty());

    d().remMacroKx71Campos(5);
    QCOMPARE(d().getMacroKx71(5).campos.size(), 0);
    QCOMPARE(f->contar("detalhe_macro_teclado_kx71"), 1);
    QCOMPARE(d().getErro(), QString());
}

// Rows seeded at layout 1, macro 2, position 3 with type 2, then one button stored.
void tst_dados_teclado::insLayoutKx71Menu_data()
{
    QTest::addColumn<bool>("semeado");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("linhas");
    QTest::addColumn<QStringList>("nomes");

    QTest::newRow("nenhuma linha: insere") << false << 2 << 1 << QStringList{"novo"};
    QTest::newRow("mesmo tipo: atualiza todas") << true << 2 << 2 << QStringList{"novo", "novo"};
    QTest::newRow("outro tipo: outra linha") << true << 5 << 3 << QStringList{"a", "b", "novo"};
}

void tst_dados_teclado::insLayoutKx71Menu()
{
    QFETCH(bool, semeado);
    QFETCH(int, tipo);
    QFETCH(int, linhas);
    QFETCH(QStringList, nomes);

    if (semeado) {
        f->exec("insert into layout_macro_kx71 values (1, 2, 'a', 3, 0, 0, 2, 0, 0)");
        f->exec("insert into layout_macro_kx71 values (1, 2, 'b', 3, 0, 0, 2, 0, 0)");
    }
    f->exec("insert into layout_macro_kx71 values (9, 2, 'outro', 3, 0, 0, 2, 0, 0)");

    d().insLayoutKx71Menu(1, 2, "novo", 3, 4000000000u, 65535, static_cast<uint8_t>(tipo), 77, 1);
    QCOMPARE(d().getErro(), QString());
    QCOMPARE(f->valor("select count(*) from layout_macro_kx71 where lttmltkxoid = 1").toInt(), linhas);
    QStringList obtidos;
    for (const QStringList& l : f->linhas("select lttmnome from layout_macro_kx71 where lttmltkxoid = 1 order by rowid"))
        obtidos << l.at(0);
    QCOMPARE(obtidos, nomes);
    QCOMPARE(f->linhas("select * from layout_macro_kx71 where lttmnome = 'novo' limit 1"),
             QList<QStringList>({{"1", "2", "novo", "3", "4000000000", "65535", QString::number(tipo), "77", "1"}}));
    QCOMPARE(f->linhas("select lttmnome from layout_macro_kx71 where lttmltkxoid = 9"),
             QList<QStringList>({{"outro"}}));
}

void tst_dados_teclado::remLayoutKx71MacroMenu_data()
{
    QTest::addColumn<uint>("principal");
    QTest::addColumn<QList<QStringList>>("restantes");

    QTest::newRow("raiz") << 0u << QList<QStringList>({{"1", "9", "4"}, {"2", "5", "1"}});
    QTest::newRow("com macro principal") << 9u << QList<QStringList>({{"2", "5", "1"}});
}

void tst_dados_teclado::remLayoutKx71MacroMenu()
{
    QFETCH(uint, principal);
    QFETCH(QList<QStringList>, restantes);

    f->exec("insert into layout_macro_kx71 (lttmltkxoid, lttmmtkxoid, lttmpos) values (1, 5, 1)");
    f->exec("insert into layout_macro_kx71 (lttmltkxoid, lttmmtkxoid, lttmpos) values (1, 5, 2)");
    f->exec("insert into layout_macro_kx71 (lttmltkxoid, lttmmtkxoid, lttmpos) values (1, 9, 4)");
    f->exec("insert into layout_macro_kx71 (lttmltkxoid, lttmmtkxoid, lttmpos) values (2, 5, 1)");

    QVERIFY(d().remLayoutKx71MacroMenu(1, 5, 4, principal));
    QCOMPARE(f->linhas("select lttmltkxoid, lttmmtkxoid, lttmpos from layout_macro_kx71 order by lttmltkxoid"),
             restantes);
    QCOMPARE(d().getErro(), QString());

    f->dropTable("layout_macro_kx71");
    QVERIFY(!d().remLayoutKx71MacroMenu(1, 5, 4, principal));
    QVERIFY(d().getErro().startsWith("Não foi possível excluir de macro relacionada com o botão.\nDetalhes: "));
}

void tst_dados_teclado::remocoesSemLinhas()
{
    d().remMacroKx71Campos(1);
    d().remLayoutKx71Menus(1);
    QCOMPARE(d().getErro(), QString());

    f->exec("insert into layout_macro_kx71 (lttmltkxoid, lttmmtkxoid, lttmpos) values (1, 5, 1)");
    f->exec("insert into layout_macro_kx71 (lttmltkxoid, lttmmtkxoid, lttmpos) values (2, 5, 1)");
    d().remLayoutKx71Menus(1);
    QCOMPARE(f->linhas("select lttmltkxoid from layout_macro_kx71"), QList<QStringList>({{"2"}}));
}

void tst_dados_teclado::travadoInteiro()
{
    d().insLayoutKx71(1, "L", 1);
    QCOMPARE(f->valor("select typeof(ltkxtravado) from layout_teclado_kx71").toString(), QString("integer"));
    QCOMPARE(f->valor("select ltkxlogin is null from layout_teclado_kx71").toInt(), 1);
    QCOMPARE(d().getLayoutKx71(), QList<QStringList>({{"1", "L", "1"}}));
}

void tst_dados_teclado::tipoMacroTempoDirecao_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("aceito");
    QTest::addColumn<QString>("guardado");

    QTest::newRow("número") << "12" << true << "12";
    QTest::newRow("com brancos") << " 7 " << true << "7";
    QTest::newRow("negativo") << "-3" << true << "-3";
    QTest::newRow("vazio") << "" << false << "";
    QTest::newRow("letras") << "abc" << false << "";
    QTest::newRow("decimal") << "1.5" << false << "";
    QTest::newRow("injeção") << "1 or 1=1" << false << "";
    QTest::newRow("comando") << "1); delete from macro_teclado_kx71; --" << false << "";
}

void tst_dados_teclado::tipoMacroTempoDirecao()
{
    QFETCH(QString, id);
    QFETCH(bool, aceito);
    QFETCH(QString, guardado);

    d().insTipoMacroTempoDirecao("99", "outro");
    d().insTipoMacroTempoDirecao(id, "descrição");
    const QString erro = d().getErro();
    if (aceito) {
        QCOMPARE(erro, QString());
        QCOMPARE(f->linhas("select tmttoid, tmttdescricao from tipo_macro_tempo_direcao where tmttoid <> 99"),
                 QList<QStringList>({{guardado, "descrição"}}));
        QCOMPARE(f->valor("select typeof(tmttoid) from tipo_macro_tempo_direcao where tmttoid <> 99").toString(),
                 QString("integer"));
    } else {
        QVERIFY(erro.startsWith("Erro ao inserir dados na tabela tipo_macro_tempo_direcao.\nDetalhes: "));
        QVERIFY(erro.contains(id));
        QCOMPARE(f->contar("tipo_macro_tempo_direcao"), 1);
    }
}

void tst_dados_teclado::limpezas()
{
    d().insMacroKx71(1, "m", "", "", 0, 0, 0);
    d().insMacroKx71Campo(1, 1, 1, 1, 1);
    d().insLayoutKx71(1, "l", 0);
    d().insLayoutKx71Menu(1, 1, "b", 0, 0, 0, 2, 0, 0);

    d().limparMacroKx71();
    QCOMPARE(f->contar("macro_teclado_kx71") + f->contar("detalhe_macro_teclado_kx71"), 0);
    QCOMPARE(f->contar("layout_teclado_kx71") + f->contar("layout_macro_kx71"), 2);

    d().limparLayoutKx71();
    QCOMPARE(f->contar("layout_teclado_kx71") + f->contar("layout_macro_kx71"), 0);
    QCOMPARE(d().getErro(), QString());

    // The second statement runs after a failed first one.
    d().insLayoutKx71(1, "l", 0);
    f->dropTable("layout_macro_kx71");
    d().limparLayoutKx71();
    QVERIFY(d().getErro().startsWith("Não foi possível excluir de layout_macro_kx71.\nDetalhes: "));
    QCOMPARE(f->contar("layout_teclado_kx71"), 0);
}

void tst_dados_teclado::layoutRegistro()
{
    d().insLayoutKx71(3, "Rota", 1);
    d().insLayoutKx71Menu(3, 20, "b20", 1, 21, 5, 1, 22, 1);
    d().insLayoutKx71Menu(3, 10, "b10p2", 2, 0, 0, 2, 0, 0);
    d().insLayoutKx71Menu(3, 0, "raiz", 0, 0, 0, 2, 0, 0);
    d().insLayoutKx71Menu(3, 10, "b10p1", 1, 0, 0, 2, 0, 0);
    d().insLayoutKx71Menu(4, 10, "outro", 1, 0, 0, 2, 0, 0);

    const dadosLayoutKx71 layout = d().getLayoutKx71(3);
    QCOMPARE(layout.ltkxoid, 3u);
    QCOMPARE(layout.ltkxnome, QString("Rota"));
    QCOMPARE(layout.ltkxtravado, uint8_t(1));
    QStringList nomes;
    for (const dadosLayoutKx71Menu& m : layout.menus)
        nomes << m.lttmnome;
    // No entry of macro 0; sorted by macro id, the two of macro 10 side by side.
    QCOMPARE(nomes.size(), 3);
    QCOMPARE(nomes.last(), QString("b20"));
    QVERIFY(nomes.mid(0, 2).contains("b10p1") && nomes.mid(0, 2).contains("b10p2"));
    const dadosLayoutKx71Menu b20 = layout.menus.last();
    QCOMPARE(b20.lttmmtkxoidprox, 21u);
    QCOMPARE(b20.atalho, uint16_t(5));
    QCOMPARE(b20.tipo, uint8_t(1));
    QCOMPARE(b20.prox_default, 22u);
    QCOMPARE(b20.enviar, uint8_t(1));

    QCOMPARE(d().getLayoutKx71(99).ltkxoid, 0u);
    QVERIFY(d().getLayoutKx71(99).menus.isEmpty());

    const dadosLayoutKx71Menu vazio = d().getLayoutKx71Menu(3, 20, 9);
    QCOMPARE(vazio.lttmltkxoid, 0u);
    QCOMPARE(vazio.lttmpos, uint8_t(0));
    QCOMPARE(vazio.tipo, uint8_t(2));
    QCOMPARE(vazio.lttmnome, QString());
    QCOMPARE(d().getLayoutKx71Menu(3, 20, 1).lttmnome, QString("b20"));
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_teclado::macroInicial()
{
    QCOMPARE(d().getMacroKx71Inicial().mtkxoid, 0u);
    d().insMacroKx71(1, "comum", "", "", 0, 0, 0);
    d().insMacroKx71(2, "inicial", "", "", 1, 0, 0);
    d().insMacroKx71Campo(2, 8, 0, 3, 0);
    const dadosMacroKx71 inicial = d().getMacroKx71Inicial();
    QCOMPARE(inicial.mtkxoid, 2u);
    QCOMPARE(inicial.mtkxnome, QString("inicial"));
    QCOMPARE(inicial.campos.size(), 1);
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_teclado::macroAtual()
{
    QString nome = "antes";
    QVERIFY(!d().getMacroKx71Atual(1, nome));
    QCOMPARE(nome, QString("antes"));
    d().insMacroKx71Atual(1, "Coleta");
    QVERIFY(d().getMacroKx71Atual(1, nome));
    QCOMPARE(nome, QString("Coleta"));
}

void tst_dados_teclado::tipoDaMacro()
{
    QCOMPARE(d().getTipoMacroKx71(1), 0);
    f->exec("insert into macro_teclado_kx71 (mtkxoid, mtkxtmttoid) values (1, NULL)");
    QCOMPARE(d().getTipoMacroKx71(1), 0);
    d().insMacroKx71(2, "m", "", "", 0, 6, 0);
    QCOMPARE(d().getTipoMacroKx71(2), 6);
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_teclado::mensagensPorTipo()
{
    for (int tipo = 0; tipo < 3; ++tipo) {
        d().limparMensagem_teclado(tipo);
        d().insMensagem_teclado(QStringLiteral("b%1").arg(tipo), tipo);
        d().insMensagem_teclado(QStringLiteral("A%1").arg(tipo), tipo);
    }
    // A new Kx71 list replaces only the Kx71 messages.
    d().limparMensagem_teclado(2);
    d().insMensagem_teclado("Chegada", 2);
    QCOMPARE(d().getMensagensTeclado(2), QStringList({"Chegada"}));
    QCOMPARE(d().getMensagensTeclado(0), QStringList({"A0", "b0"}));
    QCOMPARE(d().getMensagensTeclado(-1), QStringList({"A0", "A1", "b0", "b1", "Chegada"}));

    d().limparMensagem_teclado(1);
    QCOMPARE(d().getMensagensTeclado(1), QStringList());
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_teclado::sequencias()
{
    d().insSequenciaMacroKx71(2, "beta");
    d().insSequenciaMacroKx71(1, "Zeta");
    d().insSequenciaMacroKx71(2, "alfa");
    QCOMPARE(f->contar("sequenciamento_macros"), 3);

    const QList<dadosSequenciaMacroKx71> lista = d().getSequenciaMacroKx71();
    QCOMPARE(lista.size(), 3);
    QCOMPARE(lista.at(0).sqmnome, QString("Zeta"));
    QCOMPARE(lista.at(0).sqmoid, 1u);
    QCOMPARE(lista.at(1).sqmnome, QString("alfa"));
    QCOMPARE(lista.at(2).sqmnome, QString("beta"));

    QCOMPARE(d().getSeqnomeBySqmoid(2), QString("beta"));
    QCOMPARE(d().getSeqnomeBySqmoid(3), QString());

    d().limparSequenciaMacroKx71();
    QVERIFY(d().getSequenciaMacroKx71().isEmpty());
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_teclado::wrp8()
{
    QVERIFY(d().inserirLayoutMacroWrp8(1, "Teclado A", "ana"));
    QVERIFY(d().inserirLayoutMacroWrp8(2, "Teclado B", "bia"));
    QVERIFY(d().inserirDetalheMacroWrp8(1, 1, 10, "F1"));
    QVERIFY(d().inserirDetalheMacroWrp8(1, 2, 11, "F2"));
    QVERIFY(d().inserirDetalheMacroWrp8(2, 1, 20, "G1"));

    QCOMPARE(d().getLayoutMacroWrp8(), QList<QStringList>({{"1", "Teclado A"}, {"2", "Teclado B"}}));
    QCOMPARE(d().getDetalheMacroWrp8(1), QList<QStringList>({{"1", "10", "F1"}, {"2", "11", "F2"}}));

    QVERIFY(d().apagarDetalheMacroWrp8(1));
    QVERIFY(d().apagarDetalheMacroWrp8(7));
    QVERIFY(d().getDetalheMacroWrp8(1).isEmpty());
    QCOMPARE(d().getDetalheMacroWrp8(2).size(), 1);

    // A new layout list also drops the keys of every layout.
    QVERIFY(d().apagarLayoutMacroWrp8());
    QCOMPARE(f->contar("macros_Wrp8") + f->contar("macros_detalhe_Wrp8"), 0);
    QCOMPARE(d().getErro(), QString());
}

// The Wrp8 operations answer only through their result; a failed read shows in the log.
void tst_dados_teclado::wrp8FalhaSoNoResultado()
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("debug.log");
    QVERIFY(d().inserirDetalheMacroWrp8(1, 1, 10, "F1"));
    f->dropTable("macros_Wrp8");
    sdebug.iniciaDebug(SDebug::Erros | SDebug::Arquivo, arquivo);
    QVERIFY(!d().apagarLayoutMacroWrp8());
    QCOMPARE(f->contar("macros_detalhe_Wrp8"), 1);
    QVERIFY(!d().inserirLayoutMacroWrp8(1, "x", "y"));
    QVERIFY(d().getLayoutMacroWrp8().isEmpty());
    f->dropTable("macros_detalhe_Wrp8");
    QVERIFY(!d().apagarDetalheMacroWrp8(1));
    QVERIFY(!d().inserirDetalheMacroWrp8(1, 1, 1, "x"));
    QVERIFY(d().getDetalheMacroWrp8(1).isEmpty());
    silenciarDebug();
    QCOMPARE(d().getErro(), QString());

    QFile log(arquivo);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray texto = log.readAll();
    QVERIFY2(texto.contains("getLayoutMacroWrp8") && texto.contains("getDetalheMacroWrp8"), texto.constData());
}

void tst_dados_teclado::errosDeEscrita()
{
    f->dropTable("macro_teclado_kx71");
    d().insMacroKx71(1, "m", "", "", 0, 0, 0);
    const QString mensagem = "Erro ao inserir dados na tabela macro_teclado_kx71.\nDetalhes: ";
    // Delete and insert both fail: two messages, each with the driver's text.
    const QString erro = d().getErro();
    QVERIFY(erro.startsWith(mensagem));
    QCOMPARE(erro.count(mensagem), 2);
    QVERIFY(erro.contains("no such table"));

    f->dropTable("macro_teclado_kx71_atual");
    d().insMacroKx71Atual(1, "x");
    const QString erroAtual = d().getErro();
    QVERIFY(erroAtual.startsWith("Erro ao inserir/apagar dados na tabela macro_teclado_kx71_atual.\nDetalhes: "));
    QVERIFY(erroAtual.contains("Erro ao inserir dados na tabela macro_teclado_kx71_atual.\nDetalhes: "));

    f->dropTable("detalhe_macro_teclado_kx71");
    d().insMacroKx71Campo(1, 1, 1, 1, 1);
    QVERIFY(d().getErro().startsWith("Erro ao inserir dados na tabela detalhe_macro_teclado_kx71.\nDetalhes: "));

    f->dropTable("mensagem_teclado");
    d().limparMensagem_teclado(0);
    d().insMensagem_teclado("x", 0);
    QCOMPARE(d().getErro().count("mensagem_teclado.\nDetalhes: "), 2);

    f->dropTable("sequenciamento_macros");
    d().insSequenciaMacroKx71(1, "x");
    QVERIFY(d().getErro().startsWith("Erro ao inserir dados na tabela sequenciamento_macros.\nDetalhes: "));
}

void tst_dados_teclado::errosDeLeitura_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<int>("leitor");
    QTest::addColumn<QString>("mensagem");

    QTest::newRow("getMacroKx71()") << "macro_teclado_kx71" << 0
                                    << "Erro ao obter dados da tabela macro_teclado_kx71.\nDetalhes: ";
    QTest::newRow("getLayoutKx71()") << "layout_teclado_kx71" << 1
                                     << "Erro ao obter dados da tabela layout_teclado_kx71.\nDetalhes: ";
    QTest::newRow("getSequenciaMacroKx71") << "sequenciamento_macros" << 2
                                           << "Erro ao obter dados da tabela sequenciamento_macros.\nDetalhes: ";
    QTest::newRow("getSeqnomeBySqmoid") << "sequenciamento_macros" << 3
                                        << "Erro ao obter dados da tabela sequenciamento_macros.\nDetalhes: ";
    QTest::newRow("getMacroKx71(id)") << "macro_teclado_kx71" << 4
                                      << "Erro ao obter dados da tabela macro_teclado_kx71.\nDetalhes: ";
    QTest::newRow("getLayoutKx71Menu") << "layout_macro_kx71" << 5
                                       << "Erro ao obter dados da tabela layout_macro_kx71.\nDetalhes: ";
    QTest::newRow("getMacroKx71Atual") << "macro_teclado_kx71_atual" << 6
                                       << "Erro ao obter dados da tabela macro_teclado_kx71_atual.\nDetalhes: ";
    QTest::newRow("getTipoMacroKx71") << "macro_teclado_kx71" << 7
                                      << "Erro ao obter mtkxtmttoid da tabela macro_teclado_kx71.\nDetalhes: ";
    QTest::newRow("getTiposTempoDirecao") << "tipo_macro_tempo_direcao" << 8
                                          << "Erro ao obter dados da tabela tipo_macro_tempo_direcao.\nDetalhes: ";
    QTest::newRow("getMensagensTeclado") << "mensagem_teclado" << 9
                                         << "Erro ao obter dados da tabela mensagem_teclado.\nDetalhes: ";
}

void tst_dados_teclado::errosDeLeitura()
{
    QFETCH(QString, tabela);
    QFETCH(int, leitor);
    QFETCH(QString, mensagem);

    f->dropTable(tabela);
    QString nome;
    switch (leitor) {
    case 0: QVERIFY(d().getMacroKx71().isEmpty()); break;
    case 1: QVERIFY(d().getLayoutKx71().isEmpty()); break;
    case 2: QVERIFY(d().getSequenciaMacroKx71().isEmpty()); break;
    case 3: QCOMPARE(d().getSeqnomeBySqmoid(1), QString()); break;
    case 4: QCOMPARE(d().getMacroKx71(1u).mtkxoid, 0u); break;
    case 5: QCOMPARE(d().getLayoutKx71Menu(1, 1, 1).tipo, uint8_t(2)); break;
    case 6: QVERIFY(!d().getMacroKx71Atual(1, nome)); break;
    case 7: QCOMPARE(d().getTipoMacroKx71(1), 0); break;
    case 8: QVERIFY(d().getTiposTempoDirecao().isEmpty()); break;
    case 9: QVERIFY(d().getMensagensTeclado(-1).isEmpty()); break;
    }
    const QString erro = d().getErro();
    QVERIFY2(erro.startsWith(mensagem), qPrintable(erro));
    QVERIFY(erro.size() > mensagem.size());
}

void tst_dados_teclado::textosComAspas()
{
    const QString t = textoHostil();
    d().insMacroKx71(2, "vizinha", "c", "m", 0, 0, 0);
    d().insMacroKx71(1, t, t, t, 0, 0, 0);
    d().insLayoutKx71(1, t, 0);
    d().insLayoutKx71Menu(1, 1, t, 1, 0, 0, 2, 0, 0);
    d().insMacroKx71Atual(1, t);
    d().insTipoMacroTempoDirecao("1", t);
    d().insMensagem_teclado(t, 2);
    d().insSequenciaMacroKx71(1, t);
    QVERIFY(d().inserirLayoutMacroWrp8(1, t, t));
    QVERIFY(d().inserirDetalheMacroWrp8(1, 1, 1, t));
    QCOMPARE(d().getErro(), QString());

    const dadosMacroKx71 macro = d().getMacroKx71(1);
    QCOMPARE(macro.mtkxnome, t);
    QCOMPARE(macro.mtkxconteudo, t);
    QCOMPARE(macro.mtkxmacro, t);
    QCOMPARE(d().getMacroKx71(2).mtkxnome, QString("vizinha"));
    QCOMPARE(d().getLayoutKx71(1).ltkxnome, t);
    QCOMPARE(d().getLayoutKx71Menu(1, 1, 1).lttmnome, t);
    QString atual;
    QVERIFY(d().getMacroKx71Atual(1, atual));
    QCOMPARE(atual, t);
    QCOMPARE(d().getTiposTempoDirecao().at(0).at(1), t);
    QCOMPARE(d().getMensagensTeclado(2), QStringList({t}));
    QCOMPARE(d().getSeqnomeBySqmoid(1), t);
    QCOMPARE(d().getLayoutMacroWrp8().at(0).at(1), t);
    QCOMPARE(f->valor("select lwrloglogin from macros_Wrp8").toString(), t);
    QCOMPARE(d().getDetalheMacroWrp8(1).at(0).at(2), t);
    QCOMPARE(d().getMacroKx71().size(), 2);
    // Tables the text names are untouched.
    QVERIFY(d().getDb().tables().contains("login"));
}

QTEST_GUILESS_MAIN(tst_dados_teclado)
#include "tst_dados_teclado.moc"
