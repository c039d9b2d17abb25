// Schema of the cache object: tables, time zones, indexes, error text, clears by
// name and the transaction pair.

#include <QtTest>

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QTimeZone>

#include "cache/dados.h"
#include "core/sdebug.h"

namespace {

// Deletes the cache and removes its connection, as the owner does, so the next
// object can register the same connection name.
void destruir(dados*& bd)
{
    if (!bd)
        return;
    const QString nome = bd->getNomeBanco();
    delete bd;
    bd = nullptr;
    QSqlDatabase::removeDatabase(nome);
}

// User tables of the database, in creation (rowid) order.
QStringList tabelasDaBase(const QSqlDatabase& db)
{
    QStringList nomes;
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                          "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    while (q.next())
        nomes << q.value(0).toString();
    return nomes;
}

QStringList indicesDaBase(const QSqlDatabase& db)
{
    QStringList nomes;
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' "
                          "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    while (q.next())
        nomes << q.value(0).toString();
    return nomes;
}

// Row count of a table named by the test itself.
int linhas(const QSqlDatabase& db, const QString& tabela)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT count(*) FROM ") + tabela) || !q.next())
        return -1;
    return q.value(0).toInt();
}

bool executar(const QSqlDatabase& db, const QString& sql, const QVariantList& valores = {})
{
    QSqlQuery q(db);
    if (!q.prepare(sql))
        return false;
    for (const QVariant& v : valores)
        q.addBindValue(v);
    return q.exec();
}

// The expected CREATE statements, one "name<TAB>statement" per line in creation order.
QList<QPair<QString, QString>> esquemaEsperado()
{
    QList<QPair<QString, QString>> lista;
    QFile f(QStringLiteral(TEST_DATA_DIR "/tst_dados_schema_tabelas.txt"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return lista;
    QTextStream in(&f);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString linha = in.readLine();
        const int tab = linha.indexOf(QLatin1Char('\t'));
        if (tab > 0)
            lista.append(qMakePair(linha.left(tab), linha.mid(tab + 1)));
    }
    return lista;
}

// What SQLite keeps of a CREATE TABLE statement: from the table name on, without
// the leading keywords, IF NOT EXISTS and the closing semicolon.
QString corpoDoCreate(QString sql)
{
    sql.remove(QRegularExpression(QStringLiteral("^\\s*create\\s+table\\s+(if\\s+not\\s+exists\\s+)?"),
                                  QRegularExpression::CaseInsensitiveOption));
    while (sql.endsWith(QLatin1Char(';')))
        sql.chop(1);
    return sql;
}

const QString MSG_INDICE = QStringLiteral("Erro ao criar indices na base local.\nDetalhes: ");
const QString MSG_COMMIT =
    QStringLiteral("Erro ao finalizar a transação na base local. Os dados não foram gravados.\nDetalhes: ");

QString msgRecusa(const QString& tabela)
{
    return QStringLiteral("Erro ao limpar a tabela ") + tabela +
           QStringLiteral(".\nDetalhes: a tabela não pertence à base local.");
}

} // namespace

class tst_dados_schema : public QObject
{
    Q_OBJECT

private:
    dados* bd = nullptr;

    // One row in each of four tables, for the clears by name.
    void preencherQuatroTabelas()
    {
        QSqlDatabase db = bd->getDb();
        QVERIFY(executar(db, QStringLiteral("INSERT INTO feriado VALUES (?, ?, ?, ?)"),
                         {1, 10, QStringLiteral("Natal"), QStringLiteral("2024-12-25")}));
        QVERIFY(executar(db, QStringLiteral("INSERT INTO feriado_grupo VALUES (?, ?)"),
                         {10, QStringLiteral("Nacionais")}));
        QVERIFY(executar(db, QStringLiteral("INSERT INTO veiculo (veioid, veiplaca) VALUES (?, ?)"),
                         {7, QStringLiteral("ABC1D23")}));
        QVERIFY(executar(db, QStringLiteral("INSERT INTO idioma VALUES (?, ?, ?)"),
                         {2, QStringLiteral("en_GB"), QStringLiteral("English")}));
    }

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
    }

    void init()
    {
        bd = new dados(nullptr);
    }

    void cleanup()
    {
        destruir(bd);
        QVERIFY(!QSqlDatabase::contains(QStringLiteral(":memory:")));
    }

    void construcao()
    {
        QCOMPARE(bd->getErro(), QString());
        QCOMPARE(bd->getNomeBanco(), QStringLiteral(":memory:"));
        QVERIFY(QSqlDatabase::contains(QStringLiteral(":memory:")));
        QSqlDatabase db = bd->getDb();
        QVERIFY(db.isOpen());
        QCOMPARE(db.connectionName(), QStringLiteral(":memory:"));
        QCOMPARE(db.databaseName(), QStringLiteral(":memory:"));
        QCOMPARE(db.driverName(), QStringLiteral("QSQLITE"));

        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("PRAGMA page_size")) && q.next());
        QCOMPARE(q.value(0).toInt(), 32768);
        QVERIFY(q.exec(QStringLiteral("PRAGMA synchronous")) && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }

    void tabelasNaOrdemDeCriacao()
    {
        const auto esperado = esquemaEsperado();
        QCOMPARE(esperado.size(), 45);
        QStringList nomes;
        for (const auto& par : esperado)
            nomes << par.first;
        QCOMPARE(tabelasDaBase(bd->getDb()), nomes);
        QCOMPARE(dados::tabelasCache(), nomes);
    }

    void esquemaDeCadaTabela_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("create");
        for (const auto& par : esquemaEsperado())
            QTest::newRow(qPrintable(par.first)) << par.first << par.second;
    }

    void esquemaDeCadaTabela()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, create);
        QSqlQuery q(bd->getDb());
        q.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"));
        q.addBindValue(tabela);
        QVERIFY(q.exec());
        QVERIFY2(q.next(), qPrintable(tabela));
        QCOMPARE(corpoDoCreate(q.value(0).toString()), corpoDoCreate(create));
    }

    void fusosHorarios()
    {
        const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
        QVERIFY(!ids.isEmpty());
        QSqlQuery q(bd->getDb());
        QVERIFY(q.exec(QStringLiteral("SELECT tzid, tznome FROM timezone ORDER BY rowid")));
        int i = 0;
        bool saoPaulo = false;
        while (q.next()) {
            QVERIFY(i < ids.size());
            QCOMPARE(q.value(0).toInt(), i + 1);
            QCOMPARE(q.value(1).toString(), QString::fromUtf8(ids.at(i)));
            saoPaulo = saoPaulo || q.value(1).toString() == QLatin1String("America/Sao_Paulo");
            ++i;
        }
        QCOMPARE(i, ids.size());
        QVERIFY(saoPaulo);
    }

    // A veiculo table without the video-surveillance flag gains it, rows kept.
    void veiculoAntigoGanhaColuna()
    {
        QSqlDatabase db = bd->getDb();
        QVERIFY(executar(db, QStringLiteral("DROP TABLE veiculo")));
        QVERIFY(executar(db, QStringLiteral("CREATE TABLE veiculo(veioid INTEGER PRIMARY KEY, veiplaca TEXT)")));
        QVERIFY(executar(db, QStringLiteral("INSERT INTO veiculo VALUES (?, ?)"), {5, QStringLiteral("XYZ")}));

        bd->criarTabelaVeiculo();
        QCOMPARE(bd->getErro(), QString());

        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT veivideovigilancia FROM veiculo WHERE veioid = 5")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }

    // A table whose name is taken by an index cannot be created: its message is
    // appended and the creators after it still run.
    void falhaDeCriacao_data()
    {
        QTest::addColumn<QStringList>("bloqueadas");
        QTest::addColumn<QString>("testemunha");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("primeira") << QStringList{"timezone"} << "cliente"
                                  << "Erro ao criar tabela timezone";
        QTest::newRow("area_circular") << QStringList{"area_circular"} << "idioma"
                                       << "Erro ao criar tabela area_circular";
        QTest::newRow("idioma em maiusculas") << QStringList{"idioma"} << "justificativa"
                                              << "Erro ao criar tabela IDIOMA";
        QTest::newRow("as duas Wrp8") << QStringList{"macros_Wrp8", "macros_detalhe_Wrp8"} << "feriado"
                                      << "Erro ao criar tabela macros_Wrp8"
                                         "Erro ao criar tabela macros_detalhe_Wrp8";
        QTest::newRow("feriados") << QStringList{"feriado_grupo", "feriado"} << "area_circular"
                                  << "Erro ao criar tabela feriado_grupo"
                                     "Erro ao criar tabela feriado";
        QTest::newRow("Kx71 do meio") << QStringList{"layout_teclado_kx71"} << "layout_macro_kx71"
                                      << "Erro ao criar tabela layout_teclado_kx71";
        QTest::newRow("Qb900 do meio") << QStringList{"layout_acao_qb900"} << "acao_embarcada_qb900"
                                       << "Erro ao criar tabela layout_acao_qb900";
    }

    void falhaDeCriacao()
    {
        QFETCH(QStringList, bloqueadas);
        QFETCH(QString, testemunha);
        QFETCH(QString, esperado);
        QSqlDatabase db = bd->getDb();
        QVERIFY(executar(db, QStringLiteral("CREATE TABLE apoio(x INTEGER)")));
        for (const QString& t : bloqueadas) {
            QVERIFY(executar(db, QStringLiteral("DROP TABLE ") + t));
            QVERIFY(executar(db, QStringLiteral("CREATE INDEX ") + t + QStringLiteral(" ON apoio(x)")));
        }
        QVERIFY(executar(db, QStringLiteral("DROP TABLE ") + testemunha));

        bd->criarTabelas();

        QCOMPARE(bd->getErro(), esperado);
        QVERIFY(db.tables().contains(testemunha));
        for (const QString& t : bloqueadas)
            QVERIFY(!db.tables().contains(t));
    }

    void indices()
    {
        bd->criarIndices();
        QCOMPARE(bd->getErro(), QString());
        const QStringList esperado = {
            "idx_atuador_atuoid",          "idx_atuador_atutipo",
            "idx_atuador_atutpequipamento", "idx_ocorrencia_ocooid",
            "idx_ocorrencia_ocoeventoconf", "idx_ocorrencia_ocoveioid",
            "idx_ocorrencia_ocodt_ocorrencia", "idx_pontoref_poreoid",
            "idx_pontoref_porenome",        "idx_veioculo_posicao_veipveioid",
            "idx_veiculo_veioid",           "idx_veiculo_clioid",
        };
        QCOMPARE(indicesDaBase(bd->getDb()), esperado);
    }

    void indicesDuasVezes()
    {
        bd->criarIndices();
        QCOMPARE(bd->getErro(), QString());
        bd->criarIndices();
        const QString texto = bd->getErro();
        QCOMPARE(texto.count(MSG_INDICE), 12);
        QVERIFY(texto.startsWith(MSG_INDICE));
        QVERIFY(texto.contains(QLatin1String("idx_atuador_atuoid")));
        QVERIFY(texto.contains(QLatin1String("idx_veiculo_clioid")));
    }

    // Only the first statement fails and the last succeeds: still reported.
    void indiceAnteriorFalhando()
    {
        QSqlDatabase db = bd->getDb();
        QVERIFY(executar(db, QStringLiteral("CREATE INDEX idx_atuador_atuoid ON cliente(clioid)")));
        bd->criarIndices();
        const QString texto = bd->getErro();
        QCOMPARE(texto.count(MSG_INDICE), 1);
        QVERIFY(texto.startsWith(MSG_INDICE));
        QVERIFY(texto.contains(QLatin1String("idx_atuador_atuoid")));
        QCOMPARE(indicesDaBase(db).size(), 12);
        QVERIFY(indicesDaBase(db).contains(QLatin1String("idx_veiculo_clioid")));
    }

    void erroAcumulaEZera()
    {
        QCOMPARE(bd->getErro(), QString());
        bd->limparTabela(QStringLiteral("nao_existe"));
        bd->apagarTabela(QStringLiteral("outra"));
        QCOMPARE(bd->getErro(), msgRecusa("nao_existe") + msgRecusa("outra"));
        QCOMPARE(bd->getErro(), QString());
    }

    void limparPorNome_data()
    {
        QTest::addColumn<bool>("preparado");
        QTest::addColumn<QString>("tabela");
        for (bool preparado : {false, true}) {
            const char* forma = preparado ? "apagarTabela " : "limparTabela ";
            for (const char* t : {"feriado", "feriado_grupo", "veiculo", "idioma"})
                QTest::newRow(qPrintable(QString::fromLatin1(forma) + t)) << preparado << QString::fromLatin1(t);
        }
    }

    void limparPorNome()
    {
        QFETCH(bool, preparado);
        QFETCH(QString, tabela);
        preencherQuatroTabelas();
        if (preparado)
            bd->apagarTabela(tabela);
        else
            bd->limparTabela(tabela);
        QCOMPARE(bd->getErro(), QString());

        QSqlDatabase db = bd->getDb();
        for (const char* t : {"feriado", "feriado_grupo", "veiculo", "idioma"}) {
            const QString nome = QString::fromLatin1(t);
            QCOMPARE(linhas(db, nome), nome == tabela ? 0 : 1);
        }
        // An empty table clears silently.
        if (preparado)
            bd->apagarTabela(tabela);
        else
            bd->limparTabela(tabela);
        QCOMPARE(bd->getErro(), QString());
    }

    // Names the program does not use are refused and nothing runs.
    void nomeRecusado_data()
    {
        QTest::addColumn<bool>("preparado");
        QTest::addColumn<QString>("tabela");
        const QStringList nomes = {
            QStringLiteral("nao_existe"),
            QStringLiteral(""),
            QStringLiteral("FERIADO"),
            QStringLiteral("feriado "),
            QStringLiteral("feriado; DROP TABLE veiculo"),
            QStringLiteral("veiculo WHERE 1 = 1; DROP TABLE idioma"),
            QStringLiteral("feriado_grupo; DELETE FROM feriado"),
            QStringLiteral("sqlite_master"),
            QStringLiteral("apoio"),
        };
        for (bool preparado : {false, true})
            for (const QString& n : nomes)
                QTest::newRow(qPrintable((preparado ? QStringLiteral("apagarTabela '") : QStringLiteral("limparTabela '")) +
                                         n + QLatin1Char('\'')))
                    << preparado << n;
    }

    void nomeRecusado()
    {
        QFETCH(bool, preparado);
        QFETCH(QString, tabela);
        QSqlDatabase db = bd->getDb();
        // A table of the database that the program does not use is refused as well.
        QVERIFY(executar(db, QStringLiteral("CREATE TABLE apoio(x INTEGER)")));
        QVERIFY(executar(db, QStringLiteral("INSERT INTO apoio VALUES (?)"), {1}));
        preencherQuatroTabelas();

        if (preparado)
            bd->apagarTabela(tabela);
        else
            bd->limparTabela(tabela);

        QCOMPARE(bd->getErro(), msgRecusa(tabela));
        QStringList esperado = dados::tabelasCache();
        esperado << QStringLiteral("apoio");
        QCOMPARE(tabelasDaBase(db), esperado);
        for (const char* t : {"feriado", "feriado_grupo", "veiculo", "idioma", "apoio"})
            QCOMPARE(linhas(db, QString::fromLatin1(t)), 1);
    }

    // A known name whose table is gone: the driver's text follows the message.
    void tabelaAusente_data()
    {
        QTest::addColumn<bool>("preparado");
        QTest::newRow("limparTabela") << false;
        QTest::newRow("apagarTabela") << true;
    }

    void tabelaAusente()
    {
        QFETCH(bool, preparado);
        QVERIFY(executar(bd->getDb(), QStringLiteral("DROP TABLE idioma")));
        if (preparado)
            bd->apagarTabela(QStringLiteral("idioma"));
        else
            bd->limparTabela(QStringLiteral("idioma"));
        const QString texto = bd->getErro();
        const QString inicio = QStringLiteral("Erro ao limpar a tabela idioma.\nDetalhes: ");
        QVERIFY2(texto.startsWith(inicio), qPrintable(texto));
        QVERIFY(texto.contains(QLatin1String("no such table")));
    }

    void excluirTabelas()
    {
        bd->excluirTabelas();
        QCOMPARE(bd->getErro(), QString());
        QStringList restantes = dados::tabelasCache();
        for (const char* t : {"cliente", "veiculo", "veiculo_posicao", "atuador", "relatorio_posicoes"})
            restantes.removeOne(QString::fromLatin1(t));
        QCOMPARE(tabelasDaBase(bd->getDb()), restantes);

        bd->excluirTabelas();
        const QString texto = bd->getErro();
        QCOMPARE(texto.count(QLatin1String("Erro ao excluir a tabela ")), 5);
        QVERIFY(texto.startsWith(QLatin1String("Erro ao excluir a tabela cliente.\nDetalhes: ")));
    }

    void transacaoGravada()
    {
        QSqlDatabase db = bd->getDb();
        bd->openSqliteTransaction();
        for (int i = 1; i <= 3; ++i)
            QVERIFY(executar(db, QStringLiteral("INSERT INTO cliente (clioid, clinome) VALUES (?, ?)"),
                             {i, QStringLiteral("Cliente %1").arg(i)}));
        bd->commitSqliteTransaction();
        QCOMPARE(bd->getErro(), QString());
        QCOMPARE(linhas(db, QStringLiteral("cliente")), 3);
        // Nothing is left open.
        QVERIFY(db.transaction());
        QVERIFY(db.rollback());
        QCOMPARE(linhas(db, QStringLiteral("cliente")), 3);
    }

    // A commit refused by the database (a deferred foreign key left broken) is
    // rolled back and reported, so the lost load does not pass for stored.
    void commitRecusadoReportado()
    {
        QSqlDatabase db = bd->getDb();
        QVERIFY(executar(db, QStringLiteral("PRAGMA foreign_keys = ON")));
        QVERIFY(executar(db, QStringLiteral("CREATE TABLE pai(id INTEGER PRIMARY KEY)")));
        QVERIFY(executar(db, QStringLiteral("CREATE TABLE filho(pid INTEGER REFERENCES pai(id) "
                                            "DEFERRABLE INITIALLY DEFERRED)")));

        bd->openSqliteTransaction();
        QVERIFY(executar(db, QStringLiteral("INSERT INTO cliente (clioid, clinome) VALUES (?, ?)"),
                         {1, QStringLiteral("Cliente")}));
        QVERIFY(executar(db, QStringLiteral("INSERT INTO filho VALUES (?)"), {99}));
        bd->commitSqliteTransaction();

        const QString texto = bd->getErro();
        QVERIFY2(texto.startsWith(MSG_COMMIT), qPrintable(texto));
        QVERIFY(texto.size() > MSG_COMMIT.size());
        QCOMPARE(linhas(db, QStringLiteral("cliente")), 0);
        QCOMPARE(linhas(db, QStringLiteral("filho")), 0);
        QVERIFY(db.transaction());
        QVERIFY(db.rollback());
        QCOMPARE(bd->getErro(), QString());
    }

    // Each new object after the connection is removed starts empty.
    void novaBaseVazia()
    {
        QVERIFY(executar(bd->getDb(), QStringLiteral("INSERT INTO cliente (clioid) VALUES (?)"), {1}));
        QCOMPARE(linhas(bd->getDb(), QStringLiteral("cliente")), 1);
        destruir(bd);
        QVERIFY(!QSqlDatabase::contains(QStringLiteral(":memory:")));

        bd = new dados(nullptr);
        QCOMPARE(bd->getErro(), QString());
        QCOMPARE(linhas(bd->getDb(), QStringLiteral("cliente")), 0);
        QCOMPARE(tabelasDaBase(bd->getDb()), dados::tabelasCache());
    }
};

QTEST_GUILESS_MAIN(tst_dados_schema)
#include "tst_dados_schema.moc"
