// The login dialog built in code: fields straight into the client state, Enter accepts,
// each showing starts clean, configuration mode couples the two boxes, placement.
#include <QtTest>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

#include "state/cliconf.h"
#include "mainwindow/frmlogin.h"
#include "larguracampo.h"
#include "modalboxes.h"

class tst_frmlogin : public QObject
{
    Q_OBJECT

private slots:
    void construcao()
    {
        cliConf conf;
        QWidget principal;
        frmLogin dlg(&principal, &conf);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Login"));
        QCOMPARE(dlg.getCampoSenha()->echoMode(), QLineEdit::Password);
        QCOMPARE(dlg.getBotaoConfigurar()->text(), QStringLiteral("Co&nfigurar"));
        QVERIFY(dlg.getBotaoOk()->isDefault());
        QVERIFY(!dlg.getCaixaOcorrencias()->isChecked());
        QVERIFY(!dlg.getCaixaModoConfiguracao()->isChecked());
        // Placed from the initial 100 by 30 pixels.
        const QRect tela = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(dlg.pos(), QPoint(tela.width() / 2 - 150, tela.height() / 2 - 120));
        dlg.show();
        QCOMPARE(dlg.pos(), QPoint(tela.width() / 2 - 150, tela.height() / 2 - 120));
    }

    void camposNoEstado()
    {
        cliConf conf;
        frmLogin dlg(nullptr, &conf);
        QTest::keyClicks(dlg.getCampoUsuario(), QStringLiteral("Cliente"));
        QTest::keyClicks(dlg.getCampoLogin(), QStringLiteral("joana"));
        QTest::keyClicks(dlg.getCampoSenha(), QStringLiteral("pw"));
        QCOMPARE(conf.getUsuario(), QStringLiteral("Cliente"));
        QCOMPARE(conf.getLogin(), QStringLiteral("joana"));
        QCOMPARE(conf.getSenha(), QStringLiteral("pw"));
        QVERIFY(conf.getCarregarOcorrencias());
        dlg.getCaixaOcorrencias()->setChecked(true);
        QVERIFY(!conf.getCarregarOcorrencias());
    }

    void enterAceita_data()
    {
        QTest::addColumn<int>("campo");
        QTest::newRow("usuario") << 0;
        QTest::newRow("login") << 1;
        QTest::newRow("senha") << 2;
    }

    void enterAceita()
    {
        QFETCH(int, campo);
        cliConf conf;
        frmLogin dlg(nullptr, &conf);
        QSignalSpy fim(&dlg, &QDialog::finished);
        dlg.show();
        QLineEdit* campos[] = {dlg.getCampoUsuario(), dlg.getCampoLogin(), dlg.getCampoSenha()};
        QTest::keyClick(campos[campo], Qt::Key_Return);
        QCOMPARE(fim.count(), 1);
        QCOMPARE(fim.at(0).at(0).toInt(), int(QDialog::Accepted));
        QVERIFY(!dlg.isVisible());
    }

    void modoConfiguracao()
    {
        cliConf conf;
        frmLogin dlg(nullptr, &conf);
        dlg.getCaixaModoConfiguracao()->setChecked(true);
        QVERIFY(conf.isLoginAdministrador());
        QVERIFY(dlg.getCaixaOcorrencias()->isChecked());
        QVERIFY(!dlg.getCaixaOcorrencias()->isEnabled());
        QVERIFY(!conf.getCarregarOcorrencias());
        QVERIFY(dlg.getCampoSenha()->isEnabled());
        dlg.getCaixaModoConfiguracao()->setChecked(false);
        QVERIFY(!conf.isLoginAdministrador());
        QVERIFY(!dlg.getCaixaOcorrencias()->isChecked());
        QVERIFY(dlg.getCaixaOcorrencias()->isEnabled());
        QVERIFY(conf.getCarregarOcorrencias());
        QVERIFY(dlg.getCampoSenha()->isEnabled());
    }

    // A second showing keeps user and login, empties the password and unchecks the boxes.
    void segundaExibicao()
    {
        cliConf conf;
        frmLogin dlg(nullptr, &conf);
        ModalBoxes caixas;
        caixas.aoAbrir([](QDialog* d) {
            auto* l = static_cast<frmLogin*>(d);
            QTest::keyClicks(l->getCampoUsuario(), QStringLiteral("Cliente"));
            QTest::keyClicks(l->getCampoLogin(), QStringLiteral("joana"));
            QTest::keyClicks(l->getCampoSenha(), QStringLiteral("pw"));
            l->getCaixaModoConfiguracao()->setChecked(true);
            l->reject();
        });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QVERIFY(conf.isLoginAdministrador());
        QTest::qWait(50);   // the box watcher sees the dialog closed

        bool visto = false;
        caixas.aoAbrir([&](QDialog* d) {
            auto* l = static_cast<frmLogin*>(d);
            visto = true;
            QCOMPARE(l->getCampoUsuario()->text(), QStringLiteral("Cliente"));
            QCOMPARE(l->getCampoLogin()->text(), QStringLiteral("joana"));
            QVERIFY(l->getCampoSenha()->text().isEmpty());
            QCOMPARE(l->focusWidget(), static_cast<QWidget*>(l->getCampoSenha()));
            QVERIFY(!l->getCaixaOcorrencias()->isChecked());
            QVERIFY(l->getCaixaOcorrencias()->isEnabled());
            QVERIFY(!l->getCaixaModoConfiguracao()->isChecked());
            l->accept();
        });
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
        QVERIFY(visto);
        QVERIFY(conf.getSenha().isEmpty());
        QVERIFY(!conf.isLoginAdministrador());
        QVERIFY(conf.getCarregarOcorrencias());
    }

    // At the stored default size, or a smaller one, each field shows 20 characters: 20 'x'
    // (the character the line edit sizes itself by) and a 20-letter name.
    void camposLegiveis_data()
    {
        QTest::addColumn<QSize>("guardado");
        QTest::newRow("padrao") << QSize(300, 200);
        QTest::newRow("minimo") << QSize(1, 1);
    }
    void camposLegiveis()
    {
        QFETCH(QSize, guardado);
        cliConf conf;
        QWidget principal;
        frmLogin dlg(&principal, &conf);
        dlg.resize(guardado);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        for (QLineEdit* campo : {dlg.getCampoUsuario(), dlg.getCampoLogin(), dlg.getCampoSenha()}) {
            const QFontMetrics fm = campo->fontMetrics();
            const int vinte = qMax(fm.horizontalAdvance(QString(20, QLatin1Char('x'))),
                                   fm.horizontalAdvance(QStringLiteral("Operador de Monitora")));
            QVERIFY2(larguraDoTexto(campo) >= vinte, qPrintable(QStringLiteral("%1: %2 < %3")
                                                                    .arg(campo->objectName())
                                                                    .arg(larguraDoTexto(campo))
                                                                    .arg(vinte)));
        }
    }
};

QTEST_MAIN(tst_frmlogin)
#include "tst_frmlogin.moc"
