// The position report window on its own: the cell rules of one position row and the
// table of an empty report.
#include <QtTest>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTimeZone>

#include "state/cliconf.h"
#include "reports/frmrelatorioposicoes.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

const QStringList BASE = {"10-01-2024 12:00:00", "80", "1", "0", "12.6", "-23.5", "-46.6", "SP", "Campinas",
                          "Rua A", "Centro", "100", "1", "0", "1", "PR1", "21.5", "22", "23"};

QStringList celulas(const QString& linha)
{
    QStringList r;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("<td[^>]*>.*?</td>")).globalMatch(linha);
    while (it.hasNext())
        r << it.next().captured(0);
    return r;
}

} // namespace

class tst_frmrelatorioposicoes : public QObject
{
    Q_OBJECT

    cliConf conf;

private slots:
    void initTestCase()
    {
        conf.iniciarBd();
        conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
    }

    // "i=texto" changes to the base row, and "i=cell" expected cells.
    void regrasDasCelulas_data()
    {
        QTest::addColumn<QStringList>("mudancas");
        QTest::addColumn<QStringList>("esperadas");
        const QString centro = QStringLiteral("<td align='center'>%1</td>");
        QTest::newRow("comum") << QStringList{}
                               << QStringList{"0=<td>10-01-2024 12:00:00 (UTC-03)</td>", "1=" + centro.arg("80"),
                                              "2=" + centro.arg("Sim"), QString::fromUtf8("3=") + centro.arg(QString::fromUtf8("Não")),
                                              "4=" + centro.arg("12.6"), "5=" + centro.arg("-23.500000"),
                                              "6=" + centro.arg("-46.600000"), "7=<td>SP</td>", "11=<td>100</td>",
                                              "12=<td>Sim</td>", QString::fromUtf8("13=<td>Não</td>"), "14=<td> Sim</td>",
                                              "15=<td>PR1</td>", "16=<td>21.5</td>", "18=<td>23</td>"};
        QTest::newRow("satelite 2") << QStringList{"12=2"}
                                    << QStringList{"1=" + centro.arg("- -"), "2=" + centro.arg("- -"), "3=" + centro.arg("- -"),
                                                   "4=" + centro.arg("- -"), "5=" + centro.arg("-23.500000"),
                                                   "8=<td>Campinas</td>", "12=<td>Sim - TEXTOLIVRE</td>", "13=<td>- -</td>",
                                                   "14=<td> - - </td>", "16=<td>- -</td>", "17=<td>- -</td>", "18=<td>- -</td>"};
        QTest::newRow("bateria n/d com satelite 2") << QStringList{"12=2", "4=n/d"} << QStringList{"4=<td align='center'> </td>"};
        QTest::newRow("bateria n/d") << QStringList{"4=n/d"} << QStringList{"4=<td align='center'> </td>"};
        QTest::newRow("gps n/d") << QStringList{"14=n/d"} << QStringList{"14=<td> - - </td>"};
        QTest::newRow("gps 0") << QStringList{"14=0"} << QStringList{QString::fromUtf8("14=<td> Não</td>")};
        QTest::newRow("gps outro") << QStringList{"14=7"} << QStringList{"14=<td> Sim</td>"};
        QTest::newRow("satelite 0") << QStringList{"12=0"} << QStringList{QString::fromUtf8("12=<td>Não</td>")};
        QTest::newRow("satelite 5") << QStringList{"12=5"} << QStringList{"12=<td>Sim</td>", "1=" + centro.arg("80")};
        QTest::newRow("satelite nao numero") << QStringList{"12=x"} << QStringList{QString::fromUtf8("12=<td>Não</td>")};
    }
    void regrasDasCelulas()
    {
        QFETCH(QStringList, mudancas);
        QFETCH(QStringList, esperadas);
        frmRelatorioPosicoes janela(nullptr, &conf);
        QStringList linha = BASE;
        for (const QString& m : mudancas)
            linha[m.section('=', 0, 0).toInt()] = m.section('=', 1);
        const QString html = janela.linhaPosicao(linha);
        QVERIFY(html.startsWith(QStringLiteral("<tr bgcolor='#F1F4F7'>")));
        QVERIFY(html.endsWith(QStringLiteral("</tr>")));
        const QStringList c = celulas(html);
        QCOMPARE(c.size(), 19);
        for (const QString& e : esperadas) {
            const int i = e.section('=', 0, 0).toInt();
            QCOMPARE(c.at(i), e.section('=', 1));
        }
    }

    void relatorioVazio()
    {
        frmRelatorioPosicoes janela(nullptr, &conf);
        conf.limparRelatorioPosicoes();
        janela.gerarRelatorioPosicoes();
        const QString html = janela.getHtml();
        QVERIFY(html.startsWith(QStringLiteral("<html><font size=\"1\"><table border='0'>")));
        QVERIFY(html.endsWith(QStringLiteral("</tr></table></font></html>")));
        QCOMPARE(html.count(QStringLiteral("<tr")), 3);
        QVERIFY(html.contains(QString::fromUtf8("<tr><td colspan='16'><font size='10'>Relatório de Posições</font></td></tr>")));
        QVERIFY(html.contains(QStringLiteral("<tr><td colspan='16'><font size='5'>Placa: </font></td></tr>")));
        QVERIFY(html.contains(QStringLiteral("<tr><td width='9%'>Data</td><td width='4%'>Velocidade</td>")));
        QVERIFY(html.contains(QStringLiteral("<td width='4%' align='center'>Temp. 3</td></tr>")));
        QVERIFY(janela.getTexto()->toPlainText().contains(QString::fromUtf8("Relatório de Posições")));
    }
};

QTEST_MAIN(tst_frmrelatorioposicoes)
#include "tst_frmrelatorioposicoes.moc"
