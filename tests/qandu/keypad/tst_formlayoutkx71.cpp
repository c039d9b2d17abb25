// The Kx71 layout editor's window as built: first states, fixed texts and input limits.
#include <QtTest>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include "keypad/frmcadlayoutmacrokx71.h"
#include "tempsettings.h"

static TempSettings tempSettings;

class tst_formlayoutkx71 : public QObject
{
    Q_OBJECT

    static QPushButton* botao(QWidget* w, const QString& nome) { return w->findChild<QPushButton*>(nome); }

private slots:
    void estadoInicial()
    {
        frmCadLayoutMacroKx71 w(nullptr, nullptr);
        QCOMPARE(w.objectName(), QStringLiteral("dlgCadLayoutMacroKx71"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Cadastro de Layout de Macro Kx71"));
        QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
        QStringList desligados{"btnRemoverRaiz", "btnF7", "btnF8", "btnF9", "btnBack", "btnLimparMacro"};
        for (int i = 0; i < 7; ++i)
            desligados << QStringLiteral("btnIr%1").arg(i);
        for (QPushButton* b : w.findChildren<QPushButton*>())
            QVERIFY2(b->isEnabled() != desligados.contains(b->objectName()), qPrintable(b->objectName()));
        QCOMPARE(botao(&w, "btnF7")->text(), QStringLiteral("SRV"));
        QCOMPARE(botao(&w, "btnF3")->text(), QStringLiteral("F&3"));
        QCOMPARE(botao(&w, "btnF3")->maximumWidth(), 50);
        auto* aviso = w.findChild<QLabel*>(QStringLiteral("label_2"));
        QCOMPARE(aviso->text(), QString::fromUtf8("Recurso disponível para classes Melqurda."));
        QCOMPARE(aviso->styleSheet(), QStringLiteral("color: black; background-color: yellow;"));
    }

    void entradas_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("atalho 200") << "ledtAtalho" << "200" << true;
        QTest::newRow("atalho 201") << "ledtAtalho" << "201" << false;
        QTest::newRow("atalho letra") << "ledtAtalho" << "a" << false;
        QTest::newRow("nome simples") << "ledtNome" << "Rota (1) a-b_c!?*." << true;
        QTest::newRow("nome acento") << "ledtNome" << QString::fromUtf8("Rotação") << false;
        QTest::newRow("nome barra") << "ledtNome" << "a/b" << false;
    }

    void entradas()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(bool, aceito);
        frmCadLayoutMacroKx71 w(nullptr, nullptr);
        auto* e = w.findChild<QLineEdit*>(campo);
        int pos = 0;
        QCOMPARE(e->validator()->validate(texto, pos) == QValidator::Acceptable, aceito);
    }

    void fechar()
    {
        frmCadLayoutMacroKx71 w(nullptr, nullptr);
        w.QDialog::show();
        botao(&w, "btnFechar")->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(tst_formlayoutkx71)
#include "tst_formlayoutkx71.moc"
