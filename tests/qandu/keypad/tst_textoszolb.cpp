// Zolb layout configurations and macro texts: golden texts written by hand.
#include <QtTest>

#include "keypad/layoutzolb.h"
#include "keypad/macrozolb.h"

namespace {
const QString CARGA_EDITOR = QStringLiteral("Placa: [CCCCCCC]\nData: [DD/DD/DD] Hora: [HH:HH]");
const QString CARGA = QStringLiteral("020301:Carga:Placa: |Data: * Hora: |[0007C0710106D0810123H051]");

QStringList repetir(int n, const QString& s)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << s;
    return l;
}

QStringList vazias(int n)
{
    return repetir(n, QString());
}
} // namespace

class tst_textoszolb : public QObject
{
    Q_OBJECT

private slots:
    void configuracaoPadrao()
    {
        const QStringList nomes{"Inicio de viagem", "Fim de viagem", "Pernoite", "Reinicio de viagem"};
        QStringList macros;
        for (int k = 1; k <= 4; ++k)
            macros << macroViagemZolb(k, nomes.at(k - 1));
        for (int k = 5; k <= TECLAS_ZOLB; ++k)
            macros << QString();
        QCOMPARE(escreverConfiguracaoZolb(macros),
                 QStringLiteral("{ { 010101:Inicio de viagem:Inicio de viagem|[0000C000] } "
                                "{ 010201:Fim de viagem:Fim de viagem|[0000C000] } "
                                "{ 010301:Pernoite:Pernoite|[0000C000] } "
                                "{ 010401:Reinicio de viagem:Reinicio de viagem|[0000C000] } }"));
        QCOMPARE(escreverConfiguracaoZolb(vazias(TECLAS_ZOLB)), QStringLiteral("{ }"));
        QVERIFY(lerConfiguracaoZolb(QStringLiteral("{ }")).isEmpty());
    }

    void leitura_data()
    {
        QTest::addColumn<QString>("configuracao");
        QTest::addColumn<QList<int>>("posicoes");
        QTest::addColumn<QStringList>("nomes");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("tela 2 tecla 3") << "{ { 020301:Carga:x|[0000C000] } }" << QList<int>{7} << QStringList{"Carga"}
                                        << QStringList{"020301:Carga:x|[0000C000]"};
        QTest::newRow("fora de ordem") << "{ { 0904:B:b } { 010201:A:a } }" << QList<int>{36, 2}
                                       << QStringList{"B", "A"} << QStringList{"0904:B:b", "010201:A:a"};
        QTest::newRow("brancos e texto antes") << "lixo{   { 090101:F9:t }  }" << QList<int>{33} << QStringList{"F9"}
                                               << QStringList{"090101:F9:t"};
        QTest::newRow("sem fecho cai") << "{ { 010101:A:a { 010201:B:b } }" << QList<int>{2} << QStringList{"B"}
                                       << QStringList{"010201:B:b"};
        QTest::newRow("um dois-pontos") << "{ { 010101:sem nome } }" << QList<int>{1} << QStringList{""}
                                        << QStringList{"010101:sem nome"};
        QTest::newRow("fora das teclas") << "{ { xx0101:A:a } { 100101:B:b } { 000001:C:c } { 090401:D:d } }"
                                         << QList<int>{36} << QStringList{"D"} << QStringList{"090401:D:d"};
        QTest::newRow("a ultima vence") << "{ { 010101:A:a } { 010101:B:b } }" << QList<int>{1, 1}
                                        << QStringList{"A", "B"} << QStringList{"010101:A:a", "010101:B:b"};
    }
    void leitura()
    {
        QFETCH(QString, configuracao);
        QFETCH(QList<int>, posicoes);
        QFETCH(QStringList, nomes);
        QFETCH(QStringList, textos);
        const QList<macroLayoutZolb> lidas = lerConfiguracaoZolb(configuracao);
        QCOMPARE(lidas.size(), posicoes.size());
        for (int i = 0; i < lidas.size(); ++i) {
            QCOMPARE(lidas.at(i).posicao, posicoes.at(i));
            QCOMPARE(lidas.at(i).nome, nomes.at(i));
            QCOMPARE(lidas.at(i).texto, textos.at(i));
        }
    }

    void idaEVolta()
    {
        QStringList macros = vazias(TECLAS_ZOLB);
        macros[6] = CARGA;
        macros[35] = QStringLiteral("090401:Fim:ok|[0000C000]");
        const QList<macroLayoutZolb> lidas = lerConfiguracaoZolb(escreverConfiguracaoZolb(macros));
        QCOMPARE(lidas.size(), 2);
        QCOMPARE(lidas.at(0).posicao, 7);
        QCOMPARE(lidas.at(0).texto, CARGA);
        QCOMPARE(lidas.at(1).posicao, 36);
    }

    void composicao_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<int>("posicao");
        QTest::addColumn<QString>("armazenado");
        QTest::newRow("Carga") << CARGA_EDITOR << "Carga" << 2 << 3 << CARGA;
        QTest::newRow("Pernoite") << "Pernoite" << "Pernoite" << 1 << 3 << "010301:Pernoite:Pernoite|[0000C000]";
        QTest::newRow("so a segunda linha com campo")
            << "um\ndois [nn]\ntres" << "X" << 1 << 1 << "010101:X:um|dois |tres|[0000C0000105N0200000C000]";
        QTest::newRow("tres campos") << "[c] [n] [h]" << "T" << 9 << 4
                                     << "090401:T:* * |[0000C0100004N0100008H050]";
        QTest::newRow("conteudo que nao e campo")
            << "[xyz] abc\n[C]" << "Y" << 1 << 2 << "010201:Y: abc||[0100C011]";
        QTest::newRow("CcCc e brancos") << "[CcCc][ cc ]" << "Z" << 1 << 1 << "010101:Z:*|[0000C0410006C020]";
        QTest::newRow("nenhum campo valido") << "[x]\n[y]" << "W" << 1 << 1 << "010101:W:||[0000C0000000C000]";
    }
    void composicao()
    {
        QFETCH(QString, editor);
        QFETCH(QString, nome);
        QFETCH(int, pagina);
        QFETCH(int, posicao);
        QFETCH(QString, armazenado);
        QCOMPARE(comporMacroZolb(editor, nome, pagina, posicao), armazenado);
    }

    void carga_data()
    {
        QTest::addColumn<QString>("armazenado");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<int>("posicao");
        QTest::newRow("Carga") << CARGA << CARGA_EDITOR << "Carga" << 2 << 3;
        QTest::newRow("nome com asterisco") << "010101:a*b:x|[0000C000]" << "x" << "a*b" << 1 << 1;
        QTest::newRow("sem colchete") << "010201:L:um|dois|" << "um\ndois" << "L" << 1 << 2;
        QTest::newRow("cabeca nao numerica") << "ab0x01:N:t|[0000C000]" << "t" << "N" << 0 << 0;
        QTest::newRow("sem separadores") << "0101" << "" << "" << 1 << 1;
        QTest::newRow("registro de linha inexistente") << "010101:N:a|[0900C051]" << "a" << "N" << 1 << 1;
        QTest::newRow("tres campos") << "090401:T:* * |[0000C0100004N0100008H050]" << "[c] [n] [hh:hh]" << "T" << 9 << 4;
    }
    void carga()
    {
        QFETCH(QString, armazenado);
        QFETCH(QString, editor);
        QFETCH(QString, nome);
        QFETCH(int, pagina);
        QFETCH(int, posicao);
        const macroZolbCarregada m = carregarMacroZolb(armazenado);
        QCOMPARE(m.texto, editor);
        QCOMPARE(m.nome, nome);
        QCOMPARE(m.pagina, pagina);
        QCOMPARE(m.posicao, posicao);
    }

    void marcacao_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<int>("obrigatorio");
        QTest::addColumn<QString>("marcacao");
        QTest::newRow("texto") << "C" << 3 << 1 << "[CCC]";
        QTest::newRow("numero opcional") << "N" << 2 << 0 << "[nn]";
        QTest::newRow("data") << "D" << 8 << 0 << "[dd/dd/dd]";
        QTest::newRow("hora") << "H" << 5 << 1 << "[HH:HH]";
        QTest::newRow("outra letra") << "X" << 2 << 0 << "[cc]";
        QTest::newRow("marcador") << "C" << 0 << 0 << "";
    }
    void marcacao()
    {
        QFETCH(QString, tipo);
        QFETCH(int, tamanho);
        QFETCH(int, obrigatorio);
        QFETCH(QString, marcacao);
        QCOMPARE(marcacaoCampoZolb(tipo, tamanho, obrigatorio), marcacao);
    }

    void verificacao_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("mensagem");
        const QString linha38 = QLatin1Char('[') + QString(38, QLatin1Char('C')) + QLatin1Char(']');
        QTest::newRow("valida") << "Ab" << "x [NN]" << "";
        QTest::newRow("grande") << "Nome" << repetir(5, linha38).join('\n')
                                << QString::fromUtf8("O tamanho máximo da macro deve ser de 174 caracteres. "
                                                     "Esta macro está com 199 caracteres.");
        QTest::newRow("em branco") << "Ab" << " \n " << QString::fromUtf8("A macro não pode ficar em branco!");
        QTest::newRow("linhas") << "Ab" << repetir(11, "a").join('\n')
                                << QString::fromUtf8("Número máximo de linhas igual a: 10");
        QTest::newRow("colunas") << "Ab" << "ok\n" + QString(41, 'x')
                                 << QString::fromUtf8("A linha 2 excede o número de colunas. Máximo de: 40");
        QTest::newRow("sem fecho") << "Ab" << "a\nb [CC" << "Campo mal formado na linha 2. Faltando caracter ']' ";
        QTest::newRow("nome vazio") << "  " << "a" << QString::fromUtf8("Nome inválido!");
    }
    void verificacao()
    {
        QFETCH(QString, nome);
        QFETCH(QString, editor);
        QFETCH(QString, mensagem);
        QCOMPARE(verificarMacroZolb(nome, editor), mensagem);
    }

    void tamanhos()
    {
        QCOMPARE(tamanhoMacroZolb("Ab", "[NN]"), 5);
        QCOMPARE(contarCaracteresZolb("Ab", "[NN] x [] [CCC]"), 7);
    }

    void edicao()
    {
        QCOMPARE(filtrarCaracteresZolb(QString::fromUtf8("a#b#çc")), QString::fromUtf8("abçc"));
        QCOMPARE(filtrarCaracteresZolb("ok [CC]: 1/2 $%_-"), QStringLiteral("ok [CC]: 1/2 $%_-"));
        QCOMPARE(quebrarLinhasZolb(QString(100, 'a')), QString(40, 'a') + '\n' + QString(60, 'a'));
        QCOMPARE(quebrarLinhasZolb(quebrarLinhasZolb(QString(100, 'a'))),
                 QString(40, 'a') + '\n' + QString(40, 'a') + '\n' + QString(20, 'a'));
    }

    void previa()
    {
        const QString f = QStringLiteral("<FONT FACE=\"Courier\" SIZE=\"+1\">");
        QCOMPARE(previaMacroZolb("Data: [dd/dd/dd]"),
                 f + "Data:&nbsp;</FONT>" + f + "<tr bgcolor='gray'><FONT color='gray' FACE=\"Courier\" SIZE=\"+1\">"
                     "dd/dd/dd&nbsp;&nbsp;</FONT></tr></FONT>" + f + "</FONT>");
        QCOMPARE(previaMacroZolb("a b\nc"), f + "a&nbsp;b</FONT><BR>" + f + "c</FONT>");
        QCOMPARE(previaCampoZolb("nnn] x"), "</FONT>" + f + "<tr bgcolor='blue'><FONT color='blue' FACE=\"Courier\" "
                                                        "SIZE=\"+1\">nnn&nbsp;&nbsp;</FONT></tr></FONT>" + f + " x");
        QCOMPARE(previaCampoZolb("sem fecho"), QStringLiteral("sem fecho"));
    }
};

QTEST_GUILESS_MAIN(tst_textoszolb)
#include "tst_textoszolb.moc"
