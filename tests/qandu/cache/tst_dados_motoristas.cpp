// Drivers, branches, driver groups and the customer register list in the cache.

#include <QtTest>

#include "dadosfixture.h"

class tst_dados_motoristas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { silenciarDebug(); }
    void init() { f.reset(new dadosFixture); }
    void cleanup() { f.reset(); }

    void motoristaSubstituido();
    void remocoes();
    void filiaisEGrupos();
    void nomePorLogin_data();
    void nomePorLogin();
    void validaMotorista_data();
    void validaMotorista();
    void listas();
    void filiaisPorMotorista_data();
    void filiaisPorMotorista();
    void gruposLidos();
    void nomeDoGrupo_data();
    void nomeDoGrupo();
    void clientes();
    void erros();
    void textosComAspas();

private:
    dados& d() { return f->cache(); }
    // A driver whose texts are built from its name.
    void motorista(uint32_t id, const QString& nome, uint32_t clioid, uint32_t login, uint32_t generico = 0,
                   const QString& invalidacao = QString(), const QString& tpDoc = "CPF", const QString& doc = "1")
    {
        d().insMotorista(id, nome, "B", "2020-01-01", "t", "u", "Filial", clioid, login, generico, invalidacao, tpDoc,
                         doc);
    }
    std::unique_ptr<dadosFixture> f;
};

void tst_dados_motoristas::motoristaSubstituido()
{
    d().insMotorista(4294967295u, "Ana", "AB", "2020-01-02", "m", "t", "Centro", 4000000000u, 4294967295u, 1,
                     "2024-01-01", "CPF", "123");
    QCOMPARE(f->linhas("select * from motorista"),
             QList<QStringList>({{"4294967295", "Ana", "AB", "2020-01-02", "m", "t", "Centro", "4000000000",
                                  "4294967295", "1", "2024-01-01", "CPF", "123"}}));
    d().insMotorista(4294967295u, "", "", "", "", "", "", 0, 0, 0, "", "", "");
    QCOMPARE(f->linhas("select * from motorista"),
             QList<QStringList>({{"4294967295", "", "", "", "", "", "", "0", "0", "0", "", "", ""}}));
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_motoristas::remocoes()
{
    motorista(1, "Ana", 1, 10);
    motorista(2, "Bia", 1, 0);
    QCOMPARE(f->valor("select motologin from motorista where motoid = 2").toInt(), 0);

    d().apagaMotorista(99);
    QCOMPARE(f->contar("motorista"), 2);
    d().apagaMotorista(1);
    QCOMPARE(f->linhas("select motoid from motorista"), QList<QStringList>({{"2"}}));
    d().apagaMotoristas();
    QCOMPARE(f->contar("motorista"), 0);
    motorista(3, "Caio", 1, 0);
    d().limparMotoristas();
    QCOMPARE(f->contar("motorista"), 0);
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_motoristas::filiaisEGrupos()
{
    d().insFilial(1, "Centro", 5);
    d().insFilial(1, "Centro novo", 6);
    QCOMPARE(f->linhas("select * from filial"), QList<QStringList>({{"1", "Centro novo", "6"}}));
    d().insGrupoMotorista(3, "G", 5, 0);
    d().insGrupoMotorista(3, "G", 5, 0);
    QCOMPARE(f->contar("grupoMotorista"), 2);

    d().limparFiliais();
    d().limparGrupoMotorista();
    QCOMPARE(f->contar("filial") + f->contar("grupoMotorista"), 0);
    QCOMPARE(d().getErro(), QString());
}

// Vehicle 100 belongs to customer 1, vehicle 200 to customer 2.
void tst_dados_motoristas::nomePorLogin_data()
{
    QTest::addColumn<uint>("generico");
    QTest::addColumn<uint>("clienteMotorista");
    QTest::addColumn<int>("veiculo");
    QTest::addColumn<QString>("nome");

    QTest::newRow("genérico, outro cliente") << 1u << 2u << 100 << "Ana";
    QTest::newRow("genérico, veículo ausente") << 1u << 2u << 999 << "Ana";
    QTest::newRow("do cliente do veículo") << 0u << 1u << 100 << "Ana";
    QTest::newRow("de outro cliente") << 0u << 2u << 100 << "";
    QTest::newRow("veículo ausente") << 0u << 1u << 999 << "";
}

void tst_dados_motoristas::nomePorLogin()
{
    QFETCH(uint, generico);
    QFETCH(uint, clienteMotorista);
    QFETCH(int, veiculo);
    QFETCH(QString, nome);

    f->veiculo(100, 1, 0, 0);
    f->veiculo(200, 2, 0, 0);
    motorista(1, "Ana", clienteMotorista, 555, generico);
    motorista(2, "Bia", 2, 556, 0);
    QCOMPARE(d().getNomeMotoristaBylogin(555, veiculo), nome);
    QCOMPARE(d().getNomeMotoristaBylogin(557, 100), QString());
    QCOMPARE(d().getErro(), QString());
}

// Branch 10 of customer 1; driver 1 "Ana" of customer 1 with login 555 and document
// CPF 111; driver 2 "Bia" of customer 2 with login 777 and document CPF 222.
void tst_dados_motoristas::validaMotorista_data()
{
    QTest::addColumn<QString>("tpDoc");
    QTest::addColumn<QString>("doc");
    QTest::addColumn<uint>("login");
    QTest::addColumn<uint>("motoid");
    QTest::addColumn<uint>("filial");
    QTest::addColumn<QStringList>("conflito");

    QTest::newRow("sem conflito") << "CPF" << "999" << 1u << 0u << 10u << QStringList();
    QTest::newRow("login") << "CPF" << "999" << 555u << 0u << 10u << QStringList({"Ana", "LOGIN"});
    QTest::newRow("documento") << "CPF" << "111" << 1u << 0u << 10u << QStringList({"Ana", "DOCUMENTO"});
    QTest::newRow("os dois") << "CPF" << "111" << 555u << 0u << 10u << QStringList({"Ana", "LOGIN", "DOCUMENTO"});
    QTest::newRow("tipo diferente") << "RG" << "111" << 1u << 0u << 10u << QStringList();
    QTest::newRow("o próprio motorista") << "CPF" << "111" << 555u << 1u << 10u << QStringList();
    QTest::newRow("outro motorista em edição") << "CPF" << "111" << 555u << 3u << 10u
                                               << QStringList({"Ana", "LOGIN", "DOCUMENTO"});
    QTest::newRow("outro cliente") << "CPF" << "222" << 777u << 0u << 10u << QStringList();
    QTest::newRow("filial ausente") << "CPF" << "111" << 555u << 0u << 99u << QStringList();
    QTest::newRow("documento com aspas") << "CPF" << "1' OR '1'='1" << 1u << 0u << 10u << QStringList();
}

void tst_dados_motoristas::validaMotorista()
{
    QFETCH(QString, tpDoc);
    QFETCH(QString, doc);
    QFETCH(uint, login);
    QFETCH(uint, motoid);
    QFETCH(uint, filial);
    QFETCH(QStringList, conflito);

    d().insFilial(10, "Centro", 1);
    d().insFilial(20, "Sul", 2);
    motorista(1, "Ana", 1, 555, 0, QString(), "CPF", "111");
    motorista(2, "Bia", 2, 777, 0, QString(), "CPF", "222");
    QCOMPARE(d().validaMotorista(doc, tpDoc, login, motoid, filial), conflito);
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_motoristas::listas()
{
    motorista(3, "bruno", 1, 0, 0, "2023-05-05");
    motorista(1, "Carla", 1, 30, 1, "");
    motorista(2, "ana", 2, 20);
    f->exec("insert into motorista (motoid, motonome, motologin) values (4, 'Davi', NULL)");

    QCOMPARE(d().getMotoristas(false), QList<QStringList>({{"2", "ana", "0", "20", "2"},
                                                           {"3", "bruno", "0", "0", "1"},
                                                           {"1", "Carla", "1", "30", "1"},
                                                           {"4", "Davi", "", "", ""}}));
    QStringList ativos;
    for (const QStringList& l : d().getMotoristas(true))
        ativos << l.at(1);
    QCOMPARE(ativos, QStringList({"ana", "Carla", "Davi"}));

    QCOMPARE(d().getMotoristasLoginCache(),
             QList<QStringList>({{"Carla", "1", "30", "1"}, {"ana", "0", "20", "2"}}));
    // The numeric reader: the same drivers, in the same order.
    const QVector<dadosMotoristaLogin> numeros = d().getMotoristasLogin();
    QCOMPARE(numeros.size(), 2);
    QCOMPARE(numeros.at(0).nome, QString("Carla"));
    QVERIFY(numeros.at(0).generico);
    QCOMPARE(numeros.at(0).login, 30U);
    QCOMPARE(numeros.at(0).cliente, 1U);
    QCOMPARE(numeros.at(1).nome, QString("ana"));
    QVERIFY(!numeros.at(1).generico);
    QCOMPARE(numeros.at(1).login, 20U);
    QCOMPARE(numeros.at(1).cliente, 2U);
    QCOMPARE(d().getNomeMotorista(3), QString("bruno"));
    QCOMPARE(d().getNomeMotorista(9), QString());
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_motoristas::filiaisPorMotorista_data()
{
    QTest::addColumn<int>("motoid");
    QTest::addColumn<QStringList>("nomes");

    QTest::newRow("zero: todas") << 0 << QStringList({"beta", "Centro", "Sul"});
    QTest::newRow("negativo: todas") << -5 << QStringList({"beta", "Centro", "Sul"});
    QTest::newRow("do cliente do motorista") << 1 << QStringList({"beta", "Centro"});
    QTest::newRow("cliente sem filial") << 2 << QStringList();
    QTest::newRow("motorista ausente") << 9 << QStringList();
}

void tst_dados_motoristas::filiaisPorMotorista()
{
    QFETCH(int, motoid);
    QFETCH(QStringList, nomes);

    d().insFilial(10, "Centro", 1);
    d().insFilial(11, "beta", 1);
    d().insFilial(20, "Sul", 3);
    motorista(1, "Ana", 1, 0);
    motorista(2, "Bia", 2, 0);

    const QList<QStringList> linhas = d().getFiliais(motoid);
    QCOMPARE(linhas.first(), QStringList({"filioid", "filinome"}));
    QStringList obtidos;
    for (const QStringList& l : linhas.mid(1))
        obtidos << l.at(1);
    QCOMPARE(obtidos, nomes);
}

void tst_dados_motoristas::gruposLidos()
{
    d().insFilial(10, "Centro", 1);
    d().insGrupoMotorista(1, "noturno", 1, 0);
    d().insGrupoMotorista(2, "Diurno", 1, 0);
    d().insGrupoMotorista(3, "Antigo", 1, 1);
    d().insGrupoMotorista(4, "Outro", 2, 0);

    const QStringList cabecalho = {"mogroid", "mogrnome"};
    QCOMPARE(d().getGrupoMotorista(),
             QList<QStringList>({cabecalho, {"2", "Diurno"}, {"1", "noturno"}, {"4", "Outro"}}));
    QCOMPARE(d().getGrupoMotoristaClioid(1), QList<QStringList>({{"2", "Diurno"}, {"1", "noturno"}}));
    QCOMPARE(d().getGrupoMotoristaFilioid(10), QList<QStringList>({cabecalho, {"2", "Diurno"}, {"1", "noturno"}}));
    QCOMPARE(d().getGrupoMotoristaFilioid(99), QList<QStringList>({cabecalho}));
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_motoristas::nomeDoGrupo_data()
{
    QTest::addColumn<int>("grupo");
    QTest::addColumn<int>("excluido");
    QTest::addColumn<QString>("nome");

    QTest::newRow("ativo, 0") << 1 << 0 << "Vivo";
    QTest::newRow("ativo, 1") << 1 << 1 << "Vivo";
    QTest::newRow("excluído, 0") << 2 << 0 << "";
    QTest::newRow("excluído, 1") << 2 << 1 << "Morto - Grupo Excluído";
    QTest::newRow("ausente, 0") << 9 << 0 << "";
    QTest::newRow("ausente, 1") << 9 << 1 << "";
}

void tst_dados_motoristas::nomeDoGrupo()
{
    QFETCH(int, grupo);
    QFETCH(int, excluido);
    QFETCH(QString, nome);

    d().insGrupoMotorista(1, "Vivo", 1, 0);
    d().insGrupoMotorista(2, "Morto", 1, 1);
    QCOMPARE(d().getNomeGrupoMotorista(grupo, excluido), nome);
}

void tst_dados_motoristas::clientes()
{
    const QStringList legendas = {"Nome", "Telefone", "Endereço"};
    QCOMPARE(d().cadClientes(), QList<QStringList>({legendas}));
    f->exec("insert into cliente values (1, 'Transportes X', '11 5555', 'Rua A')");
    f->exec("insert into cliente values (2, 'Y', NULL, '')");
    QCOMPARE(d().cadClientes(),
             QList<QStringList>({legendas, {"Transportes X", "11 5555", "Rua A"}, {"Y", "", ""}}));
}

void tst_dados_motoristas::erros()
{
    f->dropTable("grupoMotorista");
    d().insGrupoMotorista(1, "", 0, 0);
    QVERIFY(d().getErro().startsWith("Erro ao inserir dados na tabela grupoMotorista.\nDetalhes: "));
    d().limparGrupoMotorista();
    QVERIFY(d().getErro().startsWith("Erro ao limpar a tabela grupoMotorista.\nDetalhes: "));
    QCOMPARE(d().getGrupoMotorista().size(), 1);
    QCOMPARE(d().getGrupoMotoristaFilioid(1).size(), 1);
    QVERIFY(d().getGrupoMotoristaClioid(1).isEmpty());
    QCOMPARE(d().getNomeGrupoMotorista(1, 1), QString());
    QCOMPARE(d().getErro().count("Erro ao obter dados da tabela grupoMotorista.\nDetalhes: "), 4);

    f->dropTable("filial");
    d().insFilial(1, "", 0);
    QVERIFY(d().getErro().startsWith("Erro ao inserir dados na tabela filial.\nDetalhes: "));
    d().limparFiliais();
    QVERIFY(d().getErro().startsWith("Erro ao limpar a tabela filial.\nDetalhes: "));
    QCOMPARE(d().getFiliais(0), QList<QStringList>({{"filioid", "filinome"}}));
    QVERIFY(d().getErro().startsWith("Erro ao obter dados da tabela filial.\nDetalhes: "));
    QVERIFY(d().validaMotorista("1", "CPF", 1, 0, 1).isEmpty());
    QVERIFY(d().getErro().startsWith("Erro ao obter dados da tabela.\nDetalhes: "));

    f->dropTable("motorista");
    d().insMotorista(1, "", "", "", "", "", "", 0, 0, 0, "", "", "");
    QVERIFY(d().getErro().startsWith("Erro ao inserir dados na tabela motorista.\nDetalhes: "));
    d().apagaMotoristas();
    QVERIFY(d().getErro().startsWith("Erro ao deletar motoristas da tabela motorista.\nDetalhes: "));
    d().apagaMotorista(1);
    QVERIFY(d().getErro().startsWith("Erro ao deletar motorista da tabela motorista.\nDetalhes: "));
    d().limparMotoristas();
    QVERIFY(d().getErro().startsWith("Erro ao excluir dados na tabela motorista.\nDetalhes: "));
    QVERIFY(d().getMotoristas(true).isEmpty());
    QVERIFY(d().getMotoristasLoginCache().isEmpty());
    QVERIFY(d().getMotoristasLogin().isEmpty());
    QCOMPARE(d().getNomeMotorista(1), QString());
    QCOMPARE(d().getNomeMotoristaBylogin(1, 1), QString());
    QCOMPARE(d().getErro().count("Erro ao obter dados da tabela motorista.\nDetalhes: "), 5);

    f->dropTable("cliente");
    QCOMPARE(d().cadClientes().size(), 1);
    QVERIFY(d().getErro().startsWith("Erro ao obter dados da tabela cliente.\nDetalhes: "));
}

void tst_dados_motoristas::textosComAspas()
{
    const QString t = textoHostil();
    motorista(2, "vizinho", 1, 9);
    d().insMotorista(1, t, t, t, t, t, t, 1, 5, 0, t, t, t);
    d().insFilial(1, t, 1);
    d().insGrupoMotorista(1, t, 1, 0);
    QCOMPARE(d().getErro(), QString());

    QCOMPARE(f->linhas("select * from motorista where motoid = 1"),
             QList<QStringList>({{"1", t, t, t, t, t, t, "1", "5", "0", t, t, t}}));
    QCOMPARE(d().getNomeMotorista(2), QString("vizinho"));
    QCOMPARE(d().getFiliais(0).at(1), QStringList({"1", t}));
    QCOMPARE(d().getNomeGrupoMotorista(1, 0), t);
    QCOMPARE(d().validaMotorista(t, t, 0, 0, 1), QStringList({t, "DOCUMENTO"}));
    QCOMPARE(f->contar("motorista"), 2);
    QCOMPARE(d().getErro(), QString());
}

QTEST_GUILESS_MAIN(tst_dados_motoristas)
#include "tst_dados_motoristas.moc"
