// The system message log and the three occurrence summaries.
#include "mainwindow/frmmain.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTimer>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "monitor/tabelamonitor.h"

namespace {

// Before a line is added, the log keeps its newest whole lines within this many characters
// of HTML.
constexpr int TAMANHO_PAINEL = 10000;

// The description without its first two words.
QString descricaoCurta(const QString& descricao)
{
    QString curta = descricao;
    for (int i = 0; i < 2; ++i) {
        const int espaco = curta.indexOf(QLatin1Char(' '));
        if (espaco >= 0)
            curta = curta.mid(espaco + 1);
    }
    return curta;
}

// The dock takes at most this many new pieces a showing: a burst is shown a slice at a
// time, the oldest first, rather than the whole log laid out again at once.
constexpr int PECAS_POR_EXIBICAO = 50;

// The pieces of the log from inicio to fim as one paragraph each, as its line breaks would
// show them: bold carried over a break, and a line with nothing to show kept as an empty
// paragraph.
QString paragrafos(const QStringList& pecas, int inicio, int fim)
{
    const QString quebra = QStringLiteral("<br>");
    const QString abre = QStringLiteral("<b>");
    const QString fecha = QStringLiteral("</b>");
    QString html;
    bool negrito = false;
    for (int i = 0; i < fim; ++i) {
        const QString& peca = pecas.at(i);
        const QStringRef conteudo = peca.leftRef(peca.size() - quebra.size());
        const bool negritoAntes = negrito;
        bool vazia = true;
        // The escaped text holds no '<': every one starts a tag of the log's own.
        for (int k = 0; k < conteudo.size(); ++k) {
            const QChar c = conteudo.at(k);
            if (c == QLatin1Char('<')) {
                if (conteudo.mid(k).startsWith(abre))
                    negrito = true;
                else if (conteudo.mid(k).startsWith(fecha))
                    negrito = false;
                k = conteudo.indexOf(QLatin1Char('>'), k);
                if (k < 0)
                    break;
            } else if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\r')
                       && c != QLatin1Char('\f')) {
                vazia = false;
            }
        }
        if (i < inicio)
            continue;
        if (vazia) {
            html += QStringLiteral("<div style=\"-qt-paragraph-type:empty\"><br /></div>");
            continue;
        }
        html += QStringLiteral("<div>");
        if (negritoAntes)
            html += abre;
        html += conteudo;
        if (negrito)
            html += fecha;
        html += QStringLiteral("</div>");
    }
    return html;
}

} // namespace

// The text is plain: markup in it shows as typed, and a line break starts a new line.
void frmMain::mensagemNova(const QString& texto, bool negrito)
{
    const QString quebra = QStringLiteral("<br>");
    QString corpo = texto.toHtmlEscaped();
    corpo.replace(QLatin1Char('\n'), quebra);
    if (negrito)
        corpo = QStringLiteral("<b>") + corpo + QStringLiteral("</b>");
    const QString linha =
        conf->getDataHoraAtual().toString(QStringLiteral("hh:mm:ss")) + QLatin1Char(' ') + corpo + quebra;
    while (tamanhoPainel > TAMANHO_PAINEL) {
        if (pecasPainel.size() > pecasNovas)
            ++pecasRetiradas;
        else
            --pecasNovas;
        tamanhoPainel -= pecasPainel.constLast().size();
        pecasPainel.removeLast();
    }
    // One piece per line break, so that the oldest go one by one; the line ends in one.
    QStringList pecas;
    for (int inicio = 0; inicio < linha.size();) {
        const int fim = linha.indexOf(quebra, inicio) + quebra.size();
        pecas.append(linha.mid(inicio, fim - inicio));
        inicio = fim;
    }
    for (int i = pecas.size() - 1; i >= 0; --i)
        pecasPainel.prepend(pecas.at(i));
    pecasNovas += pecas.size();
    tamanhoPainel += linha.size();
    if (!txtMensagens || mensagensPendentes)
        return;
    mensagensPendentes = true;
    const qint64 desde = ultimaExibicaoMensagens.isValid() ? ultimaExibicaoMensagens.elapsed() : MENSAGENS_INTERVALO_MS;
    QTimer::singleShot(int(qMax<qint64>(0, MENSAGENS_INTERVALO_MS - desde)), this, &frmMain::exibirMensagens);
}

QString frmMain::getPainelMensagens() const
{
    QString painel;
    painel.reserve(tamanhoPainel);
    for (const QString& peca : pecasPainel)
        painel += peca;
    return painel;
}

void frmMain::exibirMensagens()
{
    mensagensPendentes = false;
    ultimaExibicaoMensagens.start();
    if (!txtMensagens)
        return;
    // The document holds a paragraph per piece shown, then an empty one for the last line
    // break: the pieces that left go from its end and new ones come in at its top. Each is an
    // edit of its own, so that only the paragraphs it touched are laid out again.
    QTextDocument* documento = txtMensagens->document();
    documento->setUndoRedoEnabled(false);
    QTextCursor cursor(documento);
    if (pecasRetiradas > 0) {
        const int ficam = pecasPainel.size() - pecasNovas;
        cursor.setPosition(documento->findBlockByNumber(ficam).position());
        cursor.setPosition(documento->lastBlock().position(), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        pecasRetiradas = 0;
    }
    const int fatia = qMin(pecasNovas, PECAS_POR_EXIBICAO);
    if (fatia > 0) {
        const QString html = paragrafos(pecasPainel, pecasNovas - fatia, pecasNovas);
        cursor.beginEditBlock();
        cursor.setPosition(0);
        cursor.insertBlock();
        cursor.setPosition(0);
        cursor.insertFragment(QTextDocumentFragment::fromHtml(html));
        cursor.endEditBlock();
        pecasNovas -= fatia;
    }
    if (pecasNovas > 0) {
        mensagensPendentes = true;
        QTimer::singleShot(MENSAGENS_INTERVALO_MS, this, &frmMain::exibirMensagens);
    }
}

void frmMain::atualizarOcorrencia(dadosOcorrencia)
{
    // During a login the summary waits for its end (loginFinalizado), which builds it once.
    if (resumoPendente || resumoAguardaLogin)
        return;
    resumoPendente = true;
    // A stream of occurrences gets a rebuild now and then, each with what the cache holds by then.
    const qint64 espera = fimUltimoResumo.isValid()
                              ? qMax<qint64>(RESUMO_INTERVALO_MS, RESUMO_ESPERA * duracaoUltimoResumoMs)
                                    - fimUltimoResumo.elapsed()
                              : 0;
    QTimer::singleShot(int(qBound<qint64>(0, espera, 60000)), this, &frmMain::reconstruirResumoOcorrencias);
}

void frmMain::atualizarOcorrenciasCargaInicial(QList<dadosOcorrencia>)
{
    atualizarOcorrencia(dadosOcorrencia());
}

void frmMain::reconstruirResumoOcorrencias()
{
    resumoPendente = false;
    if (resumoAguardaLogin)
        return;
    ++reconstrucoesResumo;
    QElapsedTimer relogio;
    relogio.start();
    const QList<QStringList> linhas = conf->getOcorrenciasResumo();
    for (QListWidget* lista : {lstResumoAlertas, lstResumoMensagens, lstResumoMacros})
        lista->clear();
    uint64_t totalAlertas = 0;
    uint64_t totalMensagens = 0;
    uint64_t totalMacros = 0;
    for (const QStringList& linha : linhas) {
        if (linha.size() < 3)
            continue;
        const QString& eventoConf = linha.at(0);
        auto conhecida = descricoesResumo.constFind(eventoConf);
        if (conhecida == descricoesResumo.constEnd())
            conhecida = descricoesResumo.insert(eventoConf, conf->montarDescricaoEvento(eventoConf, false, false));
        const QString descricao = conhecida.value();
        QListWidget* lista = lstResumoAlertas;
        uint64_t* total = &totalAlertas;
        QString icone = QStringLiteral("resumo_eventos.png");
        QString dica = tr("Alerta");
        QString texto = descricao;
        switch (linha.at(2).toInt()) {
        case 1:
            lista = lstResumoMacros;
            total = &totalMacros;
            icone = QStringLiteral("resumo_macro_kx61.png");
            dica = tr("Macro KX61");
            texto = descricaoCurta(descricao);
            break;
        case 2:
            lista = lstResumoMensagens;
            total = &totalMensagens;
            icone = QStringLiteral("resumo_texto_livre.png");
            dica = tr("Texto livre");
            texto = descricaoCurta(descricao);
            break;
        case 3:
        case 5:
        case 8:
            lista = lstResumoMacros;
            total = &totalMacros;
            icone = QStringLiteral("resumo_macro_zolb.png");
            dica = tr("Macro ZOLB");
            texto = descricaoCurta(descricao);
            break;
        case 0:
            icone = QStringLiteral("resumo_panico.png");
            dica = tr("Pânico");
            break;
        case 9:
            icone = QStringLiteral("panico_teste.png");
            dica = tr("Pânico teste");
            break;
        case 6:
            texto = tr("Alarme:") + QLatin1Char(' ') + descricao;
            break;
        default:
            break;
        }
        auto imagem = iconesResumo.constFind(icone);
        if (imagem == iconesResumo.constEnd())
            imagem = iconesResumo.insert(icone, QIcon(QStringLiteral(":/main/imagens/") + icone));
        auto* item = new QListWidgetItem(imagem.value(), texto + QStringLiteral(" (") + linha.at(1) + QLatin1Char(')'),
                                         lista);
        item->setToolTip(dica);
        item->setData(Qt::UserRole, eventoConf);
        if (!conf->isOcorrenciaVisualizada(eventoConf))
            item->setBackground(QColor(QRgb(conf->getCorOcorrencia())));
        *total += linha.at(1).toULongLong();
    }
    acaoDockAlertas->setIconText(QString::number(totalAlertas));
    acaoDockResumoMensagens->setIconText(QString::number(totalMensagens));
    acaoDockMacros->setIconText(QString::number(totalMacros));
    duracaoUltimoResumoMs = relogio.elapsed();
    fimUltimoResumo.start();
}

void frmMain::eventoSelecionado(QListWidgetItem* item)
{
    if (!item)
        return;
    const QString eventoConf = item->data(Qt::UserRole).toString();
    tbMonitor->filtroResumoEventos(conf->getOcorrenciasResumoFiltro(eventoConf));
    for (QListWidget* lista : {lstResumoAlertas, lstResumoMensagens, lstResumoMacros})
        if (lista != item->listWidget())
            lista->clearSelection();
}

void frmMain::progresso(uint16_t, uint16_t, QString texto)
{
    // Painted at the event loop's next pass.
    statusBar()->showMessage(texto, 2000);
}
