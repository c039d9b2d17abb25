// The Kx61, AVL and Wrp8 layout registers opened from the main window's menu, logged in
// against the test service with keypad vehicles: vehicle lists, list and detail answers,
// saves, embarks and the window sizes kept in the settings.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "state/cliconf.h"
#include "frotateclados.h"
#include "keypad/frmcadlayoutavl.h"
#include "keypad/frmcadlayoutteclado.h"
#include "keypad/frmcadtecladowrp8.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "teclados.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-teclados");

QPushButton* botao(QWidget* janela, const QString& texto)
{
    for (QPushButton* b : janela->findChildren<QPushButton*>())
        if (b->text() == texto)
            return b;
    return nullptr;
}

QStringList entradas(QComboBox* c)
{
    QStringList t;
    for (int i = 1; i < c->count(); ++i)
        t << c->itemText(i);
    return t;
}

} // namespace

class tst_layoutstecladoligados : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    QList<testservice::VeiculoFrota> equipados;

    testservice::CadastrosTeclado& cad() { return servico.teclados(); }

    void abrir(const QString& acao)
    {
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == acao) {
                a->trigger();
                return;
            }
        QFAIL(qPrintable(acao));
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        servico.setVeiculos(12);
        servico.setSemente(7);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        testservice::Frota f = servico.frota();
        QVERIFY(testservice::equiparTeclados(f));
        servico.setFrota(f);
        equipados = f.veiculos.mid(0, 6).toList();
        QVERIFY(servico.iniciar());
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        s.clear();
        s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s.setValue(QStringLiteral("janConfig/porta"), servico.porta());
        s.setValue(QStringLiteral("janLogin/login"), LOGIN);
        s.setValue(QStringLiteral("janLogin/usuario"), QStringLiteral("Operador"));
        s.setValue(QStringLiteral("janCadLayoutAvl/size"), QSize(640, 480));
        caixas.aoAbrir([](QDialog* d) {
            auto* login = qobject_cast<frmLogin*>(d);
            QVERIFY(login);
            QTest::keyClicks(login->getCampoSenha(), SENHA);
            QTimer::singleShot(0, login, [login] { QTest::keyClick(login->getCampoSenha(), Qt::Key_Return); });
        });
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        conf.setPermissaoVisualizacao(~uint64_t(0));
    }

    void cleanupTestCase() { w.reset(); }

    void init() { caixas.limpar(); }

    void kx61()
    {
        auto* j = w->findChild<frmCadLayoutTeclado*>();
        QVERIFY(j);
        abrir(QStringLiteral("&Layout de Teclado KX61"));
        QVERIFY(j->isVisible());
        QStringList placas{equipados.at(0).veiplaca, equipados.at(1).veiplaca};
        placas.sort();
        QCOMPARE(entradas(j->getVeiculos()), placas);
        QTRY_COMPARE(j->getLista()->count(), cad().kx61.size());
        const testservice::LayoutKx61 primeiro = cad().kx61.at(0);
        j->getLista()->setCurrentRow(0);
        QTRY_COMPARE(j->getNome()->text(), primeiro.latenome);
        QVERIFY(j->getEditor()->isEnabled());
        QCOMPARE(j->getMensagens().at(14)->text(), primeiro.textos.at(14));
        QCOMPARE(j->getPreconfiguradas().at(4)->text(), primeiro.textos.at(34));

        // Embarking on the vehicle listed first.
        j->getVeiculos()->setCurrentIndex(1);
        const uint32_t veioid = j->getVeiculos()->itemData(1).toUInt();
        caixas.responder(QStringLiteral("&Sim"));
        botao(j, "E&mbarcar")->click();
        QTRY_COMPARE(cad().embarcadoKx61.value(veioid), primeiro.lateoid);

        // A changed text is stored under the same id and the list comes back.
        j->getMensagens().at(5)->setText(QStringLiteral("NOVA MENSAGEM"));
        botao(j, "&Salvar")->click();
        QTRY_VERIFY(!j->getLista()->currentItem() && j->getLista()->count() == cad().kx61.size());
        QCOMPARE(cad().kx61.at(0).lateoid, primeiro.lateoid);
        QCOMPARE(cad().kx61.at(0).textos.at(5), QStringLiteral("NOVA MENSAGEM"));
        j->reject();
    }

    void avl()
    {
        auto* j = w->findChild<frmCadLayoutAvl*>();
        QVERIFY(j);
        abrir(QStringLiteral("&Layout AVL"));
        QStringList placas = entradas(j->getVeiculos());
        placas.sort();
        QStringList esperadas{equipados.at(0).veiplaca, equipados.at(2).veiplaca, equipados.at(3).veiplaca};
        esperadas.sort();
        QCOMPARE(placas, esperadas);
        QTRY_COMPARE(j->getLista()->count(), cad().avl.size());
        const int antes = cad().avl.size();
        botao(j, "&Adicionar")->click();
        j->getNome()->setText(QStringLiteral(" Rota   Sul "));
        j->getMacros().at(2)->setText(QStringLiteral(" Parada "));
        botao(j, "&Salvar")->click();
        QTRY_COMPARE(cad().avl.size(), antes + 1);
        // The "*novo" entry already makes the count; the list answer replaces it.
        QTRY_COMPARE(j->getLista()->item(antes) ? j->getLista()->item(antes)->text() : QString(),
                     cad().avl.last().login + QStringLiteral(": Rota Sul"));
        QVERIFY(!j->getLista()->currentItem());
        const testservice::LayoutAvl& novo = cad().avl.last();
        QCOMPARE(novo.nome, QStringLiteral("Rota Sul"));
        QCOMPARE(novo.textos.size(), 64);
        QCOMPARE(novo.textos.at(2), QStringLiteral("Parada"));
        j->getLista()->setCurrentRow(antes);
        QTRY_COMPARE(j->getNome()->text(), QStringLiteral("Rota Sul"));
        QCOMPARE(j->getMacros().at(2)->text(), QStringLiteral("Parada"));
        j->reject();
    }

    void wrp8()
    {
        auto* j = w->findChild<frmCadTecladoWrp8*>();
        QVERIFY(j);
        abrir(QStringLiteral("&Layout Macro WRP8"));
        QCOMPARE(entradas(j->getVeiculos()), QStringList{equipados.at(4).veiplaca});
        QTRY_VERIFY(j->isEnabled());
        const int antes = cad().wrp8.size();
        QCOMPARE(j->getLista()->count(), antes);
        botao(j, "Adicionar")->click();
        j->getNome()->setText(QStringLiteral("Rota A"));
        j->getMacro(1, 1)->setText(QStringLiteral("Inicio de viagem"));
        j->getMacro(3, 4)->setText(QStringLiteral("Fim"));
        caixas.responder(QStringLiteral("&Sim"));
        botao(j, "Salvar")->click();
        // Disabled from the save until the list answer that follows it.
        QTRY_VERIFY(j->isEnabled());
        QCOMPARE(j->getLista()->count(), antes + 1);
        // The service keeps the blank as "^"; the list shows it as a blank.
        QCOMPARE(j->getLista()->item(antes)->text(), QStringLiteral("teste: Rota A"));
        QCOMPARE(cad().wrp8.last().nome, QStringLiteral("Rota^A"));

        // Reloading puts each text back under its key and macro number.
        j->getLista()->setCurrentRow(antes);
        QTRY_COMPARE(j->getMacro(1, 1)->text(), QStringLiteral("Inicio de viagem"));
        QCOMPARE(j->getMacro(3, 1)->text(), QStringLiteral("Fim"));
        QVERIFY(j->getMacro(3, 4)->text().isEmpty());

        // Embarked, the layout's vehicles are named when it is deleted.
        const uint32_t id = cad().wrp8.last().oid;
        cad().embarcadoWrp8.insert(equipados.at(4).veioid, id);
        caixas.responder(QStringLiteral("&Sim"));
        botao(j, "Excluir")->click();
        QTRY_COMPARE(cad().wrp8.size(), antes);
        QVERIFY(caixas.ultima().texto.contains(equipados.at(4).veiplaca + QLatin1Char(' ')));
        QTRY_VERIFY(j->isEnabled());
        QCOMPARE(j->getLista()->count(), antes);
        j->reject();
    }

    // The size read at start; size and place written with the other settings on closing.
    void configuracoes()
    {
        auto* avl = w->findChild<frmCadLayoutAvl*>();
        QVERIFY(avl);
        QCOMPARE(avl->size(), QSize(640, 480));
        avl->resize(700, 500);
        w->close();
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        QCOMPARE(s.value(QStringLiteral("janCadLayoutAvl/size")).toSize(), QSize(700, 500));
        for (const char* grupo : {"janCadLayoutTeclado", "janCadLayoutAvl"}) {
            QVERIFY2(s.contains(QLatin1String(grupo) + QStringLiteral("/size")), grupo);
            QVERIFY2(s.contains(QLatin1String(grupo) + QStringLiteral("/pos")), grupo);
        }
    }
};

QTEST_MAIN(tst_layoutstecladoligados)
#include "tst_layoutstecladoligados.moc"
