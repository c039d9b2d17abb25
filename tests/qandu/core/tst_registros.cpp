#include <QtTest>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QVariant>
#include <type_traits>

#include "core/registros.h"
#include "core/sdebug.h"

namespace {

// A vehicle whose every value is different, so a swapped argument shows.
dadosVeiculo veiculoCompleto(const QString& criacao)
{
    return dadosVeiculo(101, 202, "ABC1D23", "Volvo FH", "Branco", "Cavalo", 3, 4, 5, 6,
                        11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                        31, 32, 33, 34, 35, 36, 37, 38,
                        41, 42, "rota", "nota1", "nota2", "descr1", "descr2", "frota", "grupo",
                        51, 52, 53, 54, 55, criacao, 70000, 1);
}

dadosVeiculo_posicao posicaoCompleta()
{
    return dadosVeiculo_posicao(9001, "2024-05-06 07:08:09", 88, 1, 2, 3, -23.5, -46.6,
                                "Brasil", "SP", "São Paulo", "Rua A", "Centro", 1234, 4, 5, "Base",
                                1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012,
                                2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008,
                                6, "123456.7", 7890, "1500", "21.5", "22.5", "23.5",
                                -77, 4321, 270, 5555, "gps2", "bat2",
                                1.25, 2.25, 3.25, 40.5, 50.5, 60.5);
}

} // namespace

class tst_registros : public QObject
{
    Q_OBJECT

private slots:
    void nomeDaClasse_data();
    void nomeDaClasse();
    void veiculoPadrao();
    void veiculoConstrutor();
    void veiculoDataCriacao_data();
    void veiculoDataCriacao();
    void posicaoConstrutor();
    void relatorioPosicoesConstrutor();
    void ocorrenciaPadraoEConstrutor();
    void loginMascaras64Bits();
    void areaYmrOrdemDoConstrutor();
    void areaCircular();
    void registrosPequenos();
    void layoutMenuPadrao();
    void layoutInsMenu();
    void macroInsCampo();
    void macroCopiaIndependente();
    void idiomaAcessores();
    void idiomaIdEfetivo_data();
    void idiomaIdEfetivo();
    void idiomaIdEfetivoUsaLocaleDoSistema();
    void metatipos();
    void logDaMacro_data();
    void logDaMacro();
};

void tst_registros::nomeDaClasse_data()
{
    QTest::addColumn<QString>("padrao");
    QTest::addColumn<QString>("completo");
    QTest::addColumn<QString>("esperadoPadrao");
    QTest::addColumn<QString>("esperadoCompleto");

    QTest::newRow("dadosCliente") << dadosCliente().classe << dadosCliente(1, "a", "b", "c").classe
                                  << "dadosCliente" << "dadosCliente";
    QTest::newRow("dadosVeiculo") << dadosVeiculo().classe << veiculoCompleto("").classe
                                  << "" << "dadosVeiculo";
    QTest::newRow("dadosVeiculo_posicao") << dadosVeiculo_posicao().classe << posicaoCompleta().classe
                                          << "" << "dadosVeiculo_posicao";
    QTest::newRow("dadosAtuador") << dadosAtuador().classe << dadosAtuador(1, "x", 2, 3).classe
                                  << "dadosAtuador" << "dadosAtuador";
    QTest::newRow("dadosRelatorioPosicoes")
        << dadosRelatorioPosicoes().classe
        << dadosRelatorioPosicoes("", 0, 0, 0, 0, 0, 0, "", "", "", "", 0, 0, 0, 0, 0, "", 0, "", "", "", "", "").classe
        << "dadosRelatorioPosicoes" << "dadosRelatorioPosicoes";
    QTest::newRow("dadosEvento") << dadosEvento().classe << dadosEvento(1, "", "", "", 0, "").classe
                                 << "dadosEvento" << "dadosEvento";
    QTest::newRow("dadosOcorrencia") << dadosOcorrencia().classe
                                     << dadosOcorrencia(1, 2, "", "", "", "", "", "", 3, "", "", 4).classe
                                     << "dadosOcorrencia" << "dadosOcorrencia";
    QTest::newRow("dadosPontoReferencia") << dadosPontoReferencia().classe
                                          << dadosPontoReferencia(1, 2, "", "", 0, 0, 0, 0, "", 0, "", 0).classe
                                          << "dadosPontoReferencia" << "dadosPontoReferencia";
    QTest::newRow("dadosLogin") << dadosLogin().classe << dadosLogin(1, "", "", "", "", 0, 0, 0).classe
                                << "dadosLogin" << "dadosLogin";
    QTest::newRow("dadosMacroKx71Campo") << dadosMacroKx71Campo().classe
                                         << dadosMacroKx71Campo(1, 2, 3, 4, 5, 6).classe
                                         << "dadosMacroKx71Campo" << "dadosMacroKx71Campo";
    QTest::newRow("dadosMacroKx71") << dadosMacroKx71().classe << dadosMacroKx71(1, "", "", "", 0).classe
                                    << "dadosMacroKx71" << "dadosMacroKx71";
    QTest::newRow("dadosLayoutKx71Menu") << dadosLayoutKx71Menu().classe
                                         << dadosLayoutKx71Menu(1, 2, "", 3, 4, 5, 6, 7, 8).classe
                                         << "dadosLayoutKx71Menu" << "dadosLayoutKx71Menu";
    QTest::newRow("dadosLayoutKx71") << dadosLayoutKx71().classe << dadosLayoutKx71(1, "", 0).classe
                                     << "dadosLayoutKx71" << "dadosLayoutKx71";
    QTest::newRow("dadosAreaYmr") << dadosAreaYmr().classe
                                  << dadosAreaYmr(1, "", "", 0, 0, 0, 0, "", "", 0, 0).classe
                                  << "dadosAreaYmr" << "dadosAreaYmr";
    QTest::newRow("dadosSequenciaMacroKx71") << dadosSequenciaMacroKx71().classe
                                             << dadosSequenciaMacroKx71(1, "").classe
                                             << "dadosSequenciaMacroKx71" << "dadosSequenciaMacroKx71";
}

void tst_registros::nomeDaClasse()
{
    QFETCH(QString, padrao);
    QFETCH(QString, completo);
    QFETCH(QString, esperadoPadrao);
    QFETCH(QString, esperadoCompleto);
    QCOMPARE(padrao, esperadoPadrao);
    QCOMPARE(completo, esperadoCompleto);
}

void tst_registros::veiculoPadrao()
{
    dadosVeiculo v;
    QVERIFY(v.classe.isEmpty());
    QCOMPARE(v.veioid, 0u);
    QCOMPARE(v.veiclioid, 0u);
    QVERIFY(v.veiplaca.isEmpty());
    QCOMPARE(v.getPlaca(), QString());
    QCOMPARE(int(v.veisensor12), 0);
    QCOMPARE(int(v.veiatuador8), 0);
    QCOMPARE(int(v.veivideovigilancia), 0);
    QCOMPARE(v.veiEquipClasseNova, 0u);
    QVERIFY(v.veidtcriacao.isNull());
}

void tst_registros::veiculoConstrutor()
{
    const dadosVeiculo v = veiculoCompleto("2024-02-29 13:45:10");
    QCOMPARE(v.veioid, 101u);
    QCOMPARE(v.veiclioid, 202u);
    QCOMPARE(v.veiplaca, QString("ABC1D23"));
    QCOMPARE(v.veimodelo_marca, QString("Volvo FH"));
    QCOMPARE(v.veicor, QString("Branco"));
    QCOMPARE(v.veidescricao, QString("Cavalo"));
    QCOMPARE(int(v.porta_panico), 3);
    QCOMPARE(int(v.porta_bloqueio), 4);
    QCOMPARE(int(v.veiserial0), 5);
    QCOMPARE(int(v.veiserial1), 6);
    const uint8_t sensores[] = {v.veisensor1, v.veisensor2, v.veisensor3, v.veisensor4, v.veisensor5,
                                v.veisensor6, v.veisensor7, v.veisensor8, v.veisensor9, v.veisensor10,
                                v.veisensor11, v.veisensor12};
    for (int i = 0; i < 12; ++i)
        QCOMPARE(int(sensores[i]), 11 + i);
    const uint8_t atuadores[] = {v.veiatuador1, v.veiatuador2, v.veiatuador3, v.veiatuador4,
                                 v.veiatuador5, v.veiatuador6, v.veiatuador7, v.veiatuador8};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(int(atuadores[i]), 31 + i);
    QCOMPARE(int(v.veisatelital), 41);
    QCOMPARE(int(v.veioperacao), 42);
    QCOMPARE(v.veirota, QString("rota"));
    QCOMPARE(v.veinota1, QString("nota1"));
    QCOMPARE(v.veinota2, QString("nota2"));
    QCOMPARE(v.veidescr1, QString("descr1"));
    QCOMPARE(v.veidescr2, QString("descr2"));
    QCOMPARE(v.veifrota, QString("frota"));
    QCOMPARE(v.veigrupo, QString("grupo"));
    QCOMPARE(int(v.veiEquipModelo), 51);
    QCOMPARE(int(v.veicameras), 52);
    QCOMPARE(int(v.veiEquipClasse), 53);
    QCOMPARE(int(v.mpba), 54);
    QCOMPARE(int(v.veiCorIcone), 55);
    // The last three arguments come in another order than the fields.
    QCOMPARE(v.veidtcriacao, QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10)));
    QCOMPARE(v.veiEquipClasseNova, 70000u);
    QCOMPARE(int(v.veivideovigilancia), 1);

    QCOMPARE(v.getPlaca(), v.veiplaca);
    QCOMPARE(int(v.getSerial0()), 5);
    QCOMPARE(int(v.getSerial1()), 6);
    QCOMPARE(int(v.getEquipModelo()), 51);
    QCOMPARE(int(v.getEquipClasse()), 53);
    QCOMPARE(v.getVeiEquipClasseNova(), 70000u);
}

void tst_registros::veiculoDataCriacao_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QDateTime>("esperado");

    QTest::newRow("valida") << "2023-12-31 23:59:59" << QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59));
    QTest::newRow("29 de fevereiro bissexto") << "2024-02-29 00:00:00" << QDateTime(QDate(2024, 2, 29), QTime(0, 0));
    QTest::newRow("30 de fevereiro") << "2024-02-30 10:00:00" << QDateTime();
    QTest::newRow("29 de fevereiro nao bissexto") << "2023-02-29 10:00:00" << QDateTime();
    QTest::newRow("hora 25") << "2024-01-01 25:00:00" << QDateTime();
    QTest::newRow("outro formato") << "31/12/2023 23:59:59" << QDateTime();
    QTest::newRow("vazio") << "" << QDateTime();
}

void tst_registros::veiculoDataCriacao()
{
    QFETCH(QString, texto);
    QFETCH(QDateTime, esperado);
    const dadosVeiculo v = veiculoCompleto(texto);
    QCOMPARE(v.veidtcriacao.isNull(), esperado.isNull());
    QCOMPARE(v.getVeidtcriacao(), esperado);
    // A bad date loses nothing else.
    QCOMPARE(v.veiEquipClasseNova, 70000u);
    QCOMPARE(int(v.veivideovigilancia), 1);
}

void tst_registros::posicaoConstrutor()
{
    const dadosVeiculo_posicao p = posicaoCompleta();
    QCOMPARE(p.veipveioid, 9001u);
    QCOMPARE(p.veipdata, QString("2024-05-06 07:08:09"));
    QCOMPARE(int(p.veipvelocidade), 88);
    QCOMPARE(int(p.veipignicao), 1);
    QCOMPARE(int(p.veipbloqueio), 2);
    QCOMPARE(int(p.veipbateria), 3);
    QCOMPARE(p.veiplatitude, -23.5);
    QCOMPARE(p.veiplongitude, -46.6);
    QCOMPARE(p.veippais, QString("Brasil"));
    QCOMPARE(p.veipestado, QString("SP"));
    QCOMPARE(p.veipmunicipio, QString("São Paulo"));
    QCOMPARE(p.veiprua, QString("Rua A"));
    QCOMPARE(p.veipbairro, QString("Centro"));
    QCOMPARE(int(p.veipnumero), 1234);
    QCOMPARE(int(p.veipsatelite), 4);
    QCOMPARE(int(p.veipmemoria), 5);
    QCOMPARE(p.veipporenome, QString("Base"));
    const uint16_t sensores[] = {p.sensor1, p.sensor2, p.sensor3, p.sensor4, p.sensor5, p.sensor6,
                                 p.sensor7, p.sensor8, p.sensor9, p.sensor10, p.sensor11, p.sensor12};
    for (int i = 0; i < 12; ++i)
        QCOMPARE(int(sensores[i]), 1001 + i);
    const uint16_t atuadores[] = {p.atuador1, p.atuador2, p.atuador3, p.atuador4,
                                  p.atuador5, p.atuador6, p.atuador7, p.atuador8};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(int(atuadores[i]), 2001 + i);
    QCOMPARE(int(p.gps), 6);
    QCOMPARE(p.veiphodometro, QString("123456.7"));
    QCOMPARE(p.veiphorimetro, 7890u);
    QCOMPARE(p.veiprpm, QString("1500"));
    QCOMPARE(p.veiptemperatura1, QString("21.5"));
    QCOMPARE(p.veiptemperatura2, QString("22.5"));
    QCOMPARE(p.veiptemperatura3, QString("23.5"));
    QCOMPARE(p.veippontoreferencia_cod, -77);
    QCOMPARE(p.veippontoreferencia_dist, 4321u);
    QCOMPARE(int(p.veippontoreferencia_graus), 270);
    QCOMPARE(p.veipmotoristalogin, 5555u);
    QCOMPARE(p.veipGps2, QString("gps2"));
    QCOMPARE(p.veipBateria2, QString("bat2"));
    QCOMPARE(p.tempDig1, 1.25);
    QCOMPARE(p.tempDig2, 2.25);
    QCOMPARE(p.tempDig3, 3.25);
    QCOMPARE(p.umidDig1, 40.5);
    QCOMPARE(p.umidDig2, 50.5);
    QCOMPARE(p.umidDig3, 60.5);

    QCOMPARE(p.getVeioid(), 9001u);
    QCOMPARE(int(p.getIgnicao()), 1);
    QCOMPARE(p.getMotoristaLogin(), 5555u);

    const dadosVeiculo_posicao vazia;
    QCOMPARE(vazia.veipveioid, 0u);
    QCOMPARE(vazia.veippontoreferencia_cod, 0);
    QCOMPARE(vazia.umidDig3, 0.0);
    QVERIFY(vazia.veipdata.isEmpty());
}

void tst_registros::relatorioPosicoesConstrutor()
{
    const dadosRelatorioPosicoes r("2024-01-02 03:04:05", 90, 1, 2, 3, -10.5, -20.5, "RJ", "Niterói",
                                   "Rua B", "Icaraí", 77, 4, 5, 6, 3000, "Posto", 123456,
                                   "t1", "t2", "b2", "g2", "t3");
    QCOMPARE(r.data, QString("2024-01-02 03:04:05"));
    QCOMPARE(int(r.velocidade), 90);
    QCOMPARE(int(r.ignicao), 1);
    QCOMPARE(int(r.bloqueio), 2);
    QCOMPARE(int(r.bateria), 3);
    QCOMPARE(r.latitude, -10.5);
    QCOMPARE(r.longitude, -20.5);
    QCOMPARE(r.estado, QString("RJ"));
    QCOMPARE(r.municipio, QString("Niterói"));
    QCOMPARE(r.rua, QString("Rua B"));
    QCOMPARE(r.bairro, QString("Icaraí"));
    QCOMPARE(int(r.numero), 77);
    QCOMPARE(int(r.satelite), 4);
    QCOMPARE(int(r.memoria), 5);
    QCOMPARE(int(r.gps), 6);
    QCOMPARE(int(r.rpm), 3000);
    QCOMPARE(r.ponto_referencia, QString("Posto"));
    QCOMPARE(r.hodometro, 123456u);
    QCOMPARE(r.temperatura1, QString("t1"));
    QCOMPARE(r.temperatura2, QString("t2"));
    QCOMPARE(r.bateria2, QString("b2"));
    QCOMPARE(r.gps2, QString("g2"));
    QCOMPARE(r.temperatura3, QString("t3"));
}

void tst_registros::ocorrenciaPadraoEConstrutor()
{
    const dadosOcorrencia vazia;
    QCOMPARE(vazia.ocooid, quint64(0));
    QCOMPARE(vazia.ocoveioid, 0u);
    QCOMPARE(vazia.ocoeveoid, 0u);
    QCOMPARE(vazia.ocovideostatus, 0u);
    QVERIFY(vazia.ocodt_ocorrencia.isEmpty());

    const uint64_t id = Q_UINT64_C(0x123456789ABCDEF0);
    const dadosOcorrencia o(id, 55, "conf", "evento", "acao", "2024-03-04 05:06:07", "operador",
                            "2024-03-04 06:00:00", 9, "macro", "vid-1", 3);
    QCOMPARE(o.ocooid, id);
    QCOMPARE(o.getOcooid(), id);
    QCOMPARE(o.ocoveioid, 55u);
    QCOMPARE(o.ocoeventoconf, QString("conf"));
    QCOMPARE(o.ocoevento, QString("evento"));
    QCOMPARE(o.ocoacao, QString("acao"));
    QCOMPARE(o.ocodt_ocorrencia, QString("2024-03-04 05:06:07"));
    QCOMPARE(o.ocologinvisualizador, QString("operador"));
    QCOMPARE(o.ocodt_visualizado, QString("2024-03-04 06:00:00"));
    QCOMPARE(o.ocoeveoid, 9u);
    QCOMPARE(o.ocotextomacro, QString("macro"));
    QCOMPARE(o.ocovideoid, QString("vid-1"));
    QCOMPARE(o.ocovideostatus, 3u);
}

void tst_registros::loginMascaras64Bits()
{
    const uint64_t visualizacao = Q_UINT64_C(0xFFFFFFFFFFFFFFFF);
    const uint64_t comando = Q_UINT64_C(0x8000000000000001);
    const uint64_t especial = Q_UINT64_C(0x0000000100000000);
    const dadosLogin l(12, "op", "Operador", "op@x", "segredo", visualizacao, comando, especial);
    QCOMPARE(l.logoid, 12u);
    QCOMPARE(l.loglogin, QString("op"));
    QCOMPARE(l.lognome, QString("Operador"));
    QCOMPARE(l.logemail, QString("op@x"));
    QCOMPARE(l.logsenha, QString("segredo"));
    QCOMPARE(l.getLogpermissao_visualizacao(), visualizacao);
    QCOMPARE(l.getLogpermissao_comando(), comando);
    QCOMPARE(l.getLogpermissao_especial(), especial);
}

void tst_registros::areaYmrOrdemDoConstrutor()
{
    // Arguments run in column order: the corners come before login and change time.
    const dadosAreaYmr a(7, "Patio", "Descr", -1.5, -2.5, -3.5, -4.5, "dono", "2024-06-07 08:09:10", 1, 99);
    QCOMPARE(a.areymroid, 7u);
    QCOMPARE(a.areymrnome, QString("Patio"));
    QCOMPARE(a.areymrdescricao, QString("Descr"));
    QCOMPARE(a.areymrlatitude1, -1.5);
    QCOMPARE(a.areymrlongitude1, -2.5);
    QCOMPARE(a.areymrlatitude2, -3.5);
    QCOMPARE(a.areymrlongitude2, -4.5);
    QCOMPARE(a.areymrlogin, QString("dono"));
    QCOMPARE(a.areymrdt_alteracao, QString("2024-06-07 08:09:10"));
    QCOMPARE(int(a.areymrregra), 1);
    QCOMPARE(a.areymrclasse, 99u);

    const dadosAreaYmr vazia;
    QCOMPARE(vazia.areymroid, 0u);
    QCOMPARE(vazia.areymrlatitude1, 0.0);
    QVERIFY(vazia.areymrnome.isEmpty());
}

void tst_registros::areaCircular()
{
    static_assert(std::has_virtual_destructor<dadosAreaCircular>::value, "virtual destructor");
    const dadosAreaCircular a(3, "Raio", "Descr", -23.1, -46.2, 500.0, "dono", "2024-01-01 00:00:00", 1, 42);
    const dadosAreaCircular c(a);
    QCOMPARE(c.id_area, 3u);
    QCOMPARE(c.nome, QString("Raio"));
    QCOMPARE(c.descricao, QString("Descr"));
    QCOMPARE(c.latitude, -23.1);
    QCOMPARE(c.longitude, -46.2);
    QCOMPARE(c.raio, 500.0);
    QCOMPARE(c.login, QString("dono"));
    QCOMPARE(c.data_alteracao, QString("2024-01-01 00:00:00"));
    QCOMPARE(c.regra, 1u);
    QCOMPARE(c.classe, 42u);
    QCOMPARE(c.getClasse(), 42u);
}

void tst_registros::registrosPequenos()
{
    const dadosCliente cli(1, "Transportes", "1199", "Av. X");
    QCOMPARE(cli.getClioid(), 1u);
    QCOMPARE(cli.getClinome(), QString("Transportes"));
    QCOMPARE(cli.getClitelefone(), QString("1199"));
    QCOMPARE(cli.getCliendereco(), QString("Av. X"));

    const dadosAtuador atu(300, "Sirene", 2, 9);
    QCOMPARE(int(atu.atuoid), 300);
    QCOMPARE(atu.atudescricao, QString("Sirene"));
    QCOMPARE(int(atu.atutipo), 2);
    QCOMPARE(int(atu.atutpequipamento), 9);

    const dadosEvento eve(4, "1 = 1", "2 A 3", "op", 8, "America/Sao_Paulo");
    QCOMPARE(eve.eveoid, 4u);
    QCOMPARE(eve.eveevento, QString("1 = 1"));
    QCOMPARE(eve.eveacao, QString("2 A 3"));
    QCOMPARE(eve.evelogin, QString("op"));
    QCOMPARE(int(eve.evetpequipamento), 8);
    QCOMPARE(eve.evetimezone, QString("America/Sao_Paulo"));

    const dadosPontoReferencia por(10, 20, "Nome", "Descr", 1.0, 2.0, 3.0, 4.0, "acao", 1, "op", 5);
    QCOMPARE(por.poreoid, 10u);
    QCOMPARE(por.poreid_embarcado, 20u);
    QCOMPARE(por.porenome, QString("Nome"));
    QCOMPARE(por.poredescricao, QString("Descr"));
    QCOMPARE(por.porelatitude1, 1.0);
    QCOMPARE(por.porelongitude1, 2.0);
    QCOMPARE(por.porelatitude2, 3.0);
    QCOMPARE(por.porelongitude2, 4.0);
    QCOMPARE(por.poreacao, QString("acao"));
    QCOMPARE(int(por.poreembarcado), 1);
    QCOMPARE(por.porelogin, QString("op"));
    QCOMPARE(por.porejafoiembarcado, 5u);

    const dadosSequenciaMacroKx71 seq(6, "Seq");
    QCOMPARE(seq.sqmoid, 6u);
    QCOMPARE(seq.sqmnome, QString("Seq"));

    const notificacaoVorlak n(1, 2, "T", "Tipo", "ABC1234", "2024-01-01 10:00:00", "2024-01-01 11:00:00", "op");
    QCOMPARE(n.id, 1u);
    QCOMPARE(n.idTipo, 2u);
    QCOMPARE(n.tipo, QString("T"));
    QCOMPARE(n.descricao, QString("Tipo"));
    QCOMPARE(n.placa, QString("ABC1234"));
    QCOMPARE(n.dataHora, QString("2024-01-01 10:00:00"));
    QCOMPARE(n.dataConclusao, QString("2024-01-01 11:00:00"));
    QCOMPARE(n.loginConclusao, QString("op"));
}

void tst_registros::layoutMenuPadrao()
{
    const dadosLayoutKx71Menu m;
    QCOMPARE(int(m.tipo), 2);
    QCOMPARE(int(m.getTipo()), 2);
    QCOMPARE(m.lttmltkxoid, 0u);
    QCOMPARE(m.lttmmtkxoid, 0u);
    QVERIFY(m.lttmnome.isEmpty());
    QCOMPARE(int(m.lttmpos), 0);
    QCOMPARE(m.lttmmtkxoidprox, 0u);
    QCOMPARE(int(m.atalho), 0);
    QCOMPARE(m.prox_default, 0u);
    QCOMPARE(int(m.enviar), 0);

    const dadosLayoutKx71 l;
    QCOMPARE(l.ltkxoid, 0u);
    QVERIFY(l.menus.isEmpty());
}

void tst_registros::layoutInsMenu()
{
    dadosLayoutKx71 l(8, "Layout", 1);
    QCOMPARE(l.ltkxoid, 8u);
    QCOMPARE(l.ltkxnome, QString("Layout"));
    QCOMPARE(int(l.ltkxtravado), 1);

    l.insMenu(8, 100, "Primeira", 1, 101, 500, 0, 102, 1);
    l.insMenu(8, 200, "Segunda", 255, 0, 7, 1, 0, 0);
    const QList<dadosLayoutKx71Menu> menus = l.getMenus();
    QCOMPARE(menus.size(), 2);
    const dadosLayoutKx71Menu& m = menus.at(0);
    QCOMPARE(m.classe, QString("dadosLayoutKx71Menu"));
    QCOMPARE(m.lttmltkxoid, 8u);
    QCOMPARE(m.lttmmtkxoid, 100u);
    QCOMPARE(m.lttmnome, QString("Primeira"));
    QCOMPARE(int(m.lttmpos), 1);
    QCOMPARE(m.lttmmtkxoidprox, 101u);
    QCOMPARE(int(m.atalho), 500);
    QCOMPARE(int(m.tipo), 0);
    QCOMPARE(m.prox_default, 102u);
    QCOMPARE(int(m.enviar), 1);
    QCOMPARE(menus.at(1).lttmmtkxoid, 200u);
    QCOMPARE(int(menus.at(1).lttmpos), 255);
    QCOMPARE(int(menus.at(1).tipo), 1);
}

void tst_registros::macroInsCampo()
{
    dadosMacroKx71 m(5, "Entrega", "conteudo", "macro", 1);
    QCOMPARE(m.mtkxoid, 5u);
    QCOMPARE(m.mtkxnome, QString("Entrega"));
    QCOMPARE(m.mtkxconteudo, QString("conteudo"));
    QCOMPARE(m.mtkxmacro, QString("macro"));
    QCOMPARE(int(m.mtkxinicial), 1);
    QVERIFY(m.campos.isEmpty());

    m.insCampo(1, 5, 700, 3, 40, 1);
    m.insCampo(2, 5, 12, 0, 2, 0);
    const QList<dadosMacroKx71Campo> campos = m.getCampos();
    QCOMPARE(campos.size(), 2);
    const dadosMacroKx71Campo& c = campos.at(0);
    QCOMPARE(c.classe, QString("dadosMacroKx71Campo"));
    QCOMPARE(c.dtkxoid, 1u);
    QCOMPARE(c.dtkxmtkxoid, 5u);
    QCOMPARE(int(c.getTipo()), 700);
    QCOMPARE(int(c.dtkxfuncao), 3);
    QCOMPARE(int(c.getColuna()), 40);
    QCOMPARE(int(c.getObrigatorio()), 1);
    QCOMPARE(campos.at(1).dtkxoid, 2u);
    QCOMPARE(int(campos.at(1).getObrigatorio()), 0);
}

void tst_registros::macroCopiaIndependente()
{
    dadosMacroKx71 original(5, "Entrega", "", "", 0);
    original.insCampo(1, 5, 1, 1, 1, 1);

    dadosMacroKx71 copia(original);
    copia.insCampo(2, 5, 2, 2, 2, 2);
    QCOMPARE(original.campos.size(), 1);
    QCOMPARE(copia.campos.size(), 2);

    dadosMacroKx71 atribuida;
    atribuida = original;
    atribuida.campos[0].dtkxcoluna = 99;
    QCOMPARE(int(original.campos.at(0).dtkxcoluna), 1);
    QCOMPARE(atribuida.classe, QString("dadosMacroKx71"));
    QCOMPARE(atribuida.mtkxoid, 5u);

    // The list is handed out as a copy.
    QList<dadosMacroKx71Campo> lida = original.getCampos();
    lida.append(dadosMacroKx71Campo());
    QCOMPARE(original.campos.size(), 1);

    dadosLayoutKx71 layout(1, "L", 0);
    layout.insMenu(1, 2, "a", 0, 0, 0, 2, 0, 0);
    dadosLayoutKx71 layoutCopia = layout;
    layoutCopia.insMenu(1, 3, "b", 1, 0, 0, 2, 0, 0);
    QCOMPARE(layout.menus.size(), 1);
    QCOMPARE(layoutCopia.menus.size(), 2);
}

void tst_registros::idiomaAcessores()
{
    Idioma vazio;
    QCOMPARE(int(vazio.getId()), 0);
    QVERIFY(vazio.getLocale().isEmpty());
    QVERIFY(vazio.getNome().isEmpty());

    Idioma i(3, "es_AR", "Español");
    QCOMPARE(int(i.getIdioid()), 3);
    QCOMPARE(i.getIdilocale(), QString("es_AR"));
    QCOMPARE(i.getIdinome(), QString("Español"));

    Idioma copia = i;
    copia.setId(4);
    copia.setLocale("en_GB");
    copia.setNome("English");
    QCOMPARE(int(copia.getId()), 4);
    QCOMPARE(copia.getLocale(), QString("en_GB"));
    QCOMPARE(copia.getNome(), QString("English"));
    QCOMPARE(int(i.getId()), 3);
    QCOMPARE(i.getNome(), QString("Español"));
}

void tst_registros::idiomaIdEfetivo_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("esperado");

    QTest::newRow("1 ingles GB") << 1 << "en_GB" << 4;
    QTest::newRow("1 ingles US") << 1 << "en_US" << 4;
    QTest::newRow("1 espanhol AR") << 1 << "es_AR" << 3;
    QTest::newRow("1 espanhol ES") << 1 << "es_ES" << 3;
    QTest::newRow("1 portugues") << 1 << "pt_BR" << 2;
    QTest::newRow("1 alemao") << 1 << "de_DE" << 2;
    QTest::newRow("1 C") << 1 << "C" << 2;
    QTest::newRow("0 inalterado") << 0 << "en_GB" << 0;
    QTest::newRow("2 inalterado") << 2 << "en_GB" << 2;
    QTest::newRow("3 inalterado") << 3 << "pt_BR" << 3;
    QTest::newRow("4 inalterado") << 4 << "es_AR" << 4;
    QTest::newRow("7 inalterado") << 7 << "en_GB" << 7;
    QTest::newRow("65535 inalterado") << 65535 << "es_AR" << 65535;
}

void tst_registros::idiomaIdEfetivo()
{
    QFETCH(int, id);
    QFETCH(QString, locale);
    QFETCH(int, esperado);
    const Idioma i(static_cast<uint16_t>(id), "", "");
    QCOMPARE(int(i.getIdEfetivo(QLocale(locale))), esperado);
}

void tst_registros::idiomaIdEfetivoUsaLocaleDoSistema()
{
    const Idioma sistema(1, "", "");
    const int esperado = sistema.getIdEfetivo(QLocale::system());
    QCOMPARE(int(sistema.getIdEfetivo()), esperado);

    // The process's default locale (the interface language) does not decide.
    const QLocale anterior;
    const QLocale outro(QLocale::system().language() == QLocale::English ? QLocale::Spanish : QLocale::English);
    QLocale::setDefault(outro);
    const int comOutroPadrao = sistema.getIdEfetivo();
    QLocale::setDefault(anterior);
    QCOMPARE(comOutroPadrao, esperado);
}

void tst_registros::metatipos()
{
    QVERIFY(qMetaTypeId<dadosVeiculo>() != qMetaTypeId<dadosVeiculo_posicao>());

    const QVariant v = QVariant::fromValue(veiculoCompleto("2024-01-01 00:00:00"));
    QVERIFY(v.canConvert<dadosVeiculo>());
    QCOMPARE(v.value<dadosVeiculo>().veiplaca, QString("ABC1D23"));

    QList<dadosVeiculo_posicao> posicoes;
    posicoes << posicaoCompleta() << dadosVeiculo_posicao();
    const QVariant lista = QVariant::fromValue(posicoes);
    QCOMPARE(lista.value<QList<dadosVeiculo_posicao>>().size(), 2);
    QCOMPARE(lista.value<QList<dadosVeiculo_posicao>>().at(0).veipveioid, 9001u);

    const QVariant area = QVariant::fromValue(dadosAreaCircular(3, "a", "", 0, 0, 10, "", "", 0, 0));
    QCOMPARE(area.value<dadosAreaCircular>().raio, 10.0);

    QHash<uint32_t, dadosCliente> clientes;
    clientes.insert(1, dadosCliente(1, "Um", "", ""));
    QCOMPARE(clientes.value(1).clinome, QString("Um"));
    QCOMPARE(clientes.value(2).classe, QString("dadosCliente"));

    QVERIFY(QVariant::fromValue(Idioma(2, "pt_BR", "Português")).value<Idioma>().getNome() == "Português");
    QCOMPARE(QVariant::fromValue(notificacaoVorlak(1, 2, "", "", "XYZ", "", "", "")).value<notificacaoVorlak>().placa,
             QString("XYZ"));
}

void tst_registros::logDaMacro_data()
{
    QTest::addColumn<int>("mascara");
    QTest::addColumn<bool>("escreve");

    QTest::newRow("nivel 1 no arquivo") << (SDebug::Arquivo | SDebug::Metodos) << true;
    QTest::newRow("sem o nivel 1") << (SDebug::Arquivo | SDebug::Erros) << false;
}

void tst_registros::logDaMacro()
{
    QFETCH(int, mascara);
    QFETCH(bool, escreve);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString arquivo = dir.filePath("debug.log");
    const uint8_t mascaraAnterior = sdebug.getMascara();
    const QString arquivoAnterior = sdebug.getArquivo();
    sdebug.iniciaDebug(static_cast<uint8_t>(mascara), arquivo);

    dadosMacroKx71 m(1, "n", "c", "m", 0);
    m.insCampo(1, 1, 1, 1, 1, 1);

    sdebug.iniciaDebug(mascaraAnterior, arquivoAnterior);

    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString texto = QString::fromUtf8(f.readAll());
    QCOMPARE(texto.contains("| dadosMacroKx71::dadosMacroKx71(5)\n"), escreve);
    QCOMPARE(texto.contains("| dadosMacroKx71::insCampo()\n"), escreve);
}

QTEST_GUILESS_MAIN(tst_registros)
#include "tst_registros.moc"
