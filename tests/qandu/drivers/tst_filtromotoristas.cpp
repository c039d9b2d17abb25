// Filters of the driver embark windows: hiring-period bands against a fixed today, and the
// text filters over the rows of the driver-list answer.
#include <QtTest>

#include "drivers/filtromotoristas.h"

using filtroMotoristas::Filtro;

namespace {

// A month end, so that the steps back land on shorter months.
const QDate HOJE(2024, 5, 31);

QStringList linha(const QString& nome, const QString& carteira, const QString& admissao, const QString& tipo,
                  const QString& filial)
{
    return {QStringLiteral("7"), nome, carteira, admissao, tipo, QString(), filial, QStringLiteral("3"),
            QStringLiteral("300007"), QStringLiteral("0"), QString(), QStringLiteral("CPF"), QString()};
}

QString dia(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

class tst_filtromotoristas : public QObject
{
    Q_OBJECT

private slots:
    // Which indexes of the hiring-period combo keep a date.
    void periodo_data()
    {
        QTest::addColumn<QString>("admissao");
        QTest::addColumn<QList<int>>("periodos");
        QTest::newRow("hoje") << dia(HOJE) << QList<int>{0, 1};
        QTest::newRow("três meses exatos") << dia(HOJE.addMonths(-3)) << QList<int>{0, 1, 2};
        QTest::newRow("três meses e um dia") << dia(HOJE.addMonths(-3).addDays(-1)) << QList<int>{0, 2};
        QTest::newRow("vinte e quatro meses exatos") << dia(HOJE.addMonths(-24)) << QList<int>{0, 8, 9};
        QTest::newRow("dois anos e meio") << dia(HOJE.addMonths(-30)) << QList<int>{0, 9};
        QTest::newRow("quatro anos exatos") << dia(HOJE.addYears(-4)) << QList<int>{0, 10, 11};
        QTest::newRow("cinco anos exatos") << dia(HOJE.addYears(-5)) << QList<int>{0, 11, 12};
        QTest::newRow("cinco anos e um dia") << dia(HOJE.addYears(-5).addDays(-1)) << QList<int>{0, 12};
        QTest::newRow("amanhã") << dia(HOJE.addDays(1)) << QList<int>{0};
        QTest::newRow("sem data") << QString() << QList<int>{0, 12};
        QTest::newRow("outro formato") << QStringLiteral("31/05/2024") << QList<int>{0, 12};
        QTest::newRow("dia inexistente") << QStringLiteral("2024-02-30") << QList<int>{0, 12};
    }
    void periodo()
    {
        QFETCH(QString, admissao);
        QFETCH(QList<int>, periodos);
        QList<int> mantidos;
        for (int p = 0; p <= filtroMotoristas::MaisDeCincoAnos; ++p) {
            Filtro f;
            f.periodo = p;
            if (filtroMotoristas::passa(linha(QStringLiteral("Ana"), QStringLiteral("E"), admissao,
                                              QStringLiteral("Agregado"), QStringLiteral("Matriz")),
                                        f, HOJE))
                mantidos << p;
        }
        QCOMPARE(mantidos, periodos);
    }

    // The 29th of February three months before a month end, and a leap day five years back.
    void passosDoCalendario()
    {
        QVERIFY(filtroMotoristas::noPeriodo(QStringLiteral("2024-02-29"), 1, HOJE));
        QVERIFY(!filtroMotoristas::noPeriodo(QStringLiteral("2024-02-28"), 1, HOJE));
        QVERIFY(filtroMotoristas::noPeriodo(QStringLiteral("2019-02-28"), 11, QDate(2024, 2, 29)));
        QVERIFY(filtroMotoristas::noPeriodo(QStringLiteral("2019-02-28"), 12, QDate(2024, 2, 29)));
        QVERIFY(!filtroMotoristas::noPeriodo(QStringLiteral("2019-03-01"), 12, QDate(2024, 2, 29)));
    }

    void textos_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("nome em qualquer caixa") << "nome" << "ana" << QStringList{"Mariana", "ANA PAULA"};
        QTest::newRow("nome no meio") << "nome" << "ROBE" << QStringList{"Roberto Dias"};
        QTest::newRow("carteira A não é AB") << "carteira" << "A" << QStringList{"Mariana"};
        QTest::newRow("carteira com brancos") << "carteira" << "AB" << QStringList{"ANA PAULA"};
        QTest::newRow("tipo inteiro") << "tipo" << "Agregado" << QStringList{"Mariana", "Roberto Dias"};
        QTest::newRow("tipo com outra caixa") << "tipo" << "agregado" << QStringList{};
        QTest::newRow("filial em qualquer caixa") << "filial" << "campinas" << QStringList{"ANA PAULA", "Roberto Dias"};
        QTest::newRow("nenhum") << "" << "" << QStringList{"Mariana", "ANA PAULA", "Roberto Dias"};
    }
    void textos()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QStringList, esperados);
        const QList<QStringList> linhas{
            linha(QStringLiteral("Mariana"), QStringLiteral("A"), QString(), QStringLiteral("Agregado"),
                  QStringLiteral("Matriz")),
            linha(QStringLiteral("ANA PAULA"), QStringLiteral(" AB "), QString(), QStringLiteral("Terceiro"),
                  QStringLiteral("Filial Campinas")),
            linha(QStringLiteral("Roberto Dias"), QStringLiteral("E"), QString(), QStringLiteral(" Agregado"),
                  QStringLiteral("CAMPINAS Norte")),
        };
        Filtro f;
        if (campo == QLatin1String("nome"))
            f.nome = valor;
        else if (campo == QLatin1String("carteira"))
            f.carteira = valor;
        else if (campo == QLatin1String("tipo"))
            f.tipoMotorista = valor;
        else if (campo == QLatin1String("filial"))
            f.filial = valor;
        QStringList nomes;
        for (const QStringList& l : filtroMotoristas::aplicar(linhas, f, HOJE))
            nomes << l.value(1);
        QCOMPARE(nomes, esperados);
    }
};

QTEST_GUILESS_MAIN(tst_filtromotoristas)
#include "tst_filtromotoristas.moc"
