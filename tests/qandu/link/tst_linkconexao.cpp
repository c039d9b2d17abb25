// The service connection over loopback: connect, login frame, keep-alive, the
// receive loop and its dispatch, unknown frames and dropped connections.
#include <QtTest>
#include <QLocale>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include "loopback.h"
#include "modalboxes.h"
#include "portafechada.h"
#include "proxyteste.h"
#include "tempsettings.h"

static TempSettings configuracoes;

class tst_linkconexao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    }

    void conectarERecusa()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        QCOMPARE(l.cliente->state(), QAbstractSocket::ConnectedState);
        QVERIFY(!l.cliente->isConectando());
    }

    // conectar() returns at once, whatever the peer does; the outcome comes as a signal:
    // refused at once, or, behind a proxy that never answers, a time-out once the connect
    // limit has passed, with the event loop running meanwhile.
    void conectarSemEspera_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<int>("erro");
        QTest::newRow("porta fechada") << 0 << int(QAbstractSocket::ConnectionRefusedError);
        QTest::newRow("proxy que não responde") << 1 << int(QAbstractSocket::SocketTimeoutError);
        QTest::newRow("proxy fechado") << 2 << int(QAbstractSocket::ProxyConnectionRefusedError);
    }
    void conectarSemEspera()
    {
        QFETCH(int, caso);
        QFETCH(int, erro);
        const int limite = 400;
        PortaFechada fechada;
        QVERIFY(fechada.porta() != 0);
        ProxyTeste proxy;
        QVERIFY(proxy.iniciar());
        cliConf conf;
        comandos cmd(nullptr, &conf);
        tcpClient c(nullptr, &conf, &cmd, tcpClient::Temporaria);
        c.setEsperaConexao(limite);
        QCOMPARE(c.getEsperaConexao(), limite);
        if (caso == 0) {
            c.setServPorta(QStringLiteral("127.0.0.1"), fechada.porta());
        } else {
            // Behind the proxy, the service's own address is never reached.
            c.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"),
                                     caso == 1 ? proxy.porta() : fechada.porta()));
            c.setServPorta(QStringLiteral("127.0.0.1"), fechada.porta());
        }
        QSignalSpy falhas(&c, &tcpClient::conexaoFalhou);
        QSignalSpy erros(&c, &QAbstractSocket::errorOccurred);
        QSignalSpy conectadas(&c, &QAbstractSocket::connected);
        // A timer due at once: it runs before the outcome when nothing blocks.
        bool laco = false;
        QTimer::singleShot(0, &c, [&] { laco = true; });
        QElapsedTimer relogio;
        relogio.start();
        c.conectar();
        QVERIFY(!laco);
        QTRY_COMPARE_WITH_TIMEOUT(falhas.size(), 1, 10000);
        QCOMPARE(falhas.at(0).at(0).value<QAbstractSocket::SocketError>(), QAbstractSocket::SocketError(erro));
        QCOMPARE(erros.size(), 1);
        QCOMPARE(erros.at(0).at(0).value<QAbstractSocket::SocketError>(), QAbstractSocket::SocketError(erro));
        QCOMPARE(c.error(), QAbstractSocket::SocketError(erro));
        QCOMPARE(conectadas.size(), 0);
        QVERIFY(!c.isConectando());
        QCOMPARE(c.state(), QAbstractSocket::UnconnectedState);
        if (caso == 1) {
            // Not given up before its limit, the event loop running meanwhile; the proxy's
            // connection is dropped with it.
            QVERIFY(laco);
            QVERIFY(relogio.elapsed() >= limite);
            QCOMPARE(c.errorString(), QString::fromUtf8("Tempo de conexão esgotado"));
            QCOMPARE(proxy.aceitas, 1);
            QTRY_COMPARE(proxy.retidasAbertas(), 0);
        }
        // Told once.
        QVERIFY(!falhas.wait(2 * limite));
        QCOMPARE(erros.size(), 1);
    }

    // An attempt its owner dropped (abort, or a new conectar) tells nothing when its limit
    // passes; the new attempt keeps a limit of its own.
    void conexaoAbandonadaNaoFalha()
    {
        ProxyTeste proxy;
        QVERIFY(proxy.iniciar());
        cliConf conf;
        comandos cmd(nullptr, &conf);
        tcpClient c(nullptr, &conf, &cmd, tcpClient::Temporaria);
        c.setEsperaConexao(300);
        c.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.porta()));
        c.setServPorta(QStringLiteral("127.0.0.1"), 9);
        QSignalSpy falhas(&c, &tcpClient::conexaoFalhou);
        c.conectar();
        QTRY_COMPARE(proxy.aceitas, 1);
        c.abort();
        QVERIFY(!falhas.wait(900));

        // Dropped by a new attempt, which fails on its own limit once.
        c.conectar();
        QTRY_COMPARE(proxy.aceitas, 2);
        c.conectar();
        QVERIFY(falhas.wait(5000));
        QVERIFY(!falhas.wait(900));
        QCOMPARE(falhas.size(), 1);
        QCOMPARE(proxy.aceitas, 3);
    }

    // 10 s unless set: the default for connections whose own limit was not set.
    void limiteDeConexao()
    {
        cliConf conf;
        comandos cmd(nullptr, &conf);
        tcpClient a(nullptr, &conf, &cmd, tcpClient::Temporaria);
        QCOMPARE(a.getEsperaConexao(), 10000);
        tcpClient::setEsperaConexaoPadrao(1500);
        QCOMPARE(a.getEsperaConexao(), 1500);
        a.setEsperaConexao(700);
        QCOMPARE(a.getEsperaConexao(), 700);
        tcpClient::setEsperaConexaoPadrao(0);
        QCOMPARE(a.getEsperaConexao(), 700);
        a.setEsperaConexao(0);
        QCOMPARE(a.getEsperaConexao(), tcpClient::ESPERA_CONEXAO);
    }

    // Every connection has the system probe a silent peer: a dead path is reported lost
    // within about a minute, as a close is.
    void sondasTcpLigadas()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        const int fd = int(l.cliente->socketDescriptor());
        QVERIFY(fd >= 0);
        auto opcao = [fd](int nivel, int nome) {
            int v = -1;
            socklen_t n = sizeof v;
            return getsockopt(fd, nivel, nome, &v, &n) == 0 ? v : -1;
        };
        QCOMPARE(opcao(SOL_SOCKET, SO_KEEPALIVE), 1);
        QCOMPARE(opcao(IPPROTO_TCP, TCP_KEEPIDLE), 20);
        QCOMPARE(opcao(IPPROTO_TCP, TCP_KEEPINTVL), 5);
        QCOMPARE(opcao(IPPROTO_TCP, TCP_KEEPCNT), 4);
        QCOMPARE(opcao(IPPROTO_TCP, TCP_USER_TIMEOUT), 40000);
    }

    void nomesETipos()
    {
        cliConf conf;
        comandos cmd(nullptr, &conf);
        tcpClient p(nullptr, &conf, &cmd, 0), e(nullptr, &conf, &cmd, 1), t(nullptr, &conf, &cmd, 2);
        QCOMPARE(p.getNome(), QStringLiteral("tcpClientPrincipal"));
        QCOMPARE(e.getNome(), QStringLiteral("tcpClientEventos"));
        QCOMPARE(t.getNome(), QStringLiteral("tcpClientTemporaria"));
        QCOMPARE(t.getTipo(), 2);
        QVERIFY(p.objectName().isEmpty());
    }

    void quadroDeLogin()
    {
        Ligacao l;
        l.conf.setVersaoMaior(4);
        l.conf.setVersaoMenor(31);
        l.conf.setVersaoRevisao(1);
        l.conf.setVersaoCompilacao(1);
        l.conf.setVersaoQt(QStringLiteral("5.15.2"));
        l.conf.setOsInfo(QStringLiteral("x"));
        QVERIFY(l.conectar());
        l.cliente->login(QStringLiteral("a"), QStringLiteral("b"), QString(),
                         QTimeZone("America/Sao_Paulo"));
        const QByteArray esperado = hex("4C 01 00 01 04 1F 01  0A"
                                        "  00 01 00 61"
                                        "  01 01 00 62"
                                        "  02 00 00"
                                        "  03 09 00 31 32 37 2E 30 2E 30 2E 31"
                                        "  04 02 00 00 00"
                                        "  05 05 00 70 74 5F 42 52"
                                        "  06 06 00 35 2E 31 35 2E 32"
                                        "  07 11 00 41 6D 65 72 69 63 61 2F 53 61 6F 5F 50 61 75 6C 6F"
                                        "  08 01 00 00"
                                        "  09 01 00 78");
        QVERIFY(l.srv.esperarBytes(esperado.size()));
        QCOMPARE(paraHex(l.srv.recebido), paraHex(esperado));
    }

    void loginComSenhaEPidSemDeixarRastro()
    {
        QTemporaryDir dir;
        LogEmArquivo log(dir.filePath("debug.log"));
        Ligacao l(tcpClient::Eventos);
        l.conf.setPid(0x1234);
        QVERIFY(l.conectar());
        l.cliente->login(QString::fromUtf8("usuário"), QStringLiteral("op"), QStringLiteral("Segr3do!x"),
                         QTimeZone("UTC"));
        QVERIFY(l.srv.esperarBytes(30));
        QTest::qWait(50);
        // The password travels (in the clear, as the service expects) ...
        QVERIFY(l.srv.recebido.contains(hex("02 09 00") + QByteArray("Segr3do!x")));
        QVERIFY(l.srv.recebido.contains(hex("00 07 00 75 73 75 E1 72 69 6F 01 02 00 6F 70")));
        QVERIFY(l.srv.recebido.contains(hex("04 02 00 34 12")));
        // ... but reaches no log line.
        const QByteArray texto = log.conteudo();
        QVERIFY(texto.contains("> login()"));
        QVERIFY(!texto.contains("Segr3do"));
    }

    void loginNaoVaiEmConexaoFechada()
    {
        Ligacao l;
        l.cliente->login(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QTimeZone("UTC"));
        QCOMPARE(l.cliente->bytesToWrite(), qint64(0));
    }

    void keepAliveDe9Bytes()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        for (int i = 0; i < 0x1234; ++i)
            l.conf.novoComando(99, QVariant(), nullptr);
        QObject dono;
        l.cliente->keepAlive(&dono);
        QVERIFY(l.srv.esperarBytes(9));
        QCOMPARE(paraHex(l.srv.recebido), paraHex(hex("4B 00 00 34 12 01 00 00 00")));
        QCOMPARE(l.conf.getComando(0x1234).comando, 0u);
        QCOMPARE(l.conf.getComando(0x1234).solicitante, &dono);
    }

    void keepAliveAposSilencio()
    {
        QTimer timer;
        Ligacao l(tcpClient::Principal, &timer);
        l.cliente->setIntervaloKeepAlive(300);
        connect(&timer, &QTimer::timeout, l.cliente, [&] { l.cliente->keepAlive(nullptr); });
        QVERIFY(l.conectar());
        timer.start(300);

        // A request every 100 ms keeps the keep-alive away.
        for (int i = 0; i < 10; ++i) {
            l.cliente->getUserConfigs(nullptr);
            QTest::qWait(100);
        }
        QByteArray escrito = l.srv.colher(50);
        QCOMPARE(escrito.size() % 9, 0);
        for (int i = 0; i < escrito.size(); i += 9)
            QCOMPARE(char(escrito.at(i)), 'C');

        // Silence: the keep-alive goes out.
        QVERIFY(l.srv.esperarBytes(9, 3000));
        QCOMPARE(char(l.srv.recebido.at(0)), 'K');
    }

    void respostasDeEvento()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        l.cliente->responderEvento(0x0102, 5);
        l.cliente->recusarEvento(3, 5, "Erro na quantidade de parametros");
        const QByteArray esperado = hex("41 05 00 02 01  4E 05 00 03 00 01 00 20 00")
            + QByteArray("Erro na quantidade de parametros");
        QVERIFY(l.srv.esperarBytes(esperado.size()));
        QCOMPARE(paraHex(l.srv.colher(30)), paraHex(esperado));

        // The builders never write past the room they are given.
        uint8_t curto[12];
        std::memset(curto, 0xEE, sizeof(curto));
        QCOMPARE(l.cliente->montar_nack(curto, 10, 1, 2, "abc"), -1);
        QCOMPARE(int(curto[10]), 0xEE);
        QCOMPARE(l.cliente->montar_nack(curto, 12, 1, 2, "abc"), 12);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(curto), 12), hex("4E 02 00 01 00 01 00 03 00 61 62 63"));
        uint8_t* fim = nullptr;
        QCOMPARE(l.cliente->montar_ack(curto, &fim, 0x0A0B, 0x0C0D), 5);
        QCOMPARE(fim, curto + 5);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(curto), 5), hex("41 0D 0C 0B 0A"));
    }

    void despachoDeQuadros()
    {
        Ligacao l;
        QSignalSpy aceitos(&l.cmd, &comandos::comandoAceito);
        QSignalSpy recusados(&l.cmd, &comandos::comandoRecusado);
        QSignalSpy popups(l.cliente, &tcpClient::novoEvento);
        QVERIFY(l.conectar());
        // 'A' 2 with three parameters, 'N' 2 with a Latin-1 text, an event 0, the
        // service's keep-alive, then 'A' 7 with an empty block: all read in step.
        l.srv.escrever(hex("41 02 00 05 00  03 00 01 00 01 01 02 00 01 02 02 00 00")
                       + hex("4E 02 00 06 00  01 00 0B 00 4E E3 6F 20 61 75 74 6F 72 69 7A")
                       + hex("45 00 00 09 00  01 00 04 00 01 02 03 04")
                       + hex("4B 00 00 00 00 00")
                       + hex("41 07 00 0A 00  00"));
        QTRY_COMPARE(aceitos.size(), 2);
        QCOMPARE(aceitos.at(0).at(0).value<uint16_t>(), uint16_t(2));
        QCOMPARE(aceitos.at(0).at(1).value<uint16_t>(), uint16_t(5));
        QCOMPARE(aceitos.at(1).at(0).value<uint16_t>(), uint16_t(7));
        QCOMPARE(aceitos.at(1).at(1).value<uint16_t>(), uint16_t(10));
        QCOMPARE(recusados.size(), 1);
        QCOMPARE(recusados.at(0).at(2).toString(), QString::fromUtf8("Não autoriz"));
        // Event 0 failed without a popup; nothing was answered to the keep-alive.
        QCOMPARE(popups.size(), 0);
        QCOMPARE(l.cliente->getUltimoComando(), uint16_t(7));
        QCOMPARE(l.srv.colher(50), QByteArray());
    }

    void codigoSemDecodificadorSeguidoDeQuadroValido()
    {
        Ligacao l;
        QSignalSpy aceitos(&l.cmd, &comandos::comandoAceito);
        QSignalSpy popups(l.cliente, &tcpClient::novoEvento);
        QVERIFY(l.conectar());
        // 'A' 35 has no decoder: its block is consumed and the 'A' 7 behind it is read.
        l.srv.escrever(hex("41 23 00 01 00  01 00 01 00 01") + hex("41 07 00 02 00  01 00 00 00"));
        QTRY_COMPARE(aceitos.size(), 1);
        QCOMPARE(aceitos.at(0).at(0).value<uint16_t>(), uint16_t(7));
        QCOMPARE(popups.size(), 1);
        QCOMPARE(popups.at(0).at(0).value<uint16_t>(), uint16_t(8));
        const QVariantList textos = popups.at(0).at(1).toList();
        QCOMPARE(textos.at(0).toString(), QStringLiteral("Resposta inesperada do servidor"));
        QCOMPARE(textos.at(1).toString(),
                 QStringLiteral("Ocorreu uma resposta inesperada do servidor ao executar o comando: <br>")
                     + QString::fromUtf8("Resposta de comando não definida"));
    }

    void quadrosDesconhecidos_data()
    {
        QTest::addColumn<QByteArray>("quadro");
        QTest::newRow("'A' 693") << hex("41 B5 02 00 00  01 00 00 00");
        QTest::newRow("'E' 10") << hex("45 0A 00 00 00  01 00 00 00");
        QTest::newRow("'K' com código") << hex("4B 01 00 00 00 00");
        QTest::newRow("tipo desconhecido") << hex("5A 00 00 00 00");
    }

    void quadrosDesconhecidos()
    {
        QFETCH(QByteArray, quadro);
        Ligacao l;
        QSignalSpy aceitos(&l.cmd, &comandos::comandoAceito);
        QVERIFY(l.conectar());
        l.srv.escrever(hex("41 07 00 01 00  00"));
        QTRY_COMPARE(aceitos.size(), 1);
        // Everything buffered behind an unknown frame is dropped.
        l.srv.escrever(quadro + hex("41 07 00 02 00  00"));
        QTRY_COMPARE(l.cliente->bytesAvailable(), qint64(0));
        QTest::qWait(50);
        QCOMPARE(aceitos.size(), 1);
        QCOMPARE(l.cliente->getUltimoComando(), uint16_t(7));
        // The next read starts in step again.
        l.srv.escrever(hex("41 09 00 03 00  00"));
        QTRY_COMPARE(aceitos.size(), 2);
    }

    void recusaSemTexto()
    {
        Ligacao l;
        QSignalSpy recusados(&l.cmd, &comandos::comandoRecusado);
        QSignalSpy popups(l.cliente, &tcpClient::novoEvento);
        QVERIFY(l.conectar());
        l.srv.escrever(hex("4E 02 00 01 00  01 01 02 00 61 62"));
        QTRY_COMPARE(popups.size(), 1);
        QCOMPARE(recusados.size(), 0);
        QCOMPARE(popups.at(0).at(1).toList().at(1).toString(),
                 QStringLiteral("Ocorreu uma resposta inesperada do servidor ao executar o comando: <br>Comando de bloqueio"));
    }

    void conexaoCaiNoMeioDoQuadro_data()
    {
        QTest::addColumn<QByteArray>("parte");
        QTest::newRow("no cabeçalho") << hex("4E 02");
        QTest::newRow("no texto da recusa") << hex("4E 02 00 01 00  01 00 0A 00 61 62 63");
        QTest::newRow("no bloco de um evento") << hex("45 05 00 01 00  38 00 04 00 01");
        QTest::newRow("código sem decodificador") << hex("41 23 00 01 00  03 00 10 00 01");
    }

    void conexaoCaiNoMeioDoQuadro()
    {
        QFETCH(QByteArray, parte);
        Ligacao l;
        QSignalSpy recusados(&l.cmd, &comandos::comandoRecusado);
        QVERIFY(l.conectar());
        l.srv.fecharEm(50);
        l.srv.escrever(parte);
        QTRY_COMPARE(l.cliente->state(), QAbstractSocket::UnconnectedState);
        QTest::qWait(50);
        QCOMPARE(recusados.size(), 0);
        QCOMPARE(l.cliente->bytesAvailable(), qint64(0));
    }

    void recusaDeLoginNaConexaoTemporaria()
    {
        ModalBoxes caixas;
        Ligacao l(tcpClient::Temporaria);
        QSignalSpy recusados(&l.cmd, &comandos::loginRecusado);
        QVERIFY(l.conectar());
        l.srv.escrever(hex("4E 01 00 00 00  01 00 03 00 61 62 63"));
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().titulo, QString::fromUtf8("Conexão"));
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Não foi possí\u00advel fazer a conexão. Tente novamente."));
        QCOMPARE(recusados.size(), 0);
    }

    void autenticacaoNoProxy()
    {
        cliConf conf;
        tcpClient c(nullptr, &conf, nullptr, tcpClient::Principal);
        QAuthenticator a;
        a.setUser(QStringLiteral("anterior"));
        c.onProxyAuthenticationRequired(QNetworkProxy(), &a);
        QCOMPARE(a.user(), QStringLiteral("anterior"));
        conf.setProxyUsuario(QStringLiteral("proxyuser"));
        conf.setProxySenha(QStringLiteral("pw"));
        conf.setProxyHost(QStringLiteral("proxy.exemplo"));
        // Another host than the configured one gets nothing.
        c.onProxyAuthenticationRequired(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("outro.exemplo"), 3128),
                                        &a);
        QCOMPARE(a.user(), QStringLiteral("anterior"));
        c.onProxyAuthenticationRequired(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("PROXY.exemplo"), 3128),
                                        &a);
        QCOMPARE(a.user(), QStringLiteral("proxyuser"));
        QCOMPARE(a.password(), QStringLiteral("pw"));
    }

    void cadeiaDeLoginLigadaNaPrincipal()
    {
        Ligacao l;
        QSignalSpy grade(l.cliente, &tcpClient::disableUpdateGrid);
        QVERIFY(l.conectar());
        QObject dono;
        emit l.cmd.logado(&dono);
        QVERIFY(l.srv.esperarBytes(9));
        QCOMPARE(paraHex(l.srv.recebido.left(9)), paraHex(hex("43 70 01 00 00 01 00 00 00")));
        QCOMPARE(grade.size(), 1);
        QCOMPARE(l.conf.getComando(0).solicitante, &dono);

        // The event connection does not run the chain.
        Ligacao e(tcpClient::Eventos);
        QVERIFY(e.conectar());
        emit e.cmd.logado(&dono);
        QCOMPARE(e.srv.colher(50), QByteArray());
    }
};

QTEST_MAIN(tst_linkconexao)
#include "tst_linkconexao.moc"
