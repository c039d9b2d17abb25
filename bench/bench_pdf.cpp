// A paged HTML report of 600 pages exported to a PDF file by the report window (common
// scale measured on a sample, 150 dpi, every page drawn), against laying out every page
// once in a text document at the same width, the least any export does. The figure is
// the ratio.
//
//   bench_pdf [pages] [repetitions]

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdio>
#include <cstring>
#include <vector>

#include "bench_apoio.h"
#include "state/cliconf.h"
#include "core/sdebug.h"
#include "reports/frmrelatorio.h"

namespace {

// Report content as the service sends it: Latin-1 pages of a table, each closed by a
// zero byte.
QByteArray conteudo(int paginas)
{
    QByteArray c;
    for (int p = 0; p < paginas; ++p) {
        c += "<html><body><h3>Relat\xf3rio de eventos - p\xe1gina " + QByteArray::number(p + 1)
             + "</h3><table border=\"1\" cellspacing=\"0\"><tr><th>Data</th><th>Placa</th><th>Evento</th>"
               "<th>Endere\xe7o</th><th>Velocidade</th></tr>";
        for (int l = 0; l < 25; ++l)
            c += "<tr><td>15/01/2024 12:" + QByteArray::number(10 + l % 50) + ":00</td><td>ABC-" + QByteArray::number(1000 + p)
                 + "</td><td>Igni\xe7\xe3o ligada</td><td>Avenida Independ\xeancia, " + QByteArray::number(l * 7)
                 + " - Centro - Campinas/SP</td><td>" + QByteArray::number(l * 3 % 110) + " km/h</td></tr>";
        c += "</table></body></html" + QByteArray(1, '\0');
    }
    return c;
}

// Width of the printable area in the units the window lays pages out in.
qreal larguraLogica(QPrinter& impressora)
{
    const QRect area = impressora.pageLayout().paintRectPixels(qMax(1, impressora.resolution()));
    const qreal escala = qMin(impressora.logicalDpiX(), impressora.logicalDpiY()) / 96.0;
    return area.width() / escala;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sdebug.iniciaDebug(0, QString());
    const QStringList args = app.arguments();
    const int paginas = bench::argumento(args, 1, 600);
    const int repeticoes = bench::argumento(args, 2, 3);

    cliConf conf;
    const QByteArray bytes = conteudo(paginas);
    char* c = new char[size_t(bytes.size())];
    std::memcpy(c, bytes.constData(), size_t(bytes.size()));
    frmRelatorio janela(c, bytes.size(), nullptr, &conf, 53);
    if (janela.getQtdPaginas() != paginas) {
        std::fprintf(stderr, "bench_pdf: %d páginas em vez de %d\n", janela.getQtdPaginas(), paginas);
        return 1;
    }
    QTemporaryDir pasta;
    std::vector<qint64> exportacao;
    std::vector<qint64> leiaute;
    qint64 tamanho = 0;
    for (int r = 0; r < repeticoes; ++r) {
        const QString arquivo = pasta.filePath(QStringLiteral("r%1.pdf").arg(r));
        QPrinter impressora(QPrinter::HighResolution);
        janela.prepararImpressora(&impressora);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(arquivo);
        QElapsedTimer relogio;
        relogio.start();
        if (!janela.renderizarPaginas(&impressora)) {
            std::fprintf(stderr, "bench_pdf: a exportação parou\n");
            return 1;
        }
        exportacao.push_back(relogio.nsecsElapsed() / 1000);
        tamanho = QFile(arquivo).size();

        QPrinter medida(QPrinter::HighResolution);
        janela.prepararImpressora(&medida);
        const qreal largura = larguraLogica(medida);
        relogio.restart();
        qreal altura = 0;
        for (int i = 0; i < paginas; ++i) {
            QTextDocument doc;
            doc.setDocumentMargin(48);
            doc.setHtml(janela.paginaHtml(i));
            doc.setTextWidth(largura);
            altura += doc.size().height();
        }
        leiaute.push_back(relogio.nsecsElapsed() / 1000);
        if (altura <= 0)
            return 1;
    }
    const qint64 me = bench::mediana(exportacao);
    const qint64 ml = std::max<qint64>(1, bench::mediana(leiaute));
    std::printf("bench_pdf: %d páginas; PDF %lld us (%lld bytes); leiaute de cada página %lld us; razão %.2f\n", paginas,
                static_cast<long long>(me), static_cast<long long>(tamanho), static_cast<long long>(ml),
                double(me) / double(ml));
    return 0;
}
