// Rule list on its own: buttons per row and the active rule after a refusal.
#include <QtTest>

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "state/cliconf.h"
#include "drivingtime/frmcadgrupotdparametros.h"
#include "modalboxes.h"

class tst_frmcadgrupotdparametros : public QObject
{
    Q_OBJECT

private slots:
    // A refused change of the active rule shows the last list's active rule again.
    void recusaVoltaRegraAtiva()
    {
        cliConf conf;
        ModalBoxes caixas;
        frmCadGrupoTDParametros lista(nullptr, &conf);
        QList<stTempoDirecaoRegra> regras;
        for (int i = 0; i < 4; ++i) {
            stTempoDirecaoRegra r;
            r.id = i;
            r.nome = QStringLiteral("Regra %1").arg(i);
            r.ativa = i == 2 ? 1 : 0;
            regras << r;
        }
        lista.getRegrasTempoDirecaoOk(1, &regras);
        auto* ativa = lista.findChild<QLineEdit*>(QStringLiteral("lndRegraAtiva"));
        auto* tabela = lista.findChild<QTableWidget*>(QStringLiteral("twRegras"));
        auto* editar = lista.findChild<QPushButton*>(QStringLiteral("btnEditar"));
        auto* excluir = lista.findChild<QPushButton*>(QStringLiteral("btnExcluir"));
        QCOMPARE(ativa->text(), QStringLiteral("Regra 2"));
        QCOMPARE(tabela->currentRow(), 2);
        QCOMPARE(editar->text(), QStringLiteral("Editar"));
        QVERIFY(excluir->isEnabled());

        QSignalSpy pedido(&lista, &frmCadGrupoTDParametros::alteraRegraTempoDirecaoAtiva);
        caixas.responder(QStringLiteral("&Sim"));
        tabela->setCurrentCell(1, 0);
        QMetaObject::invokeMethod(&lista, "on_twRegras_itemPressed");
        QCOMPARE(pedido.size(), 1);
        QCOMPARE(ativa->text(), QStringLiteral("Regra 1"));
        QCOMPARE(editar->text(), QStringLiteral("Consultar"));
        QVERIFY(!excluir->isEnabled());

        emit conf.closeLoadScreen(&lista);
        QCOMPARE(ativa->text(), QStringLiteral("Regra 2"));
    }
};

QTEST_MAIN(tst_frmcadgrupotdparametros)
#include "tst_frmcadgrupotdparametros.moc"
