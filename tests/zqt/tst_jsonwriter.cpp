#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include "model/jsonwriter.h"

namespace {

// Takes at most `limite` bytes, then refuses, as a full disk does.
class DispositivoCurto : public QIODevice
{
public:
    explicit DispositivoCurto(qint64 limite) : limite(limite) { open(QIODevice::WriteOnly); }
    QByteArray recebido;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override
    {
        const qint64 n = qMin(len, limite - recebido.size());
        if (n <= 0)
            return -1;
        recebido.append(data, int(n));
        return n;
    }

private:
    qint64 limite;
};

// Several pieces of output: macros with long texts, accents and escapes.
QJsonObject documentoGrande()
{
    QJsonArray lista;
    for (int i = 0; i < 400; ++i) {
        QJsonObject m;
        m.insert(QStringLiteral("nome"), QStringLiteral("Macro %1 ação \"%2\"").arg(i).arg(i * 7));
        m.insert(QStringLiteral("formulario"), QString(800, QLatin1Char('a' + i % 26)) + QStringLiteral("\n\t"));
        m.insert(QStringLiteral("idMacro"), i);
        m.insert(QStringLiteral("raio"), i / 3.0);
        lista.append(m);
    }
    QJsonObject doc;
    doc.insert(QStringLiteral("macros"), lista);
    doc.insert(QStringLiteral("header"), QJsonObject{{QStringLiteral("name"), QStringLiteral("G")}});
    return doc;
}

} // namespace

class tst_JsonWriter : public QObject
{
    Q_OBJECT

private slots:
    void strings_data();
    void strings();
    void emptyContainers_data();
    void emptyContainers();
    void streamedEqualsWhole_data();
    void streamedEqualsWhole();
    void shortWrite_data();
    void shortWrite();
};

void tst_JsonWriter::strings_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("esperado");
    QTest::newRow("plain") << QStringLiteral("abc 123") << QByteArray("\"abc 123\"");
    QTest::newRow("empty") << QString() << QByteArray("\"\"");
    QTest::newRow("quote and backslash") << QStringLiteral("a\"b\\c") << QByteArray(R"("a\"b\\c")");
    QTest::newRow("named controls") << QStringLiteral("\b\f\n\r\t") << QByteArray(R"("\b\f\n\r\t")");
    QTest::newRow("other controls") << QString(QChar(0x01)) + QChar(0x1f) << QByteArray(R"("\u0001\u001f")");
    QTest::newRow("delete kept") << QString(QChar(0x7f)) << QByteArray("\"\x7f\"");
    QTest::newRow("accents") << QStringLiteral("ação\n") << QByteArray("\"a\xc3\xa7\xc3\xa3o\\n\"");
    QTest::newRow("surrogate pair") << QString::fromUtf8("x\xf0\x9f\x9a\x9a\"")
                                    << QByteArray("\"x\xf0\x9f\x9a\x9a\\\"\"");
}

void tst_JsonWriter::strings()
{
    QFETCH(QString, texto);
    QFETCH(QByteArray, esperado);
    QCOMPARE(JsonWriter::write(QJsonValue(texto), JsonWriter::Compact), esperado);
    // Keys are written the same way.
    const QByteArray objeto = JsonWriter::write(QJsonObject{{texto, 1}}, JsonWriter::Compact);
    QCOMPARE(objeto, "{" + esperado + ":1}");
    QCOMPARE(QJsonDocument::fromJson(objeto).object().keys(), QStringList(texto));
}

void tst_JsonWriter::emptyContainers_data()
{
    QTest::addColumn<QJsonObject>("documento");
    QTest::addColumn<QByteArray>("indentado");
    QTest::addColumn<QByteArray>("compacto");

    QTest::newRow("empty document") << QJsonObject() << QByteArray("{\n}\n") << QByteArray("{}");
    QTest::newRow("empty array") << QJsonObject{{"macros", QJsonArray()}}
                                 << QByteArray("{\n"
                                               "    \"macros\": [\n"
                                               "    ]\n"
                                               "}\n")
                                 << QByteArray(R"({"macros":[]})");
    QTest::newRow("empty object") << QJsonObject{{"extra", QJsonObject()}, {"n", 0}}
                                  << QByteArray("{\n"
                                                "    \"extra\": {\n"
                                                "    },\n"
                                                "    \"n\": 0\n"
                                                "}\n")
                                  << QByteArray(R"({"extra":{},"n":0})");
    QTest::newRow("nested in a macro")
        << QJsonObject{{"macros", QJsonArray{QJsonObject{{"automacao", QJsonArray()},
                                                         {"fluxoMacros", QJsonArray{QJsonArray(), QJsonObject()}},
                                                         {"position", QJsonObject()}}}}}
        << QByteArray("{\n"
                      "    \"macros\": [\n"
                      "        {\n"
                      "            \"automacao\": [\n"
                      "            ],\n"
                      "            \"fluxoMacros\": [\n"
                      "                [\n"
                      "                ],\n"
                      "                {\n"
                      "                }\n"
                      "            ],\n"
                      "            \"position\": {\n"
                      "            }\n"
                      "        }\n"
                      "    ]\n"
                      "}\n")
        << QByteArray(R"({"macros":[{"automacao":[],"fluxoMacros":[[],{}],"position":{}}]})");
}

// Indented, an empty array or object opens on one line and closes on the next, at its own
// indentation; compact, it stays [] or {}.
void tst_JsonWriter::emptyContainers()
{
    QFETCH(QJsonObject, documento);
    QFETCH(QByteArray, indentado);
    QFETCH(QByteArray, compacto);
    QCOMPARE(JsonWriter::write(documento, JsonWriter::Indented), indentado);
    QCOMPARE(JsonWriter::write(documento, JsonWriter::Compact), compacto);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(JsonWriter::write(buffer, documento, JsonWriter::Indented));
    QCOMPARE(buffer.data(), indentado);
}

void tst_JsonWriter::streamedEqualsWhole_data()
{
    QTest::addColumn<int>("formato");
    QTest::newRow("compact") << int(JsonWriter::Compact);
    QTest::newRow("indented") << int(JsonWriter::Indented);
}

void tst_JsonWriter::streamedEqualsWhole()
{
    QFETCH(int, formato);
    const auto f = JsonWriter::Format(formato);
    const QJsonObject doc = documentoGrande();
    const QByteArray inteiro = JsonWriter::write(doc, f);
    QVERIFY(inteiro.size() > 4 * 64 * 1024);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(JsonWriter::write(buffer, doc, f));
    QCOMPARE(buffer.data(), inteiro);
    QCOMPARE(QJsonDocument::fromJson(inteiro).object(), doc);
}

void tst_JsonWriter::shortWrite_data()
{
    QTest::addColumn<qint64>("limite");
    QTest::newRow("nothing taken") << qint64(0);
    QTest::newRow("cut in the second piece") << qint64(100 * 1024);
    QTest::newRow("cut at the last byte") << qint64(-1);
}

void tst_JsonWriter::shortWrite()
{
    QFETCH(qint64, limite);
    const QJsonObject doc = documentoGrande();
    const QByteArray inteiro = JsonWriter::write(doc, JsonWriter::Compact);
    if (limite < 0)
        limite = inteiro.size() - 1;
    DispositivoCurto dispositivo(limite);
    QVERIFY(!JsonWriter::write(dispositivo, doc, JsonWriter::Compact));
    QVERIFY(inteiro.startsWith(dispositivo.recebido));

    DispositivoCurto inteiroCabe(inteiro.size());
    QVERIFY(JsonWriter::write(inteiroCabe, doc, JsonWriter::Compact));
    QCOMPARE(inteiroCabe.recebido, inteiro);
}

QTEST_GUILESS_MAIN(tst_JsonWriter)
#include "tst_jsonwriter.moc"
