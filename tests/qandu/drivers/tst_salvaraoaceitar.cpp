// The driver-group and absence dialogs send their own save and close only when the service
// accepts it: refused or left without an answer they stay open with what was typed, Salvar
// usable again; a second click while the answer is awaited sends nothing.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "drivers/frmcadausencia.h"
#include "drivers/frmcadgrupoedit.h"
#include "modalboxes.h"
#include "state/cliconf.h"
#include "state/gravacoespendentes.h"
#include "tempsettings.h"

static TempSettings tempSettings;

namespace {

// A dialog under test: its Salvar, the field typed in, and what was typed.
struct Dialogo
{
    std::unique_ptr<QDialog> dialogo;
    QPushButton* salvar = nullptr;
    std::function<QString()> digitado;
};

} // namespace

class tst_salvaraoaceitar : public QObject
{
    Q_OBJECT

    cliConf conf;
    // Tickets the saves took, as the link hands them out.
    QList<uint16_t> tickets;

    Dialogo abrir(const QString& qual)
    {
        Dialogo d;
        if (qual == QLatin1String("grupo")) {
            auto* g = new frmCadGrupoEdit(nullptr, &conf, 9, QStringLiteral("Sul"), QStringLiteral("editar"));
            g->ui->ledGrupo->setText(QStringLiteral("Sul novo"));
            d.salvar = g->ui->btnSalvar;
            d.digitado = [g] { return g->ui->ledGrupo->text(); };
            d.dialogo.reset(g);
        } else {
            // Absence 9 of driver 42 changed to another type.
            auto* a = new frmCadAusencia(nullptr, &conf, 9, QStringLiteral("Férias"), 2, 42, QDate(2024, 3, 1),
                                         QDate(2024, 3, 5));
            a->getJustificativasAusenciaOk(uint16_t(conf.quantidadeComandos() - 1),
                                           {stJustificativa{8, QStringLiteral("Férias")},
                                            stJustificativa{5, QStringLiteral("Atestado médico")}});
            auto* tipo = a->findChild<QComboBox*>(QStringLiteral("cbAusencia"));
            tipo->setCurrentIndex(tipo->findText(QStringLiteral("Atestado médico")));
            d.salvar = a->findChild<QPushButton*>(QStringLiteral("btnOK"));
            d.digitado = [tipo] { return tipo->currentText(); };
            d.dialogo.reset(a);
        }
        d.dialogo->show();
        return d;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<int32_t>("int32_t");
        conf.iniciarBd();
        conf.insCliente(7, QStringLiteral("Beta"), QString(), QString());
        conf.insGrupoMotorista(9, QStringLiteral("Sul"), 7, 0);
        // As the link does: each request takes its ticket when it goes out.
        connect(&conf, &cliConf::salvarEditarGrupoMotorista, this,
                [this](QObject* s) { tickets << conf.novoComando(437, QVariant(), s); });
        connect(&conf, &cliConf::salvarEditarExcluirAusencia, this,
                [this](QObject* s) { tickets << conf.novoComando(430, QVariant(), s); });
        connect(&conf, &cliConf::getJustificativasAusencia, this,
                [this](QObject* s) { conf.novoComando(433, QVariant(), s); });
    }

    void resposta_data()
    {
        QTest::addColumn<QString>("qual");
        QTest::addColumn<int>("resultado");
        for (const char* qual : {"grupo", "ausencia"}) {
            QTest::addRow("%s recusada", qual) << QString::fromLatin1(qual) << int(gravacoesPendentes::Recusada);
            QTest::addRow("%s sem resposta", qual) << QString::fromLatin1(qual) << int(gravacoesPendentes::Perdida);
            QTest::addRow("%s aceita", qual) << QString::fromLatin1(qual) << int(gravacoesPendentes::Aceita);
        }
    }
    void resposta()
    {
        QFETCH(QString, qual);
        QFETCH(int, resultado);
        ModalBoxes caixas;
        tickets.clear();
        Dialogo d = abrir(qual);
        const QString antes = d.digitado();
        d.salvar->click();
        QCOMPARE(tickets.size(), 1);
        // Waiting: open, Salvar unavailable and saying why; a second click sends nothing.
        QVERIFY(d.dialogo->isVisible());
        QVERIFY(!d.salvar->isEnabled());
        d.salvar->click();
        QCOMPARE(tickets.size(), 1);
        if (resultado == gravacoesPendentes::Aceita)
            conf.gravacoes()->respondida(tickets.first());
        else if (resultado == gravacoesPendentes::Recusada)
            conf.gravacoes()->recusada(tickets.first());
        else
            conf.gravacoes()->perdida(tickets.first());
        if (resultado == gravacoesPendentes::Aceita) {
            QCOMPARE(d.dialogo->result(), int(QDialog::Accepted));
            QVERIFY(!d.dialogo->isVisible());
            return;
        }
        QVERIFY(d.dialogo->isVisible());
        QVERIFY(d.salvar->isEnabled());
        QCOMPARE(d.digitado(), antes);
        // Saved again.
        d.salvar->click();
        QCOMPARE(tickets.size(), 2);
    }
};

QTEST_MAIN(tst_salvaraoaceitar)
#include "tst_salvaraoaceitar.moc"
