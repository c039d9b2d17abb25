#include <QtTest>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSignalSpy>

#include "cache/dados.h"
#include "state/cliconf.h"

// A requester that acts only on answers to its own tickets.
class Janela : public QObject
{
    Q_OBJECT
public:
    Janela(cliConf* c) : conf(c) {}
    cliConf* conf;
    QList<QVariant> recebidos;
public slots:
    void respostaOk(uint16_t ticket)
    {
        stComando c = conf->getComando(ticket);
        if (c.solicitante != this)
            return;
        recebidos.append(c.dados);
    }
};

class tst_cliconf : public QObject
{
    Q_OBJECT

private slots:
    void valoresIniciais()
    {
        cliConf c;
        QCOMPARE(int(c.getPorta()), QANDU_TESTE_PORTA_PADRAO);   // the build's
        QCOMPARE(c.getOrdemFiltro(), 1u);
        QVERIFY(c.getCarregarOcorrencias());
        QVERIFY(c.getExibirVideoEvento());
        QVERIFY(c.featureToggles.fusoHorario);
        QVERIFY(!c.getBd());
        QVERIFY(!c.getServidor().isEmpty());
        QVERIFY(!c.getTimeZone().isValid());
        QVERIFY(!c.isLoginAdministrador());
        QVERIFY(!c.isLoginGerenciadora());
        QVERIFY(!c.getKeepAlive());
        QCOMPARE(int(c.getPid()), 0);
        QCOMPARE(c.permissaoVisualizacao, quint64(0));
        QCOMPARE(c.classeLocal, 0u);
        QVERIFY(!c.getTamJanRelatorio().isValid());
        QCOMPARE(c.quantidadeComandos(), 0);
        for (uint8_t b : c.identificadorLogin)
            QCOMPARE(int(b), 0);
        QVERIFY(c.getVeiImagem(1).isNull());
        QVERIFY(c.getVeiImagemData(1).isEmpty());
        QVERIFY(c.tokenVideoExpirado());
    }

    void settersEspeciais()
    {
        cliConf c;
        c.setNaoCarregarOcorrencias(true);
        QVERIFY(!c.getCarregarOcorrencias());
        c.setNaoCarregarOcorrencias(false);
        QVERIFY(c.getCarregarOcorrencias());
        c.setClasseLocal(Q_UINT64_C(0x1234567800000003));
        QCOMPARE(c.classeLocal, 3u);
        c.setPorta(QStringLiteral("9000"));
        QCOMPARE(int(c.getPorta()), 9000);
        c.setPorta(QStringLiteral("nao"));
        QCOMPARE(int(c.getPorta()), 0);
        c.setLoginAdministrador(true);
        QVERIFY(c.isLoginAdministrador());
    }

    void ticketsEmOrdem()
    {
        cliConf c;
        QObject a;
        QCOMPARE(int(c.novoComando(42, QVariant(7u), &a)), 0);
        QCOMPARE(int(c.novoComando(0, QVariant(), nullptr)), 1); // keep-alive takes one too
        QCOMPARE(int(c.novoComando(5, QVariant(QStringLiteral("x")), &a)), 2);
        stComando s = c.getComando(0);
        QCOMPARE(s.comando, 42u);
        QCOMPARE(int(s.ticket), 0);
        QCOMPARE(s.dados.toUInt(), 7u);
        QCOMPARE(s.solicitante, &a);
        // A ticket at or past the size: the default record.
        stComando d = c.getComando(3);
        QCOMPARE(d.solicitante, static_cast<QObject*>(nullptr));
        QCOMPARE(d.comando, 0u);
        QVERIFY(!d.dados.isValid());
    }

    void ticketsRecomecamDepoisDe65535()
    {
        cliConf c;
        for (int i = 0; i < 65535; ++i)
            QCOMPARE(int(c.novoComando(1, QVariant(), nullptr)), i);
        QCOMPARE(c.quantidadeComandos(), 65535);
        QObject novo;
        QCOMPARE(int(c.novoComando(9, QVariant(), &novo)), 0);
        QCOMPARE(c.quantidadeComandos(), 1);
        QCOMPARE(c.getComando(0).solicitante, &novo);
        QCOMPARE(c.getComando(1).solicitante, static_cast<QObject*>(nullptr));
    }

    void soOSolicitanteAge()
    {
        cliConf c;
        Janela a(&c), b(&c);
        uint16_t t1 = c.novoComando(10, QVariant(1), &a);
        uint16_t t2 = c.novoComando(10, QVariant(2), &b);
        for (uint16_t t : {t1, t2}) {
            a.respostaOk(t);
            b.respostaOk(t);
        }
        QCOMPARE(a.recebidos, QList<QVariant>{QVariant(1)});
        QCOMPARE(b.recebidos, QList<QVariant>{QVariant(2)});
    }

    void cacheDeImagens()
    {
        cliConf c;
        QPixmap p1(4, 4), p2(8, 2);
        p1.fill(Qt::red);
        p2.fill(Qt::blue);
        c.setVeiImagem(10, p1, QStringLiteral("2024-01-01 10:00:00"));
        c.setVeiImagem(20, p1, QStringLiteral("d20"));
        c.setVeiImagem(10, p2, QStringLiteral("2024-01-02 11:00:00"));
        QCOMPARE(c.getVeiImagem(10).size(), QSize(8, 2));
        QCOMPARE(c.getVeiImagemData(10), QStringLiteral("2024-01-02 11:00:00"));
        QCOMPARE(c.getVeiImagemData(20), QStringLiteral("d20"));
        QVERIFY(c.getVeiImagem(30).isNull());
    }

    void tokenDeVideo_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<uint>("expira");
        QTest::addColumn<qint64>("deslocamento"); // seconds after storing
        QTest::addColumn<bool>("expirado");
        QTest::newRow("vida de 1h, agora") << "abc" << 3600u << qint64(0) << false;
        QTest::newRow("vida de 1h, 59min") << "abc" << 3600u << qint64(3599) << false;
        QTest::newRow("vida de 1h, 1h") << "abc" << 3600u << qint64(3600) << true;
        QTest::newRow("sem validade") << "abc" << 0u << qint64(0) << true;
        QTest::newRow("sem token") << "" << 3600u << qint64(0) << true;
    }

    void tokenDeVideo()
    {
        QFETCH(QString, token);
        QFETCH(uint, expira);
        QFETCH(qint64, deslocamento);
        QFETCH(bool, expirado);
        cliConf c;
        QSignalSpy spy(&c, &cliConf::sigVideoTokenAtualizado);
        const qint64 antes = QDateTime::currentSecsSinceEpoch();
        c.setTokenVideoOcorrencia(token, QStringLiteral("Bearer"), expira, QStringLiteral("https://v"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(c.getTipoTokenVideo(), QStringLiteral("Bearer"));
        QCOMPARE(c.getEndpointTokenVideo(), QStringLiteral("https://v"));
        // Stored "now": use the second it was stored in.
        QCOMPARE(c.tokenVideoExpirado(antes + deslocamento), expirado);
    }

    void tokenDeVideoComHoraAbsoluta()
    {
        cliConf c;
        const uint32_t limite = 2000000000u;
        c.setTokenVideoOcorrencia(QStringLiteral("t"), QStringLiteral("Bearer"), limite, QString());
        QVERIFY(!c.tokenVideoExpirado(limite - 1));
        QVERIFY(c.tokenVideoExpirado(limite));
    }

    void bancoReiniciadoFicaVazio()
    {
        cliConf c;
        QCOMPARE(c.iniciarBd(), QString());
        QVERIFY(c.getBd());
        QSqlQuery q(c.getBd()->getDb());
        QVERIFY(q.exec(QStringLiteral("INSERT INTO cliente(clioid, clinome) VALUES (1, 'x')")));
        c.setPorta(uint16_t(1234));
        c.novoComando(1, QVariant(), nullptr);

        c.finalizarBd();
        QVERIFY(!c.getBd());
        QVERIFY(!QSqlDatabase::contains(QStringLiteral(":memory:")));
        QCOMPARE(c.iniciarBd(), QString());
        QSqlQuery q2(c.getBd()->getDb());
        QVERIFY(q2.exec(QStringLiteral("SELECT count(*) FROM cliente")));
        QVERIFY(q2.next());
        QCOMPARE(q2.value(0).toInt(), 0);
        QCOMPARE(int(c.getPorta()), 1234);
        QCOMPARE(c.quantidadeComandos(), 1);

        // iniciarBd while one is held replaces it.
        QCOMPARE(c.iniciarBd(), QString());
        c.finalizarBd();
        c.finalizarBd(); // nothing held: no-op
    }
};

QTEST_MAIN(tst_cliconf)
#include "tst_cliconf.moc"
