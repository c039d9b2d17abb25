// The link in real conditions: a slow link still logs in, an answer that stops making
// progress still ends its connection, a damaged answer followed by whole ones costs its own
// request only, a request never answered is told by name, a loss is handled once, and
// answers nobody asked for tell nothing.
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <memory>

#include "core/languagehelper.h"
#include "estacao.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/indicadorenlace.h"
#include "modalboxes.h"
#include "operadorlogin.h"
#include "state/cliconf.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("enl4ce-real");

qint64 relogioReal()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QByteArray u16(quint16 v)
{
    QByteArray b;
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
    return b;
}

// The command-group answer: one parameter announcing 65,535 bytes, 113 sent.
QByteArray grupoCortado(quint16 ticket)
{
    QByteArray b = testservice::cabecalho('A', 129, ticket);
    b += char(1);
    b += char(0);
    b += u16(0xFFFF);
    b += QByteArray(113, '\x07');
    return b;
}

// A client of the test's own: the socket's error as the system would give it.
class ClienteFalho : public tcpClient
{
public:
    ClienteFalho() : tcpClient(nullptr, nullptr, nullptr, tcpClient::Principal) {}
    void fingir(QAbstractSocket::SocketError erro, const QString& texto)
    {
        setSocketError(erro);
        setErrorString(texto);
    }
};

// A logged-in station (no window) whose principal connection runs on a clock the test moves.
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
        relogio = relogioReal();
        estacao->principal.setRelogioEnlace([this] { return relogio; });
        return estacao->logar(LOGIN, SENHA) && estacao->esperarFim() && !estacao->erro;
    }
    int conexao() const { return servico.conexao(testservice::TipoConexao::Principal); }
    testservice::ServicoTeste servico;
    std::unique_ptr<Estacao> estacao;
    qint64 relogio = 0;
};

// The give-ups the principal of a session tells, the first of the vehicle request (131)
// timed on the session's clock, and the request itself: sent for the first vehicle.
struct VigiaDesistencias
{
    VigiaDesistencias(Sessao& s, QObject* contexto) : sessao(s)
    {
        QObject::connect(&s.estacao->principal, &tcpClient::pedidoAbandonado, contexto,
                         [this](uint16_t codigo, uint32_t, const QString& linha) {
                             linhas << linha;
                             if (codigo == 131 && desistencia < 0)
                                 desistencia = sessao.relogio;
                         });
    }
    bool pedir()
    {
        veiculo = sessao.servico.frota().veiculos.value(0);
        sessao.estacao->principal.getDispositivosInibidos(nullptr, veiculo.veioid);
        pedido = sessao.relogio;
        return veiculo.veioid != 0 && sessao.servico.esperarQuadro('C', 131);
    }
    // Told once by name within limiteMs of the request, the session kept.
    void conferir(qint64 limiteMs) const
    {
        QVERIFY2(desistencia >= 0, qPrintable(linhas.join(QLatin1Char('\n'))));
        QVERIFY2(desistencia - pedido <= limiteMs, qPrintable(QStringLiteral("%1 ms").arg(desistencia - pedido)));
        QCOMPARE(linhas.count(QStringLiteral("Sem resposta do serviço para \"Lista de dispositivos inibidos\" (%1) em "
                                             "60 s; peça de novo.")
                                  .arg(veiculo.veiplaca)),
                 1);
        QCOMPARE(sessao.estacao->principal.state(), QAbstractSocket::ConnectedState);
    }
    Sessao& sessao;
    testservice::VeiculoFrota veiculo;
    qint64 pedido = -1;
    qint64 desistencia = -1;
    QStringList linhas;
};

// The main window logged in, its indicator, and the principal on a clock the test moves.
struct JanelaLogada
{
    explicit JanelaLogada(int veiculos = 4) { servico.setVeiculos(veiculos); }
    bool logar()
    {
        w = operadorlogin::abrirJanela(servico, caixas, conf, LOGIN, SENHA);
        if (!w || !QTest::qWaitFor([this] { return w->getEstadoLogin() == frmMain::Logado; }, 60000))
            return false;
        indicador = w->findChild<indicadorEnlace*>();
        principal = w->getTcpPrincipal();
        // The requests that follow the login are answered before the test's own.
        QSignalSpy pedidos(&servico, &testservice::ServicoTeste::quadroRecebido);
        for (int i = 0; i < 30 && pedidos.wait(1500); ++i)
            ;
        relogio = relogioReal();
        principal->setRelogioEnlace([this] { return relogio; });
        return indicador && QTest::qWaitFor(
                                [this] { return indicador->estado(indicadorEnlace::Principal) == indicadorEnlace::Vivo; },
                                10000);
    }
    // Moves the principal's clock and reads its watch at once.
    void avancar(qint64 ms)
    {
        relogio += ms;
        principal->verificarEnlace();
    }
    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    indicadorEnlace* indicador = nullptr;
    tcpClient* principal = nullptr;
    qint64 relogio = 0;
};

// The 131 answer of a vehicle with its parameter count raised by one: it takes the next
// frame's bytes for one more parameter, which never ends.
testservice::ServicoTeste::Roteiro inibidosDanificadoPrimeiro(testservice::ServicoTeste& servico, int* tamanho)
{
    auto vez = std::make_shared<int>(0);
    return [&servico, tamanho, vez](const testservice::Quadro& q) {
        QList<testservice::Resposta> r = servico.respostaVeiculo(q);
        if ((*vez)++ > 0 || r.size() != 1 || r.first().tipo != testservice::Resposta::Ack)
            return r;
        QByteArray b = testservice::quadroAck(131, q.ticket, r.first().bloco);
        b[5] = char(quint8(b[5]) + 1);
        *tamanho = b.size();
        return QList<testservice::Resposta>{testservice::Resposta::bruto(b)};
    };
}

} // namespace

class tst_enlacereal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
    }

    // The service's bytes at 16 KB/s: the largest answer takes several times the frame
    // deadline to arrive, yet each of its arrays arrives within it, so the login completes
    // and the cache holds what the service sent.
    void loginEmEnlaceLento()
    {
        const int prazo = 2000;
        tcpClient::setPrazoQuadroPadrao(prazo);
        testservice::ServicoTeste servico;
        servico.setVeiculos(200);
        servico.setSemente(11);
        servico.setOcorrenciasPorVeiculo(1);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        // Arrays of about 2 KB: each one arrives well within the deadline at this rate.
        servico.setElementosPorArray(5);
        servico.setTaxa(16 * 1024);
        QVERIFY(servico.iniciar());
        const testservice::Frota& f = servico.frota();
        Estacao e(servico.porta());
        tcpClient::setPrazoQuadroPadrao(0);
        QCOMPARE(e.principal.getPrazoQuadro(), prazo);
        QSignalSpy erros(&e.principal, &QAbstractSocket::errorOccurred);
        // The positions answer: the bytes read between the vehicles' answer and its own.
        quint64 antesPosicoes = 0;
        quint64 depoisPosicoes = 0;
        connect(&e.cmd, &comandos::loginVeiculosOk, this, [&] { antesPosicoes = e.principal.getBytesRecebidos(); });
        connect(&e.cmd, &comandos::loginLastVeiculosOk, this, [&] { depoisPosicoes = e.principal.getBytesRecebidos(); });
        QVERIFY(e.logar(LOGIN, SENHA));
        QVERIFY(e.esperarFim(60000));
        QVERIFY(!e.erro);
        QCOMPARE(erros.count(), 0);
        QCOMPARE(e.principal.state(), QAbstractSocket::ConnectedState);
        // The positions answer alone took well over the deadline at this rate.
        const qint64 maiorResposta = qint64(depoisPosicoes) - qint64(antesPosicoes);
        QVERIFY2(maiorResposta * 1000 / (16 * 1024) > 2 * prazo, qPrintable(QString::number(maiorResposta)));
        QCOMPARE(e.contar(QStringLiteral("SELECT count(*) FROM cliente")), f.clientes.size());
        QCOMPARE(e.contar(QStringLiteral("SELECT count(*) FROM veiculo")), f.veiculos.size());
        QCOMPARE(e.contar(QStringLiteral("SELECT count(*) FROM veiculo_posicao")), f.posicoes.size());
        QCOMPARE(e.contar(QStringLiteral("SELECT count(*) FROM ocorrencia")), f.ocorrencias.size());
        QSqlQuery q(e.conf.getBd()->getDb());
        QVERIFY(q.exec(QStringLiteral("SELECT veipveioid, veipdata FROM veiculo_posicao ORDER BY veipveioid")));
        int linhas = 0;
        while (q.next()) {
            bool achou = false;
            for (const testservice::PosicaoFrota& p : f.posicoes)
                if (p.veipveioid == q.value(0).toUInt()) {
                    QCOMPARE(q.value(1).toString(), p.veipdata);
                    achou = true;
                }
            QVERIFY(achou);
            ++linhas;
        }
        QCOMPARE(linhas, f.posicoes.size());
    }

    // The service's bytes at 2 KB/s, the link's clock three times as fast as the real one: each
    // array of the positions answer takes longer than the wait limit to arrive and the whole
    // answer longer than the silence limit, yet bytes keep coming all along, so neither
    // connection is ever shown waiting or silent, no line tells it and no alarm sounds.
    void loginLentoSemAlarme()
    {
        constexpr qint64 escala = 3;
        constexpr int porArray = 12;
        const int limite = 10000;
        tcpClient::setLimiteSilencioPadrao(limite);
        testservice::ServicoTeste servico;
        servico.setVeiculos(24);
        servico.setSemente(5);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        servico.setElementosPorArray(porArray);
        servico.setTaxa(2 * 1024);
        QVERIFY(servico.iniciar());
        Estacao e(servico.porta());
        tcpClient::setLimiteSilencioPadrao(tcpClient::LIMITE_SILENCIO);
        QCOMPARE(e.principal.limiteSilencioEfetivo(), limite);
        // The event connection has nothing to send once its login is answered.
        e.eventos.setLimiteSilencio(tcpClient::LIMITE_SILENCIO);
        const qint64 zero = relogioReal();
        const auto relogio = [zero] { return zero + (relogioReal() - zero) * escala; };
        e.principal.setRelogioEnlace(relogio);
        e.eventos.setRelogioEnlace(relogio);
        // The indicator as the main window wires it.
        indicadorEnlace indicador;
        int alarmes = 0;
        indicador.setAlarme([&alarmes] { ++alarmes; });
        QSignalSpy avisos(&indicador, &indicadorEnlace::aviso);
        QSignalSpy estados(&indicador, &indicadorEnlace::estadoMudou);
        for (tcpClient* c : {&e.principal, &e.eventos}) {
            const int conexao = c == &e.principal ? indicadorEnlace::Principal : indicadorEnlace::Eventos;
            connect(c, &tcpClient::enlaceMudou, &indicador, [&indicador, conexao](int estado, int espera, int segundos) {
                indicador.mudar(conexao, estado, espera, segundos);
            });
            connect(c, &tcpClient::pedidoAbandonado, &indicador,
                    [&indicador, conexao](uint16_t, uint32_t, const QString& linha) { indicador.abandono(conexao, linha); });
        }
        qint64 inicioPosicoes = -1;
        qint64 fimPosicoes = -1;
        connect(&e.cmd, &comandos::loginVeiculosOk, this, [&] { inicioPosicoes = relogio(); });
        connect(&e.cmd, &comandos::loginLastVeiculosOk, this, [&] { fimPosicoes = relogio(); });
        QVERIFY(e.logar(LOGIN, SENHA));
        QVERIFY(e.esperarFim(120000));
        QVERIFY(!e.erro);
        QCOMPARE(e.principal.state(), QAbstractSocket::ConnectedState);
        QCOMPARE(e.contar(QStringLiteral("SELECT count(*) FROM veiculo_posicao")), servico.frota().posicoes.size());
        // On the link's clock: the answer, and each of its arrays, took longer than the limits.
        const qint64 posicoes = fimPosicoes - inicioPosicoes;
        const int arrays = (servico.frota().posicoes.size() + porArray - 1) / porArray;
        QVERIFY2(inicioPosicoes >= 0 && posicoes > limite, qPrintable(QStringLiteral("%1 ms").arg(posicoes)));
        QVERIFY2(posicoes / arrays > supervisaoEnlace::LIMITE_ESPERA,
                 qPrintable(QStringLiteral("%1 ms, %2 arrays").arg(posicoes).arg(arrays)));
        QStringList linhas;
        for (const QList<QVariant>& a : avisos)
            linhas << a.at(0).toString();
        QVERIFY2(linhas.isEmpty(), qPrintable(linhas.join(QLatin1Char('\n'))));
        QCOMPARE(alarmes, 0);
        for (const QList<QVariant>& a : estados)
            QCOMPARE(a.at(1).toInt(), int(indicadorEnlace::Vivo));
        QCOMPARE(indicador.estado(indicadorEnlace::Principal), int(indicadorEnlace::Vivo));
    }

    // An answer whose first length was damaged to 65535, with only a keep-alive every 5 s
    // behind it, makes no progress: its connection ends within 70 s of its first byte.
    void respostaSemProgressoEncerra()
    {
        Sessao s;
        QVERIFY(s.logar());
        tcpClient& principal = s.estacao->principal;
        QCOMPARE(principal.getPrazoQuadro(), int(tcpClient::PRAZO_QUADRO));
        QSignalSpy erros(&principal, &QAbstractSocket::errorOccurred);
        s.servico.definirResposta(129, [](const testservice::Quadro& q) {
            return QList<testservice::Resposta>{testservice::Resposta::bruto(grupoCortado(q.ticket))};
        });
        const quint64 antes = principal.getBytesRecebidos();
        principal.getGrupoComando(nullptr, 1);
        QTRY_COMPARE_WITH_TIMEOUT(principal.getBytesRecebidos(), antes + quint64(grupoCortado(0).size()), 5000);
        const qint64 primeiroByte = s.relogio;
        quint16 ticket = 1;
        while (principal.state() == QAbstractSocket::ConnectedState && s.relogio - primeiroByte <= 80000) {
            s.relogio += 5000;
            const quint64 lidos = principal.getBytesRecebidos();
            QVERIFY(s.servico.enviarBruto(s.conexao(), testservice::quadroKeepAlive(ticket++)));
            QTRY_VERIFY_WITH_TIMEOUT(principal.getBytesRecebidos() == lidos + 6
                                         || principal.state() != QAbstractSocket::ConnectedState,
                                     5000);
            principal.verificarEnlace();
        }
        const qint64 ms = s.relogio - primeiroByte;
        QCOMPARE(principal.state(), QAbstractSocket::UnconnectedState);
        QVERIFY2(ms >= 60000 && ms <= 70000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
        QCOMPARE(erros.count(), 1);
        QVERIFY2(principal.errorString().startsWith(QStringLiteral("Resposta do serviço incompleta há ")),
                 qPrintable(principal.errorString()));
    }

    // The 131 answer with its parameter count raised by one, then two more 131 requests
    // within a second: the damaged answer is given up once it has waited 5 s, its request is
    // told by name, both later answers are decoded, and the session goes on.
    void respostaDanificadaSeguidaDeInteiras()
    {
        JanelaLogada j;
        QVERIFY(j.logar());
        frmMain* w = j.w.get();
        const testservice::VeiculoFrota v = j.servico.frota().veiculos.first();
        j.servico.setDispositivosInibidos(v.veioid, {3, 5});
        int tamanho = 0;
        j.servico.definirResposta(131, inibidosDanificadoPrimeiro(j.servico, &tamanho));
        QSignalSpy respostas(w->getComandos(), &comandos::getDispositivosInibidosOk);
        QSignalSpy abandonos(j.principal, &tcpClient::pedidoAbandonado);

        const quint64 antes = j.principal->getBytesRecebidos();
        j.principal->getDispositivosInibidos(w, v.veioid);
        QTRY_VERIFY_WITH_TIMEOUT(tamanho > 0, 5000);
        const qint64 dano = j.relogio;
        j.relogio += 400;
        j.principal->getDispositivosInibidos(w, v.veioid);
        j.relogio += 400;
        j.principal->getDispositivosInibidos(w, v.veioid);
        // Every byte is here; both whole answers lie inside the damaged frame.
        QTRY_COMPARE_WITH_TIMEOUT(j.principal->getBytesRecebidos(), antes + quint64(3 * tamanho), 5000);
        j.avancar(0);
        QCOMPARE(respostas.count(), 0);

        j.avancar(4000);
        QCOMPARE(respostas.count(), 0);
        QCOMPARE(j.indicador->estado(indicadorEnlace::Principal), int(indicadorEnlace::Vivo));
        j.avancar(1300);
        QTRY_COMPARE_WITH_TIMEOUT(respostas.count(), 2, 5000);
        QVERIFY(j.relogio - dano <= 7000);
        QCOMPARE(respostas.at(0).at(1).value<QList<uint32_t>>(), (QList<uint32_t>{3, 5}));
        QCOMPARE(abandonos.count(), 1);
        QCOMPARE(abandonos.first().at(0).toInt(), 131);
        const QString linha = QStringLiteral("Resposta danificada do serviço para \"Lista de dispositivos inibidos\" "
                                             "(%1); peça de novo.")
                                  .arg(v.veiplaca);
        QCOMPARE(abandonos.first().at(2).toString(), linha);
        QCOMPARE(w->getPainelMensagens().count(linha.toHtmlEscaped()), 1);
        QCOMPARE(j.principal->getQuadrosDescartados(), quint64(1));
        QCOMPARE(j.principal->state(), QAbstractSocket::ConnectedState);
        QCOMPARE(w->getEstadoLogin(), int(frmMain::Logado));
        QCOMPARE(j.indicador->estado(indicadorEnlace::Principal), int(indicadorEnlace::Vivo));
        QVERIFY(!w->getPainelMensagens().contains(QStringLiteral("dados do serviço de volta")));
        for (const ModalBoxes::Caixa& c : j.caixas.caixas())
            QVERIFY2(c.titulo != QStringLiteral("Falha na conexão"), qPrintable(c.texto));
    }

    // An answer arriving slowly whose bytes hold what looks like the whole answer to another
    // request still waiting: while its bytes keep coming it is neither waited for nor given
    // up, whatever time passes; once whole it is decoded, and the other request is not
    // answered by those bytes.
    void respostaLentaComSosia()
    {
        Sessao s;
        QVERIFY(s.logar());
        tcpClient& principal = s.estacao->principal;
        const testservice::VeiculoFrota v = s.servico.frota().veiculos.first();
        const auto nenhuma = [](const testservice::Quadro&) {
            return QList<testservice::Resposta>{testservice::Resposta::nenhuma()};
        };
        s.servico.definirResposta(131, nenhuma);
        s.servico.definirResposta(129, nenhuma);
        QSignalSpy inibidos(&s.estacao->cmd, &comandos::getDispositivosInibidosOk);
        QSignalSpy grupos(&s.estacao->cmd, &comandos::getGrupoComandoOk);
        QSignalSpy abandonos(&principal, &tcpClient::pedidoAbandonado);
        testservice::Quadro a;
        testservice::Quadro b;
        principal.getDispositivosInibidos(nullptr, v.veioid);
        QVERIFY(s.servico.esperarQuadro('C', 131, 5000, &a));
        principal.getGrupoComando(nullptr, 1);
        QVERIFY(s.servico.esperarQuadro('C', 129, 5000, &b));

        // The 131 answer, whole, inside the configuration text of a command group, followed by
        // the head of an answer no request waits for.
        testservice::Bloco inibido;
        QVERIFY(testservice::montarRespostaEmArrays(QVector<QByteArray>{testservice::Bloco().u32(3).codificar()},
                                                    &inibido));
        const QByteArray sosia = testservice::quadroAck(131, a.ticket, inibido);
        const QByteArray configuracao = QByteArray(40, 'x') + sosia + QByteArray("A\x01\x00", 3) + QByteArray(900, 'y');
        testservice::Bloco grupo;
        QVERIFY(testservice::montarRespostaEmArrays(
            QList<testservice::Bloco>{
                testservice::Bloco().u32(1).texto(QStringLiteral("Grupo")).bytes(configuracao)},
            &grupo));
        const QByteArray resposta = testservice::quadroAck(129, b.ticket, grupo);
        const int inicioSosia = resposta.indexOf(sosia);
        QVERIFY(inicioSosia > 0);

        // Bytes every 2 s: the look-alike and what follows it first, then the rest in steps.
        const quint64 antes = principal.getBytesRecebidos();
        const QList<int> cortes{inicioSosia + sosia.size() + 100, inicioSosia + sosia.size() + 400,
                                inicioSosia + sosia.size() + 700, resposta.size()};
        int enviado = 0;
        for (int corte : cortes) {
            QVERIFY(s.servico.enviarBruto(s.conexao(), resposta.mid(enviado, corte - enviado)));
            enviado = corte;
            QTRY_COMPARE_WITH_TIMEOUT(principal.getBytesRecebidos(), antes + quint64(enviado), 5000);
            principal.verificarEnlace();
            if (enviado == resposta.size())
                break;
            for (int i = 0; i < 2; ++i) {
                s.relogio += 1000;
                principal.verificarEnlace();
            }
            QCOMPARE(principal.getLeituraEnlace().estado, supervisaoEnlace::Vivo);
            QCOMPARE(abandonos.count(), 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(grupos.count(), 1, 5000);
        QCOMPARE(abandonos.count(), 0);
        QCOMPARE(inibidos.count(), 0);
        QCOMPARE(principal.getQuadrosDescartados(), quint64(0));
        QCOMPARE(principal.getPedidosAbandonados(), quint64(0));
        QCOMPARE(principal.state(), QAbstractSocket::ConnectedState);
    }

    // A damaged answer, a whole one, a frame garbled in its head, another whole one, then
    // keep-alives every second: the service went on past the damaged answer, so it is given
    // up at 5 s although bytes never stop, and the whole answer behind it is decoded.
    void respostaDanificadaComTrafegoAtras()
    {
        Sessao s;
        QVERIFY(s.logar());
        tcpClient& principal = s.estacao->principal;
        const testservice::VeiculoFrota v = s.servico.frota().veiculos.first();
        s.servico.definirResposta(131, [](const testservice::Quadro&) {
            return QList<testservice::Resposta>{testservice::Resposta::nenhuma()};
        });
        QSignalSpy inibidos(&s.estacao->cmd, &comandos::getDispositivosInibidosOk);
        QSignalSpy abandonos(&principal, &tcpClient::pedidoAbandonado);
        QList<quint16> tickets;
        for (int i = 0; i < 3; ++i) {
            testservice::Quadro q;
            principal.getDispositivosInibidos(nullptr, v.veioid);
            QVERIFY(s.servico.esperarQuadro('C', 131, 5000, &q));
            tickets << q.ticket;
        }
        testservice::Bloco inibido;
        QVERIFY(testservice::montarRespostaEmArrays(QVector<QByteArray>{testservice::Bloco().u32(3).codificar()},
                                                    &inibido));
        QByteArray danificada = testservice::quadroAck(131, tickets.at(0), inibido);
        danificada[5] = char(quint8(danificada[5]) + 1);
        const QByteArray cabecaTrocada = testservice::cabecalho('A', 131, 0xFFF0) + QByteArray(12, '\x07');
        const QByteArray bytes = danificada + testservice::quadroAck(131, tickets.at(1), inibido) + cabecaTrocada
                                 + testservice::quadroAck(131, tickets.at(2), inibido);
        const quint64 antes = principal.getBytesRecebidos();
        QVERIFY(s.servico.enviarBruto(s.conexao(), bytes));
        QTRY_COMPARE_WITH_TIMEOUT(principal.getBytesRecebidos(), antes + quint64(bytes.size()), 5000);
        const qint64 inicio = s.relogio;
        quint16 vivo = 1;
        while (abandonos.isEmpty() && s.relogio - inicio <= 10000) {
            s.relogio += 1000;
            const quint64 lidos = principal.getBytesRecebidos();
            QVERIFY(s.servico.enviarBruto(s.conexao(), testservice::quadroKeepAlive(vivo++)));
            QTRY_COMPARE_WITH_TIMEOUT(principal.getBytesRecebidos(), lidos + 6, 5000);
            principal.verificarEnlace();
        }
        QVERIFY2(s.relogio - inicio <= 6000, qPrintable(QStringLiteral("%1 ms").arg(s.relogio - inicio)));
        QCOMPARE(abandonos.count(), 1);
        QCOMPARE(abandonos.first().at(0).toInt(), 131);
        QTRY_VERIFY_WITH_TIMEOUT(!inibidos.isEmpty(), 5000);
        QCOMPARE(inibidos.first().at(1).value<QList<uint32_t>>(), (QList<uint32_t>{3}));
        QCOMPARE(principal.state(), QAbstractSocket::ConnectedState);
    }

    // An answer refused at once as malformed (an array count no answer can carry) names its
    // request as damaged as well.
    void respostaMalformadaNomeada()
    {
        Sessao s;
        QVERIFY(s.logar());
        tcpClient& principal = s.estacao->principal;
        QSignalSpy abandonos(&principal, &tcpClient::pedidoAbandonado);
        s.servico.definirResposta(363, [](const testservice::Quadro& q) {
            QByteArray b = testservice::cabecalho('A', 363, q.ticket);
            b += QByteArray("\xFF\xFF\xFF\xFF", 4);
            return QList<testservice::Resposta>{testservice::Resposta::bruto(b)};
        });
        principal.getMacroKx71(nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(abandonos.count(), 1, 5000);
        QCOMPARE(abandonos.first().at(0).toInt(), 363);
        QCOMPARE(abandonos.first().at(2).toString(),
                 QStringLiteral("Resposta danificada do serviço para \"Resposta de comando não definida\"; peça de novo."));
        QCOMPARE(principal.state(), QAbstractSocket::ConnectedState);
    }

    // A damaged answer with nothing whole behind it keeps the deadline rule: no request is
    // given up for it at 5 s.
    void respostaDanificadaSemNadaAtras()
    {
        Sessao s;
        QVERIFY(s.logar());
        tcpClient& principal = s.estacao->principal;
        QSignalSpy abandonos(&principal, &tcpClient::pedidoAbandonado);
        s.servico.definirResposta(129, [](const testservice::Quadro& q) {
            return QList<testservice::Resposta>{testservice::Resposta::bruto(grupoCortado(q.ticket))};
        });
        const quint64 antes = principal.getBytesRecebidos();
        principal.getGrupoComando(nullptr, 1);
        QTRY_COMPARE_WITH_TIMEOUT(principal.getBytesRecebidos(), antes + quint64(grupoCortado(0).size()), 5000);
        s.relogio += 6000;
        principal.verificarEnlace();
        QCOMPARE(abandonos.count(), 0);
        QCOMPARE(principal.getLeituraEnlace().espera, int(supervisaoEnlace::QuadroIncompleto));
        QCOMPARE(principal.state(), QAbstractSocket::ConnectedState);
    }

    // An answer that never comes on a link where nothing else comes either: the request is
    // named at the give-up, the indicator goes on telling the silence since the last data
    // (not live, no second alarm), and a new request answered brings it back to live.
    void pedidoSemRespostaNomeado()
    {
        JanelaLogada j;
        QVERIFY(j.logar());
        frmMain* w = j.w.get();
        const testservice::VeiculoFrota v = j.servico.frota().veiculos.first();
        j.servico.setDispositivosInibidos(v.veioid, {7});
        j.servico.enfileirarResposta(131, testservice::Resposta::nenhuma());
        QSignalSpy respostas(w->getComandos(), &comandos::getDispositivosInibidosOk);
        QSignalSpy semResposta(j.principal, &tcpClient::pedidoSemResposta);
        j.principal->getDispositivosInibidos(w, v.veioid);
        testservice::Quadro pedido;
        QVERIFY(j.servico.esperarQuadro('C', 131, 5000, &pedido));

        j.avancar(6000);
        QCOMPARE(j.indicador->estado(indicadorEnlace::Principal), int(indicadorEnlace::Aguardando));
        QVERIFY(w->getPainelMensagens().contains(QStringLiteral("Conexão Principal: pedido sem resposta do serviço há 6 s.")));
        j.avancar(55000);
        const QString linha = QStringLiteral("Sem resposta do serviço para \"Lista de dispositivos inibidos\" (%1) em "
                                             "60 s; peça de novo.")
                                  .arg(v.veiplaca);
        QVERIFY2(w->getPainelMensagens().count(linha.toHtmlEscaped()) == 1, qPrintable(w->getPainelMensagens()));
        QCOMPARE(j.indicador->estado(indicadorEnlace::Principal), int(indicadorEnlace::Silencioso));
        // Since the last data, which came before the request.
        const QString silencio = j.indicador->texto(indicadorEnlace::Principal);
        QVERIFY2(silencio.startsWith(QStringLiteral("Principal: sem dados há ")), qPrintable(silencio));
        QVERIFY2(silencio.mid(24).section(QLatin1Char(' '), 0, 0).toInt() >= 61, qPrintable(silencio));
        QVERIFY(!w->getPainelMensagens().contains(QStringLiteral("dados do serviço de volta")));
        QVERIFY(!w->getPainelMensagens().contains(QStringLiteral("nenhum dado do serviço")));
        QCOMPARE(j.principal->getPedidosAbandonados(), quint64(1));
        // The window that waits for it is told by the request's ticket.
        QCOMPARE(semResposta.count(), 1);
        QCOMPARE(semResposta.first().at(0).toUInt(), uint(pedido.ticket));
        QCOMPARE(semResposta.first().at(1).toUInt(), 131u);

        j.principal->getDispositivosInibidos(w, v.veioid);
        QTRY_COMPARE_WITH_TIMEOUT(respostas.count(), 1, 5000);
        QCOMPARE(respostas.first().at(1).value<QList<uint32_t>>(), (QList<uint32_t>{7}));
        j.avancar(0);
        QCOMPARE(j.indicador->estado(indicadorEnlace::Principal), int(indicadorEnlace::Vivo));
        QCOMPARE(w->getPainelMensagens().count(QStringLiteral("Conexão Principal: dados do serviço de volta.")), 1);
        j.avancar(61000);
        QCOMPARE(w->getPainelMensagens().count(linha.toHtmlEscaped()), 1);
        QCOMPARE(w->getEstadoLogin(), int(frmMain::Logado));
    }

    // An answer that never comes while, again and again, a damaged answer waits at the read
    // position until the whole answer behind it gives it up: the time spent on each damaged
    // one is not taken off the request's own, so it is still told by name within the deadline.
    void pedidoSemRespostaEntreDanificadas()
    {
        Sessao s;
        QVERIFY(s.logar());
        tcpClient& principal = s.estacao->principal;
        const QVector<testservice::VeiculoFrota> veiculos = s.servico.frota().veiculos;
        QVERIFY(veiculos.size() >= 2);
        // The first 131 is never answered; each later one whole, its size noted.
        auto vez = std::make_shared<int>(0);
        auto tamanho = std::make_shared<int>(0);
        testservice::ServicoTeste& servico = s.servico;
        s.servico.definirResposta(131, [&servico, vez, tamanho](const testservice::Quadro& q) {
            if ((*vez)++ == 0)
                return QList<testservice::Resposta>{testservice::Resposta::nenhuma()};
            const QList<testservice::Resposta> r = servico.respostaVeiculo(q);
            const QByteArray b = testservice::quadroAck(131, q.ticket, r.first().bloco);
            *tamanho = b.size();
            return QList<testservice::Resposta>{testservice::Resposta::bruto(b)};
        });
        s.servico.definirResposta(129, [](const testservice::Quadro& q) {
            return QList<testservice::Resposta>{testservice::Resposta::bruto(grupoCortado(q.ticket))};
        });
        VigiaDesistencias v(s, this);
        QSignalSpy respostas(&s.estacao->cmd, &comandos::getDispositivosInibidosOk);

        QVERIFY(v.pedir());
        for (int rodada = 0; rodada < 16 && v.desistencia < 0; ++rodada) {
            const quint64 antes = principal.getBytesRecebidos();
            const int decodificadas = respostas.count();
            *tamanho = 0;
            principal.getGrupoComando(nullptr, 1);
            principal.getDispositivosInibidos(nullptr, veiculos.at(1).veioid);
            QTRY_VERIFY_WITH_TIMEOUT(*tamanho > 0 && principal.getBytesRecebidos()
                                                         == antes + quint64(grupoCortado(0).size() + *tamanho),
                                     5000);
            // Waited for while incomplete, then given up for the whole answer behind it.
            s.relogio += 3000;
            principal.verificarEnlace();
            s.relogio += 2500;
            principal.verificarEnlace();
            QTRY_COMPARE_WITH_TIMEOUT(respostas.count(), decodificadas + 1, 5000);
        }
        // The deadline and at most one round, the one whose damaged answer was still held.
        v.conferir(tcpClient::PRAZO_QUADRO + 5500);
    }

    // An answer that never comes while, again and again, a frame waits at the read position
    // for seconds and, once whole, is refused (nobody asked for it): it was damaged, so the
    // wait for it is not taken off the request's time either.
    void pedidoSemRespostaEntreQuadrosRecusados()
    {
        Sessao s;
        QVERIFY(s.logar());
        tcpClient& principal = s.estacao->principal;
        s.servico.definirResposta(131, [](const testservice::Quadro&) {
            return QList<testservice::Resposta>{testservice::Resposta::nenhuma()};
        });
        VigiaDesistencias v(s, this);
        QVERIFY(v.pedir());
        for (int rodada = 0; rodada < 24 && v.desistencia < 0; ++rodada) {
            const QByteArray avulsa = testservice::quadroAck(62, quint16(60000 + rodada), testservice::Bloco());
            const quint64 antes = principal.getBytesRecebidos();
            const quint64 recusadas = principal.getRespostasSemPedido();
            QVERIFY(s.servico.enviarBruto(s.conexao(), avulsa.left(avulsa.size() - 1)));
            QTRY_COMPARE_WITH_TIMEOUT(principal.getBytesRecebidos(), antes + quint64(avulsa.size() - 1), 5000);
            // Under the time after which a frame with a whole one behind it is given up.
            s.relogio += 4000;
            principal.verificarEnlace();
            QVERIFY(s.servico.enviarBruto(s.conexao(), avulsa.right(1)));
            QTRY_COMPARE_WITH_TIMEOUT(principal.getRespostasSemPedido(), recusadas + 1, 5000);
            s.relogio += 500;
            principal.verificarEnlace();
        }
        v.conferir(tcpClient::PRAZO_QUADRO + 4500);
    }

    // An answer that never comes while a damaged answer sent after its request sits at the
    // read position and its bytes stopped coming: such a frame holds the request up no longer
    // than the wait for a pause in the bytes, so the request is told by name before the
    // damaged frame's own deadline ends the connection.
    void pedidoSemRespostaAtrasDeQuadroParado()
    {
        Sessao s;
        QVERIFY(s.logar());
        tcpClient& principal = s.estacao->principal;
        s.servico.definirResposta(131, [](const testservice::Quadro&) {
            return QList<testservice::Resposta>{testservice::Resposta::nenhuma()};
        });
        s.servico.definirResposta(129, [](const testservice::Quadro& q) {
            return QList<testservice::Resposta>{testservice::Resposta::bruto(grupoCortado(q.ticket))};
        });
        VigiaDesistencias v(s, this);
        QVERIFY(v.pedir());
        s.relogio += 10000;
        principal.verificarEnlace();
        const quint64 antes = principal.getBytesRecebidos();
        principal.getGrupoComando(nullptr, 1);
        QTRY_COMPARE_WITH_TIMEOUT(principal.getBytesRecebidos(), antes + quint64(grupoCortado(0).size()), 5000);
        for (int segundo = 0; segundo < 58 && v.desistencia < 0; ++segundo) {
            s.relogio += 1000;
            principal.verificarEnlace();
        }
        v.conferir(tcpClient::PRAZO_QUADRO + 5000 + 1000);
    }

    // A loss whose failure box stays open over ticks of the link is handled once (one pair of
    // failure lines, one box, one end of the login), and the indicator reads lost all along,
    // though the connection is closed only once the box is answered.
    void perdaTratadaUmaVez()
    {
        JanelaLogada j;
        QVERIFY(j.logar());
        frmMain* w = j.w.get();
        j.principal->setPrazoQuadro(20000);
        j.servico.definirResposta(129, [](const testservice::Quadro& q) {
            return QList<testservice::Resposta>{testservice::Resposta::bruto(grupoCortado(q.ticket))};
        });
        const quint64 antes = j.principal->getBytesRecebidos();
        j.principal->getGrupoComando(w, 1);
        QTRY_COMPARE_WITH_TIMEOUT(j.principal->getBytesRecebidos(), antes + quint64(grupoCortado(0).size()), 5000);
        QSignalSpy fins(w, &frmMain::clearNotificacoes);
        QSignalSpy estados(j.indicador, &indicadorEnlace::estadoMudou);
        // The box stays open over 5 s of the link's clock, a tick each second; what the
        // indicator shows meanwhile is noted.
        QStringList textos;
        int ticks = 0;
        j.caixas.segurar([&] {
            textos << j.indicador->texto(indicadorEnlace::Principal);
            if (ticks == 5)
                return true;
            ++ticks;
            j.avancar(1000);
            return false;
        });
        const int caixasAntes = j.caixas.quantidade();
        j.relogio += 21000;
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Deslogado), 5000);
        QVERIFY(j.caixas.esperar(caixasAntes + 1, 10000));
        QTRY_VERIFY_WITH_TIMEOUT(fins.count() >= 1, 5000);
        QCOMPARE(ticks, 5);
        QVERIFY(textos.size() > 5);
        for (const QString& t : textos)
            QCOMPARE(t, QStringLiteral("Principal: perdida"));
        QCOMPARE(j.indicador->estado(indicadorEnlace::Principal), int(indicadorEnlace::Perdido));
        QList<int> principal;
        for (const QList<QVariant>& e : estados)
            if (e.at(0).toInt() == indicadorEnlace::Principal)
                principal << e.at(1).toInt();
        QCOMPARE(principal, QList<int>{indicadorEnlace::Perdido});
        const QString painel = w->getPainelMensagens();
        QCOMPARE(painel.count(QStringLiteral("Falha na conexão.")), 1);
        // Every byte came at the same moment of the test's clock: nothing came after the first.
        QVERIFY2(painel.count(QStringLiteral("Sem dados do serviço há 21 s; conexão encerrada")) == 1,
                 qPrintable(painel));
        QCOMPARE(fins.count(), 1);
        int caixasFalha = 0;
        for (const ModalBoxes::Caixa& c : j.caixas.caixas())
            caixasFalha += c.titulo == QStringLiteral("Falha na conexão") ? 1 : 0;
        QCOMPARE(caixasFalha, 1);
    }

    // The link's tick running inside the loss's own handlers (as it does under a box's event
    // loop) finds the loss already handled: one error, one close.
    void perdaNaoSeRepeteNoTratamento()
    {
        Sessao s;
        QVERIFY(s.logar());
        tcpClient& principal = s.estacao->principal;
        s.servico.definirResposta(129, [](const testservice::Quadro& q) {
            return QList<testservice::Resposta>{testservice::Resposta::bruto(grupoCortado(q.ticket))};
        });
        const quint64 antes = principal.getBytesRecebidos();
        principal.getGrupoComando(nullptr, 1);
        QTRY_COMPARE_WITH_TIMEOUT(principal.getBytesRecebidos(), antes + quint64(grupoCortado(0).size()), 5000);
        int erros = 0;
        connect(&principal, &QAbstractSocket::errorOccurred, this, [&] {
            if (++erros == 1)
                principal.verificarEnlace();
        });
        s.relogio += tcpClient::PRAZO_QUADRO;
        principal.verificarEnlace();
        QCOMPARE(erros, 1);
        QCOMPARE(principal.state(), QAbstractSocket::UnconnectedState);
    }

    // The cause of a connection that timed out, in the operator's language, not the system's.
    void causaEmIdioma_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("erro");
        QTest::addColumn<QString>("sistema");
        QTest::addColumn<QString>("texto");
        const int tempo = int(QAbstractSocket::SocketTimeoutError);
        const int rede = int(QAbstractSocket::NetworkError);
        QTest::newRow("pt_BR esgotado") << "pt_BR" << tempo << "Socket operation timed out"
                                        << "O servidor não respondeu a tempo.";
        QTest::newRow("pt_BR sistema") << "pt_BR" << rede << "Connection timed out"
                                       << "O servidor não respondeu a tempo.";
        QTest::newRow("en_GB sistema") << "en_GB" << rede << "Connection timed out"
                                       << "The server did not answer in time.";
        QTest::newRow("es_AR sistema") << "es_AR" << rede << "Connection timed out"
                                       << "El servidor no respondió a tiempo.";
        QTest::newRow("es_AR rede") << "es_AR" << rede << "Network unreachable"
                                    << "Red inaccesible: no hay camino hasta el servidor.";
        QTest::newRow("en_GB reiniciada") << "en_GB" << int(QAbstractSocket::RemoteHostClosedError)
                                          << "Connection reset by peer"
                                          << "Connection interrupted by the server or the network.";
    }

    void causaEmIdioma()
    {
        QFETCH(QString, locale);
        QFETCH(int, erro);
        QFETCH(QString, sistema);
        QFETCH(QString, texto);
        LanguageHelper idioma(QStringLiteral(":/translations/"), QStringLiteral("qandu"));
        idioma.installTranslators(QLocale(locale));
        ClienteFalho c;
        c.fingir(QAbstractSocket::SocketError(erro), sistema);
        QCOMPARE(c.textoFalha(QAbstractSocket::SocketError(erro)), texto);
        LanguageHelper padrao(QStringLiteral(":/translations/"), QStringLiteral("qandu"));
        padrao.installTranslators(QLocale(QStringLiteral("pt_BR")));
    }


    // The principal keeps itself alive every minute: its silence limit is never below that
    // and a margin, while the event connection keeps the one set.
    void limiteSilencioAcimaDoKeepAlive()
    {
        cliConf conf;
        comandos cmd(nullptr, &conf);
        QTimer keepAlive;
        tcpClient principal(nullptr, &conf, &cmd, tcpClient::Principal, &keepAlive);
        tcpClient eventos(nullptr, &conf, &cmd, tcpClient::Eventos);
        principal.setLimiteSilencio(15000);
        eventos.setLimiteSilencio(15000);
        QCOMPARE(principal.limiteSilencioEfetivo(), tcpClient::INTERVALO_KEEPALIVE + 30000);
        QCOMPARE(eventos.limiteSilencioEfetivo(), 15000);
        principal.setLimiteSilencio(200000);
        QCOMPARE(principal.limiteSilencioEfetivo(), 200000);
        principal.setLimiteSilencio(0);
        QCOMPARE(principal.limiteSilencioEfetivo(), 0);
        QCOMPARE(tcpClient::pisoLimiteSilencio(), 90000);
    }
};

QTEST_MAIN(tst_enlacereal)
#include "tst_enlacereal.moc"
