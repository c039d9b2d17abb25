// The connection against the test service, whose frame reader and writer are its
// own: login accepted and refused, keep-alive, report attachment, the requests as
// the service decodes them, and a connection dropped in the middle of a frame.
#include <QtTest>
#include <QSignalSpy>
#include <cstring>

#include "loopback.h"
#include "testservice.h"

namespace {

// Stands in for the login answer's decoder: reads the answer's block and keeps
// what the later requests need.
class comandosServico : public comandos
{
public:
    explicit comandosServico(cliConf* conf) : comandos(nullptr, conf)
    {
        registrarAck(1, static_cast<Tratador>(&comandosServico::ack_loginTeste));
    }

    int ack_loginTeste(tcpClient* c, uint16_t, uint16_t)
    {
        uint16_t pid = 0;
        char mensagem[comandos::TAM_TEXTO];
        std::memset(mensagem, 0, sizeof(mensagem));
        uint64_t v = 0, cmd = 0, esp = 0;
        uint32_t classeServidor = 0, classeLocal = 0;
        uint8_t identificador[16] = {};
        if (c->parser({pid, mensagem, v, cmd, esp, classeServidor, classeLocal, identificador}) < 8)
            return -1;
        getConf()->setPid(pid);
        std::memcpy(getConf()->identificadorLogin, identificador, 16);
        getConf()->setPermissaoComando(cmd);
        emit loginAceito(pid, QString::fromLatin1(mensagem));
        return 0;
    }
};

struct Cliente
{
    explicit Cliente(cliConf* conf, comandos* cmd, int32_t tipo, quint16 porta)
        : cliente(nullptr, conf, cmd, tipo)
    {
        cliente.setServPorta(QStringLiteral("127.0.0.1"), porta);
        // The service is told to answer with tickets of the test's own.
        cliente.setRespostasAvulsasAceitas(true);
    }
    ~Cliente() { cliente.abort(); }
    tcpClient cliente;
};

const QTimeZone fuso("America/Sao_Paulo");

} // namespace

class tst_linkservico : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
    }

    void loginAceito()
    {
        testservice::ServicoTeste servico;
        servico.setLogin(QStringLiteral("operador"));
        servico.setSenha(QStringLiteral("segr\u00eado"));
        servico.setMensagemLogin(QString::fromUtf8("Bem-vindo à operação"));
        QVERIFY(servico.iniciar());
        cliConf conf;
        comandosServico cmd(&conf);
        Cliente p(&conf, &cmd, tcpClient::Principal, servico.porta());
        QSignalSpy aceitos(&cmd, &comandos::loginAceito);
        QVERIFY(conectarEsperando(p.cliente));
        p.cliente.login(QString::fromUtf8("usuário"), QStringLiteral("operador"), QString::fromUtf8("segrêdo"), fuso);

        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('L', -1, 5000, &q));
        QVERIFY2(q.valido(), qPrintable(q.descricao()));
        QCOMPARE(q.bloco.quantidade(), 10);
        QCOMPARE(q.bloco.lerTexto(0), QString::fromUtf8("usuário"));
        QCOMPARE(q.bloco.lerTexto(1), QStringLiteral("operador"));
        QCOMPARE(q.bloco.lerTexto(3), QStringLiteral("127.0.0.1"));
        QCOMPARE(q.bloco.lerU16(4), quint16(0));
        QCOMPARE(q.bloco.lerTexto(7), QStringLiteral("America/Sao_Paulo"));
        QCOMPARE(q.bloco.lerU8(8), quint8(0));

        QVERIFY(aceitos.wait(5000));
        QCOMPARE(aceitos.at(0).at(0).value<uint16_t>(), servico.pidSessao());
        QCOMPARE(aceitos.at(0).at(1).toString(), QString::fromUtf8("Bem-vindo à operação"));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(conf.identificadorLogin), 16), servico.identificadorSessao());

        // The event connection logs in with the pid the service gave.
        Cliente e(&conf, &cmd, tcpClient::Eventos, servico.porta());
        QVERIFY(conectarEsperando(e.cliente));
        e.cliente.login(QString::fromUtf8("usuário"), QStringLiteral("operador"), QString::fromUtf8("segrêdo"), fuso);
        QVERIFY(aceitos.wait(5000));
        int conexaoEventos = -1;
        QVERIFY(servico.esperarConexao(testservice::TipoConexao::Eventos, 5000, &conexaoEventos));
    }

    void loginRecusado()
    {
        testservice::ServicoTeste servico;
        servico.setLogin(QStringLiteral("operador"));
        servico.setSenha(QStringLiteral("certa"));
        QVERIFY(servico.iniciar());
        cliConf conf;
        comandosServico cmd(&conf);
        Cliente p(&conf, &cmd, tcpClient::Principal, servico.porta());
        QSignalSpy recusas(&cmd, &comandos::loginRecusado);
        QSignalSpy aceitos(&cmd, &comandos::loginAceito);
        QVERIFY(conectarEsperando(p.cliente));
        p.cliente.login(QStringLiteral("u"), QStringLiteral("operador"), QStringLiteral("errada"), fuso);
        QVERIFY(recusas.wait(5000));
        QCOMPARE(recusas.at(0).at(0).toString(), servico.textoLoginRecusado());
        QCOMPARE(aceitos.size(), 0);
    }

    void keepAliveRespondidoEmPasso()
    {
        testservice::ServicoTeste servico;
        QVERIFY(servico.iniciar());
        servico.enfileirarResposta(384, testservice::Resposta::ack());
        cliConf conf;
        comandosServico cmd(&conf);
        Cliente p(&conf, &cmd, tcpClient::Principal, servico.porta());
        QSignalSpy aceitos(&cmd, &comandos::comandoAceito);
        QSignalSpy popups(&p.cliente, &tcpClient::novoEvento);
        QVERIFY(conectarEsperando(p.cliente));
        p.cliente.keepAlive(nullptr);
        testservice::Quadro k;
        QVERIFY(servico.esperarQuadro('K', -1, 5000, &k));
        QVERIFY2(k.valido(), qPrintable(k.descricao()));
        QCOMPARE(k.bruto.size(), 9);
        QCOMPARE(k.ticket, quint16(0));

        p.cliente.concluirNotificacoes(nullptr, 3);
        QVERIFY(aceitos.wait(5000));
        QCOMPARE(aceitos.at(0).at(0).value<uint16_t>(), uint16_t(384));
        QCOMPARE(aceitos.at(0).at(1).value<uint16_t>(), uint16_t(1));
        QCOMPARE(popups.size(), 0);
    }

    void pedidosLidosPeloServico()
    {
        testservice::ServicoTeste servico;
        servico.setRespostasFrota(false);
        QVERIFY(servico.iniciar());
        cliConf conf;
        conf.setOrdemFiltro(0);
        conf.setNumOcorrencias(15);
        conf.setHorasOcorrencias(24);
        conf.setPermissaoComando(~uint64_t(0));
        comandosServico cmd(&conf);
        Cliente p(&conf, &cmd, tcpClient::Principal, servico.porta());
        p.cliente.setRelogio([] {
            return QDateTime(QDate(2024, 3, 10), QTime(14, 0));
        });
        QVERIFY(conectarEsperando(p.cliente));
        tcpClient& c = p.cliente;
        c.getClientes(nullptr);
        c.getAtuadores(nullptr);
        c.getVeiculos(nullptr);
        c.getLastVeiculos(nullptr);
        c.atualizarOcorrencias(nullptr, 0x123456789ull, 11, 12, 2, QString::fromUtf8("concluída"));
        c.getOcorrenciasPendentes(nullptr);
        c.inserirNota(nullptr, 5, QString::fromUtf8("nota é"));
        c.getNotas(nullptr, 5, 3);
        c.getRelatorios2(nullptr);
        c.getVeiculosGerenciadora(nullptr);
        c.logDesconexao(nullptr, "u", "l", 7, 8, "2024-01-01 00:00:00", 2, "1.2.3.4");
        c.inserirPontoRefEvento(nullptr, 99, "P", 10, 20);
        c.atuPanicoTeste(nullptr, 6);
        c.insPanicoTeste(nullptr, 6, "XYZ");
        c.isLoginGerenciadora(nullptr);
        c.getAutorizacaoChat(nullptr);
        c.enviarListaPanicoTeste(nullptr, {100, 200, 300});
        c.getNotificacaoVorlak(nullptr, "2024-01-01", "2024-01-31", "ABC");
        c.concluirNotificacoes(nullptr, 4);
        c.getNotificacaoVorlakNaoConcluidas(nullptr);
        c.getOcoPendVeiooid(nullptr, 6);
        c.getListaIdiomas(nullptr);
        c.getUserConfigs(nullptr);
        c.enviarUserConfigs(nullptr, 4, "Europe/Lisbon");
        c.getContexto(nullptr);
        c.getTokenVideoOcorrencia(nullptr);
        c.registraLogout(nullptr);

        const QList<int> esperados = {368, 8, 5, 6, 37, 42, 57, 58, 123, 257, 258, 260, 336, 337,
                                      338, 345, 346, 377, 384, 385, 405, 421, 422, 423, 450, 466, 271};
        QElapsedTimer t;
        t.start();
        while (servico.quadros('C').size() < esperados.size() && t.elapsed() < 5000)
            QTest::qWait(20);
        const QList<testservice::Quadro> q = servico.quadros('C');
        QCOMPARE(q.size(), esperados.size());
        for (int i = 0; i < q.size(); ++i) {
            QVERIFY2(q[i].valido(), qPrintable(q[i].descricao()));
            QCOMPARE(int(q[i].codigo), esperados[i]);
            QCOMPARE(int(q[i].ticket), i);
        }
        QCOMPARE(q[4].bloco.lerU64(0), quint64(0x123456789ull));
        QCOMPARE(q[4].bloco.lerU8(3), quint8(2));
        QCOMPARE(q[4].bloco.lerTexto(4), QString::fromUtf8("concluída"));
        QCOMPARE(q[5].bloco.lerU32(0), quint32(0));
        QCOMPARE(q[5].bloco.lerU32(1), quint32(15));
        QCOMPARE(q[5].bloco.lerTexto(2), QStringLiteral("2024-03-09 14:00:00"));
        QCOMPARE(q[5].bloco.lerTexto(3), QStringLiteral("2024-03-10 14:00:00"));
        QCOMPARE(q[6].bloco.lerTexto(1), QString::fromUtf8("nota é"));
        QCOMPARE(q[10].bloco.lerU8(5), quint8(2));
        QCOMPARE(q[10].bloco.lerTexto(6), QStringLiteral("1.2.3.4"));
        QCOMPARE(q[11].bloco.lerU64(0), quint64(99));
        bool ok = false;
        QString erro;
        const testservice::ArrayBloco lista = q[16].bloco.lerArray(1, &ok, &erro);
        QVERIFY2(ok, qPrintable(erro));
        QCOMPARE(q[16].bloco.lerU32(0), quint32(3));
        QCOMPARE(lista.elementos.size(), 3);
        QCOMPARE(lista.elementos[2].lerU32(0), quint32(300));
        QCOMPARE(q[23].bloco.lerU16(0), quint16(4));
        QCOMPARE(q[23].bloco.lerTexto(1), QStringLiteral("Europe/Lisbon"));
        QCOMPARE(q[24].bloco.lerU16(0), quint16(1));
    }

    void reportNaConexaoTemporaria()
    {
        testservice::ServicoTeste servico;
        servico.setLogin(QStringLiteral("op"));
        servico.setSenha(QStringLiteral("pw"));
        QVERIFY(servico.iniciar());
        cliConf conf;
        comandosServico cmd(&conf);
        Cliente p(&conf, &cmd, tcpClient::Principal, servico.porta());
        QSignalSpy aceitos(&cmd, &comandos::loginAceito);
        QVERIFY(conectarEsperando(p.cliente));
        p.cliente.login(QStringLiteral("u"), QStringLiteral("op"), QStringLiteral("pw"), fuso);
        QVERIFY(aceitos.wait(5000));

        // The attachment's answer ends with its header: the next frame is read in step.
        servico.enfileirarResposta(384, testservice::Resposta::ack());
        Cliente t(&conf, &cmd, tcpClient::Temporaria, servico.porta());
        QSignalSpy comandosAceitos(&cmd, &comandos::comandoAceito);
        QVERIFY(conectarEsperando(t.cliente));
        t.cliente.report(nullptr);
        testservice::Quadro r;
        QVERIFY(servico.esperarQuadro('R', 85, 5000, &r));
        QVERIFY2(r.valido(), qPrintable(r.descricao()));
        QCOMPARE(r.pid, servico.pidSessao());
        QCOMPARE(r.identificador, servico.identificadorSessao());
        int conexaoReport = -1;
        QVERIFY(servico.esperarConexao(testservice::TipoConexao::Report, 5000, &conexaoReport));
        QTest::qWait(50);
        t.cliente.concluirNotificacoes(nullptr, 1);
        QVERIFY(comandosAceitos.wait(5000));
        QCOMPARE(comandosAceitos.at(0).at(0).value<uint16_t>(), uint16_t(384));
    }

    void eventoSemDecodificadorEQuedaNoMeio()
    {
        testservice::ServicoTeste servico;
        QVERIFY(servico.iniciar());
        cliConf conf;
        comandosServico cmd(&conf);
        Cliente p(&conf, &cmd, tcpClient::Principal, servico.porta());
        QSignalSpy aceitos(&cmd, &comandos::comandoAceito);
        QSignalSpy recusas(&cmd, &comandos::comandoRecusado);
        QVERIFY(conectarEsperando(p.cliente));
        QTRY_VERIFY(!servico.conexoes().isEmpty());
        const int id = servico.conexoes().first();
        // An event whose decoder is not there: its block is consumed; the ack behind it is read.
        testservice::Bloco b;
        b.u32(1).texto(QStringLiteral("x")).real(2.5);
        QVERIFY(servico.enviarEvento(id, 5, b) > 0);
        QVERIFY(servico.enviarAck(id, 2, 77, testservice::Bloco().u8(1)));
        QVERIFY(aceitos.wait(5000));
        QCOMPARE(aceitos.at(0).at(1).value<uint16_t>(), uint16_t(77));

        // Half a refusal, then the connection drops: the loop ends and nothing is emitted.
        const QByteArray meio = testservice::quadroNack(2, 78, QStringLiteral("abcdef")).left(11);
        QVERIFY(servico.enviarBrutoEFechar(id, meio));
        QTRY_COMPARE(p.cliente.state(), QAbstractSocket::UnconnectedState);
        QTest::qWait(50);
        QCOMPARE(recusas.size(), 0);
        QCOMPARE(p.cliente.bytesAvailable(), qint64(0));
    }
};

QTEST_MAIN(tst_linkservico)
#include "tst_linkservico.moc"
