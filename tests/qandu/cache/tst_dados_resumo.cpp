// The occurrence summary the cache keeps in memory: after every step of random sequences of
// the occurrence writers (new and replaced occurrences, view marks, removals in every mode,
// bulk loads, clears, changes through a handle given out, rolled-back transactions, the
// table made again) it gives the rows of the grouping statement run on the table itself,
// and the viewed test agrees with a walk of the table.

#include <QtTest>

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

#include "cache/dados.h"
#include "cache_apoio.h"
#include "core/sdebug.h"

namespace {

// The grouping statement the summary stands for, as it ran on the table, and the same with
// its ties in key order (the order the summary gives them).
const QString GRUPOS = QStringLiteral(
    "SELECT ocoeventoconf, COUNT(ocooid) as count, ocoeveoid, count(case COALESCE(ocodt_visualizado, '') "
    "when '' then 1 else null end) as qtde_visualized FROM ocorrencia GROUP BY ocoeventoconf, ocoeveoid "
    "ORDER BY count DESC");
const QString GRUPOS_ORDENADOS = GRUPOS + QStringLiteral(", ocoeventoconf, ocoeveoid");

QList<QStringList> linhas(const QSqlDatabase& db, const QString& sql)
{
    QList<QStringList> r;
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        qWarning("%s", qPrintable(q.lastError().text()));
        return r;
    }
    while (q.next()) {
        QStringList l;
        for (int i = 0; i < 4; ++i)
            l << q.value(i).toString();
        r << l;
    }
    return r;
}

// The viewed test as a walk of the table: false when an occurrence of the text has no date.
bool visualizadaNaTabela(const QSqlDatabase& db, const QString& conf)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select ocodt_visualizado from ocorrencia where ocoeventoconf = ?"));
    q.addBindValue(conf.isNull() ? QString(QLatin1String("")) : conf);
    if (!q.exec())
        return true;
    while (q.next())
        if (q.value(0).toString().isEmpty())
            return false;
    return true;
}

// Type texts and alert ids few enough to make groups collide; the null text is stored as
// NULL, a group apart from the empty text.
// Texts past the basic plane and near its end check the order of the ties (bytes of UTF-8).
const QStringList TEXTOS = {QStringLiteral("A"),
                            QStringLiteral("a"),
                            QStringLiteral("1 E 1"),
                            QStringLiteral("texto livre"),
                            QStringLiteral(""),
                            QString(),
                            QStringLiteral("O'Brien ç"),
                            QStringLiteral("B"),
                            QString::fromUtf8("\xEF\xBC\xA1"),
                            QString::fromUtf8("\xF0\x9F\x98\x80")};
const QList<uint32_t> ALERTAS = {0, 1, 2, 5, 6, 9, 509};

struct Sorteio
{
    explicit Sorteio(quint32 semente) : g(semente) {}
    int ate(int n) { return int(g.bounded(n)); }
    bool chance(int porCento) { return ate(100) < porCento; }
    QString texto() { return TEXTOS.at(ate(TEXTOS.size())); }
    uint32_t alerta() { return ALERTAS.at(ate(ALERTAS.size())); }
    QString data()
    {
        const int k = ate(10);
        if (k < 5)
            return QString();
        if (k < 7)
            return QStringLiteral("");
        return QStringLiteral("2024-05-06 1%1:00:00").arg(k);
    }
    dadosOcorrencia ocorrencia(uint64_t id)
    {
        return dadosOcorrencia(id, uint32_t(1 + ate(5)), texto(), QStringLiteral("evento"), QStringLiteral("acao"),
                               QStringLiteral("2024-05-06 10:00:00"), QString(), data(), alerta(), QString(),
                               QString(), 0);
    }
    QRandomGenerator g;
};

// An id of the table most of the time, any other id now and then.
uint64_t idExistente(const QSqlDatabase& db, Sorteio& s)
{
    QList<uint64_t> ids;
    QSqlQuery q(db);
    q.exec(QStringLiteral("select ocooid from ocorrencia order by ocooid"));
    while (q.next())
        ids << q.value(0).toULongLong();
    if (ids.isEmpty() || s.chance(10))
        return uint64_t(1 + s.ate(90));
    return ids.at(s.ate(ids.size()));
}

QString textoDe(const QSqlDatabase& db, uint64_t id)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select ocoeventoconf from ocorrencia where ocooid = ?"));
    q.addBindValue(qulonglong(id));
    return q.exec() && q.next() ? q.value(0).toString() : QStringLiteral("A");
}

// The cache's connection as a reader: a handle from dados::getDb() tells the cache that
// its holder may write.
QSqlDatabase leitor()
{
    return QSqlDatabase::database(QStringLiteral(":memory:"), false);
}

} // namespace

class tst_dados_resumo : public QObject
{
    Q_OBJECT

private:
    // The summary and the viewed tests against the table; "" when they agree, else what differs.
    static QString diferenca(dados& bd)
    {
        const QSqlDatabase db = leitor();
        const QList<QStringList> lido = bd.getOcorrenciasResumo();
        const QString erro = bd.getErro();
        if (!erro.isEmpty())
            return QStringLiteral("erro: ") + erro;
        const QList<QStringList> esperado = linhas(db, GRUPOS_ORDENADOS);
        auto texto = [](const QList<QStringList>& l) {
            QStringList t;
            for (const QStringList& r : l)
                t << QLatin1Char('[') + r.join(QLatin1Char('|')) + QLatin1Char(']');
            return t.join(QLatin1Char(' '));
        };
        if (lido != esperado)
            return QStringLiteral("resumo %1\nesperado %2").arg(texto(lido), texto(esperado));
        // The statement as it ran: the same rows, its ties in any order.
        QList<QStringList> original = linhas(db, GRUPOS);
        QList<QStringList> ordenado = lido;
        for (int i = 0; i < original.size(); ++i)
            if (original.at(i).at(1) != lido.at(i).at(1))
                return QStringLiteral("contagens fora da ordem: ") + texto(original);
        std::sort(original.begin(), original.end());
        std::sort(ordenado.begin(), ordenado.end());
        if (original != ordenado)
            return QStringLiteral("grupos diferentes: ") + texto(original);
        for (const QString& t : TEXTOS) {
            const bool esperada = visualizadaNaTabela(db, t);
            if (bd.isOcorrenciaVisualizada(t) != esperada)
                return QStringLiteral("visualizada('%1') deveria ser %2").arg(t).arg(esperada);
        }
        const QString erroDepois = bd.getErro();
        return erroDepois.isEmpty() ? QString() : QStringLiteral("erro: ") + erroDepois;
    }

    // One step of a sequence; its name for the failure message.
    static QString passo(dados& bd, Sorteio& s, uint64_t& proximoId)
    {
        const QSqlDatabase db = leitor();
        const int k = s.ate(100);
        if (k < 30) {
            // New, or the same id again (the table replaces it).
            const uint64_t id = s.chance(25) ? idExistente(db, s) : ++proximoId;
            bd.insOcorrencia(s.ocorrencia(id));
            return QStringLiteral("insOcorrencia %1").arg(id);
        }
        if (k < 45) {
            const uint64_t id = idExistente(db, s);
            const char modo = s.chance(60) ? 'V' : 'I';
            const QString conf = s.chance(80) ? textoDe(db, id) : s.texto();
            bd.atuOcorrencia(id, conf, QStringLiteral("op"), s.chance(85) ? QStringLiteral("2024-05-07 08:00:00") : "",
                             modo);
            return QStringLiteral("atuOcorrencia %1 %2").arg(id).arg(modo);
        }
        if (k < 52) {
            const uint64_t id = idExistente(db, s);
            const char modo = s.chance(50) ? 'C' : 'F';
            bd.remOcorrencia(id, uint64_t(s.alerta()), modo);
            return QStringLiteral("remOcorrencia alerta %1 %2").arg(id).arg(modo);
        }
        if (k < 59) {
            const uint64_t id = idExistente(db, s);
            const char modo = s.chance(50) ? 'C' : 'F';
            bd.remOcorrencia(id, s.chance(80) ? textoDe(db, id) : s.texto(), modo);
            return QStringLiteral("remOcorrencia tipo %1 %2").arg(id).arg(modo);
        }
        if (k < 62) {
            bd.remOcorrenciasComandoExpirado(s.ocorrencia(0));
            return QStringLiteral("remOcorrenciasComandoExpirado");
        }
        if (k < 64) {
            bd.remOcorrenciaVeiculo(uint32_t(1 + s.ate(5)));
            return QStringLiteral("remOcorrenciaVeiculo");
        }
        if (k < 67) {
            bd.atuOcorrenciaVideo(idExistente(db, s), QStringLiteral("v1"), 2);
            return QStringLiteral("atuOcorrenciaVideo");
        }
        if (k < 73) {
            // A bulk load, ids repeated within it and with the table's, alone or in the
            // caller's transaction.
            QList<dadosOcorrencia> lista;
            const int n = s.ate(40);
            for (int i = 0; i < n; ++i)
                lista << s.ocorrencia(s.chance(30) ? idExistente(db, s) : ++proximoId);
            if (!lista.isEmpty() && s.chance(20))
                lista << lista.first();
            const bool transacao = s.chance(50);
            if (transacao)
                bd.openSqliteTransaction();
            bd.insOcorrenciasCargaInicial(lista);
            if (transacao)
                bd.commitSqliteTransaction();
            return QStringLiteral("insOcorrenciasCargaInicial %1%2").arg(lista.size()).arg(transacao ? " T" : "");
        }
        if (k < 75) {
            bd.limparOcorrencias();
            return QStringLiteral("limparOcorrencias");
        }
        if (k < 76) {
            if (s.chance(50))
                bd.limparTabela(QStringLiteral("ocorrencia"));
            else
                bd.apagarTabela(QStringLiteral("ocorrencia"));
            return QStringLiteral("limparTabela");
        }
        if (k < 84) {
            // Changes through a handle given out: the key of one row, the viewed date of a
            // vehicle's rows, an id moved onto another one (the table replaces it), an insert.
            QSqlQuery q(bd.getDb());
            const int qual = s.ate(4);
            if (qual == 0) {
                q.prepare(QStringLiteral("update ocorrencia set ocoeventoconf = ?, ocoeveoid = ? where ocooid = ?"));
                const QString t = s.texto();
                q.addBindValue(t.isNull() ? QVariant(QVariant::String) : QVariant(t));
                q.addBindValue(s.chance(80) ? s.alerta() : 7);
            } else if (qual == 1) {
                q.prepare(QStringLiteral("update ocorrencia set ocodt_visualizado = ? where ocoveioid = ?"));
                const QString d = s.data();
                q.addBindValue(d.isNull() ? QVariant(QVariant::String) : QVariant(d));
                q.addBindValue(1 + s.ate(5));
            } else if (qual == 2) {
                q.prepare(QStringLiteral("update ocorrencia set ocooid = ? where ocooid = ?"));
                q.addBindValue(qulonglong(idExistente(db, s)));
            } else {
                // An insert of its own, with the key's REPLACE on a stored id, a NULL alert id or one
                // of text (a value the summary does not hold: the reads go to the table).
                q.prepare(QStringLiteral("insert into ocorrencia (ocooid, ocoveioid, ocoeventoconf, ocoeveoid, "
                                         "ocodt_visualizado) values (?, ?, ?, ?, ?)"));
                q.addBindValue(qulonglong(idExistente(db, s)));
                q.addBindValue(1 + s.ate(5));
                q.addBindValue(s.texto());
                const int tipo = s.ate(10);
                q.addBindValue(tipo < 8   ? QVariant(s.alerta())
                               : tipo < 9 ? QVariant(QVariant::Int)
                                          : QVariant(QStringLiteral("x9")));
                const QString d = s.data();
                q.addBindValue(d.isNull() ? QVariant(QVariant::String) : QVariant(d));
            }
            if (qual == 0 || qual == 2)
                q.addBindValue(qulonglong(idExistente(db, s)));
            if (!q.exec())
                return QStringLiteral("update direto falhou: ") + q.lastError().text();
            return QStringLiteral("update direto %1").arg(qual);
        }
        if (k < 92) {
            // Writes in a transaction that is rolled back, a bulk load among them.
            bd.openSqliteTransaction();
            bd.insOcorrencia(s.ocorrencia(++proximoId));
            QList<dadosOcorrencia> lista;
            for (int i = 0; i < 5; ++i)
                lista << s.ocorrencia(s.chance(50) ? idExistente(db, s) : ++proximoId);
            bd.insOcorrenciasCargaInicial(lista);
            bd.remOcorrencia(idExistente(db, s), uint64_t(s.alerta()), 'C');
            if (s.chance(50))
                bd.limparOcorrencias();
            // Rolled back on the connection, as the cache does after a failed commit.
            QSqlDatabase conexao = leitor();
            if (!conexao.rollback())
                return QStringLiteral("rollback falhou: ") + conexao.lastError().text();
            return QStringLiteral("transacao desfeita");
        }
        // Several changes in one statement's transaction: the view mark of every older one.
        const uint64_t id = idExistente(db, s);
        bd.atuOcorrencia(id, textoDe(db, id), QStringLiteral("op2"), QStringLiteral("2024-05-08 09:00:00"), 'V');
        return QStringLiteral("atuOcorrencia V %1").arg(id);
    }

private slots:
    void initTestCase() { sdebug.iniciaDebug(0, QString()); }

    void sequenciaAleatoria_data()
    {
        QTest::addColumn<quint32>("semente");
        QTest::addColumn<bool>("indices");
        QTest::newRow("semente 1") << 1u << false;
        QTest::newRow("semente 94") << 94u << false;
        QTest::newRow("semente 2024 com indices") << 2024u << true;
        QTest::newRow("semente 7 com indices") << 7u << true;
    }

    void sequenciaAleatoria()
    {
        QFETCH(quint32, semente);
        QFETCH(bool, indices);
        apoio::cache bd;
        if (indices) {
            bd->criarIndices();
            QCOMPARE(bd->getErro(), QString());
        }
        Sorteio s(semente);
        uint64_t proximoId = 0;
        QStringList feitos;
        for (int i = 0; i < 600; ++i) {
            feitos << passo(*bd, s, proximoId);
            const QString d = diferenca(*bd);
            QVERIFY2(d.isEmpty(), qPrintable(QStringLiteral("passo %1 (%2): %3")
                                                 .arg(i)
                                                 .arg(feitos.mid(qMax(0, feitos.size() - 5)).join(QLatin1String(", ")),
                                                      d)));
        }
    }

    // The login's load: the table emptied, then thousands of occurrences in the answer's
    // transaction (ids repeated among them), then live changes on the loaded table.
    void cargaDoLogin_data()
    {
        QTest::addColumn<bool>("indices");
        QTest::addColumn<bool>("tabelaCheia");
        QTest::newRow("primeiro login") << false << false;
        QTest::newRow("sobre uma carga anterior") << false << true;
        QTest::newRow("com indices, sobre uma carga anterior") << true << true;
    }

    void cargaDoLogin()
    {
        QFETCH(bool, indices);
        QFETCH(bool, tabelaCheia);
        apoio::cache bd;
        if (indices)
            bd->criarIndices();
        Sorteio s(42);
        uint64_t proximoId = 0;
        if (tabelaCheia) {
            for (int i = 0; i < 300; ++i)
                bd->insOcorrencia(s.ocorrencia(++proximoId));
            QCOMPARE(diferenca(*bd), QString());
        }
        bd->limparOcorrencias();
        QCOMPARE(bd->getOcorrenciasResumo(), QList<QStringList>());
        QCOMPARE(diferenca(*bd), QString());

        QList<dadosOcorrencia> carga;
        for (int i = 0; i < 5000; ++i)
            carga << s.ocorrencia(s.chance(5) ? uint64_t(1 + s.ate(int(proximoId + 1))) : ++proximoId);
        bd->openSqliteTransaction();
        bd->insOcorrenciasCargaInicial(carga);
        bd->commitSqliteTransaction();
        QCOMPARE(diferenca(*bd), QString());
        QVERIFY(linhas(leitor(), GRUPOS).size() > 10);

        // A second answer on the loaded table (every id again and new ones), then live changes.
        QList<dadosOcorrencia> segunda;
        for (int i = 0; i < 800; ++i)
            segunda << s.ocorrencia(s.chance(50) ? uint64_t(1 + s.ate(int(proximoId))) : ++proximoId);
        bd->insOcorrenciasCargaInicial(segunda);
        QCOMPARE(diferenca(*bd), QString());
        for (int i = 0; i < 150; ++i) {
            const QString feito = passo(*bd, s, proximoId);
            const QString d = diferenca(*bd);
            QVERIFY2(d.isEmpty(), qPrintable(feito + QStringLiteral(": ") + d));
        }
    }

    // The reads do not group the table: a change made behind the cache's back (through a
    // connection it did not hand out) is not seen until a handle is given out, after which
    // the summary is made again from the table.
    void leituraNaoAgrupaATabela()
    {
        apoio::cache bd;
        Sorteio s(11);
        QList<dadosOcorrencia> carga;
        for (uint64_t id = 1; id <= 200; ++id)
            carga << s.ocorrencia(id);
        bd->limparOcorrencias();
        bd->insOcorrenciasCargaInicial(carga);
        const QList<QStringList> antes = bd->getOcorrenciasResumo();
        QCOMPARE(antes, linhas(leitor(), GRUPOS_ORDENADOS));
        QVERIFY(apoio::executar(leitor(), QStringLiteral("delete from ocorrencia where ocooid > 100")));
        QCOMPARE(bd->getOcorrenciasResumo(), antes);
        bd.db();
        QCOMPARE(bd->getOcorrenciasResumo(), linhas(leitor(), GRUPOS_ORDENADOS));
        QVERIFY(bd->getOcorrenciasResumo() != antes);
        QCOMPARE(bd->getErro(), QString());
    }

    // The table made again by the cache is summarised from its rows; values the summary does
    // not hold (an alert id of text) send the reads to the table until it is cleared.
    void tabelaRefeitaEValoresDeFora()
    {
        apoio::cache bd;
        Sorteio s(5);
        uint64_t id = 0;
        for (int i = 0; i < 50; ++i)
            bd->insOcorrencia(s.ocorrencia(++id));
        QVERIFY(apoio::executar(bd.db(), QStringLiteral("drop table ocorrencia")));
        bd->criarTabelaOcorrencia();
        QCOMPARE(bd->getErro(), QString());
        QCOMPARE(bd->getOcorrenciasResumo(), QList<QStringList>());
        for (int i = 0; i < 60; ++i) {
            const QString feito = passo(*bd, s, id);
            const QString d = diferenca(*bd);
            QVERIFY2(d.isEmpty(), qPrintable(feito + QStringLiteral(": ") + d));
        }
        QVERIFY(apoio::executar(bd.db(), QStringLiteral("insert into ocorrencia (ocooid, ocoeventoconf, ocoeveoid) "
                                                         "values (?, ?, ?)"),
                                {qulonglong(++id), QStringLiteral("A"), QStringLiteral("x9")}));
        for (int i = 0; i < 30; ++i) {
            const QString feito = passo(*bd, s, id);
            const QString d = diferenca(*bd);
            QVERIFY2(d.isEmpty(), qPrintable(feito + QStringLiteral(": ") + d));
        }
    }
};

QTEST_GUILESS_MAIN(tst_dados_resumo)
#include "tst_dados_resumo.moc"
