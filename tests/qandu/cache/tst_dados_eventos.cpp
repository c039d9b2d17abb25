// Alert rules of the cache: the rule upsert, the associations with vehicles and the
// readers of rules and of the vehicles with and without a rule, by equipment family.

#include <QtTest>

#include "cache/dados.h"
#include "cache_apoio.h"

namespace {

dadosVeiculo veiculo(uint32_t id, const QString& placa, uint32_t clioid, uint8_t modelo, uint8_t classe)
{
    dadosVeiculo v;
    v.veioid = id;
    v.veiplaca = placa;
    v.veiclioid = clioid;
    v.veiEquipModelo = modelo;
    v.veiEquipClasse = classe;
    return v;
}

QStringList coluna(const QList<QStringList>& linhas, int i, int desde = 0)
{
    QStringList r;
    for (int n = desde; n < linhas.size(); ++n)
        r << linhas.at(n).value(i);
    return r;
}

QList<QVariantList> linhasEvento(const QSqlDatabase& db)
{
    QList<QVariantList> r;
    QSqlQuery q(db);
    q.exec("select eveoid, eveevento, eveacao, evelogin, evetpequipamento, evetimezone from evento order by rowid");
    while (q.next())
        r << QVariantList{q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5)};
    return r;
}

const QStringList cabecalho{"eveoid", "eveevento", "eveacao", "evelogin", "evetimezone"};

} // namespace

class tst_dados_eventos : public QObject
{
    Q_OBJECT

private slots:
    void regraAtualizaQuandoGuardada();
    void regraIdZeroSempreInsere();
    void regraDuplicadaAtualizaTodas();
    void removerRegras();
    void associacoes();
    void porFamilia();
    void eventosPorTipo_data();
    void eventosPorTipo();
    void familias_data();
    void familias();
    void veiculoSemClienteOuForaDaFamilia();
    void ordemClienteEPlaca();
    void falhas_data();
    void falhas();
};

void tst_dados_eventos::regraAtualizaQuandoGuardada()
{
    apoio::cache bd;
    const QString h = apoio::textoHostil();
    bd->insEvento(dadosEvento(3, "outra", "x", "y", 1, "z"));
    bd->insEvento(dadosEvento(15, "cond1", "acao1", "login1", 1, "America/Sao_Paulo"));
    bd->insEvento(dadosEvento(15, h + "c", h + "a", h + "l", 7, h + "t"));
    QCOMPARE(bd->getErro(), QString());
    const QList<QVariantList> linhas = linhasEvento(bd.db());
    QCOMPARE(linhas.size(), 2);
    QCOMPARE(linhas.at(1), (QVariantList{15, h + "c", h + "a", h + "l", 7, h + "t"}));
    QCOMPARE(linhas.at(0).at(1).toString(), QString("outra"));
    // The equipment type is stored as a number.
    QCOMPARE(apoio::valor(bd.db(), "select typeof(evetpequipamento) from evento where eveoid = 15").toString(),
             QString("integer"));

    const dadosEvento e = bd->getEvento(15);
    QCOMPARE(e.eveoid, 15u);
    QCOMPARE(e.eveevento, h + "c");
    QCOMPARE(e.evetpequipamento, uint8_t(7));
    QCOMPARE(bd->getEventos(7), (QList<QStringList>{cabecalho, {"15", h + "c", h + "a", h + "l", h + "t"}}));
    QCOMPARE(bd->getEvento(99).eveoid, 0u);
    QCOMPARE(apoio::contar(bd.db(), "veiculo"), 0);
}

void tst_dados_eventos::regraIdZeroSempreInsere()
{
    apoio::cache bd;
    bd->insEvento(dadosEvento(0, "a", "b", "c", 1, "d"));
    bd->insEvento(dadosEvento(0, "e", "f", "g", 1, "h"));
    QCOMPARE(apoio::contar(bd.db(), "evento"), 2);
}

void tst_dados_eventos::regraDuplicadaAtualizaTodas()
{
    apoio::cache bd;
    QVERIFY(apoio::executar(bd.db(), "insert into evento values (15, 'a', 'b', 'c', 1, 'd'), (15, 'e', 'f', 'g', 1, 'h')"));
    bd->insEvento(dadosEvento(15, "novo", "nova", "l", 2, "t"));
    const QList<QVariantList> linhas = linhasEvento(bd.db());
    QCOMPARE(linhas.size(), 2);
    for (const QVariantList& l : linhas)
        QCOMPARE(l, (QVariantList{15, "novo", "nova", "l", 2, "t"}));
}

void tst_dados_eventos::removerRegras()
{
    apoio::cache bd;
    bd->insEvento(dadosEvento(1, "a", "b", "c", 2, "d"));
    bd->insEvento(dadosEvento(2, "a", "b", "c", 6, "d"));
    bd->insEvento(dadosEvento(3, "a", "b", "c", 1, "d"));
    bd->insEvento(dadosEvento(4, "a", "b", "c", 2, "d"));
    bd->insEvento_veiculo(1, 10);
    bd->remEventoTodos();
    QCOMPARE(coluna(bd->getEventos(6), 0, 1), QStringList{"2"});
    QCOMPARE(coluna(bd->getEventos(1), 0, 1), QStringList{"3"});
    bd->remEvento(3);
    bd->remEvento(99);
    QCOMPARE(apoio::contar(bd.db(), "evento"), 1);
    // Removing rules leaves their associations.
    QCOMPARE(apoio::contar(bd.db(), "evento_veiculo"), 1);
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_eventos::associacoes()
{
    apoio::cache bd;
    bd->insEvento_veiculo(15, 300);
    bd->insEvento_veiculo(15, 300);
    bd->insEvento_veiculo(15, 301);
    bd->insEvento_veiculo(16, 300);
    QCOMPARE(apoio::contar(bd.db(), "evento_veiculo"), 4);
    bd->insEvento(dadosEvento(15, "a", "b", "c", 1, "d"));
    bd->remEvento_veiculo(15);
    QCOMPARE(apoio::contar(bd.db(), "evento_veiculo"), 1);
    QCOMPARE(apoio::valor(bd.db(), "select evveveoid from evento_veiculo").toInt(), 16);
    QCOMPARE(apoio::contar(bd.db(), "evento"), 1);
    bd->remEvento_veiculo_Todos();
    QCOMPARE(apoio::contar(bd.db(), "evento_veiculo"), 0);
    QCOMPARE(bd->getErro(), QString());
}

// A family's rules go, and its links with those of no cached rule; another family's stay.
void tst_dados_eventos::porFamilia()
{
    apoio::cache bd;
    bd->insEvento(dadosEvento(1, "a", "b", "c", 2, "d"));
    bd->insEvento(dadosEvento(2, "a", "b", "c", 7, "d"));
    bd->insEvento(dadosEvento(3, "a", "b", "c", 7, "d"));
    bd->insEvento(dadosEvento(4, "a", "b", "c", 1, "d"));
    for (uint32_t regra : {1u, 2u, 3u, 4u, 9u})
        bd->insEvento_veiculo(regra, 100 + regra);
    bd->remEvento_veiculoFamilia(7);
    QCOMPARE(apoio::contar(bd.db(), "evento_veiculo"), 2);
    QCOMPARE(bd->getEvento_veiculo(1), QStringList{"101"});
    QCOMPARE(bd->getEvento_veiculo(4), QStringList{"104"});
    bd->remEventoFamilia(7);
    QCOMPARE(apoio::contar(bd.db(), "evento"), 2);
    QCOMPARE(coluna(bd->getEventos(2), 0, 1), QStringList{"1"});
    QCOMPARE(coluna(bd->getEventos(1), 0, 1), QStringList{"4"});
    QVERIFY(bd->getEventos(7).size() == 1);
    bd->remEventoFamilia(1);
    bd->remEvento_veiculoFamilia(2);
    QCOMPARE(apoio::contar(bd.db(), "evento_veiculo"), 0);
    QCOMPARE(coluna(bd->getEventos(2), 0, 1), QStringList{"1"});
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_eventos::eventosPorTipo_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("regras");
    // Stored: 3 (type 2), 9 (type 6), 5 (type 1), 12 (type 7).
    QTest::newRow("2 traz 2 e 6") << 2 << QStringList{"9", "3"};
    QTest::newRow("6 traz 2 e 6") << 6 << QStringList{"9", "3"};
    QTest::newRow("1") << 1 << QStringList{"5"};
    QTest::newRow("7") << 7 << QStringList{"12"};
    QTest::newRow("sem regras") << 4 << QStringList{};
}

void tst_dados_eventos::eventosPorTipo()
{
    QFETCH(int, tipo);
    QFETCH(QStringList, regras);
    apoio::cache bd;
    bd->insEvento(dadosEvento(3, "c3", "a3", "l3", 2, "t3"));
    bd->insEvento(dadosEvento(9, "c9", "a9", "l9", 6, "t9"));
    bd->insEvento(dadosEvento(5, "c5", "a5", "l5", 1, "t5"));
    bd->insEvento(dadosEvento(12, "c12", "a12", "l12", 7, "t12"));
    const QList<QStringList> lista = bd->getEventos(tipo);
    QCOMPARE(lista.value(0), cabecalho);
    QCOMPARE(coluna(lista, 0, 1), regras);
    for (int i = 1; i < lista.size(); ++i) {
        const QString id = lista.at(i).at(0);
        QCOMPARE(lista.at(i), (QStringList{id, "c" + id, "a" + id, "l" + id, "t" + id}));
    }
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_eventos::familias_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("modelo");
    QTest::addColumn<int>("classe");
    QTest::addColumn<bool>("pertence");

    QTest::newRow("1: modelo 0") << 1 << 0 << 25 << true;
    QTest::newRow("1: classe 24") << 1 << 0 << 24 << false;
    QTest::newRow("1: modelo 1") << 1 << 1 << 25 << false;
    QTest::newRow("0: nenhum") << 0 << 0 << 5 << false;
    QTest::newRow("3: modelo 2") << 3 << 2 << 0 << true;
    QTest::newRow("255: modelo 254") << 255 << 254 << 0 << true;
    QTest::newRow("2: modelo 1") << 2 << 1 << 5 << true;
    QTest::newRow("2: modelo 15") << 2 << 15 << 5 << true;
    QTest::newRow("2: modelo 8") << 2 << 8 << 0 << true;
    QTest::newRow("2: classe 24") << 2 << 1 << 24 << false;
    QTest::newRow("2: classe 107") << 2 << 22 << 107 << false;
    QTest::newRow("2: classe 108") << 2 << 13 << 108 << false;
    QTest::newRow("2: modelo 5") << 2 << 5 << 5 << false;
    QTest::newRow("6: modelo 5") << 6 << 5 << 5 << true;
    QTest::newRow("6: modelo 22") << 6 << 22 << 5 << true;
    QTest::newRow("6: modelo 1") << 6 << 1 << 5 << false;
    QTest::newRow("6: classe 108") << 6 << 5 << 108 << false;
    QTest::newRow("4: modelo 3 classe 41") << 4 << 3 << 41 << true;
    QTest::newRow("4: modelo 12 classe 34") << 4 << 12 << 34 << true;
    QTest::newRow("4: classe 40") << 4 << 3 << 40 << false;
    QTest::newRow("4: modelo 2") << 4 << 2 << 41 << false;
    QTest::newRow("7: classe 103") << 7 << 77 << 103 << true;
    QTest::newRow("7: classe 104") << 7 << 6 << 104 << false;
    QTest::newRow("8: classe 106") << 8 << 1 << 106 << true;
    QTest::newRow("8: classe 34") << 8 << 200 << 34 << true;
    QTest::newRow("8: classe 35") << 8 << 7 << 35 << false;
    QTest::newRow("9: modelo 15 classe 107") << 9 << 15 << 107 << true;
    QTest::newRow("9: modelo 8 classe 108") << 9 << 8 << 108 << true;
    QTest::newRow("9: modelo 1 classe 107") << 9 << 1 << 107 << false;
    QTest::newRow("9: modelo 15 classe 5") << 9 << 15 << 5 << false;
    QTest::newRow("10: modelo 10 classe 24") << 10 << 10 << 24 << true;
    QTest::newRow("10: modelo 13 classe 116") << 10 << 13 << 116 << true;
    QTest::newRow("10: modelo 18 classe 117") << 10 << 18 << 117 << true;
    QTest::newRow("10: modelo 13 classe 5") << 10 << 13 << 5 << false;
    QTest::newRow("11: modelo 10") << 11 << 10 << 5 << true;
    QTest::newRow("11: modelo 10 classe 24") << 11 << 10 << 24 << false;
}

// A vehicle of the family is in the list without the rule until it is associated,
// then in the list with it; a vehicle of another family is in neither.
void tst_dados_eventos::familias()
{
    QFETCH(int, tipo);
    QFETCH(int, modelo);
    QFETCH(int, classe);
    QFETCH(bool, pertence);
    apoio::cache bd;
    bd->insCliente(dadosCliente(1, "Cliente", "", ""));
    bd->insVeiculo(veiculo(40, "ABC1234", 1, uint8_t(modelo), uint8_t(classe)), 0);
    bd->insEvento_veiculo(8, 40);

    const QStringList presente = pertence ? QStringList{"40"} : QStringList{};
    QCOMPARE(coluna(bd->getEventoVeiculosFora(15, uint8_t(tipo)), 0), presente);
    QCOMPARE(coluna(bd->getEventoVeiculosDentro(15, uint8_t(tipo)), 0), QStringList{});
    bd->insEvento_veiculo(15, 40);
    QCOMPARE(coluna(bd->getEventoVeiculosFora(15, uint8_t(tipo)), 0), QStringList{});
    const QList<QStringList> dentro = bd->getEventoVeiculosDentro(15, uint8_t(tipo));
    QCOMPARE(coluna(dentro, 0), presente);
    if (pertence)
        QCOMPARE(dentro.at(0), (QStringList{"40", "Cliente", "ABC1234"}));
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_eventos::veiculoSemClienteOuForaDaFamilia()
{
    apoio::cache bd;
    bd->insCliente(dadosCliente(1, "Cliente", "", ""));
    bd->insVeiculo(veiculo(1, "SEMCLI", 9, 0, 5), 0);
    bd->insVeiculo(veiculo(2, "COMCLI", 1, 0, 5), 0);
    bd->insVeiculo(veiculo(3, "OUTRA", 1, 4, 5), 0);
    for (uint32_t v : {1u, 2u, 3u, 2u})
        bd->insEvento_veiculo(15, v);
    bd->insEvento_veiculo(15, 99);
    QCOMPARE(coluna(bd->getEventoVeiculosDentro(15, 1), 0), (QStringList{"2", "2"}));
    QCOMPARE(coluna(bd->getEventoVeiculosFora(16, 1), 0), QStringList{"2"});
    QCOMPARE(bd->getErro(), QString());
}

// By customer name folded to ASCII upper case, then plate, both compared as bytes.
void tst_dados_eventos::ordemClienteEPlaca()
{
    apoio::cache bd;
    bd->insCliente(dadosCliente(1, "ABD", "", ""));
    bd->insCliente(dadosCliente(2, "abc", "", ""));
    bd->insCliente(dadosCliente(3, QString::fromUtf8("ÁRVORE"), "", ""));
    bd->insCliente(dadosCliente(4, QString::fromUtf8("ábaco"), "", ""));
    bd->insVeiculo(veiculo(1, "b2", 1, 0, 5), 0);
    bd->insVeiculo(veiculo(2, "B1", 1, 0, 5), 0);
    bd->insVeiculo(veiculo(3, "Z9", 2, 0, 5), 0);
    bd->insVeiculo(veiculo(4, "A0", 3, 0, 5), 0);
    bd->insVeiculo(veiculo(5, "A0", 4, 0, 5), 0);
    const QStringList esperado{"3", "2", "1", "4", "5"};
    QCOMPARE(coluna(bd->getEventoVeiculosFora(15, 1), 0), esperado);
    for (uint32_t v = 1; v <= 5; ++v)
        bd->insEvento_veiculo(15, v);
    QCOMPARE(coluna(bd->getEventoVeiculosDentro(15, 1), 0), esperado);
}

void tst_dados_eventos::falhas_data()
{
    QTest::addColumn<int>("operacao");
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QString>("mensagem");
    const QString consulta = QString::fromUtf8("Erro ao obter dados na consulta Eventos_veículos.\nDetalhes: ");
    QTest::newRow("insEvento") << 0 << "evento" << "Erro ao inserir dados na tabela evento.\nDetalhes: ";
    QTest::newRow("remEvento") << 1 << "evento" << QString::fromUtf8("Não foi possível excluir o evento.\nDetalhes: ");
    QTest::newRow("remEventoTodos") << 2 << "evento" << QString::fromUtf8("Não foi possível excluir o evento.\nDetalhes: ");
    QTest::newRow("insEvento_veiculo") << 3 << "evento_veiculo"
                                       << "Erro ao inserir dados na tabela evento_veiculo.\nDetalhes: ";
    QTest::newRow("remEvento_veiculo") << 4 << "evento_veiculo"
                                       << QString::fromUtf8("Não foi possível excluir de evento_veiculo.\nDetalhes: ");
    QTest::newRow("remEvento_veiculo_Todos") << 5 << "evento_veiculo"
                                             << QString::fromUtf8("Não foi possível excluir de evento_veiculo.\nDetalhes: ");
    QTest::newRow("getEvento") << 6 << "evento" << "Erro ao obter dados da tabela evento.\nDetalhes: ";
    QTest::newRow("getEventos") << 7 << "evento" << "Erro ao obter dados da tabela eventos.\nDetalhes: ";
    QTest::newRow("getEventos 2") << 8 << "evento" << "Erro ao obter dados da tabela eventos.\nDetalhes: ";
    QTest::newRow("getEventoVeiculosFora") << 9 << "evento_veiculo" << consulta;
    QTest::newRow("getEventoVeiculosDentro") << 10 << "cliente" << consulta;
    QTest::newRow("remEventoFamilia") << 11 << "evento" << QString::fromUtf8("Não foi possível excluir o evento.\nDetalhes: ");
    QTest::newRow("remEvento_veiculoFamilia") << 12 << "evento_veiculo"
                                              << QString::fromUtf8("Não foi possível excluir de evento_veiculo.\nDetalhes: ");
}

void tst_dados_eventos::falhas()
{
    QFETCH(int, operacao);
    QFETCH(QString, tabela);
    QFETCH(QString, mensagem);
    apoio::cache bd;
    QVERIFY(apoio::executar(bd.db(), "DROP TABLE " + tabela));
    switch (operacao) {
    case 0: bd->insEvento(dadosEvento(1, "a", "b", "c", 1, "d")); break;
    case 1: bd->remEvento(1); break;
    case 2: bd->remEventoTodos(); break;
    case 3: bd->insEvento_veiculo(1, 2); break;
    case 4: bd->remEvento_veiculo(1); break;
    case 5: bd->remEvento_veiculo_Todos(); break;
    case 6: QCOMPARE(bd->getEvento(1).eveoid, 0u); break;
    case 7: QCOMPARE(bd->getEventos(1), QList<QStringList>{cabecalho}); break;
    case 8: QCOMPARE(bd->getEventos(2), QList<QStringList>{cabecalho}); break;
    case 9: QVERIFY(bd->getEventoVeiculosFora(1, 1).isEmpty()); break;
    case 10: QVERIFY(bd->getEventoVeiculosDentro(1, 2).isEmpty()); break;
    case 11: bd->remEventoFamilia(4); break;
    case 12: bd->remEvento_veiculoFamilia(4); break;
    }
    const QString erro = bd->getErro();
    QVERIFY2(erro.contains(mensagem), qPrintable(erro));
    QVERIFY2(erro.contains("no such table"), qPrintable(erro));
    // The upsert's failed look-up counts as "not stored": the insert is tried and reported too.
    if (operacao == 0)
        QVERIFY(erro.startsWith("Erro ao obter dados da tabela evento.\nDetalhes: "));
    else
        QVERIFY(erro.startsWith(mensagem));
}

QTEST_GUILESS_MAIN(tst_dados_eventos)
#include "tst_dados_eventos.moc"
