// Old binary .mcr files, built here byte by byte from the record layout.
#include "core/anchorlimits.h"
#include "model/group.h"
#include "model/macro.h"
#include "modalboxes.h"
#include "tempsettings.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

static TempSettings tempSettings;

namespace {

void put(QByteArray& b, int offset, const QByteArray& bytes)
{
    b.replace(offset, bytes.size(), bytes);
}

void putU8(QByteArray& b, int offset, int v)
{
    b[offset] = static_cast<char>(v & 0xFF);
}

void putLE16(QByteArray& b, int offset, int v)
{
    putU8(b, offset, v);
    putU8(b, offset + 1, v >> 8);
}

void putLE32(QByteArray& b, int offset, qint64 v)
{
    for (int i = 0; i < 4; ++i)
        putU8(b, offset + i, static_cast<int>(v >> (8 * i)));
}

// Header: version at 0, date text at 4 (19), name at 23 (50), description at 73 (296).
QByteArray header(quint32 version, const QByteArray& date, const QByteArray& name, const QByteArray& description)
{
    QByteArray h(369, '\0');
    putLE32(h, 0, version);
    put(h, 4, date.left(19));
    put(h, 23, name.left(50));
    put(h, 73, description.left(296));
    return h;
}

struct Record {
    int number = 1;
    int nameLength = -1;   // -1: the name's own length
    QByteArray name = "MACRO";
    int shortcut = 0;
    int siglaLength = -1;
    QByteArray sigla = "M";
    int type = 0;
    int kind = 1;
    QList<QPair<int, QPair<int, QByteArray>>> flows;   // entry, number, sigla bytes (up to 4)
    qint32 x = 0, y = 0, w = 121, h = 81;
    QByteArray violations;   // ids
    QByteArray reactions;
    QByteArray automations;
    int validations = 0;
    QByteArray form;
    QByteArray confirmation;
};

QByteArray record(const Record& r)
{
    QByteArray b(2036, '\0');
    putLE16(b, 0, r.number);
    putLE16(b, 2, 0x7777);                 // not read
    putU8(b, 4, r.nameLength < 0 ? r.name.size() : r.nameLength);
    put(b, 5, r.name.left(40));
    putU8(b, 45, r.shortcut);
    putU8(b, 46, r.siglaLength < 0 ? r.sigla.size() : r.siglaLength);
    put(b, 47, r.sigla.left(3));
    putU8(b, 50, r.type);
    putU8(b, 51, r.kind);
    for (const auto& f : r.flows) {
        const int e = 52 + 6 * f.first;
        putU8(b, e, f.second.first);
        putU8(b, e + 1, 0x55);             // not read
        put(b, e + 2, f.second.second.left(4));
    }
    putLE32(b, 112, r.x);
    putLE32(b, 116, r.y);
    putLE32(b, 120, r.w);
    putLE32(b, 124, r.h);
    put(b, 128, QByteArray(256, '\x33'));  // not read
    put(b, 384, r.violations.left(20));
    put(b, 404, r.reactions.left(20));
    put(b, 424, r.automations.left(10));
    putLE16(b, 434, r.validations);
    put(b, 436, r.form.left(800));
    put(b, 1236, r.confirmation.left(800));
    return b;
}

QStringList diagnostics;

void captureDiagnostic(QtMsgType, const QMessageLogContext&, const QString& text)
{
    diagnostics.append(text);
}

QList<quint8> bytes(std::initializer_list<int> v)
{
    QList<quint8> l;
    for (int x : v)
        l.append(static_cast<quint8>(x));
    return l;
}

} // namespace

class tst_McrRead : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir work;
    QString write(const QString& name, const QByteArray& data)
    {
        const QString path = work.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
            return QString();
        return path;
    }

private slots:
    void initTestCase();
    void headerOnly();
    void recordFields();
    void flowEntries();
    void formBytes();
    void fullFields_data();
    void fullFields();
    void recordCount_data();
    void recordCount();
    void shorterThanHeader();
    void missingFile();
    void savedAsMcx();
    void versionLine();
    void namesStopAtNul();
    void boxesOutOfBounds_data();
    void boxesOutOfBounds();
    void repeatedNumbersAndSiglas();
};

void tst_McrRead::initTestCase()
{
    QVERIFY(work.isValid());
    // Anchor limits come from the fixture option file (default radius 50).
    QVERIFY(QDir::setCurrent(QStringLiteral(TEST_DATA_DIR "/fixtures")));
    QCOMPARE(AnchorLimits::instance().defaultRadius(), 50);
}

void tst_McrRead::headerOnly()
{
    ModalBoxes boxes;
    const QString path = write(QStringLiteral("header.mcr"),
                               header(2000, "2019/05/31 14:02:00", "Frota Sul", "Grupo antigo\nsegunda linha"));
    Group g;
    g.setModified(true);
    QVERIFY(g.readMcr(path));
    QCOMPARE(g.getFilePath(), path);
    QCOMPARE(g.getVersion(), 2000);
    QCOMPARE(g.getName(), QStringLiteral("Frota Sul"));
    QCOMPARE(g.getDescription(), QStringLiteral("Grupo antigo\nsegunda linha"));
    QCOMPARE(g.creationDateText, QStringLiteral("31/05/2019 14:02:00"));
    QCOMPARE(g.macroCount(), 0);
    QVERIFY(!g.isModified());
    // Every version but the current one is announced.
    QCOMPARE(boxes.quantidade(), 1);
    QCOMPARE(boxes.ultima().titulo, QStringLiteral("Atenção!"));
}

void tst_McrRead::recordFields()
{
    ModalBoxes boxes;
    Record a;
    a.number = 300;
    a.name = "COLETA";
    a.shortcut = 12;
    a.sigla = "CO";
    a.type = 3;
    a.kind = 0;
    a.x = 417;
    a.y = -20;
    a.w = 133;
    a.h = 77;
    a.violations = QByteArray::fromHex("030c05");
    a.reactions = QByteArray::fromHex("0102ff");
    a.automations = QByteArray::fromHex("0102");
    a.validations = 0x8001;
    Record b;
    b.number = -2;
    b.name = "FIM";
    b.sigla = "FIM";
    b.type = -1;
    b.kind = 7;

    const QString path = write(QStringLiteral("two.mcr"),
                               header(2100, "2024/03/05 08:09:10", "G", "") + record(a) + record(b));
    Group g;
    QVERIFY(g.readMcr(path));
    QCOMPARE(boxes.quantidade(), 0);
    QCOMPARE(g.macroCount(), 2);

    const Macro* m = g.getMacros().at(0);
    QCOMPARE(m->getId(), QStringLiteral("300"));
    QCOMPARE(m->getName(), QStringLiteral("COLETA"));
    QCOMPARE(m->getShortcut(), QStringLiteral("12"));
    QCOMPARE(m->getSigla(), QStringLiteral("CO"));
    QCOMPARE(m->getType(), 3);
    QVERIFY(!m->isSecurity());
    QCOMPARE(m->getPosition(), QPoint(417, -20));
    QCOMPARE(m->getDimensions(), QRect(0, 0, 133, 77));
    QCOMPARE(m->getValidations(), quint16(0x8001));
    QCOMPARE(m->getAutomations(), bytes({ 1, 2, 0, 0, 0, 0, 0, 0, 0, 0 }));
    QList<quint8> ids = bytes({ 3, 12, 5 });
    QList<quint8> reacoes = bytes({ 1, 2, 255 });
    while (ids.size() < 20) {
        ids.append(0);
        reacoes.append(0);
    }
    QCOMPARE(m->getViolationIds(), ids);
    QCOMPARE(m->getViolationReactions(), reacoes);
    QCOMPARE(m->getViolationTimes(), QList<quint16>(QVector<quint16>(20, 1).toList()));
    QCOMPARE(m->getAnchorRadius(), quint16(50));
    QVERIFY(m->getFlowSiglas().isEmpty());

    const Macro* n = g.getMacros().at(1);
    QCOMPARE(n->getId(), QStringLiteral("-2"));
    QCOMPARE(n->getSigla(), QStringLiteral("FIM"));
    QCOMPARE(n->getType(), -1);
    QVERIFY(n->isSecurity());
    QCOMPARE(n->getShortcut(), QStringLiteral("0"));
}

void tst_McrRead::flowEntries()
{
    ModalBoxes boxes;
    Record a;
    a.flows = { { 2, { 7, QByteArray("AB\0X", 4) } }, { 5, { 9, "XYZ" } }, { 8, { -3, "NEG" } }, { 9, { 0, "ZZ" } } };
    const QString path = write(QStringLiteral("flows.mcr"), header(2100, "", "", "") + record(a));
    Group g;
    QVERIFY(g.readMcr(path));
    const Macro* m = g.getMacros().at(0);
    QCOMPARE(m->getFlowPositions(), QList<quint16>({ 2, 5, 8 }));
    QCOMPARE(m->getFlowNumbers(), QList<quint16>({ 7, 9, 65533 }));
    QCOMPARE(m->getFlowSiglas(), QStringList({ "AB", "XYZ", "NEG" }));
}

void tst_McrRead::formBytes()
{
    ModalBoxes boxes;
    Record a;
    a.form = QByteArray("A<B\0C", 5);
    a.confirmation = QByteArray("X<Y\0Z", 5);
    const QString path = write(QStringLiteral("form.mcr"), header(2100, "", "", "") + record(a));
    Group g;
    QVERIFY(g.readMcr(path));
    const Macro* m = g.getMacros().at(0);
    QCOMPARE(m->getForm(), QByteArray("A B C") + QByteArray(795, ' '));
    QCOMPARE(m->getConfirmation(), QByteArray("X<Y Z") + QByteArray(795, ' '));
}

void tst_McrRead::fullFields_data()
{
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<int>("siglaLength");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sigla");

    const QByteArray quarenta = QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd");
    QTest::newRow("lengths fill the fields") << 40 << 3 << QString::fromLatin1(quarenta) << "SIG";
    QTest::newRow("lengths beyond the fields") << 255 << 200 << QString::fromLatin1(quarenta) << "SIG";
    QTest::newRow("shorter lengths") << 5 << 1 << "ABCDE" << "S";
    QTest::newRow("zero lengths") << 0 << 0 << "" << "";
}

void tst_McrRead::fullFields()
{
    QFETCH(int, nameLength);
    QFETCH(int, siglaLength);
    QFETCH(QString, name);
    QFETCH(QString, sigla);

    ModalBoxes boxes;
    Record a;
    a.name = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";
    a.nameLength = nameLength;
    a.shortcut = 0x41;     // right after the name field
    a.sigla = "SIG";
    a.siglaLength = siglaLength;
    a.type = 0x42;         // right after the sigla field
    // Group name and description fill their fields with no terminator.
    const QByteArray nome(50, 'N');
    QByteArray descricao(296, 'd');
    descricao[0] = '\xE7';   // Latin-1
    const QString path = write(QStringLiteral("full.mcr"),
                               header(2100, "2019/05/31 14:02:00", nome, descricao) + record(a));
    Group g;
    QVERIFY(g.readMcr(path));
    QCOMPARE(g.getName(), QString(50, QLatin1Char('N')));
    QCOMPARE(g.getDescription(), QString::fromUtf8("ç") + QString(279, QLatin1Char('d')));
    QCOMPARE(g.creationDateText, QStringLiteral("31/05/2019 14:02:00"));
    const Macro* m = g.getMacros().at(0);
    QCOMPARE(m->getName(), name);
    QCOMPARE(m->getSigla(), sigla);
    QCOMPARE(m->getShortcut(), QStringLiteral("65"));
    QCOMPARE(m->getType(), 0x42);
}

void tst_McrRead::recordCount_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("extra");
    QTest::addColumn<int>("macros");

    QTest::newRow("header only") << 0 << 0 << 0;
    QTest::newRow("partial first record") << 0 << 2035 << 0;
    QTest::newRow("one record") << 1 << 0 << 1;
    QTest::newRow("one record and a partial one") << 1 << 1000 << 1;
    QTest::newRow("three records") << 3 << 0 << 3;
    QTest::newRow("three records and one byte") << 3 << 1 << 3;
}

void tst_McrRead::recordCount()
{
    QFETCH(int, records);
    QFETCH(int, extra);
    QFETCH(int, macros);

    ModalBoxes boxes;
    QByteArray data = header(2100, "2019/05/31 14:02:00", "G", "");
    for (int i = 0; i < records; ++i) {
        Record r;
        r.number = i + 1;
        r.sigla = QByteArray::number(i + 1);
        data += record(r);
    }
    Record parcial;
    parcial.number = 99;
    data += record(parcial).left(extra);
    const QString path = write(QStringLiteral("count.mcr"), data);
    Group g;
    QVERIFY(g.readMcr(path));
    QCOMPARE(g.macroCount(), macros);
    QVERIFY(!g.findMacroById(QStringLiteral("99")));
    // The bytes of a cut record are counted, for the window to tell.
    QCOMPARE(g.getUnreadBytes(), qint64(extra));
    QCOMPARE(boxes.quantidade(), 0);
}

void tst_McrRead::shorterThanHeader()
{
    ModalBoxes boxes;
    const QString path = write(QStringLiteral("short.mcr"), header(2100, "2019/05/31 14:02:00", "G", "").left(368));
    Group g;
    QVERIFY(!g.readMcr(path));
    QCOMPARE(g.getFilePath(), path);
    QCOMPARE(g.macroCount(), 0);
    QCOMPARE(g.getName(), QString());
    QCOMPARE(boxes.quantidade(), 1);
    QCOMPARE(boxes.ultima().titulo, QStringLiteral("Erro!"));
    QVERIFY(boxes.ultima().texto.contains(QStringLiteral("short.mcr")));

    QVERIFY(!g.readMcr(write(QStringLiteral("empty.mcr"), QByteArray())));
    QCOMPARE(boxes.quantidade(), 2);
}

void tst_McrRead::missingFile()
{
    ModalBoxes boxes;
    Group g;
    const QString path = work.filePath(QStringLiteral("none.mcr"));
    QVERIFY(!g.readMcr(path));
    QCOMPARE(g.getFilePath(), path);
    QCOMPARE(boxes.quantidade(), 0);
}

void tst_McrRead::savedAsMcx()
{
    ModalBoxes boxes;
    Record a;
    a.number = 5;
    a.sigla = "AB";
    a.violations = QByteArray::fromHex("030405");
    const QString path = write(QStringLiteral("old.mcr"), header(2100, "2019/05/31 14:02:00", "Velho", "") + record(a));
    Group g;
    QVERIFY(g.readMcr(path));
    const QString saida = work.filePath(QStringLiteral("old.mcx"));
    QVERIFY(g.saveAs(saida));
    QFile f(saida);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonObject doc = QJsonDocument::fromJson(f.readAll()).object();
    QCOMPARE(doc.value("header").toObject().value("creationDate").toString(), QStringLiteral("31/05/2019 14:02:00"));
    QCOMPARE(doc.value("header").toObject().value("name").toString(), QStringLiteral("Velho"));
    const QJsonArray violacoes = doc.value("macros").toArray().at(0).toObject().value("violacoes").toArray();
    QCOMPARE(violacoes.size(), 3);
}

// The diagnostic output carries the version after one blank, as the text the default handler prints.
void tst_McrRead::versionLine()
{
    ModalBoxes boxes;
    const QString path = write(QStringLiteral("version.mcr"), header(2100, "2019/05/31 14:02:00", "G", ""));
    diagnostics.clear();
    const QtMessageHandler anterior = qInstallMessageHandler(captureDiagnostic);
    Group g;
    const bool lido = g.readMcr(path);
    qInstallMessageHandler(anterior);
    QVERIFY(lido);
    QCOMPARE(diagnostics, QStringList { "mcr version: 2100" });
}

void tst_McrRead::namesStopAtNul()
{
    ModalBoxes boxes;
    Record a;
    a.name = QByteArray("AB\0CD", 5);
    a.sigla = QByteArray("X\0Y", 3);
    Record b;
    b.name = QByteArray("\0NOME", 5);
    b.sigla = QByteArray("\0ZZ", 3);
    const QString path = write(QStringLiteral("nul.mcr"), header(2100, "", "", "") + record(a) + record(b));
    Group g;
    QVERIFY(g.readMcr(path));
    QCOMPARE(g.getMacros().at(0)->getName(), QStringLiteral("AB"));
    QCOMPARE(g.getMacros().at(0)->getSigla(), QStringLiteral("X"));
    QCOMPARE(g.getMacros().at(1)->getName(), QString());
    QCOMPARE(g.getMacros().at(1)->getSigla(), QString());

    // Saved as .mcx, no NUL reaches the file.
    const QString saida = work.filePath(QStringLiteral("nul.mcx"));
    QVERIFY(g.saveAs(saida));
    QFile f(saida);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray json = f.readAll();
    QVERIFY(!json.contains("\\u0000"));
    QVERIFY(json.contains("\"nome\":\"AB\""));
}

// Box fields near the integer limits (offsets 112 to 127 of a record, little-endian).
void tst_McrRead::boxesOutOfBounds_data()
{
    QTest::addColumn<QByteArray>("box");     // x, y, width, height as 16 bytes
    QTest::addColumn<QString>("field");      // empty: the file opens

    QTest::newRow("width INT_MIN") << QByteArray::fromHex("00000000" "00000000" "00000080" "51000000") << "dimensions";
    QTest::newRow("width INT_MAX") << QByteArray::fromHex("08000000" "00000000" "ffffff7f" "51000000") << "dimensions";
    QTest::newRow("height past the bound") << QByteArray::fromHex("00000000" "00000000" "79000000" "41420f00")
                                           << "dimensions";
    QTest::newRow("x near INT_MAX") << QByteArray::fromHex("4cffff7f" "00000000" "79000000" "51000000") << "position";
    QTest::newRow("y INT_MIN") << QByteArray::fromHex("00000000" "00000080" "79000000" "51000000") << "position";
    QTest::newRow("at the bounds") << QByteArray::fromHex("c0bdf0ff" "40420f00" "40420f00" "c0bdf0ff") << QString();
}

void tst_McrRead::boxesOutOfBounds()
{
    QFETCH(QByteArray, box);
    QFETCH(QString, field);

    ModalBoxes boxes;
    Record a;
    a.number = 1;
    a.sigla = "A";
    QByteArray segunda = record(a);
    segunda.replace(112, 16, box);
    Record b;
    b.number = 2;
    b.sigla = "B";
    const QByteArray data = header(2100, "2019/05/31 14:02:00", "G", "") + record(b) + segunda;
    const QString path = write(QStringLiteral("box.mcr"), data);
    Group g;
    if (field.isEmpty()) {
        QVERIFY(g.readMcr(path));
        QCOMPARE(g.macroCount(), 2);
        QCOMPARE(g.getMacros().at(1)->getPosition(), QPoint(-1000000, 1000000));
        QCOMPARE(g.getMacros().at(1)->getDimensions(), QRect(0, 0, 1000000, -1000000));
        QCOMPARE(boxes.quantidade(), 0);
        const QString saida = work.filePath(QStringLiteral("box.mcx"));
        QVERIFY(g.saveAs(saida));
        Group lido;
        QVERIFY(lido.readMcx(saida, nullptr));
        QCOMPARE(lido.getMacros().at(1)->getDimensions(), QRect(0, 0, 1000000, -1000000));
        return;
    }
    QVERIFY(!g.readMcr(path));
    QCOMPARE(g.macroCount(), 0);
    QCOMPARE(boxes.quantidade(), 1);
    QCOMPARE(boxes.ultima().titulo, QStringLiteral("Erro!"));
    QCOMPARE(boxes.ultima().texto, QStringLiteral("Formato do arquivo inválido (%1).").arg(field));

    // Built directly from the bytes, such a file gives no macro either.
    g.parseMcr(data);
    QCOMPARE(g.macroCount(), 0);
}

void tst_McrRead::repeatedNumbersAndSiglas()
{
    ModalBoxes boxes;
    Record a;
    a.number = 5;
    a.sigla = "AB";
    a.x = 60;
    Record b;
    b.number = 5;
    b.sigla = "CD";
    b.x = 300;
    Record c;
    c.number = 7;
    c.sigla = "AB";
    c.x = 540;
    const QString path = write(QStringLiteral("repeated.mcr"),
                               header(2100, "2019/05/31 14:02:00", "G", "") + record(a) + record(b) + record(c));
    Group g;
    QVERIFY(g.readMcr(path));
    QCOMPARE(g.macroCount(), 3);
    QCOMPARE(g.repeatedNumbers(), QStringList { "5" });
    QCOMPARE(g.repeatedSiglas(), QStringList { "AB" });
    QCOMPARE(boxes.quantidade(), 1);
    QCOMPARE(boxes.ultima().titulo, QStringLiteral("Atenção!"));
    QCOMPARE(boxes.ultima().texto, QString::fromUtf8("O arquivo contém macros repetidas.\nNúmeros repetidos: 5\n"
                                                     "Siglas repetidas: \"AB\""));
    QCOMPARE(g.getMacros().at(2)->getPosition(), QPoint(540, 0));
}

QTEST_MAIN(tst_McrRead)
#include "tst_mcrread.moc"
