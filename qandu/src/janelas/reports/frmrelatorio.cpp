// The paged report window: page table, page HTML, navigation, zoom and closing.
#include "reports/frmrelatorio.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QToolBar>
#include <cstring>
#include <new>

#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "reports/relatoriopage.h"

frmRelatorio::frmRelatorio(char* conteudo, int tamanho, QWidget* parent, cliConf* conf, uint32_t relatorioId)
    : QMainWindow(parent), conf(conf), conteudo(conteudo), relatorioId(relatorioId), tamanho(conteudo ? qMax(0, tamanho) : 0)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Relatório"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    pagina = new RelatorioPage(this, conf);
    pagina->setReadOnly(true);
    setCentralWidget(pagina);

    QToolBar* barra = addToolBar(tr("Barra"));
    auto acao = [barra](const QString& texto, const char* icone) {
        auto* a = barra->addAction(QIcon(QString::fromLatin1(icone)), texto);
        a->setToolTip(texto);
        return a;
    };
    actPgIni = acao(tr("Primeira página"), ":/main/imagens/rel_pg_ini.png");
    barra->addSeparator();
    actPgAnt = acao(tr("Página anterior"), ":/main/imagens/rel_pg_ant.png");
    actPgProx = acao(tr("Próxima página"), ":/main/imagens/rel_pg_prox.png");
    barra->addSeparator();
    actPgUlt = acao(tr("última página"), ":/main/imagens/rel_pg_ult.png");
    barra->addSeparator();
    actZoomMais = acao(tr("Mais Zoom"), ":/main/imagens/rel_zoom_mais.png");
    actZoomMenos = acao(tr("Menos Zoom"), ":/main/imagens/rel_zoom_menos.png");
    barra->addSeparator();
    actSalvarPdf = acao(tr("&Salvar PDF"), ":/main/imagens/print.png");
    actFechar = acao(tr("&Fechar"), ":/main/imagens/fechar.png");
    actSalvarPdf->setVisible(relatorioPermitePdf());
    actSalvarPdf->setEnabled(relatorioPermitePdf());

    connect(actSalvarPdf, &QAction::triggered, this, &frmRelatorio::actSalvarPdf_triggered);
    connect(actFechar, &QAction::triggered, this, &frmRelatorio::actFechar_triggered);
    connect(actPgAnt, &QAction::triggered, this, &frmRelatorio::actPgAnt_triggered);
    connect(actPgProx, &QAction::triggered, this, &frmRelatorio::actPgProx_triggered);
    connect(actPgIni, &QAction::triggered, this, &frmRelatorio::actPgIni_triggered);
    connect(actPgUlt, &QAction::triggered, this, &frmRelatorio::actPgUlt_triggered);
    connect(actZoomMenos, &QAction::triggered, this, &frmRelatorio::actZoomMenos_triggered);
    connect(actZoomMais, &QAction::triggered, this, &frmRelatorio::actZoomMais_triggered);
    processaPaginas();
}

frmRelatorio::~frmRelatorio()
{
    SDEBUG(1, " %s\n", "~frmRelatorio()");
    if (paginas)
        SDEBUG(1, " %s\n", "limpando paginacao");
    if (conteudo)
        SDEBUG(1, " %s\n", "limpando buffer");
}

void frmRelatorio::descartar()
{
    hide();
    cancelarExportacao();
    if (dialogosAbertos > 0)
        descartado = true;
    else
        deleteLater();
}

bool frmRelatorio::aposDialogo()
{
    --dialogosAbertos;
    if (!descartado || dialogosAbertos > 0)
        return !descartado;
    deleteLater();
    return false;
}

QTextBrowser* frmRelatorio::navegador() const
{
    return pagina;
}

void frmRelatorio::processaPaginas()
{
    SDEBUG(1, " %s\n", "processaPaginas()");
    qtdPaginas = 0;
    for (int i = 0; i < tamanho; ++i)
        if (conteudo[i] == 0)
            ++qtdPaginas;
    paginas.reset(new (std::nothrow) int[size_t(qtdPaginas) + 1]);
    if (!paginas) {
        // Opened from the report's answer: the box waits for that receive pass to end.
        const QString titulo = tr("Erro grave");
        const QString texto = tr("Erro de alocação de memória. Tentando carregar ")
                              + QString::number(qulonglong(sizeof(int)) * (qulonglong(qtdPaginas) + 1))
                              + tr("bytes.");
        filaCaixas::depois(QCoreApplication::instance(), [titulo, texto] {
            QMessageBox::critical(nullptr, titulo, texto);
        });
        close();
        return;
    }
    int n = 0;
    paginas[n++] = 0;
    for (int i = 0; i < tamanho - 1; ++i)
        if (conteudo[i] == 0)
            paginas[n++] = i + 1;
    paginaAtual = 0;
    mostrarPagina();
}

QString frmRelatorio::paginaHtml(int indice) const
{
    if (!paginas || indice < 0 || indice >= qtdPaginas)
        return QString();
    const int inicio = paginas[indice];
    const char* fim = static_cast<const char*>(std::memchr(conteudo.get() + inicio, 0, size_t(tamanho - inicio)));
    const int n = fim ? int(fim - (conteudo.get() + inicio)) : tamanho - inicio;
    // An empty page stays empty: it shows nothing and is not printed.
    if (n == 0)
        return QString();
    QString html = QString::fromLatin1(conteudo.get() + inicio, n) + QLatin1Char('>');
    html.remove(QLatin1Char('\n'));
    html.remove(QLatin1Char('\r'));
    html.replace(QLatin1Char('"'), QLatin1Char('\''));
    html.replace(QStringLiteral("<td style='border-top-style: hidden; border-left-style: hidden;'></td>"),
                 QStringLiteral("<td width = '10%' style='border-top-style: hidden; border-left-style: hidden;'>"
                                "<div style='min-width:120px;min-height:30px'></div></td>"));
    return html;
}

void frmRelatorio::mostrarPagina()
{
    pagina->setHtml(paginaHtml(paginaAtual));
}

void frmRelatorio::actPgIni_triggered()
{
    if (paginaAtual > 0) {
        paginaAtual = 0;
        mostrarPagina();
    }
}

void frmRelatorio::actPgAnt_triggered()
{
    if (paginaAtual > 0) {
        --paginaAtual;
        mostrarPagina();
    }
}

void frmRelatorio::actPgProx_triggered()
{
    if (paginaAtual < qtdPaginas - 1) {
        ++paginaAtual;
        mostrarPagina();
    }
}

void frmRelatorio::actPgUlt_triggered()
{
    if (paginaAtual < qtdPaginas - 1) {
        paginaAtual = qtdPaginas - 1;
        mostrarPagina();
    }
}

void frmRelatorio::actZoomMais_triggered()
{
    pagina->zoomIn(1);
}

void frmRelatorio::actZoomMenos_triggered()
{
    pagina->zoomOut(1);
}

void frmRelatorio::actFechar_triggered()
{
    close();
}

void frmRelatorio::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape)
        actFechar_triggered();
}

void frmRelatorio::closeEvent(QCloseEvent* evento)
{
    if (conf) {
        conf->setTamJanRelatorio(size());
        conf->setJanRelatorioMaximizada(isMaximized());
    }
    evento->accept();
}
