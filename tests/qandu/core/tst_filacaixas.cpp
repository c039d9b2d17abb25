// The queue of boxes raised while a connection decodes: nothing runs before the event
// loop does, boxes run one at a time in order, a window lets what is queued while it is
// open run over it, and an entry whose context is gone is dropped. A box's or a window's
// own loop is played by an event loop that the entry runs.
#include <QtTest>
#include <QEventLoop>
#include <QTimer>

#include <memory>

#include "core/filacaixas.h"

namespace {

// An event loop run for the entry, left after a few turns of its own.
void rodarLaco(QEventLoop& laco)
{
    QTimer volta;
    int voltas = 0;
    QObject::connect(&volta, &QTimer::timeout, &laco, [&laco, &voltas] {
        if (++voltas >= 5)
            laco.quit();
    });
    volta.start(0);
    laco.exec();
}

} // namespace

class tst_filacaixas : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QTRY_COMPARE(filaCaixas::pendentes(), 0); }

    void emOrdemUmaDeCadaVez()
    {
        QObject contexto;
        QStringList ordem;
        filaCaixas::depois(&contexto, [&] {
            ordem << QStringLiteral("A abre");
            QEventLoop laco;
            rodarLaco(laco);
            ordem << QStringLiteral("A fecha");
        });
        filaCaixas::depois(&contexto, [&] { ordem << QStringLiteral("B"); });
        // Nothing runs inside the pass that queued them.
        QVERIFY(ordem.isEmpty());
        QCOMPARE(filaCaixas::pendentes(), 2);
        QTRY_COMPARE(ordem.size(), 3);
        QCOMPARE(ordem, (QStringList{"A abre", "A fecha", "B"}));
    }

    void caixaSobreAJanela()
    {
        QObject contexto;
        QStringList ordem;
        QEventLoop* janela = nullptr;
        int pendentesNaJanela = -1;
        filaCaixas::janelaDepois(&contexto, [&] {
            ordem << QStringLiteral("janela abre");
            QEventLoop laco;
            janela = &laco;
            filaCaixas::depois(&contexto, [&] {
                pendentesNaJanela = filaCaixas::pendentes();
                ordem << QStringLiteral("caixa");
                janela->quit();
            });
            laco.exec();
            janela = nullptr;
            ordem << QStringLiteral("janela fecha");
        });
        QTRY_COMPARE(ordem.size(), 3);
        QCOMPARE(ordem, (QStringList{"janela abre", "caixa", "janela fecha"}));
        // The window and the box, both open.
        QCOMPARE(pendentesNaJanela, 2);
    }

    void janelaEsperaACaixaDeAntes()
    {
        QObject contexto;
        QStringList ordem;
        filaCaixas::depois(&contexto, [&] {
            ordem << QStringLiteral("caixa abre");
            QEventLoop laco;
            rodarLaco(laco);
            ordem << QStringLiteral("caixa fecha");
        });
        filaCaixas::janelaDepois(&contexto, [&] { ordem << QStringLiteral("janela"); });
        QTRY_COMPARE(ordem.size(), 3);
        QCOMPARE(ordem, (QStringList{"caixa abre", "caixa fecha", "janela"}));
    }

    void contextoDesfeito()
    {
        auto contexto = std::make_unique<QObject>();
        QObject outro;
        QStringList ordem;
        filaCaixas::depois(contexto.get(), [&] { ordem << QStringLiteral("caixa"); });
        filaCaixas::janelaDepois(contexto.get(), [&] { ordem << QStringLiteral("janela"); });
        filaCaixas::depois(&outro, [&] { ordem << QStringLiteral("outra"); });
        contexto.reset();
        QTRY_COMPARE(filaCaixas::pendentes(), 0);
        QCOMPARE(ordem, QStringList{QStringLiteral("outra")});
    }
};

QTEST_GUILESS_MAIN(tst_filacaixas)
#include "tst_filacaixas.moc"
