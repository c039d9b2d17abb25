// Without "zqt.ini" the anchor violation id is 0: unused violation slots (id 0) must not
// count as anchor analysis.
#include "core/anchorlimits.h"
#include "model/group.h"
#include "model/jsonwriter.h"
#include "model/macro.h"
#include "tempsettings.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

static TempSettings tempSettings;

class tst_NoAnchor : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir work;

private slots:
    void initTestCase();
    void zeroSlotsAreNotAnchors();
    void radiusNotTakenFromSlotZero();
};

void tst_NoAnchor::initTestCase()
{
    QVERIFY(work.isValid());
    QVERIFY(QDir::setCurrent(work.path()));
    const AnchorLimits& a = AnchorLimits::instance();
    QCOMPARE(a.anchorViolationId(), 0);
    QCOMPARE(a.defaultRadius(), 0);
    QCOMPARE(a.minRadius(), 0);
    QCOMPARE(a.maxRadius(), 0);
}

void tst_NoAnchor::zeroSlotsAreNotAnchors()
{
    // Like macros read from an old file: 20 slots, most of them unused.
    QList<quint8> slots_ { 3, 5 };
    while (slots_.size() < 20)
        slots_.append(0);

    Group g;
    Macro* a = new Macro(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("0"), QStringLiteral("A"), 0, true);
    Macro* b = new Macro(QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("0"), QStringLiteral("B"), 0, true);
    a->setViolationIds(slots_);
    b->setViolationIds(QList<quint8>() << 0 << 0 << 0);
    a->setFlowSiglas({ "B" });
    a->setFlowNumbers({ 2 });
    b->setFlowSiglas({ "A" });
    b->setFlowNumbers({ 1 });
    g.addMacro(a);
    g.addMacro(b);

    QVERIFY(!a->usesAnchor());
    QVERIFY(!b->usesAnchor());
    QString sigla;
    QVERIFY(!g.findAnchorSequence(sigla));
    QVERIFY(!g.wouldCreateAnchorSequence(QStringLiteral("A"), false, { "B" }));

    QJsonObject o;
    a->toJson(o);
    QCOMPARE(JsonWriter::write(o.value("violacoes"), JsonWriter::Compact),
             QByteArray(R"([{"id":3,"reacao":0,"tempo":0},{"id":5,"reacao":0,"tempo":0}])"));
}

void tst_NoAnchor::radiusNotTakenFromSlotZero()
{
    const QJsonObject o = QJsonDocument::fromJson(R"({"atalho":1,"automacao":[],"confirmacao":"","dimensions":{},
        "fluxoMacros":[],"formulario":"","idMacro":1,"informacao":true,"nome":"M","num":"1","position":{},
        "sigla":"M","validacoes":0,"violacoes":[{"id":0,"reacao":0,"tempo":1,"raio":77},{"id":3,"reacao":1,"tempo":2}]})")
                              .object();
    const Macro m(o, 2100);
    QCOMPARE(int(m.getAnchorRadius()), 0);
    QCOMPARE(m.getViolationIds(), QList<quint8>({ 0, 3 }));
    QVERIFY(!m.usesAnchor());

    QJsonObject escrito;
    m.toJson(escrito);
    QCOMPARE(JsonWriter::write(escrito.value("violacoes"), JsonWriter::Compact),
             QByteArray(R"([{"id":3,"reacao":1,"tempo":2}])"));
}

QTEST_MAIN(tst_NoAnchor)
#include "tst_noanchor.moc"
