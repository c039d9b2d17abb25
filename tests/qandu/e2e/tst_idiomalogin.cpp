// The main window against the test service, offscreen: a language kept by the service
// for the login and refused by the operator, the logoff asked for by a new proxy, and the
// exit of a logged-in operator.
#include <QtTest>
#include <QCheckBox>
#include <QLineEdit>
#include <QSettings>
#include <QTimer>

#include <memory>

#include "state/cliconf.h"
#include "core/regiaoidioma.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "saida.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nh4-idioma");

// Logged in through the login dialog, the password typed by the operator.
struct Sessao
{
    explicit Sessao(quint16 idioma)
    {
        servico.setVeiculos(3);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        servico.setConfiguracaoUsuario(idioma, QStringLiteral("0"));
        servico.iniciar();
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        s.clear();
        s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s.setValue(QStringLiteral("janConfig/porta"), servico.porta());
        s.setValue(QStringLiteral("janLogin/login"), LOGIN);
        s.setValue(QStringLiteral("janLogin/usuario"), QStringLiteral("Operador"));
        s.sync();
        caixas.aoAbrir([](QDialog* d) {
            auto* login = qobject_cast<frmLogin*>(d);
            QVERIFY(login);
            QTest::keyClicks(login->getCampoSenha(), SENHA);
            QTimer::singleShot(0, login, [login] { QTest::keyClick(login->getCampoSenha(), Qt::Key_Return); });
        });
    }

    void logar()
    {
        w = std::make_unique<frmMain>(&conf, qApp, nullptr, Qt::WindowFlags());
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
    }

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
};

} // namespace

class tst_idiomalogin : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        RegiaoIdioma::instance()->setIdioma(Idioma(1, QString(), QString()));
        RegiaoIdioma::instance()->setTimeZone(QString());
    }

    // English kept for the login, "&Não" (not now): nothing goes back to the service, which
    // keeps it for the next login; the system language is still the saved one.
    void idiomaRecusado()
    {
        Sessao s(3);
        s.caixas.responder(QStringLiteral("&Não"));
        s.logar();
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(s.caixas.pendentes(), 0, 10000);
        bool perguntado = false;
        for (const ModalBoxes::Caixa& c : s.caixas.caixas())
            perguntado |= c.texto.startsWith(QStringLiteral("Identificamos que seu usuário já possui uma configuração "
                                                            "de idioma,"));
        QVERIFY(perguntado);
        QVERIFY(s.conf.getIdioma().isEmpty());

        // A logged-in exit: the logout record, then the settings.
        s.w->getCaixasColunas().at(7)->setChecked(false);
        sairDaJanela(s.w.get(), s.caixas);
        QVERIFY(s.servico.esperarQuadro('C', 271, 10000));
        // The same connection would have carried a 423 before the logout record.
        QVERIFY(s.servico.quadros('C', 423).isEmpty());
        QVERIFY(!s.servico.configuracaoGuardada(LOGIN));
        QSettings st(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        QVERIFY(st.contains(QStringLiteral("dockColunas/col45")));
        QVERIFY(st.contains(QStringLiteral("dockColunas/colpos45")));
        QVERIFY(!st.value(QStringLiteral("dockColunas/col7")).toBool());
        QVERIFY(st.contains(QStringLiteral("janConfig/horasOcorrencias")));
        QCOMPARE(st.value(QStringLiteral("regiaoIdioma/idioma")).toString(), QString());
        QVERIFY(!st.childGroups().contains(QStringLiteral("featureToggles")));
    }

    // The system language kept for the login asks nothing; a new proxy accepted logs off:
    // the logout record goes out, the settings are saved, the window is logged off.
    void proxyAlteradoLogado()
    {
        Sessao s(1);
        s.logar();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(s.caixas.quantidade(), 1);   // the login dialog only
        s.servico.limparQuadros();
        s.caixas.responder(QStringLiteral("&Sim"));
        s.w->slotProxyAlterado();
        QCOMPARE(s.caixas.ultima().texto,
                 QStringLiteral("Para aplicar as novas configurações de proxy é necessário realizar um novo "
                                "login.\r\nDeseja fazer logoff agora?"));
        QCOMPARE(s.w->getEstadoLogin(), int(frmMain::Deslogado));
        QVERIFY(s.servico.esperarQuadro('C', 271, 10000));
        QSettings st(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        QVERIFY(st.contains(QStringLiteral("dockColunas/col0")));
    }
};

QTEST_MAIN(tst_idiomalogin)
#include "tst_idiomalogin.moc"
