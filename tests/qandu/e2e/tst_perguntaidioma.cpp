// The main window against the test service, offscreen: the question about the language
// the service keeps for the login, and the boxes that answers raise in the windows (the
// service's notice at login, a refused command), open once the principal's receive pass
// has ended, so the link keeps reading while they are open and shows no request waiting.
#include <QtTest>
#include <QElapsedTimer>
#include <QSettings>
#include <QTimer>

#include <functional>
#include <memory>

#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/regiaoidioma.h"
#include "link/comandos.h"
#include "link/supervisaoenlace.h"
#include "link/tcpclient.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/indicadorenlace.h"
#include "modalboxes.h"
#include "operadorlogin.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nh4-pergunta");
// While the question is open and the login still under way, the link's clock runs this
// many times as fast: a request left unread for a little over a second is past the
// waiting threshold.
const qint64 VELOCIDADE = 4;
// Longest real time the question is held, whatever happens.
const qint64 SEGURAR_NO_MAXIMO_MS = 30000;

} // namespace

class tst_perguntaidioma : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        RegiaoIdioma::instance()->setIdioma(Idioma(1, QString(), QString()));
        RegiaoIdioma::instance()->setTimeZone(QString());
    }

    void perguntaDepoisDaRecepcao()
    {
        testservice::ServicoTeste servico;
        servico.setVeiculos(3);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        servico.setConfiguracaoUsuario(3, QStringLiteral("0"));   // English, no zone
        QVERIFY(servico.iniciar());
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        s.clear();
        s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s.setValue(QStringLiteral("janConfig/porta"), servico.porta());
        s.setValue(QStringLiteral("janLogin/login"), LOGIN);
        s.setValue(QStringLiteral("janLogin/usuario"), QStringLiteral("Operador"));
        s.sync();

        // The link's clock: real time, faster while the question is open over the login.
        QElapsedTimer real;
        real.start();
        qint64 ultimoReal = 0;
        qint64 naLigacao = 0;
        bool rapido = false;
        auto relogio = [&real, &ultimoReal, &naLigacao, &rapido] {
            const qint64 r = real.elapsed();
            naLigacao += (r - ultimoReal) * (rapido ? VELOCIDADE : 1);
            ultimoReal = r;
            return naLigacao;
        };

        cliConf conf;
        std::unique_ptr<frmMain> w;
        indicadorEnlace* indicador = nullptr;
        bool logadoComPergunta = false;
        bool aguardandoComPergunta = false;
        ModalBoxes caixas;
        caixas.aoAbrir([](QDialog* d) {
            auto* login = qobject_cast<frmLogin*>(d);
            QVERIFY(login);
            QTest::keyClicks(login->getCampoSenha(), SENHA);
            QTimer::singleShot(0, login, [login] { QTest::keyClick(login->getCampoSenha(), Qt::Key_Return); });
        });
        // Held while the login goes on behind it (the link's clock fast meanwhile), until
        // the login has ended or the indicator shows the principal waiting.
        qint64 abertaEm = -1;
        caixas.segurar([&] {
            if (abertaEm < 0)
                abertaEm = real.elapsed();
            relogio();
            logadoComPergunta |= w->getEstadoLogin() == int(frmMain::Logado);
            rapido = !logadoComPergunta;
            w->getTcpPrincipal()->verificarEnlace();
            aguardandoComPergunta |= indicador->estado(indicadorEnlace::Principal) == indicadorEnlace::Aguardando;
            if (!aguardandoComPergunta && !logadoComPergunta && real.elapsed() - abertaEm < SEGURAR_NO_MAXIMO_MS)
                return false;
            relogio();
            rapido = false;
            return true;
        });
        caixas.responder(QStringLiteral("&Não"));

        w = std::make_unique<frmMain>(&conf, qApp, nullptr, Qt::WindowFlags());
        indicador = w->findChild<indicadorEnlace*>(QStringLiteral("indicadorEnlace"));
        QVERIFY(indicador);
        QSignalSpy estados(indicador, &indicadorEnlace::estadoMudou);
        w->getTcpPrincipal()->setRelogioEnlace(relogio);
        w->getTcpEvento()->setRelogioEnlace(relogio);

        // The question answered "&Não" (not now): the service keeps the login's language.
        QTRY_VERIFY_WITH_TIMEOUT(caixas.quantidade() == 2 && caixas.pendentes() == 0, 60000);
        QVERIFY(caixas.ultima().texto.startsWith(
            QStringLiteral("Identificamos que seu usuário já possui uma configuração de idioma,")));
        QVERIFY(!aguardandoComPergunta);
        QVERIFY(logadoComPergunta);
        for (const QList<QVariant>& e : estados)
            QVERIFY(!(e.at(0).toInt() == indicadorEnlace::Principal && e.at(1).toInt() == indicadorEnlace::Aguardando));
        QVERIFY2(!w->getPainelMensagens().contains(QStringLiteral("pedido sem resposta")),
                 qPrintable(w->getPainelMensagens()));
        QVERIFY(conf.getIdioma().isEmpty());
        QCOMPARE(w->getEstadoLogin(), int(frmMain::Logado));
    }
    // A box raised by an answer's handler is held open; meanwhile the principal decodes
    // what follows it: the rest of the login behind the service's notice, the command's
    // acceptance behind a refusal.
    void caixaDepoisDaRecepcao_data()
    {
        QTest::addColumn<bool>("avisoNoLogin");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("aviso do serviço no login") << true << QStringLiteral("Aviso");
        QTest::newRow("comando recusado") << false << QStringLiteral("Comando recusado");
    }

    void caixaDepoisDaRecepcao()
    {
        QFETCH(bool, avisoNoLogin);
        QFETCH(QString, titulo);
        const QString aviso = QStringLiteral("Manutenção programada às 22h.");
        testservice::ServicoTeste servico;
        servico.setVeiculos(3);
        if (avisoNoLogin)
            servico.setMensagemLogin(aviso);
        // The first 'last' is refused, the one sent right behind it accepted.
        servico.enfileirarResposta(7, testservice::Resposta::nack(QStringLiteral("Sem comunicacao com o veiculo")));
        servico.enfileirarResposta(7, testservice::Resposta::ack());

        // The link's clock: real time, faster while the box is open and nothing behind it
        // has been decoded yet.
        QElapsedTimer real;
        real.start();
        qint64 ultimoReal = 0;
        qint64 naLigacao = 0;
        bool rapido = false;
        auto relogio = [&real, &ultimoReal, &naLigacao, &rapido] {
            const qint64 r = real.elapsed();
            naLigacao += (r - ultimoReal) * (rapido ? VELOCIDADE : 1);
            ultimoReal = r;
            return naLigacao;
        };

        cliConf conf;
        ModalBoxes caixas;
        std::unique_ptr<frmMain> w;
        indicadorEnlace* indicador = nullptr;
        QObject pedinte;
        bool aceito = false;
        bool seguidaNaCaixa = false;
        bool aguardandoNaCaixa = false;
        qint64 abertaEm = -1;
        // Held until what follows the box's answer was decoded or the indicator shows the
        // principal waiting.
        auto segurar = [&] {
            if (abertaEm < 0)
                abertaEm = real.elapsed();
            relogio();
            seguidaNaCaixa |= avisoNoLogin ? w->getEstadoLogin() == int(frmMain::Logado) : aceito;
            rapido = !seguidaNaCaixa;
            w->getTcpPrincipal()->verificarEnlace();
            aguardandoNaCaixa |= indicador->estado(indicadorEnlace::Principal) == indicadorEnlace::Aguardando;
            if (!aguardandoNaCaixa && !seguidaNaCaixa && real.elapsed() - abertaEm < SEGURAR_NO_MAXIMO_MS)
                return false;
            relogio();
            rapido = false;
            return true;
        };
        if (avisoNoLogin)
            caixas.segurar(segurar);
        w = operadorlogin::abrirJanela(servico, caixas, conf, LOGIN, SENHA);
        QVERIFY(w);
        indicador = w->findChild<indicadorEnlace*>(QStringLiteral("indicadorEnlace"));
        QVERIFY(indicador);
        QSignalSpy estados(indicador, &indicadorEnlace::estadoMudou);
        w->getTcpPrincipal()->setRelogioEnlace(relogio);
        w->getTcpEvento()->setRelogioEnlace(relogio);
        connect(w->getComandos(), &comandos::comandoAceito, &pedinte, [&](uint16_t codigo, uint16_t ticket) {
            aceito |= codigo == 7 && conf.getComando(ticket).solicitante == &pedinte;
        });

        if (!avisoNoLogin) {
            QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
            QTRY_COMPARE_WITH_TIMEOUT(filaCaixas::pendentes(), 0, 10000);
            caixas.limpar();
            estados.clear();
            caixas.segurar(segurar);
            const QList<dadosVeiculo> veiculos = conf.getVeiculos();
            QVERIFY(!veiculos.isEmpty());
            w->getTcpPrincipal()->last(&pedinte, veiculos.first().getVeioid());
            w->getTcpPrincipal()->last(&pedinte, veiculos.first().getVeioid());
        }

        QTRY_VERIFY_WITH_TIMEOUT(abertaEm >= 0 && filaCaixas::pendentes() == 0, 60000);
        // The box held is the first message box of the case (the login dialog is recorded too).
        auto titulos = [&caixas] {
            QStringList t;
            for (const ModalBoxes::Caixa& c : caixas.caixas())
                if (c.classe == QLatin1String("QMessageBox"))
                    t << c.titulo;
            return t;
        };
        QVERIFY(!titulos().isEmpty());
        QCOMPARE(titulos().first(), titulo);
        QVERIFY2(seguidaNaCaixa, "nothing behind the box was decoded while it was open");
        QVERIFY(!aguardandoNaCaixa);
        for (const QList<QVariant>& e : estados)
            QVERIFY(!(e.at(0).toInt() == indicadorEnlace::Principal && e.at(1).toInt() == indicadorEnlace::Aguardando));
        QVERIFY2(!w->getPainelMensagens().contains(QStringLiteral("pedido sem resposta")),
                 qPrintable(w->getPainelMensagens()));
        QCOMPARE(w->getEstadoLogin(), int(frmMain::Logado));
        if (avisoNoLogin) {
            // The notice, then the same text once more.
            QTRY_COMPARE_WITH_TIMEOUT(caixas.ultima().texto, aviso, 10000);
            QCOMPARE(caixas.ultima().titulo, QStringLiteral("Aviso"));
            QCOMPARE(titulos(), (QStringList{"Aviso", "Aviso"}));
        } else {
            QCOMPARE(titulos(), QStringList{titulo});
            QCOMPARE(caixas.ultima().texto, QStringLiteral("Sem comunicacao com o veiculo"));
        }
    }
};

QTEST_MAIN(tst_perguntaidioma)
#include "tst_perguntaidioma.moc"
