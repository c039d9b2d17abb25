// Macro configuration dialog: identification checks, the option pages, violations with times and
// anchor radius, function keys and the anchor sequence check, driven through the dialog's widgets.
#include "core/anchorlimits.h"
#include "formgrid/tablededitor.h"
#include "macrodialog/dlgconfigmacro.h"
#include "model/group.h"
#include "model/macro.h"
#include "modalboxes.h"
#include "tempsettings.h"

#include <QComboBox>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

static TempSettings tempSettings;

namespace {

const QString anchorWarning = QStringLiteral(
    "Não é possível criar macros seguidas com a análise de Âncoras, por favor consulte o manual e revise o "
    "sequenciamento das macros.");

// Rows of the violation list used below (row = id - 1). The fixture's zqt.ini names 12 as the
// anchor violation, with radius limits 10 to 500 and default 50, and lists 12 and 14 under "ancora".
const int rowTimed = 2;      // id 3, timed
const int rowUntimed = 3;    // id 4
const int rowTimed2 = 4;     // id 5, timed
const int rowBitrem = 5;     // id 6
const int rowReserved = 7;   // id 8
const int rowAnchor = 11;    // id 12, timed
const int rowAnchor14 = 13;  // id 14
const int rowFixed23 = 22;   // id 23

QStringList violations()
{
    QStringList v;
    for (int i = 1; i <= 25; ++i)
        v << QStringLiteral("Violação %1").arg(i);
    v[rowTimed] = QStringLiteral("Excesso de velocidade");
    v[rowBitrem] = QStringLiteral("Desengate Bitrem");
    v[rowReserved] = QStringLiteral("(RESERVADO)");
    v[rowAnchor] = QStringLiteral("Violação de Âncora");
    return v;
}

QStringList timers()
{
    QStringList t;
    for (int i = 0; i < 25; ++i)
        t << ((i == rowTimed || i == rowTimed2 || i == rowAnchor) ? QStringLiteral("1") : QStringLiteral("0"));
    return t;
}

QByteArray grid(const QMap<int, QByteArray>& lines)
{
    QByteArray g(800, ' ');
    for (auto it = lines.begin(); it != lines.end(); ++it)
        g.replace(it.key() * 40, it.value().size(), it.value());
    return g;
}

QByteArray snapshot(const Macro* m)
{
    QJsonObject o;
    m->toJson(o);
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + m->getForm() + m->getConfirmation();
}

Macro* newMacro(const QString& id, const QString& sigla, const QList<quint8>& violations = {})
{
    auto* m = new Macro(id, QStringLiteral("MACRO ") + sigla, QStringLiteral("0"), sigla, 0, false);
    m->setViolationIds(violations);
    m->setViolationReactions(QVector<quint8>(violations.size(), 0).toList());
    m->setViolationTimes(QVector<quint16>(violations.size(), 0).toList());
    m->setAnchorRadius(50);
    return m;
}

} // namespace

class tst_MacroDialog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir work;
    QStringList optViolations = violations();
    QStringList optTimers = timers();
    QStringList optAnchor { QStringLiteral("12"), QStringLiteral("14") };
    QStringList optReactions { QStringLiteral("Alerta sonoro"), QStringLiteral("Bloqueio"),
                               QStringLiteral("Alarm central"), QStringLiteral("Sirene") };
    QStringList optAutomations { QStringLiteral("Luz"), QStringLiteral("Buzina"), QStringLiteral("Trava"),
                                 QStringLiteral("Pisca"), QStringLiteral("(Reservado)"), QStringLiteral("Sirene") };
    QStringList optValidations;
    QStringList optSensors { QStringLiteral("Porta"), QStringLiteral("Baú"), QStringLiteral("Engate") };
    QStringList optActuators { QStringLiteral("Bloqueio"), QStringLiteral("Sirene") };

    // Group A (1), B (2, anchor analysis), C (3) and the macro being configured, M (10).
    std::unique_ptr<Group> group;
    Macro* a = nullptr;
    Macro* b = nullptr;
    Macro* c = nullptr;
    Macro* m = nullptr;
    std::unique_ptr<dlgConfigMacro> dlg;
    std::unique_ptr<ModalBoxes> boxes;

    dlgConfigMacro* open(bool secureMode = false, bool validationEnabled = true)
    {
        dlg.reset(new dlgConfigMacro(group.get(), m, &optViolations, &optTimers, &optAnchor, &optReactions,
                                     &optAutomations, &optValidations, &optSensors, &optActuators,
                                     validationEnabled, nullptr, secureMode));
        dlg->show();
        return dlg.get();
    }
    template <typename T = QLineEdit>
    T* w(const char* name) const
    {
        T* found = dlg->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }
    QTreeWidget* tree(const char* name) const { return w<QTreeWidget>(name); }
    QTreeWidgetItem* violation(int row) const { return tree("treeViolation")->topLevelItem(row); }
    QLineEdit* field(int row, int column) const
    {
        return qobject_cast<QLineEdit*>(tree("treeViolation")->itemWidget(violation(row), column));
    }
    void ok() { w<QPushButton>("btnInsert")->click(); }
    void space(QTreeWidget* t, QTreeWidgetItem* item)
    {
        t->setCurrentItem(item);
        QTest::keyClick(t, Qt::Key_Space);
    }
    bool accepted() const { return dlg->result() == QDialog::Accepted && !dlg->isVisible(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noWiringWarnings();
    void pagesAndFieldKinds_data();
    void pagesAndFieldKinds();
    void cursorPosition();
    void fillEveryPageAndAccept();
    void execWritesOnlyOnOk();
    void cancelLeavesMacroUnchanged_data();
    void cancelLeavesMacroUnchanged();

    void refusedFields_data();
    void refusedFields();
    void acceptedFields_data();
    void acceptedFields();
    void accentedNamePassesOnSecondOk();
    void repeatedNumberAndSiglaRefused();
    void tagAndSiglaInOneBox();

    void validationPage_data();
    void validationPage();
    void validationUncheckUnlocks();
    void automationPageWithReservedRow();
    void securePageRemovedKeepsStates();
    void securePageStoresStates();
    void informationMacroStillWritten();

    void violationLoad();
    void timeField_data();
    void timeField();
    void countLimitUndoesOnlyThatCheck();
    void countLimitByMouse();
    void loadedViolationsCutToLimit();
    void anchorRowFollowsConfiguredId();
    void radiusWrittenOnlyWithAnchorRow_data();
    void radiusWrittenOnlyWithAnchorRow();
    void anchorShortcutQuestion_data();
    void anchorShortcutQuestion();
    void bitremReactionsLocked();
    void spaceToggles();
    void returnMovesToTimeField();

    void functionKeysTyping();
    void unknownSiglaRefused_data();
    void unknownSiglaRefused();
    void functionKeysWritten();
    void functionKeysSameKeyTwice();
    void functionKeyNamingThisMacroRenamed();
    void anchorSequence_data();
    void anchorSequence();
};

void tst_MacroDialog::initTestCase()
{
    QVERIFY(work.isValid());
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/fixtures/zqt.ini"), work.filePath(QStringLiteral("zqt.ini"))));
    QVERIFY(QDir::setCurrent(work.path()));
    const AnchorLimits& limits = AnchorLimits::instance();
    QCOMPARE(limits.anchorViolationId(), rowAnchor + 1);
    QCOMPARE(limits.minRadius(), 10);
    QCOMPARE(limits.maxRadius(), 500);
    for (int i = 1; i <= 17; ++i)
        optValidations << QStringLiteral("Validação %1").arg(i);
}

void tst_MacroDialog::init()
{
    group.reset(new Group(QStringLiteral("G"), QString()));
    a = newMacro(QStringLiteral("1"), QStringLiteral("A"));
    b = newMacro(QStringLiteral("2"), QStringLiteral("B"), { 12 });
    c = newMacro(QStringLiteral("3"), QStringLiteral("C"));
    m = newMacro(QStringLiteral("10"), QStringLiteral("M"));
    m->setShortcut(QStringLiteral("5"));
    for (Macro* x : { a, b, c, m })
        group->addMacro(x);
    boxes.reset(new ModalBoxes);
}

void tst_MacroDialog::cleanup()
{
    dlg.reset();
    boxes.reset();
    group.reset();
}

void tst_MacroDialog::noWiringWarnings()
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && text.contains(QLatin1String("connect")))
            warnings << text;
    });
    open(true);
    open(false, false);
    qInstallMessageHandler(previous);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Configurar Macro"));
    QVERIFY(!(dlg->windowFlags() & Qt::WindowContextHelpButtonHint));
}

void tst_MacroDialog::pagesAndFieldKinds_data()
{
    QTest::addColumn<bool>("validationEnabled");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QStringList>("kinds");
    const QStringList tail { "Vio&lação", "Flu&xo Operacional ", "T&exto de Confirmação" };
    QTest::newRow("with validation") << true << (QStringList { "&Formulário", "&Validação", "A&utomação" } + tail)
                                     << QStringList { "Checagem", "Data", "Data/Hora", "Decimal", "Hora", "Login",
                                                      "Numérico", "Seleção", "Senha", "Texto" };
    QTest::newRow("without validation") << false << (QStringList { "&Formulário", "A&utomação" } + tail)
                                        << QStringList { "Checagem", "Data", "Data/Hora", "Decimal", "Hora",
                                                         "Numérico", "Seleção", "Texto" };
}

void tst_MacroDialog::pagesAndFieldKinds()
{
    QFETCH(bool, validationEnabled);
    QFETCH(QStringList, pages);
    QFETCH(QStringList, kinds);
    open(false, validationEnabled);
    auto* tabs = w<QTabWidget>("tabWidget");
    QStringList shown;
    for (int i = 0; i < tabs->count(); ++i)
        shown << tabs->tabText(i);
    QCOMPARE(shown, pages);
    QCOMPARE(tabs->currentIndex(), 0);
    QStringList menu;
    for (QAction* a : w<TabledEditor>("tedForm")->fieldMenu()->actions()) {
        if (!a->isSeparator())
            menu << a->text();
    }
    QCOMPARE(menu.mid(0, kinds.size()), kinds);
    QVERIFY(w<TabledEditor>("tedConfText")->fieldMenu()->actions().isEmpty());
}

void tst_MacroDialog::cursorPosition()
{
    open();
    w<TabledEditor>("tedForm")->setCurrentCell(2, 4);
    QCOMPARE(w<QLabel>("lblFormInfo")->text(), QStringLiteral("L: 3, C: 5"));
    w<TabledEditor>("tedConfText")->setCurrentCell(19, 39);
    QCOMPARE(w<QLabel>("lblTextInfo")->text(), QStringLiteral("L: 20, C: 40"));
}

// Every page filled through the widgets; after OK the macro holds every value.
void tst_MacroDialog::fillEveryPageAndAccept()
{
    m->setForm(grid({ { 0, "NOME [cccccccc]" }, { 2, "[LLLLL]" } }));
    m->setConfirmation(grid({ { 1, "CONFIRMA?" } }));
    open(true);

    w("edtNumber")->setText(QStringLiteral("11"));
    w("edtSigla")->clear();
    QTest::keyClicks(w("edtSigla"), "en");
    QCOMPARE(w("edtSigla")->text(), QStringLiteral("EN"));
    w("edtName")->clear();
    QTest::keyClicks(w("edtName"), "entrega");
    QCOMPARE(w("edtName")->text(), QStringLiteral("ENTREGA"));
    w<QComboBox>("cbxType")->setCurrentIndex(3);

    tree("treeValidation")->topLevelItem(1)->setCheckState(0, Qt::Checked);
    tree("treeAutomation")->topLevelItem(0)->setCheckState(0, Qt::Checked);
    tree("treeAutomation")->topLevelItem(2)->setCheckState(0, Qt::Checked);
    QTreeWidget* sensors = tree("treeSecureModeSensors");
    QTreeWidget* actuators = tree("treeSecureModeActuators");
    QCOMPARE(sensors->topLevelItemCount(), 3);
    const QList<int> sensorStates { 1, 2, 0 };
    for (int i = 0; i < 3; ++i)
        qobject_cast<QComboBox*>(sensors->itemWidget(sensors->topLevelItem(i), 1))->setCurrentIndex(sensorStates[i]);
    qobject_cast<QComboBox*>(actuators->itemWidget(actuators->topLevelItem(0), 1))->setCurrentIndex(2);
    qobject_cast<QComboBox*>(actuators->itemWidget(actuators->topLevelItem(1), 1))->setCurrentIndex(1);

    QTreeWidget* tv = tree("treeViolation");
    space(tv, violation(rowTimed));
    field(rowTimed, 1)->setText(QStringLiteral("1:15"));
    violation(rowTimed)->child(0)->setCheckState(0, Qt::Checked);
    violation(rowTimed)->child(2)->setCheckState(0, Qt::Checked);
    space(tv, violation(rowAnchor));
    field(rowAnchor, 1)->setText(QStringLiteral("0:30"));
    field(rowAnchor, 2)->setText(QStringLiteral("120"));
    violation(rowAnchor)->child(3)->setCheckState(0, Qt::Checked);
    space(tv, violation(rowBitrem));
    violation(rowBitrem)->child(1)->setCheckState(0, Qt::Checked);

    QTest::keyClicks(w("edtF0"), "a");
    QTest::keyClicks(w("edtF3"), "c");
    ok();

    QCOMPARE(boxes->quantidade(), 1);  // the shortcut question of the anchor violation, answered "Não"
    QVERIFY(!accepted());
    boxes->responder(QMessageBox::Yes);
    ok();
    QVERIFY2(accepted(), qPrintable(boxes->ultima().texto));

    QCOMPARE(m->getId(), QStringLiteral("11"));
    QCOMPARE(m->getName(), QStringLiteral("ENTREGA"));
    QCOMPARE(m->getSigla(), QStringLiteral("EN"));
    QCOMPARE(m->getShortcut(), QString());
    QCOMPARE(m->getType(), 3);
    QVERIFY(m->isSecurity());
    QCOMPARE(m->getForm(), grid({ { 0, "NOME [cccccccc]" }, { 2, "[LLLLL]" } }));
    QCOMPARE(m->getConfirmation(), grid({ { 1, "CONFIRMA?" } }));
    QCOMPARE(int(m->getValidations()), 2 | 16);
    QCOMPARE(m->getAutomations(), (QList<quint8> { 1, 3 }));
    QCOMPARE(m->getSecureSensors(), (QList<quint8> { 1, 2, 0 }));
    QCOMPARE(m->getSecureActuators(), (QList<quint8> { 2, 1 }));
    QCOMPARE(m->getViolationIds(), (QList<quint8> { 3, 6, 12 }));
    QCOMPARE(m->getViolationTimes(), (QList<quint16> { 75, 0, 30 }));
    QCOMPARE(m->getViolationReactions(), (QList<quint8> { 5, 2, 8 }));
    QCOMPARE(int(m->getAnchorRadius()), 120);
    QCOMPARE(m->getFlowSiglas(), (QStringList { "A", "C" }));
    QCOMPARE(m->getFlowNumbers(), (QList<quint16> { 1, 3 }));
    QCOMPARE(m->getFlowPositions(), (QList<quint16> { 0, 3 }));
    QCOMPARE(dlg->getNumber(), QStringLiteral("11"));
    QCOMPARE(dlg->getName(), QStringLiteral("ENTREGA"));
    QCOMPARE(dlg->getSigla(), QStringLiteral("EN"));
    QCOMPARE(dlg->getType(), 3);

    // The stored form carries no zero bytes into the file.
    QJsonObject o;
    m->toJson(o);
    QVERIFY(!o.value(QStringLiteral("formulario")).toString().contains(QChar(0)));
    QCOMPARE(o.value(QStringLiteral("formulario")).toString(), QString::fromLatin1(grid({ { 0, "NOME [cccccccc]" }, { 2, "[LLLLL]" } })).trimmed());
}

// The caller's way: exec returns Accepted after OK, and only then is the macro written.
void tst_MacroDialog::execWritesOnlyOnOk()
{
    boxes.reset();   // it would reject the dialog itself
    dlgConfigMacro d(group.get(), m, &optViolations, &optTimers, &optAnchor, &optReactions, &optAutomations,
                     &optValidations, &optSensors, &optActuators, true, nullptr);
    QTimer::singleShot(0, &d, [&d]() {
        d.findChild<QLineEdit*>(QStringLiteral("edtName"))->setText(QStringLiteral("Parada"));
        d.findChild<QLineEdit*>(QStringLiteral("edtF1"))->setText(QStringLiteral("B"));
        d.findChild<QPushButton*>(QStringLiteral("btnInsert"))->click();
    });
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    QCOMPARE(m->getName(), QStringLiteral("PARADA"));
    QCOMPARE(m->getFlowSiglas(), QStringList { "B" });
    QCOMPARE(m->getFlowNumbers(), QList<quint16> { 2 });
    QCOMPARE(d.getName(), QStringLiteral("PARADA"));
}

void tst_MacroDialog::cancelLeavesMacroUnchanged_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("Cancelar") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("close button") << 2;
    QTest::newRow("refused OK, then Cancelar") << 3;
}

void tst_MacroDialog::cancelLeavesMacroUnchanged()
{
    QFETCH(int, how);
    m->setViolationIds({ 3 });
    m->setViolationReactions({ 1 });
    m->setViolationTimes({ 20 });
    m->setSecureSensors({ 1 });
    m->setFlowSiglas({ "A" });
    m->setFlowNumbers({ 1 });
    m->setFlowPositions({ 4 });
    m->setValidations(4);
    m->setAutomations({ 2 });
    m->setForm(grid({ { 0, "[cc]" } }));
    const QByteArray before = snapshot(m);

    open(true);
    w("edtNumber")->setText(QStringLiteral("77"));
    w("edtName")->setText(QStringLiteral("OUTRO"));
    w("edtSigla")->setText(QStringLiteral("ZZ"));
    w("edtShortcut")->setText(QStringLiteral("9"));
    w<QComboBox>("cbxType")->setCurrentIndex(5);
    w<QRadioButton>("rbInfo")->click();
    w<QTableWidget>("tedForm")->item(3, 3)->setText(QStringLiteral("X"));
    w<QTableWidget>("tedConfText")->item(0, 0)->setText(QStringLiteral("Y"));
    tree("treeValidation")->topLevelItem(0)->setCheckState(0, Qt::Checked);
    tree("treeAutomation")->topLevelItem(3)->setCheckState(0, Qt::Checked);
    QTreeWidget* sensors = tree("treeSecureModeSensors");
    qobject_cast<QComboBox*>(sensors->itemWidget(sensors->topLevelItem(0), 1))->setCurrentIndex(2);
    violation(rowTimed)->setCheckState(0, Qt::Unchecked);
    violation(rowAnchor)->setCheckState(0, Qt::Checked);
    field(rowAnchor, 2)->setText(QStringLiteral("300"));
    w("edtF4")->clear();
    w("edtF9")->setText(QStringLiteral("C"));

    switch (how) {
    case 0:
        w<QPushButton>("btnCancelar")->click();
        break;
    case 1:
        QTest::keyClick(dlg.get(), Qt::Key_Escape);
        break;
    case 2:
        dlg->close();
        break;
    case 3:
        w("edtSigla")->setText(QStringLiteral("A"));   // taken: refused
        boxes->responder(QMessageBox::Yes);            // the shortcut question
        ok();
        QVERIFY(dlg->isVisible());
        w<QPushButton>("btnCancelar")->click();
        break;
    }
    QCOMPARE(dlg->result(), int(QDialog::Rejected));
    QVERIFY(!dlg->isVisible());
    QCOMPARE(snapshot(m), before);
    QCOMPARE(m->getSecureSensors(), QList<quint8> { 1 });
}

void tst_MacroDialog::refusedFields_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sigla");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("radius");   // empty: anchor violation not chosen
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("nameAfter");
    QTest::addColumn<QString>("siglaAfter");

    const QString none;
    QTest::newRow("number empty") << "" << "NOME" << "M" << "5" << none
                                  << "O campo 'Numero' deve ser maior que zero." << "edtNumber" << "NOME" << "M";
    QTest::newRow("number zero") << "0" << "NOME" << "M" << "5" << none
                                 << "O campo 'Numero' deve ser maior que zero." << "edtNumber" << "NOME" << "M";
    QTest::newRow("number of another macro") << "1" << "NOME" << "M" << "5" << none
                                             << "O número da macro já existe." << "edtNumber" << "NOME" << "M";
    QTest::newRow("same number with leading zeros") << "002" << "NOME" << "M" << "5" << none
                                                    << "O número da macro já existe." << "edtNumber" << "NOME" << "M";
    QTest::newRow("sigla empty") << "10" << "NOME" << "" << "5" << none
                                 << "\nO campo 'Sigla' deve ser preenchido." << "edtSigla" << "NOME" << "";
    QTest::newRow("sigla of another macro") << "10" << "NOME" << "A" << "5" << none
                                            << "\nA sigla da macro já existe." << "edtSigla" << "NOME" << "A";
    QTest::newRow("shortcut 250") << "10" << "NOME" << "M" << "250" << none
                                  << "\nO campo 'Atalho' deve ser maior que zero e menor que 249." << "edtShortcut"
                                  << "NOME" << "M";
    QTest::newRow("accented name") << "10" << "São Paulo" << "M" << "5" << none
                                   << "\nO nome da macro não pode conter acentos!" << "edtName" << "SAO PAULO" << "M";
    QTest::newRow("name with #") << "10" << "Rota #2" << "M" << "5" << none
                                 << "\nO nome da macro não pode conter acentos!" << "edtName" << "ROTA 2" << "M";
    QTest::newRow("accented sigla") << "10" << "NOME" << "Ét" << "5" << none
                                    << "\nA sigla não pode conter acentos!" << "edtSigla" << "NOME" << "ET";
    QTest::newRow("radius empty") << "10" << "NOME" << "M" << "" << "-"
                                  << "O valor de 'Violação de Âncora'' é menor que o mínimo permitido (10)." << "" << "NOME" << "M";
    QTest::newRow("radius below") << "10" << "NOME" << "M" << "" << "9"
                                  << "O valor de 'Violação de Âncora'' é menor que o mínimo permitido (10)." << "" << "NOME" << "M";
    QTest::newRow("radius above") << "10" << "NOME" << "M" << "" << "501"
                                  << "O valor de 'Violação de Âncora' é maior que o máximo permitido (500);" << "" << "NOME" << "M";
    QTest::newRow("two faults, last focus wins") << "" << "NOME" << "" << "5" << none
                                                 << "O campo 'Numero' deve ser maior que zero.\nO campo 'Sigla' deve ser preenchido."
                                                 << "edtSigla" << "NOME" << "";
    QTest::newRow("sigla and radius") << "10" << "NOME" << "" << "" << "700"
                                      << "\nO campo 'Sigla' deve ser preenchido.\nO valor de 'Violação de Âncora' é maior que o máximo permitido (500);"
                                      << "edtSigla" << "NOME" << "";
}

// A file may bring another macro of this number and another of this sigla, later in the group:
// OK names both, whichever of them comes first.
void tst_MacroDialog::repeatedNumberAndSiglaRefused()
{
    group->addMacro(newMacro(QStringLiteral("10"), QStringLiteral("X")));
    group->addMacro(newMacro(QStringLiteral("99"), QStringLiteral("M")));
    const QByteArray before = snapshot(m);
    open();
    ok();
    QCOMPARE(boxes->quantidade(), 1);
    QCOMPARE(boxes->ultima().titulo, QStringLiteral("Erro!"));
    QCOMPARE(boxes->ultima().texto, QStringLiteral("O número da macro já existe.\nA sigla da macro já existe."));
    QVERIFY(dlg->isVisible());
    QCOMPARE(snapshot(m), before);
}

// A refused OK shows one "Erro!" box, keeps what was typed and writes nothing.
void tst_MacroDialog::refusedFields()
{
    QFETCH(QString, number);
    QFETCH(QString, name);
    QFETCH(QString, sigla);
    QFETCH(QString, shortcut);
    QFETCH(QString, radius);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QString, nameAfter);
    QFETCH(QString, siglaAfter);

    m->setFlowSiglas({ "C" });
    m->setFlowNumbers({ 3 });
    m->setFlowPositions({ 2 });
    const QByteArray before = snapshot(m);
    open();
    QApplication::setActiveWindow(dlg.get());
    w("edtNumber")->setText(number);
    w("edtName")->setText(name);
    w("edtSigla")->setText(sigla);
    w("edtShortcut")->setText(shortcut);
    w("edtF7")->setText(QStringLiteral("A"));
    if (!radius.isEmpty()) {
        violation(rowAnchor)->setCheckState(0, Qt::Checked);
        field(rowAnchor, 2)->setText(radius == QLatin1String("-") ? QString() : radius);
    }
    ok();

    QCOMPARE(boxes->quantidade(), 1);
    QCOMPARE(boxes->ultima().titulo, QStringLiteral("Erro!"));
    QCOMPARE(boxes->ultima().icone, QMessageBox::Warning);
    QCOMPARE(boxes->ultima().texto, message);
    QVERIFY(dlg->isVisible());
    QCOMPARE(snapshot(m), before);
    if (!focus.isEmpty())
        QCOMPARE(dlg->focusWidget() ? dlg->focusWidget()->objectName() : QString(), focus);

    // Nothing typed is lost (name and sigla only lose what they may not hold).
    QCOMPARE(w("edtNumber")->text(), number);
    QCOMPARE(w("edtShortcut")->text(), shortcut);
    QCOMPARE(w("edtName")->text(), nameAfter);
    QCOMPARE(w("edtSigla")->text(), siglaAfter);
    QCOMPARE(w("edtF7")->text(), QStringLiteral("A"));
    QCOMPARE(w("edtF2")->text(), QStringLiteral("C"));
    if (!radius.isEmpty()) {
        QCOMPARE(field(rowAnchor, 2)->text(), radius == QLatin1String("-") ? QString() : radius);
        QCOMPARE(violation(rowAnchor)->checkState(0), Qt::Checked);
    }
}

void tst_MacroDialog::acceptedFields_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sigla");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("storedNumber");
    QTest::addColumn<QString>("storedName");

    QTest::newRow("own values") << "10" << "MACRO M" << "M" << "5" << "10" << "MACRO M";
    QTest::newRow("shortcut 0") << "10" << "X" << "M" << "0" << "10" << "X";
    QTest::newRow("shortcut 249") << "10" << "X" << "M" << "249" << "10" << "X";
    QTest::newRow("shortcut empty") << "10" << "X" << "M" << "" << "10" << "X";
    QTest::newRow("name upper-cased") << "10" << "Parada" << "M" << "5" << "10" << "PARADA";
    QTest::newRow("leading zeros dropped") << "011" << "X" << "M" << "5" << "11" << "X";
    QTest::newRow("new sigla and number") << "999" << "fim-de_viagem (2)" << "Q1" << "5" << "999" << "FIM-DE_VIAGEM (2)";
}

void tst_MacroDialog::acceptedFields()
{
    QFETCH(QString, number);
    QFETCH(QString, name);
    QFETCH(QString, sigla);
    QFETCH(QString, shortcut);
    QFETCH(QString, storedNumber);
    QFETCH(QString, storedName);

    open();
    w("edtNumber")->setText(number);
    w("edtName")->setText(name);
    w("edtSigla")->setText(sigla);
    w("edtShortcut")->setText(shortcut);
    ok();
    QVERIFY2(accepted(), qPrintable(boxes->ultima().texto));
    QCOMPARE(boxes->quantidade(), 0);
    QCOMPARE(m->getId(), storedNumber);
    QCOMPARE(m->getName(), storedName);
    QCOMPARE(m->getSigla(), sigla);
    QCOMPARE(m->getShortcut(), shortcut);
    QCOMPARE(dlg->getNumber(), storedNumber);
}

void tst_MacroDialog::accentedNamePassesOnSecondOk()
{
    open();
    w("edtName")->setText(QStringLiteral("Ação"));
    ok();
    QCOMPARE(boxes->quantidade(), 1);
    QCOMPARE(w("edtName")->text(), QStringLiteral("ACAO"));
    QCOMPARE(m->getName(), QStringLiteral("MACRO M"));
    ok();
    QVERIFY(accepted());
    QCOMPARE(m->getName(), QStringLiteral("ACAO"));
}

void tst_MacroDialog::tagAndSiglaInOneBox()
{
    m->setForm(grid({ { 4, "[cc" } }));
    open();
    QApplication::setActiveWindow(dlg.get());
    w<QTabWidget>("tabWidget")->setCurrentIndex(4);
    w("edtSigla")->clear();
    ok();
    QCOMPARE(boxes->quantidade(), 1);
    QCOMPARE(boxes->ultima().texto,
             QStringLiteral("Arquivo inválido, necessário ajuste da tag na linha\n5\nO campo 'Sigla' deve ser preenchido."));
    QCOMPARE(w<QTabWidget>("tabWidget")->currentIndex(), 0);
    QCOMPARE(dlg->focusWidget(), w("edtSigla"));
}

void tst_MacroDialog::validationPage_data()
{
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<int>("mask");
    QTest::newRow("no login field") << QByteArray("[cccc]") << 2;
    QTest::newRow("login field") << QByteArray("[LLLLL]") << 18;
    QTest::newRow("optional login field") << QByteArray("[lllll]") << 18;
}

void tst_MacroDialog::validationPage()
{
    QFETCH(QByteArray, form);
    QFETCH(int, mask);
    m->setValidations(20);
    m->setForm(grid({ { 6, form } }));
    open();
    QTreeWidget* t = tree("treeValidation");
    QCOMPARE(t->topLevelItemCount(), 17);
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        QCOMPARE(t->topLevelItem(i)->checkState(0), (i == 2 || i == 4) ? Qt::Checked : Qt::Unchecked);

    t->topLevelItem(1)->setCheckState(0, Qt::Checked);
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        QCOMPARE(t->topLevelItem(i)->checkState(0), i == 1 ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(bool(t->topLevelItem(i)->flags() & Qt::ItemIsEnabled), i == 1);
    }
    ok();
    QVERIFY(accepted());
    QCOMPARE(int(m->getValidations()), mask);
}

void tst_MacroDialog::validationUncheckUnlocks()
{
    open();
    QTreeWidget* t = tree("treeValidation");
    t->topLevelItem(3)->setCheckState(0, Qt::Checked);
    t->topLevelItem(3)->setCheckState(0, Qt::Unchecked);
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        QCOMPARE(t->topLevelItem(i)->checkState(0), Qt::Unchecked);
        QVERIFY(t->topLevelItem(i)->flags() & Qt::ItemIsEnabled);
    }
    // The 17th validation can be chosen but has no bit of its own.
    t->topLevelItem(16)->setCheckState(0, Qt::Checked);
    ok();
    QVERIFY(accepted());
    QCOMPARE(int(m->getValidations()), 0);
}

void tst_MacroDialog::automationPageWithReservedRow()
{
    m->setAutomations({ 1, 5, 0, 40 });
    open();
    QTreeWidget* t = tree("treeAutomation");
    QCOMPARE(t->topLevelItemCount(), 6);
    QVERIFY(t->topLevelItem(4)->isHidden());
    QCOMPARE(t->topLevelItem(0)->checkState(0), Qt::Checked);
    QCOMPARE(t->topLevelItem(4)->checkState(0), Qt::Checked);
    t->topLevelItem(2)->setCheckState(0, Qt::Checked);
    ok();
    QVERIFY(accepted());
    QCOMPARE(m->getAutomations(), (QList<quint8> { 1, 3, 5 }));
}

void tst_MacroDialog::securePageRemovedKeepsStates()
{
    m->setSecureSensors({ 1, 2 });
    m->setSecureActuators({ 2 });
    open();
    QCOMPARE(w<QTabWidget>("tabAutomationIn")->count(), 1);
    QCOMPARE(tree("treeSecureModeSensors")->topLevelItemCount(), 0);
    ok();
    QVERIFY(accepted());
    QCOMPARE(m->getSecureSensors(), (QList<quint8> { 1, 2 }));
    QCOMPARE(m->getSecureActuators(), QList<quint8> { 2 });
}

void tst_MacroDialog::securePageStoresStates()
{
    m->setSecureSensors({ 2, 0, 1, 1 });   // one state more than there are sensors
    open(true);
    QCOMPARE(w<QTabWidget>("tabAutomationIn")->count(), 2);
    QTreeWidget* t = tree("treeSecureModeSensors");
    auto combo = [t](int i) { return qobject_cast<QComboBox*>(t->itemWidget(t->topLevelItem(i), 1)); };
    QCOMPARE(combo(0)->currentIndex(), 2);
    QCOMPARE(combo(2)->currentIndex(), 1);
    QCOMPARE(combo(0)->itemText(0), QStringLiteral("Selecione..."));
    combo(1)->setCurrentIndex(1);
    ok();
    QVERIFY(accepted());
    QCOMPARE(m->getSecureSensors(), (QList<quint8> { 2, 1, 1 }));
    QCOMPARE(m->getSecureActuators(), (QList<quint8> { 0, 0 }));
}

void tst_MacroDialog::informationMacroStillWritten()
{
    m->setSecurity(false);
    m->setViolationIds({ 3 });
    m->setViolationReactions({ 2 });
    m->setViolationTimes({ 30 });
    m->setAutomations({ 2 });
    open();
    QVERIFY(w<QRadioButton>("rbInfo")->isChecked());
    for (const char* hidden : { "treeViolation", "treeValidation", "tabAutomationIn", "tedConfText", "lblTextInfo", "lblTextLegend" })
        QVERIFY2(dlg->findChild<QWidget*>(QLatin1String(hidden))->isHidden(), hidden);
    for (const char* shown : { "lblInfo", "lblInfo2", "lblInfo3", "lblInfo4" }) {
        QVERIFY2(!dlg->findChild<QWidget*>(QLatin1String(shown))->isHidden(), shown);
        QCOMPARE(w<QLabel>(shown)->text(), QStringLiteral("Estas propriedades não se aplicam para macros tipo 'Informação'"));
    }
    QVERIFY(!w<QWidget>("tedForm")->isHidden());
    ok();
    QVERIFY(accepted());
    QVERIFY(!m->isSecurity());
    QCOMPARE(m->getViolationIds(), QList<quint8> { 3 });
    QCOMPARE(m->getViolationTimes(), QList<quint16> { 30 });
    QCOMPARE(m->getAutomations(), QList<quint8> { 2 });

    w<QRadioButton>("rbSecurity")->click();
    QVERIFY(!w<QWidget>("treeViolation")->isHidden());
    QVERIFY(w<QWidget>("lblInfo")->isHidden());
}

void tst_MacroDialog::violationLoad()
{
    m->setViolationIds({ 3, 4 });
    m->setViolationTimes({ 75, 0 });
    m->setViolationReactions({ 5, 0 });
    open();
    QTreeWidget* t = tree("treeViolation");
    QCOMPARE(t->topLevelItemCount(), 25);
    QCOMPARE(t->columnCount(), 3);
    QCOMPARE(t->headerItem()->text(0), QStringLiteral("Item para análise"));
    QCOMPARE(t->headerItem()->text(1), QStringLiteral("Tempo de análise (m:ss)"));
    QCOMPARE(t->headerItem()->text(2), QStringLiteral("Raio (m)"));
    QVERIFY(violation(rowReserved)->isHidden());

    QCOMPARE(violation(rowTimed)->checkState(0), Qt::Checked);
    QCOMPARE(field(rowTimed, 1)->text(), QStringLiteral("1:15"));
    QVERIFY(field(rowTimed, 1)->isEnabled());
    QCOMPARE(violation(rowTimed)->childCount(), 4);
    for (int j = 0; j < 4; ++j)
        QCOMPARE(violation(rowTimed)->child(j)->checkState(0), (j == 0 || j == 2) ? Qt::Checked : Qt::Unchecked);
    QVERIFY(!field(rowUntimed, 1));
    QCOMPARE(violation(rowUntimed)->checkState(0), Qt::Checked);

    // A timed violation the macro does not have: "0:00", locked until chosen.
    QCOMPARE(field(rowTimed2, 1)->text(), QStringLiteral("0:00"));
    QVERIFY(!field(rowTimed2, 1)->isEnabled());
    violation(rowTimed2)->setCheckState(0, Qt::Checked);
    QVERIFY(field(rowTimed2, 1)->isEnabled());

    ok();
    QVERIFY(accepted());
    QCOMPARE(m->getViolationIds(), (QList<quint8> { 3, 4, 5 }));
    QCOMPARE(m->getViolationTimes(), (QList<quint16> { 75, 0, 0 }));
    QCOMPARE(m->getViolationReactions(), (QList<quint8> { 5, 0, 0 }));
}

void tst_MacroDialog::timeField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("seconds");
    QTest::newRow("over four minutes") << "4:30" << "4:00" << 240;
    QTest::newRow("seconds over 59") << "2:75" << "2:59" << 179;
    QTest::newRow("zero") << "0:00" << "0:00" << 0;
    QTest::newRow("in range") << "1:15" << "1:15" << 75;
    QTest::newRow("limit") << "4:00" << "4:00" << 240;
    QTest::newRow("nine minutes") << "9:59" << "4:00" << 240;
}

void tst_MacroDialog::timeField()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, seconds);
    open();
    violation(rowTimed)->setCheckState(0, Qt::Checked);
    QLineEdit* t = field(rowTimed, 1);
    t->selectAll();
    QTest::keyClicks(t, typed.remove(QLatin1Char(':')).toLatin1().constData());
    QCOMPARE(t->text(), shown);
    ok();
    QVERIFY(accepted());
    QCOMPARE(m->getViolationTimes(), QList<quint16> { quint16(seconds) });
}

// 20 violations chosen, among them rows past the 20th; a 21st check is undone alone.
void tst_MacroDialog::countLimitUndoesOnlyThatCheck()
{
    QList<quint8> ids;
    for (int id = 1; id <= 21; ++id) {
        if (id != rowAnchor + 1)
            ids << quint8(id);
    }
    m->setViolationIds(ids);
    open();
    QTreeWidget* t = tree("treeViolation");
    auto checked = [t]() {
        QList<int> rows;
        for (int i = 0; i < t->topLevelItemCount(); ++i) {
            if (t->topLevelItem(i)->checkState(0) == Qt::Checked)
                rows << i;
        }
        return rows;
    };
    const QList<int> before = checked();
    QCOMPARE(before.size(), 20);
    QVERIFY(before.contains(20));

    space(t, violation(24));
    QCOMPARE(boxes->quantidade(), 1);
    QCOMPARE(boxes->ultima().titulo, QString());
    QCOMPARE(boxes->ultima().texto, QStringLiteral("Apenas 20 violações são permitidas!"));
    QCOMPARE(checked(), before);

    // The anchor row as the 21st: undone, and the shortcut field follows it.
    space(t, violation(rowAnchor));
    QCOMPARE(boxes->quantidade(), 2);
    QCOMPARE(checked(), before);
    QVERIFY(w("edtShortcut")->isEnabled());

    // With one place free a check is taken without a word.
    space(t, violation(0));
    space(t, violation(24));
    QCOMPARE(boxes->quantidade(), 2);
    QCOMPARE(checked().size(), 20);
    QVERIFY(checked().contains(24));
}

void tst_MacroDialog::countLimitByMouse()
{
    QList<quint8> ids;
    for (int id = 1; id <= 20; ++id)
        ids << quint8(id == rowAnchor + 1 ? 21 : id);
    m->setViolationIds(ids);
    open();
    w<QTabWidget>("tabWidget")->setCurrentIndex(3);
    QTreeWidget* t = tree("treeViolation");
    QTreeWidgetItem* item = violation(23);
    t->scrollToItem(item);
    const QRect r = t->visualItemRect(item);
    QStyleOptionViewItem opt;
    opt.initFrom(t);
    opt.rect = r;
    opt.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect check = t->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, t);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, check.center());
    QVERIFY(boxes->esperar(1, 2000));
    QCOMPARE(boxes->ultima().texto, QStringLiteral("Apenas 20 violações são permitidas!"));
    QCOMPARE(item->checkState(0), Qt::Unchecked);
    QCOMPARE(violation(20)->checkState(0), Qt::Checked);
    QCOMPARE(violation(19)->checkState(0), Qt::Checked);
}

// A file may bring more than 20 violations: the first 20 stay, with the warning of a 21st check.
void tst_MacroDialog::loadedViolationsCutToLimit()
{
    QList<quint8> ids;
    for (int id = 24; id >= 1; --id) {
        if (id != rowAnchor + 1)
            ids << quint8(id);   // stored in reverse: rows keep their own order
    }
    m->setViolationIds(ids);
    m->setViolationReactions(QVector<quint8>(ids.size(), 2).toList());
    m->setViolationTimes(QVector<quint16>(ids.size(), 0).toList());
    open();
    QCOMPARE(boxes->quantidade(), 1);
    QCOMPARE(boxes->ultima().titulo, QString());
    QCOMPARE(boxes->ultima().texto, QStringLiteral("Apenas 20 violações são permitidas!"));
    QList<quint8> kept;
    for (int row = 0; row < optViolations.size(); ++row) {
        if (violation(row)->checkState(0) == Qt::Checked)
            kept << quint8(row + 1);
    }
    QList<quint8> first20;
    for (int id = 1; first20.size() < 20; ++id) {
        if (id != rowAnchor + 1)
            first20 << quint8(id);
    }
    QCOMPARE(kept, first20);

    ok();
    QVERIFY(accepted());
    QCOMPARE(boxes->quantidade(), 1);
    QCOMPARE(m->getViolationIds(), first20);
    QCOMPARE(m->getViolationReactions(), QVector<quint8>(20, 2).toList());
}

// The anchor violation is the configured id (12, row 11): not row 22, not any "ancora" entry.
// Every "ancora" entry (12 and 14) gets a radius field.
void tst_MacroDialog::anchorRowFollowsConfiguredId()
{
    m->setViolationIds({ 14 });   // listed under "ancora", but not the anchor violation
    m->setViolationReactions({ 0 });
    m->setViolationTimes({ 0 });
    open();
    QLineEdit* shortcut = w("edtShortcut");
    QVERIFY(shortcut->isEnabled());
    QVERIFY(field(rowAnchor, 2));
    QCOMPARE(field(rowAnchor, 2)->text(), QStringLiteral("50"));
    QVERIFY(!field(rowAnchor, 2)->isEnabled());
    QVERIFY(field(rowAnchor14, 2));
    QCOMPARE(field(rowAnchor14, 2)->text(), QStringLiteral("50"));
    QVERIFY(field(rowAnchor14, 2)->isEnabled());
    QVERIFY(!field(rowFixed23, 2));
    for (int row = 0; row < optViolations.size(); ++row) {
        if (row != rowAnchor && row != rowAnchor14)
            QVERIFY2(!field(row, 2), qPrintable(QString::number(row)));
    }

    violation(rowFixed23)->setCheckState(0, Qt::Checked);
    QVERIFY(shortcut->isEnabled());
    violation(rowAnchor)->setCheckState(0, Qt::Checked);
    QVERIFY(!shortcut->isEnabled());
    QVERIFY(field(rowAnchor, 2)->isEnabled());
    violation(rowAnchor)->setCheckState(0, Qt::Unchecked);
    QVERIFY(shortcut->isEnabled());
    violation(rowFixed23)->setCheckState(0, Qt::Unchecked);

    // Without the anchor violation chosen, OK keeps the shortcut and asks nothing.
    ok();
    QVERIFY(accepted());
    QCOMPARE(boxes->quantidade(), 0);
    QCOMPARE(m->getShortcut(), QStringLiteral("5"));
    QCOMPARE(m->getViolationIds(), QList<quint8> { 14 });
}

void tst_MacroDialog::radiusWrittenOnlyWithAnchorRow_data()
{
    QTest::addColumn<bool>("anchor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("anchor chosen") << true << "120" << 120;
    QTest::newRow("anchor chosen, limits") << true << "500" << 500;
    QTest::newRow("anchor not chosen: radius kept") << false << "300" << 77;
    QTest::newRow("anchor not chosen, field out of range") << false << "9999" << 77;
}

void tst_MacroDialog::radiusWrittenOnlyWithAnchorRow()
{
    QFETCH(bool, anchor);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    m->setAnchorRadius(77);
    m->setShortcut(QString());
    open();
    QCOMPARE(field(rowAnchor, 2)->text(), QStringLiteral("77"));
    violation(rowAnchor)->setCheckState(0, anchor ? Qt::Checked : Qt::Unchecked);
    field(rowAnchor, 2)->setText(typed);
    ok();
    QVERIFY2(accepted(), qPrintable(boxes->ultima().texto));
    QCOMPARE(int(m->getAnchorRadius()), stored);
    QCOMPARE(m->getViolationIds().contains(12), anchor);
}

void tst_MacroDialog::anchorShortcutQuestion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Sim") << true;
    QTest::newRow("Não") << false;
}

void tst_MacroDialog::anchorShortcutQuestion()
{
    QFETCH(bool, yes);
    m->setShortcut(QStringLiteral("12"));
    m->setViolationIds({ 12 });
    m->setViolationReactions({ 0 });
    m->setViolationTimes({ 0 });
    const QByteArray before = snapshot(m);
    open();
    QVERIFY(!w("edtShortcut")->isEnabled());
    if (yes)
        boxes->responder(QMessageBox::Yes);
    ok();
    QCOMPARE(boxes->quantidade(), 1);
    QCOMPARE(boxes->ultima().titulo, QStringLiteral("Atenção!"));
    QCOMPARE(boxes->ultima().icone, QMessageBox::NoIcon);
    QCOMPARE(boxes->ultima().texto,
             QStringLiteral("A violação de âncora foi selecionada, ao confirmar essa ação, o atalho será excluído"));
    if (yes) {
        QVERIFY(accepted());
        QCOMPARE(m->getShortcut(), QString());
        QCOMPARE(w("edtShortcut")->text(), QString());
    } else {
        QVERIFY(dlg->isVisible());
        QCOMPARE(w("edtShortcut")->text(), QStringLiteral("12"));
        QCOMPARE(snapshot(m), before);
    }
}

void tst_MacroDialog::bitremReactionsLocked()
{
    m->setViolationIds({ 6 });
    m->setViolationReactions({ 0x0F });
    m->setViolationTimes({ 0 });
    open();
    QTreeWidgetItem* row = violation(rowBitrem);
    for (int j : { 0, 2 }) {
        QCOMPARE(row->child(j)->checkState(0), Qt::Unchecked);
        QVERIFY(!(row->child(j)->flags() & Qt::ItemIsEnabled));
    }
    QCOMPARE(row->child(1)->checkState(0), Qt::Checked);
    QCOMPARE(row->child(3)->checkState(0), Qt::Checked);
    space(tree("treeViolation"), row->child(0));   // a locked reaction stays as it is
    QCOMPARE(row->child(0)->checkState(0), Qt::Unchecked);
    QCOMPARE(row->checkState(0), Qt::Checked);
    ok();
    QVERIFY(accepted());
    QCOMPARE(m->getViolationReactions(), QList<quint8> { 0x0A });
}

void tst_MacroDialog::spaceToggles()
{
    open();
    QTreeWidget* t = tree("treeViolation");
    space(t, violation(rowUntimed));
    QCOMPARE(violation(rowUntimed)->checkState(0), Qt::Checked);
    space(t, violation(rowUntimed));
    QCOMPARE(violation(rowUntimed)->checkState(0), Qt::Unchecked);
    space(t, violation(rowTimed)->child(3));
    QCOMPARE(violation(rowTimed)->child(3)->checkState(0), Qt::Checked);
    QCOMPARE(boxes->quantidade(), 0);
}

void tst_MacroDialog::returnMovesToTimeField()
{
    open();
    QApplication::setActiveWindow(dlg.get());
    QTreeWidget* t = tree("treeViolation");
    w<QTabWidget>("tabWidget")->setCurrentIndex(3);
    violation(rowTimed)->setCheckState(0, Qt::Checked);
    t->setFocus();
    t->setCurrentItem(violation(rowTimed), 0);
    QTest::keyClick(t, Qt::Key_Return);
    QCOMPARE(dlg->focusWidget(), field(rowTimed, 1));
    QVERIFY(dlg->isVisible());   // Return does not press OK

    // Back to the row, and on a row without a time field the focus stays in the tree.
    QTest::keyClick(field(rowTimed, 1), Qt::Key_Return);
    QCOMPARE(dlg->focusWidget(), t);
    t->setCurrentItem(violation(rowUntimed), 0);
    QTest::keyClick(t, Qt::Key_Return);
    QCOMPARE(dlg->focusWidget(), t);
    QVERIFY(dlg->isVisible());
}

void tst_MacroDialog::functionKeysTyping()
{
    open();
    QTest::keyClicks(w("edtF3"), "ab");
    QCOMPARE(w("edtF3")->text(), QStringLiteral("AB"));
    QTest::keyClicks(w("edtF3"), "cd");
    QCOMPARE(w("edtF3")->text(), QStringLiteral("ABC"));
    QCOMPARE(w("edtF9")->maxLength(), 3);
}

void tst_MacroDialog::unknownSiglaRefused_data()
{
    QTest::addColumn<QStringList>("keys");   // F0 to F9
    QTest::addColumn<QString>("message");
    QTest::newRow("F1 unknown") << QStringList { "", "ZZ", "A" } << "Sigla da função F1 não existe!";
    QTest::newRow("F1 and F4 unknown, F1 told") << QStringList { "", "ZZ", "", "", "YY" } << "Sigla da função F1 não existe!";
    QTest::newRow("F9 unknown") << QStringList { "A", "B", "C", "", "", "", "", "", "", "X" } << "Sigla da função F9 não existe!";
}

void tst_MacroDialog::unknownSiglaRefused()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, message);
    const QByteArray before = snapshot(m);
    open();
    for (int k = 0; k < keys.size(); ++k)
        w(qPrintable(QStringLiteral("edtF%1").arg(k)))->setText(keys.at(k));

    w<QPushButton>("btnValidate")->click();
    QCOMPARE(boxes->quantidade(), 1);
    QCOMPARE(boxes->ultima().titulo, QStringLiteral("Atenção!"));
    QCOMPARE(boxes->ultima().icone, QMessageBox::Warning);
    QCOMPARE(boxes->ultima().texto, message);

    ok();
    QCOMPARE(boxes->quantidade(), 2);
    QCOMPARE(boxes->ultima().texto, message);
    QVERIFY(dlg->isVisible());
    QCOMPARE(snapshot(m), before);
    for (int k = 0; k < keys.size(); ++k)
        QCOMPARE(w(qPrintable(QStringLiteral("edtF%1").arg(k)))->text(), keys.at(k));
}

void tst_MacroDialog::functionKeysWritten()
{
    open();
    w<QPushButton>("btnValidate")->click();   // all empty: passes
    QCOMPARE(boxes->quantidade(), 1);
    QCOMPARE(boxes->ultima().titulo, QStringLiteral("Informação"));
    QCOMPARE(boxes->ultima().texto, QStringLiteral("Verificação concluída!"));
    ok();
    QVERIFY(accepted());
    QVERIFY(m->getFlowSiglas().isEmpty());
    QVERIFY(m->getFlowNumbers().isEmpty());
    QVERIFY(m->getFlowPositions().isEmpty());

    open();
    w("edtF2")->setText(QStringLiteral("C"));
    w("edtF5")->setText(QStringLiteral("B"));
    ok();
    QVERIFY(accepted());
    QCOMPARE(m->getFlowSiglas(), (QStringList { "C", "B" }));
    QCOMPARE(m->getFlowNumbers(), (QList<quint16> { 3, 2 }));
    QCOMPARE(m->getFlowPositions(), (QList<quint16> { 2, 5 }));

    open();
    for (int k = 0; k < 10; ++k)
        QCOMPARE(w(qPrintable(QStringLiteral("edtF%1").arg(k)))->text(),
                 k == 2 ? QStringLiteral("C") : k == 5 ? QStringLiteral("B") : QString());
}

void tst_MacroDialog::functionKeysSameKeyTwice()
{
    m->setFlowSiglas({ "A", "C", "B" });
    m->setFlowNumbers({ 1, 3, 2 });
    m->setFlowPositions({ 3, 3, 12 });   // the last has no key
    open();
    QCOMPARE(w("edtF3")->text(), QStringLiteral("C"));
    ok();
    QVERIFY(accepted());
    QCOMPARE(m->getFlowSiglas(), QStringList { "C" });
    QCOMPARE(m->getFlowPositions(), QList<quint16> { 3 });
}

// A key may name this macro by the sigla it gets here; its old sigla then names nothing.
// Keys are looked up among the stored siglas: the sigla this macro is being renamed to names
// nothing yet; its old sigla names it, and the link follows it to the new sigla.
void tst_MacroDialog::functionKeyNamingThisMacroRenamed()
{
    open();
    w("edtSigla")->setText(QStringLiteral("MM"));
    w("edtNumber")->setText(QStringLiteral("12"));
    w("edtF3")->setText(QStringLiteral("MM"));
    w<QPushButton>("btnValidate")->click();
    QCOMPARE(boxes->quantidade(), 1);
    QCOMPARE(boxes->ultima().titulo, QStringLiteral("Atenção!"));
    QCOMPARE(boxes->ultima().texto, QStringLiteral("Sigla da função F3 não existe!"));
    ok();
    QCOMPARE(boxes->quantidade(), 2);
    QCOMPARE(boxes->ultima().texto, QStringLiteral("Sigla da função F3 não existe!"));
    QVERIFY(dlg->isVisible());
    QCOMPARE(m->getSigla(), QStringLiteral("M"));

    w("edtF3")->setText(QStringLiteral("M"));
    ok();
    QVERIFY(accepted());
    QCOMPARE(boxes->quantidade(), 2);
    QCOMPARE(m->getSigla(), QStringLiteral("MM"));
    QCOMPARE(m->getFlowSiglas(), QStringList { "MM" });
    QCOMPARE(m->getFlowNumbers(), QList<quint16> { 12 });
    QCOMPARE(m->getFlowPositions(), QList<quint16> { 3 });
}

void tst_MacroDialog::anchorSequence_data()
{
    QTest::addColumn<bool>("anchor");          // anchor violation chosen for M
    QTest::addColumn<QStringList>("stored");   // M's stored flow (keys F0 on)
    QTest::addColumn<QStringList>("keys");     // keys as typed, F0 on
    QTest::addColumn<QString>("sigla");        // M's sigla as typed
    QTest::addColumn<QStringList>("others");   // extra stored links "X>Y"
    QTest::addColumn<bool>("refused");

    const QStringList none;
    QTest::newRow("no anchor, key to anchor macro") << false << none << QStringList { "B" } << "M" << none << false;
    QTest::newRow("anchor, key to anchor macro") << true << none << QStringList { "B" } << "M" << none << true;
    QTest::newRow("anchor, key to plain macro") << true << none << QStringList { "A", "C" } << "M" << none << false;
    QTest::newRow("anchor, key to itself") << true << none << QStringList { "M" } << "M" << none << true;
    QTest::newRow("anchor, key to itself renamed") << true << none << QStringList { "", "M" } << "N" << none << true;
    QTest::newRow("anchor, anchor macro leads here") << true << none << QStringList { "A" } << "M" << QStringList { "B>M" } << true;
    QTest::newRow("no anchor, anchor macro leads here") << false << none << none << "M" << QStringList { "B>M" } << false;
    QTest::newRow("anchor, plain macro leads here") << true << none << none << "M" << QStringList { "A>M", "C>M" } << false;
    QTest::newRow("anchor, two other anchor macros in a row") << true << none << none << "M" << QStringList { "B>D" } << true;
    QTest::newRow("anchor, stored link to anchor macro removed") << true << QStringList { "B" } << QStringList { "" } << "M" << none << false;
    QTest::newRow("anchor, stored plain link, key to anchor macro") << true << QStringList { "A" } << QStringList { "A", "B" } << "M" << none << true;
}

void tst_MacroDialog::anchorSequence()
{
    QFETCH(bool, anchor);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, keys);
    QFETCH(QString, sigla);
    QFETCH(QStringList, others);
    QFETCH(bool, refused);

    Macro* d = newMacro(QStringLiteral("4"), QStringLiteral("D"), { 12 });
    group->addMacro(d);
    QList<quint16> positions;
    QList<quint16> numbers;
    for (int i = 0; i < stored.size(); ++i) {
        positions << quint16(i);
        numbers << 0;
    }
    m->setFlowSiglas(stored);
    m->setFlowNumbers(numbers);
    m->setFlowPositions(positions);
    for (const QString& link : others) {
        Macro* from = group->findMacroBySigla(link.section(QLatin1Char('>'), 0, 0));
        from->setFlowSiglas(from->getFlowSiglas() << link.section(QLatin1Char('>'), 1, 1));
    }
    const QByteArray before = snapshot(m);

    open();
    w("edtShortcut")->clear();
    w("edtSigla")->setText(sigla);
    for (int k = 0; k < 10; ++k)
        w(qPrintable(QStringLiteral("edtF%1").arg(k)))->setText(keys.value(k));
    violation(rowAnchor)->setCheckState(0, anchor ? Qt::Checked : Qt::Unchecked);

    w<QPushButton>("btnValidate")->click();
    QCOMPARE(boxes->quantidade(), 1);
    QCOMPARE(boxes->ultima().titulo, refused ? QStringLiteral("Atenção!") : QStringLiteral("Informação"));
    QCOMPARE(boxes->ultima().texto, refused ? anchorWarning : QStringLiteral("Verificação concluída!"));

    ok();
    if (refused) {
        QCOMPARE(boxes->quantidade(), 2);
        QCOMPARE(boxes->ultima().texto, anchorWarning);
        QVERIFY(dlg->isVisible());
        QCOMPARE(snapshot(m), before);
    } else {
        QCOMPARE(boxes->quantidade(), 1);
        QVERIFY(accepted());
        QCOMPARE(m->getViolationIds().contains(12), anchor);
    }
}

QTEST_MAIN(tst_MacroDialog)
#include "tst_macrodialog.moc"
