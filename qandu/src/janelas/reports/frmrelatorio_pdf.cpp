// PDF export of the paged report: every page at one common scale, landscape.
#include "reports/frmrelatorio.h"

#include <QCoreApplication>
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
#include <QVector>

#include "core/sdebug.h"

namespace {

const qreal MARGEM_DOCUMENTO = 48;
const int PAGINAS_ENTRE_EVENTOS = 20;
const int LIMITE_SEM_AMOSTRAGEM = 180;
const int PAGINAS_RESOLUCAO_REDUZIDA = 300;

void processarEventos(int i)
{
    if (i > 0 && i % PAGINAS_ENTRE_EVENTOS == 0)
        QCoreApplication::processEvents();
}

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
    QPrinter impressora(QPrinter::HighResolution);
    prepararImpressora(&impressora);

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

    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(caminho);
    if (!renderizarPaginas(&impressora)) {
        // The window went away while events ran: no half-written file stays behind.
        QFile::remove(caminho);
        return;
    }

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

bool frmRelatorio::renderizarPaginas(QPrinter* impressora)
{
    if (!impressora || !paginas || qtdPaginas <= 0)
        return true;
    const int dpi = qMax(1, impressora->resolution());
    QRect area = impressora->pageLayout().paintRectPixels(dpi);
    if (area.width() <= 0 || area.height() <= 0)
        area = impressora->pageRect(QPrinter::DevicePixel).toRect();
    if (area.isEmpty())
        return true;
    const qreal escalaDispositivo = qMin(impressora->logicalDpiX(), impressora->logicalDpiY()) / 96.0;
    if (escalaDispositivo <= 0)
        return true;
    const qreal largura = area.width() / escalaDispositivo;
    const qreal altura = area.height() / escalaDispositivo;
    const qreal limiteAltura = qMax<qreal>(1, altura - 2);

    // Everything below works on copies: events run every few pages, and a new report
    // arriving then replaces (and deletes) this window.
    QPointer<frmRelatorio> vivo(this);
    const int qtd = qtdPaginas;
    QVector<QString> htmls(qtd);
    qreal escala = 1;
    for (int i = 0; i < qtd; ++i) {
        htmls[i] = paginaHtml(i);
        if (!htmls.at(i).isEmpty() && paginaAmostrada(i, qtd)) {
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
        processarEventos(i);
        if (!vivo)
            return false;
    }

    QPainter pintor;
    if (!pintor.begin(impressora))
        return true;
    bool desenhou = false;
    for (int i = 0; i < qtd; ++i) {
        if (htmls.at(i).isEmpty())
            continue;
        if (desenhou)
            impressora->newPage();
        desenhou = true;
        QTextDocument doc;
        doc.setDocumentMargin(MARGEM_DOCUMENTO);
        doc.setHtml(htmls.at(i));
        qreal s = escala > 0 ? escala : 1;
        qreal larguraTexto = largura / s;
        doc.setTextWidth(larguraTexto);
        // A page wider than the width (a table of fixed widths) shrinks further, twice at most;
        // every width change lays the page out again.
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
        processarEventos(i);
        if (!vivo) {
            pintor.end();
            return false;
        }
    }
    pintor.end();
    return true;
}
