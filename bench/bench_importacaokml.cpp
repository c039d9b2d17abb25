// The multiple KML import of the route register: a file of 200,000 points in 20 folders
// read, checked, parsed and sent as 268 requests until the test service has recorded
// every point, against two floors: one bare QXmlStreamReader pass over the same file,
// and that pass plus the bytes the import wrote (frames and records, about 106 MB)
// written on a plain blocking socket to a reader on a thread of its own. The test service
// runs on a thread of its own too, so every side is the processor time of this thread
// (the import's own work, the radius dialog and the closing box included); wall-clock
// times are printed beside them. A first round, not counted, lets the first dialog and
// box and the first growth of the heap happen before the clock. The figures are the
// medians of the repetitions' ratios.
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

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <future>
#include <thread>
#include <vector>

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

// Bytes of the import's 268 requests: per folder a frame of 27 bytes and its name ('C',
// code, ticket; the block "sUuU"), then 532 bytes per point.
qint64 bytesImportacao(int pontos)
{
    qint64 n = qint64(pontos) * TAM_REGISTRO;
    for (int p = 0; p < PASTAS; ++p)
        n += 27 + QByteArray("Rota " + QByteArray::number(p)).size();
    return n;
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

// A plain loopback listener; each round one reader thread takes one connection and
// reads until it has every byte.
class LeitorNu
{
public:
    LeitorNu()
    {
        escuta = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in e{};
        e.sin_family = AF_INET;
        e.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof(e);
        if (escuta < 0 || ::bind(escuta, reinterpret_cast<sockaddr*>(&e), n) != 0 || ::listen(escuta, 1) != 0
            || ::getsockname(escuta, reinterpret_cast<sockaddr*>(&endereco), &n) != 0) {
            fechar(escuta);
        }
    }
    ~LeitorNu() { fechar(escuta); }
    bool ok() const { return escuta >= 0; }

    // Connects a blocking socket to a reader that waits for `total` bytes; -1 on failure.
    int conectar(qint64 total, std::future<qint64>* lidos)
    {
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        if (s < 0 || ::connect(s, reinterpret_cast<const sockaddr*>(&endereco), sizeof(endereco)) != 0) {
            fechar(s);
            return -1;
        }
        const int aceito = ::accept(escuta, nullptr, nullptr);
        if (aceito < 0) {
            ::close(s);
            return -1;
        }
        *lidos = std::async(std::launch::async, [aceito, total] {
            std::vector<char> b(1 << 20);
            qint64 n = 0;
            while (n < total) {
                const ssize_t r = ::read(aceito, b.data(), b.size());
                if (r <= 0)
                    break;
                n += r;
            }
            ::close(aceito);
            return n;
        });
        return s;
    }

private:
    static void fechar(int& fd)
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    int escuta = -1;
    sockaddr_in endereco{};
};

// The write floor: `bytes` written on a plain blocking socket until the reader thread
// has them all: processor time in microseconds (-1: failed); *parede gets the wall-clock
// time.
qint64 medirEscrita(LeitorNu& leitor, const QByteArray& bytes, qint64* parede)
{
    std::future<qint64> lidos;
    const int s = leitor.conectar(bytes.size(), &lidos);
    if (s < 0)
        return -1;
    const qint64 cpuAntes = bench::tempoCpuUs();
    QElapsedTimer relogio;
    relogio.start();
    qint64 escritos = 0;
    while (escritos < bytes.size()) {
        const ssize_t w = ::write(s, bytes.constData() + escritos, size_t(bytes.size() - escritos));
        if (w <= 0)
            break;
        escritos += w;
    }
    const bool inteiro = lidos.get() == bytes.size();
    const qint64 cpu = bench::tempoCpuUs() - cpuAntes;
    *parede = relogio.nsecsElapsed() / 1000;
    ::close(s);
    return inteiro && escritos == bytes.size() ? cpu : -1;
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
    LeitorNu leitor;
    if (!leitor.ok()) {
        std::fprintf(stderr, "bench_importacaokml: o leitor do piso não abriu\n");
        encerrar();
        return 1;
    }
    // Written once before the rounds, so the kernel has seen its pages before the clock.
    const qint64 bytes = bytesImportacao(pontos);
    const QByteArray zeros(int(bytes), '\0');
    std::vector<qint64> paredeImportacao, paredeLeitura, paredeEscrita;
    std::vector<double> razoes, razoesEscrita;
    qint64 melhor = -1, melhorLeitura = -1, melhorEscrita = -1;
    auto menor = [](qint64 a, qint64 b) { return a < 0 ? b : std::min(a, b); };
    bool ok = true;
    // Round 0 is the warm-up.
    for (int i = 0; ok && i <= repeticoes; ++i) {
        qint64 parede = 0, pLeitura = 0, pEscrita = 0;
        const qint64 imp = medirImportacao(servico, cliente, pontos, &parede);
        const qint64 leitura = medirLeitura(caminho, &pLeitura);
        const qint64 escrita = medirEscrita(leitor, zeros, &pEscrita);
        ok = imp >= 0 && leitura >= 0 && escrita >= 0;
        if (!ok || i == 0)
            continue;
        melhor = menor(melhor, imp);
        melhorLeitura = menor(melhorLeitura, leitura);
        melhorEscrita = menor(melhorEscrita, escrita);
        paredeImportacao.push_back(parede);
        paredeLeitura.push_back(pLeitura);
        paredeEscrita.push_back(pEscrita);
        razoes.push_back(double(imp) / double(std::max<qint64>(1, leitura)));
        razoesEscrita.push_back(double(imp) / double(std::max<qint64>(1, leitura + escrita)));
    }
    cliente.fechar();
    encerrar();
    if (!ok) {
        std::fprintf(stderr, "bench_importacaokml: uma medida falhou\n");
        return 1;
    }
    std::printf("multiple KML import of %d points in %d routes, %lld bytes, to the test service (best of %d): %lld us "
                "of processor (%lld us wall-clock, median); floor, one bare QXmlStreamReader pass: %lld us of "
                "processor (%lld us wall-clock, median); the same bytes on a plain socket: %lld us of processor "
                "(%lld us wall-clock, median); ratio against the pass alone (median) %.2f; ratio against the pass "
                "plus the write (median) %.2f\n",
                pontos, PASTAS, static_cast<long long>(bytes), repeticoes, static_cast<long long>(melhor),
                static_cast<long long>(bench::mediana(paredeImportacao)), static_cast<long long>(melhorLeitura),
                static_cast<long long>(bench::mediana(paredeLeitura)), static_cast<long long>(melhorEscrita),
                static_cast<long long>(bench::mediana(paredeEscrita)), bench::mediana(razoes),
                bench::mediana(razoesEscrita));
    return 0;
}
