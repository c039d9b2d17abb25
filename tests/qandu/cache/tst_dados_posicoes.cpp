// Last positions of the vehicles: the upsert (single and bulk) and the position readers.

#include <QtTest>

#include "cache/dados.h"
#include "cache_apoio.h"

namespace {

// A position whose every value differs; texts start with the given prefix.
dadosVeiculo_posicao posicao(uint32_t id, const QString& data, const QString& t = QString(), int base = 0)
{
    const auto n16 = [base](int v) { return uint16_t(v + base); };
    return dadosVeiculo_posicao(id, data, uint8_t(60 + base), 1, 2, 3, -23.55 - base, -46.633308 + base,
                                t + "Brasil", t + "SP", t + "Sao Paulo", t + "Rua A", t + "Centro",
                                n16(1234), 4, 5, t + "Base", n16(1001), n16(1002), n16(1003), n16(1004),
                                n16(1005), n16(1006), n16(1007), n16(1008), n16(1009), n16(1010), n16(1011),
                                n16(1012), n16(2001), n16(2002), n16(2003), n16(2004), n16(2005), n16(2006),
                                n16(2007), n16(2008), uint8_t(6 + base), t + "123456.7", 7890u + base,
                                t + "1500", t + "21.5", t + "22.5", t + "23.5", -77 - base, 4321u + base,
                                n16(270), 5555u + base, t + "gps2", t + "bat2", 1.25 + base, 2.25, 3.25,
                                40.5 + base, 50.5, 60.5);
}

void compararPosicoes(const dadosVeiculo_posicao& a, const dadosVeiculo_posicao& b)
{
    QCOMPARE(a.veipveioid, b.veipveioid);
    QCOMPARE(a.veipdata, b.veipdata);
    QCOMPARE(a.veipvelocidade, b.veipvelocidade);
    QCOMPARE(a.veipignicao, b.veipignicao);
    QCOMPARE(a.veipbloqueio, b.veipbloqueio);
    QCOMPARE(a.veipbateria, b.veipbateria);
    QCOMPARE(a.veiplatitude, b.veiplatitude);
    QCOMPARE(a.veiplongitude, b.veiplongitude);
    QCOMPARE(a.veippais, b.veippais);
    QCOMPARE(a.veipestado, b.veipestado);
    QCOMPARE(a.veipmunicipio, b.veipmunicipio);
    QCOMPARE(a.veiprua, b.veiprua);
    QCOMPARE(a.veipbairro, b.veipbairro);
    QCOMPARE(a.veipnumero, b.veipnumero);
    QCOMPARE(a.veipsatelite, b.veipsatelite);
    QCOMPARE(a.veipmemoria, b.veipmemoria);
    QCOMPARE(a.veipporenome, b.veipporenome);
    QCOMPARE(a.sensor1, b.sensor1);
    QCOMPARE(a.sensor7, b.sensor7);
    QCOMPARE(a.sensor12, b.sensor12);
    QCOMPARE(a.atuador1, b.atuador1);
    QCOMPARE(a.atuador8, b.atuador8);
    QCOMPARE(a.gps, b.gps);
    QCOMPARE(a.veiphodometro, b.veiphodometro);
    QCOMPARE(a.veiphorimetro, b.veiphorimetro);
    QCOMPARE(a.veiprpm, b.veiprpm);
    QCOMPARE(a.veiptemperatura1, b.veiptemperatura1);
    QCOMPARE(a.veiptemperatura2, b.veiptemperatura2);
    QCOMPARE(a.veiptemperatura3, b.veiptemperatura3);
    QCOMPARE(a.veippontoreferencia_cod, b.veippontoreferencia_cod);
    QCOMPARE(a.veippontoreferencia_dist, b.veippontoreferencia_dist);
    QCOMPARE(a.veippontoreferencia_graus, b.veippontoreferencia_graus);
    QCOMPARE(a.veipmotoristalogin, b.veipmotoristalogin);
    QCOMPARE(a.veipGps2, b.veipGps2);
    QCOMPARE(a.veipBateria2, b.veipBateria2);
    QCOMPARE(a.tempDig1, b.tempDig1);
    QCOMPARE(a.tempDig3, b.tempDig3);
    QCOMPARE(a.umidDig1, b.umidDig1);
    QCOMPARE(a.umidDig3, b.umidDig3);
}

dadosVeiculo veiculo(uint32_t id, const QString& placa, uint32_t clioid)
{
    dadosVeiculo v;
    v.veioid = id;
    v.veiplaca = placa;
    v.veiclioid = clioid;
    return v;
}

} // namespace

class tst_dados_posicoes : public QObject
{
    Q_OBJECT

private slots:
    void upsertGuardaORegistroMaisRecente();
    void upsertTextosHostis();
    void textosIdaEVolta_data();
    void textosIdaEVolta();
    void temperaturaSemSensor_data();
    void temperaturaSemSensor();
    void larguras_data();
    void larguras();
    void cargaInicial();
    void cargaInicialParaNaFalha();
    void posicaoAusente();
    void veiculoSemLinha();
    void panicoTeste_data();
    void panicoTeste();
    void falhas_data();
    void falhas();
};

// The row of a vehicle always holds the record stored last, also when it is older.
void tst_dados_posicoes::upsertGuardaORegistroMaisRecente()
{
    apoio::cache bd;
    const dadosVeiculo_posicao nova = posicao(7, "2024-05-06 10:00:00", "a", 0);
    const dadosVeiculo_posicao antiga = posicao(7, "2024-05-06 09:00:00", "b", 3);
    bd->insVeiculo_posicao(nova);
    compararPosicoes(bd->getVeiculo_posicao(7), nova);
    bd->insVeiculo_posicao(antiga);
    QCOMPARE(bd->getErro(), QString());
    QCOMPARE(apoio::contar(bd.db(), "veiculo_posicao"), 1);
    compararPosicoes(bd->getVeiculo_posicao(7), antiga);

    // An upsert with empty texts and zeros leaves nothing of the earlier record.
    dadosVeiculo_posicao vazia;
    vazia.veipveioid = 7;
    bd->insVeiculo_posicao(vazia);
    compararPosicoes(bd->getVeiculo_posicao(7), vazia);
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_posicoes::upsertTextosHostis()
{
    apoio::cache bd;
    const QString hostil = apoio::textoHostil();
    bd->insVeiculo(veiculo(1, "AAA", 1), 0);
    bd->insVeiculo_posicao(posicao(1, "2024-01-01 00:00:00"));
    dadosVeiculo_posicao p = posicao(2, hostil, hostil, 1);
    p.veiptemperatura1 = hostil;
    bd->insVeiculo_posicao(p);
    QCOMPARE(bd->getErro(), QString());
    compararPosicoes(bd->getVeiculo_posicao(2), p);
    compararPosicoes(bd->getVeiculo_posicao(1), posicao(1, "2024-01-01 00:00:00"));
    QCOMPARE(apoio::contar(bd.db(), "veiculo"), 1);
}

void tst_dados_posicoes::textosIdaEVolta_data()
{
    QTest::addColumn<QString>("prefixo");
    // A character past ASCII at every place of the first steps of four, and runs of each width.
    const QString outros[] = {QStringLiteral("\u00E7"), QStringLiteral("\u20AC"), QStringLiteral("\U0001D538")};
    for (const QString& o : outros)
        for (int antes = 0; antes <= 8; ++antes)
            QTest::newRow(qPrintable(QStringLiteral("U+%1 após %2").arg(o.toUcs4().value(0), 0, 16).arg(antes)))
                << QString(antes, QLatin1Char('a')) + o + QStringLiteral("bcdefghij");
    QTest::newRow("só ascii, 1 a 9") << QStringLiteral("abcdefghi");
    QTest::newRow("mistura") << QStringLiteral("S\u00E3o Jos\u00E9 dos Campos \u2013 \U0001D538 km 12");
    QTest::newRow("vazio") << QString(QLatin1String(""));
}

// Texts written through the prepared upsert come back from the prepared reader unchanged.
void tst_dados_posicoes::textosIdaEVolta()
{
    QFETCH(QString, prefixo);
    apoio::cache bd;
    for (int corte = 0; corte <= 4; ++corte) {
        const dadosVeiculo_posicao p = posicao(9, "2024-01-01 00:00:00", prefixo.left(prefixo.size() - corte), corte);
        bd->insVeiculo_posicao(p);
        QCOMPARE(bd->getErro(), QString());
        compararPosicoes(bd->getVeiculo_posicao(9), p);
    }
}

void tst_dados_posicoes::temperaturaSemSensor_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("guardado");
    QTest::newRow("-125") << "-125" << "";
    QTest::newRow("-0125") << "-0125" << "";
    QTest::newRow("-125.0") << "-125.0" << "-125.0";
    QTest::newRow("-126") << "-126" << "-126";
    QTest::newRow("nao numero") << "abc" << "abc";
    QTest::newRow("vazio") << "" << "";
}

// Only the temperature given as -125 is blanked, and to the empty text, not NULL.
void tst_dados_posicoes::temperaturaSemSensor()
{
    QFETCH(QString, texto);
    QFETCH(QString, guardado);
    apoio::cache bd;
    dadosVeiculo_posicao p = posicao(3, "2024-01-01 00:00:00");
    p.veiptemperatura2 = texto;
    p.tempDig2 = -125;
    bd->insVeiculo_posicao(p);
    const dadosVeiculo_posicao lida = bd->getVeiculo_posicao(3);
    QCOMPARE(lida.veiptemperatura2, guardado);
    QCOMPARE(lida.veiptemperatura1, QString("21.5"));
    QCOMPARE(lida.veiptemperatura3, QString("23.5"));
    QCOMPARE(lida.tempDig2, -125.0);
    if (texto == "-125")
        QCOMPARE(apoio::valor(bd.db(), "select typeof(veiptemperatura2) from veiculo_posicao").toString(),
                 QString("text"));
}

void tst_dados_posicoes::larguras_data()
{
    QTest::addColumn<int>("sensor");
    QTest::addColumn<int>("guardado");
    QTest::newRow("65535") << 65535 << -1;
    QTest::newRow("32768") << 32768 << -32768;
    QTest::newRow("32767") << 32767 << 32767;
    QTest::newRow("0") << 0 << 0;
}

// Sensors and actuators are stored as signed 16-bit values and read back as the same bits.
void tst_dados_posicoes::larguras()
{
    QFETCH(int, sensor);
    QFETCH(int, guardado);
    apoio::cache bd;
    dadosVeiculo_posicao p = posicao(4, "x");
    p.sensor5 = uint16_t(sensor);
    p.atuador8 = uint16_t(sensor);
    p.veipvelocidade = 255;
    p.veipnumero = 65535;
    p.veiphorimetro = 4000000000u;
    p.veippontoreferencia_cod = -2000000000;
    bd->insVeiculo_posicao(p);
    QCOMPARE(apoio::valor(bd.db(), "select sensor5 from veiculo_posicao").toInt(), guardado);
    QCOMPARE(apoio::valor(bd.db(), "select atuador8 from veiculo_posicao").toInt(), guardado);
    const dadosVeiculo_posicao lida = bd->getVeiculo_posicao(4);
    QCOMPARE(lida.sensor5, uint16_t(sensor));
    QCOMPARE(lida.atuador8, uint16_t(sensor));
    QCOMPARE(lida.veipvelocidade, uint8_t(255));
    QCOMPARE(lida.veipnumero, uint16_t(65535));
    QCOMPARE(lida.veiphorimetro, 4000000000u);
    QCOMPARE(lida.veippontoreferencia_cod, -2000000000);
    // The speed is an integer kept in a REAL column.
    QCOMPARE(apoio::valor(bd.db(), "select typeof(veipvelocidade) from veiculo_posicao").toString(),
             QString("real"));
    QCOMPARE(apoio::valor(bd.db(), "select veipvelocidade from veiculo_posicao").toDouble(), 255.0);
}

void tst_dados_posicoes::cargaInicial()
{
    apoio::cache bd;
    bd->insVeiculo_posicoesCargaInicial({});
    QCOMPARE(bd->getErro(), QString());
    QCOMPARE(apoio::contar(bd.db(), "veiculo_posicao"), 0);

    const QList<dadosVeiculo_posicao> lista{posicao(1, "a", "1"), posicao(2, "b", "2", 1), posicao(1, "c", "3", 2)};
    bd->openSqliteTransaction();
    bd->insVeiculo_posicoesCargaInicial(lista);
    bd->commitSqliteTransaction();
    QCOMPARE(bd->getErro(), QString());
    QCOMPARE(apoio::contar(bd.db(), "veiculo_posicao"), 2);
    compararPosicoes(bd->getVeiculo_posicao(1), lista.at(2));
    compararPosicoes(bd->getVeiculo_posicao(2), lista.at(1));
}

// The first failing record stops the load: earlier records stay, later ones are not tried.
void tst_dados_posicoes::cargaInicialParaNaFalha()
{
    apoio::cache bd;
    QVERIFY(apoio::falharInsercao(bd.db(), "veiculo_posicao", "NEW.veipveioid = 3"));
    bd->insVeiculo_posicoesCargaInicial({posicao(1, "a"), posicao(2, "b"), posicao(3, "c"), posicao(4, "d")});
    const QString erro = bd->getErro();
    QVERIFY2(erro.startsWith("Erro ao inserir dados na tabela veiculo_posicao.\nDetalhes: "), qPrintable(erro));
    QCOMPARE(erro.count("Erro ao inserir"), 1);
    QVERIFY(erro.contains("falha de teste"));
    QCOMPARE(apoio::contar(bd.db(), "veiculo_posicao"), 2);
    QCOMPARE(bd->getVeiculo_posicao(4).veipveioid, 0u);

    bd->insVeiculo_posicao(posicao(3, "x"));
    QVERIFY(bd->getErro().startsWith("Erro ao inserir dados na tabela veiculo_posicao.\nDetalhes: "));
}

void tst_dados_posicoes::posicaoAusente()
{
    apoio::cache bd;
    bd->insVeiculo_posicao(posicao(1, "a"));
    const dadosVeiculo_posicao p = bd->getVeiculo_posicao(9);
    compararPosicoes(p, dadosVeiculo_posicao());
    QCOMPARE(p.veipveioid, 0u);
    QCOMPARE(bd->getErro(), QString());
}

// A position without a vehicle row is found by id but left out of the joined readers.
void tst_dados_posicoes::veiculoSemLinha()
{
    apoio::cache bd;
    bd->insCliente(dadosCliente(1, "Cliente", "", ""));
    bd->insVeiculo(veiculo(1, "AAA1111", 1), 0);
    bd->insVeiculo(veiculo(2, "BBB2222", 1), 0);
    bd->insVeiculo_posicao(posicao(1, "2024-01-01 00:00:00"));
    bd->insVeiculo_posicao(posicao(2, "2024-01-01 00:00:00", "", 1));
    bd->insVeiculo_posicao(posicao(3, "2024-01-01 00:00:00"));
    bd->remVeiculo(2, 1);

    QCOMPARE(bd->getVeiculo_posicao(2).veipveioid, 2u);
    QCOMPARE(bd->getVeiculo_posicao(3).veipveioid, 3u);
    const QList<QStringList> proximos = bd->getVeiculosProximos();
    QCOMPARE(proximos, (QList<QStringList>{{"AAA1111", "-23.55", "-46.633308"}}));
    QCOMPARE(bd->getVeiculosPanicoTeste("1,2,3").size(), 1);
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_posicoes::panicoTeste_data()
{
    QTest::addColumn<QString>("ids");
    QTest::addColumn<QStringList>("placas");
    QTest::addColumn<bool>("erro");

    QTest::newRow("ordem da placa, nao dos ids") << "7,3" << QStringList{"AAA0003", "ZZZ0007"} << false;
    QTest::newRow("um id") << "3" << QStringList{"AAA0003"} << false;
    QTest::newRow("brancos") << " 7 , 3 " << QStringList{"AAA0003", "ZZZ0007"} << false;
    QTest::newRow("id sem veiculo") << "3,99" << QStringList{"AAA0003"} << false;
    QTest::newRow("sem cliente") << "5" << QStringList{} << false;
    QTest::newRow("texto vazio") << "" << QStringList{} << false;
    QTest::newRow("id repetido") << "3,3" << QStringList{"AAA0003"} << false;
    QTest::newRow("condicao injetada") << "3) OR (1=1" << QStringList{} << true;
    QTest::newRow("subconsulta") << "3,(select veioid from veiculo)" << QStringList{} << true;
    QTest::newRow("negativo") << "-3" << QStringList{} << true;
    QTest::newRow("acima de 32 bits") << "4294967299" << QStringList{} << true;
}

// The ids are bound one by one; a text that is not a list of ids is refused and reported.
void tst_dados_posicoes::panicoTeste()
{
    QFETCH(QString, ids);
    QFETCH(QStringList, placas);
    QFETCH(bool, erro);

    apoio::cache bd;
    bd->insCliente(dadosCliente(1, "Cliente 1", "", ""));
    bd->insVeiculo(veiculo(7, "ZZZ0007", 1), 0);
    bd->insVeiculo(veiculo(3, "AAA0003", 1), 0);
    bd->insVeiculo(veiculo(5, "MMM0005", 2), 0);
    for (uint32_t id : {7u, 3u, 5u})
        bd->insVeiculo_posicao(posicao(id, "2024-02-03 04:05:06"));

    const QList<QStringList> linhas = bd->getVeiculosPanicoTeste(ids);
    QStringList obtidas;
    for (const QStringList& l : linhas) {
        QCOMPARE(l.size(), 8);
        obtidas << l.at(1);
    }
    QCOMPARE(obtidas, placas);
    if (!linhas.isEmpty())
        QCOMPARE(linhas.at(0), (QStringList{"Cliente 1", "AAA0003", "2024-02-03 04:05:06", "60", "1", "SP",
                                            "Sao Paulo", "Rua A"}));
    const QString texto = bd->getErro();
    QCOMPARE(texto.startsWith("Erro ao obter dados da tabela veiculo_posicao.\nDetalhes: "), erro);
    QCOMPARE(apoio::contar(bd.db(), "veiculo"), 3);
}

void tst_dados_posicoes::falhas_data()
{
    QTest::addColumn<int>("operacao");
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QString>("mensagem");
    const QString leitura = "Erro ao obter dados da tabela veiculo_posicao.\nDetalhes: ";
    const QString insercao = "Erro ao inserir dados na tabela veiculo_posicao.\nDetalhes: ";
    QTest::newRow("insVeiculo_posicao") << 0 << "veiculo_posicao" << insercao;
    QTest::newRow("insVeiculo_posicoesCargaInicial") << 1 << "veiculo_posicao" << insercao;
    QTest::newRow("getVeiculo_posicao") << 2 << "veiculo_posicao" << leitura;
    QTest::newRow("getVeiculosProximos") << 3 << "veiculo_posicao" << leitura;
    QTest::newRow("getVeiculosPanicoTeste") << 4 << "cliente" << leitura;
}

// A failed statement is reported, the panic-test list included: it is not taken for
// "no vehicle matched".
void tst_dados_posicoes::falhas()
{
    QFETCH(int, operacao);
    QFETCH(QString, tabela);
    QFETCH(QString, mensagem);
    apoio::cache bd;
    QVERIFY(apoio::executar(bd.db(), "DROP TABLE " + tabela));
    switch (operacao) {
    case 0: bd->insVeiculo_posicao(posicao(1, "a")); break;
    case 1: bd->insVeiculo_posicoesCargaInicial({posicao(1, "a"), posicao(2, "b")}); break;
    case 2: QCOMPARE(bd->getVeiculo_posicao(1).veipveioid, 0u); break;
    case 3: QVERIFY(bd->getVeiculosProximos().isEmpty()); break;
    case 4: QVERIFY(bd->getVeiculosPanicoTeste("1,2").isEmpty()); break;
    }
    const QString erro = bd->getErro();
    QVERIFY2(erro.startsWith(mensagem), qPrintable(erro));
    QVERIFY2(erro.contains("no such table"), qPrintable(erro));
    QCOMPARE(erro.count(mensagem), 1);
}

QTEST_GUILESS_MAIN(tst_dados_posicoes)
#include "tst_dados_posicoes.moc"
