#include "vehicle/sframeevento.h"

#include <QBrush>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "core/sdebug.h"

namespace {

// Column 0 of a group row: its rule's event id.
constexpr int PAPEL_EVEOID = Qt::UserRole + 1;
constexpr int COLUNA_VIDEO = 2;

uint64_t idDoItem(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).toULongLong() : 0;
}

} // namespace

sFrameEvento::sFrameEvento(QWidget* parent, int tipo, cliConf* conf)
    : QFrame(parent), tipo(tipo), conf(conf)
{
    classe = QStringLiteral("sFrameEvento");
    SDEBUG(1, " %s\n", ">Criando objeto");

    layoutBotoes = new QVBoxLayout;
    layoutPrincipal = new QHBoxLayout(this);
    treeEvento = new QTreeWidget(this);
    layoutPrincipal->addWidget(treeEvento);

    auto botao = [this](const QString& texto, const char* icone, int largura) {
        auto* b = new QPushButton(QIcon(QString::fromLatin1(icone)), texto, this);
        if (largura > 0)
            b->setFixedWidth(largura);
        layoutBotoes->addWidget(b);
        return b;
    };
    if (tipo == ALERTA) {
        btnConcluirTodos = botao(tr("Concluir &todos"), ":/main/imagens/concluir_todos.png", 120);
        connect(btnConcluirTodos, &QPushButton::clicked, this,
                static_cast<void (sFrameEvento::*)()>(&sFrameEvento::concluirTodasOcorrencias));
        btnConcluir = botao(tr("&Concluir"), ":/main/imagens/concluir.png", 120);
    } else {
        btnConcluirTodosAutenticado = botao(tr("Concluir &todos"), ":/main/imagens/concluir_todos.png", 0);
        connect(btnConcluirTodosAutenticado, &QPushButton::clicked, this,
                &sFrameEvento::concluirTodasOcorrenciasAutenticado);
        btnConcluir = botao(tr("&Abrir"), ":/main/imagens/abrir.png", 120);
        btnCriarPontoReferencia =
            botao(tr("Criar ponto ref."), ":/main/imagens/cadastro_ponto_referencia.png", 120);
        connect(btnCriarPontoReferencia, &QPushButton::clicked, this, &sFrameEvento::criarPontoReferencia);
    }
    layoutBotoes->addStretch();
    layoutPrincipal->addLayout(layoutBotoes);

    switch (tipo) {
    case TEXTO_LIVRE:
        titulo = tr("Mensagem Livre");
        break;
    case ALERTA:
        titulo = tr("Alerta");
        break;
    case MACRO:
        titulo = tr("Macro");
        break;
    default:
        break;
    }
    connect(treeEvento, &QTreeWidget::itemDoubleClicked, this, &sFrameEvento::treeEvento_itemDoubleClicked);

    QStringList cabecalho{titulo, tr("Horário")};
    if (tipo == ALERTA)
        cabecalho << tr("Vídeo");
    cabecalho << tr("Visualizado por") << tr("Visualizado em");
    treeEvento->setHeaderLabels(cabecalho);

    itemRaiz = new QTreeWidgetItem(treeEvento);
    itemRaiz->setText(0, titulo);
    totalOcorrencias = 0;
    itemRaiz->setText(1, textoTotal(0));
    itemRaiz->setExpanded(true);

    if (tipo == ALERTA)
        connect(treeEvento, &QTreeWidget::itemClicked, this, &sFrameEvento::videoCelulaClicada);

    connect(btnConcluir, &QPushButton::clicked, this, &sFrameEvento::btnConcluir_clicked);
    if (conf)
        connect(conf, &cliConf::sigVideoTokenAtualizado, this, &sFrameEvento::onVideoTokenAtualizado);
}

sFrameEvento::~sFrameEvento()
{
    removerDiretoriosTemporarios();
    delete layoutBotoes;
    layoutBotoes = nullptr;
}

QString sFrameEvento::descricao(const QString& texto, bool acao, bool inibicao) const
{
    return conf ? conf->montarDescricaoEvento(texto, acao, inibicao) : texto;
}

QString sFrameEvento::textoTotal(int total) const
{
    return tr("Total") + QLatin1Char('=') + QString::number(total);
}

bool sFrameEvento::operadorAdministrador() const
{
    return conf && conf->isOperadorAdministrador();
}

// Puts filho among pai's children where the panel's order wants it: the group rows
// first (the root's first quantidadeGrupos children), by their number of rows
// descending, then the occurrence rows by their date descending; a row goes below
// its equals.
void sFrameEvento::posicionar(QTreeWidgetItem* pai, QTreeWidgetItem* filho, bool grupo)
{
    int baixo = 0;
    int alto = pai->childCount();
    if (pai == itemRaiz) {
        if (grupo)
            alto = quantidadeGrupos;
        else
            baixo = quantidadeGrupos;
    }
    if (grupo) {
        const int linhas = filho->childCount();
        while (baixo < alto) {
            const int meio = (baixo + alto) / 2;
            if (linhas > pai->child(meio)->childCount())
                alto = meio;
            else
                baixo = meio + 1;
        }
    } else {
        const QString data = filho->text(1);
        while (baixo < alto) {
            const int meio = (baixo + alto) / 2;
            if (data > pai->child(meio)->text(1))
                alto = meio;
            else
                baixo = meio + 1;
        }
    }
    pai->insertChild(baixo, filho);
}

// Every column sized to its contents, then column 0 set to 200 pixels (so its own
// contents need no measuring).
void sFrameEvento::ajustarColunas()
{
    colunasPorAjustar = false;
    for (int i = 1; i < treeEvento->columnCount(); ++i)
        treeEvento->resizeColumnToContents(i);
    treeEvento->setColumnWidth(0, 200);
}

void sFrameEvento::inserirOcorrencia(const dadosOcorrencia& oco)
{
    const uint32_t eveoid = oco.ocoeveoid;
    const QString regra = descricao(oco.ocoeventoconf);

    QTreeWidgetItem* pai = nullptr;
    const bool direto = eveoid == 2 || eveoid == 3 || eveoid == 5 || eveoid == 8;
    if (direto) {
        pai = itemRaiz;
    } else {
        // Only group rows hold an event id: they stand first.
        for (int i = 0; i < quantidadeGrupos; ++i) {
            QTreeWidgetItem* filho = itemRaiz->child(i);
            const QVariant v = filho->data(0, PAPEL_EVEOID);
            if (!v.isValid() || v.toUInt() != eveoid)
                continue;
            if (eveoid == 4 || filho->text(0) == regra) {
                pai = filho;
                break;
            }
        }
    }
    if (!pai) {
        pai = new QTreeWidgetItem;
        pai->setText(0, regra);
        pai->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(oco.ocooid));
        pai->setData(0, PAPEL_EVEOID, QVariant::fromValue<uint>(eveoid));
        posicionar(itemRaiz, pai, true);
        ++quantidadeGrupos;
    }

    QString texto;
    if (direto && eveoid != 2)
        texto = regra;
    else if (eveoid == 6)
        texto = tr("Alarme: ") + descricao(oco.ocoevento);
    else
        texto = descricao(oco.ocoevento);
    if (!oco.ocoacao.isEmpty())
        texto += QLatin1Char('\n') + tr("Ação") + QLatin1Char(':') + descricao(oco.ocoacao, false, true);

    auto* linha = new QTreeWidgetItem;
    linha->setText(0, texto);
    linha->setText(1, oco.ocodt_ocorrencia);
    int coluna = 2;
    if (tipo == ALERTA)
        ++coluna;
    linha->setText(coluna, oco.ocologinvisualizador);
    linha->setText(coluna + 1, oco.ocodt_visualizado);
    linha->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(oco.ocooid));

    if (tipo == ALERTA && !oco.ocovideoid.isEmpty() && oco.ocovideoid != QLatin1String("0")) {
        linha->setData(COLUNA_VIDEO, Qt::UserRole, QStringLiteral("videoevento://%1").arg(oco.ocovideoid));
        switch (oco.ocovideostatus) {
        case 4: {
            linha->setText(COLUNA_VIDEO, tr("Ver"));
            QFont fonte = linha->font(COLUNA_VIDEO);
            fonte.setUnderline(true);
            linha->setFont(COLUNA_VIDEO, fonte);
            linha->setForeground(COLUNA_VIDEO, QBrush(Qt::blue));
            linha->setToolTip(COLUNA_VIDEO, tr("Visualizar"));
            break;
        }
        case 2:
            linha->setText(COLUNA_VIDEO, tr("Carregando..."));
            linha->setForeground(COLUNA_VIDEO, QBrush(Qt::black));
            break;
        case 3:
            linha->setToolTip(COLUNA_VIDEO, tr("Vídeo indisponível."));
            break;
        default:
            break;
        }
    }
    posicionar(pai, linha, false);

    ++totalOcorrencias;
    if (pai != itemRaiz) {
        pai->setText(1, textoTotal(pai->childCount()));
        // A group that grew may climb above groups with fewer rows.
        const int indice = itemRaiz->indexOfChild(pai);
        if (indice > 0 && pai->childCount() > itemRaiz->child(indice - 1)->childCount()) {
            const bool selecionado = pai->isSelected();
            QTreeWidgetItem* atual = treeEvento->currentItem();
            itemRaiz->takeChild(indice);
            --quantidadeGrupos;
            posicionar(itemRaiz, pai, true);
            ++quantidadeGrupos;
            if (atual)
                treeEvento->setCurrentItem(atual);
            pai->setSelected(selecionado);
        }
    }
    itemRaiz->setText(1, textoTotal(totalOcorrencias));

    itemRaiz->setExpanded(true);
    pai->setExpanded(true);
    // Sizing the columns walks the rows: once for a burst of insertions, and for a
    // hidden panel once it is shown.
    if (!ajusteColunasPendente) {
        ajusteColunasPendente = true;
        QTimer::singleShot(0, this, [this] {
            ajusteColunasPendente = false;
            if (isVisible()) {
                ajustarColunas();
            } else {
                colunasPorAjustar = true;
                treeEvento->setColumnWidth(0, 200);
            }
        });
    }
}

void sFrameEvento::btnConcluir_clicked()
{
    SDEBUG(1, " %s\n", "btnConcluir_clicked()");
    QTreeWidgetItem* item = treeEvento->currentItem();
    if (!item)
        return;
    const uint64_t ocooid = idDoItem(item);
    SDEBUG(1, " ocooid=%llu\n", static_cast<unsigned long long>(ocooid));
    if (ocooid == 0 || !conf)
        return;
    dadosOcorrencia oco = conf->getOcorrencia(ocooid);
    if (tipo == MACRO)
        verMacroZolb(oco);
    else if (tipo == TEXTO_LIVRE)
        verMensagemLivre(oco);
    else if (tipo == ALERTA)
        emit concluirOcorrencia(oco);
}

void sFrameEvento::treeEvento_itemDoubleClicked(QTreeWidgetItem* item, int coluna)
{
    if (!item)
        return;
    if (tipo == ALERTA && coluna == COLUNA_VIDEO) {
        const QString link = item->data(COLUNA_VIDEO, Qt::UserRole).toString();
        if (!link.isEmpty()) {
            // The click that began this double click has already opened it.
            const bool jaAberto = videoClicado == item
                && QDateTime::currentMSecsSinceEpoch() - videoClicadoEm <= 2000;
            videoClicado = nullptr;
            if (!jaAberto)
                abrirVideoEvento(link);
            return;
        }
    }
    const uint64_t ocooid = idDoItem(item);
    SDEBUG(1, " ocooid=%llu\n", static_cast<unsigned long long>(ocooid));
    if (ocooid == 0 || !conf)
        return;
    dadosOcorrencia oco = conf->getOcorrencia(ocooid);
    if (tipo == MACRO)
        verMacroZolb(oco);
    else if (tipo == TEXTO_LIVRE)
        verMensagemLivre(oco);
    else if (tipo == ALERTA)
        confirmarVisualizacao(oco);
}

void sFrameEvento::confirmarVisualizacao(dadosOcorrencia& oco)
{
    QMessageBox caixa(QMessageBox::Question, tr("Alertas"), tr("Confirma Visualização"), QMessageBox::NoButton, this);
    QPushButton* confirma = caixa.addButton(tr("&Confirma"), QMessageBox::AcceptRole);
    caixa.addButton(tr("&Fechar"), QMessageBox::RejectRole);
    caixa.setDefaultButton(confirma);
    caixa.exec();
    if (caixa.clickedButton() == confirma)
        emit atualizarOcorrenciaStatus(oco, STATUS_VISUALIZADO);
}

void sFrameEvento::concluirTodasOcorrencias()
{
    SDEBUG(1, " %s\n", "concluirTodasOcorrencias()");
    if (itemRaiz->childCount() == 0)
        return;
    QMessageBox caixa(QMessageBox::Question, tr("Concluir todas as ocorrências"),
                      tr("Concluir todos poderá concluir alertas que não estejam sendo exibidos. Deseja continuar?"),
                      QMessageBox::NoButton, this);
    QPushButton* sim = caixa.addButton(tr("&Sim"), QMessageBox::YesRole);
    caixa.addButton(tr("&Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(sim);
    caixa.exec();
    if (caixa.clickedButton() != sim || !conf)
        return;
    QList<uint64_t> ids;
    for (int i = 0; i < itemRaiz->childCount(); ++i)
        ids << idDoItem(itemRaiz->child(i));
    for (uint64_t ocooid : qAsConst(ids)) {
        if (ocooid == 0)
            continue;
        dadosOcorrencia oco = conf->getOcorrencia(ocooid);
        if (oco.ocoeveoid == 4)
            emit concluirTodasOcorrencias(oco);
        else
            emit concluirOcorrencia(oco);
    }
    emit requestMorePending();
}

void sFrameEvento::concluirTodasOcorrenciasAutenticado()
{
    SDEBUG(1, " %s\n", "concluirTodasOcorrenciasAutenticado()");
    if (itemRaiz->childCount() == 0)
        return;
    QMessageBox caixa(QMessageBox::Question, tr("Concluir todas as ocorrências"),
                      tr("Tem certeza que deseja concluir todas as ocorrências?"), QMessageBox::NoButton, this);
    QPushButton* sim = caixa.addButton(tr("&Sim"), QMessageBox::YesRole);
    caixa.addButton(tr("&Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(sim);
    caixa.exec();
    if (caixa.clickedButton() != sim || !operadorAdministrador())
        return;
    QList<uint64_t> ids;
    for (int i = 0; i < itemRaiz->childCount(); ++i)
        ids << idDoItem(itemRaiz->child(i));
    for (uint64_t ocooid : qAsConst(ids)) {
        if (ocooid == 0)
            continue;
        dadosOcorrencia oco = conf->getOcorrencia(ocooid);
        emit atualizarOcorrenciaStatus(oco, STATUS_CONCLUIDO);
    }
    emit requestMorePending();
}

void sFrameEvento::showEvent(QShowEvent* event)
{
    if (btnConcluirTodosAutenticado)
        btnConcluirTodosAutenticado->setVisible(operadorAdministrador());
    if (colunasPorAjustar)
        ajustarColunas();
    QWidget::showEvent(event);
}

void sFrameEvento::limpar()
{
    videoClicado = nullptr;
    qDeleteAll(itemRaiz->takeChildren());
    quantidadeGrupos = 0;
    totalOcorrencias = 0;
    itemRaiz->setText(1, textoTotal(0));
    itemRaiz->setExpanded(true);
    for (int i = 0; i < treeEvento->columnCount(); ++i)
        treeEvento->resizeColumnToContents(i);
    colunasPorAjustar = false;
}

void sFrameEvento::removerDiretoriosTemporarios()
{
    for (const QString& caminho : qAsConst(diretoriosTemporarios)) {
        if (!caminho.isEmpty())
            QDir(caminho).removeRecursively();
    }
    diretoriosTemporarios.clear();
    for (const QString& pagina : qAsConst(paginasVideo)) {
        if (!pagina.isEmpty())
            QFile::remove(pagina);
    }
    paginasVideo.clear();
}
