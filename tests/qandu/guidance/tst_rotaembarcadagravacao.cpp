// The save of a new embedded route as the service answers it: the success question only once
// the service accepted it; refused or left without an answer, the inclusion stays open with
// the typed name, tolerance and reaction, to save again.
#include <QtTest>

#include "../e2e/rotasembarcadas_ligacao.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

const QString SUCESSO = QStringLiteral("Inclusão efetuada com sucesso! Deseja cadastrar o trajeto?");

QStringList textos(const ModalBoxes& m)
{
    QStringList r;
    for (const ModalBoxes::Caixa& c : m.caixas())
        r << c.texto;
    return r;
}

} // namespace

class tst_rotaembarcadagravacao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        frmCadRotaEmbarcadaMapa::setFabricaVisor([](QWidget* pai) { return new VisorFalso(pai); });
    }
    void cleanupTestCase() { frmCadRotaEmbarcadaMapa::setFabricaVisor(nullptr); }

    void resposta_data()
    {
        QTest::addColumn<QString>("como");
        QTest::newRow("aceita") << "aceita";
        QTest::newRow("recusada") << "recusada";
        QTest::newRow("conexão caiu") << "caiu";
    }
    void resposta()
    {
        QFETCH(QString, como);
        SessaoRotas s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        const int antes = s.tabela()->rowCount();
        ModalBoxes m;
        m.responder(QStringLiteral("&Sim"));
        m.responder(QStringLiteral("&Não"));
        if (como == QLatin1String("recusada"))
            s.servico.enfileirarResposta(462, testservice::Resposta::nack(QStringLiteral("Rota inválida")));
        s.servico.reter(462);
        s.digitar("Norte", "0200", true, false, true, true);
        s.botao("btnSalvar")->click();
        // Nothing said while the service has not answered.
        QCOMPARE(textos(m), QStringList{QStringLiteral("Confirma os dados?")});
        QTRY_COMPARE_WITH_TIMEOUT(s.servico.retidas(462), 1, 10000);
        QVERIFY(!s.botao("btnSalvar")->isEnabled());
        if (como == QLatin1String("caiu")) {
            QVERIFY(s.servico.fecharPrincipal());
            s.servico.liberar(462);
        } else {
            QCOMPARE(s.servico.liberar(462), 1);
        }
        if (como == QLatin1String("aceita")) {
            QTRY_COMPARE_WITH_TIMEOUT(m.quantidade(), 2, 10000);
            QCOMPARE(m.caixas().at(1).texto, SUCESSO);
            QVERIFY(s.listadas(antes + 1));
            return;
        }
        // The inclusion again, as typed.
        QTRY_VERIFY_WITH_TIMEOUT(s.botao("btnSalvar")->isEnabled(), 10000);
        QCOMPARE(s.w<QLineEdit>("edtCadNome")->text(), QStringLiteral("Norte"));
        QCOMPARE(s.w<QLineEdit>("lineEditTolerancia")->text(), QStringLiteral("0200"));
        QVERIFY(s.w<QLineEdit>("edtCadNome")->isEnabled());
        QVERIFY(s.w<QCheckBox>("checkBoxBloqueio")->isChecked());
        QVERIFY(!s.w<QCheckBox>("checkBoxSirene")->isChecked());
        QVERIFY(s.w<QCheckBox>("checkBoxBuzzer")->isChecked());
        QVERIFY2(!textos(m).contains(SUCESSO), qPrintable(textos(m).join(QLatin1Char('|'))));
        // A refused route is not listed; a lost answer may have left it stored.
        if (como == QLatin1String("recusada"))
            QVERIFY(s.listadas(antes));
    }
};

QTEST_MAIN(tst_rotaembarcadagravacao)
#include "tst_rotaembarcadagravacao.moc"
