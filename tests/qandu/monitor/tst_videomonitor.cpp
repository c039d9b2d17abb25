// Event videos of the monitor table against a loopback HTTPS server trusted through the
// test CA: the token wait, the page request, the private page file and profile, the
// browser command line, the retry after 401 and the errors; with stand-in programs on the
// search path, the box when nothing can show the page and the profile of a browser that ends.
#include <QtTest>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>


#include "caminhoprogramas.h"
#include "modalboxes.h"
#include "platform/navegador.h"
#include "platform/winhttphelper.h"
#include "tempsettings.h"
#include "tst_tabelamonitor_apoio.h"

#define FIXTURES_HTTP_DIR TEST_DATA_DIR "/../platform/fixtures/"
#include "../platform/tst_winhttphelper_servidor.h"

static TempSettings tempSettings;

class tst_videomonitor : public QObject
{
    Q_OBJECT

    std::unique_ptr<ServidorHttp> servidor;
    QList<QPair<QString, QStringList>> lancamentos;
    QList<QUrl> abertas;
    bool lancadorInicia = true;
    QList<int> estados;   // HTTP status of each answer, in order; 200 once the list ends

    void comToken(Fixture& f, const QString& base)
    {
        f.conf.setTokenVideoOcorrencia(QStringLiteral("tok123"), QStringLiteral("Bearer"), 3600, base);
    }

private slots:
    void initTestCase()
    {
        QFile crt(QStringLiteral(FIXTURES_HTTP_DIR "servidor.crt"));
        QVERIFY(crt.open(QIODevice::ReadOnly));
        WinHttpHelper::setCertificadosCaExtras({QSslCertificate(crt.readAll())});
        Navegador::setConsultaPadrao([] { return QStringLiteral("chromium.desktop"); });
    }

    void cleanupTestCase()
    {
        WinHttpHelper::setCertificadosCaExtras({});
        Navegador::setLancador(nullptr);
        Navegador::setConsultaPadrao(nullptr);
        Navegador::setAbridorUrl(nullptr);
    }

    void init()
    {
        Navegador::setLancador([this](const QString& p, const QStringList& a) {
            lancamentos << qMakePair(p, a);
            return lancadorInicia;
        });
        Navegador::setAbridorUrl([this](const QUrl& u) {
            abertas << u;
            return true;
        });
        lancamentos.clear();
        abertas.clear();
        lancadorInicia = true;
        estados.clear();
        servidor.reset(new ServidorHttp(true));
        servidor->script = [this](int i, const QByteArray&) {
            const int s = estados.value(i, 200);
            if (s == 200)
                return respostaHttp("200 OK", "<html>video</html>");
            return respostaHttp(s == 401 ? "401 Unauthorized" : "404 Not Found", "nada");
        };
    }

    void cleanup() { servidor.reset(); }

    // One token request for two openings; the page of the newest opens when it comes.
    void abreAposOToken()
    {
        QString pasta;
        {
            Fixture f;
            ModalBoxes caixas;
            QSignalSpy pedidos(&f.conf, &cliConf::sigGetTokenVideoOcorrencia);
            f.tabela->abrirVideoPorRef(QStringLiteral("videoevento://antigo"));
            f.tabela->abrirVideoPorRef(QStringLiteral("VIDEOEVENTO://v 1/a"));
            QCOMPARE(pedidos.size(), 1);
            QCOMPARE(servidor->pedidos.size(), 0);
            comToken(f, servidor->base() + QStringLiteral("/"));
            // The page is asked for without a wait: the browser starts once it came.
            QVERIFY(lancamentos.isEmpty());
            QTRY_COMPARE(lancamentos.size(), 1);
            QCOMPARE(caixas.quantidade(), 0);
            QCOMPARE(servidor->pedidos.size(), 1);
            QCOMPARE(servidor->linhaPedido(0), QByteArray("GET /video_viewer/v%201%2Fa HTTP/1.1"));
            QCOMPARE(servidor->cabecalho(0, "Accept"), QByteArray("*/*"));
            QCOMPARE(servidor->cabecalho(0, "User-Agent"), QByteArray("QANDUClient"));
            QCOMPARE(servidor->cabecalho(0, "Authorization"), QByteArray("Bearer tok123"));

            QCOMPARE(lancamentos.size(), 1);
            pasta = f.tabela->pastaVideos();
            QCOMPARE(QFileInfo(pasta).permissions() & 0x7777,
                     QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser
                         | QFile::ExeUser);
            const QStringList a = lancamentos.first().second;
            QCOMPARE(lancamentos.first().first, QStringLiteral("google-chrome"));
            const QString uuid = QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
            const QString p = QRegularExpression::escape(pasta);
            QVERIFY2(QRegularExpression(QStringLiteral("^--user-data-dir=%1/tm_browser_%2$").arg(p, uuid))
                         .match(a.value(0)).hasMatch(), qPrintable(a.value(0)));
            QVERIFY2(QRegularExpression(QStringLiteral("^--app=file://%1/qandu_video_%2\\.html$").arg(p, uuid))
                         .match(a.value(1)).hasMatch(), qPrintable(a.value(1)));
            QCOMPARE(a.mid(2), Navegador::argumentosApp(QUrl()).mid(1));
            QCOMPARE(a.size(), 10);
            const QString arquivo = QUrl(a.value(1).mid(6)).toLocalFile();
            QCOMPARE(QFileInfo(arquivo).permissions() & 0x7777,
                     QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
            QFile lido(arquivo);
            QVERIFY(lido.open(QIODevice::ReadOnly));
            QCOMPARE(lido.readAll(), QByteArray("<html>video</html>"));
            QCOMPARE(f.tabela->getDiretoriosPerfil().size(), 1);
        }
        // Gone with the table.
        QVERIFY(!QFileInfo::exists(pasta));
    }

    // 401 asks for one new token and tries once more; a second 401 is an error.
    void repeteApos401_data()
    {
        QTest::addColumn<QList<int>>("respostas");
        QTest::addColumn<int>("janelas");
        QTest::newRow("uma vez") << QList<int>{401} << 1;
        QTest::newRow("duas vezes") << QList<int>{401, 401} << 0;
    }

    void repeteApos401()
    {
        QFETCH(QList<int>, respostas);
        QFETCH(int, janelas);
        estados = respostas;
        Fixture f;
        ModalBoxes caixas;
        comToken(f, servidor->base());
        QSignalSpy pedidos(&f.conf, &cliConf::sigGetTokenVideoOcorrencia);
        f.tabela->abrirVideoPorRef(QStringLiteral("v9"));
        QCOMPARE(pedidos.size(), 0);
        // The first answer (401) asks for a new token; the page is asked again with it.
        QTRY_COMPARE(pedidos.size(), 1);
        QTRY_COMPARE(servidor->pedidos.size(), 1);
        comToken(f, servidor->base());
        QTRY_COMPARE(servidor->pedidos.size(), 2);
        if (janelas)
            QTRY_COMPARE(lancamentos.size(), janelas);
        else
            QVERIFY(caixas.esperar(1));
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(lancamentos.size(), janelas);
        if (!janelas)
            QCOMPARE(caixas.ultima().texto, QStringLiteral("Erro ao obter ultimo video de ocorrencia.\nDetalhes: HTTP 401"));
    }

    void erros_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("detalhe");
        QTest::addColumn<int>("pedidosHttp");
        QTest::newRow("404") << QString() << "HTTP 404" << 1;
        QTest::newRow("sem https") << "http://127.0.0.1:1" << "endpoint sem https" << 0;
    }

    void erros()
    {
        QFETCH(QString, base);
        QFETCH(QString, detalhe);
        QFETCH(int, pedidosHttp);
        estados = {404};
        Fixture f;
        ModalBoxes caixas;
        comToken(f, base.isEmpty() ? servidor->base() : base);
        f.tabela->abrirVideoPorRef(QStringLiteral("v9"));
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Erro"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Erro ao obter ultimo video de ocorrencia.\nDetalhes: ") + detalhe);
        QCOMPARE(servidor->pedidos.size(), pedidosHttp);
        QCOMPARE(lancamentos.size(), 0);
    }

    // No browser starts: the desktop's handler gets the page and no profile is kept.
    void semNavegador()
    {
        lancadorInicia = false;
        Fixture f;
        comToken(f, servidor->base());
        f.tabela->abrirVideoPorRef(QStringLiteral("v9"));
        QTRY_COMPARE(abertas.size(), 1);
        QCOMPARE(lancamentos.size(), 2);
        QVERIFY(abertas.first().isLocalFile());
        QVERIFY(abertas.first().toLocalFile().startsWith(f.tabela->pastaVideos() + "/qandu_video_"));
        QCOMPARE(f.tabela->getDiretoriosPerfil().size(), 0);
        QCOMPARE(QDir(f.tabela->pastaVideos()).entryList({"tm_browser_*"}, QDir::Dirs).size(), 0);
    }

    // No browser and no desktop handler: a box says what to install, at once or when
    // xdg-open ends without a program for the page; no profile is kept.
    void semProgramas_data()
    {
        CaminhoProgramas::linhasSemProgramas();
    }

    void semProgramas()
    {
        QFETCH(QByteArray, xdgOpen);
        CaminhoProgramas caminho(CaminhoProgramas::semProgramas(xdgOpen));
        Navegador::setLancador(nullptr);
        Navegador::setAbridorUrl(nullptr);
        Fixture f;
        ModalBoxes caixas;
        comToken(f, servidor->base());
        f.tabela->abrirVideoPorRef(QStringLiteral("v9"));
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().icone, QMessageBox::Warning);
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Não foi possível abrir o vídeo da ocorrência.\n"
                                                        "Instale um navegador web (Chromium ou Firefox)."));
        QVERIFY(f.tabela->getDiretoriosPerfil().isEmpty());
        QCOMPARE(QDir(f.tabela->pastaVideos()).entryList({"tm_browser_*"}, QDir::Dirs).size(), 0);
    }

    // A browser that ends takes its profile with it; one still open when the table goes
    // is ended and its profile removed.
    void perfilDoNavegador_data()
    {
        CaminhoProgramas::linhasNavegador();
    }

    void perfilDoNavegador()
    {
        QFETCH(QByteArray, navegador);
        QFETCH(bool, termina);
        CaminhoProgramas caminho({{"chromium", navegador}});
        Navegador::setLancador(nullptr);
        QString perfil;
        QString pasta;
        {
            Fixture f;
            ModalBoxes caixas;
            comToken(f, servidor->base());
            f.tabela->abrirVideoPorRef(QStringLiteral("v9"));
            pasta = f.tabela->pastaVideos();
            QTRY_COMPARE(QDir(pasta).entryList({"qandu_video_*.html"}, QDir::Files).size(), 1);
            if (termina) {
                // Its profile went when it ended.
                QTRY_VERIFY(f.tabela->getDiretoriosPerfil().isEmpty());
                QTRY_COMPARE(QDir(pasta).entryList({"tm_browser_*"}, QDir::Dirs).size(), 0);
            } else {
                QCOMPARE(f.tabela->getDiretoriosPerfil().size(), 1);
                perfil = f.tabela->getDiretoriosPerfil().first();
                QVERIFY(QFileInfo(perfil).isDir());
                QTRY_VERIFY(QFileInfo(caminho.arquivo("chromium.pid")).size() > 0);
            }
            QVERIFY(abertas.isEmpty());
            QCOMPARE(caixas.quantidade(), 0);
        }
        QVERIFY(!QFileInfo::exists(pasta));
        if (!termina) {
            const pid_t pid = caminho.pidGravado(QStringLiteral("chromium"));
            QVERIFY(pid > 0);
            QVERIFY(CaminhoProgramas::encerrado(pid));
        }
    }

    // A refused token request lets the next opening ask again.
    void tokenRecusado()
    {
        Fixture f;
        QSignalSpy pedidos(&f.conf, &cliConf::sigGetTokenVideoOcorrencia);
        f.tabela->abrirVideoPorRef(QStringLiteral("v1"));
        f.tabela->abrirVideoPorRef(QStringLiteral("v2"));
        QCOMPARE(pedidos.size(), 1);
        QVERIFY(f.tabela->getTokenVideoSolicitado());
        QObject outro;
        f.tabela->comandoRecusado(466, f.conf.novoComando(466, QVariant(), &outro), QString());
        QVERIFY(f.tabela->getTokenVideoSolicitado());
        f.tabela->comandoRecusado(466, f.conf.novoComando(466, QVariant(), f.tabela), QString());
        QVERIFY(!f.tabela->getTokenVideoSolicitado());
        f.tabela->abrirVideoPorRef(QStringLiteral("v3"));
        QCOMPARE(pedidos.size(), 2);
        QCOMPARE(f.tabela->getRefVideoPendente(), QStringLiteral("v3"));
    }
};

QTEST_MAIN(tst_videomonitor)
#include "tst_videomonitor.moc"
