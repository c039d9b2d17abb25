// Driver groups linked to driving-time rules against the test service.
#include <QtTest>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>

#include <memory>

#include "state/cliconf.h"
#include "drivers/frmregrasxmotgrupo.h"
#include <QComboBox>
#include <QListWidget>
#include "link/comandos.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "cadastrosadmin.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {
const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-vinculo");
}

class tst_regrasgrupos : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    frmRegrasXMotGrupo* janela = nullptr;
    QAction* acao = nullptr;

    int pedidos(int codigo) const { return servico.quadros('C', codigo).size(); }

    static QStringList textos(const QListWidget* l)
    {
        QStringList t;
        for (int i = 0; i < l->count(); ++i)
            t << l->item(i)->text();
        t.sort();
        return t;
    }

    // An answer of that ticket reached the spy.
    static bool respondido(const QSignalSpy& spy, quint16 ticket)
    {
        for (const QList<QVariant>& a : spy)
            if (a.value(0).value<uint16_t>() == ticket)
                return true;
        return false;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        servico.setVeiculos(40);   // several customers, each with its driver groups
        servico.setSemente(9);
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
        janela = w->findChild<frmRegrasXMotGrupo*>();
        QVERIFY(janela);
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == QStringLiteral("&Vinculo de Regras a Grupos"))
                acao = a;
        QVERIFY(acao);
    }

    void cleanupTestCase()
    {
        w->close();
        w.reset();
    }

    // The rules lead to one 443 and one 444 for "Todos", which list the live driver groups;
    // two linked groups send two 445, each confirmation reloads both lists, and the target
    // rule's list then holds the two groups.
    void vincularDoisGrupos()
    {
        servico.limparQuadros();
        acao->trigger();
        QVERIFY(servico.esperarQuadro('C', 442, 10000));
        QVERIFY(servico.esperarQuadro('C', 443, 10000));
        QVERIFY(servico.esperarQuadro('C', 444, 10000));
        QCOMPARE(servico.quadros('C', 443).first().bloco.lerU32(0), 0xFFFFFFFFu);
        QCOMPARE(servico.quadros('C', 444).first().bloco.lerU32(0), 0xFFFFFFFFu);
        auto* esquerda = janela->findChild<QComboBox*>(QStringLiteral("cbRegras"));
        auto* direita = janela->findChild<QComboBox*>(QStringLiteral("cbRegrasTo"));
        auto* grupos = janela->findChild<QListWidget*>(QStringLiteral("tbwGruposRegra1"));
        auto* daRegra = janela->findChild<QListWidget*>(QStringLiteral("tbwGruposRegra2"));
        auto* adicionar = janela->findChild<QPushButton*>(QStringLiteral("btnVincularAdicionando"));
        auto* substituir = janela->findChild<QPushButton*>(QStringLiteral("btnVincularSubstituindo"));
        QTRY_VERIFY_WITH_TIMEOUT(direita->count() > 2, 10000);
        QCOMPARE(esquerda->itemText(0), QStringLiteral("Todos"));
        QVERIFY(!adicionar->isEnabled());
        QVERIFY(!substituir->isEnabled());
        QSignalSpy direitaOk(w->getComandos(), &comandos::carregarGrupoVeiculosRegra2Ok);
        direita->setCurrentIndex(2);
        // Linking the left list's groups waits for that list's answer.
        QTRY_VERIFY_WITH_TIMEOUT(adicionar->isEnabled(), 10000);
        QVERIFY(!substituir->isEnabled());
        const int32_t alvo = direita->currentData().toInt();
        QStringList vivos;
        for (const testservice::GrupoMotoristaCadastro& g : servico.cadastrosAdmin().gruposMotoristas)
            if (!g.mogrexcluido)
                vivos << g.mogrnome;
        vivos.sort();
        QVERIFY(vivos.size() >= 2);
        QTRY_COMPARE_WITH_TIMEOUT(textos(grupos), vivos, 10000);
        // The right side's own reload has gone out before the count starts; no group is on the
        // target rule yet.
        QTRY_COMPARE_WITH_TIMEOUT(pedidos(444), 2, 10000);
        const quint16 ultimo444 = servico.quadros('C', 444).last().ticket;
        QTRY_VERIFY_WITH_TIMEOUT(respondido(direitaOk, ultimo444), 10000);
        QCOMPARE(daRegra->count(), 0);
        grupos->item(0)->setSelected(true);
        grupos->item(1)->setSelected(true);
        const QSet<int> escolhidos{grupos->item(0)->data(Qt::UserRole).toInt(),
                                   grupos->item(1)->data(Qt::UserRole).toInt()};
        QSignalSpy acks(w->getComandos(), &comandos::insertGrupoRegraOk);
        servico.limparQuadros();
        adicionar->click();
        QTRY_COMPARE_WITH_TIMEOUT(pedidos(445), 2, 10000);
        QSet<int> enviados;
        for (const testservice::Quadro& q : servico.quadros('C', 445)) {
            QCOMPARE(int(q.bloco.lerU32(0)), alvo);
            enviados << int(q.bloco.lerU32(1));
        }
        QCOMPARE(enviados, escolhidos);
        QTRY_COMPARE_WITH_TIMEOUT(acks.size(), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(pedidos(443), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(pedidos(444), 2, 10000);
        QCOMPARE(servico.quadros('C', 444).last().bloco.lerU32(0), quint32(alvo));
        QStringList vinculados{grupos->item(0)->text(), grupos->item(1)->text()};
        vinculados.sort();
        QTRY_COMPARE_WITH_TIMEOUT(textos(daRegra), vinculados, 10000);
        janela->close();
    }
};

QTEST_MAIN(tst_regrasgrupos)
#include "tst_regrasgrupos.moc"
