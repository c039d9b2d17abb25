// The driving-time windows of the "&Jornada" menu against the test service: the Kx71 macro
// types (list, type of the current macro, save, permission) and the rules by driver group.
#include <QtTest>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>

#include <memory>

#include "state/cliconf.h"
#include "drivingtime/frmcadtipomacrokx71.h"
#include "drivingtime/frmregrasxmotoristas.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "entradajornada.h"
#include "modalboxes.h"
#include "teclados.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-jornada");

QStringList itens(QListWidget* lista)
{
    QStringList r;
    for (int i = 0; i < lista->count(); ++i)
        r << lista->item(i)->text();
    return r;
}

QStringList itens(QComboBox* combo)
{
    QStringList r;
    for (int i = 0; i < combo->count(); ++i)
        r << combo->itemText(i);
    return r;
}

} // namespace

class tst_jornadamenu : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    frmCadTipoMacroKx71* tipos = nullptr;
    QListWidget* lista = nullptr;
    QComboBox* combo = nullptr;

    QAction* acao(const QString& texto) const
    {
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == texto)
                return a;
        return nullptr;
    }

    int pedidos(int codigo) const { return servico.quadros('C', codigo).size(); }

    // Codes of the requests of these windows received since the last clearing, in arrival order
    // (the main window's own, such as keep-alives, left out).
    QList<int> codigos() const
    {
        static const QSet<int> daqui = {207, 261, 362, 363, 364, 420};
        QList<int> r;
        for (const testservice::Quadro& q : servico.quadros('C'))
            if (daqui.contains(q.codigo))
                r << q.codigo;
        return r;
    }

    // The list as the test service's macros should give it.
    QStringList esperados()
    {
        QHash<quint32, QString> sequencias;
        for (const testservice::SequenciaKx71& s : servico.teclados().sequencias)
            sequencias.insert(s.sqmoid, s.nome);
        QStringList r;
        for (const testservice::MacroKx71& m : servico.teclados().macros)
            r << (m.sqmoid ? QStringLiteral("%1 (%2)").arg(m.nome, sequencias.value(m.sqmoid)) : m.nome);
        return r;
    }

    void abrirTipos()
    {
        QSignalSpy macros(w->getComandos(), &comandos::getMacroKx71Ok);
        acao(QString::fromUtf8("&Configuração de Macro"))->trigger();
        QVERIFY(servico.esperarQuadro('C', 363, 10000));
        QTRY_VERIFY_WITH_TIMEOUT(!macros.isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(combo->count() > 1, 10000);
        QVERIFY(tipos->isVisible());
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        servico.setVeiculos(8);
        servico.setSemente(11);
        QVERIFY(entrarJornada(servico, caixas, conf, w, LOGIN, SENHA));
        tipos = w->findChild<frmCadTipoMacroKx71*>();
        QVERIFY(tipos);
        lista = tipos->findChild<QListWidget*>(QStringLiteral("lstwLista_2"));
        combo = tipos->findChild<QComboBox*>(QStringLiteral("comboBox"));
        QVERIFY(lista && combo);
        QCOMPARE(tipos->windowTitle(), QString::fromUtf8("Tempo de Direção - Configuração de Macros"));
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

    // "&Configuração de Macro" sits in "&Jornada" > "&Configurações"; "&Motoristas x regras" in no menu.
    void menus()
    {
        QAction* macro = acao(QString::fromUtf8("&Configuração de Macro"));
        QVERIFY(macro);
        QStringList caminho;
        for (QWidget* m : macro->associatedWidgets())
            if (auto* menu = qobject_cast<QMenu*>(m))
                caminho << menu->menuAction()->text();
        QCOMPARE(caminho, QStringList{QString::fromUtf8("&Configurações")});
        QAction* regras = acao(QStringLiteral("&Motoristas x regras"));
        QVERIFY(regras);
        QVERIFY(regras->associatedWidgets().isEmpty());
    }

    // Without view bit 12 only the refusal: nothing sent, nothing shown.
    void tiposSemPermissao()
    {
        const uint64_t mascara = conf.permissaoVisualizacao;
        conf.permissaoVisualizacao = mascara & ~(uint64_t(1) << 12);
        acao(QString::fromUtf8("&Configuração de Macro"))->trigger();
        conf.permissaoVisualizacao = mascara;
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().titulo, QString::fromUtf8("Restrição"));
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Permissão negada!"));
        QVERIFY(!tipos->isVisible());
        QCOMPARE(codigos(), QList<int>());
    }

    // 261, 362 and 363 in that order; the list names the sequences, the combo the types.
    void tiposAbrir()
    {
        abrirTipos();
        QCOMPARE(codigos(), (QList<int>{261, 362, 363}));
        QTRY_COMPARE_WITH_TIMEOUT(itens(lista), esperados(), 10000);
        QCOMPARE(itens(combo), (QStringList{QStringLiteral("Selecione"), QStringLiteral("Jornada"),
                                            QString::fromUtf8("Refeição"), QStringLiteral("Inicio de Jornada"),
                                            QStringLiteral("Fim de Jornada"), QStringLiteral("Parada")}));
        QCOMPARE(lista->currentRow(), 0);
        // The first macro has no type.
        QCOMPARE(servico.teclados().macros.at(0).tmttoid, 0u);
        QCOMPARE(combo->currentIndex(), 0);
        // The second has type 1; a type the combo lacks leaves it without entry.
        lista->setCurrentRow(1);
        QCOMPARE(combo->currentText(), QStringLiteral("Jornada"));
        lista->setCurrentRow(3);
        QCOMPARE(servico.teclados().macros.at(3).tmttoid, 3u);
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(caixas.quantidade(), 0);
    }

    // Saving sends 364 (macro, type) then 363; the box once; the same row again, with its new type.
    void tiposSalvar()
    {
        abrirTipos();
        servico.limparQuadros();
        lista->setCurrentRow(1);
        combo->setCurrentIndex(2);
        const quint32 macro = servico.teclados().macros.at(1).mtkxoid;
        QSignalSpy macros(w->getComandos(), &comandos::getMacroKx71Ok);
        tipos->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        QVERIFY(caixas.esperar(1, 10000));
        QTRY_VERIFY_WITH_TIMEOUT(!macros.isEmpty(), 10000);
        QCOMPARE(codigos(), (QList<int>{364, 363}));
        const testservice::Quadro q = servico.quadros('C', 364).first();
        QCOMPARE(q.bloco.lerU32(0), macro);
        QCOMPARE(q.bloco.lerU32(1), 2u);
        QCOMPARE(caixas.ultima().titulo, QString::fromUtf8("Confirmação"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Tipo salvo com sucesso!"));
        QCOMPARE(lista->currentRow(), 1);
        QCOMPARE(combo->currentText(), QString::fromUtf8("Refeição"));
        // "Selecione" sends type 0.
        combo->setCurrentIndex(0);
        macros.clear();
        tipos->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!macros.isEmpty(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(caixas.quantidade(), 2, 10000);
        QCOMPARE(servico.quadros('C', 364).last().bloco.lerU32(1), 0u);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(servico.teclados().macros.at(1).tmttoid, 0u);
    }

    // Another requester's answers (macros, types, a 364 ack) change nothing and show no box.
    void tiposRespostaDeOutro()
    {
        abrirTipos();
        const QStringList antes = itens(lista);
        const QString nome = servico.teclados().macros[0].nome;
        servico.teclados().macros[0].nome = QStringLiteral("Renomeada");
        QObject outro;
        QSignalSpy macros(w->getComandos(), &comandos::getMacroKx71Ok);
        QSignalSpy aceito(w->getComandos(), &comandos::comandoAceito);
        w->getTcpPrincipal()->getMacroKx71(&outro);
        w->getTcpPrincipal()->setTipoTempoDirecaoMacroKx71(&outro, int(servico.teclados().macros.at(2).mtkxoid), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!macros.isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!aceito.isEmpty(), 10000);
        servico.teclados().macros[0].nome = nome;
        QCOMPARE(itens(lista), antes);
        QCOMPARE(caixas.quantidade(), 0);
    }

    // The cached driver groups sorted by name, each with an empty rule combo; nothing sent.
    void regrasPorGrupo()
    {
        auto* regras = w->findChild<frmRegrasxMotoristas*>();
        QVERIFY(regras);
        auto* tabela = regras->findChild<QTableWidget*>(QStringLiteral("twRegras"));
        QVERIFY(tabela);
        QCOMPARE(tabela->columnCount(), 1);
        acao(QStringLiteral("&Motoristas x regras"))->trigger();
        QVERIFY(regras->isVisible());
        QCOMPARE(regras->windowTitle(), QStringLiteral("Dialog"));
        QCOMPARE(tabela->columnCount(), 2);
        QCOMPARE(tabela->horizontalHeaderItem(0)->text(), QStringLiteral("Grupo de Motoristas"));
        QCOMPARE(tabela->horizontalHeaderItem(1)->text(), QStringLiteral("Regra"));
        QStringList nomes;
        for (const QStringList& g : conf.getGrupoMotorista())
            nomes << g.value(1);
        QVERIFY(!nomes.isEmpty());
        std::sort(nomes.begin(), nomes.end());
        QCOMPARE(tabela->rowCount(), nomes.size());
        for (int i = 0; i < nomes.size(); ++i) {
            QCOMPARE(tabela->item(i, 0)->text(), nomes.at(i));
            auto* c = qobject_cast<QComboBox*>(tabela->cellWidget(i, 1));
            QVERIFY(c);
            QCOMPARE(c->count(), 0);
        }
        // Its requests are wired to nothing.
        QTest::qWait(0);
        QCOMPARE(codigos(), QList<int>());
        regras->findChild<QPushButton*>(QStringLiteral("btnCancelar"))->click();
        QVERIFY(!regras->isVisible());
    }
};

QTEST_MAIN(tst_jornadamenu)
#include "tst_jornadamenu.moc"
