#include "admin/frmcadgrupocomando.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegExpValidator>
#include <QScrollBar>
#include <QScrollArea>
#include <QVBoxLayout>

#include "admin/configuracaogrupocomando.h"
#include "admin/permissoes.h"
#include "state/cliconf.h"
#include "core/sdebug.h"
#include "widgets/detalhependente.h"
#include "widgets/esperagravacao.h"
#include "widgets/medidas.h"
#include "widgets/perguntasimnao.h"
#include "widgets/sframeeventoitem.h"
#include "widgets/valorguardado.h"

namespace {

constexpr int VIS_GRUPO_COMANDO = 11;
constexpr int TIPO_ACAO_GRUPO = 8;
// Characters the name field shows without scrolling.
constexpr int CARACTERES_NOME = 20;
// Action rows in sight however small the window is made.
constexpr int LINHAS_VISIVEIS = 3;
// Command groups as records being written.
const QString TIPO_GRUPO_COMANDO = QStringLiteral("grupoComando");

QIcon icone(const char* nome)
{
    return QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(nome));
}

QPushButton* botao(QWidget* pai, const char* nomeObjeto, const QString& texto, const char* imagem)
{
    auto* b = new QPushButton(pai);
    b->setObjectName(QLatin1String(nomeObjeto));
    b->setText(texto);
    if (imagem)
        b->setIcon(icone(imagem));
    return b;
}

} // namespace

frmCadGrupoComando::frmCadGrupoComando(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    setWindowTitle(tr("Cadastro de Grupo de Comandos"));
    setWindowIcon(icone("cadastro_grupo_comando.png"));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    SDEBUG(1, " %s\n", "> Criando objeto");

    auto* principal = new QVBoxLayout(this);
    auto* linha = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    auto* direita = new QVBoxLayout;

    lblGrupoComando = new QLabel(tr("Lista de Grupo de comandos:"), this);
    lblGrupoComando->setObjectName(QStringLiteral("lblGrupoComando"));
    lstwGrupoComando = new QListWidget(this);
    lstwGrupoComando->setObjectName(QStringLiteral("lstwGrupoComando"));
    esquerda->addWidget(lblGrupoComando);
    esquerda->addWidget(lstwGrupoComando);

    btnAdicionar = botao(this, "btnAdicionar", tr("&Adicionar"), "adicionar.png");
    btnExcluir = botao(this, "btnExcluir", tr("E&xcluir"), "excluir.png");
    btnSalvar = botao(this, "btnSalvar", tr("&Salvar"), "salvar.png");
    btnFechar = botao(this, "btnFechar", tr("&Fechar"), "fechar.png");
    cboVeiculos = new QComboBox(this);
    cboVeiculos->setObjectName(QStringLiteral("cboVeiculos"));
    // Filled after the window shows: its width follows the entries it gets.
    cboVeiculos->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    btnAplicar = botao(this, "btnAplicar", tr("&Aplicar"), nullptr);
    direita->addWidget(btnAdicionar);
    direita->addWidget(btnExcluir);
    direita->addWidget(btnSalvar);
    direita->addWidget(btnFechar);
    direita->addStretch();
    direita->addWidget(cboVeiculos);
    direita->addWidget(btnAplicar);

    linha->addLayout(esquerda);
    linha->addLayout(direita);

    fraGrupoComando = new QFrame(this);
    fraGrupoComando->setObjectName(QStringLiteral("fraGrupoComando"));
    auto* quadro = new QVBoxLayout(fraGrupoComando);
    auto* primeira = new QHBoxLayout;
    ledNome = new QLineEdit(fraGrupoComando);
    ledNome->setMinimumWidth(larguraParaCaracteres(ledNome, CARACTERES_NOME));
    ledNome->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)"), Qt::CaseSensitive), ledNome));
    chkInicioOperacao = new QCheckBox(tr("Executar o in\u00ed\u00ad" "cio de operação"), fraGrupoComando);
    primeira->addWidget(new QLabel(tr("Nome:"), fraGrupoComando));
    primeira->addWidget(ledNome);
    primeira->addWidget(chkInicioOperacao);
    quadro->addLayout(primeira);
    quadro->addWidget(new QLabel(tr("Configuração:"), fraGrupoComando));
    scrAcoes = new QScrollArea(fraGrupoComando);
    scrAcoes->setWidgetResizable(true);
    fraAcoes = new QFrame;
    layoutAcoes = new QVBoxLayout(fraAcoes);
    scrAcoes->setWidget(fraAcoes);
    fraAcoes->installEventFilter(this);
    quadro->addWidget(scrAcoes);

    principal->addLayout(linha);
    principal->addWidget(fraGrupoComando);

    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadGrupoComando::btnAdicionar_clicked);
    connect(btnAplicar, &QPushButton::clicked, this, &frmCadGrupoComando::btnAplicar_clicked);
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadGrupoComando::btnSalvar_clicked);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadGrupoComando::btnExcluir_clicked);
    connect(lstwGrupoComando, &QListWidget::currentItemChanged, this, &frmCadGrupoComando::itemSelecionado);
    connect(conf->gravacoes(), &gravacoesPendentes::terminada, this, &frmCadGrupoComando::gravacaoTerminada);
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, &frmCadGrupoComando::grupoExcluido);
}

frmCadGrupoComando::~frmCadGrupoComando()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

bool frmCadGrupoComando::eventFilter(QObject* alvo, QEvent* evento)
{
    if (alvo == fraAcoes && evento->type() == QEvent::LayoutRequest)
        ajustarAreaAcoes();
    return QDialog::eventFilter(alvo, evento);
}

void frmCadGrupoComando::ajustarAreaAcoes()
{
    // The rows read whole across, the first ones in sight; the area scrolls only downwards.
    const QList<sFrameEventoItem*> linhas = itensAcao();
    const QMargins margens = layoutAcoes->contentsMargins();
    const int moldura = 2 * scrAcoes->frameWidth();
    int altura = 0;
    for (int i = 0; i < qMin(int(linhas.size()), LINHAS_VISIVEIS); ++i)
        altura += linhas.at(i)->sizeHint().height() + (i > 0 ? layoutAcoes->spacing() : 0);
    scrAcoes->setMinimumSize(
        fraAcoes->sizeHint().width() + moldura + scrAcoes->verticalScrollBar()->sizeHint().width(),
        altura > 0 ? altura + margens.top() + margens.bottom() + moldura : 0);
}

QList<sFrameEventoItem*> frmCadGrupoComando::itensAcao() const
{
    QList<sFrameEventoItem*> r;
    for (int i = 0; i < layoutAcoes->count(); ++i)
        if (auto* l = qobject_cast<sFrameEventoItem*>(layoutAcoes->itemAt(i)->widget()))
            r << l;
    return r;
}

bool frmCadGrupoComando::meu(uint16_t nrTicket)
{
    return conf->getComando(nrTicket).solicitante == this;
}

uint32_t frmCadGrupoComando::idDe(const QListWidgetItem* item)
{
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

void frmCadGrupoComando::show()
{
    SDEBUG(1, " %s\n", " > show()");
    if (!permissoes::permitir(conf->permissaoVisualizacao, VIS_GRUPO_COMANDO))
        return;
    const bool administrador = conf->isLoginAdministrador();
    cboVeiculos->setVisible(!administrador);
    btnAplicar->setVisible(!administrador);
    QDialog::show();
    setEnabled(false);
    emit getAcaoEmbarcada(this);
    emit getGrupoComando(this, 0);
}

void frmCadGrupoComando::removerItensAcao()
{
    for (int i = layoutAcoes->count() - 1; i >= 0; --i) {
        QLayoutItem* item = layoutAcoes->takeAt(i);
        delete item->widget();
        delete item;
    }
}

void frmCadGrupoComando::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    ledNome->clear();
    cboVeiculos->clear();
    cboVeiculos->addItem(tr("Selecione..."));
    for (const dadosVeiculo& v : conf->getVeiculos())
        if (v.getVeiEquipModelo() == 0 && v.getVeiEquipClasse() != 24)
            cboVeiculos->addItem(v.getVeiplaca(), v.getVeioid());
    removerItensAcao();
}

void frmCadGrupoComando::getGrupoComandoOk(uint16_t nrTicket)
{
    SDEBUG(1, " %s\n", " > getGrupoComandoOk()");
    if (!meu(nrTicket))
        return;
    const QList<QStringList> grupos = conf->getGrupoComando();
    // A reload that keeps the form leaves the group on show current, unless it is gone.
    const QListWidgetItem* atual = lstwGrupoComando->currentItem();
    const bool manter = recargasMantendo.remove(nrTicket) && atual;
    const uint32_t idAtual = idDe(atual);
    const QString textoAtual = atual ? atual->text() : QString();
    if (!manter)
        limpar();
    const bool bloqueado = lstwGrupoComando->blockSignals(manter);
    lstwGrupoComando->clear();
    QListWidgetItem* mantido = nullptr;
    for (const QStringList& g : grupos) {
        auto* item = new QListWidgetItem(g.value(1));
        item->setData(Qt::UserRole, g.value(0).toUInt());
        lstwGrupoComando->addItem(item);
        if (manter && idAtual != 0 && idDe(item) == idAtual)
            mantido = item;
    }
    if (manter && idAtual == 0) {
        // The new group being made, not saved yet.
        mantido = new QListWidgetItem(textoAtual);
        mantido->setData(Qt::UserRole, 0);
        lstwGrupoComando->addItem(mantido);
    }
    if (mantido)
        lstwGrupoComando->setCurrentItem(mantido);
    lstwGrupoComando->blockSignals(bloqueado);
    if (manter && !mantido)
        limpar();
    setEnabled(true);
}

void frmCadGrupoComando::inserirGrupoComandoOk(uint16_t nrTicket, uint32_t)
{
    SDEBUG(1, " %s\n", " > inserirGrupoComandoOk()");
    if (!meu(nrTicket))
        return;
    // The answer is about the group its save named: the form of another one stays as it is.
    const auto salvo = salvamentos.constFind(nrTicket);
    const bool doFormulario = salvo != salvamentos.constEnd() && lstwGrupoComando->currentItem()
                              && idDe(lstwGrupoComando->currentItem()) == salvo.value()
                              && ticketEdicao == int(nrTicket);
    salvamentos.remove(nrTicket);
    if (doFormulario) {
        limpar();
        emit getGrupoComando(this, 0);
        return;
    }
    const int ticket = pedidos::emitir(conf, this, [this] { emit getGrupoComando(this, 0); });
    if (ticket >= 0)
        recargasMantendo.insert(uint16_t(ticket));
}

void frmCadGrupoComando::itemSelecionado(QListWidgetItem* current, QListWidgetItem*)
{
    SDEBUG(1, " %s\n", " > itemSelecionado()");
    terminarEdicao();
    if (!current)
        return;
    const uint32_t id = idDe(current);
    // A save of the group still unanswered: the edit starts from what it sent.
    const QVariantList enviado = conf->gravacoes()->enviado(TIPO_GRUPO_COMANDO, id).toList();
    if (id != 0 && enviado.size() >= 2) {
        ledNome->setText(enviado.at(0).toString());
        nomeDado = enviado.at(0).toString();
        carregarItemAcao(enviado.at(1).toString());
        return;
    }
    if (id == 0) {
        ledNome->setText(current->text());
        nomeDado.clear();
        carregandoModelo = true;
        carregarItemAcao(configuracaoGrupoComando::novoGrupo());
        carregandoModelo = false;
        return;
    }
    // The cache may have been refilled for another window since the list was made.
    for (const QStringList& g : conf->getGrupoComando()) {
        if (g.value(0).toUInt() == id) {
            ledNome->setText(g.value(1));
            nomeDado = g.value(1);
            carregarItemAcao(g.value(2));
            return;
        }
    }
    limpar();
}

void frmCadGrupoComando::carregarItemAcao(QString configuracao)
{
    SDEBUG(1, " %s\n", " > carregarItemAcao()");
    removerItensAcao();
    const configuracaoGrupoComando::Leitura l = configuracaoGrupoComando::ler(configuracao);
    SDEBUG(1, "lsteveacao.count() %d %s\n", int(configuracao.split(QLatin1Char(' ')).size()),
           SDEBUG_TXT(configuracao));
    if (!l.completa) {
        adicionarItemAcao(QString());
        return;
    }
    chkInicioOperacao->setChecked(l.inicioOperacao);
    for (const QString& acao : l.acoes)
        adicionarItemAcao(acao);
}

void frmCadGrupoComando::preencherItens(sFrameEventoItem* linha)
{
    QComboBox* c = linha->cboEvento;
    c->addItem(tr("Nenhuma"), QStringLiteral("-1"));
    for (uint16_t id : {uint16_t(509), uint16_t(521), uint16_t(502)}) {
        const dadosAtuador a = conf->getAtuador(id);
        c->addItem(a.getAtudescricao(), QString::number(a.getAtuoid()));
    }
    c->addItem(tr("Todos os sensores"), QStringLiteral("0"));
    for (char tipo : {'E', 'S', 'A', 'T'})
        for (const QStringList& a : conf->getAtuadores(uint8_t(tipo), 1))
            c->addItem(a.value(1), a.value(0));
}

void frmCadGrupoComando::adicionarItemAcao(QString eveacao)
{
    SDEBUG(1, " %s\n", " > adicionarItemAcao()");
    auto* linha = new sFrameEventoItem(fraAcoes, conf, TIPO_ACAO_GRUPO, 3);
    layoutAcoes->addWidget(linha);
    preencherItens(linha);
    connect(linha->btnAdd, &QPushButton::clicked, this, qOverload<>(&frmCadGrupoComando::adicionarItemAcao));
    connect(linha, &sFrameEventoItemAbstract::removerItemAcao, this, &frmCadGrupoComando::removerItemAcao);
    connect(linha->cboEvento, qOverload<int>(&QComboBox::activated), linha,
            [linha](int i) { linha->cboEventoAtivado(i); });
    if (!eveacao.isEmpty())
        linha->carregar(eveacao);
    // The model of a new group is composed anew from the rows.
    if (carregandoModelo)
        linha->esquecerCarregado();
    // The new-group model offers only what the actuator catalogue holds; a stored group
    // keeps every item it was saved with.
    const int doModelo = carregandoModelo && linha->itemGuardado() ? linha->cboEvento->currentIndex() : -1;
    if (eveacao.isEmpty() || doModelo >= 0) {
        linha->cboEvento->setCurrentIndex(0);
        linha->cboEventoAtivado(0, QString(), QString());
    }
    if (doModelo > 0)
        linha->cboEvento->removeItem(doModelo);
}

void frmCadGrupoComando::adicionarItemAcao()
{
    adicionarItemAcao(QString());
}

void frmCadGrupoComando::removerItemAcao(QWidget* w)
{
    if (layoutAcoes->count() <= 1 || layoutAcoes->indexOf(w) < 0)
        return;
    // Asked from the row's own button: it goes once that signal has returned.
    layoutAcoes->removeWidget(w);
    w->hide();
    w->deleteLater();
}

void frmCadGrupoComando::btnAdicionar_clicked()
{
    SDEBUG(1, " %s\n", " > btnAdicionar_clicked()");
    limpar();
    auto* item = new QListWidgetItem(QStringLiteral("*novo"));
    item->setData(Qt::UserRole, 0);
    lstwGrupoComando->addItem(item);
    lstwGrupoComando->setCurrentItem(item);
}

void frmCadGrupoComando::semGrupo()
{
    QMessageBox::information(this, windowTitle(), tr("é necessario selecionar um grupo de comandos!"),
                             QMessageBox::Ok);
}

bool frmCadGrupoComando::confirmar(const QString& texto)
{
    return perguntarSimNao(this, windowTitle(), texto, tr("&Sim"), tr("&Não"));
}

void frmCadGrupoComando::btnSalvar_clicked()
{
    SDEBUG(1, " %s\n", " > btnSalvar_clicked()");
    // One click, one save: this edit's save is still unanswered.
    if (ticketEdicao >= 0)
        return;
    const QList<sFrameEventoItem*> linhas = itensAcao();
    if (linhas.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), tr("Não há nenhuma ação!"), QMessageBox::Ok);
        return;
    }
    QListWidgetItem* atual = lstwGrupoComando->currentItem();
    if (!atual) {
        semGrupo();
        return;
    }
    QStringList acoes;
    for (const sFrameEventoItem* l : linhas) {
        const QString codigo = l->cboEvento->currentData().toString();
        if (codigo == QLatin1String("-1"))
            continue;
        // An item loaded and not edited goes back as it was stored.
        const QString intacto = l->itemIntacto();
        const QVariant guardado = sFrameEventoItemAbstract::valorGuardado(l->cboOperador);
        if (!intacto.isEmpty())
            acoes << intacto;
        else
            acoes << configuracaoGrupoComando::acao(codigo, l->cboOperador->currentData().toString(),
                                                    l->cboOperador->currentIndex(),
                                                    !l->ledValor->isHidden() || guardado.isValid(),
                                                    guardado.isValid() ? guardado.toString() : l->ledValor->text());
    }
    const QString configuracao = configuracaoGrupoComando::compor(chkInicioOperacao->isChecked(), acoes);
    const uint32_t id = idDe(atual);
    const QString nome = nomeGuardado(ledNome->text(), nomeDado);
    const int ticket = gravacao::enviar(
        conf, this, TIPO_GRUPO_COMANDO, id,
        [this, id, nome, configuracao] { emit inserirGrupoComando(this, id, nome, configuracao); },
        QVariantList{nome, configuracao});
    if (ticket < 0)
        return;
    salvamentos.insert(uint16_t(ticket), id);
    ticketEdicao = ticket;
    dicaSalvar = btnSalvar->toolTip();
    btnSalvar->setEnabled(false);
    btnSalvar->setToolTip(esperaGravacao::texto());
}

void frmCadGrupoComando::terminarEdicao()
{
    if (ticketEdicao < 0)
        return;
    ticketEdicao = -1;
    btnSalvar->setEnabled(true);
    btnSalvar->setToolTip(dicaSalvar);
}

// A refused or unanswered save leaves the edit as it was typed, to correct and save again.
void frmCadGrupoComando::gravacaoTerminada(const QString& tipo, uint32_t, int, uint16_t ticket)
{
    if (tipo == TIPO_GRUPO_COMANDO && ticketEdicao == int(ticket))
        terminarEdicao();
}

// A delete the service accepted: the entry goes, and the list moves on as when it is taken.
void frmCadGrupoComando::grupoExcluido(const QString& tipo, uint32_t id)
{
    if (tipo != TIPO_GRUPO_COMANDO || id == 0)
        return;
    for (int i = lstwGrupoComando->count() - 1; i >= 0; --i)
        if (idDe(lstwGrupoComando->item(i)) == id)
            delete lstwGrupoComando->takeItem(i);
    // The cache drops it too: other windows offer the groups it holds.
    conf->remGrupoComando(id);
}

void frmCadGrupoComando::btnExcluir_clicked()
{
    SDEBUG(1, " %s\n", " > btnExcluir_clicked()");
    const QListWidgetItem* atual = lstwGrupoComando->currentItem();
    if (!atual)
        return;
    // Taken before the question: an answer may rebuild the list while it is open.
    const uint32_t id = idDe(atual);
    if (!confirmar(tr("Tem certeza que deseja excluir o grupo de comandos \"%1\"?").arg(atual->text())))
        return;
    // A stored group goes when the service accepts its delete; a refused one stays.
    if (id != 0) {
        gravacao::excluir(conf, this, TIPO_GRUPO_COMANDO, id, [this, id] { emit excluirGrupoComando(this, id); });
        return;
    }
    // An unsaved group is only dropped: the service holds nothing of it. Of the unsaved
    // entries, the current first.
    int linha = lstwGrupoComando->currentItem() && idDe(lstwGrupoComando->currentItem()) == 0
                    ? lstwGrupoComando->currentRow()
                    : -1;
    for (int i = lstwGrupoComando->count() - 1; linha < 0 && i >= 0; --i)
        if (idDe(lstwGrupoComando->item(i)) == 0)
            linha = i;
    if (linha >= 0)
        delete lstwGrupoComando->takeItem(linha);
}

void frmCadGrupoComando::btnAplicar_clicked()
{
    SDEBUG(1, " %s\n", " > btnAplicar_clicked()");
    QListWidgetItem* atual = lstwGrupoComando->currentItem();
    if (!atual || idDe(atual) == 0) {
        semGrupo();
        return;
    }
    if (cboVeiculos->currentIndex() <= 0) {
        QMessageBox::information(this, windowTitle(), tr("Ve\u00ed\u00ad" "culo deve ser selecionado!"),
                                 QMessageBox::Ok);
        return;
    }
    // Taken before the question: an answer may rebuild the list or the vehicles while it is open.
    const uint32_t id = idDe(atual);
    const uint32_t veioid = cboVeiculos->currentData().toUInt();
    const QString texto =
        tr("Tem certeza que deseja aplicar \"%1\" no veículo %2?").arg(atual->text(), cboVeiculos->currentText());
    if (!confirmar(texto))
        return;
    emit aplicarGrupoComando(this, veioid, id);
}
