// The geometry a window takes from stored settings: the size within the available area (less
// its frame, never below the window's least), absurd sizes replaced by the default, and the
// frame moved the least that brings it wholly onto the screen, on screens of several sizes and
// places.
#include <QtTest>
#include <QMargins>

#include <climits>

#include "widgets/geometriajanela.h"

Q_DECLARE_METATYPE(QMargins)

namespace {

const QRect TELA_1280(0, 0, 1280, 800);
const QRect TELA_1600(0, 0, 1600, 1000);
// A panel along the top edge.
const QRect TELA_PAINEL(0, 27, 1280, 773);
// A second screen to the right of a 1600 one, and one to the left of the primary.
const QRect TELA_DIREITA(1600, 0, 1280, 1024);
const QRect TELA_ESQUERDA(-1280, 0, 1280, 800);
const QSize PADRAO(300, 200);

QString texto(const QRect& r)
{
    return QStringLiteral("%1x%2 em %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

class tst_geometriajanela : public QObject
{
    Q_OBJECT

private slots:
    void geometria_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("guardado");
        QTest::addColumn<QSize>("padrao");
        QTest::addColumn<QPoint>("posicao");
        QTest::addColumn<QSize>("minimo");
        QTest::addColumn<QMargins>("moldura");
        QTest::addColumn<QRect>("esperado");
        const QMargins nenhuma;
        const QMargins decoracao(4, 30, 4, 4);

        QTest::newRow("cabe: como guardado") << TELA_1280 << QSize(700, 500) << PADRAO << QPoint(100, 50) << QSize()
                                             << nenhuma << QRect(100, 50, 700, 500);
        QTest::newRow("encostada nas bordas") << TELA_1280 << QSize(1280, 800) << PADRAO << QPoint(0, 0) << QSize()
                                              << nenhuma << QRect(0, 0, 1280, 800);
        // The login dialog's own place on a 1600 by 1000 screen.
        QTest::newRow("maior que a tela, 1600") << TELA_1600 << QSize(100000, 100000) << PADRAO << QPoint(650, 380)
                                                << QSize() << nenhuma << QRect(0, 0, 1600, 1000);
        QTest::newRow("maior que a tela, 1280") << TELA_1280 << QSize(100000, 100000) << PADRAO << QPoint(490, 280)
                                                << QSize() << nenhuma << QRect(0, 0, 1280, 800);
        QTest::newRow("cabe no tamanho, não no lugar")
            << TELA_1600 << QSize(1000, 700) << PADRAO << QPoint(650, 380) << QSize() << nenhuma
            << QRect(600, 300, 1000, 700);
        QTest::newRow("só a largura maior") << TELA_1280 << QSize(2000, 300) << PADRAO << QPoint(40, 100) << QSize()
                                            << nenhuma << QRect(0, 100, 1280, 300);
        QTest::newRow("negativo: o padrão") << TELA_1280 << QSize(-5, -7) << PADRAO << QPoint(10, 10) << QSize()
                                            << nenhuma << QRect(10, 10, 300, 200);
        QTest::newRow("um lado negativo: o padrão") << TELA_1280 << QSize(800, -1) << PADRAO << QPoint(10, 10)
                                                    << QSize() << nenhuma << QRect(10, 10, 300, 200);
        QTest::newRow("zero: o padrão") << TELA_1280 << QSize(0, 0) << PADRAO << QPoint(10, 10) << QSize() << nenhuma
                                        << QRect(10, 10, 300, 200);
        QTest::newRow("INT_MIN: o padrão") << TELA_1280 << QSize(INT_MIN, INT_MIN) << PADRAO << QPoint(INT_MIN, INT_MIN)
                                           << QSize() << nenhuma << QRect(0, 0, 300, 200);
        QTest::newRow("INT_MAX: o padrão") << TELA_1280 << QSize(INT_MAX, INT_MAX) << PADRAO << QPoint(INT_MAX, INT_MAX)
                                           << QSize() << nenhuma << QRect(980, 600, 300, 200);
        QTest::newRow("além do que um widget pode ter")
            << TELA_1600 << QSize(QWIDGETSIZE_MAX + 1, 500) << PADRAO << QPoint(0, 0) << QSize() << nenhuma
            << QRect(0, 0, 300, 200);
        QTest::newRow("sem tamanho guardado") << TELA_1280 << QSize() << PADRAO << QPoint(5, 5) << QSize() << nenhuma
                                              << QRect(5, 5, 300, 200);
        QTest::newRow("padrão maior que a tela") << TELA_1280 << QSize() << QSize(1600, 1000) << QPoint(0, 0)
                                                 << QSize() << nenhuma << QRect(0, 0, 1280, 800);
        QTest::newRow("longe à direita e acima") << TELA_1280 << QSize(400, 300) << PADRAO << QPoint(90000, -90000)
                                                 << QSize() << nenhuma << QRect(880, 0, 400, 300);
        QTest::newRow("longe à esquerda e abaixo") << TELA_1600 << QSize(400, 300) << PADRAO << QPoint(-90000, 90000)
                                                   << QSize() << nenhuma << QRect(0, 700, 400, 300);
        QTest::newRow("painel no topo") << TELA_PAINEL << QSize(500, 400) << PADRAO << QPoint(0, 0) << QSize()
                                        << nenhuma << QRect(0, 27, 500, 400);
        QTest::newRow("painel no topo, maior que a tela") << TELA_PAINEL << QSize(5000, 5000) << PADRAO
                                                          << QPoint(300, 300) << QSize() << nenhuma
                                                          << QRect(0, 27, 1280, 773);
        QTest::newRow("segunda tela") << TELA_DIREITA << QSize(800, 600) << PADRAO << QPoint(5000, 100) << QSize()
                                      << nenhuma << QRect(2080, 100, 800, 600);
        QTest::newRow("segunda tela, maior") << TELA_DIREITA << QSize(3000, 3000) << PADRAO << QPoint(1700, 50)
                                             << QSize() << nenhuma << QRect(1600, 0, 1280, 1024);
        QTest::newRow("tela à esquerda") << TELA_ESQUERDA << QSize(600, 400) << PADRAO << QPoint(-2000, -50) << QSize()
                                         << nenhuma << QRect(-1280, 0, 600, 400);
        QTest::newRow("mínimo acima do guardado") << TELA_1280 << QSize(300, 200) << PADRAO << QPoint(100, 100)
                                                  << QSize(600, 400) << nenhuma << QRect(100, 100, 600, 400);
        QTest::newRow("mínimo junto à borda") << TELA_1280 << QSize(300, 200) << PADRAO << QPoint(1200, 700)
                                              << QSize(600, 400) << nenhuma << QRect(680, 400, 600, 400);
        // A layout larger than the screen: its top-left corner, title and first fields, stay in sight.
        QTest::newRow("mínimo maior que a tela") << TELA_1280 << QSize(300, 200) << PADRAO << QPoint(200, 100)
                                                 << QSize(1400, 951) << nenhuma << QRect(0, 0, 1400, 951);
        QTest::newRow("moldura, maior que a tela") << TELA_1280 << QSize(100000, 100000) << PADRAO << QPoint(50, 50)
                                                   << QSize() << decoracao << QRect(0, 0, 1272, 766);
        QTest::newRow("moldura junto à borda") << TELA_1280 << QSize(600, 400) << PADRAO << QPoint(1000, 600)
                                               << QSize() << decoracao << QRect(672, 366, 600, 400);
        QTest::newRow("sem tela: nada a limitar") << QRect() << QSize(2000, 1500) << PADRAO << QPoint(40, 30)
                                                  << QSize() << nenhuma << QRect(40, 30, 2000, 1500);
        QTest::newRow("sem tela, posição absurda") << QRect() << QSize(INT_MIN, 5) << PADRAO
                                                   << QPoint(INT_MAX, INT_MIN) << QSize() << nenhuma
                                                   << QRect(QWIDGETSIZE_MAX, -QWIDGETSIZE_MAX, 300, 200);
    }

    void geometria()
    {
        QFETCH(QRect, area);
        QFETCH(QSize, guardado);
        QFETCH(QSize, padrao);
        QFETCH(QPoint, posicao);
        QFETCH(QSize, minimo);
        QFETCH(QMargins, moldura);
        QFETCH(QRect, esperado);
        const QRect g = geometriaNaTela(area, guardado, padrao, posicao, minimo, moldura);
        QCOMPARE(texto(g), texto(esperado));
        QCOMPARE(tamanhoNaTela(area, guardado, padrao, minimo, moldura), esperado.size());
        // The whole frame on the screen, unless the window's least size is larger.
        const QRect moldado(g.topLeft(), g.size().grownBy(moldura));
        if (area.isValid() && moldado.width() <= area.width() && moldado.height() <= area.height())
            QVERIFY2(area.contains(moldado), qPrintable(texto(moldado)));
    }
};

QTEST_APPLESS_MAIN(tst_geometriajanela)
#include "tst_geometriajanela.moc"
