// The time clock's events answer in the maintenance table, cell by cell: texts, row numbers
// in the user role, no editing, grey separators, the event of each row, and a later answer
// that replaces every row.

#include <QtTest>

#include <QTableWidget>

#include "state/cliconf.h"
#include "drivingtime/frmmanutencaoponto.h"
#include "tempsettings.h"

static TempSettings tempSettings;

namespace {

const QDateTime INICIO(QDate(2025, 3, 1), QTime(0, 0));
const QDateTime FIM(QDate(2025, 3, 31), QTime(23, 59, 59));

stMacroAjustes evento(uint32_t id, const QString& hora, uint32_t tipo, uint32_t justificativa = 0)
{
    stMacroAjustes m;
    m.idMacro = id;
    m.tipo = tipo;
    m.macro = QStringLiteral("Macro %1").arg(tipo);
    m.dataHora = QDateTime(QDate(2025, 3, 10), QTime::fromString(hora, QStringLiteral("hh:mm:ss")));
    m.veioid = 500 + id;
    m.texto = QStringLiteral("ABC%1").arg(id);
    m.justificativa = justificativa;
    return m;
}

} // namespace

class tst_manutencaopontotabela : public QObject
{
    Q_OBJECT

    cliConf conf;

    // Rows as "date|type|plate|justification|user role", "---" for a separator after checking
    // its cells; the flags and the event of every row checked on the way.
    QStringList linhas(frmManutencaoPonto& janela)
    {
        auto* t = janela.findChild<QTableWidget*>(QStringLiteral("lstMascros"));
        const Qt::ItemFlags semEdicao = QTableWidgetItem().flags() & ~Qt::ItemIsEditable;
        QStringList r;
        for (int i = 0; i < t->rowCount(); ++i) {
            QStringList celulas;
            const bool separador = t->item(i, 0) && t->item(i, 0)->data(Qt::UserRole).toInt() == -1;
            for (int c = 0; c < 4; ++c) {
                const QTableWidgetItem* item = t->item(i, c);
                if (!item)
                    return {QStringLiteral("linha %1 sem a célula %2").arg(i).arg(c)};
                if (item->flags() != semEdicao)
                    return {QStringLiteral("linha %1, célula %2 editável").arg(i).arg(c)};
                if (item->type() != QTableWidgetItem::Type)
                    return {QStringLiteral("linha %1, célula %2 de outro tipo").arg(i).arg(c)};
                if ((c == 0 && !separador) != bool(dynamic_cast<const frmManutencaoPonto::ItemDataHora*>(item)))
                    return {QStringLiteral("linha %1, célula %2 de outra classe").arg(i).arg(c)};
                const QVariant fundo = item->data(Qt::BackgroundRole);
                if (separador ? fundo != QVariant(QBrush(Qt::gray)) || !item->text().isEmpty() : fundo.isValid())
                    return {QStringLiteral("linha %1, célula %2 com outro fundo").arg(i).arg(c)};
                celulas << item->text();
            }
            celulas << t->item(i, 0)->data(Qt::UserRole).toString();
            for (int c = 1; c < 4; ++c)
                if (t->item(i, c)->data(Qt::UserRole) != t->item(i, 0)->data(Qt::UserRole))
                    return {QStringLiteral("linha %1 com números diferentes").arg(i)};
            const stMacroAjustes* m = janela.macroDaLinha(i);
            if (separador != !m)
                return {QStringLiteral("linha %1 com outro evento").arg(i)};
            r << (separador ? QStringLiteral("---")
                            : celulas.join(QLatin1Char('|')) + QStringLiteral("|#%1").arg(m->idMacro));
        }
        return r;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(conf.iniciarBd().isEmpty());
        conf.insJustificativas({3}, {QStringLiteral("Atestado")});
    }

    void celulas()
    {
        frmManutencaoPonto janela(nullptr, 77, INICIO, FIM, QStringLiteral("Motorista"), &conf);
        // Unsorted, as the service may send them.
        const QList<stMacroAjustes> eventos = {
            evento(7, "19:30:00", 4),     evento(2, "09:00:00", 1, 3), evento(6, "19:00:00", 7),
            evento(1, "08:00:00", 4),     evento(3, "10:00:00", 9),    evento(4, "17:00:01", 1, 99),
            evento(5, "18:00:00", 4),     evento(8, "19:30:00", 2)};
        janela.getMacrosAjusteOk(conf.novoComando(428, QVariant(), &janela), eventos);
        QCOMPARE(linhas(janela), QStringList({"10/03/2025 08:00:00|Inicio de Viagem|ABC1||0|#1",
                                              "10/03/2025 09:00:00|Macro 1|ABC2|Atestado|1|#2",
                                              "10/03/2025 10:00:00|Macro 9|ABC3||2|#3",
                                              "---",
                                              "10/03/2025 17:00:01|Macro 1|ABC4||4|#4",
                                              "10/03/2025 18:00:00|Macro 4|ABC5||5|#5",
                                              "10/03/2025 19:00:00|Macro 7|ABC6||6|#6",
                                              "---",
                                              "10/03/2025 19:30:00|Macro 2|ABC8||8|#8",
                                              "10/03/2025 19:30:00|Macro 4|ABC7||9|#7"}));

        // A later answer: its rows alone.
        janela.getMacrosAjusteOk(conf.novoComando(428, QVariant(), &janela),
                                 {evento(9, "06:00:00", 7), evento(10, "05:00:00", 4)});
        QCOMPARE(linhas(janela), QStringList({"10/03/2025 05:00:00|Inicio de Viagem|ABC10||0|#10",
                                              "10/03/2025 06:00:00|Macro 7|ABC9||1|#9", "---"}));
        QVERIFY(!janela.macroDaLinha(3));
        QVERIFY(!janela.macroDaLinha(9));
    }
};

QTEST_MAIN(tst_manutencaopontotabela)
#include "tst_manutencaopontotabela.moc"
