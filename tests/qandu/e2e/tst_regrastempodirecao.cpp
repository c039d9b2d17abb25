// Driving-time rules against the test service through the main window: the list, the
// fixed rules, deletion and the managing-company refusal.
#include <QtTest>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>

#include <memory>

#include "state/cliconf.h"
#include "drivingtime/frmcadgrupotdparametros.h"
#include "link/comandos.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {
const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-regras");
}

class tst_regrastempodirecao : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    frmCadGrupoTDParametros* lista = nullptr;
    QTableWidget* tabela = nullptr;
    QAction* acao = nullptr;

    int pedidos(int codigo) const { return servico.quadros('C', codigo).size(); }

    QStringList nomes() const
    {
        QStringList r;
        for (int i = 0; i < tabela->rowCount(); ++i)
            r << tabela->item(i, 0)->text();
        return r;
    }

    QPushButton* botao(const char* nome) const { return lista->findChild<QPushButton*>(QLatin1String(nome)); }

    // Opens the list and waits for its rules.
    void abrir()
    {
        QSignalSpy regras(w->getComandos(), &comandos::getRegrasTempoDirecaoOk);
        acao->trigger();
        QVERIFY(servico.esperarQuadro('C', 420, 10000));
        QTRY_VERIFY_WITH_TIMEOUT(!regras.isEmpty(), 10000);
        QVERIFY(lista->isVisible());
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        servico.setVeiculos(4);
        servico.setSemente(5);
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
        lista = w->findChild<frmCadGrupoTDParametros*>();
        QVERIFY(lista);
        tabela = lista->findChild<QTableWidget*>(QStringLiteral("twRegras"));
        QVERIFY(tabela);
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == QStringLiteral("&Regras"))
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

    // A customer login asks for the list; the fixed rules can only be consulted.
    void listaDoCliente()
    {
        abrir();
        const QList<testservice::Quadro> q = servico.quadros('C', 420);
        QCOMPARE(q.size(), 1);
        QCOMPARE(q.first().bruto.left(3), QByteArray::fromHex("43A401"));
        QCOMPARE(q.first().bruto.mid(5), QByteArray::fromHex("01000000"));
        QCOMPARE(nomes(), (QStringList{QStringLiteral("Padrão"), QStringLiteral("Longa distância"),
                                       QStringLiteral("Urbana"), QStringLiteral("Noturna"),
                                       QStringLiteral("Rodízio")}));
        QCOMPARE(lista->findChild<QLineEdit*>(QStringLiteral("lndRegraAtiva"))->text(), QStringLiteral("Padrão"));
        caixas.responder(QStringLiteral("&Não"));
        for (int linha : {0, 1}) {
            tabela->setCurrentCell(linha, 0);
            QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {},
                              tabela->visualItemRect(tabela->item(linha, 0)).center());
            QCOMPARE(botao("btnEditar")->text(), QStringLiteral("Consultar"));
            QVERIFY(!botao("btnExcluir")->isEnabled());
        }
        // Pressing a rule that is not the active one asks first; "Não" sends nothing.
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Alterar regra"));
        QCOMPARE(pedidos(465), 0);
        QCOMPARE(lista->findChild<QLineEdit*>(QStringLiteral("lndRegraAtiva"))->text(), QStringLiteral("Padrão"));
        lista->close();
    }

    void padraoNaoSaiNemAtiva()
    {
        abrir();
        tabela->setCurrentCell(0, 0);
        QMetaObject::invokeMethod(lista, "on_btnExcluir_clicked");
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Acesso Negado"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("A regra 'Padrão' não pode ser removida."));
        QCOMPARE(pedidos(418), 0);
        lista->close();
    }

    // Deleting rule 5 sends one 418 with action 3; the list is asked again only after its ack.
    void excluirRegra()
    {
        abrir();
        const int linha = nomes().indexOf(QStringLiteral("Noturna"));
        QVERIFY(linha >= 2);
        tabela->setCurrentCell(linha, 0);
        QSignalSpy ack(w->getComandos(), &comandos::inserirAtualizarRegraTempoDirecaoOK);
        QSignalSpy regras(w->getComandos(), &comandos::getRegrasTempoDirecaoOk);
        const int antes420 = pedidos(420);
        caixas.responder(QStringLiteral("&Sim"));
        QMetaObject::invokeMethod(lista, "on_btnExcluir_clicked");
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Remover regra"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Esta jornada possui motoristas vinculados que serão migrados "
                                                       "para o DEFAULT (Lei 13.103). Tem certeza que deseja "
                                                       "excluir esta jornada?"));
        QVERIFY(servico.esperarQuadro('C', 418, 10000));
        const QList<testservice::Quadro> q = servico.quadros('C', 418);
        QCOMPARE(q.size(), 1);
        QCOMPARE(q.first().bloco.quantidade(), 19);
        QCOMPARE(int(q.first().bloco.lerU8(0)), 3);
        QCOMPARE(q.first().bloco.lerU32(1), 5u);
        QTRY_VERIFY_WITH_TIMEOUT(!ack.isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!regras.isEmpty(), 10000);
        const QList<testservice::Quadro> depois = servico.quadros('C', 420);
        QCOMPARE(depois.size(), antes420 + 1);
        QVERIFY(depois.last().sequencia > q.first().sequencia);
        QTRY_VERIFY(!nomes().contains(QStringLiteral("Noturna")));
        QCOMPARE(nomes().size(), 4);
        lista->close();
    }

    // A managing company's login gets a box and nothing is asked.
    void gerenciadora()
    {
        conf.setLoginGerenciadora(true);
        acao->trigger();
        conf.setLoginGerenciadora(false);
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Atenção!"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Função indisponível para Gerenciadoras"));
        QCOMPARE(pedidos(420), 0);
        QVERIFY(!lista->isVisible());
    }
};

QTEST_MAIN(tst_regrastempodirecao)
#include "tst_regrastempodirecao.moc"
