// Small shared widgets and the embark wait window, offscreen.

#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>
#include <climits>

#include "widgets/embarqueaguarde.h"
#include "widgets/scheckbox.h"
#include "widgets/scheckcoluna.h"
#include "widgets/scomboevento.h"
#include "widgets/sdockwidget.h"
#include "widgets/sframeicones.h"
#include "widgets/sinformacoesimagens.h"
#include "widgets/stoolbar.h"
#include "widgets/valorguardado.h"

class tst_widgetscompartilhados : public QObject
{
    Q_OBJECT

private slots:
    // A stored value outside the typed range 100..10000: shown, and given back as stored
    // while untouched (beyond what the box can hold too); a step or a typed value is held
    // to the range.
    void valorGuardadoNaCaixa_data()
    {
        QTest::addColumn<qint64>("guardado");
        QTest::addColumn<int>("passos");      // arrow steps; 0: none
        QTest::addColumn<QString>("digitado"); // null: nothing typed
        QTest::addColumn<int>("mostrado");
        QTest::addColumn<qint64>("valor");
        QTest::newRow("abaixo, intocado") << qint64(50) << 0 << QString() << 50 << qint64(50);
        QTest::newRow("acima, intocado") << qint64(20000) << 0 << QString() << 20000 << qint64(20000);
        QTest::newRow("acima do int, intocado") << qint64(4000000000) << 0 << QString() << INT_MAX
                                                << qint64(4000000000);
        QTest::newRow("abaixo, um passo acima") << qint64(50) << 1 << QString() << 50 << qint64(100);
        QTest::newRow("acima, um passo abaixo") << qint64(20000) << -1 << QString() << 20000 << qint64(10000);
        QTest::newRow("dentro, um passo") << qint64(300) << 1 << QString() << 300 << qint64(301);
        QTest::newRow("acima, 20 digitado") << qint64(20000) << 0 << QStringLiteral("20") << 20000 << qint64(100);
        QTest::newRow("dentro, 700 digitado") << qint64(300) << 0 << QStringLiteral("700") << 300 << qint64(700);
    }

    void valorGuardadoNaCaixa()
    {
        QFETCH(qint64, guardado);
        QFETCH(int, passos);
        QFETCH(QString, digitado);
        QFETCH(int, mostrado);
        QFETCH(qint64, valor);
        QSpinBox caixa;
        valorGuardado::mostrar(&caixa, 100, 10000, guardado);
        QCOMPARE(caixa.value(), mostrado);
        if (passos)
            caixa.stepBy(passos);
        if (!digitado.isNull()) {
            QTest::keyClick(&caixa, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(&caixa, digitado);
        }
        QCOMPARE(valorGuardado::valor(&caixa), valor);
        QCOMPARE(valorGuardado::tocado(&caixa), passos != 0 || !digitado.isNull());
    }

    void toolBarSempreVisivel_data()
    {
        QTest::addColumn<bool>("sempreVisivel");
        QTest::addColumn<bool>("visivelAposEsconder");
        QTest::newRow("sempre visível") << true << true;
        QTest::newRow("comum") << false << false;
    }

    void toolBarSempreVisivel()
    {
        QFETCH(bool, sempreVisivel);
        QFETCH(bool, visivelAposEsconder);
        QMainWindow janela;
        auto* barra = new sToolBar(QStringLiteral("Ferramentas de mapa"), &janela, sempreVisivel);
        janela.addToolBar(barra);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QSignalSpy spy(barra, &sToolBar::visible);
        barra->hide();
        QCOMPARE(barra->isVisible(), visivelAposEsconder);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toBool(), visivelAposEsconder);
        // The toolbar's own toggle action takes the same path.
        barra->toggleViewAction()->trigger();
        QCOMPARE(barra->isVisible(), true);
        QCOMPARE(spy.last().first().toBool(), true);
    }

    void dockAvisaCadaEsconder()
    {
        QMainWindow janela;
        auto* dock = new sDockWidget(QStringLiteral("Mensagens do sistema"), &janela);
        janela.addDockWidget(Qt::BottomDockWidgetArea, dock);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QSignalSpy spy(dock, &sDockWidget::visible);
        dock->close();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last().first().toBool(), false);
        dock->toggleViewAction()->trigger();
        QCOMPARE(spy.last().first().toBool(), true);
        dock->toggleViewAction()->trigger();
        QCOMPARE(spy.last().first().toBool(), false);
        dock->show();
        dock->setVisible(false);
        QCOMPARE(spy.last().first().toBool(), false);
        QCOMPARE(spy.count(), 5);
    }

    void checkColuna()
    {
        sCheckColuna c(QStringLiteral("Placa"));
        QSignalSpy spy(&c, &sCheckColuna::statusAlterado);
        QVERIFY(c.isChecked());
        QCOMPARE(spy.count(), 0);
        c.setChecked(false);
        c.setChecked(true);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).value<sCheckColuna*>(), &c);
        QCOMPARE(spy.at(0).at(1).toInt(), 0);
        QCOMPARE(spy.at(1).at(0).value<sCheckColuna*>(), &c);
        QCOMPARE(spy.at(1).at(1).toInt(), int(Qt::Checked));
    }

    void checkBoxSomenteLeitura()
    {
        SCheckBox c(QStringLiteral("Opção"));
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        QSignalSpy spy(&c, &SCheckBox::statusAlterado);
        c.setSomenteLeitura(1);
        QTest::mouseClick(&c, Qt::LeftButton);
        QVERIFY(!c.isChecked());
        c.setFocus();
        QTest::keyClick(&c, Qt::Key_Space);
        QVERIFY(!c.isChecked());
        QCOMPARE(spy.count(), 0);
        // Only bit 0 counts.
        c.setSomenteLeitura(2);
        QTest::mouseClick(&c, Qt::LeftButton);
        QVERIFY(c.isChecked());
        c.setSomenteLeitura(0);
        QTest::keyClick(&c, Qt::Key_Space);
        QVERIFY(!c.isChecked());
        QCOMPARE(spy.count(), 2);
    }

    void comboEventoDicaSegueEscolha()
    {
        sComboEvento c;
        c.addItems({QStringLiteral("Primeiro"), QStringLiteral("Segundo")});
        connect(&c, &QComboBox::textActivated, &c, &sComboEvento::setToolTip);
        emit c.textActivated(QStringLiteral("Segundo"));
        QCOMPARE(c.toolTip(), QStringLiteral("Segundo"));
    }

    void frameIcones_data()
    {
        QTest::addColumn<int>("tipoLayout");
        QTest::addColumn<int>("tipoExibicao");
        QTest::addColumn<bool>("icone");
        QTest::addColumn<bool>("texto");
        QTest::newRow("colunas, só ícones") << 0 << 0 << true << false;
        QTest::newRow("linhas, só textos") << 1 << 1 << false << true;
        QTest::newRow("ambos") << 1 << 2 << true << true;
    }

    void frameIcones()
    {
        QFETCH(int, tipoLayout);
        QFETCH(int, tipoExibicao);
        QFETCH(bool, icone);
        QFETCH(bool, texto);
        SFrameIcones f(nullptr, tipoLayout, tipoExibicao);
        f.addItem(QString(), QPixmap());
        QCOMPARE(f.rotulos().size(), 0);
        QCOMPARE(f.findChildren<QLabel*>().size(), 0);

        f.addItem(QStringLiteral("Ignição ligada"), QPixmap());
        QCOMPARE(f.rotulos().size(), 2);
        const QPixmap padrao(QStringLiteral(":/main/imagens/0.png"));
        QVERIFY(!padrao.isNull());
        QCOMPARE(f.rotulos().at(0)->pixmap(Qt::ReturnByValue).toImage(), padrao.toImage());
        QCOMPARE(f.rotulos().at(0)->toolTip(), QStringLiteral("Ignição ligada"));
        QCOMPARE(f.rotulos().at(1)->text(), QStringLiteral("Ignição ligada"));
        QCOMPARE(!f.rotulos().at(0)->isHidden(), icone);
        QCOMPARE(!f.rotulos().at(1)->isHidden(), texto);

        QPixmap vermelho(8, 8);
        vermelho.fill(Qt::red);
        f.addItem(QStringLiteral("Porta"), vermelho);
        QCOMPARE(f.rotulos().at(2)->pixmap(Qt::ReturnByValue).toImage(), vermelho.toImage());
        f.limpar();
        QCOMPARE(f.rotulos().size(), 0);
        QCOMPARE(f.findChildren<QLabel*>().size(), 0);
    }

    void informacoesImagens()
    {
        SInformacoesImagens i(nullptr, QStringLiteral("01/02/2026 10:00"), 42, 1, 2, 3, {QStringLiteral("1")},
                              {QStringLiteral("0")}, {QStringLiteral("a"), QStringLiteral("b")});
        QCOMPARE(i.getIdImagem(), 42u);
        QCOMPARE(i.getCarregada(), uint8_t(0));
        QVERIFY(i.getImagem().isNull());
        QCOMPARE(i.getDados(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        i.setCarregada(1);
        QCOMPARE(i.getCarregada(), uint8_t(1));
    }

    void aguardeRecusaFechar()
    {
        EmbarqueAguarde d;
        auto* barra = d.findChild<QProgressBar*>(QStringLiteral("pBProgresso"));
        QVERIFY(barra);
        d.setProgresso(3);
        d.setProgressoMaximo(10);
        d.setWindowFlags(Qt::SplashScreen);
        for (int espera = 0; espera < 2; ++espera) {
            d.open();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QVERIFY(barra->isHidden());
            // Alt+F4 and the window manager's close ask through closeEvent.
            QVERIFY(!d.close());
            QTest::keyClick(&d, Qt::Key_F4, Qt::AltModifier);
            QVERIFY(d.isVisible());
            d.setPermiteFechar(true);
            QVERIFY(d.close());
            QVERIFY(!d.isVisible());
        }
        QVERIFY(d.isPermiteFechar());
        d.setProgressoVisivel(true);
        QVERIFY(!barra->isHidden());
        QCOMPARE(barra->value(), 3);
        QCOMPARE(barra->maximum(), 10);
    }

    void aguardeFormulario()
    {
        EmbarqueAguarde d;
        QCOMPARE(d.objectName(), QStringLiteral("EmbarqueAguarde"));
        QCOMPARE(d.size(), QSize(450, 145));
        auto* figura = d.findChild<QLabel*>(QStringLiteral("label_2"));
        QVERIFY(figura && !figura->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("label"))->text(),
                 QStringLiteral("Aguarde, processando informações..."));
        QVERIFY(!d.isPermiteFechar());
        QVERIFY(!d.isAguardando());
    }
};

QTEST_MAIN(tst_widgetscompartilhados)
#include "tst_widgetscompartilhados.moc"
