// The pair lists beside the registers' list widgets: moving selected entries (order, data,
// what stays, the current entry, the pair lists), rebuilding, and the login register's two
// vehicle lists filled from the cache and moved from one to the other.
#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "admin/frmcadlogin.h"
#include "admin/listapares.h"
#include "state/cliconf.h"
#include "tempsettings.h"
#include "textoslista.h"

static TempSettings configuracoes;

using listapares::Par;
using listapares::Pares;

namespace {

QVariantList dadosDe(const QListWidget* l)
{
    QVariantList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->data(Qt::UserRole);
    return r;
}

} // namespace

class tst_listapares : public QObject
{
    Q_OBJECT

private slots:
    // Rows selected one by one in the order given, the current row set first. Row 10 repeats
    // row 4's text and pair, its id kept as a number where row 4 keeps it as text.
    void mover_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QList<int>>("selecao");
        QTest::addColumn<int>("atual");
        QTest::addColumn<QString>("atualDepois");
        QTest::addColumn<QStringList>("selecionadosDepois");
        const int multipla = QAbstractItemView::MultiSelection;
        QTest::newRow("trechos fora de ordem") << multipla << QList<int>{7, 2, 3, 9} << 3 << "t1" << QStringList();
        QTest::newRow("do começo") << multipla << QList<int>{0, 1, 2} << 1 << "t3" << QStringList();
        QTest::newRow("repetido") << multipla << QList<int>{10, 4} << 10 << "t9" << QStringList();
        QTest::newRow("um dos repetidos") << multipla << QList<int>{4} << 0 << "t0" << QStringList();
        QTest::newRow("todos") << multipla << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 5 << QString()
                               << QStringList();
        QTest::newRow("seleção simples") << int(QAbstractItemView::SingleSelection) << QList<int>{7, 2, 3, 9} << 3
                                         << "t4" << QStringList{"t4"};
    }

    void mover()
    {
        QFETCH(int, modo);
        QFETCH(QList<int>, selecao);
        QFETCH(int, atual);
        QFETCH(QString, atualDepois);
        QFETCH(QStringList, selecionadosDepois);
        QListWidget de;
        QListWidget para;
        de.setSelectionMode(QAbstractItemView::SelectionMode(modo));
        para.setSelectionMode(QAbstractItemView::SelectionMode(modo));
        Pares paresDe;
        Pares paresPara = {Par(90, "p")};
        for (int i = 0; i < 10; ++i) {
            listapares::adicionar(&de, uint32_t(10 + i), QStringLiteral("t%1").arg(i), i % 2 == 0);
            paresDe << Par(uint32_t(10 + i), QStringLiteral("t%1").arg(i));
        }
        listapares::adicionar(&de, 14, QStringLiteral("t4"), false);
        paresDe << Par(14, QStringLiteral("t4"));
        listapares::adicionar(&para, 90, QStringLiteral("p"), false);
        const QStringList textosAntes = textos(&de);
        const QVariantList dadosAntes = dadosDe(&de);
        de.setCurrentRow(atual);
        de.clearSelection();
        for (int r : selecao)
            de.selectionModel()->select(de.model()->index(r, 0), QItemSelectionModel::Select);
        // What moves, in the order the widget gives the selection.
        QStringList movidos;
        QVariantList dadosMovidos;
        Pares paresMovidos;
        for (const QListWidgetItem* item : de.selectedItems()) {
            movidos << item->text();
            dadosMovidos << item->data(Qt::UserRole);
            paresMovidos << Par(listapares::idDe(item), item->text());
        }
        QStringList ficam;
        QVariantList dadosFicam;
        for (int i = 0; i < textosAntes.size(); ++i)
            if (!selecao.contains(i)) {
                ficam << textosAntes.at(i);
                dadosFicam << dadosAntes.at(i);
            }
        Pares paresFicam = paresDe;
        for (const Par& p : paresMovidos)
            paresFicam.removeOne(p);

        QCOMPARE(listapares::mover(&de, &para, paresDe, paresPara), selecao.size());
        QCOMPARE(textos(&de), ficam);
        QCOMPARE(dadosDe(&de), dadosFicam);
        QCOMPARE(textos(&para), QStringList{"p"} + movidos);
        QCOMPARE(dadosDe(&para), QVariantList{90u} + dadosMovidos);
        QCOMPARE(paresPara, Pares{Par(90, "p")} + paresMovidos);
        QCOMPARE(paresDe, paresFicam);
        QCOMPARE(de.currentItem() ? de.currentItem()->text() : QString(), atualDepois);
        QStringList selecionados;
        for (const QListWidgetItem* item : de.selectedItems())
            selecionados << item->text();
        QCOMPARE(selecionados, selecionadosDepois);
        QVERIFY(para.selectedItems().isEmpty());
        // Nothing selected: nothing moves.
        de.clearSelection();
        QCOMPARE(listapares::mover(&de, &para, paresDe, paresPara), 0);
        QCOMPARE(textos(&de), ficam);
    }

    // The first pair equal to each removed one goes; equal means same id and same text.
    void removerPrimeiros_data()
    {
        QTest::addColumn<Pares>("pares");
        QTest::addColumn<Pares>("removidos");
        QTest::addColumn<Pares>("ficam");
        const Par a(1, "a");
        const Par b(2, "b");
        const Par c(3, "c");
        QTest::newRow("o primeiro de cada") << Pares{a, c, a, b} << Pares{a} << Pares{c, a, b};
        QTest::newRow("repetidos") << Pares{a, a, a} << Pares{a, a} << Pares{a};
        QTest::newRow("ausente") << Pares{a, b} << Pares{c} << Pares{a, b};
        QTest::newRow("mesmo id, outro texto") << Pares{Par(1, "x"), a} << Pares{a} << Pares{Par(1, "x")};
        QTest::newRow("removidos em outra ordem") << Pares{a, b, c, a, b} << Pares{b, a, c, a} << Pares{b};
        QTest::newRow("nada") << Pares{a} << Pares{} << Pares{a};
    }

    void removerPrimeiros()
    {
        QFETCH(Pares, pares);
        QFETCH(Pares, removidos);
        QFETCH(Pares, ficam);
        const Pares original = pares;
        Pares copia = pares;
        listapares::removerPrimeiros(copia, removidos);
        QCOMPARE(copia, ficam);
        QCOMPARE(pares, original);
        // The list itself as what to remove.
        listapares::removerPrimeiros(pares, pares);
        QCOMPARE(pares, Pares());
    }

    void reconstruir()
    {
        QListWidget l;
        listapares::adicionar(&l, 1, QStringLiteral("velho"), true);
        listapares::reconstruir(&l, {Par(5, "cinco"), Par(3, "três"), Par(5, "cinco")});
        QCOMPARE(textos(&l), QStringList({"cinco", "três", "cinco"}));
        QCOMPARE(dadosDe(&l), QVariantList({5u, 3u, 5u}));
    }

    // The vehicle answer read from the cache into both lists (ids as text), a range moved to
    // the permitted list, and the permitted ids sent by "Atualizar".
    void listasDoLogin()
    {
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
        cliConf conf;
        QVERIFY(conf.iniciarBd().isEmpty());
        conf.setPermissaoVisualizacao(~uint64_t(0));
        conf.openSqliteTransaction();
        for (int i = 0; i < 8; ++i) {
            conf.insVeiculoGerenciadora(uint32_t(200 + i), QStringLiteral("P%1").arg(7 - i),
                                        QStringLiteral("cliente %1").arg(i % 3));
            if (i % 2)
                conf.insLogin_veiculo(7, uint32_t(200 + i));
        }
        conf.commitSqliteTransaction();
        int pedido = -1;
        frmCadLogin janela(nullptr, &conf);
        QObject::connect(&janela, &frmCadLogin::getAssociacaoLoginVeiculo, &janela, [&](QObject*, uint32_t logoid) {
            pedido = conf.novoComando(68, QVariantList{logoid}, &janela);
        });
        auto* login = new QListWidgetItem(QStringLiteral("sete"));
        login->setData(Qt::UserRole, QStringLiteral("7"));
        janela.lstwLogins->addItem(login);
        janela.lstwLogins->setCurrentItem(login);
        QVERIFY(pedido >= 0);
        janela.getAssociacaoLoginVeiculoOk(uint16_t(pedido), 7);

        // By upper-case customer, then plate.
        QCOMPARE(textos(janela.lstwVeicNaoPerm),
                 QStringList({"P1 - cliente 0", "P7 - cliente 0", "P3 - cliente 1", "P5 - cliente 2"}));
        QCOMPARE(textos(janela.lstwVeicPerm),
                 QStringList({"P4 - cliente 0", "P0 - cliente 1", "P6 - cliente 1", "P2 - cliente 2"}));
        QCOMPARE(dadosDe(janela.lstwVeicNaoPerm),
                 QVariantList({QString("206"), QString("200"), QString("204"), QString("202")}));
        QCOMPARE(dadosDe(janela.lstwVeicPerm),
                 QVariantList({QString("203"), QString("207"), QString("201"), QString("205")}));

        QListWidget* nao = janela.lstwVeicNaoPerm;
        nao->selectionModel()->select(QItemSelection(nao->model()->index(1, 0), nao->model()->index(2, 0)),
                                      QItemSelectionModel::Select);
        janela.btnSelecionar->setEnabled(true);
        janela.btnSelecionar->click();
        QCOMPARE(textos(nao), QStringList({"P1 - cliente 0", "P5 - cliente 2"}));
        QCOMPARE(textos(janela.lstwVeicPerm).mid(4), QStringList({"P7 - cliente 0", "P3 - cliente 1"}));
        QCOMPARE(dadosDe(janela.lstwVeicPerm).mid(4), QVariantList({QString("200"), QString("204")}));

        QSignalSpy envio(&janela, &frmCadLogin::associarLoginVeiculos);
        janela.btnAtualizar->setEnabled(true);
        janela.btnAtualizar->click();
        QCOMPARE(envio.size(), 1);
        QCOMPARE(envio.first().at(2).value<QList<uint32_t>>(), QList<uint32_t>({203, 207, 201, 205, 200, 204}));
    }
};

QTEST_MAIN(tst_listapares)
#include "tst_listapares.moc"
