#include "geo/frmcadgrupomembros.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegExpValidator>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "state/gravacoespendentes.h"
#include "core/sdebug.h"
#include "widgets/esperagravacao.h"
#include "widgets/perguntasimnao.h"
#include "widgets/valorguardado.h"

namespace {

// A group added and not stored yet, told from the others of id 0.
constexpr int SERIE = Qt::UserRole + 1;

} // namespace

QValidator* validadorNomeGrupo(QObject* pai)
{
    return new QRegExpValidator(
        QRegExp(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)"), Qt::CaseSensitive), pai);
}

frmCadGrupoMembros::frmCadGrupoMembros(QWidget* parent, cliConf* conf, const DefCadGrupo& def)
    : QDialog(parent), conf(conf), def(def), membrosPendentes(conf, this)
{
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    auto form = [&def](const char* t) { return QCoreApplication::translate(def.contextoForm, t); };
    setWindowTitle(form(def.titulo));
    setWindowIcon(QIcon(QString::fromLatin1(def.icone)));

    principal = new QVBoxLayout(this);
    principal->setSpacing(6);
    principal->setContentsMargins(9, 9, 9, 9);
    auto* topo = new QHBoxLayout;
    principal->addLayout(topo);
    auto* colunaLista = new QVBoxLayout;
    topo->addLayout(colunaLista);
    colunaLista->addWidget(new QLabel(form(def.rotuloLista), this));
    lstGrupos = new QListWidget(this);
    lstGrupos->setObjectName(QLatin1String(def.objLista));
    lstGrupos->setSelectionMode(QAbstractItemView::SingleSelection);
    colunaLista->addWidget(lstGrupos);

    colunaBotoes = new QVBoxLayout;
    topo->addLayout(colunaBotoes);
    auto botao = [this](const char* nome, const QString& texto, const char* icone) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        if (icone)
            b->setIcon(QIcon(QString::fromLatin1(icone)));
        return b;
    };
    btnAdicionar = botao("btnAdicionar", tr("&Adicionar"), ":/main/imagens/adicionar.png");
    btnExcluir = botao("btnExcluir", form(def.textoExcluir), ":/main/imagens/excluir.png");
    btnSair = botao("btnSair", tr("&Fechar"), ":/main/imagens/fechar.png");
    colunaBotoes->addWidget(btnAdicionar);
    colunaBotoes->addWidget(btnExcluir);
    colunaBotoes->addWidget(btnSair);
    colunaBotoes->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    linhaNome = new QHBoxLayout;
    principal->addLayout(linhaNome);
    linhaNome->addWidget(new QLabel(tr("Nome:"), this));
    ledtNome = new QLineEdit(this);
    ledtNome->setObjectName(QStringLiteral("ledtNome"));
    ledtNome->setValidator(validadorNomeGrupo(this));
    linhaNome->addWidget(ledtNome);

    auto* listas = new QHBoxLayout;
    principal->addLayout(listas);
    auto lista = [this, &form](const char* nome, const char* rotulo) {
        auto* coluna = new QVBoxLayout;
        coluna->addWidget(new QLabel(form(rotulo), this));
        auto* l = new QListWidget(this);
        l->setObjectName(QLatin1String(nome));
        l->setSelectionMode(QAbstractItemView::MultiSelection);
        coluna->addWidget(l);
        return std::make_pair(coluna, l);
    };
    auto [colunaFora, fora] = lista(def.objFora, def.rotuloFora);
    lstFora = fora;
    listas->addLayout(colunaFora);
    auto* meio = new QVBoxLayout;
    meio->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    btnAdi = botao("btnAreaAdi", tr("&>>"), nullptr);
    btnExc = botao("btnAreaExc", tr("&<<"), nullptr);
    btnSalvar = botao("btnSalvar", tr("&Salvar"), ":/main/imagens/salvar.png");
    meio->addWidget(btnAdi);
    meio->addWidget(btnExc);
    meio->addWidget(btnSalvar);
    meio->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    listas->addLayout(meio);
    auto [colunaDentro, dentro] = lista(def.objDentro, def.rotuloDentro);
    lstDentro = dentro;
    listas->addLayout(colunaDentro);

    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadGrupoMembros::adicionarGrupo);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadGrupoMembros::excluirGrupo);
    connect(btnAdi, &QPushButton::clicked, this, [this] { moverSelecionados(lstFora, lstDentro); });
    connect(btnExc, &QPushButton::clicked, this, [this] { moverSelecionados(lstDentro, lstFora); });
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadGrupoMembros::salvar);
    connect(lstGrupos, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* atual, QListWidgetItem*) { selecionado(atual); });
    membrosPendentes.bloquear({lstFora, lstDentro, btnAdi, btnExc, btnSalvar});
    if (conf) {
        connect(conf->gravacoes(), &gravacoesPendentes::terminada, this,
                [this](const QString& tipo, uint32_t, int, uint16_t ticket) {
                    if (tipo != QLatin1String(this->def.tipoGravacao) || !salvamentos.remove(ticket))
                        return;
                    // Refused or unanswered, the edit stays as it is to save again.
                    atualizarSalvar();
                });
        connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, [this](const QString& tipo, uint32_t id) {
            if (tipo == QLatin1String(this->def.tipoGravacao))
                grupoExcluido(id);
            else if (tipo == QLatin1String(this->def.tipoMembro))
                membroExcluido(id);
        });
    }
}

frmCadGrupoMembros::~frmCadGrupoMembros() = default;

QString frmCadGrupoMembros::tt(const char* texto) const
{
    return QCoreApplication::translate(def.contexto, texto);
}

bool frmCadGrupoMembros::meuPedido(uint16_t ticket) const
{
    return conf && conf->getComando(ticket).solicitante == this;
}

bool frmCadGrupoMembros::membrosDoAtual(uint16_t ticket)
{
    const QListWidgetItem* atual = lstGrupos->currentItem();
    if (!atual || !membrosPendentes.resposta(ticket, idDe(atual)))
        return false;
    atualizarSalvar();
    return true;
}

bool frmCadGrupoMembros::permitido() const
{
    return permissoes::permitir(conf ? conf->permissaoVisualizacao : 0, def.bit, def.recusa);
}

uint32_t frmCadGrupoMembros::idDe(const QListWidgetItem* item)
{
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

int frmCadGrupoMembros::serieDe(const QListWidgetItem* item)
{
    return item ? item->data(SERIE).toInt() : 0;
}

bool frmCadGrupoMembros::eh(const QListWidgetItem* item, const Salvamento& s)
{
    if (!item)
        return false;
    return s.id != 0 ? idDe(item) == s.id : idDe(item) == 0 && serieDe(item) == s.serie;
}

bool frmCadGrupoMembros::salvando(uint32_t id, int serie) const
{
    for (const Salvamento& s : salvamentos)
        if (s.id == id && (id != 0 || s.serie == serie))
            return true;
    return false;
}

void frmCadGrupoMembros::atualizarSalvar()
{
    const QListWidgetItem* atual = lstGrupos->currentItem();
    const bool esperar = atual && salvando(idDe(atual), serieDe(atual));
    if (esperar != salvarEsperando) {
        salvarEsperando = esperar;
        if (esperar) {
            dicaSalvar = btnSalvar->toolTip();
            btnSalvar->setToolTip(esperaGravacao::texto());
        } else {
            btnSalvar->setToolTip(dicaSalvar);
            if (!membrosPendentes.pendente() && !membrosPendentes.perdido())
                btnSalvar->setEnabled(true);
        }
    }
    if (esperar)
        btnSalvar->setEnabled(false);
}

void frmCadGrupoMembros::limparListas()
{
    ledtNome->clear();
    // The list's own signals would ask for the members of each group it passes.
    const QSignalBlocker bloqueio(lstGrupos);
    lstGrupos->clear();
    lstFora->clear();
    lstDentro->clear();
    naoExibidos = 0;
    membrosPendentes.esquecer();
    atualizarSalvar();
}

QList<QListWidgetItem*> frmCadGrupoMembros::substituirGrupos(const QList<uint32_t>& ids, const QStringList& nomes)
{
    QListWidgetItem* atual = lstGrupos->currentItem();
    const uint32_t idAtual = idDe(atual);
    // The list's own signals would load the group on screen anew over its edit.
    const QSignalBlocker bloqueio(lstGrupos);
    QList<QListWidgetItem*> naoGravados;
    while (lstGrupos->count() > 0) {
        QListWidgetItem* item = lstGrupos->takeItem(0);
        if (idDe(item) == 0) {
            naoGravados << item;
            continue;
        }
        if (item == atual)
            atual = nullptr;
        delete item;
    }
    QList<QListWidgetItem*> novos;
    QListWidgetItem* mesmo = nullptr;
    for (int i = 0; i < ids.size(); ++i) {
        auto* item = new QListWidgetItem(nomes.value(i), lstGrupos);
        item->setData(Qt::UserRole, QVariant::fromValue(uint(ids.at(i))));
        novos << item;
        if (!mesmo && idAtual != 0 && ids.at(i) == idAtual)
            mesmo = item;
    }
    for (QListWidgetItem* item : naoGravados)
        lstGrupos->addItem(item);
    if (atual || mesmo)
        lstGrupos->setCurrentItem(atual ? atual : mesmo);
    return novos;
}

bool frmCadGrupoMembros::salvamentoAceito(uint16_t ticket, uint32_t novoId)
{
    const auto it = salvamentos.constFind(ticket);
    if (it == salvamentos.cend())
        return true;
    const Salvamento s = it.value();
    salvamentos.remove(ticket);
    const bool mostrado = eh(lstGrupos->currentItem(), s);
    // A group stored now is known by the id the service gave it.
    if (s.id == 0 && novoId != 0)
        for (int r = 0; r < lstGrupos->count(); ++r)
            if (eh(lstGrupos->item(r), s))
                lstGrupos->item(r)->setData(Qt::UserRole, QVariant::fromValue(uint(novoId)));
    atualizarSalvar();
    return mostrado;
}

void frmCadGrupoMembros::grupoExcluido(uint32_t id)
{
    // A neighbour made current by the removal is loaded as a selection is.
    for (int r = lstGrupos->count() - 1; r >= 0; --r)
        if (idDe(lstGrupos->item(r)) == id)
            delete lstGrupos->takeItem(r);
}

void frmCadGrupoMembros::membroExcluido(uint32_t id)
{
    membrosExcluidos.insert(id);
    for (QListWidget* l : {lstFora, lstDentro})
        for (int r = l->count() - 1; r >= 0; --r)
            if (idDe(l->item(r)) == id)
                delete l->takeItem(r);
}

void frmCadGrupoMembros::carregarFora()
{
    for (const Candidato& c : candidatos()) {
        if (membrosExcluidos.contains(c.id))
            continue;
        auto* item = new QListWidgetItem(c.nome, lstFora);
        item->setToolTip(c.descricao);
        item->setData(Qt::UserRole, QVariant::fromValue(uint(c.id)));
    }
}

void frmCadGrupoMembros::selecionado(QListWidgetItem* atual)
{
    if (!atual) {
        membrosPendentes.esquecer();
        return;
    }
    // Nothing of the group shown before stays under this one's name.
    lstFora->clear();
    lstDentro->clear();
    carregarFora();
    naoExibidos = 0;
    const uint32_t id = idDe(atual);
    membrosPendentes.pedir(id, [this, id] { pedirMembros(id); });
    ledtNome->setText(atual->text());
    nomeDado = id != 0 ? atual->text() : QString();
    grupoMostrado(atual);
    atualizarSalvar();
}

void frmCadGrupoMembros::aplicarMembros(const QList<uint32_t>& membros)
{
    lstFora->clear();
    lstDentro->clear();
    carregarFora();
    naoExibidos = 0;
    for (uint32_t id : membros) {
        bool achou = false;
        for (int r = 0; r < lstFora->count();) {
            if (idDe(lstFora->item(r)) == id) {
                lstDentro->addItem(lstFora->takeItem(r));
                achou = true;
            } else {
                ++r;
            }
        }
        // An id named twice is shown once, not lost.
        for (int r = 0; !achou && r < lstDentro->count(); ++r)
            achou = idDe(lstDentro->item(r)) == id;
        if (!achou)
            ++naoExibidos;
    }
}

void frmCadGrupoMembros::moverSelecionados(QListWidget* de, QListWidget* para)
{
    for (QListWidgetItem* item : de->selectedItems()) {
        de->takeItem(de->row(item));
        item->setSelected(false);
        para->addItem(item);
    }
}

void frmCadGrupoMembros::adicionarGrupo()
{
    auto* item = new QListWidgetItem(tt(def.textoNovo), lstGrupos);
    item->setData(Qt::UserRole, QVariant::fromValue(uint(0)));
    item->setData(SERIE, ++proximaSerie);
    lstGrupos->setCurrentItem(item);
}

void frmCadGrupoMembros::excluirGrupo()
{
    const QListWidgetItem* atual = lstGrupos->currentItem();
    if (!atual)
        return;
    // Taken before the question: a list answer may rebuild the list while it is open.
    const uint32_t id = idDe(atual);
    // One click, one delete: the group's write in flight is answered first.
    if (id != 0 && conf && conf->gravacoes()->pendente(QLatin1String(def.tipoGravacao), id))
        return;
    if (!perguntarSimNao(this, windowTitle(), tt(def.perguntaExclusao).arg(atual->text()), tr("&Sim"), tr("&Não")))
        return;
    if (id != 0) {
        // The row goes when the service accepts the delete; a refused one removes nothing.
        gravacao::excluir(conf, this, QLatin1String(def.tipoGravacao), id, [this, id] { pedirExclusao(id); });
        return;
    }
    pedirExclusao(id);
    // The entry goes if the list still holds it; of the unsaved ones, the current first.
    int linha = id == 0 && lstGrupos->currentItem() && idDe(lstGrupos->currentItem()) == 0 ? lstGrupos->currentRow()
                                                                                            : -1;
    for (int i = lstGrupos->count() - 1; linha < 0 && i >= 0; --i)
        if (idDe(lstGrupos->item(i)) == id)
            linha = i;
    if (linha >= 0)
        delete lstGrupos->takeItem(linha);
}

void frmCadGrupoMembros::salvar()
{
    // One click, one save: Salvar again while its save is unanswered sends nothing.
    const QListWidgetItem* mostrado = lstGrupos->currentItem();
    if (mostrado && salvando(idDe(mostrado), serieDe(mostrado)))
        return;
    const QString nome = nomeGuardado(ledtNome->text(), nomeDado);
    if (nome.isEmpty()) {
        QMessageBox::critical(this, tr("Erro"), tt(def.nomeInvalido), QMessageBox::Ok);
        ledtNome->setFocus();
        return;
    }
    if (lstDentro->count() == 0) {
        QMessageBox::critical(this, tr("Erro"), tt(def.semMembros), QMessageBox::Ok);
        return;
    }
    if (lstDentro->count() > MAXIMO_MEMBROS) {
        QMessageBox::information(this, windowTitle(),
                                 tt(def.maximo) + QLatin1String(def.espacoMaximo) + QStringLiteral("800\n") + tt(def.remova), QMessageBox::Ok);
        return;
    }
    const QListWidgetItem* atual = lstGrupos->currentItem();
    if (!atual)
        return;
    // The group and its members as shown, taken before the question: answers may load the
    // lists anew while it is open.
    const uint32_t id = idDe(atual);
    const int serie = serieDe(atual);
    QList<uint32_t> membros;
    for (int r = 0; r < lstDentro->count(); ++r)
        membros << idDe(lstDentro->item(r));
    // Members this client cannot show would be lost by a save of the lists as they stand.
    if (naoExibidos > 0
        && !perguntarSimNao(this, windowTitle(),
                            tr("%1 membro(s) do grupo não constam da lista e serão retirados do grupo ao "
                               "salvar. Deseja salvar assim mesmo?")
                                .arg(naoExibidos),
                            tr("&Sim"), tr("&Não")))
        return;
    if (salvando(id, serie))
        return;
    const int ticket = gravacao::enviar(conf, this, QLatin1String(def.tipoGravacao), id,
                                        [&] { enviar(id, nome, membros); });
    if (ticket >= 0)
        salvamentos.insert(ticket, Salvamento{id, serie});
    atualizarSalvar();
}
