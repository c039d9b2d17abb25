// The rule-to-group links window on its own: each side's group list fills only from the
// answer for the rule that side shows, and the button that links that list's groups waits
// for it, whatever order the answers come in.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "state/cliconf.h"
#include "drivers/frmregrasxmotgrupo.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "textoslista.h"

static TempSettings tempSettings;

namespace {

const int32_t TODOS = -1;
const int32_t REGRA_A = 11;
const int32_t REGRA_B = 12;
const int32_t REGRA_C = 13;

int indiceDa(const QComboBox* combo, int32_t regra)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i).toInt() == regra)
            return i;
    return -1;
}

} // namespace

class tst_frmregrasxmotgrupo : public QObject
{
    Q_OBJECT

    cliConf conf;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<int32_t>("int32_t");
        conf.iniciarBd();
    }

    // Rule A chosen on one side and its groups in, then B chosen and A again; the answers to
    // the last two (and a late one of A's first request) released in the order given. The
    // list shows A's groups, its link button is unavailable until the answer to A's last
    // request has landed, and then links A's groups.
    void gruposDaRegraMostrada_data()
    {
        QTest::addColumn<int>("lado");
        QTest::addColumn<bool>("primeiraRespondida");
        QTest::addColumn<QStringList>("ordem");
        for (int lado : {1, 2}) {
            const QByteArray l = QByteArray::number(lado);
            QTest::newRow("lado " + l + ": B, A") << lado << true << QStringList{"B", "A"};
            QTest::newRow("lado " + l + ": A, B") << lado << true << QStringList{"A", "B"};
            QTest::newRow("lado " + l + ": A, A antiga") << lado << false << QStringList{"A", "A antiga"};
        }
    }

    void gruposDaRegraMostrada()
    {
        QFETCH(int, lado);
        QFETCH(bool, primeiraRespondida);
        QFETCH(QStringList, ordem);
        ModalBoxes caixas;
        frmRegrasXMotGrupo janela(nullptr, &conf);
        // As the link does: each request takes its ticket when it goes out.
        int ticketRegras = -1;
        QList<QPair<int32_t, uint16_t>> pedidos1;
        QList<QPair<int32_t, uint16_t>> pedidos2;
        connect(&janela, &frmRegrasXMotGrupo::getRegrasTD, &janela,
                [&](QObject* s) { ticketRegras = conf.novoComando(442, QVariant(), s); });
        connect(&janela, &frmRegrasXMotGrupo::carregarGrupoVeiculosRegra1, &janela, [&](QObject* s, int32_t regra) {
            pedidos1.append({regra, conf.novoComando(443, QVariantList{QVariant(uint32_t(regra))}, s)});
        });
        connect(&janela, &frmRegrasXMotGrupo::carregarGrupoVeiculosRegra2, &janela, [&](QObject* s, int32_t regra) {
            pedidos2.append({regra, conf.novoComando(444, QVariantList{QVariant(uint32_t(regra))}, s)});
        });
        const QList<QStringList> gruposA{{"101", "Grupo A1"}, {"102", "Grupo A2"}};
        const QList<QStringList> gruposAntigos{{"109", "Grupo A antigo"}};
        const QList<QStringList> gruposB{{"201", "Grupo B1"}};
        const QList<QStringList> todos{{"101", "Grupo A1"}, {"102", "Grupo A2"}, {"201", "Grupo B1"}};
        auto responder = [&](int qual, uint16_t ticket, const QList<QStringList>& grupos) {
            if (qual == 1)
                janela.carregarGrupoRegra1Ok(ticket, grupos);
            else
                janela.carregarGrupoRegra2Ok(ticket, grupos);
        };

        janela.show();
        QVERIFY(ticketRegras >= 0);
        stTempoDirecaoRegra a, b, c;
        a.id = REGRA_A;
        a.nome = QStringLiteral("Regra A");
        b.id = REGRA_B;
        b.nome = QStringLiteral("Regra B");
        c.id = REGRA_C;
        c.nome = QStringLiteral("Regra C");
        QList<stTempoDirecaoRegra> regras{a, b, c};
        janela.getRegrasTDOk(uint16_t(ticketRegras), &regras);
        QCOMPARE(pedidos1.size(), 1);
        QCOMPARE(pedidos2.size(), 1);
        QCOMPARE(pedidos1.first().first, TODOS);
        responder(1, pedidos1.first().second, todos);
        responder(2, pedidos2.first().second, todos);

        auto* esquerda = janela.findChild<QComboBox*>(QStringLiteral("cbRegras"));
        auto* direita = janela.findChild<QComboBox*>(QStringLiteral("cbRegrasTo"));
        QComboBox* escolha = lado == 1 ? esquerda : direita;
        QComboBox* outra = lado == 1 ? direita : esquerda;
        auto* lista = janela.findChild<QListWidget*>(lado == 1 ? "tbwGruposRegra1" : "tbwGruposRegra2");
        // The left list's groups go to the right rule, the right list's to the left one.
        auto* vincular =
            janela.findChild<QPushButton*>(lado == 1 ? "btnVincularAdicionando" : "btnVincularSubstituindo");
        QList<QPair<int32_t, uint16_t>>& pedidos = lado == 1 ? pedidos1 : pedidos2;
        QList<QPair<int32_t, uint16_t>>& pedidosOutra = lado == 1 ? pedidos2 : pedidos1;

        // The other side on rule C, its groups in.
        outra->setCurrentIndex(indiceDa(outra, REGRA_C));
        responder(3 - lado, pedidosOutra.last().second, {});
        escolha->setCurrentIndex(indiceDa(escolha, REGRA_A));
        const uint16_t primeiraA = pedidos.last().second;
        if (primeiraRespondida) {
            responder(lado, primeiraA, gruposA);
            QCOMPARE(textos(lista), (QStringList{"Grupo A1", "Grupo A2"}));
            QVERIFY(vincular->isEnabled());
        }
        escolha->setCurrentIndex(indiceDa(escolha, REGRA_B));
        // While B's groups are awaited, nothing of A's shows under B.
        QCOMPARE(textos(lista), QStringList());
        const uint16_t daB = pedidos.last().second;
        escolha->setCurrentIndex(indiceDa(escolha, REGRA_A));
        const uint16_t ultimaA = pedidos.last().second;
        QCOMPARE(pedidos.last().first, REGRA_A);
        QVERIFY(!vincular->isEnabled());

        bool chegouA = false;
        for (const QString& qual : ordem) {
            if (qual == QLatin1String("A"))
                responder(lado, ultimaA, gruposA);
            else if (qual == QLatin1String("B"))
                responder(lado, daB, gruposB);
            else
                responder(lado, primeiraA, gruposAntigos);
            chegouA = chegouA || qual == QLatin1String("A");
            QVERIFY2(vincular->isEnabled() == chegouA, qPrintable(qual));
            QCOMPARE(textos(lista), chegouA ? (QStringList{"Grupo A1", "Grupo A2"}) : QStringList());
        }

        QSignalSpy vinculos(&janela, &frmRegrasXMotGrupo::insertGrupoRegra);
        for (int i = 0; i < lista->count(); ++i)
            lista->item(i)->setSelected(true);
        vincular->click();
        QSet<int32_t> enviados;
        for (const QList<QVariant>& v : vinculos) {
            QCOMPARE(v.at(1).toInt(), REGRA_C);
            enviados << v.at(2).toInt();
        }
        QCOMPARE(enviados, (QSet<int32_t>{101, 102}));
        QCOMPARE(caixas.quantidade(), 0);
    }
};

QTEST_MAIN(tst_frmregrasxmotgrupo)
#include "tst_frmregrasxmotgrupo.moc"
