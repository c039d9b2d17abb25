// The small shared dialogs: password change, Kx71 free text, list selection, login progress.
#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "modalboxes.h"
#include "platform/sinalsonoro.h"
#include "reports/frmprogresso.h"
#include "reports/frmselecaolistwidget.h"
#include "reports/frmsenha.h"
#include "reports/frmtextolivrekx71.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

QLineEdit* edicao(QWidget* w, int i)
{
    QList<QLineEdit*> e = w->findChildren<QLineEdit*>();
    // Current, new, repeated: the order the labels name them.
    for (const char* rotulo : {"&Senha atual:", "&Nova senha:", "&Repita a nova senha:"})
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->text() == QString::fromUtf8(rotulo) && i-- == 0)
                return qobject_cast<QLineEdit*>(l->buddy());
    return e.value(-1);
}

QPushButton* botao(QWidget* w, const QString& texto)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == texto)
            return b;
    return nullptr;
}

QString linhas(int n, int tamanho, QChar c = QLatin1Char('a'))
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QString(tamanho, c);
    return l.join(QLatin1Char('\n'));
}

} // namespace

class tst_dialogospequenos : public QObject
{
    Q_OBJECT

    cliConf conf;
    int bipes = 0;

private slots:
    void initTestCase()
    {
        SinalSonoro::setTocador([this] { ++bipes; });
    }
    void cleanupTestCase() { SinalSonoro::setTocador(nullptr); }

    // Password checks: current, new, repeated and the lines of the box, in order.
    void senhaVerificacoes_data()
    {
        QTest::addColumn<QString>("atual");
        QTest::addColumn<QString>("nova");
        QTest::addColumn<QString>("repetida");
        QTest::addColumn<QString>("erro");
        const QString naoConfere = QStringLiteral("A senha atual não confere!\n");
        const QString curta = QStringLiteral("A nova senha tem menos de 5 caracteres!\n");
        const QString repetida = QStringLiteral("A nova senha não confere com a nova senha repetida!\n");
        QTest::newRow("valida") << "velha1" << "nova1" << "nova1" << "";
        QTest::newRow("atual errada") << "velha" << "nova12" << "nova12" << naoConfere;
        QTest::newRow("4 caracteres") << "velha1" << "nov4" << "nov4" << curta;
        QTest::newRow("repeticao") << "velha1" << "nova12" << "nova13" << repetida;
        QTest::newRow("as tres") << "x" << "abc" << "abd" << (naoConfere + curta + repetida);
        QTest::newRow("atual vazia") << "" << "nova12" << "nova12" << naoConfere;
    }
    void senhaVerificacoes()
    {
        QFETCH(QString, atual);
        QFETCH(QString, nova);
        QFETCH(QString, repetida);
        QFETCH(QString, erro);
        conf.setSenha(QStringLiteral("velha1"));
        frmSenha d(nullptr, &conf);
        d.show();
        QSignalSpy pedido(&d, qOverload<QObject*, QString, QString>(&frmSenha::alterarSenha));
        edicao(&d, 0)->setText(atual);
        edicao(&d, 1)->setText(nova);
        edicao(&d, 2)->setText(repetida);
        ModalBoxes modais;
        bipes = 0;
        botao(&d, QStringLiteral("&Ok"))->click();
        if (erro.isEmpty()) {
            QCOMPARE(pedido.size(), 1);
            QCOMPARE(pedido.at(0).at(1).toString(), atual);
            QCOMPARE(pedido.at(0).at(2).toString(), nova);
            QVERIFY(!d.isVisible());
            QCOMPARE(modais.quantidade(), 0);
            QCOMPARE(bipes, 0);
            return;
        }
        QCOMPARE(pedido.size(), 0);
        QCOMPARE(bipes, 1);
        QCOMPARE(modais.quantidade(), 1);
        QCOMPARE(modais.ultima().titulo, QStringLiteral("Erro ao alterar a senha"));
        QCOMPARE(modais.ultima().texto, erro);
        QCOMPARE(modais.ultima().icone, QMessageBox::Critical);
        QVERIFY(d.isVisible());
        QCOMPARE(edicao(&d, 1)->text(), nova);
    }

    void senhaFormulario()
    {
        conf.setSenha(QStringLiteral("velha1"));
        conf.setLoginEmail(false);
        frmSenha d(nullptr, &conf);
        QCOMPARE(d.windowTitle(), QStringLiteral("Senha"));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(edicao(&d, i)->maxLength(), 32);
            QCOMPARE(edicao(&d, i)->echoMode(), QLineEdit::Password);
            QCOMPARE(edicao(&d, i)->toolTip(), QStringLiteral("De 5 a 32 caracteres"));
        }
        edicao(&d, 0)->setText(QStringLiteral("resto"));
        d.show();
        QVERIFY(edicao(&d, 0)->text().isEmpty());
        QVERIFY(botao(&d, QStringLiteral("&Ok"))->isEnabled());
        QVERIFY(botao(&d, QStringLiteral("&Ok"))->isDefault());
        d.close();
        conf.setLoginEmail(true);
        d.show();
        QVERIFY(!botao(&d, QStringLiteral("&Ok"))->isEnabled());
        botao(&d, QStringLiteral("&Cancelar"))->click();
        QVERIFY(!d.isVisible());
        conf.setLoginEmail(false);
    }

    // Only the service's acceptance of this dialog's request changes the session's password;
    // neither password reaches the debug log.
    void senhaAceita()
    {
        conf.setSenha(QStringLiteral("velha1"));
        frmSenha d(nullptr, &conf);
        QObject outro;
        uint16_t ticket = 0;
        connect(&d, qOverload<QObject*, QString, QString>(&frmSenha::alterarSenha), &d,
                [&](QObject* s, const QString&, const QString&) { ticket = conf.novoComando(60, QVariant(), s); });
        QTemporaryDir pasta;
        const QString log = pasta.filePath(QStringLiteral("debug.log"));
        sdebug.iniciaDebug(0xFF & ~SDebug::Tela, log);
        d.show();
        edicao(&d, 0)->setText(QStringLiteral("velha1"));
        edicao(&d, 1)->setText(QStringLiteral("nova12"));
        edicao(&d, 2)->setText(QStringLiteral("nova12"));
        botao(&d, QStringLiteral("&Ok"))->click();
        d.comandoAceito(60, conf.novoComando(60, QVariant(), &outro));
        QCOMPARE(conf.getSenha(), QStringLiteral("velha1"));
        d.comandoAceito(59, ticket);
        QCOMPARE(conf.getSenha(), QStringLiteral("velha1"));
        d.comandoAceito(60, ticket);
        QCOMPARE(conf.getSenha(), QStringLiteral("nova12"));
        sdebug.iniciaDebug(0, QString());
        QFile arquivo(log);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        const QByteArray texto = arquivo.readAll();
        QVERIFY(texto.contains("alterarSenha"));
        QVERIFY(!texto.contains("velha1"));
        QVERIFY(!texto.contains("nova12"));
    }

    // Typing into the free-text editor: the text after the change and the cursor.
    void kx71Quebra_data()
    {
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<int>("cursor");
        QTest::newRow("41o caractere") << QString(40, 'a') << "b" << (QString(40, 'a') + "\nb") << 42;
        QTest::newRow("colado 100") << "" << QString(100, 'x')
                                    << (QString(40, 'x') + "\n" + QString(40, 'x') + "\n" + QString(20, 'x')) << 101;
        QTest::newRow("40 cabe") << QString(39, 'a') << "b" << (QString(39, 'a') + "b") << 40;
    }
    void kx71Quebra()
    {
        QFETCH(QString, inicial);
        QFETCH(QString, digitado);
        QFETCH(QString, esperado);
        QFETCH(int, cursor);
        frmTextoLivreKx71 d(nullptr, 900);
        auto* edit = d.findChild<QTextEdit*>(QStringLiteral("tedtTextoLivre"));
        edit->setPlainText(inicial);
        edit->moveCursor(QTextCursor::End);
        edit->insertPlainText(digitado);
        QCOMPARE(edit->toPlainText(), esperado);
        QCOMPARE(edit->textCursor().position(), cursor);
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lblContador"))->text(),
                 QStringLiteral("Caracteres: %1").arg(esperado.size()));
    }

    // A character outside the basic plane typed near the end of a line moves whole to the
    // next one: no line ends or starts with half of it, and none is longer than 40.
    void kx71QuebraSemPartir_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QString>("enviado");   // line breaks as U+0001
        QTest::addColumn<bool>("colado");       // inserted at once instead of typed
        const QString e1 = QString::fromUcs4(U"\U0001F69A");
        const QString e2 = QString::fromUcs4(U"\U0001F600");
        const QString a37(37, 'a'), a38(38, 'a'), a39(39, 'a'), a40(40, 'a');
        const QString x = QString(QChar(1));
        auto repetido = [](const QString& s, int n) {
            QString r;
            for (int i = 0; i < n; ++i)
                r += s;
            return r;
        };
        // A line of 40 ends without a break of its own: the terminal wraps it.
        QTest::newRow("coluna 39") << a38 << (e1 + "b") << QStringList{a38 + e1, "b"} << (a38 + e1 + "b") << false;
        QTest::newRow("coluna 40") << a39 << (e1 + "b") << QStringList{a39, e1 + "b"} << (a39 + x + e1 + "b") << false;
        QTest::newRow("coluna 41") << a40 << (e1 + "b") << QStringList{a40, e1 + "b"} << (a40 + e1 + "b") << false;
        QTest::newRow("dois seguidos") << a37 << (e1 + e2) << QStringList{a37 + e1, e2} << (a37 + e1 + x + e2) << false;
        QTest::newRow("so emojis") << "a" << repetido(e1, 30)
                                   << QStringList{"a" + repetido(e1, 19), repetido(e1, 11)}
                                   << ("a" + repetido(e1, 19) + x + repetido(e1, 11)) << false;
        QTest::newRow("so emojis colados") << "a" << repetido(e1, 30)
                                           << QStringList{"a" + repetido(e1, 19), repetido(e1, 11)}
                                           << ("a" + repetido(e1, 19) + x + repetido(e1, 11)) << true;
    }
    void kx71QuebraSemPartir()
    {
        QFETCH(QString, antes);
        QFETCH(QString, digitado);
        QFETCH(QStringList, esperado);
        QFETCH(QString, enviado);
        QFETCH(bool, colado);
        frmTextoLivreKx71 d(nullptr, 900);
        auto* edit = d.findChild<QTextEdit*>(QStringLiteral("tedtTextoLivre"));
        edit->setPlainText(antes);
        edit->moveCursor(QTextCursor::End);
        if (colado) {
            edit->insertPlainText(digitado);
        } else {
            // One character a key, as the keyboard sends them.
            for (uint ponto : digitado.toUcs4()) {
                QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&ponto, 1));
                QApplication::sendEvent(edit, &tecla);
            }
        }
        const QStringList linhasFeitas = edit->toPlainText().split(QLatin1Char('\n'));
        for (const QString& l : linhasFeitas) {
            QVERIFY2(l.isEmpty() || (!l.front().isLowSurrogate() && !l.back().isHighSurrogate()), qPrintable(l));
            QVERIFY2(l.size() <= frmTextoLivreKx71::MAX_COLUNAS, qPrintable(l));
        }
        QCOMPARE(linhasFeitas, esperado);
        QCOMPARE(edit->textCursor().position(), edit->toPlainText().size());
        d.accept();
        QCOMPARE(d.getTexto(), enviado);
    }

    void kx71Limites_data()
    {
        QTest::addColumn<int>("limite");
        QTest::addColumn<QString>("cheio");   // exactly the limit, lines of 40
        QTest::newRow("900") << 900 << (linhas(21, 40) + "\n" + QString(39, 'a'));
        QTest::newRow("230") << 230 << (linhas(5, 40) + "\n" + QString(25, 'a'));
    }
    void kx71Limites()
    {
        QFETCH(int, limite);
        QFETCH(QString, cheio);
        QCOMPARE(cheio.size(), limite);
        frmTextoLivreKx71 d(nullptr, limite);
        auto* edit = d.findChild<QTextEdit*>(QStringLiteral("tedtTextoLivre"));
        auto* contador = d.findChild<QLabel*>(QStringLiteral("lblContador"));
        QCOMPARE(contador->text(), QStringLiteral("Caracteres: 0"));
        edit->setPlainText(cheio);
        QCOMPARE(contador->text(), QStringLiteral("Caracteres: %1").arg(limite));
        ModalBoxes modais;
        edit->moveCursor(QTextCursor::End);
        edit->insertPlainText(QStringLiteral("z"));
        QCOMPARE(edit->toPlainText(), cheio);
        QCOMPARE(contador->text(), QStringLiteral("Caracteres: %1").arg(limite));
        QCOMPARE(modais.quantidade(), 1);
        QCOMPARE(modais.ultima().titulo, QStringLiteral("Texto Livre"));
        QCOMPARE(modais.ultima().texto, QStringLiteral("Limite de %1 caracteres excedido!").arg(limite));
    }

    void kx71Linhas()
    {
        frmTextoLivreKx71 d(nullptr, 900);
        auto* edit = d.findChild<QTextEdit*>(QStringLiteral("tedtTextoLivre"));
        ModalBoxes modais;
        edit->setPlainText(linhas(23, 2));
        QCOMPARE(modais.quantidade(), 0);
        edit->moveCursor(QTextCursor::End);
        edit->insertPlainText(QStringLiteral("\nb"));
        QCOMPARE(modais.quantidade(), 1);
        QCOMPARE(modais.ultima().titulo, QStringLiteral("Erro de preenchimento"));
        QCOMPARE(modais.ultima().texto,
                 QStringLiteral("A mensagem pode ter no máximo 23 linhas.\nAtualmente ela esta com 24.\nTente novamente!"));
        QCOMPARE(edit->toPlainText(), linhas(23, 2) + "\nb");   // left as typed
        // Ok refuses it too and keeps the dialog open.
        QSignalSpy aceito(&d, &QDialog::accepted);
        d.accept();
        QCOMPARE(aceito.size(), 0);
        QCOMPARE(modais.quantidade(), 2);
    }

    // Ok: the line feeds that end lines of 40 or more go, the others stay.
    void kx71Ok_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("guardado");
        const QString q40(40, 'a');
        const QString q39(39, 'b');
        QTest::newRow("curta fica") << "ab\ncd" << "ab\ncd";
        QTest::newRow("primeira de 40") << (q40 + "\ncd") << (q40 + "cd");
        QTest::newRow("segunda de 40") << ("x\n" + q40 + "\ncd") << ("x\n" + q40 + "cd");
        QTest::newRow("segunda de 39") << ("x\n" + q39 + "\ncd") << ("x\n" + q39 + "\ncd");
        QTest::newRow("linha vazia") << "a\n\nb" << "a\n\nb";
    }
    void kx71Ok()
    {
        QFETCH(QString, texto);
        QFETCH(QString, guardado);
        frmTextoLivreKx71 d(nullptr, 900);
        d.findChild<QTextEdit*>(QStringLiteral("tedtTextoLivre"))->setPlainText(texto);
        QSignalSpy aceito(&d, &QDialog::accepted);
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(aceito.size(), 1);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QString esperado = guardado;
        esperado.replace(QLatin1Char('\n'), QChar(1));
        QCOMPARE(d.getTexto(), esperado);
        QCOMPARE(d.getTexto(), esperado);
    }

    void kx71GetTexto()
    {
        frmTextoLivreKx71 d(nullptr, 900);
        d.findChild<QTextEdit*>(QStringLiteral("tedtTextoLivre"))->setPlainText(QStringLiteral("ab\ncd"));
        d.accept();
        QCOMPARE(d.getTexto(), QStringLiteral("ab\u0001cd"));
        QCOMPARE(d.getTexto().size(), 5);
        frmTextoLivreKx71 cancelado(nullptr, 900);
        cancelado.findChild<QTextEdit*>(QStringLiteral("tedtTextoLivre"))->setPlainText(QStringLiteral("x"));
        cancelado.reject();
        QVERIFY(cancelado.getTexto().isEmpty());
    }

    void selecaoLista_data()
    {
        QTest::addColumn<QList<int>>("cliques");
        QTest::addColumn<QStringList>("selecionados");
        QTest::addColumn<QList<uint>>("ids");
        QTest::newRow("nada") << QList<int>{} << QStringList{} << QList<uint>{};
        QTest::newRow("dois sem modificador") << QList<int>{0, 2} << QStringList{"P1", "P3"} << QList<uint>{10, 4000000000u};
        QTest::newRow("clique desfaz") << QList<int>{1, 1} << QStringList{} << QList<uint>{};
    }
    void selecaoLista()
    {
        QFETCH(QList<int>, cliques);
        QFETCH(QStringList, selecionados);
        QFETCH(QList<uint>, ids);
        frmSelecaoListWidget d(nullptr);
        QCOMPARE(d.windowTitle(), QStringLiteral("Dialog"));
        d.setDados({"velho"}, {1}, QStringLiteral("x"));
        d.setDados({"P1", "P2", "P3"}, {10, 20, 4000000000u}, QStringLiteral("Lista de pontos"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Lista de pontos"));
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lblNome"))->text(), QStringLiteral("Lista de pontos:"));
        auto* lista = d.findChild<QListWidget*>(QStringLiteral("lstwLista"));
        QCOMPARE(lista->count(), 3);
        d.show();
        for (int i : cliques)
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier,
                              lista->visualItemRect(lista->item(i)).center());
        d.findChild<QPushButton*>(QStringLiteral("btnSelecionar"))->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QStringList nomes;
        QList<uint> vistos;
        for (QListWidgetItem* item : d.getItensSelecionados()) {
            nomes << item->text();
            vistos << item->data(Qt::UserRole).toUInt();
        }
        std::sort(nomes.begin(), nomes.end());
        std::sort(vistos.begin(), vistos.end());
        QCOMPARE(nomes, selecionados);
        QCOMPARE(vistos, ids);
    }

    void selecaoSemEdicao()
    {
        frmSelecaoListWidget d(nullptr);
        d.setDados({"A"}, {1}, QStringLiteral("Lista de áreas Ymr"));
        d.show();
        auto* lista = d.findChild<QListWidget*>(QStringLiteral("lstwLista"));
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier,
                           lista->visualItemRect(lista->item(0)).center());
        QVERIFY(!lista->findChild<QLineEdit*>());
        QCOMPARE(lista->selectionMode(), QAbstractItemView::MultiSelection);
        d.findChild<QPushButton*>(QStringLiteral("btnCancelar"))->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    void progresso()
    {
        QMainWindow principal;
        principal.show();
        auto* p = new frmProgresso(&principal, Qt::WindowFlags(), &conf);
        QCOMPARE(p->windowTitle(), QStringLiteral("Processo de login"));
        QCOMPARE(p->windowModality(), Qt::WindowModal);
        QCOMPARE(p->parentWidget(), &principal);
        QCOMPARE(p->minimumDuration(), QProgressDialog().minimumDuration());
        QVERIFY(p->autoReset());
        p->show();
        p->setMaximum(7);
        p->setValue(2);
        p->setLabelText(QStringLiteral("Obtendo dados: Clientes"));
        QSignalSpy cancelado(p, &QProgressDialog::canceled);
        p->findChild<QPushButton*>()->click();
        QCOMPARE(cancelado.size(), 1);
    }
};

QTEST_MAIN(tst_dialogospequenos)
#include "tst_dialogospequenos.moc"
