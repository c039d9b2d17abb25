// The Kx71 form sender: tokens, widgets per line, reply choice, mandatory checks and
// the composed message; the embarked-layout window's status text.
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimeEdit>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "keypad/frmenviarformulariokx71.h"
#include "keypad/frmlayoutembarcado.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

dadosMacroKx71 macro(const QString& texto)
{
    dadosMacroKx71 m;
    m.mtkxoid = 9;
    m.mtkxnome = QStringLiteral("Carga");
    m.mtkxmacro = texto;
    return m;
}

template <typename T>
QList<T*> campos(const frmEnviarFormularioKx71& f)
{
    QList<T*> r;
    for (const stCampoFormulario& c : f.getCampos())
        if (auto* w = qobject_cast<T*>(c.campo))
            r << w;
    return r;
}

QStringList linhaLayout(const QString& nome, const QString& macro, const QString& tipo)
{
    return {QStringLiteral("1"), nome, QStringLiteral("1"), macro, QStringLiteral("0"), tipo,
            QStringLiteral("0"), QStringLiteral("0"), nome};
}

} // namespace

class tst_formulariokx71 : public QObject
{
    Q_OBJECT

private slots:
    void tokens_data()
    {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("normalizada");
        QTest::newRow("texto") << "Nome: [cccccccccc]" << "Nome: [c,010]";
        QTest::newRow("numerico") << "[NN]" << "[N,002]";
        QTest::newRow("decimal") << "[F,F] [FFF,FF]" << "[F,003] [F,006]";
        QTest::newRow("data") << "[DD/DD/DD]" << "[D,000]";
        QTest::newRow("login") << "[LLLLLL]" << "[L,006]";
        QTest::newRow("senha") << "[sssss]" << "[s,005]";
        QTest::newRow("checagem e selecao") << "[e] a [R] b" << "[e,000] a [R,000] b";
        QTest::newRow("hora do editor") << "[hh:hh]" << "[hh:hh]";
        QTest::newRow("dois textos") << "[ccc][ccccc]" << "[c,003][c,005]";
        QTest::newRow("logout") << "Sair[especial]L" << "Sair";
        QTest::newRow("decimal misto") << "[F,f]" << "[F,f]";
    }
    void tokens()
    {
        QFETCH(QString, linha);
        QFETCH(QString, normalizada);
        QCOMPARE(frmEnviarFormularioKx71::prepararLinhaMacro(linha), normalizada);
    }

    // Widgets in reading order, their limits, and the labels as typed.
    void formulario()
    {
        cliConf conf;
        frmEnviarFormularioKx71 f(nullptr, &conf);
        f.setMacro(macro(QStringLiteral("Peso:[F,F] kg [ccc][ccccc]\n\n[especial]L\n[R] a [x,123] b[\n[r] c [sssss]")));
        QCOMPARE(f.windowTitle(), QString::fromUtf8("Enviar formulário Kx71 - Carga"));
        QList<int> tipos;
        for (const stCampoFormulario& c : f.getCampos())
            tipos << c.tipo << c.obrigatorio;
        QCOMPARE(tipos, (QList<int>{0, 1, 2, 0, 2, 0, 3, 1, 3, 0, 1, 1}));
        const QList<QLineEdit*> linhas = campos<QLineEdit>(f);
        QCOMPARE(linhas.at(0)->maxLength(), 3);
        QCOMPARE(linhas.at(1)->maxLength(), 3);
        QCOMPARE(linhas.at(2)->maxLength(), 5);
        QCOMPARE(linhas.at(3)->maxLength(), 5);
        QCOMPARE(linhas.at(3)->echoMode(), QLineEdit::Password);
        QStringList rotulos;
        for (QLabel* l : f.findChildren<QLabel*>())
            if (l->text() != QStringLiteral("Macro de resposta:"))
                rotulos << l->text();
        QVERIFY(rotulos.contains(QStringLiteral(" kg ")));
        // The unknown token and the unclosed "[" vanish from the label.
        QVERIFY(rotulos.contains(QStringLiteral(" a  b")));
        // One exclusive group across lines.
        const QList<QRadioButton*> radios = campos<QRadioButton>(f);
        radios.at(0)->setChecked(true);
        radios.at(1)->setChecked(true);
        QVERIFY(!radios.at(0)->isChecked());
    }

    void mensagem()
    {
        cliConf conf;
        frmEnviarFormularioKx71 f(nullptr, &conf);
        f.setMacro(macro(QStringLiteral("[ccccccccccccccc]\n[e]\n[dd/dd/dd] [hh:hh]\n[r]")));
        campos<QLineEdit>(f).at(0)->setText(QStringLiteral(" Carga   ok "));
        campos<QCheckBox>(f).at(0)->setChecked(true);
        campos<QDateEdit>(f).at(0)->setDate(QDate(2025, 3, 5));
        campos<QTimeEdit>(f).at(0)->setTime(QTime(14, 7));
        QCOMPARE(f.criarMensagem(), QString::fromUtf8("Carga ok^\u008E^05/03/25^14:07^\u008F^"));
        campos<QRadioButton>(f).at(0)->setChecked(true);
        campos<QCheckBox>(f).at(0)->setChecked(false);
        QVERIFY(f.criarMensagem().endsWith(QString::fromUtf8("\u008D^05/03/25^14:07^\u0090^")));

        frmEnviarFormularioKx71 vazio(nullptr, &conf);
        vazio.setMacro(macro(QStringLiteral("Somente texto\nsem campos")));
        QCOMPARE(vazio.criarMensagem(), QString());
    }

    void obrigatorios_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("texto") << "[C]" << QString::fromUtf8("O campo texto é obrigatório, por favor preencha-o.");
        QTest::newRow("decimal") << "[F,F]" << QString::fromUtf8("O campo decimal é obrigatório, por favor preencha-o.");
        QTest::newRow("numerico") << "[NN]" << QString::fromUtf8("O campo numérico é obrigatório, por favor preencha-o.");
        QTest::newRow("login minusculo") << "[llllll]"
                                         << QString::fromUtf8("O campo numérico é obrigatório, por favor preencha-o.");
        QTest::newRow("senha") << "[sssss]" << QString::fromUtf8("O campo numérico é obrigatório, por favor preencha-o.");
        QTest::newRow("selecao opcional marcada") << "[R] a\n[r] b"
                                                  << QString::fromUtf8("O campo de seleção é obrigatório, por favor, "
                                                                       "escolha um deles.");
    }
    void obrigatorios()
    {
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        cliConf conf;
        frmEnviarFormularioKx71 f(nullptr, &conf);
        f.setMacro(macro(texto));
        const QList<QRadioButton*> radios = campos<QRadioButton>(f);
        if (!radios.isEmpty())
            radios.last()->setChecked(true);
        ModalBoxes caixas;
        f.on_btnOk_clicked();
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Erro de preenchimento"));
        QCOMPARE(caixas.ultima().texto, mensagem);
        QCOMPARE(f.result(), int(QDialog::Rejected));
        // Filled in (blanks count as content), the form is accepted.
        for (QLineEdit* e : campos<QLineEdit>(f))
            e->setText(QStringLiteral(" "));
        if (!radios.isEmpty())
            radios.first()->setChecked(true);
        f.on_btnOk_clicked();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(caixas.quantidade(), 1);
    }

    // Reply choice from the layout rows with a cached name; model 22 cannot send.
    void respostaEVeiculo()
    {
        cliConf conf;
        QCOMPARE(conf.iniciarBd(), QString());
        conf.insMacroKx71Atual(5, QStringLiteral("Chegada"));
        conf.insMacroKx71Atual(6, QString());
        conf.insMacroKx71Atual(7, QStringLiteral("Submenu"));
        dadosVeiculo v;
        v.veioid = 40;
        v.veiplaca = QStringLiteral("ABC1234");
        v.veiEquipModelo = 22;
        conf.insVeiculo(v);
        const QList<QStringList> linhas{linhaLayout("Chegada", "5", "0"), linhaLayout("Vazio", "6", "0"),
                                        linhaLayout("Submenu", "7", "1"), linhaLayout("", "5", "0"),
                                        linhaLayout("Sem nome", "8", "x")};
        frmEnviarFormularioKx71 f(nullptr, &conf);
        f.setDados(5, linhas, 40);
        QStringList itens;
        for (int i = 0; i < f.getComboResposta()->count(); ++i)
            itens << f.getComboResposta()->itemText(i);
        QCOMPARE(itens, (QStringList{"Nenhuma", "Texto livre", "Chegada"}));
        QCOMPARE(f.getOidResposta(), 0u);
        f.getComboResposta()->setCurrentIndex(1);
        QCOMPARE(f.getOidResposta(), 4294967295u);
        f.getComboResposta()->setCurrentIndex(2);
        QCOMPARE(f.getOidResposta(), 5u);
        QVERIFY(!f.getBotaoOk()->isEnabled());
        QCOMPARE(f.getListaCampos(), linhas);
        v.veioid = 41;
        v.veiEquipModelo = 3;
        conf.insVeiculo(v);
        f.setDados(5, linhas, 41);
        QVERIFY(f.getBotaoOk()->isEnabled());
        QCOMPARE(f.getComboResposta()->count(), 3);
    }

    // The composed message goes to the trace with passwords masked; the message keeps them.
    void senhaNoRastro()
    {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("debug.txt"));
        sdebug.iniciaDebug(0x3F, arquivo);
        QString m;
        {
            cliConf conf;
            frmEnviarFormularioKx71 f(nullptr, &conf);
            f.setMacro(macro(QStringLiteral("[sssss] [nn]")));
            campos<QLineEdit>(f).at(0)->setText(QStringLiteral("4321"));
            campos<QLineEdit>(f).at(1)->setText(QStringLiteral("77"));
            m = f.criarMensagem();
        }
        sdebug.iniciaDebug(0, QString());
        QCOMPARE(m, QStringLiteral("4321^77^"));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray log = f.readAll();
        QVERIFY(log.contains("****^77^"));
        QVERIFY(!log.contains("4321"));
    }

    // The service's date is shown as text in the rich-text status.
    void statusEscapado()
    {
        cliConf conf;
        frmLayoutEmbarcado janela(nullptr, &conf);
        janela.setStatusEmbarque('E', QStringLiteral("<b>10/03</b>"));
        QCOMPARE(janela.getRotuloStatus()->text(),
                 QStringLiteral("<font color='green'>Executado em &lt;b&gt;10/03&lt;/b&gt;</font>"));
    }
};

QTEST_MAIN(tst_formulariokx71)
#include "tst_formulariokx71.moc"
