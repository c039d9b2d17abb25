// The two tabs of the notices window: pending notices grouped by type code, and the history.
#include "admin/frmnotificacaovorlak.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>
#include <sanitizer/asan_interface.h>
#include <vector>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "widgets/detalhependente.h"

namespace {

const char* const CONTEXTO = "FrameNotificacaoVorlak";
const char* const FORMATO_CONSULTA = "yyyy-MM-dd hh:mm";

// Service texts the catalogues may render.
const char* const TEXTOS_SERVICO[] = {
    QT_TRANSLATE_NOOP("FrameNotificacaoVorlak", "DIRECIONADO"),
    QT_TRANSLATE_NOOP("FrameNotificacaoVorlak", "RETIRADO"),
    QT_TRANSLATE_NOOP("FrameNotificacaoVorlak", "Sinal Direcionado"),
    QT_TRANSLATE_NOOP("FrameNotificacaoVorlak", "Sinal Retirado"),
};

// Rows measured per slice of a recount of the columns' widths.
const int LINHAS_POR_FATIA = 256;
// While notices keep coming, the shown tree paints at most once in this many milliseconds.
const int PINTURA_MS = 300;

const int PAPEL_ID = Qt::UserRole;
const int PAPEL_TIPO = Qt::UserRole + 1;
const int PAPEL_DESCRICAO = Qt::UserRole + 2;

// A question with two text buttons, the first the default; Escape and the close button do
// not answer it. True when the first was pressed.
bool perguntar(QWidget* pai, const QString& titulo, const QString& texto, const QString& primeiro,
               const QString& segundo)
{
    QMessageBox caixa(QMessageBox::Question, titulo, texto, QMessageBox::NoButton, pai);
    QPushButton* sim = caixa.addButton(primeiro, QMessageBox::ActionRole);
    caixa.addButton(segundo, QMessageBox::ActionRole);
    caixa.setDefaultButton(sim);
    caixa.exec();
    return caixa.clickedButton() == sim;
}

uint32_t idDe(const QTreeWidgetItem* item)
{
    return item->data(0, PAPEL_ID).toUInt();
}

// A notice's row. The shown tree reads every row each time it lays its rows out (after
// each notice that comes or goes); rows taken from blocks of their own lie together and
// are read some times faster than rows spread over the whole heap. Rows are made and
// deleted on the GUI thread only.
class LinhaAviso : public QTreeWidgetItem
{
public:
    static void* operator new(std::size_t tamanho);
    static void operator delete(void* linha, std::size_t tamanho);
};

union VagaLinha
{
    VagaLinha* proxima;
    alignas(LinhaAviso) unsigned char linha[sizeof(LinhaAviso)];
};

const int LINHAS_POR_BLOCO = 512;

// Free places, the last freed first; the blocks live as long as the program (a row deleted
// late in its exit still finds its block).
VagaLinha*& vagasLivres()
{
    static VagaLinha* livres = nullptr;
    return livres;
}

void* LinhaAviso::operator new(std::size_t tamanho)
{
    if (tamanho != sizeof(LinhaAviso))
        return ::operator new(tamanho);
    VagaLinha*& livres = vagasLivres();
    if (!livres) {
        static auto* blocos = new std::vector<std::unique_ptr<VagaLinha[]>>;
        blocos->emplace_back(new VagaLinha[LINHAS_POR_BLOCO]);
        VagaLinha* bloco = blocos->back().get();
        for (int i = LINHAS_POR_BLOCO - 1; i >= 0; --i) {
            bloco[i].proxima = livres;
            livres = &bloco[i];
        }
        ASAN_POISON_MEMORY_REGION(bloco, sizeof(VagaLinha) * LINHAS_POR_BLOCO);
    }
    VagaLinha* vaga = livres;
    ASAN_UNPOISON_MEMORY_REGION(vaga, sizeof(VagaLinha));
    livres = vaga->proxima;
    return vaga;
}

void LinhaAviso::operator delete(void* linha, std::size_t tamanho)
{
    if (tamanho != sizeof(LinhaAviso)) {
        ::operator delete(linha);
        return;
    }
    auto* vaga = static_cast<VagaLinha*>(linha);
    vaga->proxima = vagasLivres();
    vagasLivres() = vaga;
    // A row used after its deletion is caught as on the heap.
    ASAN_POISON_MEMORY_REGION(vaga, sizeof(VagaLinha));
}

} // namespace

FrameNotificacaoVorlak::FrameNotificacaoVorlak(QWidget* pagina, cliConf* conf, int tipo)
    : QFrame(pagina), conf(conf), tipo(tipo)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    Q_UNUSED(TEXTOS_SERVICO);
    treeNotificacao = new QTreeWidget(this);
    treeNotificacao->setObjectName(QStringLiteral("treeNotificacao"));
    // Every row is one line of text: the tree lays out and paints its rows without asking
    // each one's height, which it would after every notice that comes or goes.
    treeNotificacao->setUniformRowHeights(true);

    if (tipo == Pendentes) {
        auto* linha = new QHBoxLayout(this);
        linha->addWidget(treeNotificacao);
        auto* botoes = new QVBoxLayout;
        btnConcluirTodos = new QPushButton(QIcon(QStringLiteral(":/main/imagens/concluir_todos.png")),
                                           tr("Concluir &todos"), this);
        btnConcluirTodos->setObjectName(QStringLiteral("btnConcluirTodos"));
        btnConcluirTodos->setFixedWidth(120);
        btnConcluir = new QPushButton(QIcon(QStringLiteral(":/main/imagens/concluir.png")), tr("&Concluir"), this);
        btnConcluir->setObjectName(QStringLiteral("btnConcluir"));
        btnConcluir->setFixedWidth(120);
        botoes->addWidget(btnConcluirTodos);
        botoes->addWidget(btnConcluir);
        botoes->addStretch();
        linha->addLayout(botoes);
        treeNotificacao->setHeaderLabels({tr("Tipo"), tr("Placa"), tr("Data")});
        connect(btnConcluirTodos, &QPushButton::clicked, this, &FrameNotificacaoVorlak::concluirTodasNotificacoes);
        connect(btnConcluir, &QPushButton::clicked, this, &FrameNotificacaoVorlak::concluirNotificao);
    } else {
        auto* coluna = new QVBoxLayout(this);
        auto* filtro = new QHBoxLayout;
        filtro->addWidget(new QLabel(tr("Data iní\u00AD" "cio"), this));
        dtInicio = new QDateTimeEdit(this);
        dtInicio->setObjectName(QStringLiteral("dtInicio"));
        dtInicio->setCalendarPopup(true);
        filtro->addWidget(dtInicio);
        filtro->addWidget(new QLabel(tr("Data fim"), this));
        dtFim = new QDateTimeEdit(this);
        dtFim->setObjectName(QStringLiteral("dtFim"));
        dtFim->setCalendarPopup(true);
        filtro->addWidget(dtFim);
        filtro->addWidget(new QLabel(tr("Placa"), this));
        edtPlaca = new QLineEdit(this);
        edtPlaca->setObjectName(QStringLiteral("edtPlaca"));
        filtro->addWidget(edtPlaca);
        btnPesquisar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/pesquisar_endereco.png")), QString(), this);
        btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
        filtro->addWidget(btnPesquisar);
        filtro->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
        coluna->addLayout(filtro, 0);
        auto* arvore = new QHBoxLayout;
        arvore->addWidget(treeNotificacao);
        coluna->addLayout(arvore, 1);
        treeNotificacao->setHeaderLabels(
            {tr("Tipo"), tr("Placa"), tr("Data"), tr("Concluído por"), tr("Concluí\u00AD" "do em")});
        show();
        connect(btnPesquisar, &QPushButton::clicked, this,
                static_cast<void (FrameNotificacaoVorlak::*)()>(&FrameNotificacaoVorlak::getNotificacaoVorlak));
    }
    connect(treeNotificacao, &QTreeWidget::itemDoubleClicked, this,
            &FrameNotificacaoVorlak::treeNotificacao_itemDoubleClicked);
    // A closed group's notices are not fitted.
    connect(treeNotificacao, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* g) {
        // A new group opens before its first notice.
        if (g->childCount() == 0)
            return;
        contarFilhos(g, 1);
        pedirRedimensionamento(true);
    });
    connect(treeNotificacao, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* g) {
        contarFilhos(g, -1);
        pedirRedimensionamento(false);
    });
    treeNotificacao->installEventFilter(this);
    timerMedidas = new QTimer(this);
    timerMedidas->setSingleShot(true);
    timerMedidas->setInterval(0);
    connect(timerMedidas, &QTimer::timeout, this, &FrameNotificacaoVorlak::fatiaMedidas);
    timerPintura = new QTimer(this);
    timerPintura->setSingleShot(true);
    timerPintura->setInterval(PINTURA_MS);
    connect(timerPintura, &QTimer::timeout, this, [this] {
        if (!pinturaRetida)
            return;
        // The changes held back paint now; the next ones wait again.
        reterPintura(false);
        timerPintura->start();
    });
}

void FrameNotificacaoVorlak::aposMudanca()
{
    if (!treeNotificacao->isVisible())
        return;
    // The first change paints as it comes; those that follow it closely wait for the timer.
    if (!timerPintura->isActive())
        timerPintura->start();
    else if (!pinturaRetida && treeNotificacao->viewport()->updatesEnabled())
        reterPintura(true);
}

void FrameNotificacaoVorlak::reterPintura(bool reter)
{
    pinturaRetida = reter;
    // Each change lays the rows out again, which repaints the rows, the header and the
    // scroll bars; the tree's frame and what lies under it do not change.
    for (QWidget* w : {treeNotificacao->viewport(), static_cast<QWidget*>(treeNotificacao->header()),
                       static_cast<QWidget*>(treeNotificacao->verticalScrollBar()),
                       static_cast<QWidget*>(treeNotificacao->horizontalScrollBar())})
        w->setUpdatesEnabled(!reter);
}

FrameNotificacaoVorlak::~FrameNotificacaoVorlak()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

// Service texts pass through this frame's catalogue; untranslated ones show as sent.
QString FrameNotificacaoVorlak::traduzir(const QString& texto)
{
    return QCoreApplication::translate(CONTEXTO, texto.toUtf8().constData());
}

QString FrameNotificacaoVorlak::textoTotal(int quantidade)
{
    return tr("Total") + QLatin1Char('=') + QString::number(quantidade);
}

void FrameNotificacaoVorlak::inserirNotificacao(const notificacaoVorlak& notificacao, bool redimensionar)
{
    const uint32_t idTipo = notificacao.getIdTipo();
    QTreeWidgetItem* grupo = nullptr;
    int g = 0;
    for (; g < treeNotificacao->topLevelItemCount(); ++g) {
        QTreeWidgetItem* t = treeNotificacao->topLevelItem(g);
        if (t->data(0, PAPEL_ID).toUInt() == idTipo) {
            grupo = t;
            break;
        }
    }
    QAbstractItemModel* m = treeNotificacao->model();
    const QString tipoTraduzido = traduzir(notificacao.getTipo());
    if (grupo) {
        // Only the total's text changes.
        contarLinha(m->index(g, 0), 0, -1, 1);
        grupo->setText(1, textoTotal(grupo->childCount() + 1));
        contarLinha(m->index(g, 0), 0, 1, 1);
    } else {
        grupo = new QTreeWidgetItem(treeNotificacao);
        grupo->setText(0, tipoTraduzido);
        grupo->setData(0, PAPEL_ID, idTipo);
        grupo->setText(1, textoTotal(1));
        grupo->setExpanded(true);
        contarLinha(m->index(g, 0), 0, 1);
    }

    // Filled before it joins its group: the tree hears of the row once.
    auto* item = new LinhaAviso;
    item->setToolTip(0, tipoTraduzido);
    item->setText(1, notificacao.getPlaca());
    item->setText(2, notificacao.getDataHora());
    item->setText(3, notificacao.getLoginConclusao());
    item->setText(4, notificacao.getDataConclusao());
    item->setData(0, PAPEL_ID, notificacao.getId());
    item->setData(0, PAPEL_TIPO, idTipo);
    item->setData(0, PAPEL_DESCRICAO, traduzir(notificacao.getDescricao()));
    // A notice is a leaf: the tree lays its row out without looking for children.
    item->setFlags(item->flags() | Qt::ItemNeverHasChildren);
    grupo->addChild(item);
    if (grupo->isExpanded())
        contarLinha(m->index(grupo->childCount() - 1, 0, m->index(g, 0)), 1, 1);

    if (redimensionar)
        pedirRedimensionamento(true);
}

int FrameNotificacaoVorlak::larguraTitulo(int coluna) const
{
    const QHeaderView* h = treeNotificacao->header();
    return h->isHidden() ? 0 : h->sectionSizeHint(coluna);
}

// As the tree measures a cell when it fits a column to its contents: the delegate's width,
// and in the column that holds the tree the indentation of the row's level.
int FrameNotificacaoVorlak::larguraDoIndice(const QModelIndex& indice, int nivel, int coluna) const
{
    int largura = treeNotificacao->sizeHintForIndex(indice).width();
    int arvore = treeNotificacao->treePosition();
    if (arvore < 0)
        arvore = treeNotificacao->header()->logicalIndex(0);
    if (coluna == arvore)
        largura += (nivel + (treeNotificacao->rootIsDecorated() ? 1 : 0)) * treeNotificacao->indentation();
    return largura;
}

int FrameNotificacaoVorlak::larguraAjustada(int coluna) const
{
    const int titulo = larguraTitulo(coluna);
    if (coluna < 0 || coluna >= medidas.size() || medidas.at(coluna).isEmpty())
        return titulo;
    return qMax(titulo, medidas.at(coluna).lastKey());
}

QModelIndex FrameNotificacaoVorlak::indiceGrupo(QTreeWidgetItem* grupo) const
{
    return treeNotificacao->model()->index(treeNotificacao->indexOfTopLevelItem(grupo), 0);
}

void FrameNotificacaoVorlak::contarLinha(const QModelIndex& linha, int nivel, int delta, int coluna)
{
    const int g = nivel == 0 ? linha.row() : linha.parent().row();
    if (!contada(g, nivel == 0 ? -1 : linha.row()))
        return;
    const int n = treeNotificacao->columnCount();
    if (medidas.size() != n)
        medidas.resize(n);
    treeNotificacao->ensurePolished();
    for (int c = coluna < 0 ? 0 : coluna; c < n && (coluna < 0 || c == coluna); ++c) {
        const int largura = larguraDoIndice(linha.sibling(linha.row(), c), nivel, c);
        QMap<int, int>& m = medidas[c];
        auto it = m.find(largura);
        if (it == m.end())
            it = m.insert(largura, 0);
        it.value() += delta;
        if (it.value() <= 0)
            m.erase(it);
    }
}

void FrameNotificacaoVorlak::contarFilhos(QTreeWidgetItem* grupo, int delta)
{
    const QModelIndex g = indiceGrupo(grupo);
    if (!g.isValid())
        return;
    for (int j = 0; j < grupo->childCount() && contada(g.row(), j); ++j)
        contarLinha(treeNotificacao->model()->index(j, 0, g), 1, delta);
}

void FrameNotificacaoVorlak::contarTudo()
{
    medidas.clear();
    grupoMedido = 0;
    linhaMedida = -1;
    timerMedidas->start();
}

void FrameNotificacaoVorlak::fatiaMedidas()
{
    QAbstractItemModel* m = treeNotificacao->model();
    int medidasAgora = 0;
    while (grupoMedido < treeNotificacao->topLevelItemCount() && medidasAgora < LINHAS_POR_FATIA) {
        const QTreeWidgetItem* grupo = treeNotificacao->topLevelItem(grupoMedido);
        const QModelIndex g = m->index(grupoMedido, 0);
        if (linhaMedida < 0) {
            linhaMedida = 0;
            contarLinha(g, 0, 1);
            ++medidasAgora;
        }
        const int filhos = grupo->isExpanded() ? grupo->childCount() : 0;
        while (linhaMedida < filhos && medidasAgora < LINHAS_POR_FATIA) {
            ++linhaMedida;
            contarLinha(m->index(linhaMedida - 1, 0, g), 1, 1);
            ++medidasAgora;
        }
        if (linhaMedida >= filhos) {
            ++grupoMedido;
            linhaMedida = -1;
        }
    }
    if (grupoMedido < treeNotificacao->topLevelItemCount()) {
        timerMedidas->start();
        return;
    }
    grupoMedido = INT_MAX;
    linhaMedida = -1;
    // The fitting the counts were wanted for.
    if (ajusteValido && treeNotificacao->isVisible())
        redimensionarColunas(true);
    else if (ajusteValido)
        colunasPendentes = true;
}

void FrameNotificacaoVorlak::redimensionarColunas(bool pelasMedidas)
{
    colunasPendentes = false;
    const int n = treeNotificacao->columnCount();
    ajuste.resize(n);
    QHeaderView* h = treeNotificacao->header();
    const bool contadas = pelasMedidas && grupoMedido == INT_MAX;
    const QAbstractItemView* vista = treeNotificacao;
    for (int c = 0; c < n; ++c) {
        // Else what resizeColumnToContents reads (the rows it shows first, up to a
        // thousand).
        ajuste[c] = contadas ? larguraAjustada(c) : qMax(vista->sizeHintForColumn(c), larguraTitulo(c));
        h->resizeSection(c, ajuste[c]);
    }
    ajusteValido = true;
}

void FrameNotificacaoVorlak::pedirRedimensionamento(bool crescer)
{
    if (!treeNotificacao->isVisible()) {
        colunasPendentes = true;
        return;
    }
    if (colunasPendentes || !ajusteValido) {
        redimensionarColunas(true);
        return;
    }
    // Until a recount ends (it fits every column then), the counts are partial.
    if (grupoMedido != INT_MAX)
        return;
    QHeaderView* h = treeNotificacao->header();
    const int ultima = h->stretchLastSection() ? h->logicalIndex(h->count() - 1) : -1;
    bool mudou = false;
    for (int c = 0; c < ajuste.size() && c < treeNotificacao->columnCount(); ++c) {
        if (c == ultima)
            continue;
        const int largura = larguraAjustada(c);
        if (crescer ? largura <= ajuste.at(c) : largura >= ajuste.at(c))
            continue;
        // A column the operator widened past its fit keeps its width.
        const bool doAjuste = h->sectionSize(c) <= ajuste.at(c);
        ajuste[c] = largura;
        if (crescer ? largura > h->sectionSize(c) : doAjuste) {
            h->resizeSection(c, largura);
            mudou = true;
        }
    }
    if (ultima < 0 || ultima >= ajuste.size() || ultima >= treeNotificacao->columnCount())
        return;
    // The header stretches its last section from the size it was given. Given the same
    // size while it fills the header, it would shrink and stretch back to where it is,
    // repainting the header and the rows: that is skipped.
    const int largura = larguraAjustada(ultima);
    if (!mudou && largura == ajuste.at(ultima) && h->sectionSize(ultima) >= largura
        && h->length() == h->viewport()->width())
        return;
    ajuste[ultima] = largura;
    h->resizeSection(ultima, largura);
}

void FrameNotificacaoVorlak::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (colunasPendentes)
        redimensionarColunas(false);
}

bool FrameNotificacaoVorlak::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == treeNotificacao && (evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange))
        contarTudo();
    return QFrame::eventFilter(objeto, evento);
}

void FrameNotificacaoVorlak::insereNotificacaoVorlak(notificacaoVorlak notificacao)
{
    aposMudanca();
    inserirNotificacao(notificacao, true);
}

void FrameNotificacaoVorlak::insereNotificacoesVorlak(QList<notificacaoVorlak> notificacoes)
{
    if (notificacoes.isEmpty())
        return;
    const bool atualizando = treeNotificacao->updatesEnabled();
    treeNotificacao->setUpdatesEnabled(false);
    // The list's rows are measured afterwards, in slices; the columns fit now as the tree
    // fits them.
    contarTudo();
    for (const notificacaoVorlak& n : qAsConst(notificacoes))
        inserirNotificacao(n, false);
    colunasPendentes = true;
    pedirRedimensionamento(true);
    treeNotificacao->setUpdatesEnabled(atualizando);
    treeNotificacao->viewport()->repaint();
}

bool FrameNotificacaoVorlak::removeNotificacaoVorlak(notificacaoVorlak notificacao)
{
    const uint32_t chave = 0u - notificacao.getId();
    QAbstractItemModel* m = treeNotificacao->model();
    for (int i = 0; i < treeNotificacao->topLevelItemCount(); ++i) {
        QTreeWidgetItem* grupo = treeNotificacao->topLevelItem(i);
        for (int j = grupo->childCount() - 1; j >= 0; --j) {
            if (idDe(grupo->child(j)) != chave)
                continue;
            aposMudanca();
            const QModelIndex g = m->index(i, 0);
            if (grupo->isExpanded())
                contarLinha(m->index(j, 0, g), 1, -1);
            const bool ultima = grupo->childCount() == 1;
            contarLinha(g, 0, -1, ultima ? -1 : 1);
            // A recount under way goes on from the same row.
            if (grupoMedido == i && j < linhaMedida)
                --linhaMedida;
            if (ultima && grupoMedido == i)
                linhaMedida = -1;
            else if (ultima && i < grupoMedido && grupoMedido != INT_MAX)
                --grupoMedido;
            delete grupo->takeChild(j);
            if (ultima) {
                delete grupo;
            } else {
                grupo->setText(1, textoTotal(grupo->childCount()));
                contarLinha(m->index(i, 0), 0, 1, 1);
            }
            pedirRedimensionamento(false);
            return true;
        }
    }
    return false;
}

void FrameNotificacaoVorlak::clearNotificacoes()
{
    // An answer still on its way belongs to a search no longer shown.
    ticketConsulta = -1;
    // The columns keep the widths the rows gave them.
    if (colunasPendentes)
        redimensionarColunas(false);
    esvaziar();
}

void FrameNotificacaoVorlak::esvaziar()
{
    treeNotificacao->clear();
    timerMedidas->stop();
    medidas.clear();
    grupoMedido = INT_MAX;
    linhaMedida = -1;
    ajusteValido = false;
}

void FrameNotificacaoVorlak::show()
{
    if (tipo != Historico)
        return;
    // The edits hold the operator's wall clock, not an instant of the system's zone.
    const QDateTime relogio = conf->getDataHoraAtual();
    const QDateTime agora(relogio.date(), relogio.time());
    dtInicio->setDateTime(agora.addDays(-1));
    dtFim->setDateTime(agora);
}

// Each notice of the group, last row first.
void FrameNotificacaoVorlak::concluirGrupo(QTreeWidgetItem* grupo)
{
    for (int j = grupo->childCount() - 1; j >= 0; --j)
        emit concluirNotificacoes(this, idDe(grupo->child(j)));
}

void FrameNotificacaoVorlak::concluirTodasNotificacoes()
{
    if (treeNotificacao->topLevelItemCount() == 0)
        return;
    if (!perguntar(this, tr("Concluir todas as notificações"),
                   tr("Concluir todos poderá concluir notificações que não estejam sendo exibidos. Deseja continuar?"),
                   tr("&Sim"), tr("&Não")))
        return;
    // The rows leave when the service pushes their removals.
    for (int i = 0; i < treeNotificacao->topLevelItemCount(); ++i)
        concluirGrupo(treeNotificacao->topLevelItem(i));
}

void FrameNotificacaoVorlak::concluirNotificao()
{
    QTreeWidgetItem* item = treeNotificacao->currentItem();
    if (!item)
        return;
    if (item->parent()) {
        const uint32_t id = idDe(item);
        if (id != 0)
            emit concluirNotificacoes(this, id);
        return;
    }
    concluirGrupo(item);
}

void FrameNotificacaoVorlak::treeNotificacao_itemDoubleClicked(QTreeWidgetItem* item, int /*column*/)
{
    if (!item || item->childCount() > 0 || !item->parent())
        return;
    const QString descricao = item->data(0, PAPEL_DESCRICAO).toString();
    const QString mensagem = tr("Placa ") + item->text(1) + QStringLiteral(" - ") + descricao;
    if (tipo == Historico) {
        QMessageBox::information(this, descricao, mensagem, QMessageBox::Ok);
        return;
    }
    // The notice is taken by id before the question: pushed removals may take rows while it
    // is open.
    const uint32_t id = idDe(item);
    if (!perguntar(this, descricao, mensagem, tr("&Concluir"), tr("&Fechar")))
        return;
    for (int i = 0; i < treeNotificacao->topLevelItemCount(); ++i) {
        QTreeWidgetItem* grupo = treeNotificacao->topLevelItem(i);
        for (int j = 0; j < grupo->childCount(); ++j)
            if (idDe(grupo->child(j)) == id)
                treeNotificacao->setCurrentItem(grupo->child(j));
    }
    if (id != 0)
        emit concluirNotificacoes(this, id);
}

void FrameNotificacaoVorlak::getNotificacaoVorlak()
{
    const QString formato = QString::fromLatin1(FORMATO_CONSULTA);
    const QString inicio = conf->converterHorarioLocalServidor(dtInicio->dateTime().toString(formato), formato);
    const QString fim = conf->converterHorarioLocalServidor(dtFim->dateTime().toString(formato), formato);
    const QString placa = edtPlaca->text();
    // The history shows the last search's answer alone: an earlier search's is ignored.
    esvaziar();
    ticketConsulta = pedidos::emitir(conf, this, [&] { emit getNotificacaoVorlak(this, inicio, fim, placa); });
}

void FrameNotificacaoVorlak::notificacaoDaConsulta(uint16_t nrTicket, const notificacaoVorlak& notificacao)
{
    if (tipo != Historico || ticketConsulta < 0 || nrTicket != uint16_t(ticketConsulta))
        return;
    insereNotificacaoVorlak(notificacao);
}
