// The multiple KML import of the route register: a file of 200,000 points in 20 folders
// read, checked, parsed and sent as 268 requests until the test service has recorded
// every point, against one bare QXmlStreamReader pass over the same file. The test
// service runs on a thread of its own, so both sides are the processor time of this
// thread (the import's own work, the radius dialog and the closing box included);
// wall-clock times are printed beside them. The figure is the median of the
// repetitions' ratios.
//
//   bench_importacaokml [points] [repetitions]

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QXmlStreamReader>

#include <atomic>
#include <cstdio>

#include "bench_apoio.h"
#include "servicoemfio.h"
#include "state/cliconf.h"
#include "state/inicializacao.h"
#include "core/sdebug.h"
#include "geo/frmcadrota.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "testservice.h"

namespace {

const int PASTAS = 20;
const int TAM_REGISTRO = 532;

bool escreverKml(const QString& caminho, int pontos)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">"
                   "<Document><name>Bench</name>\n";
    const int porPasta = pontos / PASTAS;
    for (int p = 0; p < PASTAS; ++p) {
        t += "<Folder><name>Rota " + QByteArray::number(p) + "</name><Placemark><LineString><coordinates>\n";
        for (int i = 0; i < porPasta; ++i)
            t += QByteArray::number(-46.5 + i * 1e-5, 'f', 6) + ',' + QByteArray::number(-23.5 - p * 1e-3, 'f', 6)
                 + ",0\n";
        t += "</coordinates></LineString></Placemark></Folder>\n";
    }
    t += "</Document></kml>\n";
    return f.write(t) == t.size();
}

// Answers the radius dialog with Ok and closes the closing message box.
void responderJanelas()
{
    QWidget* w = QApplication::activeModalWidget();
    if (auto* caixa = qobject_cast<QMessageBox*>(w))
        caixa->accept();
    else if (auto* d = qobject_cast<QDialog*>(w))
        if (QPushButton* ok = d->findChild<QPushButton*>(QStringLiteral("btnOk")))
            ok->click();
}

// Points of the 268 requests the service has received, counted on its thread.
std::atomic<qint64> pontosRecebidos{0};

// The whole multiple import until the service holds every point: this thread's
// processor time in microseconds (-1: not every point arrived); *parede gets the
// wall-clock time.
qint64 medirImportacao(testservice::ServicoTeste* servico, bench::Cliente& cliente, int pontos, qint64* parede)
{
    frmCadRota rota(nullptr, &cliente.conf);
    QObject::connect(&rota, &frmCadRota::inserirRota, &cliente.principal, &tcpClient::inserirRota2);
    QMetaObject::invokeMethod(servico, [servico] { servico->limparQuadros(); }, Qt::BlockingQueuedConnection);
    pontosRecebidos = 0;
    QTimer respostas;
    QObject::connect(&respostas, &QTimer::timeout, &responderJanelas);
    respostas.start(1);
    const qint64 cpuAntes = bench::tempoCpuUs();
    QElapsedTimer relogio;
    relogio.start();
    QMetaObject::invokeMethod(&rota, "importarVarias", Qt::DirectConnection);
    // Both boxes are closed by now.
    respostas.stop();
    while (pontosRecebidos < pontos && relogio.elapsed() < 300000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 cpu = bench::tempoCpuUs() - cpuAntes;
    *parede = relogio.nsecsElapsed() / 1000;
    return pontosRecebidos == pontos ? cpu : -1;
}

// The floor: one bare stream-reader pass over the file's bytes: processor time in
// microseconds (-1: failed); *parede gets the wall-clock time.
qint64 medirLeitura(const QString& caminho, qint64* parede)
{
    const qint64 cpuAntes = bench::tempoCpuUs();
    QElapsedTimer relogio;
    relogio.start();
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    QXmlStreamReader xml(f.readAll());
    qint64 elementos = 0;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            ++elementos;
    const qint64 cpu = bench::tempoCpuUs() - cpuAntes;
    *parede = relogio.nsecsElapsed() / 1000;
    return xml.hasError() || elementos == 0 ? -1 : cpu;
}

} // namespace

int main(int argc, char** argv)
{
    inicializacao::fixarFusoDoSistema();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sdebug.iniciaDebug(0, QString());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QStringList args = app.arguments();
    const int pontos = bench::argumento(args, 1, 200000) / PASTAS * PASTAS;
    const int repeticoes = bench::argumento(args, 2, 3);

    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("rotas.kml"));
    if (!pasta.isValid() || !escreverKml(caminho, pontos)) {
        std::fprintf(stderr, "bench_importacaokml: o arquivo KML não foi escrito\n");
        return 1;
    }
    frmCadRota::escolherArquivo = [caminho](QWidget*, const QString&, const QString&, const QString&) {
        return caminho;
    };
    // The service answers on a thread of its own: its work is not the client's.
    auto* servico = new testservice::ServicoTeste;
    servico->setLogin(bench::LOGIN);
    servico->setSenha(bench::SENHA);
    servico->setVeiculos(5);
    QObject::connect(
        servico, &testservice::ServicoTeste::quadroRecebido, servico,
        [pontos](const testservice::Quadro& q) {
            if (q.tipo != 'C' || q.codigo != 268)
                return;
            pontosRecebidos += q.anexo.size() / TAM_REGISTRO;
            // Wakes the measuring thread.
            if (pontosRecebidos >= pontos)
                QMetaObject::invokeMethod(qApp, [] {}, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    bench::ServicoEmFio emFio(servico);
    const quint16 porta = emFio.porta();
    auto encerrar = [&] { emFio.encerrar(); };
    bench::Cliente cliente;
    if (!emFio.ok() || !cliente.logar(porta, 120000)) {
        std::fprintf(stderr, "bench_importacaokml: o login falhou\n");
        encerrar();
        return 1;
    }
    std::vector<qint64> paredeImportacao, paredeLeitura;
    bench::Par par;
    const bool ok = bench::medirPar(
        repeticoes,
        [&] {
            qint64 parede = 0;
            const qint64 cpu = medirImportacao(servico, cliente, pontos, &parede);
            paredeImportacao.push_back(parede);
            return cpu;
        },
        [&] {
            qint64 parede = 0;
            const qint64 cpu = medirLeitura(caminho, &parede);
            paredeLeitura.push_back(parede);
            return cpu;
        },
        &par);
    cliente.fechar();
    encerrar();
    if (!ok) {
        std::fprintf(stderr, "bench_importacaokml: uma medida falhou\n");
        return 1;
    }
    std::printf("multiple KML import of %d points in %d routes to the test service (best of %d): %lld us of "
                "processor (%lld us wall-clock, median); floor, one bare QXmlStreamReader pass: %lld us of processor "
                "(%lld us wall-clock, median); ratio (median) %.2f\n",
                pontos, PASTAS, repeticoes, static_cast<long long>(par.melhor),
                static_cast<long long>(bench::mediana(paredeImportacao)), static_cast<long long>(par.melhorPiso),
                static_cast<long long>(bench::mediana(paredeLeitura)), bench::mediana(par.razoes));
    return 0;
}
