// An adding driver embark over 500 vehicles from the bulk embark window: one 222 per
// vehicle, then one 180 per answer with the merged list, through the principal connection
// to the test service, from the click on a settled window (the confirmation answered, the
// box found as the active modal widget) until the client has the acknowledgement of the
// last 180. Floor: the confirmation the click asks for, as a question box on a bare window
// shown and answered, then the same 1,000 request frames written on a bare socket to a bare
// loopback server that answers each with the service's answer bytes, the 180 of a vehicle
// written when its 222 answer is read, until the last 180 answer is read.
// The test service and the bare server run on threads of their own, so both sides are the
// processor time of this thread (the client's own work); wall-clock times are printed
// beside them. A first round of both sides, not counted, makes the process's first
// confirmation box and sockets. The figure is the median of the repetitions' ratios.
//
//   bench_embarquemotoristas [vehicles] [repetitions]

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>
#include <QPushButton>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "bench_apoio.h"
#include "servicoemfio.h"
#include "state/inicializacao.h"
#include "core/sdebug.h"
#include "drivers/frmembarquemultiplosmotoristas.h"
#include "testservice.h"
#include "widgets/perguntasimnao.h"

namespace {

constexpr quint64 BIT_EMBARQUE = quint64(1) << 14;

// Processor time of this thread in microseconds.
qint64 cpuUs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// Size of the answer frame at the start of buffer ('A', code, ticket, then a parameter
// block); 0 while it is incomplete.
int tamanhoResposta(const QByteArray& buffer)
{
    if (buffer.size() < 6)
        return 0;
    const int quantidade = quint8(buffer.at(5));
    int pos = 6;
    for (int i = 0; i < quantidade; ++i) {
        if (buffer.size() < pos + 3)
            return 0;
        const int tamanho = quint8(buffer.at(pos + 1)) | (quint8(buffer.at(pos + 2)) << 8);
        pos += 3 + tamanho;
    }
    return buffer.size() >= pos ? pos : 0;
}

// The frames of one measured run: the requests as written and the service's answers.
struct Gravacao
{
    QList<QByteArray> pedidos222;
    QList<QByteArray> pedidos180;
    QHash<QByteArray, QByteArray> respostas;   // request bytes -> answer bytes
};

struct Medida
{
    qint64 us = -1;       // this thread's processor time; -1: failed
    qint64 paredeUs = -1; // wall-clock
    qint64 caixaUs = 0;   // the floor's confirmation alone
    Gravacao gravacao;
};

// The requests of the service's connections as they arrive, kept from its thread.
struct Recebidos
{
    QMutex trava;
    QList<testservice::Quadro> quadros;
};

// Answers the confirmation box once it is open: "Sim". The box is looked up as the active
// modal widget: a scan of every widget (two per vehicle row) is not the window's work.
void responderCaixa()
{
    if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); caixa && caixa->isVisible()) {
        for (QAbstractButton* b : caixa->buttons())
            if (caixa->buttonRole(b) == QMessageBox::YesRole) {
                b->click();
                return;
            }
        caixa->reject();
        return;
    }
    QTimer::singleShot(1, &responderCaixa);
}

// The adding embark of driver row `linha` over every vehicle; this thread's processor time
// until the client has the last 180 acknowledgement, the frames of the run kept.
Medida medirJanela(testservice::ServicoTeste* servico, Recebidos& recebidos, bench::Cliente& cliente,
                   frmEmbarqueMultiplosMotoristas& janela, int linha, int veiculos)
{
    Medida m;
    auto* motoristas = janela.findChild<QTableWidget*>(QStringLiteral("tbwMotoristas"));
    auto* placas = janela.findChild<QTableWidget*>(QStringLiteral("tbwPlaca"));
    motoristas->clearSelection();
    motoristas->selectionModel()->select(motoristas->model()->index(linha, 1),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    placas->selectAll();
    // The window settles first (layout and paint of the selection): a click comes later.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    {
        QMutexLocker trava(&recebidos.trava);
        recebidos.quadros.clear();
    }
    int confirmados = 0;
    QEventLoop laco;
    QObject contexto;
    QObject::connect(&cliente.cmd, &comandos::comandoAceitoEmbarqueMotoristaMultiplo, &contexto,
                     [&](uint16_t codigo, uint16_t, uint32_t) {
                         if (codigo == 180 && ++confirmados == veiculos)
                             laco.quit();
                     });
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, &laco, &QEventLoop::quit);
    limite.start(120000);
    const qint64 cpuAntes = cpuUs();
    QElapsedTimer relogio;
    relogio.start();
    QTimer::singleShot(0, janela.findChild<QPushButton*>(QStringLiteral("btnEmbarcarAdicionando")),
                       &QPushButton::click);
    QTimer::singleShot(0, &responderCaixa);
    laco.exec();
    if (confirmados == veiculos) {
        m.us = cpuUs() - cpuAntes;
        m.paredeUs = relogio.nsecsElapsed() / 1000;
    }
    // The answers the service gives to these requests, asked on its thread.
    QList<testservice::Quadro> quadros;
    {
        QMutexLocker trava(&recebidos.trava);
        quadros = recebidos.quadros;
    }
    QMetaObject::invokeMethod(
        servico,
        [&] {
            for (const testservice::Quadro& q : quadros) {
                if (q.codigo == 222) {
                    m.gravacao.pedidos222 << q.bruto;
                    const testservice::Resposta r = servico->respostaEmbarque(q).value(0);
                    m.gravacao.respostas.insert(q.bruto, testservice::quadroAck(222, q.ticket, r.bloco));
                } else {
                    m.gravacao.pedidos180 << q.bruto;
                    m.gravacao.respostas.insert(q.bruto,
                                                testservice::quadroAck(180, q.ticket, testservice::Bloco().u32(0)));
                }
            }
        },
        Qt::BlockingQueuedConnection);
    return m;
}

// The confirmation a click asks for, on a bare window: the windows' question box, shown and
// answered.
void confirmarNu(QWidget* nua, const QString& titulo, const QString& texto)
{
    QTimer::singleShot(0, &responderCaixa);
    perguntarSimNao(nua, titulo, texto, QStringLiteral("&Sim"), QStringLiteral("&N\u00e3o"));
}

// The confirmation on a bare window, then the recorded frames on a bare socket to a bare
// server on another thread; this thread's processor time until the last 180 answer is read.
Medida medirPiso(const Gravacao& g, QThread* fio, QWidget* nua, const QString& titulo, const QString& texto)
{
    Medida m;
    // The server: built, listening and answering on its thread.
    QObject lugar;
    lugar.moveToThread(fio);
    quint16 porta = 0;
    QMetaObject::invokeMethod(
        &lugar,
        [&] {
            auto* servidor = new QTcpServer(&lugar);
            if (!servidor->listen(QHostAddress::LocalHost))
                return;
            porta = servidor->serverPort();
            QObject::connect(servidor, &QTcpServer::newConnection, servidor, [servidor, &g] {
                QTcpSocket* lado = servidor->nextPendingConnection();
                auto* recebido = new QByteArray;
                auto* leitor = new testservice::LeitorQuadros;
                QObject::connect(lado, &QObject::destroyed, [recebido, leitor] {
                    delete recebido;
                    delete leitor;
                });
                QObject::connect(lado, &QTcpSocket::readyRead, lado, [lado, recebido, leitor, &g] {
                    *recebido += lado->readAll();
                    testservice::Quadro q;
                    qint64 usado = 0;
                    while (leitor->ler(*recebido, &q, &usado) == testservice::LeitorQuadros::Completo) {
                        lado->write(g.respostas.value(recebido->left(int(usado))));
                        recebido->remove(0, int(usado));
                    }
                });
            });
        },
        Qt::BlockingQueuedConnection);
    const auto encerrar = [&] {
        QMetaObject::invokeMethod(&lugar, [&] { qDeleteAll(lugar.children()); }, Qt::BlockingQueuedConnection);
    };
    if (porta == 0)
        return m;
    QTcpSocket cliente;
    cliente.connectToHost(QHostAddress::LocalHost, porta);
    if (!cliente.waitForConnected(5000)) {
        encerrar();
        return m;
    }
    QEventLoop laco;
    QByteArray recebido;
    int respostas222 = 0;
    int respostas180 = 0;
    QObject::connect(&cliente, &QTcpSocket::readyRead, &laco, [&] {
        recebido += cliente.readAll();
        while (const int n = tamanhoResposta(recebido)) {
            if (quint8(recebido.at(1)) == 222 && quint8(recebido.at(2)) == 0) {
                if (respostas222 < g.pedidos180.size())
                    cliente.write(g.pedidos180.at(respostas222));
                ++respostas222;
            } else {
                ++respostas180;
            }
            recebido.remove(0, n);
        }
        if (respostas180 == g.pedidos180.size())
            laco.quit();
    });
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, &laco, &QEventLoop::quit);
    limite.start(120000);
    const qint64 cpuAntes = cpuUs();
    QElapsedTimer relogio;
    relogio.start();
    confirmarNu(nua, titulo, texto);
    m.caixaUs = cpuUs() - cpuAntes;
    for (const QByteArray& p : g.pedidos222)
        cliente.write(p);
    laco.exec();
    if (respostas180 == g.pedidos180.size()) {
        m.us = cpuUs() - cpuAntes;
        m.paredeUs = relogio.nsecsElapsed() / 1000;
    }
    cliente.abort();
    encerrar();
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    inicializacao::fixarFusoDoSistema();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sdebug.iniciaDebug(0, QString());
    const QStringList args = app.arguments();
    const int veiculos = bench::argumento(args, 1, 500);
    const int repeticoes = bench::argumento(args, 2, 3);

    // The service answers on a thread of its own: its work is not the client's.
    auto* servico = new testservice::ServicoTeste;
    servico->setLogin(bench::LOGIN);
    servico->setSenha(bench::SENHA);
    servico->setPermissoes(BIT_EMBARQUE, 0, 0);
    servico->setVeiculos(veiculos);
    testservice::Frota f = servico->frota();
    const quint32 cliente = f.veiculos.first().veiclioid;
    for (testservice::VeiculoFrota& v : f.veiculos) {
        v.veiclioid = cliente;
        v.veiEquipModelo = 1;
    }
    for (testservice::MotoristaFrota& m : f.motoristas) {
        m.motoclioid = cliente;
        m.motodt_invalidacao.clear();
    }
    servico->setFrota(f);
    Recebidos recebidos;
    QObject::connect(
        servico, &testservice::ServicoTeste::quadroRecebido, servico,
        [&recebidos](const testservice::Quadro& q) {
            if (q.tipo != 'C' || (q.codigo != 222 && q.codigo != 180))
                return;
            QMutexLocker trava(&recebidos.trava);
            recebidos.quadros << q;
        },
        Qt::DirectConnection);
    bench::ServicoEmFio emFio(servico);
    const quint16 porta = emFio.porta();
    // The bare server of the floor has a thread of its own as well.
    QThread fioPiso;
    fioPiso.start();
    auto encerrar = [&] {
        emFio.encerrar();
        fioPiso.quit();
        fioPiso.wait();
    };
    if (!emFio.ok()) {
        std::fprintf(stderr, "bench_embarquemotoristas: o serviço de teste não iniciou\n");
        encerrar();
        return 1;
    }
    int resultado = 0;
    {
        bench::Cliente c;
        if (!c.logar(porta, 120000)) {
            std::fprintf(stderr, "bench_embarquemotoristas: o login falhou\n");
            encerrar();
            return 1;
        }
        frmEmbarqueMultiplosMotoristas janela(nullptr, &c.conf);
        QObject::connect(&janela, &frmEmbarqueMultiplosMotoristas::getMotoristas, &c.principal,
                         &tcpClient::getMotoristas);
        QObject::connect(&janela, &frmEmbarqueMultiplosMotoristas::getMotoristasEmbarcados, &c.principal,
                         &tcpClient::getMotoristasEmbarcados);
        QObject::connect(&janela, &frmEmbarqueMultiplosMotoristas::associarMotoristasVeiculo, &c.principal,
                         &tcpClient::associarMotoristasVeiculo);
        QObject::connect(&c.cmd, &comandos::getMotoristasOk, &janela,
                         &frmEmbarqueMultiplosMotoristas::getMotoristasOk);
        QObject::connect(&c.cmd, &comandos::getMotoristasEmbarcadosOk, &janela,
                         &frmEmbarqueMultiplosMotoristas::getMotoristasEmbarcadosOk);
        QObject::connect(&c.cmd, &comandos::comandoAceitoEmbarqueMotoristaMultiplo, &janela,
                         &frmEmbarqueMultiplosMotoristas::comandoAceitoEmbarqueMotoristaMultiplo);
        janela.show();
        QElapsedTimer espera;
        espera.start();
        while (!janela.isVisible() && espera.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        auto* clientes = janela.findChild<QComboBox*>(QStringLiteral("cbCliente"));
        const int indice = clientes->findData(cliente);
        clientes->setCurrentIndex(indice);
        emit clientes->activated(indice);
        auto* motoristas = janela.findChild<QTableWidget*>(QStringLiteral("tbwMotoristas"));
        if (!janela.isVisible() || indice <= 0 || motoristas->rowCount() < repeticoes + 1
            || janela.findChild<QTableWidget*>(QStringLiteral("tbwPlaca"))->rowCount() != veiculos) {
            std::fprintf(stderr, "bench_embarquemotoristas: a janela não abriu com os %d veículos\n", veiculos);
            encerrar();
            return 1;
        }

        // The floor's confirmation: the window's question on a bare window of its own.
        QWidget nua;
        nua.resize(200, 100);
        nua.show();
        const QString titulo = janela.windowTitle();
        const QString pergunta =
            QStringLiteral("Tem certeza que deseja embarcar o(s) motorista(s) no(s) veí\u00ADculo(s) selecionado(s) ?");
        std::vector<double> razoes;
        std::vector<qint64> tempos, pisos, temposParede, pisosParede, caixas;
        std::vector<double> razoesQuadros;
        // A first round, not counted, makes the process's first confirmation box and first
        // sockets before the clock. Another driver each round: the same batch twice would be
        // refused.
        for (int i = -1; i < repeticoes; ++i) {
            const Medida m = medirJanela(servico, recebidos, c, janela, i + 1, veiculos);
            const Medida piso = m.us < 0 ? Medida() : medirPiso(m.gravacao, &fioPiso, &nua, titulo, pergunta);
            if (m.us < 0 || piso.us < 0 || m.gravacao.pedidos180.size() != veiculos) {
                std::fprintf(stderr, "bench_embarquemotoristas: a medida %d falhou\n", i + 1);
                resultado = 1;
                break;
            }
            if (i < 0)
                continue;
            tempos.push_back(m.us);
            temposParede.push_back(m.paredeUs);
            pisos.push_back(piso.us);
            pisosParede.push_back(piso.paredeUs);
            razoes.push_back(double(m.us) / double(std::max<qint64>(1, piso.us)));
            caixas.push_back(piso.caixaUs);
            razoesQuadros.push_back(double(m.us) / double(std::max<qint64>(1, piso.us - piso.caixaUs)));
        }
        c.fechar();
        if (resultado == 0)
            std::printf("adding embark over %d vehicles (%d frames) through the test service (median of %d): %lld us "
                        "of processor (%lld us of wall clock); floor, the confirmation on a bare window and the same "
                        "frames on a bare socket: %lld us of processor (%lld us of wall clock); ratio (median) %.2f\n",
                        veiculos, veiculos * 2, repeticoes, static_cast<long long>(bench::mediana(tempos)),
                        static_cast<long long>(bench::mediana(temposParede)),
                        static_cast<long long>(bench::mediana(pisos)),
                        static_cast<long long>(bench::mediana(pisosParede)), bench::mediana(razoes));
        if (resultado == 0)
            std::printf("  for reference: the floor's confirmation alone %lld us of processor; ratio against the "
                        "frames alone (median) %.2f\n",
                        static_cast<long long>(bench::mediana(caixas)), bench::mediana(razoesQuadros));
    }
    encerrar();
    return resultado;
}
