// The test service's image sample of the command fleet (what make run offers) in the image
// report window, wired as the main window wires it.
#include <QtTest>

#include "estacao.h"
#include "janelaimagens.h"
#include "modalboxes.h"
#include "reports/frmrelatorioimagens.h"
#include "tempsettings.h"

static TempSettings configuracoes;

using testservice::Quadro;

class tst_amostraimagens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint8_t>("uint8_t");
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
    }

    // The command fleet's sample, as make run shows it: a camera vehicle's three positions in
    // the period asked; the row near a point the login lacks shows its own picture and the
    // point's name, a row whose image the service holds offers to save it, and only the third
    // asks the vehicle; its image comes once the vehicle sent it.
    void linhasDaAmostra()
    {
        testservice::OpcoesServico o;
        QString erro;
        QVERIFY2(testservice::lerOpcoes({"qandu-testservice", "--vehicles", "4", "--command-fleet", "--login", "op",
                                         "--password", "segredo1"},
                                        &o, &erro),
                 qPrintable(erro));
        testservice::ServicoTeste amostra;
        amostra.setOpcoes(o);
        QVERIFY(amostra.iniciar());
        Estacao e(amostra.porta());
        QVERIFY(e.logar(QStringLiteral("op"), QStringLiteral("segredo1")));
        QVERIFY(e.esperarFim(60000));
        QVERIFY(!e.erro);
        const uint32_t veioid = 9002;
        frmRelatorioImagens j(nullptr, &e.conf);
        ligarRelatorioImagens(&j, &e.principal, &e.cmd);
        ModalBoxes modais;
        j.setInformacoes(veioid);
        j.show();
        j.dtedtInicio->setDateTime(QDateTime(QDate(2026, 3, 9), QTime(12, 0)));
        j.dtedtFim->setDateTime(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
        j.spbQtde->setValue(10);
        modais.responder(QStringLiteral("&Sim"));
        j.btnBuscar->click();
        QTRY_COMPARE(j.tblwArquivos->rowCount(), 3);
        QCOMPARE(j.tblwArquivos->item(0, 0)->text(), QStringLiteral("09/03/2026 18:00:00"));
        QCOMPARE(j.tblwArquivos->item(2, 0)->text(), QStringLiteral("10/03/2026 06:00:00"));
        QCOMPARE(j.tblwArquivos->item(1, 2)->text(), QStringLiteral("Porta do baú; "));
        QVERIFY(!e.conf.nomesPontosReferencia.contains(990001));

        auto corDaImagem = [](quint32 id) {
            return QRgb(0xFF000000u | (id * 2654435761u & 0xFFFFFFu));
        };
        QTRY_COMPARE(j.lblImagem->pixmap(Qt::ReturnByValue).toImage().pixel(0, 0), corDaImagem(veioid * 10));
        amostra.limparQuadros();
        j.tblwArquivos->setCurrentCell(1, 0);
        QVERIFY(amostra.esperarQuadro('C', 112, 5000));
        QTRY_VERIFY(j.tedtInformacao->toPlainText().contains(QStringLiteral("1.90 km E de Posto Serra Azul")));
        QTRY_COMPARE(j.lblImagem->pixmap(Qt::ReturnByValue).toImage().pixel(0, 0), corDaImagem(veioid * 10 + 1));
        QCOMPARE(j.btnSalvarRecuperar->text(), QStringLiteral("&Salvar"));

        j.tblwArquivos->setCurrentCell(2, 0);
        QCOMPARE(j.btnSalvarRecuperar->text(), QStringLiteral("Requisitar Imagem"));
        modais.responder(QStringLiteral("&Sim"));
        j.btnSalvarRecuperar->click();
        Quadro q;
        QVERIFY(amostra.esperarQuadro('C', 145, 5000, &q));
        QCOMPARE(q.bloco.lerU32(1), veioid * 10 + 2);
        QTRY_COMPARE(j.lblImagem->pixmap(Qt::ReturnByValue).toImage().pixel(0, 0), corDaImagem(veioid * 10 + 2));
        QCOMPARE(amostra.quadros('C', 145).size(), 1);
    }
};

QTEST_MAIN(tst_amostraimagens)
#include "tst_amostraimagens.moc"
