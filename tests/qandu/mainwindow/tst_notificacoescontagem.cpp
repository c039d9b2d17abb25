// The pending-notices count on the main window's "&Notificações Vorlak" action, fed by the
// decoder's answers through the notices window, and the window that the action opens.
#include <QtTest>
#include <QAction>
#include <QSettings>
#include <QTreeWidget>

#include "admin/frmnotificacaovorlak.h"
#include "janela_apoio.h"
#include "link/comandos.h"
#include "tempsettings.h"

static TempSettings tempSettings;

namespace {

notificacaoVorlak nota(int32_t id, uint32_t tipo)
{
    return notificacaoVorlak(static_cast<uint32_t>(id), tipo, QStringLiteral("DIRECIONADO"), QStringLiteral("desc"),
                             QStringLiteral("ABC1234"), QStringLiteral("10-03-2024 14:37:52"), QString(), QString());
}

} // namespace

class tst_notificacoescontagem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QSettings(QStringLiteral("Vorlak"), QStringLiteral("qandu")).clear();
    }

    void contagem()
    {
        Janela j;
        comandos* cmd = j.w->getComandos();
        QAction* acao = j.w->getAcaoNotificacoes();
        auto* janela = j.w->findChild<frmNotificacaoVorlak*>();
        QVERIFY(janela);
        QCOMPARE(acao->iconText(), QString("0"));

        emit cmd->insereNotificacoesVorlak({nota(1, 3), nota(2, 3), nota(3, 4)});
        QCOMPARE(acao->iconText(), QString("3"));
        emit cmd->insereNotificacaoVorlak(nota(12, 3));
        QCOMPARE(acao->iconText(), QString("4"));
        // A removal that matches no row leaves the count.
        emit cmd->removeNotificacaoVorlak(nota(-99, 0));
        QCOMPARE(acao->iconText(), QString("4"));
        emit cmd->removeNotificacaoVorlak(nota(-12, 0));
        QCOMPARE(acao->iconText(), QString("3"));
        QCOMPARE(janela->getFrameNotificacoes()->getTree()->topLevelItemCount(), 2);

        acao->trigger();
        QVERIFY(janela->isVisible());
        janela->hide();
    }
};

QTEST_MAIN(tst_notificacoescontagem)
#include "tst_notificacoescontagem.moc"
