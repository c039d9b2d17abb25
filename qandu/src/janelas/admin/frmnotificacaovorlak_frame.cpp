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
#include <QShowEvent>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "core/sdebug.h"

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

} // namespace

FrameNotificacaoVorlak::FrameNotificacaoVorlak(QWidget* pagina, cliConf* conf, int tipo)
    : QFrame(pagina), conf(conf), tipo(tipo)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    Q_UNUSED(TEXTOS_SERVICO);
    treeNotificacao = new QTreeWidget(this);
    treeNotificacao->setObjectName(QStringLiteral("treeNotificacao"));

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
    // Fitting walks every row: notices that arrive in one pass of the event loop share one.
    timerColunas = new QTimer(this);
    timerColunas->setSingleShot(true);
    timerColunas->setInterval(0);
    connect(timerColunas, &QTimer::timeout, this, &FrameNotificacaoVorlak::redimensionarPendentes);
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
    for (int i = 0; i < treeNotificacao->topLevelItemCount(); ++i) {
        QTreeWidgetItem* g = treeNotificacao->topLevelItem(i);
        if (g->data(0, PAPEL_ID).toUInt() == idTipo) {
            grupo = g;
            break;
        }
    }
    const QString tipoTraduzido = traduzir(notificacao.getTipo());
    if (grupo) {
        grupo->setText(1, textoTotal(grupo->childCount() + 1));
    } else {
        grupo = new QTreeWidgetItem(treeNotificacao);
        grupo->setText(0, tipoTraduzido);
        grupo->setData(0, PAPEL_ID, idTipo);
        grupo->setText(1, textoTotal(1));
        grupo->setExpanded(true);
    }

    auto* item = new QTreeWidgetItem(grupo);
    item->setToolTip(0, tipoTraduzido);
    item->setText(1, notificacao.getPlaca());
    item->setText(2, notificacao.getDataHora());
    item->setText(3, notificacao.getLoginConclusao());
    item->setText(4, notificacao.getDataConclusao());
    item->setData(0, PAPEL_ID, notificacao.getId());
    item->setData(0, PAPEL_TIPO, idTipo);
    item->setData(0, PAPEL_DESCRICAO, traduzir(notificacao.getDescricao()));

    if (redimensionar)
        pedirRedimensionamento(false);
}

void FrameNotificacaoVorlak::redimensionarColunas()
{
    colunasPendentes = false;
    for (int i = 0; i < treeNotificacao->columnCount(); ++i)
        treeNotificacao->resizeColumnToContents(i);
}

void FrameNotificacaoVorlak::pedirRedimensionamento(bool imediato)
{
    colunasPendentes = true;
    if (!treeNotificacao->isVisible())
        return;
    if (imediato)
        redimensionarColunas();
    else if (!timerColunas->isActive())
        timerColunas->start();
}

void FrameNotificacaoVorlak::redimensionarPendentes()
{
    if (colunasPendentes && treeNotificacao->isVisible())
        redimensionarColunas();
}

void FrameNotificacaoVorlak::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (colunasPendentes)
        redimensionarColunas();
}

void FrameNotificacaoVorlak::insereNotificacaoVorlak(notificacaoVorlak notificacao)
{
    inserirNotificacao(notificacao, true);
}

void FrameNotificacaoVorlak::insereNotificacoesVorlak(QList<notificacaoVorlak> notificacoes)
{
    if (notificacoes.isEmpty())
        return;
    const bool atualizando = treeNotificacao->updatesEnabled();
    treeNotificacao->setUpdatesEnabled(false);
    for (const notificacaoVorlak& n : qAsConst(notificacoes))
        inserirNotificacao(n, false);
    pedirRedimensionamento(true);
    treeNotificacao->setUpdatesEnabled(atualizando);
    treeNotificacao->viewport()->repaint();
}

bool FrameNotificacaoVorlak::removeNotificacaoVorlak(notificacaoVorlak notificacao)
{
    const uint32_t chave = 0u - notificacao.getId();
    for (int i = 0; i < treeNotificacao->topLevelItemCount(); ++i) {
        QTreeWidgetItem* grupo = treeNotificacao->topLevelItem(i);
        for (int j = grupo->childCount() - 1; j >= 0; --j) {
            if (idDe(grupo->child(j)) != chave)
                continue;
            delete grupo->takeChild(j);
            if (grupo->childCount() == 0)
                delete grupo;
            else
                grupo->setText(1, textoTotal(grupo->childCount()));
            return true;
        }
    }
    return false;
}

void FrameNotificacaoVorlak::clearNotificacoes()
{
    // The columns keep the widths the rows gave them.
    if (colunasPendentes)
        redimensionarColunas();
    treeNotificacao->clear();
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
    if (perguntar(this, descricao, mensagem, tr("&Concluir"), tr("&Fechar"))) {
        treeNotificacao->setCurrentItem(item);
        concluirNotificao();
    }
}

void FrameNotificacaoVorlak::getNotificacaoVorlak()
{
    const QString formato = QString::fromLatin1(FORMATO_CONSULTA);
    const QString inicio = conf->converterHorarioLocalServidor(dtInicio->dateTime().toString(formato), formato);
    const QString fim = conf->converterHorarioLocalServidor(dtFim->dateTime().toString(formato), formato);
    treeNotificacao->clear();
    emit getNotificacaoVorlak(this, inicio, fim, edtPlaca->text());
}
