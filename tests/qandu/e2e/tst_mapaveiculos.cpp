// Vehicles on the map against a logged-in fleet: icons on their pixels, recolouring,
// the eleven-line text, hiding by the monitor's filter, removal, verMapa and the
// nearest-vehicle tooltip of a rectangle.
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolTip>
#include <QtTest>

#include <algorithm>

#include "core/regiaoidioma.h"
#include "core/sdebug.h"
#include "mapaligado.h"
#include "map/graphicsitens.h"
#include "map/graphicsviewmapa.h"
#include "map/servmapa.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

const QString LOGIN = QStringLiteral("frota@vorlak.com.br");
const QString SENHA = QStringLiteral("pw");
const int VEICULOS = 12;

dadosVeiculo_posicao posicao(uint32_t id, double lat, double lon, uint8_t satelite, uint8_t velocidade = 87,
                             uint16_t numero = 0)
{
    return dadosVeiculo_posicao(id, "2024-03-10 14:00:00", velocidade, 1, 0, 3, lat, lon, "Brasil", "PR",
                                "Curitiba", "Rua XV", "Centro", numero, satelite, 1, "", 0, 0, 0, 0, 0, 0, 0, 0,
                                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "0", 0, "0", "", "", "", 0, 0, 0, 0, "", "",
                                0, 0, 0, 0, 0, 0);
}

} // namespace

class tst_mapaveiculos : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste* servico = nullptr;
    Estacao* e = nullptr;
    MapaLigado* m = nullptr;
    QList<uint32_t> ids;

    sMapa& mapa() { return m->mapa; }

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        RegiaoIdioma::instance()->setIdioma(Idioma(1, QString(), QString()));
        RegiaoIdioma::instance()->setTimeZone(QStringLiteral("America/Sao_Paulo"));
    }

    void init()
    {
        servico = new testservice::ServicoTeste;
        servico->setLogin(LOGIN);
        servico->setSenha(SENHA);
        servico->setVeiculos(VEICULOS);
        servico->setSemente(3);
        QVERIFY(servico->iniciar());
        e = new Estacao(servico->porta());
        m = new MapaLigado(*e);
        QObject::connect(&e->conf, &cliConf::sigInsVeiculo_posicao, &mapa(), &sMapa::insVeiculo_posicao);
        QObject::connect(&e->conf, &cliConf::insVeiculo_posicao_carga_inicial, &mapa(),
                         &sMapa::insVeiculo_posicao_carga_inicial);
        QObject::connect(&e->conf, &cliConf::removerVeiculo, &mapa(), &sMapa::removerVeiculo);
        QVERIFY(e->logar(LOGIN, SENHA) && e->esperarFim(60000) && !e->erro);
        ids.clear();
        for (const testservice::VeiculoFrota& v : servico->frota().veiculos)
            ids << v.veioid;
        QCOMPARE(ids.size(), VEICULOS);
    }

    void cleanup()
    {
        QToolTip::hideText();
        delete m;
        delete e;
        delete servico;
    }

    // The login's last positions: one icon per vehicle, its top-left on its pixel.
    void cargaInicial()
    {
        QCOMPARE(mapa().getVeiculos().size(), VEICULOS);
        const sMapaServidor* s = mapa().getServidorAtual();
        for (uint32_t id : ids) {
            graphicsImagemVeiculo* item = mapa().getVeiculo(id);
            QVERIFY(item);
            const dadosVeiculo_posicao p = e->conf.getVeiculo_posicao(id);
            int x = 0, y = 0;
            mapa().grauParaPixel(p.getVeiplatitude(), p.getVeiplongitude(), s->CX, s->CY, s->Z, x, y);
            QCOMPARE(item->pos(), QPointF(x, y));
            QCOMPARE(item->scene(), mapa().getCena());
            QCOMPARE(mapa().descricaoVeiculo(item).section('\n', 0, 0), e->conf.getVeiculo(id).getVeiplaca());
            QCOMPARE(mapa().descricaoVeiculo(item).count('\n'), 10);
            QCOMPARE(item->corIcone, e->conf.getVeiculo(id).getVeiCorIcone());
        }
    }

    // A code change recolours once; the same code keeps the picture.
    void cor()
    {
        const uint32_t id = ids.at(0);
        graphicsImagemVeiculo* item = mapa().getVeiculo(id);
        const uint8_t nova = item->corIcone == 8 ? 6 : 8;
        e->conf.atuCorIconeVeiculo(nova, id);
        QCOMPARE(mapa().getVeiculo(id), item);
        QCOMPARE(item->corIcone, nova);
        QCOMPARE(item->pixmap.toImage().convertToFormat(QImage::Format_ARGB32),
                 imagemIconeVeiculo(nova).convertToFormat(QImage::Format_ARGB32));
        const qint64 chave = item->pixmap.cacheKey();
        mapa().insVeiculo_posicao(e->conf.getVeiculo_posicao(id));
        QCOMPARE(item->pixmap.cacheKey(), chave);
        QCOMPARE(&imagemIconeVeiculo(nova), &imagemIconeVeiculo(nova));
        QCOMPARE(imagemIconeVeiculo(8).pixel(5, 5), qRgb(255, 0, 0));
        QCOMPARE(imagemIconeVeiculo(6).size(), QSize(19, 14));
        QVERIFY(imagemIconeVeiculo(11).isNull());
    }

    void texto_data()
    {
        QTest::addColumn<int>("satelite");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("satelital texto livre") << 2 << QStringList{"- -", "-", "- -", "- -", "Posição satelital - TEXTOLIVRE", "- -", "- -"};
        QTest::newRow("satelital") << 1 << QStringList{"op", "-", "87 km/h", "Posição de memória", "Posição satelital", "Ligado", "Desbloqueado"};
        QTest::newRow("gprs") << 0 << QStringList{"op", "-", "87 km/h", "Posição de memória", "", "Ligado", "Desbloqueado"};
    }

    // Lines 3 and 7 to 11 by the satellite byte; lines 1, 2, 5 and 6 from the records.
    void texto()
    {
        QFETCH(int, satelite);
        QFETCH(QStringList, linhas);
        const uint32_t id = ids.at(1);
        const dadosVeiculo v = e->conf.getVeiculo(id);
        mapa().insVeiculo_posicao(posicao(id, -25.5, -49.2, uint8_t(satelite)));
        const QStringList l = mapa().descricaoVeiculo(mapa().getVeiculo(id)).split('\n');
        QCOMPARE(l.size(), 11);
        QCOMPARE(l.at(0), v.getVeiplaca());
        QCOMPARE(l.at(1), v.getVeimodelo_marca() + " " + v.getVeicor() + " - " + v.getVeidescricao() + " - "
                              + v.getVeinota1());
        const QString operacao = v.getVeioperacao() ? QStringLiteral("Em operação") : QStringLiteral("Fora de operação");
        QCOMPARE(l.at(2), linhas.at(0) == "op" ? operacao : linhas.at(0));
        QCOMPARE(l.at(3), v.getVeisatelital() ? QStringLiteral("Hí\u00adbrido") : QString());
        QCOMPARE(l.at(4), e->conf.converterHorarioServidorLocal("2024-03-10 14:00:00", "yyyy-MM-dd HH:mm:ss"));
        QCOMPARE(l.at(5), QStringLiteral("PR Curitiba Centro - Rua XV, 0"));
        QCOMPARE(l.mid(6), linhas.mid(2));
    }

    // (0, true) then (12th, false): only that one shows; a position of a hidden one keeps
    // it hidden; a new vehicle shows; id 0 is no vehicle.
    void filtro()
    {
        const uint32_t visivel = ids.at(11);
        mapa().setVeiculoHidden(0, true);
        mapa().setVeiculoHidden(visivel, false);
        for (uint32_t id : ids)
            QCOMPARE(mapa().getVeiculo(id)->isVisible(), id == visivel);
        mapa().insVeiculo_posicao(posicao(ids.at(3), -25.5, -49.2, 0));
        QVERIFY(!mapa().getVeiculo(ids.at(3))->isVisible());
        QVERIFY(mapa().getVeiculo(ids.at(3))->isOculto());
        mapa().insVeiculo_posicao(posicao(999999, -25.5, -49.2, 0));
        graphicsImagemVeiculo* novo = mapa().getVeiculo(999999);
        QVERIFY(novo && novo->isVisible() && novo->scene());
        QCOMPARE(novo->corIcone, uint8_t(0));
        QVERIFY(mapa().descricaoVeiculo(novo).contains(QStringLiteral("Fora de operação")));
        const int antes = mapa().getVeiculos().size();
        mapa().insVeiculo_posicao(posicao(0, -25.5, -49.2, 0));
        QCOMPARE(mapa().getVeiculos().size(), antes);
        mapa().setVeiculoHidden(0, false);
        for (uint32_t id : ids)
            QVERIFY(mapa().getVeiculo(id)->isVisible());

        // The switch hides every icon; a vehicle new meanwhile stays out of the scene.
        mapa().actVisVeiculos->setChecked(false);
        QVERIFY(!mapa().getVeiculo(ids.at(0))->isVisible());
        mapa().insVeiculo_posicao(posicao(888888, -25.5, -49.2, 0));
        QVERIFY(!mapa().getVeiculo(888888)->scene());
        // One left out of the scene until the end: the window frees it (the leak check sees it).
        mapa().insVeiculo_posicao(posicao(777777, -25.5, -49.2, 0));
        mapa().actVisVeiculos->setChecked(true);
        mapa().insVeiculo_posicao(posicao(888888, -25.5, -49.2, 0));
        QVERIFY(mapa().getVeiculo(888888)->scene());
    }

    void remocao()
    {
        const uint32_t id = ids.at(2);
        mapa().removerVeiculo(id);
        QVERIFY(!mapa().getVeiculo(id));
        QCOMPARE(mapa().getVeiculos().size(), VEICULOS - 1);
        mapa().removerVeiculo(id);
        QCOMPARE(mapa().getVeiculos().size(), VEICULOS - 1);
        mapa().insVeiculo_posicao(e->conf.getVeiculo_posicao(id));
        QVERIFY(mapa().getVeiculo(id));
        QCOMPARE(mapa().getVeiculos().size(), VEICULOS);
    }

    void verMapa()
    {
        QSignalSpy pedidos(&mapa(), &sMapa::report);
        mapa().verMapa(-23.5, -46.6, false);
        QCOMPARE(mapa().getServidorAtual()->Z, uint64_t(1220));
        QCOMPARE(mapa().getServidorAtual()->CX, -46.6);
        mapa().setLarguraZoom(610);
        mapa().verMapa(-22.0, -47.0, false, 1220);
        QCOMPARE(mapa().getServidorAtual()->Z, uint64_t(610));
        QCOMPARE(mapa().getServidorAtual()->CY, -22.0);
        QCOMPARE(pedidos.count(), 3);
        // No position moves the map.
        mapa().insVeiculo_posicao(posicao(ids.at(0), 10.0, 10.0, 0));
        QCOMPARE(pedidos.count(), 3);
        QCOMPARE(mapa().getServidorAtual()->CY, -22.0);
    }

    // The ten nearest vehicles to a reference point's centre, nearest first, ties in
    // the cache's order.
    void dicaPontoReferencia()
    {
        mapa().resize(1000, 1100);
        mapa().show();
        QVERIFY(QTest::qWaitForWindowExposed(&mapa()));
        mapa().actVisVeiculos->setChecked(false);
        auto* r = new graphicsImagemPontoReferencia(mapa().getCena(), mapa().getView());
        const sMapaServidor* s = mapa().getServidorAtual();
        r->pore = dadosPontoReferencia(1, 0, QStringLiteral("Base"), QStringLiteral("Gate 2"), s->CY + 1, s->CX - 1,
                                       s->CY - 1, s->CX + 1, QString(), 0, QString(), 0);
        r->ajustarPosicao(s->CX, s->CY, s->Z);
        mapa().getCena()->addItem(r);
        mapa().getPontosReferencia().append(r);

        const double lat = s->CY, lon = s->CX;
        QList<QPair<double, QString>> todos;
        for (const QStringList& v : e->conf.getVeiculosProximos()) {
            const double km = graphicsViewMapa::distanciaEntrePontos(lat, lon, v.at(1).toDouble(), v.at(2).toDouble()) / 1000;
            todos << qMakePair(km, v.at(0) + " " + QString::number(km) + "km\n");
        }
        QCOMPARE(todos.size(), VEICULOS);
        std::stable_sort(todos.begin(), todos.end(),
                         [](const QPair<double, QString>& a, const QPair<double, QString>& b) { return a.first < b.first; });
        QString esperado = QStringLiteral("Base\nGate 2\n\nVeí\u00adculos Próximos:\n");
        for (int i = 0; i < 10; ++i)
            esperado += todos.at(i).second;
        const QPoint p = r->rect().center().toPoint();
        QHelpEvent ev(QEvent::ToolTip, p, mapa().getView()->viewport()->mapToGlobal(p));
        QApplication::sendEvent(mapa().getView()->viewport(), &ev);
        QCOMPARE(QToolTip::text(), esperado);
        QCOMPARE(mapa().getView()->veiculosProximos(lat, lon, " km\n").count('\n'), 10);
    }

    // The window drawn: the service's picture with the icons over it. QANDU_CAPTURA_MAPA
    // names a file to keep the picture in.
    void janelaDesenhada()
    {
        mapa().resize(1000, 1100);
        mapa().show();
        QVERIFY(QTest::qWaitForWindowExposed(&mapa()));
        mapa().setLarguraZoom(1250000);
        QTRY_COMPARE_WITH_TIMEOUT(mapa().getStatusBar()->currentMessage(), QStringLiteral("Imagem recebida."), 10000);
        for (uint32_t id : ids)
            mapa().insVeiculo_posicao(e->conf.getVeiculo_posicao(id));
        const QImage tela = mapa().getView()->viewport()->grab().toImage();
        int desenhados = 0;
        for (uint32_t id : ids) {
            graphicsImagemVeiculo* item = mapa().getVeiculo(id);
            const QPoint canto = item->pos().toPoint() + QPoint(0, 1);   // the icon's black outline
            if (tela.rect().contains(canto) && item->isVisible()) {
                QCOMPARE(tela.pixel(canto), qRgb(0, 0, 0));
                ++desenhados;
            }
        }
        QVERIFY(desenhados > 0);
        const QByteArray arquivo = qgetenv("QANDU_CAPTURA_MAPA");
        if (!arquivo.isEmpty())
            QVERIFY(mapa().grab().save(QString::fromLocal8Bit(arquivo)));
    }

    // The map at the dock's size, scrolled on both axes as the operator leaves it: resting
    // on a vehicle's icon shows that vehicle's text, its plate first.
    void dicaNoMapaRolado()
    {
        mapa().resize(560, 480);
        mapa().show();
        QVERIFY(QTest::qWaitForWindowExposed(&mapa()));
        mapa().setLarguraZoom(1250000);
        QTRY_COMPARE_WITH_TIMEOUT(mapa().getStatusBar()->currentMessage(), QStringLiteral("Imagem recebida."), 10000);
        for (uint32_t id : ids)
            mapa().insVeiculo_posicao(e->conf.getVeiculo_posicao(id));
        graphicsViewMapa* v = mapa().getView();
        QWidget* tela = v->viewport();
        QVERIFY(tela->width() < 600 && tela->height() < 600);
        const QPoint rolagem(qMin(40, v->horizontalScrollBar()->maximum()), 95);
        QVERIFY(rolagem.x() > 0);
        v->horizontalScrollBar()->setValue(rolagem.x());
        v->verticalScrollBar()->setValue(rolagem.y());
        QCOMPARE(QPoint(v->horizontalScrollBar()->value(), v->verticalScrollBar()->value()), rolagem);

        int vistos = 0;
        for (uint32_t id : ids) {
            graphicsImagemVeiculo* icone = mapa().getVeiculo(id);
            const QRectF r = icone->retangulo();
            bool sozinho = icone->isVisible();
            for (uint32_t outro : ids)
                if (outro != id && mapa().getVeiculo(outro)->retangulo().intersects(r))
                    sozinho = false;
            const QPoint p = r.center().toPoint() - rolagem;
            if (!sozinho || !tela->rect().contains(p))
                continue;
            QToolTip::showText(tela->mapToGlobal(QPoint(1, 1)), QStringLiteral("sentinela"));
            QHelpEvent ev(QEvent::ToolTip, p, tela->mapToGlobal(p));
            QApplication::sendEvent(tela, &ev);
            QCOMPARE(QToolTip::text(), mapa().descricaoVeiculo(icone));
            QVERIFY(QToolTip::text().startsWith(e->conf.getVeiculo(id).getVeiplaca() + QLatin1Char('\n')));
            ++vistos;
        }
        QVERIFY(vistos > 0);
    }

    // A cancelled login empties the map but keeps its image and frame.
    void limpar()
    {
        QPixmap p(600, 600);
        p.fill(Qt::blue);
        mapa().getCena()->setBackgroundBrush(QBrush(p));
        mapa().limpar();
        QCOMPARE(mapa().getVeiculos().size(), 0);
        QVERIFY(!mapa().getVeiculo(ids.at(0)));
        QCOMPARE(mapa().getCena()->backgroundBrush().texture().toImage().pixel(1, 1), QColor(Qt::blue).rgb());
        mapa().insVeiculo_posicao(e->conf.getVeiculo_posicao(ids.at(0)));
        QCOMPARE(mapa().getVeiculos().size(), 1);
    }
};

QTEST_MAIN(tst_mapaveiculos)
#include "tst_mapaveiculos.moc"
