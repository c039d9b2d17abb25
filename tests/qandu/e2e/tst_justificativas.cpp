// Justification register against the test service through the main window.
#include <QtTest>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <memory>

#include "cadastrosadmin.h"
#include "state/cliconf.h"
#include "drivingtime/frmcadjustificativapopup.h"
#include "drivingtime/frmcadjustificativatempodirecao.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {
const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-justif");
}

class tst_justificativas : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    FrmCadJustificativaTempoDirecao* cadastro = nullptr;
    QListWidget* lista = nullptr;
    QAction* acao = nullptr;

    QStringList nomesServico()
    {
        QStringList r;
        for (const testservice::ItemCadastro& j : servico.cadastrosAdmin().justificativas)
            r << j.nome;
        return r;
    }
    QStringList nomesLista() const
    {
        QStringList r;
        for (int i = 0; i < lista->count(); ++i)
            r << lista->item(i)->text();
        return r;
    }
    QStringList nomesCache()
    {
        QStringList r;
        for (const stJustificativa& j : conf.getJustificativas())
            r << j.descricao;
        return r;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        servico.setVeiculos(4);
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
        caixas.aoAbrir([](QDialog* d) {
            auto* login = qobject_cast<frmLogin*>(d);
            if (!login)
                return;
            QTest::keyClicks(login->getCampoSenha(), SENHA);
            QTimer::singleShot(0, login, [login] { QTest::keyClick(login->getCampoSenha(), Qt::Key_Return); });
        });
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        QSignalSpy fimLogin(w->getComandos(), &comandos::grupoMotoristaOk);
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!fimLogin.isEmpty(), 20000);
        cadastro = w->findChild<FrmCadJustificativaTempoDirecao*>();
        QVERIFY(cadastro);
        lista = cadastro->findChild<QListWidget*>(QStringLiteral("lstJornada"));
        QVERIFY(lista);
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == QStringLiteral("Justificativas"))
                acao = a;
        QVERIFY(acao);
    }

    void cleanupTestCase()
    {
        w->close();
        w.reset();
    }

    void init()
    {
        caixas.limpar();
        servico.limparQuadros();
    }

    // Another requester's list answer fills the cache but neither fills nor shows the register.
    void respostaDeOutroNaoMostra()
    {
        QObject outro;
        QSignalSpy resposta(w->getComandos(), &comandos::getJustificativaTempoDirecaoOk);
        w->getTcpPrincipal()->carregarJustificativas(&outro);
        QTRY_VERIFY_WITH_TIMEOUT(!resposta.isEmpty(), 10000);
        QCOMPARE(nomesCache(), nomesServico());
        QVERIFY(!cadastro->isVisible());
        QCOMPARE(lista->count(), 0);
    }

    void abrirMostraALista()
    {
        QSignalSpy resposta(w->getComandos(), &comandos::getJustificativaTempoDirecaoOk);
        acao->trigger();
        QVERIFY(servico.esperarQuadro('C', 425, 10000));
        QTRY_VERIFY_WITH_TIMEOUT(cadastro->isVisible(), 10000);
        QStringList esperados = nomesServico();
        QStringList vistos = nomesLista();
        esperados.sort();
        vistos.sort();
        QCOMPARE(vistos, esperados);
    }

    // An addition sends 426 with id 0 and the name, then 425; the cache then holds the answer's rows.
    void adicionar()
    {
        const int antes = lista->count();
        caixas.aoAbrir([](QDialog* d) {
            auto* nome = d->findChild<QLineEdit*>(QStringLiteral("ledtNome"));
            if (nome)
                QTest::keyClicks(nome, QStringLiteral("Ferias Coletivas"));
            QTimer::singleShot(0, d, [d] { d->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click(); });
        });
        QMetaObject::invokeMethod(cadastro, "on_btnAdicionar_clicked");
        QVERIFY(servico.esperarQuadro('C', 425, 10000));
        const QList<testservice::Quadro> q426 = servico.quadros('C', 426);
        QCOMPARE(q426.size(), 1);
        QCOMPARE(q426.first().bruto.left(3), QByteArray::fromHex("43AA01"));
        QCOMPARE(q426.first().bruto.mid(5), QByteArray::fromHex("0200040000000000011000") + "Ferias Coletivas");
        QVERIFY(servico.quadros('C', 425).first().sequencia > q426.first().sequencia);
        QTRY_COMPARE_WITH_TIMEOUT(lista->count(), antes + 1, 10000);
        QVERIFY(nomesLista().contains(QStringLiteral("Ferias Coletivas")));
        QCOMPARE(nomesCache(), nomesServico());
    }

    // Names the dialog refuses at Save: the dialog stays open and nothing is sent.
    void nomesRecusados_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("texto");
        QTest::newRow("espaco ao fim") << "Chuva " << "Nome inválido";
        QTest::newRow("vazio") << "" << "Nome da justificativa não pode ser vazio";
        QTest::newRow("repetido") << "Ferias Coletivas" << "Nome da justificativa já utilizado";
    }

    void nomesRecusados()
    {
        QFETCH(QString, nome);
        QFETCH(QString, texto);
        QString visto;
        bool abertoDepois = false;
        caixas.aoAbrir([&](QDialog* d) {
            QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("ledtNome")), nome);
            QTimer::singleShot(0, d, [&, d] {
                d->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
                abertoDepois = d->isVisible();
                d->reject();
            });
        });
        QMetaObject::invokeMethod(cadastro, "on_btnAdicionar_clicked");
        QVERIFY(abertoDepois);
        QVERIFY(caixas.quantidade() >= 1);
        visto = caixas.ultima().texto;
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Justificativa"));
        QCOMPARE(visto, texto);
        QCOMPARE(servico.quadros('C', 426).size(), 0);
    }

    // The validator refuses what no continuation could make valid.
    void digitacao_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::newRow("sublinhado") << "Dia_Santo" << "Dia_Santo";
        QTest::newRow("espaco duplo") << "A  B" << "A B";
        QTest::newRow("espaco inicial") << " A" << "A";
        QTest::newRow("hifen") << "A-B" << "AB";
        QTest::newRow("acento") << "Férias" << "Frias";
        QTest::newRow("81 caracteres") << QString(81, QLatin1Char('a')) << QString(80, QLatin1Char('a'));
    }

    void digitacao()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        frmCadJustificativaPopUp dialogo(nullptr);
        auto* campo = dialogo.findChild<QLineEdit*>(QStringLiteral("ledtNome"));
        // One key press per character, accented ones included.
        for (const QChar c : digitado) {
            QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(campo, &tecla);
        }
        QCOMPARE(dialogo.getNome(), fica);
    }
};

QTEST_MAIN(tst_justificativas)
#include "tst_justificativas.moc"
