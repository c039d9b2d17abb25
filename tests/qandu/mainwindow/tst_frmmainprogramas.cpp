// The main window's entries that hand a page or a file to another program (the globe
// viewer's link, the web chat) on a machine without that program: a box says what to install.
#include <QtTest>
#include <QAction>
#include <QFileInfo>

#include "caminhoprogramas.h"
#include "janela_apoio.h"
#include "map/miniservidor.h"
#include "mainwindow/frmchatlogin.h"
#include "tempsettings.h"

static TempSettings tempSettings;

class tst_frmmainprogramas : public QObject
{
    Q_OBJECT

private slots:
    void googleEarth_data()
    {
        QTest::addColumn<QByteArray>("xdgOpen");  // the stand-in's script; empty: none
        QTest::addColumn<bool>("aviso");
        QTest::newRow("sem xdg-open") << QByteArray() << true;
        QTest::newRow("xdg-open falha") << QByteArray("exit 3") << true;
        QTest::newRow("xdg-open abre") << QByteArray("printf %s \"$1\" > \"$0.arg\"") << false;
    }

    void googleEarth()
    {
        QFETCH(QByteArray, xdgOpen);
        QFETCH(bool, aviso);
        CaminhoProgramas caminho(xdgOpen.isEmpty() ? QMap<QString, QByteArray>()
                                                   : QMap<QString, QByteArray>{{"xdg-open", xdgOpen}});
        Janela j;
        j.w->loginAceito(1, QString());
        QVERIFY(j.w->getServidorKml() && j.w->getServidorKml()->isListening());
        j.w->chamarGoogleEarth();
        QVERIFY(QFileInfo::exists(frmMain::caminhoLinkKml()));
        if (aviso) {
            QVERIFY(j.caixas.esperar(1));
            QCOMPARE(j.caixas.quantidade(), 1);
            QCOMPARE(j.caixas.ultima().icone, QMessageBox::Warning);
            QCOMPARE(j.caixas.ultima().titulo, j.w->windowTitle());
            QCOMPARE(j.caixas.ultima().texto,
                     QStringLiteral("Não foi possível abrir as posições dos veículos no Google Earth.\n"
                                    "Instale um programa que abra arquivos .kml (como o Google Earth)."));
        } else {
            // The file itself, by its path.
            const auto argumento = [&caminho] {
                QFile arg(caminho.arquivo(QStringLiteral("xdg-open.arg")));
                return arg.open(QIODevice::ReadOnly) ? QString::fromUtf8(arg.readAll()) : QString();
            };
            QTRY_COMPARE(argumento(), QFileInfo(frmMain::caminhoLinkKml()).absoluteFilePath());
            QCOMPARE(j.caixas.quantidade(), 0);
        }
    }

    // From the menu and from a vehicle's chat command alike.
    void chatSemNavegador()
    {
        CaminhoProgramas caminho;
        Janela j;
        j.w->habilitaChat(true);
        j.w->getActionChat()->trigger();
        j.w->getChatLogin()->mostraTelaLogin(QStringLiteral("AAA1111"));
        QVERIFY(j.caixas.esperar(2));
        QCOMPARE(j.caixas.quantidade(), 2);
        for (const ModalBoxes::Caixa& c : j.caixas.caixas()) {
            QCOMPARE(c.icone, QMessageBox::Warning);
            QCOMPARE(c.titulo, j.w->windowTitle());
            QCOMPARE(c.texto, QStringLiteral("Não foi possível abrir o Chat-Online.\n"
                                             "Instale um navegador web (Chromium ou Firefox)."));
        }
        QVERIFY(!j.w->getChatLogin()->isVisible());
    }
};

QTEST_MAIN(tst_frmmainprogramas)
#include "tst_frmmainprogramas.moc"
