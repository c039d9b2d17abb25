// Requests refused before anything is written: lists and texts that do not fit one frame,
// coordinates that are not finite numbers, reports of more values than a request carries. Nothing reaches the wire, no ticket is taken,
// the operator gets one "Comando não enviado" notice naming the command and the reason,
// and the requester is told, with the same reason.
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

#include "pedidos.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

const QString TAMANHO = QStringLiteral("O comando é grande demais para um pedido ao servidor.");
const QString COORDENADA = QStringLiteral("O comando contém uma coordenada que não é um número finito.");
const QString VALORES = QStringLiteral("O relatório pede mais de 24 valores, o máximo de um pedido ao servidor.");
const double NAN_ = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

QList<uint32_t> ids(int n)
{
    QList<uint32_t> r;
    for (int i = 0; i < n; ++i)
        r << uint32_t(i + 1);
    return r;
}

QList<ponto> rota(double x2, double y2)
{
    return {ponto(-46.5, -23.5), ponto(x2, y2), ponto(-46.25, -23.75)};
}

struct Recusa
{
    QString nome;
    std::function<void(tcpClient&, QObject*)> chamar;
    uint16_t codigo;
    QString motivo;
    QString descricao;   // the command's text, as the operator reads it
};

QList<Recusa> recusas()
{
    const QString veiculos = QStringLiteral("veí\u00ad" "culos");
    QList<Recusa> r;
    r << Recusa{"274 com 8.190 veículos", [](tcpClient& t, QObject* s) { t.configurarCorIconeVeiculos(s, 1, ids(8190)); },
                274, TAMANHO, "Resposta de comando não definida"};
    r << Recusa{"67 com 8.190 veículos", [](tcpClient& t, QObject* s) { t.associarLoginVeiculos(s, 8, ids(8190)); }, 67,
                TAMANHO, "Comando de associar login a " + veiculos};
    r << Recusa{"235 com 8.190 veículos", [](tcpClient& t, QObject* s) { t.embarcarGrupoPontosMulti(s, 1, ids(8190)); },
                235, TAMANHO, "Comando de embarcar grupo de pontos"};
    r << Recusa{"20 com 8.190 veículos", [](tcpClient& t, QObject* s) { t.associarEventoVeiculos(s, 1, ids(8190)); }, 20,
                TAMANHO, comandos::descricaoComando(20)};
    r << Recusa{"463 com 8.190 veículos", [](tcpClient& t, QObject* s) { t.embarcarRota(s, 3, ids(8190)); }, 463,
                TAMANHO, comandos::descricaoComando(463)};
    r << Recusa{"464 com 8.190 veículos", [](tcpClient& t, QObject* s) { t.desembarcarRota(s, 3, ids(8190)); }, 464,
                TAMANHO, comandos::descricaoComando(464)};
    // 180: one id more than fits the frame; an array past 65,535 bytes.
    r << Recusa{"180 com 8.188 motoristas",
                [](tcpClient& t, QObject* s) { t.associarMotoristasVeiculo(s, 5, ids(8188)); }, 180, TAMANHO,
                comandos::descricaoComando(180)};
    r << Recusa{"180 com 8.192 motoristas",
                [](tcpClient& t, QObject* s) { t.associarMotoristasVeiculo(s, 5, ids(8192)); }, 180, TAMANHO,
                comandos::descricaoComando(180)};
    r << Recusa{"220 com 9.000 veículos",
                [](tcpClient& t, QObject* s) { t.uploadSequenciaMacroKx71(s, ids(9000), "abc"); }, 220, TAMANHO,
                "Comando de upload de sequência de macro Kx71"};
    r << Recusa{"268 com nome de 65.509 bytes",
                [](tcpClient& t, QObject* s) { t.inserirRota2(s, QString(65509, 'n'), 100, rota(-46.4, -23.6), true); },
                268, TAMANHO, "Comando de inserção de rota"};
    r << Recusa{"23 com 1.986 pontos",
                [](tcpClient& t, QObject* s) { t.inserirRota(s, "R", 0, QVector<ponto>(1986, ponto(0, 0)).toList()); },
                23, TAMANHO, "Comando de inserção de rota"};
    r << Recusa{"183 com texto de 70.000 bytes",
                [](tcpClient& t, QObject* s) { t.insConfigGrupoPonto(s, QString(70000, 'g')); }, 183, TAMANHO,
                comandos::descricaoComando(183)};
    r << Recusa{"124 com 25 valores",
                [](tcpClient& t, QObject* s) {
                    t.getRelatorio2(s, 27, 0, QString(25, 's'), QVector<QString>(25, "v").toList(), 1);
                },
                124, VALORES, "Comando de solicitação de relatório"};
    r << Recusa{"124 com 30 valores e 30 letras de outro tipo",
                [](tcpClient& t, QObject* s) {
                    t.getRelatorio2(s, 27, 0, QString(30, 'U'), QVector<QString>(30, "1").toList(), 1);
                },
                124, VALORES, "Comando de solicitação de relatório"};
    r << Recusa{"268 com longitude NaN",
                [](tcpClient& t, QObject* s) { t.inserirRota2(s, "R", 100, rota(NAN_, -23.6), true); }, 268,
                COORDENADA, "Comando de inserção de rota"};
    r << Recusa{"267 com latitude infinita",
                [](tcpClient& t, QObject* s) { t.atualizarRota2(s, 5, "R", 100, rota(-46.4, INF)); }, 267, COORDENADA,
                "Comando de atualizar rota"};
    r << Recusa{"24 com latitude -inf",
                [](tcpClient& t, QObject* s) { t.atualizarRota(s, 5, "R", 100, rota(-46.4, -INF)); }, 24, COORDENADA,
                "Comando de atualizar rota"};
    r << Recusa{"110 com longitude NaN",
                [](tcpClient& t, QObject* s) { t.inserirRota(s, "R", 100, rota(NAN_, -23.6), true); }, 110, COORDENADA,
                "Comando de inserção de rota"};
    r << Recusa{"32 com vértice NaN",
                [](tcpClient& t, QObject* s) { t.inserirArea(s, "A", rota(NAN_, -23.6), false, 0); }, 32, COORDENADA,
                "Comando de inserir área"};
    r << Recusa{"33 com vértice infinito",
                [](tcpClient& t, QObject* s) { t.atualizarArea(s, 9, "A", rota(-46.4, INF), false, 0); }, 33,
                COORDENADA, "Comando de atualizar área"};
    r << Recusa{"416 com vértice NaN",
                [](tcpClient& t, QObject* s) {
                    t.inserirAtualizarAreaComDescricao(s, 0, "A", "D", rota(NAN_, 1), false, 0);
                },
                416, COORDENADA, "Comando de inserir área com descrição"};
    r << Recusa{"38 com latitude NaN",
                [](tcpClient& t, QObject* s) {
                    t.inserirPontoReferencia(s, "P", "D", NAN_, -49.25, -25.5, -49.2, "", 0);
                },
                38, COORDENADA, "Comando de inserir ponto de referência"};
    r << Recusa{"39 com longitude infinita",
                [](tcpClient& t, QObject* s) {
                    t.atualizarPontoReferencia(s, 7, "P", "D", -25.5, -49.25, -25.5, INF, "", 0);
                },
                39, COORDENADA, "Comando de atualizar ponto de referência"};
    r << Recusa{"417 com centro NaN",
                [](tcpClient& t, QObject* s) {
                    t.inserirAtualizarAreaCircular(s, 0, "C", "D", -25.5, NAN_, 100, false, 0);
                },
                417, COORDENADA, "Comando de inserir área circular"};
    r << Recusa{"191 com canto infinito",
                [](tcpClient& t, QObject* s) {
                    t.inserirAtualizarAreaYmr(s, 0, "Y", "D", -25.5, -49.25, -INF, -49.2, false, 0);
                },
                191, COORDENADA, "Comando de inserção ou atualização de áreas Ymr"};
    return r;
}

} // namespace

class tst_pedidosnaoenviados : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        sdebug.iniciaDebug(0, QString());
    }

    void recusados_data()
    {
        QTest::addColumn<int>("caso");
        const QList<Recusa> r = recusas();
        for (int i = 0; i < r.size(); ++i)
            QTest::newRow(qPrintable(r.at(i).nome)) << i;
    }

    void recusados()
    {
        QFETCH(int, caso);
        const Recusa c = recusas().at(caso);
        Ligacao l;
        l.conf.setPermissaoComando(~uint64_t(0));
        QVERIFY(l.conectar());
        QSignalSpy avisos(l.cliente, &tcpClient::novoEvento);
        QSignalSpy naoEnviados(l.cliente, &tcpClient::comandoNaoEnviado);
        QObject dono;
        c.chamar(*l.cliente, &dono);
        QCOMPARE(l.srv.colher(50), QByteArray());
        QCOMPARE(l.conf.quantidadeComandos(), 0);
        QCOMPARE(l.cliente->state(), QAbstractSocket::ConnectedState);
        // The operator's notice, shown by the main window as a box.
        QCOMPARE(avisos.size(), 1);
        QCOMPARE(avisos.at(0).at(0).value<uint16_t>(), uint16_t(8));
        QCOMPARE(comandos::descricaoComando(c.codigo), c.descricao);
        QCOMPARE(avisos.at(0).at(1).toList(),
                 QVariantList({QStringLiteral("Comando não enviado"),
                               c.motivo + QStringLiteral(" O comando não foi enviado: <br>") + c.descricao}));
        // The requester's.
        QCOMPARE(naoEnviados.size(), 1);
        QCOMPARE(naoEnviados.at(0).at(0).value<QObject*>(), &dono);
        QCOMPARE(naoEnviados.at(0).at(1).value<uint16_t>(), c.codigo);
        QCOMPARE(naoEnviados.at(0).at(2).toString(), c.motivo);
        // The connection carries the next request as usual.
        l.cliente->getRotas(&dono);
        QVERIFY(l.srv.esperarBytes(8));
        QCOMPARE(paraHex(l.srv.colher(20)), paraHex(hex("43 1A 00 00 00 01 00 00 00")));
    }

    // The longest route name that fits goes out whole, with its records; nothing is reported.
    void nomeDeRotaNoLimite()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        QSignalSpy avisos(l.cliente, &tcpClient::novoEvento);
        QSignalSpy naoEnviados(l.cliente, &tcpClient::comandoNaoEnviado);
        l.cliente->inserirRota2(nullptr, QString(65508, 'n'), 100, rota(-46.4, -23.6), true);
        const int quadro = 65535;
        QVERIFY(l.srv.esperarBytes(quadro + 3 * 532));
        const QByteArray r = l.srv.colher(50);
        QCOMPARE(r.size(), quadro + 3 * 532);
        QCOMPARE(paraHex(r.left(9)), paraHex(hex("43 0C 01 00 00 04 00 E4 FF")));
        QCOMPARE(paraHex(r.mid(9 + 65508, 18)), paraHex(hex("01 04 00 64 00 00 00 02 01 00 01 03 04 00 3C 06 00 00")));
        QCOMPARE(avisos.size(), 0);
        QCOMPARE(naoEnviados.size(), 0);
    }

    // Finite coordinates anywhere on the number line go out: only NaN and infinities stop.
    void coordenadaFinitaEnviada()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        QSignalSpy naoEnviados(l.cliente, &tcpClient::comandoNaoEnviado);
        l.cliente->inserirPontoReferencia(nullptr, "P", "", 1e308, -1e308, 0.0, -0.0, "", 0);
        const int tamanho = 5 + 1 + 4 + 3 + 4 * 11 + 3 + 4;
        QVERIFY(l.srv.esperarBytes(tamanho));
        const QByteArray r = l.srv.colher(50);
        QCOMPARE(r.size(), tamanho);
        QCOMPARE(paraHex(r.mid(5 + 1 + 4 + 3 + 3, 8)), paraHex(hex("A0 C8 EB 85 F3 CC E1 7F")));   // 1e308
        QCOMPARE(naoEnviados.size(), 0);
    }

    // A closed connection tells the requester too, beside its notice.
    void conexaoFechada()
    {
        Ligacao l;
        QSignalSpy avisos(l.cliente, &tcpClient::novoEvento);
        QSignalSpy naoEnviados(l.cliente, &tcpClient::comandoNaoEnviado);
        QObject dono;
        l.cliente->configurarCorIconeVeiculos(&dono, 2, ids(3));
        QCOMPARE(avisos.size(), 1);
        QCOMPARE(avisos.at(0).at(1).toList().at(0).toString(), QStringLiteral("Comando não enviado"));
        QCOMPARE(naoEnviados.size(), 1);
        QCOMPARE(naoEnviados.at(0).at(0).value<QObject*>(), &dono);
        QCOMPARE(naoEnviados.at(0).at(1).value<uint16_t>(), uint16_t(274));
        QCOMPARE(naoEnviados.at(0).at(2).toString(), QStringLiteral("Não há conexão com o servidor."));
    }
};

QTEST_MAIN(tst_pedidosnaoenviados)
#include "tst_pedidosnaoenviados.moc"
