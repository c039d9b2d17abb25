// The map image against the test service: the fetch on a temporary connection, the image
// and its label, a later fetch winning, and the private map server over HTTP.
#include <QGraphicsScene>
#include <QLabel>
#include <QStatusBar>
#include <QtTest>

#include "core/regiaoidioma.h"
#include "core/sdebug.h"
#include "mapa.h"
#include "mapaligado.h"
#include "map/graphicsitens.h"
#include "map/servmapa.h"
#include "tempsettings.h"

static TempSettings configuracoes;

using testservice::Quadro;
using testservice::TipoConexao;

namespace {

const QString LOGIN = QStringLiteral("mapa@vorlak.com.br");
const QString SENHA = QStringLiteral("pw");

QImage fundo(sMapa& m)
{
    return m.getCena()->backgroundBrush().texture().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage renderizado(double cx, double cy, quint64 z)
{
    testservice::QuadroMapa q;
    q.cx = cx;
    q.cy = cy;
    q.z = z;
    return QImage::fromData(testservice::renderizarMapa(q)).convertToFormat(QImage::Format_RGB32);
}

QList<Quadro> pedidosMapa(const testservice::ServicoTeste& s)
{
    QList<Quadro> r;
    for (const Quadro& q : s.quadros('C', 386))
        if (q.tipoConexao == TipoConexao::Report)
            r << q;
    return r;
}

} // namespace

class tst_mapaimagem : public QObject
{
    Q_OBJECT

    void preparar(testservice::ServicoTeste& s, quint32 classeLocal)
    {
        s.setLogin(LOGIN);
        s.setSenha(SENHA);
        s.setVeiculos(3);
        s.setClasses(0, classeLocal);
    }

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        RegiaoIdioma::instance()->setIdioma(Idioma(1, QString(), QString()));
        RegiaoIdioma::instance()->setTimeZone(QStringLiteral("America/Sao_Paulo"));
    }

    // 'R', then 386 with the frame and the user, byte for byte; the status bar and the
    // label follow, and the background is the service's picture of the frame.
    void buscaPeloServico()
    {
        testservice::ServicoTeste s;
        preparar(s, 0);
        QVERIFY(s.iniciar());
        Estacao e(s.porta());
        QVERIFY(e.logar(LOGIN, SENHA) && e.esperarFim(60000) && !e.erro);
        s.limparQuadros();
        MapaLigado m(e);
        m.mapa.configServMapa();
        m.mapa.getMapaImagem();
        QCOMPARE(m.mapa.getStatusBar()->currentMessage(), QStringLiteral("Solicitando mapa..."));
        QVERIFY(s.esperarQuadro('R', 85, 5000));
        QVERIFY(s.esperarQuadro('C', 386, 5000));
        const QList<Quadro> pedidos = pedidosMapa(s);
        QCOMPARE(pedidos.size(), 1);
        const testservice::Bloco& b = pedidos.at(0).bloco;
        QCOMPARE(b.quantidade(), 6);
        QCOMPARE(b.valor(0).toHex(), QByteArray("52b81e85eb8939c0"));   // -25.53875
        QCOMPARE(b.valor(1).toHex(), QByteArray("529ca38e8e9948c0"));   // -49.199663
        QCOMPARE(b.valor(2).toHex(), QByteArray("8096980000000000"));   // 10000000
        QCOMPARE(b.valor(3).toHex(), QByteArray("58020000"));           // 600
        QCOMPARE(b.valor(4).toHex(), QByteArray("58020000"));
        QCOMPARE(b.valor(5), QByteArray("Operador"));
        QTRY_COMPARE_WITH_TIMEOUT(m.mapa.getStatusBar()->currentMessage(), QStringLiteral("Imagem recebida."), 10000);
        QCOMPARE(m.mapa.getLblCidadeUf()->text(), QStringLiteral("Curitiba-PR"));
        QCOMPARE(fundo(m.mapa).size(), QSize(600, 600));
        QCOMPARE(fundo(m.mapa), renderizado(-49.199663, -25.53875, 10000000));
    }

    // Two fetches in a row: the second connection replaces the first, and the image
    // that stays is the one of the second frame.
    void buscaPosteriorVence()
    {
        testservice::ServicoTeste s;
        preparar(s, 0);
        QVERIFY(s.iniciar());
        Estacao e(s.porta());
        QVERIFY(e.logar(LOGIN, SENHA) && e.esperarFim(60000) && !e.erro);
        MapaLigado m(e);
        m.mapa.configServMapa();
        m.mapa.getMapaImagem();
        m.mapa.setZoom(3);
        QCOMPARE(m.relatorios, 2);
        QTRY_COMPARE_WITH_TIMEOUT(m.mapa.getStatusBar()->currentMessage(), QStringLiteral("Imagem recebida."), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(fundo(m.mapa), renderizado(-49.199663, -25.53875, 9765), 10000);
        QVERIFY(!pedidosMapa(s).isEmpty());
        QCOMPARE(pedidosMapa(s).last().bloco.lerU64(2), quint64(9765));
    }

    // An answer for another requester leaves the map alone.
    void respostaDeOutroIgnorada()
    {
        cliConf conf;
        sMapa mapa(nullptr, &conf);
        QObject outro;
        const uint16_t ticket = conf.novoComando(386, QVariant(), &outro);
        QPixmap p(600, 600);
        p.fill(Qt::red);
        mapa.getMapaImagemOk(ticket, QStringLiteral("X"), QStringLiteral("Y"), p);
        QCOMPARE(mapa.getLblCidadeUf()->text(), QStringLiteral(" UF-Cidade "));
        const uint16_t meu = conf.novoComando(386, QVariant(), &mapa);
        mapa.getMapaImagemOk(meu, QString(60, QLatin1Char('c')), QString(20, QLatin1Char('u')), p);
        QCOMPARE(mapa.getLblCidadeUf()->text(), QString(48, QLatin1Char('c')) + "-" + QString(16, QLatin1Char('u')));
    }

    void servidorPrivado_data()
    {
        QTest::addColumn<quint32>("classe");
        QTest::addColumn<bool>("http");
        QTest::newRow("com o bit 0") << 1u << true;
        QTest::newRow("sem o bit 0") << 2u << false;
    }

    // Setting 1: with the login's bit 0 the private server is asked over HTTP; without
    // it the service is asked, and the setting stays 1.
    void servidorPrivado()
    {
        QFETCH(quint32, classe);
        QFETCH(bool, http);
        testservice::ServicoTeste s;
        preparar(s, classe);
        QVERIFY(s.iniciar());
        testservice::ServidorMapaHttp servidor;
        QVERIFY(servidor.iniciar());
        Estacao e(s.porta());
        QVERIFY(e.logar(LOGIN, SENHA) && e.esperarFim(60000) && !e.erro);
        e.conf.setTipoServidorMapa(1);
        e.conf.setMapaMapServerEnd(QStringLiteral("127.0.0.1:%1").arg(servidor.porta()));
        s.limparQuadros();
        MapaLigado m(e);
        m.mapa.configServMapa();
        m.mapa.getMapaImagem();
        QTRY_COMPARE_WITH_TIMEOUT(m.mapa.getStatusBar()->currentMessage(), QStringLiteral("Imagem recebida."), 10000);
        QCOMPARE(fundo(m.mapa), renderizado(-49.199663, -25.53875, 10000000));
        if (http) {
            QCOMPARE(servidor.pedidos(),
                     QStringList() << "/MapServer/xservmapa1?&CX=-49.1997&CY=-25.5388&Z=10000000&H=600&W=600&N=0&P1="
                                      "&X1=0&Y1=0&RT1=&E1=&PICFRM=PNG");
            QCOMPARE(m.relatorios, 0);
            QCOMPARE(e.conf.getTipoServidorMapa(), 1);
        } else {
            QVERIFY(servidor.pedidos().isEmpty());
            QCOMPARE(m.relatorios, 1);
            QCOMPARE(e.conf.getTipoServidorMapa(), 1);
            QCOMPARE(pedidosMapa(s).size(), 1);
        }
    }

    // The outside web source is asked with its ticket; a wrong ticket gets no image.
    void servidorWeb()
    {
        testservice::ServidorMapaHttp servidor;
        QVERIFY(servidor.iniciar());
        cliConf conf;
        conf.classeLocal = 2;
        conf.setTipoServidorMapa(2);
        conf.setMapaWebEnd(QStringLiteral("127.0.0.1:%1").arg(servidor.porta()));
        sMapa mapa(nullptr, &conf);
        mapa.configServMapa();
        mapa.getMapaImagem();
        QTRY_COMPARE_WITH_TIMEOUT(mapa.getStatusBar()->currentMessage(), QStringLiteral("Imagem recebida."), 10000);
        QVERIFY(servidor.pedidos().value(0).startsWith(
            "/mapapp/avl/xservmapa1.asp?Ticket=5E91C073-D7F5-4A1B-9C30-B7E2A5D81C64&CX=-49.1997"));
        QCOMPARE(mapa.getLblCidadeUf()->text(), QStringLiteral("-"));

        servidor.setTicket(QStringLiteral("outro"));
        mapa.deslocarN();
        QTRY_COMPARE_WITH_TIMEOUT(mapa.getStatusBar()->currentMessage(), QStringLiteral("Erro ao obter imagem do mapa."),
                                  10000);
        QCOMPARE(servidor.pedidos().size(), 2);
    }

    // The program's options for the HTTP map server and the login's class values.
    void opcoes()
    {
        testservice::OpcoesServico o;
        QString erro;
        QVERIFY(testservice::lerOpcoes({"s", "--map-port", "0", "--classes", "3,1"}, &o, &erro));
        QCOMPARE(o.portaMapa, 0);
        QVERIFY(o.classesDefinidas);
        QCOMPARE(o.classeServidor, 3u);
        QCOMPARE(o.classeLocal, 1u);
        QVERIFY(!testservice::lerOpcoes({"s", "--classes", "3"}, &o, &erro));
        QVERIFY(!testservice::lerOpcoes({"s", "--map-port", "70000"}, &o, &erro));
    }
};

QTEST_MAIN(tst_mapaimagem)
#include "tst_mapaimagem.moc"
