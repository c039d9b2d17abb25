// Kx71 macro sequences against the test service through the main window: permission, list,
// details, filter, upload of a file, delete, embark and disembark.
#include <QtTest>
#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <memory>

#include "state/cliconf.h"
#include "keypad/frmcadsequenciamacrokx71.h"
#include "keypad/frmuploadsequenciamacrokx71.h"
#include "link/comandos.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "operadorlogin.h"
#include "teclados.h"
#include "tempsettings.h"
#include "testservice.h"
#include "widgets/frmselecionarveiculos.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-sequencias");

QStringList itens(QListWidget* lista, bool soVisiveis = false)
{
    QStringList r;
    for (int i = 0; i < lista->count(); ++i)
        if (!soVisiveis || !lista->item(i)->isHidden())
            r << lista->item(i)->text();
    return r;
}

} // namespace

class tst_sequenciaskx71 : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    frmCadSequenciaMacroKx71* cadastro = nullptr;
    QAction* acao = nullptr;
    QTemporaryDir pasta;

    int pedidos(int codigo) const { return servico.quadros('C', codigo).size(); }
    QListWidget* lista() const { return cadastro->findChild<QListWidget*>(QStringLiteral("lstwSequenciaMacroKx71")); }
    QListWidget* veiculos() const { return cadastro->findChild<QListWidget*>(QStringLiteral("lstwVeiculos")); }
    QPushButton* botao(const char* nome) const { return cadastro->findChild<QPushButton*>(QLatin1String(nome)); }

    // Names of the service's sequences in the order the register lists them.
    QStringList nomesServico()
    {
        QStringList r;
        for (const testservice::SequenciaKx71& s : servico.teclados().sequencias)
            r << s.nome;
        std::sort(r.begin(), r.end());
        return r;
    }

    // Opens the register and waits for its list and the details of its first row.
    void abrir()
    {
        const int antes = pedidos(262);
        acao->trigger();
        QVERIFY(servico.esperarQuadro('C', 261, 10000));
        QTRY_VERIFY_WITH_TIMEOUT(cadastro->isVisible(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(itens(lista()), nomesServico(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(pedidos(262) > antes, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!cadastro->findChild<QTextEdit*>()->toPlainText().isEmpty(), 10000);
    }

    // The box with this text, once it has been seen.
    ModalBoxes::Caixa caixa(const QString& texto) const
    {
        for (const ModalBoxes::Caixa& c : caixas.caixas())
            if (c.texto == texto)
                return c;
        return {};
    }

    quint32 idAtual() const { return lista()->currentItem()->data(Qt::UserRole).toUInt(); }
    // The delete question, %1 the sequence's name.
    static QString pergunta()
    {
        return QString::fromUtf8("Tem certeza que deseja excluir a Sequência de macro \"%1\"?");
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        QVERIFY(pasta.isValid());
        servico.setVeiculos(12);
        servico.setSemente(5);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        QVERIFY(servico.iniciar());
        operadorlogin::configurar(servico.porta(), QStringLiteral("Operador"), LOGIN);
        operadorlogin::preencher(caixas, SENHA);
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        QSignalSpy fimLogin(w->getComandos(), &comandos::grupoMotoristaOk);
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!fimLogin.isEmpty(), 20000);
        cadastro = w->findChild<frmCadSequenciaMacroKx71*>();
        QVERIFY(cadastro);
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == QString::fromUtf8("&Sequência de macro KX71/VorMDT"))
                acao = a;
        QVERIFY(acao);
    }

    void cleanupTestCase()
    {
        frmUploadSequenciaMacroKx71::escolherArquivo = nullptr;
        w->close();
        w.reset();
    }

    void init()
    {
        caixas.limpar();
        servico.limparQuadros();
    }

    void cleanup() { cadastro->close(); }

    // Without view bit 26 nothing is asked; without 27 and 28 add and delete are off.
    void permissoes()
    {
        const uint64_t mascara = conf.permissaoVisualizacao;
        conf.permissaoVisualizacao = mascara & ~(uint64_t(1) << 26);
        acao->trigger();
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().titulo, QString::fromUtf8("Restrição"));
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Permissão negada!"));
        QVERIFY(!cadastro->isVisible());
        QCOMPARE(pedidos(261), 0);
        conf.permissaoVisualizacao = mascara & ~(uint64_t(3) << 27);
        abrir();
        QVERIFY(!botao("btnAdicionar")->isEnabled());
        QVERIFY(!botao("btnExcluir")->isEnabled());
        conf.permissaoVisualizacao = mascara;
    }

    // Details: the description, and of the embarked vehicles only the cached Kx71 and VorMDT ones.
    void detalhes()
    {
        QList<dadosVeiculo> candidatos = conf.getVeiculosKx71();
        candidatos << conf.getVeiculosVorMDT();
        QVERIFY(!candidatos.isEmpty());
        QStringList placas;
        QList<quint32> embarcados{999999};   // not in the cache
        for (int i = candidatos.size() - 1; i >= 0; i -= 2)
            embarcados << candidatos.at(i).getVeioid();
        for (const dadosVeiculo& v : candidatos)
            if (embarcados.contains(v.getVeioid()))
                placas << v.getPlaca();
        const QString primeiro = nomesServico().first();
        for (testservice::SequenciaKx71& s : servico.teclados().sequencias)
            if (s.nome == primeiro)
                s.veiculos = embarcados;
        abrir();
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 262, 1000, &q));
        QCOMPARE(q.bloco.lerU32(0), idAtual());
        QTRY_COMPARE_WITH_TIMEOUT(itens(veiculos()), placas, 10000);
    }

    // A details answer for another sequence empties the window and asks for the list again.
    void detalheDeOutra()
    {
        abrir();
        int vezes = 0;
        servico.definirResposta(262, [&](const testservice::Quadro& q) -> QList<testservice::Resposta> {
            if (vezes++ > 0)
                return {};   // the generated answer
            return {testservice::Resposta::ack(testservice::Bloco().u32(q.bloco.lerU32(0) + 1000).texto(
                QStringLiteral("outra")).u32(0))};
        });
        servico.limparQuadros();
        lista()->setCurrentRow(1);
        QVERIFY(servico.esperarQuadro('C', 261, 10000));
        QTRY_COMPARE_WITH_TIMEOUT(itens(lista()), nomesServico(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(pedidos(262), 2, 10000);
        QCOMPARE(lista()->currentRow(), 0);
        servico.definirResposta(262, nullptr);
    }

    void filtro()
    {
        abrir();
        auto* filtro = cadastro->findChild<QLineEdit*>(QStringLiteral("edtFiltro"));
        const QString alvo = nomesServico().last();
        QTest::keyClicks(filtro, alvo.right(1));
        QCOMPARE(itens(lista(), true), QStringList{alvo});
        QTest::keyClicks(filtro, QStringLiteral("zzz"));
        QVERIFY(itens(lista(), true).isEmpty());
        cadastro->reject();
        QVERIFY(filtro->text().isEmpty());
        QCOMPARE(itens(lista(), true), nomesServico());
    }

    // Upload: 220 with the byte count and no vehicle, then the raw bytes; the success reloads.
    void upload()
    {
        abrir();
        QByteArray bytes(100, 'x');
        const QString caminho = pasta.filePath(QStringLiteral("seq.bin"));
        {
            QFile f(caminho);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        frmUploadSequenciaMacroKx71::escolherArquivo = [caminho](QWidget*, const QString&, const QString&,
                                                                 const QString&) { return caminho; };
        caixas.aoAbrir([](QDialog* d) {
            d->findChild<QToolButton*>(QStringLiteral("tbtnArquivo"))->click();
            QPushButton* ok = d->findChild<QPushButton*>(QStringLiteral("btnOk"));
            QTimer::singleShot(0, ok, &QPushButton::click);
        });
        caixas.responder(QStringLiteral("&Sim"));
        const int listas = pedidos(261);
        botao("btnAdicionar")->click();
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 220, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), quint32(100));
        QVERIFY(q.bloco.lerArray(1).elementos.isEmpty());
        QCOMPARE(q.anexo, bytes);
        const QString sucesso = QString::fromUtf8("Sequência de macro enviada com sucesso!");
        QTRY_COMPARE_WITH_TIMEOUT(caixa(sucesso).texto, sucesso, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(pedidos(261) > listas, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(itens(lista()), nomesServico(), 10000);
    }

    // A refused upload shows the service's text and does not reload.
    void uploadRecusado()
    {
        abrir();
        servico.definirResposta(220, [](const testservice::Quadro&) -> QList<testservice::Resposta> {
            return {testservice::Resposta::nack(QStringLiteral("Arquivo recusado"))};
        });
        const QString caminho = pasta.filePath(QStringLiteral("seq2.bin"));
        {
            QFile f(caminho);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("abc");
        }
        frmUploadSequenciaMacroKx71::escolherArquivo = [caminho](QWidget*, const QString&, const QString&,
                                                                 const QString&) { return caminho; };
        caixas.aoAbrir([](QDialog* d) {
            d->findChild<QToolButton*>(QStringLiteral("tbtnArquivo"))->click();
            QTimer::singleShot(0, d->findChild<QPushButton*>(QStringLiteral("btnOk")), &QPushButton::click);
        });
        caixas.responder(QStringLiteral("&Sim"));
        const int listas = pedidos(261);
        botao("btnAdicionar")->click();
        QVERIFY(servico.esperarQuadro('C', 220, 10000));
        QTRY_COMPARE_WITH_TIMEOUT(caixa(QStringLiteral("Arquivo recusado")).titulo, QStringLiteral("Comando recusado"),
                                  10000);
        QCOMPARE(pedidos(261), listas);
        servico.definirResposta(220, nullptr);
    }

    // Delete: 263 with the id; once the service accepts it the row goes and the next row's
    // details are asked.
    void excluir()
    {
        abrir();
        const quint32 id = idAtual();
        const int linhas = lista()->count();
        caixas.responder(QStringLiteral("&Sim"));
        botao("btnExcluir")->click();
        QCOMPARE(caixas.ultima().texto, pergunta().arg(nomesServico().first()));
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 263, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), id);
        QTRY_COMPARE_WITH_TIMEOUT(lista()->count(), linhas - 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!servico.quadros('C', 262).isEmpty()
                                     && servico.quadros('C', 262).last().sequencia > q.sequencia,
                                 10000);
        QCOMPARE(servico.quadros('C', 262).last().bloco.lerU32(0), idAtual());
    }

    // Embark sends the sequence the picker was opened for and the picked vehicles; disembark
    // only the vehicles.
    void embarcarDesembarcar()
    {
        abrir();
        frmSelecionarVeiculos* picker = cadastro->getSelecionarVeiculos();
        QCOMPARE(picker->windowTitle(), QString::fromUtf8("Embarque de sequência de macro"));
        const quint32 id = idAtual();
        caixas.aoAbrir([](QDialog*) {});   // the picker stays open
        botao("btnSelecionarVeiculos")->click();
        QTRY_VERIFY_WITH_TIMEOUT(picker->isVisible(), 10000);
        emit picker->embarcar();
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 264, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), id);
        QVERIFY(q.bloco.lerArray(1).elementos.isEmpty());
        const QString embarcada = QString::fromUtf8("Sequência de macro embarcada com sucesso!");
        QTRY_COMPARE_WITH_TIMEOUT(caixa(embarcada).titulo, QStringLiteral("Mensagem"), 10000);
        emit picker->desembarcar();
        QVERIFY(servico.esperarQuadro('C', 265, 10000, &q));
        QCOMPARE(q.bloco.quantidade(), 1);
        const QString desembarcada = QString::fromUtf8("Sequência de macro desembarcada com sucesso!");
        QTRY_COMPARE_WITH_TIMEOUT(caixa(desembarcada).titulo, QStringLiteral("Mensagem"), 10000);
        picker->reject();
    }

    // With the picker never opened, or no current sequence, nothing is sent.
    void embarcarSemSequencia()
    {
        abrir();
        lista()->clear();
        emit cadastro->getSelecionarVeiculos()->embarcar();
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Alerta"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Deve ser selecionado um sequenciamento!"));
        botao("btnSelecionarVeiculos")->click();
        QVERIFY(caixas.esperar(2));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Deve ser selecionado um sequenciamento!"));
        QCOMPARE(pedidos(264), 0);
    }

    // The filter hides the current sequence: the first sequence shown becomes current and its
    // details are asked; delete and embark act on it, and their questions name it.
    void filtroOcultaAtual()
    {
        QStringList novos;
        for (const char* nome : {"Alfa 1", "Beta 2", "Beta 3"}) {
            testservice::SequenciaKx71 q;
            q.sqmoid = servico.teclados().novoId();
            q.nome = QString::fromLatin1(nome);
            q.descricao = q.nome;
            servico.teclados().sequencias << q;
        }
        abrir();
        QCOMPARE(lista()->currentItem()->text(), QStringLiteral("Alfa 1"));
        const quint32 oculto = idAtual();
        const QListWidgetItem* beta = lista()->findItems(QStringLiteral("Beta 2"), Qt::MatchExactly).value(0);
        QVERIFY(beta);
        const quint32 visivel = beta->data(Qt::UserRole).toUInt();
        servico.limparQuadros();
        QTest::keyClicks(cadastro->findChild<QLineEdit*>(QStringLiteral("edtFiltro")), QStringLiteral("Beta"));
        QCOMPARE(lista()->currentItem(), beta);
        QCOMPARE(lista()->selectedItems(), QList<QListWidgetItem*>{lista()->currentItem()});
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 262, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), visivel);
        QTRY_COMPARE_WITH_TIMEOUT(cadastro->findChild<QTextEdit*>()->toPlainText(), QStringLiteral("Beta 2"), 10000);

        // Embark: the picker's question names the sequence, 264 carries it.
        frmSelecionarVeiculos* picker = cadastro->getSelecionarVeiculos();
        QString falha;
        caixas.aoAbrir([&falha](QDialog* d) {
            auto* veiculos = d->findChild<QListWidget*>(QStringLiteral("lstwVeiculos"));
            if (!veiculos || veiculos->count() == 0) {
                falha = QStringLiteral("no vehicle to pick");
                d->reject();
                return;
            }
            veiculos->item(0)->setSelected(true);
            d->findChild<QPushButton*>(QStringLiteral("btnSelecionar"))->click();
            QTimer::singleShot(0, d, [d] { d->findChild<QPushButton*>(QStringLiteral("btnEmbarcar"))->click(); });
        });
        caixas.responder(QStringLiteral("&Sim"));
        botao("btnSelecionarVeiculos")->click();
        QVERIFY(servico.esperarQuadro('C', 264, 10000, &q));
        QVERIFY2(falha.isEmpty(), qPrintable(falha));
        QCOMPARE(q.bloco.lerU32(0), visivel);
        QTRY_COMPARE_WITH_TIMEOUT(caixa(QString::fromUtf8("Sequência de macro embarcada com sucesso!")).titulo,
                                  QStringLiteral("Mensagem"), 10000);
        bool nomeada = false;
        for (const ModalBoxes::Caixa& c : caixas.caixas())
            nomeada = nomeada
                      || c.texto.contains(QString::fromUtf8("embarcar sequência de macro \"Beta 2\" para os "
                                                            "veículos selecionados?"));
        QVERIFY(nomeada);
        picker->reject();

        // Delete: the sequence shown and current, named.
        caixas.responder(QStringLiteral("&Sim"));
        botao("btnExcluir")->click();
        QCOMPARE(caixas.ultima().texto, pergunta().arg(QStringLiteral("Beta 2")));
        QVERIFY(servico.esperarQuadro('C', 263, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), visivel);
        QCOMPARE(servico.quadros('C', 263).size(), 1);
        // Once the delete is accepted, the row after it, shown, is current; the hidden one never is.
        QTRY_COMPARE_WITH_TIMEOUT(lista()->currentItem() ? lista()->currentItem()->text() : QString(),
                                  QStringLiteral("Beta 3"), 10000);

        // Everything hidden: no current row, the details empty; clearing the filter picks nothing.
        QTest::keyClicks(cadastro->findChild<QLineEdit*>(QStringLiteral("edtFiltro")), QStringLiteral("zzz"));
        QCOMPARE(lista()->currentItem(), nullptr);
        QVERIFY(veiculos()->count() == 0 && cadastro->findChild<QTextEdit*>()->toPlainText().isEmpty());
        cadastro->findChild<QLineEdit*>(QStringLiteral("edtFiltro"))->clear();
        QCOMPARE(lista()->currentItem(), nullptr);
        QVERIFY(lista()->selectedItems().isEmpty());
        botao("btnExcluir")->click();
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Selecione uma sequência de macro."));
        QCOMPARE(servico.quadros('C', 263).size(), 1);
        QVERIFY(servico.quadros('C', 263).first().bloco.lerU32(0) != oculto);
    }

    // Two rows clicked within one details round trip; the answers arrive under the delete
    // question: the first one, for a row no longer current, changes nothing (the list is not
    // asked again), the second shows its details. "&Sim" deletes the sequence the question
    // named, and only it.
    void exclusaoSobRespostas()
    {
        abrir();
        QVERIFY(lista()->count() >= 3);
        const quint32 alvo = lista()->item(2)->data(Qt::UserRole).toUInt();
        const QString nome = lista()->item(2)->text();
        QString descricao;
        for (const testservice::SequenciaKx71& s : servico.teclados().sequencias)
            if (s.sqmoid == alvo)
                descricao = s.descricao;
        QVERIFY(!descricao.isEmpty());
        servico.limparQuadros();
        servico.reter(262);
        lista()->setCurrentRow(1);
        lista()->setCurrentRow(2);
        QTRY_COMPARE_WITH_TIMEOUT(servico.retidas(262), 2, 10000);
        const QStringList antes = itens(lista());
        bool liberadas = false;
        QString mostrada;
        QElapsedTimer espera;
        espera.start();
        caixas.segurar([&] {
            if (!liberadas)
                liberadas = servico.liberar(262) == 2;
            mostrada = cadastro->findChild<QTextEdit*>()->toPlainText();
            return mostrada == descricao || espera.elapsed() > 10000;
        });
        caixas.responder(QStringLiteral("&Sim"));
        botao("btnExcluir")->click();
        QVERIFY(liberadas);
        QCOMPARE(mostrada, descricao);
        QCOMPARE(pedidos(261), 0);
        QCOMPARE(caixas.ultima().texto, pergunta().arg(nome));
        QTRY_COMPARE_WITH_TIMEOUT(itens(lista()), QStringList(antes.mid(0, 2) + antes.mid(3)), 10000);
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 263, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), alvo);
        QCOMPARE(servico.quadros('C', 263).size(), 1);
        QVERIFY(!itens(lista()).contains(nome));
    }
};

QTEST_MAIN(tst_sequenciaskx71)
#include "tst_sequenciaskx71.moc"
