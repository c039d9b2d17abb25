// Vehicle icons of the map against loose picture items: the window drawn whole and after
// partial redraws must equal a plain scene of one pixmap item per icon, stacked in the
// order the icons entered the map and interleaved with the other shapes added meanwhile;
// a vehicle placed by the login equals one placed live.
#include <QAction>
#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHelpEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>

#include <cmath>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "map/graphicsitens.h"
#include "map/graphicsviewmapa.h"
#include "map/servmapa.h"
#include "map/smapa.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

const double CX = -49.2;
const double CY = -25.5;
const uint64_t ZOOM = 610;

dadosVeiculo veiculo(uint32_t id, uint8_t cor)
{
    return dadosVeiculo(id, 1, QStringLiteral("PLC%1").arg(id, 4, 10, QLatin1Char('0')), QStringLiteral("Modelo"),
                        QStringLiteral("Branco"), QStringLiteral("Baú"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, 0, 0, 0, 0, 0, uint8_t(id % 2), 1, QString(), QStringLiteral("nota"), QString(),
                        QString(), QString(), QString(), QString(), 0, 0, 0, 0, cor,
                        QStringLiteral("2024-01-01 00:00:00"), 0, 0);
}

// Degrees whose pixel in the test frame is (x, y): half a pixel inside, away from the centre,
// since the pixel offset is cut toward zero.
QPointF grausDoPixel(int x, int y)
{
    const double vaoLon = double(ZOOM) / 89500.0;
    const double vaoLat = double(ZOOM) / 114500.0;
    const int dx = 300 - x;
    const int dy = y - 300;
    const double fx = dx + (dx > 0 ? 0.5 : dx < 0 ? -0.5 : 0.0);
    const double fy = dy + (dy > 0 ? 0.5 : dy < 0 ? -0.5 : 0.0);
    return QPointF(CX - fx * vaoLon / 600.0, CY - fy * vaoLat / 600.0);
}

dadosVeiculo_posicao posicao(uint32_t id, const QPoint& pixel, uint8_t velocidade = 40)
{
    const QPointF g = grausDoPixel(pixel.x(), pixel.y());
    dadosVeiculo_posicao p;
    p.veipveioid = id;
    p.veipdata = QStringLiteral("2024-03-10 10:00:00");
    p.veiplatitude = g.y();
    p.veiplongitude = g.x();
    p.veipvelocidade = velocidade;
    p.veipestado = QStringLiteral("PR");
    p.veipmunicipio = QStringLiteral("Curitiba");
    p.veiprua = QStringLiteral("Rua XV");
    p.veipnumero = uint16_t(id);
    return p;
}

QPixmap fundo()
{
    QImage i(600, 600, QImage::Format_ARGB32);
    QPainter p(&i);
    QLinearGradient g(0, 0, 600, 600);
    g.setColorAt(0, QColor(30, 120, 200));
    g.setColorAt(1, QColor(240, 220, 90));
    p.fillRect(i.rect(), g);
    for (int k = 0; k < 600; k += 7)
        p.fillRect(k, 0, 2, 600, QColor(255, 255, 255, 90));
    p.end();
    return QPixmap::fromImage(i);
}

// The expected picture: one plain item per shape, added in the order the map took them.
struct Referencia
{
    explicit Referencia(const QSize& tamanho, const QBrush& pincel) : cena(0, 0, 600, 600), vista(&cena)
    {
        vista.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        vista.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        vista.setFrameShape(QFrame::NoFrame);
        vista.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        vista.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        vista.setFixedSize(tamanho);
        cena.setBackgroundBrush(pincel);
    }
    QGraphicsPixmapItem* icone(uint32_t id, uint8_t cor, const QPoint& pixel)
    {
        auto* i = new QGraphicsPixmapItem(QPixmap::fromImage(imagemIconeVeiculo(cor), Qt::AutoColor));
        i->setPos(pixel);
        i->setData(0, id);
        cena.addItem(i);
        return i;
    }
    void retangulo(const QGraphicsRectItem* modelo)
    {
        auto* r = new QGraphicsRectItem(modelo->rect());
        r->setBrush(modelo->brush());
        r->setPen(modelo->pen());
        cena.addItem(r);
    }
    QImage imagem() { return vista.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

    QGraphicsScene cena;
    QGraphicsView vista;
};

QString diferenca(const QImage& obtida, const QImage& esperada)
{
    if (obtida.size() != esperada.size())
        return QStringLiteral("sizes %1x%2 and %3x%4")
            .arg(obtida.width())
            .arg(obtida.height())
            .arg(esperada.width())
            .arg(esperada.height());
    int n = 0;
    QPoint primeiro;
    for (int y = 0; y < obtida.height(); ++y)
        for (int x = 0; x < obtida.width(); ++x)
            if (obtida.pixel(x, y) != esperada.pixel(x, y) && n++ == 0)
                primeiro = QPoint(x, y);
    if (n == 0)
        return QString();
    return QStringLiteral("%1 pixels differ, first at (%2, %3): %4 against %5")
        .arg(n)
        .arg(primeiro.x())
        .arg(primeiro.y())
        .arg(obtida.pixel(primeiro), 8, 16)
        .arg(esperada.pixel(primeiro), 8, 16);
}

struct Icone
{
    uint8_t cor;
    QPoint pixel;   // in the first frame
    bool visivel = true;
    QPoint naTela(double cx) const
    {
        const QPointF g = grausDoPixel(pixel.x(), pixel.y());
        return QPoint(pixelX(g.x(), cx, ZOOM), pixelY(g.y(), CY, ZOOM));
    }
};

} // namespace

class tst_mapaicones : public QObject
{
    Q_OBJECT

    cliConf* conf = nullptr;
    sMapa* mapa = nullptr;
    QRandomGenerator sorteio{11};
    QMap<uint32_t, Icone> icones;
    QList<uint32_t> entrada;   // vehicles in the order they entered the scene
    // Reference points drawn meanwhile, each before the vehicle that entered after it.
    QMap<uint32_t, graphicsImagemPontoReferencia*> pontosAntes;

    QWidget* tela() { return mapa->getView()->viewport(); }

    // Posted redraws and the scene's own pass run.
    void pintar()
    {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }

    void cadastrar(uint32_t id, uint8_t cor)
    {
        dadosVeiculo v = veiculo(id, cor);
        conf->insVeiculo(v);
    }

    sMapa* novoMapa()
    {
        auto* m = new sMapa(nullptr, conf);
        sMapaServidor* s = m->getServidorAtual();
        s->CX = CX;
        s->CY = CY;
        s->Z = ZOOM;
        m->resize(1000, 1100);
        m->show();
        if (!QTest::qWaitForWindowExposed(m))
            qWarning("map window not exposed");
        m->getCena()->setBackgroundBrush(QBrush(fundo()));
        return m;
    }

    // What the window shows now: its backing store, as the partial redraws left it.
    QImage naTela()
    {
        const QPoint canto = tela()->mapTo(mapa->window(), QPoint(0, 0));
        return mapa->window()
            ->screen()
            ->grabWindow(mapa->window()->winId(), canto.x(), canto.y(), tela()->width(), tela()->height())
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    }

    static QImage desenhada(sMapa* m)
    {
        return m->getView()->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }

    void carga(const QList<QPair<uint32_t, Icone>>& lista)
    {
        QList<dadosVeiculo_posicao> posicoes;
        for (const auto& par : lista) {
            cadastrar(par.first, par.second.cor);
            icones[par.first] = par.second;
            posicoes << posicao(par.first, par.second.pixel);
            if (!mapa->getVeiculo(par.first) && (par.first != 5 || !icones.contains(5)))
                entrada << par.first;
        }
        mapa->insVeiculo_posicao_carga_inicial(posicoes);
    }

    QList<QPair<uint32_t, Icone>> cacho(uint32_t primeiro, uint32_t ultimo, const QPoint& centro)
    {
        QList<QPair<uint32_t, Icone>> l;
        for (uint32_t id = primeiro; id <= ultimo; ++id)
            l << qMakePair(id, Icone{uint8_t(sorteio.bounded(11)),
                                     centro + QPoint(sorteio.bounded(-15, 16), sorteio.bounded(-12, 13))});
        return l;
    }

    // Two login loads around a reference point: the second load's icons lie above it.
    void cargas()
    {
        // The filter hides vehicle 5 before its first position: it enters later.
        mapa->setVeiculoHidden(5, true);
        QList<QPair<uint32_t, Icone>> a{{1, {0, {100, 100}}},  {2, {8, {105, 103}}}, {3, {2, {100, 100}}},
                                         {4, {11, {110, 100}}}, {5, {3, {102, 101}}}, {6, {6, {592, 590}}},
                                         {7, {10, {650, 120}}}, {8, {4, {120, 110}}}};
        a << cacho(9, 20, QPoint(200, 200));
        carga(a);
        entrada.removeOne(5);

        QCOMPARE(desenharPonto(21, QRect(95, 95, 35, 20))->rect(), QRectF(95, 95, 35, 20));
        QList<QPair<uint32_t, Icone>> b{{21, {5, {112, 104}}}};
        b << cacho(22, 30, QPoint(205, 195));
        carga(b);
        pintar();
    }

    // A reference point over a rectangle of pixels, drawn before the given vehicle enters.
    graphicsImagemPontoReferencia* desenharPonto(uint32_t antesDe, const QRect& r)
    {
        auto* ponto = new graphicsImagemPontoReferencia(mapa->getCena(), mapa->getView());
        const QPointF a = grausDoPixel(r.left(), r.top());
        const QPointF b = grausDoPixel(r.left() + r.width(), r.top() + r.height());
        ponto->pore = dadosPontoReferencia(uint32_t(pontosAntes.size() + 1), 0, QStringLiteral("Base"),
                                           QStringLiteral("Pátio"), a.y(), a.x(), b.y(), b.x(), QString(), 0,
                                           QString(), 0);
        ponto->ajustarPosicao(CX, CY, ZOOM);
        mapa->getCena()->addItem(ponto);
        mapa->getPontosReferencia().append(ponto);
        pontosAntes.insert(antesDe, ponto);
        return ponto;
    }

    void vivo(uint32_t id, const QPoint& pixel)
    {
        icones[id].pixel = pixel;
        mapa->insVeiculo_posicao(posicao(id, pixel));
        pintar();
    }

    // A new vehicle, moves within and out of the view, the hidden one shown again, a
    // recolour, a vehicle hidden by the filter and one removed, each drawn as it comes.
    void mudancasAoVivo()
    {
        cadastrar(31, 7);
        icones[31] = Icone{7, {115, 108}};
        vivo(31, {115, 108});
        entrada << 31;
        vivo(3, {118, 106});
        vivo(22, {101, 99});
        vivo(15, {640, 560});
        vivo(14, {5000, 5000});
        vivo(16, {3, 2});
        // A point drawn, then the hidden one shown again and a new one, both above it; an
        // item added and taken away before the second.
        desenharPonto(5, QRect(108, 98, 14, 12));
        mapa->setVeiculoHidden(5, false);
        vivo(5, {104, 102});
        entrada << 5;
        auto* passageiro = new QGraphicsRectItem(10, 10, 5, 5);
        mapa->getCena()->addItem(passageiro);
        delete passageiro;
        cadastrar(32, 1);
        icones[32] = Icone{1, {109, 97}};
        vivo(32, {109, 97});
        entrada << 32;
        conf->atuCorIconeVeiculo(9, 8);
        icones[8].cor = 9;
        vivo(8, icones[8].pixel);
        mapa->setVeiculoHidden(12, true);
        icones[12].visivel = false;
        pintar();
        mapa->removerVeiculo(13);
        entrada.removeOne(13);
        pintar();
        vivo(12, {130, 112});
    }

    std::unique_ptr<Referencia> referencia()
    {
        auto ref = std::make_unique<Referencia>(tela()->size(), mapa->getCena()->backgroundBrush());
        for (uint32_t id : qAsConst(entrada)) {
            if (graphicsImagemPontoReferencia* ponto = pontosAntes.value(id))
                ref->retangulo(ponto);
            const Icone& i = icones[id];
            ref->icone(id, i.cor, i.naTela(mapa->getServidorAtual()->CX))->setVisible(i.visivel);
        }
        return ref;
    }

    // What is under a viewport point: "v" and the vehicle id, "ponto" for the reference
    // point, empty for nothing.
    QString sobMapa(const QPoint& p)
    {
        if (const graphicsImagemVeiculo* v = mapa->getView()->veiculoEm(p))
            return QStringLiteral("v%1").arg(v->veioid);
        const QGraphicsItem* item = mapa->getView()->itemAt(p);
        if (!item)
            return QString();
        if (item->type() == QGraphicsItem::UserType + TIPO_PONTO_REFERENCIA)
            return QStringLiteral("ponto");
        return QStringLiteral("item %1").arg(item->type());
    }

    static QString sobReferencia(Referencia& ref, const QPoint& p)
    {
        const QGraphicsItem* item = ref.vista.itemAt(p);
        if (!item)
            return QString();
        if (item->type() == QGraphicsPixmapItem::Type)
            return QStringLiteral("v%1").arg(item->data(0).toUInt());
        return QStringLiteral("ponto");
    }

private slots:
    void initTestCase() { sdebug.iniciaDebug(0, QString()); }

    void init()
    {
        icones.clear();
        entrada.clear();
        pontosAntes.clear();
        conf = new cliConf;
        QVERIFY(conf->iniciarBd().isEmpty());
        mapa = novoMapa();
        pintar();
        QVERIFY(!mapa->getView()->horizontalScrollBar()->isVisible());
        QCOMPARE(pixelX(grausDoPixel(7, 593).x(), CX, ZOOM), 7);
        QCOMPARE(pixelY(grausDoPixel(7, 593).y(), CY, ZOOM), 593);
        QCOMPARE(pixelX(grausDoPixel(300, 300).x(), CX, ZOOM), 300);
    }

    void cleanup()
    {
        QToolTip::hideText();
        delete mapa;
        delete conf;
    }

    // The whole picture, and the picture the partial redraws leave, after the loads, the
    // live changes, the switch off and on, and a new image.
    void mesmaFiguraQueItensSoltos()
    {
        cargas();
        QString erro = diferenca(desenhada(mapa), referencia()->imagem());
        QVERIFY2(erro.isEmpty(), qPrintable(QStringLiteral("after the loads: ") + erro));

        mudancasAoVivo();
        const QImage esperada = referencia()->imagem();
        erro = diferenca(naTela(), esperada);
        QVERIFY2(erro.isEmpty(), qPrintable(QStringLiteral("on screen after the live changes: ") + erro));
        erro = diferenca(desenhada(mapa), esperada);
        QVERIFY2(erro.isEmpty(), qPrintable(QStringLiteral("drawn whole after the live changes: ") + erro));

        // The switch hides every icon and shows them again, stacked as before.
        mapa->actVisVeiculos->setChecked(false);
        pintar();
        for (uint32_t id : qAsConst(entrada))
            icones[id].visivel = false;
        erro = diferenca(naTela(), referencia()->imagem());
        QVERIFY2(erro.isEmpty(), qPrintable(QStringLiteral("icons switched off: ") + erro));
        mapa->actVisVeiculos->setChecked(true);
        pintar();
        for (uint32_t id : qAsConst(entrada))
            icones[id].visivel = true;
        erro = diferenca(naTela(), referencia()->imagem());
        QVERIFY2(erro.isEmpty(), qPrintable(QStringLiteral("icons switched on: ") + erro));

        // A new image lays every icon out again for the new frame.
        sMapaServidor* s = mapa->getServidorAtual();
        s->CX += 40 * double(ZOOM) / 89500.0 / 600.0;
        mapa->getCena()->setBackgroundBrush(QBrush(fundo()));
        pintar();
        QCOMPARE(icones[1].naTela(s->CX), QPoint(60, 100));
        erro = diferenca(naTela(), referencia()->imagem());
        QVERIFY2(erro.isEmpty(), qPrintable(QStringLiteral("after a new image: ") + erro));
    }

    // Under every pixel of the crowded places: the icon on top, by its picture's shape, the
    // reference point where it lies above, nothing on a hidden icon or a transparent pixel;
    // the tooltip there is that vehicle's text.
    void pontoSobOIcone()
    {
        cargas();
        mudancasAoVivo();
        const std::unique_ptr<Referencia> ref = referencia();
        QSet<QString> vistos;
        int dicas = 0;
        for (const QRect& area : {QRect(88, 88, 60, 40), QRect(180, 176, 60, 50), QRect(585, 585, 16, 16)}) {
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QPoint p(x, y);
                    const QString esperado = sobReferencia(*ref, p);
                    QCOMPARE(sobMapa(p), esperado);
                    vistos << esperado;
                    if (esperado.startsWith(QLatin1Char('v')) && (x + y) % 97 == 0) {
                        QHelpEvent e(QEvent::ToolTip, p, tela()->mapToGlobal(p));
                        QApplication::sendEvent(tela(), &e);
                        QCOMPARE(QToolTip::text(), mapa->descricaoVeiculo(mapa->getVeiculo(esperado.mid(1).toUInt())));
                        ++dicas;
                    }
                }
            }
        }
        // The places hold the cases: the point over the first load, icons over the point, a
        // moved, a new, a recoloured icon, the one shown again, one at the border, empty pixels.
        for (const QString& caso : {"ponto", "v2", "v8", "v21", "v22", "v31", "v5", "v32", "v6", ""})
            QVERIFY2(vistos.contains(caso), qPrintable(caso));
        // Under the point, hidden, or without a picture: never on top.
        for (const QString& caso : {"v1", "v12", "v4"})
            QVERIFY2(!vistos.contains(caso), qPrintable(caso));
        QVERIFY(dicas > 3);
    }

    // A login load in several answers, and vehicles that enter live while nothing else
    // entered the scene, share one item of the scene; a shape drawn meanwhile puts the
    // next vehicle on a layer above it; a layer left empty leaves the scene.
    void umItemParaMuitosIcones()
    {
        QList<QPair<uint32_t, Icone>> l = cacho(1, 600, QPoint(300, 300));
        for (int i = 0; i < l.size(); i += 150)
            carga(l.mid(i, 150));
        QCOMPARE(mapa->getVeiculos().size(), 600);
        QCOMPARE(mapa->getCena()->items().size(), 1);
        for (uint32_t id = 601; id <= 605; ++id) {
            cadastrar(id, 3);
            vivo(id, QPoint(320, 310));
        }
        QCOMPARE(mapa->getCena()->items().size(), 1);
        desenharPonto(606, QRect(300, 300, 20, 20));
        QCOMPARE(mapa->getCena()->items().size(), 2);
        for (uint32_t id = 606; id <= 607; ++id) {
            cadastrar(id, 4);
            vivo(id, QPoint(310, 305));
        }
        QCOMPARE(mapa->getCena()->items().size(), 3);
        QCOMPARE(mapa->getVeiculo(606)->getCamada(), mapa->getVeiculo(607)->getCamada());
        QVERIFY(mapa->getVeiculo(606)->getCamada() != mapa->getVeiculo(605)->getCamada());
        mapa->removerVeiculo(606);
        QCOMPARE(mapa->getCena()->items().size(), 3);
        mapa->removerVeiculo(607);
        QCOMPARE(mapa->getCena()->items().size(), 2);
        // The layer under the point again is no longer the last: a new one goes on top.
        cadastrar(608, 5);
        vivo(608, QPoint(312, 306));
        QCOMPARE(mapa->getCena()->items().size(), 3);
        QVERIFY(mapa->getVeiculo(608)->getCamada() != mapa->getVeiculo(605)->getCamada());
        mapa->limpar();
        QCOMPARE(mapa->getCena()->items().size(), 0);
    }

    void cargaIgualAoVivo_data()
    {
        QTest::addColumn<uint8_t>("cor");
        QTest::addColumn<bool>("ocultoAntes");
        QTest::addColumn<bool>("desligados");
        QTest::newRow("verde") << uint8_t(6) << false << false;
        QTest::newRow("código sem figura") << uint8_t(11) << false << false;
        QTest::newRow("oculto pelo filtro") << uint8_t(2) << true << false;
        QTest::newRow("ícones desligados") << uint8_t(8) << false << true;
    }

    // A vehicle placed by the login load and the same vehicle placed live, each on a map
    // of its own: the same icon, place, state, text, picture and hit, and still so after
    // a move, after it is shown, and after a recolour.
    void cargaIgualAoVivo()
    {
        QFETCH(uint8_t, cor);
        QFETCH(bool, ocultoAntes);
        QFETCH(bool, desligados);
        const uint32_t id = 40;
        cadastrar(id, cor);
        cadastrar(41, 0);
        std::unique_ptr<sMapa> aoVivo(novoMapa());
        for (sMapa* m : {mapa, aoVivo.get()}) {
            m->insVeiculo_posicao(posicao(41, {296, 297}));   // one below it
            if (ocultoAntes)
                m->setVeiculoHidden(id, true);
            if (desligados)
                m->actVisVeiculos->setChecked(false);
        }
        QList<dadosVeiculo_posicao> lista{posicao(id, {300, 300}, 87)};
        mapa->insVeiculo_posicao_carga_inicial(lista);
        aoVivo->insVeiculo_posicao(lista.first());
        pintar();

        auto comparar = [&](const char* quando) {
            const graphicsImagemVeiculo* c = mapa->getVeiculo(id);
            const graphicsImagemVeiculo* v = aoVivo->getVeiculo(id);
            QVERIFY2(c && v, quando);
            QCOMPARE(c->pos(), v->pos());
            QCOMPARE(c->isVisible(), v->isVisible());
            QCOMPARE(c->isOculto(), v->isOculto());
            QCOMPARE(c->scene() == mapa->getCena(), v->scene() == aoVivo->getCena());
            QCOMPARE(bool(c->scene()), bool(v->scene()));
            QCOMPARE(c->corIcone, v->corIcone);
            QCOMPARE(c->pixmap.toImage(), v->pixmap.toImage());
            QCOMPARE(c->pixmap.toImage(), QPixmap::fromImage(imagemIconeVeiculo(c->corIcone), Qt::AutoColor).toImage());
            QCOMPARE(mapa->descricaoVeiculo(c), aoVivo->descricaoVeiculo(v));
            const QPoint dentro = c->pos().toPoint() + QPoint(9, 7);
            QCOMPARE(bool(mapa->getView()->veiculoEm(dentro)), bool(aoVivo->getView()->veiculoEm(dentro)));
            if (const graphicsImagemVeiculo* sob = mapa->getView()->veiculoEm(dentro))
                QCOMPARE(sob->veioid, aoVivo->getView()->veiculoEm(dentro)->veioid);
            const QString erro = diferenca(desenhada(mapa), desenhada(aoVivo.get()));
            QVERIFY2(erro.isEmpty(), qPrintable(QString::fromLatin1(quando) + QStringLiteral(": ") + erro));
        };
        comparar("placed");
        if (QTest::currentTestFailed())
            return;
        const bool mostrado = !ocultoAntes && !desligados && cor != 11;
        const graphicsImagemVeiculo* sob = mapa->getView()->veiculoEm(QPoint(309, 307));
        QCOMPARE(sob ? sob->veioid : 0u, mostrado ? id : desligados ? 0u : 41u);

        for (sMapa* m : {mapa, aoVivo.get()})
            m->insVeiculo_posicao(posicao(id, {303, 299}, 12));
        pintar();
        comparar("moved");
        for (sMapa* m : {mapa, aoVivo.get()}) {
            m->setVeiculoHidden(id, false);
            m->actVisVeiculos->setChecked(true);
            m->insVeiculo_posicao(posicao(id, {301, 298}, 50));
        }
        pintar();
        comparar("shown");
        QVERIFY(mapa->getVeiculo(id)->isVisible() && mapa->getVeiculo(id)->scene());
        conf->atuCorIconeVeiculo(10, id);
        for (sMapa* m : {mapa, aoVivo.get()})
            m->insVeiculo_posicao(posicao(id, {301, 298}, 50));
        pintar();
        comparar("recoloured");
        QCOMPARE(mapa->getVeiculo(id)->corIcone, uint8_t(10));
    }
};

QTEST_MAIN(tst_mapaicones)
#include "tst_mapaicones.moc"
