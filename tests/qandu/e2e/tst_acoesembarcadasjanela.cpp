// The generic embedded action register and the Qb900 action editor in the main window:
// the menu action opens the register, which lists the service's actions; its size is
// kept in the settings; the one editor exists from the start.
#include <QAction>
#include <QListWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "state/cliconf.h"
#include "link/comandos.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "onboard/frmcadacaoembarcada.h"
#include "onboard/frmcadacaoembarcadadetalheqb900.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-acoes");

} // namespace

class tst_acoesembarcadasjanela : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        servico.setVeiculos(6);
        servico.setSemente(7);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        QVERIFY(servico.iniciar());
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        s.clear();
        s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s.setValue(QStringLiteral("janConfig/porta"), servico.porta());
        s.setValue(QStringLiteral("janLogin/login"), LOGIN);
        s.setValue(QStringLiteral("janLogin/usuario"), QStringLiteral("Operador"));
        s.setValue(QStringLiteral("janCadAcaoEmbarcada/size"), QSize(520, 590));
        caixas.aoAbrir([](QDialog* d) {
            auto* login = qobject_cast<frmLogin*>(d);
            if (!login) {
                d->reject();
                return;
            }
            QTest::keyClicks(login->getCampoSenha(), SENHA);
            QTimer::singleShot(0, login, [login] { QTest::keyClick(login->getCampoSenha(), Qt::Key_Return); });
        });
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        QSignalSpy fimLogin(w->getComandos(), &comandos::grupoMotoristaOk);
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!fimLogin.isEmpty(), 20000);
    }

    void cleanupTestCase()
    {
        auto* cadastro = w->findChild<frmCadAcaoEmbarcada*>();
        QVERIFY(cadastro);
        cadastro->resize(540, 630);
        w->close();
        w.reset();
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        QCOMPARE(s.value(QStringLiteral("janCadAcaoEmbarcada/size")).toSize(), QSize(540, 630));
    }

    void menuAbreCadastro()
    {
        auto* cadastro = w->findChild<frmCadAcaoEmbarcada*>();
        QVERIFY(cadastro);
        QCOMPARE(cadastro->size(), QSize(520, 590));
        QAction* acao = nullptr;
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == QStringLiteral("&Ação Embarcada"))
                acao = a;
        QVERIFY(acao);
        QCOMPARE(acao->shortcut(), QKeySequence(QStringLiteral("Ctrl+3")));
        servico.limparQuadros();
        acao->trigger();
        QVERIFY(servico.esperarQuadro('C', 88, 10000));
        QTRY_VERIFY_WITH_TIMEOUT(cadastro->lstwAcaoEmbarcada->count() > 0, 10000);
        QVERIFY(cadastro->isVisible());
        cadastro->hide();
    }

    void editorUnico()
    {
        const QList<frmCadAcaoEmbarcadaDetalheQb900*> editores = w->findChildren<frmCadAcaoEmbarcadaDetalheQb900*>();
        QCOMPARE(editores.size(), 1);
        QVERIFY(editores.first()->getRetorno().isEmpty());
    }
};

QTEST_MAIN(tst_acoesembarcadasjanela)
#include "tst_acoesembarcadasjanela.moc"
