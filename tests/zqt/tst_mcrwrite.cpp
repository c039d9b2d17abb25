// The data-stream form that a save to a .mcr path writes, checked against bytes written
// out by hand field by field: stream version 11, big-endian.
#include "graph/graphwidget.h"
#include "graph/node.h"
#include "model/group.h"
#include "model/macro.h"
#include "modalboxes.h"
#include "tempsettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

static TempSettings tempSettings;

namespace {

// Hex digits; spaces between them are only for reading.
QByteArray hx(const char* digits)
{
    return QByteArray::fromHex(digits);
}

bool writeBytes(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Two macros: one with every streamed member set, one as the new-macro command builds it.
Group* smallGroup()
{
    auto* g = new Group(QStringLiteral("G\u00e9"), QString());
    g->creationDateText = QStringLiteral("2019/05/31");

    auto* a = new Macro(QStringLiteral("12"), QStringLiteral("Ab"), QStringLiteral("3"), QStringLiteral("AB"), 3, false);
    a->setForm(QByteArray("OI") + QByteArray(798, ' '));
    a->setFieldTable(QByteArray("\x01\x02\x03\x04\x05\x06", 6));
    a->setConfirmation(QByteArray("SIM?") + QByteArray(796, ' '));
    a->setValidations(0x8001);
    a->setAutomations({ 1, 250 });
    a->setViolationIds({ 3, 12 });
    a->setViolationReactions({ 1, 0 });
    a->setViolationTimes({ 300, 5 });
    a->setSecureSensors({ 1 });
    a->setSecureActuators({ 0, 2 });
    a->setAnchorRadius(400);
    a->setFlowSiglas({ QStringLiteral("CD"), QStringLiteral("") });
    a->setFlowNumbers({ 7, 0 });
    a->setFlowPositions({ 2, 5 });
    a->setDimensions(QRect(-2, 3, 121, 81));
    a->setPosition(QPoint(417, -95));
    g->addMacro(a);

    g->addMacro(new Macro(QStringLiteral("7"), QStringLiteral("Fim"), QStringLiteral("248"), QStringLiteral("EF"), 5, true));
    return g;
}

QByteArray smallGroupBytes()
{
    QByteArray b;
    // Header
    b += hx("34 08 00 00");                                   // version 2100, bytes reversed: little-endian in the file
    b += hx("00000004 0047 00e9");                            // name "Gé": byte count 4, UTF-16BE
    b += hx("ffffffff");                                      // description: null string
    b += hx("00000014 0032 0030 0031 0039 002f 0030 0035 002f 0033 0031");   // creation date "2019/05/31"
    b += hx("00000002");                                      // 2 macros

    // Macro 12
    b += hx("00000004 0031 0032");                            // id "12"
    b += hx("00000004 0041 0062");                            // name "Ab"
    b += hx("00000002 0033");                                 // shortcut "3"
    b += hx("00000004 0041 0042");                            // sigla "AB"
    b += hx("00000003");                                      // type 3
    b += hx("01");                                            // security: true
    b += hx("00000320") + "OI" + QByteArray(798, ' ');        // form, 800 bytes
    b += hx("00000006 01 02 03 04 05 06");                    // field table, one 6-byte record
    b += hx("00000320") + "SIM?" + QByteArray(796, ' ');      // confirmation, 800 bytes
    b += hx("00000000");                                      // reserved list, empty
    b += hx("8001");                                          // validations 0x8001, 16-bit
    b += hx("00000002 01 fa");                                // automations 1, 250
    b += hx("00000002 03 0c");                                // violation ids 3, 12
    b += hx("00000002 012c 0005");                            // violation times 300, 5
    b += hx("00000001 01");                                   // secure sensors 1
    b += hx("00000002 00 02");                                // secure actuators 0, 2
    b += hx("00000002 00000004 0043 0044 00000000");          // flow siglas "CD", ""
    b += hx("00000002 0007 0000");                            // flow numbers 7, 0
    b += hx("fffffffe 00000003 00000076 00000053");           // dimensions: left -2, top 3, right 118, bottom 83
    b += hx("000001a1 ffffffa1");                             // position 417, -95
    // (reactions, flow positions and the anchor radius are not written)

    // Macro 7, defaults
    b += hx("00000002 0037");                                 // id "7"
    b += hx("00000006 0046 0069 006d");                       // name "Fim"
    b += hx("00000006 0032 0034 0038");                       // shortcut "248"
    b += hx("00000004 0045 0046");                            // sigla "EF"
    b += hx("00000005");                                      // type 5
    b += hx("00");                                            // security: false
    b += hx("00000320") + QByteArray(800, ' ');               // form, blank
    b += hx("00000000");                                      // field table, empty
    b += hx("00000320") + QByteArray(800, ' ');               // confirmation, blank
    b += hx("00000000");                                      // reserved list
    b += hx("0000");                                          // validations
    b += hx("00000000 00000000");                             // automations, violation ids
    b += hx("00000000");                                      // violation times
    b += hx("00000000 00000000");                             // secure sensors, secure actuators
    b += hx("00000000");                                      // flow siglas
    b += hx("00000000");                                      // flow numbers
    b += hx("00000000 00000000 00000063 0000004f");           // dimensions (0, 0, 100, 80): right 99, bottom 79
    b += hx("00000000 00000000");                             // position (0, 0)
    return b;
}

} // namespace

class tst_McrWrite : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir work;

private slots:
    void initTestCase();
    void streamBytes_data();
    void streamBytes();
    void versionOfTheGroup();
    void geometryFromGraph();
    void cannotOpen();
};

void tst_McrWrite::initTestCase()
{
    QVERIFY(work.isValid());
    QVERIFY(QDir::setCurrent(QStringLiteral(TEST_DATA_DIR "/fixtures")));
}

void tst_McrWrite::streamBytes_data()
{
    QTest::addColumn<QString>("via");
    QTest::newRow("saveMcr") << "saveMcr";
    QTest::newRow("saveAs to .mcr") << "saveAs";
    QTest::newRow("save over an old .mcr") << "save";
}

// The whole file, byte for byte, in place of a longer one of that name; the group's version,
// file path and modified flag stay as they were.
void tst_McrWrite::streamBytes()
{
    QFETCH(QString, via);
    QScopedPointer<Group> g(smallGroup());
    const QString path = work.filePath(via + QStringLiteral(".mcr"));
    QVERIFY(writeBytes(path, QByteArray(8000, 'x')));
    const QString caminho = via == QLatin1String("save") ? path : work.filePath(QStringLiteral("lido.mcx"));
    g->setFilePath(caminho);
    QVERIFY(g->isModified());

    bool ok = false;
    if (via == QLatin1String("saveMcr"))
        ok = g->saveMcr(path);
    else if (via == QLatin1String("saveAs"))
        ok = g->saveAs(path);
    else
        ok = g->save();
    QVERIFY(ok);

    QCOMPARE(contents(path).toHex(' '), smallGroupBytes().toHex(' '));
    QCOMPARE(g->getVersion(), 2100);
    QCOMPARE(g->getFilePath(), caminho);
    QVERIFY(g->isModified());
}

// The version written is the group's own, and it stays so (a .mcx save sets 2100).
void tst_McrWrite::versionOfTheGroup()
{
    const QString lido = work.filePath(QStringLiteral("old_version.mcx"));
    QFile::remove(lido);
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/fixtures/read/old_version.mcx"), lido));
    ModalBoxes boxes;
    Group g;
    QVERIFY(g.readMcx(lido, nullptr));
    QCOMPARE(g.getVersion(), 2000);

    const QString path = work.filePath(QStringLiteral("versao.mcr"));
    QVERIFY(g.saveMcr(path));
    QCOMPARE(contents(path).left(4).toHex(' '), hx("d0 07 00 00").toHex(' '));   // 2000, little-endian
    QCOMPARE(g.getVersion(), 2000);
}

// Before each macro is written its box's place and size are taken from the graph.
void tst_McrWrite::geometryFromGraph()
{
    GraphWidget graph;
    graph.setGrid(false);
    Group g(QStringLiteral("G"), QStringLiteral("D"));
    g.setGraph(&graph);
    auto* m = new Macro(QStringLiteral("1"), QStringLiteral("M"), QStringLiteral("1"), QStringLiteral("M"), 0, true);
    graph.addMacroNode(m);
    g.addMacro(m);
    graph.findNode(QStringLiteral("M"))->setPos(417.6, -95.2);
    graph.findNode(QStringLiteral("M"))->setRect(QRectF(0, 0, 150.4, 90.6));

    const QString path = work.filePath(QStringLiteral("grafo.mcr"));
    QVERIFY(g.saveMcr(path));
    const QByteArray escrito = contents(path);
    // The last 24 bytes: dimensions (left, top, right, bottom), then position (x, y).
    QCOMPARE(escrito.right(24).toHex(' '),
             hx("00000000 00000000 00000095 0000005a"     // (0, 0, 150, 91): right 149, bottom 90
                "000001a2 ffffffa1")                      // (418, -95)
                 .toHex(' '));
    QCOMPARE(m->getPosition(), QPoint(418, -95));
}

// A path that cannot be written: false, and nothing is left there.
void tst_McrWrite::cannotOpen()
{
    QScopedPointer<Group> g(smallGroup());
    const QString path = work.filePath(QStringLiteral("nao_existe/g.mcr"));
    QVERIFY(!g->saveMcr(path));
    QVERIFY(!g->saveAs(path));
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(tst_McrWrite)
#include "tst_mcrwrite.moc"
