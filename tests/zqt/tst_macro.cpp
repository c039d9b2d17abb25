#include "core/anchorlimits.h"
#include "model/jsonwriter.h"
#include "model/macro.h"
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

QByteArray readFixture(const QString& name)
{
    QFile f(QStringLiteral(TEST_DATA_DIR "/fixtures/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QJsonObject parse(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

QJsonObject written(const Macro& m)
{
    QJsonObject o;
    m.toJson(o);
    return o;
}

QByteArray padded(const QByteArray& text)
{
    QByteArray grid(800, ' ');
    grid.replace(0, qMin(text.size(), 800), text.left(800));
    return grid;
}

// A current-version macro object with every checked key, plus the given keys.
QJsonObject currentObject(const QJsonObject& extra)
{
    QJsonObject o = parse(R"({"atalho":1,"automacao":[],"confirmacao":"","dimensions":{"x":0,"y":0,"width":121,
        "height":81},"fluxoMacros":[],"formulario":"","idMacro":1,"informacao":false,"nome":"M","num":"1",
        "position":{"x":0,"y":0},"sigla":"M","validacoes":0,"violacoes":[]})");
    for (auto it = extra.begin(); it != extra.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

} // namespace

class tst_Macro : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir work;

private slots:
    void initTestCase();
    void newMacroJson();
    void formText_data();
    void formText();
    void violationsRead_data();
    void violationsRead();
    void flowLinksRead();
    void flowLinksWritten_data();
    void flowLinksWritten();
    void violationsWritten();
    void kindAndLegacyPairs();
    void wrongTypesReadAsZero();
    void oldKeySet();
    void gridSetters();
    void accessorsStayInside();
    void colorForType_data();
    void colorForType();
};

void tst_Macro::initTestCase()
{
    // The anchor limits come from zqt.ini in the working directory: anchor id 12, default radius 50.
    QVERIFY(work.isValid());
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/fixtures/zqt.ini"), work.filePath(QStringLiteral("zqt.ini"))));
    QVERIFY(QDir::setCurrent(work.path()));
    QCOMPARE(AnchorLimits::instance().anchorViolationId(), 12);
    QCOMPARE(AnchorLimits::instance().defaultRadius(), 50);
}

void tst_Macro::newMacroJson()
{
    Macro m(QStringLiteral("5"), QStringLiteral("NOVA"), QStringLiteral("7"), QStringLiteral("NV"), 2, true);
    QCOMPARE(m.getForm(), QByteArray(800, ' '));
    QCOMPARE(m.getConfirmation(), QByteArray(800, ' '));
    QCOMPARE(m.getDimensions(), QRect(0, 0, 100, 80));
    QVERIFY(!m.isSecurity());

    const QByteArray expected = readFixture(QStringLiteral("golden/new_macro.json"));
    QVERIFY(!expected.isEmpty());
    QCOMPARE(JsonWriter::write(written(m), JsonWriter::Compact), expected);
}

void tst_Macro::formText_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("grid");
    QTest::addColumn<QString>("writtenBack");

    const QString longo = QString(790, QLatin1Char('x')) + QStringLiteral("0123456789ABCDEF");
    QTest::newRow("form longer than 800") << "formulario" << longo << longo.left(800).toLatin1()
                                          << longo.left(800);
    QTest::newRow("form of 10") << "formulario" << "0123456789" << padded("0123456789") << "0123456789";
    QTest::newRow("less-than in form") << "formulario" << "A<B" << padded("A B") << "A B";
    QTest::newRow("less-than in confirmation") << "confirmacao" << "A<B" << padded("A<B") << "A<B";
    QTest::newRow("trailing blanks dropped") << "confirmacao" << "OK?     " << padded("OK?") << "OK?";
    QTest::newRow("second line kept") << "formulario" << QString("L1" + QString(38, ' ') + "L2")
                                      << padded("L1" + QByteArray(38, ' ') + "L2") << QString("L1" + QString(38, ' ') + "L2");
    QTest::newRow("latin-1 letter") << "formulario" << QStringLiteral("AÇÃO") << padded("A\xC7\xC3O")
                                    << QStringLiteral("AÇÃO");
    QTest::newRow("NUL becomes blank") << "confirmacao" << QString::fromLatin1("A\0B", 3) << padded("A B") << "A B";
}

void tst_Macro::formText()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QByteArray, grid);
    QFETCH(QString, writtenBack);

    const Macro m(currentObject(QJsonObject { { key, text } }), 2100);
    const QByteArray lida = key == QLatin1String("formulario") ? m.getForm() : m.getConfirmation();
    QCOMPARE(lida.size(), 800);
    QCOMPARE(lida, grid);

    const QJsonObject o = written(m);
    QCOMPARE(o.value(key).toString(), writtenBack);
    const QString par = key == QLatin1String("formulario") ? QStringLiteral("form") : QStringLiteral("confirmationText");
    QCOMPARE(o.value(par).toString(), writtenBack);
}

void tst_Macro::violationsRead_data()
{
    QTest::addColumn<QByteArray>("violacoes");
    QTest::addColumn<QList<quint8>>("ids");
    QTest::addColumn<QList<quint8>>("reactions");
    QTest::addColumn<QList<quint16>>("times");
    QTest::addColumn<int>("radius");

    QTest::newRow("anchor last")
        << QByteArray(R"([{"id":3,"reacao":1,"tempo":5},{"id":12,"reacao":0,"tempo":1,"raio":250}])")
        << QList<quint8> { 3, 12 } << QList<quint8> { 1, 0 } << QList<quint16> { 5, 1 } << 250;
    QTest::newRow("anchor first")
        << QByteArray(R"([{"id":12,"reacao":0,"tempo":1,"raio":250},{"id":3,"reacao":1,"tempo":5}])")
        << QList<quint8> { 12, 3 } << QList<quint8> { 0, 1 } << QList<quint16> { 1, 5 } << 250;
    QTest::newRow("no anchor: default radius")
        << QByteArray(R"([{"id":3,"reacao":1,"tempo":5,"raio":250}])")
        << QList<quint8> { 3 } << QList<quint8> { 1 } << QList<quint16> { 5 } << 50;
    QTest::newRow("anchor without radius: default")
        << QByteArray(R"([{"id":12,"reacao":0,"tempo":0}])")
        << QList<quint8> { 12 } << QList<quint8> { 0 } << QList<quint16> { 0 } << 50;
    QTest::newRow("empty") << QByteArray("[]") << QList<quint8>() << QList<quint8>() << QList<quint16>() << 50;
    QTest::newRow("time is 16 bits")
        << QByteArray(R"([{"id":3,"reacao":1,"tempo":300}])")
        << QList<quint8> { 3 } << QList<quint8> { 1 } << QList<quint16> { 300 } << 50;
    QTest::newRow("id and reaction are 8 bits")
        << QByteArray(R"([{"id":259,"reacao":257,"tempo":65537}])")
        << QList<quint8> { 3 } << QList<quint8> { 1 } << QList<quint16> { 1 } << 50;
}

void tst_Macro::violationsRead()
{
    QFETCH(QByteArray, violacoes);
    QFETCH(QList<quint8>, ids);
    QFETCH(QList<quint8>, reactions);
    QFETCH(QList<quint16>, times);
    QFETCH(int, radius);

    const QJsonArray array = QJsonDocument::fromJson(violacoes).array();
    const Macro m(currentObject(QJsonObject { { "violacoes", array } }), 2100);
    QCOMPARE(m.getViolationIds(), ids);
    QCOMPARE(m.getViolationReactions(), reactions);
    QCOMPARE(m.getViolationTimes(), times);
    QCOMPARE(int(m.getAnchorRadius()), radius);
}

void tst_Macro::flowLinksRead()
{
    const QJsonArray fluxo = QJsonDocument::fromJson(
        R"([{"nome":"CD","idMacro":300,"posicao":2},{"nome":"EF","idMacro":70000,"posicao":5}])").array();
    const Macro m(currentObject(QJsonObject { { "fluxoMacros", fluxo } }), 2100);
    QCOMPARE(m.getFlowSiglas(), QStringList({ "CD", "EF" }));
    QCOMPARE(m.getFlowNumbers(), QList<quint16>({ 300, 70000 & 0xFFFF }));
    QCOMPARE(m.getFlowPositions(), QList<quint16>({ 2, 5 }));

    // The legacy arrays are not read.
    const Macro legado(currentObject(QJsonObject { { "flow", QJsonArray { "XY" } }, { "flowNum", QJsonArray { 4 } } }),
                       2100);
    QVERIFY(legado.getFlowSiglas().isEmpty());
}

void tst_Macro::flowLinksWritten_data()
{
    QTest::addColumn<QStringList>("siglas");
    QTest::addColumn<QList<quint16>>("numbers");
    QTest::addColumn<QList<quint16>>("positions");
    QTest::addColumn<QByteArray>("fluxo");
    QTest::addColumn<QByteArray>("flow");
    QTest::addColumn<QByteArray>("flowNum");

    QTest::newRow("F2 and F5")
        << QStringList { "CD", "EF" } << QList<quint16> { 7, 9 } << QList<quint16> { 2, 5 }
        << QByteArray(R"([{"idMacro":7,"nome":"CD","posicao":2},{"idMacro":9,"nome":"EF","posicao":5}])")
        << QByteArray(R"(["CD","EF","","","","","","","",""])") << QByteArray("[7,9,0,0,0,0,0,0,0,0]");
    QTest::newRow("empty sigla and number 0 only in legacy arrays")
        << QStringList { "", "CD", "EF" } << QList<quint16> { 4, 0, 300 } << QList<quint16> { 0, 1, 2 }
        << QByteArray(R"([{"idMacro":300,"nome":"EF","posicao":2}])")
        << QByteArray(R"(["","CD","EF","","","","","","",""])") << QByteArray("[4,0,300,0,0,0,0,0,0,0]");
    QTest::newRow("more than ten links: all kept in fluxoMacros")
        << QStringList { "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K" }
        << QList<quint16> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }
        << QList<quint16> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9 }
        << QByteArray(R"([{"idMacro":1,"nome":"A","posicao":0},{"idMacro":2,"nome":"B","posicao":1},)"
                      R"({"idMacro":3,"nome":"C","posicao":2},{"idMacro":4,"nome":"D","posicao":3},)"
                      R"({"idMacro":5,"nome":"E","posicao":4},{"idMacro":6,"nome":"F","posicao":5},)"
                      R"({"idMacro":7,"nome":"G","posicao":6},{"idMacro":8,"nome":"H","posicao":7},)"
                      R"({"idMacro":9,"nome":"I","posicao":8},{"idMacro":10,"nome":"J","posicao":9},)"
                      R"({"idMacro":11,"nome":"K","posicao":9}])")
        << QByteArray(R"(["A","B","C","D","E","F","G","H","I","J"])") << QByteArray("[1,2,3,4,5,6,7,8,9,10]");
    QTest::newRow("lists of unequal length")
        << QStringList { "CD", "EF" } << QList<quint16> { 7 } << QList<quint16>()
        << QByteArray(R"([{"idMacro":7,"nome":"CD","posicao":0}])")
        << QByteArray(R"(["CD","EF","","","","","","","",""])") << QByteArray("[7,0,0,0,0,0,0,0,0,0]");
}

void tst_Macro::flowLinksWritten()
{
    QFETCH(QStringList, siglas);
    QFETCH(QList<quint16>, numbers);
    QFETCH(QList<quint16>, positions);
    QFETCH(QByteArray, fluxo);
    QFETCH(QByteArray, flow);
    QFETCH(QByteArray, flowNum);

    Macro m(QStringLiteral("1"), QStringLiteral("M"), QStringLiteral("1"), QStringLiteral("M"), 0, true);
    m.setFlowSiglas(siglas);
    m.setFlowNumbers(numbers);
    m.setFlowPositions(positions);
    const QJsonObject o = written(m);
    QCOMPARE(JsonWriter::write(o.value("fluxoMacros"), JsonWriter::Compact), fluxo);
    QCOMPARE(JsonWriter::write(o.value("flow"), JsonWriter::Compact), flow);
    QCOMPARE(JsonWriter::write(o.value("flowNum"), JsonWriter::Compact), flowNum);

    // Reading the written object back keeps every link of fluxoMacros.
    const Macro lida(o, 2100);
    const QJsonArray links = o.value("fluxoMacros").toArray();
    QCOMPARE(lida.getFlowSiglas().size(), links.size());
}

void tst_Macro::violationsWritten()
{
    // As read from an old file: unused slots with id 0.
    Macro m(QStringLiteral("1"), QStringLiteral("M"), QStringLiteral("1"), QStringLiteral("M"), 0, true);
    m.setViolationIds({ 3, 0, 12, 0 });
    m.setViolationReactions({ 1, 0, 2, 0 });
    m.setViolationTimes({ 300, 1, 1, 1 });
    m.setAnchorRadius(400);
    QCOMPARE(JsonWriter::write(written(m).value("violacoes"), JsonWriter::Compact),
             QByteArray(R"([{"id":3,"reacao":1,"tempo":300},{"id":12,"raio":400,"reacao":2,"tempo":1}])"));

    // Reaction and time lists shorter than the ids.
    m.setViolationReactions({ 1 });
    m.setViolationTimes({});
    QCOMPARE(JsonWriter::write(written(m).value("violacoes"), JsonWriter::Compact),
             QByteArray(R"([{"id":3,"reacao":1,"tempo":0},{"id":12,"raio":400,"reacao":0,"tempo":0}])"));
}

void tst_Macro::kindAndLegacyPairs()
{
    const Macro info(currentObject(QJsonObject { { "informacao", true }, { "nome", "Início" }, { "idMacro", 42 },
                                                 { "atalho", 248 }, { "validacoes", 70000 },
                                                 { "automacao", QJsonArray { 1, 300 } } }),
                     2100);
    QVERIFY(!info.isSecurity());
    QCOMPARE(info.getId(), QStringLiteral("42"));
    QCOMPARE(info.getShortcut(), QStringLiteral("248"));
    QCOMPARE(info.getValidations(), quint16(70000 & 0xFFFF));
    QCOMPARE(info.getAutomations(), QList<quint8>({ 1, 300 & 0xFF }));

    const QJsonObject o = written(info);
    QCOMPARE(o.value("informacao"), QJsonValue(true));
    QCOMPARE(o.value("isSecurity"), QJsonValue(false));
    QCOMPARE(o.value("nome"), QJsonValue("Início"));
    QCOMPARE(o.value("name"), o.value("nome"));
    QCOMPARE(o.value("idMacro"), QJsonValue(42));
    QCOMPARE(o.value("num"), QJsonValue("42"));
    QCOMPARE(o.value("atalho"), QJsonValue(248));
    QCOMPARE(o.value("shortcut"), QJsonValue("248"));
    QCOMPARE(o.value("validacoes"), o.value("validationInt"));
    QCOMPARE(o.value("automacao"), o.value("automation"));
    QCOMPARE(o.size(), 26);

    const Macro seguranca(currentObject(QJsonObject { { "informacao", false } }), 2100);
    QVERIFY(seguranca.isSecurity());
}

void tst_Macro::wrongTypesReadAsZero()
{
    const Macro m(currentObject(QJsonObject { { "idMacro", "12" }, { "atalho", "3" }, { "nome", 5 },
                                              { "type", "2" }, { "informacao", "sim" }, { "violacoes", 4 },
                                              { "dimensions", QJsonArray { 1, 2 } } }),
                  2100);
    QCOMPARE(m.getId(), QStringLiteral("0"));
    QCOMPARE(m.getShortcut(), QStringLiteral("0"));
    QCOMPARE(m.getName(), QString());
    QCOMPARE(m.getType(), 0);
    QVERIFY(m.isSecurity());
    QVERIFY(m.getViolationIds().isEmpty());
    QCOMPARE(m.getDimensions(), QRect(0, 0, 0, 0));
}

void tst_Macro::oldKeySet()
{
    const QJsonObject o = parse(R"({"num":"9","name":"Antiga","shortcut":"4","sigla":"OL","type":2,
        "isSecurity":true,"form":"A<B","confirmationText":"OK?","validationInt":3,"automation":[2,5],
        "dimensions":{"x":0,"y":0,"width":150,"height":90},"position":{"x":30,"y":60},
        "violation":[3,12,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,2],"violationTimers":[300,20],
        "flow":["AB","","CD"],"flowNum":[12,0,300],
        "idMacro":77,"nome":"ignorado","informacao":true,"formulario":"ignorado"})");
    const Macro m(o, 2000);
    QCOMPARE(m.getId(), QStringLiteral("9"));
    QCOMPARE(m.getName(), QStringLiteral("Antiga"));
    QCOMPARE(m.getShortcut(), QStringLiteral("4"));
    QCOMPARE(m.getSigla(), QStringLiteral("OL"));
    QCOMPARE(m.getType(), 2);
    QVERIFY(m.isSecurity());
    QCOMPARE(m.getForm(), padded("A<B"));
    QCOMPARE(m.getConfirmation(), padded("OK?"));
    QCOMPARE(m.getValidations(), quint16(3));
    QCOMPARE(m.getAutomations(), QList<quint8>({ 2, 5 }));
    QCOMPARE(m.getDimensions(), QRect(0, 0, 150, 90));
    QCOMPARE(m.getPosition(), QPoint(30, 60));

    QList<quint8> ids { 3, 12 };
    QList<quint8> reacoes { 1, 2 };
    QList<quint16> tempos { 300, 20 };
    while (ids.size() < 20) {
        ids.append(0);
        reacoes.append(0);
        tempos.append(0);
    }
    QCOMPARE(m.getViolationIds(), ids);
    QCOMPARE(m.getViolationReactions(), reacoes);
    QCOMPARE(m.getViolationTimes(), tempos);

    QCOMPARE(m.getFlowSiglas(), QStringList({ "AB", "", "CD" }));
    QCOMPARE(m.getFlowNumbers(), QList<quint16>({ 12, 0, 300 }));
    QCOMPARE(m.getFlowPositions(), QList<quint16>({ 0, 1, 2 }));
    QCOMPARE(int(m.getAnchorRadius()), 50);
    QVERIFY(m.getSecureSensors().isEmpty());
    QVERIFY(m.getSecureActuators().isEmpty());
}

void tst_Macro::gridSetters()
{
    Macro m(QStringLiteral("1"), QStringLiteral("M"), QStringLiteral("1"), QStringLiteral("M"), 0, true);

    const QByteArray bruto("A<B\0C", 5);
    m.setForm(bruto.constData(), bruto.size());
    QCOMPARE(m.getForm(), padded("A B C"));
    m.setConfirmation(bruto.constData(), bruto.size());
    QCOMPARE(m.getConfirmation(), padded("A<B C"));

    // A length past the grid never reads or writes past it.
    const QByteArray grande(1000, 'Z');
    m.setForm(grande.constData(), grande.size());
    QCOMPARE(m.getForm(), QByteArray(800, 'Z'));
    m.setConfirmation(grande.constData(), grande.size());
    QCOMPARE(m.getConfirmation(), QByteArray(800, 'Z'));
    m.setForm(grande.constData(), -5);
    QCOMPARE(m.getForm(), QByteArray(800, ' '));
    m.setForm(nullptr, 800);
    QCOMPARE(m.getForm(), QByteArray(800, ' '));

    // From a byte array: the form unchanged, the confirmation without NUL.
    m.setForm(QByteArray("X<Y"));
    QCOMPARE(m.getForm(), QByteArray("X<Y"));
    m.setConfirmation(QByteArray("X\0Y", 3));
    QCOMPARE(m.getConfirmation(), QByteArray("X Y"));
}

void tst_Macro::accessorsStayInside()
{
    Macro m(QStringLiteral("1"), QStringLiteral("M"), QStringLiteral("1"), QStringLiteral("M"), 0, true);
    m.setViolationIds({ 3, 12 });
    m.setViolationReactions({ 0x05 });
    m.setViolationTimes({ 30 });
    QVERIFY(m.hasReaction(0, 0));
    QVERIFY(!m.hasReaction(0, 1));
    QVERIFY(m.hasReaction(0, 2));
    QVERIFY(!m.hasReaction(0, 9));
    QVERIFY(!m.hasReaction(1, 0));
    QCOMPARE(m.getViolationTime(0), quint16(30));
    QCOMPARE(m.getViolationTime(1), quint16(0));
    QCOMPARE(m.indexOfViolation(12), 1);
    QCOMPARE(m.indexOfViolation(4), -1);
    QVERIFY(m.usesAnchor());
    m.setViolationIds({ 3, 0 });
    QVERIFY(!m.usesAnchor());
}

void tst_Macro::colorForType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("color");
    QTest::newRow("0") << 0 << QColor(192, 220, 192);
    QTest::newRow("1") << 1 << QColor(128, 128, 0);
    QTest::newRow("2") << 2 << QColor(255, 255, 0);
    QTest::newRow("3") << 3 << QColor(0, 128, 0);
    QTest::newRow("4") << 4 << QColor(153, 153, 153);
    QTest::newRow("5") << 5 << QColor(0, 128, 128);
    QTest::newRow("6") << 6 << QColor(255, 255, 255);
    QTest::newRow("7") << 7 << QColor(192, 220, 192);
    QTest::newRow("-1") << -1 << QColor(192, 220, 192);
}

void tst_Macro::colorForType()
{
    QFETCH(int, type);
    QFETCH(QColor, color);
    QCOMPARE(Macro::colorForType(type), color);
    QCOMPARE(Macro::colorForType(type).alpha(), 255);
}

QTEST_MAIN(tst_Macro)
#include "tst_macro.moc"
