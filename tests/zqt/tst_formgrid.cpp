#include "formgrid/formtext.h"
#include "formgrid/tablededitor.h"
#include "modalboxes.h"
#include "tempsettings.h"

#include <QApplication>
#include <QInputDialog>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

static TempSettings tempSettings;

namespace {

// 800-byte form of blanks with the given lines put in from column 0.
QByteArray form(const QMap<int, QByteArray>& lines)
{
    QByteArray f(FormText::size, ' ');
    for (auto it = lines.constBegin(); it != lines.constEnd(); ++it)
        f.replace(it.key() * FormText::columns, it.value().size(), it.value());
    return f;
}

QByteArray line0(const QByteArray& text)
{
    return form({ { 0, text } });
}

// One line of the grid as readText gives it, zero bytes shown as blanks, trailing blanks cut.
QByteArray lineOf(const TabledEditor& ed, int line)
{
    QByteArray buffer(FormText::size, '\0');
    ed.readText(buffer.data(), buffer.size());
    QByteArray l = buffer.mid(line * FormText::columns, FormText::columns);
    l.replace('\0', ' ');
    while (l.endsWith(' '))
        l.chop(1);
    return l;
}

void registerTheTenKinds(TabledEditor& ed)
{
    ed.addCommand("Login", "[LLLLL]", true, 0);
    ed.addCommand("Senha", "[SSSSS]", true, 0);
    ed.addCommand("Data", "[dd/mm/aa]", true, 0);
    ed.addCommand("Hora", "[hh:mm]", true, 0);
    ed.addCommand("Data/Hora", "[dd/mm/aa][hh:mm]", true, 0);
    ed.addCommand("Checagem", "[e]", true, 0);
    ed.addCommand(QString::fromUtf8("Seleção").toUtf8(), "[r]", true, 0);
    ed.addCommand("Texto", "[cccccccccc]", false, 12);
    ed.addCommand(QString::fromUtf8("Numérico").toUtf8(), "[nnnnnnnn]", false, 10);
    ed.addCommand("Decimal", "[ffffffff]", false, 10);
    ed.buildMenu();
}

QAction* menuAction(TabledEditor& ed, const QString& text)
{
    const QList<QAction*> acoes = ed.fieldMenu()->actions();
    for (QAction* a : acoes) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

void sendKey(QWidget* w, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent ev(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &ev);
}

// Answers the next integer input dialog with a value (or cancels it).
class IntAnswer : public QObject
{
public:
    IntAnswer(int value, bool accept)
        : valor(value)
        , aceitar(accept)
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dlg = qobject_cast<QInputDialog*>(w);
                if (!dlg || !dlg->isVisible())
                    continue;
                titulo = dlg->windowTitle();
                rotulo = dlg->labelText();
                inicial = dlg->intValue();
                minimo = dlg->intMinimum();
                maximo = dlg->intMaximum();
                dlg->setIntValue(valor);
                if (aceitar)
                    dlg->accept();
                else
                    dlg->reject();
                timer.stop();
            }
        });
        timer.start(10);
    }
    QString titulo;
    QString rotulo;
    int inicial = -1;
    int minimo = -1;
    int maximo = -1;

private:
    QTimer timer;
    int valor;
    bool aceitar;
};

} // namespace

class tst_FormGrid : public QObject
{
    Q_OBJECT

private slots:
    void forbiddenByteMatchesPattern();
    void checkFormTags_data();
    void checkFormTags();
    void replaceForbiddenChars_data();
    void replaceForbiddenChars();
    void trimRight_data();
    void trimRight();

    void newEditor();
    void keys_data();
    void keys();
    void typedCellColours();
    void menuOrder();
    void insertFixed_data();
    void insertFixed();
    void insertSizedByUser();
    void insertSizedCancelled();
    void typingPastLineEnd();
    void fieldCase_data();
    void fieldCase();
    void loadText_data();
    void loadText();
    void loadShortText();
    void loadMarksForbidden();
    void readText();
    void getOptions();
    void removeEmitsSignal();
};

void tst_FormGrid::forbiddenByteMatchesPattern()
{
    // The byte test and the pattern agree on every ASCII byte but NUL, which is a blank.
    for (int b = 1; b < 128; ++b) {
        const bool padrao = forbiddenCharsPattern().match(QString(QChar(b))).hasMatch();
        QVERIFY2(isForbiddenByte(static_cast<unsigned char>(b)) == padrao, qPrintable(QString::number(b)));
    }
    QVERIFY(!isForbiddenByte(0));
    for (int b = 128; b < 256; ++b)
        QVERIFY(isForbiddenByte(static_cast<unsigned char>(b)));
}

void tst_FormGrid::checkFormTags_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("expected");

    QTest::newRow("blank form") << form({}) << 800 << 0;
    QTest::newRow("good fields") << form({ { 4, "[CC][nn] x [dd/mm/aa]" } }) << 800 << 0;
    QTest::newRow("unclosed on line 3") << form({ { 2, "[cc" } }) << 800 << 3;
    QTest::newRow("blank inside") << form({ { 1, "[c c]" } }) << 800 << 2;
    QTest::newRow("nested") << form({ { 6, "[[c]]" } }) << 800 << 7;
    QByteArray virado = "]" + QByteArray(38, ' ') + "[";
    QTest::newRow("run reaches line end") << form({ { 9, virado }, { 10, "[cc]" } }) << 800 << 10;
    QTest::newRow("first bad line wins") << form({ { 1, "[a a]" }, { 4, "[b[c]]" } }) << 800 << 2;
    QTest::newRow("count pass before run pass") << form({ { 1, "[a a]" }, { 4, "[b" } }) << 800 << 5;
    QByteArray nulDentro = form({ { 0, "[cc]" } });
    nulDentro[2] = '\0';
    QTest::newRow("NUL inside a field is a blank") << nulDentro << 800 << 1;
    QByteArray nulFora = form({ { 0, "[cc] A" } });
    nulFora.replace(6, 794, QByteArray(794, '\0'));
    QTest::newRow("trailing NULs") << nulFora << 800 << 0;
    QTest::newRow("cut by length") << form({ { 0, "[cccccccccccc]" } }) << 10 << 1;
    QTest::newRow("field beyond length not seen") << form({ { 1, "[c" } }) << 40 << 0;
    QTest::newRow("no text") << QByteArray() << 0 << 0;
}

void tst_FormGrid::checkFormTags()
{
    QFETCH(QByteArray, text);
    QFETCH(int, length);
    QFETCH(int, expected);
    QCOMPARE(::checkFormTags(text.isNull() ? nullptr : text.constData(), length), expected);
}

void tst_FormGrid::replaceForbiddenChars_data()
{
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QByteArray>("out");

    QTest::newRow("table") << QByteArray("A&B+C@D\\E|F#G") << QByteArray("AEB C$D/E!F-G");
    QTest::newRow("allowed kept") << QByteArray("09azAZ,.;:?![]_-/$% \t") << QByteArray("09azAZ,.;:?![]_-/$% \t");
    QTest::newRow("other punctuation") << QByteArray("<>*'\"(){}=~") << QByteArray("-----------");
    QTest::newRow("high bytes") << QByteArray("a\xE9\xC7z") << QByteArray("a--z");
    QTest::newRow("NUL stays") << QByteArray("ab\0\0", 4) << QByteArray("ab\0\0", 4);
}

void tst_FormGrid::replaceForbiddenChars()
{
    QFETCH(QByteArray, in);
    QFETCH(QByteArray, out);
    ::replaceForbiddenChars(in.data(), in.size());
    QCOMPARE(in, out);
}

void tst_FormGrid::trimRight_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("two blanks") << "ABC  " << "ABC";
    QTest::newRow("only blanks") << "   " << "";
    QTest::newRow("inner kept") << "A B \t\n" << "A B";
    QTest::newRow("empty") << "" << "";
}

void tst_FormGrid::trimRight()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(::trimRight(in), out);
}

void tst_FormGrid::newEditor()
{
    TabledEditor ed;
    QCOMPARE(ed.rowCount(), 20);
    QCOMPARE(ed.columnCount(), 40);
    QCOMPARE(ed.currentRow(), 0);
    QCOMPARE(ed.currentColumn(), 0);
    for (int r = 0; r < 20; ++r) {
        for (int c = 0; c < 40; ++c) {
            QVERIFY(!ed.isFieldCell(r, c));
            QVERIFY(ed.item(r, c)->text().isEmpty());
        }
    }
    QByteArray buffer(800, 'x');
    ed.readText(buffer.data(), buffer.size());
    QCOMPARE(buffer, QByteArray(800, '\0'));
    QByteArray campos(800, '\0');
    ed.getOptions(campos.data(), campos.size());
    QCOMPARE(campos, QByteArray(800, '\0'));
    QVERIFY(ed.fieldMenu()->isEmpty());
}

void tst_FormGrid::keys_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<int>("endRow");
    QTest::addColumn<int>("endCol");
    QTest::addColumn<QByteArray>("line");   // line endRow... no: line 0 afterwards
    QTest::addColumn<int>("fields");

    const QByteArray campo = line0("A[cc]B");
    QTest::newRow("right jumps a field") << campo << 0 << 0 << int(Qt::Key_Right) << "" << 0 << 5 << QByteArray("A[cc]B") << 1;
    QTest::newRow("left jumps a field") << campo << 0 << 5 << int(Qt::Key_Left) << "" << 0 << 0 << QByteArray("A[cc]B") << 1;
    QTest::newRow("right wraps to the top") << form({}) << 19 << 39 << int(Qt::Key_Right) << "" << 0 << 0 << QByteArray() << 0;
    QTest::newRow("left wraps to the line before") << form({}) << 3 << 0 << int(Qt::Key_Left) << "" << 2 << 39 << QByteArray() << 0;
    QTest::newRow("up wraps to the bottom") << form({}) << 0 << 7 << int(Qt::Key_Up) << "" << 19 << 7 << QByteArray() << 0;
    QTest::newRow("up stops on the first plain cell") << form({ { 1, "[c]" } }) << 2 << 1 << int(Qt::Key_Up) << "" << 0 << 1 << QByteArray() << 1;
    QTest::newRow("down skips a field") << form({ { 1, "[c]" } }) << 0 << 1 << int(Qt::Key_Down) << "" << 2 << 1 << QByteArray() << 1;
    QTest::newRow("home skips a leading field") << line0("[cc]A") << 0 << 4 << int(Qt::Key_Home) << "" << 0 << 4 << QByteArray("[cc]A") << 1;
    QTest::newRow("end skips a trailing field") << line0(QByteArray(36, ' ') + "[cc]") << 0 << 0 << int(Qt::Key_End) << "" << 0 << 35 << QByteArray(36, ' ') + "[cc]" << 1;
    QTest::newRow("return") << form({}) << 0 << 5 << int(Qt::Key_Return) << "" << 1 << 0 << QByteArray() << 0;
    QTest::newRow("page down") << form({}) << 3 << 4 << int(Qt::Key_PageDown) << "" << 19 << 4 << QByteArray() << 0;
    QTest::newRow("page up") << form({}) << 3 << 4 << int(Qt::Key_PageUp) << "" << 0 << 4 << QByteArray() << 0;
    QTest::newRow("backspace after a plain cell") << line0("AB") << 0 << 2 << int(Qt::Key_Backspace) << "" << 0 << 1 << QByteArray("A") << 0;
    QTest::newRow("backspace just after a field") << line0("X[cc]Y") << 0 << 5 << int(Qt::Key_Backspace) << "" << 0 << 1 << QByteArray("X    Y") << 0;
    QTest::newRow("delete on a field cell") << line0("X[cc]Y") << 0 << 3 << int(Qt::Key_Delete) << "" << 0 << 1 << QByteArray("X    Y") << 0;
    QTest::newRow("delete on a plain cell") << line0("XY") << 0 << 0 << int(Qt::Key_Delete) << "" << 0 << 0 << QByteArray(" Y") << 0;
    QTest::newRow("delete on the second of two joined fields")
        << line0("[a][b]") << 0 << 4 << int(Qt::Key_Delete) << "" << 0 << 3 << QByteArray("[a]") << 1;
    QTest::newRow("typed letter") << form({}) << 0 << 0 << int(Qt::Key_A) << "a" << 0 << 1 << QByteArray("a") << 0;
    QTest::newRow("typed into a field cell") << line0("[cc]Z") << 0 << 1 << int(Qt::Key_X) << "x" << 0 << 4 << QByteArray("[xc]Z") << 1;
    QTest::newRow("accent dropped") << form({}) << 0 << 0 << 0x45 << QString::fromUtf8("é") << 0 << 1 << QByteArray("e") << 0;
    QTest::newRow("forbidden empties and moves on") << line0("QQ") << 0 << 0 << 0x23 << "#" << 0 << 1 << QByteArray(" Q") << 0;
    QTest::newRow("tilde ignored") << line0("QQ") << 0 << 0 << 0x7E << "~" << 0 << 0 << QByteArray("QQ") << 0;
    QTest::newRow("cedilla ignored") << line0("QQ") << 0 << 0 << 0xC7 << QString::fromUtf8("Ç") << 0 << 0 << QByteArray("QQ") << 0;
    QTest::newRow("tab ignored") << form({}) << 0 << 3 << int(Qt::Key_Tab) << "\t" << 0 << 3 << QByteArray() << 0;
    QTest::newRow("bracket without menu") << form({}) << 0 << 3 << int(Qt::Key_BracketLeft) << "[" << 0 << 3 << QByteArray() << 0;
    QTest::newRow("closing bracket ignored") << form({}) << 0 << 3 << int(Qt::Key_BracketRight) << "]" << 0 << 3 << QByteArray() << 0;
}

void tst_FormGrid::keys()
{
    QFETCH(QByteArray, text);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, key);
    QFETCH(QString, keyText);
    QFETCH(int, endRow);
    QFETCH(int, endCol);
    QFETCH(QByteArray, line);
    QFETCH(int, fields);

    TabledEditor ed;
    ed.loadText(text.constData(), text.size());
    ed.setCurrentCell(row, col);
    sendKey(&ed, key, keyText);
    QCOMPARE(ed.currentRow(), endRow);
    QCOMPARE(ed.currentColumn(), endCol);
    QCOMPARE(lineOf(ed, 0), line);
    QCOMPARE(ed.optionCount(), fields);
}

void tst_FormGrid::typedCellColours()
{
    TabledEditor ed;
    const QByteArray f = line0("[cc]");
    ed.loadText(f.constData(), f.size());
    ed.setCurrentCell(0, 1);
    sendKey(&ed, Qt::Key_X, QStringLiteral("x"));
    QCOMPARE(ed.item(0, 1)->foreground().color(), QColor(Qt::red));
    QVERIFY(ed.isFieldCell(0, 1));

    ed.setCurrentCell(1, 0);
    sendKey(&ed, Qt::Key_Y, QStringLiteral("y"));
    QCOMPARE(ed.item(1, 0)->foreground().color(), QColor(Qt::black));
    QCOMPARE(ed.item(1, 0)->background().color(), TabledEditor::highlightColor());

    // A shortcut types nothing.
    ed.item(2, 0)->setText(QStringLiteral("Q"));
    ed.setCurrentCell(2, 0);
    sendKey(&ed, Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier);
    QCOMPARE(ed.currentColumn(), 0);
    QCOMPARE(ed.item(2, 0)->text(), QStringLiteral("Q"));
}

void tst_FormGrid::menuOrder()
{
    TabledEditor ed;
    registerTheTenKinds(ed);
    QStringList textos;
    for (QAction* a : ed.fieldMenu()->actions())
        textos << (a->isSeparator() ? QStringLiteral("|") : a->text());
    QCOMPARE(textos,
             QStringList({ "Checagem", "Data", "Data/Hora", "Decimal", "Hora", "Login", QString::fromUtf8("Numérico"),
                           QString::fromUtf8("Seleção"), "Senha", "Texto", "|", QString::fromUtf8("Obrigatório"),
                           "Opcional" }));
}

void tst_FormGrid::insertFixed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QByteArray>("line");

    // A field occupies columns 10 to 19 of the line.
    const QByteArray base = QByteArray(10, ' ') + "[cccccccc]";
    QTest::newRow("overlap") << "Hora" << 5 << QString::fromUtf8("Este campo não pode ser inserido nesta posição...") << base;
    QTest::newRow("before the field") << "Hora" << 3 << QString() << QByteArray("   [hh:mm]") + "[cccccccc]";
    QTest::newRow("after the field") << "Checagem" << 20 << QString() << base + "[e]";
    QTest::newRow("past the line end") << "Data/Hora" << 24 << QString::fromUtf8("O tamanho do campo ultrapassa o fim da linha...") << base;
    QTest::newRow("date and time") << "Data/Hora" << 23 << QString() << base + "   [dd/mm/aa][hh:mm]";
}

void tst_FormGrid::insertFixed()
{
    QFETCH(QString, kind);
    QFETCH(int, col);
    QFETCH(QString, refusal);
    QFETCH(QByteArray, line);

    ModalBoxes boxes;
    TabledEditor ed;
    registerTheTenKinds(ed);
    const QByteArray f = line0(QByteArray(10, ' ') + "[cccccccc]");
    ed.loadText(f.constData(), f.size());
    QSignalSpy inseridos(&ed, &TabledEditor::optionInserted);

    ed.setCurrentCell(0, col);
    menuAction(ed, kind)->trigger();
    QCOMPARE(lineOf(ed, 0), line);
    if (refusal.isEmpty()) {
        QCOMPARE(boxes.quantidade(), 0);
        QCOMPARE(inseridos.count(), 1);
        QCOMPARE(inseridos.at(0).at(1).toInt(), col);
        QCOMPARE(ed.optionCount(), 2);
    } else {
        QCOMPARE(boxes.quantidade(), 1);
        QCOMPARE(boxes.ultima().titulo, QStringLiteral("Inserir comando"));
        QCOMPARE(boxes.ultima().texto, refusal);
        QCOMPARE(inseridos.count(), 0);
        QCOMPARE(ed.optionCount(), 1);
    }
}

void tst_FormGrid::insertSizedByUser()
{
    TabledEditor ed;
    registerTheTenKinds(ed);
    QSignalSpy inseridos(&ed, &TabledEditor::optionInserted);
    ed.setCurrentCell(4, 30);
    {
        IntAnswer resposta(10, true);
        menuAction(ed, QStringLiteral("Texto"))->trigger();
        QCOMPARE(resposta.titulo, QStringLiteral("Tamanho do campo"));
        QCOMPARE(resposta.rotulo, QStringLiteral("Digite o tamanho do campo incluindo '[' e ']':"));
        QCOMPARE(resposta.inicial, 12);
        QCOMPARE(resposta.minimo, 3);
        QCOMPARE(resposta.maximo, 40);
    }
    QCOMPARE(lineOf(ed, 4), QByteArray(30, ' ') + "[cccccccc]");
    QCOMPARE(inseridos.count(), 1);
    QCOMPARE(inseridos.at(0), QVariantList({ 4, 30, 10 }));
    // The field ends in the last column: no cell is current.
    QCOMPARE(ed.currentRow(), -1);
}

void tst_FormGrid::insertSizedCancelled()
{
    TabledEditor ed;
    registerTheTenKinds(ed);
    ed.setCurrentCell(0, 0);
    IntAnswer resposta(10, false);
    menuAction(ed, QString::fromUtf8("Numérico"))->trigger();
    QCOMPARE(resposta.inicial, 10);
    QCOMPARE(ed.optionCount(), 0);
    QCOMPARE(lineOf(ed, 0), QByteArray());
}

void tst_FormGrid::typingPastLineEnd()
{
    TabledEditor ed;
    registerTheTenKinds(ed);
    ed.setCurrentCell(2, 37);
    menuAction(ed, QStringLiteral("Checagem"))->trigger();
    QCOMPARE(ed.currentRow(), -1);
    // The next character goes to the first plain cell of the next line.
    sendKey(&ed, Qt::Key_K, QStringLiteral("k"));
    QCOMPARE(lineOf(ed, 2), QByteArray(37, ' ') + "[e]");
    QCOMPARE(lineOf(ed, 3), QByteArray("k"));
    QCOMPARE(ed.currentRow(), 3);
    QCOMPARE(ed.currentColumn(), 1);
}

void tst_FormGrid::fieldCase_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("mandatory date") << QByteArray("[dd/mm/aa]") << 3 << true << QByteArray("[DD/MM/AA]");
    QTest::newRow("optional login") << QByteArray("[LLLLL]") << 0 << false << QByteArray("[lllll]");
    QTest::newRow("cell just after the field") << QByteArray("[hh:mm] x") << 7 << true << QByteArray("[HH:MM] x");
    QTest::newRow("plain cell away from fields") << QByteArray("[hh:mm] x") << 8 << true << QByteArray("[hh:mm] x");
    QTest::newRow("second of two joined fields") << QByteArray("[a][b]") << 3 << true << QByteArray("[a][B]");
}

void tst_FormGrid::fieldCase()
{
    QFETCH(QByteArray, text);
    QFETCH(int, col);
    QFETCH(bool, upper);
    QFETCH(QByteArray, line);

    TabledEditor ed;
    registerTheTenKinds(ed);
    const QByteArray f = line0(text);
    ed.loadText(f.constData(), f.size());
    ed.setCurrentCell(0, col);
    menuAction(ed, upper ? QString::fromUtf8("Obrigatório") : QStringLiteral("Opcional"))->trigger();
    QCOMPARE(lineOf(ed, 0), line);
    for (int i = 0; i < ed.optionCount(); ++i) {
        const FieldOption o = ed.option(i);
        for (int c = o.column; c < o.column + o.width; ++c)
            QVERIFY(ed.isFieldCell(o.line, c));
    }
}

void tst_FormGrid::loadText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("fields");   // line, column, width per field

    QTest::newRow("open run reaches the line end") << form({ { 3, "[c]  [NNNN" } }) << QList<int>({ 3, 0, 3, 3, 5, 35 });
    QTest::newRow("date and time come back as two") << line0("[dd/mm/aa][hh:mm]") << QList<int>({ 0, 0, 10, 0, 10, 7 });
    QTest::newRow("plain text") << line0("NOTA: 123") << QList<int>();
    QTest::newRow("fields on two lines") << form({ { 0, "[e]" }, { 19, "x [r]" } }) << QList<int>({ 0, 0, 3, 19, 2, 3 });
}

void tst_FormGrid::loadText()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, fields);

    TabledEditor ed;
    QSignalSpy inseridos(&ed, &TabledEditor::optionInserted);
    ed.loadText(text.constData(), text.size());
    QCOMPARE(ed.optionCount(), fields.size() / 3);
    for (int i = 0; i < ed.optionCount(); ++i) {
        const FieldOption o = ed.option(i);
        QCOMPARE(QList<int>({ o.line, o.column, o.width }), fields.mid(3 * i, 3));
        for (int c = o.column; c < o.column + o.width; ++c) {
            QVERIFY(ed.isFieldCell(o.line, c));
            QCOMPARE(ed.item(o.line, c)->foreground().color(), QColor(Qt::red));
        }
    }
    QCOMPARE(inseridos.count(), 0);

    // Read back: the same text (every loaded cell holds its character, blanks included).
    QByteArray lido(800, '\0');
    ed.readText(lido.data(), lido.size());
    QCOMPARE(lido, text);
}

void tst_FormGrid::loadShortText()
{
    // A run that reaches the end of a short text is read no further (the buffer is exact,
    // so a read past it would fail under the address sanitizer).
    QScopedArrayPointer<char> curto(new char[12]);
    memcpy(curto.data(), "ab [cccccccc", 12);
    TabledEditor ed;
    ed.loadText(curto.data(), 12);
    QCOMPARE(ed.optionCount(), 1);
    QCOMPARE(ed.option(0).width, 9);
    QCOMPARE(lineOf(ed, 0), QByteArray("ab [cccccccc"));
    QVERIFY(ed.item(0, 12)->text().isEmpty());
}

void tst_FormGrid::loadMarksForbidden()
{
    QByteArray f = line0("a&b [c#] z");
    f[5] = '#';
    f[8] = '\xE9';
    f[20] = '\0';
    TabledEditor ed;
    ed.loadText(f.constData(), f.size());
    const QBrush vermelho(Qt::red);
    QCOMPARE(ed.item(0, 1)->background(), vermelho);        // "&" outside a field
    QCOMPARE(ed.item(0, 5)->background(), vermelho);        // "#" inside a field
    QCOMPARE(ed.item(0, 5)->foreground().color(), QColor(Qt::white));
    QCOMPARE(ed.item(0, 8)->background(), vermelho);        // high byte
    QVERIFY(ed.item(0, 0)->background() != vermelho);
    QVERIFY(ed.item(0, 20)->background() != vermelho);      // NUL is a blank
    QVERIFY(ed.item(0, 20)->text().isEmpty());

    // A high byte comes back as the same byte.
    QByteArray lido(800, '\0');
    ed.readText(lido.data(), lido.size());
    QCOMPARE(lido.at(8), '\xE9');
}

void tst_FormGrid::readText()
{
    TabledEditor ed;
    ed.item(0, 0)->setText(QStringLiteral("A"));
    ed.item(0, 1)->setText(QStringLiteral("B"));
    ed.item(0, 5)->setText(QStringLiteral("C"));
    QByteArray lido(800, '\0');
    ed.readText(lido.data(), lido.size());
    QCOMPARE(lido, QByteArray("AB   C") + QByteArray(794, '\0'));

    // Never past the length given.
    QByteArray curto(4, 'x');
    ed.readText(curto.data(), 3);
    QCOMPARE(curto, QByteArray("AB\0x", 4));
}

void tst_FormGrid::getOptions()
{
    TabledEditor ed;
    const QByteArray f = form({ { 2, "  [hh:mm]" }, { 19, QByteArray(7, ' ') + "[" + QByteArray(31, 'c') + "]" } });
    ed.loadText(f.constData(), f.size());
    QCOMPARE(ed.optionCount(), 2);

    QByteArray campos(800, '\0');
    ed.getOptions(campos.data(), campos.size());
    const QByteArray esperado = QByteArray::fromHex("000002020700" "0000130721000000");
    QCOMPARE(campos.left(14), esperado.left(14));
    QCOMPARE(campos.mid(12), QByteArray(788, '\0'));

    // Too small for every field: nothing is written.
    QByteArray pequeno(11, 'x');
    ed.getOptions(pequeno.data(), pequeno.size());
    QCOMPARE(pequeno, QByteArray(11, 'x'));
}

void tst_FormGrid::removeEmitsSignal()
{
    TabledEditor ed;
    const QByteArray f = form({ { 5, "ab[nnnn]" } });
    ed.loadText(f.constData(), f.size());
    QSignalSpy removidos(&ed, &TabledEditor::optionRemoved);
    QSignalSpy info(&ed, &TabledEditor::showInfo);
    ed.setCurrentCell(5, 8);
    sendKey(&ed, Qt::Key_Backspace, QStringLiteral("\b"));
    QCOMPARE(removidos.count(), 1);
    QCOMPARE(removidos.at(0), QVariantList({ 5, 2, 6 }));
    QCOMPARE(ed.currentRow(), 5);
    QCOMPARE(ed.currentColumn(), 2);
    QVERIFY(!ed.isFieldCell(5, 4));
    QCOMPARE(ed.item(5, 4)->background().color(), TabledEditor::highlightColor());
    QVERIFY(!info.isEmpty());
    QCOMPARE(info.last(), QVariantList({ 6, 3 }));
}

QTEST_MAIN(tst_FormGrid)
#include "tst_formgrid.moc"
