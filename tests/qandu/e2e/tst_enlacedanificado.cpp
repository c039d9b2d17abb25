// Damaged answers from the service never stall the other connection, never pass for
// another request's answer, and an answer that can never complete ends its connection.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <QSettings>
#include <QTableWidget>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <ctime>
#include <memory>

#include "state/cliconf.h"
#include "estacao.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/indicadorenlace.h"
#include "modalboxes.h"
#include "monitor/tabelamonitor.h"
#include "operadorlogin.h"
#include "processoqandu.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

// The sanitizer's allocator hands freed pages back to the system every 5 s by default, a
// madvise per run of free pages, on whichever thread frees memory then: in a burst that is
// hundreds of milliseconds of the GUI thread's processor time that the program, built
// without it, never spends. The stall bound measures the program's own work.
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options()
{
    return "allocator_release_to_os_interval_ms=-1";
}

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("enl4ce-danificado");

QByteArray u16(quint16 v)
{
    QByteArray b;
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
    return b;
}

// The command-group answer: one parameter announcing 65,535 bytes, 113 sent.
testservice::ServicoTeste::Roteiro grupoComandoCortado(bool* enviada = nullptr)
{
    return [enviada](const testservice::Quadro& q) {
        if (enviada)
            *enviada = true;
        QByteArray b = testservice::cabecalho('A', 129, q.ticket);
        b += char(1);
        b += char(0);
        b += u16(0xFFFF);
        b += QByteArray(113, '\x07');
        return QList<testservice::Resposta>{testservice::Resposta::bruto(b)};
    };
}

// Stored positions of a vehicle whose date starts so.
int posicoes(Estacao& e, quint32 veioid, const QString& inicioData)
{
    return e.contar(QStringLiteral("SELECT COUNT(*) FROM veiculo_posicao WHERE veipveioid = %1 AND veipdata LIKE '%2%'")
                        .arg(veioid)
                        .arg(inicioData));
}

// Processor time of the calling thread, in ms.
qint64 processadorDaLinhaMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

int linhaDe(const tabelaMonitor* t, quint32 veioid)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 1) && t->item(r, 1)->data(Qt::UserRole).toUInt() == veioid)
            return r;
    return -1;
}

// Texts of the "unexpected answer" notices a connection emitted.
int respostasInesperadas(const QSignalSpy& avisos)
{
    int n = 0;
    for (const QList<QVariant>& a : avisos)
        if (a.at(0).toInt() == 8 && a.at(1).toList().value(0).toString() == QStringLiteral("Resposta inesperada do servidor"))
            ++n;
    return n;
}

struct Sessao
{
    Sessao()
    {
        servico.setVeiculos(4);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
    }
    bool logar()
    {
        if (!servico.iniciar())
            return false;
        estacao = std::make_unique<Estacao>(servico.porta());
        return estacao->logar(LOGIN, SENHA) && estacao->esperarFim() && !estacao->erro;
    }
    testservice::ServicoTeste servico;
    std::unique_ptr<Estacao> estacao;
};

// The main window logged in to a service of its own, and its link indicator.
struct JanelaLogada
{
    explicit JanelaLogada(int veiculos, quint32 semente = 1)
    {
        servico.setVeiculos(veiculos);
        servico.setSemente(semente);
    }
    bool logar()
    {
        w = operadorlogin::abrirJanela(servico, caixas, conf, LOGIN, SENHA);
        if (!w || !QTest::qWaitFor([this] { return w->getEstadoLogin() == frmMain::Logado; }, 60000))
            return false;
        indicador = w->findChild<indicadorEnlace*>();
        return indicador != nullptr;
    }
    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    indicadorEnlace* indicador = nullptr;
};

// The main window logged in to a service that answers on a thread of its own, so that the
// service's work is not the window's.
struct JanelaServicoEmFio
{
    explicit JanelaServicoEmFio(int veiculos) : servico(new testservice::ServicoTeste)
    {
        servico->setVeiculos(veiculos);
        servico->setLogin(LOGIN);
        servico->setSenha(SENHA);
        fio.start();
        servico->moveToThread(&fio);
    }
    ~JanelaServicoEmFio()
    {
        w.reset();
        testservice::ServicoTeste* s = servico;
        QMetaObject::invokeMethod(s, [s] { delete s; }, Qt::BlockingQueuedConnection);
        fio.quit();
        fio.wait();
    }
    // Runs f on the service's thread and waits for it.
    template <typename F>
    void noServico(F f)
    {
        QMetaObject::invokeMethod(servico, f, Qt::BlockingQueuedConnection);
    }
    bool logar()
    {
        bool iniciado = false;
        quint16 porta = 0;
        noServico([&] {
            iniciado = servico->iniciar();
            porta = servico->porta();
        });
        if (!iniciado)
            return false;
        operadorlogin::configurar(porta, QStringLiteral("Operador"), LOGIN);
        operadorlogin::preencher(caixas, SENHA);
        w = std::make_unique<frmMain>(&conf, qApp, nullptr, Qt::WindowFlags());
        if (!QTest::qWaitFor([this] { return w->getEstadoLogin() == frmMain::Logado; }, 60000))
            return false;
        indicador = w->findChild<indicadorEnlace*>();
        return indicador != nullptr;
    }
    QThread fio;
    testservice::ServicoTeste* servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    indicadorEnlace* indicador = nullptr;
};

} // namespace

class tst_enlacedanificado : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<uint16_t>("uint16_t"); }

    // An answer announcing a parameter longer than what follows holds back neither the
    // events nor the answers to other requests behind it: live positions keep reaching the
    // monitor, and once whole answers to waiting requests lie behind it the damaged one is
    // given up by name and the session goes on.
    void respostaIncompletaNaoPrendeEventos()
    {
        JanelaLogada j(6, 3);
        QVERIFY(j.logar());
        testservice::ServicoTeste& servico = j.servico;
        ModalBoxes& caixas = j.caixas;
        cliConf& conf = j.conf;
        frmMain* w = j.w.get();
        indicadorEnlace* indicador = j.indicador;
        tcpClient* principal = w->getTcpPrincipal();
        const int prazo = 9000;
        principal->setPrazoQuadro(prazo);
        QTRY_COMPARE_WITH_TIMEOUT(indicador->estado(indicadorEnlace::Principal), int(indicadorEnlace::Vivo), 5000);
        QSignalSpy estados(indicador, &indicadorEnlace::estadoMudou);
        QSignalSpy abandonos(principal, &tcpClient::pedidoAbandonado);
        QSignalSpy logins(w->getComandos(), &comandos::getLoginsOk);

        servico.definirResposta(129, grupoComandoCortado());
        principal->getGrupoComando(w, 1);
        QVERIFY(servico.esperarQuadro('C', 129));
        // Another request every second: its answer arrives behind the damaged one.
        QTimer outros;
        outros.setInterval(1000);
        connect(&outros, &QTimer::timeout, principal, [principal] {
            if (principal->state() == QAbstractSocket::ConnectedState)
                principal->getLogins(nullptr);
        });
        outros.start();

        // Meanwhile a live position reaches its row.
        const tabelaMonitor* tabela = w->getTabelaMonitor();
        testservice::PosicaoFrota p = servico.frota().posicoes.first();
        p.veipdata = QStringLiteral("2031-02-03 04:05:06");
        QVERIFY(servico.enviarPosicao(p) >= 0);
        const int r = linhaDe(tabela, p.veipveioid);
        QVERIFY(r >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(tabela->item(r, 5)->text(),
                                  conf.converterHorarioServidorLocal(p.veipdata, "yyyy-MM-dd HH:mm:ss"), 5000);
        QCOMPARE(w->getEstadoLogin(), int(frmMain::Logado));

        // The damaged answer is given up by name; the answers behind it are decoded.
        QTRY_VERIFY_WITH_TIMEOUT(abandonos.count() >= 1, prazo + 5000);
        QCOMPARE(abandonos.first().at(0).toInt(), 129);
        const QString linha = abandonos.first().at(2).toString();
        QVERIFY2(linha.startsWith(QStringLiteral("Resposta danificada do serviço para \"")), qPrintable(linha));
        QVERIFY(w->getPainelMensagens().contains(linha.toHtmlEscaped()));
        QTRY_VERIFY_WITH_TIMEOUT(logins.count() >= 1, 5000);
        outros.stop();
        QCOMPARE(principal->state(), QAbstractSocket::ConnectedState);
        QCOMPARE(w->getEstadoLogin(), int(frmMain::Logado));
        QVERIFY(!w->getPainelMensagens().contains(QStringLiteral("dados do serviço de volta")));
        for (int i = 0; i < estados.count(); ++i)
            if (estados.at(i).at(0).toInt() == indicadorEnlace::Principal)
                QVERIFY(estados.at(i).at(1).toInt() != indicadorEnlace::Perdido);
        for (const ModalBoxes::Caixa& c : caixas.caixas())
            QVERIFY2(c.titulo != QStringLiteral("Falha na conexão"), qPrintable(c.texto));
    }

    // A frozen event connection turns the indicator silent within its limit, with one panel
    // line and without a disconnect; the held events come back and so does "live".
    void eventosCongelados()
    {
        JanelaLogada j(6);
        QVERIFY(j.logar());
        testservice::ServicoTeste& servico = j.servico;
        ModalBoxes& caixas = j.caixas;
        cliConf& conf = j.conf;
        frmMain* w = j.w.get();
        indicadorEnlace* indicador = j.indicador;
        tcpClient* eventos = w->getTcpEvento();
        const int limite = 2000;
        eventos->setLimiteSilencio(limite);
        QTRY_COMPARE_WITH_TIMEOUT(indicador->estado(indicadorEnlace::Eventos), int(indicadorEnlace::Vivo), 5000);
        const int conexao = servico.conexao(testservice::TipoConexao::Eventos);
        QVERIFY(conexao >= 0);
        const QString silencio = QStringLiteral("Conexão Eventos: nenhum dado do serviço");
        const QString volta = QStringLiteral("Conexão Eventos: dados do serviço de volta.");

        QVERIFY(servico.congelar(conexao, 0));
        QElapsedTimer relogio;
        relogio.start();
        testservice::PosicaoFrota p = servico.frota().posicoes.first();
        p.veipdata = QStringLiteral("2031-03-04 05:06:07");
        QVERIFY(servico.enviarPosicao(p) >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(indicador->estado(indicadorEnlace::Eventos), int(indicadorEnlace::Silencioso),
                                  limite + 5000);
        QVERIFY2(relogio.elapsed() <= limite + 4000, qPrintable(QString::number(relogio.elapsed())));
        QCOMPARE(w->getPainelMensagens().count(silencio), 1);
        QCOMPARE(indicador->estado(indicadorEnlace::Principal), int(indicadorEnlace::Vivo));

        // Still silent a while later: no second line, and silence alone closes nothing.
        QTRY_VERIFY_WITH_TIMEOUT(relogio.elapsed() > limite + 3000, limite + 5000);
        QCOMPARE(indicador->estado(indicadorEnlace::Eventos), int(indicadorEnlace::Silencioso));
        QCOMPARE(w->getPainelMensagens().count(silencio), 1);
        QCOMPARE(eventos->state(), QAbstractSocket::ConnectedState);
        QCOMPARE(w->getEstadoLogin(), int(frmMain::Logado));

        QVERIFY(servico.descongelar(conexao) > 0);
        const tabelaMonitor* tabela = w->getTabelaMonitor();
        const int r = linhaDe(tabela, p.veipveioid);
        QVERIFY(r >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(tabela->item(r, 5)->text(),
                                  conf.converterHorarioServidorLocal(p.veipdata, "yyyy-MM-dd HH:mm:ss"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(indicador->estado(indicadorEnlace::Eventos), int(indicadorEnlace::Vivo), 5000);
        QCOMPARE(w->getPainelMensagens().count(silencio), 1);
        QCOMPARE(w->getPainelMensagens().count(volta), 1);
        QCOMPARE(w->getEstadoLogin(), int(frmMain::Logado));
        for (const ModalBoxes::Caixa& c : caixas.caixas())
            QVERIFY2(c.titulo != QStringLiteral("Falha na conexão"), qPrintable(c.texto));
    }

    // A 32-bit array count that no answer can carry is refused at once, and the frame
    // after it is decoded.
    void contagemImpossivelRecusadaJa()
    {
        Sessao s;
        QVERIFY(s.logar());
        tcpClient& principal = s.estacao->principal;
        QSignalSpy avisos(&principal, &tcpClient::novoEvento);
        QSignalSpy logins(&s.estacao->cmd, &comandos::getLoginsOk);

        s.servico.reter(62);
        principal.getLogins(nullptr);
        QVERIFY(s.servico.esperarQuadro('C', 62));
        const quint16 ticket62 = s.servico.quadros('C', 62).last().ticket;
        s.servico.definirResposta(363, [ticket62](const testservice::Quadro& q) {
            QByteArray b = testservice::cabecalho('A', 363, q.ticket);
            b += QByteArray("\xFF\xFF\xFF\xFF", 4);
            // What the real arrays would have been, then the next answer.
            b += QByteArray::fromHex("000E0001000200010001000400070000");
            b += testservice::quadroAck(62, ticket62, testservice::Bloco());
            return QList<testservice::Resposta>{testservice::Resposta::bruto(b)};
        });
        principal.getMacroKx71(nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(logins.count(), 1, 5000);
        QCOMPARE(logins.first().at(0).toUInt(), uint(ticket62));
        QCOMPARE(respostasInesperadas(avisos), 1);
        QCOMPARE(principal.getQuadrosDescartados(), quint64(1));
        QCOMPARE(principal.state(), QAbstractSocket::ConnectedState);
    }

    // An answer whose code is not its ticket's request is refused; the request waits for
    // its own answer, which is then taken.
    void codigoTrocadoRecusado()
    {
        Sessao s;
        QVERIFY(s.logar());
        tcpClient& principal = s.estacao->principal;
        QSignalSpy avisos(&principal, &tcpClient::novoEvento);
        QSignalSpy aceitos(&s.estacao->cmd, &comandos::comandoAceito);
        QSignalSpy logins(&s.estacao->cmd, &comandos::getLoginsOk);

        testservice::Resposta trocada = testservice::Resposta::ack();
        trocada.codigo = 2;
        s.servico.enfileirarResposta(62, trocada);
        principal.getLogins(nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(respostasInesperadas(avisos), 1, 5000);
        QCOMPARE(aceitos.count(), 0);
        QCOMPARE(logins.count(), 0);

        // The right answer to the same ticket still arrives.
        const quint16 ticket = s.servico.quadros('C', 62).last().ticket;
        const int conexao = s.servico.conexao(testservice::TipoConexao::Principal);
        QVERIFY(s.servico.enviarAck(conexao, 62, ticket, testservice::Bloco()));
        QTRY_COMPARE_WITH_TIMEOUT(logins.count(), 1, 5000);
        QCOMPARE(respostasInesperadas(avisos), 1);
        QCOMPARE(aceitos.count(), 0);
    }

    // A damaged event is dropped and counted at once; the events after it are answered and
    // stored without waiting for more bytes.
    void eventoDanificadoDescartado_data()
    {
        QTest::addColumn<int>("posicao");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("comprimento 65535") << 7 << QByteArray("\xFF\xFF", 2);
        QTest::newRow("contagem 200") << 5 << QByteArray(1, char(200));
        QTest::newRow("contagem 0") << 5 << QByteArray(1, char(0));
    }

    void eventoDanificadoDescartado()
    {
        QFETCH(int, posicao);
        QFETCH(QByteArray, bytes);
        Sessao s;
        QVERIFY(s.logar());
        tcpClient& eventos = s.estacao->eventos;
        const int conexao = s.servico.conexao(testservice::TipoConexao::Eventos);
        QVERIFY(conexao >= 0);

        // A damaged event, then two whole positions.
        QByteArray gravados;
        s.servico.setGravacaoEventos(&gravados);
        testservice::PosicaoFrota p1 = s.servico.frota().posicoes.at(0);
        testservice::PosicaoFrota p2 = s.servico.frota().posicoes.at(1);
        p1.veipdata = QStringLiteral("2031-01-01 01:01:01");
        p2.veipdata = QStringLiteral("2031-01-01 02:02:02");
        QVERIFY(s.servico.enviarPosicao(p1) >= 0);
        const int primeiro = gravados.size();
        QVERIFY(s.servico.enviarPosicao(p2) >= 0);
        QVERIFY(s.servico.enviarPosicao(p1) >= 0);
        s.servico.setGravacaoEventos(nullptr);
        QByteArray danificado = gravados.left(primeiro);
        danificado.replace(posicao, bytes.size(), bytes);

        QSignalSpy avisos(&eventos, &tcpClient::novoEvento);
        QSignalSpy descartes(&eventos, &tcpClient::eventosDescartadosMudou);
        const quint16 ticket = quint16(quint8(danificado.at(3)) | (quint8(danificado.at(4)) << 8));
        QVERIFY(s.servico.enviarBruto(conexao, danificado + gravados.mid(primeiro)));

        QTRY_COMPARE_WITH_TIMEOUT(eventos.getEventosDescartados(), quint64(1), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(posicoes(*s.estacao, p2.veipveioid, QStringLiteral("2031-01-01 02")), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(posicoes(*s.estacao, p1.veipveioid, QStringLiteral("2031-01-01 01")), 1, 5000);
        QCOMPARE(eventos.getEventosDescartados(), quint64(1));
        QCOMPARE(eventos.state(), QAbstractSocket::ConnectedState);
        // Refused with the reason of a short event, so that the service may send it again.
        testservice::Quadro recusa;
        QVERIFY(s.servico.esperarQuadro(
            [ticket](const testservice::Quadro& q) { return q.tipo == 'N' && q.codigo == 5 && q.ticket == ticket; },
            5000, &recusa));
        QCOMPARE(recusa.bloco.lerTexto(0), QStringLiteral("Erro na quantidade de parametros"));
        QCOMPARE(descartes.count(), 1);
        QCOMPARE(descartes.first().at(0).value<quint64>(), quint64(1));
        QCOMPARE(respostasInesperadas(avisos), 0);
    }

    // In the window, a damaged event is counted on the indicator and told in the panel.
    void eventoDanificadoNoIndicador()
    {
        JanelaLogada j(4);
        QVERIFY(j.logar());
        testservice::ServicoTeste& servico = j.servico;
        ModalBoxes& caixas = j.caixas;
        frmMain* w = j.w.get();
        indicadorEnlace* indicador = j.indicador;
        const int conexao = servico.conexao(testservice::TipoConexao::Eventos);
        QVERIFY(conexao >= 0);
        QByteArray gravados;
        servico.setGravacaoEventos(&gravados);
        QVERIFY(servico.enviarPosicao(servico.frota().posicoes.first()) >= 0);
        const int primeiro = gravados.size();
        QVERIFY(servico.enviarPosicao(servico.frota().posicoes.last()) >= 0);
        servico.setGravacaoEventos(nullptr);
        // A count no block can hold, then a whole event.
        gravados[5] = char(200);
        QVERIFY(primeiro > 5);
        QVERIFY(servico.enviarBruto(conexao, gravados));
        QTRY_COMPARE_WITH_TIMEOUT(indicador->eventosDescartados(), quint64(1), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(
            w->getPainelMensagens().contains(QStringLiteral("1 eventos danificados descartados e recusados ao serviço")),
            indicadorEnlace::JANELA_DESCARTES_MS + 5000);
        for (const ModalBoxes::Caixa& c : caixas.caixas())
            QVERIFY2(!c.texto.contains(QStringLiteral("Resposta inesperada")), qPrintable(c.texto));
    }

    // Bytes inside a damaged event that look like an answer are no answer: the event
    // connection raises no "unexpected answer", and the events after them are taken.
    void respostaDentroDeEvento()
    {
        Sessao s;
        QVERIFY(s.logar());
        tcpClient& eventos = s.estacao->eventos;
        QSignalSpy avisos(&eventos, &tcpClient::novoEvento);
        const int conexao = s.servico.conexao(testservice::TipoConexao::Eventos);
        QVERIFY(conexao >= 0);
        // A popup whose text holds an acceptance of request 2 under ticket 9, its length
        // cut so that the frame seems to end right before it.
        const QByteArray texto = QByteArray("abcA\x02\x00\x09\x00\x01\x00\x00\x00zzzz", 16);
        QByteArray popup = testservice::cabecalho('E', 8, 4242);
        popup += char(1);
        popup += char(0);
        popup += u16(3);
        popup += texto;
        QByteArray gravados;
        s.servico.setGravacaoEventos(&gravados);
        testservice::PosicaoFrota p = s.servico.frota().posicoes.at(0);
        p.veipdata = QStringLiteral("2031-05-05 05:05:05");
        QVERIFY(s.servico.enviarPosicao(p) >= 0);
        s.servico.setGravacaoEventos(nullptr);
        QVERIFY(s.servico.enviarBruto(conexao, popup + gravados));

        QTRY_COMPARE_WITH_TIMEOUT(posicoes(*s.estacao, p.veipveioid, QStringLiteral("2031-05-05")), 1, 5000);
        QCOMPARE(respostasInesperadas(avisos), 0);
        QCOMPARE(eventos.state(), QAbstractSocket::ConnectedState);
    }

    // An answer under a ticket no request waits on tells nothing (no acceptance, no
    // refusal, no notice) and is counted; the request that waits still takes its own.
    void respostaSemPedido_data()
    {
        QTest::addColumn<char>("tipo");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("aceite de um bloqueio") << 'A' << 2 << false;
        QTest::newRow("recusa de um bloqueio") << 'N' << 2 << false;
        QTest::newRow("resposta do mesmo pedido, outro ticket") << 'A' << 62 << false;
        // Codes no request sends: only those the service may still answer or push are taken.
        QTest::newRow("limpar GPS") << 'A' << 94 << false;
        QTest::newRow("rastreamento") << 'A' << 16 << false;
        QTest::newRow("inverter saída") << 'A' << 95 << false;
        QTest::newRow("ignição desligada") << 'A' << 96 << false;
        QTest::newRow("excluir alerta Dlv") << 'A' << 276 << true;
    }

    void respostaSemPedido()
    {
        QFETCH(char, tipo);
        QFETCH(int, codigo);
        QFETCH(bool, aceita);
        Sessao s;
        QVERIFY(s.logar());
        tcpClient& principal = s.estacao->principal;
        QSignalSpy avisos(&principal, &tcpClient::novoEvento);
        QSignalSpy aceitos(&s.estacao->cmd, &comandos::comandoAceito);
        QSignalSpy recusados(&s.estacao->cmd, &comandos::comandoRecusado);
        QSignalSpy logins(&s.estacao->cmd, &comandos::getLoginsOk);
        s.servico.reter(62);
        principal.getLogins(nullptr);
        QVERIFY(s.servico.esperarQuadro('C', 62));
        const quint16 ticket = s.servico.quadros('C', 62).last().ticket;
        const quint16 alheio = quint16(ticket + 1000);
        const QByteArray avulsa = tipo == 'A' ? testservice::quadroAck(quint16(codigo), alheio, testservice::Bloco())
                                              : testservice::quadroNack(quint16(codigo), alheio, QStringLiteral("negado"));
        const int conexao = s.servico.conexao(testservice::TipoConexao::Principal);
        QVERIFY(s.servico.enviarBruto(conexao, avulsa + testservice::quadroAck(62, ticket, testservice::Bloco())));

        QTRY_COMPARE_WITH_TIMEOUT(logins.count(), 1, 5000);
        QCOMPARE(logins.first().at(0).toUInt(), uint(ticket));
        QCOMPARE(aceitos.count(), aceita ? 1 : 0);
        QCOMPARE(recusados.count(), 0);
        QCOMPARE(avisos.count(), 0);
        QCOMPARE(principal.getRespostasSemPedido(), quint64(aceita ? 0 : 1));
        QCOMPARE(principal.state(), QAbstractSocket::ConnectedState);
    }

    // 10,000 occurrences in one write, then a live position: the position reaches its row
    // while the occurrences are still being worked, the indicator shows the backlog, every
    // event is answered, and the window never stalls long. The service answers on a thread
    // of its own: its work is not the window's.
    void rajadaNaoPrendePosicao()
    {
        JanelaServicoEmFio j(20);
        QVERIFY(j.logar());
        testservice::ServicoTeste* servico = j.servico;
        cliConf& conf = j.conf;
        frmMain* w = j.w.get();
        indicadorEnlace* indicador = j.indicador;
        tcpClient* eventos = w->getTcpEvento();
        QSignalSpy atrasos(eventos, &tcpClient::atrasoMudou);
        int conexao = -1;
        // Replies counted on the service's thread.
        std::atomic<int> respondidos{0};
        QMetaObject::Connection respostas;
        j.noServico([&] {
            conexao = servico->conexao(testservice::TipoConexao::Eventos);
            servico->limparEventosEnviados();
            respostas = connect(servico, &testservice::ServicoTeste::eventoRespondido, servico,
                                [&](const testservice::EventoEnviado& e) {
                                    if (e.conexao == conexao)
                                        ++respondidos;
                                });
        });
        QVERIFY(conexao >= 0);

        // The heartbeat counts the GUI thread's own processor time between two beats: work
        // that kept it from its timers, not time the machine gave to other processes.
        qint64 maiorPausa = 0;
        qint64 maiorPausaRelogio = 0;
        qint64 ultimaBatida = 0;
        QElapsedTimer batida;
        QTimer pulso;
        pulso.setInterval(10);
        connect(&pulso, &QTimer::timeout, this, [&] {
            const qint64 agora = processadorDaLinhaMs();
            maiorPausa = qMax(maiorPausa, agora - ultimaBatida);
            ultimaBatida = agora;
            maiorPausaRelogio = qMax(maiorPausaRelogio, batida.restart());
        });

        const int rajada = 10000;
        int enviadas = -1;
        int posicao = -1;
        testservice::PosicaoFrota p;
        j.noServico([&] {
            enviadas = servico->enviarRajadaOcorrencias(rajada);
            p = servico->frota().posicoes.first();
            p.veipdata = QStringLiteral("2031-06-07 08:09:10");
            posicao = servico->enviarPosicao(p);
        });
        QCOMPARE(enviadas, rajada);
        QVERIFY(posicao >= 0);
        batida.start();
        ultimaBatida = processadorDaLinhaMs();
        pulso.start();

        const tabelaMonitor* tabela = w->getTabelaMonitor();
        const int r = linhaDe(tabela, p.veipveioid);
        QVERIFY(r >= 0);
        const QString esperado = conf.converterHorarioServidorLocal(p.veipdata, "yyyy-MM-dd HH:mm:ss");
        int atrasadosAoChegar = -1;
        QTRY_VERIFY_WITH_TIMEOUT(tabela->item(r, 5)->text() == esperado
                                     && (atrasadosAoChegar = eventos->getEventosAtrasados(), true),
                                 60000);
        QVERIFY2(atrasadosAoChegar > 0, qPrintable(QString::number(atrasadosAoChegar)));

        QTRY_COMPARE_WITH_TIMEOUT(int(respondidos), rajada + 1, 300000);
        pulso.stop();
        qInfo("longest stall: %lld ms of processor time between two beats (%lld ms on the clock)",
              static_cast<long long>(maiorPausa), static_cast<long long>(maiorPausaRelogio));
        testservice::ContagemEventos c;
        j.noServico([&] {
            disconnect(respostas);
            c = servico->contagemEventos(conexao);
        });
        QCOMPARE(c.escritos, rajada + 1);
        QCOMPARE(c.semResposta(), 0);
        QCOMPARE(c.confirmados, rajada + 1);
        QCOMPARE(c.recusados, 0);
        QTRY_COMPARE_WITH_TIMEOUT(eventos->getEventosAtrasados(), 0, 5000);
        bool mostrou = false;
        for (const QList<QVariant>& a : atrasos)
            mostrou = mostrou || a.at(0).toInt() > 0;
        QVERIFY(mostrou);
        QCOMPARE(atrasos.last().at(0).toInt(), 0);
        QCOMPARE(indicador->eventosAtrasados(), 0);
        QVERIFY2(maiorPausa <= 200, qPrintable(QStringLiteral("%1 ms of processor time between two beats (%2 ms on the clock)")
                                                   .arg(maiorPausa)
                                                   .arg(maiorPausaRelogio)));
        QCOMPARE(w->getEstadoLogin(), int(frmMain::Logado));
    }

    // Frames held behind one whose handler closed the connection belong to the closed
    // session: none is decoded.
    void nadaDepoisDoFechamento()
    {
        Sessao s;
        QVERIFY(s.logar());
        tcpClient& principal = s.estacao->principal;
        QSignalSpy logins(&s.estacao->cmd, &comandos::getLoginsOk);
        connect(&s.estacao->cmd, &comandos::comandoRecusado, &principal, [&principal] { principal.abort(); });
        s.servico.reter(62);
        s.servico.reter(61);
        principal.getLogins(nullptr);
        principal.excluirLogin(nullptr, 7);
        QVERIFY(s.servico.esperarQuadro('C', 61));
        const quint16 t62 = s.servico.quadros('C', 62).last().ticket;
        const quint16 t61 = s.servico.quadros('C', 61).last().ticket;
        const int conexao = s.servico.conexao(testservice::TipoConexao::Principal);
        QVERIFY(s.servico.enviarBruto(conexao, testservice::quadroNack(61, t61, QStringLiteral("negado"))
                                                   + testservice::quadroAck(62, t62, testservice::Bloco())));
        QTRY_COMPARE_WITH_TIMEOUT(principal.state(), QAbstractSocket::UnconnectedState, 5000);
        QTest::qWait(200);
        QCOMPARE(logins.count(), 0);
    }

    // The program itself quits while its principal connection waits for the rest of an
    // answer: the process ends soon after "Sim", with exit code 0.
    void saidaDuranteEspera()
    {
        testservice::ServicoTeste servico;
        servico.setVeiculos(3);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        bool danificada = false;
        servico.definirResposta(129, grupoComandoCortado(&danificada));
        QVERIFY(servico.iniciar());

        QTemporaryDir pasta(QStringLiteral(TEST_BINARY_DIR "/enlacedanificado.XXXXXX"));
        QVERIFY(pasta.isValid());
        const QString sair = pasta.filePath(QStringLiteral("sair"));
        QProcessEnvironment env = ambienteQandu(pasta, servico.porta(), LOGIN, SENHA, QStringLiteral(AUTOPILOTO_LIB));
        env.insert(QStringLiteral("QANDU_AUTOPILOTO_SAIR_ARQUIVO"), sair);

        QProcess qandu;
        qandu.setProcessEnvironment(env);
        qandu.setWorkingDirectory(pasta.path());
        QByteArray saida;
        connect(&qandu, &QProcess::readyReadStandardError, this, [&] { saida += qandu.readAllStandardError(); });
        QSignalSpy fim(&qandu, qOverload<int, QProcess::ExitStatus>(&QProcess::finished));
        qandu.start(QStringLiteral(QANDU_BIN), QStringList());
        QVERIFY2(qandu.waitForStarted(120000), qPrintable(qandu.errorString()));

        // The damaged answer is out and the connection waits for the rest of it.
        QTRY_VERIFY_WITH_TIMEOUT(danificada, 120000);
        QTest::qWait(300);
        QVERIFY(qandu.state() == QProcess::Running);
        QFile arquivo(sair);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.close();
        QElapsedTimer relogio;
        relogio.start();
        if (!fim.wait(30000)) {
            qandu.kill();
            qandu.waitForFinished();
            QFAIL(saida.constData());
        }
        const qint64 ms = relogio.elapsed();
        QVERIFY2(saida.contains("autopiloto: sair"), saida.constData());
        QVERIFY2(ms <= 5000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
        QCOMPARE(qandu.exitStatus(), QProcess::NormalExit);
        QCOMPARE(qandu.exitCode(), 0);
        // The logoff went out before the connection closed.
        QVERIFY(servico.esperarQuadro('C', 271, 5000));
    }
};

QTEST_MAIN(tst_enlacedanificado)
#include "tst_enlacedanificado.moc"
