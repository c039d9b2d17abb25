// The HTTP client against loopback HTTP and HTTPS peers: URL checks,
// headers on the wire, HTTP statuses, proxy authentication with one resend,
// time-outs, certificate verification, redirects and the event-video address.
// Fixture certificates (fixtures/servidor.crt/.key, fixtures/outro.crt) are
// self-signed for IP 127.0.0.1; see fixtures/LEIAME.
#include <QtTest>
#include <QTemporaryDir>

#include "core/sdebug.h"
#include "platform/winhttphelper.h"
#include "tempsettings.h"
#include "tst_winhttphelper_servidor.h"

static TempSettings configuracoes;

using Cabecalhos = WinHttpHelper::Cabecalhos;
Q_DECLARE_METATYPE(Cabecalhos)
Q_DECLARE_METATYPE(ServidorHttp::Modo)

namespace {

const QByteArray TOKEN("tok-7f3a9c51e2");
const QString SENHA_PROXY = QStringLiteral("s3nh@-Pr0xy-ç");

QStringList mensagens;
QtMessageHandler manipuladorAnterior = nullptr;

void capturar(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    mensagens << texto;
    if (manipuladorAnterior)
        manipuladorAnterior(tipo, contexto, texto);
}

QSslCertificate certificado(const char* nome)
{
    return QSslCertificate(lerFixture(QString::fromLatin1(nome)));
}

struct Resultado {
    bool ok = false;
    QByteArray corpo;
    QString erro;
    int status = -1;
    // The result came from the event loop, after get() had returned.
    bool depois = false;
};

// One GET, and the test's own wait for its result.
Resultado buscar(const QString& url, const Cabecalhos& cabecalhos = Cabecalhos(),
                 const WinHttpHelper::ProxyConfig& proxy = WinHttpHelper::ProxyConfig())
{
    Resultado r;
    bool chegou = false;
    bool retornou = false;
    QObject contexto;
    WinHttpHelper::get(url, cabecalhos, proxy, &contexto, [&](const WinHttpHelper::Resultado& h) {
        r.ok = h.concluida;
        r.corpo = h.corpo;
        r.erro = h.erro;
        r.status = h.status;
        r.depois = retornou;
        chegou = true;
    });
    retornou = true;
    QElapsedTimer t;
    t.start();
    while (!chegou && t.elapsed() < 120000)
        QTest::qWait(5);
    return r;
}

} // namespace

class tst_winhttphelper : public QObject
{
    Q_OBJECT

    QTemporaryDir pasta;

private slots:
    void initTestCase()
    {
        QVERIFY(QSslSocket::supportsSsl());
        QVERIFY(!certificado("servidor.crt").isNull());
        QVERIFY(!QSslKey(lerFixture(QStringLiteral("servidor.key")), QSsl::Rsa).isNull());
        // Every level, to the file and the console: nothing secret may show up there.
        sdebug.iniciaDebug(0xFF, pasta.filePath(QStringLiteral("debug.txt")));
        manipuladorAnterior = qInstallMessageHandler(capturar);
    }

    void init()
    {
        if (WinHttpHelper::certificadosCaExtras() != QList<QSslCertificate>{certificado("servidor.crt")})
            WinHttpHelper::setCertificadosCaExtras({certificado("servidor.crt")});
        WinHttpHelper::setTemposLimite(0, 0);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(manipuladorAnterior);
        WinHttpHelper::setCertificadosCaExtras({});
        sdebug.iniciaDebug(0, QString());
        QFile f(pasta.filePath(QStringLiteral("debug.txt")));
        const QByteArray log = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        QVERIFY(!log.contains(TOKEN));
        QVERIFY(!log.contains(SENHA_PROXY.toUtf8()));
        for (const QString& m : qAsConst(mensagens)) {
            QVERIFY2(!m.contains(QString::fromLatin1(TOKEN)) && !m.contains(SENHA_PROXY), qPrintable(m));
        }
    }

    void errorText()
    {
        QCOMPARE(WinHttpHelper::errorText(12002), QStringLiteral("A operação excedeu o tempo limite (WinHTTP 12002)"));
        QCOMPARE(WinHttpHelper::errorText(4242), QStringLiteral("WinHTTP error 4242"));
    }

    void urlsRecusadas_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("erro");
        QTest::newRow("vazia") << QString() << QStringLiteral("URL vazia");
        QTest::newRow("esquema ftp") << QStringLiteral("ftp://127.0.0.1/x")
                                     << QStringLiteral("WinHttpCrackUrl falhou: O esquema da URL");
        QTest::newRow("ipv6 quebrado") << QStringLiteral("http://[::1/x") << QStringLiteral("WinHttpCrackUrl falhou: ");
        QTest::newRow("sem host") << QStringLiteral("http:///video") << QStringLiteral("Host vazio");
    }
    void urlsRecusadas()
    {
        QFETCH(QString, url);
        QFETCH(QString, erro);
        const Resultado r = buscar(url);
        QVERIFY(!r.ok);
        QVERIFY2(r.erro.startsWith(erro), qPrintable(r.erro));
        QVERIFY(r.corpo.isEmpty());
        QCOMPARE(r.status, 0);
        // Even a refusal before anything is sent comes after the call has returned.
        QVERIFY(r.depois);
    }

    // The call returns at once and the event loop runs while the answer is awaited; a
    // requester gone before the answer hears nothing and the exchange is dropped.
    void semEspera()
    {
        ServidorHttp s(false);
        s.modo = ServidorHttp::Calado;
        bool chegou = false;
        auto* contexto = new QObject;
        WinHttpHelper::get(s.base() + QStringLiteral("/v"), Cabecalhos(), contexto,
                           [&](const WinHttpHelper::Resultado&) { chegou = true; });
        QVERIFY(!chegou);
        QTRY_COMPARE(s.conexoes, 1);
        QTRY_COMPARE(s.pedidos.size(), 1);
        delete contexto;
        QTRY_COMPARE(s.encerradas, 1);
        QVERIFY(!chegou);

        Resultado r = buscar(s.base() + QStringLiteral("/w"));
        QVERIFY(r.depois);
    }

    void cabecalhosEnviados_data()
    {
        QTest::addColumn<Cabecalhos>("cabecalhos");
        QTest::addColumn<Cabecalhos>("esperados");  // an empty value: the header must not be sent
        QTest::newRow("video")
            << WinHttpHelper::cabecalhosVideo(QString::fromLatin1(TOKEN))
            << Cabecalhos{{"Accept", "*/*"}, {"User-Agent", "QANDUClient"}, {"Authorization", "Bearer " + TOKEN}};
        QTest::newRow("token ja com Bearer")
            << WinHttpHelper::cabecalhosVideo(QStringLiteral("Bearer ") + QString::fromLatin1(TOKEN))
            << Cabecalhos{{"Authorization", "Bearer " + TOKEN}};
        QTest::newRow("vazio ignorado, repetido substitui")
            << Cabecalhos{{"X-Um", "1"}, {"X-Vazio", ""}, {"", "sem nome"}, {"x-um", "2"}}
            << Cabecalhos{{"X-Um", "2"}, {"X-Vazio", ""}, {"User-Agent", "QANDUClient"}};
        QTest::newRow("user agent do chamador")
            << Cabecalhos{{"User-Agent", "Outro/1.0"}} << Cabecalhos{{"User-Agent", "Outro/1.0"}};
    }
    void cabecalhosEnviados()
    {
        QFETCH(Cabecalhos, cabecalhos);
        QFETCH(Cabecalhos, esperados);
        ServidorHttp s(true);
        const Resultado r = buscar(s.base() + QStringLiteral("/pagina"), cabecalhos);
        QVERIFY2(r.ok, qPrintable(r.erro));
        QVERIFY(r.erro.isEmpty());
        QCOMPARE(r.corpo, QByteArray("ok"));
        QCOMPARE(s.pedidos.size(), 1);
        for (const auto& e : esperados) {
            if (e.second.isEmpty()) {
                QCOMPARE(s.contar(0, e.first), 0);
            } else {
                QCOMPARE(s.contar(0, e.first), 1);
                QCOMPARE(s.cabecalho(0, e.first), e.second);
            }
        }
    }

    void linhaDoPedido_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<QString>("resto");
        QTest::addColumn<QByteArray>("linha");
        QTest::newRow("https caminho e consulta") << true << QStringLiteral("/a/b?c=1&d=2")
                                                 << QByteArray("GET /a/b?c=1&d=2 HTTP/1.1");
        QTest::newRow("http nada depois do host") << false << QString() << QByteArray("GET / HTTP/1.1");
        QTest::newRow("so consulta") << false << QStringLiteral("?x=1") << QByteArray("GET /?x=1 HTTP/1.1");
        QTest::newRow("fragmento fica") << false << QStringLiteral("/p#parte") << QByteArray("GET /p HTTP/1.1");
    }
    void linhaDoPedido()
    {
        QFETCH(bool, tls);
        QFETCH(QString, resto);
        QFETCH(QByteArray, linha);
        ServidorHttp s(tls);
        const Resultado r = buscar(s.base() + resto);
        QVERIFY2(r.ok, qPrintable(r.erro));
        QCOMPARE(s.linhaPedido(0), linha);
        QCOMPARE(s.cabecalho(0, "Host"), QByteArray("127.0.0.1:") + QByteArray::number(s.serverPort()));
    }

    void credenciaisDaUrlNaoSaem()
    {
        ServidorHttp s(false);
        const Resultado r = buscar(QStringLiteral("http://usuario:senha@127.0.0.1:%1/x").arg(s.serverPort()));
        QVERIFY2(r.ok, qPrintable(r.erro));
        QCOMPARE(s.pedidos.size(), 1);
        QCOMPARE(s.contar(0, "Authorization"), 0);
        QVERIFY(!s.pedidos.at(0).contains("senha"));
    }

    void statusDeErroNaoEhFalha_data()
    {
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<QByteArray>("corpo");
        QTest::newRow("404") << respostaHttp("404 Not Found", "nao achou") << QByteArray("nao achou");
        QTest::newRow("500") << respostaHttp("500 Internal Server Error", "quebrou") << QByteArray("quebrou");
        QTest::newRow("401") << respostaHttp("401 Unauthorized", "token vencido",
                                             "WWW-Authenticate: Bearer realm=\"video\"\r\n")
                             << QByteArray("token vencido");
        QTest::newRow("200 vazio") << respostaHttp("200 OK", "") << QByteArray();
    }
    void statusDeErroNaoEhFalha()
    {
        QFETCH(QByteArray, resposta);
        QFETCH(QByteArray, corpo);
        ServidorHttp s(true);
        s.script = [resposta](int, const QByteArray&) { return resposta; };
        const Resultado r = buscar(s.base() + QStringLiteral("/v"), WinHttpHelper::cabecalhosVideo(QStringLiteral("t")));
        QVERIFY2(r.ok, qPrintable(r.erro));
        QVERIFY(r.erro.isEmpty());
        QCOMPARE(r.corpo, corpo);
        QCOMPARE(s.pedidos.size(), 1);
    }

    // Nothing leaves the machine when a header is refused.
    void cabecalhosRecusados_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<Cabecalhos>("cabecalhos");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("Authorization em http")
            << false << WinHttpHelper::cabecalhosVideo(QString::fromLatin1(TOKEN))
            << QStringLiteral("o cabeçalho Authorization só é enviado por https");
        QTest::newRow("authorization minusculo em http")
            << false << Cabecalhos{{"authorization", "Basic eDp5"}}
            << QStringLiteral("o cabeçalho Authorization só é enviado por https");
        QTest::newRow("quebra de linha no valor")
            << true << Cabecalhos{{"Authorization", "Bearer x\r\nX-Injetado: 1"}}
            << QStringLiteral("valor inválido no cabeçalho Authorization");
        QTest::newRow("nome com dois pontos")
            << true << Cabecalhos{{"X-A: b", "c"}} << QStringLiteral("nome de cabeçalho inválido");
    }
    void cabecalhosRecusados()
    {
        QFETCH(bool, tls);
        QFETCH(Cabecalhos, cabecalhos);
        QFETCH(QString, motivo);
        ServidorHttp s(tls);
        const Resultado r = buscar(s.base() + QStringLiteral("/v"), cabecalhos);
        QVERIFY(!r.ok);
        QCOMPARE(r.erro, QStringLiteral("WinHttpAddRequestHeaders falhou: ") + motivo);
        QVERIFY(r.corpo.isEmpty());
        QTest::qWait(50);
        QCOMPARE(s.conexoes, 0);
    }

    // Nothing listens where the server or the proxy should be.
    void conexaoRecusada_data()
    {
        QTest::addColumn<bool>("viaProxy");
        QTest::newRow("servidor") << false;
        QTest::newRow("proxy") << true;
    }
    void conexaoRecusada()
    {
        QFETCH(bool, viaProxy);
        quint16 porta;
        {
            ServidorHttp s(false);
            porta = s.serverPort();
        }
        WinHttpHelper::ProxyConfig config;
        config.enabled = viaProxy;
        config.host = QStringLiteral("127.0.0.1");
        config.port = porta;
        const Resultado r = buscar(viaProxy ? QStringLiteral("http://video.exemplo.test/v")
                                            : QStringLiteral("http://127.0.0.1:%1/").arg(porta),
                                   Cabecalhos(), config);
        QVERIFY(!r.ok);
        QVERIFY2(r.erro.startsWith(QStringLiteral("WinHttpConnect falhou: ")), qPrintable(r.erro));
        QVERIFY2(r.erro.contains(QStringLiteral("(WinHTTP 12029)")), qPrintable(r.erro));
        QVERIFY(r.corpo.isEmpty());
    }

    // The answer's headers arrived, then the connection dropped inside the body.
    void corpoInterrompido_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::newRow("http") << false;
        QTest::newRow("https") << true;
    }
    void corpoInterrompido()
    {
        QFETCH(bool, tls);
        ServidorHttp s(tls);
        s.script = [](int, const QByteArray&) {
            return QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789");
        };
        const Resultado r = buscar(s.base() + QStringLiteral("/v"));
        QVERIFY(!r.ok);
        QVERIFY2(r.erro.startsWith(QStringLiteral("WinHttpQueryDataAvailable falhou: ")), qPrintable(r.erro));
        QVERIFY2(r.erro.contains(QStringLiteral("(WinHTTP 12030)")), qPrintable(r.erro));
        QVERIFY(r.corpo.isEmpty());
        QCOMPARE(s.pedidos.size(), 1);
    }

    // A 407 from a server reached without a proxy also gets the request once more,
    // as it was; the second answer is read whatever it is.
    void reenvio407SemProxy_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<bool>("aceitaNaSegunda");
        QTest::addColumn<QString>("usuarioProxy");  // proxy enabled without a host when set
        QTest::addColumn<QByteArray>("corpo");
        QTest::newRow("http aceito na segunda") << false << true << QString() << QByteArray("pagina");
        QTest::newRow("https recusado de novo") << true << false << QString() << QByteArray("negado 1");
        QTest::newRow("proxy sem host com usuario") << true << true << QStringLiteral("operador")
                                                    << QByteArray("pagina");
    }
    void reenvio407SemProxy()
    {
        QFETCH(bool, tls);
        QFETCH(bool, aceitaNaSegunda);
        QFETCH(QString, usuarioProxy);
        QFETCH(QByteArray, corpo);
        ServidorHttp s(tls);
        s.script = [aceitaNaSegunda](int i, const QByteArray&) {
            if (i > 0 && aceitaNaSegunda)
                return respostaHttp("200 OK", "pagina");
            return respostaHttp("407 Proxy Authentication Required", "negado " + QByteArray::number(i),
                                "Proxy-Authenticate: Basic realm=\"qandu\"\r\n");
        };
        WinHttpHelper::ProxyConfig config;
        config.enabled = !usuarioProxy.isEmpty();
        config.user = usuarioProxy;
        config.password = SENHA_PROXY;
        const Resultado r = buscar(s.base() + QStringLiteral("/video_viewer/x"), Cabecalhos(), config);
        QVERIFY2(r.ok, qPrintable(r.erro));
        QVERIFY(r.erro.isEmpty());
        QCOMPARE(r.corpo, corpo);
        QTest::qWait(100);
        QCOMPARE(s.pedidos.size(), 2);
        QCOMPARE(s.linhaPedido(1), QByteArray("GET /video_viewer/x HTTP/1.1"));
        // The proxy's credentials are for a named proxy only.
        QCOMPARE(s.contar(1, "Proxy-Authorization"), 0);
    }

    // The resend is made and finds the connection closed without an answer.
    void reenvio407QueFalha()
    {
        ServidorHttp s(false);
        s.script = [](int i, const QByteArray&) {
            return i == 0 ? respostaHttp("407 Proxy Authentication Required", "negado") : QByteArray();
        };
        const Resultado r = buscar(s.base() + QStringLiteral("/v"));
        QVERIFY(!r.ok);
        QVERIFY2(r.erro.startsWith(QStringLiteral("Falha ao reenviar apos autenticacao de proxy: ")),
                 qPrintable(r.erro));
        QVERIFY(r.corpo.isEmpty());
        // The toolkit itself repeats a request whose connection closed before any answer.
        QVERIFY(s.pedidos.size() >= 2);
    }

    void temposLimite_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<ServidorHttp::Modo>("modo");
        QTest::addColumn<QString>("passo");
        QTest::newRow("http sem resposta") << false << ServidorHttp::Calado << QStringLiteral("WinHttpSendRequest");
        QTest::newRow("https sem handshake") << true << ServidorHttp::SemHandshake << QStringLiteral("WinHttpSendRequest");
        QTest::newRow("https sem resposta") << true << ServidorHttp::Calado << QStringLiteral("WinHttpReceiveResponse");
        QTest::newRow("http corpo parado") << false << ServidorHttp::CorpoParado
                                           << QStringLiteral("WinHttpQueryDataAvailable");
        QTest::newRow("https corpo parado") << true << ServidorHttp::CorpoParado
                                            << QStringLiteral("WinHttpQueryDataAvailable");
    }
    void temposLimite()
    {
        QFETCH(bool, tls);
        QFETCH(ServidorHttp::Modo, modo);
        QFETCH(QString, passo);
        WinHttpHelper::setTemposLimite(500, 500);
        ServidorHttp s(tls);
        s.modo = modo;
        const Resultado r = buscar(s.base() + QStringLiteral("/lento"));
        QVERIFY(!r.ok);
        QVERIFY2(r.erro.startsWith(passo + QStringLiteral(" falhou: ")), qPrintable(r.erro));
        QVERIFY2(r.erro.contains(QStringLiteral("(WinHTTP 12002)")), qPrintable(r.erro));
        QVERIFY(r.corpo.isEmpty());
        QCOMPARE(s.conexoes, 1);
    }

    void certificadoRecusado_data()
    {
        QTest::addColumn<QList<QSslCertificate>>("extras");
        QTest::addColumn<QString>("host");
        QTest::newRow("sem CA do teste") << QList<QSslCertificate>() << QStringLiteral("127.0.0.1");
        QTest::newRow("outra CA") << QList<QSslCertificate>{certificado("outro.crt")} << QStringLiteral("127.0.0.1");
        QTest::newRow("nome nao confere") << QList<QSslCertificate>{certificado("servidor.crt")}
                                          << QStringLiteral("localhost");
    }
    void certificadoRecusado()
    {
        QFETCH(QList<QSslCertificate>, extras);
        QFETCH(QString, host);
        WinHttpHelper::setCertificadosCaExtras(extras);
        ServidorHttp s(true);
        const Resultado r = buscar(QStringLiteral("https://%1:%2/v").arg(host).arg(s.serverPort()),
                                   WinHttpHelper::cabecalhosVideo(QString::fromLatin1(TOKEN)));
        QVERIFY(!r.ok);
        QVERIFY2(r.erro.startsWith(QStringLiteral("WinHttpSendRequest falhou: ")), qPrintable(r.erro));
        QVERIFY2(r.erro.contains(QStringLiteral("(WinHTTP 12175)")), qPrintable(r.erro));
        QVERIFY(r.corpo.isEmpty());
        QTest::qWait(50);
        QVERIFY(s.pedidos.isEmpty());  // the token never went out
    }

    // The proxy demands authentication (407) on the first request; the client
    // resends once, with the proxy's user and password when it has them.
    void proxyAutenticacao_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senhaAceita");
        QTest::addColumn<int>("pedidos");
        QTest::addColumn<QByteArray>("corpo");
        QTest::newRow("credenciais aceitas") << QStringLiteral("operador") << SENHA_PROXY << 2 << QByteArray("pagina");
        QTest::newRow("senha recusada") << QStringLiteral("operador") << QStringLiteral("outra") << 2
                                        << QByteArray("negado 1");
        QTest::newRow("sem usuario") << QString() << SENHA_PROXY << 2 << QByteArray("negado 1");
    }
    void proxyAutenticacao()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, senhaAceita);
        QFETCH(int, pedidos);
        QFETCH(QByteArray, corpo);
        // Basic credentials go out as Latin-1, as the toolkit sends them.
        const QByteArray esperada = "Basic " + (usuario + QLatin1Char(':') + senhaAceita).toLatin1().toBase64();
        ServidorHttp proxy(false);
        proxy.script = [&](int i, const QByteArray&) {
            if (proxy.cabecalho(i, "Proxy-Authorization") == esperada)
                return respostaHttp("200 OK", "pagina");
            return respostaHttp("407 Proxy Authentication Required", "negado " + QByteArray::number(i),
                                "Proxy-Authenticate: Basic realm=\"qandu\"\r\n");
        };
        WinHttpHelper::ProxyConfig config;
        config.enabled = true;
        config.host = QStringLiteral("127.0.0.1");
        config.port = proxy.serverPort();
        config.user = usuario;
        config.password = SENHA_PROXY;

        const Resultado r = buscar(QStringLiteral("http://video.exemplo.test/video_viewer/x"), Cabecalhos(), config);
        QVERIFY2(r.ok, qPrintable(r.erro));
        QCOMPARE(r.corpo, corpo);
        QTest::qWait(100);
        QCOMPARE(proxy.pedidos.size(), pedidos);
        QCOMPARE(proxy.linhaPedido(0), QByteArray("GET http://video.exemplo.test/video_viewer/x HTTP/1.1"));
        QCOMPARE(proxy.contar(0, "Proxy-Authorization"), 0);
        if (!usuario.isEmpty())
            QCOMPARE(proxy.cabecalho(1, "Proxy-Authorization"),
                     "Basic " + (usuario + QLatin1Char(':') + SENHA_PROXY).toLatin1().toBase64());
        else
            QCOMPARE(proxy.contar(1, "Proxy-Authorization"), 0);
    }

    // https through the proxy: CONNECT, a 407, the resend with credentials, then
    // TLS with the server itself; the proxy sees neither the path nor the token.
    void proxyTunelHttps_data()
    {
        QTest::addColumn<bool>("confiavel");
        QTest::newRow("certificado confiavel") << true;
        QTest::newRow("certificado recusado") << false;
    }
    void proxyTunelHttps()
    {
        QFETCH(bool, confiavel);
        if (!confiavel)
            WinHttpHelper::setCertificadosCaExtras({});
        ServidorHttp servidor(true);
        ServidorHttp proxy(false);
        const QByteArray esperada = "Basic " + ("operador:" + SENHA_PROXY).toLatin1().toBase64();
        proxy.script = [&](int i, const QByteArray&) {
            if (proxy.cabecalho(i, "Proxy-Authorization") == esperada)
                return QByteArray("HTTP/1.1 200 Connection established\r\n\r\n");
            return respostaHttp("407 Proxy Authentication Required", "negado",
                                "Proxy-Authenticate: Basic realm=\"qandu\"\r\n");
        };
        WinHttpHelper::ProxyConfig config;
        config.enabled = true;
        config.host = QStringLiteral("127.0.0.1");
        config.port = proxy.serverPort();
        config.user = QStringLiteral("operador");
        config.password = SENHA_PROXY;

        const Resultado r = buscar(servidor.base() + QStringLiteral("/video_viewer/abc"),
                                   WinHttpHelper::cabecalhosVideo(QString::fromLatin1(TOKEN)), config);
        QTest::qWait(50);
        QCOMPARE(proxy.pedidos.size(), 2);
        const QByteArray connect = "CONNECT 127.0.0.1:" + QByteArray::number(servidor.serverPort()) + " HTTP/1.1";
        QCOMPARE(proxy.linhaPedido(0), connect);
        QCOMPARE(proxy.linhaPedido(1), connect);
        QCOMPARE(proxy.cabecalho(1, "Proxy-Authorization"), esperada);
        QVERIFY(!proxy.pedidos.join().contains(TOKEN));
        QVERIFY(!proxy.pedidos.join().contains("video_viewer"));
        if (confiavel) {
            QVERIFY2(r.ok, qPrintable(r.erro));
            QCOMPARE(r.corpo, QByteArray("ok"));
            QCOMPARE(servidor.pedidos.size(), 1);
            QCOMPARE(servidor.cabecalho(0, "Authorization"), "Bearer " + TOKEN);
        } else {
            QVERIFY(!r.ok);
            QVERIFY2(r.erro.contains(QStringLiteral("(WinHTTP 12175)")), qPrintable(r.erro));
            QVERIFY(servidor.pedidos.isEmpty());
        }
    }

    void semProxyNomeado_data()
    {
        QTest::addColumn<bool>("habilitado");
        QTest::newRow("desabilitado") << false;
        QTest::newRow("habilitado sem host") << true;
    }
    void semProxyNomeado()
    {
        QFETCH(bool, habilitado);
        ServidorHttp s(true);
        WinHttpHelper::ProxyConfig config;
        config.enabled = habilitado;
        config.port = 3128;
        config.user = QStringLiteral("operador");
        config.password = SENHA_PROXY;
        const Resultado r = buscar(s.base() + QStringLiteral("/direto"), Cabecalhos(), config);
        QVERIFY2(r.ok, qPrintable(r.erro));
        QCOMPARE(s.linhaPedido(0), QByteArray("GET /direto HTTP/1.1"));
        QCOMPARE(s.contar(0, "Proxy-Authorization"), 0);
    }

    // A redirect may not carry the bearer token to another server.
    void redirecionamento_data()
    {
        QTest::addColumn<bool>("comToken");
        QTest::newRow("com token fica") << true;
        QTest::newRow("sem token segue") << false;
    }
    void redirecionamento()
    {
        QFETCH(bool, comToken);
        ServidorHttp destino(true);
        destino.script = [](int, const QByteArray&) { return respostaHttp("200 OK", "destino"); };
        ServidorHttp origem(true);
        const QByteArray local = (destino.base() + QStringLiteral("/outro")).toLatin1();
        origem.script = [local](int, const QByteArray&) {
            return respostaHttp("302 Found", "movido", "Location: " + local + "\r\n");
        };
        const Resultado r = buscar(origem.base() + QStringLiteral("/v"),
                                   comToken ? WinHttpHelper::cabecalhosVideo(QString::fromLatin1(TOKEN)) : Cabecalhos());
        QTest::qWait(50);
        QCOMPARE(origem.pedidos.size(), 1);
        if (comToken) {
            QVERIFY(!r.ok);
            QVERIFY2(r.erro.startsWith(QStringLiteral("WinHttpReceiveResponse falhou: ")), qPrintable(r.erro));
            QVERIFY2(r.erro.contains(QStringLiteral("(WinHTTP 12156)")), qPrintable(r.erro));
            QCOMPARE(destino.conexoes, 0);
        } else {
            QVERIFY2(r.ok, qPrintable(r.erro));
            QCOMPARE(destino.pedidos.size(), 1);
            QCOMPARE(r.corpo, QByteArray("destino"));
        }
    }

    void urlVideo_data()
    {
        QTest::addColumn<QString>("referencia");
        QTest::addColumn<QByteArray>("caminho");  // empty: no address is built
        QTest::newRow("simples") << QStringLiteral("ab12-CD_3.mp4") << QByteArray("/video_viewer/ab12-CD_3.mp4");
        QTest::newRow("delimitadores") << QStringLiteral("a b/../c?d#e%")
                                       << QByteArray("/video_viewer/a%20b%2F..%2Fc%3Fd%23e%25");
        QTest::newRow("acentos") << QStringLiteral("ação") << QByteArray("/video_viewer/a%C3%A7%C3%A3o");
        QTest::newRow("ponto ponto") << QStringLiteral("..") << QByteArray();
        QTest::newRow("ponto") << QStringLiteral(".") << QByteArray();
        QTest::newRow("vazia") << QString() << QByteArray();
    }
    void urlVideo()
    {
        QFETCH(QString, referencia);
        QFETCH(QByteArray, caminho);
        ServidorHttp s(true);
        const QString url = WinHttpHelper::urlVideo(s.base(), referencia);
        const Resultado r = buscar(url, WinHttpHelper::cabecalhosVideo(QString::fromLatin1(TOKEN)));
        if (caminho.isEmpty()) {
            QVERIFY(url.isEmpty());
            QVERIFY(!r.ok);
            QCOMPARE(r.erro, QStringLiteral("URL vazia"));
            return;
        }
        QVERIFY2(r.ok, qPrintable(r.erro));
        QCOMPARE(s.linhaPedido(0), "GET " + caminho + " HTTP/1.1");
    }
};

QTEST_MAIN(tst_winhttphelper)
#include "tst_winhttphelper.moc"
