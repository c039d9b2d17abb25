// The process-wide holder of the chosen language and time zone.

#include <QtTest>

#include "core/idioma.h"
#include "core/regiaoidioma.h"

class tst_regiaoidioma : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: the holder has not been touched yet in this process.
    void novoHolderEhIdiomaDoSistema_data();
    void novoHolderEhIdiomaDoSistema();
    void instanciaUnica();
    void setIdiomaCopia();
    void refAlteraNoLugar();
    void idEfetivoDeOutrosIds_data();
    void idEfetivoDeOutrosIds();
};

void tst_regiaoidioma::novoHolderEhIdiomaDoSistema_data()
{
    QTest::addColumn<QLocale>("sistema");
    QTest::addColumn<int>("esperado");
    QTest::newRow("ingles") << QLocale(QLocale::English, QLocale::UnitedStates) << 4;
    QTest::newRow("espanhol") << QLocale(QLocale::Spanish, QLocale::Spain) << 3;
    QTest::newRow("portugues") << QLocale(QLocale::Portuguese, QLocale::Brazil) << 2;
    QTest::newRow("alemao") << QLocale(QLocale::German, QLocale::Germany) << 2;
}

void tst_regiaoidioma::novoHolderEhIdiomaDoSistema()
{
    QFETCH(QLocale, sistema);
    QFETCH(int, esperado);
    RegiaoIdioma* r = RegiaoIdioma::instance();
    QCOMPARE(int(r->getIdioma().getId()), 1);
    QVERIFY(r->getIdioma().getLocale().isEmpty());
    QVERIFY(r->getTimeZone().isEmpty());
    QCOMPARE(int(r->getIdiomaRef().getIdEfetivo(sistema)), esperado);
    QVERIFY(r->getIdiomaRef().getIdEfetivo() != 0);
}

void tst_regiaoidioma::instanciaUnica()
{
    RegiaoIdioma* a = RegiaoIdioma::instance();
    RegiaoIdioma* b = RegiaoIdioma::instance();
    QCOMPARE(a, b);
    a->setTimeZone(QStringLiteral("America/Sao_Paulo"));
    QCOMPARE(b->getTimeZone(), QStringLiteral("America/Sao_Paulo"));
    a->setTimeZone(QString());
    QVERIFY(b->getTimeZone().isEmpty());
}

void tst_regiaoidioma::setIdiomaCopia()
{
    Idioma en(4, QStringLiteral("en_US"), QStringLiteral("English"));
    RegiaoIdioma::instance()->setIdioma(en);
    en.setId(3);
    en.setLocale(QStringLiteral("es_ES"));
    en.setNome(QStringLiteral("Español"));
    const Idioma guardado = RegiaoIdioma::instance()->getIdioma();
    QCOMPARE(int(guardado.getId()), 4);
    QCOMPARE(guardado.getLocale(), QStringLiteral("en_US"));
    QCOMPARE(guardado.getNome(), QStringLiteral("English"));
}

void tst_regiaoidioma::refAlteraNoLugar()
{
    RegiaoIdioma* r = RegiaoIdioma::instance();
    r->setIdioma(Idioma(3, QStringLiteral("es_ES"), QStringLiteral("Español")));
    Idioma& ref = r->getIdiomaRef();
    ref.setId(1);
    ref.setLocale(QString());
    ref.setNome(QString());
    QCOMPARE(int(r->getIdioma().getId()), 1);
    QVERIFY(r->getIdioma().getNome().isEmpty());
    // Getters hand out copies: changing one leaves the holder alone.
    Idioma copia = r->getIdioma();
    copia.setId(5);
    QCOMPARE(int(r->getIdioma().getId()), 1);
}

void tst_regiaoidioma::idEfetivoDeOutrosIds_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("zero") << 0;
    QTest::newRow("portugues") << 2;
    QTest::newRow("espanhol") << 3;
    QTest::newRow("outro") << 17;
}

void tst_regiaoidioma::idEfetivoDeOutrosIds()
{
    QFETCH(int, id);
    const Idioma i{uint16_t(id), QString(), QString()};
    QCOMPARE(int(i.getIdEfetivo(QLocale(QLocale::English))), id);
    QCOMPARE(int(i.getIdEfetivo()), id);
}

QTEST_GUILESS_MAIN(tst_regiaoidioma)
#include "tst_regiaoidioma.moc"
