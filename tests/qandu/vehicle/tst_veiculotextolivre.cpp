// Free text to a vehicle's keypad terminal (limits, wrapping of the 224 terminal, what is
// sent) and the panic-test lamp, over a seeded cache.
#include <QtTest>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QPushButton>
#include <QTextEdit>

#include <memory>

#include "state/cliconf.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "vehicle/frmveiculo.h"

static TempSettings tempSettings;

namespace {

const uint32_t COMUM = 6001;
const uint32_t KX61 = 6002;     // serial 235
const uint32_t T224 = 6003;     // serial 224
const uint32_t T202 = 6004;     // serial 202 on port 1

// Lines of 40 characters joined by line feeds, n characters in all.
QString texto224(int n)
{
    QString t;
    while (t.size() < n)
        t += (t.size() % 41 == 40) ? QLatin1Char('\n') : QLatin1Char('x');
    return t;
}

} // namespace

class tst_veiculotextolivre : public QObject
{
    Q_OBJECT

    std::unique_ptr<cliConf> conf;
    std::unique_ptr<frmVeiculo> janela;
    ModalBoxes caixas;
    QStringList enviados;

    QTextEdit* editor() const { return janela->findChild<QTextEdit*>(); }
    QString contagem() const
    {
        for (QLabel* l : janela->findChildren<QLabel*>())
            if (l->text().startsWith(QLatin1String("Caracteres")))
                return l->text();
        return QString();
    }
    QPushButton* enviar() const
    {
        for (QPushButton* b : janela->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("&Enviar"))
                return b;
        return nullptr;
    }

    void guardar(uint32_t id, uint8_t serial0, uint8_t serial1 = 0)
    {
        dadosVeiculo v;
        v.veioid = id;
        v.veiclioid = 1;
        v.veiplaca = QStringLiteral("TXT-%1").arg(id);
        v.veiserial0 = serial0;
        v.veiserial1 = serial1;
        conf->insVeiculo(v);
    }

    void mostrar(uint32_t id) { janela->mostrarVeiculo(id, {}, true); }

private slots:
    void init()
    {
        conf.reset(new cliConf);
        QCOMPARE(conf->iniciarBd(), QString());
        conf->insCliente(1, QStringLiteral("Cliente"), QString(), QString());
        guardar(COMUM, 0);
        guardar(KX61, 235);
        guardar(T224, 224);
        guardar(T202, 0, 202);
        janela.reset(new frmVeiculo(nullptr, conf.get()));
        enviados.clear();
        connect(janela.get(), &frmVeiculo::textoLivreTeclado, this,
                [this](QObject* s, uint32_t v, QString t) {
                    if (s == janela.get() && v == janela->getVeioid())
                        enviados << t;
                });
        caixas.limpar();
    }

    void cleanup()
    {
        janela.reset();
        conf.reset();
    }

    // At the limit the text stays; one character more brings the last accepted text back.
    void limite_data()
    {
        QTest::addColumn<uint32_t>("veiculo");
        QTest::addColumn<int>("maximo");
        QTest::newRow("sem terminal") << COMUM << 125;
        QTest::newRow("235") << KX61 << 160;
        QTest::newRow("224") << T224 << 900;
        QTest::newRow("202 na porta 1") << T202 << 230;
    }

    void limite()
    {
        QFETCH(uint32_t, veiculo);
        QFETCH(int, maximo);
        mostrar(veiculo);
        const QString cheio = veiculo == T224 ? texto224(maximo) : QString(maximo, QLatin1Char('y'));
        editor()->setPlainText(cheio);
        QCOMPARE(editor()->toPlainText(), cheio);
        QCOMPARE(contagem(), QStringLiteral("Caracteres: %1").arg(maximo));
        QVERIFY(caixas.quantidade() == 0);

        editor()->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor(), QStringLiteral("z"));
        QCOMPARE(editor()->toPlainText(), cheio);
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Limite de %1 caracteres excedido!").arg(maximo));
        QCOMPARE(caixas.ultima().titulo, janela->windowTitle());

        // A paste far beyond the limit leaves the previous text whole.
        editor()->setPlainText(QStringLiteral("curto"));
        editor()->moveCursor(QTextCursor::End);
        editor()->insertPlainText(QString(2000, QLatin1Char('p')));
        QCOMPARE(editor()->toPlainText(), QStringLiteral("curto"));
        QCOMPARE(contagem(), QStringLiteral("Caracteres: 5"));
    }

    // The 224 terminal: lines of at most 40 characters, the typed 41st moves down with the cursor.
    void quebra224()
    {
        mostrar(T224);
        editor()->insertPlainText(QString(100, QLatin1Char('a')));
        QStringList linhas = editor()->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(linhas.size(), 3);
        QCOMPARE(linhas.at(0).size(), 40);
        QCOMPARE(linhas.at(1).size(), 40);
        QCOMPARE(linhas.at(2).size(), 20);
        QCOMPARE(contagem(), QStringLiteral("Caracteres: 102"));

        editor()->clear();
        QTest::keyClicks(editor(), QString(40, QLatin1Char('b')) + QStringLiteral("c"));
        QCOMPARE(editor()->toPlainText(), QString(40, QLatin1Char('b')) + QStringLiteral("\nc"));
        QCOMPARE(editor()->textCursor().position(), 42);
        QTest::keyClicks(editor(), QStringLiteral("d"));
        QCOMPARE(editor()->toPlainText(), QString(40, QLatin1Char('b')) + QStringLiteral("\ncd"));

        // Rewrapping keeps markup as typed text.
        editor()->clear();
        editor()->insertPlainText(QStringLiteral("<b>negrito</b>") + QString(40, QLatin1Char('e')));
        QVERIFY(editor()->toPlainText().startsWith(QStringLiteral("<b>negrito</b>")));
        QCOMPARE(editor()->toPlainText().split(QLatin1Char('\n')).first().size(), 40);
    }

    // More than 23 lines: the box at each change, the text kept as it is.
    void linhas224()
    {
        mostrar(T224);
        editor()->setPlainText(QString(QStringLiteral("l\n")).repeated(24).chopped(1));
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Erro de preenchimento"));
        QCOMPARE(caixas.ultima().texto,
                 QString::fromUtf8("A mensagem pode ter no máximo 23 linhas.\nAtualmente ela esta com 24.\n"
                                   "Tente novamente!"));
        QCOMPARE(editor()->toPlainText().count(QLatin1Char('\n')), 23);

        // Other terminals have no line rule; the count includes line feeds.
        mostrar(COMUM);
        editor()->setPlainText(QString(10, QLatin1Char('a')) + QLatin1Char('\n') + QString(10, QLatin1Char('b')));
        QCOMPARE(contagem(), QStringLiteral("Caracteres: 21"));
    }

    // A new position of the vehicle shown redraws the window once the service answers the
    // inhibited devices: the typed text stays and so does its count.
    void contagemAposNovaPosicao_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("esperada");
        QTest::newRow("texto") << QStringLiteral("Chegando") << QStringLiteral("Caracteres: 8");
        QTest::newRow("com brancos") << QStringLiteral("ja vou, ok ") << QStringLiteral("Caracteres: 11");
        QTest::newRow("vazio") << QString() << QStringLiteral("Caracteres : 0");
    }

    void contagemAposNovaPosicao()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, esperada);
        qRegisterMetaType<uint32_t>("uint32_t");
        connect(janela.get(), &frmVeiculo::getDispositivosInibidos, this, [this](QObject* s, uint32_t v) {
            const uint16_t ticket = conf->novoComando(131, QVariant(v), s);
            QTimer::singleShot(0, janela.get(), [this, ticket] { janela->getDispositivosInibidosOk(ticket, {}); });
        });
        mostrar(COMUM);
        QTest::keyClicks(editor(), digitado);
        QCOMPARE(editor()->toPlainText(), digitado);
        dadosVeiculo_posicao p;
        p.veipveioid = COMUM;
        p.veiplatitude = -25.5;
        p.veiplongitude = -49.2;
        conf->insVeiculo_posicao(p);
        QSignalSpy redesenhos(janela.get(), &frmVeiculo::atuPanicoTeste);
        janela->insVeiculo_posicao(p);
        QTRY_COMPARE(redesenhos.count(), 1);
        QCOMPARE(editor()->toPlainText(), digitado);
        QCOMPARE(contagem(), esperada);
    }

    // What "&Enviar" sends, by terminal.
    void envio_data()
    {
        QTest::addColumn<uint32_t>("veiculo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("enviado");   // empty: refused with the box
        QTest::newRow("224: quebra vira 1") << T224 << "a\nb" << QStringLiteral("a\x01" "b");
        QTest::newRow("202: quebra vira 1") << T202 << "a\nb" << QStringLiteral("a\x01" "b");
        QTest::newRow("sem terminal: como digitado") << COMUM << "a\nb" << "a\nb";
        QTest::newRow("acentos") << COMUM << QString::fromUtf8("Olá") << QString::fromUtf8("Olá");
        QTest::newRow("brancos") << COMUM << "   " << "";
        QTest::newRow("quebras em 224") << T224 << "\n\n" << QStringLiteral("\x01\x01");
        QTest::newRow("quebras sem terminal") << COMUM << "\n\n" << "";
    }

    void envio()
    {
        QFETCH(uint32_t, veiculo);
        QFETCH(QString, digitado);
        QFETCH(QString, enviado);
        mostrar(veiculo);
        editor()->setPlainText(digitado);
        QVERIFY(enviar());
        enviar()->click();
        if (enviado.isEmpty()) {
            QVERIFY(enviados.isEmpty());
            QVERIFY(caixas.esperar(1));
            QCOMPARE(caixas.ultima().texto, QStringLiteral("Deve ser digitado um texto para envio!"));
        } else {
            QCOMPARE(enviados, QStringList{enviado});
            QCOMPARE(caixas.quantidade(), 0);
        }
        QVERIFY(editor()->toPlainText().isEmpty());
        QCOMPARE(contagem(), QStringLiteral("Caracteres: 0"));
    }

    // The lamp follows an answer for the vehicle shown only.
    void panicoTeste()
    {
        mostrar(KX61);
        QLabel* lampada = janela->findChild<QLabel*>(QStringLiteral("lblPixmapPanicoTeste"));
        QVERIFY(lampada);
        const QImage ativado(QStringLiteral(":/main/imagens/ativado.png"));
        const QImage desativado(QStringLiteral(":/main/imagens/desativado.png"));
        auto responder = [this](uint32_t v, uint8_t estado) {
            QVERIFY(QMetaObject::invokeMethod(janela.get(), "slot_estadoVeiculoPanicoTeste", Q_ARG(uint32_t, v),
                                              Q_ARG(uint8_t, estado)));
        };
        auto imagem = [lampada](const QImage& referencia) {
            return !lampada->pixmap(Qt::ReturnByValue).isNull() && lampada->pixmap(Qt::ReturnByValue).toImage().convertToFormat(referencia.format()) == referencia;
        };
        responder(KX61, 1);
        QVERIFY(imagem(ativado));
        responder(COMUM, 2);
        QVERIFY(imagem(ativado));
        responder(KX61, 2);
        QVERIFY(imagem(desativado));
    }
};

QTEST_MAIN(tst_veiculotextolivre)
#include "tst_veiculotextolivre.moc"
