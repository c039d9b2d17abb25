// The Qb900 action register and layouts, and the sequence upload, on a cache of their
// own: answers for other requesters, what the answers store, the vehicles offered for an
// embark, the administrator mode and the embark checks of the drivers answer.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include "cache/dados.h"
#include "core/filacaixas.h"
#include "state/cliconf.h"
#include "state/gravacoespendentes.h"
#include "core/dadosveiculo.h"
#include "modalboxes.h"
#include "onboard/frmcadacaoembarcadadetalheqb900.h"
#include "onboard/frmcadacaoembarcadaqb900.h"
#include "onboard/frmcadlayoutacaoembarcadaqb900.h"
#include "onboardareas/frmcadsequenciapontos.h"
#include "tempsettings.h"
#include "textoslista.h"

static TempSettings configuracoes;

namespace {

const QString SOFT = QString(QChar(0x00AD));

struct Cache
{
    Cache()
    {
        pronto = conf.iniciarBd().isEmpty();
        conf.permissaoVisualizacao = ~uint64_t(0);
    }
    ~Cache() { conf.finalizarBd(); }

    void veiculo(uint32_t veioid, const QString& placa, uint8_t modelo, uint32_t classe, uint8_t serial0 = 0,
                 uint8_t serial1 = 0)
    {
        dadosVeiculo v;
        v.veioid = veioid;
        v.veiplaca = placa;
        v.veiEquipModelo = modelo;
        v.veiEquipClasseNova = classe;
        v.veiserial0 = serial0;
        v.veiserial1 = serial1;
        conf.insVeiculo(v);
    }

    cliConf conf;
    bool pronto = false;
};

QStringList textos(const QComboBox* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

} // namespace

class tst_cadastrosqb900 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
    }

    // Answers asked by someone else change nothing; its own list shows the window.
    void registroRespostas()
    {
        Cache c;
        QVERIFY(c.pronto);
        frmCadAcaoEmbarcadaDetalheQb900 editor(nullptr, &c.conf, 0, QString(), 0);
        frmCadAcaoEmbarcadaQb900 r(nullptr, &c.conf, &editor);
        c.conf.insAcaoEmbarcadaQb900(0, 5, QStringLiteral("Cinco"), 0, QString(), QString());
        c.conf.insAcaoEmbarcadaQb900(0, 2, QStringLiteral("Dois"), 0, QString(), QString());
        QObject outro;
        r.getAcaoEmbarcadaQb900Ok(c.conf.novoComando(168, QVariant(), &outro));
        QVERIFY(!r.isVisible());
        QCOMPARE(r.getListaAcoes()->count(), 0);
        r.getAcaoEmbarcadaQb900Ok(c.conf.novoComando(168, QVariant(), &r));
        QVERIFY(r.isVisible());
        // Cache order, not sorted.
        QCOMPARE(textos(r.getListaAcoes()), (QStringList{"Cinco", "Dois"}));
        QCOMPARE(r.getListaAcoes()->item(1)->data(Qt::UserRole).toUInt(), 2u);

        const QStringList motorista{"31", "Ana", "B", "2020-01-01", "M", "T", "Filial", "4", "3100", "0", "", "CPF",
                                    "123"};
        r.getMotoristasOk(c.conf.novoComando(317, QVariant(), &outro), {motorista});
        QCOMPARE(c.conf.getMotoristas(false).size(), 0);
        r.getMotoristasOk(c.conf.novoComando(317, QVariant(), &r), {motorista});
        QCOMPARE(c.conf.getMotoristas(false).size(), 1);
        r.getLayoutsGrupoPontoOk(c.conf.novoComando(184, QVariant(), &outro), {"L1"}, {12});
        QCOMPARE(c.conf.getLayoutGrupoPonto().size(), 0);
        r.getLayoutsGrupoPontoOk(c.conf.novoComando(184, QVariant(), &r), {"L1", "L2"}, {12, 13});
        QCOMPARE(c.conf.getLayoutGrupoPonto().size(), 2);

        // A row change asks for the detail; clearing the list asks nothing.
        QSignalSpy detalhe(&r, &frmCadAcaoEmbarcadaQb900::getAcaoEmbarcadaDetalheQb900);
        r.getListaAcoes()->setCurrentRow(1);
        QCOMPARE(detalhe.size(), 1);
        QCOMPARE(detalhe.at(0).at(1).toUInt(), 2u);
        r.limpar();
        QCOMPARE(detalhe.size(), 1);
        QCOMPARE(r.getAemoidSelecionado(), 2u);

        // An empty list answer still shows the window.
        r.hide();
        c.conf.limparAcaoEmbarcadaQb900();
        r.getAcaoEmbarcadaQb900Ok(c.conf.novoComando(168, QVariant(), &r));
        QVERIFY(r.isVisible());
        QCOMPARE(r.getListaAcoes()->count(), 0);
    }

    // A cancelled editor sends nothing.
    void editorCancelado()
    {
        Cache c;
        QVERIFY(c.pronto);
        frmCadAcaoEmbarcadaDetalheQb900 editor(nullptr, &c.conf, 0, QString(), 0);
        frmCadAcaoEmbarcadaQb900 r(nullptr, &c.conf, &editor);
        QSignalSpy envio(&r, &frmCadAcaoEmbarcadaQb900::insAcaoEmbarcadaQb900);
        ModalBoxes caixas;
        caixas.aoAbrir([](QDialog* d) { d->reject(); });
        r.findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(envio.size(), 0);
    }

    // The drivers answer the register asked is the one the cache's own handler already
    // stored: the register's handler leaves the table as it is, and a different list still
    // replaces it.
    void motoristasUmaVez()
    {
        Cache c;
        QVERIFY(c.pronto);
        frmCadAcaoEmbarcadaDetalheQb900 editor(nullptr, &c.conf, 0, QString(), 0);
        frmCadAcaoEmbarcadaQb900 r(nullptr, &c.conf, &editor);
        const QStringList ana{"31", "Ana", "B", "2020-01-01", "M", "T", "Filial", "4", "3100", "0", "", "CPF", "123"};
        // The handle taken first: the cache forgets the list it holds when it hands it out.
        const QSqlDatabase bd = c.conf.getBd()->getDb();
        const uint16_t ticket = c.conf.novoComando(317, QVariant(), &r);
        c.conf.getMotoristasOk(ticket, {ana});
        // Marks the stored row: a rewrite of the table would lose it.
        QSqlQuery q(bd);
        QVERIFY(q.exec(QStringLiteral("update motorista set motonome = 'Ana marcada' where motoid = 31")));
        r.getMotoristasOk(ticket, {ana});
        QCOMPARE(c.conf.getMotoristas(false).value(0).value(1), QStringLiteral("Ana marcada"));

        QStringList bia = ana;
        bia[0] = QStringLiteral("32");
        bia[1] = QStringLiteral("Bia");
        r.getMotoristasOk(c.conf.novoComando(317, QVariant(), &r), {ana, bia});
        QCOMPARE(c.conf.getMotoristas(false).size(), 2);
        QCOMPARE(c.conf.getMotoristas(false).value(0).value(1), QStringLiteral("Ana"));
    }

    void editarEsperaSeusDetalhes_data()
    {
        QTest::addColumn<bool>("bAntes");
        QTest::newRow("B, A") << true;
        QTest::newRow("A, B") << false;
    }

    // A (11) picked, B (12) picked, A picked again: Editar stays unavailable and opens nothing
    // until the answer to A's last details request, whatever the order of the answers; a
    // reload ends the wait.
    void editarEsperaSeusDetalhes()
    {
        QFETCH(bool, bAntes);
        Cache c;
        QVERIFY(c.pronto);
        frmCadAcaoEmbarcadaDetalheQb900 editor(nullptr, &c.conf, 0, QString(), 0);
        frmCadAcaoEmbarcadaQb900 r(nullptr, &c.conf, &editor);
        QPushButton* editar = r.findChild<QPushButton*>(QStringLiteral("btnEditar"));
        // Each details request takes its ticket, as the connection gives it.
        QList<uint16_t> tickets;
        QObject::connect(&r, &frmCadAcaoEmbarcadaQb900::getAcaoEmbarcadaDetalheQb900, &r,
                         [&](QObject* s, uint32_t id) { tickets << c.conf.novoComando(169, QVariant(id), s); });
        c.conf.insAcaoEmbarcadaQb900(0, 11, QStringLiteral("A"), 0, QString(), QString());
        c.conf.insAcaoEmbarcadaQb900(0, 12, QStringLiteral("B"), 0, QString(), QString());
        r.getAcaoEmbarcadaQb900Ok(c.conf.novoComando(168, QVariant(), &r));
        QListWidget* lista = r.getListaAcoes();
        QVERIFY(editar->isEnabled());

        ModalBoxes caixas;
        caixas.aoAbrir([](QDialog* d) { d->reject(); });
        lista->setCurrentRow(0);
        QVERIFY(!editar->isEnabled());
        editar->click();
        QCOMPARE(caixas.quantidade(), 0);
        r.getAcaoEmbarcadaDetalheQb900Ok(tickets.at(0));
        QVERIFY(editar->isEnabled());

        lista->setCurrentRow(1);
        lista->setCurrentRow(0);
        QCOMPARE(tickets.size(), 3);
        QVERIFY(!editar->isEnabled());
        // An answer asked by someone else, B's, and A's earlier one leave Editar waiting.
        QObject outro;
        r.getAcaoEmbarcadaDetalheQb900Ok(c.conf.novoComando(169, QVariant(11u), &outro));
        r.getAcaoEmbarcadaDetalheQb900Ok(tickets.at(0));
        if (bAntes)
            r.getAcaoEmbarcadaDetalheQb900Ok(tickets.at(1));
        QVERIFY(!editar->isEnabled());
        editar->click();
        QCOMPARE(caixas.quantidade(), 0);
        r.getAcaoEmbarcadaDetalheQb900Ok(tickets.at(2));
        QVERIFY(editar->isEnabled());
        if (!bAntes)
            r.getAcaoEmbarcadaDetalheQb900Ok(tickets.at(1));
        QVERIFY(editar->isEnabled());
        editar->click();
        QCOMPARE(caixas.quantidade(), 1);

        // B picked and its answer lost; the list reloaded: nothing awaited, nothing current.
        lista->setCurrentRow(1);
        QVERIFY(!editar->isEnabled());
        r.getAcaoEmbarcadaQb900Ok(c.conf.novoComando(168, QVariant(), &r));
        QVERIFY(editar->isEnabled());
        QCOMPARE(lista->currentRow(), -1);
    }

    void veiculosEmbarque_data()
    {
        QTest::addColumn<int>("modelo");
        QTest::addColumn<int>("classe");
        QTest::addColumn<bool>("listado");
        for (int classe : {107, 108, 140, 161, 172, 173, 390, 391, 398, 399, 400, 401})
            QTest::addRow("classe %d", classe) << 1 << classe << false;
        QTest::newRow("classe 106") << 1 << 106 << true;
        QTest::newRow("classe 174") << 22 << 174 << true;
        QTest::newRow("modelo 8") << 8 << 0 << true;
        QTest::newRow("modelo 13") << 13 << 0 << true;
        QTest::newRow("modelo 2") << 2 << 0 << false;
        QTest::newRow("modelo 15") << 15 << 0 << false;
    }

    // The combo: "Selecione", then Qb900 models by plate, never an excluded class.
    void veiculosEmbarque()
    {
        QFETCH(int, modelo);
        QFETCH(int, classe);
        QFETCH(bool, listado);
        Cache c;
        QVERIFY(c.pronto);
        c.veiculo(1, QStringLiteral("ZZZ0001"), 1, 0);
        c.veiculo(2, QStringLiteral("AAA0002"), uint8_t(modelo), uint32_t(classe));
        frmCadLayoutAcaoEmbarcadaQb900 l(nullptr, &c.conf);
        l.show();
        QStringList esperado{QStringLiteral("Selecione")};
        if (listado)
            esperado << QStringLiteral("AAA0002");
        esperado << QStringLiteral("ZZZ0001");
        QCOMPARE(textos(l.getComboVeiculos()), esperado);
        QVERIFY(!l.getComboVeiculos()->itemData(0).isValid());
    }

    void administrador_data()
    {
        QTest::addColumn<bool>("administrador");
        QTest::newRow("operador") << false;
        QTest::newRow("administrador") << true;
    }

    // In configuration mode the vehicle choice and the embark buttons are hidden.
    void administrador()
    {
        QFETCH(bool, administrador);
        Cache c;
        QVERIFY(c.pronto);
        c.conf.setLoginAdministrador(administrador);
        frmCadLayoutAcaoEmbarcadaQb900 l(nullptr, &c.conf);
        QSignalSpy pedidos(&l, &frmCadLayoutAcaoEmbarcadaQb900::getLayoutAcaoEmbarcadaQb900);
        l.show();
        QVERIFY(l.isVisible());
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(l.getComboVeiculos()->isVisible(), !administrador);
        QCOMPARE(l.findChild<QPushButton*>(QStringLiteral("btnEmbarcar"))->isVisible(), !administrador);
        QCOMPARE(l.findChild<QPushButton*>(QStringLiteral("btnDesembarcar"))->isVisible(), !administrador);
        auto* aviso = l.findChild<QLabel*>(QStringLiteral("label_5"));
        QVERIFY(aviso->isVisible());
        QCOMPARE(aviso->text(), QStringLiteral("Recurso disponível para\nclasses Melqurda."));
        QCOMPARE(aviso->styleSheet(), QStringLiteral("color: black; background-color: yellow;"));
        QCOMPARE(l.windowTitle(), QStringLiteral("Cadastro de Layouts de Ações Embarcadas - Ymr"));
    }

    // The actions offered are those not in the layout; other requesters' answers are ignored.
    void acoesDoLayout()
    {
        Cache c;
        QVERIFY(c.pronto);
        c.conf.insAcaoEmbarcadaQb900(0, 9, QStringLiteral("A"), 0, QString(), QString());
        c.conf.insAcaoEmbarcadaQb900(0, 7, QStringLiteral("B"), 0, QString(), QString());
        c.conf.insAcaoEmbarcadaQb900(0, 3, QStringLiteral("C"), 0, QString(), QString());
        c.conf.insLayoutAcaoEmbarcadaQb900(50, QStringLiteral("Cinquenta"));
        c.conf.insAcaoEmbarcadaQb900(50, 7, QStringLiteral("B"), 0, QString(), QString());
        frmCadLayoutAcaoEmbarcadaQb900 l(nullptr, &c.conf);
        QSignalSpy detalhe(&l, &frmCadLayoutAcaoEmbarcadaQb900::getLayoutAcaoEmbarcadaDetalheQb900);
        // Each detail request takes its ticket, as the connection gives it.
        QObject::connect(&l, &frmCadLayoutAcaoEmbarcadaQb900::getLayoutAcaoEmbarcadaDetalheQb900, &l,
                         [&c](QObject* s, uint32_t id) { c.conf.novoComando(177, QVariant(id), s); });
        l.show();
        QObject outro;
        l.getLayoutAcaoEmbarcadaQb900Ok(c.conf.novoComando(175, QVariant(), &outro));
        QCOMPARE(l.getListaLayouts()->count(), 0);
        l.getLayoutAcaoEmbarcadaQb900Ok(c.conf.novoComando(175, QVariant(), &l));
        QCOMPARE(l.getListaLayouts()->currentRow(), 0);
        QCOMPARE(l.getCampoNome()->text(), QStringLiteral("Cinquenta"));
        QCOMPARE(detalhe.size(), 1);
        QCOMPARE(detalhe.at(0).at(1).toUInt(), 50u);
        l.getLayoutAcaoEmbarcadaDetalheQb900Ok(uint16_t(c.conf.quantidadeComandos() - 1));
        QCOMPARE(textos(l.getListaAcoesEmbarcadas()), QStringList{"B"});
        QCOMPARE(textos(l.getListaAcoes()), (QStringList{"A", "C"}));
        // "<<" brings B back, sorted.
        l.getListaAcoesEmbarcadas()->setCurrentRow(0);
        l.getListaAcoesEmbarcadas()->item(0)->setSelected(true);
        l.findChild<QPushButton*>(QStringLiteral("btnRemoverAcao"))->click();
        QCOMPARE(textos(l.getListaAcoes()), (QStringList{"A", "B", "C"}));
        QCOMPARE(l.getListaAcoesEmbarcadas()->count(), 0);
        // Without a current row ">>" moves nothing.
        l.getListaAcoes()->setCurrentRow(-1);
        l.findChild<QPushButton*>(QStringLiteral("btnAdicionarAcao"))->click();
        QCOMPARE(l.getListaAcoesEmbarcadas()->count(), 0);
    }

    void motoristas_data()
    {
        QTest::addColumn<int>("serial0");
        QTest::addColumn<int>("serial1");
        QTest::addColumn<int>("motoristas");
        QTest::addColumn<bool>("atencao");
        QTest::newRow("224 na porta 0 sem motorista") << 224 << 0 << 0 << true;
        QTest::newRow("224 na porta 1 sem motorista") << 0 << 224 << 0 << true;
        QTest::newRow("224 com motorista") << 224 << 0 << 1 << false;
        QTest::newRow("sem dispositivo") << 235 << 0 << 0 << false;
    }

    // The drivers rule, then the question; only "&Sim" embarks.
    void motoristas()
    {
        QFETCH(int, serial0);
        QFETCH(int, serial1);
        QFETCH(int, motoristas);
        QFETCH(bool, atencao);
        Cache c;
        QVERIFY(c.pronto);
        c.veiculo(60, QStringLiteral("QBX0060"), 1, 0, uint8_t(serial0), uint8_t(serial1));
        c.conf.insLayoutAcaoEmbarcadaQb900(50, QStringLiteral("Cinquenta"));
        frmCadLayoutAcaoEmbarcadaQb900 l(nullptr, &c.conf);
        l.show();
        l.getLayoutAcaoEmbarcadaQb900Ok(c.conf.novoComando(175, QVariant(), &l));
        l.getComboVeiculos()->setCurrentIndex(1);
        QSignalSpy embarque(&l, &frmCadLayoutAcaoEmbarcadaQb900::embarcarLayoutAcaoEmbarcadaQb900);
        QList<uint32_t> ids;
        for (int i = 0; i < motoristas; ++i)
            ids << uint32_t(100 + i);
        ModalBoxes caixas;
        caixas.responder(QStringLiteral("&Não"));
        l.getMotoristasEmbarcadosOk(c.conf.novoComando(222, QVariant(60u), &l), ids, {}, {}, {}, {}, 'S', QString());
        // The box or the question opens once the answer's handling has returned.
        QTRY_COMPARE(filaCaixas::pendentes(), 0);
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(embarque.size(), 0);
        if (atencao) {
            QCOMPARE(caixas.ultima().titulo, QStringLiteral("Atenção"));
            return;
        }
        QCOMPARE(caixas.ultima().texto,
                 QStringLiteral("Tem certeza que deseja embarcar \"Cinquenta\" no veí%1culo \"QBX0060\"?").arg(SOFT));
        caixas.responder(QStringLiteral("&Sim"));
        l.getMotoristasEmbarcadosOk(c.conf.novoComando(222, QVariant(60u), &l), ids, {}, {}, {}, {}, 'S', QString());
        QTRY_COMPARE(filaCaixas::pendentes(), 0);
        QCOMPARE(embarque.size(), 1);
        QCOMPARE(embarque.at(0).at(1).toUInt(), 60u);
        QCOMPARE(embarque.at(0).at(2).toUInt(), 50u);
        QCOMPARE(l.getComboVeiculos()->currentIndex(), 0);
    }

    // A drivers answer with no current layout tells the operator and embarks nothing.
    void motoristasSemLayout()
    {
        Cache c;
        QVERIFY(c.pronto);
        c.veiculo(60, QStringLiteral("QBX0060"), 1, 0);
        frmCadLayoutAcaoEmbarcadaQb900 l(nullptr, &c.conf);
        l.show();
        l.getComboVeiculos()->setCurrentIndex(1);
        QSignalSpy embarque(&l, &frmCadLayoutAcaoEmbarcadaQb900::embarcarLayoutAcaoEmbarcadaQb900);
        ModalBoxes caixas;
        l.getMotoristasEmbarcadosOk(c.conf.novoComando(222, QVariant(60u), &l), {7}, {}, {}, {}, {}, 'S', QString());
        QTRY_COMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().texto,
                 QStringLiteral("Você deve selecionar um layout e um veí%1culo para embarcar!").arg(SOFT));
        QCOMPARE(embarque.size(), 0);
        // Another requester's answer is not looked at.
        QObject outro;
        l.getMotoristasEmbarcadosOk(c.conf.novoComando(222, QVariant(60u), &outro), {}, {}, {}, {}, {}, 'S', QString());
        QCOMPARE(caixas.quantidade(), 1);
    }

    // Layout answers add to the list until the form is cleared; other requesters' do nothing.
    // While the next layout's actions are awaited, or after their answer was lost, its
    // lists hold nothing of the layout shown before.
    void acoesDoLayoutPendente()
    {
        Cache c;
        QVERIFY(c.pronto);
        c.conf.insAcaoEmbarcadaQb900(0, 9, QStringLiteral("A"), 0, QString(), QString());
        c.conf.insAcaoEmbarcadaQb900(0, 7, QStringLiteral("B"), 0, QString(), QString());
        c.conf.insLayoutAcaoEmbarcadaQb900(50, QStringLiteral("Cinquenta"));
        c.conf.insLayoutAcaoEmbarcadaQb900(60, QStringLiteral("Sessenta"));
        c.conf.insAcaoEmbarcadaQb900(50, 7, QStringLiteral("B"), 0, QString(), QString());
        frmCadLayoutAcaoEmbarcadaQb900 l(nullptr, &c.conf);
        QObject::connect(&l, &frmCadLayoutAcaoEmbarcadaQb900::getLayoutAcaoEmbarcadaDetalheQb900, &l,
                         [&c](QObject* s, uint32_t id) { c.conf.novoComando(177, QVariant(id), s); });
        l.show();
        l.getLayoutAcaoEmbarcadaQb900Ok(c.conf.novoComando(175, QVariant(), &l));
        QCOMPARE(l.getCampoNome()->text(), QStringLiteral("Cinquenta"));
        l.getLayoutAcaoEmbarcadaDetalheQb900Ok(uint16_t(c.conf.quantidadeComandos() - 1));
        QCOMPARE(textos(l.getListaAcoesEmbarcadas()), QStringList{"B"});
        QCOMPARE(textos(l.getListaAcoes()), QStringList{"A"});
        l.getListaLayouts()->setCurrentRow(1);
        QCOMPARE(l.getCampoNome()->text(), QStringLiteral("Sessenta"));
        QCOMPARE(l.getListaAcoesEmbarcadas()->count(), 0);
        QCOMPARE(l.getListaAcoes()->count(), 0);
        QVERIFY(!l.findChild<QPushButton*>(QStringLiteral("btnSalvar"))->isEnabled());
    }

    // A delete leaves the cache and the list only when the service accepts it.
    void exclusao_data()
    {
        QTest::addColumn<bool>("aceita");
        QTest::newRow("aceita") << true;
        QTest::newRow("recusada") << false;
    }
    void exclusao()
    {
        QFETCH(bool, aceita);
        Cache c;
        QVERIFY(c.pronto);
        c.conf.insLayoutAcaoEmbarcadaQb900(50, QStringLiteral("Cinquenta"));
        c.conf.insLayoutAcaoEmbarcadaQb900(60, QStringLiteral("Sessenta"));
        frmCadLayoutAcaoEmbarcadaQb900 l(nullptr, &c.conf);
        int ticketExclusao = -1;
        QObject::connect(&l, &frmCadLayoutAcaoEmbarcadaQb900::excluirLayoutAcaoEmbarcadaQb900, &l,
                         [&](QObject* s, uint32_t id) { ticketExclusao = c.conf.novoComando(174, QVariant(id), s); });
        l.show();
        l.getLayoutAcaoEmbarcadaQb900Ok(c.conf.novoComando(175, QVariant(), &l));
        ModalBoxes caixas;
        caixas.responder(QStringLiteral("&Sim"));
        l.findChild<QPushButton*>(QStringLiteral("btnExcluir"))->click();
        QVERIFY(ticketExclusao >= 0);
        QCOMPARE(textos(l.getListaLayouts()), (QStringList{"Cinquenta", "Sessenta"}));
        QCOMPARE(c.conf.getLayoutAcaoEmbarcadaQb900().size(), 2);
        // Another window's acceptance of a delete is not this one's.
        QObject outro;
        l.comandoAceito(174, c.conf.novoComando(174, QVariant(50u), &outro));
        QCOMPARE(l.getListaLayouts()->count(), 2);
        if (aceita)
            l.comandoAceito(174, uint16_t(ticketExclusao));
        const QStringList restantes = aceita ? QStringList{"Sessenta"} : QStringList{"Cinquenta", "Sessenta"};
        QCOMPARE(textos(l.getListaLayouts()), restantes);
        QCOMPARE(c.conf.getLayoutAcaoEmbarcadaQb900().size(), restantes.size());
    }

    // A layout's save keeps the edit on screen until the answer and sends once; a refusal or
    // a lost answer leaves the edit to correct and save again, the cache as the service
    // holds it; an acceptance asks the list again and shows the layout as the service took it.
    void gravacaoDoLayout_data()
    {
        QTest::addColumn<bool>("novo");
        QTest::addColumn<int>("resultado");
        QTest::newRow("recusada") << false << int(gravacoesPendentes::Recusada);
        QTest::newRow("perdida") << false << int(gravacoesPendentes::Perdida);
        QTest::newRow("aceita") << false << int(gravacoesPendentes::Aceita);
        QTest::newRow("novo, recusada") << true << int(gravacoesPendentes::Recusada);
        QTest::newRow("novo, perdida") << true << int(gravacoesPendentes::Perdida);
        QTest::newRow("novo, aceita") << true << int(gravacoesPendentes::Aceita);
    }
    void gravacaoDoLayout()
    {
        QFETCH(bool, novo);
        QFETCH(int, resultado);
        Cache c;
        QVERIFY(c.pronto);
        c.conf.insAcaoEmbarcadaQb900(0, 9, QStringLiteral("A"), 0, QString(), QString());
        c.conf.insAcaoEmbarcadaQb900(0, 7, QStringLiteral("B"), 0, QString(), QString());
        c.conf.insLayoutAcaoEmbarcadaQb900(50, QStringLiteral("Cinquenta"));
        c.conf.insAcaoEmbarcadaQb900(50, 7, QStringLiteral("B"), 0, QString(), QString());
        frmCadLayoutAcaoEmbarcadaQb900 l(nullptr, &c.conf);
        // Each request takes its ticket, as the connection gives it.
        QList<uint16_t> listas, detalhes, salvos;
        QList<QVariantList> enviados;
        QObject::connect(&l, &frmCadLayoutAcaoEmbarcadaQb900::getLayoutAcaoEmbarcadaQb900, &l,
                         [&](QObject* s) { listas << c.conf.novoComando(175, QVariant(), s); });
        QObject::connect(&l, &frmCadLayoutAcaoEmbarcadaQb900::getLayoutAcaoEmbarcadaDetalheQb900, &l,
                         [&](QObject* s, uint32_t id) { detalhes << c.conf.novoComando(177, QVariant(id), s); });
        QObject::connect(&l, &frmCadLayoutAcaoEmbarcadaQb900::insLayoutAcaoEmbarcadaQb900, &l,
                         [&](QObject* s, uint32_t id, QString nome, QString acoes) {
                             salvos << c.conf.novoComando(173, QVariant(id), s);
                             enviados << QVariantList{id, nome, acoes};
                         });
        l.show();
        l.getLayoutAcaoEmbarcadaQb900Ok(listas.last());
        l.getLayoutAcaoEmbarcadaDetalheQb900Ok(detalhes.last());
        ModalBoxes caixas;
        if (novo) {
            caixas.aoAbrir([](QDialog* d) {
                d->findChild<QLineEdit*>()->setText(QStringLiteral("Nova"));
                d->accept();
            });
            l.findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
            QCOMPARE(l.getListaLayouts()->currentItem()->text(), QStringLiteral("Nova"));
            l.getLayoutAcaoEmbarcadaDetalheQb900Ok(detalhes.last());
        }
        // The edit: a name typed and an action moved into the layout.
        const QString nome = novo ? QStringLiteral("Nova Editada") : QStringLiteral("Cinquenta Editado");
        l.getCampoNome()->setText(nome);
        l.getListaAcoes()->setCurrentRow(0);
        l.getListaAcoes()->item(0)->setSelected(true);
        l.findChild<QPushButton*>(QStringLiteral("btnAdicionarAcao"))->click();
        auto tela = [&l] {
            return QStringList{l.getListaLayouts()->currentItem() ? l.getListaLayouts()->currentItem()->text()
                                                                   : QString(),
                               l.getCampoNome()->text(), textos(l.getListaAcoesEmbarcadas()).join(QLatin1Char(',')),
                               textos(l.getListaAcoes()).join(QLatin1Char(','))};
        };
        const QStringList editada = tela();
        auto* salvar = l.findChild<QPushButton*>(QStringLiteral("btnSalvar"));
        QVERIFY(salvar->isEnabled());
        const int listasAntes = listas.size();
        caixas.responder(QStringLiteral("&Sim"));
        salvar->click();
        QCOMPARE(salvos.size(), 1);
        QCOMPARE(enviados.at(0).at(0).toUInt(), novo ? 0u : 50u);
        QCOMPARE(enviados.at(0).at(1).toString(), nome);
        // Until the answer: the edit as it was sent, Salvar waiting, nothing stored.
        QCOMPARE(tela(), editada);
        QVERIFY(!salvar->isEnabled());
        salvar->click();
        QCOMPARE(salvos.size(), 1);
        QCOMPARE(listas.size(), listasAntes);
        const QStringList listados = novo ? QStringList{"Cinquenta", "Nova"} : QStringList{"Cinquenta"};
        QCOMPARE(textos(l.getListaLayouts()), listados);
        const QList<QStringList> guardados = c.conf.getLayoutAcaoEmbarcadaQb900();
        QCOMPARE(guardados.size(), 1);
        QCOMPARE(guardados.at(0).value(1), QStringLiteral("Cinquenta"));
        if (resultado == gravacoesPendentes::Recusada)
            c.conf.gravacoes()->recusada(salvos.at(0));
        else if (resultado == gravacoesPendentes::Perdida)
            c.conf.gravacoes()->perdida(salvos.at(0));
        else
            c.conf.gravacoes()->respondida(salvos.at(0));
        if (resultado != gravacoesPendentes::Aceita) {
            // The edit stays, to be saved again; nothing stored. A lost save asks the list
            // again, whose answer leaves the edit as it is.
            QCOMPARE(tela(), editada);
            QCOMPARE(textos(l.getListaLayouts()), listados);
            if (resultado == gravacoesPendentes::Perdida) {
                QCOMPARE(listas.size(), listasAntes + 1);
                l.getLayoutAcaoEmbarcadaQb900Ok(listas.last());
                c.conf.gravacoes()->respondida(listas.last());
                QCOMPARE(tela(), editada);
                QCOMPARE(textos(l.getListaLayouts()), listados);
            } else {
                QCOMPARE(listas.size(), listasAntes);
            }
            QVERIFY(salvar->isEnabled());
            QCOMPARE(c.conf.getLayoutAcaoEmbarcadaQb900().at(0).value(1), QStringLiteral("Cinquenta"));
            caixas.responder(QStringLiteral("&Sim"));
            salvar->click();
            QCOMPARE(salvos.size(), 2);
            QCOMPARE(enviados.at(1), enviados.at(0));
            return;
        }
        // Taken: the list is asked again; until it comes the layout still waits.
        QCOMPARE(listas.size(), listasAntes + 1);
        QVERIFY(!salvar->isEnabled());
        c.conf.limparLayoutAcaoEmbarcadaQb900();
        c.conf.insLayoutAcaoEmbarcadaQb900(50, novo ? QStringLiteral("Cinquenta") : nome);
        if (novo)
            c.conf.insLayoutAcaoEmbarcadaQb900(77, nome);
        l.getLayoutAcaoEmbarcadaQb900Ok(listas.last());
        c.conf.gravacoes()->respondida(listas.last());
        QCOMPARE(l.getListaLayouts()->currentItem()->text(), nome);
        QCOMPARE(l.getListaLayouts()->currentItem()->data(Qt::UserRole).toUInt(), novo ? 77u : 50u);
        QCOMPARE(l.getCampoNome()->text(), nome);
        QCOMPARE(l.getListaLayouts()->count(), novo ? 2 : 1);
        if (!novo) {
            // The layout stays current with what was taken; its next save may go.
            QCOMPARE(tela(), QStringList({nome, nome, editada.at(2), editada.at(3)}));
            QVERIFY(salvar->isEnabled());
        }
    }

    void sequenciaLayouts()
    {
        Cache c;
        QVERIFY(c.pronto);
        frmCadSequenciaPontos s(nullptr, &c.conf);
        QObject outro;
        s.getLayoutsGrupoPontoOk(c.conf.novoComando(184, QVariant(), &outro), {"X"}, {1});
        QCOMPARE(s.getComboLayouts()->count(), 1);
        s.getLayoutsGrupoPontoOk(c.conf.novoComando(184, QVariant(), &s), {"L1", "L2"}, {12, 13});
        // A second answer replaces the layouts listed.
        s.getLayoutsGrupoPontoOk(c.conf.novoComando(184, QVariant(), &s), {"L1", "L2"}, {12, 13});
        QCOMPARE(textos(s.getComboLayouts()), (QStringList{"Selecione...", "L1", "L2"}));
        QCOMPARE(s.getComboLayouts()->itemData(2).toUInt(), 13u);
        QSignalSpy pedido(&s, &frmCadSequenciaPontos::getLayoutsGrupoPonto);
        s.show();
        QCOMPARE(pedido.size(), 1);
        QCOMPARE(s.getComboLayouts()->count(), 1);
        ModalBoxes caixas;
        s.embarcarSequenciaPontosYmrOk(c.conf.novoComando(221, QVariant(0u), &outro));
        QCOMPARE(caixas.quantidade(), 0);
    }
};

QTEST_MAIN(tst_cadastrosqb900)
#include "tst_cadastrosqb900.moc"
