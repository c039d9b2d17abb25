// The driver-group edit dialog on a cache of its own: rename and delete carry the group's
// own customer, a delete needs no name, and the date is the opening's, seconds at 00.
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "state/cliconf.h"
#include "drivers/frmcadgrupoedit.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings tempSettings;

class tst_frmcadgrupoedit : public QObject
{
    Q_OBJECT

    cliConf conf;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<int32_t>("int32_t");
        conf.iniciarBd();
        conf.insCliente(3, QStringLiteral("Alfa"), QString(), QString());
        conf.insCliente(7, QStringLiteral("Beta"), QString(), QString());
        // A group of the second customer whose name ends in "-".
        conf.insGrupoMotorista(9, QStringLiteral("Sul -"), 7, 0);
        frmCadGrupoEdit::relogio = [] { return QDateTime(QDate(2025, 6, 7), QTime(8, 9, 47)); };
    }

    void cleanupTestCase() { frmCadGrupoEdit::relogio = [] { return QDateTime::currentDateTime(); }; }

    void excluirSemNome()
    {
        QSignalSpy grupo(&conf, &cliConf::getMotoristaGrupo);
        QSignalSpy exclusao(&conf, &cliConf::excluirGrupoMotorista);
        ModalBoxes caixas;
        caixas.responder(QStringLiteral("&Sim"));
        frmCadGrupoEdit d(nullptr, &conf, 9, QStringLiteral("Sul -"), QStringLiteral("excluir"));
        QCOMPARE(grupo.size(), 1);
        QCOMPARE(grupo.first().at(1).value<int32_t>(), 9);
        QCOMPARE(grupo.first().at(2).value<int32_t>(), 7);
        QTest::mouseClick(d.ui->btnSalvar, Qt::LeftButton);
        QCOMPARE(exclusao.size(), 1);
        QCOMPARE(exclusao.first().at(1).value<int32_t>(), 7);
        QCOMPARE(exclusao.first().at(2).value<int32_t>(), 9);
        QCOMPARE(exclusao.first().at(3).toDateTime(), QDateTime(QDate(2025, 6, 7), QTime(8, 9, 47)));
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    void renomearNoClienteDoGrupo()
    {
        QSignalSpy salvar(&conf, &cliConf::salvarEditarGrupoMotorista);
        ModalBoxes caixas;
        frmCadGrupoEdit d(nullptr, &conf, 9, QStringLiteral("Sul"), QStringLiteral("editar"));
        d.ui->ledGrupo->setText(QStringLiteral("Sul novo"));
        QTest::mouseClick(d.ui->btnSalvar, Qt::LeftButton);
        QCOMPARE(salvar.size(), 1);
        // The hidden combo's first customer is 3; the group belongs to 7.
        QCOMPARE(salvar.first().at(1).value<int32_t>(), 7);
        QCOMPARE(salvar.first().at(2).value<int32_t>(), 9);
        QCOMPARE(salvar.first().at(3).toString(), QStringLiteral("Sul novo"));
    }

    void renomearSemNome()
    {
        QSignalSpy salvar(&conf, &cliConf::salvarEditarGrupoMotorista);
        ModalBoxes caixas;
        frmCadGrupoEdit d(nullptr, &conf, 9, QString(), QStringLiteral("editar"));
        QTest::mouseClick(d.ui->btnSalvar, Qt::LeftButton);
        QCOMPARE(salvar.size(), 0);
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Nome do Grupo de Motorista deve ser informado!"));
    }
};

QTEST_MAIN(tst_frmcadgrupoedit)
#include "tst_frmcadgrupoedit.moc"
