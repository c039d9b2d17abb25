// The map's frame as a table: conversions both ways, zoom levels, selection, pans and
// the area measures; the image sources' URLs and the choice of the source.
#include <QComboBox>
#include <QGraphicsRectItem>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <limits>

#include <cmath>

#include "state/cliconf.h"
#include "map/graphicsviewmapa.h"
#include "core/ponto.h"
#include "map/servmapa.h"
#include "map/smapa.h"
#include "tempsettings.h"

Q_DECLARE_METATYPE(QList<ponto>)

static TempSettings configuracoes;

class tst_mapamodelo : public QObject
{
    Q_OBJECT

    cliConf* conf = nullptr;
    sMapa* mapa = nullptr;

    void quadro(double cx, double cy, uint64_t z)
    {
        sMapaServidor* s = mapa->getServidorAtual();
        s->CX = cx;
        s->CY = cy;
        s->Z = z;
    }

private slots:
    void init()
    {
        conf = new cliConf;
        mapa = new sMapa(nullptr, conf);
    }

    void cleanup()
    {
        delete mapa;
        delete conf;
    }

    void quadroInicial()
    {
        const sMapaServidor* s = mapa->getServidorAtual();
        QCOMPARE(s->CX, -49.199663);
        QCOMPARE(s->CY, -25.53875);
        QCOMPARE(s->Z, uint64_t(10000000));
        QCOMPARE(s->W, 600);
        QCOMPARE(s->H, 600);
        QCOMPARE(s->getTipo(), 1);
        QCOMPARE(mapa->getCboZoom()->currentIndex(), 7);
    }

    void pixelParaGrau_data()
    {
        QTest::addColumn<double>("cx");
        QTest::addColumn<double>("cy");
        QTest::addColumn<qulonglong>("z");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("centro") << -49.2 << -25.5 << 10000000ull << 300 << 300 << -25.5 << -49.2;
        QTest::newRow("canto 600") << 0.0 << 0.0 << 89500ull << 600 << 600 << -0.39083 << 0.5;
        QTest::newRow("canto 1") << 0.0 << 0.0 << 89500ull << 1 << 1 << 89500.0 / 114500 * (0.5 - 1.0 / 600)
                                 << -0.5 + 1.0 / 600;
    }

    void pixelParaGrau()
    {
        QFETCH(double, cx);
        QFETCH(double, cy);
        QFETCH(qulonglong, z);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        quadro(cx, cy, z);
        double lat = 99.0;
        double lon = 99.0;
        mapa->pixelParaGrau(x, y, 600, 600, 89500, 114500, lat, lon);
        QVERIFY2(std::fabs(lat - latitude) < 1e-5, qPrintable(QString::number(lat, 'f', 8)));
        QVERIFY2(std::fabs(lon - longitude) < 1e-9, qPrintable(QString::number(lon, 'f', 8)));
    }

    // Row 0, column 0 and negative pixels give no position.
    void pixelForaNaoConverte()
    {
        for (const QPoint& p : {QPoint(0, 10), QPoint(10, 0), QPoint(-5, 20)}) {
            double lat = 7.0;
            double lon = 8.0;
            mapa->pixelParaGrau(p.x(), p.y(), 600, 600, 89500, 114500, lat, lon);
            QCOMPARE(lat, 7.0);
            QCOMPARE(lon, 8.0);
        }
    }

    void grauParaPixel_data()
    {
        QTest::addColumn<double>("cx");
        QTest::addColumn<double>("cy");
        QTest::addColumn<qulonglong>("z");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("centro") << -49.199663 << -25.53875 << 10000000ull << -25.53875 << -49.199663 << 300 << 300;
        QTest::newRow("leste 0.0001 rua") << -49.2 << -25.5 << 610ull << -25.5 << -49.2 + 0.0001 << 308 << 300;
        QTest::newRow("oeste trunca para zero") << 0.0 << 0.0 << 89500ull << 0.0 << -0.0015 << 300 << 300;
        QTest::newRow("2 graus leste cidade") << -49.2 << -25.5 << 9765ull << -25.5 << -47.2 << 11298 << 300;
        QTest::newRow("sul") << 0.0 << 0.0 << 114500ull << -0.5 << 0.0 << 300 << 600;
        // Coordinates no position can have land far off the map, without overflowing.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("longitude 1e308") << 0.0 << 0.0 << 89500ull << 0.0 << 1e308 << 1000000300 << 300;
        QTest::newRow("latitude -1e308") << 0.0 << 0.0 << 114500ull << -1e308 << 0.0 << 300 << 1000000300;
        QTest::newRow("nan") << 0.0 << 0.0 << 89500ull << nan << nan << -999999700 << 1000000300;
        QTest::newRow("infinitos") << 0.0 << 0.0 << 89500ull << inf << -inf << -999999700 << -999999700;
        QTest::newRow("zoom zero") << 0.0 << 0.0 << 0ull << -1.0 << 1.0 << 1000000300 << 1000000300;
        QTest::newRow("centro nan") << nan << nan << 89500ull << 0.0 << 0.0 << -999999700 << 1000000300;
        QTest::newRow("centro e ponto em extremos opostos") << 1e308 << -1e308 << 1ull << 1e308 << -1e308
                                                            << -999999700 << -999999700;
    }

    void grauParaPixel()
    {
        QFETCH(double, cx);
        QFETCH(double, cy);
        QFETCH(qulonglong, z);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(int, x);
        QFETCH(int, y);
        int px = -1;
        int py = -1;
        mapa->grauParaPixel(latitude, longitude, cx, cy, z, px, py);
        QCOMPARE(px, x);
        QCOMPARE(py, y);
    }

    // Each operation from a width: the width after it and the fetches it made.
    void zoom_data()
    {
        QTest::addColumn<qulonglong>("inicial");
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<qulonglong>("final");
        QTest::addColumn<int>("buscas");
        QTest::newRow("aproximar no limite") << 610ull << "in" << 610ull << 0;
        QTest::newRow("afastar no limite") << 10000000ull << "out" << 10000000ull << 0;
        QTest::newRow("aproximar maximo") << 10000000ull << "in" << 1250000ull << 1;
        QTest::newRow("aproximar estado") << 625000ull << "in" << 39062ull << 1;
        QTest::newRow("afastar rua") << 610ull << "out" << 1220ull << 1;
        QTest::newRow("afastar pais") << 1250000ull << "out" << 10000000ull << 1;
        QTest::newRow("aproximar fora de nivel") << 5000ull << "in" << 5000ull << 0;
        QTest::newRow("afastar fora de nivel") << 5000ull << "out" << 5000ull << 0;
        QTest::newRow("roda sem busca") << 9765ull << "in-false" << 2441ull << 0;
        QTest::newRow("nivel 7 ja em vigor") << 10000000ull << "nivel7" << 10000000ull << 0;
        QTest::newRow("nivel 0") << 10000000ull << "nivel0" << 610ull << 1;
        QTest::newRow("nivel invalido") << 10000000ull << "nivel8" << 10000000ull << 0;
        QTest::newRow("combo Bairro") << 10000000ull << "combo2" << 2441ull << 1;
    }

    void zoom()
    {
        QFETCH(qulonglong, inicial);
        QFETCH(QString, operacao);
        QFETCH(qulonglong, final);
        QFETCH(int, buscas);
        quadro(-49.2, -25.5, inicial);
        QSignalSpy pedidos(mapa, &sMapa::report);
        if (operacao == QLatin1String("in"))
            mapa->zoomIn();
        else if (operacao == QLatin1String("out"))
            mapa->zoomOut();
        else if (operacao == QLatin1String("in-false"))
            mapa->zoomIn(false);
        else if (operacao.startsWith(QLatin1String("nivel")))
            mapa->setZoom(operacao.mid(5).toInt());
        else if (operacao == QLatin1String("combo2"))
            emit mapa->getCboZoom()->activated(2);
        QCOMPARE(qulonglong(mapa->getServidorAtual()->Z), final);
        QCOMPARE(pedidos.count(), buscas);
    }

    void selecao_data()
    {
        QTest::addColumn<int>("largura");
        QTest::addColumn<qulonglong>("z");
        QTest::newRow("60 pixels") << 60 << 1000000ull;
        QTest::newRow("600 pixels") << 600 << 10000000ull;
        QTest::newRow("arrastada para a esquerda") << -60 << 1000000ull;
        QTest::newRow("maior que o maximo") << 1200 << 10000000ull;
    }

    void selecao()
    {
        QFETCH(int, largura);
        QFETCH(qulonglong, z);
        double lat = 0.0;
        double lon = 0.0;
        mapa->pixelParaGrau(150, 450, 600, 600, 89500, 114500, lat, lon);
        QSignalSpy pedidos(mapa, &sMapa::report);
        mapa->setRectZoomSelecao(120, 420, 60, 60);
        mapa->setRectZoomSelecao(120, 420, 60, 60);
        QVERIFY(mapa->getRectZoomSelecao()->isVisible());
        mapa->calcularZoomSelecao(150, 450, largura);
        QCOMPARE(qulonglong(mapa->getServidorAtual()->Z), z);
        QCOMPARE(mapa->getServidorAtual()->CY, lat);
        QCOMPARE(mapa->getServidorAtual()->CX, lon);
        QCOMPARE(pedidos.count(), 1);
        QVERIFY(!mapa->getRectZoomSelecao()->isVisible());
    }

    // A centre outside the image keeps the current centre; the zoom still applies.
    void selecaoSemCentroMantemCentro()
    {
        quadro(-49.2, -25.5, 10000000);
        mapa->calcularZoomSelecao(0, 300, 60);
        QCOMPARE(mapa->getServidorAtual()->CX, -49.2);
        QCOMPARE(mapa->getServidorAtual()->CY, -25.5);
        QCOMPARE(mapa->getServidorAtual()->Z, uint64_t(1000000));
    }

    void deslocamentos_data()
    {
        QTest::addColumn<int>("direcao");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::newRow("NO") << 0 << -0.5 << 0.5;
        QTest::newRow("N") << 1 << 0.0 << 0.5;
        QTest::newRow("NE") << 2 << 0.5 << 0.5;
        QTest::newRow("O") << 3 << -0.5 << 0.0;
        QTest::newRow("L") << 4 << 0.5 << 0.0;
        QTest::newRow("SO") << 5 << -0.5 << -0.5;
        QTest::newRow("S") << 6 << 0.0 << -0.5;
        QTest::newRow("SE") << 7 << 0.5 << -0.5;
    }

    // Half the image per pan, by its button.
    void deslocamentos()
    {
        QFETCH(int, direcao);
        QFETCH(double, dx);
        QFETCH(double, dy);
        quadro(10.0, 20.0, 89500);
        QSignalSpy pedidos(mapa, &sMapa::report);
        mapa->getBotoesDirecao().at(direcao)->click();
        QVERIFY(std::fabs(mapa->getServidorAtual()->CX - (10.0 + dx)) < 1e-12);
        QVERIFY(std::fabs(mapa->getServidorAtual()->CY - (20.0 + dy * 89500.0 / 114500.0)) < 1e-12);
        QCOMPARE(mapa->getServidorAtual()->Z, uint64_t(89500));
        QCOMPARE(pedidos.count(), 1);
    }

    void centralizar()
    {
        quadro(0.0, 0.0, 89500);
        QSignalSpy pedidos(mapa, &sMapa::report);
        mapa->centralizar(0, 300);
        QCOMPARE(pedidos.count(), 0);
        mapa->centralizar(600, 600);
        QCOMPARE(pedidos.count(), 1);
        QCOMPARE(mapa->getServidorAtual()->CX, 0.5);
    }

    void areaPoligono_data()
    {
        QTest::addColumn<QList<ponto>>("pontos");
        QTest::addColumn<double>("minimo");
        QTest::addColumn<double>("maximo");
        const double lado = 0.01;
        const double m = graphicsViewMapa::distanciaEntrePontos(0, 0, 0, lado);
        QTest::newRow("quadrado") << QList<ponto>{ponto(0, 0), ponto(lado, 0), ponto(lado, lado), ponto(0, lado)}
                                  << m * m * 0.999 << m * m * 1.001;
        QTest::newRow("triangulo") << QList<ponto>{ponto(0, 0), ponto(lado, 0), ponto(0, lado)} << m * m * 0.499
                                   << m * m * 0.501;
        QTest::newRow("colineares") << QList<ponto>{ponto(0, 0), ponto(0.5, 0), ponto(1, 0), ponto(0.25, 0)}
                                    << 0.0 << 10000.0;
        QTest::newRow("dois vertices") << QList<ponto>{ponto(0, 0), ponto(1, 1)} << 0.0 << 0.0;
    }

    void areaPoligono()
    {
        QFETCH(QList<ponto>, pontos);
        QFETCH(double, minimo);
        QFETCH(double, maximo);
        const double a = mapa->areaPoligono(pontos);
        QVERIFY2(!std::isnan(a) && a >= minimo && a <= maximo, qPrintable(QString::number(a, 'f', 3)));
    }

    // Whole metres each way, multiplied without overflow for large rectangles.
    void areaRetangulo()
    {
        const dadosAreaYmr pequena(1, QString(), QString(), -25.0, -49.0, -25.01, -49.01, QString(), QString(), 0, 0);
        const double h = std::trunc(graphicsViewMapa::distanciaEntrePontos(-25.0, -49.0, -25.01, -49.0));
        const double w = std::trunc(graphicsViewMapa::distanciaEntrePontos(-25.0, -49.0, -25.0, -49.01));
        QCOMPARE(mapa->areaRetangulo(pequena), h * w);
        const dadosAreaYmr grande(1, QString(), QString(), 0.0, 0.0, -1.0, 1.0, QString(), QString(), 0, 0);
        QVERIFY(mapa->areaRetangulo(grande) > 1.2e10);
    }

    void distancias_data()
    {
        QTest::addColumn<double>("lat1");
        QTest::addColumn<double>("lon1");
        QTest::addColumn<double>("lat2");
        QTest::addColumn<double>("lon2");
        QTest::addColumn<double>("metros");
        QTest::newRow("mesmo ponto") << -25.5 << -49.2 << -25.5 << -49.2 << 0.0;
        QTest::newRow("mesmo ponto equador") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("0.1 grau no meridiano") << -25.5 << -49.2 << -25.6 << -49.2 << 11121.48;
        QTest::newRow("antipodas") << 0.0 << 0.0 << 0.0 << 180.0 << M_PI * 6372000.0;
    }

    void distancias()
    {
        QFETCH(double, lat1);
        QFETCH(double, lon1);
        QFETCH(double, lat2);
        QFETCH(double, lon2);
        QFETCH(double, metros);
        const double d = graphicsViewMapa::distanciaEntrePontos(lat1, lon1, lat2, lon2);
        QVERIFY2(!std::isnan(d) && std::fabs(d - metros) < 1.0, qPrintable(QString::number(d, 'f', 3)));
    }

    void url_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("p1");
        QTest::addColumn<QString>("url");
        QTest::newRow("servidor privado") << 2 << QString()
                                          << "http://h:8080/MapServer/xservmapa1?&CX=-49.1997&CY=-25.5388&Z=10000000"
                                             "&H=600&W=600&N=0&P1=&X1=0&Y1=0&RT1=&E1=&PICFRM=PNG";
        QTest::newRow("web") << 0 << QString()
                             << "http://h:8080/mapapp/avl/xservmapa1.asp?Ticket=5E91C073-D7F5-4A1B-9C30-B7E2A5D81C64"
                                "&CX=-49.1997&CY=-25.5388&Z=10000000&H=600&W=600&N=0&P1=&X1=0&Y1=0&RT1=&E1=&PICFRM=PNG";
        QTest::newRow("texto escapado") << 2 << "a&Z=1 /#"
                                        << "http://h:8080/MapServer/xservmapa1?&CX=-49.1997&CY=-25.5388&Z=10000000"
                                           "&H=600&W=600&N=0&P1=a%26Z%3D1%20%2F%23&X1=0&Y1=0&RT1=&E1=&PICFRM=PNG";
        QTest::newRow("o servico") << 1 << QString() << QString();
    }

    void url()
    {
        QFETCH(int, tipo);
        QFETCH(QString, p1);
        QFETCH(QString, url);
        sMapaServidor s(QStringLiteral("h:8080"), 1, tipo);
        s.CX = -49.199663;
        s.CY = -25.53875;
        s.Z = 10000000;
        s.H = s.W = 600;
        s.P1 = p1;
        QCOMPARE(s.getUrl(), url);
    }

    void urlEndereco()
    {
        sMapaServidor privado(QStringLiteral("h"), 1, 2);
        QCOMPARE(privado.getUrlEndereco(QStringLiteral("rua das flores")),
                 QStringLiteral("http://h/xinfo1rua%20das%20flores"));
        QCOMPARE(sMapaServidor(QString(), 1, 1).getUrlEndereco(QStringLiteral("x")), QString());
        QCOMPARE(sMapaServidor(QString(), 0, 1).PICFRM, QStringLiteral("GIF"));
        QCOMPARE(sMapaServidor(QString(), 2, 1).PICFRM, QStringLiteral("JPG"));
        QCOMPARE(sMapaServidor(QString(), 7, 1).PICFRM, QStringLiteral("PNG"));
        QCOMPARE(sMapaServidor(QString(), 1, 9).objectName(), QStringLiteral("sMapaServidor_"));
    }

    void escolhaDaFonte_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<uint>("classe");
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<int>("fonte");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("tipoFinal");
        QTest::newRow("privado permitido") << 1 << 1u << "10.1.2.3" << 2 << "10.1.2.3:8080" << 1;
        QTest::newRow("privado com porta") << 1 << 3u << "mapas:9000" << 2 << "mapas:9000" << 1;
        QTest::newRow("privado com zeros") << 1 << 1u << "127.000.001.010" << 2 << "127.0.1.10:8080" << 1;
        QTest::newRow("privado com zeros e porta") << 1 << 1u << "010.001.002.003:9000" << 2 << "10.1.2.3:9000" << 1;
        QTest::newRow("privado negado") << 1 << 2u << "10.1.2.3" << 1 << "" << 1;
        QTest::newRow("web permitido") << 2 << 3u << "web.exemplo" << 0 << "web.exemplo" << 2;
        QTest::newRow("web negado") << 2 << 1u << "web.exemplo" << 1 << "" << 2;
        QTest::newRow("servico") << 0 << 3u << "x" << 1 << "" << 0;
    }

    // The source follows the setting and the login's class bits; the frame goes along; the
    // setting stays what the operator chose.
    void escolhaDaFonte()
    {
        QFETCH(int, tipo);
        QFETCH(uint, classe);
        QFETCH(QString, endereco);
        QFETCH(int, fonte);
        QFETCH(QString, host);
        QFETCH(int, tipoFinal);
        quadro(-47.0, -22.0, 2441);
        conf->setTipoServidorMapa(tipo);
        conf->classeLocal = classe;
        conf->setMapaMapServerEnd(endereco);
        conf->setMapaWebEnd(endereco);
        mapa->configServMapa();
        const sMapaServidor* s = mapa->getServidorAtual();
        QCOMPARE(s->getTipo(), fonte);
        QCOMPARE(s->getHost(), host);
        QCOMPARE(conf->getTipoServidorMapa(), tipoFinal);
        QCOMPARE(s->CX, -47.0);
        QCOMPARE(s->CY, -22.0);
        QCOMPARE(s->Z, uint64_t(2441));
        QCOMPARE(s->W, 600);
    }
};

QTEST_MAIN(tst_mapamodelo)
#include "tst_mapamodelo.moc"
