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
#include "core/sdebug.h"
#include "geo/frmcadgrupomembros.h"
#include "reports/frmselecaolistwidget.h"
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
    copiasPedidas.clear();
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
        const QString texto = def.erroNomesTraduzido ? tt(def.erroNomes) : QString::fromUtf8(def.erroNomes);
        QMessageBox::information(this, windowTitle(), texto, QMessageBox::Ok);
    }
    esquecerPedidos();
    habilitarEdicao(false);
    editando = false;
    novo = false;
    btnExcluir->setText(tr("E&xcluir"));
    pedirLayouts();
    QWidget::show();
}

void frmLayoutGrupos::receberLayouts(uint16_t ticket, const QStringList& nomes, const QList<uint32_t>& ids)
{
    if (!meuPedido(ticket))
        return;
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
    const QListWidgetItem* atual = lstwLayouts->currentItem();
    return atual && !novo ? atual->data(Qt::UserRole).toUInt() : 0;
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
    copiasPedidas.clear();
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
    if (perguntarSimNao(this, windowTitle(), tr("Tem certeza que deseja excluir o seguinte layout? \n") + atual->text(),
                        tr("&Sim"), tr("&Não")))
        pedirExclusao(id);
    pedirLayouts();
    QWidget::show();
}

void frmLayoutGrupos::salvarLayout()
{
    QListWidgetItem* atual = lstwLayouts->currentItem();
    if (editando && !atual)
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
    enviar(editando ? atual->data(Qt::UserRole).toUInt() : 0, edtNome->text(), membros, grupos);
    voltarNavegacao();
    pedirLayouts();
    QWidget::show();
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
        if (!existe(todosIds.at(i))) {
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
    if (escolha->exec() == QDialog::Accepted)
        for (QListWidgetItem* item : escolha->getItensSelecionados()) {
            const uint32_t grupo = item->data(Qt::UserRole).toUInt();
            copiasPedidas << pedidos::emitir(conf, this, [this, grupo] { pedirMembrosGrupo(grupo); });
        }
}

void frmLayoutGrupos::receberMembros(uint16_t ticket, const QList<uint32_t>& ids, const QStringList& nomes)
{
    // Only into the layout being built or edited when they were asked for.
    if (!meuPedido(ticket) || !copiasPedidas.removeOne(ticket))
        return;
    for (int i = 0; i < ids.size(); ++i) {
        const int g = grupoDe(ids.at(i));
        if (g != 0) {
            QMessageBox caixa(QMessageBox::Question, windowTitle(),
                              tt(def.perguntaCopia).arg(nomes.value(i)).arg(g), QMessageBox::NoButton, this);
            QPushButton* manter = caixa.addButton(tr("Manter"), QMessageBox::AcceptRole);
            caixa.addButton(tr("Mover"), QMessageBox::RejectRole);
            caixa.setDefaultButton(manter);
            caixa.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
            caixa.exec();
            if (caixa.clickedButton() == manter || !caixa.clickedButton())
                continue;
            retirar(ids.at(i));
        }
        // The page on screen when the answer is handled.
        acrescentar(listas.at(grupoNaTela() - 1), nomes.value(i), ids.at(i));
    }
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
