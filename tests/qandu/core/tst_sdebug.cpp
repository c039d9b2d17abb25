#include <QtTest>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

#include "core/sdebug.h"

// A log line as the file holds it: "(%.4d) " + "%-35s | " + text.
static QByteArray linha(int numero, const QByteArray& funcao, const QByteArray& texto)
{
    return QByteArray("(") + QByteArray::number(numero).rightJustified(4, '0') + ") "
        + funcao.leftJustified(35, ' ') + " | " + texto;
}

static QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<ausente>");
    return f.readAll();
}

class tst_sdebug : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString arquivo() const { return dir.filePath(QStringLiteral("debug.log")); }

private slots:
    void init()
    {
        QFile::remove(arquivo());
    }

    void mascaraZeroNaoEscreveNada()
    {
        QFile f(arquivo());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("antigo");
        f.close();

        SDebug d;
        d.iniciaDebug(0, arquivo());
        d << QStringLiteral("texto");
        d.log("src/x.cpp", "X::y", 10, 1, " %s\n", "nada");
        // Without bit 32 the file is neither emptied nor written.
        QCOMPARE(ler(arquivo()), QByteArray("antigo"));
    }

    void mascara32SoOperadorDeSaida()
    {
        SDebug d;
        d.log("outro.cpp", "A::b", 1, 1, "x"); // mask 64: console only
        d.iniciaDebug(32, QStringLiteral("  ") + arquivo() + QStringLiteral(" "));
        d.log("src/core/x.cpp", "X::y", 20, 1, " %s\n", "nivel 1 fora");
        d.log("src/core/x.cpp", "X::y", 21, 2, " %s\n", "nivel 2 fora");

        QByteArray esperado = QByteArray("\nsrc\\sdebug\n")
            + linha(114, "SDebug::operator <<", " iniciaDebug( )\n")
            + linha(114, "SDebug::operator <<", " Debug bit 5(32)  ativo: Escrever em arquivo\n");
        QCOMPARE(ler(arquivo()), esperado);
    }

    void mascara33ComecaPeloInicio()
    {
        SDebug d;
        d.log("outro.cpp", "A::b", 1, 1, "x");
        d.iniciaDebug(33, arquivo());
        d.log("src/core/cliconf.cpp", "cliConf::getVeiImagem", 3904, 1, " %s\n", "getVeiImagem()");
        d.log("src/core/cliconf.cpp", "cliConf::getVeiImagem", 3905, 2, " %s\n", "erro fora");
        d.log("src/core/cliconf.cpp", "cliConf::getVeiImagem", 3906, 1, " %u %d", 7u, -3);

        QByteArray esperado = QByteArray("In\xc3\xad\xc2\xad" "cio do debug.\n")
            + "\nsrc\\sdebug\n"
            + linha(114, "SDebug::operator <<", " iniciaDebug( )\n")
            + linha(114, "SDebug::operator <<",
                    " Debug bit  0(1)  ativo: Entrada e sa\xc3\xad\xc2\xad" "da dos m\xc3\xa9todos e fun\xc3\xa7\xc3\xb5" "es\n")
            + linha(114, "SDebug::operator <<", " Debug bit 5(32)  ativo: Escrever em arquivo\n")
            + "\nsrc/core/cliconf.cpp\n"
            + linha(3904, "cliConf::getVeiImagem", " getVeiImagem()\n")
            + linha(3906, "cliConf::getVeiImagem", " 7 -3\n");
        QCOMPARE(ler(arquivo()), esperado);
    }

    void cabecalhoQuandoOArquivoFonteMuda()
    {
        SDebug d;
        d.log("outro.cpp", "A::b", 1, 1, "x");
        d.iniciaDebug(32 | 1, arquivo());
        QFile::remove(arquivo());
        d.log("a.cpp", "A::f", 1, 1, "um\n");
        d.log("a.cpp", "A::f", 2, 1, "dois\n");
        d.log("b.cpp", "B::f", 3, 1, "tres\n");
        d.log("a.cpp", "A::f", 4, 1, "quatro\n");
        QByteArray esperado = QByteArray("\na.cpp\n") + linha(1, "A::f", "um\n") + linha(2, "A::f", "dois\n")
            + "\nb.cpp\n" + linha(3, "B::f", "tres\n") + "\na.cpp\n" + linha(4, "A::f", "quatro\n");
        QCOMPARE(ler(arquivo()), esperado);
    }

    void nomeLongoNaoECortado()
    {
        SDebug d;
        d.iniciaDebug(32 | 1, arquivo());
        QFile::remove(arquivo());
        const QByteArray nome("frmCadastroDeMotoristasEmbarcados::on_btnSalvar_clicked");
        d.log("a.cpp", nome.constData(), 5, 1, "x");
        QVERIFY(ler(arquivo()).contains(QByteArray("(0005) ") + nome + " | x\n"));
    }

    void consoleMostraTodosOsNiveis()
    {
        QTemporaryFile saida;
        QVERIFY(saida.open());
        std::fflush(stdout);
        int copia = dup(fileno(stdout));
        QVERIFY(dup2(saida.handle(), fileno(stdout)) >= 0);

        SDebug d;
        d.iniciaDebug(64, QString());
        d.log("c.cpp", "C::f", 7, 16, "sem fim de linha");
        d.log("c.cpp", "C::f", 8, 4, "com fim\n");

        std::fflush(stdout);
        dup2(copia, fileno(stdout));
        ::close(copia);

        QFile f(saida.fileName());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray texto = f.readAll();
        QVERIFY(texto.contains(linha(7, "C::f", "sem fim de linha\n")));
        QVERIFY(texto.contains(linha(8, "C::f", "com fim\n")));
        QVERIFY(texto.contains("Debug bit 6(64)  ativo: Escrever na tela"));
    }

    void arquivoInvalidoDesligaArquivo()
    {
        SDebug d;
        d.iniciaDebug(33, dir.filePath(QStringLiteral("nao/existe/debug.log")));
        QVERIFY(d.getArquivo().isEmpty());
        d.log("a.cpp", "A::f", 1, 1, "x\n"); // must not crash or create anything
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("nao"))));
    }

    void nomeFuncao_data()
    {
        QTest::addColumn<QByteArray>("pretty");
        QTest::addColumn<QByteArray>("nome");
        QTest::newRow("metodo") << QByteArray("QPixmap cliConf::getVeiImagem(uint32_t)") << QByteArray("cliConf::getVeiImagem");
        QTest::newRow("construtor") << QByteArray("cliConf::cliConf(QObject*)") << QByteArray("cliConf::cliConf");
        QTest::newRow("ponteiro") << QByteArray("dados* cliConf::getBd() const") << QByteArray("cliConf::getBd");
        QTest::newRow("template") << QByteArray("void ns::A<int, B>::m() const") << QByteArray("ns::A<int, B>::m");
        QTest::newRow("estatico") << QByteArray("static QString X::y(int)") << QByteArray("X::y");
        QTest::newRow("livre") << QByteArray("int main(int, char**)") << QByteArray("main");
    }

    void nomeFuncao()
    {
        QFETCH(QByteArray, pretty);
        QFETCH(QByteArray, nome);
        QCOMPARE(SDebug::nomeFuncao(pretty.constData()), nome);
    }

    void macroUsaArquivoRelativo()
    {
        QCOMPARE(QByteArray(SDebug::arquivoRelativo("/x/y/qandu/src/core/cliconf.cpp")), QByteArray("src/core/cliconf.cpp"));
        QCOMPARE(QByteArray(SDebug::arquivoRelativo("/x/tests/tst_a.cpp")), QByteArray("tst_a.cpp"));
    }
};

QTEST_GUILESS_MAIN(tst_sdebug)
#include "tst_sdebug.moc"
