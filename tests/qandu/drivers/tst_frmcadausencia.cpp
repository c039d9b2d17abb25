// The absence form on its own: deleting goes with the absence's stored type, listed or not,
// without the operator picking one; the types come from the form's own request only.
#include <QComboBox>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "state/cliconf.h"
#include "drivers/frmcadausencia.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings tempSettings;

class tst_frmcadausencia : public QObject
{
    Q_OBJECT

    cliConf conf;

    static QList<stJustificativa> tipos()
    {
        stJustificativa ferias;
        ferias.id = 7;
        ferias.descricao = QStringLiteral("Ferias Coletivas");
        stJustificativa atestado;
        atestado.id = 8;
        atestado.descricao = QString::fromUtf8("Atestado médico");
        return {ferias, atestado};
    }

    // The ticket of the form's request of the types.
    uint16_t pedidoDe(const QObject* form)
    {
        for (int t = conf.quantidadeComandos() - 1; t >= 0; --t) {
            const stComando c = conf.getComando(uint16_t(t));
            if (c.comando == 433 && c.solicitante == form)
                return uint16_t(t);
        }
        return 0xFFFF;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<int32_t>("int32_t");
        conf.iniciarBd();
        // As the link does: each request takes its ticket when it goes out.
        connect(&conf, &cliConf::getJustificativasAusencia, &conf,
                [this](QObject* s) { conf.novoComando(433, QVariant(), s); });
    }

    // Absence 9 of driver 42, 1 to 5 March 2024, deleted: the request carries its own
    // type's id when the type is listed, and 0 (no type) when its type is gone from the list.
    void excluirComTipoGravado_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("idTipo");
        QTest::newRow("tipo listado") << QString::fromUtf8("Atestado médico") << 8;
        QTest::newRow("tipo removido") << QStringLiteral("Tipo removido") << 0;
        QTest::newRow("tipo sem nome") << QString() << 0;
    }

    void excluirComTipoGravado()
    {
        QFETCH(QString, tipo);
        QFETCH(int, idTipo);
        ModalBoxes caixas;
        frmCadAusencia form(nullptr, &conf, 9, tipo, 3, 42, QDate(2024, 3, 1), QDate(2024, 3, 5));
        form.getJustificativasAusenciaOk(pedidoDe(&form), tipos());
        QSignalSpy pedido(&form, &frmCadAusencia::salvarEditarExcluirAusencia);
        form.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        QCOMPARE(caixas.quantidade() > 0 ? caixas.ultima().texto : QString(), QString());
        QCOMPARE(pedido.count(), 1);
        const QList<QVariant> a = pedido.first();
        QCOMPARE(a.at(0).value<QObject*>(), &form);
        QCOMPARE(a.at(1).toInt(), 9);
        QCOMPARE(a.at(2).toInt(), 42);
        QCOMPARE(a.at(3).toInt(), idTipo);
        QCOMPARE(a.at(4).toInt(), 3);
        QCOMPARE(a.at(5).toDate(), QDate(2024, 3, 1));
        QCOMPARE(a.at(6).toDate(), QDate(2024, 3, 5));
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // The stored type is shown and cannot be changed.
        auto* combo = form.findChild<QComboBox*>(QStringLiteral("cbAusencia"));
        QVERIFY(!combo->isEnabled());
        QCOMPARE(combo->currentText(), tipo);
    }

    // Before the type list arrived nothing is sent, whatever the mode.
    void excluirAntesDosTipos()
    {
        ModalBoxes caixas;
        frmCadAusencia form(nullptr, &conf, 9, QStringLiteral("Tipo removido"), 3, 42, QDate(2024, 3, 1),
                            QDate(2024, 3, 5));
        QSignalSpy pedido(&form, &frmCadAusencia::salvarEditarExcluirAusencia);
        form.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        QCOMPARE(pedido.count(), 0);
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Tipo de Ausência deve ser informado!"));
    }

    // Editing still asks for a listed type when the stored one is gone.
    void editarPedeTipo()
    {
        ModalBoxes caixas;
        frmCadAusencia form(nullptr, &conf, 9, QStringLiteral("Tipo removido"), 2, 42, QDate(2024, 3, 1),
                            QDate(2024, 3, 5));
        form.getJustificativasAusenciaOk(pedidoDe(&form), tipos());
        auto* combo = form.findChild<QComboBox*>(QStringLiteral("cbAusencia"));
        QVERIFY(combo->isEnabled());
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->currentIndex(), 0);
        QSignalSpy pedido(&form, &frmCadAusencia::salvarEditarExcluirAusencia);
        form.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        QCOMPARE(pedido.count(), 0);
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Tipo de Ausência deve ser informado!"));
    }

    // Every open form hears every types answer: a form opened while an earlier one's answer is
    // still on its way lists the types of its own answer once, in either order, and an edit
    // goes with the stored type picked from them.
    void tiposDoProprioPedido_data()
    {
        QTest::addColumn<bool>("propriaAntes");
        QTest::newRow("a da outra antes") << false;
        QTest::newRow("a propria antes, repetida") << true;
    }

    void tiposDoProprioPedido()
    {
        QFETCH(bool, propriaAntes);
        ModalBoxes caixas;
        const QString atestado = QString::fromUtf8("Atestado médico");
        frmCadAusencia anterior(nullptr, &conf, 9, atestado, 2, 42, QDate(2024, 3, 1), QDate(2024, 3, 5));
        const uint16_t daAnterior = pedidoDe(&anterior);
        anterior.close();
        frmCadAusencia form(nullptr, &conf, 9, atestado, 2, 42, QDate(2024, 3, 1), QDate(2024, 3, 5));
        const uint16_t propria = pedidoDe(&form);
        QVERIFY(propria != daAnterior);
        stJustificativa antigo;
        antigo.id = 5;
        antigo.descricao = QStringLiteral("Tipo antigo");
        auto responderPropria = [&] { emit conf.getJustificativasAusenciaOk(propria, tipos()); };
        auto responderAnterior = [&] {
            emit conf.getJustificativasAusenciaOk(daAnterior, QList<stJustificativa>{antigo} + tipos());
        };
        if (propriaAntes) {
            responderPropria();
            responderAnterior();
            responderPropria();
        } else {
            responderAnterior();
            responderPropria();
        }
        auto* combo = form.findChild<QComboBox*>(QStringLiteral("cbAusencia"));
        QStringList textos;
        for (int i = 0; i < combo->count(); ++i)
            textos << combo->itemText(i);
        QCOMPARE(textos, (QStringList{QStringLiteral("Selecione..."), QStringLiteral("Ferias Coletivas"), atestado}));
        QCOMPARE(combo->currentText(), atestado);
        QSignalSpy pedido(&form, &frmCadAusencia::salvarEditarExcluirAusencia);
        form.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        QCOMPARE(caixas.quantidade(), 0);
        QCOMPARE(pedido.count(), 1);
        QCOMPARE(pedido.first().at(3).toInt(), 8);
    }
};

QTEST_MAIN(tst_frmcadausencia)
#include "tst_frmcadausencia.moc"
