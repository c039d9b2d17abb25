// The route-guidance report panels against the test service (the layouts of command 459,
// the customer entries and the three getters) and the embark warning's sentences.
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "core/regiaoidioma.h"
#include "estacao.h"
#include "guidance/frmmsgpopup.h"
#include "guidance/frmrelrotograma.h"
#include "guidance/frmrotogramafalado.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "textoslista.h"

static TempSettings configuracoes;

namespace {

struct Sessao
{
    testservice::ServicoTeste servico;
    std::unique_ptr<Estacao> estacao;

    bool iniciar(bool gerenciadora)
    {
        servico.setLogin(QStringLiteral("op"));
        servico.setSenha(QStringLiteral("pw"));
        servico.setVeiculos(8);
        servico.setSemente(5);
        servico.setLoginGerenciadora(gerenciadora);
        if (!servico.iniciar())
            return false;
        estacao.reset(new Estacao(servico.porta()));
        if (!estacao->logar(QStringLiteral("op"), QStringLiteral("pw")) || !estacao->esperarFim(60000) || estacao->erro)
            return false;
        servico.limparQuadros();
        return estacao->conf.isLoginGerenciadora() == gerenciadora;
    }
};

} // namespace

class tst_paineisrotograma : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        RegiaoIdioma::instance()->setIdioma(Idioma(1, QString(), QString()));
        RegiaoIdioma::instance()->setTimeZone(QStringLiteral("America/Sao_Paulo"));
    }

    // A managing company opens on the entry of all customers: every vehicle, 459 with (1, 0),
    // the layouts of the answer; then a customer's own vehicles and id.
    void embarqueGerenciadora()
    {
        Sessao s;
        QVERIFY(s.iniciar(true));
        QWidget pai;
        auto* painel = new frmRelEmbarqueRotograma(&pai, &s.estacao->conf);
        QObject::connect(painel, &frmRelEmbarqueRotograma::getLayoutRotograma, &s.estacao->principal,
                         &tcpClient::getLayoutRotograma);
        QObject::connect(&s.estacao->cmd, &comandos::getLayoutRotogramaOK, painel,
                         &frmRelEmbarqueRotograma::getLayoutRotogramaOk);
        painel->carregarClientes();
        testservice::Quadro q;
        QVERIFY(s.servico.esperarQuadro('C', 459, 5000, &q));
        QCOMPARE(q.bloco.lerU32(0), 1u);
        QCOMPARE(q.bloco.lerU32(1), 0u);
        auto* layouts = painel->findChild<QListWidget*>();
        QList<QListWidget*> listas = painel->findChildren<QListWidget*>();
        QCOMPARE(listas.size(), 2);
        layouts = listas.at(0);
        QListWidget* veiculos = listas.at(1);
        QTRY_COMPARE(textos(layouts), QStringList({"Rotograma São Paulo", "Serra"}));
        QCOMPARE(veiculos->count(), s.servico.frota().veiculos.size());
        QCOMPARE(painel->getUsuario(), QString("0"));
        QCOMPARE(painel->getVeiculosSelecionados(), QString());
        layouts->item(1)->setSelected(true);
        QCOMPARE(painel->getLayoutsSelecionados(), QString("7001"));

        // A customer: its vehicles only, its own id even at index 1.
        auto* combo = painel->findChild<QComboBox*>();
        const testservice::ClienteFrota cliente = s.servico.frota().clientes.first();
        s.servico.limparQuadros();
        combo->setCurrentIndex(combo->findData(int(cliente.clioid)));
        QVERIFY(s.servico.esperarQuadro('C', 459, 5000, &q));
        QCOMPARE(q.bloco.lerU32(0), 0u);
        QCOMPARE(q.bloco.lerU32(1), cliente.clioid);
        QCOMPARE(painel->getUsuario(), QString::number(cliente.clioid));
        int proprios = 0;
        for (const testservice::VeiculoFrota& v : s.servico.frota().veiculos)
            proprios += v.veiclioid == cliente.clioid;
        QCOMPARE(veiculos->count(), proprios);
        veiculos->item(0)->setSelected(true);
        QCOMPARE(painel->getVeiculosSelecionados(), veiculos->item(0)->data(Qt::UserRole).toString());
    }

    // Layout ids joined with ";" and no trailing one; "" when nothing is chosen.
    void getters()
    {
        frmRelEmbarqueRotograma painel(nullptr, nullptr);
        MapIntStr m{{30, "c"}, {10, "a"}, {20, "b"}};
        painel.getLayoutRotogramaOk(m);
        QListWidget* layouts = painel.findChildren<QListWidget*>().at(0);
        QCOMPARE(painel.getLayoutsSelecionados(), QString());
        for (int i = 0; i < layouts->count(); ++i)
            layouts->item(i)->setSelected(true);
        QCOMPARE(painel.getLayoutsSelecionados(), QString("10;20;30"));
        QCOMPARE(painel.getVeiculosSelecionados(), QString());
        QCOMPARE(painel.getUsuario(), QString());
    }

    // A customer login: the first customer is current and gives its own id, not "0".
    void alteracoes()
    {
        Sessao s;
        QVERIFY(s.iniciar(false));
        frmRelAlteracoes painel(nullptr, &s.estacao->conf);
        painel.carregarCombos();
        QList<QComboBox*> combos = painel.findChildren<QComboBox*>();
        QCOMPARE(combos.size(), 2);
        QComboBox* registro = combos.at(0);
        QCOMPARE(registro->count(), 18);
        QCOMPARE(painel.getRegistro(), QString("0"));
        registro->setCurrentIndex(registro->findText(QString::fromUtf8("Exclusão de setas")));
        QCOMPARE(painel.getRegistro(), QString("17"));
        const QList<dadosCliente> clientes = s.estacao->conf.getClientes();
        QCOMPARE(combos.at(1)->count(), clientes.size());
        QCOMPARE(painel.getEmpresa(), QString::number(clientes.first().getClioid()));
    }

    void alteracoesGerenciadora()
    {
        Sessao s;
        QVERIFY(s.iniciar(true));
        frmRelAlteracoes painel(nullptr, &s.estacao->conf);
        painel.carregarCombos();
        QComboBox* empresa = painel.findChildren<QComboBox*>().at(1);
        QCOMPARE(empresa->itemText(0), QString());
        QCOMPARE(painel.getEmpresa(), QString("0"));
        empresa->setCurrentIndex(1);
        QCOMPARE(painel.getEmpresa(), QString::number(s.estacao->conf.getClientes().first().getClioid()));
    }

    void aviso_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("texto");
        QTest::newRow("1") << 1
                           << "O grupo não foi embarcado nos veículos listados porque suas configurações que não são "
                              "compatíveis com os equipamentos instalados.";
        QTest::newRow("3") << 3
                           << "O layout possui no total 3 grupos, porém os grupos abaixo não foram embarcados nos "
                              "veículos listados porque suas configurações não são compatíveis com os equipamentos "
                              "instalados.";
        QTest::newRow("0") << 0
                           << "O layout possui no total 0 grupos, porém os grupos abaixo não foram embarcados nos "
                              "veículos listados porque suas configurações não são compatíveis com os equipamentos "
                              "instalados.";
    }
    void aviso()
    {
        QFETCH(int, total);
        QFETCH(QString, texto);
        frmMsgPopup aviso(nullptr, total, {"Serra", "Descida", "Centro"}, {"XYZ9A87", "ABC1D23"});
        QCOMPARE(aviso.findChild<QPlainTextEdit*>("pltAviso")->toPlainText(), texto);
        QCOMPARE(textos(aviso.findChild<QListWidget*>("lstwGrupos")), QStringList({"Centro", "Descida", "Serra"}));
        QCOMPARE(textos(aviso.findChild<QListWidget*>("lstwVeiculos")), QStringList({"ABC1D23", "XYZ9A87"}));
        QCOMPARE(aviso.findChild<QPlainTextEdit*>("pltAviso")->textInteractionFlags(), Qt::NoTextInteraction);
        aviso.show();
        QTimer::singleShot(0, aviso.findChild<QPushButton*>("btnFechar"), &QPushButton::click);
        QCOMPARE(aviso.exec(), int(QDialog::Rejected));
    }

    // Without vehicles lacking equipment the layout window only says the command went out.
    void embarqueLayoutSemAviso()
    {
        frmRotogramaFalado janela(nullptr, nullptr);
        grupoRotograma g;
        g.nome = QStringLiteral("Serra");
        g.idLayout = 7001;
        g.regra = 1;
        GruposRotograma grupos{{7101, g}};
        janela.ackGetGruposRotograma(grupos);
        janela.setLayoutAtual(7001);
        ModalBoxes m;
        janela.comandoAceito(382, 1);
        QCOMPARE(janela.gruposNaoEmbarcados, QStringList{"Serra"});
        QVERIFY(janela.veiculosSemEquipamento.isEmpty());
        // The box opens once the answer's handling has returned.
        QTRY_COMPARE(m.quantidade(), 1);
        QCOMPARE(m.ultima().titulo, QString("Comando Enviado"));
        QCOMPARE(m.ultima().texto, QString("Comando para Embarque de Layout de Rotograma Falado enviado!"));
        janela.comandoAceito(383, 2);
        QTRY_COMPARE(m.quantidade(), 2);
        QCOMPARE(m.ultima().texto, QString("Comando para Desembarque de Layout de Rotograma Falado enviado!"));
    }
};

QTEST_MAIN(tst_paineisrotograma)
#include "tst_paineisrotograma.moc"
