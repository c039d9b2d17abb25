#include "reports/frmrelatorioposicoes.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QVariantList>

#include <memory>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "widgets/geometriajanela.h"

namespace {

const int COLUNAS = 19;
const QString FORMATO_DATA = QStringLiteral("dd-MM-yyyy hh:mm:ss");

// Opening cells of the caption row, one per column.
const char* const ABERTURAS[COLUNAS] = {
    "<tr><td width='9%'>", "<td width='4%'>", "<td width='4%'>", "<td width='4%'>", "<td width='4%'>",
    "<td width='4%'>", "<td width='4%'>", "<td width='4%' align='center'>", "<td width='12%' align='center'>",
    "<td width='12%' align='center'>", "<td width='2%' align='center'>", "<td width='5%' align='center'>",
    "<td width='4%' align='center'>", "<td width='4%' align='center'>", "<td width='4%' align='center'>",
    "<td width='8%' align='center'>", "<td width='4%' align='center'>", "<td width='4%' align='center'>",
    "<td width='4%' align='center'>"};

QString centro(const QString& texto)
{
    return QStringLiteral("<td align='center'>") + texto + QStringLiteral("</td>");
}

QString celula(const QString& texto)
{
    return QStringLiteral("<td>") + texto + QStringLiteral("</td>");
}

QString coordenada(const QString& texto)
{
    return centro(QString::number(texto.toDouble(), 'f', 6));
}

} // namespace

frmRelatorioPosicoes::frmRelatorioPosicoes(QWidget* parent, cliConf* conf) : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    txtRelatorio = new QTextEdit(this);
    txtRelatorio->setReadOnly(true);
    btnMapa = new QPushButton(QIcon(QStringLiteral(":/main/imagens/mapa.png")), tr("&Mapa"), this);
    btnImprimir = new QPushButton(QIcon(QStringLiteral(":/main/imagens/print.png")), tr("&Imprimir"), this);
    btnFechar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/fechar.png")), tr("&Fechar"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtRelatorio);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnMapa);
    botoes->addSpacing(5);
    botoes->addWidget(btnImprimir);
    botoes->addSpacing(5);
    botoes->addWidget(btnFechar);
    botoes->addStretch();
    layout->addLayout(botoes);
    connect(btnFechar, &QPushButton::clicked, this, &QWidget::close);
    connect(btnImprimir, &QPushButton::clicked, this, &frmRelatorioPosicoes::imprimir);
    connect(btnMapa, &QPushButton::clicked, this, [this] { emit desenharNoMapa(linhas); });
    txtRelatorio->zoomIn(4);
    // A narrow column wraps between words, never inside one.
    txtRelatorio->setWordWrapMode(QTextOption::WordWrap);
}

frmRelatorioPosicoes::~frmRelatorioPosicoes()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmRelatorioPosicoes::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    txtRelatorio->clear();
    html.clear();
    linhas.clear();
    pedido = Pedido();
    veiculoPedido = dadosVeiculo();
    veiculo = dadosVeiculo();
}

void frmRelatorioPosicoes::iniciaRelatorioPosicoes(QObject*, uint32_t veioid, const QString& dtIni,
                                                   const QString& dtFim, uint16_t quantidade)
{
    SDEBUG(1, " %s\n", " > iniciaRelatorioPosicoes()");
    pedido = Pedido{veioid, dtIni, dtFim, quantidade, true};
    veiculoPedido = conf->getVeiculo(veioid);
}

bool frmRelatorioPosicoes::relatorioAceito(uint16_t ticket)
{
    // The request carries its vehicle, period and quantity: an answer to an earlier report
    // (another vehicle's, another period's) is not this window's.
    const QVariantList contexto = conf->getComando(ticket).dados.toList();
    if (!pedido.ativo || contexto.size() < 4 || contexto.at(0).toUInt() != pedido.veioid
        || contexto.at(1).toString() != pedido.dtIni || contexto.at(2).toString() != pedido.dtFim
        || contexto.at(3).toUInt() != pedido.quantidade) {
        SDEBUG(1, " %s%u\n", "relatório de outro pedido ", static_cast<unsigned>(ticket));
        return false;
    }
    show();
    gerarRelatorioPosicoes();
    return true;
}

void frmRelatorioPosicoes::criarCabecalho(const QStringList& cabecalho)
{
    txtRelatorio->clear();
    html = QStringLiteral("<html><font size=\"1\"><table border='0'>");
    html += QStringLiteral("<tr><td colspan='16'><font size='10'>") + tr("Relatório de Posições")
            + QStringLiteral("</font></td></tr>");
    html += QStringLiteral("<tr><td colspan='16'><font size='5'>") + tr("Placa:") + QLatin1Char(' ')
            + veiculo.getPlaca() + QStringLiteral("</font></td></tr>");
    for (int i = 0; i < COLUNAS; ++i)
        html += QString::fromLatin1(ABERTURAS[i]) + cabecalho.value(i) + QStringLiteral("</td>");
    html += QStringLiteral("</tr>");
}

QString frmRelatorioPosicoes::linhaPosicao(const QStringList& l)
{
    const bool textoLivre = l.at(12).toInt() == 2;
    const QString traco = QStringLiteral("- -");
    auto simNao = [](const QString& v) { return v.toInt() != 0 ? tr("Sim") : tr("Não"); };
    auto comum = [&](const QString& v) { return textoLivre ? traco : v; };

    const QString data = conf->converterHorarioServidorLocal(l.at(0), FORMATO_DATA);
    QDateTime momento = QDateTime::fromString(data, FORMATO_DATA);
    momento.setTimeZone(conf->getTimeZone());
    QString r = QStringLiteral("<tr bgcolor='#F1F4F7'>");
    r += celula(data + QStringLiteral(" (") + conf->getOffsetTimezoneData(momento) + QStringLiteral(")"));
    r += centro(comum(l.at(1)));
    r += centro(textoLivre ? traco : simNao(l.at(2)));
    r += centro(textoLivre ? traco : simNao(l.at(3)));
    r += l.at(4) == QLatin1String("n/d") ? QStringLiteral("<td align='center'> </td>") : centro(comum(l.at(4)));
    r += coordenada(l.at(5));
    r += coordenada(l.at(6));
    for (int i = 7; i <= 11; ++i)
        r += celula(l.at(i));
    const int satelite = l.at(12).toInt();
    r += celula(satelite == 0 ? tr("Não") : satelite == 2 ? tr("Sim - TEXTOLIVRE") : tr("Sim"));
    r += celula(textoLivre ? traco : simNao(l.at(13)));
    if (l.at(14) == QLatin1String("n/d") || textoLivre)
        r += QStringLiteral("<td> - - </td>");
    else
        r += QStringLiteral("<td> ") + (l.at(14) == QLatin1String("0") ? tr("Não") : tr("Sim")) + QStringLiteral("</td>");
    r += celula(l.at(15));
    for (int i = 16; i <= 18; ++i)
        r += celula(comum(l.at(i)));
    return r + QStringLiteral("</tr>");
}

void frmRelatorioPosicoes::gerarRelatorioPosicoes()
{
    SDEBUG(1, " %s\n", "gerarRelatorioPosicoes()");
    ++relatoriosGerados;
    veiculo = veiculoPedido;
    linhas = conf->getRelatorioPosicoes();
    criarCabecalho(linhas.value(0));
    for (int i = 1; i < linhas.size(); ++i) {
        if (linhas.at(i).size() < COLUNAS) {
            SDEBUG(1, " %s\n", "erro no relatório de posições");
            continue;
        }
        html += linhaPosicao(linhas.at(i));
    }
    html += QStringLiteral("</table></font></html>");
    txtRelatorio->setHtml(html);
    ajustarAoConteudo(this);
}

void frmRelatorioPosicoes::imprimir()
{
    QPrinter impressora(QPrinter::ScreenResolution);
    QPrintDialog dialogo(&impressora, this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    SDEBUG(1, " %s\n", "Imprimindo...");
    // The page's width is fixed: a column too narrow for a word breaks it rather than pushing
    // the columns after it off the page.
    std::unique_ptr<QTextDocument> copia(txtRelatorio->document()->clone());
    QTextOption opcao = copia->defaultTextOption();
    opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    copia->setDefaultTextOption(opcao);
    copia->print(&impressora);
}
