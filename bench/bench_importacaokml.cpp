// The multiple KML import of the route register: a file of 200,000 points in 20 folders
// read, checked, parsed and sent as 268 requests until the test service has recorded
// every point, against one bare QXmlStreamReader pass over the same file. The figure is
// the ratio.
//
//   bench_importacaokml [points] [repetitions]

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include <cstdio>

#include "bench_apoio.h"
#include "state/cliconf.h"
#include "state/inicializacao.h"
#include "core/sdebug.h"
#include "geo/frmcadrota.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "testservice.h"

namespace {

const int PASTAS = 20;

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

// The whole multiple import until the service holds every point; microseconds.
qint64 medirImportacao(testservice::ServicoTeste& servico, bench::Cliente& cliente, int pontos)
{
    frmCadRota rota(nullptr, &cliente.conf);
    QObject::connect(&rota, &frmCadRota::inserirRota, &cliente.principal, &tcpClient::inserirRota2);
    servico.limparQuadros();
    QTimer respostas;
    QObject::connect(&respostas, &QTimer::timeout, &responderJanelas);
    respostas.start(1);
    QElapsedTimer relogio;
    relogio.start();
    QMetaObject::invokeMethod(&rota, "importarVarias", Qt::DirectConnection);
    auto recebidos = [&servico] {
        qint64 n = 0;
        for (const testservice::Quadro& q : servico.quadros('C'))
            if (q.codigo == 268)
                n += q.anexo.size() / 532;
        return n;
    };
    while (recebidos() < pontos && relogio.elapsed() < 300000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 us = relogio.nsecsElapsed() / 1000;
    return recebidos() == pontos ? us : -1;
}

// The floor: one bare stream-reader pass over the file's bytes; microseconds.
qint64 medirLeitura(const QString& caminho)
{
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
    const qint64 us = relogio.nsecsElapsed() / 1000;
    return xml.hasError() || elementos == 0 ? -1 : us;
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
    testservice::ServicoTeste servico;
    servico.setLogin(bench::LOGIN);
    servico.setSenha(bench::SENHA);
    servico.setVeiculos(5);
    bench::Cliente cliente;
    if (!servico.iniciar() || !cliente.logar(servico.porta(), 120000)) {
        std::fprintf(stderr, "bench_importacaokml: o login falhou\n");
        return 1;
    }
    bench::Par par;
    if (!bench::medirPar(
            repeticoes, [&] { return medirImportacao(servico, cliente, pontos); },
            [&] { return medirLeitura(caminho); }, &par)) {
        std::fprintf(stderr, "bench_importacaokml: uma medida falhou\n");
        return 1;
    }
    cliente.fechar();
    std::printf("multiple KML import of %d points in %d routes to the test service (best of %d): %lld us; floor, "
                "one bare QXmlStreamReader pass: %lld us; ratio (median) %.2f\n",
                pontos, PASTAS, repeticoes, static_cast<long long>(par.melhor),
                static_cast<long long>(par.melhorPiso), bench::mediana(par.razoes));
    return 0;
}
