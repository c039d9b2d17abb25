#ifndef FRMRELATORIO_H
#define FRMRELATORIO_H

#include <QMainWindow>
#include <QPointer>
#include <QVariantList>
#include <cstdint>
#include <memory>

class cliConf;
class QPrinter;
class RelatorioPage;
class QTextBrowser;

// Window of an HTML report of the service: Latin-1 pages each ended by a zero byte,
// shown one at a time. It owns the content it is given; closing only hides it.
class frmRelatorio : public QMainWindow
{
    Q_OBJECT

public:
    frmRelatorio(char* conteudo, int tamanho, QWidget* parent, cliConf* conf, uint32_t relatorioId);
    ~frmRelatorio() override;

    uint32_t getReloid() const { return relatorioId; }
    QTextBrowser* navegador() const;
    RelatorioPage* getPagina() const { return pagina; }
    int getQtdPaginas() const { return qtdPaginas; }
    int getPaginaAtual() const { return paginaAtual; }
    QAction* getAcaoSalvarPdf() const { return actSalvarPdf; }

    // Prepared HTML of one page; empty outside the page table.
    QString paginaHtml(int indice) const;
    bool relatorioPermitePdf() const { return relatorioId == 53; }
    // Printer settings of an export of this report: landscape, and 150 dpi from 300 pages.
    void prepararImpressora(QPrinter* impressora) const;
    // Whether page i is measured for the common scale of a report of qtd pages.
    static bool paginaAmostrada(int i, int qtd);
    QString nomePdfPadrao() const;
    static QString nomeArquivoSeguro(const QString& nome);
    // Draws every page onto the printer at once (no pass of the event loop); true.
    bool renderizarPaginas(QPrinter* impressora);
    // The export chosen in the window runs a slice of pages per pass of the event loop.
    bool exportando() const;
    // Let go when another report takes its place: hidden at once, released once no
    // dialog of its own is open (the dialog would go with it).
    void descartar();

signals:
    void novoEvento(uint16_t comando, QVariantList lstDados);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private slots:
    void actSalvarPdf_triggered();
    void actFechar_triggered();
    void actPgAnt_triggered();
    void actPgProx_triggered();
    void actPgIni_triggered();
    void actPgUlt_triggered();
    void actZoomMenos_triggered();
    void actZoomMais_triggered();

private:
    void processaPaginas();
    // After a dialog of this window: false when the window was let go meanwhile (it is
    // then released and nothing of it may be touched).
    bool aposDialogo();
    // The end of an export: the panel's message, or the box when no file came of it.
    void pdfGerado(const QString& caminho);
    // Stops an export under way; its unfinished file goes.
    void cancelarExportacao();
    QPointer<QObject> exportacao;
    int dialogosAbertos = 0;
    bool descartado = false;
    void mostrarPagina();

    cliConf* conf;
    RelatorioPage* pagina;
    QAction* actSalvarPdf;
    QAction* actFechar;
    QAction* actPgAnt;
    QAction* actPgProx;
    QAction* actPgIni;
    QAction* actPgUlt;
    QAction* actZoomMais;
    QAction* actZoomMenos;
    std::unique_ptr<char[]> conteudo;
    std::unique_ptr<int[]> paginas;
    uint32_t relatorioId;
    int tamanho;
    int paginaAtual = 0;
    int qtdPaginas = 0;
};

#endif // FRMRELATORIO_H
