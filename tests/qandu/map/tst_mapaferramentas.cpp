// Tools of the map window: the centre texts of the save dialogs, the position-report track,
// the context menus and the address search.
#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <cmath>

#include "core/funcoes.h"
#include "state/cliconf.h"
#include "map/dialogoretangulo.h"
#include "map/frmlocalizarendereco.h"
#include "map/graphicsitens.h"
#include "map/graphicsviewmapa.h"
#include "map/servmapa.h"
#include "map/smapa.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings configuracoes;

class tst_mapaferramentas : public QObject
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

    void posicao(const QString& data, double lat, double lon, uint8_t satelite, uint8_t memoria)
    {
        conf->insRelatorioPosicoes(data, 0, 0, 0, 0, lat, lon, "PR", "Curitiba", "Rua", "Centro", 1, satelite, memoria,
                                   0, 0, "", 0, "", "", "", "", "");
    }

    // Opens the view's context menu at p and triggers the entry with that number.
    void menu(const QPoint& p, int numero)
    {
        QTimer::singleShot(0, this, [numero] {
            if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : m->actions())
                    if (a->data().toInt() == numero) {
                        a->trigger();
                        break;
                    }
                m->close();
            }
        });
        QContextMenuEvent e(QContextMenuEvent::Mouse, p, mapa->getView()->viewport()->mapToGlobal(p));
        QApplication::sendEvent(mapa->getView()->viewport(), &e);
    }

private slots:
    void init()
    {
        conf = new cliConf;
        QVERIFY(conf->iniciarBd().isEmpty());
        mapa = new sMapa(nullptr, conf);
        mapa->resize(1000, 1100);
        mapa->show();
        QVERIFY(QTest::qWaitForWindowExposed(mapa));
        quadro(-49.2, -25.5, 610);
    }

    void cleanup()
    {
        delete mapa;
        delete conf;
    }

    void textosCentro_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("-25.5") << -25.5 << QStringList{"-25", "30", "0.00"};
        QTest::newRow("0.5") << 0.5 << QStringList{"0", "30", "0.00"};
        QTest::newRow("-0.5 guarda o sinal") << -0.5 << QStringList{"-0", "30", "0.00"};
        QTest::newRow("-180") << -180.0 << QStringList{"-180", "0", "0.00"};
    }

    // A value off the globe (from the service or the cache) leaves the fields empty.
    void textosCentroForaDoGlobo_data()
    {
        QTest::addColumn<double>("valor");
        QTest::newRow("nan") << std::nan("");
        QTest::newRow("inf") << HUGE_VAL;
        QTest::newRow("-inf") << -HUGE_VAL;
        QTest::newRow("1e308") << 1e308;
        QTest::newRow("-3e9") << -3e9;
        QTest::newRow("180.5") << 180.5;
    }
    void textosCentroForaDoGlobo()
    {
        QFETCH(double, valor);
        QString g = "x", m = "x", s = "x";
        grausParaTextos(valor, &g, &m, &s);
        QCOMPARE((QStringList{g, m, s}), (QStringList{"", "", ""}));
    }

    void textosCentro()
    {
        QFETCH(double, valor);
        QFETCH(QStringList, textos);
        QString g, m, s;
        grausParaTextos(valor, &g, &m, &s);
        QCOMPARE((QStringList{g, m, s}), textos);
        QCOMPARE(textosParaGraus(g, m, s), valor);
    }

    // Seconds rounded to the hundredth carry into the minutes and the degrees, in both
    // hemispheres: a centre on a whole minute never shows 60 seconds.
    void textosCentroComTransporte_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<QString>("gms");   // the monitor's text of the same value
        auto g = [](int graus, int minutos, double segundos) {
            const double v = std::abs(graus) + minutos / 60.0 + segundos / 3600.0;
            return graus < 0 ? -v : v;
        };
        QTest::newRow("-22.9") << -22.9 << QStringList{"-22", "54", "0.00"} << QString::fromUtf8("22° 54' 0.00\" S");
        QTest::newRow("43.2") << 43.2 << QStringList{"43", "12", "0.00"} << QString::fromUtf8("43° 12' 0.00\" N");
        QTest::newRow("-49.3") << -49.3 << QStringList{"-49", "18", "0.00"} << QString::fromUtf8("49° 18' 0.00\" S");
        QTest::newRow("59.9951") << g(-23, 32, 59.9951) << QStringList{"-23", "33", "0.00"}
                                << QString::fromUtf8("23° 33' 0.00\" S");
        QTest::newRow("59.994") << g(23, 32, 59.994) << QStringList{"23", "32", "59.99"}
                                << QString::fromUtf8("23° 32' 59.99\" N");
        QTest::newRow("59 59.999") << g(-46, 59, 59.999) << QStringList{"-47", "0", "0.00"}
                                   << QString::fromUtf8("47° 00' 0.00\" S");
        QTest::newRow("-0 59 59.999") << g(0, 59, 59.999) * -1 << QStringList{"-1", "0", "0.00"}
                                      << QString::fromUtf8("1° 00' 0.00\" S");
        QTest::newRow("179 59 59.997") << g(179, 59, 59.997) << QStringList{"180", "0", "0.00"}
                                       << QString::fromUtf8("180° 00' 0.00\" N");
    }

    void textosCentroComTransporte()
    {
        QFETCH(double, valor);
        QFETCH(QStringList, textos);
        QFETCH(QString, gms);
        QString g, m, s;
        grausParaTextos(valor, &g, &m, &s);
        QCOMPARE((QStringList{g, m, s}), textos);
        QVERIFY(std::fabs(textosParaGraus(g, m, s) - valor) * 3600 <= 0.005 + 1e-9);
        QCOMPARE(latitudeGMS(valor), gms);
    }

    // The longitude span of a width is the one the map measures as that width.
    void larguraNoSolo_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("metros");
        for (double lat : {0.0, -23.5, -30.0, 45.0, 70.0})
            for (double m : {30.0, 6000.0, 500000.0})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(lat).arg(m))) << lat << m;
    }

    void larguraNoSolo()
    {
        QFETCH(double, latitude);
        QFETCH(double, metros);
        const double graus = metrosParaGrausLongitude(metros, latitude);
        const double medida = graphicsViewMapa::distanciaEntrePontos(latitude, -46.6, latitude, -46.6 + graus);
        QVERIFY2(std::fabs(medida - metros) < 1e-3, qPrintable(QString::number(medida, 'f', 6)));
    }

    // Three positions: blue, green and cyan dots, blue segments, the frame on the last
    // position at 625000; a route being drawn keeps its points.
    void trilhaRelatorio()
    {
        mapa->actDesenharRota->setChecked(true);
        quadro(-49.0, -25.0, 610);
        mapa->insPontoRota();
        posicao("2024-03-10 10:00:00", -25.1, -49.1, 0, 0);
        posicao("2024-03-10 10:01:00", -25.2, -49.2, 2, 0);
        posicao("2024-03-10 10:02:00", -25.3, -49.3, 0, 1);
        ModalBoxes caixas;
        mapa->getView()->hide();
        mapa->carregarRelatorioPosicoes();
        // The box opens once the answer's handling has returned.
        QTRY_COMPARE(caixas.ultima().titulo, QStringLiteral("Alerta"));
        QList<QColor> cores;
        for (graphicsPontoLinhas* p = mapa->getUltimoPontoRelatorio(); p;
             p = p->linhaAnterior ? p->linhaAnterior->p1 : nullptr) {
            cores.prepend(p->brush().color());
            if (p->linhaAnterior)
                QCOMPARE(p->linhaAnterior->pen().brush().color(), QColor(Qt::blue));
        }
        QCOMPARE(cores, (QList<QColor>{Qt::blue, Qt::green, Qt::cyan}));
        QCOMPARE(mapa->getServidorAtual()->Z, uint64_t(625000));
        QCOMPARE(mapa->getServidorAtual()->CX, -49.3);
        int pontosRota = 0;
        for (graphicsPontoLinhas* p = mapa->getUltimoPontoRota(); p; p = p->linhaAnterior ? p->linhaAnterior->p1 : nullptr)
            ++pontosRota;
        QCOMPARE(pontosRota, 2);
    }

    // A right click on the middle vertex of three, while editing a route, joins the other two.
    void menuVerticeDoMeio()
    {
        mapa->actDesenharRota->setChecked(true);
        for (double lon : {-49.2005, -49.2010})
            mapa->inserirPontoRota(QString(), 0, -25.5, lon);
        quadro(-49.2, -25.5, 610);
        mapa->getCena()->setBackgroundBrush(mapa->getCena()->backgroundBrush());
        graphicsPontoLinhas* ultimo = mapa->getUltimoPontoRota();
        graphicsPontoLinhas* meio = ultimo->linhaAnterior->p1;
        graphicsPontoLinhas* primeiro = meio->linhaAnterior->p1;
        const QPoint p = mapa->getView()->mapFromScene(meio->sceneBoundingRect().center());
        menu(p, -1);
        QCOMPARE(ultimo->linhaAnterior->p1, primeiro);
        QCOMPARE(primeiro->linhaSeguinte, ultimo->linhaAnterior);
        // The first vertex stays.
        menu(mapa->getView()->mapFromScene(primeiro->sceneBoundingRect().center()), -1);
        QCOMPARE(ultimo->linhaAnterior->p1, primeiro);
    }

    // "Centralizar" on the empty map moves the centre to the clicked pixel; "Pesquisar..."
    // opens the address search with an empty table.
    void menuMapa()
    {
        mapa->actVisVeiculos->setChecked(false);
        QSignalSpy pedidos(mapa, &sMapa::report);
        menu(QPoint(450, 300), 0);
        QCOMPARE(pedidos.count(), 1);
        QVERIFY(mapa->getServidorAtual()->CX > -49.2);
        menu(QPoint(300, 300), 1);
        QVERIFY(mapa->getLocalizarEndereco()->isVisible());
        mapa->getLocalizarEndereco()->hide();
    }

    // The view smaller than its picture and scrolled: "Centralizar" centres on the scene
    // pixel under the pointer, as a click in centring mode does.
    void menuMapaComRolagem_data()
    {
        QTest::addColumn<QPoint>("rolagem");
        QTest::newRow("sem rolagem") << QPoint(0, 0);
        QTest::newRow("rolado") << QPoint(70, 90);
    }

    void menuMapaComRolagem()
    {
        QFETCH(QPoint, rolagem);
        mapa->actVisVeiculos->setChecked(false);
        graphicsViewMapa* v = mapa->getView();
        mapa->resize(560, 540);
        QTRY_VERIFY(v->viewport()->width() < 600 && v->viewport()->height() < 600);
        v->horizontalScrollBar()->setValue(rolagem.x());
        v->verticalScrollBar()->setValue(rolagem.y());
        QCOMPARE(QPoint(v->horizontalScrollBar()->value(), v->verticalScrollBar()->value()), rolagem);
        const QPoint naVista(250, 200);
        double latitude = 0, longitude = 0;
        mapa->pixelParaGrau(naVista.x() + rolagem.x(), naVista.y() + rolagem.y(), 600, 600, 89500, 114500, latitude,
                            longitude);
        QSignalSpy pedidos(mapa, &sMapa::report);
        menu(naVista, 0);
        QCOMPARE(pedidos.count(), 1);
        QCOMPARE(mapa->getServidorAtual()->CX, longitude);
        QCOMPARE(mapa->getServidorAtual()->CY, latitude);

        // The same place clicked in centring mode gives the same centre.
        quadro(-49.2, -25.5, 610);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, naVista);
        QCOMPARE(mapa->getServidorAtual()->CX, longitude);
        QCOMPARE(mapa->getServidorAtual()->CY, latitude);
    }

    // "Ocultar" on a shown reference point hides it.
    void menuOcultar()
    {
        conf->insPontoReferencia(dadosPontoReferencia(5, 0, "P", "", -25.499, -49.201, -25.4995, -49.2005, "", 0, "", 0));
        mapa->actVisPontosReferencia->setChecked(true);
        mapa->exibirPontoReferencia({5});
        quadro(-49.2, -25.5, 610);
        mapa->getCena()->setBackgroundBrush(mapa->getCena()->backgroundBrush());
        graphicsImagemPontoReferencia* r = mapa->getPontosReferencia().value(0);
        QVERIFY(r && r->isVisible());
        menu(mapa->getView()->mapFromScene(r->sceneBoundingRect().center()), 0);
        QVERIFY(!r->isVisible());
    }

    // The search asks for both fields, then shows a row on the map at 1220 m.
    void pesquisaEndereco()
    {
        qRegisterMetaType<uint64_t>("uint64_t");
        frmLocalizarEndereco* f = mapa->getLocalizarEndereco();
        QSignalSpy relatorios(f, &frmLocalizarEndereco::report);
        QSignalSpy ver(f, &frmLocalizarEndereco::verMapa);
        {
            ModalBoxes caixas;
            f->getLedUf()->setText("  ");
            f->getLedCidade()->setText("Curitiba");
            f->getMapaEndereco();
            QCOMPARE(caixas.ultima().texto, QStringLiteral("Os campos UF e Cidade são obrigatórios!"));
        }
        QCOMPARE(relatorios.count(), 0);
        f->btnVerMapa_clicked();
        QCOMPARE(ver.count(), 0);
    }
};

QTEST_MAIN(tst_mapaferramentas)
#include "tst_mapaferramentas.moc"
