// Event videos of the alert panel against a loopback HTTPS server trusted through a
// test-only CA: the token wait, the request, the page file, the browser start and the
// errors; the browser launcher, default-browser query and desktop handler are recorders,
// or stand-in programs on the search path.
#include <QtTest>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>


#include "caminhoprogramas.h"
#include "core/sdebug.h"
#include "modalboxes.h"
#include "painel_apoio.h"
#include "platform/navegador.h"
#include "platform/winhttphelper.h"

#define FIXTURES_HTTP_DIR TEST_DATA_DIR "/../platform/fixtures/"
#include "../platform/tst_winhttphelper_servidor.h"

using F = painelFixture;

class tst_videoevento : public QObject
{
    Q_OBJECT

private:
    F f;
    std::unique_ptr<ServidorHttp> servidor;
    QList<QPair<QString, QStringList>> lancamentos;
    QList<QUrl> abertas;
    bool lancadorInicia = true;
    QString navegadorPadrao;
    QByteArray pagina = "<html>\n<body>video</body>\n</html>\n";

    // The browser profiles in the temporary folder.
    static QStringList perfis()
    {
        return QDir::temp().entryList({QStringLiteral("sfe_browser_*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    }

    void comToken(const QString& token = QStringLiteral("tok123"))
    {
        f.conf->setTokenVideoOcorrencia(token, QStringLiteral("Bearer"), 3600, servidor->base() + QStringLiteral("//"));
    }

private slots:
    void initTestCase()
    {
        QFile crt(QStringLiteral(FIXTURES_HTTP_DIR "servidor.crt"));
        QVERIFY(crt.open(QIODevice::ReadOnly));
        WinHttpHelper::setCertificadosCaExtras({QSslCertificate(crt.readAll())});
        Navegador::setConsultaPadrao([this] { return navegadorPadrao; });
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
        navegadorPadrao = QStringLiteral("firefox.desktop");
        servidor.reset(new ServidorHttp(true));
        const QByteArray corpo = pagina;
        servidor->script = [corpo](int, const QByteArray&) { return respostaHttp("200 OK", corpo); };
        f.iniciar(2);
    }
    void cleanup()
    {
        f.terminar();
        servidor.reset();
    }

    void abreAPagina()
    {
        comToken(QStringLiteral("  tok123 "));
        QVERIFY(f.painel->abrirVideoEvento(QStringLiteral(" VideoEvento://abc-1 ")));
        // The page is asked for without a wait: the browser starts once it came.
        QVERIFY(lancamentos.isEmpty());
        QTRY_COMPARE(lancamentos.size(), 1);
        QCOMPARE(servidor->pedidos.size(), 1);
        QCOMPARE(servidor->linhaPedido(0), QByteArray("GET /video_viewer/abc-1 HTTP/1.1"));
        QCOMPARE(servidor->cabecalho(0, "Accept"), QByteArray("*/*"));
        QCOMPARE(servidor->cabecalho(0, "User-Agent"), QByteArray("QANDUClient"));
        QCOMPARE(servidor->cabecalho(0, "Authorization"), QByteArray("Bearer tok123"));

        QCOMPARE(lancamentos.size(), 1);
        QCOMPARE(lancamentos[0].first, QStringLiteral("microsoft-edge"));
        const QStringList args = lancamentos[0].second;
        const QString uuid = QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
        const QString temp = QRegularExpression::escape(QDir::temp().absolutePath());
        QVERIFY2(QRegularExpression(QStringLiteral("^--user-data-dir=%1/sfe_browser_%2$").arg(temp, uuid))
                     .match(args.value(0)).hasMatch(), qPrintable(args.value(0)));
        QVERIFY2(QRegularExpression(QStringLiteral("^--app=file://%1/qandu_video_%2\\.html$").arg(temp, uuid))
                     .match(args.value(1)).hasMatch(), qPrintable(args.value(1)));
        QCOMPARE(args.mid(2, 2), (QStringList{"--no-first-run", "--no-default-browser-check"}));
        QCOMPARE(args.size(), 10);
        QCOMPARE(args.last(), QStringLiteral("--inprivate"));

        const QString perfil = args[0].mid(QStringLiteral("--user-data-dir=").size());
        const QString arquivo = QUrl(args[1].mid(6)).toLocalFile();
        QFile pag(arquivo);
        QVERIFY(pag.open(QIODevice::ReadOnly));
        QCOMPARE(pag.readAll(), pagina);
        // Owner, group and other bits: 0600 and 0700.
        const int bits = 0x7077;
        QCOMPARE(int(pag.permissions()) & bits, int(QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(int(QFileInfo(perfil).permissions()) & bits,
                 int(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QFileInfo(perfil).isDir());
        QCOMPARE(f.painel->getDiretoriosTemporarios(), QStringList{perfil});
        QVERIFY(abertas.isEmpty());

        // Profiles and pages go with the panel.
        f.painel.reset();
        QVERIFY(!QFileInfo::exists(perfil));
        QVERIFY(!QFileInfo::exists(arquivo));
    }

    void tokenJaComBearer()
    {
        comToken(QStringLiteral("bEaReR XyZ"));
        QVERIFY(f.painel->abrirVideoEvento(QStringLiteral("v1")));
        QTRY_COMPARE(servidor->pedidos.size(), 1);
        QCOMPARE(servidor->cabecalho(0, "Authorization"), QByteArray("bEaReR XyZ"));
    }

    void nadaAAbrir_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("so o prefixo") << "videoevento://";
        QTest::newRow("brancos") << "   ";
    }
    void nadaAAbrir()
    {
        QFETCH(QString, link);
        comToken();
        ModalBoxes caixas;
        QVERIFY(!f.painel->abrirVideoEvento(link));
        QCOMPARE(caixas.quantidade(), 0);
        QVERIFY(servidor->pedidos.isEmpty());
    }

    void navegadores_data()
    {
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<QStringList>("programas");
        QTest::newRow("edge") << "Microsoft-Edge.desktop" << QStringList{"microsoft-edge", "microsoft-edge-stable"};
        QTest::newRow("chrome") << "google-chrome.desktop" << QStringList{"google-chrome", "chromium"};
        QTest::newRow("chromium") << "chromium.desktop" << QStringList{"google-chrome", "chromium"};
        QTest::newRow("outro") << "firefox.desktop"
                               << QStringList{"microsoft-edge", "google-chrome", "microsoft-edge-stable", "chromium"};
        QTest::newRow("nenhum") << ""
                                << QStringList{"microsoft-edge", "google-chrome", "microsoft-edge-stable", "chromium"};
    }
    void navegadores()
    {
        // No browser starts: every program of the row is tried, each profile removed at
        // once, and the page goes to the desktop's handler.
        QFETCH(QString, padrao);
        QFETCH(QStringList, programas);
        navegadorPadrao = padrao;
        lancadorInicia = false;
        comToken();
        QVERIFY(f.painel->abrirVideoEvento(QStringLiteral("v1")));
        QTRY_COMPARE(abertas.size(), 1);
        QStringList tentados;
        for (const auto& l : qAsConst(lancamentos)) {
            tentados << l.first;
            QVERIFY(!QFileInfo::exists(l.second[0].mid(QStringLiteral("--user-data-dir=").size())));
        }
        QCOMPARE(tentados, programas);
        QVERIFY(f.painel->getDiretoriosTemporarios().isEmpty());
        QCOMPARE(abertas.size(), 1);
        QCOMPARE(abertas[0].toString(), lancamentos[0].second[1].mid(6));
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
        comToken();
        ModalBoxes caixas;
        QVERIFY(f.painel->abrirVideoEvento(QStringLiteral("v1")));
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().icone, QMessageBox::Warning);
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Não foi possível abrir o vídeo da ocorrência.\n"
                                                        "Instale um navegador web (Chromium ou Firefox)."));
        QVERIFY(f.painel->getDiretoriosTemporarios().isEmpty());
    }

    // A browser that ends takes its profile with it; one still open when the panel goes
    // is ended and its profile removed.
    void perfilDoNavegador_data()
    {
        CaminhoProgramas::linhasNavegador();
    }
    void perfilDoNavegador()
    {
        QFETCH(QByteArray, navegador);
        QFETCH(bool, termina);
        CaminhoProgramas caminho({{"microsoft-edge", navegador}});
        Navegador::setLancador(nullptr);
        comToken();
        ModalBoxes caixas;
        const QStringList antes = perfis();
        QVERIFY(f.painel->abrirVideoEvento(QStringLiteral("v1")));
        QTRY_COMPARE(f.painel->getPaginasVideo().size(), 1);
        if (termina) {
            // Its profile went when it ended.
            QTRY_VERIFY(f.painel->getDiretoriosTemporarios().isEmpty());
            QTRY_COMPARE(perfis(), antes);
            QVERIFY(abertas.isEmpty());
            QCOMPARE(caixas.quantidade(), 0);
            f.painel.reset();
            return;
        }
        QCOMPARE(f.painel->getDiretoriosTemporarios().size(), 1);
        const QString perfil = f.painel->getDiretoriosTemporarios().first();
        QVERIFY(QFileInfo(perfil).isDir());
        QTRY_VERIFY(QFileInfo(caminho.arquivo("microsoft-edge.pid")).size() > 0);
        QVERIFY(abertas.isEmpty());
        QCOMPARE(caixas.quantidade(), 0);
        f.painel.reset();
        QVERIFY(!QFileInfo::exists(perfil));
        const pid_t pid = caminho.pidGravado(QStringLiteral("microsoft-edge"));
        QVERIFY(pid > 0);
        QVERIFY(CaminhoProgramas::encerrado(pid));
    }

    void mimeapps()
    {
        QCOMPARE(Navegador::lerMimeapps(QStringLiteral("[Added Associations]\nx-scheme-handler/http=a.desktop\n"
                                                       "[Default Applications]\ntext/html=b.desktop\n"
                                                       "x-scheme-handler/http=google-chrome.desktop;firefox.desktop\n")),
                 QStringLiteral("google-chrome.desktop"));
        QCOMPARE(Navegador::lerMimeapps(QStringLiteral("[Default Applications]\ntext/html=b.desktop\n")), QString());
    }

    void erros_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<QString>("detalhe");
        QTest::newRow("sem endpoint e tipo") << "" << "" << QByteArray() << "endpoint vazio, tipo vazio";
        QTest::newRow("sem tipo") << "x" << "" << QByteArray() << "tipo vazio";
        QTest::newRow("html vazio") << "x" << "Bearer" << respostaHttp("200 OK", "") << "html vazio";
        QTest::newRow("404") << "x" << "Bearer" << respostaHttp("404 Not Found", "<html>nada</html>") << "HTTP 404";
    }
    void erros()
    {
        QFETCH(QString, endpoint);
        QFETCH(QString, tipo);
        QFETCH(QByteArray, resposta);
        QFETCH(QString, detalhe);
        servidor->script = [resposta](int, const QByteArray&) { return resposta; };
        f.conf->setTokenVideoOcorrencia(QStringLiteral("tok"), tipo, 3600,
                                        endpoint.isEmpty() ? QString() : servidor->base());
        ModalBoxes caixas;
        // Without endpoint or type nothing is asked for; an answer is judged when it comes.
        QCOMPARE(f.painel->abrirVideoEvento(QStringLiteral("v1")), !resposta.isEmpty());
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Erro"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Erro ao obter ultimo video de ocorrencia.\nDetalhes: ") + detalhe);
        QVERIFY(lancamentos.isEmpty());
        QVERIFY(abertas.isEmpty());
    }

    void esperaPeloToken()
    {
        int pedidos = 0;
        QObject::connect(f.conf.get(), &cliConf::sigGetTokenVideoOcorrencia, [&](QObject* s) {
            QCOMPARE(s, static_cast<QObject*>(f.painel.get()));
            ++pedidos;
        });
        QVERIFY(!f.painel->abrirVideoEvento(QStringLiteral("videoevento://primeiro")));
        QVERIFY(!f.painel->abrirVideoEvento(QStringLiteral("videoevento://segundo")));
        QCOMPARE(pedidos, 1);
        QVERIFY(servidor->pedidos.isEmpty());
        comToken();
        QTRY_COMPARE(servidor->pedidos.size(), 1);
        QCOMPARE(servidor->linhaPedido(0), QByteArray("GET /video_viewer/segundo HTTP/1.1"));
        QVERIFY(!f.painel->getAguardandoToken());
        // A token with nothing waiting changes nothing more.
        comToken();
        QCOMPARE(servidor->pedidos.size(), 1);
        QCOMPARE(pedidos, 1);
    }

    void tokenInutilEncerraAEspera()
    {
        int pedidos = 0;
        QObject::connect(f.conf.get(), &cliConf::sigGetTokenVideoOcorrencia, [&](QObject*) { ++pedidos; });
        QVERIFY(!f.painel->abrirVideoEvento(QStringLiteral("v1")));
        f.conf->setTokenVideoOcorrencia(QStringLiteral("tok"), QStringLiteral("Bearer"), 0, servidor->base());
        QCOMPARE(pedidos, 1);
        QVERIFY(!f.painel->getAguardandoToken());
        QVERIFY(f.painel->getLinkVideoPendente().isEmpty());
        // The next opening asks again.
        QVERIFY(!f.painel->abrirVideoEvento(QStringLiteral("v2")));
        QCOMPARE(pedidos, 2);
        QVERIFY(servidor->pedidos.isEmpty());
    }

    void duploCliqueAbreUmaVez()
    {
        comToken();
        f.inserir(F::ocorrencia(1, 7, "RegraA", "Ev1", "2026-01-01 10:00:00", QString(), "v7", 4));
        QTreeWidgetItem* linha = f.linhaDe(1);
        ModalBoxes caixas;
        emit f.painel->arvore()->itemClicked(linha, 2);
        emit f.painel->arvore()->itemDoubleClicked(linha, 2);
        QTRY_COMPARE(lancamentos.size(), 1);
        QCOMPARE(servidor->pedidos.size(), 1);
        QCOMPARE(servidor->linhaPedido(0), QByteArray("GET /video_viewer/v7 HTTP/1.1"));
        QCOMPARE(caixas.quantidade(), 0);
        // Another column of the row asks to confirm the view instead.
        caixas.responder(QStringLiteral("&Fechar"));
        emit f.painel->arvore()->itemClicked(linha, 1);
        emit f.painel->arvore()->itemDoubleClicked(linha, 1);
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(servidor->pedidos.size(), 1);
    }

    void logSemToken()
    {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("debug.log"));
        sdebug.iniciaDebug(1 | 2 | 4 | 8 | 16 | 32, arquivo);
        comToken(QStringLiteral("segredoDoToken"));
        QVERIFY(f.painel->abrirVideoEvento(QStringLiteral("v1")));
        sdebug.iniciaDebug(0, QString());
        QFile log(arquivo);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray texto = log.readAll();
        QVERIFY(texto.contains("abrirVideoEvento curl"));
        QVERIFY(texto.contains("Bearer (14 caracteres)"));
        QVERIFY(!texto.contains("segredo"));
    }
};

QTEST_MAIN(tst_videoevento)
#include "tst_videoevento.moc"
