// The automatic correction of forbidden characters, once accepted, is a change of the group:
// "Salvar grupo" is available and writes the corrected texts, and closing asks about it.
#include "mainwindow/mainwindow.h"
#include "model/group.h"
#include "model/macro.h"
#include "modalboxes.h"
#include "startup/startupoptions.h"
#include "tempsettings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

static TempSettings tempSettings;

namespace {

QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QJsonObject primeiraMacro(const QString& caminho)
{
    return QJsonDocument::fromJson(lerArquivo(caminho)).object().value(QStringLiteral("macros")).toArray().at(0).toObject();
}

} // namespace

class tst_correcaoautomatica : public QObject
{
    Q_OBJECT

    QTemporaryDir pasta;

    QString copiar()
    {
        const QString destino = pasta.filePath(QStringLiteral("forbidden.mcx"));
        QFile::remove(destino);
        QFile::copy(QStringLiteral(TEST_DATA_DIR "/fixtures/window/forbidden.mcx"), destino);
        QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
        return destino;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(pasta.isValid());
        QVERIFY(QDir::setCurrent(pasta.path()));
        QFile ini(pasta.filePath(QStringLiteral("zqt.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[violacao]\n1=v\n[timers]\n1=1\n[ancora]\n1=12\npadrao=70\n");
        ini.close();
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("Zqt"));
        s.setValue(QStringLiteral("MainWindow/locale"), QStringLiteral("pt"));
        s.sync();
        setStartupLanguage(QString());
    }

    // "Sim" on opening: the group counts as changed; saving writes the corrected texts.
    void corrigidoNaAberturaESalvo()
    {
        const QString arquivo = copiar();
        ModalBoxes caixas;
        caixas.responder(QMessageBox::Yes);
        MainWindow w;
        QVERIFY(w.openGroupFile(arquivo));
        QCOMPARE(caixas.quantidade(), 2);
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Ajustes concluídos com sucesso"));
        QVERIFY(w.openGroup()->isModified());
        QAction* salvar = w.findChild<QAction*>(QStringLiteral("actionSaveGroup"));
        QVERIFY(salvar->isEnabled());

        salvar->trigger();
        QCOMPARE(caixas.quantidade(), 2);
        const QJsonObject macro = primeiraMacro(arquivo);
        QVERIFY2(macro.value(QStringLiteral("form")).toString().startsWith(QStringLiteral("aEb c")),
                 lerArquivo(arquivo).constData());
        QVERIFY(macro.value(QStringLiteral("confirmationText")).toString().startsWith(QStringLiteral("ok$")));
        QVERIFY(!lerArquivo(arquivo).contains("a&b+c"));
        QVERIFY(!w.openGroup()->isModified());
        QVERIFY(!salvar->isEnabled());
    }

    // "Sim", then closing: the question about the changes; "Não" on opening changes nothing.
    void fecharPergunta_data()
    {
        QTest::addColumn<bool>("corrigir");
        QTest::newRow("corrigido") << true;
        QTest::newRow("mantido") << false;
    }
    void fecharPergunta()
    {
        QFETCH(bool, corrigir);
        const QString arquivo = copiar();
        ModalBoxes caixas;
        caixas.responder(corrigir ? QMessageBox::Yes : QMessageBox::No);
        MainWindow w;
        w.show();
        QVERIFY(w.openGroupFile(arquivo));
        const QByteArray aberto = lerArquivo(arquivo);
        QCOMPARE(w.openGroup()->isModified(), corrigir);
        caixas.limpar();
        caixas.responder(QMessageBox::Discard);
        QVERIFY(w.close());
        QCOMPARE(caixas.quantidade(), corrigir ? 1 : 0);
        if (corrigir)
            QCOMPARE(caixas.ultima().texto,
                     QString::fromUtf8("Ocorreram mudanças nas macros, deseja salvar\nestas alterações?"));
        QCOMPARE(lerArquivo(arquivo), aberto);
    }
};

QTEST_MAIN(tst_correcaoautomatica)
#include "tst_correcaoautomatica.moc"
