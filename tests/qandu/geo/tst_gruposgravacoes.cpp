// Saves and deletes of the group layouts and the group registers against the test service,
// with its answers held, refused or let through: a list answer landing during an edit, a
// copy answered after another page was opened, Salvar twice, a refused save or delete, a
// member deleted meanwhile, and the boxes an answer raises shown after its receive pass.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolBox>
#include <QtTest>

#include <memory>

#include "../e2e/estacao.h"
#include "cadastros.h"
#include "core/filacaixas.h"
#include "geo/frmcadgrupo.h"
#include "geo/frmconfiggrupoponto.h"
#include "geo/frmlayoutponto.h"
#include "modalboxes.h"
#include "onboardareas/frmcadgrupoareasymr.h"
#include "onboardareas/frmcadsequenciapontos.h"
#include "onboardareas/frmconfiggrupoareasymr.h"
#include "onboardareas/frmlayoutareasymr.h"
#include "state/gravacoespendentes.h"
#include "tempsettings.h"
#include "textoslista.h"
#include "widgets/esperagravacao.h"

static TempSettings configuracoes;

namespace {

const QString LOGIN = QStringLiteral("grupos");
const QString SENHA = QStringLiteral("pw");

template <typename T>
T* filho(QWidget* w, const char* nome)
{
    return w->findChild<T*>(QLatin1String(nome));
}

QList<uint32_t> ids(const QListWidget* l)
{
    QList<uint32_t> r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->data(Qt::UserRole).toUInt();
    return r;
}

QList<QPair<quint32, quint32>> pares(const testservice::Quadro& q)
{
    QList<QPair<quint32, quint32>> p;
    for (const testservice::Bloco& e : q.bloco.lerArray(2).elementos)
        p << qMakePair(e.lerU32(0), e.lerU32(1));
    return p;
}

testservice::ServicoTeste::Roteiro recusar()
{
    return [](const testservice::Quadro&) {
        return QList<testservice::Resposta>{testservice::Resposta::nack(QStringLiteral("Recusado pelo teste"))};
    };
}

// One of the two layout registers, wired as the main window wires it.
struct Layouts
{
    Layouts(Estacao& e, bool ymr) : ymr(ymr)
    {
        tcpClient* t = &e.principal;
        comandos* c = &e.cmd;
        if (ymr) {
            auto* y = new frmLayoutAreasYmr(nullptr, &e.conf);
            QObject::connect(y, &frmLayoutAreasYmr::getAreasYmr, t, &tcpClient::getAreasYmr);
            QObject::connect(y, &frmLayoutAreasYmr::getGrupoAreasYmr, t, &tcpClient::getGrupoAreasYmr);
            QObject::connect(y, &frmLayoutAreasYmr::getConfigGrupoAreasYmr, t, &tcpClient::getConfigGrupoAreasYmr);
            QObject::connect(y, &frmLayoutAreasYmr::getLayoutsGrupoAreasYmr, t, &tcpClient::getLayoutsGrupoAreasYmr);
            QObject::connect(y, &frmLayoutAreasYmr::getDetalheLayoutGrupoAreasYmr, t,
                             &tcpClient::getDetalheLayoutGrupoAreasYmr);
            QObject::connect(y, &frmLayoutAreasYmr::excluirLayoutGrupoAreasYmr, t,
                             &tcpClient::excluirLayoutGrupoAreasYmr);
            QObject::connect(y, &frmLayoutAreasYmr::insLayoutGrupoAreasYmr, t, &tcpClient::insLayoutGrupoAreasYmr);
            QObject::connect(y, &frmLayoutAreasYmr::getAreasYmrGrupo, t, &tcpClient::getAreasYmrGrupo);
            QObject::connect(c, &comandos::getConfigGrupoAreasYmrOk, y, &frmLayoutAreasYmr::getConfigGrupoAreasYmrOk);
            QObject::connect(c, &comandos::getLayoutsGrupoAreasYmrOk, y,
                             &frmLayoutAreasYmr::getLayoutsGrupoAreasYmrOk);
            QObject::connect(c, &comandos::getDetalheLayoutGrupoAreasYmrOk, y,
                             &frmLayoutAreasYmr::getDetalheLayoutGrupoAreasYmrOk);
            QObject::connect(c, &comandos::getGrupoAreasYmrOk, y, &frmLayoutAreasYmr::getGrupoAreasYmrOk);
            QObject::connect(c, &comandos::getAreasYmrGrupoOk, y, &frmLayoutAreasYmr::getAreasYmrGrupoOk);
            j.reset(y);
        } else {
            auto* p = new frmLayoutPonto(nullptr, &e.conf);
            QObject::connect(p, &frmLayoutPonto::getConfigGrupoPonto, t, &tcpClient::getConfigGrupoPonto);
            QObject::connect(p, &frmLayoutPonto::getPontosReferencia, t, &tcpClient::getPontosReferencia);
            QObject::connect(p, &frmLayoutPonto::getGrupo, t, &tcpClient::getGrupo);
            QObject::connect(p, &frmLayoutPonto::getLayoutsGrupoPonto, t, &tcpClient::getLayoutsGrupoPonto);
            QObject::connect(p, &frmLayoutPonto::insLayoutGrupoPonto, t, &tcpClient::insLayoutGrupoPonto);
            QObject::connect(p, &frmLayoutPonto::getDetalheLayoutGrupoPonto, t, &tcpClient::getDetalheLayoutGrupoPonto);
            QObject::connect(p, &frmLayoutPonto::excluirLayoutGrupoPonto, t, &tcpClient::excluirLayoutGrupoPonto);
            QObject::connect(p, &frmLayoutPonto::getPontosGrupo, t, &tcpClient::getPontosGrupo);
            QObject::connect(c, &comandos::getConfigGrupoPontoOk, p, &frmLayoutPonto::getConfigGrupoPontoOk);
            QObject::connect(c, &comandos::getLayoutsGrupoPontoOk, p, &frmLayoutPonto::getLayoutsGrupoPontoOk);
            QObject::connect(c, &comandos::getDetalheLayoutGrupoPontoOk, p,
                             &frmLayoutPonto::getDetalheLayoutGrupoPontoOk);
            QObject::connect(c, &comandos::getGrupoOk, p, &frmLayoutPonto::getGrupoOk);
            QObject::connect(c, &comandos::getPontosGrupoOk, p, &frmLayoutPonto::getPontosGrupoOk);
            j.reset(p);
        }
        listas = QSharedPointer<QSignalSpy>(
            ymr ? new QSignalSpy(c, &comandos::getLayoutsGrupoAreasYmrOk) : new QSignalSpy(c, &comandos::getLayoutsGrupoPontoOk));
    }

    quint16 codigoLista() const { return ymr ? 228 : 184; }
    quint16 codigoSalvar() const { return ymr ? 231 : 185; }
    quint16 codigoMembros() const { return ymr ? 195 : 47; }
    const char* botaoItem() const { return ymr ? "btnAdicionarAreaYmr" : "btnAdicionarPonto"; }
    const char* botaoCopiar() const { return ymr ? "btnCopiarAreaYmr" : "btnCopiarPonto"; }
    QListWidget* lista() const { return filho<QListWidget>(j.get(), ymr ? "lstwLayoutsAreasYmr" : "lstwLayouts"); }
    QPushButton* botao(const char* nome) const { return filho<QPushButton>(j.get(), nome); }
    QLineEdit* nome() const { return filho<QLineEdit>(j.get(), "edtNome"); }
    int entradas() const
    {
        int n = 0;
        for (int g = 1; g <= frmLayoutGrupos::GRUPOS; ++g)
            n += j->listaGrupo(g)->count();
        return n;
    }
    void pagina(int grupo)
    {
        auto* abas = filho<QTabWidget>(j.get(), "tabWidget");
        abas->setCurrentIndex((grupo - 1) / 5);
        for (QToolBox* t : j->findChildren<QToolBox*>())
            if (t->parentWidget() == abas->currentWidget())
                t->setCurrentIndex((grupo - 1) % 5);
    }

    bool ymr;
    std::unique_ptr<frmLayoutGrupos> j;
    QSharedPointer<QSignalSpy> listas;
};

// One of the two group registers, wired as the main window wires it.
struct Grupos
{
    Grupos(Estacao& e, bool ymr) : ymr(ymr)
    {
        tcpClient* t = &e.principal;
        comandos* c = &e.cmd;
        if (ymr) {
            auto* y = new frmCadGrupoAreasYMR(nullptr, &e.conf);
            // Window-modal: the box watcher would take it for a box.
            y->setWindowModality(Qt::NonModal);
            QObject::connect(y, &frmCadGrupoAreasYMR::getAreasYmr, t, &tcpClient::getAreasYmr);
            QObject::connect(y, &frmCadGrupoAreasYMR::getGrupoAreasYmr, t, &tcpClient::getGrupoAreasYmr);
            QObject::connect(y, &frmCadGrupoAreasYMR::getAreasYmrGrupo, t, &tcpClient::getAreasYmrGrupo);
            QObject::connect(y, &frmCadGrupoAreasYMR::inserirGrupoAreasYmr, t, &tcpClient::inserirGrupoAreasYmr);
            QObject::connect(y, &frmCadGrupoAreasYMR::excluirGrupoAreasYmr, t, &tcpClient::excluirGrupoAreasYmr);
            QObject::connect(c, &comandos::getGrupoAreasYmrOk, y, &frmCadGrupoAreasYMR::getGrupoAreasYmrOk);
            QObject::connect(c, &comandos::getAreasYmrGrupoOk, y, &frmCadGrupoAreasYMR::getAreasYmrGrupoOk);
            QObject::connect(c, &comandos::inserirGrupoAreasYmrOk, y, &frmCadGrupoAreasYMR::inserirGrupoAreasYmrOk);
            j.reset(y);
        } else {
            auto* p = new frmCadGrupo(nullptr, &e.conf);
            QObject::connect(p, &frmCadGrupo::getGrupo, t, &tcpClient::getGrupo);
            QObject::connect(p, &frmCadGrupo::getPontosReferencia, t, &tcpClient::getPontosReferencia);
            QObject::connect(p, &frmCadGrupo::getPontosGrupo, t, &tcpClient::getPontosGrupo);
            QObject::connect(p, &frmCadGrupo::excluirGrupo, t, &tcpClient::excluirGrupo);
            QObject::connect(p, &frmCadGrupo::manipularGrupoPontoAlvo, t, &tcpClient::manipularGrupoPontoAlvo);
            QObject::connect(c, &comandos::getGrupoOk, p, &frmCadGrupo::getGrupoOk);
            QObject::connect(c, &comandos::getPontosGrupoOk, p, &frmCadGrupo::getPontosGrupoOk);
            QObject::connect(c, &comandos::inserirGrupoOk, p, &frmCadGrupo::inserirGrupoOk);
            j.reset(p);
        }
    }

    quint16 codigoSalvar() const { return ymr ? 194 : 111; }
    quint16 codigoExcluir() const { return ymr ? 196 : 45; }
    QListWidget* grupos() const { return filho<QListWidget>(j.get(), ymr ? "lstwGrupoAreasYmr" : "lstwGrupos"); }
    QListWidget* fora() const { return filho<QListWidget>(j.get(), ymr ? "lstwAreaYmrFora" : "lstwPontosFora"); }
    QListWidget* dentro() const { return filho<QListWidget>(j.get(), ymr ? "lstwAreaYmrDentro" : "lstwPontosDentro"); }
    QPushButton* botao(const char* nome) const { return filho<QPushButton>(j.get(), nome); }
    void mostrar() { QMetaObject::invokeMethod(j.get(), "show"); }
    QMap<quint32, testservice::Cadastros::Grupo>& doServico(testservice::ServicoTeste& s) const
    {
        return ymr ? s.cadastros().gruposYmr : s.cadastros().gruposPontos;
    }

    bool ymr;
    std::unique_ptr<QDialog> j;
};

// Picks the first row of the next pick list and accepts it.
void escolherPrimeiro(ModalBoxes& caixas)
{
    caixas.aoAbrir([](QDialog* d) {
        auto* lista = d->findChild<QListWidget*>();
        if (lista && lista->count() > 0)
            lista->item(0)->setSelected(true);
        d->accept();
    });
}

// Picks the row of the next pick list that holds texto and accepts it.
void escolher(ModalBoxes& caixas, const QString& texto)
{
    caixas.aoAbrir([texto](QDialog* d) {
        auto* lista = d->findChild<QListWidget*>();
        for (int i = 0; lista && i < lista->count(); ++i)
            lista->item(i)->setSelected(lista->item(i)->text() == texto);
        d->accept();
    });
}

// One of the two group-name windows, wired as the main window wires it.
std::unique_ptr<frmConfigGrupoNomes> janelaNomes(Estacao& e, bool ymr)
{
    if (ymr) {
        auto* n = new frmConfigGrupoAreasYmr(nullptr, &e.conf);
        QObject::connect(n, &frmConfigGrupoAreasYmr::getConfigGrupoAreasYmr, &e.principal,
                         &tcpClient::getConfigGrupoAreasYmr);
        QObject::connect(n, &frmConfigGrupoAreasYmr::insConfigGrupoAreasYmr, &e.principal,
                         &tcpClient::insConfigGrupoAreasYmr);
        QObject::connect(&e.cmd, &comandos::getConfigGrupoAreasYmrOk, n,
                         &frmConfigGrupoAreasYmr::getConfigGrupoAreasYmrOk);
        return std::unique_ptr<frmConfigGrupoNomes>(n);
    }
    auto* n = new frmConfigGrupoPonto(nullptr, &e.conf);
    QObject::connect(n, &frmConfigGrupoPonto::getConfigGrupoPonto, &e.principal, &tcpClient::getConfigGrupoPonto);
    QObject::connect(n, &frmConfigGrupoPonto::insConfigGrupoPonto, &e.principal, &tcpClient::insConfigGrupoPonto);
    QObject::connect(&e.cmd, &comandos::getConfigGrupoPontoOk, n, &frmConfigGrupoPonto::getConfigGrupoPontoOk);
    return std::unique_ptr<frmConfigGrupoNomes>(n);
}

void pares_data()
{
    QTest::addColumn<bool>("ymr");
    QTest::newRow("áreas Ymr") << true;
    QTest::newRow("pontos") << false;
}

} // namespace

class tst_gruposgravacoes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
    }

    // A service and a logged-in station of their own for each case: the cases change the
    // service's registers. Every reference point is embarked, so the point windows offer them.
    void init()
    {
        s.reset(new testservice::ServicoTeste);
        s->setLogin(LOGIN);
        s->setSenha(SENHA);
        s->setVeiculos(6);
        s->setSemente(9);
        testservice::Frota f = s->frota();
        for (int i = 0; i < f.pontos.size(); ++i) {
            f.pontos[i].poreembarcado = 1;
            f.pontos[i].poreid_embarcado = quint32(i + 1);
        }
        s->setFrota(f);
        QVERIFY(s->iniciar());
        e.reset(new Estacao(s->porta()));
        QVERIFY(e->logar(LOGIN, SENHA) && e->esperarFim(60000) && !e->erro);
        e->conf.setPermissaoVisualizacao(~uint64_t(0));
    }
    void cleanup()
    {
        e.reset();
        s.reset();
    }

    // "Layout de pontos" saved with its list answer held, then "Segundo" edited; the list
    // lands: Segundo's edit stays, and its save goes to Segundo with Segundo's entries.
    // Excluir, Sim, Adicionar and a member picked; the list lands: the member stays and is saved.
    void listaDuranteEdicao_data()
    {
        QTest::addColumn<bool>("ymr");
        QTest::addColumn<bool>("novo");
        QTest::newRow("Ymr, edição") << true << false;
        QTest::newRow("Ymr, novo após excluir") << true << true;
        QTest::newRow("pontos, edição") << false << false;
        QTest::newRow("pontos, novo após excluir") << false << true;
    }
    void listaDuranteEdicao()
    {
        QFETCH(bool, ymr);
        QFETCH(bool, novo);
        const quint32 segundo = ymr ? 5601 : 4501;
        const quint32 membroSegundo = ymr ? 5002 : 3003;
        testservice::Cadastros::Layout l;
        l.nome = QStringLiteral("Segundo");
        l.itens = {qMakePair(membroSegundo, quint16(4))};
        (ymr ? s->cadastros().layoutsYmr : s->cadastros().layoutsPontos).insert(segundo, l);
        ModalBoxes caixas;
        Layouts w(*e, ymr);
        QMetaObject::invokeMethod(w.j.get(), "show");
        const QStringList nomes{ymr ? QStringLiteral("Layout Ymr") : QStringLiteral("Layout de pontos"),
                                QStringLiteral("Segundo")};
        QTRY_COMPARE_WITH_TIMEOUT(textos(w.lista()), nomes, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(w.entradas() > 0, 10000);

        s->reter(w.codigoLista());
        if (!novo) {
            w.botao("btnEditar")->click();
            QTRY_VERIFY_WITH_TIMEOUT(w.botao("btnSalvar")->isEnabled(), 10000);
            w.botao("btnSalvar")->click();
            QTRY_COMPARE_WITH_TIMEOUT(s->quadros('C', w.codigoSalvar()).size(), 1, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(!w.j->isEditando() && s->retidas(w.codigoLista()) == 1, 10000);
            w.lista()->setCurrentRow(1);
            QTRY_COMPARE_WITH_TIMEOUT(ids(w.j->listaGrupo(4)), QList<uint32_t>{membroSegundo}, 10000);
            w.botao("btnEditar")->click();
            QTRY_VERIFY_WITH_TIMEOUT(w.botao("btnSalvar")->isEnabled(), 10000);
            QCOMPARE(w.nome()->text(), QStringLiteral("Segundo"));
        } else {
            w.lista()->setCurrentRow(1);
            caixas.responder(QStringLiteral("&Sim"));
            w.botao("btnExcluir")->click();
            QTRY_COMPARE_WITH_TIMEOUT(s->retidas(w.codigoLista()), 1, 10000);
            w.botao("btnAdicionar")->click();
            QVERIFY(w.j->isNovo());
            w.pagina(3);
            escolherPrimeiro(caixas);
            w.botao(w.botaoItem())->click();
            QCOMPARE(w.j->listaGrupo(3)->count(), 1);
        }
        const QList<uint32_t> escolhidos = ids(w.j->listaGrupo(novo ? 3 : 4));
        const int antes = w.listas->size();
        s->liberar(w.codigoLista());
        QTRY_COMPARE_WITH_TIMEOUT(w.listas->size(), antes + 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(textos(w.lista()), novo ? QStringList{nomes.at(0)} : nomes, 10000);
        QCOMPARE(ids(w.j->listaGrupo(novo ? 3 : 4)), escolhidos);
        QVERIFY(novo ? w.j->isNovo() : w.j->isEditando());

        if (!novo)
            w.nome()->setText(QStringLiteral("Segundo B"));
        const int salvos = s->quadros('C', w.codigoSalvar()).size();
        w.botao("btnSalvar")->click();
        QTRY_COMPARE_WITH_TIMEOUT(s->quadros('C', w.codigoSalvar()).size(), salvos + 1, 10000);
        const testservice::Quadro q = s->quadros('C', w.codigoSalvar()).last();
        QCOMPARE(q.bloco.lerU32(0), novo ? 0u : segundo);
        QCOMPARE(q.bloco.lerTexto(1), novo ? QStringLiteral("*novo") : QStringLiteral("Segundo B"));
        QCOMPARE(pares(q), (QList<QPair<quint32, quint32>>{qMakePair(quint32(escolhidos.value(0)), novo ? 3u : 4u)}));
        // Stored: the edit ends and the list shows it.
        QTRY_VERIFY_WITH_TIMEOUT(!w.j->isEditando() && !w.j->isNovo(), 10000);
        const QString esperado = novo ? QStringLiteral("*novo") : QStringLiteral("Segundo B");
        QTRY_VERIFY_WITH_TIMEOUT(textos(w.lista()).contains(esperado), 10000);
        QCOMPARE(textos(w.lista()).count(nomes.at(0)), 1);
    }

    // Copiar confirmed with page 1 on screen, answered once page 2 is shown: the members go to
    // group 1. Copied again from page 2: each member already held is asked about after the
    // answer's receive pass, and "Mover" takes it to page 2.
    void copiaNoGrupoConfirmado_data() { pares_data(); }
    void copiaNoGrupoConfirmado()
    {
        QFETCH(bool, ymr);
        const QList<uint32_t> membros = ymr ? QList<uint32_t>{5000, 5001, 5999} : QList<uint32_t>{3001, 3002, 3003};
        const QString grupo = ymr ? QStringLiteral("Grupo Ymr") : QStringLiteral("Grupo de pontos 1");
        ModalBoxes caixas;
        Layouts w(*e, ymr);
        QMetaObject::invokeMethod(w.j.get(), "show");
        QTRY_COMPARE_WITH_TIMEOUT(w.lista()->count(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(w.entradas() > 0, 10000);
        w.botao("btnAdicionar")->click();
        w.pagina(1);
        s->reter(w.codigoMembros());
        escolher(caixas, grupo);
        w.botao(w.botaoCopiar())->click();
        QTRY_COMPARE_WITH_TIMEOUT(s->retidas(w.codigoMembros()), 1, 10000);
        w.pagina(2);
        s->liberar(w.codigoMembros());
        QTRY_COMPARE_WITH_TIMEOUT(ids(w.j->listaGrupo(1)), membros, 10000);
        QCOMPARE(w.j->listaGrupo(2)->count(), 0);

        // The same group again, page 2 on screen: one question per member, none in the pass.
        bool naRecepcao = false;
        int vistas = 0;
        caixas.segurar([&naRecepcao, &vistas] {
            naRecepcao = naRecepcao || filaCaixas::emRecepcao();
            ++vistas;
            return true;
        });
        for (int i = 0; i < membros.size(); ++i)
            caixas.responder(QStringLiteral("Mover"));
        escolher(caixas, grupo);
        w.botao(w.botaoCopiar())->click();
        QTRY_COMPARE_WITH_TIMEOUT(ids(w.j->listaGrupo(2)), membros, 10000);
        QVERIFY(vistas > 0);
        QVERIFY(!naRecepcao);
        QCOMPARE(w.j->listaGrupo(1)->count(), 0);
        QStringList perguntas;
        for (const ModalBoxes::Caixa& c : caixas.caixas())
            if (c.classe == QLatin1String("QMessageBox"))
                perguntas << c.texto;
        QCOMPARE(perguntas.size(), membros.size());
        QVERIFY(perguntas.at(0).contains(QStringLiteral(" 1!")));
        QCOMPARE(caixas.ultima().botoes, (QStringList{"Manter", "Mover"}));
    }

    // Names of the wrong count: the box shows after the answer's receive pass, the window too.
    void caixaDeNomesForaDaRecepcao_data()
    {
        QTest::addColumn<int>("janela");
        QTest::newRow("layout Ymr") << 0;
        QTest::newRow("layout pontos") << 1;
        QTest::newRow("nomes Ymr") << 2;
        QTest::newRow("nomes pontos") << 3;
    }
    void caixaDeNomesForaDaRecepcao()
    {
        QFETCH(int, janela);
        const bool ymr = janela % 2 == 0;
        s->enfileirarResposta(ymr ? 226 : 182, testservice::Resposta::ack(
                                                   testservice::Bloco().texto(QStringLiteral("um@|@dois"))));
        ModalBoxes caixas;
        bool naRecepcao = true;
        caixas.segurar([&naRecepcao] {
            naRecepcao = filaCaixas::emRecepcao();
            return true;
        });
        std::unique_ptr<Layouts> layouts;
        std::unique_ptr<QDialog> nomes;
        QWidget* w = nullptr;
        if (janela < 2) {
            layouts.reset(new Layouts(*e, ymr));
            w = layouts->j.get();
        } else if (ymr) {
            auto* n = new frmConfigGrupoAreasYmr(nullptr, &e->conf);
            QObject::connect(n, &frmConfigGrupoAreasYmr::getConfigGrupoAreasYmr, &e->principal,
                             &tcpClient::getConfigGrupoAreasYmr);
            QObject::connect(&e->cmd, &comandos::getConfigGrupoAreasYmrOk, n,
                             &frmConfigGrupoAreasYmr::getConfigGrupoAreasYmrOk);
            nomes.reset(n);
            w = n;
        } else {
            auto* n = new frmConfigGrupoPonto(nullptr, &e->conf);
            QObject::connect(n, &frmConfigGrupoPonto::getConfigGrupoPonto, &e->principal,
                             &tcpClient::getConfigGrupoPonto);
            QObject::connect(&e->cmd, &comandos::getConfigGrupoPontoOk, n, &frmConfigGrupoPonto::getConfigGrupoPontoOk);
            nomes.reset(n);
            w = n;
        }
        QMetaObject::invokeMethod(w, "show");
        QVERIFY(caixas.esperar(1, 10000));
        QVERIFY(!naRecepcao);
        QVERIFY(caixas.ultima().texto.startsWith(QStringLiteral("Erro na recepção dos nomes dos grupos")));
        QTRY_VERIFY_WITH_TIMEOUT(w->isVisible(), 10000);
    }

    // Salvar twice while the first save is held: one insert, and each group listed once.
    void salvarDuasVezes_data() { pares_data(); }
    void salvarDuasVezes()
    {
        QFETCH(bool, ymr);
        ModalBoxes caixas;
        Grupos g(*e, ymr);
        g.mostrar();
        const QStringList antes = ymr ? QStringList{"Grupo Ymr"} : QStringList{"Grupo de pontos 1", "Grupo de pontos 2"};
        QTRY_COMPARE_WITH_TIMEOUT(textos(g.grupos()), antes, 10000);
        g.botao("btnAdicionar")->click();
        QTRY_VERIFY_WITH_TIMEOUT(g.botao("btnSalvar")->isEnabled() && g.fora()->count() > 0, 10000);
        g.fora()->item(0)->setSelected(true);
        g.botao("btnAreaAdi")->click();
        filho<QLineEdit>(g.j.get(), "ledtNome")->setText(QStringLiteral("Teste"));
        s->reter(g.codigoSalvar());
        g.botao("btnSalvar")->click();
        QTRY_COMPARE_WITH_TIMEOUT(s->retidas(g.codigoSalvar()), 1, 10000);
        QVERIFY(!g.botao("btnSalvar")->isEnabled());
        QCOMPARE(g.botao("btnSalvar")->toolTip(), esperaGravacao::texto());
        QMetaObject::invokeMethod(g.botao("btnSalvar"), "click");
        QTest::qWait(200);
        s->liberar(g.codigoSalvar());
        QTRY_COMPARE_WITH_TIMEOUT(textos(g.grupos()), antes + QStringList{"Teste"}, 10000);
        QCOMPARE(s->quadros('C', g.codigoSalvar()).size(), 1);
        int iguais = 0;
        for (const testservice::Cadastros::Grupo& x : g.doServico(*s))
            iguais += x.nome == QLatin1String("Teste");
        QCOMPARE(iguais, 1);
        QCOMPARE(caixas.quantidade(), 0);
    }

    // A refused save keeps the edit with what was typed; saved again untouched, it is stored.
    void gravacaoRecusadaMantemEdicao_data() { pares_data(); }
    void gravacaoRecusadaMantemEdicao()
    {
        QFETCH(bool, ymr);
        ModalBoxes caixas;
        Layouts w(*e, ymr);
        QMetaObject::invokeMethod(w.j.get(), "show");
        QTRY_COMPARE_WITH_TIMEOUT(w.lista()->count(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(w.entradas() > 0, 10000);
        const quint32 id = w.lista()->item(0)->data(Qt::UserRole).toUInt();
        const int entradas = w.entradas();
        w.botao("btnEditar")->click();
        QTRY_VERIFY_WITH_TIMEOUT(w.botao("btnSalvar")->isEnabled(), 10000);
        w.nome()->setText(QStringLiteral("Recusado"));
        s->definirResposta(w.codigoSalvar(), recusar());
        QSignalSpy recusas(&e->cmd, &comandos::comandoRecusado);
        w.botao("btnSalvar")->click();
        QVERIFY(recusas.wait(10000));
        QCOMPARE(recusas.last().at(0).toInt(), int(w.codigoSalvar()));
        QVERIFY(w.j->isEditando());
        QCOMPARE(w.nome()->text(), QStringLiteral("Recusado"));
        QCOMPARE(w.entradas(), entradas);
        QVERIFY(w.botao("btnSalvar")->isEnabled());
        QCOMPARE((ymr ? s->cadastros().layoutsYmr : s->cadastros().layoutsPontos).value(id).nome,
                 ymr ? QStringLiteral("Layout Ymr") : QStringLiteral("Layout de pontos"));

        s->definirResposta(w.codigoSalvar(), nullptr);
        w.botao("btnSalvar")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w.j->isEditando(), 10000);
        const QList<testservice::Quadro> q = s->quadros('C', w.codigoSalvar());
        QCOMPARE(q.size(), 2);
        QCOMPARE(q.last().bloco.lerU32(0), id);
        QCOMPARE(q.last().bloco.lerTexto(1), QStringLiteral("Recusado"));
        QCOMPARE(pares(q.last()).size(), entradas);
        QTRY_COMPARE_WITH_TIMEOUT(textos(w.lista()), QStringList{"Recusado"}, 10000);
    }

    // A refused delete of a group removes nothing; an accepted one removes the row.
    void exclusaoRecusadaNaoRemove_data() { pares_data(); }
    void exclusaoRecusadaNaoRemove()
    {
        QFETCH(bool, ymr);
        ModalBoxes caixas;
        Grupos g(*e, ymr);
        g.mostrar();
        QTRY_VERIFY_WITH_TIMEOUT(g.grupos()->count() > 0, 10000);
        const QStringList antes = textos(g.grupos());
        g.grupos()->setCurrentRow(0);
        s->definirResposta(g.codigoExcluir(), recusar());
        QSignalSpy recusas(&e->cmd, &comandos::comandoRecusado);
        caixas.responder(QStringLiteral("&Sim"));
        g.botao("btnExcluir")->click();
        QVERIFY(recusas.wait(10000));
        QCOMPARE(recusas.last().at(0).toInt(), int(g.codigoExcluir()));
        QCOMPARE(textos(g.grupos()), antes);

        s->definirResposta(g.codigoExcluir(), nullptr);
        g.grupos()->setCurrentRow(0);
        caixas.responder(QStringLiteral("&Sim"));
        g.botao("btnExcluir")->click();
        QTRY_COMPARE_WITH_TIMEOUT(textos(g.grupos()), antes.mid(1), 10000);
        QCOMPARE(s->quadros('C', g.codigoExcluir()).size(), 2);
    }

    // A member deleted at the service (its register's accepted delete) leaves the open group
    // and is offered no more; the group's save leaves it out.
    void membroExcluidoNaoOferecido_data() { pares_data(); }
    void membroExcluidoNaoOferecido()
    {
        QFETCH(bool, ymr);
        const quint32 grupo = ymr ? 5500 : 4001;
        const quint32 excluido = ymr ? 5001 : 3003;
        const QList<uint32_t> ficam = ymr ? QList<uint32_t>{5000} : QList<uint32_t>{3002};
        ModalBoxes caixas;
        Grupos g(*e, ymr);
        g.mostrar();
        QTRY_VERIFY_WITH_TIMEOUT(ids(g.grupos()).contains(grupo), 10000);
        g.grupos()->setCurrentRow(ids(g.grupos()).indexOf(grupo));
        QTRY_COMPARE_WITH_TIMEOUT(ids(g.dentro()), ficam + QList<uint32_t>{excluido}, 10000);

        // The register of the points or areas deletes it.
        QObject registro;
        QSignalSpy excluidos(e->conf.gravacoes(), &gravacoesPendentes::excluido);
        gravacao::excluir(&e->conf, &registro, ymr ? QStringLiteral("areaYmr") : QStringLiteral("pontoReferencia"),
                          excluido, [&] {
                              if (ymr)
                                  e->principal.excluirAreaYmr(&registro, excluido);
                              else
                                  e->principal.excluirPontoReferencia(&registro, excluido);
                          });
        QVERIFY(excluidos.wait(10000));
        QCOMPARE(ids(g.dentro()), ficam);
        QVERIFY(!ids(g.fora()).contains(excluido));

        // Group 5500 also names an area the cache never had: the save asks first.
        if (ymr)
            caixas.responder(QStringLiteral("&Sim"));
        std::unique_ptr<QSignalSpy> listas(ymr ? new QSignalSpy(&e->cmd, &comandos::getGrupoAreasYmrOk)
                                               : new QSignalSpy(&e->cmd, &comandos::getGrupoOk));
        g.botao("btnSalvar")->click();
        QTRY_COMPARE_WITH_TIMEOUT(s->quadros('C', g.codigoSalvar()).size(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(g.doServico(*s).value(grupo).itens, QVector<quint32>(ficam.begin(), ficam.end()),
                                  10000);

        // The list asked again once the save is stored; a group shown: the deleted member is in neither list.
        QTRY_COMPARE_WITH_TIMEOUT(listas->size(), 1, 10000);
        QVERIFY(g.grupos()->count() > 0);
        g.grupos()->setCurrentRow(0);
        QTRY_VERIFY_WITH_TIMEOUT(g.fora()->count() + g.dentro()->count() > 0 && g.botao("btnSalvar")->isEnabled(),
                                 10000);
        QVERIFY(!ids(g.fora()).contains(excluido));
        QVERIFY(!ids(g.dentro()).contains(excluido));
    }

    // A group saved with its answer held, then a new one composed: the answer and the list
    // it brings leave the new group, its name and its members as they are; its save sends them.
    void edicaoSobreviveAOutraGravacao_data() { pares_data(); }
    void edicaoSobreviveAOutraGravacao()
    {
        QFETCH(bool, ymr);
        ModalBoxes caixas;
        Grupos g(*e, ymr);
        g.mostrar();
        QTRY_VERIFY_WITH_TIMEOUT(g.grupos()->count() > 0, 10000);
        const QStringList antes = textos(g.grupos());
        g.grupos()->setCurrentRow(0);
        QTRY_VERIFY_WITH_TIMEOUT(g.botao("btnSalvar")->isEnabled() && g.dentro()->count() > 0, 10000);
        s->reter(g.codigoSalvar());
        caixas.responder(QStringLiteral("&Sim"));   // a member the cache lacks
        g.botao("btnSalvar")->click();
        QTRY_COMPARE_WITH_TIMEOUT(s->retidas(g.codigoSalvar()), 1, 10000);

        g.botao("btnAdicionar")->click();
        QTRY_VERIFY_WITH_TIMEOUT(g.botao("btnSalvar")->isEnabled() && g.fora()->count() > 0, 10000);
        g.fora()->item(0)->setSelected(true);
        g.botao("btnAreaAdi")->click();
        const QList<uint32_t> escolhidos = ids(g.dentro());
        QCOMPARE(escolhidos.size(), 1);
        auto* nome = filho<QLineEdit>(g.j.get(), "ledtNome");
        nome->setText(QStringLiteral("Novo grupo"));
        std::unique_ptr<QSignalSpy> listas(ymr ? new QSignalSpy(&e->cmd, &comandos::getGrupoAreasYmrOk)
                                               : new QSignalSpy(&e->cmd, &comandos::getGrupoOk));
        s->liberar(g.codigoSalvar());
        QTRY_COMPARE_WITH_TIMEOUT(listas->size(), 1, 10000);
        QCOMPARE(textos(g.grupos()).size(), antes.size() + 1);
        QCOMPARE(textos(g.grupos()).mid(0, antes.size()), antes);
        QCOMPARE(g.grupos()->currentItem()->data(Qt::UserRole).toUInt(), 0u);
        QCOMPARE(nome->text(), QStringLiteral("Novo grupo"));
        QCOMPARE(ids(g.dentro()), escolhidos);

        g.botao("btnSalvar")->click();
        QTRY_COMPARE_WITH_TIMEOUT(s->quadros('C', g.codigoSalvar()).size(), 2, 10000);
        const testservice::Quadro q = s->quadros('C', g.codigoSalvar()).last();
        QCOMPARE(q.bloco.lerU32(0), 0u);
        QCOMPARE(q.bloco.lerTexto(1), QStringLiteral("Novo grupo"));
        QTRY_COMPARE_WITH_TIMEOUT(textos(g.grupos()), antes + QStringList{"Novo grupo"}, 10000);
    }

    // A refused save of the group names opens them again as typed; saved again, they are stored.
    void nomesRecusadosVoltam_data() { pares_data(); }
    void nomesRecusadosVoltam()
    {
        QFETCH(bool, ymr);
        ModalBoxes caixas;
        std::unique_ptr<frmConfigGrupoNomes> j;
        if (ymr) {
            auto* n = new frmConfigGrupoAreasYmr(nullptr, &e->conf);
            QObject::connect(n, &frmConfigGrupoAreasYmr::getConfigGrupoAreasYmr, &e->principal,
                             &tcpClient::getConfigGrupoAreasYmr);
            QObject::connect(n, &frmConfigGrupoAreasYmr::insConfigGrupoAreasYmr, &e->principal,
                             &tcpClient::insConfigGrupoAreasYmr);
            QObject::connect(&e->cmd, &comandos::getConfigGrupoAreasYmrOk, n,
                             &frmConfigGrupoAreasYmr::getConfigGrupoAreasYmrOk);
            j.reset(n);
        } else {
            auto* n = new frmConfigGrupoPonto(nullptr, &e->conf);
            QObject::connect(n, &frmConfigGrupoPonto::getConfigGrupoPonto, &e->principal,
                             &tcpClient::getConfigGrupoPonto);
            QObject::connect(n, &frmConfigGrupoPonto::insConfigGrupoPonto, &e->principal,
                             &tcpClient::insConfigGrupoPonto);
            QObject::connect(&e->cmd, &comandos::getConfigGrupoPontoOk, n, &frmConfigGrupoPonto::getConfigGrupoPontoOk);
            j.reset(n);
        }
        const quint16 codigo = ymr ? 227 : 183;
        QMetaObject::invokeMethod(j.get(), "show");
        QTRY_VERIFY_WITH_TIMEOUT(j->isVisible(), 10000);
        j->campo(9)->setText(QStringLiteral("Docas"));
        s->definirResposta(codigo, recusar());
        QSignalSpy recusas(&e->cmd, &comandos::comandoRecusado);
        filho<QPushButton>(j.get(), "btnSalvar")->click();
        QVERIFY(!j->isVisible());
        QVERIFY(recusas.wait(10000));
        QTRY_VERIFY_WITH_TIMEOUT(j->isVisible(), 10000);
        QCOMPARE(j->campo(9)->text(), QStringLiteral("Docas"));
        const QString guardados = ymr ? s->cadastros().configGruposYmr : s->cadastros().configGruposPontos;
        QVERIFY(!guardados.contains(QStringLiteral("Docas")));

        s->definirResposta(codigo, nullptr);
        filho<QPushButton>(j.get(), "btnSalvar")->click();
        QVERIFY(!j->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(
            (ymr ? s->cadastros().configGruposYmr : s->cadastros().configGruposPontos).contains(QStringLiteral("Docas")),
            10000);
        QTest::qWait(200);
        QVERIFY(!j->isVisible());
    }

    // The names saved, then opened again before the answer: the window shows what was sent
    // at once, asks the service nothing and Salvar waits for the answer. Accepted or refused,
    // the edit made meanwhile stays and the next Salvar stores both changes.
    void nomesReabertosAntesDaResposta_data()
    {
        QTest::addColumn<bool>("ymr");
        QTest::addColumn<bool>("reter");
        QTest::addColumn<bool>("recusada");
        for (bool ymr : {true, false}) {
            const char* par = ymr ? "áreas Ymr" : "pontos";
            QTest::addRow("%s, aceita retida", par) << ymr << true << false;
            QTest::addRow("%s, recusada retida", par) << ymr << true << true;
            QTest::addRow("%s, recusada em ordem", par) << ymr << false << true;
        }
    }
    void nomesReabertosAntesDaResposta()
    {
        QFETCH(bool, ymr);
        QFETCH(bool, reter);
        QFETCH(bool, recusada);
        ModalBoxes caixas;
        std::unique_ptr<frmConfigGrupoNomes> j = janelaNomes(*e, ymr);
        const quint16 pedir = ymr ? 226 : 182;
        const quint16 gravar = ymr ? 227 : 183;
        const auto guardados = [this, ymr] {
            return ymr ? s->cadastros().configGruposYmr : s->cadastros().configGruposPontos;
        };
        auto* salvar = filho<QPushButton>(j.get(), "btnSalvar");
        QMetaObject::invokeMethod(j.get(), "show");
        QTRY_VERIFY_WITH_TIMEOUT(j->isVisible(), 10000);
        j->campo(9)->setText(QStringLiteral("Docas"));
        if (reter)
            s->reter(gravar);
        if (recusada)
            s->definirResposta(gravar, recusar());
        salvar->click();
        QVERIFY(!j->isVisible());
        const int pedidos = s->quadros('C', pedir).size();

        QMetaObject::invokeMethod(j.get(), "show");
        QTRY_VERIFY_WITH_TIMEOUT(j->isVisible(), 10000);
        QCOMPARE(j->campo(9)->text(), QStringLiteral("Docas"));
        if (reter) {
            QVERIFY(!salvar->isEnabled());
            QCOMPARE(salvar->toolTip(), esperaGravacao::texto());
        }
        j->campo(10)->setText(QStringLiteral("Patio"));
        salvar->click();
        if (reter) {
            QTRY_COMPARE_WITH_TIMEOUT(s->retidas(gravar), 1, 10000);
            s->liberar(gravar);
        }
        QTRY_VERIFY_WITH_TIMEOUT(salvar->isEnabled(), 10000);
        // Answers come in order: once a later request is answered, every earlier one is.
        QObject barreira;
        QSignalSpy respondida(&e->cmd, &comandos::getLayoutsGrupoPontoOk);
        e->principal.getLayoutsGrupoPonto(&barreira);
        QVERIFY(respondida.wait(10000));
        QCOMPARE(s->quadros('C', gravar).size(), 1);
        QCOMPARE(s->quadros('C', pedir).size(), pedidos);
        QVERIFY(j->isVisible());
        QCOMPARE(j->campo(9)->text(), QStringLiteral("Docas"));
        QCOMPARE(j->campo(10)->text(), QStringLiteral("Patio"));
        QCOMPARE(guardados().contains(QStringLiteral("Docas")), !recusada);

        s->definirResposta(gravar, nullptr);
        salvar->click();
        QVERIFY(!j->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(guardados().contains(QStringLiteral("Patio")), 10000);
        QVERIFY(guardados().contains(QStringLiteral("Docas")));
        QCOMPARE(s->quadros('C', gravar).size(), 2);
    }

    // Two openings within one answer: each layout is offered once, and the one chosen stays.
    void sequenciaLayoutsUmaVez()
    {
        ModalBoxes caixas;
        frmCadSequenciaPontos j(nullptr, &e->conf);
        QObject::connect(&j, &frmCadSequenciaPontos::getLayoutsGrupoPonto, &e->principal,
                         &tcpClient::getLayoutsGrupoPonto);
        QObject::connect(&e->cmd, &comandos::getLayoutsGrupoPontoOk, &j, &frmCadSequenciaPontos::getLayoutsGrupoPontoOk);
        s->reter(184);
        j.show();
        j.limpar();
        QTRY_COMPARE_WITH_TIMEOUT(s->retidas(184), 2, 10000);
        s->liberar(184, 1);
        QTRY_COMPARE_WITH_TIMEOUT(j.getComboLayouts()->count(), 2, 10000);
        j.getComboLayouts()->setCurrentIndex(1);
        s->liberar(184);
        QTRY_COMPARE_WITH_TIMEOUT(s->retidas(184), 0, 10000);
        QTest::qWait(200);
        QCOMPARE(j.getComboLayouts()->count(), 2);
        QCOMPARE(j.getComboLayouts()->itemText(1), QStringLiteral("Layout de pontos"));
        QCOMPARE(j.getComboLayouts()->currentIndex(), 1);
        j.hide();
    }

    // Deletes accepted at the service while the pickers are open: the layout register's
    // Copiar no longer offers the deleted member group, the sequence upload no longer offers
    // (nor keeps chosen) the deleted point layout.
    void pickersSemExcluidos()
    {
        ModalBoxes caixas;
        Layouts w(*e, false);
        QMetaObject::invokeMethod(w.j.get(), "show");
        QTRY_COMPARE_WITH_TIMEOUT(w.lista()->count(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(w.entradas() > 0, 10000);
        frmCadSequenciaPontos seq(nullptr, &e->conf);
        QObject::connect(&seq, &frmCadSequenciaPontos::getLayoutsGrupoPonto, &e->principal,
                         &tcpClient::getLayoutsGrupoPonto);
        QObject::connect(&e->cmd, &comandos::getLayoutsGrupoPontoOk, &seq,
                         &frmCadSequenciaPontos::getLayoutsGrupoPontoOk);
        seq.show();
        QTRY_COMPARE_WITH_TIMEOUT(seq.getComboLayouts()->count(), 2, 10000);
        seq.getComboLayouts()->setCurrentIndex(1);

        // Group 4000 deleted by the group register, layout 4500 by the layout register, point
        // 3001 by the point register.
        const QString ponto = e->conf.getPontoReferencia(3001).getPorenome();
        QVERIFY(!ponto.isEmpty());
        QObject registro;
        QSignalSpy excluidos(e->conf.gravacoes(), &gravacoesPendentes::excluido);
        gravacao::excluir(&e->conf, &registro, QStringLiteral("grupoPontos"), 4000,
                          [&] { e->principal.excluirGrupo(&registro, 4000); });
        gravacao::excluir(&e->conf, &registro, QStringLiteral("layoutPontos"), 4500,
                          [&] { e->principal.excluirLayoutGrupoPonto(&registro, 4500); });
        gravacao::excluir(&e->conf, &registro, QStringLiteral("pontoReferencia"), 3001,
                          [&] { e->principal.excluirPontoReferencia(&registro, 3001); });
        QTRY_COMPARE_WITH_TIMEOUT(excluidos.size(), 3, 10000);

        QCOMPARE(seq.getComboLayouts()->count(), 1);
        QCOMPARE(seq.getComboLayouts()->currentIndex(), 0);
        QCOMPARE(w.lista()->count(), 0);
        w.botao("btnAdicionar")->click();
        QStringList oferecidos;
        caixas.aoAbrir([&oferecidos](QDialog* d) {
            oferecidos = textos(d->findChild<QListWidget*>());
            d->reject();
        });
        w.botao(w.botaoCopiar())->click();
        QCOMPARE(oferecidos, QStringList{"Grupo de pontos 2"});
        caixas.aoAbrir([&oferecidos](QDialog* d) {
            oferecidos = textos(d->findChild<QListWidget*>());
            d->reject();
        });
        w.botao(w.botaoItem())->click();
        QCOMPARE(oferecidos.size(), 2);
        QVERIFY(!oferecidos.contains(ponto));
        seq.hide();
    }

private:
    std::unique_ptr<testservice::ServicoTeste> s;
    std::unique_ptr<Estacao> e;
};

QTEST_MAIN(tst_gruposgravacoes)
#include "tst_gruposgravacoes.moc"
