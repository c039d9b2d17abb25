#include <QtTest>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

// The translation files are in step with the sources: every text marked for translation is in
// each file with a finished translation that keeps the source's placeholders, accelerator and
// key texts, and no file holds a text the sources no longer have.

namespace {

struct Entrada {
    QString contexto;
    QString fonte;
    QString comentario;
    QStringList traducoes; // one, or the plural forms
    bool terminada = false;

    QString chave() const { return contexto + QLatin1Char('\x1f') + fonte + QLatin1Char('\x1f') + comentario; }
    QString descricao() const { return contexto + QStringLiteral(": \"") + fonte + QLatin1Char('"'); }
};

QString raiz()
{
    return QDir::cleanPath(QStringLiteral(TEST_DATA_DIR "/../../.."));
}

QString arquivoTs(const QString& idioma)
{
    return raiz() + QStringLiteral("/qandu/resources/translations/qandu_") + idioma + QStringLiteral(".ts");
}

// The text of an element whose control characters are written as <byte value="xd"/>; the
// plural forms of a translation go to formas.
QString textoDe(QXmlStreamReader& xml, QStringList* formas = nullptr)
{
    const QString fim = xml.name().toString();
    QString texto;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            texto += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            texto += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform") && formas)
            formas->append(textoDe(xml));
        else if (xml.isEndElement() && xml.name() == fim)
            break;
    }
    return texto;
}

QList<Entrada> ler(const QString& caminho, QString* erro)
{
    QList<Entrada> lista;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        *erro = QStringLiteral("cannot open ") + caminho;
        return lista;
    }
    QXmlStreamReader xml(&f);
    QString contexto;
    Entrada atual;
    bool naMensagem = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto nome = xml.name();
            if (nome == QLatin1String("name") && !naMensagem)
                contexto = xml.readElementText();
            else if (nome == QLatin1String("message")) {
                atual = Entrada();
                atual.contexto = contexto;
                naMensagem = true;
            } else if (nome == QLatin1String("source"))
                atual.fonte = textoDe(xml);
            else if (nome == QLatin1String("comment"))
                atual.comentario = textoDe(xml);
            else if (nome == QLatin1String("translation")) {
                const QString tipo = xml.attributes().value(QLatin1String("type")).toString();
                atual.terminada = tipo.isEmpty();
                QStringList formas;
                const QString texto = textoDe(xml, &formas);
                atual.traducoes = formas.isEmpty() ? QStringList{texto} : formas;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            lista << atual;
            naMensagem = false;
        }
    }
    if (xml.hasError())
        *erro = caminho + QStringLiteral(":%1: ").arg(xml.lineNumber()) + xml.errorString();
    return lista;
}

// The texts the sources mark today, as the extraction command finds them.
QList<Entrada> extrair(QString* erro)
{
    static QList<Entrada> cache;
    static QString erroCache;
    static bool feito = false;
    if (!feito) {
        feito = true;
        QTemporaryDir dir;
        const QString destino = dir.filePath(QStringLiteral("extraido.ts"));
        QProcess p;
        p.start(QStringLiteral(LUPDATE_BIN),
                {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                 QStringLiteral("none"), raiz() + QStringLiteral("/qandu/src"), raiz() + QStringLiteral("/qandu/forms"),
                 QStringLiteral("-ts"), destino});
        if (!p.waitForFinished(120000) || p.exitCode() != 0)
            erroCache = QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
        else
            cache = ler(destino, &erroCache);
    }
    *erro = erroCache;
    return cache;
}

QStringList marcadores(const QString& s)
{
    static const QRegularExpression rx(QStringLiteral("%(\\d+)"));
    QStringList r;
    for (auto it = rx.globalMatch(s); it.hasNext();)
        r << it.next().captured(0);
    r.sort();
    return r;
}

// Accelerators: a single "&" before a visible character ("&&" is a literal ampersand,
// "&amp;"-like entities of rich texts are not accelerators).
int aceleradores(QString s)
{
    s.remove(QStringLiteral("&&"));
    static const QRegularExpression entidade(QStringLiteral("&(#\\d+|[a-zA-Z]+);"));
    s.remove(entidade);
    static const QRegularExpression rx(QStringLiteral("&[^\\s]"));
    int n = 0;
    for (auto it = rx.globalMatch(s); it.hasNext(); it.next())
        ++n;
    return n;
}

bool ehTextoDeTecla(const QString& s)
{
    static const QRegularExpression rx(
        QStringLiteral("^((Ctrl|Shift|Alt|Meta)\\+)*(F\\d{1,2}|Del|Ins|Esc|Return|Enter|Space|Tab|Home|End|"
                       "PgUp|PgDown|Up|Down|Left|Right|Backspace|[A-Z0-9+\\-=])$"));
    return rx.match(s).hasMatch() && !QKeySequence::fromString(s, QKeySequence::PortableText).isEmpty();
}

QString resumo(const QStringList& faltas)
{
    QStringList primeiras = faltas.mid(0, 25);
    if (faltas.size() > 25)
        primeiras << QStringLiteral("... and %1 more").arg(faltas.size() - 25);
    return primeiras.join(QLatin1Char('\n'));
}

} // namespace

class tst_traducoes : public QObject
{
    Q_OBJECT

private slots:
    void arquivos_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::newRow("pt_BR") << QStringLiteral("pt_BR");
        QTest::newRow("en_GB") << QStringLiteral("en_GB");
        QTest::newRow("es_AR") << QStringLiteral("es_AR");
    }

    // Every text the sources mark is in the file, and the file holds nothing else: a new or
    // changed text fails here until scripts/update-translations has run and it is translated.
    void extracaoEmDia_data() { arquivos_data(); }
    void extracaoEmDia()
    {
        QFETCH(QString, idioma);
        QString erro;
        const QList<Entrada> extraidas = extrair(&erro);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QVERIFY(!extraidas.isEmpty());
        const QList<Entrada> doArquivo = ler(arquivoTs(idioma), &erro);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));

        QSet<QString> noArquivo;
        for (const Entrada& e : doArquivo)
            noArquivo.insert(e.chave());
        QSet<QString> nasFontes;
        QStringList faltando;
        for (const Entrada& e : extraidas) {
            nasFontes.insert(e.chave());
            if (!noArquivo.contains(e.chave()))
                faltando << e.descricao();
        }
        QStringList sobrando;
        for (const Entrada& e : doArquivo)
            if (!nasFontes.contains(e.chave()))
                sobrando << e.descricao();
        QVERIFY2(faltando.isEmpty(), qPrintable(QStringLiteral("texts not in the file (run scripts/update-translations):\n")
                                                + resumo(faltando)));
        QVERIFY2(sobrando.isEmpty(),
                 qPrintable(QStringLiteral("texts the sources no longer have:\n") + resumo(sobrando)));
    }

    // Every entry is finished and usable in place of its source.
    void entradasCompletas_data() { arquivos_data(); }
    void entradasCompletas()
    {
        QFETCH(QString, idioma);
        QString erro;
        const QList<Entrada> entradas = ler(arquivoTs(idioma), &erro);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QVERIFY(!entradas.isEmpty());

        QStringList faltas;
        for (const Entrada& e : entradas) {
            const QString onde = e.descricao();
            if (!e.terminada) {
                faltas << QStringLiteral("unfinished: ") + onde;
                continue;
            }
            for (const QString& t : e.traducoes) {
                if (t.trimmed().isEmpty() != e.fonte.trimmed().isEmpty())
                    faltas << QStringLiteral("empty: ") + onde;
                else if (marcadores(t) != marcadores(e.fonte))
                    faltas << QStringLiteral("placeholders differ: ") + onde + QStringLiteral(" -> ") + t;
                else if (aceleradores(t) != aceleradores(e.fonte))
                    faltas << QStringLiteral("accelerators differ: ") + onde + QStringLiteral(" -> ") + t;
                else if (ehTextoDeTecla(e.fonte) && !ehTextoDeTecla(t))
                    faltas << QStringLiteral("not a key: ") + onde + QStringLiteral(" -> ") + t;
            }
        }
        QVERIFY2(faltas.isEmpty(), qPrintable(resumo(faltas)));
    }

    // The Portuguese file gives the source texts back as they are.
    void portuguesIgualAFonte()
    {
        QString erro;
        const QList<Entrada> entradas = ler(arquivoTs(QStringLiteral("pt_BR")), &erro);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QStringList diferentes;
        for (const Entrada& e : entradas)
            for (const QString& t : e.traducoes)
                if (t != e.fonte)
                    diferentes << e.descricao() + QStringLiteral(" -> ") + t;
        QVERIFY2(diferentes.isEmpty(), qPrintable(resumo(diferentes)));
    }

    // The checks themselves.
    void verificacoes_data()
    {
        QTest::addColumn<QString>("fonte");
        QTest::addColumn<QString>("traducao");
        QTest::addColumn<bool>("marcadoresIguais");
        QTest::addColumn<bool>("aceleradoresIguais");
        QTest::addColumn<bool>("teclaMantida");
        QTest::newRow("simples") << "Salvar" << "Save" << true << true << true;
        QTest::newRow("marcadores trocados de lugar") << "%1 de %2" << "%2 of %1" << true << true << true;
        QTest::newRow("marcador perdido") << "Erro: %1" << "Error" << false << true << true;
        QTest::newRow("marcador a mais") << "Linha" << "Line %1" << false << true << true;
        QTest::newRow("acelerador") << "&Salvar" << "&Save" << true << true << true;
        QTest::newRow("acelerador perdido") << "&Salvar" << "Save" << true << false << true;
        QTest::newRow("e comercial literal") << "A && B" << "A && B" << true << true << true;
        QTest::newRow("entidade html") << "<b>a&nbsp;b</b>" << "<b>a b</b>" << true << true << true;
        QTest::newRow("tecla igual") << "Ctrl+F" << "Ctrl+F" << true << true << true;
        QTest::newRow("tecla traduzida por engano") << "Ctrl+Shift+X" << "Control+Mayús+X" << true << true << false;
        QTest::newRow("tecla de função") << "F5" << "F5" << true << true << true;
    }
    void verificacoes()
    {
        QFETCH(QString, fonte);
        QFETCH(QString, traducao);
        QFETCH(bool, marcadoresIguais);
        QFETCH(bool, aceleradoresIguais);
        QFETCH(bool, teclaMantida);
        QCOMPARE(marcadores(fonte) == marcadores(traducao), marcadoresIguais);
        QCOMPARE(aceleradores(fonte) == aceleradores(traducao), aceleradoresIguais);
        QCOMPARE(!ehTextoDeTecla(fonte) || ehTextoDeTecla(traducao), teclaMantida);
    }
};

QTEST_GUILESS_MAIN(tst_traducoes)
#include "tst_traducoes.moc"
