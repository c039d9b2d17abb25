// Kx71 macros against the test service through the main window: the register (list,
// add, edit, cancel, delete, permission) and the form road (layout window, macro, form).
#include <QtTest>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTextEdit>
#include <QTimer>

#include <memory>

#include "state/cliconf.h"
#include "keypad/frmcadmacrokx71.h"
#include "keypad/frmenviarformulariokx71.h"
#include "keypad/frmlayoutembarcado.h"
#include "keypad/frmmacrokx71.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "monitor/tabelamonitor.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "teclados.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-macros");

QStringList itens(QListWidget* lista)
{
    QStringList r;
    for (int i = 0; i < lista->count(); ++i)
        r << lista->item(i)->text();
    return r;
}

// Fields of a 132 request as "tipo,funcao,coluna,obrigatorio".
QStringList camposPedido(const testservice::Quadro& q)
{
    QStringList r;
    for (const testservice::Bloco& b : q.bloco.lerArray(4).elementos)
        r << QStringLiteral("%1,%2,%3,%4").arg(b.lerU16(0)).arg(b.lerU8(1)).arg(b.lerU16(2)).arg(b.lerU8(3));
    return r;
}

} // namespace

class tst_macroskx71 : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    frmCadMacroKx71* cadastro = nullptr;
    QAction* acao = nullptr;
    uint32_t veiculo = 0;

    int pedidos(int codigo) const { return servico.quadros('C', codigo).size(); }

    // The register's row of a macro name.
    int linha(const QString& nome) const { return itens(cadastro->getLista()).indexOf(nome); }

    // Opens the register and waits for its list.
    void abrirCadastro()
    {
        const int antes = pedidos(363);
        QSignalSpy lista(w->getComandos(), &comandos::getMacroKx71Ok);
        acao->trigger();
        QVERIFY(servico.esperarQuadro('C', 363, 10000));
        QTRY_COMPARE_WITH_TIMEOUT(pedidos(363), antes + 1, 10000);
        // The answer may already have come while the request was awaited.
        QTRY_VERIFY_WITH_TIMEOUT(!lista.isEmpty(), 10000);
        QVERIFY(cadastro->isVisible());
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        servico.setVeiculos(8);
        servico.setSemente(11);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        QVERIFY(servico.iniciar());
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        s.clear();
        s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s.setValue(QStringLiteral("janConfig/porta"), servico.porta());
        s.setValue(QStringLiteral("janLogin/login"), LOGIN);
        s.setValue(QStringLiteral("janLogin/usuario"), QStringLiteral("Operador"));
        s.setValue(QStringLiteral("janCadMacroKx71/size"), QSize(420, 380));
        caixas.aoAbrir([](QDialog* d) {
            auto* login = qobject_cast<frmLogin*>(d);
            QVERIFY(login);
            QTest::keyClicks(login->getCampoSenha(), SENHA);
            QTimer::singleShot(0, login, [login] { QTest::keyClick(login->getCampoSenha(), Qt::Key_Return); });
        });
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        // The last request of the login's end is the driver groups (207): its answer closes the chain.
        QSignalSpy fimLogin(w->getComandos(), &comandos::grupoMotoristaOk);
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!fimLogin.isEmpty(), 20000);
        cadastro = w->findChild<frmCadMacroKx71*>();
        QVERIFY(cadastro);
        QCOMPARE(cadastro->size(), QSize(420, 380));
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == QStringLiteral("&Macros KX71"))
                acao = a;
        QVERIFY(acao);
        veiculo = servico.frota().veiculos.first().veioid;
    }

    void cleanupTestCase()
    {
        cadastro->resize(430, 390);
        w->close();
        w.reset();
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        QCOMPARE(s.value(QStringLiteral("janCadMacroKx71/size")).toSize(), QSize(430, 390));
    }

    void init()
    {
        caixas.limpar();
        servico.limparQuadros();
    }

    // Without view bit 12 the register stays closed and asks nothing.
    void permissaoNegada()
    {
        const uint64_t mascara = conf.permissaoVisualizacao;
        conf.permissaoVisualizacao = mascara & ~uint64_t(0x1000);
        acao->trigger();
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().titulo, QString::fromUtf8("Restrição"));
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Permissão negada!"));
        QVERIFY(!cadastro->isVisible());
        conf.permissaoVisualizacao = mascara;
        abrirCadastro();
        QCOMPARE(pedidos(363), 1);
    }

    // The list leaves out the members of a sequence.
    void lista()
    {
        abrirCadastro();
        QStringList esperados;
        for (const testservice::MacroKx71& m : servico.teclados().macros)
            if (m.sqmoid == 0)
                esperados << m.nome;
        QVERIFY(esperados.size() < servico.teclados().macros.size());
        QCOMPARE(itens(cadastro->getLista()), esperados);
        QCOMPARE(cadastro->getLista()->currentRow(), 0);
    }

    void adicionar_data()
    {
        QTest::addColumn<bool>("logout");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QStringList>("campos");
        QTest::newRow("comum") << false << "AB" << QStringList{"34,2,2,1", "38,0,6,1"};
        QTest::newRow("logout") << true << "Saida" << QStringList{"34,2,2,1", "38,0,6,1", "257,0,9,1"};
    }
    void adicionar()
    {
        QFETCH(bool, logout);
        QFETCH(QString, nome);
        QFETCH(QStringList, campos);
        abrirCadastro();
        const int linhas = cadastro->getLista()->count();
        caixas.aoAbrir([&](QDialog* d) {
            auto* editor = qobject_cast<frmMacroKx71*>(d);
            QVERIFY(editor);
            QCOMPARE(itens(cadastro->getLista()).last(), QStringLiteral("*novo"));
            editor->getCampoNome()->setText(nome);
            editor->getEntrada()->setPlainText(QStringLiteral("AB[CC]\n[E]"));
            editor->getCaixaLogout()->setChecked(logout);
            editor->getBotaoOk()->click();
        });
        cadastro->findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 132, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), 0u);
        QCOMPARE(q.bloco.lerTexto(1), nome);
        QCOMPARE(q.bloco.lerTexto(2), QStringLiteral("AB  \n[ ]"));
        QCOMPARE(q.bloco.lerTexto(3), QStringLiteral("AB[CC]\n[E]") + (logout ? "[especial]L" : ""));
        QCOMPARE(camposPedido(q), campos);
        // The saved answer refills the list with the stored macro.
        QTRY_COMPARE_WITH_TIMEOUT(linha(nome), linhas, 10000);
        QVERIFY(!itens(cadastro->getLista()).contains(QStringLiteral("*novo")));
        QCOMPARE(pedidos(363), 2);
        QTRY_COMPARE_WITH_TIMEOUT(cadastro->getLista()->currentRow(), 0, 10000);
    }

    // A cancelled add removes only its placeholder, also when the list was refilled meanwhile.
    void adicionarCancelar()
    {
        abrirCadastro();
        const QStringList antes = itens(cadastro->getLista());
        bool refeita = false;
        caixas.aoAbrir([&](QDialog* d) {
            QSignalSpy lista(w->getComandos(), &comandos::getMacroKx71Ok);
            cadastro->show();
            refeita = lista.wait(10000);
            d->reject();
        });
        cadastro->findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
        QVERIFY(caixas.esperar(1, 10000));
        QVERIFY(refeita);
        QCOMPARE(itens(cadastro->getLista()), antes);
        QCOMPARE(pedidos(132), 0);
    }

    // Edit asks for the fields first; a cancelled editor sends nothing and keeps them.
    void editarCancelar()
    {
        abrirCadastro();
        const int i = linha(QStringLiteral("AB"));
        QVERIFY(i >= 0);
        const uint32_t oid = cadastro->getLista()->item(i)->data(Qt::UserRole).toUInt();
        QVERIFY(oid != 0);
        cadastro->getLista()->setCurrentRow(i);
        QString texto;
        caixas.aoAbrir([&](QDialog* d) {
            auto* editor = qobject_cast<frmMacroKx71*>(d);
            QVERIFY(editor);
            texto = editor->getMacro();
            d->reject();
        });
        cadastro->findChild<QPushButton*>(QStringLiteral("btnEditar"))->click();
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 135, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), oid);
        QVERIFY(caixas.esperar(1, 10000));
        QCOMPARE(texto, QStringLiteral("AB[CC]\n[E]"));
        QCOMPARE(pedidos(132), 0);
        QCOMPARE(conf.getMacroKx71(oid).getCampos().size(), 2);
        QCOMPARE(itens(cadastro->getLista()).count(QStringLiteral("*novo")), 0);

        // Accepted, the macro is sent under its own id.
        QSignalSpy refeita(w->getComandos(), &comandos::getMacroKx71Ok);
        caixas.aoAbrir([](QDialog* d) { qobject_cast<frmMacroKx71*>(d)->getBotaoOk()->click(); });
        cadastro->findChild<QPushButton*>(QStringLiteral("btnEditar"))->click();
        QVERIFY(servico.esperarQuadro('C', 132, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), oid);
        QCOMPARE(camposPedido(q), (QStringList{"34,2,2,1", "38,0,6,1"}));
        QTRY_VERIFY_WITH_TIMEOUT(!refeita.isEmpty(), 10000);
    }

    void excluir()
    {
        abrirCadastro();
        const int i = linha(QStringLiteral("Saida"));
        QVERIFY(i >= 0);
        const uint32_t oid = cadastro->getLista()->item(i)->data(Qt::UserRole).toUInt();
        cadastro->getLista()->setCurrentRow(i);
        caixas.responder(QString::fromUtf8("&Não"));
        cadastro->findChild<QPushButton*>(QStringLiteral("btnExcluir"))->click();
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Excluir macro"));
        QCOMPARE(caixas.ultima().botoes, (QStringList{"&Sim", QString::fromUtf8("&Não")}));
        caixas.responder(QStringLiteral("&Sim"));
        cadastro->findChild<QPushButton*>(QStringLiteral("btnExcluir"))->click();
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 133, 10000, &q));
        QCOMPARE(pedidos(133), 1);
        QCOMPARE(q.bloco.lerU32(0), oid);
        QTRY_VERIFY_WITH_TIMEOUT(linha(QStringLiteral("Saida")) < 0, 10000);
        cadastro->close();
    }

    // 142 fills the layout window, the pick asks 165, the form sends 143.
    void formulario()
    {
        testservice::CadastrosTeclado& c = servico.teclados();
        testservice::MacroKx71& macro = c.macros[2];
        macro.macro = QStringLiteral("Nome:[CC]\n[e] ok");
        testservice::LayoutKx71& l = c.kx71[0];
        l.menus = {testservice::MenuKx71{macro.mtkxoid, QStringLiteral("Viagem"), 1, macro.mtkxoid, 0, 0, 0, 1},
                   testservice::MenuKx71{macro.mtkxoid, QStringLiteral("Submenu"), 2, macro.mtkxoid, 0, 1, 0, 1}};
        c.embarcadoKx71.insert(veiculo, l.ltkxoid);

        QStringList listados;
        QString status;
        caixas.aoAbrir([&](QDialog* d) {
            auto* janela = qobject_cast<frmLayoutEmbarcado*>(d);
            QVERIFY(janela);
            listados = itens(janela->getListaMacros());
            status = janela->getRotuloStatus()->text();
            janela->getListaMacros()->setCurrentRow(0);
            janela->getBotaoAbrir()->click();
        });
        QString erro;
        caixas.aoAbrir([&](QDialog* d) {
            auto* form = qobject_cast<frmEnviarFormularioKx71*>(d);
            QVERIFY(form);
            QTimer::singleShot(0, form, [&, form] {
                form->getBotaoOk()->click();   // the mandatory text field is empty
                erro = caixas.ultima().titulo;
                form->findChild<QLineEdit*>()->setText(QStringLiteral("AB"));
                form->findChild<QCheckBox*>()->setChecked(true);
                form->getComboResposta()->setCurrentIndex(1);
                form->getBotaoOk()->click();
            });
        });
        caixas.aoAbrir([](QDialog* d) { d->reject(); });
        w->getTcpPrincipal()->getLayoutAtualKx71(w->getTabelaMonitor(), veiculo);
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 143, 10000, &q));
        QCOMPARE(listados, QStringList{"Entrada 1"});
        QCOMPARE(status, QStringLiteral("<font color='green'>Executado em 2024-03-10 12:00:00</font>"));
        QCOMPARE(erro, QStringLiteral("Erro de preenchimento"));
        testservice::Quadro pedido165;
        QVERIFY(servico.esperarQuadro('C', 165, 1000, &pedido165));
        QCOMPARE(pedido165.bloco.lerU32(0), macro.mtkxoid);
        QCOMPARE(q.bloco.lerU32(0), veiculo);
        QCOMPARE(q.bloco.lerU32(1), macro.mtkxoid);
        QCOMPARE(q.bloco.lerU32(2), 4294967295u);
        QCOMPARE(q.bloco.parametros().at(3).valor, QByteArray("AB^\x8E^"));
        QTRY_COMPARE_WITH_TIMEOUT(caixas.pendentes(), 0, 10000);
    }
};

QTEST_MAIN(tst_macroskx71)
#include "tst_macroskx71.moc"
