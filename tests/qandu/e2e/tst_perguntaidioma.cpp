// The main window against the test service, offscreen: the question about the language
// the service keeps for the login is asked once the principal's receive pass has ended,
// so the link keeps reading while it is open and shows no request waiting.
#include <QtTest>
#include <QElapsedTimer>
#include <QSettings>
#include <QTimer>

#include <functional>
#include <memory>

#include "state/cliconf.h"
#include "core/regiaoidioma.h"
#include "link/supervisaoenlace.h"
#include "link/tcpclient.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/indicadorenlace.h"
#include "modalboxes.h"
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

        // "&Não" sends the system language back to the service.
        QVERIFY(servico.esperarQuadro('C', 423, 60000));
        QCOMPARE(caixas.quantidade(), 2);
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
};

QTEST_MAIN(tst_perguntaidioma)
#include "tst_perguntaidioma.moc"
