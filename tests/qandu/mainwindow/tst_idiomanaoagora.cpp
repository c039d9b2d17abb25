// "&Não" to the restart the login's language and zone need means "not now": nothing goes
// back to the service, which keeps them and has them offered again at the next login, and
// the client goes on with (and saves) the language and zone it runs with.
#include <QtTest>
#include <QSettings>
#include <QSignalSpy>
#include <QTimeZone>

#include "core/regiaoidioma.h"
#include "janela_apoio.h"
#include "tempsettings.h"

static TempSettings tempSettings;

class tst_idiomanaoagora : public QObject
{
    Q_OBJECT

private slots:
    void naoAgora_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("fuso");
        QTest::newRow("sistema e fuso padrao") << QString() << QString();
        QTest::newRow("espanhol e Lisboa") << QStringLiteral("es_AR") << QStringLiteral("Europe/Lisbon");
    }
    void naoAgora()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, fuso);
        Janela j;
        QSignalSpy enviar(j.w.get(), &frmMain::signalEnviarUserConfigs);
        QSignalSpy gravar(j.w.get(), &frmMain::signalWriteSettings);
        j.conf.setIdioma(idioma);
        j.conf.setTimeZone(fuso.isEmpty() ? j.conf.getTimeZonePadrao() : QTimeZone(fuso.toLatin1()));
        RegiaoIdioma* regiao = RegiaoIdioma::instance();
        for (int vez = 1; vez <= 2; ++vez) {
            // The login's configuration, as the service keeps it.
            regiao->setIdioma(Idioma(4, QStringLiteral("en_GB"), QStringLiteral("English")));
            regiao->setTimeZone(QStringLiteral("America/Recife"));
            j.caixas.responder(QStringLiteral("&Não"));
            j.w->slotExibirEscolhaReiniciarQanduIdioma('m');
            QCOMPARE(j.caixas.quantidade(), vez);
            QVERIFY(j.caixas.ultima().texto.startsWith(
                QStringLiteral("Identificamos que seu usuário já possui uma configuração de idioma e fuso horário,")));
            QCOMPARE(enviar.size(), 0);
            QCOMPARE(gravar.size(), 0);
            QCOMPARE(j.conf.getIdioma(), idioma);
            QCOMPARE(QString::fromLatin1(j.conf.getTimeZone().id()),
                     fuso.isEmpty() ? QString::fromLatin1(j.conf.getTimeZonePadrao().id()) : fuso);
        }
        // What the exit saves is what the client ran with.
        j.w->slotWriteSettings();
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        QCOMPARE(s.value(QStringLiteral("regiaoIdioma/idioma")).toString(), idioma);
        QCOMPARE(s.value(QStringLiteral("regiaoIdioma/timeZone")).toString(), fuso);
    }
};

QTEST_MAIN(tst_idiomanaoagora)
#include "tst_idiomanaoagora.moc"
