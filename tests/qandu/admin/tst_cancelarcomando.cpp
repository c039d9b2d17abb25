// The pending-commands window: it fills and retitles itself only from the answer to the
// last list asked; a late answer for another vehicle leaves it as it is.
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include "admin/frmcancelarcomando.h"
#include "core/dadosveiculo.h"
#include "state/cliconf.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

const uint32_t A = 41;
const uint32_t B = 42;

dadosVeiculo veiculo(uint32_t veioid, const QString& placa)
{
    return dadosVeiculo(veioid, 1, placa, QString(), QString(), QString(), 0, 0, 10, 0, 7, 0, 8, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 9, 0, 0, 0, 0, 0, 11, 11, 1, 0, QString(), QString(), QString(), QString(), QString(),
                        QString(), QString(), 0, 2, 0, 0, 0, QString(), 0, 0);
}

} // namespace

class tst_cancelarcomando : public QObject
{
    Q_OBJECT

    cliConf conf;
    QObject monitor;

    // The list answer for a request: one pending command, id comoid.
    void responder(frmCancelarComando& janela, uint16_t ticket, uint64_t comoid)
    {
        janela.getComandosPendentesOk(ticket, {comoid}, {7u}, {QStringLiteral("op")}, {QStringLiteral("Bloquear")},
                                      {QStringLiteral("10/01/2024 08:00:00")}, {QString()});
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint64_t>("uint64_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        conf.iniciarBd();
        dadosVeiculo a = veiculo(A, QStringLiteral("AAA1A11"));
        dadosVeiculo b = veiculo(B, QStringLiteral("BBB2B22"));
        conf.insVeiculo(a);
        conf.insVeiculo(b);
    }

    // A asked, B asked, the answers released in either order: the window shows B, and
    // cancelling sends B's command for B.
    void respostaDoUltimoPedido_data()
    {
        QTest::addColumn<bool>("aPrimeiro");
        QTest::newRow("A, B") << true;
        QTest::newRow("B, A") << false;
    }
    void respostaDoUltimoPedido()
    {
        QFETCH(bool, aPrimeiro);
        frmCancelarComando janela(nullptr, &conf);
        QSignalSpy cancelar(&janela, &frmCancelarComando::cancelarComando);
        const uint16_t ticketA = conf.novoComando(71, QVariant(A), &monitor);
        // Another window's request between the two.
        conf.novoComando(163, QVariant(A), &monitor);
        const uint16_t ticketB = conf.novoComando(71, QVariant(B), &monitor);
        if (aPrimeiro) {
            responder(janela, ticketA, 1001);
            QVERIFY(!janela.isVisible());
            QCOMPARE(janela.tbwComandos->rowCount(), 0);
        }
        responder(janela, ticketB, 2002);
        if (!aPrimeiro)
            responder(janela, ticketA, 1001);
        QVERIFY(janela.isVisible());
        QCOMPARE(janela.windowTitle(), QStringLiteral("Cancelar Comando - BBB2B22"));
        QCOMPARE(janela.tbwComandos->rowCount(), 1);
        janela.btnCancelar->click();
        QCOMPARE(cancelar.size(), 1);
        QCOMPARE(cancelar.first().at(1).value<uint64_t>(), uint64_t(2002));
        QCOMPARE(cancelar.first().at(3).value<uint32_t>(), B);

        // A list asked again later fills it once its own answer comes.
        const uint16_t ticketA2 = conf.novoComando(71, QVariant(A), &monitor);
        responder(janela, ticketB, 2003);
        QCOMPARE(janela.windowTitle(), QStringLiteral("Cancelar Comando - BBB2B22"));
        responder(janela, ticketA2, 1004);
        QCOMPARE(janela.windowTitle(), QStringLiteral("Cancelar Comando - AAA1A11"));
        QCOMPARE(janela.tbwComandos->item(0, 1)->data(Qt::UserRole).toULongLong(), 1004ull);
    }

    // An answer whose ticket is not a list request (an unknown ticket) fills nothing.
    void ticketDeOutroPedido()
    {
        frmCancelarComando janela(nullptr, &conf);
        const uint16_t outro = conf.novoComando(163, QVariant(A), &monitor);
        responder(janela, outro, 5);
        responder(janela, uint16_t(conf.quantidadeComandos() + 10), 6);
        QVERIFY(!janela.isVisible());
        QCOMPARE(janela.windowTitle(), QStringLiteral("Cancelar Comando"));
    }
};

QTEST_MAIN(tst_cancelarcomando)
#include "tst_cancelarcomando.moc"
