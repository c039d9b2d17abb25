// The registers of the map in the main window's dock, wired by the main window, against
// the test service: the Ymr register's Adicionar opens the Ymr area dialog, Ok sends 191
// and its acceptance opens the register again with a fresh list; a refused point list
// leaves the cached points in place.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "state/cliconf.h"
#include "geo/frmcadpontoreferencia.h"
#include "mainwindow/frmmain.h"
#include "map/smapa.h"
#include "modalboxes.h"
#include "onboardareas/frmcadareaymr.h"
#include "operadorlogin.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {
const QString SENHA = QStringLiteral("pw-mapa");

QStringList linhas(QDialog* d)
{
    QStringList r;
    const QListWidget* l = d->findChild<QListWidget*>();
    for (int i = 0; l && i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}
} // namespace

class tst_mapadockcadastros : public QObject
{
    Q_OBJECT

private:
    testservice::ServicoTeste servico;
    cliConf conf;
    ModalBoxes caixas;
    std::unique_ptr<frmMain> w;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        servico.setVeiculos(3);
        w = operadorlogin::abrirJanela(servico, caixas, conf, QStringLiteral("op"), SENHA);
        QVERIFY(w);
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
    }

    void cleanupTestCase() { w.reset(); }

    void areaYmrPeloMapa()
    {
        frmCadAreaYmr* registro = w->getMapa()->getCadAreaYmr();
        registro->show();
        QTRY_VERIFY_WITH_TIMEOUT(registro->isVisible() && registro->isEnabled(), 10000);
        const QStringList antes = linhas(registro);
        QVERIFY(!antes.contains(QStringLiteral("op: Doca Norte")));

        // The dialog opens with its reset values and the corners of the shown centre.
        QString titulo, nome, canto;
        caixas.aoAbrir([&](QDialog* d) {
            titulo = d->windowTitle();
            nome = d->findChild<QLineEdit*>(QStringLiteral("ledtNome"))->text();
            canto = d->findChild<QLineEdit*>(QStringLiteral("ledtLatSupEsq"))->placeholderText();
            d->findChild<QLineEdit*>(QStringLiteral("ledtNome"))->setText(QStringLiteral("Doca Norte"));
            d->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        servico.limparQuadros();
        registro->findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
        QCOMPARE(titulo, QStringLiteral("Salvar área Ymr"));
        QCOMPARE(nome, QStringLiteral("Nova area Ymr"));
        QCOMPARE(canto, QStringLiteral("0.001288"));
        registro->hide();
        QVERIFY(servico.esperarQuadro('C', 191, 10000));
        testservice::Quadro pedido;
        for (const testservice::Quadro& q : servico.quadros('C'))
            if (q.codigo == 191)
                pedido = q;
        QCOMPARE(pedido.bloco.lerU32(0), 0u);
        QCOMPARE(pedido.bloco.lerTexto(1), QStringLiteral("Doca Norte"));
        QVERIFY(pedido.bloco.lerReal(3) != 0.0 && pedido.bloco.lerReal(6) != 0.0);

        // The acceptance opens the register again, which asks for the list anew.
        QTRY_VERIFY_WITH_TIMEOUT(registro->isVisible() && registro->isEnabled()
                                     && linhas(registro).contains(QStringLiteral("op: Doca Norte")),
                                 10000);
        QVERIFY(servico.esperarQuadro('C', 190, 1000));
        registro->reject();
    }

    void pontosAposRecusa()
    {
        const int emCache = conf.getPontosReferencia(false, false).size();
        QVERIFY(emCache > 0);
        frmCadPontoReferencia* registro = w->getMapa()->getCadPontoReferencia();
        caixas.limpar();
        servico.enfileirarResposta(41, testservice::Resposta::nack(QStringLiteral("Sem pontos agora")));
        registro->show();
        QTRY_VERIFY_WITH_TIMEOUT(!caixas.caixas().isEmpty(), 10000);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Comando recusado"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Sem pontos agora"));
        QVERIFY(!registro->isEnabled());
        QCOMPARE(conf.getPontosReferencia(false, false).size(), emCache);
        registro->reject();
    }
};

QTEST_MAIN(tst_mapadockcadastros)
#include "tst_mapadockcadastros.moc"
