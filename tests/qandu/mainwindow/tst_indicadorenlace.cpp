// The link watch: the reading worked out from a connection's times, and the status-bar
// indicator that tells the operator once when a connection stops being live.
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "link/supervisaoenlace.h"
#include "mainwindow/indicadorenlace.h"

using S = supervisaoEnlace;

class tst_indicadorenlace : public QObject
{
    Q_OBJECT

private slots:
    void leitura_data()
    {
        QTest::addColumn<bool>("conectado");
        QTest::addColumn<qint64>("ultimoQuadro");
        QTest::addColumn<qint64>("quadroDesde");
        QTest::addColumn<qint64>("pedidoDesde");
        QTest::addColumn<qint64>("limite");
        QTest::addColumn<int>("estado");
        QTest::addColumn<int>("espera");
        QTest::addColumn<int>("segundos");
        // Now is 1,000,000 ms.
        QTest::newRow("fechada") << false << qint64(0) << qint64(0) << qint64(0) << qint64(1) << int(S::Desligado)
                                 << int(S::NadaEsperado) << 0;
        QTest::newRow("viva") << true << qint64(999000) << qint64(-1) << qint64(-1) << qint64(120000) << int(S::Vivo)
                              << int(S::NadaEsperado) << 0;
        QTest::newRow("quadro há 5 s: ainda viva")
            << true << qint64(999000) << qint64(995000) << qint64(-1) << qint64(120000) << int(S::Vivo)
            << int(S::NadaEsperado) << 0;
        QTest::newRow("quadro incompleto há 7 s")
            << true << qint64(999000) << qint64(993000) << qint64(-1) << qint64(120000) << int(S::Aguardando)
            << int(S::QuadroIncompleto) << 7;
        QTest::newRow("pedido sem resposta há 12 s")
            << true << qint64(999000) << qint64(-1) << qint64(988000) << qint64(120000) << int(S::Aguardando)
            << int(S::PedidoSemResposta) << 12;
        QTest::newRow("quadro cortado vence pedido")
            << true << qint64(999000) << qint64(994000) << qint64(980000) << qint64(120000) << int(S::Aguardando)
            << int(S::QuadroIncompleto) << 6;
        QTest::newRow("silêncio além do limite")
            << true << qint64(879000) << qint64(-1) << qint64(-1) << qint64(120000) << int(S::Silencioso)
            << int(S::NadaEsperado) << 121;
        QTest::newRow("silêncio no limite") << true << qint64(880000) << qint64(-1) << qint64(-1) << qint64(120000)
                                            << int(S::Vivo) << int(S::NadaEsperado) << 0;
        QTest::newRow("vigia desligada") << true << qint64(0) << qint64(-1) << qint64(-1) << qint64(0) << int(S::Vivo)
                                         << int(S::NadaEsperado) << 0;
        QTest::newRow("espera vence silêncio")
            << true << qint64(0) << qint64(-1) << qint64(990000) << qint64(120000) << int(S::Aguardando)
            << int(S::PedidoSemResposta) << 10;
    }

    void leitura()
    {
        QFETCH(bool, conectado);
        QFETCH(qint64, ultimoQuadro);
        QFETCH(qint64, quadroDesde);
        QFETCH(qint64, pedidoDesde);
        QFETCH(qint64, limite);
        QFETCH(int, estado);
        QFETCH(int, espera);
        QFETCH(int, segundos);
        const S::Leitura l = S::ler(conectado, 1000000, ultimoQuadro, quadroDesde, pedidoDesde, limite);
        QCOMPARE(int(l.estado), estado);
        QCOMPARE(int(l.espera), espera);
        QCOMPARE(l.segundos, segundos);
    }

    // A request given up with nothing come since it was sent: silent since the last data,
    // whatever the limit; a wait still says more.
    void leituraAposAbandono_data()
    {
        QTest::addColumn<qint64>("pedidoDesde");
        QTest::addColumn<qint64>("limite");
        QTest::addColumn<int>("estado");
        QTest::addColumn<int>("segundos");
        // Now is 1,000,000 ms; the last data came 70 s before.
        QTest::newRow("sob o limite") << qint64(-1) << qint64(120000) << int(S::Silencioso) << 70;
        QTest::newRow("vigia desligada") << qint64(-1) << qint64(0) << int(S::Silencioso) << 70;
        QTest::newRow("outro pedido esperando") << qint64(992000) << qint64(120000) << int(S::Aguardando) << 8;
    }

    void leituraAposAbandono()
    {
        QFETCH(qint64, pedidoDesde);
        QFETCH(qint64, limite);
        QFETCH(int, estado);
        QFETCH(int, segundos);
        const S::Leitura l = S::ler(true, 1000000, 930000, -1, pedidoDesde, limite, true);
        QCOMPARE(int(l.estado), estado);
        QCOMPARE(l.segundos, segundos);
        // The same times with no give-up: live.
        if (pedidoDesde < 0)
            QCOMPARE(int(S::ler(true, 1000000, 930000, -1, pedidoDesde, limite).estado), int(S::Vivo));
    }

    // Leaving live is told once (a line and an alarm); the seconds that follow only
    // change the text; coming back is told without an alarm.
    void avisaUmaVez()
    {
        indicadorEnlace ind;
        int alarmes = 0;
        ind.setAlarme([&alarmes] { ++alarmes; });
        QSignalSpy avisos(&ind, &indicadorEnlace::aviso);
        QSignalSpy estados(&ind, &indicadorEnlace::estadoMudou);

        ind.mudar(indicadorEnlace::Eventos, S::Vivo, S::NadaEsperado, 0);
        ind.mudar(indicadorEnlace::Principal, S::Vivo, S::NadaEsperado, 0);
        QCOMPARE(avisos.count(), 0);
        QCOMPARE(alarmes, 0);

        ind.mudar(indicadorEnlace::Eventos, S::Silencioso, S::NadaEsperado, 121);
        ind.mudar(indicadorEnlace::Eventos, S::Silencioso, S::NadaEsperado, 122);
        ind.mudar(indicadorEnlace::Eventos, S::Aguardando, S::PedidoSemResposta, 6);
        QCOMPARE(avisos.count(), 1);
        QCOMPARE(avisos.at(0).at(0).toString(), QStringLiteral("Conexão Eventos: nenhum dado do serviço há 121 s."));
        QCOMPARE(avisos.at(0).at(1).toBool(), true);
        QCOMPARE(alarmes, 1);
        QCOMPARE(ind.estado(indicadorEnlace::Eventos), int(indicadorEnlace::Aguardando));
        QVERIFY(ind.texto(indicadorEnlace::Eventos).contains(QStringLiteral("pedido sem resposta há 6 s")));
        QCOMPARE(ind.estado(indicadorEnlace::Principal), int(indicadorEnlace::Vivo));

        ind.mudar(indicadorEnlace::Eventos, S::Vivo, S::NadaEsperado, 0);
        QCOMPARE(avisos.count(), 2);
        QCOMPARE(avisos.at(1).at(0).toString(), QStringLiteral("Conexão Eventos: dados do serviço de volta."));
        QCOMPARE(avisos.at(1).at(1).toBool(), false);
        QCOMPARE(alarmes, 1);

        ind.mudar(indicadorEnlace::Principal, S::Aguardando, S::QuadroIncompleto, 5);
        QCOMPARE(avisos.count(), 3);
        QCOMPARE(avisos.at(2).at(0).toString(),
                 QStringLiteral("Conexão Principal: resposta do serviço incompleta há 5 s."));
        QCOMPARE(alarmes, 2);
        // estadoMudou: Eventos live, Principal live, silent, waiting, live, Principal waiting.
        QCOMPARE(estados.count(), 6);
    }

    // A wait ended by giving a request up tells its line, not a recovery; the next wait that
    // ends by itself tells the recovery again.
    void abandonoSemVolta()
    {
        indicadorEnlace ind;
        QSignalSpy avisos(&ind, &indicadorEnlace::aviso);
        ind.mudar(indicadorEnlace::Principal, S::Vivo, S::NadaEsperado, 0);
        ind.mudar(indicadorEnlace::Principal, S::Aguardando, S::PedidoSemResposta, 6);
        QCOMPARE(avisos.count(), 1);
        const QString linha = QStringLiteral("Sem resposta do serviço para \"Lista de logins\" em 60 s; peça de novo.");
        ind.abandono(indicadorEnlace::Principal, linha);
        ind.mudar(indicadorEnlace::Principal, S::Vivo, S::NadaEsperado, 0);
        QCOMPARE(ind.estado(indicadorEnlace::Principal), int(indicadorEnlace::Vivo));
        QCOMPARE(avisos.count(), 2);
        QCOMPARE(avisos.at(1).at(0).toString(), linha);
        QCOMPARE(avisos.at(1).at(1).toBool(), true);

        ind.mudar(indicadorEnlace::Principal, S::Aguardando, S::QuadroIncompleto, 6);
        ind.mudar(indicadorEnlace::Principal, S::Vivo, S::NadaEsperado, 0);
        QCOMPARE(avisos.count(), 4);
        QCOMPARE(avisos.at(3).at(0).toString(), QStringLiteral("Conexão Principal: dados do serviço de volta."));
    }

    // A failure holds "lost" against the closed reading that follows it, until live again.
    void perdidaAteVoltar()
    {
        indicadorEnlace ind;
        int alarmes = 0;
        ind.setAlarme([&alarmes] { ++alarmes; });
        QSignalSpy avisos(&ind, &indicadorEnlace::aviso);
        ind.mudar(indicadorEnlace::Principal, S::Vivo, S::NadaEsperado, 0);
        ind.marcarPerdido(indicadorEnlace::Principal);
        ind.marcarPerdido(indicadorEnlace::Principal);
        ind.mudar(indicadorEnlace::Principal, S::Desligado, S::NadaEsperado, 0);
        QCOMPARE(ind.estado(indicadorEnlace::Principal), int(indicadorEnlace::Perdido));
        QCOMPARE(ind.texto(indicadorEnlace::Principal), QStringLiteral("Principal: perdida"));
        QCOMPARE(alarmes, 1);
        // The failure's own lines are written where it is handled.
        QCOMPARE(avisos.count(), 0);
        ind.mudar(indicadorEnlace::Principal, S::Vivo, S::NadaEsperado, 0);
        QCOMPARE(ind.estado(indicadorEnlace::Principal), int(indicadorEnlace::Vivo));
        ind.mudar(indicadorEnlace::Principal, S::Desligado, S::NadaEsperado, 0);
        QCOMPARE(ind.estado(indicadorEnlace::Principal), int(indicadorEnlace::Desligado));
    }

    // Drops close together make one line; the session's count starts again at a login.
    void descartesEmRajada()
    {
        indicadorEnlace ind;
        QSignalSpy avisos(&ind, &indicadorEnlace::aviso);
        ind.descartados(3);
        ind.iniciarSessao();
        QCOMPARE(ind.eventosDescartados(), quint64(0));
        ind.descartados(4);
        ind.descartados(6);
        ind.descartados(8);
        QCOMPARE(ind.eventosDescartados(), quint64(5));
        QVERIFY(avisos.wait(indicadorEnlace::JANELA_DESCARTES_MS * 3));
        QCOMPARE(avisos.count(), 1);
        QCOMPARE(avisos.at(0).at(0).toString(),
                 QStringLiteral("5 eventos danificados descartados e recusados ao serviço (5 na sessão)."));
        ind.descartados(9);
        QVERIFY(avisos.wait(indicadorEnlace::JANELA_DESCARTES_MS * 3));
        QCOMPARE(avisos.at(1).at(0).toString(),
                 QStringLiteral("1 eventos danificados descartados e recusados ao serviço (6 na sessão)."));
        QVERIFY(ind.findChild<QLabel*>()->text().contains(QStringLiteral("6 eventos descartados")));
    }

    void atraso()
    {
        indicadorEnlace ind;
        auto* rotulo = ind.findChild<QLabel*>();
        ind.atraso(8123);
        QCOMPARE(ind.eventosAtrasados(), 8123);
        QVERIFY(rotulo->text().contains(QStringLiteral("atrasado 8123 eventos")));
        ind.atraso(0);
        QVERIFY(!rotulo->text().contains(QStringLiteral("atrasado")));
    }
};

QTEST_MAIN(tst_indicadorenlace)
#include "tst_indicadorenlace.moc"
