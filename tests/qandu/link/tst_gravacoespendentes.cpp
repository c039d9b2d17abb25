// Writes waited for by record: the outcome the link tells for each ticket, and what a
// window that opens the record or acts on it is told.
#include <QtTest>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include "loopback.h"
#include "state/gravacoespendentes.h"
#include "widgets/esperagravacao.h"

namespace {

QByteArray le16(uint16_t v)
{
    QByteArray b;
    b.append(char(v & 0xFF)).append(char(v >> 8));
    return b;
}

QByteArray aceite(uint16_t codigo, uint16_t ticket)
{
    return QByteArray("A") + le16(codigo) + le16(ticket) + QByteArray(1, '\0');
}

QByteArray recusa(uint16_t codigo, uint16_t ticket, const QByteArray& texto)
{
    return QByteArray("N") + le16(codigo) + le16(ticket) + le16(1) + le16(uint16_t(texto.size())) + texto;
}

// The delete of route 2002 sent through the connection, registered by the window that asked.
int excluirRota(Ligacao& l, QObject* dono)
{
    return gravacao::excluir(&l.conf, dono, QStringLiteral("rota"), 2002,
                             [&] { l.cliente->excluirRota(dono, 2002); });
}

} // namespace

class tst_gravacoespendentes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
    }

    void registro()
    {
        gravacoesPendentes g;
        QSignalSpy fim(&g, &gravacoesPendentes::terminada);
        g.registrar(QStringLiteral("login"), 2, -1);
        QVERIFY(!g.pendente(QStringLiteral("login"), 2));
        g.registrar(QStringLiteral("login"), 2, 7, QStringLiteral("primeira"));
        g.registrar(QStringLiteral("login"), 2, 9, QStringLiteral("segunda"));
        g.registrar(QStringLiteral("login"), 3, 8);
        QVERIFY(g.pendente(QStringLiteral("login"), 2));
        QVERIFY(!g.pendente(QStringLiteral("grupo"), 2));
        QVERIFY(g.pendenteTipo(QStringLiteral("login")));
        // The last write sent is what a window starts from.
        QCOMPARE(g.enviado(QStringLiteral("login"), 2).toString(), QStringLiteral("segunda"));
        QCOMPARE(g.ticket(QStringLiteral("login"), 2), 9);
        g.respondida(9);
        QCOMPARE(g.enviado(QStringLiteral("login"), 2).toString(), QStringLiteral("primeira"));
        g.recusada(7);
        QVERIFY(!g.pendente(QStringLiteral("login"), 2));
        QVERIFY(g.pendenteTipo(QStringLiteral("login")));
        // An answer to nothing registered, or told twice, tells nothing.
        g.respondida(7);
        g.perdida(100);
        QCOMPARE(fim.size(), 2);
        QCOMPARE(fim.at(0).at(2).toInt(), int(gravacoesPendentes::Aceita));
        QCOMPARE(fim.at(1).at(2).toInt(), int(gravacoesPendentes::Recusada));
        QCOMPARE(fim.at(1).at(1).value<uint32_t>(), uint32_t(2));
    }

    // The outcome the link tells for the delete of a route, by how the service answered.
    void desfechoPeloEnlace_data()
    {
        QTest::addColumn<QString>("como");
        QTest::addColumn<int>("resultado");
        QTest::newRow("aceita") << "aceita" << int(gravacoesPendentes::Aceita);
        QTest::newRow("recusada") << "recusada" << int(gravacoesPendentes::Recusada);
        QTest::newRow("conexão caiu") << "caiu" << int(gravacoesPendentes::Perdida);
        QTest::newRow("sem resposta") << "abandonada" << int(gravacoesPendentes::Perdida);
    }

    void desfechoPeloEnlace()
    {
        QFETCH(QString, como);
        QFETCH(int, resultado);
        Ligacao l;
        l.cliente->setRespostasAvulsasAceitas(false);
        l.cliente->setPrazoQuadro(300);
        QVERIFY(l.conectar());
        QObject janela;
        QSignalSpy fim(l.conf.gravacoes(), &gravacoesPendentes::terminada);
        QSignalSpy excluidos(l.conf.gravacoes(), &gravacoesPendentes::excluido);
        const int ticket = excluirRota(l, &janela);
        QVERIFY(ticket >= 0);
        QVERIFY(l.conf.gravacoes()->pendente(QStringLiteral("rota"), 2002));
        QVERIFY(l.srv.esperarBytes(1));
        if (como == QLatin1String("aceita"))
            l.srv.escrever(aceite(25, uint16_t(ticket)));
        else if (como == QLatin1String("recusada"))
            l.srv.escrever(recusa(25, uint16_t(ticket), "negado"));
        else if (como == QLatin1String("caiu"))
            QVERIFY(l.cair());
        QTRY_COMPARE_WITH_TIMEOUT(fim.size(), 1, 15000);
        QCOMPARE(fim.at(0).at(0).toString(), QStringLiteral("rota"));
        QCOMPARE(fim.at(0).at(2).toInt(), resultado);
        QCOMPARE(fim.at(0).at(3).value<uint16_t>(), uint16_t(ticket));
        QVERIFY(!l.conf.gravacoes()->pendente(QStringLiteral("rota"), 2002));
        // Only an accepted delete removes the record from the other windows.
        QCOMPARE(excluidos.size(), resultado == gravacoesPendentes::Aceita ? 1 : 0);
        if (!excluidos.isEmpty())
            QCOMPARE(excluidos.at(0).at(1).value<uint32_t>(), uint32_t(2002));
    }

    // What acts on a record waits while its write is unanswered, and says why.
    void esperaDoRegistro()
    {
        cliConf conf;
        QPushButton salvar;
        salvar.setToolTip(QStringLiteral("Salvar"));
        QLabel outro;
        esperaGravacao espera(&conf, nullptr);
        espera.vigiar({&salvar});
        espera.setRegistro(QStringLiteral("layout"), 10);
        QVERIFY(salvar.isEnabled());
        conf.gravacoes()->registrar(QStringLiteral("layout"), 11, 4);
        QVERIFY(salvar.isEnabled());
        conf.gravacoes()->registrar(QStringLiteral("layout"), 10, 5);
        QVERIFY(!salvar.isEnabled());
        QCOMPARE(salvar.toolTip(), esperaGravacao::texto());
        // Another record picked: its own state.
        espera.setRegistro(QStringLiteral("layout"), 12);
        QVERIFY(salvar.isEnabled());
        QCOMPARE(salvar.toolTip(), QStringLiteral("Salvar"));
        espera.setRegistro(QStringLiteral("layout"), 10);
        QSignalSpy fim(&espera, &esperaGravacao::terminada);
        conf.gravacoes()->recusada(5);
        QVERIFY(salvar.isEnabled());
        QCOMPARE(salvar.toolTip(), QStringLiteral("Salvar"));
        QCOMPARE(fim.size(), 1);
        // A whole set waits for any write of its kind.
        espera.setRegistro(QStringLiteral("layout"), 0, true);
        QVERIFY(!salvar.isEnabled());
        conf.gravacoes()->perdida(4);
        QVERIFY(salvar.isEnabled());
    }
};

QTEST_MAIN(tst_gravacoespendentes)
#include "tst_gravacoespendentes.moc"
