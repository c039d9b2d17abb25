// The Kx71 macro layout editor against the test service through the main window: list,
// details, a new layout saved, keys put through the chooser and walked, roots, shortcuts,
// the lock and embarking.
#include <QtTest>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

#include "state/cliconf.h"
#include "keypad/frmcadlayoutmacrokx71.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "operadorlogin.h"
#include "teclados.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-layouts");

QStringList itens(QListWidget* lista)
{
    QStringList r;
    for (int i = 0; i < lista->count(); ++i)
        r << lista->item(i)->text();
    return r;
}

} // namespace

class tst_layoutskx71 : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    frmCadLayoutMacroKx71* editor = nullptr;
    QAction* acao = nullptr;
    quint32 veiculoMotorista = 0;   // device 224, no driver on board
    quint32 veiculoLivre = 0;
    QList<quint32> macros;          // the service's Kx71 macros, the first the initial one
    QList<quint32> oferecidas;      // what the last chooser offered

    int pedidos(int codigo) const { return servico.quadros('C', codigo).size(); }
    template <typename T>
    T* filho(const char* nome) const
    {
        return editor->findChild<T*>(QLatin1String(nome));
    }
    QPushButton* botao(const char* nome) const { return filho<QPushButton>(nome); }
    QListWidget* lista() const { return filho<QListWidget>("lstwLayoutMacroKx71"); }
    QListWidget* raizes() const { return filho<QListWidget>("lstwRaizes"); }
    quint32 inicial() const { return macros.first(); }

    // Opens the editor and waits for the details of its first layout.
    void abrir()
    {
        servico.limparQuadros();
        acao->trigger();
        QVERIFY(servico.esperarQuadro('C', 138, 10000));
        QVERIFY(servico.esperarQuadro('C', 139, 10000));
        QTRY_VERIFY_WITH_TIMEOUT(raizes()->count() > 0, 10000);
    }

    // Selects the layout of that name and waits for its details.
    void selecionar(const QString& nome)
    {
        const int linha = itens(lista()).indexOf(nome);
        QVERIFY(linha >= 0);
        servico.limparQuadros();
        QSignalSpy detalhes(w->getComandos(), &comandos::getDetalheLayoutKx71Ok);
        lista()->setCurrentRow(-1);
        lista()->setCurrentRow(linha);
        QVERIFY(servico.esperarQuadro('C', 139, 10000));
        // The editor is usable once the answer to this request is in.
        QTRY_VERIFY_WITH_TIMEOUT(!detalhes.isEmpty(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(filho<QLineEdit>("ledtNome")->text(), nome, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(raizes()->count() > 0, 10000);
    }

    // Answers the next chooser: the macro of that id under that title, offered ones recorded.
    void escolher(quint32 macro, const QString& titulo)
    {
        caixas.aoAbrir([this, macro, titulo](QDialog* d) {
            oferecidas.clear();
            auto* l = d->findChild<QListWidget*>(QStringLiteral("lstwMacros"));
            for (int i = 0; l && i < l->count(); ++i) {
                oferecidas << l->item(i)->data(Qt::UserRole).toUInt();
                if (oferecidas.last() == macro)
                    l->setCurrentRow(i);
            }
            if (auto* t = d->findChild<QLineEdit*>(QStringLiteral("ledtTitulo")))
                t->setText(titulo);
            d->accept();
        });
    }

    dadosLayoutKx71Menu linha(quint32 macro, quint8 pos) const
    {
        return const_cast<cliConf&>(conf).getLayoutKx71Menu(editor->getLtkxoidAtual(), macro, pos);
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        servico.setVeiculos(10);
        servico.setSemente(3);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        // Two Kx71 vehicles: one with the driver device 224 and no driver of its customer.
        testservice::Frota f = servico.frota();
        testservice::VeiculoFrota& a = f.veiculos[0];
        a.veiEquipModelo = 1;
        a.veiEquipClasseNova = 0;
        a.veiserial0 = 0;
        a.veiserial1 = 224;
        testservice::VeiculoFrota& b = f.veiculos[1];
        b.veiEquipModelo = 13;
        b.veiEquipClasseNova = 0;
        b.veiserial0 = b.veiserial1 = 0;
        for (int i = f.motoristas.size() - 1; i >= 0; --i)
            if (f.motoristas.at(i).motoclioid == a.veiclioid)
                f.motoristas.removeAt(i);
        veiculoMotorista = a.veioid;
        veiculoLivre = b.veioid;
        servico.setFrota(f);
        QVERIFY(servico.iniciar());
        for (const testservice::MacroKx71& m : servico.teclados().macros)
            macros << m.mtkxoid;
        operadorlogin::configurar(servico.porta(), QStringLiteral("Operador"), LOGIN);
        operadorlogin::preencher(caixas, SENHA);
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        QSignalSpy fimLogin(w->getComandos(), &comandos::grupoMotoristaOk);
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!fimLogin.isEmpty(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(conf.getMacroKx71().size(), macros.size(), 20000);
        editor = w->findChild<frmCadLayoutMacroKx71*>();
        QVERIFY(editor);
        for (QAction* x : w->findChildren<QAction*>())
            if (x->text() == QStringLiteral("&Layout Macro KX71"))
                acao = x;
        QVERIFY(acao);
        QCOMPARE(acao->shortcut(), QKeySequence(QStringLiteral("Ctrl+9")));
    }

    void cleanupTestCase()
    {
        w->close();
        w.reset();
    }

    void init() { caixas.limpar(); }

    // Without view bit 13 nothing is asked; without bit 32 the lock button is hidden.
    void permissoes()
    {
        const uint64_t mascara = conf.permissaoVisualizacao;
        servico.limparQuadros();
        conf.permissaoVisualizacao = mascara & ~(uint64_t(1) << 13);
        acao->trigger();
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Permissão negada!"));
        QVERIFY(!editor->isVisible());
        QCOMPARE(pedidos(138), 0);
        conf.permissaoVisualizacao = mascara & ~(uint64_t(1) << 32);
        abrir();
        QVERIFY(editor->isVisible());
        QVERIFY(botao("btnbloquearedicao")->isHidden());
        QVERIFY(!botao("btnEmbarcar")->isHidden());
        conf.permissaoVisualizacao = mascara;
        abrir();
        QVERIFY(!botao("btnbloquearedicao")->isHidden());
        QStringList nomes;
        for (const testservice::LayoutKx71& l : servico.teclados().kx71)
            nomes << l.nome;
        QCOMPARE(itens(lista()), nomes);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Cadastro de Layout de Macro Kx71"));
    }

    // A new layout saved unchanged goes out with the one "Principal" row.
    void novoLayout()
    {
        abrir();
        // "Adicionar" is offered while the initial macro is shown.
        botao("btnEsc")->click();
        QCOMPARE(editor->getMtkxoidAtual(), inicial());
        QVERIFY(botao("btnAdicionar")->isEnabled());
        botao("btnAdicionar")->click();
        QCOMPARE(itens(lista()).last(), QStringLiteral("*novo"));
        QCOMPARE(filho<QLineEdit>("ledtNome")->text(), QStringLiteral("novo"));
        QCOMPARE(itens(raizes()), QStringList{QStringLiteral("Principal")});
        QVERIFY(botao("btnCancelar")->isEnabled());
        filho<QLineEdit>("ledtNome")->setText(QStringLiteral("   "));
        servico.limparQuadros();
        botao("btnSalvar")->click();
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Nome inválido!"));
        filho<QLineEdit>("ledtNome")->setText(QStringLiteral("Rota"));
        botao("btnSalvar")->click();
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 136, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), quint32(0));
        QCOMPARE(q.bloco.lerTexto(1), QStringLiteral("Rota"));
        const QList<testservice::Bloco> linhas = q.bloco.lerArray(2).elementos;
        QCOMPARE(linhas.size(), 1);
        const testservice::Bloco& p = linhas.first();
        QCOMPARE(p.lerU32(0), inicial());
        QCOMPARE(p.lerTexto(1), QStringLiteral("Principal"));
        QCOMPARE(p.lerU8(2), quint8(255));
        QCOMPARE(p.lerU32(3), inicial());
        QCOMPARE(p.lerU16(4), quint16(0));
        QCOMPARE(p.lerU8(5), quint8(1));
        QCOMPARE(p.lerU32(6), quint32(0));
        QCOMPARE(p.lerU8(7), quint8(0));
        // The acknowledgement asks for the list again.
        QVERIFY(servico.esperarQuadro('C', 138, 10000));
        QTRY_VERIFY_WITH_TIMEOUT(itens(lista()).contains(QStringLiteral("Rota")), 10000);
        selecionar(QStringLiteral("Rota"));
        QCOMPARE(itens(raizes()), QStringList{QStringLiteral("Principal")});
        QCOMPARE(editor->getMtkxoidAtual(), inicial());
    }

    // Keys put through the chooser become cache rows; Ir, BACK and Esc walk them, and
    // "Limpar Macro" takes away the key that leads to the shown macro.
    void teclas()
    {
        selecionar(QStringLiteral("Rota"));
        const quint32 m2 = macros.at(2), m3 = macros.at(3), m4 = macros.at(4);
        escolher(m4, QStringLiteral("XYZW"));
        botao("btnF0")->click();
        // Macros of a sequence are not offered.
        QVERIFY(!oferecidas.contains(macros.at(1)));
        QVERIFY(oferecidas.contains(m4));
        QCOMPARE(botao("btnF0")->text(), QStringLiteral("XYZ"));
        escolher(m2, QStringLiteral("AB"));
        botao("btnF2")->click();
        // A macro already behind a key is not offered again.
        QVERIFY(!oferecidas.contains(m4));
        QCOMPARE(linha(inicial(), 2).getLttmmtkxoidprox(), m2);
        QCOMPARE(linha(inicial(), 2).getLttmnome(), QStringLiteral("AB"));
        QCOMPARE(linha(m2, 255).getTipo(), quint8(0));
        QCOMPARE(linha(m2, 255).getEnviar(), quint8(1));
        QVERIFY(botao("btnIr2")->isEnabled());
        QVERIFY(!botao("btnIr1")->isEnabled());

        botao("btnIr2")->click();
        QCOMPARE(editor->getMtkxoidAtual(), m2);
        QCOMPARE(editor->getProfundidade(), 1);
        QVERIFY(botao("btnBack")->isEnabled());
        escolher(m3, QStringLiteral("C"));
        botao("btnF0")->click();
        QCOMPARE(linha(m2, 0).getLttmmtkxoidprox(), m3);
        botao("btnIr0")->click();
        QCOMPARE(editor->getMtkxoidAtual(), m3);
        QCOMPARE(editor->getProfundidade(), 2);
        botao("btnBack")->click();
        QCOMPARE(editor->getMtkxoidAtual(), m2);
        QCOMPARE(editor->getProfundidade(), 1);
        QVERIFY(!botao("btnLimparMacro")->isEnabled());   // it has a key of its own
        botao("btnEsc")->click();
        QCOMPARE(editor->getMtkxoidAtual(), inicial());
        QCOMPARE(editor->getProfundidade(), 0);

        // Clear m3 (left by key 0 of m2), then m2, entered by key 2 of the initial macro.
        botao("btnIr2")->click();
        botao("btnIr0")->click();
        QVERIFY(botao("btnLimparMacro")->isEnabled());
        caixas.responder(QStringLiteral("&Sim"));
        botao("btnLimparMacro")->click();
        QCOMPARE(editor->getMtkxoidAtual(), m2);
        QCOMPARE(linha(m2, 0).getLttmmtkxoidprox(), quint32(0));
        QVERIFY(botao("btnLimparMacro")->isEnabled());
        caixas.responder(QStringLiteral("&Sim"));
        botao("btnLimparMacro")->click();
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Deseja mesmo excluir este a macro associado ao botão AB?"));
        QCOMPARE(editor->getMtkxoidAtual(), inicial());
        QCOMPARE(linha(inicial(), 2).getLttmmtkxoidprox(), quint32(0));
        QCOMPARE(linha(inicial(), 0).getLttmmtkxoidprox(), m4);
        QCOMPARE(botao("btnF0")->text(), QStringLiteral("XYZ"));
    }

    // Hidden roots: a new name is listed, an existing one refused; "Principal" stays.
    void raizesOcultas()
    {
        selecionar(QStringLiteral("Rota"));
        QVERIFY(!botao("btnRemoverRaiz")->isEnabled());
        // m3 was the last macro entered with an Ir key and m4 is behind a key: m2 is offered.
        const quint32 m2 = macros.at(2);
        escolher(m2, QStringLiteral("Principal"));
        botao("btnAdicionarRaiz")->click();
        QVERIFY(oferecidas.contains(m2));
        QVERIFY(!oferecidas.contains(macros.at(3)));
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Nome da função existente."));
        QCOMPARE(raizes()->count(), 1);
        escolher(m2, QStringLiteral("Oculta longa"));
        botao("btnAdicionarRaiz")->click();
        QCOMPARE(itens(raizes()), (QStringList{QStringLiteral("Principal"), QStringLiteral("Oculta longa")}));
        QCOMPARE(linha(m2, 255).getLttmnome(), QStringLiteral("Oculta longa"));
        QCOMPARE(linha(m2, 255).getTipo(), quint8(2));
        raizes()->setCurrentRow(1);
        QCOMPARE(editor->getMtkxoidAtual(), m2);
        QVERIFY(botao("btnRemoverRaiz")->isEnabled());
        caixas.responder(QStringLiteral("&Sim"));
        botao("btnRemoverRaiz")->click();
        QCOMPARE(itens(raizes()), QStringList{QStringLiteral("Principal")});
        QCOMPARE(linha(m2, 255).getLttmmtkxoid(), quint32(0));   // the default record: no row left
    }

    // Giving a key another macro removes the old target's rows; the same macro only relabels.
    void reatribuir()
    {
        selecionar(QStringLiteral("Rota"));
        const quint32 m2 = macros.at(2), m4 = macros.at(4);
        // The details put the service's rows back: no key is left from the cases before.
        QCOMPARE(linha(inicial(), 0).getLttmmtkxoidprox(), quint32(0));
        escolher(m4, QStringLiteral("X"));
        botao("btnF0")->click();
        QCOMPARE(linha(inicial(), 0).getLttmmtkxoidprox(), m4);
        QCOMPARE(linha(m4, 255).getLttmmtkxoid(), m4);
        escolher(m4, QStringLiteral("Q"));
        botao("btnF0")->click();
        QVERIFY(oferecidas.contains(m4));   // the key's own target is offered
        QCOMPARE(linha(inicial(), 0).getLttmnome(), QStringLiteral("Q"));
        QCOMPARE(linha(m4, 255).getLttmmtkxoid(), m4);
        escolher(m2, QStringLiteral("R"));
        botao("btnF0")->click();
        QCOMPARE(linha(inicial(), 0).getLttmmtkxoidprox(), m2);
        QCOMPARE(linha(m4, 255).getLttmmtkxoid(), quint32(0));
        QCOMPARE(botao("btnF0")->text(), QStringLiteral("R"));
    }

    // A key title stored longer than the three characters made here is offered whole and
    // kept when the chooser is confirmed untouched; a new title still takes three.
    void tituloLongoGuardado()
    {
        selecionar(QStringLiteral("Rota"));
        const quint32 m4 = macros.at(4);
        conf.insLayoutKx71Menu(editor->getLtkxoidAtual(), inicial(), QStringLiteral("LONGO"), 1, m4, 0, 0, 0, 0);
        QString mostrado;
        caixas.aoAbrir([&](QDialog* d) {
            auto* l = d->findChild<QListWidget*>(QStringLiteral("lstwMacros"));
            mostrado = d->findChild<QLineEdit*>(QStringLiteral("ledtTitulo"))->text();
            QVERIFY(l && l->currentItem());
            QCOMPARE(l->currentItem()->data(Qt::UserRole).toUInt(), m4);
            d->accept();
        });
        botao("btnF1")->click();
        QCOMPARE(mostrado, QStringLiteral("LONGO"));
        QCOMPARE(linha(inicial(), 1).getLttmnome(), QStringLiteral("LONGO"));
        QCOMPARE(botao("btnF1")->text(), QStringLiteral("LONGO"));
        escolher(macros.at(2), QStringLiteral("WXYZ"));
        botao("btnF3")->click();
        QCOMPARE(botao("btnF3")->text(), QStringLiteral("WXY"));
    }

    // A stored key title with blanks a typed title would lose, or a "-", goes back as stored
    // when the chooser is confirmed untouched.
    void tituloGuardadoIntocado_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::newRow("brancos dentro") << QStringLiteral("A  B");
        QTest::newRow("branco no fim") << QStringLiteral("AB ");
        QTest::newRow("hífen") << QStringLiteral("S - N");
    }
    void tituloGuardadoIntocado()
    {
        QFETCH(QString, titulo);
        selecionar(QStringLiteral("Rota"));
        const quint32 m4 = macros.at(4);
        conf.insLayoutKx71Menu(editor->getLtkxoidAtual(), inicial(), titulo, 2, m4, 0, 0, 0, 0);
        QString mostrado;
        caixas.aoAbrir([&](QDialog* d) {
            mostrado = d->findChild<QLineEdit*>(QStringLiteral("ledtTitulo"))->text();
            d->accept();
        });
        botao("btnF2")->click();
        QCOMPARE(mostrado, titulo);
        QCOMPARE(linha(inicial(), 2).getLttmnome(), titulo);
    }

    // The first root shown after the details does not overwrite the properties of the
    // macro that was current before any macro was shown.
    void propriedadesPreservadas()
    {
        const quint32 m2 = macros.at(2), m3 = macros.at(3);
        testservice::LayoutKx71 l;
        l.ltkxoid = 990001;
        l.nome = QStringLiteral("Propriedades");
        l.menus << testservice::MenuKx71{m2, QString(), 255, 0, 42, 0, m3, 1}
                << testservice::MenuKx71{m3, QStringLiteral("Raiz"), 255, 0, 0, 2, 0, 1};
        servico.teclados().kx71 << l;
        abrir();
        selecionar(l.nome);
        QCOMPARE(itens(raizes()), QStringList{QStringLiteral("Raiz")});
        QCOMPARE(editor->getMtkxoidAtual(), m3);
        const dadosLayoutKx71Menu p = linha(m2, 255);
        QCOMPARE(p.getAtalho(), quint16(42));
        QCOMPARE(p.getProx_default(), m3);
        QCOMPARE(p.getEnviar(), quint8(1));
        servico.teclados().kx71.removeLast();
    }

    // A shortcut already used in the layout is refused and the field cleared.
    void atalhoDuplicado()
    {
        abrir();
        const testservice::LayoutKx71& l = servico.teclados().kx71.first();
        selecionar(l.nome);
        quint16 usado = 0;
        for (const testservice::MenuKx71& m : l.menus)
            if (m.atalho != 0 && m.macro != editor->getMtkxoidAtual())
                usado = m.atalho;
        QVERIFY(usado != 0);
        auto* atalho = filho<QLineEdit>("ledtAtalho");
        atalho->setText(QString::number(usado));
        emit atalho->editingFinished();
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Atalho existente neste layout."));
        QVERIFY(atalho->text().isEmpty());
        atalho->setText(QStringLiteral("0"));
        emit atalho->editingFinished();
        QCOMPARE(caixas.quantidade(), 1);
    }

    // The lock question and its 458; the cache follows only an acknowledged lock.
    void trava_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<bool>("recusar");
        QTest::newRow("destravado") << 0 << false;
        QTest::newRow("travado") << 1 << false;
        QTest::newRow("recusado") << 0 << true;
    }
    void trava()
    {
        QFETCH(int, indice);
        QFETCH(bool, recusar);
        abrir();
        const testservice::LayoutKx71 l = servico.teclados().kx71.at(indice);
        selecionar(l.nome);
        const bool travado = l.travado != 0;
        QCOMPARE(botao("btnbloquearedicao")->text(), travado ? QStringLiteral("Desbloquear") : QStringLiteral("Bloquear"));
        QCOMPARE(botao("btnSalvar")->isEnabled(), !travado);
        if (recusar)
            servico.definirResposta(458, [](const testservice::Quadro&) -> QList<testservice::Resposta> {
                return {testservice::Resposta::nack(QStringLiteral("Sem direito"))};
            });
        servico.limparQuadros();
        caixas.responder(QStringLiteral("&Sim"));
        botao("btnbloquearedicao")->click();
        const QString esperado = QString::fromUtf8("Deseja %1 o layout \"%2\"?\nEsta ação %3 qualquer alteração no layout")
                                     .arg(travado ? "DESBLOQUEAR" : "BLOQUEAR", l.nome,
                                          travado ? QString::fromUtf8("PERMITIRÁ") : QString::fromUtf8("IMPEDIRÁ"));
        QCOMPARE(caixas.ultima().texto, esperado);
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 458, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), l.ltkxoid);
        QCOMPARE(q.bloco.lerU8(1), quint8(travado ? 0 : 1));
        if (recusar) {
            QTRY_VERIFY_WITH_TIMEOUT(caixas.ultima().titulo == QStringLiteral("Comando recusado"), 10000);
            QCOMPARE(conf.getLayoutKx71(l.ltkxoid).getLtkxtravado(), l.travado);
            QCOMPARE(botao("btnbloquearedicao")->text(), QStringLiteral("Bloquear"));
            servico.definirResposta(458, nullptr);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(conf.getLayoutKx71(l.ltkxoid).getLtkxtravado(), quint8(travado ? 0 : 1), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(botao("btnbloquearedicao")->text(),
                                  travado ? QStringLiteral("Bloquear") : QStringLiteral("Desbloquear"), 10000);
        QCOMPARE(botao("btnSalvar")->isEnabled(), travado);
        // Back as it was, for the cases after this one.
        caixas.responder(QStringLiteral("&Sim"));
        botao("btnbloquearedicao")->click();
        QTRY_COMPARE_WITH_TIMEOUT(conf.getLayoutKx71(l.ltkxoid).getLtkxtravado(), l.travado, 10000);
    }

    // A vehicle with device 224 and no driver gets no layout; the same embark twice is refused.
    void embarcar()
    {
        abrir();
        auto* veiculos = filho<QComboBox>("cmbVeiculos");
        QCOMPARE(veiculos->itemText(0), QStringLiteral("Selecione..."));
        botao("btnEmbarcar")->click();
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Você deve selecionar um layout e um veículo para embarcar!"));
        servico.limparQuadros();
        veiculos->setCurrentIndex(veiculos->findData(QVariant::fromValue(uint(veiculoMotorista))));
        QVERIFY(veiculos->currentIndex() > 0);
        botao("btnEmbarcar")->click();
        QVERIFY(servico.esperarQuadro('C', 222, 10000));
        QTRY_COMPARE_WITH_TIMEOUT(caixas.ultima().texto,
                                  QString::fromUtf8("Para Embarque de Layout de Macros é necessário embarcar motorista."),
                                  10000);
        QCOMPARE(caixas.ultima().titulo, QString::fromUtf8("Atenção"));
        veiculos->setCurrentIndex(veiculos->findData(QVariant::fromValue(uint(veiculoLivre))));
        QVERIFY(veiculos->currentIndex() > 0);
        caixas.responder(QStringLiteral("&Sim"));
        botao("btnEmbarcar")->click();
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 140, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), veiculoLivre);
        QCOMPARE(q.bloco.lerU32(1), lista()->currentItem()->data(Qt::UserRole).toUInt());
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Tem certeza que deseja embarcar \"%1\" no veículo %2?")
                                            .arg(lista()->currentItem()->text(), veiculos->currentText()));
        QCOMPARE(pedidos(140), 1);
        const int motoristas = pedidos(222);
        botao("btnEmbarcar")->click();
        QCOMPARE(caixas.ultima().texto,
                 QString::fromUtf8("É preciso alterar o layout para embarcar neste veículo novamente!"));
        QCOMPARE(pedidos(222), motoristas);
        caixas.responder(QStringLiteral("&Sim"));
        botao("btnDesembarcar")->click();
        QVERIFY(servico.esperarQuadro('C', 141, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), veiculoLivre);
    }

    // A layout edited (a root and a key added) while other windows ask the layout list and
    // details, as the Qb900 action windows do: Salvar sends every root and key shown. A new
    // layout likewise.
    void edicaoSobListas_data()
    {
        QTest::addColumn<bool>("novo");
        QTest::newRow("existente") << false;
        QTest::newRow("novo") << true;
    }
    void edicaoSobListas()
    {
        QFETCH(bool, novo);
        abrir();
        selecionar(QStringLiteral("Rota"));
        if (novo) {
            botao("btnEsc")->click();
            botao("btnAdicionar")->click();
            filho<QLineEdit>("ledtNome")->setText(QStringLiteral("NovoTeste"));
        }
        const quint32 ltkxoid = editor->getLtkxoidAtual();
        QCOMPARE(ltkxoid == 0, novo);
        // Each chooser takes the first macro it offers.
        quint32 escolhida = 0;
        const auto primeira = [&](const QString& titulo) {
            caixas.aoAbrir([&escolhida, titulo](QDialog* d) {
                auto* l = d->findChild<QListWidget*>(QStringLiteral("lstwMacros"));
                QVERIFY(l && l->count() > 0);
                l->setCurrentRow(0);
                escolhida = l->item(0)->data(Qt::UserRole).toUInt();
                d->findChild<QLineEdit*>(QStringLiteral("ledtTitulo"))->setText(titulo);
                d->accept();
            });
        };
        primeira(QStringLiteral("Raiz7"));
        botao("btnAdicionarRaiz")->click();
        const quint32 raiz = escolhida;
        QCOMPARE(itens(raizes()).last(), QStringLiteral("Raiz7"));
        primeira(QStringLiteral("K5"));
        botao("btnF5")->click();
        const quint32 tecla = escolhida;
        QVERIFY(raiz != 0 && tecla != 0);
        if (!novo)
            QCOMPARE(botao("btnF5")->text(), QStringLiteral("K5"));

        QObject outro;
        QSignalSpy listas(w->getComandos(), &comandos::getLayoutKx71Ok);
        QSignalSpy detalhes(w->getComandos(), &comandos::getDetalheLayoutKx71Ok);
        w->getTcpPrincipal()->getLayoutKx71(&outro);
        w->getTcpPrincipal()->getDetalheLayoutKx71(&outro, novo ? servico.teclados().kx71.first().ltkxoid : ltkxoid);
        QTRY_VERIFY_WITH_TIMEOUT(!listas.isEmpty() && !detalhes.isEmpty(), 10000);
        QCOMPARE(itens(raizes()).last(), QStringLiteral("Raiz7"));

        servico.limparQuadros();
        botao("btnSalvar")->click();
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 136, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), ltkxoid);
        QCOMPARE(q.bloco.lerTexto(1), novo ? QStringLiteral("NovoTeste") : QStringLiteral("Rota"));
        bool temRaiz = false, temTecla = false, temPrincipal = false;
        for (const testservice::Bloco& b : q.bloco.lerArray(2).elementos) {
            temPrincipal = temPrincipal || (b.lerU32(0) == inicial() && b.lerU8(5) == 1);
            temRaiz = temRaiz || (b.lerU32(0) == raiz && b.lerTexto(1) == QStringLiteral("Raiz7")
                                  && b.lerU8(2) == 255 && b.lerU8(5) == 2);
            temTecla = temTecla || (b.lerU32(0) == inicial() && b.lerTexto(1) == QStringLiteral("K5")
                                    && b.lerU8(2) == 5 && b.lerU32(3) == tecla);
        }
        QVERIFY(temPrincipal);
        QVERIFY(temRaiz);
        QVERIFY(temTecla);
    }
};

QTEST_MAIN(tst_layoutskx71)
#include "tst_layoutskx71.moc"
