// The Zolb layout register against the test service, built and wired by the main window:
// the permission, the list, saving, the unique names, the details on the keys, the
// selection guard, embarking and disembarking, and a form sent on a vehicle's layout.
#include <QtTest>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>

#include <memory>

#include "state/cliconf.h"
#include "keypad/frmcadlayoutmacro.h"
#include "keypad/frmenviarformulariozolb.h"
#include "keypad/frmmacro.h"
#include "keypad/sbuttonmacro.h"
#include "link/tcpclient.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "monitor/tabelamonitor.h"
#include "tempsettings.h"
#include "teclados.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-zolb");
const QString PADRAO = QStringLiteral("{ { 010101:Inicio de viagem:Inicio de viagem|[0000C000] } "
                                      "{ 010201:Fim de viagem:Fim de viagem|[0000C000] } "
                                      "{ 010301:Pernoite:Pernoite|[0000C000] } "
                                      "{ 010401:Reinicio de viagem:Reinicio de viagem|[0000C000] } }");
constexpr int ESPERA = 10000;

QPushButton* botao(QWidget* janela, const QString& texto)
{
    for (QPushButton* b : janela->findChildren<QPushButton*>())
        if (b->text() == texto)
            return b;
    return nullptr;
}

} // namespace

class tst_cadlayoutmacro : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    frmCadLayoutMacro* cad = nullptr;

    QListWidget* lista() const { return cad->findChild<QListWidget*>(QStringLiteral("lstwLayoutMacro")); }
    QTabWidget* telas() const { return cad->findChild<QTabWidget*>(); }
    QLineEdit* nome() const { return cad->findChild<QFrame*>(QStringLiteral("fraLayoutMacro"))->findChild<QLineEdit*>(); }
    QComboBox* veiculos() const { return cad->findChild<QComboBox*>(QStringLiteral("cboVeiculos")); }
    QPushButton* btn(const char* n) const { return cad->findChild<QPushButton*>(QLatin1String(n)); }

    QAction* acao() const
    {
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == QStringLiteral("&Layout Macro ZOLB"))
                return a;
        return nullptr;
    }

    // Opens the register and waits for its list.
    bool abrirLista()
    {
        servico.limparQuadros();
        acao()->trigger();
        return servico.esperarQuadro('C', 99, ESPERA) && QTest::qWaitFor([this] { return cad->isEnabled(); }, ESPERA);
    }

    int linhaDe(const QString& nomeLayout) const
    {
        for (int i = 0; i < lista()->count(); ++i)
            if (lista()->item(i)->text().endsWith(QStringLiteral(": ") + nomeLayout))
                return i;
        return -1;
    }

    // Selects a stored layout and waits for its keys.
    bool selecionar(const QString& nomeLayout)
    {
        const int i = linhaDe(nomeLayout);
        if (i < 0)
            return false;
        lista()->setCurrentRow(i);
        return QTest::qWaitFor([this] { return telas()->isEnabled(); }, ESPERA);
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        servico.setVeiculos(30);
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
            QVERIFY(login);
            QTest::keyClicks(login->getCampoSenha(), SENHA);
            QTimer::singleShot(0, login, [login] { QTest::keyClick(login->getCampoSenha(), Qt::Key_Return); });
        });
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        cad = w->findChild<frmCadLayoutMacro*>();
        QVERIFY(cad);
        QVERIFY(acao());
        conf.permissaoVisualizacao |= 0x200;
    }

    void cleanupTestCase()
    {
        w.reset();
    }

    void init()
    {
        caixas.limpar();
        servico.limparQuadros();
        servico.definirResposta(100, nullptr);
        sButtonMacro::executarEditor = [](frmMacro& e) { return e.exec(); };
    }

    void semPermissao()
    {
        conf.permissaoVisualizacao &= ~uint64_t(0x200);
        cad->hide();
        acao()->trigger();
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().titulo, QString::fromUtf8("Restrição"));
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Permissão negada!"));
        QVERIFY(!cad->isVisible());
        conf.permissaoVisualizacao |= 0x200;
        QVERIFY(abrirLista());
        QCOMPARE(servico.quadros('C', 99).size(), 1);
    }

    void lista_()
    {
        acao()->trigger();
        QVERIFY(cad->isVisible());
        QVERIFY(!cad->isEnabled());
        QVERIFY(QTest::qWaitFor([this] { return cad->isEnabled(); }, ESPERA));
        const testservice::CadastrosTeclado& c = servico.teclados();
        QCOMPARE(lista()->count(), c.zolb.size());
        QCOMPARE(lista()->item(0)->text(), c.zolb.at(0).login + QStringLiteral(": ") + c.zolb.at(0).nome);
        QCOMPARE(lista()->item(0)->data(Qt::UserRole).toUInt(), c.zolb.at(0).oid);
        QVERIFY(!lista()->currentItem());
        QVERIFY(!telas()->isEnabled());
        QCOMPARE(telas()->count(), 9);
        QCOMPARE(telas()->tabText(8), QStringLiteral("F9"));
        // Vehicles with the Zolb keypad (device 238), after "Selecione...".
        QVERIFY(veiculos()->count() > 1);
        QCOMPARE(veiculos()->itemText(0), QStringLiteral("Selecione..."));
        for (int i = 1; i < veiculos()->count(); ++i) {
            const dadosVeiculo v = conf.getVeiculo(veiculos()->itemData(i).toUInt());
            QCOMPARE(v.getVeiplaca(), veiculos()->itemText(i));
        }
    }

    // A new layout saved unchanged carries the four trip macros.
    void novoSalvo()
    {
        QVERIFY(abrirLista());
        const int antes = lista()->count();
        btn("btnAdicionar")->click();
        QCOMPARE(lista()->currentItem()->text(), QStringLiteral("*novo"));
        QCOMPARE(nome()->text(), QStringLiteral("novo"));
        QVERIFY(telas()->isEnabled());
        QCOMPARE(cad->tecla(3)->text(), QStringLiteral("Pernoite"));
        QCOMPARE(cad->tecla(5)->text(), QStringLiteral("M1"));
        btn("btnSalvar")->click();
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 97, ESPERA, &q));
        QCOMPARE(q.bloco.lerU32(0), 0u);
        QCOMPARE(q.bloco.lerTexto(1), QStringLiteral("novo"));
        QCOMPARE(q.bloco.lerTexto(2), PADRAO);
        // The register asks for its list again.
        QVERIFY(servico.esperarQuadro('C', 99, ESPERA));
        QTRY_COMPARE_WITH_TIMEOUT(lista()->count(), antes + 1, ESPERA);
    }

    // "Pernoite" on key 3 and "pernoite" on key 5: refused, nothing sent.
    void nomeRepetido()
    {
        QVERIFY(abrirLista());
        btn("btnAdicionar")->click();
        sButtonMacro::executarEditor = [](frmMacro& e) {
            e.findChild<QTextEdit*>(QStringLiteral("txtMacroEnt"))->setPlainText(QStringLiteral("Parada"));
            e.findChild<QLineEdit*>(QStringLiteral("ledtNome"))->setText(QStringLiteral(" pernoite"));
            e.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            return e.result();
        };
        QTest::mouseClick(cad->tecla(5), Qt::LeftButton);
        QCOMPARE(cad->tecla(5)->macro, QStringLiteral("020101: pernoite:Parada|[0000C000]"));
        btn("btnSalvar")->click();
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Erro"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Macro com nome repetido: \"PERNOITE\"."));
        // A later request arrives; no save went before it.
        cad->hide();
        QVERIFY(abrirLista());
        QVERIFY(servico.quadros('C', 97).isEmpty());
    }

    void nomeInvalido()
    {
        QVERIFY(abrirLista());
        btn("btnAdicionar")->click();
        nome()->setText(QStringLiteral("   "));
        btn("btnSalvar")->click();
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Nome inválido!"));
    }

    void detalhes_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("rotulos");   // keys 1 to 4, then 33 to 36
        QTest::newRow("F9") << "Somente F9"
                            << QStringList{"Inicio de viagem", "Fim de viagem", "Pernoite", "Reinicio de viagem",
                                           "Chegada", "Placa", "Data", "Hora"};
        QTest::newRow("sem macros") << "Sem macros"
                                    << QStringList{"Inicio de viagem", "Fim de viagem", "Pernoite",
                                                   "Reinicio de viagem", "M1", "M2", "M3", "M4"};
    }
    void detalhes()
    {
        QFETCH(QString, layout);
        QFETCH(QStringList, rotulos);
        QVERIFY(abrirLista());
        veiculos()->setCurrentIndex(1);
        QVERIFY(selecionar(layout));
        QCOMPARE(nome()->text(), layout);
        QCOMPARE(veiculos()->currentIndex(), 0);
        QStringList vistos;
        for (int k : {1, 2, 3, 4, 33, 34, 35, 36})
            vistos << cad->tecla(k)->text();
        QCOMPARE(vistos, rotulos);
        QCOMPARE(cad->tecla(1)->macro, QStringLiteral("010101:Inicio de viagem:Inicio de viagem|[0000C000]"));
        QCOMPARE(cad->tecla(5)->text(), QStringLiteral("M1"));
        QVERIFY(cad->tecla(5)->macro.isEmpty());
        if (layout == QLatin1String("Somente F9"))
            QCOMPARE(cad->tecla(34)->macro, QStringLiteral("090201:Placa:Placa: [CCCCCCC]|[0007C071]"));
    }

    // Between a selection and its own details: keys cleared and disabled, a save does
    // nothing, and details of an entry no longer current are ignored.
    void selecaoSemDetalhes()
    {
        QVERIFY(abrirLista());
        QVERIFY(selecionar(QStringLiteral("Somente F9")));
        servico.definirResposta(100, [](const testservice::Quadro&) { return QList<testservice::Resposta>{}; });
        const int outro = linhaDe(QStringLiteral("Sem macros"));
        servico.limparQuadros();
        lista()->setCurrentRow(outro);
        testservice::Quadro pedidoOutro;
        QVERIFY(servico.esperarQuadro('C', 100, ESPERA, &pedidoOutro));
        QVERIFY(!telas()->isEnabled());
        QCOMPARE(cad->tecla(33)->text(), QStringLiteral("M1"));
        QVERIFY(cad->tecla(33)->macro.isEmpty());
        btn("btnSalvar")->click();

        // The details of the first layout arrive late: ignored.
        const int f9 = linhaDe(QStringLiteral("Somente F9"));
        const uint32_t idF9 = lista()->item(f9)->data(Qt::UserRole).toUInt();
        servico.limparQuadros();
        lista()->setCurrentRow(f9);
        lista()->setCurrentRow(outro);
        QTRY_COMPARE_WITH_TIMEOUT(servico.quadros('C', 100).size(), 2, ESPERA);
        const testservice::Quadro pedidoF9 = servico.quadros('C', 100).first();
        QCOMPARE(pedidoF9.bloco.lerU32(0), idF9);
        cad->getLayoutMacroDetalheOk(pedidoF9.ticket, servico.teclados().zolb.at(f9).configuracao);
        QVERIFY(!telas()->isEnabled());
        QCOMPARE(cad->tecla(33)->text(), QStringLiteral("M1"));
        btn("btnSalvar")->click();
        cad->hide();
        QVERIFY(abrirLista());
        QVERIFY(servico.quadros('C', 97).isEmpty());
    }

    void embarcar()
    {
        QVERIFY(abrirLista());
        const int i = linhaDe(QStringLiteral("Somente F9"));
        QVERIFY(selecionar(QStringLiteral("Somente F9")));
        btn("btnEmbarcar")->click();
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().texto,
                 QString::fromUtf8("Você deve selecionar um layout e um veículo para embarcar!"));
        veiculos()->setCurrentIndex(1);
        caixas.responder(QStringLiteral("&Sim"));
        btn("btnEmbarcar")->click();
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 101, ESPERA, &q));
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Tem certeza que deseja embarcar \"") + lista()->item(i)->text()
                                            + QString::fromUtf8("\" no veículo ") + veiculos()->itemText(1) + "?");
        QCOMPARE(caixas.ultima().botoes, (QStringList{"&Sim", QString::fromUtf8("&Não")}));
        QCOMPARE(q.bloco.lerU32(0), veiculos()->itemData(1).toUInt());
        QCOMPARE(q.bloco.lerU32(1), lista()->item(i)->data(Qt::UserRole).toUInt());
    }

    // Only a vehicle is needed; "&Não" sends nothing.
    void desembarcar()
    {
        QVERIFY(abrirLista());
        QVERIFY(!lista()->currentItem());
        btn("btnDesembarcar")->click();
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Você deve selecionar um veículo para desembarcar!"));
        veiculos()->setCurrentIndex(1);
        caixas.responder(QString::fromUtf8("&Não"));
        btn("btnDesembarcar")->click();
        caixas.responder(QStringLiteral("&Sim"));
        btn("btnDesembarcar")->click();
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 104, ESPERA, &q));
        QCOMPARE(caixas.ultima().texto,
                 QString::fromUtf8("Tem certeza que deseja desembarcar a macro do veículo ") + veiculos()->itemText(1) + "?");
        QCOMPARE(servico.quadros('C', 104).size(), 1);
        QCOMPARE(q.bloco.lerU32(0), veiculos()->itemData(1).toUInt());
    }

    void excluir()
    {
        QVERIFY(abrirLista());
        const int antes = lista()->count();
        QVERIFY(selecionar(QStringLiteral("Sem macros")));
        const uint32_t id = lista()->currentItem()->data(Qt::UserRole).toUInt();
        const QString nome = lista()->currentItem()->text();
        caixas.responder(QStringLiteral("&Sim"));
        btn("btnExcluir")->click();
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 98, ESPERA, &q));
        QCOMPARE(q.bloco.lerU32(0), id);
        // Gone once the service accepts the delete.
        QTRY_COMPARE_WITH_TIMEOUT(lista()->count(), antes - 1, ESPERA);
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Tem certeza que deseja excluir o layout \"%1\"?").arg(nome));
    }

    // The trip macro Pernoite of a vehicle's layout goes out as its header and one empty value.
    void formularioPernoite()
    {
        testservice::CadastrosTeclado& c = servico.teclados();
        const testservice::VeiculoFrota& v = servico.frota().veiculos.at(10);
        c.zolb[2].configuracao = QStringLiteral("{ { 010301:Pernoite:Pernoite|[0000C000] } }");
        c.embarcadoZolb.insert(v.veioid, c.zolb.at(2).oid);
        caixas.aoAbrir([](QDialog* d) {
            d->findChild<QListWidget*>()->setCurrentRow(0);
            botao(d, QString::fromUtf8("&Abrir formulário"))->click();
        });
        caixas.aoAbrir([](QDialog* d) {
            auto* form = qobject_cast<frmEnviarFormularioZolb*>(d);
            QVERIFY(form);
            form->getBotaoEnviar()->click();
        });
        caixas.aoAbrir([](QDialog* d) { botao(d, QStringLiteral("&Fechar"))->click(); });
        w->getTcpPrincipal()->getLayoutZolbAtual(w->getTabelaMonitor(), v.veioid);
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 102, ESPERA, &q));
        QCOMPARE(q.bloco.lerU32(0), v.veioid);
        QCOMPARE(q.bloco.lerU32(1), c.zolb.at(2).oid);
        QCOMPARE(q.bloco.lerTexto(2), QStringLiteral("010301:Pernoite:|"));
        QTRY_COMPARE_WITH_TIMEOUT(caixas.pendentes(), 0, ESPERA);
    }

    // Size and place kept in "janCadLayoutMacro".
    void geometria()
    {
        cad->resize(900, 700);
        w->writeSettings();
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        QCOMPARE(s.value(QStringLiteral("janCadLayoutMacro/size")).toSize(), cad->size());
        QVERIFY(s.contains(QStringLiteral("janCadLayoutMacro/pos")));
    }
};

QTEST_MAIN(tst_cadlayoutmacro)
#include "tst_cadlayoutmacro.moc"
