#include "model/group.h"
#include "model/macro.h"
#include "model/validadormcx.h"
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

QString fixture(const QString& name)
{
    return QStringLiteral(TEST_DATA_DIR "/fixtures/check/") + name;
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_ValidadorMcx : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir work;

private slots:
    void initTestCase();
    void brokenDocuments_data();
    void brokenDocuments();
    void passingDocuments_data();
    void passingDocuments();
    void headerOrder_data();
    void headerOrder();
    void macroOrder();
    void boxesAtTheBoundsSaved();
};

void tst_ValidadorMcx::initTestCase()
{
    QVERIFY(work.isValid());
    QVERIFY(QDir::setCurrent(work.path()));
}

void tst_ValidadorMcx::brokenDocuments_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");

    QTest::newRow("empty file") << "empty.mcx" << "header";
    QTest::newRow("JSON array") << "array.mcx" << "header";
    QTest::newRow("not JSON") << "not_json.mcx" << "header";
    QTest::newRow("header as text") << "header_text.mcx" << "header";
    QTest::newRow("no version") << "no_version.mcx" << "version";
    QTest::newRow("numeric creationDate") << "numeric_date.mcx" << "creation date";
    QTest::newRow("missing nMacros") << "no_nmacros.mcx" << "nMacros";
    QTest::newRow("macros as object") << "macros_object.mcx" << "macros";
    QTest::newRow("macro without num") << "macro_no_num.mcx" << "num";
    QTest::newRow("violacoes as object") << "violacoes_object.mcx" << "violacoes";
    QTest::newRow("second macro bad") << "second_macro_bad.mcx" << "formulario";
    // Boxes beyond the graph's bounds, in any key set.
    QTest::newRow("box width at the integer limit") << "dimensions_overflow.mcx" << "dimensions";
    QTest::newRow("old keys, position at the integer minimum") << "position_overflow_old.mcx" << "position";
    QTest::newRow("version text, height past the bound") << "height_beyond_limit.mcx" << "dimensions";
}

void tst_ValidadorMcx::brokenDocuments()
{
    QFETCH(QString, file);
    QFETCH(QString, name);

    const QByteArray original = contents(fixture(file));
    QString falha;
    validadorMcx validador;
    QVERIFY(!validador.validar(QJsonDocument::fromJson(original).object(), falha));
    QCOMPARE(falha, name);

    // The reader refuses it with the name in the box, reads no macro and leaves the file alone.
    const QString path = work.filePath(file);
    QFile::remove(path);
    QVERIFY(QFile::copy(fixture(file), path));
    ModalBoxes boxes;
    Group group;
    QVERIFY(!group.readMcx(path, nullptr));
    QCOMPARE(boxes.quantidade(), 1);
    QCOMPARE(boxes.ultima().texto, QStringLiteral("Formato do arquivo inválido (%1).").arg(name));
    QCOMPARE(boxes.ultima().icone, QMessageBox::Warning);
    QCOMPARE(boxes.ultima().titulo, QStringLiteral("Erro!"));
    QCOMPARE(group.macroCount(), 0);
    QCOMPARE(contents(path), original);
}

void tst_ValidadorMcx::passingDocuments_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("macros");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("versionBox");

    QTest::newRow("atalho as text") << "atalho_text.mcx" << 1 << 2100 << QString();
    QTest::newRow("version text: macros unchecked") << "version_text_unchecked.mcx" << 1 << 2100 << QString();
    QTest::newRow("version 2000, old keys")
        << "old_numeric.mcx" << 1 << 2000 << "O arquivo foi gerado em uma versão mais antiga do Zqt.";
    QTest::newRow("boxes at the bounds") << "geometry_at_limit.mcx" << 1 << 2100 << QString();
}

void tst_ValidadorMcx::passingDocuments()
{
    QFETCH(QString, file);
    QFETCH(int, macros);
    QFETCH(int, version);
    QFETCH(QString, versionBox);

    QString falha;
    validadorMcx validador;
    QVERIFY2(validador.validar(QJsonDocument::fromJson(contents(fixture(file))).object(), falha), qPrintable(falha));

    const QString path = work.filePath(file);
    QFile::remove(path);
    QVERIFY(QFile::copy(fixture(file), path));
    ModalBoxes boxes;
    Group group;
    QVERIFY(group.readMcx(path, nullptr));
    QCOMPARE(group.macroCount(), macros);
    QCOMPARE(group.getVersion(), version);
    if (versionBox.isEmpty()) {
        QCOMPARE(boxes.quantidade(), 0);
    } else {
        QCOMPARE(boxes.quantidade(), 1);
        QCOMPARE(boxes.ultima().texto, versionBox);
        QCOMPARE(boxes.ultima().titulo, QStringLiteral("Atenção!"));
    }
}

void tst_ValidadorMcx::headerOrder_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("name");

    QTest::newRow("version as bool") << QByteArray(R"({"version":true})") << "version";
    QTest::newRow("name as number") << QByteArray(R"({"version":1,"name":1})") << "name";
    QTest::newRow("description missing") << QByteArray(R"({"version":"2.1","name":""})") << "description";
    QTest::newRow("date missing") << QByteArray(R"({"version":1,"name":"","description":""})") << "creation date";
    QTest::newRow("nMacros null is present")
        << QByteArray(R"({"version":1,"name":"","description":"","creationDate":"","nMacros":null})") << QString();
}

void tst_ValidadorMcx::headerOrder()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, name);

    QString falha;
    validadorMcx validador;
    const bool ok = validador.validarHeader(QJsonDocument::fromJson(header).object(), falha);
    QCOMPARE(ok, name.isEmpty());
    if (!ok)
        QCOMPARE(falha, name);
}

void tst_ValidadorMcx::macroOrder()
{
    // Each key left out on its own is the one named.
    const QStringList ordem { "atalho", "automacao", "confirmacao", "dimensions", "fluxoMacros", "formulario",
                              "idMacro", "informacao", "nome", "num", "position", "sigla", "validacoes",
                              "violacoes" };
    QJsonObject macro = QJsonDocument::fromJson(R"({"atalho":"x","automacao":[],"confirmacao":"","dimensions":{},
        "fluxoMacros":[],"formulario":"","idMacro":"1","informacao":0,"nome":"","num":1,"position":{},"sigla":"",
        "validacoes":"0","violacoes":[]})").object();
    validadorMcx validador;
    QString falha;
    QVERIFY(validador.validarMacro(macro, falha));
    for (const QString& chave : ordem) {
        QJsonObject sem = macro;
        sem.remove(chave);
        QVERIFY(!validador.validarMacro(sem, falha));
        QCOMPARE(falha, chave);
    }
    // With several missing, the first in the fixed order is named.
    macro.remove(QStringLiteral("violacoes"));
    macro.remove(QStringLiteral("nome"));
    macro.remove(QStringLiteral("fluxoMacros"));
    QVERIFY(!validador.validarMacro(macro, falha));
    QCOMPARE(falha, QStringLiteral("fluxoMacros"));

    // Wrong JSON types where a type is required.
    const QJsonObject tipos = QJsonDocument::fromJson(R"({"atalho":1,"automacao":{},"confirmacao":"",
        "dimensions":{},"fluxoMacros":[],"formulario":"","idMacro":1,"informacao":true,"nome":"","num":"1",
        "position":{},"sigla":"","validacoes":0,"violacoes":[]})").object();
    QVERIFY(!validador.validarMacro(tipos, falha));
    QCOMPARE(falha, QStringLiteral("automacao"));
}

// The largest boxes a file may hold are read and written back as they are.
void tst_ValidadorMcx::boxesAtTheBoundsSaved()
{
    const QString path = work.filePath(QStringLiteral("bounds.mcx"));
    QFile::remove(path);
    QVERIFY(QFile::copy(fixture(QStringLiteral("geometry_at_limit.mcx")), path));
    ModalBoxes boxes;
    Group group;
    QVERIFY(group.readMcx(path, nullptr));
    const Macro* m = group.getMacros().at(0);
    QCOMPARE(m->getPosition(), QPoint(-1000000, 1000000));
    // A size given as text reads as 0.
    QCOMPARE(m->getDimensions(), QRect(-1000000, 1000000, 1000000, 0));

    const QString saida = work.filePath(QStringLiteral("bounds_saved.mcx"));
    QVERIFY(group.saveAs(saida));
    const QJsonObject macro = QJsonDocument::fromJson(contents(saida)).object().value("macros").toArray().at(0).toObject();
    QCOMPARE(macro.value("dimensions").toObject(),
             QJsonDocument::fromJson(R"({"x":-1000000,"y":1000000,"width":1000000,"height":0})").object());
    QCOMPARE(macro.value("position").toObject(), QJsonDocument::fromJson(R"({"x":-1000000,"y":1000000})").object());
    QCOMPARE(boxes.quantidade(), 0);
}

QTEST_MAIN(tst_ValidadorMcx)
#include "tst_validadormcx.moc"
