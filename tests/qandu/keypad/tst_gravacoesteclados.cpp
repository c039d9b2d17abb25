// The keypad registers against the test service through the main window, on the writes
// they send: Salvar pressed again while a save is unanswered, a save refused or never
// answered, stored texts left alone, deletes refused and accepted, the sequence picker and
// the sequence list answered twice.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "frotateclados.h"
#include "keypad/frmcadlayoutavl.h"
#include "keypad/frmcadlayoutmacro.h"
#include "keypad/frmcadlayoutmacrokx71.h"
#include "keypad/frmcadlayoutteclado.h"
#include "keypad/frmcadmacrokx71.h"
#include "keypad/frmcadsequenciamacrokx71.h"
#include "keypad/frmcadtecladowrp8.h"
#include "keypad/frmmacrokx71.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "state/cliconf.h"
#include "state/gravacoespendentes.h"
#include "teclados.h"
#include "tempsettings.h"
#include "testservice.h"
#include "widgets/frmselecionarveiculos.h"

static TempSettings tempSettings;

using testservice::Quadro;
using testservice::Resposta;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-gravacoes");

// One register as the tests drive it: its menu entry, its window, and the codes of its
// list, save and delete.
struct Cadastro
{
    QString acao;
    QDialog* janela = nullptr;
    QString lista;      // object name of the list, empty for the register's getLista()
    quint16 codigoLista = 0;
    quint16 codigoSalvar = 0;
    quint16 codigoExcluir = 0;
};

QPushButton* botao(QWidget* janela, const QStringList& nomes)
{
    const QList<QPushButton*> botoes = janela->findChildren<QPushButton*>();
    for (const QString& n : nomes)
        for (QPushButton* b : botoes)
            if (b->objectName() == n)
                return b;
    for (const QString& n : nomes)
        for (QPushButton* b : botoes)
            if (b->text() == n)
                return b;
    return nullptr;
}

uint32_t idDe(const QListWidgetItem* item)
{
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

int linhaDoId(QListWidget* lista, uint32_t id)
{
    for (int i = 0; i < lista->count(); ++i)
        if (idDe(lista->item(i)) == id)
            return i;
    return -1;
}

int terminandoCom(QListWidget* lista, const QString& fim)
{
    int n = 0;
    for (int i = 0; i < lista->count(); ++i)
        n += lista->item(i)->text().endsWith(fim) ? 1 : 0;
    return n;
}

} // namespace

class tst_gravacoesteclados : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    // Made anew for each test: answers one test queued and did not use go with it.
    std::unique_ptr<ModalBoxes> caixas{new ModalBoxes};
    cliConf conf;
    std::unique_ptr<frmMain> w;
    qint64 relogio = 0;

    testservice::CadastrosTeclado& cad() { return servico.teclados(); }

    Cadastro cadastro(const QString& tipo)
    {
        Cadastro c;
        if (tipo == QLatin1String("kx61"))
            c = {QStringLiteral("&Layout de Teclado KX61"), w->findChild<frmCadLayoutTeclado*>(), QString(), 54, 52, 53};
        else if (tipo == QLatin1String("avl"))
            c = {QStringLiteral("&Layout AVL"), w->findChild<frmCadLayoutAvl*>(), QString(), 117, 115, 116};
        else if (tipo == QLatin1String("zolb"))
            c = {QStringLiteral("&Layout Macro ZOLB"), w->findChild<frmCadLayoutMacro*>(),
                 QStringLiteral("lstwLayoutMacro"), 99, 97, 98};
        else if (tipo == QLatin1String("kx71"))
            c = {QStringLiteral("&Layout Macro KX71"), w->findChild<frmCadLayoutMacroKx71*>(),
                 QStringLiteral("lstwLayoutMacroKx71"), 138, 136, 137};
        else if (tipo == QLatin1String("wrp8"))
            c = {QStringLiteral("&Layout Macro WRP8"), w->findChild<frmCadTecladoWrp8*>(),
                 QStringLiteral("ListaLayouts"), 353, 352, 355};
        else if (tipo == QLatin1String("sequencia"))
            c = {QString::fromUtf8("&Sequência de macro KX71/VorMDT"), w->findChild<frmCadSequenciaMacroKx71*>(),
                 QStringLiteral("lstwSequenciaMacroKx71"), 261, 0, 263};
        else if (tipo == QLatin1String("macro"))
            c = {QStringLiteral("&Macros KX71"), w->findChild<frmCadMacroKx71*>(), QStringLiteral("lstwLista"), 363, 132,
                 133};
        return c;
    }

    QListWidget* lista(const Cadastro& c) const
    {
        if (!c.lista.isEmpty())
            return c.janela->findChild<QListWidget*>(c.lista);
        if (auto* l = qobject_cast<frmCadastroLayout*>(c.janela))
            return l->getLista();
        return nullptr;
    }

    QLineEdit* nome(const QString& tipo, const Cadastro& c) const
    {
        if (tipo == QLatin1String("kx61"))
            return static_cast<frmCadLayoutTeclado*>(c.janela)->getNome();
        if (tipo == QLatin1String("avl"))
            return static_cast<frmCadLayoutAvl*>(c.janela)->getNome();
        if (tipo == QLatin1String("wrp8"))
            return static_cast<frmCadTecladoWrp8*>(c.janela)->getNome();
        if (tipo == QLatin1String("kx71"))
            return c.janela->findChild<QLineEdit*>(QStringLiteral("ledtNome"));
        return c.janela->findChild<QFrame*>(QStringLiteral("fraLayoutMacro"))->findChild<QLineEdit*>();
    }

    static QPushButton* salvar(const Cadastro& c)
    {
        return botao(c.janela, {QStringLiteral("btnSalvar"), QStringLiteral("Salvar"), QStringLiteral("&Salvar")});
    }
    static QPushButton* excluir(const Cadastro& c)
    {
        return botao(c.janela, {QStringLiteral("btnExcluir"), QStringLiteral("Excluir"), QStringLiteral("E&xcluir")});
    }
    static QPushButton* adicionar(const Cadastro& c)
    {
        return botao(c.janela,
                     {QStringLiteral("btnAdicionar"), QStringLiteral("Adicionar"), QStringLiteral("&Adicionar")});
    }

    int guardados(const QString& tipo)
    {
        if (tipo == QLatin1String("kx61"))
            return cad().kx61.size();
        if (tipo == QLatin1String("avl"))
            return cad().avl.size();
        if (tipo == QLatin1String("zolb"))
            return cad().zolb.size();
        if (tipo == QLatin1String("kx71"))
            return cad().kx71.size();
        if (tipo == QLatin1String("wrp8"))
            return cad().wrp8.size();
        if (tipo == QLatin1String("sequencia"))
            return cad().sequencias.size();
        int n = 0;
        for (const testservice::MacroKx71& m : cad().macros)
            n += m.sqmoid == 0 ? 1 : 0;
        return n;
    }

    // Opens the register from its menu entry and waits for its list.
    void abrir(const QString& tipo, const Cadastro& c)
    {
        QAction* acao = nullptr;
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == c.acao)
                acao = a;
        QVERIFY2(acao, qPrintable(c.acao));
        // What the last opening listed goes: the count below is the answer's.
        lista(c)->clear();
        acao->trigger();
        QVERIFY(servico.esperarQuadro('C', c.codigoLista, 10000));
        QTRY_VERIFY_WITH_TIMEOUT(c.janela->isVisible() && c.janela->isEnabled(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(lista(c)->count(), guardados(tipo), 10000);
    }

    // Makes row current and waits for its details: the register usable again.
    void escolher(const Cadastro& c, int linha)
    {
        QListWidget* l = lista(c);
        l->setCurrentRow(-1);
        l->setCurrentRow(linha);
        QTRY_VERIFY_WITH_TIMEOUT(c.janela->isEnabled() && salvar(c)->isEnabled(), 10000);
        if (auto* kx71 = qobject_cast<frmCadLayoutMacroKx71*>(c.janela))
            QTRY_COMPARE_WITH_TIMEOUT(kx71->getLtkxoidAtual(), idDe(l->currentItem()), 10000);
    }

    // The principal's clock moved on and its watch read at once.
    void avancar(qint64 ms)
    {
        relogio += ms;
        w->getTcpPrincipal()->verificarEnlace();
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        servico.setVeiculos(12);
        servico.setSemente(11);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        testservice::Frota f = servico.frota();
        QVERIFY(testservice::equiparTeclados(f));
        servico.setFrota(f);
        QVERIFY(servico.iniciar());
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        s.clear();
        s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s.setValue(QStringLiteral("janConfig/porta"), servico.porta());
        s.setValue(QStringLiteral("janLogin/login"), LOGIN);
        s.setValue(QStringLiteral("janLogin/usuario"), QStringLiteral("Operador"));
        // Layouts free to edit, Wrp8 layouts with texts to save.
        for (testservice::LayoutKx71& l : cad().kx71)
            l.travado = 0;
        for (testservice::LayoutWrp8& l : cad().wrp8)
            l.teclas = {testservice::TeclaWrp8{1, 1, QStringLiteral("TESTE")}};
        caixas->aoAbrir([](QDialog* d) {
            auto* login = qobject_cast<frmLogin*>(d);
            QVERIFY(login);
            QTest::keyClicks(login->getCampoSenha(), SENHA);
            QTimer::singleShot(0, login, [login] { QTest::keyClick(login->getCampoSenha(), Qt::Key_Return); });
        });
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        conf.setPermissaoVisualizacao(~uint64_t(0));
        // The requests that follow the login are answered before the tests' own.
        QSignalSpy pedidos(&servico, &testservice::ServicoTeste::quadroRecebido);
        for (int i = 0; i < 30 && pedidos.wait(1500); ++i)
            ;
        // The link's watch on a clock the tests move: a request never answered is given up
        // when they say so.
        relogio = 1000000;
        w->getTcpPrincipal()->setRelogioEnlace([this] { return relogio; });
    }

    void cleanupTestCase() { w.reset(); }

    void init()
    {
        caixas.reset(new ModalBoxes);
        servico.limparRespostas();
    }

    void cleanup()
    {
        for (const char* t : {"kx61", "avl", "zolb", "kx71", "wrp8", "sequencia", "macro"}) {
            const Cadastro c = cadastro(QLatin1String(t));
            if (c.janela && c.janela->isVisible())
                c.janela->close();
        }
        servico.limparQuadros();
    }

    // Salvar pressed again while the new layout's save is unanswered sends nothing: one
    // insert, the layout listed once.
    void salvarDuasVezes_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("KX61") << "kx61";
        QTest::newRow("AVL") << "avl";
        QTest::newRow("Zolb") << "zolb";
        QTest::newRow("Kx71") << "kx71";
    }

    void salvarDuasVezes()
    {
        QFETCH(QString, tipo);
        const Cadastro c = cadastro(tipo);
        QVERIFY(c.janela);
        abrir(tipo, c);
        const int antes = guardados(tipo);
        adicionar(c)->click();
        QTRY_VERIFY(salvar(c)->isEnabled());
        nome(tipo, c)->setText(QStringLiteral("Duplo Teste"));
        servico.limparQuadros();
        servico.reter(c.codigoSalvar);
        salvar(c)->click();
        QVERIFY(servico.esperarQuadro('C', c.codigoSalvar, 10000));
        QVERIFY(!salvar(c)->isEnabled());
        salvar(c)->click();
        QMetaObject::invokeMethod(salvar(c), "clicked", Qt::DirectConnection, Q_ARG(bool, false));
        servico.liberar(c.codigoSalvar);
        // The list asked again after the answer comes behind anything the second click sent.
        QVERIFY(servico.esperarQuadro('C', c.codigoLista, 10000));
        QTRY_COMPARE_WITH_TIMEOUT(terminandoCom(lista(c), QStringLiteral("Duplo Teste")), 1, 10000);
        QCOMPARE(servico.quadros('C', c.codigoSalvar).size(), 1);
        QCOMPARE(guardados(tipo), antes + 1);
    }

    // A Kx71 layout or macro save the service refuses or never answers: the cache holds what
    // the service holds, the edit stays to retry, and an untouched save sends the stored
    // values.
    void kx71NaoAceita_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("recusada");
        QTest::newRow("layout recusado") << "kx71" << true;
        QTest::newRow("layout sem resposta") << "kx71" << false;
        QTest::newRow("macro recusada") << "macro" << true;
        QTest::newRow("macro sem resposta") << "macro" << false;
    }

    void kx71NaoAceita()
    {
        QFETCH(QString, tipo);
        QFETCH(bool, recusada);
        const Cadastro c = cadastro(tipo);
        QVERIFY(c.janela);
        abrir(tipo, c);
        QListWidget* l = lista(c);
        QVERIFY(l->count() > 0);
        servico.enfileirarResposta(c.codigoSalvar,
                                   recusada ? Resposta::nack(QStringLiteral("negado")) : Resposta::nenhuma());
        QSignalSpy fim(conf.gravacoes(), &gravacoesPendentes::terminada);
        const QString editado = tipo == QLatin1String("kx71") ? QStringLiteral("Kx71 Sul")
                                                              : QStringLiteral("Macro Almoco Longo");
        uint32_t id = 0;
        QString guardado;
        QString reaberto;
        if (tipo == QLatin1String("kx71")) {
            escolher(c, 0);
            id = idDe(l->currentItem());
            guardado = conf.getLayoutKx71(id).getLtkxnome();
            QVERIFY(!guardado.isEmpty());
            nome(tipo, c)->setText(editado);
            salvar(c)->click();
        } else {
            l->setCurrentRow(0);
            id = idDe(l->currentItem());
            guardado = conf.getMacroKx71(id).getMtkxnome();
            QVERIFY(!guardado.isEmpty());
            caixas->aoAbrir([editado](QDialog* d) {
                auto* e = qobject_cast<frmMacroKx71*>(d);
                QVERIFY(e);
                e->getCampoNome()->setText(editado);
                e->getBotaoOk()->click();
            });
            // The editor opens again with the edit, to correct it.
            caixas->aoAbrir([&reaberto](QDialog* d) {
                auto* e = qobject_cast<frmMacroKx71*>(d);
                QVERIFY(e);
                reaberto = e->getCampoNome()->text();
                d->reject();
            });
            botao(c.janela, {QStringLiteral("btnEditar")})->click();
        }
        Quadro q;
        QVERIFY(servico.esperarQuadro('C', c.codigoSalvar, 10000, &q));
        QCOMPARE(q.bloco.lerTexto(1), editado);
        if (!recusada)
            avancar(61000);
        QTRY_COMPARE_WITH_TIMEOUT(fim.size(), 1, 10000);
        QCOMPARE(fim.at(0).at(2).toInt(),
                 int(recusada ? gravacoesPendentes::Recusada : gravacoesPendentes::Perdida));

        if (tipo == QLatin1String("kx71")) {
            QCOMPARE(conf.getLayoutKx71(id).getLtkxnome(), guardado);
            QCOMPARE(nome(tipo, c)->text(), editado);
            QVERIFY(salvar(c)->isEnabled());
            // Shown again: the layout as the service holds it, saved untouched.
            escolher(c, linhaDoId(l, id));
            QCOMPARE(nome(tipo, c)->text(), guardado);
            salvar(c)->click();
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(reaberto, editado, 10000);
            QCOMPARE(conf.getMacroKx71(id).getMtkxnome(), guardado);
            caixas->aoAbrir([](QDialog* d) { qobject_cast<frmMacroKx71*>(d)->getBotaoOk()->click(); });
            l->setCurrentRow(linhaDoId(l, id));
            botao(c.janela, {QStringLiteral("btnEditar")})->click();
        }
        QVERIFY(servico.esperarQuadro('C', c.codigoSalvar, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), id);
        QCOMPARE(q.bloco.lerTexto(1), guardado);
    }

    // A Kx71 layout whose shortcut fails the check: nothing sent, the cache keeps the stored
    // name and lock, the edit stays on screen.
    void kx71AtalhoInvalido()
    {
        const Cadastro c = cadastro(QStringLiteral("kx71"));
        QVERIFY(c.janela);
        abrir(QStringLiteral("kx71"), c);
        escolher(c, 0);
        const uint32_t id = idDe(lista(c)->currentItem());
        const dadosLayoutKx71 guardado = conf.getLayoutKx71(id);
        QVERIFY(!guardado.getLtkxnome().isEmpty());
        auto* atalho = c.janela->findChild<QLineEdit*>(QStringLiteral("ledtAtalho"));
        QVERIFY(atalho);
        nome(QStringLiteral("kx71"), c)->setText(QStringLiteral("Kx71 Norte"));
        atalho->setText(QStringLiteral("300"));
        servico.limparQuadros();
        salvar(c)->click();
        QCOMPARE(caixas->ultima().texto, QStringLiteral("Atalho inválido. Escolha entre 0 e 255."));
        QCOMPARE(conf.getLayoutKx71(id).getLtkxnome(), guardado.getLtkxnome());
        QCOMPARE(conf.getLayoutKx71(id).getLtkxtravado(), guardado.getLtkxtravado());
        QCOMPARE(nome(QStringLiteral("kx71"), c)->text(), QStringLiteral("Kx71 Norte"));
        QVERIFY(salvar(c)->isEnabled());
        // Frames keep their order on the link: once the next layout's details are asked,
        // nothing went out before them.
        atalho->clear();
        lista(c)->setCurrentRow(1);
        QVERIFY(servico.esperarQuadro('C', 139, 10000));
        QCOMPARE(servico.quadros('C', c.codigoSalvar).size(), 0);
    }

    // A stored layout whose texts are longer than their boxes or hold runs of blanks, saved
    // untouched, sends them byte for byte.
    void textosIntocados_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("textosAvl");
        QTest::newRow("KX61") << "kx61" << 0;
        QTest::newRow("AVL") << "avl" << 64;
        // The service may hold more than the 64 the register shows: the 64 go back as stored.
        QTest::newRow("AVL com 67 textos") << "avl" << 67;
        QTest::newRow("Wrp8") << "wrp8" << 0;
    }

    void textosIntocados()
    {
        QFETCH(QString, tipo);
        QFETCH(int, textosAvl);
        const Cadastro c = cadastro(tipo);
        QVERIFY(c.janela);
        const QString longo = QStringLiteral("TEXTO ARMAZENADO BEM MAIS LONGO QUE O CAMPO DA JANELA PARA ELE E MAIS "
                                             "AINDA PARA O AVL");
        const QString brancos = QStringLiteral("  DOIS  BRANCOS  ");
        uint32_t id = 0;
        QString ultimoAvl;
        if (tipo == QLatin1String("kx61")) {
            cad().kx61[0].textos[0] = longo.left(40);
            cad().kx61[0].textos[15] = brancos;
            id = cad().kx61.at(0).lateoid;
        } else if (tipo == QLatin1String("avl")) {
            QStringList& textos = cad().avl[0].textos;
            while (textos.size() < textosAvl)
                textos << QStringLiteral("Texto %1").arg(textos.size() + 1);
            textos = textos.mid(0, textosAvl);
            ultimoAvl = textos.value(63);
            textos[0] = longo;
            textos[1] = brancos;
            id = cad().avl.at(0).oid;
        } else {
            cad().wrp8[0].teclas = {testservice::TeclaWrp8{1, 1, QString(longo).left(45).replace(QLatin1Char(' '), QLatin1Char('^'))},
                                    testservice::TeclaWrp8{1, 2, QStringLiteral("DOIS^^BRANCOS")}};
            id = cad().wrp8.at(0).oid;
        }
        abrir(tipo, c);
        escolher(c, linhaDoId(lista(c), id));
        QCOMPARE(idDe(lista(c)->currentItem()), id);
        if (tipo == QLatin1String("wrp8"))
            caixas->responder(QStringLiteral("&Sim"));
        salvar(c)->click();
        Quadro q;
        QVERIFY(servico.esperarQuadro('C', c.codigoSalvar, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), id);
        if (tipo == QLatin1String("kx61")) {
            QCOMPARE(q.bloco.lerTexto(2), longo.left(40));
            QCOMPARE(q.bloco.lerTexto(17), brancos);
        } else if (tipo == QLatin1String("avl")) {
            const testservice::ArrayBloco a = q.bloco.lerArray(2);
            QCOMPARE(a.elementos.value(0).lerTexto(0), longo);
            QCOMPARE(a.elementos.value(1).lerTexto(0), brancos);
            QCOMPARE(a.elementos.size(), 64);
            QCOMPARE(a.elementos.value(63).lerTexto(0), ultimoAvl);
        } else {
            QCOMPARE(q.bloco.lerTexto(2), QStringLiteral("1 1 ") + QString(longo).left(45).replace(QLatin1Char(' '), QLatin1Char('^'))
                                              + QStringLiteral("\r\n1 2 DOIS^^BRANCOS"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!conf.gravacoes()->pendenteTipo(QStringLiteral("layoutWrp8")), 10000);
    }

    // The sequence menu chosen twice within one answer lists each sequence once.
    void sequenciasListadasUmaVez()
    {
        const Cadastro c = cadastro(QStringLiteral("sequencia"));
        QAction* acao = nullptr;
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == c.acao)
                acao = a;
        QVERIFY(acao);
        QSignalSpy listas(w->getComandos(), &comandos::getSequenciaMacroKx71Ok);
        servico.reter(261);
        acao->trigger();
        acao->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(servico.quadros('C', 261).size(), 2, 10000);
        servico.liberar(261);
        QTRY_COMPARE_WITH_TIMEOUT(listas.size(), 2, 10000);
        QCOMPARE(lista(c)->count(), guardados(QStringLiteral("sequencia")));
    }

    // A refused embark gives the picker its buttons back.
    void embarqueRecusado()
    {
        const Cadastro c = cadastro(QStringLiteral("sequencia"));
        abrir(QStringLiteral("sequencia"), c);
        lista(c)->setCurrentRow(0);
        auto* cadastroSequencias = static_cast<frmCadSequenciaMacroKx71*>(c.janela);
        frmSelecionarVeiculos* seletor = cadastroSequencias->getSelecionarVeiculos();
        caixas->aoAbrir([](QDialog*) {});
        botao(c.janela, {QStringLiteral("btnSelecionarVeiculos")})->click();
        QTRY_VERIFY_WITH_TIMEOUT(seletor->isVisible(), 10000);
        servico.enfileirarResposta(264, Resposta::nack(QStringLiteral("negado")));
        QSignalSpy recusas(w->getComandos(), &comandos::comandoRecusado);
        // As the picker does once its question is confirmed.
        seletor->habilitarBotoes(false);
        emit seletor->embarcar();
        QVERIFY(servico.esperarQuadro('C', 264, 10000));
        QTRY_COMPARE_WITH_TIMEOUT(recusas.size(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(seletor->findChild<QPushButton*>(QStringLiteral("btnEmbarcar"))->isEnabled(), 10000);
        seletor->reject();
    }

    // A sequence deleted while its vehicle picker is open is not embarked.
    void sequenciaExcluidaComSeletorAberto()
    {
        const Cadastro c = cadastro(QStringLiteral("sequencia"));
        abrir(QStringLiteral("sequencia"), c);
        QListWidget* l = lista(c);
        l->setCurrentRow(0);
        const uint32_t id = idDe(l->currentItem());
        auto* cadastroSequencias = static_cast<frmCadSequenciaMacroKx71*>(c.janela);
        frmSelecionarVeiculos* seletor = cadastroSequencias->getSelecionarVeiculos();
        caixas->aoAbrir([](QDialog*) {});   // the picker stays open
        botao(c.janela, {QStringLiteral("btnSelecionarVeiculos")})->click();
        QTRY_VERIFY_WITH_TIMEOUT(seletor->isVisible(), 10000);
        caixas->responder(QStringLiteral("&Sim"));
        excluir(c)->click();
        QVERIFY(servico.esperarQuadro('C', 263, 10000));
        QTRY_VERIFY_WITH_TIMEOUT(linhaDoId(l, id) < 0, 10000);
        caixas->limpar();
        emit seletor->embarcar();
        QVERIFY(caixas->esperar(1));
        QCOMPARE(caixas->ultima().texto, QStringLiteral("Deve ser selecionado um sequenciamento!"));
        QCOMPARE(servico.quadros('C', 264).size(), 0);
        seletor->reject();
    }

    // A delete the service refuses removes nothing; one it accepts takes the row out.
    void exclusao_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("recusada");
        for (const char* t : {"kx61", "avl", "zolb", "kx71", "wrp8", "sequencia"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 recusada").arg(QLatin1String(t)))) << t << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 aceita").arg(QLatin1String(t)))) << t << false;
        }
    }

    void exclusao()
    {
        QFETCH(QString, tipo);
        QFETCH(bool, recusada);
        const Cadastro c = cadastro(tipo);
        QVERIFY(c.janela);
        abrir(tipo, c);
        QListWidget* l = lista(c);
        QVERIFY(l->count() > 0);
        if (tipo == QLatin1String("sequencia"))
            l->setCurrentRow(0);
        else
            escolher(c, 0);
        const uint32_t id = idDe(l->currentItem());
        if (recusada)
            servico.enfileirarResposta(c.codigoExcluir, Resposta::nack(QStringLiteral("negado")));
        QSignalSpy recusas(w->getComandos(), &comandos::comandoRecusado);
        caixas->responder(QStringLiteral("&Sim"));
        excluir(c)->click();
        Quadro q;
        QVERIFY(servico.esperarQuadro('C', c.codigoExcluir, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), id);
        if (recusada) {
            QTRY_COMPARE_WITH_TIMEOUT(recusas.size(), 1, 10000);
            QVERIFY(linhaDoId(l, id) >= 0);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(linhaDoId(l, id) < 0, 10000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(c.janela->isEnabled(), 10000);
    }

    // The Wrp8 register waits disabled for its save, delete and vehicles requests: the link
    // giving up on one gives it back, Fechar included.
    void wrp8SemResposta_data()
    {
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<int>("codigo");
        QTest::newRow("salvar") << "salvar" << 352;
        QTest::newRow("excluir") << "excluir" << 355;
        QTest::newRow("veículos") << "salvar" << 356;
    }

    void wrp8SemResposta()
    {
        QFETCH(QString, operacao);
        QFETCH(int, codigo);
        const Cadastro c = cadastro(QStringLiteral("wrp8"));
        abrir(QStringLiteral("wrp8"), c);
        escolher(c, 0);
        const uint32_t id = idDe(lista(c)->currentItem());
        servico.enfileirarResposta(quint16(codigo), Resposta::nenhuma());
        if (codigo != 356)
            caixas->responder(QStringLiteral("&Sim"));
        (operacao == QLatin1String("salvar") ? salvar(c) : excluir(c))->click();
        QVERIFY(servico.esperarQuadro('C', quint16(codigo), 10000));
        QVERIFY(!c.janela->isEnabled());
        avancar(61000);
        QTRY_VERIFY_WITH_TIMEOUT(c.janela->isEnabled(), 10000);
        QVERIFY(botao(c.janela, {QStringLiteral("Fechar")})->isEnabled());
        QVERIFY(linhaDoId(lista(c), id) >= 0);
    }
};

QTEST_MAIN(tst_gravacoesteclados)
#include "tst_gravacoesteclados.moc"
