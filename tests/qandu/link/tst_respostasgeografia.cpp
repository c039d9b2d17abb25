// Answers of the routes, areas, point groups, Ymr areas, circular areas and web-map
// access, fed as hand-built frames: what reaches the cache and what is announced.
#include <QLocale>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "eventos_apoio.h"
#include "cadastros.h"
#include "respostas_apoio.h"

using testservice::Bloco;

namespace {

Bloco area(quint32 id, const QString& data, quint32 regra)
{
    return Bloco().u32(id).texto(QStringLiteral("Área %1").arg(id)).u16(4).texto("op").texto(data).u32(regra).u32(3);
}

Bloco areaYmr(quint32 id, quint32 regra)
{
    return Bloco().u32(id).texto(QStringLiteral("Ymr %1").arg(id)).texto("d").real(-25.5).real(-49.25).real(-25.6)
        .real(-49.2).texto("op").texto("2024-01-02 03:04:05").u32(regra).u32(2);
}

Bloco areaCircular(quint32 id, const QString& lat, const QString& lon, const QString& raio)
{
    return Bloco().u32(id).texto("C").texto("d").texto(lat).texto(lon).texto(raio).texto("op").texto("2024-01-02")
        .u32(1).u32(5);
}

// Raw vertex bytes: n pairs (longitude, latitude), little-endian doubles.
QByteArray vertices(const QList<QPair<double, double>>& pares)
{
    QByteArray b;
    for (const auto& p : pares) {
        double v[2] = {p.first, p.second};
        b.append(reinterpret_cast<const char*>(v), 16);
    }
    return b;
}

struct Ligado : Ligacao
{
    Ligado()
    {
        iniciado = conf.iniciarBd().isEmpty() && conectar();
    }
    bool iniciado = false;
};

} // namespace

class tst_respostasgeografia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<QList<double>>("QList<double>");
        qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
        qRegisterMetaType<QList<uint16_t>>("QList<uint16_t>");
        qRegisterMetaType<QList<uint8_t>>("QList<uint8_t>");
    }

    // Route and area lists replace their table; zero arrays leave it empty and still emit.
    void listasRotasAreas()
    {
        Ligado l;
        QVERIFY(l.iniciado);
        l.conf.insRota(99, "velha", 1, 0, 0, "");
        l.conf.insArea(98, "velha", 0, "", "", 0, 0);
        QSignalSpy rotas(&l.cmd, &comandos::getRotasOk);
        QSignalSpy areas(&l.cmd, &comandos::getAreasOk);
        QVERIFY(entregar(l, respostaEmArrays(26, 3, {Bloco().u32(1).texto("Rota Sul").u32(50).u16(2).u16(7)
                                                         .texto("op")})));
        QTRY_COMPARE(rotas.count(), 1);
        QCOMPARE(linhasSql(l.conf, "select rotoid, rotnome, rotraio, rotquantveiculos, rotquantpontos, rotlogin "
                                   "from rota"),
                 QStringList{"1|Rota Sul|50|2|7|op"});
        QVERIFY(entregar(l, respostaEmArrays(410, 4, {area(1, "2024-01-02 03:04:05", 7), area(2, "2024", 0)})));
        QTRY_COMPARE(areas.count(), 1);
        QCOMPARE(areas.at(0).at(0).value<uint16_t>(), uint16_t(4));
        // Any non-zero rule is 1; a shorter date leaves no tail of the longer one.
        QCOMPARE(linhasSql(l.conf, "select areoid, arenome, arequantpontos, aredt_alteracao, areregra, areclasse "
                                   "from area order by areoid"),
                 (QStringList{"1|Área 1|4|2024-01-02 03:04:05|1|3", "2|Área 2|4|2024|0|3"}));

        QVERIFY(entregar(l, testservice::quadroAck(26, 5, Bloco())));
        QVERIFY(entregar(l, testservice::quadroAck(410, 6, Bloco())));
        QTRY_COMPARE(areas.count(), 2);
        QCOMPARE(rotas.count(), 2);
        QCOMPARE(linhasSql(l.conf, "select count(*) from rota"), QStringList{"0"});
        QCOMPARE(linhasSql(l.conf, "select count(*) from area"), QStringList{"0"});
    }

    void pontosRota()
    {
        Ligado l;
        QVERIFY(l.iniciado);
        const uint16_t ticket = l.conf.novoComando(27, QVariantList{QVariant(uint32_t(77)), true}, nullptr);
        QSignalSpy ok(&l.cmd, &comandos::getPontosRotaOk);
        QSignalSpy aceito(&l.cmd, &comandos::comandoAceito);
        QVERIFY(entregar(l, respostaEmArrays(27, ticket, {Bloco().u16(0).texto("Início").u32(30).real(-25.5).real(-49.25),
                                                          Bloco().u16(1).texto("").u32(0).real(-25.6).real(-49.3)})));
        QTRY_COMPARE(ok.count(), 1);
        QCOMPARE(ok.at(0).at(1).value<uint32_t>(), 77u);
        QCOMPARE(aceito.count(), 1);
        QCOMPARE(linhasSql(l.conf, "select ponindice, ponnome, ponraio, ponlatitude from pontos_rota order by 1"),
                 (QStringList{"0|Início|30|-25.5", "1||0|-25.6"}));
    }

    // A long route is read a few arrays a pass, the event loop running between them: every
    // point reaches the cache and the list handed to the map, in order, the index counting on
    // past 65535 where the 16-bit index on the wire wraps.
    void pontosRotaEmFatias_data()
    {
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<int>("porArray");
        QTest::newRow("3000 pontos") << 3000 << 40;
        QTest::newRow("70000 pontos, índice volta a 0") << 70000 << 300;
    }
    void pontosRotaEmFatias()
    {
        QFETCH(int, quantidade);
        QFETCH(int, porArray);
        Ligado l;
        QVERIFY(l.iniciado);
        l.cliente->setFatiaRecepcao(0);
        const uint16_t ticket = l.conf.novoComando(27, QVariantList{QVariant(uint32_t(77)), false}, nullptr);
        QList<Bloco> elementos;
        for (int i = 0; i < quantidade; ++i)
            elementos << Bloco().u16(quint16(i)).texto(QStringLiteral("P%1").arg(i)).u32(quint32(i % 7))
                             .real(-25.0 - i * 1e-5).real(-49.0 + i * 1e-5);
        int passes = 0;
        QTimer pulso;
        pulso.setInterval(0);
        connect(&pulso, &QTimer::timeout, this, [&passes] { ++passes; });
        int passesNoFim = -1;
        connect(&l.cmd, &comandos::getPontosRotaOk, this, [&](uint16_t, uint32_t) { passesNoFim = passes; });
        QSignalSpy aceito(&l.cmd, &comandos::comandoAceito);
        pulso.start();
        l.srv.escrever(respostaEmArrays(27, ticket, elementos, porArray));
        QTRY_VERIFY_WITH_TIMEOUT(passesNoFim >= 0, 120000);
        QTRY_COMPARE(aceito.count(), 1);
        // One array a pass: the answer took many passes of the event loop.
        const int arrays = (quantidade + porArray - 1) / porArray;
        QVERIFY2(passesNoFim >= arrays / 2, qPrintable(QStringLiteral("%1 passes").arg(passesNoFim)));
        QVERIFY(!l.cliente->isDecodificandoEmFatias());

        QSqlQuery q(l.conf.getBd()->getDb());
        QVERIFY(q.exec(QStringLiteral("select ponindice, ponnome, ponraio, ponlatitude, ponlongitude from pontos_rota "
                                      "order by ponindice")));
        int i = 0;
        for (; q.next(); ++i) {
            QCOMPARE(q.value(0).toLongLong(), qint64(i));
            QCOMPARE(q.value(1).toString(), QStringLiteral("P%1").arg(i));
            QCOMPARE(q.value(2).toInt(), i % 7);
            QCOMPARE(q.value(3).toDouble(), -25.0 - i * 1e-5);
            QCOMPARE(q.value(4).toDouble(), -49.0 + i * 1e-5);
        }
        QCOMPARE(i, quantidade);
        const QList<QStringList> lidos = l.conf.getPontosRota();
        QCOMPARE(lidos.size(), quantidade);
        QCOMPARE(lidos.first().value(1), QStringLiteral("P%1").arg(quantidade - 1));
        QCOMPARE(lidos.last().value(1), QStringLiteral("P0"));

        // Handed to the map as the cache lists them, highest index first; once.
        QList<ponto> entregues;
        QVERIFY(l.conf.tomarPontosRotaRecebidos(ticket, &entregues));
        QCOMPARE(entregues.size(), quantidade);
        for (int k = 0; k < quantidade; ++k) {
            const int indice = quantidade - 1 - k;
            const ponto& p = entregues.at(k);
            QCOMPARE(p.descricao, QStringLiteral("P%1").arg(indice));
            QCOMPARE(p.raio, uint32_t(indice % 7));
            QCOMPARE(p.y, -25.0 - indice * 1e-5);
            QCOMPARE(p.x, -49.0 + indice * 1e-5);
        }
        QVERIFY(!l.conf.tomarPontosRotaRecebidos(ticket, &entregues));
    }

    // Live events are handled while a long route is being stored: one pushed once the first
    // points are in the cache is applied before the route's answer ends.
    void pontosRotaComEventosVivos()
    {
        LigacaoEventos l;
        QVERIFY(l.iniciar());
        testservice::Cadastros::Rota rota;
        rota.nome = QStringLiteral("Longa");
        const int quantidade = 4000;
        for (int i = 0; i < quantidade; ++i)
            rota.pontos << testservice::PontoRota{QString(), quint32(i % 5), -49.0 + i * 1e-5, -25.0 - i * 1e-5};
        const quint32 rotoid = 9001;
        l.servico.cadastros().rotas.insert(rotoid, rota);
        l.servico.setElementosPorArray(20);
        l.principal->setFatiaRecepcao(0);
        l.anuncios.clear();

        bool eventosIniciados = false;
        int anunciosNoFim = -1;
        QTimer pulso;
        pulso.setInterval(0);
        connect(&pulso, &QTimer::timeout, this, [&] {
            if (eventosIniciados || linhasSql(l.conf, "select count(*) from pontos_rota").value(0).toInt() == 0)
                return;
            eventosIniciados = true;
            QVERIFY(l.servico.iniciarEventos(1000));
        });
        connect(&l.cmd, &comandos::getPontosRotaOk, this, [&](uint16_t, uint32_t) { anunciosNoFim = l.anuncios.size(); });
        pulso.start();
        QObject dono;
        l.principal->getPontosRota(&dono, rotoid, false);
        QTRY_VERIFY_WITH_TIMEOUT(anunciosNoFim >= 0, 120000);
        pulso.stop();
        l.servico.pararEventos();
        QVERIFY(eventosIniciados);
        QVERIFY2(anunciosNoFim > 0, "no live event handled while the route was stored");
        QCOMPARE(linhasSql(l.conf, "select count(*), min(ponindice), max(ponindice) from pontos_rota"),
                 QStringList{QStringLiteral("%1|0|%2").arg(quantidade).arg(quantidade - 1)});
    }

    void verticesArea_data()
    {
        QTest::addColumn<QByteArray>("bruto");
        QTest::addColumn<QList<double>>("latitudes");
        QTest::addColumn<QList<double>>("longitudes");
        const QByteArray dois = vertices({{-49.1, -25.1}, {-49.2, -25.2}});
        QTest::newRow("N 40") << dois + QByteArray(8, '\x7f') << QList<double>{-25.1, -25.2}
                              << QList<double>{-49.1, -49.2};
        QTest::newRow("N 0") << QByteArray() << QList<double>() << QList<double>();
    }

    void verticesArea()
    {
        QFETCH(QByteArray, bruto);
        QFETCH(QList<double>, latitudes);
        QFETCH(QList<double>, longitudes);
        Ligado l;
        QVERIFY(l.iniciado);
        const uint16_t ticket = l.conf.novoComando(36, QVariantList{QVariant(uint32_t(15))}, nullptr);
        QSignalSpy ok(&l.cmd, &comandos::getPontosAreaOk);
        QSignalSpy aceito(&l.cmd, &comandos::comandoAceito);
        QVERIFY(entregar(l, testservice::quadroAck(36, ticket, Bloco().u32(quint32(bruto.size()))) + bruto));
        QTRY_COMPARE(ok.count(), 1);
        QCOMPARE(ok.at(0).at(1).value<uint32_t>(), 15u);
        QCOMPARE(ok.at(0).at(2).value<QList<double>>(), latitudes);
        QCOMPARE(ok.at(0).at(3).value<QList<double>>(), longitudes);
        QCOMPARE(aceito.count(), 1);
    }

    // A count above the reply buffer is consumed and refused; the next frame is read in
    // step. A ticket that names no pending request gives id 0.
    void verticesAreaGrandes()
    {
        Ligado l;
        QVERIFY(l.iniciado);
        QSignalSpy ok(&l.cmd, &comandos::getPontosAreaOk);
        QSignalSpy nome(&l.cmd, &comandos::getPontoReferenciaOk);
        QSignalSpy inesperadas(l.cliente, &tcpClient::novoEvento);
        const QByteArray grande(70000, '\x01');
        l.srv.escrever(testservice::quadroAck(36, 900, Bloco().u32(quint32(grande.size()))) + grande
                       + testservice::quadroAck(112, 901, Bloco().texto("Pátio")));
        QTRY_COMPARE(nome.count(), 1);
        QCOMPARE(nome.at(0).at(1).toString(), QStringLiteral("Pátio"));
        QCOMPARE(ok.count(), 0);
        QCOMPARE(inesperadas.count(), 1);

        QVERIFY(entregar(l, testservice::quadroAck(36, 902, Bloco().u32(16)) + vertices({{1.0, 2.0}})));
        QTRY_COMPARE(ok.count(), 1);
        QCOMPARE(ok.at(0).at(1).value<uint32_t>(), 0u);
        // Without the byte count: unexpected, nothing emitted.
        QVERIFY(entregar(l, testservice::quadroAck(36, 903, Bloco())));
        QTRY_COMPARE(inesperadas.count(), 2);
        QCOMPARE(ok.count(), 1);
    }

    void inseridosENome()
    {
        Ligado l;
        QVERIFY(l.iniciado);
        Gravador g;
        g.ouvir(&l.cmd, &comandos::comandoAceito, "comandoAceito");
        g.ouvir(&l.cmd, &comandos::inserirAreaOk, "inserirAreaOk");
        g.ouvir(&l.cmd, &comandos::inserirPontoReferenciaOk, "inserirPontoReferenciaOk");
        g.ouvir(&l.cmd, &comandos::inserirGrupoOk, "inserirGrupoOk");
        g.ouvir(&l.cmd, &comandos::inserirGrupoAreasYmrOk, "inserirGrupoAreasYmrOk");
        g.ouvir(&l.cmd, &comandos::inserirAtualizarAreasYmrOk, "inserirAtualizarAreasYmrOk");
        g.ouvir(&l.cmd, &comandos::embarcarSequenciaPontosYmrOk, "embarcarSequenciaPontosYmrOk");
        QSignalSpy nome(&l.cmd, &comandos::getPontoReferenciaOk);
        QSignalSpy inesperadas(l.cliente, &tcpClient::novoEvento);
        for (const QByteArray& q : {testservice::quadroAck(268, 1, Bloco().u32(5)),
                                    testservice::quadroAck(32, 2, Bloco().u32(6)),
                                    testservice::quadroAck(38, 3, Bloco().u32(7)),
                                    testservice::quadroAck(44, 4, Bloco().u32(8)),
                                    testservice::quadroAck(111, 5, Bloco().u32(9)),
                                    testservice::quadroAck(194, 6, Bloco().u32(10)),
                                    testservice::quadroAck(191, 7, Bloco().u32(11).u8(1)),
                                    testservice::quadroAck(191, 8, Bloco().u32(12).u8(0)),
                                    testservice::quadroAck(221, 9, Bloco()),
                                    testservice::quadroAck(112, 10, Bloco())})
            QVERIFY(entregar(l, q));
        QTRY_COMPARE(nome.count(), 1);
        QCOMPARE(g.emitidos, (QStringList{"comandoAceito 268 1", "inserirAreaOk 6 2", "comandoAceito 32 2",
                                          "inserirPontoReferenciaOk 7 3", "comandoAceito 38 3", "inserirGrupoOk 4 8",
                                          "comandoAceito 44 4", "inserirGrupoOk 5 9", "comandoAceito 111 5",
                                          "inserirGrupoAreasYmrOk 6 10", "comandoAceito 194 6",
                                          "inserirAtualizarAreasYmrOk 11 7", "comandoAceito 191 7",
                                          "comandoAceito 191 8", "embarcarSequenciaPontosYmrOk 9"}));
        // A name answer without the name still emits, with an empty name.
        QCOMPARE(nome.at(0).at(1).toString(), QString());
        QVERIFY(inesperadas.isEmpty());

        // Insert answers without their id are unexpected and emit nothing.
        g.emitidos.clear();
        for (quint16 c : {23, 32, 38, 44, 194, 191})
            QVERIFY(entregar(l, testservice::quadroAck(c, 20, Bloco())));
        QTRY_COMPARE(inesperadas.count(), 6);
        QVERIFY(g.emitidos.isEmpty());
    }

    void gruposPontos()
    {
        Ligado l;
        QVERIFY(l.iniciado);
        QSignalSpy grupos(&l.cmd, &comandos::getGrupoOk);
        QSignalSpy pontos(&l.cmd, &comandos::getPontosGrupoOk);
        QSignalSpy config(&l.cmd, &comandos::getConfigGrupoPontoOk);
        QSignalSpy layouts(&l.cmd, &comandos::getLayoutsGrupoPontoOk);
        QSignalSpy detalhe(&l.cmd, &comandos::getDetalheLayoutGrupoPontoOk);
        QSignalSpy atual(&l.cmd, &comandos::getLayoutGruposPontoAtualOk);
        QSignalSpy embarque(&l.cmd, &comandos::embarcarGrupoPontosMultiOk);
        QSignalSpy desembarque(&l.cmd, &comandos::desembarcarGrupoPontosMultiOk);
        QVERIFY(entregar(l, respostaEmArrays(46, 1, {Bloco().u32(3).texto("G3").u32(9).texto("x").u8(1),
                                                     Bloco().u32(4).texto("G4").u32(9).texto("x").u8(0)}, 1)));
        QVERIFY(entregar(l, respostaEmArrays(47, 2, {Bloco().u32(5).texto("P5").texto("desc").texto("acao")})));
        QVERIFY(entregar(l, testservice::quadroAck(182, 3, Bloco().texto("a@|@@|@b"))));
        QVERIFY(entregar(l, respostaEmArrays(184, 4, {Bloco().u32(6).texto("L6")})));
        QVERIFY(entregar(l, respostaEmArrays(186, 5, {Bloco().u32(7).texto("P7").u16(15)})));
        QVERIFY(entregar(l, respostaEmArrays(218, 6, {Bloco().u32(8).texto("Lay").u32(1).texto("G1").texto("L1"),
                                                      Bloco().u32(8).texto("Lay").u32(2).texto("G2").texto("L2")})));
        QVERIFY(entregar(l, testservice::quadroAck(235, 7, Bloco().texto("Enviado"))));
        QVERIFY(entregar(l, testservice::quadroAck(236, 8, Bloco().texto("Removido"))));
        QTRY_COMPARE(desembarque.count(), 1);
        QCOMPARE(grupos.at(0).at(1).value<QList<uint32_t>>(), (QList<uint32_t>{3, 4}));
        QCOMPARE(grupos.at(0).at(2).toStringList(), (QStringList{"G3", "G4"}));
        QCOMPARE(grupos.at(0).at(3).value<QList<uint8_t>>(), (QList<uint8_t>{1, 0}));
        // Descriptions and actions are empty, whatever the element carries.
        QCOMPARE(pontos.at(0).at(2).toStringList(), QStringList{"P5"});
        QCOMPARE(pontos.at(0).at(3).toStringList(), QStringList{QString()});
        QCOMPARE(pontos.at(0).at(4).toStringList(), QStringList{QString()});
        QCOMPARE(config.at(0).at(1).toStringList(), (QStringList{"a", "", "b"}));
        QCOMPARE(layouts.at(0).at(1).toStringList(), QStringList{"L6"});
        QCOMPARE(layouts.at(0).at(2).value<QList<uint32_t>>(), QList<uint32_t>{6});
        QCOMPARE(detalhe.at(0).at(3).value<QList<uint16_t>>(), QList<uint16_t>{15});
        QCOMPARE(atual.at(0).at(1).value<uint32_t>(), 8u);
        QCOMPARE(atual.at(0).at(2).toString(), QStringLiteral("Lay"));
        QCOMPARE(atual.at(0).at(4).toStringList(), (QStringList{"G1", "G2"}));
        QCOMPARE(atual.at(0).at(5).toStringList(), (QStringList{"L1", "L2"}));
        QCOMPARE(embarque.at(0).at(1).toString(), QStringLiteral("Enviado"));
        QCOMPARE(desembarque.at(0).at(1).toString(), QStringLiteral("Removido"));

        // Zero arrays: empty lists; a configuration without its text: an empty list, unexpected.
        QSignalSpy inesperadas(l.cliente, &tcpClient::novoEvento);
        QVERIFY(entregar(l, testservice::quadroAck(218, 9, Bloco())));
        QVERIFY(entregar(l, testservice::quadroAck(182, 10, Bloco())));
        QTRY_COMPARE(config.count(), 2);
        QCOMPARE(atual.at(1).at(2).toString(), QString());
        QVERIFY(atual.at(1).at(3).value<QList<uint32_t>>().isEmpty());
        QVERIFY(config.at(1).at(1).toStringList().isEmpty());
        QCOMPARE(inesperadas.count(), 1);
    }

    void areasYmr()
    {
        Ligado l;
        QVERIFY(l.iniciado);
        QSignalSpy areas(&l.cmd, &comandos::getAreasYmrOk);
        QSignalSpy gruposYmr(&l.cmd, &comandos::getGrupoAreasYmrOk);
        QSignalSpy areasGrupo(&l.cmd, &comandos::getAreasYmrGrupoOk);
        QSignalSpy config(&l.cmd, &comandos::getConfigGrupoAreasYmrOk);
        QSignalSpy layouts(&l.cmd, &comandos::getLayoutsGrupoAreasYmrOk);
        QSignalSpy detalhe(&l.cmd, &comandos::getDetalheLayoutGrupoAreasYmrOk);
        l.conf.insPontoReferenciaEmbarcadoYmr(1, "velho");
        QVERIFY(entregar(l, respostaEmArrays(190, 1, {areaYmr(1, 2), areaYmr(2, 0)})));
        QVERIFY(entregar(l, respostaEmArrays(219, 2, {Bloco().u32(70000).texto("Doca"), Bloco().u32(5).texto("B")})));
        QVERIFY(entregar(l, respostaEmArrays(193, 3, {Bloco().u32(3).texto("GY").u32(0).texto("x").u8(1)})));
        QVERIFY(entregar(l, respostaEmArrays(195, 4, {Bloco().u32(4).texto("AY").texto("ignorado")})));
        QVERIFY(entregar(l, testservice::quadroAck(226, 5, Bloco().texto("G1@|@G2"))));
        QVERIFY(entregar(l, respostaEmArrays(228, 6, {Bloco().texto("Primeiro").u32(20), Bloco().texto("Segundo").u32(10)})));
        QVERIFY(entregar(l, respostaEmArrays(229, 7, {Bloco().u32(4).texto("AY").u16(3)})));
        QTRY_COMPARE(detalhe.count(), 1);
        QCOMPARE(areas.count(), 1);
        QCOMPARE(linhasSql(l.conf, "select areymroid, areymrnome, areymrlatitude1, areymrlongitude2, areymrregra, "
                                   "areymrclasse from area_ymr order by 1"),
                 (QStringList{"1|Ymr 1|-25.5|-49.2|1|2", "2|Ymr 2|-25.5|-49.2|0|2"}));
        // The low 16 bits of a four-byte id.
        QCOMPARE(linhasSql(l.conf, "select lgpdporeoid, porenome from pontosReferenciaEmbarcadosYmr order by 2"),
                 (QStringList{"5|B", "4464|Doca"}));
        QCOMPARE(gruposYmr.at(0).at(1).value<QList<uint32_t>>(), QList<uint32_t>{3});
        QCOMPARE(areasGrupo.at(0).at(3).toStringList(), QStringList{QString()});
        QCOMPARE(config.at(0).at(1).toStringList(), (QStringList{"G1", "G2"}));
        QCOMPARE(layouts.at(0).at(1).toStringList(), (QStringList{"Primeiro", "Segundo"}));
        QCOMPARE(layouts.at(0).at(2).value<QList<uint32_t>>(), (QList<uint32_t>{20, 10}));
        QCOMPARE(detalhe.at(0).at(1).toStringList(), QStringList{"AY"});
    }

    // Numbers travel as text and are read with '.', whatever the locale.
    void areasCirculares()
    {
        const QLocale antes;
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        Ligado l;
        QVERIFY(l.iniciado);
        QSignalSpy ok(&l.cmd, &comandos::getAreaCircularOk);
        QVERIFY(entregar(l, respostaEmArrays(411, 1, {areaCircular(1, "-25.5", "-49.25", "150.5"),
                                                      areaCircular(2, "", "x", "10"),
                                                      Bloco().u32(3).texto("Curta")})));
        QTRY_COMPARE(ok.count(), 1);
        QLocale::setDefault(antes);
        QCOMPARE(linhasSql(l.conf, "select id_area, latitude, longitude, raio, regra, classe from area_circular "
                                   "order by 1"),
                 (QStringList{"1|-25.5|-49.25|150.5|1|5", "2|0|0|10|1|5", "3|0|0|0|1|5"}));
        // Texts are cleared between elements; the rule and class carry over.
        QCOMPARE(linhasSql(l.conf, "select nome, descricao from area_circular where id_area = 3"),
                 QStringList{"Curta|"});
        QVERIFY(entregar(l, testservice::quadroAck(411, 2, Bloco())));
        QTRY_COMPARE(ok.count(), 2);
        QCOMPARE(linhasSql(l.conf, "select count(*) from area_circular"), QStringList{"0"});
    }

    // The key of a web page never reaches the debug log, even at the widest mask.
    void acessoPagina()
    {
        const QString caminho = QDir::temp().filePath(QStringLiteral("tst_respostasgeografia_%1.log")
                                                          .arg(QCoreApplication::applicationPid()));
        QByteArray log;
        {
            LogEmArquivo registro(caminho);
            Ligado l;
            QVERIFY(l.iniciado);
            QSignalSpy online(&l.cmd, &comandos::autenticacaoAreaOnlineOk);
            QSignalSpy setas(&l.cmd, &comandos::autenticacaoAreaSetasOk);
            QSignalSpy minima(&l.cmd, &comandos::getAreaMinimaOk);
            QSignalSpy inesperadas(l.cliente, &tcpClient::novoEvento);
            QVERIFY(entregar(l, testservice::quadroAck(413, 1, Bloco().u32(12).texto("chaveSecreta413")
                                                                   .texto("http://127.0.0.1:1/mapa"))));
            QVERIFY(entregar(l, testservice::quadroAck(455, 2, Bloco().u32(13).texto("chaveSecreta455")
                                                                   .texto("http://127.0.0.1:1/setas"))));
            QVERIFY(entregar(l, testservice::quadroAck(457, 3, Bloco().u32(1).u32(2500))));
            QVERIFY(entregar(l, testservice::quadroAck(457, 4, Bloco().u32(1))));
            QVERIFY(entregar(l, testservice::quadroAck(413, 5, Bloco().u32(12).texto("k"))));
            QTRY_COMPARE(inesperadas.count(), 2);
            QCOMPARE(online.count(), 1);
            QCOMPARE(online.at(0).at(1).value<uint32_t>(), 12u);
            QCOMPARE(online.at(0).at(2).toString(), QStringLiteral("chaveSecreta413"));
            QCOMPARE(online.at(0).at(3).toString(), QStringLiteral("http://127.0.0.1:1/mapa"));
            QCOMPARE(setas.at(0).at(2).toString(), QStringLiteral("chaveSecreta455"));
            QCOMPARE(minima.count(), 1);
            QCOMPARE(minima.at(0).at(0).value<uint32_t>(), 2500u);
            log = registro.conteudo();
        }
        QFile::remove(caminho);
        QVERIFY(log.contains("ack_autenticacaoAreaOnline"));
        QVERIFY(!log.contains("chaveSecreta"));
    }
};

QTEST_MAIN(tst_respostasgeografia)
#include "tst_respostasgeografia.moc"
