// PDF export of the paged report: every page at one common scale, landscape.
#include "reports/frmrelatorio.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QStandardPaths>
#include <QTextDocument>
#include <QUrl>
#include <QTimer>
#include <QVector>

#include <functional>
#include <memory>

#include "core/sdebug.h"

namespace {

const qreal MARGEM_DOCUMENTO = 48;
// Pages worked through between two passes of the event loop.
const int PAGINAS_POR_PASSO = 20;
const int LIMITE_SEM_AMOSTRAGEM = 180;
const int PAGINAS_RESOLUCAO_REDUZIDA = 300;

// Renders every page onto the printer at one common scale, a few pages at a time: first
// each page's HTML is taken and the sampled ones measured, then each page is drawn.
class RenderizadorPdf
{
public:
    RenderizadorPdf(const frmRelatorio& janela, QPrinter* impressora) : janela(janela), impressora(impressora)
    {
        qtd = janela.getQtdPaginas();
        if (!impressora || qtd <= 0)
            return;
        const int dpi = qMax(1, impressora->resolution());
        area = impressora->pageLayout().paintRectPixels(dpi);
        if (area.width() <= 0 || area.height() <= 0)
            area = impressora->pageRect(QPrinter::DevicePixel).toRect();
        if (area.isEmpty())
            return;
        escalaDispositivo = qMin(impressora->logicalDpiX(), impressora->logicalDpiY()) / 96.0;
        if (escalaDispositivo <= 0)
            return;
        largura = area.width() / escalaDispositivo;
        altura = area.height() / escalaDispositivo;
        limiteAltura = qMax<qreal>(1, altura - 2);
        htmls.resize(qtd);
        fase = Medida;
    }

    ~RenderizadorPdf()
    {
        if (pintor.isActive())
            pintor.end();
    }

    // Works through at most n pages; true once every page is drawn.
    bool avancar(int n)
    {
        for (int feitos = 0; feitos < n && fase != Fim; ++feitos) {
            if (fase == Medida)
                medir();
            else
                desenhar();
        }
        return fase == Fim;
    }

private:
    enum Fase { Medida, Desenho, Fim };

    void medir()
    {
        htmls[i] = janela.paginaHtml(i);
        if (!htmls.at(i).isEmpty() && frmRelatorio::paginaAmostrada(i, qtd)) {
            QTextDocument doc;
            doc.setDocumentMargin(MARGEM_DOCUMENTO);
            doc.setHtml(htmls.at(i));
            doc.setTextWidth(largura);
            const QSizeF medida = doc.size();
            if (medida.width() > 0 && medida.height() > 0) {
                qreal ajuste = 1;
                if (medida.height() > altura) {
                    ajuste = limiteAltura / medida.height();
                    if (ajuste <= 0)
                        ajuste = 1;
                }
                escala = qMin(escala, ajuste);
            }
        }
        if (++i < qtd)
            return;
        i = 0;
        fase = pintor.begin(impressora) ? Desenho : Fim;
    }

    void desenhar()
    {
        const int pagina = i++;
        if (i >= qtd)
            fase = Fim;
        if (!htmls.at(pagina).isEmpty()) {
            if (desenhou)
                impressora->newPage();
            desenhou = true;
            QTextDocument doc;
            doc.setDocumentMargin(MARGEM_DOCUMENTO);
            doc.setHtml(htmls.at(pagina));
            qreal s = escala > 0 ? escala : 1;
            qreal larguraTexto = largura / s;
            doc.setTextWidth(larguraTexto);
            // A page wider than the width (a table of fixed widths) shrinks further, twice at
            // most; every width change lays the page out again.
            for (int tentativa = 0; tentativa < 2; ++tentativa) {
                const qreal ocupada = doc.size().width();
                if (larguraTexto * 1.01 >= ocupada)
                    break;
                const qreal razao = larguraTexto / ocupada;
                if (razao <= 0)
                    break;
                s *= razao;
                const bool desistir = s <= 0;
                if (desistir)
                    s = 1;
                larguraTexto = largura / s;
                doc.setTextWidth(larguraTexto);
                if (desistir)
                    break;
            }
            pintor.save();
            // Outside full-page mode the device origin already is the printable area's corner.
            if (impressora->fullPage())
                pintor.translate(area.left(), area.top());
            pintor.scale(escalaDispositivo * s, escalaDispositivo * s);
            const QRectF recorte(0, 0, larguraTexto, altura / s);
            pintor.setClipRect(recorte, Qt::ReplaceClip);
            doc.drawContents(&pintor, recorte);
            pintor.restore();
        }
        if (fase == Fim)
            pintor.end();
    }

    const frmRelatorio& janela;
    QPrinter* impressora;
    int qtd = 0;
    Fase fase = Fim;
    int i = 0;
    QRect area;
    qreal escalaDispositivo = 1;
    qreal largura = 0;
    qreal altura = 0;
    qreal limiteAltura = 1;
    qreal escala = 1;
    QVector<QString> htmls;
    QPainter pintor;
    bool desenhou = false;
};

// An export of the window under way: a slice of pages per pass of the event loop. Gone
// with the window (or dropped) before it ends, it leaves no file behind.
class ExportacaoPdf : public QObject
{
public:
    ExportacaoPdf(frmRelatorio* janela, std::unique_ptr<QPrinter> impressora, const QString& caminho,
                  std::function<void()> concluida)
        : QObject(janela), impressora(std::move(impressora)), caminho(caminho), concluida(std::move(concluida))
    {
        renderizador.reset(new RenderizadorPdf(*janela, this->impressora.get()));
        QTimer::singleShot(0, this, &ExportacaoPdf::passo);
    }

    ~ExportacaoPdf() override
    {
        if (terminada)
            return;
        renderizador.reset();
        impressora.reset();
        QFile::remove(caminho);
    }

private:
    void passo()
    {
        if (!renderizador->avancar(PAGINAS_POR_PASSO)) {
            QTimer::singleShot(0, this, &ExportacaoPdf::passo);
            return;
        }
        renderizador.reset();
        impressora.reset();
        terminada = true;
        concluida();
    }

    std::unique_ptr<QPrinter> impressora;
    std::unique_ptr<RenderizadorPdf> renderizador;
    QString caminho;
    std::function<void()> concluida;
    bool terminada = false;
};

} // namespace

void frmRelatorio::prepararImpressora(QPrinter* impressora) const
{
    impressora->setPageOrientation(QPageLayout::Landscape);
    if (qtdPaginas >= PAGINAS_RESOLUCAO_REDUZIDA)
        impressora->setResolution(150);
}

bool frmRelatorio::paginaAmostrada(int i, int qtd)
{
    if (qtd <= LIMITE_SEM_AMOSTRAGEM)
        return true;
    const int passo = qMax(10, qtd / 24);
    return i < 5 || i >= qtd - 5 || i % passo == 0;
}

QString frmRelatorio::nomeArquivoSeguro(const QString& nome)
{
    if (nome.isEmpty())
        return QStringLiteral("relatorio");
    QString limpo = nome;
    for (const QChar c : QStringLiteral("\\/:*?\"<>|"))
        limpo.replace(c, QLatin1Char('_'));
    limpo = limpo.trimmed();
    return limpo.isEmpty() ? QStringLiteral("relatorio") : limpo;
}

QString frmRelatorio::nomePdfPadrao() const
{
    return QStringLiteral("%1_%2.pdf")
        .arg(nomeArquivoSeguro(windowTitle()), QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
}

void frmRelatorio::actSalvarPdf_triggered()
{
    SDEBUG(1, " %s\n", "actSalvarPdf_triggered()");
    if (!relatorioPermitePdf())
        return;
    if (!paginas || qtdPaginas < 1) {
        ++dialogosAbertos;
        QMessageBox::information(this, tr("Imprimir"), tr("Relatório sem conteúdo para impressão."));
        aposDialogo();
        return;
    }
    std::unique_ptr<QPrinter> impressora(new QPrinter(QPrinter::HighResolution));
    prepararImpressora(impressora.get());

    QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (pasta.isEmpty())
        pasta = QDir::homePath();
    const QString proposta = QDir(pasta).filePath(nomePdfPadrao());
    ++dialogosAbertos;
    QString caminho =
        QFileDialog::getSaveFileName(this, tr("Salvar relatório em PDF"), proposta, tr("Arquivos PDF (*.pdf)"));
    if (!aposDialogo() || caminho.isEmpty())
        return;
    if (!caminho.toLower().endsWith(QLatin1String(".pdf")))
        caminho += QLatin1String(".pdf");

    impressora->setOutputFormat(QPrinter::PdfFormat);
    impressora->setOutputFileName(caminho);
    // Drawn a slice at a time from the event loop; one export at a time.
    actSalvarPdf->setEnabled(false);
    exportacao = new ExportacaoPdf(this, std::move(impressora), caminho, [this, caminho] {
        exportacao->deleteLater();
        exportacao = nullptr;
        actSalvarPdf->setEnabled(relatorioPermitePdf());
        pdfGerado(caminho);
    });
}

void frmRelatorio::pdfGerado(const QString& caminho)
{
    const QFileInfo arquivo(caminho);
    if (arquivo.exists() && arquivo.size() > 0) {
        SDEBUG(1, " PDF gerado com sucesso em: %s\n", SDEBUG_TXT(caminho));
        const QString link = QUrl::fromLocalFile(arquivo.absoluteFilePath()).toString(QUrl::FullyEncoded);
        const QString mensagem = tr("Arquivo salvo em ") + QStringLiteral("<a href=\"") + link.toHtmlEscaped()
                                 + QStringLiteral("\">") + caminho.toHtmlEscaped() + QStringLiteral("</a>.");
        emit novoEvento(8, QVariantList{tr("Salvar relatório em PDF"), mensagem});
    } else {
        ++dialogosAbertos;
        QMessageBox::warning(this, tr("Imprimir"), tr("Não foi possível gerar o PDF no local selecionado."));
        aposDialogo();
    }
}

void frmRelatorio::cancelarExportacao()
{
    // Its destructor takes the unfinished file away.
    delete exportacao.data();
    exportacao = nullptr;
    if (actSalvarPdf)
        actSalvarPdf->setEnabled(relatorioPermitePdf());
}

bool frmRelatorio::exportando() const
{
    return exportacao != nullptr;
}

bool frmRelatorio::renderizarPaginas(QPrinter* impressora)
{
    RenderizadorPdf renderizador(*this, impressora);
    while (!renderizador.avancar(PAGINAS_POR_PASSO)) {
    }
    return true;
}
