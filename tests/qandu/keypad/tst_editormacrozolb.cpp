// The Zolb macro editor offscreen (filter, line breaks, preview, counter, checks, remove)
// and the layout key that runs it.
#include <QtTest>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "keypad/frmmacro.h"
#include "keypad/sbuttonmacro.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {
const QString CARGA = QStringLiteral("020301:Carga:Placa: |Data: * Hora: |[0007C0710106D0810123H051]");
const QString LIMITE = QStringLiteral("Limite de 174 caracteres excedido!");

template <typename T>
T* filho(QWidget* w, const char* nome)
{
    return w->findChild<T*>(QLatin1String(nome));
}

QTextEdit* editor(frmMacro& f)
{
    return filho<QTextEdit>(&f, "txtMacroEnt");
}

QLineEdit* nome(frmMacro& f)
{
    return filho<QLineEdit>(&f, "ledtNome");
}

void cursorNoFim(QTextEdit* e)
{
    QTextCursor c = e->textCursor();
    c.movePosition(QTextCursor::End);
    e->setTextCursor(c);
}

// Name of 10 characters and five text fields of widths 38, 38, 38, 38 and 12: 174.
QString textoNoLimite()
{
    QStringList linhas;
    for (int w : {38, 38, 38, 38, 12})
        linhas << QLatin1Char('[') + QString(w, QLatin1Char('C')) + QLatin1Char(']');
    return linhas.join(QLatin1Char('\n'));
}
} // namespace

class tst_editormacrozolb : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        sButtonMacro::executarEditor = [](frmMacro& e) { return e.exec(); };
    }

    void carga()
    {
        frmMacro f(CARGA, QStringLiteral("M3"), 1, 1, nullptr);
        QCOMPARE(f.windowTitle(), QStringLiteral("Cadastro de Macro Zolb"));
        QCOMPARE(nome(f)->text(), QStringLiteral("Carga"));
        QCOMPARE(editor(f)->toPlainText(), QStringLiteral("Placa: [CCCCCCC]\nData: [DD/DD/DD] Hora: [HH:HH]"));
        QCOMPARE(f.getMacro(), CARGA);
        QCOMPARE(filho<QLabel>(&f, "lblContador")->text(), QStringLiteral("Caracteres: 25"));
        QVERIFY(filho<QLabel>(&f, "lblMacroZolb")->isHidden());
    }

    void digitacao_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("cursor");
        QTest::newRow("cerquilha") << "ab#c" << "abc" << 3;
        QTest::newRow("acento") << QString::fromUtf8("pé:ê") << "p:" << 2;
        QTest::newRow("41 letras") << QString(41, 'a') << QString(40, 'a') + "\na" << 42;
    }
    void digitacao()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, texto);
        QFETCH(int, cursor);
        frmMacro f(QString(), QStringLiteral("M1"), 1, 1, nullptr);
        for (const QChar c : digitado) {
            if (c.unicode() < 128)
                QTest::keyClick(editor(f), c.toLatin1());
            else
                editor(f)->insertPlainText(c);   // no key for it offscreen
        }
        QCOMPARE(editor(f)->toPlainText(), texto);
        QCOMPARE(editor(f)->textCursor().position(), cursor);
    }

    void colagem()
    {
        frmMacro f(QString(), QStringLiteral("M1"), 1, 1, nullptr);
        editor(f)->insertPlainText(QString(100, 'x'));
        const QStringList linhas = editor(f)->toPlainText().split('\n');
        QCOMPARE(linhas, (QStringList{QString(40, 'x'), QString(40, 'x'), QString(20, 'x')}));
    }

    void campos_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("obrigatorio");
        QTest::addColumn<QString>("marcacao");
        QTest::newRow("texto obrigatorio") << "btnCampoTex" << true << "[CCCCCCCCCC]";
        QTest::newRow("texto opcional") << "btnCampoTex" << false << "[cccccccccc]";
        QTest::newRow("numero") << "btnCampoNum" << true << "[NN]";
        QTest::newRow("data") << "btnCampoDat" << false << "[dd/dd/dd]";
        QTest::newRow("hora") << "btnCampoHor" << true << "[HH:HH]";
    }
    void campos()
    {
        QFETCH(QString, botao);
        QFETCH(bool, obrigatorio);
        QFETCH(QString, marcacao);
        frmMacro f(QString(), QStringLiteral("M2"), 3, 2, nullptr);
        filho<QCheckBox>(&f, "chkObrig")->setChecked(obrigatorio);
        QTest::keyClicks(editor(f), QStringLiteral("x "));
        f.findChild<QPushButton*>(botao)->click();
        QCOMPARE(editor(f)->toPlainText(), QStringLiteral("x ") + marcacao);
        QVERIFY(f.getMacro().startsWith(QStringLiteral("030201:M2:x |[")));
    }

    void previa()
    {
        frmMacro f(QString(), QStringLiteral("M1"), 1, 1, nullptr);
        editor(f)->setPlainText(QStringLiteral("Data: [dd/dd/dd]"));
        const QString html = filho<QTextEdit>(&f, "txtMacroFinal")->toHtml();
        QVERIFY(html.contains(QStringLiteral("dd/dd/dd")));
        QVERIFY(html.contains(QStringLiteral("Courier")));
        QVERIFY(html.contains(QStringLiteral("#808080")));   // gray
        QVERIFY(!html.contains(QLatin1Char('[')));
    }

    // One letter more inside a field at the limit is undone; letters outside fields are not counted.
    void limiteDoTexto()
    {
        frmMacro f(QString(), QStringLiteral("NomeDez10c"), 1, 1, nullptr);
        editor(f)->setPlainText(textoNoLimite());
        QCOMPARE(filho<QLabel>(&f, "lblContador")->text(), QStringLiteral("Caracteres: 174"));
        ModalBoxes caixas;
        QTextCursor c = editor(f)->textCursor();
        c.movePosition(QTextCursor::End);
        c.movePosition(QTextCursor::Left);
        editor(f)->setTextCursor(c);
        QTest::keyClicks(editor(f), QStringLiteral("C"));
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().texto, LIMITE);
        QCOMPARE(editor(f)->toPlainText(), textoNoLimite());
        cursorNoFim(editor(f));
        QTest::keyClicks(editor(f), QStringLiteral(" ok"));
        QCOMPARE(editor(f)->toPlainText(), textoNoLimite() + QStringLiteral(" ok"));
        QCOMPARE(caixas.quantidade(), 1);
    }

    // At the limit a shorter name is kept; only a longer one is undone, whole.
    void limiteDoNome()
    {
        frmMacro f(QString(), QStringLiteral("NomeDez10c"), 1, 1, nullptr);
        editor(f)->setPlainText(textoNoLimite());
        ModalBoxes caixas;
        nome(f)->end(false);
        QTest::keyClick(nome(f), Qt::Key_Backspace);
        QCOMPARE(nome(f)->text(), QStringLiteral("NomeDez10"));
        QCOMPARE(caixas.quantidade(), 0);
        QTest::keyClicks(nome(f), QStringLiteral("x"));
        QCOMPARE(nome(f)->text(), QStringLiteral("NomeDez10x"));
        QTest::keyClicks(nome(f), QStringLiteral("y"));
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().texto, LIMITE);
        QCOMPARE(nome(f)->text(), QStringLiteral("NomeDez10x"));
        QCOMPARE(f.getMacro().mid(7, 11), QStringLiteral("NomeDez10x:"));
    }

    // A stored text over the limit comes into an empty editor, with the message.
    void carregadaAcimaDoLimite()
    {
        ModalBoxes caixas;
        const QString grande = QStringLiteral("010101:Grande:|||||[0000C3810100C3810200C3810300C3810400C381]");
        frmMacro f(grande, QStringLiteral("M1"), 1, 1, nullptr);
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().texto, LIMITE);
        QCOMPARE(editor(f)->toPlainText(), QString());
    }

    void ok_data()
    {
        QTest::addColumn<QString>("nomeMacro");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("valida") << "Ab" << "x [NN]" << "";
        QTest::newRow("em branco") << "Ab" << "" << QString::fromUtf8("A macro não pode ficar em branco!");
        QTest::newRow("sem fecho") << "Ab" << "a [CC" << "Campo mal formado na linha 1. Faltando caracter ']' ";
        QTest::newRow("sem nome") << " " << "a" << QString::fromUtf8("Nome inválido!");
    }
    void ok()
    {
        QFETCH(QString, nomeMacro);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        frmMacro f(QString(), nomeMacro, 1, 2, nullptr);
        editor(f)->setPlainText(texto);
        ModalBoxes caixas;
        filho<QPushButton>(&f, "btnOk")->click();
        if (mensagem.isEmpty()) {
            QCOMPARE(f.result(), int(QDialog::Accepted));
            QCOMPARE(f.getMacro(), QStringLiteral("010201:Ab:x |[0002N021]"));
            return;
        }
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Erro"));
        QCOMPARE(caixas.ultima().texto, mensagem);
        QVERIFY(f.result() != int(QDialog::Accepted));
    }

    void remover()
    {
        frmMacro f(CARGA, QStringLiteral("Carga"), 2, 3, nullptr);
        filho<QPushButton>(&f, "btnRemover")->click();
        QCOMPARE(f.result(), int(QDialog::Rejected));
        QCOMPARE(f.getNome(), QString());
        QCOMPARE(f.getMacro(), QString());
    }

    // A press opens the editor with the key's label, place and text; the result lands on the key.
    void tecla()
    {
        QWidget pai;
        sButtonMacro k(QStringLiteral("M3"), &pai, 1, 2);
        QString nomeVisto, macroVista;
        sButtonMacro::executarEditor = [&](frmMacro& e) {
            nomeVisto = e.getNome();
            macroVista = e.getMacro();
            editor(e)->setPlainText(QStringLiteral("Placa: [CCCCCCC]\nData: [DD/DD/DD] Hora: [HH:HH]"));
            nome(e)->setText(QStringLiteral("Carga"));
            filho<QPushButton>(&e, "btnOk")->click();
            return e.result();
        };
        QTest::mouseClick(&k, Qt::LeftButton);
        QCOMPARE(nomeVisto, QStringLiteral("M3"));
        QCOMPARE(k.text(), QStringLiteral("Carga"));
        QCOMPARE(k.macro, CARGA);
        QVERIFY(!k.isDown());

        // Cancelled after an edit: the key stays.
        sButtonMacro::executarEditor = [&](frmMacro& e) {
            macroVista = e.getMacro();
            nome(e)->setText(QStringLiteral("Outro"));
            filho<QPushButton>(&e, "btnCancelar")->click();
            return e.result();
        };
        QTest::mouseClick(&k, Qt::LeftButton);
        QCOMPARE(macroVista, CARGA);
        QCOMPARE(k.text(), QStringLiteral("Carga"));
        QCOMPARE(k.macro, CARGA);

        // Removed: the key is free again.
        sButtonMacro::executarEditor = [](frmMacro& e) {
            filho<QPushButton>(&e, "btnRemover")->click();
            return e.result();
        };
        QTest::mouseClick(&k, Qt::LeftButton);
        QCOMPARE(k.text(), QStringLiteral("M3"));
        QCOMPARE(k.macro, QString());
    }
};

QTEST_MAIN(tst_editormacrozolb)
#include "tst_editormacrozolb.moc"
