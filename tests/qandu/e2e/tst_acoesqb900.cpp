// The Qb900 embedded action register and the action layouts in the main window, against
// the test service: the opening requests, the editor's results on the wire, deleting,
// layouts saved with their action ids, the embark checks and the view permissions.
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

#include "state/cliconf.h"
#include "link/comandos.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "onboard/frmcadacaoembarcadadetalheqb900.h"
#include "onboard/frmcadacaoembarcadaqb900.h"
#include "onboard/frmcadlayoutacaoembarcadaqb900.h"
#include "onboardareas/frmcadsequenciapontos.h"
#include "teclados.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-qb900");
const QList<quint16> PEDIDOS_ABERTURA{168, 317, 190, 41, 184, 138, 363, 210};
const QString SOFT = QString(QChar(0x00AD));
// Stored items of the actions whose editor is checked: hour meter 5, urban maximum 60.
const QString CONDICAO = QStringLiteral("565 U 5 0");
const QString EFEITO = QStringLiteral("618 v 60 1");

QList<quint16> codigos(const QList<testservice::Quadro>& quadros, const QList<quint16>& filtro)
{
    QList<quint16> r;
    for (const testservice::Quadro& q : quadros)
        if (filtro.contains(q.codigo))
            r << q.codigo;
    return r;
}

QListWidgetItem* itemDeTexto(QListWidget* lista, const QString& texto)
{
    const QList<QListWidgetItem*> achados = lista->findItems(texto, Qt::MatchExactly);
    return achados.isEmpty() ? nullptr : achados.first();
}

} // namespace

class tst_acoesqb900 : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    frmCadAcaoEmbarcadaQb900* cadastro = nullptr;
    frmCadLayoutAcaoEmbarcadaQb900* layouts = nullptr;
    std::unique_ptr<QSignalSpy> pedidosLayouts, respostasLayouts, pedidosDetalhe, respostasDetalhe;
    QString placaSemMotorista, placaLivre, placaExcluida;
    quint32 veiculoSemMotorista = 0, veiculoLivre = 0;

    QAction* acao(const QString& texto) const
    {
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == texto)
                return a;
        return nullptr;
    }

    // Opens the register and waits for its list.
    void abrirCadastro()
    {
        cadastro->hide();
        acao(QStringLiteral("&Ação Embarcada YMR"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(cadastro->isVisible(), 10000);
    }

    // Every layout list and detail the dialog asked for has been answered.
    bool layoutsRespondidos() const
    {
        return pedidosLayouts->size() == respostasLayouts->size() && pedidosDetalhe->size() == respostasDetalhe->size();
    }

    // Opens the layouts and waits for the first layout's actions.
    void abrirLayouts()
    {
        acao(QStringLiteral("&Layout de Ação Embarcada YMR"))->trigger();
        QVERIFY(layouts->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(layoutsRespondidos() && layouts->getListaLayouts()->currentRow() >= 0, 10000);
        QVERIFY(layouts->getListaAcoesEmbarcadas()->count() > 0);
    }

    // Runs fazer once the editor's stored action is loaded (Salvar available). Polled from a
    // timer, so the box watcher never blocks; after a minute the editor is closed unsaved and
    // the test fails on what is missing instead of hanging.
    static void quandoCarregado(frmCadAcaoEmbarcadaDetalheQb900* e, std::function<void()> fazer)
    {
        auto* espera = new QTimer(e);
        auto decorrido = std::make_shared<QElapsedTimer>();
        decorrido->start();
        QObject::connect(espera, &QTimer::timeout, e, [e, espera, fazer, decorrido] {
            if (!e->btnSalvar->isEnabled()) {
                if (decorrido->elapsed() > 60000) {
                    espera->deleteLater();
                    e->reject();
                }
                return;
            }
            espera->deleteLater();
            espera->stop();
            fazer();
        });
        espera->start(10);
    }

    // The editor, once loaded: a condition row, an action and a time, then saved.
    static void preencherEditor(frmCadAcaoEmbarcadaDetalheQb900* e, const QString& nome, int tempo)
    {
        quandoCarregado(e, [e, nome, tempo] {
            e->ledtNome->setText(nome);
            e->spnItemHorimetro->setValue(5);
            e->spnAcaoMaximaUrbana->setValue(60);
            e->spnTempoAtivacao->setValue(tempo);
            e->btnSalvar->click();
        });
    }

    // The editor, once loaded: only the name changes, then saved.
    static void renomearEditor(frmCadAcaoEmbarcadaDetalheQb900* e, const QString& nome)
    {
        quandoCarregado(e, [e, nome] {
            e->ledtNome->setText(nome);
            e->btnSalvar->click();
        });
    }

    // What the editor shows once loaded; then closed unsaved.
    struct Mostrado
    {
        bool lido = false;
        int tempo = -1;
        int horimetro = -1;
        int maximaUrbana = -1;
        QString condicao;
        QString efeito;
    };
    static void lerEditor(frmCadAcaoEmbarcadaDetalheQb900* e, Mostrado* m)
    {
        quandoCarregado(e, [e, m] {
            m->tempo = e->spnTempoAtivacao->value();
            m->horimetro = e->spnItemHorimetro->value();
            m->maximaUrbana = e->spnAcaoMaximaUrbana->value();
            m->condicao = e->textoCondicao();
            m->efeito = e->textoAcao();
            m->lido = true;
            e->reject();
        });
    }

    // Every action editor that opens is read into m and closed; any other dialog is closed.
    void lerEditores(Mostrado* m)
    {
        caixas.aoAbrir([m](QDialog* d) {
            if (auto* e = qobject_cast<frmCadAcaoEmbarcadaDetalheQb900*>(d))
                lerEditor(e, m);
            else
                d->reject();
        });
    }

    QPushButton* botaoEditar() const { return cadastro->findChild<QPushButton*>(QStringLiteral("btnEditar")); }

    void removerAcao(quint32 aemoid)
    {
        for (int i = servico.teclados().acoesQb900.size() - 1; i >= 0; --i)
            if (servico.teclados().acoesQb900.at(i).aemoid == aemoid)
                servico.teclados().acoesQb900.removeAt(i);
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
        servico.setVeiculos(8);
        servico.setSemente(11);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        // Three Qb900 vehicles: one with device 224 whose customer has no driver, one free,
        // one of an excluded class.
        testservice::Frota f = servico.frota();
        QVERIFY(f.veiculos.size() >= 3);
        const quint32 semMotoristas = 990001;
        testservice::VeiculoFrota& a = f.veiculos[0];
        a.veiEquipModelo = 1;
        a.veiEquipClasseNova = 0;
        a.veiserial0 = 0;
        a.veiserial1 = 224;
        a.veiclioid = semMotoristas;
        testservice::ClienteFrota cliente = f.clientes.first();
        cliente.clioid = semMotoristas;
        cliente.clinome = QStringLiteral("Sem motoristas");
        f.clientes << cliente;
        testservice::VeiculoFrota& b = f.veiculos[1];
        b.veiEquipModelo = 8;
        b.veiEquipClasseNova = 0;
        b.veiserial0 = 0;
        b.veiserial1 = 0;
        testservice::VeiculoFrota& c = f.veiculos[2];
        c.veiEquipModelo = 1;
        c.veiEquipClasseNova = 172;
        servico.setFrota(f);
        veiculoSemMotorista = a.veioid;
        veiculoLivre = b.veioid;
        placaSemMotorista = a.veiplaca;
        placaLivre = b.veiplaca;
        placaExcluida = c.veiplaca;
        // Actions A (9), B (7) and C (3) for the layout ids.
        const QString condicao = QStringLiteral("1 E 1 1");
        const QString efeito = QStringLiteral("618 v 60 1");
        servico.teclados().acoesQb900 << testservice::AcaoQb900{9, QStringLiteral("A"), 0, condicao, efeito}
                                      << testservice::AcaoQb900{7, QStringLiteral("B"), 0, condicao, efeito}
                                      << testservice::AcaoQb900{3, QStringLiteral("C"), 0, condicao, efeito};
        QVERIFY(servico.iniciar());
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        s.clear();
        s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s.setValue(QStringLiteral("janConfig/porta"), servico.porta());
        s.setValue(QStringLiteral("janLogin/login"), LOGIN);
        s.setValue(QStringLiteral("janLogin/usuario"), QStringLiteral("Operador"));
        s.setValue(QStringLiteral("janCadAcaoEmbarcadaQb900/size"), QSize(430, 330));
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
        cadastro = w->findChild<frmCadAcaoEmbarcadaQb900*>();
        layouts = w->findChild<frmCadLayoutAcaoEmbarcadaQb900*>();
        QVERIFY(cadastro);
        QVERIFY(layouts);
        pedidosLayouts.reset(new QSignalSpy(layouts, &frmCadLayoutAcaoEmbarcadaQb900::getLayoutAcaoEmbarcadaQb900));
        respostasLayouts.reset(new QSignalSpy(w->getComandos(), &comandos::getLayoutAcaoEmbarcadaQb900Ok));
        pedidosDetalhe.reset(
            new QSignalSpy(layouts, &frmCadLayoutAcaoEmbarcadaQb900::getLayoutAcaoEmbarcadaDetalheQb900));
        respostasDetalhe.reset(new QSignalSpy(w->getComandos(), &comandos::getLayoutAcaoEmbarcadaDetalheQb900Ok));
        caixas.limpar();
    }

    void cleanupTestCase()
    {
        cadastro->resize(450, 350);
        w->close();
        w.reset();
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        QCOMPARE(s.value(QStringLiteral("janCadAcaoEmbarcadaQb900/size")).toSize(), QSize(450, 350));
    }

    void init() { caixas.limpar(); }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            for (const ModalBoxes::Caixa& c : caixas.caixas())
                qWarning() << "caixa:" << c.classe << c.titulo << c.texto;
    }

    // The eight requests in order; the window shows on its own list answer only.
    void abertura()
    {
        QCOMPARE(cadastro->size(), QSize(430, 330));
        QAction* a = acao(QStringLiteral("&Ação Embarcada YMR"));
        QVERIFY(a);
        QCOMPARE(a->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+1")));
        servico.limparQuadros();
        servico.reter(168);
        QSignalSpy audio(w->getComandos(), &comandos::getLayoutKx71Ok);
        a->trigger();
        QVERIFY(servico.esperarQuadro('C', 210, 10000));
        QCOMPARE(codigos(servico.quadros('C'), PEDIDOS_ABERTURA), PEDIDOS_ABERTURA);
        QTRY_VERIFY_WITH_TIMEOUT(!audio.isEmpty(), 10000);
        QVERIFY(!cadastro->isVisible());
        QCOMPARE(servico.liberar(168), 1);
        QTRY_VERIFY_WITH_TIMEOUT(cadastro->isVisible(), 10000);
        QCOMPARE(cadastro->windowTitle(), QStringLiteral("Cadastro de Ações Embarcadas - Ymr"));
        QCOMPARE(cadastro->getListaAcoes()->count(), servico.teclados().acoesQb900.size());
        QVERIFY(itemDeTexto(cadastro->getListaAcoes(), QStringLiteral("A")));
        QCOMPARE(itemDeTexto(cadastro->getListaAcoes(), QStringLiteral("A"))->data(Qt::UserRole).toUInt(), 9u);

        // The layout dialog's list answer leaves the hidden register hidden.
        cadastro->hide();
        QSignalSpy lista(w->getComandos(), &comandos::getAcaoEmbarcadaQb900Ok);
        acao(QStringLiteral("&Layout de Ação Embarcada YMR"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!lista.isEmpty(), 10000);
        QVERIFY(!cadastro->isVisible());
        layouts->hide();
    }

    // A new action goes out as 166 with id 0, a zero byte at index 2 and the time last.
    void adicionar()
    {
        abrirCadastro();
        auto* editor = w->findChild<frmCadAcaoEmbarcadaDetalheQb900*>();
        QVERIFY(editor);
        const int antes = cadastro->getListaAcoes()->count();
        servico.limparQuadros();
        caixas.aoAbrir([](QDialog* d) {
            if (auto* e = qobject_cast<frmCadAcaoEmbarcadaDetalheQb900*>(d))
                preencherEditor(e, QStringLiteral("Nova Qb900"), 300);
            else
                d->reject();
        });
        QTest::mouseClick(cadastro->findChild<QPushButton*>(QStringLiteral("btnAdicionar")), Qt::LeftButton);
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 166, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), 0u);
        QCOMPARE(q.bloco.lerTexto(1), QStringLiteral("Nova Qb900"));
        QCOMPARE(q.bloco.valor(2), QByteArray(1, '\0'));
        QVERIFY(q.bloco.lerTexto(3).contains(QStringLiteral("565 U 5 0")));
        QVERIFY(q.bloco.lerTexto(4).startsWith(QStringLiteral("618 v 60 1")));
        QCOMPARE(q.bruto.right(2), QByteArray::fromHex("2c01"));
        // The answer reloads the list.
        QTRY_COMPARE_WITH_TIMEOUT(cadastro->getListaAcoes()->count(), antes + 1, 10000);
        QVERIFY(itemDeTexto(cadastro->getListaAcoes(), QStringLiteral("Nova Qb900")));
    }

    // Editing sends the row's id; each row change asks for its detail.
    void editar()
    {
        abrirCadastro();
        QListWidgetItem* item = itemDeTexto(cadastro->getListaAcoes(), QStringLiteral("B"));
        QVERIFY(item);
        servico.limparQuadros();
        cadastro->getListaAcoes()->setCurrentItem(item);
        testservice::Quadro detalhe;
        QVERIFY(servico.esperarQuadro('C', 169, 10000, &detalhe));
        QCOMPARE(detalhe.bloco.lerU32(0), 7u);
        QCOMPARE(cadastro->getAemoidSelecionado(), 7u);
        QTRY_VERIFY_WITH_TIMEOUT(botaoEditar()->isEnabled(), 10000);
        caixas.responder(QStringLiteral("&Sim"));
        QString titulo;
        caixas.aoAbrir([&titulo](QDialog* d) {
            if (auto* e = qobject_cast<frmCadAcaoEmbarcadaDetalheQb900*>(d)) {
                titulo = e->windowTitle();
                preencherEditor(e, QStringLiteral("B alterada"), 0);
            } else {
                d->reject();
            }
        });
        QTest::mouseClick(cadastro->findChild<QPushButton*>(QStringLiteral("btnEditar")), Qt::LeftButton);
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 166, 10000, &q));
        QCOMPARE(titulo, QStringLiteral("Cadastro de Ações Embarcadas - Ymr B"));
        QCOMPARE(q.bloco.lerU32(0), 7u);
        QCOMPARE(q.bloco.lerTexto(1), QStringLiteral("B alterada"));
        bool perguntou = false;
        for (const ModalBoxes::Caixa& c : caixas.caixas())
            perguntou = perguntou || c.texto == QStringLiteral("Tem certeza que deseja alterar esta ação embarcada?");
        QVERIFY(perguntou);
        QTRY_VERIFY_WITH_TIMEOUT(itemDeTexto(cadastro->getListaAcoes(), QStringLiteral("B alterada")), 10000);
        // Renamed back for the layouts below.
        for (testservice::AcaoQb900& a : servico.teclados().acoesQb900)
            if (a.aemoid == 7)
                a.nome = QStringLiteral("B");
    }

    // An action with items and values the editor does not offer, opened, renamed only and saved:
    // the 166 frame carries the stored texts unchanged.
    void renomearGuardaOsTextos()
    {
        const QString condicao = QStringLiteral("300 E 1 9 565 U 500 0 12 Z 1 0");
        const QString efeito = QStringLiteral("21 S 1 0 300 E 7 1");
        servico.teclados().acoesQb900 << testservice::AcaoQb900{11, QStringLiteral("D"), 0, condicao, efeito};
        abrirCadastro();
        QListWidgetItem* item = itemDeTexto(cadastro->getListaAcoes(), QStringLiteral("D"));
        QVERIFY(item);
        servico.limparQuadros();
        cadastro->getListaAcoes()->setCurrentItem(item);
        QVERIFY(servico.esperarQuadro('C', 169, 10000));
        QTRY_VERIFY_WITH_TIMEOUT(botaoEditar()->isEnabled(), 10000);
        caixas.responder(QStringLiteral("&Sim"));
        caixas.aoAbrir([](QDialog* d) {
            if (auto* e = qobject_cast<frmCadAcaoEmbarcadaDetalheQb900*>(d))
                renomearEditor(e, QStringLiteral("D renomeada"));
            else
                d->reject();
        });
        QTest::mouseClick(cadastro->findChild<QPushButton*>(QStringLiteral("btnEditar")), Qt::LeftButton);
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 166, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), 11u);
        QCOMPARE(q.bloco.lerTexto(1), QStringLiteral("D renomeada"));
        QCOMPARE(q.bloco.lerTexto(3), condicao);
        QCOMPARE(q.bloco.lerTexto(4), efeito);
        QTRY_VERIFY_WITH_TIMEOUT(itemDeTexto(cadastro->getListaAcoes(), QStringLiteral("D renomeada")), 10000);
        removerAcao(11);
    }

    // Another window's action list (the layouts') leaves the stored details of the action the
    // register shows: Editar on the same row opens on its time, condition and action.
    void listaDeOutraJanela()
    {
        servico.teclados().acoesQb900 << testservice::AcaoQb900{21, QStringLiteral("E"), 60, CONDICAO, EFEITO};
        abrirCadastro();
        QListWidgetItem* item = itemDeTexto(cadastro->getListaAcoes(), QStringLiteral("E"));
        QVERIFY(item);
        QSignalSpy detalhes(w->getComandos(), &comandos::getAcaoEmbarcadaDetalheQb900Ok);
        cadastro->getListaAcoes()->setCurrentItem(item);
        QTRY_COMPARE_WITH_TIMEOUT(detalhes.size(), 1, 10000);

        QSignalSpy lista(w->getComandos(), &comandos::getAcaoEmbarcadaQb900Ok);
        acao(QStringLiteral("&Layout de Ação Embarcada YMR"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!lista.isEmpty() && layoutsRespondidos(), 10000);
        layouts->hide();

        QCOMPARE(cadastro->getListaAcoes()->currentItem()->text(), QStringLiteral("E"));
        Mostrado m;
        lerEditores(&m);
        QTest::mouseClick(botaoEditar(), Qt::LeftButton);
        QVERIFY(m.lido);
        QCOMPARE(m.tempo, 60);
        QCOMPARE(m.horimetro, 5);
        QCOMPARE(m.maximaUrbana, 60);
        QCOMPARE(m.condicao, CONDICAO);
        QCOMPARE(m.efeito, EFEITO);
        removerAcao(21);
    }

    // Editar waits for the highlighted action's own details: while they are held it opens
    // nothing; once they land the editor shows the stored time and items.
    void editarEsperaDetalhes()
    {
        servico.teclados().acoesQb900 << testservice::AcaoQb900{22, QStringLiteral("F"), 90, CONDICAO, EFEITO};
        abrirCadastro();
        QListWidgetItem* item = itemDeTexto(cadastro->getListaAcoes(), QStringLiteral("F"));
        QVERIFY(item);
        servico.limparQuadros();
        servico.reter(169);
        cadastro->getListaAcoes()->setCurrentItem(item);
        QVERIFY(servico.esperarQuadro('C', 169, 10000));
        QTRY_COMPARE_WITH_TIMEOUT(servico.retidas(169), 1, 10000);

        Mostrado m;
        lerEditores(&m);
        QTest::mouseClick(botaoEditar(), Qt::LeftButton);
        QCOMPARE(caixas.quantidade(), 0);
        QVERIFY(!m.lido);
        QVERIFY(!botaoEditar()->isEnabled());

        QCOMPARE(servico.liberar(169), 1);
        QTRY_VERIFY_WITH_TIMEOUT(botaoEditar()->isEnabled(), 10000);
        QTest::mouseClick(botaoEditar(), Qt::LeftButton);
        QVERIFY(m.lido);
        QCOMPARE(m.tempo, 90);
        QCOMPARE(m.horimetro, 5);
        QCOMPARE(m.maximaUrbana, 60);
        QCOMPARE(m.condicao, CONDICAO);
        QCOMPARE(m.efeito, EFEITO);
        removerAcao(22);
    }

    // The details answer lost: Editar opens no editor, so nothing is saved over the stored
    // action; picking another row and back asks again, and the save then keeps what is stored.
    void detalhesPerdidos()
    {
        servico.teclados().acoesQb900 << testservice::AcaoQb900{23, QStringLiteral("G"), 30, CONDICAO, EFEITO};
        abrirCadastro();
        QListWidget* lista = cadastro->getListaAcoes();
        QListWidgetItem* item = itemDeTexto(lista, QStringLiteral("G"));
        QVERIFY(item);
        servico.limparQuadros();
        servico.definirResposta(169, [](const testservice::Quadro&) {
            return QList<testservice::Resposta>{testservice::Resposta::nenhuma()};
        });
        lista->setCurrentItem(item);
        QVERIFY(servico.esperarQuadro('C', 169, 10000));

        // The operator fills in an item and saves, answering the question.
        QSignalSpy envios(cadastro, &frmCadAcaoEmbarcadaQb900::insAcaoEmbarcadaQb900);
        caixas.responder(QStringLiteral("&Sim"));
        caixas.aoAbrir([](QDialog* d) {
            auto* e = qobject_cast<frmCadAcaoEmbarcadaDetalheQb900*>(d);
            if (!e) {
                d->reject();
                return;
            }
            quandoCarregado(e, [e] {
                e->spnAcaoMaximaUrbana->setValue(61);
                e->btnSalvar->click();
            });
        });
        QTest::mouseClick(botaoEditar(), Qt::LeftButton);
        QCOMPARE(caixas.quantidade(), 0);
        QCOMPARE(envios.size(), 0);
        QVERIFY(!botaoEditar()->isEnabled());

        // Picked again, with the service answering: asked again, and the save carries the
        // stored time and condition.
        servico.definirResposta(169, nullptr);
        lista->setCurrentRow(lista->row(item) == 0 ? 1 : 0);
        lista->setCurrentItem(item);
        QTRY_COMPARE_WITH_TIMEOUT(servico.quadros('C', 169).size(), 3, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(botaoEditar()->isEnabled(), 10000);
        QTest::mouseClick(botaoEditar(), Qt::LeftButton);
        QCOMPARE(envios.size(), 1);
        QCOMPARE(envios.at(0).at(1).value<uint32_t>(), 23u);
        QCOMPARE(envios.at(0).at(3).value<uint16_t>(), uint16_t(30));
        QCOMPARE(envios.at(0).at(4).toString(), CONDICAO);
        QVERIFY(envios.at(0).at(5).toString().startsWith(QStringLiteral("618 v 61 1")));
        QVERIFY(servico.esperarQuadro('C', 166, 10000));
        removerAcao(23);
    }

    void editarSemSelecao()
    {
        abrirCadastro();
        cadastro->getListaAcoes()->setCurrentRow(-1);
        QTest::mouseClick(cadastro->findChild<QPushButton*>(QStringLiteral("btnEditar")), Qt::LeftButton);
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().texto, QStringLiteral("é necessario selecionar uma ação embarcada!"));
        QCOMPARE(caixas.ultima().titulo, cadastro->windowTitle());
    }

    // Deleting asks, removes the row at once and sends 167; "&Não" keeps it.
    void excluir()
    {
        abrirCadastro();
        QListWidget* lista = cadastro->getListaAcoes();
        QListWidgetItem* item = itemDeTexto(lista, QStringLiteral("Nova Qb900"));
        QVERIFY(item);
        const quint32 id = item->data(Qt::UserRole).toUInt();
        lista->setCurrentItem(item);
        const int antes = lista->count();
        servico.limparQuadros();
        caixas.responder(QStringLiteral("&Não"));
        QTest::mouseClick(cadastro->findChild<QPushButton*>(QStringLiteral("btnExcluir")), Qt::LeftButton);
        QCOMPARE(lista->count(), antes);
        // Picked again: a list answer read while the question was open builds the list anew.
        lista->setCurrentItem(itemDeTexto(lista, QStringLiteral("Nova Qb900")));
        caixas.responder(QStringLiteral("&Sim"));
        QTest::mouseClick(cadastro->findChild<QPushButton*>(QStringLiteral("btnExcluir")), Qt::LeftButton);
        // The row leaves when the service accepts the delete.
        QTRY_COMPARE_WITH_TIMEOUT(lista->count(), antes - 1, 10000);
        QVERIFY(!itemDeTexto(lista, QStringLiteral("Nova Qb900")));
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 167, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), id);
        QCOMPARE(servico.quadros('C', 167).size(), 1);
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Tem certeza que deseja excluir a ação embarcada \"Nova Qb900\"?"));
        cadastro->hide();
    }

    // The vehicle combo: Qb900 models only, never an excluded class.
    void veiculosDoEmbarque()
    {
        abrirLayouts();
        QComboBox* combo = layouts->getComboVeiculos();
        QCOMPARE(combo->itemText(0), QStringLiteral("Selecione"));
        QVERIFY(combo->findText(placaSemMotorista) > 0);
        QVERIFY(combo->findText(placaLivre) > 0);
        QCOMPARE(combo->findText(placaExcluida), -1);
        QCOMPARE(combo->itemData(combo->findText(placaLivre)).toUInt(), veiculoLivre);
    }

    // A new layout with A, B and C sends id 0 and the ids in name order.
    void novoLayout()
    {
        abrirLayouts();
        QListWidget* lstLayouts = layouts->getListaLayouts();
        const int antes = lstLayouts->count();
        int prompts = 0;
        auto digitar = [&prompts](const QString& nome) {
            return [&prompts, nome](QDialog* d) {
                ++prompts;
                auto* campo = d->findChild<QLineEdit*>();
                if (!campo || d->windowTitle() != QStringLiteral("Novo layout")) {
                    d->reject();
                    return;
                }
                campo->setText(nome);
                d->accept();
            };
        };
        // Blanks bring the prompt back; cancelling adds nothing.
        caixas.aoAbrir(digitar(QStringLiteral("   ")));
        caixas.aoAbrir([&prompts](QDialog* d) {
            ++prompts;
            d->reject();
        });
        QTest::mouseClick(layouts->findChild<QPushButton*>(QStringLiteral("btnAdicionar")), Qt::LeftButton);
        QCOMPARE(prompts, 2);
        QCOMPARE(lstLayouts->count(), antes);

        servico.limparQuadros();
        caixas.aoAbrir(digitar(QStringLiteral("  Layout  ABC ")));
        QTest::mouseClick(layouts->findChild<QPushButton*>(QStringLiteral("btnAdicionar")), Qt::LeftButton);
        QCOMPARE(lstLayouts->count(), antes + 1);
        QCOMPARE(lstLayouts->currentRow(), antes);
        QCOMPARE(layouts->getCampoNome()->text(), QStringLiteral("Layout ABC"));
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 177, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), 0u);
        QTRY_VERIFY_WITH_TIMEOUT(layoutsRespondidos(), 10000);
        QListWidget* acoes = layouts->getListaAcoes();
        QCOMPARE(layouts->getListaAcoesEmbarcadas()->count(), 0);
        QCOMPARE(acoes->count(), servico.teclados().acoesQb900.size());
        // Moved in the order C, A, B: sent in name order.
        for (const QString& nome : {QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}) {
            acoes->clearSelection();
            QListWidgetItem* item = itemDeTexto(acoes, nome);
            QVERIFY(item);
            acoes->setCurrentItem(item);
            item->setSelected(true);
            QTest::mouseClick(layouts->findChild<QPushButton*>(QStringLiteral("btnAdicionarAcao")), Qt::LeftButton);
        }
        QCOMPARE(layouts->getListaAcoesEmbarcadas()->count(), 3);
        QCOMPARE(acoes->count(), servico.teclados().acoesQb900.size() - 3);
        servico.limparQuadros();
        caixas.responder(QStringLiteral("&Sim"));
        QTest::mouseClick(layouts->findChild<QPushButton*>(QStringLiteral("btnSalvar")), Qt::LeftButton);
        QVERIFY(servico.esperarQuadro('C', 173, 10000, &q));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Tem certeza que deseja alterar o layout \"Layout ABC\"?"));
        QCOMPARE(q.bloco.lerU32(0), 0u);
        QCOMPARE(q.bloco.lerTexto(1), QStringLiteral("Layout ABC"));
        QCOMPARE(q.bloco.lerTexto(2), QStringLiteral("9 7 3 "));
        QVERIFY(servico.esperarQuadro('C', 175, 10000));
        // The reload lists the stored layout, current in place of the new entry.
        QTRY_VERIFY_WITH_TIMEOUT(
            lstLayouts->currentItem() && lstLayouts->currentItem()->data(Qt::UserRole).toUInt() != 0, 10000);
        QCOMPARE(lstLayouts->currentItem()->text(), QStringLiteral("Layout ABC"));
        QCOMPARE(lstLayouts->findItems(QStringLiteral("Layout ABC"), Qt::MatchExactly).size(), 1);
    }

    // A name empty once simplified is refused.
    void nomeVazio()
    {
        abrirLayouts();
        QSignalSpy gravar(layouts, &frmCadLayoutAcaoEmbarcadaQb900::insLayoutAcaoEmbarcadaQb900);
        layouts->getCampoNome()->setText(QStringLiteral("  "));
        QTest::mouseClick(layouts->findChild<QPushButton*>(QStringLiteral("btnSalvar")), Qt::LeftButton);
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().texto, QStringLiteral("O nome do layout não pode ser vazio!"));
        QCOMPARE(gravar.size(), 0);
    }

    // Device 224 without a driver on board: the "Atenção" box and no embark.
    void embarqueSemMotorista()
    {
        abrirLayouts();
        QComboBox* combo = layouts->getComboVeiculos();
        combo->setCurrentIndex(combo->findText(placaSemMotorista));
        servico.limparQuadros();
        QTest::mouseClick(layouts->findChild<QPushButton*>(QStringLiteral("btnEmbarcar")), Qt::LeftButton);
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 222, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), veiculoSemMotorista);
        QVERIFY(caixas.esperar(1, 10000));
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Atenção"));
        QCOMPARE(caixas.ultima().texto,
                 QStringLiteral("Para Embarque de Layout de Ações Embarcadas é necessário embarcar motorista."));
        QCOMPARE(servico.quadros('C', 172).size(), 0);
    }

    // A drivers answer for a vehicle no longer chosen is ignored; the chosen one embarks.
    void embarque()
    {
        abrirLayouts();
        QComboBox* combo = layouts->getComboVeiculos();
        combo->setCurrentIndex(combo->findText(placaLivre));
        servico.limparQuadros();
        servico.reter(222);
        QSignalSpy motoristas(w->getComandos(), &comandos::getMotoristasEmbarcadosOk);
        QTest::mouseClick(layouts->findChild<QPushButton*>(QStringLiteral("btnEmbarcar")), Qt::LeftButton);
        QVERIFY(servico.esperarQuadro('C', 222, 10000));
        QTRY_COMPARE_WITH_TIMEOUT(servico.retidas(222), 1, 10000);
        combo->setCurrentIndex(combo->findText(placaSemMotorista));
        QCOMPARE(servico.liberar(222), 1);
        QTRY_COMPARE_WITH_TIMEOUT(motoristas.size(), 1, 10000);
        QCOMPARE(caixas.quantidade(), 0);
        QCOMPARE(servico.quadros('C', 172).size(), 0);

        combo->setCurrentIndex(combo->findText(placaLivre));
        const QString layout = layouts->getListaLayouts()->currentItem()->text();
        const quint32 laemoid = layouts->getListaLayouts()->currentItem()->data(Qt::UserRole).toUInt();
        caixas.responder(QStringLiteral("&Sim"));
        QTest::mouseClick(layouts->findChild<QPushButton*>(QStringLiteral("btnEmbarcar")), Qt::LeftButton);
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 172, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), veiculoLivre);
        QCOMPARE(q.bloco.lerU32(1), laemoid);
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Tem certeza que deseja embarcar \"%1\" no veí%2culo \"%3\"?")
                                            .arg(layout, SOFT, placaLivre));
        QCOMPARE(combo->currentIndex(), 0);
    }

    // Disembarking needs a vehicle only.
    void desembarque()
    {
        abrirLayouts();
        QComboBox* combo = layouts->getComboVeiculos();
        QTest::mouseClick(layouts->findChild<QPushButton*>(QStringLiteral("btnDesembarcar")), Qt::LeftButton);
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Você deve selecionar um veí%1culo para desembarcar!").arg(SOFT));
        layouts->getListaLayouts()->setCurrentRow(-1);
        combo->setCurrentIndex(combo->findText(placaLivre));
        servico.limparQuadros();
        caixas.responder(QStringLiteral("&Sim"));
        QTest::mouseClick(layouts->findChild<QPushButton*>(QStringLiteral("btnDesembarcar")), Qt::LeftButton);
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 171, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), veiculoLivre);
        QCOMPARE(combo->currentIndex(), 0);
    }

    // Deleting removes the layout from the list and the cache once the service accepts it,
    // then selects the first.
    void excluirLayout()
    {
        abrirLayouts();
        QListWidget* lstLayouts = layouts->getListaLayouts();
        QListWidgetItem* item = itemDeTexto(lstLayouts, QStringLiteral("Layout ABC"));
        QVERIFY(item);
        const quint32 id = item->data(Qt::UserRole).toUInt();
        lstLayouts->setCurrentItem(item);
        servico.limparQuadros();
        caixas.responder(QStringLiteral("&Sim"));
        QTest::mouseClick(layouts->findChild<QPushButton*>(QStringLiteral("btnExcluir")), Qt::LeftButton);
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 174, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), id);
        QTRY_VERIFY_WITH_TIMEOUT(!itemDeTexto(lstLayouts, QStringLiteral("Layout ABC")), 10000);
        QCOMPARE(lstLayouts->currentRow(), 0);
        for (const QStringList& l : conf.getLayoutAcaoEmbarcadaQb900())
            QVERIFY(l.value(0).toUInt() != id);
        layouts->hide();
    }

    void semPermissao_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("bit");
        QTest::newRow("acoes") << QStringLiteral("&Ação Embarcada YMR") << 15;
        QTest::newRow("layouts") << QStringLiteral("&Layout de Ação Embarcada YMR") << 16;
        QTest::newRow("sequencia") << QStringLiteral("&Upload pontos de referência") << 25;
    }

    // Without the view bit: "Permissão negada!" titled "Restrição", no request, no window.
    void semPermissao()
    {
        QFETCH(QString, menu);
        QFETCH(int, bit);
        cadastro->hide();
        layouts->hide();
        const uint64_t mascara = conf.permissaoVisualizacao;
        conf.permissaoVisualizacao = mascara & ~(uint64_t(1) << bit);
        auto* sequencia = w->findChild<frmCadSequenciaPontos*>();
        QSignalSpy pedidos1(cadastro, &frmCadAcaoEmbarcadaQb900::getAcaoEmbarcadaQb900);
        QSignalSpy pedidos2(layouts, &frmCadLayoutAcaoEmbarcadaQb900::getLayoutAcaoEmbarcadaQb900);
        QSignalSpy pedidos3(sequencia, &frmCadSequenciaPontos::getLayoutsGrupoPonto);
        acao(menu)->trigger();
        conf.permissaoVisualizacao = mascara;
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Restrição"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Permissão negada!"));
        QVERIFY(!cadastro->isVisible());
        QVERIFY(!layouts->isVisible());
        QVERIFY(!sequencia->isVisible());
        QCOMPARE(pedidos1.size() + pedidos2.size() + pedidos3.size(), 0);
    }
};

QTEST_MAIN(tst_acoesqb900)
#include "tst_acoesqb900.moc"
