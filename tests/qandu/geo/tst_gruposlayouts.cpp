// The Ymr area group layouts and the point group layouts, linked to a loopback peer:
// opening, the fifteen named pages, building, copying, removing, saving and embarking.
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBox>
#include <QtTest>

#include <memory>

#include "banca_grupos.h"
#include "geo/frmlayoutponto.h"
#include "onboardareas/frmlayoutareasymr.h"
#include "reports/frmselecaolistwidget.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

void ligar(frmLayoutAreasYmr& j, tcpClient* t)
{
    QObject::connect(&j, &frmLayoutAreasYmr::getAreasYmr, t, &tcpClient::getAreasYmr);
    QObject::connect(&j, &frmLayoutAreasYmr::getGrupoAreasYmr, t, &tcpClient::getGrupoAreasYmr);
    QObject::connect(&j, &frmLayoutAreasYmr::getConfigGrupoAreasYmr, t, &tcpClient::getConfigGrupoAreasYmr);
    QObject::connect(&j, &frmLayoutAreasYmr::getLayoutsGrupoAreasYmr, t, &tcpClient::getLayoutsGrupoAreasYmr);
    QObject::connect(&j, &frmLayoutAreasYmr::getDetalheLayoutGrupoAreasYmr, t,
                     &tcpClient::getDetalheLayoutGrupoAreasYmr);
    QObject::connect(&j, &frmLayoutAreasYmr::excluirLayoutGrupoAreasYmr, t, &tcpClient::excluirLayoutGrupoAreasYmr);
    QObject::connect(&j, &frmLayoutAreasYmr::insLayoutGrupoAreasYmr, t, &tcpClient::insLayoutGrupoAreasYmr);
    QObject::connect(&j, &frmLayoutAreasYmr::embarcarLayoutGrupoAreasYmr, t, &tcpClient::embarcarLayoutGrupoAreasYmr);
    QObject::connect(&j, &frmLayoutAreasYmr::desembarcarLayoutGrupoAreasYmr, t,
                     &tcpClient::desembarcarLayoutGrupoAreasYmr);
    QObject::connect(&j, &frmLayoutAreasYmr::getAreasYmrGrupo, t, &tcpClient::getAreasYmrGrupo);
}

void ligar(frmLayoutPonto& j, tcpClient* t)
{
    QObject::connect(&j, &frmLayoutPonto::getConfigGrupoPonto, t, &tcpClient::getConfigGrupoPonto);
    QObject::connect(&j, &frmLayoutPonto::getPontosReferencia, t, &tcpClient::getPontosReferencia);
    QObject::connect(&j, &frmLayoutPonto::getGrupo, t, &tcpClient::getGrupo);
    QObject::connect(&j, &frmLayoutPonto::getLayoutsGrupoPonto, t, &tcpClient::getLayoutsGrupoPonto);
    QObject::connect(&j, &frmLayoutPonto::insLayoutGrupoPonto, t, &tcpClient::insLayoutGrupoPonto);
    QObject::connect(&j, &frmLayoutPonto::getDetalheLayoutGrupoPonto, t, &tcpClient::getDetalheLayoutGrupoPonto);
    QObject::connect(&j, &frmLayoutPonto::excluirLayoutGrupoPonto, t, &tcpClient::excluirLayoutGrupoPonto);
    QObject::connect(&j, &frmLayoutPonto::embarcarLayoutGrupoPonto, t, &tcpClient::embarcarLayoutGrupoPonto);
    QObject::connect(&j, &frmLayoutPonto::desembarcarLayoutGrupoPonto, t, &tcpClient::desembarcarLayoutGrupoPonto);
    QObject::connect(&j, &frmLayoutPonto::getPontosGrupo, t, &tcpClient::getPontosGrupo);
}

template <typename T>
T* filho(QWidget* w, const char* nome)
{
    return w->findChild<T*>(QLatin1String(nome));
}

void clicar(QWidget* j, const char* botao)
{
    filho<QPushButton>(j, botao)->click();
}

QStringList nomesGrupos(const QString& primeiro, const QString& segundo)
{
    QStringList n{primeiro, segundo, QString(), QString(), QString()};
    for (int g = 6; g <= 15; ++g)
        n << QStringLiteral("N%1").arg(g);
    return n;
}

// One of the two windows, opened and answered up to its first layout's entries.
struct Aberta
{
    Aberta(Banca& b, bool ymr) : b(b), ymr(ymr)
    {
        if (ymr) {
            auto* y = new frmLayoutAreasYmr(nullptr, &b.conf);
            ligar(*y, b.cliente);
            j.reset(y);
        } else {
            auto* p = new frmLayoutPonto(nullptr, &b.conf);
            ligar(*p, b.cliente);
            j.reset(p);
        }
        QMetaObject::invokeMethod(j.get(), "show");
        abertura = codigos(b.quadros(3));
    }

    void nomes(const QStringList& n)
    {
        if (ymr)
            static_cast<frmLayoutAreasYmr*>(j.get())->getConfigGrupoAreasYmrOk(b.ultimo(), n);
        else
            static_cast<frmLayoutPonto*>(j.get())->getConfigGrupoPontoOk(b.ultimo(), n);
    }
    void layouts(const QStringList& nomes, const QList<uint32_t>& ids)
    {
        b.quadro();
        if (ymr)
            static_cast<frmLayoutAreasYmr*>(j.get())->getLayoutsGrupoAreasYmrOk(b.ultimo(), nomes, ids);
        else
            static_cast<frmLayoutPonto*>(j.get())->getLayoutsGrupoPontoOk(b.ultimo(), nomes, ids);
    }
    // The answer to the last request, or to the request of the ticket given.
    void detalhe(const QStringList& nomes, const QList<uint32_t>& ids, const QList<uint16_t>& grupos,
                 int ticket = -1)
    {
        const uint16_t t = ticket < 0 ? b.ultimo() : uint16_t(ticket);
        if (ymr)
            static_cast<frmLayoutAreasYmr*>(j.get())->getDetalheLayoutGrupoAreasYmrOk(t, nomes, ids, grupos);
        else
            static_cast<frmLayoutPonto*>(j.get())->getDetalheLayoutGrupoPontoOk(t, nomes, ids, grupos);
    }
    void gruposDeMembros(const QList<uint32_t>& ids, const QStringList& nomes, uint16_t ticket)
    {
        if (ymr)
            static_cast<frmLayoutAreasYmr*>(j.get())->getGrupoAreasYmrOk(ticket, ids, nomes);
        else
            static_cast<frmLayoutPonto*>(j.get())->getGrupoOk(ticket, ids, nomes, {});
    }
    void membros(const QList<uint32_t>& ids, const QStringList& nomes, int ticket = -1)
    {
        const uint16_t t = ticket < 0 ? b.ultimo() : uint16_t(ticket);
        if (ymr)
            static_cast<frmLayoutAreasYmr*>(j.get())->getAreasYmrGrupoOk(t, ids, nomes, {});
        else
            static_cast<frmLayoutPonto*>(j.get())->getPontosGrupoOk(t, ids, nomes, {}, {});
    }
    // Shows the page of a group.
    void pagina(int grupo)
    {
        filho<QTabWidget>(j.get(), "tabWidget")->setCurrentIndex((grupo - 1) / 5);
        for (QToolBox* t : j->findChildren<QToolBox*>())
            if (t->parentWidget() == filho<QTabWidget>(j.get(), "tabWidget")->currentWidget())
                t->setCurrentIndex((grupo - 1) % 5);
        QCOMPARE(j->grupoNaTela(), grupo);
    }
    const char* botaoItem() const { return ymr ? "btnAdicionarAreaYmr" : "btnAdicionarPonto"; }
    const char* botaoCopiar() const { return ymr ? "btnCopiarAreaYmr" : "btnCopiarPonto"; }
    const char* botaoExcluirItens() const { return ymr ? "btnExcluirAreaYmr" : "btnExcluirPonto"; }
    QComboBox* veiculos() const { return filho<QComboBox>(j.get(), ymr ? "cmbVeiculos" : "cbVeiculos"); }
    QListWidget* lista() const { return filho<QListWidget>(j.get(), ymr ? "lstwLayoutsAreasYmr" : "lstwLayouts"); }

    Banca& b;
    bool ymr;
    std::unique_ptr<frmLayoutGrupos> j;
    QList<int> abertura;
};

void pares_data()
{
    QTest::addColumn<bool>("ymr");
    QTest::newRow("áreas Ymr") << true;
    QTest::newRow("pontos") << false;
}

// Picks the rows of the pick list that hold these texts, then accepts it.
void escolher(Banca& b, const QStringList& textos, QStringList* oferecidos)
{
    b.caixas.aoAbrir([textos, oferecidos](QDialog* d) {
        auto* lista = d->findChild<QListWidget*>();
        for (int i = 0; lista && i < lista->count(); ++i) {
            *oferecidos << lista->item(i)->text();
            lista->item(i)->setSelected(textos.contains(lista->item(i)->text()));
        }
        d->accept();
    });
}

} // namespace

class tst_gruposlayouts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
    }

    void semPermissao_data()
    {
        QTest::addColumn<bool>("ymr");
        QTest::addColumn<int>("bit");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("áreas Ymr") << true << 23 << "Restrição de acesso";
        QTest::newRow("pontos") << false << 20 << "Restrição";
    }
    void semPermissao()
    {
        QFETCH(bool, ymr);
        QFETCH(int, bit);
        QFETCH(QString, titulo);
        Banca b(~uint64_t(0) & ~(uint64_t(1) << bit));
        QVERIFY(b.pronto);
        std::unique_ptr<QDialog> j(ymr ? static_cast<QDialog*>(new frmLayoutAreasYmr(nullptr, &b.conf))
                                       : new frmLayoutPonto(nullptr, &b.conf));
        QMetaObject::invokeMethod(j.get(), "show");
        QVERIFY(b.caixas.esperar(1));
        QCOMPARE(b.caixas.ultima().titulo, titulo);
        QCOMPARE(b.caixas.ultima().texto, QStringLiteral("Permissão negada!"));
        QVERIFY(!j->isVisible());
        QCOMPARE(b.pedidos(), 0);
    }

    void abertura_data() { pares_data(); }
    void abertura()
    {
        QFETCH(bool, ymr);
        Banca b;
        QVERIFY(b.pronto);
        const int veiculos[][2] = {{1, 24}, {8, 107}, {13, 108}, {22, 130}, {15, 41}, {18, 41}, {0, 24}, {6, 107}};
        for (int i = 0; i < 8; ++i)
            QVERIFY(b.veiculo(20 + i, QStringLiteral("V%1").arg(i), veiculos[i][0], veiculos[i][1]));
        Aberta a(b, ymr);
        QCOMPARE(a.abertura, ymr ? (QList<int>{190, 193, 226}) : (QList<int>{41, 46, 182}));
        QVERIFY(!a.j->isVisible());
        if (ymr)
            QCOMPARE(textosCombo(a.veiculos()), (QStringList{"Selecione...", "V0", "V1", "V2", "V3", "V4", "V5"}));
        else
            QCOMPARE(textosCombo(a.veiculos()), (QStringList{"Selecione...", "V0", "V3", "V4", "V5"}));

        a.nomes(nomesGrupos(ymr ? QStringLiteral("ÁREA DE RISCO") : QStringLiteral("PONTO PARADA NO CLIENTE"),
                            QStringLiteral("Dois")));
        QVERIFY(a.j->isVisible());
        auto* caixa = filho<QToolBox>(a.j.get(), ymr ? "tab11to15" : "tb1115");
        QCOMPARE(caixa->itemText(4), QStringLiteral("N15"));
        QCOMPARE(filho<QToolBox>(a.j.get(), ymr ? "tab1to5" : "tb15")->itemText(0),
                 ymr ? QStringLiteral("ÁREA DE RISCO") : QStringLiteral("PONTO PARADA NO CLIENTE"));
        QCOMPARE(codigo(b.quadro()), ymr ? 228 : 184);

        // A layout with an entry in no group: it is skipped.
        a.layouts({"L1", "L2"}, {501, 502});
        QCOMPARE(textosLista(a.lista()), (QStringList{"L1", "L2"}));
        const QByteArray q = b.quadro();
        QCOMPARE(codigo(q), ymr ? 229 : 186);
        QCOMPARE(bloco(q).lerU32(0), 501u);
        a.detalhe({"A", "B", "C", "D"}, {1, 2, 3, 4}, {1, 16, 0, 15});
        QCOMPARE(textosLista(a.j->listaGrupo(1)), QStringList{"A"});
        QCOMPARE(textosLista(a.j->listaGrupo(15)), QStringList{"D"});
        QVERIFY(!a.j->listaGrupo(1)->isEnabled());
        QVERIFY(filho<QTabWidget>(a.j.get(), "tabWidget")->isEnabled());
    }

    // The fixed point names are shown in the program's language, the others as they come.
    void nomesDePontosTraduzidos()
    {
        Catalogo catalogo({"cliConf"});
        QCoreApplication::installTranslator(&catalogo);
        Banca b;
        QVERIFY(b.pronto);
        Aberta a(b, false);
        a.nomes(nomesGrupos(QStringLiteral("PONTO PARADA NO CLIENTE"), QStringLiteral("PONTO DE CHECAGEM")));
        auto* caixa = filho<QToolBox>(a.j.get(), "tb15");
        QCOMPARE(caixa->itemText(0), QStringLiteral("EN PONTO PARADA NO CLIENTE"));
        QCOMPARE(caixa->itemText(1), QStringLiteral("EN PONTO DE CHECAGEM"));
        QCOMPARE(caixa->itemText(2), QString());
        QCOMPARE(filho<QToolBox>(a.j.get(), "tb610")->itemText(1), QStringLiteral("N7"));
        QCoreApplication::removeTranslator(&catalogo);
    }

    void nomesRuins_data() { pares_data(); }
    void nomesRuins()
    {
        QFETCH(bool, ymr);
        Banca b;
        QVERIFY(b.pronto);
        Aberta a(b, ymr);
        a.nomes(QStringList(QVector<QString>(14).toList()));
        QVERIFY(b.caixas.esperar(1));
        QCOMPARE(b.caixas.ultima().texto, ymr ? QStringLiteral("Erro na recepção dos nomes dos grupos de áreas Ymr!")
                                              : QStringLiteral("Erro na recepção dos nomes dos grupos!"));
        QCOMPARE(filho<QToolBox>(a.j.get(), ymr ? "tab6to10" : "tb610")->itemText(0), QStringLiteral("Grupo 06"));
        QVERIFY(a.j->isVisible());
        QCOMPARE(codigo(b.quadro()), ymr ? 228 : 184);
    }

    // Three members picked into group 15 of a new layout, one into group 1: group 1 goes first.
    void novoLayout_data() { pares_data(); }
    void novoLayout()
    {
        QFETCH(bool, ymr);
        Banca b;
        QVERIFY(b.pronto);
        for (uint32_t i = 1; i <= 5; ++i) {
            if (ymr)
                b.areaYmr(i * 10, QStringLiteral("M%1").arg(i));
            else
                b.ponto(i * 10, QStringLiteral("M%1").arg(i));
        }
        if (!ymr)
            b.ponto(60, QStringLiteral("M6 solto"), false);
        Aberta a(b, ymr);
        a.nomes(nomesGrupos(QStringLiteral("Um"), QStringLiteral("Dois")));
        a.layouts({}, {});
        const int antes = b.pedidos();
        // Nothing current: these do nothing.
        clicar(a.j.get(), "btnEditar");
        clicar(a.j.get(), "btnExcluir");
        a.veiculos()->addItem(QStringLiteral("X"), 9);
        a.veiculos()->setCurrentIndex(1);
        clicar(a.j.get(), "btnEmbarcar");
        QCOMPARE(b.pedidos(), antes);
        QCOMPARE(b.caixas.quantidade(), 0);
        QVERIFY(!a.j->isEditando());

        clicar(a.j.get(), "btnAdicionar");
        QVERIFY(a.j->isNovo());
        QCOMPARE(filho<QPushButton>(a.j.get(), "btnExcluir")->text(), QStringLiteral("&Cancelar"));
        QCOMPARE(filho<QLineEdit>(a.j.get(), "edtNome")->text(), QStringLiteral("*novo"));
        a.pagina(15);
        QStringList oferecidos;
        escolher(b, {"M2", "M4", "M5"}, &oferecidos);
        clicar(a.j.get(), a.botaoItem());
        QCOMPARE(oferecidos, (QStringList{"M1", "M2", "M3", "M4", "M5"}));
        QCOMPARE(idsLista(a.j->listaGrupo(15)), (QList<uint32_t>{20, 40, 50}));
        a.pagina(1);
        oferecidos.clear();
        escolher(b, {"M3"}, &oferecidos);
        clicar(a.j.get(), a.botaoItem());
        QCOMPARE(oferecidos, (QStringList{"M1", "M3"}));

        clicar(a.j.get(), "btnSalvar");
        const QByteArray q = b.quadro();
        QCOMPARE(codigo(q), ymr ? 231 : 185);
        const testservice::Bloco bl = bloco(q);
        QCOMPARE(bl.lerU32(0), 0u);
        QCOMPARE(bl.lerTexto(1), QStringLiteral("*novo"));
        QCOMPARE(pares(bl, 2), (QList<QPair<quint32, quint32>>{{30, 1}, {20, 15}, {40, 15}, {50, 15}}));
        // The edit ends when the service stores it; the list is asked again then.
        QVERIFY(a.j->isNovo());
        b.srv.escrever(testservice::quadroAck(quint16(ymr ? 231 : 185), b.ultimo(), testservice::Bloco()));
        QCOMPARE(codigo(b.quadro()), ymr ? 228 : 184);
        QVERIFY(!a.j->isNovo());
        QCOMPARE(filho<QPushButton>(a.j.get(), "btnExcluir")->text(), QStringLiteral("E&xcluir"));
    }

    // Editing sends the layout's own id; removing an entry keeps another one of the same name.
    void editarRemoverPorId_data() { pares_data(); }
    void editarRemoverPorId()
    {
        QFETCH(bool, ymr);
        Banca b;
        QVERIFY(b.pronto);
        Aberta a(b, ymr);
        a.nomes(nomesGrupos(QStringLiteral("Um"), QStringLiteral("Dois")));
        a.layouts({"L1"}, {501});
        b.quadro();
        a.detalhe({"Igual", "Igual", "Outro"}, {7, 8, 9}, {2, 2, 2});
        clicar(a.j.get(), "btnEditar");
        QVERIFY(a.j->isEditando());
        QCOMPARE(bloco(b.quadro()).lerU32(0), 501u);
        a.detalhe({"Igual", "Igual", "Outro"}, {7, 8, 9}, {2, 2, 2});
        a.pagina(2);
        QListWidget* l = a.j->listaGrupo(2);
        QVERIFY(l->isEnabled());
        l->clearSelection();
        l->item(0)->setSelected(true);
        clicar(a.j.get(), a.botaoExcluirItens());
        QCOMPARE(idsLista(l), (QList<uint32_t>{8, 9}));
        filho<QLineEdit>(a.j.get(), "edtNome")->setText(QStringLiteral(" L1 novo "));
        clicar(a.j.get(), "btnSalvar");
        const testservice::Bloco bl = bloco(b.quadro());
        QCOMPARE(bl.lerU32(0), 501u);
        QCOMPARE(bl.lerTexto(1), QStringLiteral(" L1 novo "));
        QCOMPARE(pares(bl, 2), (QList<QPair<quint32, quint32>>{{8, 2}, {9, 2}}));
    }

    // Copying from member groups: a member already in a group is questioned, naming that group.
    void copiar_data()
    {
        QTest::addColumn<bool>("ymr");
        QTest::addColumn<QString>("resposta");
        QTest::newRow("Ymr manter") << true << "Manter";
        QTest::newRow("Ymr mover") << true << "Mover";
        QTest::newRow("pontos manter") << false << "Manter";
        QTest::newRow("pontos mover") << false << "Mover";
    }
    void copiar()
    {
        QFETCH(bool, ymr);
        QFETCH(QString, resposta);
        Banca b;
        QVERIFY(b.pronto);
        Aberta a(b, ymr);
        a.gruposDeMembros({900, 901}, {"G900", "G901"}, uint16_t(b.ultimo() - 1));
        a.nomes(nomesGrupos(QStringLiteral("Um"), QStringLiteral("Dois")));
        a.layouts({}, {});
        clicar(a.j.get(), "btnAdicionar");
        a.pagina(12);
        QStringList oferecidos;
        escolher(b, {}, &oferecidos);
        clicar(a.j.get(), a.botaoItem());   // nothing cached, nothing chosen
        a.j->listaGrupo(12)->addItem(QStringLiteral("Velho"));
        a.j->listaGrupo(12)->item(0)->setData(Qt::UserRole, 5u);
        a.pagina(3);
        oferecidos.clear();
        escolher(b, {"G901"}, &oferecidos);
        clicar(a.j.get(), a.botaoCopiar());
        QCOMPARE(oferecidos, (QStringList{"G900", "G901"}));
        const QByteArray q = b.quadro();
        QCOMPARE(codigo(q), ymr ? 195 : 47);
        QCOMPARE(bloco(q).lerU32(0), 901u);
        b.caixas.responder(resposta);
        const int vistas = b.caixas.quantidade();
        a.membros({6, 5}, {"Novo", "Velho"});
        // The question shows after the answer's pass.
        QVERIFY(b.caixas.esperar(vistas + 1));
        const QString esperado =
            ymr ? QStringLiteral("A área ymr Velho já foi encontrada na lista 12!\n Você deseja manter a área ymr no "
                                 "grupo ou mover para um novo grupo?")
                : QStringLiteral("O ponto Velho já foi encontrado na lista 12!\nVocê deseja manter o ponto no grupo ou "
                                 "mover para o novo grupo?");
        QCOMPARE(b.caixas.ultima().texto, esperado);
        QCOMPARE(b.caixas.ultima().botoes, (QStringList{"Manter", "Mover"}));
        if (resposta == QLatin1String("Mover")) {
            QTRY_COMPARE(idsLista(a.j->listaGrupo(3)), (QList<uint32_t>{6, 5}));
            QCOMPARE(a.j->listaGrupo(12)->count(), 0);
        } else {
            QCOMPARE(idsLista(a.j->listaGrupo(3)), (QList<uint32_t>{6}));
            QCOMPARE(idsLista(a.j->listaGrupo(12)), (QList<uint32_t>{5}));
        }
    }

    // Editar before the first entries answer: the browse answer and the edit answer both
    // come, in either order; each entry is shown once and saved once.
    void editarAntesDoDetalhe_data()
    {
        QTest::addColumn<bool>("ymr");
        QTest::addColumn<bool>("antigaPrimeiro");
        QTest::newRow("Ymr, a da navegação primeiro") << true << true;
        QTest::newRow("Ymr, a da edição primeiro") << true << false;
        QTest::newRow("pontos, a da navegação primeiro") << false << true;
        QTest::newRow("pontos, a da edição primeiro") << false << false;
    }
    void editarAntesDoDetalhe()
    {
        QFETCH(bool, ymr);
        QFETCH(bool, antigaPrimeiro);
        Banca b;
        QVERIFY(b.pronto);
        Aberta a(b, ymr);
        a.nomes(nomesGrupos(QStringLiteral("Um"), QStringLiteral("Dois")));
        a.layouts({"Layout de pontos"}, {4500});
        const uint16_t navegacao = b.ultimo();
        clicar(a.j.get(), "btnEditar");
        const uint16_t edicao = b.ultimo();
        QVERIFY(edicao != navegacao);
        auto* salvar = filho<QPushButton>(a.j.get(), "btnSalvar");
        QVERIFY(!salvar->isEnabled());
        const QStringList nomes{"P3001", "P3002"};
        const QList<uint32_t> ids{3001, 3002};
        const QList<uint16_t> grupos{1, 2};
        a.detalhe(nomes, ids, grupos, antigaPrimeiro ? navegacao : edicao);
        QCOMPARE(salvar->isEnabled(), !antigaPrimeiro);
        a.detalhe(nomes, ids, grupos, antigaPrimeiro ? edicao : navegacao);
        QVERIFY(salvar->isEnabled());
        QCOMPARE(idsLista(a.j->listaGrupo(1)), QList<uint32_t>{3001});
        QCOMPARE(idsLista(a.j->listaGrupo(2)), QList<uint32_t>{3002});
        salvar->click();
        const QList<QByteArray> q = b.quadros(3);
        QCOMPARE(codigos(q), ymr ? (QList<int>{229, 229, 231}) : (QList<int>{186, 186, 185}));
        const testservice::Bloco bl = bloco(q.at(2));
        QCOMPARE(bl.lerU32(0), 4500u);
        QCOMPARE(pares(bl, 2), (QList<QPair<quint32, quint32>>{{3001, 1}, {3002, 2}}));
    }

    // A, then B, then Editar within a round trip: A's late answer adds nothing to B.
    void outroLayoutNaoSeMistura_data() { pares_data(); }
    void outroLayoutNaoSeMistura()
    {
        QFETCH(bool, ymr);
        Banca b;
        QVERIFY(b.pronto);
        Aberta a(b, ymr);
        a.nomes(nomesGrupos(QStringLiteral("Um"), QStringLiteral("Dois")));
        a.layouts({"A", "B"}, {501, 502});
        const uint16_t pedidoA = b.ultimo();
        a.lista()->setCurrentRow(1);
        const uint16_t pedidoB = b.ultimo();
        clicar(a.j.get(), "btnEditar");
        const uint16_t edicaoB = b.ultimo();
        a.detalhe({"A1", "A2"}, {11, 12}, {1, 3}, pedidoA);
        a.detalhe({"B1"}, {21}, {2}, pedidoB);
        QCOMPARE(a.j->listaGrupo(1)->count() + a.j->listaGrupo(2)->count() + a.j->listaGrupo(3)->count(), 0);
        a.detalhe({"B1", "B2"}, {21, 22}, {2, 2}, edicaoB);
        QCOMPARE(a.j->listaGrupo(1)->count(), 0);
        QCOMPARE(idsLista(a.j->listaGrupo(2)), (QList<uint32_t>{21, 22}));
        QCOMPARE(a.j->listaGrupo(3)->count(), 0);
        clicar(a.j.get(), "btnSalvar");
        const QList<QByteArray> q = b.quadros(4);
        QCOMPARE(codigos(q), ymr ? (QList<int>{229, 229, 229, 231}) : (QList<int>{186, 186, 186, 185}));
        const testservice::Bloco bl = bloco(q.at(3));
        QCOMPARE(bl.lerU32(0), 502u);
        QCOMPARE(bl.lerTexto(1), QStringLiteral("B"));
        QCOMPARE(pares(bl, 2), (QList<QPair<quint32, quint32>>{{21, 2}, {22, 2}}));
    }

    // B's entries awaited show nothing of A's; an Editar whose answer never comes, then
    // Cancelar: the layout's entries are asked again and shown from the new answer.
    void cancelarAposRespostaPerdida_data() { pares_data(); }
    void cancelarAposRespostaPerdida()
    {
        QFETCH(bool, ymr);
        Banca b;
        QVERIFY(b.pronto);
        Aberta a(b, ymr);
        a.nomes(nomesGrupos(QStringLiteral("Um"), QStringLiteral("Dois")));
        a.layouts({"A", "B"}, {501, 502});
        a.detalhe({"A1"}, {11}, {1});
        QCOMPARE(idsLista(a.j->listaGrupo(1)), QList<uint32_t>{11});
        a.lista()->setCurrentRow(1);
        QCOMPARE(a.j->listaGrupo(1)->count(), 0);
        a.detalhe({"B1"}, {21}, {2});
        QCOMPARE(idsLista(a.j->listaGrupo(2)), QList<uint32_t>{21});
        clicar(a.j.get(), "btnEditar");
        const int antes = b.pedidos();
        QCOMPARE(filho<QPushButton>(a.j.get(), "btnExcluir")->text(), QStringLiteral("&Cancelar"));
        clicar(a.j.get(), "btnExcluir");
        QVERIFY(!a.j->isEditando());
        QCOMPARE(b.pedidos(), antes + 1);
        // The details of A, of B, of B for Editar, and of B again.
        const QList<QByteArray> q = b.quadros(4);
        QCOMPARE(codigos(q), ymr ? (QList<int>{229, 229, 229, 229}) : (QList<int>{186, 186, 186, 186}));
        QCOMPARE(bloco(q.at(3)).lerU32(0), 502u);
        a.detalhe({"B1", "B2"}, {21, 22}, {2, 3});
        QCOMPARE(idsLista(a.j->listaGrupo(2)), QList<uint32_t>{21});
        QCOMPARE(idsLista(a.j->listaGrupo(3)), QList<uint32_t>{22});
    }

    // Members copied while editing A and answered once B is being edited stay out of B.
    void copiaDeOutraEdicao_data() { pares_data(); }
    void copiaDeOutraEdicao()
    {
        QFETCH(bool, ymr);
        Banca b;
        QVERIFY(b.pronto);
        Aberta a(b, ymr);
        a.gruposDeMembros({900}, {"G900"}, uint16_t(b.ultimo() - 1));
        a.nomes(nomesGrupos(QStringLiteral("Um"), QStringLiteral("Dois")));
        a.layouts({"A", "B"}, {501, 502});
        a.detalhe({"A1"}, {11}, {1});
        clicar(a.j.get(), "btnEditar");
        a.detalhe({"A1"}, {11}, {1});
        QStringList oferecidos;
        escolher(b, {"G900"}, &oferecidos);
        clicar(a.j.get(), a.botaoCopiar());
        const uint16_t copia = b.ultimo();
        clicar(a.j.get(), "btnExcluir");   // Cancelar
        QVERIFY(!a.j->isEditando());
        a.lista()->setCurrentRow(1);
        a.detalhe({"B1"}, {21}, {1});
        clicar(a.j.get(), "btnEditar");
        a.detalhe({"B1"}, {21}, {1});
        a.membros({31}, {"Copiado"}, copia);
        QCOMPARE(idsLista(a.j->listaGrupo(1)), QList<uint32_t>{21});
        clicar(a.j.get(), "btnSalvar");
        // Cancelar asks A's entries again.
        const QList<QByteArray> q = b.quadros(7);
        QCOMPARE(codigos(q), ymr ? (QList<int>{229, 229, 195, 229, 229, 229, 231})
                                 : (QList<int>{186, 186, 47, 186, 186, 186, 185}));
        const testservice::Bloco bl = bloco(q.at(6));
        QCOMPARE(bl.lerU32(0), 502u);
        QCOMPARE(pares(bl, 2), (QList<QPair<quint32, quint32>>{{21, 1}}));
    }

    void embarque_data() { pares_data(); }
    void embarque()
    {
        QFETCH(bool, ymr);
        Banca b;
        QVERIFY(b.pronto);
        QVERIFY(b.veiculo(41, "MDT0001", 15, 41));
        QVERIFY(b.veiculo(42, "QBX0002", 1, 24));
        Aberta a(b, ymr);
        a.nomes(nomesGrupos(QStringLiteral("Um"), QStringLiteral("Dois")));
        a.layouts({"L1"}, {501});
        b.quadro();
        const int antes = b.pedidos();
        clicar(a.j.get(), "btnDesembarcar");
        QVERIFY(b.caixas.esperar(1));
        QCOMPARE(b.caixas.ultima().texto, QString::fromUtf8("Você deve selecionar um veí\u00ADculo para desembarcar!"));
        clicar(a.j.get(), "btnEmbarcar");
        QVERIFY(b.caixas.esperar(2));
        QCOMPARE(b.caixas.ultima().texto, QString::fromUtf8("Você deve selecionar um veí\u00ADculo para embarcar!"));
        QCOMPARE(b.pedidos(), antes);

        a.veiculos()->setCurrentIndex(1);   // MDT0001, model 15
        b.caixas.responder(QStringLiteral("&Sim"));
        clicar(a.j.get(), "btnEmbarcar");
        QVERIFY(b.caixas.esperar(3));
        QVERIFY(b.caixas.ultima().texto.contains(QStringLiteral("\"L1\"")));
        QVERIFY(b.caixas.ultima().texto.contains(QStringLiteral("\n\nObs. Para este veí\u00ADculo")));
        QByteArray q = b.quadro();
        QCOMPARE(codigo(q), ymr ? 232 : 187);
        QCOMPARE(bloco(q).lerU32(0), 501u);
        QCOMPARE(bloco(q).lerU32(1), 41u);

        a.veiculos()->setCurrentIndex(2);
        b.caixas.responder(QStringLiteral("&Não"));
        clicar(a.j.get(), "btnEmbarcar");
        QVERIFY(b.caixas.esperar(4));
        QVERIFY(!b.caixas.ultima().texto.contains(QStringLiteral("Obs.")));
        b.caixas.responder(QStringLiteral("&Sim"));
        clicar(a.j.get(), "btnDesembarcar");
        q = b.quadro();
        QCOMPARE(codigo(q), ymr ? 233 : 188);
        QCOMPARE(bloco(q).lerU32(0), 42u);
    }

    // The delete question, answered either way, reloads the list.
    void excluir()
    {
        Banca b;
        QVERIFY(b.pronto);
        Aberta a(b, true);
        a.nomes(nomesGrupos(QStringLiteral("Um"), QStringLiteral("Dois")));
        a.layouts({"L1"}, {501});
        b.quadro();
        b.caixas.responder(QStringLiteral("&Não"));
        clicar(a.j.get(), "btnExcluir");
        QCOMPARE(codigo(b.quadro()), 228);
        b.caixas.responder(QStringLiteral("&Sim"));
        clicar(a.j.get(), "btnExcluir");
        QCOMPARE(codigos(b.quadros(2)), (QList<int>{230, 228}));
        QCOMPARE(b.caixas.ultima().texto, QStringLiteral("Tem certeza que deseja excluir o seguinte layout? \nL1"));
    }
};

QTEST_MAIN(tst_gruposlayouts)
#include "tst_gruposlayouts.moc"
