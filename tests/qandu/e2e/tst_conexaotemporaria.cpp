// The temporary report connections of the main window against the test service: a
// requester's new request replaces its own previous connection, which is heard no more,
// also when the request is made from inside the answer that the old connection reads;
// another requester's connection is left alone. A request it refuses reaches the operator
// in a box, one it gives up the message panel.
#include <QtTest>
#include <QHash>
#include <QPointer>
#include <QSignalSpy>

#include <memory>

#include "state/cliconf.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "operadorlogin.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {
const QString SENHA = QStringLiteral("s3nha-temporaria");

// The test service and a main window logged in to it.
struct Sessao
{
    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;

    bool entrar()
    {
        servico.setVeiculos(3);
        servico.setLogin(QStringLiteral("op"));
        servico.setSenha(SENHA);
        if (!servico.iniciar())
            return false;
        operadorlogin::configurar(servico.porta(), QStringLiteral("Operador"), QStringLiteral("op"));
        operadorlogin::preencher(caixas, SENHA);
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        return QTest::qWaitFor([this] { return w->getEstadoLogin() == int(frmMain::Logado); }, 60000);
    }
};
}

class tst_conexaotemporaria : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<uint16_t>("uint16_t"); }

    // A requester asking again, one request after the other or from inside the answer its
    // first connection is reading: its earlier connection is ended (once its read is over),
    // and only the new one is answered.
    void substituida_data()
    {
        QTest::addColumn<bool>("dentroDaLeitura");
        QTest::newRow("uma após a outra") << false;
        QTest::newRow("pedida na resposta da anterior") << true;
    }

    void substituida()
    {
        QFETCH(bool, dentroDaLeitura);
        Sessao s;
        QVERIFY(s.entrar());
        testservice::ServicoTeste& servico = s.servico;
        cliConf& conf = s.conf;
        frmMain& w = *s.w;

        QObject pedinte;
        QList<QPointer<tcpClient>> entregues;
        QPointer<tcpClient> anterior;
        bool vivaNaLeitura = false;
        connect(w.getComandos(), &comandos::reportOk, &w, [&](uint16_t ticket, tcpClient* conexao) {
            if (conf.getComando(ticket).solicitante != &pedinte)
                return;
            entregues << conexao;
            if (dentroDaLeitura && entregues.size() == 1) {
                anterior = conexao;
                w.report(&pedinte);
                // Still alive while its own read is on the stack, but dropped.
                vivaNaLeitura = anterior && anterior->state() == QAbstractSocket::UnconnectedState;
            }
        });
        w.report(&pedinte);
        if (!dentroDaLeitura) {
            anterior = w.getTcpTemporaria();
            w.report(&pedinte);
        }
        const int esperados = dentroDaLeitura ? 2 : 1;
        QTRY_COMPARE_WITH_TIMEOUT(entregues.size(), esperados, 10000);
        QCOMPARE(vivaNaLeitura, dentroDaLeitura);
        QTRY_VERIFY(anterior.isNull());
        QCOMPARE(entregues.size(), esperados);
        QVERIFY(entregues.last());
        QCOMPARE(entregues.last().data(), w.getTcpTemporaria());
        QCOMPARE(w.getTcpTemporaria()->getNome(), QStringLiteral("tcpClientTemporaria"));
        // A connection replaced before its frame went out drops it with the connection.
        QVERIFY(!servico.quadros('R').isEmpty());
    }

    // Two windows asking one after the other, the second before the first is answered: each
    // has a connection of its own and both are answered; neither ends the other's.
    void solicitantesDistintos()
    {
        Sessao s;
        QVERIFY(s.entrar());
        cliConf& conf = s.conf;
        frmMain& w = *s.w;

        QObject primeiro;
        QObject segundo;
        QHash<QObject*, QPointer<tcpClient>> entregues;
        connect(w.getComandos(), &comandos::reportOk, &w, [&](uint16_t ticket, tcpClient* conexao) {
            QObject* quem = conf.getComando(ticket).solicitante;
            if (quem == &primeiro || quem == &segundo)
                entregues.insert(quem, conexao);
        });
        w.report(&primeiro);
        QPointer<tcpClient> doPrimeiro = w.getTcpTemporaria();
        w.report(&segundo);
        QTRY_COMPARE_WITH_TIMEOUT(entregues.size(), 2, 10000);
        QCOMPARE(entregues.value(&primeiro).data(), doPrimeiro.data());
        QCOMPARE(entregues.value(&segundo).data(), w.getTcpTemporaria());
        QVERIFY(doPrimeiro != w.getTcpTemporaria());
        QCOMPARE(doPrimeiro->state(), QAbstractSocket::ConnectedState);
    }

    // A report of more values than a request carries is not sent, and the operator reads why
    // in the main window's box; the connection carries the next request. 24 values go out.
    void relatorioComValoresDemais_data()
    {
        QTest::addColumn<int>("valores");
        QTest::newRow("24 valores") << 24;
        QTest::newRow("25 valores") << 25;
    }

    void relatorioComValoresDemais()
    {
        QFETCH(int, valores);
        Sessao s;
        QVERIFY(s.entrar());
        testservice::ServicoTeste& servico = s.servico;
        ModalBoxes& caixas = s.caixas;
        cliConf& conf = s.conf;
        frmMain& w = *s.w;
        caixas.limpar();

        QObject pedinte;
        connect(w.getComandos(), &comandos::reportOk, &w, [&](uint16_t ticket, tcpClient* conexao) {
            if (conf.getComando(ticket).solicitante != &pedinte)
                return;
            conexao->getRelatorio2(&pedinte, 27, 0, QString(valores, QLatin1Char('s')),
                                   QVector<QString>(valores, QStringLiteral("v")).toList(), 1);
            // Behind it, on the same connection.
            conexao->getMapaImagem(&pedinte, -23.5, -46.6, 1250, 250, 250);
        });
        w.report(&pedinte);
        QVERIFY(servico.esperarQuadro('C', 386, 10000));
        if (valores <= 24) {
            // The map may ask its own picture at the end of the login: the report's is behind 124.
            QVERIFY(servico.esperarQuadro('C', 124, 10000));
            QCOMPARE(servico.quadros('C', 124).size(), 1);
            return;
        }
        QVERIFY(servico.quadros('C', 124).isEmpty());
        const auto aviso = [&caixas] {
            for (const ModalBoxes::Caixa& c : caixas.caixas())
                if (c.titulo == QStringLiteral("Comando não enviado"))
                    return c.texto;
            return QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(!aviso().isEmpty(), 20000);
        QVERIFY2(aviso().contains(QStringLiteral("O relatório pede mais de 24 valores, o máximo de um pedido ao "
                                                 "servidor. O comando não foi enviado: <br>Comando de solicitação "
                                                 "de relatório")),
                 qPrintable(aviso()));
    }

    void servicoInacessivel()
    {
        quint16 porta = 0;
        {
            testservice::ServicoTeste s;
            QVERIFY(s.iniciar());
            porta = s.porta();
        }
        operadorlogin::configurar(porta, QStringLiteral("Operador"), QStringLiteral("op"));
        ModalBoxes caixas;
        cliConf conf;
        frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
        caixas.limpar();
        QObject pedinte;
        w.report(&pedinte);
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Erro de conexão"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Erro ao abrir conexão temporária. Tente novamente!"));
        QCOMPARE(w.getTcpTemporaria()->state(), QAbstractSocket::UnconnectedState);
    }
    // The temporary connection has no lamp on the indicator: a request it gives up is told
    // on the message panel, once.
    void abandonoNoPainel()
    {
        Sessao s;
        QVERIFY(s.entrar());
        frmMain& w = *s.w;

        QObject pedinte;
        QSignalSpy pronta(w.getComandos(), &comandos::reportOk);
        w.report(&pedinte);
        QVERIFY(pronta.wait(10000));
        tcpClient* temporaria = w.getTcpTemporaria();
        QVERIFY(temporaria);
        const QString linha = QStringLiteral("Sem resposta do serviço para o relatório em 60 s; peça de novo.");
        QCOMPARE(w.getPainelMensagens().count(linha), 0);
        // Signalled the way the connection's watch tells a give-up; the panel line is
        // written at once.
        emit temporaria->pedidoAbandonado(124, 0, linha);
        QCOMPARE(w.getPainelMensagens().count(linha), 1);
        QVERIFY(w.getPainelMensagens().contains(QStringLiteral("<b>") + linha + QStringLiteral("</b>")));
    }
};

QTEST_MAIN(tst_conexaotemporaria)
#include "tst_conexaotemporaria.moc"
