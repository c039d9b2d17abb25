// The route drawing window with the real web engine under Xvfb, against the route-drawing
// stand-ins: token over https (the committed test certificate trusted), the page over
// http started with "initMap();", and the route query when the window closes.
#include <QApplication>
#include <QSettings>
#include <QSslConfiguration>
#include <QSslCertificate>
#include <QtTest>

#include "core/regiaoidioma.h"
#include "desenhorotas.h"
#include "guidance/frmcadrotaembarcadamapa.h"
#include "modalboxes.h"
#include "sobxvfb.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

const QString FIXTURES = QStringLiteral(TEST_DATA_DIR "/../platform/fixtures/");

QStringList mensagensQt;
void capturar(QtMsgType, const QMessageLogContext&, const QString& m)
{
    mensagensQt << m;
}

} // namespace

class tst_rotadesenhoweb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegiaoIdioma::instance()->setIdioma(Idioma(2, QStringLiteral("en_GB"), QStringLiteral("English")));
        QSslConfiguration c = QSslConfiguration::defaultConfiguration();
        c.addCaCertificates(FIXTURES + QStringLiteral("servidor.crt"));
        QSslConfiguration::setDefaultConfiguration(c);
    }

    void desenhar()
    {
        testservice::ServidorDesenhoRotas api;
        testservice::ServidorDesenhoRotas pagina;
        QVERIFY(api.iniciar(0, FIXTURES + QStringLiteral("servidor.crt"), FIXTURES + QStringLiteral("servidor.key")));
        QVERIFY(pagina.iniciar());
        QVERIFY(api.base().startsWith("https://"));
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        s.setValue(QStringLiteral("rotaEmbarcada/homologacaoApi"), api.base());
        s.setValue(QStringLiteral("rotaEmbarcada/homologacaoPagina"), pagina.base());

        DadosMapa dados;
        dados.rtoid = 42;
        qstrcpy(dados.rtenome, "Norte");
        dados.rtetolerancia = 200;
        dados.clioid = 3;
        dados.geroid = 7;
        mensagensQt.clear();
        qInstallMessageHandler(capturar);
        ModalBoxes m;
        // The window shows itself, modal, once its token came; it is left open here.
        QPointer<QDialog> aberta;
        m.aoAbrir([&](QDialog* d) { aberta = d; });
        frmCadRotaEmbarcadaMapa janela(nullptr, &dados, 1);
        QSignalSpy fim(&janela, &frmCadRotaEmbarcadaMapa::encerrada);
        QVERIFY(!janela.tokenObtido());
        QTRY_VERIFY_WITH_TIMEOUT(janela.tokenObtido(), 30000);
        QCOMPARE(api.pedidos("/security/generate-token").size(), 1);
        QCOMPARE(api.pedidos("/security/generate-token").first().corpo,
                 QByteArray("{\n    \"idClient\": 3,\n    \"idRiskManager\": 7,\n    \"identify\": 42,\n"
                            "    \"language\": \"en\",\n    \"name\": \"Norte\",\n    \"system\": \"qandu\",\n"
                            "    \"tolerance\": 200\n}\n"));
        QTRY_COMPARE(aberta.data(), static_cast<QDialog*>(&janela));
        QCOMPARE(janela.windowModality(), Qt::ApplicationModal);
        // The page loads, then initMap() runs in it and asks for its mark.
        QTRY_COMPARE_WITH_TIMEOUT(pagina.pedidos("/mapa-iniciado").size(), 1, 30000);
        const QList<testservice::PedidoHttp> carregadas = pagina.pedidos("/oauth2/redirect");
        QCOMPARE(carregadas.size(), 1);
        QCOMPARE(carregadas.first().alvo, ("/oauth2/redirect?token=" + api.token() + "&language=en").toUtf8());
        QVERIFY(api.pedidos("/router").isEmpty());
        janela.close();
        // Up until the route query is answered.
        QVERIFY(fim.wait(30000));
        QVERIFY(!janela.isVisible());
        QCOMPARE(fim.at(0).at(0).toBool(), true);
        qInstallMessageHandler(nullptr);
        const QList<testservice::PedidoHttp> rotas = api.pedidos("/router");
        QCOMPARE(rotas.size(), 1);
        QCOMPARE(rotas.first().cabecalho("Authorization"), ("token " + api.token() + " language en").toUtf8());
        QVERIFY(janela.RetAssociaMapa());
        for (const ModalBoxes::Caixa& c : m.caixas())
            QVERIFY2(c.classe != QLatin1String("QMessageBox"), qPrintable(c.texto));
        for (const QString& l : qAsConst(mensagensQt))
            QVERIFY2(!l.contains(api.token()), qPrintable(l));
    }
};

int main(int argc, char** argv)
{
    if (!sobxvfb::garantir(argc, argv))
        return 1;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    tst_rotadesenhoweb t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_rotadesenhoweb.moc"
