// The records carried inside parameter blocks: which index lands in which member,
// text bounds and decodings, the split of the event-configuration text and the
// notice texts. Blocks are written by the test service's own encoder.
#include <QtTest>

#include "state/cliconf.h"
#include "link/registroswire.h"
#include "testservice.h"

using namespace registrosWire;

namespace {

// Reads one encoded block into a layout, as get_next_element does.
template <typename Layout>
int ler(const testservice::Bloco& bloco, Layout& layout)
{
    const QByteArray bytes = bloco.codificar();
    const uint8_t* p = reinterpret_cast<const uint8_t*>(bytes.constData());
    size_t tamanho = 0;
    layout.limpar();
    return codec::lerElemento(p, p + bytes.size(), &tamanho, layout.destinos(), layout.quantidade());
}

testservice::VeiculoFrota veiculoDistinto()
{
    testservice::VeiculoFrota v;
    v.veioid = 70001;
    v.veiclioid = 42;
    v.veiplaca = QStringLiteral("ABC-1234");
    v.veimodelo_marca = QString::fromUtf8("Scânia R450");
    v.veicor = QStringLiteral("Branco");
    v.veidescricao = QStringLiteral("Cavalo 12");
    v.porta_panico = 3;
    v.porta_bloqueio = 4;
    v.veiserial0 = 235;
    v.veiserial1 = 17;
    for (int i = 0; i < 12; ++i)
        v.veisensor[size_t(i)] = quint8(101 + i);
    for (int i = 0; i < 8; ++i)
        v.veiatuador[size_t(i)] = quint8(201 + i);
    v.veisatelital = 1;
    v.veioperacao = 2;
    v.veirota = QStringLiteral("Rota Sul");
    v.veinota1 = QStringLiteral("n1");
    v.veinota2 = QStringLiteral("n2");
    v.veidescr1 = QStringLiteral("d1");
    v.veidescr2 = QStringLiteral("d2");
    v.veifrota = QStringLiteral("F7");
    v.veigrupo = QStringLiteral("G3");
    v.veiEquipModelo = 13;
    v.veicameras = 4;
    v.veiEquipClasse = 9;
    v.mpba = 77;
    v.veiCorIcone = 5;
    v.veidtcriacao = QStringLiteral("2023-11-02 08:15:30");
    v.veiEquipClasseNova = 0x01020304;
    return v;
}

testservice::PosicaoFrota posicaoDistinta()
{
    testservice::PosicaoFrota p;
    p.veipveioid = 70001;
    p.veipdata = QStringLiteral("2024-03-10 13:59:01");
    p.veipvelocidade = 88;
    p.veipignicao = 1;
    p.veipbloqueio = 2;
    p.veipbateria = 3;
    p.veiplatitude = -23.5505199;
    p.veiplongitude = -46.6333094;
    p.veipestado = QStringLiteral("SP");
    p.veipmunicipio = QString::fromUtf8("São Paulo");
    p.veiprua = QStringLiteral("Rua Augusta");
    p.veipbairro = QStringLiteral("Consolação");
    p.veippais = QStringLiteral("Brasil");
    p.veipnumero = 1500;
    p.veipsatelite = 1;
    p.veipmemoria = 1;
    p.veipporenome = QStringLiteral("Base");
    for (int i = 0; i < 12; ++i)
        p.sensor[size_t(i)] = quint16(1001 + i);
    for (int i = 0; i < 8; ++i)
        p.atuador[size_t(i)] = quint16(2001 + i);
    p.gps = 6;
    p.veiphodometro = QStringLiteral("123456");
    p.veiprpm = QStringLiteral("1800");
    p.veiptemperatura1 = QStringLiteral("4.5");
    p.veiptemperatura2 = QStringLiteral("-18.0");
    p.veippontoreferencia_cod = 555;
    p.veippontoreferencia_dist = 1234;
    p.veippontoreferencia_graus = 270;
    p.veiphorimetro = 98765;
    p.veiptemperatura3 = QStringLiteral("7.25");
    p.veipmotoristalogin = 31337;
    p.veipBateria2 = QStringLiteral("12.6V");
    p.veipGps2 = QStringLiteral("fix3d");
    p.tempDig1 = 1.5;
    p.tempDig2 = 2.5;
    p.tempDig3 = 3.5;
    p.umidDig1 = 40.25;
    p.umidDig2 = 50.5;
    p.umidDig3 = 60.75;
    return p;
}

testservice::OcorrenciaFrota ocorrenciaDistinta()
{
    testservice::OcorrenciaFrota o;
    o.ocooid = 0x0000000500000007ull;
    o.ocoveioid = 70001;
    o.textoConf = QStringLiteral("12 E 1|Macro de parada");
    o.ocoevento = QStringLiteral("513 E 1");
    o.ocoacao = QStringLiteral("2 S 1");
    o.ocodt_ocorrencia = QStringLiteral("2024-03-10 12:00:00");
    o.ocologinvisualizador = QStringLiteral("joana");
    o.ocodt_visualizado = QStringLiteral("2024-03-10 12:05:00");
    o.ocoeveoid = 812;
    o.ocovideoid = QString::fromUtf8("vídeo-9");
    o.ocovideostatus = 2;
    return o;
}

} // namespace

class tst_registroswire : public QObject
{
    Q_OBJECT

private slots:
    void veiculoCampoACampo_data()
    {
        QTest::addColumn<bool>("cargaInicial");
        QTest::newRow("evento") << false;
        QTest::newRow("carga inicial") << true;
    }

    void veiculoCampoACampo()
    {
        QFETCH(bool, cargaInicial);
        const testservice::VeiculoFrota v = veiculoDistinto();
        VeiculoWire w(cargaInicial);
        QCOMPARE(ler(testservice::blocoVeiculo(v), w), 46);
        QVERIFY(w.completo(46));
        const dadosVeiculo r = w.registro();
        QCOMPARE(r.classe, QStringLiteral("dadosVeiculo"));
        QCOMPARE(r.veioid, v.veioid);
        QCOMPARE(r.veiclioid, v.veiclioid);
        QCOMPARE(r.veiplaca, v.veiplaca);
        QCOMPARE(r.veimodelo_marca, v.veimodelo_marca);
        QCOMPARE(r.veicor, v.veicor);
        QCOMPARE(r.veidescricao, v.veidescricao);
        QCOMPARE(r.porta_panico, v.porta_panico);
        QCOMPARE(r.porta_bloqueio, v.porta_bloqueio);
        QCOMPARE(r.veiserial0, v.veiserial0);
        QCOMPARE(r.veiserial1, v.veiserial1);
        const uint8_t sensores[12] = {r.veisensor1, r.veisensor2, r.veisensor3,  r.veisensor4,
                                      r.veisensor5, r.veisensor6, r.veisensor7,  r.veisensor8,
                                      r.veisensor9, r.veisensor10, r.veisensor11, r.veisensor12};
        for (int i = 0; i < 12; ++i)
            QCOMPARE(sensores[i], v.veisensor[size_t(i)]);
        const uint8_t atuadores[8] = {r.veiatuador1, r.veiatuador2, r.veiatuador3, r.veiatuador4,
                                      r.veiatuador5, r.veiatuador6, r.veiatuador7, r.veiatuador8};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(atuadores[i], v.veiatuador[size_t(i)]);
        QCOMPARE(r.veisatelital, v.veisatelital);
        QCOMPARE(r.veioperacao, v.veioperacao);
        QCOMPARE(r.veirota, v.veirota);
        QCOMPARE(r.veinota1, v.veinota1);
        QCOMPARE(r.veinota2, v.veinota2);
        QCOMPARE(r.veidescr1, v.veidescr1);
        QCOMPARE(r.veidescr2, v.veidescr2);
        QCOMPARE(r.veifrota, v.veifrota);
        QCOMPARE(r.veigrupo, v.veigrupo);
        QCOMPARE(r.veiEquipModelo, v.veiEquipModelo);
        QCOMPARE(r.veicameras, v.veicameras);
        QCOMPARE(r.veiEquipClasse, v.veiEquipClasse);
        QCOMPARE(r.mpba, v.mpba);
        QCOMPARE(r.veiCorIcone, v.veiCorIcone);
        QCOMPARE(r.veidtcriacao, QDateTime(QDate(2023, 11, 2), QTime(8, 15, 30)));
        QCOMPARE(r.veiEquipClasseNova, v.veiEquipClasseNova);
        QCOMPARE(r.veivideovigilancia, uint8_t(0));
    }

    // Sensors 9 to 12 travel after the equipment model, not after sensor 8.
    void veiculoSensor9NoIndice36()
    {
        testservice::VeiculoFrota v = veiculoDistinto();
        v.veisensor.fill(0);
        v.veisensor[8] = 1;
        VeiculoWire w(true);
        ler(testservice::blocoVeiculo(v), w);
        const dadosVeiculo r = w.registro();
        QCOMPARE(r.veisensor9, uint8_t(1));
        QCOMPARE(r.veisensor1, uint8_t(0));
    }

    void veiculoTextoDeCriacao_data()
    {
        QTest::addColumn<bool>("cargaInicial");
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<int>("guardado");
        QTest::newRow("evento, 31") << false << 31 << 31;
        QTest::newRow("evento, 32: o 32o se perde") << false << 32 << 31;
        QTest::newRow("carga, 40") << true << 40 << 40;
        QTest::newRow("carga, 600") << true << 600 << 511;
    }

    void veiculoTextoDeCriacao()
    {
        QFETCH(bool, cargaInicial);
        QFETCH(int, tamanho);
        QFETCH(int, guardado);
        testservice::VeiculoFrota v = veiculoDistinto();
        QString texto;
        for (int i = 0; i < tamanho; ++i)
            texto += QChar('a' + i % 26);
        v.veidtcriacao = texto;
        VeiculoWire w(cargaInicial);
        // The value is consumed whole: index 45 still lands.
        QCOMPARE(ler(testservice::blocoVeiculo(v), w), 46);
        QCOMPARE(latin1(w.veidtcriacao), texto.left(guardado));
        QCOMPARE(w.veiEquipClasseNova, v.veiEquipClasseNova);
    }

    void posicaoCampoACampo()
    {
        const testservice::PosicaoFrota p = posicaoDistinta();
        PosicaoWire w;
        QCOMPARE(ler(testservice::blocoPosicao(p), w), 56);
        const dadosVeiculo_posicao r = w.registro();
        QCOMPARE(r.classe, QStringLiteral("dadosVeiculo_posicao"));
        QCOMPARE(r.veipveioid, p.veipveioid);
        QCOMPARE(r.veipdata, p.veipdata);
        QCOMPARE(r.veipvelocidade, p.veipvelocidade);
        QCOMPARE(r.veipignicao, p.veipignicao);
        QCOMPARE(r.veipbloqueio, p.veipbloqueio);
        QCOMPARE(r.veipbateria, p.veipbateria);
        QCOMPARE(r.veiplatitude, p.veiplatitude);
        QCOMPARE(r.veiplongitude, p.veiplongitude);
        // The country travels at 12, the state at 8.
        QCOMPARE(r.veippais, QStringLiteral("Brasil"));
        QCOMPARE(r.veipestado, QStringLiteral("SP"));
        QCOMPARE(r.veipmunicipio, p.veipmunicipio);
        QCOMPARE(r.veiprua, p.veiprua);
        QCOMPARE(r.veipbairro, p.veipbairro);
        QCOMPARE(r.veipnumero, p.veipnumero);
        QCOMPARE(r.veipsatelite, p.veipsatelite);
        QCOMPARE(r.veipmemoria, p.veipmemoria);
        QCOMPARE(r.veipporenome, p.veipporenome);
        const uint16_t sensores[12] = {r.sensor1, r.sensor2, r.sensor3, r.sensor4,  r.sensor5,  r.sensor6,
                                       r.sensor7, r.sensor8, r.sensor9, r.sensor10, r.sensor11, r.sensor12};
        for (int i = 0; i < 12; ++i)
            QCOMPARE(sensores[i], p.sensor[size_t(i)]);
        const uint16_t atuadores[8] = {r.atuador1, r.atuador2, r.atuador3, r.atuador4,
                                       r.atuador5, r.atuador6, r.atuador7, r.atuador8};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(atuadores[i], p.atuador[size_t(i)]);
        QCOMPARE(r.gps, p.gps);
        QCOMPARE(r.veiphodometro, p.veiphodometro);
        QCOMPARE(r.veiprpm, p.veiprpm);
        QCOMPARE(r.veiptemperatura1, p.veiptemperatura1);
        QCOMPARE(r.veiptemperatura2, p.veiptemperatura2);
        QCOMPARE(r.veiptemperatura3, p.veiptemperatura3);
        QCOMPARE(uint32_t(r.veippontoreferencia_cod), p.veippontoreferencia_cod);
        QCOMPARE(r.veippontoreferencia_dist, p.veippontoreferencia_dist);
        QCOMPARE(r.veippontoreferencia_graus, p.veippontoreferencia_graus);
        QCOMPARE(r.veiphorimetro, p.veiphorimetro);
        QCOMPARE(r.veipmotoristalogin, p.veipmotoristalogin);
        QCOMPARE(r.veipBateria2, p.veipBateria2);
        QCOMPARE(r.veipGps2, p.veipGps2);
        QCOMPARE(r.tempDig1, p.tempDig1);
        QCOMPARE(r.tempDig2, p.tempDig2);
        QCOMPARE(r.tempDig3, p.tempDig3);
        QCOMPARE(r.umidDig1, p.umidDig1);
        QCOMPARE(r.umidDig2, p.umidDig2);
        QCOMPARE(r.umidDig3, p.umidDig3);
    }

    // Destinations no parameter reached hold zero, also after a fuller record.
    void posicaoCurtaLimpaOQueSobrou()
    {
        PosicaoWire w;
        ler(testservice::blocoPosicao(posicaoDistinta()), w);
        testservice::Bloco curta;
        curta.u32(9).texto(QStringLiteral("2024-01-01 00:00:00"));
        QCOMPARE(ler(curta, w), 2);
        QVERIFY(!w.completo(2));
        const dadosVeiculo_posicao r = w.registro();
        QCOMPARE(r.veipveioid, 9u);
        QCOMPARE(r.veipvelocidade, uint8_t(0));
        QCOMPARE(r.veippais, QString());
        QCOMPARE(r.sensor12, uint16_t(0));
        QCOMPARE(r.umidDig3, 0.0);
    }

    void ocorrenciaCargaEEvento()
    {
        const testservice::OcorrenciaFrota o = ocorrenciaDistinta();

        OcorrenciaWire carga(true);
        QCOMPARE(ler(testservice::blocoOcorrencia(o), carga), 11);
        QVERIFY(carga.completo(11));
        dadosOcorrencia r = carga.registro();
        QCOMPARE(r.ocooid, o.ocooid);
        QCOMPARE(r.ocoveioid, o.ocoveioid);
        QCOMPARE(r.ocoeventoconf, QStringLiteral("12 E 1"));
        QCOMPARE(r.ocotextomacro, QStringLiteral("Macro de parada"));
        QCOMPARE(r.ocoevento, o.ocoevento);
        QCOMPARE(r.ocoacao, o.ocoacao);
        QCOMPARE(r.ocodt_ocorrencia, o.ocodt_ocorrencia);
        QCOMPARE(r.ocologinvisualizador, QStringLiteral("joana"));
        QCOMPARE(r.ocodt_visualizado, QStringLiteral("2024-03-10 12:05:00"));
        QCOMPARE(r.ocoeveoid, o.ocoeveoid);
        QCOMPARE(r.ocovideoid, o.ocovideoid);
        QCOMPARE(r.ocovideostatus, o.ocovideostatus);

        // The event has no viewer: the rule id, video id and status sit at 6, 7 and 8.
        OcorrenciaWire evento(false);
        QCOMPARE(evento.quantidade(), 9);
        QCOMPARE(ler(testservice::blocoOcorrenciaEvento(o), evento), 9);
        QVERIFY(evento.completo(9));
        r = evento.registro();
        QCOMPARE(r.ocologinvisualizador, QString());
        QCOMPARE(r.ocodt_visualizado, QString());
        QCOMPARE(r.ocoeveoid, o.ocoeveoid);
        QCOMPARE(r.ocovideoid, o.ocovideoid);
        QCOMPARE(r.ocovideostatus, o.ocovideostatus);
    }

    void ocorrenciaIdsAcimaDe32Bits()
    {
        testservice::OcorrenciaFrota a = ocorrenciaDistinta();
        testservice::OcorrenciaFrota b = a;
        a.ocooid = 0x0000000100000007ull;
        b.ocooid = 0x0000000200000007ull;
        OcorrenciaWire w(true);
        ler(testservice::blocoOcorrencia(a), w);
        const uint64_t idA = w.registro().ocooid;
        ler(testservice::blocoOcorrencia(b), w);
        const uint64_t idB = w.registro().ocooid;
        QCOMPARE(idA, a.ocooid);
        QCOMPARE(idB, b.ocooid);
        QVERIFY(idA != idB);
    }

    // The action text holds 511 bytes in the event and 4095 in the bulk element; a
    // longer value never overruns and the next parameter is still read.
    void ocorrenciaTextosLongos_data()
    {
        QTest::addColumn<bool>("cargaInicial");
        QTest::addColumn<int>("acao");
        QTest::newRow("evento") << false << 511;
        QTest::newRow("carga") << true << 4095;
    }

    void ocorrenciaTextosLongos()
    {
        QFETCH(bool, cargaInicial);
        QFETCH(int, acao);
        testservice::OcorrenciaFrota o = ocorrenciaDistinta();
        o.textoConf = QString(5000, QLatin1Char('c'));
        o.ocoacao = QString(6000, QLatin1Char('a'));
        o.ocodt_ocorrencia = QString(600, QLatin1Char('d'));
        OcorrenciaWire w(cargaInicial);
        const testservice::Bloco b =
            cargaInicial ? testservice::blocoOcorrencia(o) : testservice::blocoOcorrenciaEvento(o);
        QCOMPARE(ler(b, w), w.quantidade());
        const dadosOcorrencia r = w.registro();
        QCOMPARE(r.ocoeventoconf.size(), 4095);
        QCOMPARE(r.ocoacao.size(), acao);
        QCOMPARE(r.ocodt_ocorrencia.size(), 511);
        QCOMPARE(r.ocovideostatus, o.ocovideostatus);
    }

    void divisaoDoTextoDeConfiguracao_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("eventoconf");
        QTest::addColumn<QString>("textomacro");
        QTest::newRow("codigo 12 com barra") << "12 E 1|texto da macro" << "12 E 1" << "texto da macro";
        QTest::newRow("codigo 56 com barra") << "56 R Area|1" << "56 R Area|1" << "";
        QTest::newRow("codigo 57 com barra") << "57 P ponto|2" << "57 P ponto|2" << "";
        QTest::newRow("comeca com barra") << "|depois" << "|depois" << "depois";
        QTest::newRow("sem barra") << "513 E 1" << "513 E 1" << "";
        QTest::newRow("tres partes") << "12 a|b|c" << "12 a" << "b";
        QTest::newRow("sem numero") << "abc|d" << "abc" << "d";
        QTest::newRow("56 colado na barra") << "56|x" << "56" << "x";
        QTest::newRow("vazio") << "" << "" << "";
    }

    void divisaoDoTextoDeConfiguracao()
    {
        QFETCH(QString, texto);
        QFETCH(QString, eventoconf);
        QFETCH(QString, textomacro);
        QString a = QStringLiteral("lixo");
        QString b = QStringLiteral("lixo");
        dividirEventoConf(texto, &a, &b);
        QCOMPARE(a, eventoconf);
        QCOMPARE(b, textomacro);
    }

    void atualizacaoDeOcorrencia()
    {
        testservice::AtualizacaoOcorrencia a;
        a.ocooid = 0x0000000900000001ull;
        a.status = 'C';
        a.textoConf = QStringLiteral("12 E 1|macro");
        a.login = QStringLiteral("pedro");
        a.dataHora = QStringLiteral("2024-03-10 12:10:00");
        a.ocoeveoid = 812;
        a.videoid = QString(512, QLatin1Char('v'));   // fills the whole destination
        a.videostatus = 3;
        AtualizacaoOcorrenciaWire w;
        QCOMPARE(ler(testservice::blocoAtualizacaoOcorrencia(a), w), 8);
        QCOMPARE(w.ocooid, a.ocooid);
        QCOMPARE(char(w.status), 'C');
        QString conf, macro;
        w.dividir(&conf, &macro);
        QCOMPARE(conf, QStringLiteral("12 E 1"));
        QCOMPARE(macro, QStringLiteral("macro"));
        QCOMPARE(w.login(), a.login);
        QCOMPARE(w.data(), a.dataHora);
        QCOMPARE(w.ocoeveoid, a.ocoeveoid);
        QCOMPARE(w.videoid(), a.videoid);
        QCOMPARE(w.ocovideostatus, a.videostatus);

        a.videoid = QString(600, QLatin1Char('w'));
        QCOMPARE(ler(testservice::blocoAtualizacaoOcorrencia(a), w), 8);
        QCOMPARE(w.videoid(), QString(512, QLatin1Char('w')));
        QCOMPARE(w.ocovideostatus, a.videostatus);
    }

    void clienteLatin1OuUtf8()
    {
        testservice::ClienteFrota c;
        c.clioid = 12;
        c.clinome = QString::fromUtf8("Transportes Açaí");
        c.clitelefone = QStringLiteral("11 5555-0000");
        c.cliendereco = QString::fromUtf8("Av. São João, 1");
        ClienteWire w;
        QCOMPARE(ler(testservice::blocoCliente(c, false), w), 4);
        dadosCliente r = w.registro(false);
        QCOMPARE(r.clioid, 12u);
        QCOMPARE(r.clinome, c.clinome);
        QCOMPARE(r.cliendereco, c.cliendereco);
        QCOMPARE(ler(testservice::blocoCliente(c, true), w), 4);
        r = w.registro(true);
        QCOMPARE(r.clinome, c.clinome);
        QCOMPARE(r.clitelefone, c.clitelefone);
    }

    void remocoesETextos()
    {
        RemocaoVeiculoWire rv;
        QCOMPARE(ler(testservice::Bloco().u32(77).u32(99), rv), 2);
        QCOMPARE(rv.veioid, 77u);
        QCOMPARE(rv.segundoId, 99u);

        TextoAvisoWire aviso;
        QCOMPARE(ler(testservice::Bloco().texto(QString(1500, QLatin1Char('p'))), aviso), 1);
        QCOMPARE(aviso.texto(), QString(1023, QLatin1Char('p')));
    }

    void textoDeNotificacao_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("idTipo");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("placa");
        QTest::addColumn<QString>("dataHora");
        QTest::newRow("completo") << "31|2|DIRECIONADO|Sinal Direcionado|ABC1D23|2024-03-10 10:00:00" << 31 << 2
                                  << "DIRECIONADO" << "ABC1D23" << "2024-03-10 10:00:00";
        QTest::newRow("remocao") << "-17|3|RETIRADO|Sinal Retirado|XYZ9999|2024-03-10 11:00:00" << -17 << 3
                                 << "RETIRADO" << "XYZ9999" << "2024-03-10 11:00:00";
        QTest::newRow("sem numero") << "abc|x|T|D|P|H" << 0 << 0 << "T" << "P" << "H";
        QTest::newRow("campos vazios") << "5||||| " << 5 << 0 << "" << "" << " ";
        QTest::newRow("tres campos") << "8|4|DIRECIONADO" << 8 << 4 << "DIRECIONADO" << "" << "";
        QTest::newRow("vazio") << "" << 0 << 0 << "" << "" << "";
    }

    void textoDeNotificacao()
    {
        QFETCH(QString, texto);
        QFETCH(int, id);
        QFETCH(int, idTipo);
        QFETCH(QString, tipo);
        QFETCH(QString, placa);
        QFETCH(QString, dataHora);
        const notificacaoVorlak n = lerNotificacao(texto);
        QCOMPARE(int32_t(n.id), id);
        QCOMPARE(int32_t(n.idTipo), idTipo);
        QCOMPARE(n.tipo, tipo);
        QCOMPARE(n.placa, placa);
        QCOMPARE(n.dataHora, dataHora);
        QCOMPARE(n.dataConclusao, QString());
        QCOMPARE(n.loginConclusao, QString());
    }

    void elementoDeNotificacaoConverteDatas()
    {
        cliConf conf;
        conf.setTimeZone(QTimeZone("America/Manaus"));
        testservice::Bloco b;
        b.u32(40).u32(2).texto(QStringLiteral("DIRECIONADO")).texto(QStringLiteral("Sinal Direcionado"));
        b.texto(QStringLiteral("10-03-2024 14:00:00")).texto(QStringLiteral("10-03-2024 15:30:00"));
        b.texto(QStringLiteral("maria")).texto(QStringLiteral("ABC1D23"));
        NotificacaoWire w;
        QCOMPARE(ler(b, w), 8);
        const notificacaoVorlak n = w.registro(&conf);
        QCOMPARE(n.id, 40u);
        QCOMPARE(n.idTipo, 2u);
        QCOMPARE(n.tipo, QStringLiteral("DIRECIONADO"));
        QCOMPARE(n.descricao, QStringLiteral("Sinal Direcionado"));
        QCOMPARE(n.dataHora, QStringLiteral("10-03-2024 13:00:00"));
        QCOMPARE(n.dataConclusao, QStringLiteral("10-03-2024 14:30:00"));
        QCOMPARE(n.loginConclusao, QStringLiteral("maria"));
        QCOMPARE(n.placa, QStringLiteral("ABC1D23"));
    }
};

QTEST_MAIN(tst_registroswire)
#include "tst_registroswire.moc"
