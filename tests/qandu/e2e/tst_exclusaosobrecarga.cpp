// The registers of the main window against the test service while an answer that rebuilds
// or shortens their list arrives under a question: the answer is held, released while the
// question is open, and "Sim" is pressed. The program runs on and exactly one request goes
// out, for the record the question was asked about. Embark, save and lock: the record stays.
// Delete: the service lost the record meanwhile (another operator removed it); the question
// named it, and the list shows no row of it afterwards.
#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

#include "admin/frmcadgrupocomando.h"
#include "admin/frmcadlogin.h"
#include "alerts/frmcadevento.h"
#include "cadastros.h"
#include "cadastrosadmin.h"
#include "frota.h"
#include "geo/frmcadgrupo.h"
#include "geo/frmlayoutponto.h"
#include "keypad/frmcadastrolayout.h"
#include "keypad/frmcadlayoutavl.h"
#include "keypad/frmcadlayoutmacro.h"
#include "keypad/frmcadlayoutmacrokx71.h"
#include "keypad/frmcadlayoutteclado.h"
#include "keypad/frmcadmacrokx71.h"
#include "keypad/frmcadtecladowrp8.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "onboard/frmcadacaoembarcada.h"
#include "onboard/frmcadacaoembarcadaqb900.h"
#include "onboard/frmcadlayoutacaoembarcadaqb900.h"
#include "onboardareas/frmcadgrupoareasymr.h"
#include "onboardareas/frmlayoutareasymr.h"
#include "operadorlogin.h"
#include "state/cliconf.h"
#include "teclados.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("pw-exclusao");

using testservice::ServicoTeste;

template <typename T, typename Id>
void removerDe(T& lista, Id id)
{
    lista.erase(std::remove_if(lista.begin(), lista.end(), id), lista.end());
}

// One register: where it opens, its list, its delete request, the request whose answer
// rebuilds the list (held until the question is open) and how its record leaves the service.
struct Registro
{
    const char* nome;
    const char* menu;
    const char* classe;
    const char* lista;            // object name; empty: the list of a layout register
    quint16 exclusao;             // code of the delete request
    QList<quint16> retidos;       // codes of the answers that rebuild the list
    std::function<void(QDialog*)> provocar;
    std::function<void(ServicoTeste&, quint32)> remover;
    const char* pergunta;         // the delete question's end, %1 the record as listed
    quint16 embarque = 0;         // code of the embark request; 0: none
    const char* veiculos = "";    // object name of the vehicle box; empty: a layout register's
    bool veiculoPrimeiro = true;  // the embark request's order: vehicle, record or record, vehicle
};

template <typename J>
J* como(QDialog* d)
{
    return qobject_cast<J*>(d);
}

const QList<Registro>& registros()
{
    static const QList<Registro> r{
        {"ação embarcada", "&Ação Embarcada", "frmCadAcaoEmbarcada", "", 87, {88},
         [](QDialog* d) { emit como<frmCadAcaoEmbarcada>(d)->getAcaoEmbarcada(d); },
         [](ServicoTeste& s, quint32 id) {
             removerDe(s.teclados().acoes, [id](const testservice::AcaoGenerica& a) { return a.acemoid == id; });
         },
         "Tem certeza que deseja excluir a Ação Embarcada \"%1\"?", 92},
        {"ação embarcada Ymr", "&Ação Embarcada YMR", "frmCadAcaoEmbarcadaQb900", "lstwAcoes", 167, {168},
         [](QDialog* d) { emit como<frmCadAcaoEmbarcadaQb900>(d)->getAcaoEmbarcadaQb900(d); },
         [](ServicoTeste& s, quint32 id) {
             removerDe(s.teclados().acoesQb900, [id](const testservice::AcaoQb900& a) { return a.aemoid == id; });
         },
         "Tem certeza que deseja excluir a ação embarcada \"%1\"?"},
        {"layout de ação embarcada Ymr", "&Layout de Ação Embarcada YMR", "frmCadLayoutAcaoEmbarcadaQb900",
         "lstwLayouts", 174, {175},
         [](QDialog* d) { emit como<frmCadLayoutAcaoEmbarcadaQb900>(d)->getLayoutAcaoEmbarcadaQb900(d); },
         [](ServicoTeste& s, quint32 id) {
             removerDe(s.teclados().layoutsQb900, [id](const testservice::LayoutQb900& l) { return l.laemoid == id; });
         },
         "Tem certeza que deseja excluir o layout de ação embarcada \"%1\"?"},
        {"layout AVL", "&Layout AVL", "frmCadLayoutAvl", "", 116, {117},
         [](QDialog* d) { emit como<frmCadLayoutAvl>(d)->getLayoutAvl(d); },
         [](ServicoTeste& s, quint32 id) {
             removerDe(s.teclados().avl, [id](const testservice::LayoutAvl& l) { return l.oid == id; });
         },
         "Tem certeza que deseja excluir o Layout \"%1\"?", 119},
        {"layout Kx61", "&Layout de Teclado KX61", "frmCadLayoutTeclado", "", 53, {54},
         [](QDialog* d) { emit como<frmCadLayoutTeclado>(d)->getLayoutTeclado(d); },
         [](ServicoTeste& s, quint32 id) {
             removerDe(s.teclados().kx61, [id](const testservice::LayoutKx61& l) { return l.lateoid == id; });
         },
         "Tem certeza que deseja excluir o Layout \"%1\"?", 56},
        {"layout Zolb", "&Layout Macro ZOLB", "frmCadLayoutMacro", "lstwLayoutMacro", 98, {99},
         [](QDialog* d) { emit como<frmCadLayoutMacro>(d)->getLayoutMacro(d); },
         [](ServicoTeste& s, quint32 id) {
             removerDe(s.teclados().zolb, [id](const testservice::LayoutZolb& l) { return l.oid == id; });
         },
         "Tem certeza que deseja excluir o layout \"%1\"?", 101, "cboVeiculos"},
        {"layout Kx71", "&Layout Macro KX71", "frmCadLayoutMacroKx71", "", 137, {138},
         [](QDialog* d) { emit como<frmCadLayoutMacroKx71>(d)->getLayoutKx71(d); },
         [](ServicoTeste& s, quint32 id) {
             removerDe(s.teclados().kx71, [id](const testservice::LayoutKx71& l) { return l.ltkxoid == id; });
         },
         "Tem certeza que deseja excluir o layout \"%1\"?"},
        {"layout Wrp8", "&Layout Macro WRP8", "frmCadTecladoWrp8", "", 355, {353},
         [](QDialog* d) { emit como<frmCadTecladoWrp8>(d)->getLayoutWrp8(d); },
         [](ServicoTeste& s, quint32 id) {
             removerDe(s.teclados().wrp8, [id](const testservice::LayoutWrp8& l) { return l.oid == id; });
         },
         "Tem certeza que deseja excluir o Layout \"%1\"?", 357},
        {"macro Kx71", "&Macros KX71", "frmCadMacroKx71", "lstwLista", 133, {363},
         [](QDialog* d) { emit como<frmCadMacroKx71>(d)->getMacroKx71(d); },
         [](ServicoTeste& s, quint32 id) {
             removerDe(s.teclados().macros, [id](const testservice::MacroKx71& m) { return m.mtkxoid == id; });
         },
         "Tem certeza que deseja excluir a macro \"%1\"?"},
        {"alerta", "&Alertas", "frmCadEvento", "", 18, {21, 22},
         [](QDialog* d) {
             auto* j = como<frmCadEvento>(d);
             emit j->getEventosEntidade(j);
             emit j->getAssociacaoEventoVeiculo(j);
         },
         [](ServicoTeste& s, quint32 id) { s.cadastros().regras.remove(id); },
         "Tem certeza que deseja excluir o alerta \"%1\"?"},
        {"grupo de comandos", "&Grupo de comandos", "frmCadGrupoComando", "lstwGrupoComando", 128, {129},
         [](QDialog* d) { emit como<frmCadGrupoComando>(d)->getGrupoComando(d, 0); },
         [](ServicoTeste& s, quint32 id) {
             removerDe(s.gruposComandos(), [id](const ServicoTeste::GrupoComandos& g) { return g.id == id; });
         },
         "Tem certeza que deseja excluir o grupo de comandos \"%1\"?"},
        {"login", "&Logins", "frmCadLogin", "lstwLogins", 61, {62},
         [](QDialog* d) { emit como<frmCadLogin>(d)->getLogins(d); },
         [](ServicoTeste& s, quint32 id) {
             removerDe(s.cadastrosAdmin().logins, [id](const testservice::LoginCadastro& l) { return l.logoid == id; });
         },
         "Tem certeza que deseja excluir o login \"%1\"?"},
        // The group registers append the list answer to a list their save answer empties.
        {"grupo de pontos", "&Grupo de pontos embarcados", "frmCadGrupo", "lstwGrupos", 45, {111},
         [](QDialog* d) {
             emit como<frmCadGrupo>(d)->manipularGrupoPontoAlvo(d, 0, QStringLiteral("Outro"), {}, 0);
         },
         [](ServicoTeste& s, quint32 id) { s.cadastros().gruposPontos.remove(id); },
         "Tem certeza que deseja excluir o Grupo de pontos \"%1\"?"},
        {"grupo de áreas Ymr", "&Grupo de áreas YMR embarcadas", "frmCadGrupoAreasYMR", "lstwGrupoAreasYmr", 196,
         {194},
         [](QDialog* d) {
             emit como<frmCadGrupoAreasYMR>(d)->inserirGrupoAreasYmr(d, 0, QStringLiteral("Outro"), {});
         },
         [](ServicoTeste& s, quint32 id) { s.cadastros().gruposYmr.remove(id); },
         "Tem certeza que deseja excluir o Grupo de áreas Ymr \"%1\"?", 197, "cbmVeiculos"},
        {"layout de pontos", "&Layout de Pontos", "frmLayoutPonto", "lstwLayouts", 189, {184},
         [](QDialog* d) { emit como<frmLayoutPonto>(d)->getLayoutsGrupoPonto(d); },
         [](ServicoTeste& s, quint32 id) { s.cadastros().layoutsPontos.remove(id); },
         "Tem certeza que deseja excluir o seguinte layout? \n%1", 187, "cbVeiculos", false},
        {"layout de áreas Ymr", "&Layout de Áreas YMR", "frmLayoutAreasYmr", "lstwLayoutsAreasYmr", 230, {228},
         [](QDialog* d) { emit como<frmLayoutAreasYmr>(d)->getLayoutsGrupoAreasYmr(d); },
         [](ServicoTeste& s, quint32 id) { s.cadastros().layoutsYmr.remove(id); },
         "Tem certeza que deseja excluir o seguinte layout? \n%1", 232, "cmbVeiculos", false},
    };
    return r;
}

// The button of this object name, else the visible one of this text.
QPushButton* botaoDe(QWidget* janela, const QString& texto)
{
    if (auto* b = janela->findChild<QPushButton*>(texto))
        return b;
    for (QPushButton* b : janela->findChildren<QPushButton*>())
        if (b->isVisible() && b->text().remove(QLatin1Char('&')) == texto)
            return b;
    return nullptr;
}

int linhaDe(const QListWidget* lista, quint32 id)
{
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->data(Qt::UserRole).toUInt() == id)
            return i;
    return -1;
}

} // namespace

class tst_exclusaosobrecarga : public QObject
{
    Q_OBJECT

    ServicoTeste servico;
    cliConf conf;
    std::unique_ptr<frmMain> w;

    bool abrir(const QString& texto)
    {
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == texto && a->isEnabled()) {
                a->trigger();
                return true;
            }
        return false;
    }

    QDialog* janela(const char* classe) const
    {
        for (QDialog* d : w->findChildren<QDialog*>())
            if (qstrcmp(d->metaObject()->className(), classe) == 0)
                return d;
        return nullptr;
    }

    // Every request sent before it has been answered: frames of one connection arrive in order.
    bool barreira()
    {
        QObject marca;
        bool respondida = false;
        connect(w->getComandos(), &comandos::getComandosPendentesOk, &marca, [&](uint16_t ticket) {
            if (conf.getComando(ticket).solicitante == &marca)
                respondida = true;
        });
        w->getTcpPrincipal()->getComandosPendentes(&marca, 0);
        return QTest::qWaitFor([&] { return respondida; }, 10000);
    }

    struct Janela
    {
        ModalBoxes caixas;
        QDialog* dialogo = nullptr;
        QListWidget* lista = nullptr;
        bool refeita = false;
        bool liberada = false;   // the held answers written, under the question
        bool respondida = false; // the question let go, to be answered
        QElapsedTimer relogio;
        QObject ligacoes;   // what watches the list goes with the row
    };

    void linhas(bool embarques)
    {
        QTest::addColumn<int>("registro");
        for (int i = 0; i < registros().size(); ++i)
            if (!embarques || registros().at(i).embarque != 0)
                QTest::newRow(registros().at(i).nome) << i;
    }

    // The register opened from its menu entry, its list filled.
    void abrirCadastro(const Registro& r, Janela* j)
    {
        // A window modal register stays open: the helper leaves it to these.
        for (int i = 0; i < 3; ++i)
            j->caixas.aoAbrir([](QDialog*) {});
        QVERIFY2(abrir(QString::fromUtf8(r.menu)), r.menu);
        QDialog* d = janela(r.classe);
        QVERIFY(d);
        j->dialogo = d;
        if (auto* cadastro = qobject_cast<frmCadastroLayout*>(d))
            j->lista = cadastro->getLista();
        else if (auto* alertas = qobject_cast<frmCadEvento*>(d))
            j->lista = alertas->lstEventos;
        else
            j->lista = d->findChild<QListWidget*>(QString::fromLatin1(r.lista));
        QVERIFY(j->lista);
        QTRY_VERIFY_WITH_TIMEOUT(d->isVisible() && d->isEnabled() && j->lista->count() > 0, 10000);
        QVERIFY(barreira());
    }

    // The last stored record the action's button takes (a locked layout takes no delete) is
    // made current; its id, with the button.
    quint32 escolher(Janela& j, const QString& acao, QPushButton** botao)
    {
        for (int linha = j.lista->count() - 1; linha >= 0; --linha) {
            const quint32 id = j.lista->item(linha)->data(Qt::UserRole).toUInt();
            if (id == 0)
                continue;
            j.lista->setCurrentRow(linha);
            if (!barreira())
                return 0;
            *botao = botaoDe(j.dialogo, acao);
            if (*botao && (*botao)->isEnabled())
                return id;
        }
        return 0;
    }

    // The answer that rebuilds the list held, the button pressed, the answer released while
    // the question is open, "Sim" pressed once the list is rebuilt.
    void sobRecarga(const Registro& r, Janela& j, QPushButton* botao)
    {
        for (quint16 c : r.retidos)
            servico.reter(c);
        r.provocar(j.dialogo);
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(r.retidos.begin(), r.retidos.end(),
                                             [this](quint16 c) { return servico.retidas(c) == 1; }),
                                 10000);
        servico.limparQuadros();
        connect(j.lista->model(), &QAbstractItemModel::modelReset, &j.ligacoes, [&j] { j.refeita = true; });
        connect(j.lista->model(), &QAbstractItemModel::rowsRemoved, &j.ligacoes, [&j] { j.refeita = true; });
        j.caixas.segurar([this, &r, &j] {
            if (!j.liberada) {
                j.relogio.start();
                for (quint16 c : r.retidos)
                    servico.liberar(c);
                j.liberada = true;
            }
            j.respondida = j.refeita || j.relogio.elapsed() > 10000;
            return j.respondida;
        });
        j.caixas.responder(QStringLiteral("&Sim"));
        botao->click();
        QTRY_VERIFY_WITH_TIMEOUT(j.respondida, 20000);
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        testservice::ParametrosFrota p;
        p.veiculos = 20;
        p.semente = 70;
        testservice::Frota frota = testservice::Frota::gerar(p);
        testservice::acrescentarFrotaComandos(frota);
        servico.setFrota(frota);
        ModalBoxes caixas;
        w = operadorlogin::abrirJanela(servico, caixas, conf, LOGIN, SENHA);
        QVERIFY(w);
        QSignalSpy fimLogin(w->getComandos(), &comandos::grupoMotoristaOk);
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        QVERIFY(!fimLogin.isEmpty() || fimLogin.wait(20000));
        QVERIFY(barreira());
        QCOMPARE(conf.permissaoVisualizacao, ~uint64_t(0));
    }

    void cleanupTestCase() { w.reset(); }

    void embarque_data() { linhas(true); }

    // Embark (before the deletes, which take records from the service): the record stays; the vehicle and the record the question named go out.
    void embarque()
    {
        QFETCH(int, registro);
        const Registro& r = registros().at(registro);
        Janela j;
        abrirCadastro(r, &j);
        if (QTest::currentTestFailed())
            return;
        auto* veiculos = j.dialogo->findChild<QComboBox*>(QString::fromLatin1(r.veiculos));
        if (auto* cadastro = qobject_cast<frmCadastroLayout*>(j.dialogo))
            veiculos = cadastro->getVeiculos();
        QVERIFY(veiculos);
        QVERIFY2(veiculos->count() > 1, "no vehicle to embark on");
        QPushButton* embarcar = nullptr;
        const quint32 id = escolher(j, QStringLiteral("Embarcar"), &embarcar);
        QVERIFY(id != 0);
        const QString nome = j.lista->item(j.lista->currentRow())->text();
        veiculos->setCurrentIndex(1);
        const quint32 veioid = veiculos->currentData().toUInt();
        QVERIFY(veioid != 0);
        sobRecarga(r, j, embarcar);
        if (QTest::currentTestFailed())
            return;

        QVERIFY(servico.esperarQuadro('C', r.embarque, 10000));
        QVERIFY(barreira());
        QVERIFY2(j.refeita, "the list answer came after the question");
        const QList<testservice::Quadro> embarques = servico.quadros('C', r.embarque);
        QCOMPARE(embarques.size(), 1);
        QCOMPARE(embarques.first().bloco.lerU32(r.veiculoPrimeiro ? 0 : 1), veioid);
        QCOMPARE(embarques.first().bloco.lerU32(r.veiculoPrimeiro ? 1 : 0), id);
        bool nomeada = false;
        for (const ModalBoxes::Caixa& c : j.caixas.caixas())
            nomeada = nomeada || c.texto.contains(QStringLiteral("\"%1\"").arg(nome));
        QVERIFY2(nomeada, qPrintable(j.caixas.ultima().texto));
        j.dialogo->hide();
    }

    void outraAcao_data()
    {
        QTest::addColumn<int>("registro");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<int>("codigo");
        const auto indice = [](const char* nome) {
            for (int i = 0; i < registros().size(); ++i)
                if (qstrcmp(registros().at(i).nome, nome) == 0)
                    return i;
            return -1;
        };
        QTest::newRow("layout Wrp8: salvar") << indice("layout Wrp8") << QStringLiteral("Salvar") << 352;
        QTest::newRow("layout Kx71: bloquear") << indice("layout Kx71") << QStringLiteral("btnbloquearedicao") << 458;
        QTest::newRow("layout de ação embarcada Ymr: salvar")
            << indice("layout de ação embarcada Ymr") << QStringLiteral("Salvar") << 173;
    }

    // Save and lock: the request goes for the record the operator pressed the button on.
    void outraAcao()
    {
        QFETCH(int, registro);
        QFETCH(QString, botao);
        QFETCH(int, codigo);
        QVERIFY(registro >= 0);
        const Registro& r = registros().at(registro);
        Janela j;
        abrirCadastro(r, &j);
        if (QTest::currentTestFailed())
            return;
        QPushButton* b = nullptr;
        const quint32 id = escolher(j, botao, &b);
        QVERIFY(id != 0);
        // A Wrp8 layout is saved with what its boxes show, one of them typed in.
        auto* wrp8 = qobject_cast<frmCadTecladoWrp8*>(j.dialogo);
        if (wrp8)
            wrp8->getMacro(1, 1)->setText(QStringLiteral("Teste"));
        sobRecarga(r, j, b);
        if (QTest::currentTestFailed())
            return;

        QVERIFY2(servico.esperarQuadro('C', codigo, 10000), qPrintable(j.caixas.ultima().texto));
        QVERIFY(barreira());
        QVERIFY2(j.refeita, "the list answer came after the question");
        const QList<testservice::Quadro> pedidos = servico.quadros('C', codigo);
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(pedidos.first().bloco.lerU32(0), id);
        if (wrp8)
            QVERIFY(pedidos.first().bloco.lerTexto(2).contains(QStringLiteral("Teste")));
        j.dialogo->hide();
    }

    void exclusao_data() { linhas(false); }

    // Delete: the record picked is gone from the service when the list comes back.
    void exclusao()
    {
        QFETCH(int, registro);
        const Registro& r = registros().at(registro);
        Janela j;
        abrirCadastro(r, &j);
        if (QTest::currentTestFailed())
            return;
        QPushButton* excluir = nullptr;
        const quint32 id = escolher(j, QStringLiteral("Excluir"), &excluir);
        QVERIFY(id != 0);
        const QString nome = j.lista->item(j.lista->currentRow())->text();
        r.remover(servico, id);
        sobRecarga(r, j, excluir);
        if (QTest::currentTestFailed())
            return;

        QVERIFY(servico.esperarQuadro('C', r.exclusao, 10000));
        QVERIFY(barreira());
        QVERIFY2(j.refeita, "the list answer came after the question");
        const QList<testservice::Quadro> exclusoes = servico.quadros('C', r.exclusao);
        QCOMPARE(exclusoes.size(), 1);
        QCOMPARE(exclusoes.first().bloco.lerU32(0), id);
        bool nomeada = false;
        for (const ModalBoxes::Caixa& c : j.caixas.caixas())
            nomeada = nomeada || c.texto.endsWith(QString::fromUtf8(r.pergunta).arg(nome));
        QVERIFY2(nomeada, qPrintable(j.caixas.ultima().texto));
        QTRY_COMPARE_WITH_TIMEOUT(linhaDe(j.lista, id), -1, 10000);
        j.dialogo->hide();
    }
};

QTEST_MAIN(tst_exclusaosobrecarga)
#include "tst_exclusaosobrecarga.moc"
