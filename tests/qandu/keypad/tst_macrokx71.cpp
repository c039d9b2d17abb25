// Kx71 macro markup (checks, display content, field records) and the macro editor.
#include <QtTest>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "state/cliconf.h"
#include "keypad/frmmacrokx71.h"
#include "keypad/macrokx71.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

QString linhas(int n, const QString& linha = QStringLiteral("x"))
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << linha;
    return l.join(QLatin1Char('\n'));
}

QStringList registros(const QList<dadosMacroKx71Campo>& campos)
{
    QStringList r;
    for (const dadosMacroKx71Campo& c : campos)
        r << QStringLiteral("%1,%2,%3,%4").arg(c.dtkxtipo).arg(c.dtkxfuncao).arg(c.dtkxcoluna).arg(c.dtkxobrigatorio);
    return r;
}

QPushButton* botao(QWidget* w, const QString& texto)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == texto)
            return b;
    return nullptr;
}

void digitarNoFim(QTextEdit* e, const QString& texto)
{
    QTextCursor c = e->textCursor();
    c.movePosition(QTextCursor::End);
    e->setTextCursor(c);
    QTest::keyClicks(e, texto);
}

const QString PREVIA_C_X = QStringLiteral(
    "<FONT FACE=\"Courier\" SIZE=\"+1\"></FONT><FONT FACE=\"DejaVu Sans Mono\" SIZE=\"+1\"><tr bgcolor='red'>"
    "<FONT color='red' FACE=\"DejaVu Sans Mono\" SIZE=\"+1\">C&nbsp;&nbsp;</FONT></tr></FONT>"
    "<FONT FACE=\"DejaVu Sans Mono\" SIZE=\"+1\">&nbsp;x</FONT>");

} // namespace

class tst_macrokx71 : public QObject
{
    Q_OBJECT

private slots:
    void verificar_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("erro");
        const QString ok;
        QTest::newRow("valida") << "AB" << "Placa:[CCCCCCC]\n[e] Sim [R] A" << ok;
        QTest::newRow("sem nome") << "" << "x" << QString::fromUtf8("A macro não pode ficar sem tí\u00adtulo!");
        QTest::newRow("nome em branco") << "   " << "x" << QString::fromUtf8("Nome inválido!");
        QTest::newRow("tamanho") << "AB" << linhas(24, "[" + QString(38, 'C') + "]")
                                 << QString::fromUtf8("O tamanho máximo da macro deve ser de 900 caracteres. "
                                                      "Esta macro está com 938 caracteres.");
        QTest::newRow("em branco") << "AB" << " \n  " << QString::fromUtf8("A macro não pode ficar em branco!");
        QTest::newRow("24 linhas") << "AB" << linhas(24) << ok;
        QTest::newRow("25 linhas") << "AB" << linhas(24) + "\n"
                                   << QString::fromUtf8("Número máximo de linhas igual a: 24");
        QTest::newRow("40 colunas") << "AB" << "a\n" + QString(40, 'b') << ok;
        QTest::newRow("41 colunas linha 3") << "AB" << "a\nb\n[C" + QString(37, 'c') + "]x"
                                            << QString::fromUtf8("A linha 3 excede o número de colunas. Máximo de: 40");
        QTest::newRow("[ee]") << "AB" << "a\n[ee]" << "Campo checagem mal formado na linha 2.";
        QTest::newRow("[rX]") << "AB" << "[rX]" << QString::fromUtf8("Campo seleção mal formado na linha 1.");
        QTest::newRow("[CCC") << "AB" << "a\nb\nc [CCC" << "Campo mal formado na linha 3. Faltando caracter ']' ";
        QTest::newRow("[FF]") << "AB" << "[FF]" << QString::fromUtf8("Campo decimal deve ter ví\u00adrgula.");
        QTest::newRow("[F,x]") << "AB" << "[F,x]" << QString::fromUtf8("Campo decimal inválido.");
        const QString limite = QString::fromUtf8(
            "Campo decimal inválido, ele comporta no máximo 31 caracteres antes da ví\u00adrgula, e 7 depois.");
        QTest::newRow("31 antes") << "AB" << "[" + QString(31, 'F') + ",F]" << ok;
        QTest::newRow("32 antes") << "AB" << "[" + QString(32, 'F') + ",F]" << limite;
        QTest::newRow("7 depois") << "AB" << "[F," + QString(7, 'F') + "]" << ok;
        QTest::newRow("8 depois") << "AB" << "[F," + QString(8, 'F') + "]" << limite;
        QTest::newRow("campo desconhecido") << "AB" << "[xyz] []" << ok;
    }
    void verificar()
    {
        QFETCH(QString, nome);
        QFETCH(QString, texto);
        QFETCH(QString, erro);
        QCOMPARE(verificarMacroKx71(nome, texto), erro);
    }

    void medidas()
    {
        QCOMPARE(tamanhoMacroKx71(QStringLiteral("AB"), QStringLiteral("[CCCCCCCCCC]")), 13);
        QCOMPARE(contarCamposMacroKx71(QStringLiteral("[C]").repeated(30)), 30);
        QCOMPARE(contarCamposMacroKx71(QStringLiteral("[C]").repeated(31)), 31);
        QCOMPARE(contarCamposMacroKx71(QStringLiteral("[] [C C] [dd/dd/dd] [hh:hh] [F,F] [a.b]")), 4);
    }

    void conteudo_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("conteudo");
        QTest::newRow("texto") << "Placa:[CCCCCCC]" << "Placa:       ";
        QTest::newRow("checagem") << "[e] Sim" << "[ ] Sim";
        QTest::newRow("selecao") << "[R] A" << "( ) A";
        QTest::newRow("desconhecido") << "[xyz]\nb" << "   \nb";
        QTest::newRow("descartados") << "a*b|c\rd" << "abcd";
        QTest::newRow("sem fecho") << "a[CC" << "a  ";
    }
    void conteudo()
    {
        QFETCH(QString, texto);
        QFETCH(QString, conteudo);
        QCOMPARE(conteudoMacroKx71(texto), conteudo);
    }

    void campos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("logout");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("texto e checagem") << "AB[CC]\n[E]" << false << QStringList{"34,2,2,1", "38,0,6,1"};
        QTest::newRow("com logout") << "AB[CC]\n[E]" << true << QStringList{"34,2,2,1", "38,0,6,1", "257,0,9,1"};
        QTest::newRow("selecoes") << "[r] a\n[R] b" << false << QStringList{"39,1,1,0", "39,2,7,1"};
        QTest::newRow("decimal") << "[FFF,FF]" << false << QStringList{"41,26,0,1"};
        QTest::newRow("sem forma") << "[DD][SS]" << false << QStringList{"36,0,0,1", "32,5,2,1"};
        QTest::newRow("outros") << "[nn][hh:hh][llllll][o]" << false
                                << QStringList{"33,2,0,0", "37,0,2,0", "256,6,7,0", "35,0,13,0"};
        QTest::newRow("sem registro") << "[xyz][]" << false << QStringList{};
        QTest::newRow("so logout") << "" << true << QStringList{"257,0,1,1"};
    }
    void campos()
    {
        QFETCH(QString, texto);
        QFETCH(bool, logout);
        QFETCH(QStringList, esperados);
        const QList<dadosMacroKx71Campo> c = camposMacroKx71(texto, logout, 77);
        QCOMPARE(registros(c), esperados);
        for (const dadosMacroKx71Campo& r : c)
            QCOMPARE(r.dtkxmtkxoid, 77u);
    }

    void decimal_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("valor");
        QTest::newRow("FFF,FF") << "FFF,FF]" << 26;
        QTest::newRow("F,F") << "F,F]" << 9;
        QTest::newRow("vazio") << "" << 0;
        QTest::newRow("sem fecho") << "F,F" << 0;
        QTest::newRow("sem virgula") << "FF]" << 0;
        QTest::newRow("virgula primeiro") << ",F]" << 0;
    }
    void decimal()
    {
        QFETCH(QString, texto);
        QFETCH(int, valor);
        QCOMPARE(int(calcularCampoDecimal(texto)), valor);
    }

    void caracteresEspeciais()
    {
        QString t = QString::fromUtf8("aç*bç");
        QVERIFY(eliminarCarcEspeciais(t));
        QCOMPARE(t, QStringLiteral("a*b"));
        QVERIFY(eliminarCarcEspeciais(t));
        QCOMPARE(t, QStringLiteral("ab"));
        QVERIFY(!eliminarCarcEspeciais(t));
        QString vazio;
        QVERIFY(!eliminarCarcEspeciais(vazio));
        QString permitido = QStringLiteral("Az09,.;:?![]\n\r _-/$%");
        QVERIFY(!eliminarCarcEspeciais(permitido));
    }

    void previa_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("html");
        QTest::newRow("[C] x") << "[C] x" << PREVIA_C_X;
        QTest::newRow("linhas") << "a b\nc" << "<FONT FACE=\"Courier\" SIZE=\"+1\">a&nbsp;b</FONT><BR>"
                                                "<FONT FACE=\"Courier\" SIZE=\"+1\">c</FONT>";
        QTest::newRow("vazio") << "[]x" << "<FONT FACE=\"Courier\" SIZE=\"+1\">x</FONT>";
        QTest::newRow("desconhecido") << "[xyz]" << "<FONT FACE=\"Courier\" SIZE=\"+1\"></FONT><FONT FACE=\"DejaVu Sans Mono\" "
                                                    "SIZE=\"+1\"><tr bgcolor=''><FONT color='' FACE=\"DejaVu Sans Mono\" "
                                                    "SIZE=\"+1\">xyz&nbsp;&nbsp;</FONT></tr></FONT><FONT FACE=\"DejaVu "
                                                    "Sans Mono\" SIZE=\"+1\"></FONT>";
    }
    void previa()
    {
        QFETCH(QString, texto);
        QFETCH(QString, html);
        QCOMPARE(previaMacroKx71(texto), html);
    }

    // The editor: filter, line break, line limit, preview, counter and logout box.
    void editorFiltra()
    {
        cliConf conf;
        frmMacroKx71 e(nullptr, &conf, 0, QStringLiteral("AB"), QStringLiteral("abc"));
        digitarNoFim(e.getEntrada(), QStringLiteral("x"));
        QTest::sendKeyEvent(QTest::Click, e.getEntrada(), Qt::Key_unknown, QString::fromUtf8("ç"), Qt::NoModifier);
        QTest::keyClicks(e.getEntrada(), QStringLiteral("y"));
        QCOMPARE(e.getMacro(), QStringLiteral("abcxy"));
        QCOMPARE(e.getEntrada()->textCursor().position(), 5);
    }

    void editorQuebraLinha()
    {
        cliConf conf;
        frmMacroKx71 e(nullptr, &conf, 0, QStringLiteral("AB"), QString(40, 'a'));
        digitarNoFim(e.getEntrada(), QStringLiteral("b"));
        QCOMPARE(e.getMacro(), QString(40, 'a') + "\nb");
        QCOMPARE(e.getEntrada()->textCursor().position(), 42);
        // A pasted long line is broken every 40 characters.
        e.getEntrada()->setPlainText(QString(100, 'c'));
        QCOMPARE(e.getMacro(), QString(40, 'c') + "\n" + QString(40, 'c') + "\n" + QString(20, 'c'));
    }

    void editorLinhas()
    {
        cliConf conf;
        frmMacroKx71 e(nullptr, &conf, 0, QStringLiteral("AB"), linhas(24));
        ModalBoxes caixas;
        digitarNoFim(e.getEntrada(), QString());
        QTest::keyClick(e.getEntrada(), Qt::Key_Return);
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Erro"));
        QCOMPARE(caixas.ultima().texto,
                 QString::fromUtf8("Número máximo de linhas igual a:24.\nAgora a macro está com 25 linhas"));
        QCOMPARE(e.getMacro(), linhas(24) + "\n");
        e.getBotaoOk()->click();
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Número máximo de linhas igual a: 24"));
        QCOMPARE(e.result(), int(QDialog::Rejected));
    }

    void editorPrevia()
    {
        cliConf conf;
        frmMacroKx71 e(nullptr, &conf, 0, QStringLiteral("AB"), QStringLiteral("[C] x"));
        QCOMPARE(e.getHtmlPrevia(), PREVIA_C_X);
        QCOMPARE(e.getContador()->text(),
                 QStringLiteral("Caracteres: ") + QString::number(e.getPrevia()->toPlainText().length()));
        QVERIFY(e.getPrevia()->toPlainText().startsWith(QStringLiteral("C")));
    }

    // A text whose preview passes 900 characters goes back to the last accepted one.
    void editorLimite()
    {
        cliConf conf;
        frmMacroKx71 e(nullptr, &conf, 0, QStringLiteral("AB"), QStringLiteral("abc"));
        ModalBoxes caixas;
        e.getEntrada()->setPlainText(linhas(24, QString(40, 'z')));
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Limite de 900 caracteres excedido!"));
        QCOMPARE(caixas.ultima().titulo, e.windowTitle());
        QCOMPARE(e.getMacro(), QStringLiteral("abc"));
    }

    void editorBotoes()
    {
        cliConf conf;
        frmMacroKx71 e(nullptr, &conf, 0, QStringLiteral("AB"), QString());
        botao(&e, "&Data [d]")->click();
        e.getObrigatorio()->setChecked(true);
        botao(&e, "&Data [d]")->click();
        botao(&e, "Dec&imal [f]")->click();
        QCOMPARE(e.getMacro(), QStringLiteral("[dd/dd/dd][DD/DD/DD][F,F]"));
        QVERIFY(!botao(&e, "&Oculto [o]")->isVisibleTo(&e));
    }

    void editorCamposDemais()
    {
        cliConf conf;
        frmMacroKx71 e(nullptr, &conf, 0, QStringLiteral("AB"),
                       linhas(3, QStringLiteral("[n]").repeated(10)) + QStringLiteral("\n[n]"));
        ModalBoxes caixas;
        e.getBotaoOk()->click();
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Cadastro de Macro Kx71"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Limite de 30 campos excedido!"));
        QCOMPARE(e.result(), int(QDialog::Rejected));
    }

    void editorLogout()
    {
        cliConf conf;
        frmMacroKx71 e(nullptr, &conf, 0, QStringLiteral("AB"), QStringLiteral("Sair[especial]L"));
        QVERIFY(e.getLogout());
        QCOMPARE(e.getMacro(), QStringLiteral("Sair"));

        frmMacroKx71 f(nullptr, &conf, 0, QStringLiteral("AB"), QStringLiteral("Sair"));
        ModalBoxes caixas;
        caixas.responder(QStringLiteral("&Sim"));
        f.getCaixaLogout()->click();
        QVERIFY(f.getLogout());
        QCOMPARE(f.getMacro(), QStringLiteral("Sair\n"));
        caixas.responder(QString::fromUtf8("&Não"));
        f.getCaixaLogout()->click();  // unticks: no question
        QCOMPARE(caixas.quantidade(), 1);
        f.getCaixaLogout()->click();
        QCOMPARE(caixas.quantidade(), 2);
        QVERIFY(!f.getLogout());
        QCOMPARE(f.getMacro(), QStringLiteral("Sair\n"));
    }

    // The records go into the cache with the editor's id; a valid macro is accepted.
    void editorGrava()
    {
        cliConf conf;
        QCOMPARE(conf.iniciarBd(), QString());
        frmMacroKx71 e(nullptr, &conf, 7, QStringLiteral("  A   B "), QStringLiteral("AB[CC]\n[E]"));
        e.getCaixaLogout()->setChecked(true);
        e.getBotaoOk()->click();
        QCOMPARE(e.result(), int(QDialog::Accepted));
        // The name it opened with, left alone, stays as stored.
        QCOMPARE(e.getNome(), QStringLiteral("  A   B "));
        conf.insMacroKx71(7, e.getNome(), e.conteudo(), e.getMacro(), 0, 0, 0);
        e.gravar(7);
        QCOMPARE(registros(conf.getMacroKx71(7).getCampos()), (QStringList{"34,2,2,1", "38,0,6,1", "257,0,9,1"}));
        QCOMPARE(conf.getMacroKx71(7).getMtkxconteudo(), QStringLiteral("AB  \n[ ]"));
    }
};

QTEST_MAIN(tst_macrokx71)
#include "tst_macrokx71.moc"
