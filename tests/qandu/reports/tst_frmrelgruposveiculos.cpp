// The report panel of logins, vehicle groups and vehicles: first state, filter codes,
// the selection limit and order, and the lists rebuilt by the relayed answers.
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include "admin/frmrelgruposveiculos.h"
#include "state/cliconf.h"
#include "core/dadosveiculo.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

dadosVeiculo veiculo(uint32_t id, const QString& placa)
{
    return dadosVeiculo(id, 1, placa, QString(), QString(), QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), QString(), QString(), QString(), QString(), QString(),
                        QString(), 0, 0, 0, 0, 0, QString(), 0, 0);
}

struct Painel
{
    explicit Painel(cliConf* conf, int max = 5) : p(nullptr, conf, max)
    {
        QObject::connect(conf, &cliConf::getLoginsOk, &p, &FrmRelGruposVeiculos::getLoginsOk);
        QObject::connect(conf, &cliConf::carregarGrupoVeiculosOk, &p, &FrmRelGruposVeiculos::carregarGrupoVeiculosOk);
        combo = p.findChild<QComboBox*>(QStringLiteral("comboBox"));
        todos = p.findChild<QCheckBox*>(QStringLiteral("cbTodos"));
        lista = p.findChild<QListWidget*>(QStringLiteral("listWidget"));
        rotulo = p.findChild<QLabel*>(QStringLiteral("labelMaxItensSell"));
    }
    QStringList textos() const
    {
        QStringList t;
        for (int i = 0; i < lista->count(); ++i)
            t << lista->item(i)->text();
        return t;
    }
    // A click on the row with that text, as the list's multi selection toggles it.
    void clicar(const QString& texto)
    {
        const QList<QListWidgetItem*> itens = lista->findItems(texto, Qt::MatchExactly);
        QVERIFY(itens.size() == 1);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(itens.first()).center());
    }
    FrmRelGruposVeiculos p;
    QComboBox* combo;
    QCheckBox* todos;
    QListWidget* lista;
    QLabel* rotulo;
};

} // namespace

class tst_frmrelgruposveiculos : public QObject
{
    Q_OBJECT

    cliConf conf;
    const QList<QStringList> grupos = {{"12", "Norte"}, {"7", "Sul"}, {"30", "Leste"}, {"4", "Oeste"},
                                       {"5", "Centro"}, {"6", "Litoral"}, {"8", "Serra"}};

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        conf.iniciarBd();
        conf.insLogin(3, "bia", "Beatriz", "", "", 0, 0, 0);
        conf.insLogin(0, "zero", "Sem id", "", "", 0, 0, 0);
        conf.insLogin(9, "ana", "Ana Lima", "", "", 0, 0, 0);
        for (dadosVeiculo v : {veiculo(21, "BBB2222"), veiculo(0, "AAA0000"), veiculo(20, "CCC3333")})
            conf.insVeiculo(v);
    }

    void estadoInicial()
    {
        Painel t(&conf);
        QCOMPARE(t.p.getFiltro(), QStringLiteral("TG"));
        QCOMPARE(t.p.getIdsSelecionados(), QString());
        QCOMPARE(t.combo->currentIndex(), 1);
        QVERIFY(t.todos->isChecked());
        QVERIFY(!t.lista->isEnabled());
        QVERIFY(t.rotulo->isHidden());
        QCOMPARE(t.lista->count(), 0);
        QCOMPARE(t.rotulo->text(), QString::fromUtf8("Seleção máxima de 5 itens"));
    }

    void codigos_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<bool>("marcado");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("logins todos") << 0 << true << "TL";
        QTest::newRow("logins selecao") << 0 << false << "LS";
        QTest::newRow("grupos todos") << 1 << true << "TG";
        QTest::newRow("grupos selecao") << 1 << false << "GS";
        QTest::newRow("veiculos todos") << 2 << true << "TV";
        QTest::newRow("veiculos selecao") << 2 << false << "VS";
        QTest::newRow("nenhum") << -1 << false << "";
    }
    void codigos()
    {
        QFETCH(int, indice);
        QFETCH(bool, marcado);
        QFETCH(QString, codigo);
        Painel t(&conf);
        t.combo->setCurrentIndex(indice);
        t.todos->setChecked(marcado);
        QCOMPARE(t.p.getFiltro(), codigo);
    }

    void listasDeCadaTipo()
    {
        Painel t(&conf);
        t.combo->setCurrentIndex(0);
        QCOMPARE(t.textos(), (QStringList{"ana: Ana Lima", "bia: Beatriz"}));
        QCOMPARE(t.lista->item(0)->data(Qt::UserRole).toInt(), 9);
        t.combo->setCurrentIndex(2);
        QCOMPARE(t.textos(), (QStringList{"BBB2222", "CCC3333"}));
        QCOMPARE(t.lista->item(1)->data(Qt::UserRole).toInt(), 20);
    }

    void todosLigaEDesligaALista()
    {
        Painel t(&conf);
        emit conf.carregarGrupoVeiculosOk(1, grupos);
        t.todos->setChecked(false);
        QVERIFY(t.lista->isEnabled());
        QVERIFY(!t.rotulo->isHidden());
        t.lista->item(0)->setSelected(true);
        QCOMPARE(t.p.getIdsSelecionados(), QStringLiteral("12"));
        t.todos->setChecked(true);
        QVERIFY(!t.lista->isEnabled());
        QVERIFY(t.rotulo->isHidden());
        QVERIFY(t.lista->selectedItems().isEmpty());
        QCOMPARE(t.p.getIdsSelecionados(), QString());
    }

    void limiteEOrdemDaSelecao()
    {
        Painel t(&conf);
        t.p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t.p));
        emit conf.carregarGrupoVeiculosOk(1, grupos);
        t.todos->setChecked(false);
        for (const char* g : {"Norte", "Sul", "Leste"})
            t.clicar(QString::fromLatin1(g));
        QCOMPARE(t.p.getFiltro(), QStringLiteral("GS"));
        QCOMPARE(t.p.getIdsSelecionados(), QStringLiteral("12,7,30"));
        t.clicar(QStringLiteral("Oeste"));
        t.clicar(QStringLiteral("Centro"));
        QCOMPARE(t.lista->selectedItems().size(), 5);
        t.clicar(QStringLiteral("Serra"));
        QCOMPARE(t.lista->selectedItems().size(), 5);
        QVERIFY(!t.lista->findItems(QStringLiteral("Serra"), Qt::MatchExactly).first()->isSelected());
        QCOMPARE(t.p.getIdsSelecionados(), QStringLiteral("12,7,30,4,5"));
        t.combo->setCurrentIndex(0);
        QVERIFY(t.lista->selectedItems().isEmpty());
    }

    // Any login answer refreshes the panel, whoever asked; so does a group answer. What the
    // operator chose stays chosen, in the order chosen, while it is still listed.
    void respostasDeOutrasJanelas()
    {
        Painel t(&conf);
        t.todos->setChecked(false);
        t.combo->setCurrentIndex(0);
        t.lista->item(1)->setSelected(true);
        t.lista->item(0)->setSelected(true);
        QCOMPARE(t.p.getIdsSelecionados(), QStringLiteral("3,9"));
        conf.insLogin(11, "caio", "Caio", "", "", 0, 0, 0);
        emit conf.getLoginsOk(999);
        QCOMPARE(t.textos(), (QStringList{"ana: Ana Lima", "bia: Beatriz", "caio: Caio"}));
        QCOMPARE(t.p.getIdsSelecionados(), QStringLiteral("3,9"));
        emit conf.carregarGrupoVeiculosOk(5, grupos);
        QCOMPARE(t.lista->count(), 3);   // still the logins on show
        QCOMPARE(t.p.getIdsSelecionados(), QStringLiteral("3,9"));
        t.combo->setCurrentIndex(1);
        QCOMPARE(t.lista->count(), grupos.size());

        t.lista->item(1)->setSelected(true);
        t.lista->item(0)->setSelected(true);
        t.lista->item(2)->setSelected(true);
        QCOMPARE(t.p.getIdsSelecionados(), QStringLiteral("7,12,30"));
        // Another window's group list, without "Norte".
        emit conf.carregarGrupoVeiculosOk(6, grupos.mid(1));
        QCOMPARE(t.lista->count(), grupos.size() - 1);
        QCOMPARE(t.p.getIdsSelecionados(), QStringLiteral("7,30"));
        QCOMPARE(t.p.getFiltro(), QStringLiteral("GS"));
    }

    // A vehicle group or a login the service deleted leaves the list on show and what the
    // panel names, the other entries chosen still chosen; a refused delete is never told.
    void exclusaoAceita_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<uint>("id");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("depois");
        QTest::newRow("grupo") << 1 << "grupoVeiculos" << 7u << "12,7" << "12";
        QTest::newRow("login") << 0 << "login" << 9u << "3,9" << "3";
    }
    void exclusaoAceita()
    {
        QFETCH(int, tipo);
        QFETCH(QString, nome);
        QFETCH(uint, id);
        Painel t(&conf);
        emit conf.carregarGrupoVeiculosOk(1, grupos);
        t.todos->setChecked(false);
        t.combo->setCurrentIndex(tipo);
        const int quantos = t.lista->count();
        const auto escolher = [&t](uint escolhido) {
            for (int i = 0; i < t.lista->count(); ++i)
                if (t.lista->item(i)->data(Qt::UserRole).toUInt() == escolhido)
                    t.lista->item(i)->setSelected(true);
        };
        escolher(tipo ? 12u : 3u);
        escolher(id);
        QTEST(t.p.getIdsSelecionados(), "antes");
        conf.gravacoes()->anunciarExclusao(nome, id);
        QCOMPARE(t.lista->count(), quantos - 1);
        QTEST(t.p.getIdsSelecionados(), "depois");
    }
};

QTEST_MAIN(tst_frmrelgruposveiculos)
#include "tst_frmrelgruposveiculos.moc"
