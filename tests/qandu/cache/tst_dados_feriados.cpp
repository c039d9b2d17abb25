// Holidays, holiday groups, justifications, languages and time zones in the cache.

#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include "dadosfixture.h"

class tst_dados_feriados : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { silenciarDebug(); }
    void init() { f.reset(new dadosFixture); }
    void cleanup() { f.reset(); }

    void feriadoSubstituido();
    void idsDeFeriado_data();
    void idsDeFeriado();
    void feriadosLidos();
    void justificativas_data();
    void justificativas();
    void justificativaFalhaNoLog();
    void idiomas();
    void idiomaPorId_data();
    void idiomaPorId();
    void fusosHorarios();
    void erros();
    void textosComAspas();

private:
    dados& d() { return f->cache(); }
    std::unique_ptr<dadosFixture> f;
};

void tst_dados_feriados::feriadoSubstituido()
{
    d().insFeriado("1", "10", "Natal", "2024-12-25");
    d().insFeriado("1", "11", "Natal!", "2025-12-25");
    d().insFeriado("2", "10", "Ano Novo", "2025-01-01");
    QCOMPARE(f->linhas("select * from feriado order by feroid"),
             QList<QStringList>({{"1", "11", "Natal!", "2025-12-25"}, {"2", "10", "Ano Novo", "2025-01-01"}}));

    d().insGrupoFeriado("10", "Nacionais");
    d().insGrupoFeriado("10", "Federais");
    QCOMPARE(f->linhas("select * from feriado_grupo"), QList<QStringList>({{"10", "Federais"}}));
    QCOMPARE(d().getErro(), QString());
}

// Ids arrive as texts: whole numbers are stored as numbers, anything else is refused.
void tst_dados_feriados::idsDeFeriado_data()
{
    QTest::addColumn<QString>("feroid");
    QTest::addColumn<QString>("fegoid");
    QTest::addColumn<bool>("aceito");

    QTest::newRow("números") << "4294967296" << "7" << true;
    QTest::newRow("brancos em volta") << " 5" << "7 " << true;
    QTest::newRow("id vazio") << "" << "7" << false;
    QTest::newRow("grupo vazio") << "5" << "" << false;
    QTest::newRow("id com letras") << "5a" << "7" << false;
    QTest::newRow("grupo com comando") << "5" << "7); delete from feriado; --" << false;
    QTest::newRow("id com condição") << "5 or 1=1" << "7" << false;
}

void tst_dados_feriados::idsDeFeriado()
{
    QFETCH(QString, feroid);
    QFETCH(QString, fegoid);
    QFETCH(bool, aceito);

    d().insFeriado("1", "1", "outro", "2024-01-01");
    d().insGrupoFeriado("1", "outro");
    d().insFeriado(feroid, fegoid, "Feriado", "2024-05-01");
    d().insGrupoFeriado(fegoid, "Grupo");
    const QString erro = d().getErro();
    if (aceito) {
        QCOMPARE(erro, QString());
        QCOMPARE(f->linhas("select feroid, ferfegoid, typeof(feroid) from feriado where feroid <> 1"),
                 QList<QStringList>({{feroid.trimmed(), fegoid.trimmed(), "integer"}}));
        QCOMPARE(f->linhas("select fegoid, fegdescricao from feriado_grupo where fegoid <> 1"),
                 QList<QStringList>({{fegoid.trimmed(), "Grupo"}}));
    } else {
        QVERIFY(erro.startsWith("Erro ao inserir dados na tabela feriado.\nDetalhes: ")
                || erro.startsWith("Erro ao inserir dados na tabela feriado_grupo.\nDetalhes: "));
        QCOMPARE(f->contar("feriado"), 1);
    }
    QCOMPARE(f->linhas("select fernome from feriado where feroid = 1"), QList<QStringList>({{"outro"}}));
}

void tst_dados_feriados::feriadosLidos()
{
    d().insGrupoFeriado("1", "Nacionais");
    d().insGrupoFeriado("2", "Estaduais");
    d().insFeriado("10", "1", "Natal", "25/12/2024");
    d().insFeriado("11", "1", "Tiradentes", "21/04/2024");
    d().insFeriado("12", "2", "Data Magna", "09/07/2024");

    QCOMPARE(d().getGruposFeriado(), QList<QStringList>({{"1", "Nacionais"}, {"2", "Estaduais"}}));
    QCOMPARE(d().getFeriadosByGrupo(1),
             QList<QStringList>({{"10", "Natal", "25/12/2024"}, {"11", "Tiradentes", "21/04/2024"}}));
    QVERIFY(d().getFeriadosByGrupo(3).isEmpty());
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_feriados::justificativas_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<bool>("aceito");

    QTest::newRow("vazias") << QList<int>() << QStringList() << true;
    QTest::newRow("três e três") << QList<int>({3, 1, -2}) << QStringList({"c", "a", "b"}) << true;
    QTest::newRow("menos ids") << QList<int>({1, 2}) << QStringList({"a", "b", "c"}) << false;
    QTest::newRow("menos textos") << QList<int>({1, 2, 3}) << QStringList({"a", "b"}) << false;
    QTest::newRow("ids sem textos") << QList<int>({1}) << QStringList() << false;
}

void tst_dados_feriados::justificativas()
{
    QFETCH(QList<int>, ids);
    QFETCH(QStringList, textos);
    QFETCH(bool, aceito);

    d().insJustificativas(ids, textos);
    const QString erro = d().getErro();
    const QList<stJustificativa> lidas = d().getJustificativas();
    if (aceito) {
        QCOMPARE(erro, QString());
        QCOMPARE(lidas.size(), ids.size());
        for (int i = 0; i < ids.size(); ++i) {
            QCOMPARE(lidas.at(i).id, ids.at(i));
            QCOMPARE(lidas.at(i).descricao, textos.at(i));
        }
    } else {
        QVERIFY(erro.startsWith("Erro ao inserir dados na tabela JUSTIFICATIVA.\nDetalhes: "));
        QVERIFY(lidas.isEmpty());
    }

    d().insJustificativas({9}, {"nove"});
    d().limparJustificativas();
    QVERIFY(d().getJustificativas().isEmpty());
    QCOMPARE(d().getErro(), QString());
}

// The reader leaves the error text alone, but a failed statement shows in the log.
void tst_dados_feriados::justificativaFalhaNoLog()
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("debug.log");
    f->dropTable("justificativa");
    sdebug.iniciaDebug(SDebug::Erros | SDebug::Arquivo, arquivo);
    const QList<stJustificativa> lidas = d().getJustificativas();
    silenciarDebug();

    QVERIFY(lidas.isEmpty());
    QCOMPARE(d().getErro(), QString());
    QFile log(arquivo);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray texto = log.readAll();
    QVERIFY2(texto.contains("getJustificativas") && texto.contains("no such table"), texto.constData());
}

void tst_dados_feriados::idiomas()
{
    d().insIdioma(1, "", "Sistema");
    d().insIdioma(2, "pt_BR", "Português");
    d().insIdioma(3, "es_AR", "Espanol");
    d().insIdioma(4, "en_GB", "English");
    d().insIdioma(3, "es_AR", "Español");
    QCOMPARE(f->contar("idioma"), 4);

    const QList<Idioma> lista = d().getListaIdiomas();
    QCOMPARE(lista.size(), 3);
    QCOMPARE(lista.at(0).getId(), uint16_t(4));
    QCOMPARE(lista.at(1).getId(), uint16_t(3));
    QCOMPARE(lista.at(1).getNome(), QString("Español"));
    QCOMPARE(lista.at(2).getId(), uint16_t(2));
    QCOMPARE(lista.at(2).getLocale(), QString("pt_BR"));
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_feriados::idiomaPorId_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("achado");
    QTest::addColumn<QString>("locale");

    QTest::newRow("guardado") << 2 << true << "pt_BR";
    QTest::newRow("sistema") << 1 << true << "";
    QTest::newRow("id zero guardado") << 0 << true << "xx";
    QTest::newRow("ausente") << 65535 << false << "";
}

void tst_dados_feriados::idiomaPorId()
{
    QFETCH(int, id);
    QFETCH(bool, achado);
    QFETCH(QString, locale);

    d().insIdioma(0, "xx", "Zero");
    d().insIdioma(1, "", "Sistema");
    d().insIdioma(2, "pt_BR", "Português");

    bool encontrado = !achado;
    const Idioma idioma = d().getIdiomaById(static_cast<uint16_t>(id), &encontrado);
    QCOMPARE(encontrado, achado);
    QCOMPARE(idioma.getLocale(), locale);
    // Not found: a defined id of 0 and empty texts.
    QCOMPARE(int(idioma.getId()), achado ? id : 0);
    if (!achado)
        QVERIFY(idioma.getNome().isEmpty());
    QCOMPARE(d().getIdiomaById(static_cast<uint16_t>(id)).getLocale(), locale);
}

void tst_dados_feriados::fusosHorarios()
{
    QVERIFY(d().getTimeZoneById("America/Sao_Paulo").isValid());
    QCOMPARE(d().getTimeZoneById("America/Sao_Paulo").id(), QByteArray("America/Sao_Paulo"));
    QVERIFY(!d().getTimeZoneById("america/sao_paulo").isValid());
    QVERIFY(!d().getTimeZoneById("Nenhum/Lugar").isValid());
    QVERIFY(!d().getTimeZoneById("x' OR '1'='1").isValid());

    const QList<QTimeZone> zonas = d().getListTimezone();
    QCOMPARE(zonas.size(), f->contar("timezone"));
    QStringList ids;
    for (const QTimeZone& z : zonas)
        ids << QString::fromUtf8(z.id());
    QVERIFY(ids.indexOf("America/Sao_Paulo") < ids.indexOf("Europe/Lisbon"));
    QStringList ordenados = ids;
    std::sort(ordenados.begin(), ordenados.end(),
              [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    QCOMPARE(ids, ordenados);
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_feriados::erros()
{
    f->dropTable("feriado");
    f->dropTable("feriado_grupo");
    d().insFeriado("1", "1", "x", "y");
    QVERIFY(d().getErro().startsWith("Erro ao inserir dados na tabela feriado.\nDetalhes: "));
    d().insGrupoFeriado("1", "x");
    QVERIFY(d().getErro().startsWith("Erro ao inserir dados na tabela feriado_grupo.\nDetalhes: "));
    QVERIFY(d().getGruposFeriado().isEmpty());
    QVERIFY(d().getErro().startsWith("Erro ao obter dados da tabela feriado_grupo.\nDetalhes: "));
    QVERIFY(d().getFeriadosByGrupo(1).isEmpty());
    QVERIFY(d().getErro().startsWith("Erro ao obter dados da tabela feriado.\nDetalhes: "));

    f->dropTable("justificativa");
    d().insJustificativas({1}, {"a"});
    QVERIFY(d().getErro().startsWith("Erro ao inserir dados na tabela JUSTIFICATIVA.\nDetalhes: "));
    d().limparJustificativas();
    QVERIFY(d().getErro().startsWith("Erro ao limpar a tabela justificativa.\nDetalhes: "));

    // The language and time-zone readers report nothing.
    f->dropTable("idioma");
    f->dropTable("timezone");
    d().insIdioma(2, "pt_BR", "Português");
    QVERIFY(d().getErro().startsWith("Erro ao inserir dados na tabela idioma.\nDetalhes: "));
    QVERIFY(d().getListaIdiomas().isEmpty());
    bool encontrado = true;
    QCOMPARE(d().getIdiomaById(2, &encontrado).getId(), uint16_t(0));
    QVERIFY(!encontrado);
    QVERIFY(!d().getTimeZoneById("America/Sao_Paulo").isValid());
    QVERIFY(d().getListTimezone().isEmpty());
    QCOMPARE(d().getErro(), QString());
}

void tst_dados_feriados::textosComAspas()
{
    const QString t = textoHostil();
    d().insFeriado("2", "1", "vizinho", "2024-01-01");
    d().insFeriado("1", "1", t, t);
    d().insGrupoFeriado("1", t);
    d().insIdioma(5, t, t);
    d().insJustificativas({1, 2}, {t, "outra"});
    QCOMPARE(d().getErro(), QString());

    QCOMPARE(d().getFeriadosByGrupo(1), QList<QStringList>({{"2", "vizinho", "2024-01-01"}, {"1", t, t}}));
    QCOMPARE(d().getGruposFeriado(), QList<QStringList>({{"1", t}}));
    QCOMPARE(d().getIdiomaById(5).getNome(), t);
    QCOMPARE(d().getIdiomaById(5).getLocale(), t);
    QCOMPARE(d().getJustificativas().at(0).descricao, t);
    QCOMPARE(d().getJustificativas().at(1).descricao, QString("outra"));
}

QTEST_GUILESS_MAIN(tst_dados_feriados)
#include "tst_dados_feriados.moc"
