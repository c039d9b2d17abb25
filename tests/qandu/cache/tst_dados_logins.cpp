// Operator logins, their vehicles, the managing company's vehicles, reports, command
// groups and generic embedded actions in the cache.

#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include <limits>

#include "dadosfixture.h"

namespace {

const uint64_t bitAlto = uint64_t(1) << 63;
const uint64_t todos = ~uint64_t(0);

} // namespace

class tst_dados_logins : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { silenciarDebug(); }
    void init() { f.reset(new dadosFixture); }
    void cleanup() { f.reset(); }

    void mascaras_data();
    void mascaras();
    void loginRepetidoEOrdem();
    void atualizarEExcluir();
    void tabelasIndependentes();
    void textosVaziosNaoNulos();
    void veiculosDoLogin_data();
    void veiculosDoLogin();
    void veiculosDoLoginComoOBanco_data();
    void veiculosDoLoginComoOBanco();
    void veiculosSemCadastro_data();
    void veiculosSemCadastro();
    void relatorios();
    void gruposEAcoes();
    void grupoComandoUltimo();
    void errosDeEscrita_data();
    void errosDeEscrita();
    void errosDeLeitura();
    void senhaForaDoDebug();
    void textosComAspas();

private:
    dados& d() { return f->cache(); }
    std::unique_ptr<dadosFixture> f;
};

void tst_dados_logins::mascaras_data()
{
    QTest::addColumn<quint64>("visualizacao");
    QTest::addColumn<quint64>("comando");
    QTest::addColumn<quint64>("especial");

    QTest::newRow("zero, alto, todos") << quint64(0) << quint64(bitAlto) << quint64(todos);
    QTest::newRow("todos, zero, alto") << quint64(todos) << quint64(0) << quint64(bitAlto);
    QTest::newRow("alto, todos, zero") << quint64(bitAlto) << quint64(todos) << quint64(0);
    QTest::newRow("um e todos menos um") << quint64(1) << quint64(todos - 1) << quint64(bitAlto + 1);
}

void tst_dados_logins::mascaras()
{
    QFETCH(quint64, visualizacao);
    QFETCH(quint64, comando);
    QFETCH(quint64, especial);
    const QStringList textos = {QString::number(visualizacao), QString::number(comando), QString::number(especial)};

    d().insLogin(dadosLogin(4294967295u, "ana", "Ana", "ana@x", "s3nha", visualizacao, comando, especial));
    QCOMPARE(d().getErro(), QString());
    QCOMPARE(f->linhas("select logpermissao_visualizacao, logpermissao_comando, logpermissao_especial from login"),
             QList<QStringList>({textos}));
    QCOMPARE(d().getLogins().at(1).mid(5), textos);
    QCOMPARE(d().getLogins().at(1).at(0), QString("4294967295"));

    dadosLogin lido = d().getLogin(4294967295u);
    QCOMPARE(lido.logoid, 4294967295u);
    QCOMPARE(lido.logpermissao_visualizacao, uint64_t(visualizacao));
    QCOMPARE(lido.logpermissao_comando, uint64_t(comando));
    QCOMPARE(lido.logpermissao_especial, uint64_t(especial));
    QCOMPARE(lido.logsenha, QString("s3nha"));

    // The update writes the masks the other way round.
    d().atuLogin(4294967295u, "Ana", "ana@x", "s3nha", especial, visualizacao, comando);
    lido = d().getLogin(4294967295u);
    QCOMPARE(lido.logpermissao_visualizacao, uint64_t(especial));
    QCOMPARE(lido.logpermissao_comando, uint64_t(visualizacao));
    QCOMPARE(lido.logpermissao_especial, uint64_t(comando));
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_logins::loginRepetidoEOrdem()
{
    QCOMPARE(d().getLogins(), QList<QStringList>({{"logoid", "loglogin", "lognome", "logemail", "logsenha",
                                                   "logpermissao_visualizacao", "logpermissao_comando",
                                                   "logpermissao_especial"}}));
    d().insLogin(dadosLogin(3, QString::fromUtf8("Álvaro"), "", "", "", 0, 0, 0));
    d().insLogin(dadosLogin(2, "Bruno", "", "", "", 0, 0, 0));
    d().insLogin(dadosLogin(1, "ana", "", "", "", 0, 0, 0));
    d().insLogin(dadosLogin(1, "ana", "", "", "", 0, 0, 0));

    const QList<QStringList> logins = d().getLogins();
    QStringList nomes;
    for (const QStringList& l : logins.mid(1))
        nomes << l.at(1);
    QCOMPARE(nomes, QStringList({"ana", "ana", "Bruno", QString::fromUtf8("Álvaro")}));
    QCOMPARE(logins.at(1).size(), 8);
}

void tst_dados_logins::atualizarEExcluir()
{
    d().insLogin(dadosLogin(1, "ana", "Ana", "a@x", "velha", 1, 2, 3));
    d().insLogin(dadosLogin(2, "bia", "Bia", "b@x", "dela", 4, 5, 6));

    d().atuLogin(1, "Ana Maria", "", "nova", 7, 8, 9);
    QCOMPARE(f->linhas("select * from login where logoid = 1"),
             QList<QStringList>({{"1", "ana", "Ana Maria", "", "nova", "7", "8", "9"}}));
    QCOMPARE(f->linhas("select * from login where logoid = 2"),
             QList<QStringList>({{"2", "bia", "Bia", "b@x", "dela", "4", "5", "6"}}));

    d().atuLogin(99, "x", "x", "x", 0, 0, 0);
    d().remLogin(99);
    QCOMPARE(f->contar("login"), 2);

    d().remLogin(1);
    QCOMPARE(f->linhas("select logoid from login"), QList<QStringList>({{"2"}}));
    QCOMPARE(d().getLogin(1).logoid, 0u);
    QCOMPARE(d().getLogin(1).logpermissao_especial, uint64_t(0));
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_logins::tabelasIndependentes()
{
    d().insLogin(dadosLogin(1, "ana", "", "", "", 0, 0, 0));
    d().insLogin_veiculo(1, 10);
    d().insLogin_veiculo(1, 4294967295u);
    d().insLogin_veiculo(2, 11);

    d().remLogin(1);
    QCOMPARE(d().getLogin_veiculo(1), QStringList({"10", "4294967295"}));

    d().insLogin(dadosLogin(1, "ana", "", "", "", 0, 0, 0));
    d().limparLogins();
    QCOMPARE(f->contar("login_veiculo"), 3);

    d().insLogin(dadosLogin(1, "ana", "", "", "", 0, 0, 0));
    d().remLogin_veiculo(1);
    QCOMPARE(d().getLogin_veiculo(1), QStringList());
    QCOMPARE(d().getLogin_veiculo(2), QStringList({"11"}));
    d().limparLogin_veiculo();
    QCOMPARE(f->contar("login_veiculo"), 0);
    QCOMPARE(f->contar("login"), 1);
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_logins::textosVaziosNaoNulos()
{
    d().insLogin(dadosLogin(1, QString(), QString(), QString(), QString(), 0, 0, 0));
    d().insGrupoComando(1, QString(), QString());
    d().insAcaoEmbarcada(1, QString(), QString());
    d().insVeiculoGerenciadora(1, QString(), QString());
    d().insRelatorio(1, QString(), QString(), QString(), 0, 0, 0, QString(), 0);
    QCOMPARE(f->valor("select count(*) from login where loglogin = '' and lognome = '' and logemail = '' "
                      "and logsenha = ''").toInt(), 1);
    QCOMPARE(f->valor("select count(*) from grupo_comando where grconome = '' and grcoconfiguracao = ''").toInt(), 1);
    QCOMPARE(f->valor("select count(*) from acao_embarcada where acemnome = '' and acemlogin = ''").toInt(), 1);
    QCOMPARE(f->valor("select count(*) from veiculo_gerenciadora where veigplaca = ''").toInt(), 1);
    QCOMPARE(f->valor("select count(*) from relatorio where relnome = '' and reldispositivos = ''").toInt(), 1);
}

void tst_dados_logins::veiculosDoLogin_data()
{
    QTest::addColumn<QList<uint>>("associados");
    QTest::addColumn<QStringList>("fora");
    QTest::addColumn<QStringList>("dentro");

    // Vehicles: 1 "abc" of "Zeca", 2 "ABC" of "zeca", 3 "XYZ" of "Ana".
    QTest::newRow("nenhum") << QList<uint>() << QStringList({"3", "2", "1"}) << QStringList();
    QTest::newRow("um") << QList<uint>({1}) << QStringList({"3", "2"}) << QStringList({"1"});
    QTest::newRow("repetido") << QList<uint>({2, 2}) << QStringList({"3", "1"}) << QStringList({"2", "2"});
    QTest::newRow("fora do cadastro") << QList<uint>({99}) << QStringList({"3", "2", "1"}) << QStringList();
}

void tst_dados_logins::veiculosDoLogin()
{
    QFETCH(QList<uint>, associados);
    QFETCH(QStringList, fora);
    QFETCH(QStringList, dentro);

    d().insVeiculoGerenciadora(1, "abc", "Zeca");
    d().insVeiculoGerenciadora(2, "ABC", "zeca");
    d().insVeiculoGerenciadora(3, "XYZ", "Ana");
    for (uint veioid : associados)
        d().insLogin_veiculo(7, veioid);
    d().insLogin_veiculo(8, 3);

    QStringList obtidosFora;
    for (const QStringList& l : d().getLoginVeiculosFora(7))
        obtidosFora << l.at(0);
    QStringList obtidosDentro;
    for (const QStringList& l : d().getLoginVeiculosDentro(7))
        obtidosDentro << l.at(0);
    QCOMPARE(obtidosFora, fora);
    QCOMPARE(obtidosDentro, dentro);
    QCOMPARE(d().getLoginVeiculosFora(8).first(), QStringList({"2", "zeca", "ABC"}));
    QCOMPARE(d().getErro(), QString());

    d().limparVeiculoGerenciadora();
    QVERIFY(d().getLoginVeiculosFora(7).isEmpty());
}

namespace {

using Veiculos = QList<QVariantList>;   // veigoid, veigplaca, veigclinome
using Ids = QVariantList;               // logvveioid of login 7

// Rows as the fixture shows them (NULL as "<null>").
QList<QStringList> comoFixture(const QList<QStringList>& linhas)
{
    QList<QStringList> r;
    for (QStringList l : linhas) {
        for (QString& t : l)
            if (t.isNull())
                t = QStringLiteral("<null>");
        r << l;
    }
    return r;
}

} // namespace

void tst_dados_logins::veiculosDoLoginComoOBanco_data()
{
    QTest::addColumn<Veiculos>("veiculos");
    QTest::addColumn<Ids>("associados");

    const QVariant nulo{QVariant::LongLong};
    const QVariant textoNulo{QVariant::String};
    QTest::newRow("acentos, caixa e vazios")
        << Veiculos{{1, "abc", "Zeca"}, {2, "ABC", "zeca"}, {3, "XYZ", "Ana"}, {4, "b", QString::fromUtf8("ána")},
                    {5, "a", QString::fromUtf8("Ána")}, {6, "a", "ANA"}, {7, "", "ana"}, {8, "Z", ""},
                    {9, "z", QString::fromUtf8("é")}, {10, "y", QString::fromUtf8("É")}, {11, "x", "_x"},
                    {12, "x", "[x"}, {13, "x", "~"}, {14, "1", "0"}, {15, "b", "a b"}, {16, "B", "A"}}
        << Ids{2, 4, 6, 8, 10, 12, 16};
    QTest::newRow("fora do plano básico")
        << Veiculos{{1, QStringLiteral("\U0001D538"), QStringLiteral("\U0001D538x")},
                    {2, QStringLiteral("\uFFFD"), QStringLiteral("\uFFFDx")},
                    {3, QStringLiteral("\uE000"), QStringLiteral("\uE000x")},
                    {4, QStringLiteral("\uD7FB"), QStringLiteral("\uD7FBx")},
                    {5, QStringLiteral("\U0001D538"), QStringLiteral("\uFFFDx")},
                    {6, QStringLiteral("\uFFFD"), QStringLiteral("\U0001D538x")}, {7, "z", "z"}}
        << Ids{5, 6, 7};
    // Rows that tie keep the order the table (or the login's rows) gives them.
    QTest::newRow("empates")
        << Veiculos{{30, "P", "ana"}, {10, "P", "ANA"}, {20, "P", "Ana"}, {40, "P", "ana"}, {50, "p", "ana"},
                    {60, "P", "anA"}, {70, "Q", "ana"}}
        << Ids{40, 10, 30, 20, 10};
    QTest::newRow("repetidos e sem cadastro")
        << Veiculos{{5, "B", "x"}, {5, "A", "x"}, {6, "C", "x"}, {5, "A", "x"}} << Ids{5, 99, 5, 6};
    QTest::newRow("nulos")
        << Veiculos{{nulo, "n", "nulo"}, {1, textoNulo, "a"}, {2, "p", textoNulo}, {3, textoNulo, textoNulo},
                    {4, "", ""}}
        << Ids{1, 2, 4, 99};
    QTest::newRow("id nulo no login") << Veiculos{{1, "a", "a"}, {2, "b", "b"}, {nulo, "c", "c"}}
                                      << Ids{1, nulo};
    QTest::newRow("login sem veículos") << Veiculos{{1, "a", "a"}, {nulo, "c", "c"}} << Ids{};
    QTest::newRow("ids nos extremos")
        << Veiculos{{0, "a", "a"}, {4294967295u, "b", "a"}, {qlonglong(-5), "c", "a"},
                    {std::numeric_limits<qlonglong>::max(), "d", "a"}, {std::numeric_limits<qlonglong>::min(), "e", "a"}}
        << Ids{0, std::numeric_limits<qlonglong>::min()};

    // Many customers and plates drawn with a fixed seed: repeated names in several cases,
    // repeated plates, repeated ids and repeated associations.
    const QStringList nomes = {"Ana", "ana", "ANA", QString::fromUtf8("Ávila"), QString::fromUtf8("ávila"), "Bruno",
                               "bruno s.a.", "Bruno S.A.", "Zeca", "zeca", "", QStringLiteral("\U0001D538"),
                               QStringLiteral("\uFFFD"), "Cliente 1", "Cliente 10", "cliente 2"};
    quint32 semente = 12345;
    const auto sortear = [&semente](int n) {
        semente = semente * 1103515245u + 12345u;
        return int((semente >> 16) % quint32(n));
    };
    Veiculos muitos;
    Ids associados;
    for (int i = 0; i < 400; ++i)
        muitos << QVariantList{1000 + sortear(350), QStringLiteral("P%1").arg(sortear(40)),
                               nomes.at(sortear(nomes.size()))};
    for (int i = 0; i < 250; ++i)
        associados << 1000 + sortear(380);
    QTest::newRow("sorteados") << muitos << associados;
}

void tst_dados_logins::veiculosDoLoginComoOBanco()
{
    QFETCH(Veiculos, veiculos);
    QFETCH(Ids, associados);

    for (const QVariantList& v : veiculos)
        f->exec("insert into veiculo_gerenciadora (veigoid, veigplaca, veigclinome) values (?, ?, ?)",
                {v.at(0), v.at(1), v.at(2)});
    for (const QVariant& id : associados)
        f->exec("insert into login_veiculo (logvlogoid, logvveioid) values (7, ?)", {id});
    // Another login's rows change nothing.
    f->exec("insert into login_veiculo (logvlogoid, logvveioid) values (8, ?)", {veiculos.first().at(0)});

    const QList<QStringList> fora = f->linhas(
        "select veigoid, veigclinome, veigplaca from veiculo_gerenciadora where veigoid not in "
        "(select logvveioid from login_veiculo where logvlogoid = 7 ) order by upper(veigclinome), veigplaca");
    const QList<QStringList> dentro =
        f->linhas("select veigoid, veigclinome, veigplaca from login_veiculo, veiculo_gerenciadora "
                  "where logvveioid = veigoid and logvlogoid = 7 order by upper(veigclinome), veigplaca");
    QCOMPARE(comoFixture(d().getLoginVeiculosFora(7)), fora);
    QCOMPARE(comoFixture(d().getLoginVeiculosDentro(7)), dentro);
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_logins::veiculosSemCadastro_data()
{
    QTest::addColumn<Ids>("associados");

    QTest::newRow("sem linhas do login") << Ids{};
    QTest::newRow("com linhas") << Ids{1, 2};
    QTest::newRow("com id nulo") << Ids{1, QVariant(QVariant::LongLong)};
}

// Without the vehicle table both readers fail, whatever the login's rows.
void tst_dados_logins::veiculosSemCadastro()
{
    QFETCH(Ids, associados);

    for (const QVariant& id : associados)
        f->exec("insert into login_veiculo (logvlogoid, logvveioid) values (7, ?)", {id});
    f->dropTable("veiculo_gerenciadora");
    QVERIFY(d().getLoginVeiculosFora(7).isEmpty());
    QString erro = d().getErro();
    QVERIFY2(erro.startsWith("Erro ao obter dados na consulta login_veiculo.\nDetalhes: "), qPrintable(erro));
    QVERIFY(erro.contains("no such table"));
    QVERIFY(d().getLoginVeiculosDentro(7).isEmpty());
    erro = d().getErro();
    QVERIFY2(erro.startsWith("Erro ao obter dados na consulta login_veiculos.\nDetalhes: "), qPrintable(erro));
    QVERIFY(erro.contains("no such table"));
}

void tst_dados_logins::relatorios()
{
    d().insRelatorio(4294967295u, "Posições", "p1;p2", "rel.png", 255, 4294967295u, 65535, "D", -1);
    d().insRelatorio(2, "Outro", "", "", 0, 1, 0, "", 2147483647);
    QCOMPARE(f->valor("select equipamento from relatorio where reloid = 4294967295").toLongLong(), -1LL);

    const QList<QStringList> lista = d().getRelatorios();
    QCOMPARE(lista.size(), 2);
    QCOMPARE(lista.at(0),
             QStringList({"4294967295", "Posições", "p1;p2", "rel.png", "255", "4294967295", "65535", "D"}));
    QCOMPARE(lista.at(1).size(), 8);
    QCOMPARE(d().getRelatorio(2), QStringList({"2", "Outro", "", "", "0", "1", "0", ""}));
    QCOMPARE(d().getRelatorio(3), QStringList());
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_logins::gruposEAcoes()
{
    d().insGrupoComando(5, "Bloqueios", "{\"a\":1}");
    d().insGrupoComando(6, "Sirenes", "cfg");
    d().insAcaoEmbarcada(8, "Aviso", "ana");
    QCOMPARE(d().getGrupoComando(), QList<QStringList>({{"5", "Bloqueios", "{\"a\":1}"}, {"6", "Sirenes", "cfg"}}));
    QCOMPARE(d().getGrupoComando(6u), QStringList({"6", "Sirenes", "cfg"}));
    QCOMPARE(d().getAcaoEmbarcada(), QList<QStringList>({{"8", "Aviso", "ana"}}));
    QCOMPARE(d().getAcaoEmbarcada(8u), QStringList({"8", "Aviso", "ana"}));

    // Ids no longer cached read as placeholders.
    QCOMPARE(d().getGrupoComando(7u), QStringList({"7", "[excluído]", ""}));
    QCOMPARE(d().getAcaoEmbarcada(9u), QStringList({"9", "[excluído]", "[login]"}));

    // One group by its id; a missing id changes nothing.
    d().insGrupoComando(4000000000u, "Portas", "p");
    d().remGrupoComando(7);
    d().remGrupoComando(5);
    QCOMPARE(d().getGrupoComando(),
             QList<QStringList>({{"6", "Sirenes", "cfg"}, {"4000000000", "Portas", "p"}}));
    d().remGrupoComando(4000000000u);
    QCOMPARE(d().getGrupoComando(), QList<QStringList>({{"6", "Sirenes", "cfg"}}));
    QCOMPARE(d().getAcaoEmbarcada(), QList<QStringList>({{"8", "Aviso", "ana"}}));

    d().limparGrupoComando();
    d().limparAcaoEmbarcada();
    QVERIFY(d().getGrupoComando().isEmpty());
    QVERIFY(d().getAcaoEmbarcada().isEmpty());
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_logins::grupoComandoUltimo()
{
    QCOMPARE(d().getGrupoComandoUltimo(), 0u);
    d().insGrupoComando(41, "a", "");
    QCOMPARE(d().getGrupoComandoUltimo(), 0u);
    QCOMPARE(d().getErro(), QString());
    f->dropTable("grupo_comando");
    QCOMPARE(d().getGrupoComandoUltimo(), 0u);
    QVERIFY(d().getErro().startsWith("Erro ao obter dados da tabela grupo_comando.\nDetalhes: "));
}

void tst_dados_logins::errosDeEscrita_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<int>("escritor");
    QTest::addColumn<QString>("mensagem");

    QTest::newRow("insLogin") << "login" << 0 << "Erro ao inserir dados na tabela login.\nDetalhes: ";
    QTest::newRow("insLogin_veiculo") << "login_veiculo" << 1
                                      << "Erro ao inserir dados na tabela login_veiculo.\nDetalhes: ";
    QTest::newRow("insRelatorio") << "relatorio" << 2 << "Erro ao inserir dados na tabela relatorio.\nDetalhes: ";
    QTest::newRow("insGrupoComando") << "grupo_comando" << 3
                                     << "Erro ao inserir dados na tabela grupo_comando.\nDetalhes: ";
    QTest::newRow("insAcaoEmbarcada") << "acao_embarcada" << 4
                                      << "Erro ao inserir dados na tabela acao_embarcada.\nDetalhes: ";
    QTest::newRow("insVeiculoGerenciadora") << "veiculo_gerenciadora" << 5
                                            << "Erro ao inserir dados na tabela veiculo_gerenciadora.\nDetalhes: ";
    QTest::newRow("atuLogin") << "login" << 6 << "Não foi possível atualizar o login em memória.\nDetalhes: ";
    QTest::newRow("remLogin") << "login" << 7 << "Não foi possível excluir o login.\nDetalhes: ";
    QTest::newRow("remLogin_veiculo") << "login_veiculo" << 8 << "Não foi possível excluir de login_veiculo.\nDetalhes: ";
    QTest::newRow("limparLogins") << "login" << 9 << "Erro ao limpar a tabela login.\nDetalhes: ";
    QTest::newRow("limparLogin_veiculo") << "login_veiculo" << 10 << "Erro ao limpar a tabela login_veiculo.\nDetalhes: ";
    QTest::newRow("limparGrupoComando") << "grupo_comando" << 11 << "Erro ao limpar a tabela grupo_comando.\nDetalhes: ";
    QTest::newRow("limparAcaoEmbarcada") << "acao_embarcada" << 12
                                         << "Erro ao limpar a tabela acao_embarcada.\nDetalhes: ";
    QTest::newRow("limparVeiculoGerenciadora") << "veiculo_gerenciadora" << 13
                                               << "Erro ao limpar a tabela veiculo_gerenciadora.\nDetalhes: ";
    QTest::newRow("remGrupoComando") << "grupo_comando" << 14
                                     << "Não foi possível excluir o grupo_comando.\nDetalhes: ";
}

void tst_dados_logins::errosDeEscrita()
{
    QFETCH(QString, tabela);
    QFETCH(int, escritor);
    QFETCH(QString, mensagem);

    f->dropTable(tabela);
    switch (escritor) {
    case 0: d().insLogin(dadosLogin()); break;
    case 1: d().insLogin_veiculo(1, 1); break;
    case 2: d().insRelatorio(1, "", "", "", 0, 0, 0, "", 0); break;
    case 3: d().insGrupoComando(1, "", ""); break;
    case 4: d().insAcaoEmbarcada(1, "", ""); break;
    case 5: d().insVeiculoGerenciadora(1, "", ""); break;
    case 6: d().atuLogin(1, "", "", "", 0, 0, 0); break;
    case 7: d().remLogin(1); break;
    case 8: d().remLogin_veiculo(1); break;
    case 9: d().limparLogins(); break;
    case 10: d().limparLogin_veiculo(); break;
    case 11: d().limparGrupoComando(); break;
    case 12: d().limparAcaoEmbarcada(); break;
    case 13: d().limparVeiculoGerenciadora(); break;
    case 14: d().remGrupoComando(1); break;
    }
    const QString erro = d().getErro();
    QVERIFY2(erro.startsWith(mensagem), qPrintable(erro));
    QVERIFY(erro.contains("no such table"));
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_logins::errosDeLeitura()
{
    f->dropTable("login");
    QCOMPARE(d().getLogins().size(), 1);
    QVERIFY(d().getErro().startsWith("Erro ao obter dados da tabela logins.\nDetalhes: "));
    QCOMPARE(d().getLogin(1).logoid, 0u);
    QVERIFY(d().getErro().startsWith("Erro ao obter dados da tabela login.\nDetalhes: "));

    f->dropTable("login_veiculo");
    QVERIFY(d().getLoginVeiculosFora(1).isEmpty());
    QVERIFY(d().getLoginVeiculosDentro(1).isEmpty());
    // Two failures before the text is taken: both messages, in order.
    const QString dois = d().getErro();
    QVERIFY(dois.startsWith("Erro ao obter dados na consulta login_veiculo.\nDetalhes: "));
    QVERIFY(dois.contains("Erro ao obter dados na consulta login_veiculos.\nDetalhes: "));
    QVERIFY(d().getLogin_veiculo(1).isEmpty());
    QVERIFY(d().getErro().startsWith("Erro ao obter dados da tabela login_veiculo.\nDetalhes: "));

    f->dropTable("relatorio");
    f->dropTable("grupo_comando");
    f->dropTable("acao_embarcada");
    QVERIFY(d().getRelatorios().isEmpty());
    QVERIFY(d().getErro().startsWith("Erro ao obter dados da tabela relatorio.\nDetalhes: "));
    QVERIFY(d().getRelatorio(1).isEmpty());
    QVERIFY(d().getErro().startsWith("Erro ao obter dados da tabela relatorio.\nDetalhes: "));
    QVERIFY(d().getGrupoComando().isEmpty());
    QVERIFY(d().getErro().startsWith("Erro ao obter dados da tabela grupo_comando.\nDetalhes: "));
    QCOMPARE(d().getGrupoComando(3u), QStringList({"3", "[excluído]", ""}));
    QVERIFY(d().getErro().startsWith("Erro ao obter dados da tabela grupo_comando.\nDetalhes: "));
    QVERIFY(d().getAcaoEmbarcada().isEmpty());
    QVERIFY(d().getErro().startsWith("Erro ao obter dados da tabela acao_embarcada.\nDetalhes: "));
    QCOMPARE(d().getAcaoEmbarcada(3u), QStringList({"3", "[excluído]", "[login]"}));
    QVERIFY(d().getErro().startsWith("Erro ao obter dados da tabela acao_embarcada.\nDetalhes: "));
}

// Passwords stay in the cache as received but never reach the debug log, not even
// when a statement fails and the whole error text is logged.
void tst_dados_logins::senhaForaDoDebug()
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("debug.log");
    sdebug.iniciaDebug(0x1F | SDebug::Arquivo, arquivo);

    const QString senha = QStringLiteral("Segredo'Quebra\"Tudo#9");
    d().insLogin(dadosLogin(1, "ana", "Ana", "a@x", senha, 1, 2, 3));
    d().atuLogin(1, "Ana", "a@x", senha, 1, 2, 3);
    QCOMPARE(d().getLogin(1).logsenha, senha);
    QCOMPARE(d().getLogins().at(1).at(4), senha);
    f->dropTable("login");
    d().insLogin(dadosLogin(2, "bia", "Bia", "b@x", senha, 0, 0, 0));
    d().atuLogin(1, "Ana", "a@x", senha, 1, 2, 3);
    d().getLogins();
    const QString erro = d().getErro();
    silenciarDebug();

    QFile log(arquivo);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray texto = log.readAll();
    QVERIFY2(texto.contains("erro="), texto.constData());
    QVERIFY(!texto.contains(senha.toLatin1()));
    QVERIFY(!texto.contains("Segredo"));
    QVERIFY(!erro.contains("Segredo"));
}

void tst_dados_logins::textosComAspas()
{
    const QString t = textoHostil();
    d().insLogin(dadosLogin(2, "vizinho", "V", "v@x", "pw", 0, 0, 0));
    d().insLogin(dadosLogin(1, t, t, t, t, 0, 0, 0));
    d().atuLogin(1, t, t, t, 0, 0, 0);
    d().insRelatorio(1, t, t, t, 0, 0, 0, t, 0);
    d().insGrupoComando(1, t, t);
    d().insAcaoEmbarcada(1, t, t);
    d().insVeiculoGerenciadora(1, t, t);
    QCOMPARE(d().getErro(), QString());

    const dadosLogin lido = d().getLogin(1);
    QCOMPARE(lido.loglogin, t);
    QCOMPARE(lido.lognome, t);
    QCOMPARE(lido.logemail, t);
    QCOMPARE(lido.logsenha, t);
    QCOMPARE(d().getLogin(2).logsenha, QString("pw"));
    QCOMPARE(d().getRelatorio(1), QStringList({"1", t, t, t, "0", "0", "0", t}));
    QCOMPARE(d().getGrupoComando(1u), QStringList({"1", t, t}));
    QCOMPARE(d().getAcaoEmbarcada(1u), QStringList({"1", t, t}));
    QCOMPARE(d().getLoginVeiculosFora(5).first(), QStringList({"1", t, t}));
    QCOMPARE(f->contar("login"), 2);
}

QTEST_GUILESS_MAIN(tst_dados_logins)
#include "tst_dados_logins.moc"
