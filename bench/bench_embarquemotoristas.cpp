// An adding driver embark over 500 vehicles from the bulk embark window: one 222 per
// vehicle, then one 180 per answer with the merged list, through the principal connection
// to the test service, from the click until the service has recorded the last 180. Floor:
// the same 1,000 request frames written on a bare socket to a bare loopback server that
// answers each with the service's answer bytes, the 180 of a vehicle written when its 222
// answer is read. The figure is the ratio.
//
//   bench_embarquemotoristas [vehicles] [repetitions]

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_apoio.h"
#include "state/inicializacao.h"
#include "core/sdebug.h"
#include "drivers/frmembarquemultiplosmotoristas.h"
#include "testservice.h"

namespace {

constexpr quint64 BIT_EMBARQUE = quint64(1) << 14;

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
    qint64 us = -1;
    Gravacao gravacao;
};

void responderCaixas()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* caixa = qobject_cast<QMessageBox*>(w);
        if (!caixa || !caixa->isVisible())
            continue;
        for (QAbstractButton* b : caixa->buttons())
            if (caixa->buttonRole(b) == QMessageBox::YesRole) {
                b->click();
                return;
            }
        caixa->reject();
    }
}

// The adding embark of driver row `linha` over every vehicle; microseconds until the
// service has recorded the last 180, the frames of the run kept.
Medida medirJanela(testservice::ServicoTeste& servico, frmEmbarqueMultiplosMotoristas& janela, int linha,
                   int veiculos)
{
    Medida m;
    auto* motoristas = janela.findChild<QTableWidget*>(QStringLiteral("tbwMotoristas"));
    auto* placas = janela.findChild<QTableWidget*>(QStringLiteral("tbwPlaca"));
    motoristas->clearSelection();
    motoristas->selectionModel()->select(motoristas->model()->index(linha, 1),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    placas->selectAll();
    int gravados = 0;
    QList<testservice::Quadro> quadros;
    QObject contexto;
    QObject::connect(&servico, &testservice::ServicoTeste::quadroRecebido, &contexto,
                     [&](const testservice::Quadro& q) {
                         if (q.tipo != 'C' || (q.codigo != 222 && q.codigo != 180))
                             return;
                         quadros << q;
                         if (q.codigo == 180)
                             ++gravados;
                     });
    QTimer caixas;
    QObject::connect(&caixas, &QTimer::timeout, &responderCaixas);
    caixas.start(0);
    QElapsedTimer relogio;
    relogio.start();
    QTimer::singleShot(0, janela.findChild<QPushButton*>(QStringLiteral("btnEmbarcarAdicionando")),
                       &QPushButton::click);
    while (gravados < veiculos && relogio.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (gravados == veiculos)
        m.us = relogio.nsecsElapsed() / 1000;
    caixas.stop();
    // The answers the service gives to these requests, from the state before the run.
    for (const testservice::Quadro& q : quadros) {
        if (q.codigo == 222) {
            m.gravacao.pedidos222 << q.bruto;
            const testservice::Resposta r = servico.respostaEmbarque(q).value(0);
            m.gravacao.respostas.insert(q.bruto, testservice::quadroAck(222, q.ticket, r.bloco));
        } else {
            m.gravacao.pedidos180 << q.bruto;
            m.gravacao.respostas.insert(q.bruto, testservice::quadroAck(180, q.ticket, testservice::Bloco().u32(0)));
        }
    }
    return m;
}

// The recorded frames on bare sockets; microseconds until the last 180 answer is read.
qint64 medirPiso(const Gravacao& g)
{
    QTcpServer servidor;
    if (!servidor.listen(QHostAddress::LocalHost))
        return -1;
    QTcpSocket* lado = nullptr;
    QByteArray recebidoServidor;
    testservice::LeitorQuadros leitor;
    QObject::connect(&servidor, &QTcpServer::newConnection, [&] {
        lado = servidor.nextPendingConnection();
        QObject::connect(lado, &QTcpSocket::readyRead, [&] {
            recebidoServidor += lado->readAll();
            testservice::Quadro q;
            qint64 usado = 0;
            while (leitor.ler(recebidoServidor, &q, &usado) == testservice::LeitorQuadros::Completo) {
                lado->write(g.respostas.value(recebidoServidor.left(int(usado))));
                recebidoServidor.remove(0, int(usado));
            }
        });
    });
    QTcpSocket cliente;
    cliente.connectToHost(QHostAddress::LocalHost, servidor.serverPort());
    if (!cliente.waitForConnected(5000))
        return -1;
    QElapsedTimer espera;
    espera.start();
    while (!lado && espera.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QByteArray recebido;
    int respostas222 = 0;
    int respostas180 = 0;
    QObject::connect(&cliente, &QTcpSocket::readyRead, [&] {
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
    });
    QElapsedTimer relogio;
    relogio.start();
    for (const QByteArray& p : g.pedidos222)
        cliente.write(p);
    while (respostas180 < g.pedidos180.size() && relogio.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 us = relogio.nsecsElapsed() / 1000;
    delete lado;
    return respostas180 == g.pedidos180.size() ? us : -1;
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

    testservice::ServicoTeste servico;
    servico.setLogin(bench::LOGIN);
    servico.setSenha(bench::SENHA);
    servico.setPermissoes(BIT_EMBARQUE, 0, 0);
    servico.setVeiculos(veiculos);
    testservice::Frota f = servico.frota();
    const quint32 cliente = f.veiculos.first().veiclioid;
    for (testservice::VeiculoFrota& v : f.veiculos) {
        v.veiclioid = cliente;
        v.veiEquipModelo = 1;
    }
    for (testservice::MotoristaFrota& m : f.motoristas) {
        m.motoclioid = cliente;
        m.motodt_invalidacao.clear();
    }
    servico.setFrota(f);
    if (!servico.iniciar()) {
        std::fprintf(stderr, "bench_embarquemotoristas: o serviço de teste não iniciou\n");
        return 1;
    }
    bench::Cliente c;
    if (!c.logar(servico.porta(), 120000)) {
        std::fprintf(stderr, "bench_embarquemotoristas: o login falhou\n");
        return 1;
    }
    frmEmbarqueMultiplosMotoristas janela(nullptr, &c.conf);
    QObject::connect(&janela, &frmEmbarqueMultiplosMotoristas::getMotoristas, &c.principal, &tcpClient::getMotoristas);
    QObject::connect(&janela, &frmEmbarqueMultiplosMotoristas::getMotoristasEmbarcados, &c.principal,
                     &tcpClient::getMotoristasEmbarcados);
    QObject::connect(&janela, &frmEmbarqueMultiplosMotoristas::associarMotoristasVeiculo, &c.principal,
                     &tcpClient::associarMotoristasVeiculo);
    QObject::connect(&c.cmd, &comandos::getMotoristasOk, &janela, &frmEmbarqueMultiplosMotoristas::getMotoristasOk);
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
    if (!janela.isVisible() || indice <= 0 || motoristas->rowCount() < repeticoes
        || janela.findChild<QTableWidget*>(QStringLiteral("tbwPlaca"))->rowCount() != veiculos) {
        std::fprintf(stderr, "bench_embarquemotoristas: a janela não abriu com os %d veículos\n", veiculos);
        return 1;
    }

    std::vector<double> razoes;
    qint64 melhor = -1;
    qint64 melhorPiso = -1;
    for (int i = 0; i < repeticoes; ++i) {
        // Another driver each round: the same batch twice would be refused.
        const Medida m = medirJanela(servico, janela, i, veiculos);
        const qint64 piso = m.us < 0 ? -1 : medirPiso(m.gravacao);
        if (m.us < 0 || piso < 0 || m.gravacao.pedidos180.size() != veiculos) {
            std::fprintf(stderr, "bench_embarquemotoristas: a medida %d falhou\n", i + 1);
            return 1;
        }
        melhor = melhor < 0 ? m.us : std::min(melhor, m.us);
        melhorPiso = melhorPiso < 0 ? piso : std::min(melhorPiso, piso);
        razoes.push_back(double(m.us) / double(std::max<qint64>(1, piso)));
    }
    c.fechar();
    std::printf("adding embark over %d vehicles (%d frames) through the test service (best of %d): %lld us; "
                "floor, the same frames on a bare socket: %lld us; ratio (median) %.2f\n",
                veiculos, veiculos * 2, repeticoes, static_cast<long long>(melhor),
                static_cast<long long>(melhorPiso), bench::mediana(razoes));
    return 0;
}
