#include "geo/frmlayoutgrupos.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedPointer>
#include <QSpacerItem>
#include <QTabWidget>
#include <QToolBox>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "state/gravacoespendentes.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "geo/frmcadgrupomembros.h"
#include "reports/frmselecaolistwidget.h"
#include "widgets/esperagravacao.h"
#include "widgets/perguntasimnao.h"

namespace {

const char* const TITULOS_ABAS[3] = {QT_TRANSLATE_NOOP("dlgLayout", "Grupos 1 a 5"),
                                     QT_TRANSLATE_NOOP("dlgLayout", "Grupos 6 a 10"),
                                     QT_TRANSLATE_NOOP("dlgLayout", "Grupos 11 a 15")};
const char* const OBJ_ABAS[3] = {"tab15", "tab610", "tab115"};

QString doisDigitos(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

frmLayoutGrupos::frmLayoutGrupos(QWidget* parent, cliConf* conf, const DefLayoutGrupos& def)
    : QDialog(parent), conf(conf), def(def), entradas(conf, this)
{
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    auto form = [&def](const char* t) { return QCoreApplication::translate(def.contextoForm, t); };
    setWindowTitle(form(def.titulo));
    setWindowIcon(QIcon(QString::fromLatin1(def.icone)));
    resize(613, 622);
    auto botao = [this](const char* nome, const QString& texto, const char* icone) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        if (icone)
            b->setIcon(QIcon(QString::fromLatin1(icone)));
        return b;
    };

    auto* principal = new QVBoxLayout(this);
    principal->setSpacing(6);
    principal->setContentsMargins(9, 9, 9, 9);
    auto* linha1 = new QHBoxLayout;
    principal->addLayout(linha1);
    auto* esquerda1 = new QVBoxLayout;
    linha1->addLayout(esquerda1);
    esquerda1->addWidget(new QLabel(form(def.rotuloLayouts), this));
    lstwLayouts = new QListWidget(this);
    lstwLayouts->setObjectName(QLatin1String(def.objLayouts));
    esquerda1->addWidget(lstwLayouts);
    auto* direita1 = new QVBoxLayout;
    linha1->addLayout(direita1);
    btnAdicionar = botao("btnAdicionar", tr("Adicionar"), ":/main/imagens/adicionar.png");
    btnEditar = botao("btnEditar", tr("Editar"), ":/main/imagens/editar.png");
    btnExcluir = botao("btnExcluir", tr("Excluir"), ":/main/imagens/excluir.png");
    btnSalvar = botao("btnSalvar", tr("Salvar"), ":/main/imagens/salvar.png");
    btnFechar = botao("btnFechar", tr("Fechar"), ":/main/imagens/fechar.png");
    for (QPushButton* b : {btnAdicionar, btnEditar, btnExcluir, btnSalvar, btnFechar})
        direita1->addWidget(b);
    direita1->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* linha2 = new QHBoxLayout;
    principal->addLayout(linha2);
    auto* esquerda2 = new QVBoxLayout;
    linha2->addLayout(esquerda2);
    auto* linhaNome = new QHBoxLayout;
    esquerda2->addLayout(linhaNome);
    auto* lblNome = new QLabel(tr("Nome:"), this);
    lblNome->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    linhaNome->addWidget(lblNome);
    edtNome = new QLineEdit(this);
    edtNome->setObjectName(QStringLiteral("edtNome"));
    edtNome->setValidator(validadorNomeGrupo(this));
    linhaNome->addWidget(edtNome);
    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    esquerda2->addWidget(tabWidget);
    for (int t = 0; t < 3; ++t) {
        auto* aba = new QWidget;
        aba->setObjectName(QLatin1String(OBJ_ABAS[t]));
        auto* layoutAba = new QVBoxLayout(aba);
        toolboxes[t] = new QToolBox(aba);
        toolboxes[t]->setObjectName(QLatin1String(def.objToolbox[t]));
        toolboxes[t]->setFrameShape(QFrame::NoFrame);
        layoutAba->addWidget(toolboxes[t]);
        for (int p = 0; p < 5; ++p) {
            const int grupo = 5 * t + p + 1;
            auto* pagina = new QWidget;
            pagina->setObjectName(QStringLiteral("pg") + doisDigitos(grupo));
            auto* layoutPagina = new QVBoxLayout(pagina);
            layoutPagina->setContentsMargins(0, 0, 0, 0);
            auto* lista = new QListWidget(pagina);
            lista->setObjectName(QLatin1String(def.prefixoLista) + QString::number(t + 1) + QStringLiteral("_0")
                                 + QString::number(p + 1));
            lista->setSelectionMode(QAbstractItemView::MultiSelection);
            lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
            layoutPagina->addWidget(lista);
            listas << lista;
            toolboxes[t]->addItem(pagina, tr("Grupo ") + doisDigitos(grupo));
        }
        tabWidget->addTab(aba, QCoreApplication::translate("dlgLayout", TITULOS_ABAS[t]));
    }

    auto* direita2 = new QVBoxLayout;
    linha2->addLayout(direita2);
    btnAdicionarItem = botao(def.objAdicionarItem, form(def.textoAdicionarItem), nullptr);
    btnCopiar = botao(def.objCopiar, form(def.textoCopiar), nullptr);
    btnExcluirItens = botao(def.objExcluirItens, form(def.textoExcluirItens), nullptr);
    cmbVeiculos = new QComboBox(this);
    cmbVeiculos->setObjectName(QLatin1String(def.objVeiculos));
    cmbVeiculos->addItem(tr("Selecione..."));
    btnEmbarcar = botao("btnEmbarcar", tr("Embarcar"), ":/main/imagens/embarcar.png");
    btnDesembarcar = botao("btnDesembarcar", tr("Desembarcar"), ":/main/imagens/desembarcar.png");
    for (QWidget* w : std::initializer_list<QWidget*>{btnAdicionarItem, btnCopiar, btnExcluirItens, cmbVeiculos,
                                                      btnEmbarcar, btnDesembarcar})
        direita2->addWidget(w);
    direita2->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmLayoutGrupos::adicionarLayout);
    connect(btnEditar, &QPushButton::clicked, this, &frmLayoutGrupos::editarLayout);
    connect(btnExcluir, &QPushButton::clicked, this, &frmLayoutGrupos::excluirOuCancelar);
    connect(btnSalvar, &QPushButton::clicked, this, &frmLayoutGrupos::salvarLayout);
    connect(btnAdicionarItem, &QPushButton::clicked, this, &frmLayoutGrupos::adicionarItens);
    connect(btnCopiar, &QPushButton::clicked, this, &frmLayoutGrupos::copiarDeGrupos);
    connect(btnExcluirItens, &QPushButton::clicked, this, &frmLayoutGrupos::excluirItens);
    connect(btnEmbarcar, &QPushButton::clicked, this, &frmLayoutGrupos::embarcarLayout);
    connect(btnDesembarcar, &QPushButton::clicked, this, &frmLayoutGrupos::desembarcarLayout);
    connect(lstwLayouts, &QListWidget::currentRowChanged, this, &frmLayoutGrupos::layoutAtualMudou);
    if (conf) {
        connect(conf->gravacoes(), &gravacoesPendentes::terminada, this,
                [this](const QString& tipo, uint32_t, int resultado, uint16_t ticket) {
                    if (tipo == QLatin1String(this->def.tipoGravacao))
                        gravacaoTerminada(ticket, resultado);
                });
        connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, [this](const QString& tipo, uint32_t id) {
            if (tipo == QLatin1String(this->def.tipoMembro))
                membroExcluido(id);
            else if (tipo == QLatin1String(this->def.tipoGravacao))
                layoutExcluido(id);
            else if (tipo == QLatin1String(this->def.tipoGrupoMembros))
                for (int i = idsGrupos.size() - 1; i >= 0; --i)
                    if (idsGrupos.at(i) == id) {
                        idsGrupos.removeAt(i);
                        if (i < nomesGrupos.size())
                            nomesGrupos.removeAt(i);
                    }
        });
    }
    limpar();
}

frmLayoutGrupos::~frmLayoutGrupos() = default;

QString frmLayoutGrupos::tt(const char* texto) const
{
    return QCoreApplication::translate(def.contexto, texto);
}

bool frmLayoutGrupos::meuPedido(uint16_t ticket) const
{
    return conf && conf->getComando(ticket).solicitante == this;
}

void frmLayoutGrupos::limpar()
{
    tabWidget->setCurrentIndex(0);
    for (QToolBox* t : toolboxes)
        t->setCurrentIndex(0);
    if (def.limparHabilitaAbas)
        tabWidget->setEnabled(true);
    else
        lstwLayouts->setEnabled(true);
    for (QListWidget* l : listas) {
        l->setEnabled(false);
        l->clear();
    }
}

int frmLayoutGrupos::grupoNaTela() const
{
    const int t = qBound(0, tabWidget->currentIndex(), 2);
    return 5 * t + qBound(0, toolboxes[t]->currentIndex(), 4) + 1;
}

void frmLayoutGrupos::habilitarEdicao(bool editar)
{
    if (travada) {
        travada = false;
        btnSalvar->setToolTip(dicaSalvar);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{lstwLayouts, btnAdicionar, btnEditar, btnFechar})
        w->setEnabled(!editar);
    for (QWidget* w : std::initializer_list<QWidget*>{btnSalvar, edtNome, tabWidget, btnAdicionarItem, btnCopiar,
                                                      btnExcluirItens})
        w->setEnabled(editar);
}

void frmLayoutGrupos::esquecerPedidos()
{
    // This enables what the awaited answer held: the callers set the editor up after it.
    entradas.esquecer();
    novaSessao();
}

void frmLayoutGrupos::novaSessao()
{
    ++geracao;
    copiasPedidas.clear();
    copiasRecebidas.clear();
    perguntaAgendada = false;
}

bool frmLayoutGrupos::salvandoEdicao() const
{
    for (auto it = gravacoesEmCurso.cbegin(); it != gravacoesEmCurso.cend(); ++it)
        if (it.value() == geracao)
            return true;
    return false;
}

void frmLayoutGrupos::travarEdicao(bool travar)
{
    if (travar == travada)
        return;
    travada = travar;
    for (QWidget* w : std::initializer_list<QWidget*>{btnSalvar, edtNome, btnAdicionarItem, btnCopiar,
                                                      btnExcluirItens})
        w->setEnabled(!travar);
    if (travar) {
        dicaSalvar = btnSalvar->toolTip();
        btnSalvar->setToolTip(esperaGravacao::texto());
    } else {
        btnSalvar->setToolTip(dicaSalvar);
    }
}

void frmLayoutGrupos::gravacaoTerminada(uint16_t ticket, int resultado)
{
    const auto it = gravacoesEmCurso.find(ticket);
    if (it == gravacoesEmCurso.end())
        return;
    const bool destaEdicao = it.value() == geracao && (editando || novo);
    gravacoesEmCurso.erase(it);
    if (resultado == gravacoesPendentes::Aceita) {
        // Stored: the edit ends, and the list shows what the service holds.
        if (destaEdicao)
            voltarNavegacao();
        pedirLayouts();
    } else if (destaEdicao) {
        // Refused or unanswered: the edit stays, to correct and save again.
        travarEdicao(false);
    }
}

void frmLayoutGrupos::voltarNavegacao()
{
    esquecerPedidos();
    habilitarEdicao(false);
    editando = false;
    novo = false;
    btnExcluir->setText(tr("E&xcluir"));
    for (QListWidget* l : listas)
        l->clear();
    tabWidget->setCurrentIndex(0);
    for (QToolBox* t : toolboxes)
        t->setCurrentIndex(0);
    edtNome->clear();
    lstwLayouts->setFocus();
}

void frmLayoutGrupos::acrescentar(QListWidget* lista, const QString& texto, uint32_t id)
{
    auto* item = new QListWidgetItem(texto, lista);
    item->setData(Qt::UserRole, QVariant::fromValue(uint(id)));
    lista->setCurrentItem(item);
}

void frmLayoutGrupos::abrir()
{
    if (!permissoes::permitir(conf ? conf->permissaoVisualizacao : 0, def.bit, def.recusa))
        return;
    const bool admin = conf->isLoginAdministrador();
    cmbVeiculos->setVisible(!admin);
    btnEmbarcar->setVisible(!admin);
    btnDesembarcar->setVisible(!admin);
    cmbVeiculos->clear();
    cmbVeiculos->addItem(tr("Selecione..."));
    for (const dadosVeiculo& v : conf->getVeiculos()) {
        const int m = v.getEquipModelo();
        const int c = v.getEquipClasse();
        if (m != 1 && m != 8 && m != 13 && m != 22 && m != 18 && m != 15)
            continue;
        if (def.semClasses107e108 && (c == 107 || c == 108))
            continue;
        cmbVeiculos->addItem(v.getPlaca(), QVariant::fromValue(uint(v.getVeioid())));
    }
    esquecerPedidos();
    habilitarEdicao(false);
    editando = false;
    novo = false;
    btnExcluir->setText(tr("E&xcluir"));
    pedirAbertura();
}

void frmLayoutGrupos::receberNomes(uint16_t ticket, const QStringList& nomes)
{
    if (!meuPedido(ticket))
        return;
    if (nomes.size() == GRUPOS) {
        for (int g = 0; g < GRUPOS; ++g) {
            const QString titulo = def.traduzirNomes ? conf->traduzirTipoPontoReferencia(nomes.at(g)) : nomes.at(g);
            toolboxes[g / 5]->setItemText(g % 5, titulo);
        }
    } else {
        // After the answer's receive pass, so the connection keeps reading while it is open.
        const QString texto = def.erroNomesTraduzido ? tt(def.erroNomes) : QString::fromUtf8(def.erroNomes);
        filaCaixas::depois(this, [this, texto] {
            QMessageBox::information(this, windowTitle(), texto, QMessageBox::Ok);
        });
    }
    // The opening left browse mode already; an edit begun since then stays.
    if (!editando && !novo) {
        esquecerPedidos();
        habilitarEdicao(false);
        btnExcluir->setText(tr("E&xcluir"));
    }
    pedirLayouts();
    QWidget::show();
}

void frmLayoutGrupos::receberLayouts(uint16_t ticket, const QStringList& nomes, const QList<uint32_t>& ids)
{
    if (!meuPedido(ticket))
        return;
    if (editando || novo) {
        // The edit keeps its record, its name and its lists; only the list is renewed.
        const QSignalBlocker bloqueio(lstwLayouts);
        lstwLayouts->clear();
        for (int i = 0; i < nomes.size(); ++i) {
            auto* item = new QListWidgetItem(nomes.at(i), lstwLayouts);
            item->setData(Qt::UserRole, QVariant::fromValue(uint(ids.value(i))));
            if (editando && ids.value(i) == idEdicao)
                lstwLayouts->setCurrentItem(item);
        }
        return;
    }
    lstwLayouts->clear();
    for (int i = 0; i < nomes.size(); ++i) {
        auto* item = new QListWidgetItem(nomes.at(i), lstwLayouts);
        item->setData(Qt::UserRole, QVariant::fromValue(uint(ids.value(i))));
    }
    for (QListWidget* l : listas)
        l->clear();
    lstwLayouts->setCurrentRow(0);
}

void frmLayoutGrupos::layoutAtualMudou(int linha)
{
    limpar();
    if (linha >= 0)
        pedirEntradas(lstwLayouts->item(linha)->data(Qt::UserRole).toUInt());
    else
        entradas.esquecer();
}

void frmLayoutGrupos::pedirEntradas(uint32_t id)
{
    if (editando)
        entradas.bloquear({btnSalvar, tabWidget, btnAdicionarItem, btnCopiar, btnExcluirItens});
    else
        entradas.bloquear({});
    entradas.pedir(id, [this, id] { pedirDetalhe(id); });
}

uint32_t frmLayoutGrupos::idMostrado() const
{
    if (novo)
        return 0;
    if (editando)
        return idEdicao;
    const QListWidgetItem* atual = lstwLayouts->currentItem();
    return atual ? atual->data(Qt::UserRole).toUInt() : 0;
}

void frmLayoutGrupos::receberDetalhe(uint16_t ticket, const QStringList& nomes, const QList<uint32_t>& ids,
                                     const QList<uint16_t>& grupos)
{
    if (!entradas.resposta(ticket, idMostrado()))
        return;
    // The answer is the whole layout: it takes the place of what the lists hold.
    for (QListWidget* l : listas)
        l->clear();
    for (int i = 0; i < grupos.size(); ++i) {
        const int g = grupos.at(i);
        if (membrosExcluidos.contains(ids.value(i)))
            continue;
        if (g < 1 || g > GRUPOS) {
            SDEBUG(1, " entrada %u fora dos grupos: %d\n", unsigned(ids.value(i)), g);
            continue;
        }
        acrescentar(listas.at(g - 1), nomes.value(i), ids.value(i));
    }
    tabWidget->setEnabled(true);
    for (QToolBox* t : toolboxes)
        t->setEnabled(true);
}

void frmLayoutGrupos::receberGrupos(uint16_t ticket, const QList<uint32_t>& ids, const QStringList& nomes)
{
    if (!meuPedido(ticket))
        return;
    idsGrupos = ids;
    nomesGrupos = nomes;
}

void frmLayoutGrupos::adicionarLayout()
{
    esquecerPedidos();
    for (QListWidget* l : listas) {
        l->setEnabled(true);
        l->clear();
    }
    habilitarEdicao(true);
    editando = false;
    novo = true;
    idEdicao = 0;
    btnExcluir->setText(tr("&Cancelar"));
    edtNome->setText(tr("*novo"));
    edtNome->setFocus();
}

void frmLayoutGrupos::editarLayout()
{
    QListWidgetItem* atual = lstwLayouts->currentItem();
    if (!atual)
        return;
    habilitarEdicao(true);
    editando = true;
    novo = false;
    idEdicao = atual->data(Qt::UserRole).toUInt();
    novaSessao();
    btnExcluir->setText(tr("&Cancelar"));
    edtNome->setText(atual->text());
    edtNome->setFocus();
    for (QListWidget* l : listas) {
        l->setEnabled(true);
        l->clear();
    }
    pedirEntradas(atual->data(Qt::UserRole).toUInt());
}

void frmLayoutGrupos::excluirOuCancelar()
{
    if (editando || novo) {
        voltarNavegacao();
        // The layout on show is asked again: its lists show its stored entries, not an
        // abandoned edit nor nothing after an answer that never came.
        layoutAtualMudou(lstwLayouts->currentRow());
        return;
    }
    const QListWidgetItem* atual = lstwLayouts->currentItem();
    if (!atual)
        return;
    // Taken before the question: a list answer may rebuild the list while it is open.
    const uint32_t id = atual->data(Qt::UserRole).toUInt();
    // One click, one delete: the layout's write in flight is answered first.
    if (conf && conf->gravacoes()->pendente(QLatin1String(def.tipoGravacao), id))
        return;
    if (perguntarSimNao(this, windowTitle(), tr("Tem certeza que deseja excluir o seguinte layout? \n") + atual->text(),
                        tr("&Sim"), tr("&Não")))
        gravacao::excluir(conf, this, QLatin1String(def.tipoGravacao), id, [this, id] { pedirExclusao(id); });
    pedirLayouts();
    QWidget::show();
}

void frmLayoutGrupos::salvarLayout()
{
    // One click, one save: while it is unanswered the edit waits.
    if ((!editando && !novo) || salvandoEdicao())
        return;
    QList<uint32_t> membros;
    QList<uint16_t> grupos;
    for (int g = 0; g < GRUPOS; ++g)
        for (int r = 0; r < listas.at(g)->count(); ++r) {
            membros << listas.at(g)->item(r)->data(Qt::UserRole).toUInt();
            grupos << uint16_t(g + 1);
        }
    if (membros.isEmpty()) {
        QMessageBox::information(this, windowTitle(), tt(def.salvarVazio), QMessageBox::Ok);
        return;
    }
    // The record being edited, whatever row a list answer left current.
    const uint32_t id = editando ? idEdicao : 0;
    const QString nome = edtNome->text();
    const int ticket = gravacao::enviar(conf, this, QLatin1String(def.tipoGravacao), id,
                                        [&] { enviar(id, nome, membros, grupos); });
    if (ticket < 0)
        return;
    gravacoesEmCurso.insert(ticket, geracao);
    travarEdicao(true);
}

bool frmLayoutGrupos::existe(uint32_t id) const
{
    return grupoDe(id) != 0;
}

int frmLayoutGrupos::grupoDe(uint32_t id) const
{
    for (int g = 0; g < GRUPOS; ++g)
        for (int r = 0; r < listas.at(g)->count(); ++r)
            if (listas.at(g)->item(r)->data(Qt::UserRole).toUInt() == id)
                return g + 1;
    return 0;
}

void frmLayoutGrupos::retirar(uint32_t id)
{
    for (QListWidget* l : listas)
        for (int r = 0; r < l->count(); ++r)
            if (l->item(r)->data(Qt::UserRole).toUInt() == id) {
                delete l->takeItem(r);
                return;
            }
}

void frmLayoutGrupos::adicionarItens()
{
    QStringList todosNomes;
    QList<uint32_t> todosIds;
    candidatos(&todosNomes, &todosIds);
    QStringList nomes;
    QList<uint32_t> ids;
    for (int i = 0; i < todosIds.size(); ++i)
        if (!existe(todosIds.at(i)) && !membrosExcluidos.contains(todosIds.at(i))) {
            nomes << todosNomes.value(i);
            ids << todosIds.at(i);
        }
    QScopedPointer<frmSelecaoListWidget> escolha(new frmSelecaoListWidget(this));
    escolha->setDados(nomes, ids, tt(def.tituloEscolha));
    if (escolha->exec() == QDialog::Accepted) {
        QListWidget* lista = listas.at(grupoNaTela() - 1);
        for (QListWidgetItem* item : escolha->getItensSelecionados())
            acrescentar(lista, item->text(), item->data(Qt::UserRole).toUInt());
    }
}

void frmLayoutGrupos::copiarDeGrupos()
{
    QScopedPointer<frmSelecaoListWidget> escolha(new frmSelecaoListWidget(this));
    escolha->setDados(nomesGrupos, idsGrupos, tt(def.tituloEscolha));
    if (escolha->exec() != QDialog::Accepted)
        return;
    // The members go to the page on screen now, whatever page shows when they come.
    const int alvo = grupoNaTela();
    for (QListWidgetItem* item : escolha->getItensSelecionados()) {
        const uint32_t grupo = item->data(Qt::UserRole).toUInt();
        const int ticket = pedidos::emitir(conf, this, [this, grupo] { pedirMembrosGrupo(grupo); });
        if (ticket >= 0)
            copiasPedidas.insert(ticket, alvo);
    }
}

void frmLayoutGrupos::receberMembros(uint16_t ticket, const QList<uint32_t>& ids, const QStringList& nomes)
{
    // Only into the layout being built or edited when they were asked for.
    if (!meuPedido(ticket))
        return;
    const auto pedida = copiasPedidas.find(ticket);
    if (pedida == copiasPedidas.end())
        return;
    copiasRecebidas.append(Copia{pedida.value(), ids, nomes, 0});
    copiasPedidas.erase(pedida);
    aplicarCopias();
}

void frmLayoutGrupos::aplicarCopias()
{
    while (!perguntaAgendada && !copiasRecebidas.isEmpty()) {
        Copia& c = copiasRecebidas.first();
        if (c.proximo >= c.ids.size()) {
            copiasRecebidas.removeFirst();
            continue;
        }
        const uint32_t id = c.ids.at(c.proximo);
        if (grupoDe(id) != 0) {
            perguntaAgendada = true;
            const int pedida = geracao;
            filaCaixas::depois(this, [this, pedida] { perguntarCopia(pedida); });
            return;
        }
        if (!membrosExcluidos.contains(id))
            acrescentar(listas.at(c.alvo - 1), c.nomes.value(c.proximo), id);
        ++c.proximo;
    }
}

void frmLayoutGrupos::perguntarCopia(int geracaoPedida)
{
    // The edit that asked may have ended before the question's turn came.
    if (geracaoPedida != geracao || copiasRecebidas.isEmpty())
        return;
    const Copia c = copiasRecebidas.first();
    const uint32_t id = c.ids.value(c.proximo);
    const QString nome = c.nomes.value(c.proximo);
    bool entra = true;
    const int g = grupoDe(id);
    if (g != 0) {
        QMessageBox caixa(QMessageBox::Question, windowTitle(), tt(def.perguntaCopia).arg(nome).arg(g),
                          QMessageBox::NoButton, this);
        QPushButton* manter = caixa.addButton(tr("Manter"), QMessageBox::AcceptRole);
        caixa.addButton(tr("Mover"), QMessageBox::RejectRole);
        caixa.setDefaultButton(manter);
        caixa.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
        caixa.exec();
        if (geracaoPedida != geracao || copiasRecebidas.isEmpty())
            return;
        entra = caixa.clickedButton() && caixa.clickedButton() != manter;
        if (entra)
            retirar(id);
    }
    if (entra && !membrosExcluidos.contains(id))
        acrescentar(listas.at(c.alvo - 1), nome, id);
    ++copiasRecebidas.first().proximo;
    perguntaAgendada = false;
    aplicarCopias();
}

void frmLayoutGrupos::membroExcluido(uint32_t id)
{
    membrosExcluidos.insert(id);
    for (QListWidget* l : listas)
        for (int r = l->count() - 1; r >= 0; --r)
            if (l->item(r)->data(Qt::UserRole).toUInt() == id)
                delete l->takeItem(r);
}

void frmLayoutGrupos::layoutExcluido(uint32_t id)
{
    // An edit of the deleted layout cannot save to it any more; another edit stays as it is.
    if (editando && idEdicao == id)
        voltarNavegacao();
    const QSignalBlocker bloqueio(editando || novo ? lstwLayouts : nullptr);
    for (int r = lstwLayouts->count() - 1; r >= 0; --r)
        if (lstwLayouts->item(r)->data(Qt::UserRole).toUInt() == id)
            delete lstwLayouts->takeItem(r);
}

void frmLayoutGrupos::excluirItens()
{
    QListWidget* lista = listas.at(grupoNaTela() - 1);
    QList<uint32_t> ids;
    for (const QListWidgetItem* item : lista->selectedItems())
        ids << item->data(Qt::UserRole).toUInt();
    // By id: another member that only shares the name stays.
    for (int r = lista->count() - 1; r >= 0; --r)
        if (ids.contains(lista->item(r)->data(Qt::UserRole).toUInt()))
            delete lista->takeItem(r);
}

void frmLayoutGrupos::embarcarLayout()
{
    QListWidgetItem* atual = lstwLayouts->currentItem();
    if (!atual)
        return;
    if (cmbVeiculos->currentIndex() <= 0) {
        QMessageBox::information(this, windowTitle(), tr("Você deve selecionar um veí\u00AD" "culo para embarcar!"),
                                 QMessageBox::Ok);
        return;
    }
    const uint32_t veioid = cmbVeiculos->currentData().toUInt();
    const uint32_t id = atual->data(Qt::UserRole).toUInt();
    const dadosVeiculo v = conf->getVeiculo(veioid);
    QString texto = tt(def.perguntaEmbarque).arg(atual->text(), cmbVeiculos->currentText());
    if (v.getEquipModelo() == 15 || v.getEquipModelo() == 18)
        texto += tt(def.notaEmbarque);
    if (perguntarSimNao(this, windowTitle(), texto, tr("&Sim"), tr("&Não")))
        enviarEmbarque(veioid, id);
}

void frmLayoutGrupos::desembarcarLayout()
{
    if (cmbVeiculos->currentIndex() <= 0) {
        QMessageBox::information(this, windowTitle(), tr("Você deve selecionar um veí\u00AD" "culo para desembarcar!"),
                                 QMessageBox::Ok);
        return;
    }
    const uint32_t veioid = cmbVeiculos->currentData().toUInt();
    if (perguntarSimNao(this, windowTitle(), tt(def.perguntaDesembarque).arg(cmbVeiculos->currentText()), tr("&Sim"),
                        tr("&Não")))
        enviarDesembarque(veioid);
}
