// The map window's modes and its view driven by mouse, wheel and tooltip events
// (offscreen): centring, measuring, route vertices, drag-pan and the coordinates.
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolBar>
#include <QToolTip>
#include <QtTest>

#include <cmath>

#include "state/cliconf.h"
#include "core/funcoes.h"
#include "map/graphicsitens.h"
#include "map/graphicsviewmapa.h"
#include "map/servmapa.h"
#include "map/smapa.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

QStringList marcadas(sMapa* m)
{
    const QList<QPair<QString, QAction*>> acoes = {
        {"centralizar", m->actCentralizar},    {"distancia", m->actDistancia},     {"editar", m->actEditar},
        {"area", m->actDesenharArea},          {"rota", m->actDesenharRota},       {"ponto", m->actDesenharPontoReferencia},
        {"ymr", m->actDesenharAreaYmr},        {"arrastar", m->actDragDrop},       {"selecao", m->actZoomSelecao}};
    QStringList r;
    for (const auto& a : acoes)
        if (a.second->isChecked())
            r << a.first;
    return r;
}

QAction* acao(sMapa* m, const QString& nome)
{
    const QHash<QString, QAction*> acoes = {
        {"centralizar", m->actCentralizar}, {"distancia", m->actDistancia}, {"editar", m->actEditar},
        {"area", m->actDesenharArea},       {"rota", m->actDesenharRota},   {"ponto", m->actDesenharPontoReferencia},
        {"ymr", m->actDesenharAreaYmr},     {"arrastar", m->actDragDrop},   {"selecao", m->actZoomSelecao}};
    return acoes.value(nome);
}

} // namespace

class tst_mapavista : public QObject
{
    Q_OBJECT

    cliConf* conf = nullptr;
    sMapa* mapa = nullptr;

    QWidget* tela() { return mapa->getView()->viewport(); }

    void clicar(const QPoint& p)
    {
        QTest::mousePress(tela(), Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(tela(), Qt::LeftButton, Qt::NoModifier, p);
    }

    void dica(const QPoint& p)
    {
        QHelpEvent e(QEvent::ToolTip, p, tela()->mapToGlobal(p));
        QApplication::sendEvent(tela(), &e);
    }

    void quadro(double cx, double cy, uint64_t z)
    {
        sMapaServidor* s = mapa->getServidorAtual();
        s->CX = cx;
        s->CY = cy;
        s->Z = z;
    }

    // Degrees (longitude, latitude) of a scene pixel of the current frame.
    QPointF graus(const QPoint& pixel) const
    {
        double latitude = 0, longitude = 0;
        mapa->pixelParaGrau(pixel.x(), pixel.y(), 600, 600, 89500, 114500, latitude, longitude);
        return QPointF(longitude, latitude);
    }

    QString coordenadasDe(const QPoint& pixel) const
    {
        const QPointF g = graus(pixel);
        return latitudeGMS(g.y()) + " " + longitudeGMS(g.x());
    }

    // The tooltip's text after one tooltip event at p; "sentinela" when none showed.
    QString dicaEm(const QPoint& p)
    {
        QToolTip::showText(tela()->mapToGlobal(QPoint(1, 1)), QStringLiteral("sentinela"));
        dica(p);
        return QToolTip::text();
    }

    // A position at the centre of the frame quadro(-49.2, -25.5, ...) sets.
    static dadosVeiculo_posicao posicaoNoCentro(uint32_t id)
    {
        dadosVeiculo_posicao p;
        p.veipveioid = id;
        p.veipdata = QStringLiteral("2024-03-10 10:00:00");
        p.veiplatitude = -25.5;
        p.veiplongitude = -49.2;
        return p;
    }

private slots:
    void init()
    {
        conf = new cliConf;
        mapa = new sMapa(nullptr, conf);
        mapa->resize(1000, 1100);
        mapa->show();
        QVERIFY(QTest::qWaitForWindowExposed(mapa));
        QVERIFY2(mapa->getView()->viewport()->width() >= 601, qPrintable(QString::number(mapa->getView()->viewport()->width()) + " " + QString::number(mapa->getView()->width()) + " " + QString::number(mapa->width())));
    }

    void cleanup()
    {
        QToolTip::hideText();
        delete mapa;
        delete conf;
    }

    void janelaNova()
    {
        QCOMPARE(mapa->getStatusBar()->currentMessage(), QStringLiteral("Iniciando..."));
        QCOMPARE(marcadas(mapa), QStringList{"centralizar"});
        QCOMPARE(mapa->getLblCidadeUf()->text(), QStringLiteral(" UF-Cidade "));
        QVERIFY(mapa->actCadRota->isEnabled());
        QVERIFY(!mapa->actVisAreas->isEnabled());
        QCOMPARE(mapa->getBarraFerramentas()->actions().size(), 29);
    }

    // Steps "acao=1/0" in order; the checked modes after them.
    void modos_data()
    {
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<QStringList>("esperadas");
        QTest::newRow("selecao liga e desliga") << QStringList{"selecao=1", "selecao=0"} << QStringList{"centralizar"};
        QTest::newRow("selecao ligada") << QStringList{"selecao=1"} << QStringList{"selecao"};
        QTest::newRow("arrastar desliga centro e selecao")
            << QStringList{"selecao=1", "arrastar=1"} << QStringList{"arrastar"};
        QTest::newRow("arrastar desligado nao volta ao centro")
            << QStringList{"arrastar=1", "arrastar=0"} << QStringList{};
        QTest::newRow("medir") << QStringList{"editar=1", "distancia=1"} << QStringList{"distancia"};
        QTest::newRow("editar durante medicao") << QStringList{"distancia=1", "editar=1"} << QStringList{"editar"};
        QTest::newRow("centro desliga os outros")
            << QStringList{"arrastar=1", "editar=1", "selecao=1", "centralizar=1"} << QStringList{"centralizar"};
        QTest::newRow("rota desligada volta ao centro")
            << QStringList{"editar=1", "rota=1", "rota=0"} << QStringList{"centralizar"};
        QTest::newRow("area desligada volta ao centro")
            << QStringList{"distancia=1", "area=1", "area=0"} << QStringList{"centralizar"};
        QTest::newRow("ymr ligada") << QStringList{"editar=1", "ymr=1"} << QStringList{"editar", "ymr"};
    }

    void modos()
    {
        QFETCH(QStringList, passos);
        QFETCH(QStringList, esperadas);
        for (const QString& p : passos) {
            const QStringList partes = p.split('=');
            acao(mapa, partes.at(0))->setChecked(partes.at(1) == QLatin1String("1"));
        }
        QCOMPARE(marcadas(mapa), esperadas);
    }

    void visibilidade()
    {
        mapa->actVisBotDirecao->setChecked(false);
        for (QPushButton* b : mapa->getBotoesDirecao())
            QVERIFY(b->isHidden());
        mapa->actVisStatusBar->setChecked(false);
        QVERIFY(mapa->getStatusBar()->isHidden());
        mapa->actVisStatusBar->setChecked(true);
        QVERIFY(!mapa->getStatusBar()->isHidden());
    }

    void cliqueCentraliza_data()
    {
        QTest::addColumn<QPoint>("ponto");
        QTest::addColumn<int>("buscas");
        QTest::newRow("dentro") << QPoint(600, 600) << 1;
        QTest::newRow("coluna 0") << QPoint(0, 300) << 0;
        QTest::newRow("fora da imagem") << QPoint(650, 300) << 0;
    }

    void cliqueCentraliza()
    {
        QFETCH(QPoint, ponto);
        QFETCH(int, buscas);
        quadro(0.0, 0.0, 89500);
        QSignalSpy pedidos(mapa, &sMapa::report);
        clicar(ponto);
        QCOMPARE(pedidos.count(), buscas);
        if (buscas) {
            QCOMPARE(mapa->getServidorAtual()->CX, 0.5);
            QVERIFY(std::fabs(mapa->getServidorAtual()->CY + 0.39083) < 1e-5);
        }
    }

    // First click nothing; the second shows both points and the segment with its text;
    // the third adds a segment and the total covers both.
    void medicao()
    {
        quadro(-49.2, -25.5, 10000000);
        mapa->actDistancia->setChecked(true);
        graphicsViewMapa* v = mapa->getView();
        const QPoint a(100, 100), b(100, 400), c(400, 400);
        clicar(a);
        QCOMPARE(v->linhasDistancia.size(), 0);
        QVERIFY(!v->pontosDistancia.at(0)->isVisible());
        clicar(b);
        QCOMPARE(v->linhasDistancia.size(), 1);
        double la = 0, lo = 0, lb = 0, ob = 0, lc = 0, oc = 0;
        mapa->pixelParaGrau(a.x(), a.y(), 600, 600, 89500, 114500, la, lo);
        mapa->pixelParaGrau(b.x(), b.y(), 600, 600, 89500, 114500, lb, ob);
        mapa->pixelParaGrau(c.x(), c.y(), 600, 600, 89500, 114500, lc, oc);
        const double d1 = graphicsViewMapa::distanciaEntrePontos(la, lo, lb, ob);
        const double d2 = graphicsViewMapa::distanciaEntrePontos(lb, ob, lc, oc);
        graphicsLinhaDistancia* s1 = v->linhasDistancia.at(0);
        QCOMPARE(s1->texto, QStringLiteral("Distância = %1 km").arg(d1 / 1000, 0, 'f', 2));
        QVERIFY(s1->isVisible() && s1->p1->isVisible() && s1->p2->isVisible());
        QCOMPARE(s1->p1->brush().color(), QColor(Qt::darkGreen));
        // The points sit on the clicks, up to the truncation of the way back to pixels.
        QVERIFY((s1->p2->pos() - QPointF(b.x() - 4, b.y() - 4)).manhattanLength() <= 2);
        clicar(c);
        QCOMPARE(v->linhasDistancia.size(), 2);
        QCOMPARE(v->textoDistanciaTotal, QStringLiteral("Distância Total = %1 km").arg((d1 + d2) / 1000, 0, 'f', 2));

        // The segment's tooltip is its text, a point's the total.
        const QPointF meio = (s1->line().p1() + s1->line().p2()) / 2;
        dica(meio.toPoint());
        QCOMPARE(QToolTip::text(), s1->texto);
        dica(b);
        QCOMPARE(QToolTip::text(), v->textoDistanciaTotal);

        // Leaving the measure hides the points and leaves the segments without ink.
        mapa->actCentralizar->setChecked(true);
        QVERIFY(!s1->p1->isVisible() && !s1->p2->isVisible());
        QCOMPARE(s1->pen().color(), QColor(Qt::transparent));
        QCOMPARE(v->linhasDistancia.size(), 0);
        QCOMPARE(v->distanciaTotal, 0.0);
    }

    void textosDeDistancia()
    {
        graphicsViewMapa* v = mapa->getView();
        v->latitude1 = -25.5;
        v->longitude1 = -49.2;
        v->latitude2 = -25.6;
        v->longitude2 = -49.2;
        v->distancia();
        QCOMPARE(v->textoDistanciaTotal, QStringLiteral("Distância Total = 11.12 km"));
        v->limparDistancias();
        v->latitude2 = -25.5 - 9999.7 / 6372000.0 / 0.017453292519943295;
        v->latitude1 = -25.5;
        v->longitude1 = -49.2;
        v->distancia();
        QCOMPARE(v->textoDistanciaTotal, QStringLiteral("Distância Total = 9999 metros"));
    }

    // In edit and route drawing, a double click on a segment puts a vertex between its ends.
    void duploCliqueInsereVertice()
    {
        quadro(-49.2, -25.5, 10000000);
        graphicsViewMapa* v = mapa->getView();
        const sMapaServidor* s = mapa->getServidorAtual();
        double la = 0, lo = 0, lb = 0, ob = 0;
        mapa->pixelParaGrau(100, 100, 600, 600, 89500, 114500, la, lo);
        mapa->pixelParaGrau(500, 300, 600, 600, 89500, 114500, lb, ob);
        graphicsPontoLinhas* a = v->criarPontoRota(QStringLiteral("A"), 0, lo, la, s->CX, s->CY, s->Z, true);
        graphicsPontoLinhas* b = v->criarPontoRota(QStringLiteral("B"), 0, ob, lb, s->CX, s->CY, s->Z, true);
        v->ligarPontos(a, b, s->CX, s->CY, s->Z);
        graphicsLinhaPontos* antigo = a->linhaSeguinte;
        QVERIFY(antigo && antigo->isVisible());
        mapa->actEditar->setChecked(true);
        mapa->actDesenharRota->setChecked(true);
        QCOMPARE(marcadas(mapa), (QStringList{"editar", "rota"}));
        QTest::mouseDClick(tela(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
        QVERIFY(a->linhaSeguinte == antigo);
        graphicsPontoLinhas* novo = antigo->p2;
        QVERIFY(novo != b);
        QCOMPARE(novo->type(), int(QGraphicsItem::UserType + TIPO_PONTO_ROTA));
        QCOMPARE(novo->linhaAnterior, antigo);
        QVERIFY(novo->linhaSeguinte && novo->linhaSeguinte->p2 == b);
        QCOMPARE(b->linhaAnterior, novo->linhaSeguinte);
        QCOMPARE(antigo->line().p2(), QPointF(300, 200));

        // The vertex's tooltip: its name and its coordinates.
        dica(QPoint(100, 100));
        QCOMPARE(QToolTip::text(), QStringLiteral("A\n") + latitudeGMS(la) + " " + longitudeGMS(lo));
    }

    void arrastarMapa_data()
    {
        QTest::addColumn<QPoint>("fim");
        QTest::addColumn<double>("cx");
        QTest::addColumn<int>("buscas");
        QTest::newRow("60 pixels a direita") << QPoint(160, 100) << -0.1 << 1;
        QTest::newRow("no mesmo lugar") << QPoint(100, 100) << 0.0 << 0;
    }

    void arrastarMapa()
    {
        QFETCH(QPoint, fim);
        QFETCH(double, cx);
        QFETCH(int, buscas);
        quadro(0.0, 0.0, 89500);
        mapa->actDragDrop->setChecked(true);
        QSignalSpy pedidos(mapa, &sMapa::report);
        QTest::mousePress(tela(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QTest::mouseRelease(tela(), Qt::LeftButton, Qt::NoModifier, fim);
        QVERIFY(std::fabs(mapa->getServidorAtual()->CX - cx) < 1e-12);
        QCOMPARE(mapa->getServidorAtual()->CY, 0.0);
        QCOMPARE(pedidos.count(), buscas);
    }

    void roda_data()
    {
        QTest::addColumn<QPoint>("ponto");
        QTest::addColumn<int>("delta");
        QTest::addColumn<qulonglong>("z");
        QTest::addColumn<int>("buscas");
        QTest::newRow("aproxima no centro") << QPoint(300, 300) << 120 << 1250000ull << 1;
        QTest::newRow("afasta fora da imagem") << QPoint(700, 300) << -120 << 10000000ull << 0;
        QTest::newRow("aproxima fora da imagem") << QPoint(700, 300) << 120 << 1250000ull << 0;
    }

    void roda()
    {
        QFETCH(QPoint, ponto);
        QFETCH(int, delta);
        QFETCH(qulonglong, z);
        QFETCH(int, buscas);
        quadro(-49.2, -25.5, 10000000);
        QSignalSpy pedidos(mapa, &sMapa::report);
        QWheelEvent e(QPointF(ponto), tela()->mapToGlobal(ponto), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(tela(), &e);
        QCOMPARE(qulonglong(mapa->getServidorAtual()->Z), z);
        QCOMPARE(pedidos.count(), buscas);
    }

    // Over the empty map: no tooltip, the coordinates in the status bar all the same.
    void coordenadas()
    {
        quadro(-49.2, -25.5, 10000000);
        mapa->getLblCoordenadas()->setText(QStringLiteral("antes"));
        dica(QPoint(0, 50));
        QCOMPARE(mapa->getLblCoordenadas()->text(), QStringLiteral("antes"));
        dica(QPoint(300, 300));
        QCOMPARE(mapa->getLblCoordenadas()->text(), latitudeGMS(-25.5) + " " + longitudeGMS(-49.2));
        QVERIFY(mapa->getLblCoordenadas()->text().endsWith('W'));
        QCOMPARE(QToolTip::text(), QString());
    }

    // The map view smaller than its picture and scrolled: the tooltip names the item
    // under the pointer, one scroll offset above and left of it lies empty map, and the
    // status bar shows the scene pixel's coordinates.
    void dicaComRolagem_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QPoint>("rolagem");
        for (const char* item : {"veiculo", "vertice de rota", "segmento de medida", "ponto de medida",
                                 "ponto de referencia", "area ymr", "area"}) {
            QTest::addRow("%s, sem rolagem", item) << QString(item) << QPoint(0, 0);
            QTest::addRow("%s, rolado", item) << QString(item) << QPoint(60, 80);
        }
    }

    void dicaComRolagem()
    {
        QFETCH(QString, item);
        QFETCH(QPoint, rolagem);
        QVERIFY(conf->iniciarBd().isEmpty());
        graphicsViewMapa* v = mapa->getView();
        mapa->resize(560, 540);
        QTRY_VERIFY(v->viewport()->width() < 600 && v->viewport()->height() < 600);
        QVERIFY2(v->viewport()->width() >= 400 && v->viewport()->height() >= 330,
                 qPrintable(QStringLiteral("%1x%2").arg(v->viewport()->width()).arg(v->viewport()->height())));
        v->horizontalScrollBar()->setValue(rolagem.x());
        v->verticalScrollBar()->setValue(rolagem.y());
        QCOMPARE(QPoint(v->horizontalScrollBar()->value(), v->verticalScrollBar()->value()), rolagem);
        quadro(-49.2, -25.5, 10000000);
        const sMapaServidor* s = mapa->getServidorAtual();

        // Items on scene pixels in two rows; the places 60 and 80 pixels above and left of
        // them hold nothing. The measure first: its clicks lay every item out again.
        mapa->actDistancia->setChecked(true);
        clicar(QPoint(230, 300) - rolagem);
        clicar(QPoint(330, 300) - rolagem);
        QCOMPARE(v->linhasDistancia.size(), 1);
        graphicsLinhaDistancia* segmento = v->linhasDistancia.at(0);

        const QPoint pixelVeiculo(140, 180), pixelOutro(520, 520);
        for (uint32_t id : {7u, 8u}) {
            dadosVeiculo d;
            d.veioid = id;
            d.veiclioid = 1;
            d.veiplaca = QStringLiteral("VEI%1").arg(id, 4, 10, QLatin1Char('0'));
            d.veiCorIcone = 1;
            conf->insVeiculo(d);
            dadosVeiculo_posicao p = posicaoNoCentro(id);
            const QPointF g = graus(id == 7 ? pixelVeiculo : pixelOutro);
            p.veiplatitude = g.y();
            p.veiplongitude = g.x();
            conf->insVeiculo_posicao(p);
            if (id == 7)
                mapa->insVeiculo_posicao(p);
        }
        graphicsPontoLinhas* vertice = v->criarPontoRota(QStringLiteral("Entrega"), 0, graus({200, 180}).x(),
                                                         graus({200, 180}).y(), s->CX, s->CY, s->Z, true);
        auto* referencia = new graphicsImagemPontoReferencia(mapa->getCena(), v);
        QPointF c1 = graus({250, 170}), c2 = graus({270, 190});
        referencia->pore = dadosPontoReferencia(1, 0, QStringLiteral("Base"), QStringLiteral("Gate 2"), c1.y(), c1.x(),
                                                c2.y(), c2.x(), QString(), 0, QString(), 0);
        referencia->ajustarPosicao(s->CX, s->CY, s->Z);
        mapa->getCena()->addItem(referencia);
        auto* ymr = new graphicsImagemAreaYmr(mapa->getCena(), v);
        c1 = graus({310, 170});
        c2 = graus({330, 190});
        ymr->areaYmr = dadosAreaYmr(2, QStringLiteral("Ymr 1"), QStringLiteral("Doca"), c1.y(), c1.x(), c2.y(), c2.x(),
                                    QString(), QString(), 0, 0);
        ymr->ajustarPosicao(s->CX, s->CY, s->Z);
        mapa->getCena()->addItem(ymr);
        auto* area = new graphicsImagemArea(mapa->getCena(), v);
        area->legenda = QStringLiteral("Pátio");
        for (const QPoint& canto : {QPoint(130, 290), QPoint(150, 290), QPoint(150, 310), QPoint(130, 310)})
            area->pontos << ponto(graus(canto).x(), graus(canto).y());
        area->ajustarPosicao(s->CX, s->CY, s->Z);
        mapa->getCena()->addItem(area);

        // The two vehicles from a rectangle's centre, nearest first.
        auto proximos = [&](const QPointF& a, const QPointF& b, const QString& unidade) {
            const QPointF centro = (a + b) / 2;
            QMap<double, QString> linhas;
            for (uint32_t id : {7u, 8u}) {
                const QPointF g = graus(id == 7 ? pixelVeiculo : pixelOutro);
                const double km = graphicsViewMapa::distanciaEntrePontos(centro.y(), centro.x(), g.y(), g.x()) / 1000;
                linhas.insert(km, QStringLiteral("VEI%1 ").arg(id, 4, 10, QLatin1Char('0')) + QString::number(km) + unidade);
            }
            return QStringList(linhas.values()).join(QString());
        };
        const QString cabecalho = QStringLiteral("\n\nVeí\u00adculos Próximos:\n");

        QPoint naCena;
        QString esperado;
        if (item == "veiculo") {
            graphicsImagemVeiculo* icone = mapa->getVeiculo(7);
            QVERIFY(icone);
            naCena = icone->retangulo().center().toPoint();
            esperado = mapa->descricaoVeiculo(icone);
            QVERIFY(esperado.startsWith(QStringLiteral("VEI0007\n")));
        } else if (item == "vertice de rota") {
            naCena = vertice->sceneBoundingRect().center().toPoint();
            esperado = QStringLiteral("Entrega\n") + latitudeGMS(vertice->ponto::y) + " " + longitudeGMS(vertice->ponto::x);
        } else if (item == "segmento de medida") {
            naCena = segmento->line().center().toPoint();
            esperado = segmento->texto;
        } else if (item == "ponto de medida") {
            naCena = segmento->p2->sceneBoundingRect().center().toPoint();
            esperado = v->textoDistanciaTotal;
        } else if (item == "ponto de referencia") {
            naCena = referencia->sceneBoundingRect().center().toPoint();
            const dadosPontoReferencia& r = referencia->pore;
            esperado = QStringLiteral("Base\nGate 2") + cabecalho
                       + proximos({r.getPorelongitude1(), r.getPorelatitude1()},
                                  {r.getPorelongitude2(), r.getPorelatitude2()}, QStringLiteral("km\n"));
        } else if (item == "area ymr") {
            naCena = ymr->sceneBoundingRect().center().toPoint();
            const dadosAreaYmr& a = ymr->areaYmr;
            esperado = QStringLiteral("Ymr 1\nDoca") + cabecalho
                       + proximos({a.getAreymrlongitude1(), a.getAreymrlatitude1()},
                                  {a.getAreymrlongitude2(), a.getAreymrlatitude2()}, QStringLiteral(" km\n"));
        } else {
            naCena = area->sceneBoundingRect().center().toPoint();
            esperado = QStringLiteral("Pátio");
        }
        QVERIFY(!esperado.isEmpty());

        const QPoint naVista = naCena - rolagem;
        QVERIFY(tela()->rect().contains(naVista));
        QCOMPARE(dicaEm(naVista), esperado);
        QCOMPARE(mapa->getLblCoordenadas()->text(), coordenadasDe(naCena));

        const QPoint vazio = naVista - QPoint(60, 80);
        QVERIFY(tela()->rect().contains(vazio));
        QCOMPARE(dicaEm(vazio), QStringLiteral("sentinela"));
        QCOMPARE(mapa->getLblCoordenadas()->text(), coordenadasDe(vazio + rolagem));
    }

    // A change of image lays the vertices out again for the new frame.
    void reLayout()
    {
        quadro(-49.2, -25.5, 10000000);
        graphicsViewMapa* v = mapa->getView();
        const sMapaServidor* s = mapa->getServidorAtual();
        graphicsPontoLinhas* a = v->criarPontoRota(QString(), 0, -49.2, -25.5, s->CX, s->CY, s->Z, true);
        graphicsPontoLinhas* b = v->criarPontoRota(QString(), 0, -49.2 + 0.0001, -25.5, s->CX, s->CY, s->Z, true);
        v->ligarPontos(a, b, s->CX, s->CY, s->Z);
        QCOMPARE(a->pos(), QPointF(296, 296));
        quadro(-49.2, -25.5, 610);
        QPixmap p(600, 600);
        p.fill(Qt::white);
        mapa->getCena()->setBackgroundBrush(QBrush(p));
        QCOMPARE(b->pos(), QPointF(304, 296));
        QCOMPARE(a->linhaSeguinte->line(), QLineF(300, 300, 308, 300));
    }

    // Suspended: no painting and no gathered areas, an image received meanwhile keeps it
    // so; resumed: the view's own mode and painting again.
    void desenhoSuspenso()
    {
        graphicsViewMapa* v = mapa->getView();
        v->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
        mapa->setDesenhoSuspenso(true);
        QVERIFY(mapa->isDesenhoSuspenso());
        QVERIFY(!mapa->updatesEnabled());
        QCOMPARE(v->viewportUpdateMode(), QGraphicsView::NoViewportUpdate);
        QPixmap p(600, 600);
        p.fill(Qt::white);
        mapa->getMapaImagemOk(conf->novoComando(386, QVariant(), mapa), QStringLiteral("Curitiba"),
                              QStringLiteral("PR"), p);
        QVERIFY(!mapa->updatesEnabled());
        QCOMPARE(mapa->getImagem().size(), QSize(600, 600));
        mapa->setDesenhoSuspenso(false);
        QVERIFY(!mapa->isDesenhoSuspenso());
        QVERIFY(mapa->updatesEnabled());
        QCOMPARE(v->viewportUpdateMode(), QGraphicsView::SmartViewportUpdate);
        mapa->setDesenhoSuspenso(false);
        QCOMPARE(v->viewportUpdateMode(), QGraphicsView::SmartViewportUpdate);
        QVERIFY(mapa->updatesEnabled());
    }

    // Hiding or showing an icon redraws the scene; asking for the state the icon is
    // already in changes nothing and redraws nothing.
    void ocultarVeiculo_data()
    {
        QTest::addColumn<bool>("antes");
        QTest::addColumn<bool>("oculto");
        QTest::addColumn<bool>("redesenha");
        QTest::newRow("mostrado, mostrar") << false << false << false;
        QTest::newRow("mostrado, ocultar") << false << true << true;
        QTest::newRow("oculto, ocultar") << true << true << false;
        QTest::newRow("oculto, mostrar") << true << false << true;
    }
    void ocultarVeiculo()
    {
        QFETCH(bool, antes);
        QFETCH(bool, oculto);
        QFETCH(bool, redesenha);
        quadro(-49.2, -25.5, 610);
        mapa->insVeiculo_posicao(posicaoNoCentro(7));
        mapa->insVeiculo_posicao(posicaoNoCentro(8));
        graphicsImagemVeiculo* v = mapa->getVeiculo(7);
        QVERIFY(v && mapa->getVeiculo(8));
        mapa->setVeiculoHidden(7, antes);
        QSignalSpy mudou(mapa->getCena(), &QGraphicsScene::changed);
        QTRY_VERIFY(!mudou.isEmpty());
        mudou.clear();
        mapa->setVeiculoHidden(7, oculto);
        QCOMPARE(v->isVisible(), !oculto);
        QCOMPARE(v->isOculto(), oculto);
        QVERIFY(mapa->getVeiculo(8)->isVisible());
        if (redesenha) {
            QTRY_VERIFY(!mudou.isEmpty());
        } else {
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QCOMPARE(mudou.count(), 0);
        }
    }

    // What the monitor asked for a vehicle before its first position made an icon: the
    // last request for it counts, and a request for every vehicle or a removal forgets it.
    void ocultarAntesDoIcone_data()
    {
        QTest::addColumn<QList<int>>("pedidos"); // vehicle id, negative to show; 0 hides all, 100 shows all
        QTest::addColumn<bool>("remover");
        QTest::addColumn<bool>("visivel");
        QTest::newRow("ocultado") << QList<int>{7} << false << false;
        QTest::newRow("ocultado e mostrado") << QList<int>{7, -7} << false << true;
        QTest::newRow("mostrado e ocultado") << QList<int>{-7, 7} << false << false;
        QTest::newRow("outro ocultado") << QList<int>{8} << false << true;
        QTest::newRow("todos mostrados depois") << QList<int>{7, 100} << false << true;
        QTest::newRow("todos ocultados depois") << QList<int>{7, 0} << false << true;
        QTest::newRow("removido") << QList<int>{7} << true << true;
    }
    void ocultarAntesDoIcone()
    {
        QFETCH(QList<int>, pedidos);
        QFETCH(bool, remover);
        QFETCH(bool, visivel);
        quadro(-49.2, -25.5, 610);
        for (int pedido : pedidos) {
            if (pedido == 100)
                mapa->setVeiculoHidden(0, false);
            else
                mapa->setVeiculoHidden(uint32_t(qAbs(pedido)), pedido >= 0);
        }
        if (remover)
            mapa->removerVeiculo(7);
        const dadosVeiculo_posicao p = posicaoNoCentro(7);
        mapa->insVeiculo_posicao(p);
        graphicsImagemVeiculo* v = mapa->getVeiculo(7);
        QVERIFY(v);
        QCOMPARE(v->isVisible(), visivel);
        QCOMPARE(v->isOculto(), !visivel);
        // A second position keeps the state, and the filter's show request shows it.
        mapa->insVeiculo_posicao(p);
        QCOMPARE(v->isVisible(), visivel);
        mapa->setVeiculoHidden(7, false);
        QVERIFY(v->isVisible() && !v->isOculto());
    }
};

QTEST_MAIN(tst_mapavista)
#include "tst_mapavista.moc"
