// New macro, group, description and about dialogs.
#include "dialogs/dlgabout.h"
#include "dialogs/dlggroup.h"
#include "dialogs/dlggroupdesc.h"
#include "dialogs/dlgnovamacro.h"
#include "modalboxes.h"
#include "tempsettings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

static TempSettings tempSettings;

namespace {

template <typename T>
T* child(QWidget& w, const char* name)
{
    return w.findChild<T*>(QString::fromLatin1(name));
}

} // namespace

class tst_Dialogs : public QObject
{
    Q_OBJECT

private slots:
    void newMacroStart();
    void newMacroValidation_data();
    void newMacroValidation();
    void newMacroUpperCase();
    void newMacroAccessors();
    void newMacroAnswers_data();
    void newMacroAnswers();
    void groupDialog();
    void descriptionLimit_data();
    void descriptionLimit();
    void groupDescDialog();
    void aboutBox();
};

void tst_Dialogs::newMacroStart()
{
    dlgNovaMacro dlg;
    QCOMPARE(dlg.windowTitle(), QString::fromUtf8("Inclusão de nova macro"));
    QVERIFY(!(dlg.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(child<QRadioButton>(dlg, "rbSecurity")->isChecked());
    QCOMPARE(child<QComboBox>(dlg, "cbxType")->count(), 8);
    QCOMPARE(child<QComboBox>(dlg, "cbxType")->itemText(7), QStringLiteral("Especiais"));
    QCOMPARE(child<QLineEdit>(dlg, "edtName")->maxLength(), 40);
    QCOMPARE(child<QLineEdit>(dlg, "edtSigla")->maxLength(), 3);
    QCOMPARE(child<QLineEdit>(dlg, "edtNumber")->maxLength(), 3);
    QVERIFY(child<QLineEdit>(dlg, "edtShortcut")->validator());
}

void tst_Dialogs::newMacroValidation_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("sigla");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");   // empty: check is emitted
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("nameAfter");
    QTest::addColumn<QString>("siglaAfter");

    QTest::newRow("all empty") << "" << "" << "" << "" << 0
                               << QString::fromUtf8("O campo \"Número\" da macro deve ser preenchido!") << "edtNumber"
                               << "" << "";
    QTest::newRow("no name") << "1" << "" << "" << "AB" << 1
                             << QString::fromUtf8("O campo \"Nome\"' da macro deve ser preenchido!") << "edtName" << ""
                             << "AB";
    QTest::newRow("no sigla") << "1" << "A" << "" << "" << 1
                              << QString::fromUtf8("O campo \"Sigla\" da macro deve ser preenchido!") << "edtSigla"
                              << "A" << "";
    QTest::newRow("no type") << "1" << "A" << "" << "AB" << 0 << QString::fromUtf8("Deve ser definido o tipo da macro!")
                             << "cbxType" << "A" << "AB";
    QTest::newRow("accent in the name") << "1" << QString::fromUtf8("Café") << "" << "AB" << 2
                                        << QString::fromUtf8("O nome da macro não pode conter acentos!") << "edtName"
                                        << "CAFE" << "AB";
    QTest::newRow("accent in the sigla") << "1" << "A" << "" << QString::fromUtf8("Ç1") << 2
                                         << QString::fromUtf8("A sigla não pode conter acentos!") << "edtSigla" << "A"
                                         << "C1";
    QTest::newRow("later failure replaces the message") << "" << QString::fromUtf8("São") << "" << "X" << 1
                                                        << QString::fromUtf8("O nome da macro não pode conter acentos!")
                                                        << "edtNumber" << "SAO" << "X";
    QTest::newRow("shortcut too big") << "1" << "A" << "250" << "AB" << 1
                                      << QString::fromUtf8("\nO campo 'Atalho' deve ser maior que zero e menor que 249.")
                                      << "edtShortcut" << "A" << "AB";
    QTest::newRow("allowed characters") << "7" << "Viagem 1 (ida)/volta-2_x." << "249" << "ab" << 7 << "" << ""
                                        << "VIAGEM 1 (IDA)/VOLTA-2_X." << "AB";
}

void tst_Dialogs::newMacroValidation()
{
    QFETCH(QString, number);
    QFETCH(QString, name);
    QFETCH(QString, shortcut);
    QFETCH(QString, sigla);
    QFETCH(int, type);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QString, nameAfter);
    QFETCH(QString, siglaAfter);

    ModalBoxes boxes;
    dlgNovaMacro dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    child<QLineEdit>(dlg, "edtNumber")->setText(number);
    child<QLineEdit>(dlg, "edtName")->setText(name);
    child<QLineEdit>(dlg, "edtShortcut")->setText(shortcut);
    child<QLineEdit>(dlg, "edtSigla")->setText(sigla);
    child<QComboBox>(dlg, "cbxType")->setCurrentIndex(type);
    QSignalSpy check(&dlg, &dlgNovaMacro::check);

    child<QPushButton>(dlg, "btnInsert")->click();
    if (message.isEmpty()) {
        QCOMPARE(boxes.quantidade(), 0);
        QCOMPARE(check.count(), 1);
        QCOMPARE(check.at(0), QVariantList({ number, shortcut, siglaAfter }));
    } else {
        QCOMPARE(check.count(), 0);
        QCOMPARE(boxes.quantidade(), 1);
        QCOMPARE(boxes.ultima().titulo, QStringLiteral("Erro!"));
        QCOMPARE(boxes.ultima().texto, message);
        QVERIFY(dlg.focusWidget());
        QCOMPARE(dlg.focusWidget()->objectName(), focus);
    }
    QCOMPARE(dlg.macroName(), nameAfter);
    QCOMPARE(dlg.macroSigla(), siglaAfter);
    QVERIFY(dlg.isVisible());
}

void tst_Dialogs::newMacroUpperCase()
{
    dlgNovaMacro dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QLineEdit* sigla = child<QLineEdit>(dlg, "edtSigla");
    sigla->setFocus();
    QTest::keyClicks(sigla, QStringLiteral("ab"));
    QCOMPARE(sigla->text(), QStringLiteral("AB"));
    QLineEdit* nome = child<QLineEdit>(dlg, "edtName");
    nome->setFocus();
    QTest::keyClicks(nome, QStringLiteral("coleta"));
    QCOMPARE(nome->text(), QStringLiteral("COLETA"));
}

void tst_Dialogs::newMacroAccessors()
{
    dlgNovaMacro dlg;
    child<QLineEdit>(dlg, "edtNumber")->setText(QStringLiteral("12"));
    child<QComboBox>(dlg, "cbxType")->setCurrentIndex(4);
    QCOMPARE(dlg.macroNumber(), QStringLiteral("12"));
    QCOMPARE(dlg.macroType(), 3);
    QVERIFY(!dlg.isInformation());
    child<QRadioButton>(dlg, "rbInfo")->setChecked(true);
    QVERIFY(dlg.isInformation());
}

void tst_Dialogs::newMacroAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("number") << 0 << QString::fromUtf8("O número da macro já existe.") << "edtNumber";
    QTest::newRow("shortcut") << 1 << QString::fromUtf8("O atalho da macro já existe.") << "edtShortcut";
    QTest::newRow("sigla") << 2 << QString::fromUtf8("A sigla da macro já existe.") << "edtSigla";
}

void tst_Dialogs::newMacroAnswers()
{
    QFETCH(int, answer);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    ModalBoxes boxes;
    dlgNovaMacro dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    if (answer == 0)
        dlg.showNumberExists();
    else if (answer == 1)
        dlg.showShortcutExists();
    else
        dlg.showSiglaExists();
    QCOMPARE(boxes.ultima().titulo, QStringLiteral("Erro!"));
    QCOMPARE(boxes.ultima().texto, message);
    QCOMPARE(dlg.focusWidget()->objectName(), focus);
    QVERIFY(dlg.isVisible());

    dlg.finishCheck(true);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

void tst_Dialogs::groupDialog()
{
    dlgGroup dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Novo grupo de macros"));
    QVERIFY(dlg.groupName().isEmpty());
    QVERIFY(dlg.groupDescription().isEmpty());
    QCOMPARE(child<QLineEdit>(dlg, "qleName")->maxLength(), 40);
    QVERIFY(child<QPushButton>(dlg, "qpbOk")->isDefault());
    QVERIFY(child<QPlainTextEdit>(dlg, "qtextDescription")->tabChangesFocus());

    dlg.setGroupName(QStringLiteral("Rota"));
    dlg.setGroupDescription(QStringLiteral("Linha 1\nLinha 2"));
    QCOMPARE(dlg.groupName(), QStringLiteral("Rota"));
    QCOMPARE(dlg.groupDescription(), QStringLiteral("Linha 1\nLinha 2"));

    child<QPushButton>(dlg, "qpbOk")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    dlgGroup outro;
    child<QPushButton>(outro, "qpbCancel")->click();
    QCOMPARE(outro.result(), int(QDialog::Rejected));
}

void tst_Dialogs::descriptionLimit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    const QString texto300 = QString(150, QLatin1Char('a')) + QLatin1Char('\n') + QString(149, QLatin1Char('b'));
    QTest::newRow("300 with a line break") << texto300 << texto300.left(280);
    QTest::newRow("exactly 280") << QString(280, QLatin1Char('x')) << QString(280, QLatin1Char('x'));
    QTest::newRow("281") << QString(281, QLatin1Char('y')) << QString(280, QLatin1Char('y'));
    QTest::newRow("short") << "abc" << "abc";
}

void tst_Dialogs::descriptionLimit()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);

    dlgGroup grupo;
    child<QPlainTextEdit>(grupo, "qtextDescription")->insertPlainText(text);
    QCOMPARE(grupo.groupDescription(), kept);

    dlgGroupDesc desc(nullptr, QString());
    QSignalSpy nova(&desc, &dlgGroupDesc::newDescription);
    QLineEdit* edt = child<QLineEdit>(desc, "edtDescription");
    edt->setText(text);
    QCOMPARE(edt->text(), kept);
    child<QPushButton>(desc, "pushButton")->click();
    QCOMPARE(nova.count(), 1);
    QCOMPARE(nova.at(0).at(0).toString(), kept);
}

void tst_Dialogs::groupDescDialog()
{
    {
        dlgGroupDesc dlg(nullptr, QStringLiteral("Rota sul"));
        QCOMPARE(dlg.windowTitle(), QString::fromUtf8("Descrição"));
        QLineEdit* edt = child<QLineEdit>(dlg, "edtDescription");
        QCOMPARE(edt->text(), QStringLiteral("Rota sul"));
        QCOMPARE(edt->selectedText(), QStringLiteral("Rota sul"));
        QSignalSpy nova(&dlg, &dlgGroupDesc::newDescription);
        child<QPushButton>(dlg, "pushButton_2")->click();
        QCOMPARE(nova.count(), 0);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }
    {
        dlgGroupDesc dlg(nullptr, QStringLiteral("Rota sul"));
        QSignalSpy nova(&dlg, &dlgGroupDesc::newDescription);
        child<QLineEdit>(dlg, "edtDescription")->clear();
        child<QPushButton>(dlg, "pushButton")->click();
        QCOMPARE(nova.count(), 1);
        QCOMPARE(nova.at(0).at(0).toString(), QString());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
}

void tst_Dialogs::aboutBox()
{
    dlgAbout dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Sobre o Zqt - Tessivane"));
    QCOMPARE(child<QLabel>(dlg, "lblInfo")->text(), QString::fromUtf8("Zqt - Tessivane\nVersão: 4.2.3 "));
    QLabel* logo = child<QLabel>(dlg, "label_3");
    QVERIFY(!logo->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(dlg.width(), 439);
    QVERIFY(dlg.height() >= 120);
    // The sentence is not cut off.
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QLabel* frase = child<QLabel>(dlg, "label_2");
    QVERIFY(frase->height() >= frase->heightForWidth(frase->width()));
}

QTEST_MAIN(tst_Dialogs)
#include "tst_dialogs.moc"
