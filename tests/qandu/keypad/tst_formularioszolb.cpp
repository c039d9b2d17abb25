// The Zolb form built from a stored macro text and the message it composes, and the
// embarked Kx71 layout window's status line and choice.
#include <QtTest>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimeEdit>

#include "state/cliconf.h"
#include "keypad/frmenviarformulariozolb.h"
#include "keypad/frmlayoutembarcado.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {
const QString CARGA = QStringLiteral("020301:Carga:Placa: |Data: * Hora: |[0007C0710106D0810123H051]");

template <typename T>
QList<T*> diretos(QWidget* w)
{
    return w->findChildren<T*>(QString(), Qt::FindDirectChildrenOnly);
}
} // namespace

class tst_formularioszolb : public QObject
{
    Q_OBJECT

private slots:
    void mensagem_data()
    {
        QTest::addColumn<QString>("macro");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("brancos");   // -1: the driver's box; else the index of one blank box, or none
        QTest::addColumn<QString>("esperada");
        QTest::newRow("preenchido") << CARGA << "Carga" << -2 << "020301:Carga:ABC1234|05/03/24|14:30|";
        QTest::newRow("data em branco") << CARGA << "Carga" << 1 << "020301:Carga:ABC1234||14:30|";
        QTest::newRow("motorista") << CARGA << "Carga" << -1 << "020301:Carga:|||";
        QTest::newRow("sem campos") << "010301:Pernoite:Pernoite|[0000C000]" << "Pernoite" << -2
                                    << "010301:Pernoite:|";
        QTest::newRow("sem registros") << "010301:Aviso:Linha um|Linha dois|[]" << "Aviso" << -2
                                       << "010301:Aviso:";
    }
    void mensagem()
    {
        QFETCH(QString, macro);
        QFETCH(QString, nome);
        QFETCH(int, brancos);
        QFETCH(QString, esperada);
        frmEnviarFormularioZolb f(QStringLiteral("ABC1234"), nome, macro, nullptr);
        QCOMPARE(f.windowTitle(), QStringLiteral("ABC1234 - ") + nome);
        for (QLineEdit* e : diretos<QLineEdit>(&f))
            QTest::keyClicks(e, QStringLiteral("ABC1234"));
        for (QDateEdit* d : diretos<QDateEdit>(&f))
            d->setDate(QDate(2024, 3, 5));
        for (QTimeEdit* t : diretos<QTimeEdit>(&f))
            t->setTime(QTime(14, 30));
        QList<QCheckBox*> caixas = diretos<QCheckBox>(&f);
        QCheckBox* motorista = nullptr;
        for (QCheckBox* c : caixas)
            if (!c->text().isEmpty())
                motorista = c;
        QVERIFY(motorista);
        caixas.removeOne(motorista);
        if (brancos == -1) {
            motorista->setChecked(true);
            for (QCheckBox* c : caixas)
                QVERIFY(c->isChecked());
            for (QLineEdit* e : diretos<QLineEdit>(&f))
                QVERIFY(!e->isEnabled());
        } else if (brancos >= 0) {
            caixas.at(brancos)->setChecked(true);
        }
        f.getBotaoEnviar()->click();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(f.mensagem, esperada);
    }

    // Carga: row 1 the plate label and a text box of at most 7, row 2 date and time.
    void formaCarga()
    {
        frmEnviarFormularioZolb f(QStringLiteral("ABC1234"), QStringLiteral("Carga"), CARGA, nullptr);
        QStringList rotulos;
        for (QLabel* l : diretos<QLabel>(&f))
            rotulos << l->text();
        QCOMPARE(rotulos, (QStringList{"Placa: ", "Data: ", " Hora: ", ""}));
        QCOMPARE(diretos<QLineEdit>(&f).size(), 1);
        QCOMPARE(diretos<QLineEdit>(&f).first()->maxLength(), 7);
        QCOMPARE(diretos<QDateEdit>(&f).size(), 1);
        QCOMPARE(diretos<QTimeEdit>(&f).size(), 1);
    }

    // "|" separates the values of the message: no input takes it.
    void semSeparador()
    {
        frmEnviarFormularioZolb f(QStringLiteral("ABC1234"), QStringLiteral("Carga"), CARGA, nullptr);
        QLineEdit* placa = diretos<QLineEdit>(&f).first();
        QTest::keyClicks(placa, QStringLiteral("AB|C"));
        QCOMPARE(placa->text(), QStringLiteral("ABC"));
        f.getBotaoEnviar()->click();
        QCOMPARE(f.mensagem, QStringLiteral("020301:Carga:ABC|01/01/00|00:00|"));
    }

    void statusEmbarque_data()
    {
        QTest::addColumn<char>("status");
        QTest::addColumn<QString>("texto");
        QTest::newRow("P") << 'P' << "Pendente desde 2024-03-10";
        QTest::newRow("E") << 'E' << "<font color='green'>Executado em 2024-03-10</font>";
        QTest::newRow("C") << 'C'
                           << QString::fromUtf8("<font color='red'>Falha no embarque/desembarque. Por favor, realize a "
                                                "operação novamente.</font>");
        QTest::newRow("p") << 'p' << QString::fromUtf8("Não há dados disponíveis sobre o status do último embarque");
        QTest::newRow("N") << 'N' << QString::fromUtf8("Não há dados disponíveis sobre o status do último embarque");
    }
    void statusEmbarque()
    {
        QFETCH(char, status);
        QFETCH(QString, texto);
        cliConf conf;
        frmLayoutEmbarcado janela(nullptr, &conf);
        janela.setStatusEmbarque(status, QStringLiteral("2024-03-10"));
        QCOMPARE(janela.getRotuloStatus()->text(), texto);
    }

    // No row: the box, the window stays; a row: its id (0 when not a number), accepted.
    void escolha()
    {
        cliConf conf;
        frmLayoutEmbarcado janela(nullptr, &conf);
        janela.adicionarMacro(QStringLiteral("Viagem"));
        janela.adicionarMacro(QStringLiteral("Parada"));
        janela.setMacros({QStringLiteral("41"), QStringLiteral("x")});
        ModalBoxes caixas;
        janela.getBotaoAbrir()->click();
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().titulo, QString::fromUtf8("Item não selecionado"));
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("é necessário selecionar um item da lista!"));
        QCOMPARE(janela.result(), int(QDialog::Rejected));
        QCOMPARE(janela.getOidMacro(), 0);
        janela.getListaMacros()->setCurrentRow(0);
        janela.getBotaoAbrir()->click();
        QCOMPARE(janela.result(), int(QDialog::Accepted));
        QCOMPARE(janela.getOidMacro(), 41);
        janela.getListaMacros()->setCurrentRow(1);
        janela.getBotaoAbrir()->click();
        QCOMPARE(janela.getOidMacro(), 0);
    }
};

QTEST_MAIN(tst_formularioszolb)
#include "tst_formularioszolb.moc"
