// Positions the map cannot draw (not finite, or beyond 90 degrees of latitude or 180 of
// longitude) among good ones: the report track from the cache and from a positions text,
// vehicle icons, imported routes, polygon areas and rectangles. The bad ones leave no item
// and do not move the frame; the good ones are drawn where they belong.
#include <QPushButton>
#include <QSignalSpy>
#include <QTimeZone>
#include <QtTest>
#include <zlib.h>

#include <cmath>
#include <limits>

#include "../link/loopback.h"
#include "core/ponto.h"
#include "geo/frmcadarea.h"
#include "map/graphicsitens.h"
#include "map/graphicsviewmapa.h"
#include "map/servmapa.h"
#include "map/smapa.h"
#include "modalboxes.h"
#include "reports/frmrelatorioposicoes.h"
#include "tempsettings.h"
#include "frota.h"
#include "testservice.h"

static TempSettings configuracoes;

namespace {

const double NAO_NUMERO = std::numeric_limits<double>::quiet_NaN();
const double INFINITO = std::numeric_limits<double>::infinity();

// Two good positions of the track; the frame ends on the second at 625000 m, where the
// first lies at pixel (342, 246): 0.5 degree is 42.96 pixels east and 54.96 north.
const QPointF BOA1(-49.0, -25.0);
const QPointF BOA2(-49.5, -25.5);

// No item of a drawn position lies this far from the 600 by 600 image.
const double LONGE = 100000.0;

QByteArray zlib(const QByteArray& dados)
{
    uLongf n = compressBound(uLong(dados.size()));
    QByteArray saida(int(n), 0);
    compress(reinterpret_cast<Bytef*>(saida.data()), &n, reinterpret_cast<const Bytef*>(dados.constData()),
             uLong(dados.size()));
    saida.resize(int(n));
    return saida;
}

bool perto(const QRectF& r)
{
    for (double v : {r.x(), r.y(), r.width(), r.height()})
        if (!std::isfinite(v) || std::fabs(v) > LONGE)
            return false;
    return true;
}

QString texto(const QRectF& r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Longitude and latitude of each point of a chain, from its first point to its last.
QList<QPointF> cadeia(graphicsPontoLinhas* ultimo)
{
    QList<QPointF> r;
    for (graphicsPontoLinhas* p = ultimo; p; p = p->linhaAnterior ? p->linhaAnterior->p1 : nullptr)
        r.prepend(QPointF(p->ponto::x, p->ponto::y));
    return r;
}

dadosVeiculo_posicao posicaoVeiculo(uint32_t veioid, double latitude, double longitude)
{
    dadosVeiculo_posicao p;
    p.veipveioid = veioid;
    p.veipdata = QStringLiteral("2024-03-10 10:00:00");
    p.veiplatitude = latitude;
    p.veiplongitude = longitude;
    return p;
}

dadosPontoReferencia pontoReferencia(uint32_t id, double lat1, double lon1, double lat2, double lon2)
{
    return dadosPontoReferencia(id, 0, QStringLiteral("P%1").arg(id), QString(), lat1, lon1, lat2, lon2, QString(), 0,
                                QString(), 0);
}

} // namespace

class tst_mapacoordenadas : public QObject
{
    Q_OBJECT

    void quadro(sMapa& mapa, double cx, double cy, uint64_t z)
    {
        sMapaServidor* s = mapa.getServidorAtual();
        s->CX = cx;
        s->CY = cy;
        s->Z = z;
    }

    void mostrar(sMapa& mapa)
    {
        mapa.resize(1000, 1100);
        mapa.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mapa));
    }

    // Lays every item out again for the current frame, as a new image does, and checks
    // that none was put far off the image.
    void cenaPerto(sMapa& mapa)
    {
        mapa.getCena()->setBackgroundBrush(mapa.getCena()->backgroundBrush());
        for (QGraphicsItem* item : mapa.getCena()->items()) {
            const QRectF r = item->sceneBoundingRect();
            QVERIFY2(perto(r), qPrintable(QStringLiteral("item %1 at %2").arg(item->type()).arg(texto(r))));
        }
    }

    // The track of BOA1 and BOA2 alone, laid out for the frame it ends on.
    void trilhaBoa(sMapa& mapa)
    {
        QCOMPARE(cadeia(mapa.getUltimoPontoRelatorio()), (QList<QPointF>{BOA1, BOA2}));
        QCOMPARE(mapa.getServidorAtual()->CX, BOA2.x());
        QCOMPARE(mapa.getServidorAtual()->CY, BOA2.y());
        QCOMPARE(mapa.getServidorAtual()->Z, uint64_t(625000));
        cenaPerto(mapa);
        graphicsPontoLinhas* ultimo = mapa.getUltimoPontoRelatorio();
        QCOMPARE(ultimo->pos(), QPointF(296, 296));
        QVERIFY(ultimo->linhaAnterior);
        QCOMPARE(ultimo->linhaAnterior->p1->pos(), QPointF(338, 242));
        QCOMPARE(ultimo->linhaAnterior->line(), QLineF(342, 246, 300, 300));
        QVERIFY(ultimo->isVisible() && ultimo->linhaAnterior->isVisible());
    }

    static void linhasRuins()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("latitude nan") << NAO_NUMERO << -49.3;
        QTest::newRow("longitude nan") << -25.3 << NAO_NUMERO;
        QTest::newRow("ambas nan") << NAO_NUMERO << NAO_NUMERO;
        QTest::newRow("latitude +inf") << INFINITO << -49.3;
        QTest::newRow("latitude -inf") << -INFINITO << -49.3;
        QTest::newRow("longitude +inf") << -25.3 << INFINITO;
        QTest::newRow("longitude -inf") << -25.3 << -INFINITO;
        QTest::newRow("longitude 1e308") << -25.3 << 1e308;
        QTest::newRow("longitude -1e308") << -25.3 << -1e308;
        QTest::newRow("latitude 1e308") << 1e308 << -49.3;
        QTest::newRow("latitude -1e308") << -1e308 << -49.3;
        QTest::newRow("latitude 91") << 91.0 << -49.3;
        QTest::newRow("latitude -90.5") << -90.5 << -49.3;
        QTest::newRow("longitude 181") << -25.3 << 181.0;
        QTest::newRow("longitude -180.5") << -25.3 << -180.5;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
    }

    // A position report read from the cache (the rows a code 15 answer stores) and drawn
    // by the "Mapa" button of the position report window, a bad row between and after the
    // good ones.
    void relatorioBotaoMapa_data() { linhasRuins(); }
    void relatorioBotaoMapa()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        cliConf conf;
        QVERIFY(conf.iniciarBd().isEmpty());
        sMapa mapa(nullptr, &conf);
        mostrar(mapa);
        quadro(mapa, -49.2, -25.5, 610);
        frmRelatorioPosicoes janela(nullptr, &conf);
        connect(janela.getBotaoMapa(), &QPushButton::clicked, &mapa, &sMapa::carregarRelatorioPosicoes);
        const QList<QPointF> linhas{BOA1, QPointF(longitude, latitude), BOA2, QPointF(longitude, latitude)};
        for (const QPointF& p : linhas)
            conf.insRelatorioPosicoes("10-03-2024 10:00:00", 50, 1, 0, 0, p.y(), p.x(), "PR", "Curitiba", "Rua",
                                      "Centro", 1, 0, 0, 1, 0, "", 0, "", "", "", "", "");
        ModalBoxes caixas;
        janela.getBotaoMapa()->click();
        QCOMPARE(caixas.quantidade(), 0);
        trilhaBoa(mapa);
    }

    // The same through the connection: a position report answer (code 15) whose
    // coordinates are read from the frame, stored by the decoder and drawn by "Mapa".
    void relatorioPeloDecodificador_data() { linhasRuins(); }
    void relatorioPeloDecodificador()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        ModalBoxes caixas;
        Ligacao l;
        QVERIFY(l.conf.iniciarBd().isEmpty());
        QVERIFY(l.conectar());
        sMapa mapa(nullptr, &l.conf);
        mostrar(mapa);
        quadro(mapa, -49.2, -25.5, 610);
        frmRelatorioPosicoes janela(nullptr, &l.conf);
        connect(janela.getBotaoMapa(), &QPushButton::clicked, &mapa, &sMapa::carregarRelatorioPosicoes);
        auto linha = [](const QPointF& p) {
            testservice::Bloco e;
            e.texto("2024-03-10 10:00:00").u8(50).u8(1).u8(0).u8(90).real(p.y()).real(p.x()).texto("PR");
            e.texto("Curitiba").texto("Rua").texto("Centro").u16(1).u8(9).u8(0).u8(1).u16(0).texto("").u32(0);
            e.u32(0).u32(0).texto("12.5").texto("1").u32(0).texto("").texto("").texto("");
            return e;
        };
        const QPointF ruim(longitude, latitude);
        QList<testservice::Bloco> linhas{linha(BOA1), linha(ruim), linha(BOA2), linha(ruim)};
        testservice::Bloco bloco;
        QVERIFY(testservice::montarRespostaEmArrays(linhas, &bloco, nullptr, 0));
        QSignalSpy aceitos(&l.cmd, &comandos::comandoAceito);
        l.srv.escrever(testservice::quadroAck(15, 8, bloco));
        QVERIFY(aceitos.wait(5000));
        janela.getBotaoMapa()->click();
        QCOMPARE(caixas.quantidade(), 0);
        trilhaBoa(mapa);
    }

    // A positions text (report kind 16) through the connection to the map, one bad line
    // between and one after the good ones.
    void relatorioTextoPosicoes_data()
    {
        QTest::addColumn<QByteArray>("ruim");
        QTest::newRow("latitude nan") << QByteArray("nan;-49.3");
        QTest::newRow("longitude nan") << QByteArray("-25.3;nan");
        QTest::newRow("latitude inf") << QByteArray("inf;-49.3");
        QTest::newRow("longitude -inf") << QByteArray("-25.3;-inf");
        QTest::newRow("longitude 1e308") << QByteArray("-25.3;1e308");
        QTest::newRow("latitude -1e308") << QByteArray("-1e308;-49.3");
        QTest::newRow("latitude 91") << QByteArray("91;-49.3");
        QTest::newRow("longitude 181") << QByteArray("-25.3;181");
    }
    void relatorioTextoPosicoes()
    {
        QFETCH(QByteArray, ruim);
        ModalBoxes caixas;
        Ligacao l;
        QVERIFY(l.conf.iniciarBd().isEmpty());
        l.conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
        QVERIFY(l.conectar());
        sMapa mapa(nullptr, &l.conf);
        mostrar(mapa);
        quadro(mapa, -49.2, -25.5, 610);
        connect(&l.cmd, &comandos::carregarRelatorioPosicoes, &mapa, &sMapa::carregarRelatorioPosicoes);
        const QByteArray data = ";2024/01/15 12:00:00\n";
        const QByteArray conteudo = "lat;lon;data\n-25;-49" + data + ruim + data + "-25.5;-49.5" + data + ruim + data;
        const uint16_t ticket = l.conf.novoComando(124, QVariantList{5u, 0u, QString(), QStringList(), 16}, this);
        const QByteArray z = zlib(conteudo);
        QSignalSpy carregado(&l.cmd, &comandos::carregarRelatorioPosicoes);
        l.srv.escrever(testservice::cabecalho('A', 124, ticket)
                       + testservice::Bloco().u32(quint32(conteudo.size())).u32(quint32(z.size())).codificar() + z);
        QVERIFY(carregado.wait(5000));
        QCOMPARE(caixas.quantidade(), 0);
        trilhaBoa(mapa);
    }

    // Icons: a vehicle whose first position is bad gets none, a bad position leaves an icon
    // where the last good one put it, and the bad position does not centre the map.
    void veiculos_data() { linhasRuins(); }
    void veiculos()
    {
        ModalBoxes caixas;
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        cliConf conf;
        QVERIFY(conf.iniciarBd().isEmpty());
        sMapa mapa(nullptr, &conf);
        mostrar(mapa);
        quadro(mapa, -49.2, -25.5, 610);
        QList<dadosVeiculo_posicao> carga{posicaoVeiculo(1, -25.5, -49.2), posicaoVeiculo(2, latitude, longitude),
                                          posicaoVeiculo(3, -25.5005, -49.1995)};
        mapa.insVeiculo_posicao_carga_inicial(carga);
        mapa.insVeiculo_posicao(posicaoVeiculo(1, latitude, longitude));
        mapa.insVeiculo_posicao(posicaoVeiculo(4, latitude, longitude));
        cenaPerto(mapa);
        QVERIFY(!mapa.getVeiculo(2));
        QVERIFY(!mapa.getVeiculo(4));
        QCOMPARE(mapa.getVeiculos().size(), 2);
        graphicsImagemVeiculo* um = mapa.getVeiculo(1);
        graphicsImagemVeiculo* tres = mapa.getVeiculo(3);
        QVERIFY(um && tres);
        QCOMPARE(um->pos(), QPointF(300, 300));
        QCOMPARE(tres->pos(), QPointF(344, 356));
        QVERIFY(um->isVisible() && tres->isVisible());
        QCOMPARE(um->posicao.getVeiplatitude(), -25.5);

        mapa.verMapa(latitude, longitude, false);
        QCOMPARE(mapa.getServidorAtual()->CX, -49.2);
        QCOMPARE(mapa.getServidorAtual()->CY, -25.5);
    }

    // A route made of imported points drops the bad vertex: its neighbours are joined.
    void rotaImportada_data() { linhasRuins(); }
    void rotaImportada()
    {
        ModalBoxes caixas;
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        cliConf conf;
        QVERIFY(conf.iniciarBd().isEmpty());
        sMapa mapa(nullptr, &conf);
        mostrar(mapa);
        quadro(mapa, -49.2, -25.5, 625000);
        mapa.criarRotaPontos({ponto(BOA1.x(), BOA1.y()), ponto(longitude, latitude), ponto(BOA2.x(), BOA2.y()),
                              ponto(longitude, latitude)});
        QCOMPARE(cadeia(mapa.getUltimoPontoRota()), (QList<QPointF>{BOA1, BOA2}));
        QCOMPARE(mapa.getServidorAtual()->CX, BOA2.x());
        QCOMPARE(mapa.getServidorAtual()->CY, BOA2.y());
        cenaPerto(mapa);
        QCOMPARE(mapa.getUltimoPontoRota()->linhaAnterior->line(), QLineF(342, 246, 300, 300));
    }

    // A stored polygon shown from the area register drops the bad vertex; the frame goes
    // to its first good vertex at 9765 m.
    void area_data() { linhasRuins(); }
    void area()
    {
        ModalBoxes caixas;
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        cliConf conf;
        QVERIFY(conf.iniciarBd().isEmpty());
        sMapa mapa(nullptr, &conf);
        mostrar(mapa);
        quadro(mapa, -40.0, -20.0, 625000);
        mapa.exibirArea({7});
        const uint16_t ticket = conf.novoComando(33, QVariant(), mapa.getCadArea());
        mapa.getPontosAreaOk(ticket, 7, {latitude, -25.5, -25.51, latitude, -25.51},
                             {longitude, -49.2, -49.2, longitude, -49.19});
        QCOMPARE(mapa.getAreas().size(), 1);
        graphicsImagemArea* a = mapa.getAreas().first();
        QCOMPARE(a->pontos.size(), 3);
        QCOMPARE(mapa.getServidorAtual()->CX, -49.2);
        QCOMPARE(mapa.getServidorAtual()->CY, -25.5);
        QCOMPARE(mapa.getServidorAtual()->Z, uint64_t(9765));
        cenaPerto(mapa);
        QCOMPARE(a->polygon(), QPolygonF({QPointF(300, 300), QPointF(300, 370), QPointF(354, 370)}));
    }

    // Reference points and Ymr areas with a bad corner are not drawn (an old rectangle of the
    // same record goes); the others are, and the frame goes to the last first corner that is good.
    void retangulos_data() { linhasRuins(); }
    void retangulos()
    {
        ModalBoxes caixas;
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        cliConf conf;
        QVERIFY(conf.iniciarBd().isEmpty());
        sMapa mapa(nullptr, &conf);
        mostrar(mapa);
        quadro(mapa, -40.0, -20.0, 625000);
        mapa.exibirPontosReferencia({pontoReferencia(2, -25.5, -49.2, -25.51, -49.19)});
        QCOMPARE(mapa.getPontosReferencia().size(), 1);
        mapa.exibirPontosReferencia({pontoReferencia(1, -25.5, -49.2, -25.51, -49.19),
                                     pontoReferencia(2, -25.5, -49.2, latitude, longitude),
                                     pontoReferencia(3, latitude, longitude, -25.5, -49.2),
                                     pontoReferencia(4, -25.51, -49.2, -25.52, -49.19)});
        QList<uint32_t> ids;
        for (graphicsImagemPontoReferencia* r : mapa.getPontosReferencia())
            ids << r->pore.getPoreoid();
        QCOMPARE(ids, (QList<uint32_t>{1, 4}));
        QCOMPARE(mapa.getServidorAtual()->CX, -49.2);
        QCOMPARE(mapa.getServidorAtual()->CY, -25.51);
        QCOMPARE(mapa.getServidorAtual()->Z, uint64_t(9765));
        cenaPerto(mapa);
        QCOMPARE(mapa.getPontosReferencia().at(0)->rect(), QRectF(300, 230, 54, 70));
        QCOMPARE(mapa.getPontosReferencia().at(1)->rect(), QRectF(300, 300, 54, 70));

        // The cache keeps a NaN as no value, which reads back as 0.
        if (std::isnan(latitude) || std::isnan(longitude))
            return;
        quadro(mapa, -40.0, -20.0, 625000);
        conf.insAreaYmr(11, "A", "", -25.5, -49.2, -25.51, -49.19, "", "", 0, 0);
        conf.insAreaYmr(12, "B", "", latitude, longitude, -25.51, -49.19, "", "", 0, 0);
        conf.insAreaYmr(13, "C", "", -25.51, -49.2, latitude, longitude, "", "", 0, 0);
        mapa.exibirAreaYmr({11, 12, 13});
        QCOMPARE(mapa.getAreasYmr().size(), 1);
        QCOMPARE(mapa.getAreasYmr().at(0)->areaYmr.getAreymroid(), 11u);
        QCOMPARE(mapa.getServidorAtual()->CX, -49.2);
        QCOMPARE(mapa.getServidorAtual()->CY, -25.51);
        cenaPerto(mapa);
        QCOMPARE(mapa.getAreasYmr().at(0)->rect(), QRectF(300, 230, 54, 70));
    }

    // The edges of the ranges are positions like any other.
    void bordas_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("norte leste") << 90.0 << 180.0;
        QTest::newRow("sul oeste") << -90.0 << -180.0;
        QTest::newRow("zero") << 0.0 << 0.0;
    }
    void bordas()
    {
        ModalBoxes caixas;
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        cliConf conf;
        QVERIFY(conf.iniciarBd().isEmpty());
        sMapa mapa(nullptr, &conf);
        mostrar(mapa);
        quadro(mapa, longitude, latitude, 610);
        mapa.insVeiculo_posicao(posicaoVeiculo(1, latitude, longitude));
        QVERIFY(mapa.getVeiculo(1));
        QCOMPARE(mapa.getVeiculo(1)->pos(), QPointF(300, 300));
        mapa.criarRotaPontos({ponto(longitude, latitude)});
        QCOMPARE(cadeia(mapa.getUltimoPontoRota()), (QList<QPointF>{QPointF(longitude, latitude)}));
        mapa.verMapa(-25.5, -49.2, false);
        mapa.verMapa(latitude, longitude, false);
        QCOMPARE(mapa.getServidorAtual()->CX, longitude);
        QCOMPARE(mapa.getServidorAtual()->CY, latitude);
    }
};

QTEST_MAIN(tst_mapacoordenadas)
#include "tst_mapacoordenadas.moc"
