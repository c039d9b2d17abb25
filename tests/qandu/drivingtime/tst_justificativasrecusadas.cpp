// The driving-time justification register on a cache of its own: a name save the service
// refuses or never answers opens the name dialog again with what was typed; an accepted one
// opens nothing.
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "drivingtime/frmcadjustificativatempodirecao.h"
#include "modalboxes.h"
#include "state/cliconf.h"
#include "state/gravacoespendentes.h"
#include "tempsettings.h"

static TempSettings tempSettings;

class tst_justificativasrecusadas : public QObject
{
    Q_OBJECT

    cliConf conf;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<int32_t>("int32_t");
        conf.iniciarBd();
    }

    void resposta_data()
    {
        QTest::addColumn<int>("resultado");
        QTest::addColumn<QString>("reaberto");
        QTest::newRow("recusada") << int(gravacoesPendentes::Recusada) << "Chuva forte";
        QTest::newRow("sem resposta") << int(gravacoesPendentes::Perdida) << "Chuva forte";
        QTest::newRow("aceita") << int(gravacoesPendentes::Aceita) << "";
    }
    void resposta()
    {
        QFETCH(int, resultado);
        QFETCH(QString, reaberto);
        FrmCadJustificativaTempoDirecao janela(nullptr, &conf);
        // As the link does: each request takes its ticket when it goes out.
        QList<uint16_t> tickets;
        connect(&janela, &FrmCadJustificativaTempoDirecao::atualizaJustificativas, this,
                [&](QObject* s) { tickets << conf.novoComando(426, QVariant(), s); });
        ModalBoxes caixas;
        caixas.aoAbrir([](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("ledtNome"))->setText(QStringLiteral("Chuva forte"));
            QTimer::singleShot(0, d, [d] { d->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click(); });
        });
        QMetaObject::invokeMethod(&janela, "on_btnAdicionar_clicked");
        QCOMPARE(tickets.size(), 1);
        QString visto;
        caixas.aoAbrir([&visto](QDialog* d) {
            visto = d->findChild<QLineEdit*>(QStringLiteral("ledtNome"))->text();
            d->reject();
        });
        if (resultado == gravacoesPendentes::Aceita)
            conf.gravacoes()->respondida(tickets.first());
        else if (resultado == gravacoesPendentes::Recusada)
            conf.gravacoes()->recusada(tickets.first());
        else
            conf.gravacoes()->perdida(tickets.first());
        if (reaberto.isEmpty()) {
            // Nothing opens: the handler stays queued.
            QCoreApplication::processEvents();
            QCOMPARE(caixas.pendentes(), 1);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(visto, reaberto, 10000);
        QCOMPARE(tickets.size(), 1);
    }
};

QTEST_MAIN(tst_justificativasrecusadas)
#include "tst_justificativasrecusadas.moc"
