// The system message log and the three occurrence summaries.
#include "mainwindow/frmmain.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "monitor/tabelamonitor.h"

namespace {

// The log keeps whole lines within this many characters of HTML.
constexpr int TAMANHO_PAINEL = 10000;

// Drops the oldest lines so that what is left ends at a line break and fits.
QString cortarPainel(const QString& painel)
{
    if (painel.size() <= TAMANHO_PAINEL)
        return painel;
    const QString quebra = QStringLiteral("<br>");
    const int fim = painel.left(TAMANHO_PAINEL).lastIndexOf(quebra);
    return fim < 0 ? QString() : painel.left(fim + quebra.size());
}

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

} // namespace

// The text is plain: markup in it shows as typed, and a line break starts a new line.
void frmMain::mensagemNova(const QString& texto, bool negrito)
{
    QString corpo = texto.toHtmlEscaped();
    corpo.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    if (negrito)
        corpo = QStringLiteral("<b>") + corpo + QStringLiteral("</b>");
    const QString hora = conf->getDataHoraAtual().toString(QStringLiteral("hh:mm:ss"));
    painelMensagens = hora + QLatin1Char(' ') + corpo + QStringLiteral("<br>") + cortarPainel(painelMensagens);
    if (!txtMensagens || mensagensPendentes)
        return;
    mensagensPendentes = true;
    const qint64 desde = ultimaExibicaoMensagens.isValid() ? ultimaExibicaoMensagens.elapsed() : MENSAGENS_INTERVALO_MS;
    QTimer::singleShot(int(qMax<qint64>(0, MENSAGENS_INTERVALO_MS - desde)), this, &frmMain::exibirMensagens);
}

void frmMain::exibirMensagens()
{
    mensagensPendentes = false;
    ultimaExibicaoMensagens.start();
    if (!txtMensagens)
        return;
    // setHtml empties the document before it fills it again: a scroll bar already shown
    // is kept through it, so the text is laid out once and not again for each width.
    QScrollBar* barra = txtMensagens->verticalScrollBar();
    const Qt::ScrollBarPolicy politica = txtMensagens->verticalScrollBarPolicy();
    const bool manter = politica == Qt::ScrollBarAsNeeded && barra && barra->isVisible();
    if (manter)
        txtMensagens->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMensagens->setHtml(painelMensagens);
    if (manter)
        txtMensagens->setVerticalScrollBarPolicy(politica);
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
