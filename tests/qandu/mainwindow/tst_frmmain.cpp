// The main window built offscreen with its login dialog answered: construction,
// saved settings, connection failures, keep-alive, chat action and the globe
// viewer's link file.
#include <QtTest>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSettings>
#include <QRegularExpression>
#include <QTime>

#include <memory>

#include "portafechada.h"
#include "admin/frmconfig.h"
#include "state/cliconf.h"
#include "link/tcpclient.h"
#include "mainwindow/frmchatlogin.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "map/miniservidor.h"
#include "map/smapa.h"
#include "janela_apoio.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings tempSettings;

namespace {

QStringList avisosConnect;
void capturarAvisos(QtMsgType tipo, const QMessageLogContext&, const QString& msg)
{
    if (msg.contains(QLatin1String("QObject::connect")))
        avisosConnect.append(msg);
    if (tipo == QtFatalMsg)
        abort();
}

QAction* acao(const frmMain& w, const char* nome)
{
    return w.findChild<QAction*>(QString::fromLatin1(nome));
}

const QString RECUSADA =
    QStringLiteral("Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.");
const QString ENCERRADA = QStringLiteral("Conexão encerrada pelo servidor.");
const QString NAO_ENCONTRADO = QStringLiteral("Servidor não encontrado. Por favor verifique o servidor e a porta.");

} // namespace

class tst_frmmain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qInstallMessageHandler(capturarAvisos);
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        s.clear();
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(nullptr);
        QVERIFY2(avisosConnect.isEmpty(), qPrintable(avisosConnect.join('\n')));
    }

    void construcao()
    {
        Janela j;
        frmMain& w = *j.w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Ferromade - 4.31.1"));
        QVERIFY(!w.falhouBd());
        QVERIFY(j.conf.getBd());
        QCOMPARE(int(j.conf.getCompilacaoDefault()), 1);
        QCOMPARE(j.conf.getVersaoQt(), QStringLiteral("5.15.2"));
        QVERIFY(j.conf.getOsInfo().startsWith(QLatin1String("{\"os_info\":\"")));
        QVERIFY(w.isVisible());
        QVERIFY(w.isMaximized());
        // The login dialog ran once, inside the constructor, and was cancelled.
        QCOMPARE(j.vistos, QStringList{QStringLiteral("Login")});
        QCOMPARE(w.getEstadoLogin(), int(frmMain::Deslogado));
        QCOMPARE(w.getTcpPrincipal()->state(), QAbstractSocket::UnconnectedState);
        QVERIFY(w.getIpLocal().isEmpty());
        QVERIFY(!w.getTimerKeepAlive()->isActive());
        QVERIFY(!w.getServidorKml());

        QVERIFY(!w.getMapa()->isEnabled());
        for (const char* nome : {"acaoNovaJanelaMapa", "acaoGoogleEarth", "acaoVinculoMotoristasGrupo", "acaoLogins",
                                 "acaoAlterarSenha"}) {
            QVERIFY2(acao(w, nome), nome);
            QVERIFY2(!acao(w, nome)->isEnabled(), nome);
        }
        QVERIFY(!w.getActionChat()->isVisible());
        // The start-up's enabling leaves the entry hidden until the service authorises the chat.
        w.habilitarChat(true);
        QVERIFY(!w.getActionChat()->isVisible());
        w.habilitaChat(true);
        QVERIFY(w.getActionChat()->isEnabled());
        QVERIFY(w.getActionChat()->isVisible());

        // The monitor table: 46 headed columns, one filter edit per column.
        QCOMPARE(w.findChild<QWidget*>(QStringLiteral("mapaMonitor")), static_cast<QWidget*>(w.getMapa()));
        QCOMPARE(w.getCamposFiltro().size(), 46);
    }

    // A restart builds a new window over the same client state, with a new cache.
    void reinicio()
    {
        ModalBoxes caixas;
        cliConf conf;
        auto w = std::make_unique<frmMain>(&conf, qApp, nullptr, Qt::WindowFlags());
        QVERIFY(!w->falhouBd());
        w.reset();
        w = std::make_unique<frmMain>(&conf, qApp, nullptr, Qt::WindowFlags());
        QVERIFY(!w->falhouBd());
        QVERIFY(conf.getBd());
    }

    void paginaChat_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("caminho");
        QTest::newRow("espanhol") << "es_AR" << "/qandu/spanish/";
        QTest::newRow("portugues") << "pt_BR" << "/qandu/brazil/";
        QTest::newRow("ingles") << "en_GB" << "/qandu/brazil/";
    }

    void paginaChat()
    {
        QFETCH(QString, locale);
        QFETCH(QString, caminho);
        const QLocale antes;
        QLocale::setDefault(QLocale(locale));
        {
            Janela j;
            QVERIFY2(j.w->getChatLogin()->getEndereco().endsWith(caminho),
                     qPrintable(j.w->getChatLogin()->getEndereco()));
            QVERIFY(j.w->getChatLogin()->getEndereco().startsWith(QLatin1String("https://")));
        }
        QLocale::setDefault(antes);
    }

    void leituraSettings()
    {
        {
            QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
            s.setValue(QStringLiteral("janLogin/size"), QSize(420, 230));
            s.setValue(QStringLiteral("janLogin/login"), QStringLiteral("operadora"));
            s.setValue(QStringLiteral("janLogin/usuario"), QStringLiteral("Cliente"));
            s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
            s.setValue(QStringLiteral("janConfig/porta"), 9123);
        }
        {
            Janela j;
            // As stored, as far as the dialog's fields let it shrink.
            QCOMPARE(j.w->getJanelaLogin()->size(), QSize(420, 230).expandedTo(j.w->getJanelaLogin()->minimumSizeHint()));
            QCOMPARE(j.w->getJanelaLogin()->getCampoLogin()->text(), QStringLiteral("operadora"));
            QCOMPARE(j.conf.getLogin(), QStringLiteral("operadora"));
            QCOMPARE(j.w->getJanelaLogin()->getCampoUsuario()->text(), QStringLiteral("Cliente"));
            QCOMPARE(j.conf.getUsuario(), QStringLiteral("Cliente"));
            QCOMPARE(j.conf.getServidor(), QStringLiteral("127.0.0.1"));
            QCOMPARE(int(j.conf.getPorta()), 9123);
        }
        QSettings(QStringLiteral("Vorlak"), QStringLiteral("qandu")).clear();
        Janela j;
        // The default, as far as the dialog's layout lets it shrink.
        QCOMPARE(j.w->getJanelaLogin()->size(), QSize(300, 200).expandedTo(j.w->getJanelaLogin()->minimumSizeHint()));
        QCOMPARE(j.conf.getLogin(), QStringLiteral("login"));
        QCOMPARE(j.conf.getUsuario(), QStringLiteral("usuario"));
        QCOMPARE(j.conf.getServidor(), cliConf::SERVIDOR_PADRAO);
        QCOMPARE(int(j.conf.getPorta()), QANDU_TESTE_PORTA_PADRAO);
        // Row colours of open occurrences and stale positions, and the stale limit.
        QCOMPARE(j.conf.getCorOcorrencia(), uint32_t(16777152));
        QCOMPARE(j.conf.getCorSemSinal(), uint32_t(11184895));
        QCOMPARE(j.conf.getTempoAnaliseSemSinal(), 30);
    }

    // One failure of each connection: its two panel lines, the box of the principal
    // connection, the failure value.
    void falhas_data()
    {
        QTest::addColumn<bool>("principal");
        QTest::addColumn<int>("erro");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<int>("caixas");
        QTest::addColumn<int>("motivo");
        const QString falha = negrito(QStringLiteral("Falha na conexão."));
        const QString falha2 = negrito(QStringLiteral("Falha na segunda conexão."));
        QTest::newRow("porta recusada") << true << int(QAbstractSocket::ConnectionRefusedError)
                                        << QStringList{negrito(RECUSADA), falha} << 1 << 4;
        QTest::newRow("fechada pelo servidor") << true << int(QAbstractSocket::RemoteHostClosedError)
                                               << QStringList{negrito(ENCERRADA), falha} << 1 << 1;
        QTest::newRow("servidor desconhecido") << true << int(QAbstractSocket::HostNotFoundError)
                                               << QStringList{negrito(NAO_ENCONTRADO), falha} << 1 << 2;
        QTest::newRow("eventos caiu") << false << int(QAbstractSocket::RemoteHostClosedError)
                                      << QStringList{negrito(ENCERRADA), falha2} << 0 << 16;
        QTest::newRow("eventos recusada") << false << int(QAbstractSocket::ConnectionRefusedError)
                                          << QStringList{negrito(RECUSADA), falha2} << 0 << 64;
        QTest::newRow("eventos sem servidor") << false << int(QAbstractSocket::HostNotFoundError)
                                              << QStringList{negrito(NAO_ENCONTRADO), falha2} << 0 << 32;
    }

    void falhas()
    {
        QFETCH(bool, principal);
        QFETCH(int, erro);
        QFETCH(QStringList, linhas);
        QFETCH(int, caixas);
        QFETCH(int, motivo);
        Janela j;
        frmMain& w = *j.w;
        const auto e = QAbstractSocket::SocketError(erro);
        principal ? w.loginErro(e) : w.loginErroRec(e);
        QCOMPARE(linhasPainel(w).mid(0, 2), linhas);
        QCOMPARE(j.caixas.quantidade(), caixas);
        if (caixas) {
            QCOMPARE(j.caixas.ultima().titulo, QStringLiteral("Falha na conexão"));
            QCOMPARE(j.caixas.ultima().texto, linhas.first().mid(3, linhas.first().size() - 7));
            QCOMPARE(j.caixas.ultima().icone, QMessageBox::Critical);
        }
        QCOMPARE(w.getMotivoDesconexao(), motivo);
        QCOMPARE(w.getEstadoLogin(), int(frmMain::Deslogado));
    }

    void falhaOutra()
    {
        Janela j;
        j.w->loginErro(QAbstractSocket::SocketTimeoutError);
        // In the operator's language, never the socket's own words.
        QCOMPARE(linhasPainel(*j.w).first(), negrito(QStringLiteral("O servidor não respondeu a tempo.")));
        QCOMPARE(j.w->getMotivoDesconexao(), 8);
    }

    // One box per span between accepted logins; values gather bit by bit.
    void falhasSeguidas()
    {
        Janela j;
        frmMain& w = *j.w;
        // Requests of the login chain that meet the closed connection have notices of their own.
        auto caixasLogin = [&j] {
            int n = 0;
            for (const ModalBoxes::Caixa& c : j.caixas.caixas())
                n += c.titulo != QStringLiteral("Comando não enviado");
            return n;
        };
        w.loginErro(QAbstractSocket::ConnectionRefusedError);
        w.loginErroRec(QAbstractSocket::ConnectionRefusedError);
        QCOMPARE(w.getMotivoDesconexao(), 68);
        QCOMPARE(caixasLogin(), 1);
        // The same kind again reads as that kind only.
        w.loginErro(QAbstractSocket::ConnectionRefusedError);
        QCOMPARE(w.getMotivoDesconexao(), 68);
        QCOMPARE(caixasLogin(), 1);
        QCOMPARE(linhasPainel(w).size(), 6);
        // An accepted login opens a new span with a box of its own.
        w.loginAceito(1, QString());
        QCOMPARE(w.getEstadoLogin(), int(frmMain::Logando));
        w.loginErro(QAbstractSocket::RemoteHostClosedError);
        QCOMPARE(caixasLogin(), 2);   // the span began again with the accepted login
        w.loginAceito(2, QString());
        w.loginErro(QAbstractSocket::HostNotFoundError);
        QCOMPARE(caixasLogin(), 3);
        QCOMPARE(w.getEstadoLogin(), int(frmMain::Deslogado));
        w.loginErro(QAbstractSocket::HostNotFoundError);
        QCOMPARE(caixasLogin(), 3);
        QCOMPARE(w.getMotivoDesconexao(), 4 | 64 | 1 | 2);
    }

    void segundaFalhaEncerraLogin()
    {
        const PortaFechada fechada;
        QVERIFY(fechada.porta() != 0);
        const quint16 portaFechada = fechada.porta();
        Janela j;
        frmMain& w = *j.w;
        j.conf.setServidor(QStringLiteral("127.0.0.1"));
        j.conf.setPorta(portaFechada);
        w.loginErro(QAbstractSocket::ConnectionRefusedError);
        QCOMPARE(j.caixas.quantidade(), 1);
        // A new attempt reports its own failure with a box, and ends; the refusal comes
        // from the event loop, the attempt does not wait for it.
        w.iniciarLogin(QDialog::Accepted);
        QTRY_COMPARE(w.getEstadoLogin(), int(frmMain::Deslogado));
        QCOMPARE(w.getMotivoDesconexao(), 4);
        QVERIFY(j.caixas.esperar(2));
        QCOMPARE(j.caixas.quantidade(), 2);
    }

    void linkGoogleEarth()
    {
        QList<QUrl> abertos;
        frmMain::setAbridorUrl([&abertos](const QUrl& u) {
            abertos << u;
            return true;
        });
        Janela j;
        frmMain& w = *j.w;
        QFile::remove(frmMain::caminhoLinkKml());
        // No feed server before a login: nothing written, nothing opened.
        w.chamarGoogleEarth();
        QVERIFY(!QFile::exists(frmMain::caminhoLinkKml()));
        QVERIFY(abertos.isEmpty());

        w.loginAceito(1, QString());
        QVERIFY(w.getServidorKml() && w.getServidorKml()->isListening());
        const QString caminhoFeed = w.getServidorKml()->getCaminho();
        QVERIFY(QRegularExpression(QStringLiteral("^/[0-9a-f]{32}/$")).match(caminhoFeed).hasMatch());
        w.getJanelaConfig()->setTempoUpdateGoogle(QTime(0, 1, 30));
        w.chamarGoogleEarth();
        QFile f(frmMain::caminhoLinkKml());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray esperado =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<kml xmlns=\"http://earth.google.com/kml/2.2\">\n"
            "<NetworkLink>\n"
            "<name>Posi\xc3\xa7\xc3\xa3o dos ve\xc3\xad\xc2\xad" "culos</name>\n"
            "<refreshVisibility>0</refreshVisibility>\n"
            "<flyToView>0</flyToView>\n"
            "<Link>\n"
            "<href>http://127.0.0.1:"
            + QByteArray::number(w.getServidorKml()->getPorta()) + caminhoFeed.toLatin1()
            + "</href>\n"
              "<refreshMode>onInterval</refreshMode>\n"
              "<refreshInterval>90</refreshInterval>\n"
              "<viewRefreshMode>never</viewRefreshMode>\n"
              "</Link>\n"
              "</NetworkLink>\n"
              "</kml>\n";
        QCOMPARE(f.readAll(), esperado);
        f.close();
        QCOMPARE(abertos.size(), 1);
        QVERIFY(abertos.first().isLocalFile());
        QCOMPARE(abertos.first().toLocalFile(), QFileInfo(frmMain::caminhoLinkKml()).absoluteFilePath());
        // Owner only.
        QCOMPARE(QFile::permissions(frmMain::caminhoLinkKml()) & (QFile::ReadOther | QFile::ReadGroup),
                 QFile::Permissions());

        // A new accepted login gives a new path; zero seconds is zero.
        w.loginAceito(2, QString());
        QVERIFY(w.getServidorKml()->getCaminho() != caminhoFeed);
        w.getJanelaConfig()->setTempoUpdateGoogle(QTime(0, 0, 0));
        w.chamarGoogleEarth();
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray segundo = f.readAll();
        QVERIFY(segundo.contains("<refreshInterval>0</refreshInterval>\n"));
        QVERIFY(segundo.contains(w.getServidorKml()->getCaminho().toLatin1()));
        QCOMPARE(abertos.size(), 2);
        frmMain::setAbridorUrl(nullptr);
    }

    void keepAliveDeslogado()
    {
        Janela j;
        QCheckBox* caixa = j.w->getJanelaConfig()->getCaixaKeepAlive();
        QVERIFY(caixa->isChecked());   // always on after reading the settings
        caixa->setChecked(false);
        caixa->setChecked(true);
        QVERIFY(!j.w->getTimerKeepAlive()->isActive());
    }

    void chatModoConfiguracao_data()
    {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("visivel");
        QTest::newRow("modo configuracao") << true << false;
        QTest::newRow("normal") << false << true;
    }

    void chatModoConfiguracao()
    {
        QFETCH(bool, admin);
        QFETCH(bool, visivel);
        Janela j;
        j.conf.setLoginAdministrador(admin);
        j.w->habilitaChat(true);
        QCOMPARE(j.w->getActionChat()->isVisible(), visivel);
        QCOMPARE(j.w->getActionChat()->isEnabled(), visivel);
    }
};

QTEST_MAIN(tst_frmmain)
#include "tst_frmmain.moc"
