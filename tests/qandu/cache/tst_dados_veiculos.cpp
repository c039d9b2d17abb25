// Customers, vehicles and actuator types of the cache: writers, record readers,
// keypad-terminal lists, customer and actuator readers.

#include <QtTest>

#include <QSqlQuery>

#include "cache/dados.h"
#include "cache_apoio.h"

namespace {

// A vehicle whose every value differs, so a swapped column shows.
dadosVeiculo veiculoCompleto(uint32_t id, const QString& texto, const QString& criacao)
{
    return dadosVeiculo(id, 202, texto + "placa", texto + "modelo", texto + "cor", texto + "descricao", 3, 4, 5, 6,
                        11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                        31, 32, 33, 34, 35, 36, 37, 38,
                        41, 42, texto + "rota", texto + "nota1", texto + "nota2", texto + "descr1",
                        texto + "descr2", texto + "frota", texto + "grupo",
                        51, 52, 53, 54, 55, criacao, 3000000000u, 1);
}

dadosVeiculo veiculo(uint32_t id, const QString& placa, uint8_t modelo = 0, uint8_t classe = 0,
                     uint8_t serial0 = 0, uint8_t serial1 = 0, uint8_t satelital = 0, uint32_t clioid = 1)
{
    dadosVeiculo v;
    v.veioid = id;
    v.veiclioid = clioid;
    v.veiplaca = placa;
    v.veiEquipModelo = modelo;
    v.veiEquipClasse = classe;
    v.veiserial0 = serial0;
    v.veiserial1 = serial1;
    v.veisatelital = satelital;
    return v;
}

QList<uint32_t> ids(const QList<dadosVeiculo>& lista)
{
    QList<uint32_t> r;
    for (const dadosVeiculo& v : lista)
        r << v.veioid;
    return r;
}

QList<uint32_t> ids(const QList<QStringList>& linhas)
{
    QList<uint32_t> r;
    for (const QStringList& l : linhas)
        r << l.value(0).toUInt();
    return r;
}

QStringList placas(const QList<dadosVeiculo>& lista)
{
    QStringList r;
    for (const dadosVeiculo& v : lista)
        r << v.veiplaca;
    return r;
}

void compararVeiculos(const dadosVeiculo& a, const dadosVeiculo& b, bool comVideo)
{
    QCOMPARE(a.veioid, b.veioid);
    QCOMPARE(a.veiclioid, b.veiclioid);
    QCOMPARE(a.veiplaca, b.veiplaca);
    QCOMPARE(a.veimodelo_marca, b.veimodelo_marca);
    QCOMPARE(a.veicor, b.veicor);
    QCOMPARE(a.veidescricao, b.veidescricao);
    QCOMPARE(a.porta_panico, b.porta_panico);
    QCOMPARE(a.porta_bloqueio, b.porta_bloqueio);
    QCOMPARE(a.veiserial0, b.veiserial0);
    QCOMPARE(a.veiserial1, b.veiserial1);
    QCOMPARE(a.veisensor1, b.veisensor1);
    QCOMPARE(a.veisensor12, b.veisensor12);
    QCOMPARE(a.veiatuador1, b.veiatuador1);
    QCOMPARE(a.veiatuador8, b.veiatuador8);
    QCOMPARE(a.veisatelital, b.veisatelital);
    QCOMPARE(a.veioperacao, b.veioperacao);
    QCOMPARE(a.veirota, b.veirota);
    QCOMPARE(a.veinota1, b.veinota1);
    QCOMPARE(a.veinota2, b.veinota2);
    QCOMPARE(a.veidescr1, b.veidescr1);
    QCOMPARE(a.veidescr2, b.veidescr2);
    QCOMPARE(a.veifrota, b.veifrota);
    QCOMPARE(a.veigrupo, b.veigrupo);
    QCOMPARE(a.veiEquipModelo, b.veiEquipModelo);
    QCOMPARE(a.veicameras, b.veicameras);
    QCOMPARE(a.veiEquipClasse, b.veiEquipClasse);
    QCOMPARE(a.mpba, b.mpba);
    QCOMPARE(a.veiCorIcone, b.veiCorIcone);
    QCOMPARE(a.veidtcriacao, b.veidtcriacao);
    QCOMPARE(a.veiEquipClasseNova, b.veiEquipClasseNova);
    QCOMPARE(a.veivideovigilancia, comVideo ? b.veivideovigilancia : uint8_t(0));
}

enum Leitor { Veiculos, Kx71, VorMDT, Kx61, Zolb, Wrp8, LayoutAvl };

QList<uint32_t> listar(dados& bd, Leitor leitor)
{
    switch (leitor) {
    case Veiculos: return ids(bd.getVeiculos());
    case Kx71: return ids(bd.getVeiculosKx71());
    case VorMDT: return ids(bd.getVeiculosVorMDT());
    case Kx61: return ids(bd.getVeiculosKx61());
    case Zolb: return ids(bd.getVeiculosZolb());
    case Wrp8: return ids(bd.getVeiculosWrp8());
    case LayoutAvl: return ids(bd.getVeiculosLayoutAvl());
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Leitor)

class tst_dados_veiculos : public QObject
{
    Q_OBJECT

private slots:
    void clienteNomeApostrofoETextosHostis();
    void clienteMesmoIdUmaLinha();
    void clienteRegravadoAposRemocaoOuLimpeza_data();
    void clienteRegravadoAposRemocaoOuLimpeza();
    void clientesOrdemPorBytes();
    void clienteAusenteERemocao();

    void veiculoIdaEVolta();
    void veiculoMesmoIdSubstitui();
    void veiculoDataCriacao_data();
    void veiculoDataCriacao();
    void veiculoValoresEstreitados();
    void veiculosOrdemPorPlaca();
    void familias_data();
    void familias();
    void listasTecladoTextos();
    void placaVeiculo();
    void remocoesECor();

    void atuadorSubstitui();
    void atuadores_data();
    void atuadores();
    void atuadorAusente();

    void leitoresComTabelaAusente_data();
    void leitoresComTabelaAusente();
};

void tst_dados_veiculos::clienteNomeApostrofoETextosHostis()
{
    apoio::cache bd;
    bd->insCliente(dadosCliente(1, "Outro", "111", "Rua 1"));
    bd->insVeiculo(veiculo(10, "AAA0001"), 0);
    const QString hostil = apoio::textoHostil();
    bd->insCliente(dadosCliente(7, "D'Avila " + hostil, hostil, hostil + " fim"));
    QCOMPARE(bd->getErro(), QString());

    const dadosCliente c = bd->getCliente(7);
    QCOMPARE(c.clioid, 7u);
    QString nomeEsperado = "D'Avila " + hostil;
    nomeEsperado.replace('\'', ' ');
    QCOMPARE(c.clinome, nomeEsperado);
    QVERIFY(c.clinome.startsWith("D Avila "));
    QCOMPARE(c.clitelefone, hostil);
    QCOMPARE(c.cliendereco, hostil + " fim");

    // Nothing else changed: the other customer and the vehicle are where they were.
    QCOMPARE(apoio::contar(bd.db(), "cliente"), 2);
    QCOMPARE(bd->getCliente(1).clinome, QString("Outro"));
    QCOMPARE(ids(bd->getVeiculos()), QList<uint32_t>{10});
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_veiculos::clienteMesmoIdUmaLinha()
{
    apoio::cache bd;
    bd->insCliente(dadosCliente(5, "Primeiro", "1", "a"));
    bd->insCliente(dadosCliente(5, "Segundo", "2", "b"));
    QCOMPARE(apoio::contar(bd.db(), "cliente"), 1);
    const dadosCliente c = bd->getCliente(5);
    QCOMPARE(c.clinome, QString("Segundo"));
    QCOMPARE(c.clitelefone, QString("2"));
    QCOMPARE(c.cliendereco, QString("b"));
    QCOMPARE(bd->getErro(), QString());
}

// Whatever happened to the table in between, a customer written again is one row.
void tst_dados_veiculos::clienteRegravadoAposRemocaoOuLimpeza_data()
{
    QTest::addColumn<QString>("entre");
    QTest::newRow("nada") << "nada";
    QTest::newRow("remocao") << "remocao";
    QTest::newRow("limpeza") << "limpeza";
    QTest::newRow("apagar") << "apagar";
    QTest::newRow("linha direta") << "direta";
}

void tst_dados_veiculos::clienteRegravadoAposRemocaoOuLimpeza()
{
    QFETCH(QString, entre);
    apoio::cache bd;
    bd->insCliente(dadosCliente(5, "Primeiro", "1", "a"));
    bd->insCliente(dadosCliente(6, "Outro", "", ""));
    if (entre == "remocao") {
        bd->remCliente(5);
    } else if (entre == "limpeza") {
        bd->limparTabela("cliente");
    } else if (entre == "apagar") {
        bd->apagarTabela("cliente");
    } else if (entre == "direta") {
        QVERIFY(apoio::executar(bd.db(), "insert into cliente values (7, 'Direto', '', '')"));
        bd->insCliente(dadosCliente(7, "Sete", "", ""));
        QCOMPARE(bd->getCliente(7).clinome, QString("Sete"));
    }
    bd->insCliente(dadosCliente(5, "Segundo", "2", "b"));
    bd->insCliente(dadosCliente(5, "Terceiro", "3", "c"));
    QCOMPARE(bd->getErro(), QString());

    QList<uint32_t> cinco;
    for (const dadosCliente& c : bd->getClientes())
        if (c.clioid == 5)
            cinco << c.clioid;
    QCOMPARE(cinco.size(), 1);
    QCOMPARE(bd->getCliente(5).clinome, QString("Terceiro"));
    const bool limpa = entre == "limpeza" || entre == "apagar";
    QCOMPARE(bd->getCliente(6).clioid, limpa ? 0u : 6u);
}

void tst_dados_veiculos::clientesOrdemPorBytes()
{
    apoio::cache bd;
    bd->insCliente(dadosCliente(1, "beta", "", ""));
    bd->insCliente(dadosCliente(2, "Alfa", "", ""));
    bd->insCliente(dadosCliente(3, "alfa", "", ""));
    bd->insCliente(dadosCliente(4, "Ávila", "", ""));
    QStringList nomes;
    const QList<dadosCliente> lista = bd->getClientes();
    for (const dadosCliente& c : lista)
        nomes << c.clinome;
    QCOMPARE(nomes, (QStringList{"Alfa", "alfa", "beta", "Ávila"}));
    QCOMPARE(lista.at(0).clioid, 2u);
}

void tst_dados_veiculos::clienteAusenteERemocao()
{
    apoio::cache bd;
    const dadosCliente ausente = bd->getCliente(99);
    QCOMPARE(ausente.clioid, 0u);
    QVERIFY(ausente.clinome.isEmpty() && ausente.clitelefone.isEmpty() && ausente.cliendereco.isEmpty());

    bd->insCliente(dadosCliente(1, "Um", "", ""));
    bd->insCliente(dadosCliente(2, "Dois", "", ""));
    bd->insVeiculo(veiculo(10, "AAA0001", 0, 0, 0, 0, 0, 1), 0);
    bd->remCliente(1);
    bd->remCliente(77);
    QCOMPARE(bd->getErro(), QString());
    QCOMPARE(bd->getClientes().size(), 1);
    QCOMPARE(bd->getCliente(2).clinome, QString("Dois"));
    // The customer's vehicles stay.
    QCOMPARE(ids(bd->getVeiculos()), QList<uint32_t>{10});
}

void tst_dados_veiculos::veiculoIdaEVolta()
{
    apoio::cache bd;
    bd->insVeiculo(veiculo(1, "OUTRO01"), 0);
    const dadosVeiculo v = veiculoCompleto(101, apoio::textoHostil(), "2024-05-06 07:08:09");
    bd->insVeiculo(v, 0);
    QCOMPARE(bd->getErro(), QString());

    const QList<dadosVeiculo> todos = bd->getVeiculos();
    QCOMPARE(todos.size(), 2);
    const dadosVeiculo lido = bd->getVeiculo(101);
    compararVeiculos(lido, v, true);
    QCOMPARE(lido.veidtcriacao, QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    QCOMPARE(lido.veiEquipClasseNova, 3000000000u);
    QCOMPARE(lido.veivideovigilancia, uint8_t(1));
    for (const dadosVeiculo& x : todos)
        if (x.veioid == 101)
            compararVeiculos(x, v, true);

    // Model 1 puts it in the Kx71 list, which never reads the video flag.
    dadosVeiculo kx = v;
    kx.veiEquipModelo = 1;
    bd->insVeiculo(kx, 0);
    const QList<dadosVeiculo> kx71 = bd->getVeiculosKx71();
    QCOMPARE(kx71.size(), 1);
    compararVeiculos(kx71.at(0), kx, false);
    QCOMPARE(bd->getPlacaVeiculo(1), QString("OUTRO01"));
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_veiculos::veiculoMesmoIdSubstitui()
{
    apoio::cache bd;
    dadosVeiculo a = veiculoCompleto(7, "a", "2020-01-01 00:00:00");
    a.veiCorIcone = 3;
    dadosVeiculo b = veiculo(7, "BBB2222");
    b.veiCorIcone = 9;
    b.veidtcriacao = QDateTime(QDate(2023, 3, 4), QTime(5, 6, 7));
    bd->insVeiculo(a, 0);
    bd->insVeiculo(b, 0);
    QCOMPARE(apoio::contar(bd.db(), "veiculo"), 1);
    const dadosVeiculo lido = bd->getVeiculo(7);
    compararVeiculos(lido, b, true);
    QCOMPARE(lido.veiCorIcone, uint8_t(9));
    QCOMPARE(lido.veimodelo_marca, QString());
}

void tst_dados_veiculos::veiculoDataCriacao_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QDateTime>("esperado");
    QTest::newRow("valida") << "2024-02-29 10:00:00" << QDateTime(QDate(2024, 2, 29), QTime(10, 0));
    QTest::newRow("dia inexistente") << "2024-02-30 10:00:00" << QDateTime();
    QTest::newRow("vazia") << "" << QDateTime();
    QTest::newRow("outra forma") << "29/02/2024 10:00:00" << QDateTime();
}

void tst_dados_veiculos::veiculoDataCriacao()
{
    QFETCH(QString, texto);
    QFETCH(QDateTime, esperado);
    apoio::cache bd;
    bd->insVeiculo(veiculo(1, "A"), 0);
    QVERIFY(apoio::executar(bd.db(), "update veiculo set veidtcriacao = ?", {texto}));
    const dadosVeiculo v = bd->getVeiculo(1);
    QCOMPARE(v.veidtcriacao.isValid(), esperado.isValid());
    if (esperado.isValid())
        QCOMPARE(v.veidtcriacao, esperado);
    QCOMPARE(bd->getVeiculos().value(0).veidtcriacao.isValid(), esperado.isValid());
}

void tst_dados_veiculos::veiculoValoresEstreitados()
{
    apoio::cache bd;
    bd->insVeiculo(veiculo(1, "A"), 0);
    QVERIFY(apoio::executar(bd.db(), "update veiculo set veicameras = 300, veivideovigilancia = 5, veisensor3 = NULL"));
    const dadosVeiculo v = bd->getVeiculo(1);
    QCOMPARE(v.veicameras, uint8_t(44));
    QCOMPARE(v.veivideovigilancia, uint8_t(1));
    QCOMPARE(v.veisensor3, uint8_t(0));
}

void tst_dados_veiculos::veiculosOrdemPorPlaca()
{
    apoio::cache bd;
    bd->insVeiculo(veiculo(1, "abc1234", 1), 0);
    bd->insVeiculo(veiculo(2, "ABC1234", 1), 0);
    bd->insVeiculo(veiculo(3, "1ABC234", 1), 0);
    bd->insVeiculo(veiculo(4, "ÁBC1234", 1), 0);
    const QStringList esperado{"1ABC234", "ABC1234", "abc1234", "ÁBC1234"};
    QCOMPARE(placas(bd->getVeiculos()), esperado);
    QCOMPARE(placas(bd->getVeiculosKx71()), esperado);
}

void tst_dados_veiculos::familias_data()
{
    QTest::addColumn<int>("modelo");
    QTest::addColumn<int>("classe");
    QTest::addColumn<int>("serial0");
    QTest::addColumn<int>("serial1");
    QTest::addColumn<int>("satelital");
    QTest::addColumn<QList<Leitor>>("listas");

    using L = QList<Leitor>;
    QTest::newRow("modelo 22 e Kx71") << 22 << 5 << 0 << 0 << 0 << L{Kx71};
    QTest::newRow("modelo 1") << 1 << 5 << 0 << 0 << 0 << L{Kx71};
    QTest::newRow("modelo 8") << 8 << 5 << 0 << 0 << 0 << L{Kx71};
    QTest::newRow("modelo 13") << 13 << 5 << 0 << 0 << 0 << L{Kx71};
    QTest::newRow("modelo 18 e VorMDT") << 18 << 5 << 0 << 0 << 0 << L{VorMDT};
    QTest::newRow("modelo 15") << 15 << 5 << 0 << 0 << 0 << L{VorMDT};
    QTest::newRow("modelo 0 em nenhuma") << 0 << 5 << 0 << 0 << 0 << L{};
    QTest::newRow("Kx61 na segunda serial") << 0 << 5 << 12 << 235 << 0 << L{Kx61};
    QTest::newRow("Kx61 classe 24") << 0 << 24 << 12 << 235 << 0 << L{};
    QTest::newRow("Kx61 classe 106") << 0 << 106 << 235 << 0 << 0 << L{};
    QTest::newRow("Kx61 satelital") << 0 << 5 << 235 << 0 << 2 << L{Kx61, LayoutAvl};
    QTest::newRow("AVL classe 24") << 0 << 24 << 0 << 235 << 1 << L{LayoutAvl};
    QTest::newRow("AVL classe 106") << 0 << 106 << 235 << 0 << 1 << L{LayoutAvl};
    QTest::newRow("Zolb") << 0 << 7 << 0 << 238 << 0 << L{Zolb};
    QTest::newRow("Zolb classe 24") << 0 << 24 << 0 << 238 << 0 << L{};
    QTest::newRow("Zolb classe 106") << 0 << 106 << 238 << 0 << 0 << L{Zolb};
    QTest::newRow("Wrp8 e Zolb") << 0 << 7 << 203 << 238 << 0 << L{Zolb, Wrp8};
    QTest::newRow("Wrp8 classe 24") << 0 << 24 << 203 << 0 << 0 << L{};
}

void tst_dados_veiculos::familias()
{
    QFETCH(int, modelo);
    QFETCH(int, classe);
    QFETCH(int, serial0);
    QFETCH(int, serial1);
    QFETCH(int, satelital);
    QFETCH(QList<Leitor>, listas);

    apoio::cache bd;
    bd->insVeiculo(veiculo(50, "X", uint8_t(modelo), uint8_t(classe), uint8_t(serial0), uint8_t(serial1),
                           uint8_t(satelital)), 0);
    QCOMPARE(listar(*bd, Veiculos), QList<uint32_t>{50});
    for (Leitor l : {Kx71, VorMDT, Kx61, Zolb, Wrp8, LayoutAvl}) {
        const QList<uint32_t> esperado = listas.contains(l) ? QList<uint32_t>{50} : QList<uint32_t>{};
        QVERIFY2(listar(*bd, l) == esperado, qPrintable(QString("lista %1").arg(int(l))));
    }
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_veiculos::listasTecladoTextos()
{
    apoio::cache bd;
    QCOMPARE(bd->getVeiculosZolb(), QList<QStringList>());
    QCOMPARE(bd->getVeiculosWrp8(), QList<QStringList>());
    QCOMPARE(bd->getVeiculosLayoutAvl(), QList<QStringList>());

    dadosVeiculo v = veiculoCompleto(9, "t", "2024-01-01 00:00:00");
    v.veiserial0 = 235;
    v.veisatelital = 1;
    bd->insVeiculo(v, 0);
    dadosVeiculo w = veiculo(3, "W", 0, 7, 0, 238);
    bd->insVeiculo(w, 0);
    dadosVeiculo z = veiculo(6, "Z", 0, 7, 238, 0);
    bd->insVeiculo(z, 0);
    QVERIFY(apoio::executar(bd.db(), "update veiculo set veisensor2 = NULL where veioid = 9"));

    const QList<QStringList> avl = bd->getVeiculosLayoutAvl();
    QCOMPARE(avl.size(), 1);
    const QStringList linha = avl.at(0);
    QCOMPARE(linha.size(), 31);
    QCOMPARE(linha.at(0), QString("9"));
    QCOMPARE(linha.at(1), QString("202"));
    QCOMPARE(linha.at(2), QString("tplaca"));
    QCOMPARE(linha.at(5), QString("tdescricao"));
    QCOMPARE(linha.at(6), QString("3"));
    QCOMPARE(linha.at(8), QString("235"));
    QCOMPARE(linha.at(10), QString("11"));
    QCOMPARE(linha.at(11), QString(""));
    QCOMPARE(linha.at(21), QString("22"));
    QCOMPARE(linha.at(22), QString("31"));
    QCOMPARE(linha.at(29), QString("38"));
    QCOMPARE(linha.at(30), QString("1"));
    // No ordering asked: rows come by vehicle id.
    QCOMPARE(ids(bd->getVeiculosZolb()), (QList<uint32_t>{3, 6}));
}

void tst_dados_veiculos::placaVeiculo()
{
    apoio::cache bd;
    QCOMPARE(bd->getPlacaVeiculo(3), QString());
    bd->insVeiculo(veiculo(3, "PLA'3"), 0);
    QCOMPARE(bd->getPlacaVeiculo(3), QString("PLA'3"));
    QCOMPARE(bd->getPlacaVeiculo(4), QString());
    QCOMPARE(bd->getVeiculo(4).veioid, 0u);
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_veiculos::remocoesECor()
{
    apoio::cache bd;
    bd->insCliente(dadosCliente(1, "C", "", ""));
    bd->insAtuador(dadosAtuador(1, "A", 83, 1));
    for (uint32_t id : {1u, 2u, 3u}) {
        dadosVeiculo v = veiculo(id, QString("P%1").arg(id));
        v.veiCorIcone = 7;
        bd->insVeiculo(v, 0);
    }
    bd->insVeiculo_posicao(dadosVeiculo_posicao(2, "2024-01-01 00:00:00", 0, 0, 0, 0, 1, 2, "", "", "", "", "", 0, 0,
                                                0, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                "", 0, "", "", "", "", 0, 0, 0, 0, "", "", 0, 0, 0, 0, 0, 0));

    bd->atuCorIconeVeiculo(0, 1);
    bd->atuCorIconeVeiculo(4, 99);
    QCOMPARE(bd->getVeiculo(1).veiCorIcone, uint8_t(0));
    QCOMPARE(bd->getVeiculo(2).veiCorIcone, uint8_t(7));

    bd->remVeiculo(2, 1);
    bd->remVeiculo(42, 1);
    QCOMPARE(ids(bd->getVeiculos()), (QList<uint32_t>{1, 3}));
    // The position row of a removed vehicle stays.
    QCOMPARE(bd->getVeiculo_posicao(2).veipveioid, 2u);

    bd->remTodosVeiculos();
    QCOMPARE(bd->getVeiculos().size(), 0);
    QCOMPARE(bd->getClientes().size(), 1);
    QCOMPARE(bd->getAtuador(1).atudescricao, QString("A"));
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_veiculos::atuadorSubstitui()
{
    apoio::cache bd;
    bd->insAtuador(dadosAtuador(65535, apoio::textoHostil(), 83, 6));
    bd->insAtuador(dadosAtuador(2, "Sirene", 69, 1));
    bd->insAtuador(dadosAtuador(2, "Sirene nova", 60, 4));
    QCOMPARE(bd->getErro(), QString());
    QCOMPARE(apoio::contar(bd.db(), "atuador"), 2);
    const dadosAtuador a = bd->getAtuador(2);
    QCOMPARE(a.atuoid, uint16_t(2));
    QCOMPARE(a.atudescricao, QString("Sirene nova"));
    QCOMPARE(a.atutipo, uint8_t(60));
    QCOMPARE(a.atutpequipamento, uint8_t(4));
    const dadosAtuador h = bd->getAtuador(65535);
    QCOMPARE(h.atuoid, uint16_t(65535));
    QCOMPARE(h.atudescricao, apoio::textoHostil());
}

void tst_dados_veiculos::atuadores_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("mascara");
    QTest::addColumn<QStringList>("esperado");

    // Rows come by type, then by description bytes: "B" < "Z" < "a" < "b".
    QTest::newRow("todos, bit 0") << 0 << 1 << QStringList{"5", "3", "1"};
    QTest::newRow("todos, mascara 4") << 0 << 4 << QStringList{"2", "6", "4"};
    QTest::newRow("todos, mascara 3") << 0 << 3 << QStringList{"5", "2", "3", "1"};
    QTest::newRow("tipo 83, mascara 4") << 83 << 4 << QStringList{"2", "6"};
    QTest::newRow("tipo 83, mascara 1") << 83 << 1 << QStringList{"3", "1"};
    QTest::newRow("mascara 0") << 0 << 0 << QStringList{};
    QTest::newRow("tipo 83, mascara 0") << 83 << 0 << QStringList{};
    QTest::newRow("tipo sem atuador") << 99 << 255 << QStringList{};
}

void tst_dados_veiculos::atuadores()
{
    QFETCH(int, tipo);
    QFETCH(int, mascara);
    QFETCH(QStringList, esperado);

    apoio::cache bd;
    // id, description, type, equipment bits
    bd->insAtuador(dadosAtuador(1, "b", 83, 1));
    bd->insAtuador(dadosAtuador(2, "B", 83, 6));
    bd->insAtuador(dadosAtuador(3, "a", 83, 1));
    bd->insAtuador(dadosAtuador(4, "x", 90, 4));
    bd->insAtuador(dadosAtuador(5, "c", 60, 3));
    bd->insAtuador(dadosAtuador(6, "Z", 83, 4));
    bd->insAtuador(dadosAtuador(7, "y", 83, 0));
    QVERIFY(apoio::executar(bd.db(), "update atuador set atutpequipamento = 256 where atuoid = 7"));

    const QList<QStringList> lista = bd->getAtuadores(uint8_t(tipo), uint8_t(mascara));
    QStringList obtidos;
    for (const QStringList& linha : lista) {
        QCOMPARE(linha.size(), 4);
        obtidos << linha.at(0);
    }
    QCOMPARE(obtidos, esperado);
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_veiculos::atuadorAusente()
{
    apoio::cache bd;
    const dadosAtuador a = bd->getAtuador(5);
    QCOMPARE(a.atuoid, uint16_t(0));
    QVERIFY(a.atudescricao.isEmpty());
    bd->insAtuador(dadosAtuador(5, "S", 83, 6));
    const QList<QStringList> l = bd->getAtuadores(83, 2);
    QCOMPARE(l, (QList<QStringList>{{"5", "S", "83", "6"}}));
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_veiculos::leitoresComTabelaAusente_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<int>("leitor");
    QTest::addColumn<QString>("mensagem");

    const QString veiculo = "Erro ao obter dados da tabela veiculo.\nDetalhes: ";
    const QString cliente = "Erro ao obter dados da tabela cliente.\nDetalhes: ";
    const QString atuador = "Erro ao obter dados da tabela atuador.\nDetalhes: ";
    QTest::newRow("getVeiculos") << "veiculo" << 0 << veiculo;
    QTest::newRow("getVeiculosKx71") << "veiculo" << 1 << veiculo;
    QTest::newRow("getVeiculosVorMDT") << "veiculo" << 2 << veiculo;
    QTest::newRow("getVeiculosKx61") << "veiculo" << 3 << veiculo;
    QTest::newRow("getVeiculo") << "veiculo" << 4 << veiculo;
    QTest::newRow("getPlacaVeiculo") << "veiculo" << 5 << veiculo;
    QTest::newRow("getVeiculosZolb") << "veiculo" << 6 << veiculo;
    QTest::newRow("getVeiculosWrp8") << "veiculo" << 7 << veiculo;
    QTest::newRow("getVeiculosLayoutAvl") << "veiculo" << 8 << veiculo;
    QTest::newRow("getClientes") << "cliente" << 9 << cliente;
    QTest::newRow("getCliente") << "cliente" << 10 << cliente;
    QTest::newRow("getAtuadores") << "atuador" << 11 << atuador;
    QTest::newRow("getAtuador") << "atuador" << 12 << atuador;
    QTest::newRow("insCliente") << "cliente" << 13 << "Erro ao inserir dados na tabela cliente.\nDetalhes: ";
    QTest::newRow("insVeiculo") << "veiculo" << 14 << "Erro ao inserir dados na tabela veiculo.\nDetalhes: ";
    QTest::newRow("insAtuador") << "atuador" << 15 << "Erro ao inserir dados na tabela atuador\nDetalhes: ";
    QTest::newRow("remCliente") << "cliente" << 16 << QString::fromUtf8("Não foi possível excluir o cliente.\nDetalhes: ");
    QTest::newRow("remVeiculo") << "veiculo" << 17 << QString::fromUtf8("Não foi possível excluir o veículo.\nDetalhes: ");
    QTest::newRow("remTodosVeiculos") << "veiculo" << 18 << QString::fromUtf8("Não foi possível excluir o veículo.\nDetalhes: ");
    QTest::newRow("atuCorIconeVeiculo") << "veiculo" << 19 << "Erro ao atualizar dados na tabela veiculo.\nDetalhes: ";
}

// Each operation reports a failed statement with its message and the driver's text;
// a second failure before the error text is taken is appended after the first.
void tst_dados_veiculos::leitoresComTabelaAusente()
{
    QFETCH(QString, tabela);
    QFETCH(int, leitor);
    QFETCH(QString, mensagem);

    apoio::cache bd;
    QVERIFY(apoio::executar(bd.db(), "DROP TABLE " + tabela));
    const auto chamar = [&]() -> int {
        switch (leitor) {
        case 0: return bd->getVeiculos().size();
        case 1: return bd->getVeiculosKx71().size();
        case 2: return bd->getVeiculosVorMDT().size();
        case 3: return bd->getVeiculosKx61().size();
        case 4: return int(bd->getVeiculo(1).veioid);
        case 5: return bd->getPlacaVeiculo(1).size();
        case 6: return bd->getVeiculosZolb().size();
        case 7: return bd->getVeiculosWrp8().size();
        case 8: return bd->getVeiculosLayoutAvl().size();
        case 9: return bd->getClientes().size();
        case 10: return int(bd->getCliente(1).clioid);
        case 11: return bd->getAtuadores(0, 255).size();
        case 12: return int(bd->getAtuador(1).atuoid);
        case 13: bd->insCliente(dadosCliente(1, "a", "b", "c")); return 0;
        case 14: bd->insVeiculo(veiculo(1, "A"), 0); return 0;
        case 15: bd->insAtuador(dadosAtuador(1, "a", 1, 1)); return 0;
        case 16: bd->remCliente(1); return 0;
        case 17: bd->remVeiculo(1, 0); return 0;
        case 18: bd->remTodosVeiculos(); return 0;
        case 19: bd->atuCorIconeVeiculo(1, 1); return 0;
        }
        return -1;
    };
    QCOMPARE(chamar(), 0);
    QCOMPARE(chamar(), 0);
    const QString erro = bd->getErro();
    QVERIFY2(erro.startsWith(mensagem), qPrintable(erro));
    QVERIFY2(erro.contains("no such table"), qPrintable(erro));
    QCOMPARE(erro.count(mensagem), 2);
    QCOMPARE(bd->getErro(), QString());
}

QTEST_GUILESS_MAIN(tst_dados_veiculos)
#include "tst_dados_veiculos.moc"
