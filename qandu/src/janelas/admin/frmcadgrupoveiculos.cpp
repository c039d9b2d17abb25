#include "admin/frmcadgrupoveiculos.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include "admin/permissoes.h"
#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "widgets/esperagravacao.h"
#include "widgets/perguntasimnao.h"

using listapares::Par;

namespace {

// The customer id of the group requests.
const uint64_t CLIENTE = 1;
// Vehicle groups as records: an accepted delete reaches every window that lists them.
const QString TIPO_GRUPO_VEICULOS = QStringLiteral("grupoVeiculos");
// The vehicles linked to a group, written whole by Atualizar.
const QString TIPO_VEICULOS_GRUPO = QStringLiteral("veiculosGrupoVeiculos");

} // namespace

frmCadGrupoVeiculos::frmCadGrupoVeiculos(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf), detalheDisponiveis(conf, this), detalheVinculados(conf, this)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setupUi(this);
    setWindowTitle(tr("Cadastro de Grupo de Veículos."));
    if (conf)
        connect(conf->gravacoes(), &gravacoesPendentes::terminada, this,
                [this](const QString& tipo, uint32_t, int, uint16_t) {
                    if (tipo == TIPO_VEICULOS_GRUPO)
                        ajustarAtualizar();
                });
}

frmCadGrupoVeiculos::~frmCadGrupoVeiculos()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadGrupoVeiculos::limpar()
{
}

bool frmCadGrupoVeiculos::meu(uint16_t nrTicket)
{
    return conf->getComando(nrTicket).solicitante == this;
}

void frmCadGrupoVeiculos::show()
{
    if (!permissoes::permitir(conf->permissaoVisualizacao, permissoes::VIS_GRUPOS_VEICULOS))
        return;
    recarregarGrupos();
    tab_lista_veiculos->clear();
    tab_lista_veiculos_grupo->clear();
    QWidget::show();
}

void frmCadGrupoVeiculos::recarregarGrupos()
{
    tabListaGrupos->clear();
    emit carregarGrupoVeiculos(this, CLIENTE);
}

void frmCadGrupoVeiculos::carregarGrupoVeiculosOk(uint16_t nrTicket, QList<QStringList> lstGruposVeiculos)
{
    if (!meu(nrTicket))
        return;
    // The list is filled anew: two reloads in flight do not list the groups twice.
    tabListaGrupos->clear();
    for (const QStringList& l : qAsConst(lstGruposVeiculos))
        listapares::adicionar(tabListaGrupos, l.value(0).toUInt(), l.value(1), false);
    tabListaGrupos->setCurrentRow(0);
    const bool temGrupos = tabListaGrupos->count() > 0;
    btnExcluirGrupo->setEnabled(temGrupos);
    btnEditarGrupo->setEnabled(temGrupos);
    if (!temGrupos) {
        btnAddVeiculoGrupo->setEnabled(false);
        btnRemoveVeiculoGrupo->setEnabled(false);
        btnAtualizar->setEnabled(false);
    }
}

void frmCadGrupoVeiculos::on_tabListaGrupos_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous)
{
    Q_UNUSED(previous);
    const bool vazia = tabListaGrupos->count() == 0;
    btnAddVeiculoGrupo->setEnabled(!vazia);
    btnAtualizar->setEnabled(!vazia);
    if (vazia)
        btnRemoveVeiculoGrupo->setEnabled(false);
    tab_lista_veiculos->clear();
    veiculosfiltro->clear();
    tab_lista_veiculos_grupo->clear();
    veiculosGrupofiltro->clear();
    // The lists fill only from this group's own answers; nothing of another group, nor an
    // older answer for this one, lands in them.
    veiculosDisponiveis.clear();
    veiculosVinculados.clear();
    if (!current) {
        detalheDisponiveis.esquecer();
        detalheVinculados.esquecer();
        return;
    }
    const uint32_t grupo = listapares::idDe(current);
    disableButton();
    grpBoxFiltroVeicNaoDisp->setTitle(tr("Veículos vinculado: %1").arg(0));
    grpBoxFiltroVeicDisp->setTitle(tr("Veículos disponíveis: %1").arg(0));
    detalheDisponiveis.pedir(grupo, [this, grupo] { emit carregarVeiculosGruposVeiculos(this, grupo); });
    detalheVinculados.pedir(grupo, [this, grupo] { emit carregarVeiculosGruposVeiculosSelecionados(this, grupo); });
}

// A list refused or lost keeps the group's own controls unavailable: Atualizar would send
// an empty list over its real one. Picking the group again asks again.
void frmCadGrupoVeiculos::verificarCarga()
{
    for (const detalhePendente* d : {&detalheDisponiveis, &detalheVinculados})
        if (d->pendente() || d->perdido())
            return;
    // A link of this group's vehicles still unanswered: the lists start from what it sent.
    const QVariant enviado =
        conf->gravacoes()->enviado(TIPO_VEICULOS_GRUPO, listapares::idDe(tabListaGrupos->currentItem()));
    if (enviado.isValid()) {
        const QVariantList ids = enviado.toList();
        listapares::Pares disponiveis;
        listapares::Pares vinculados;
        for (const listapares::Pares* pares : {&veiculosDisponiveis, &veiculosVinculados})
            for (const Par& p : *pares)
                (ids.contains(QVariant(p.first)) ? vinculados : disponiveis) << p;
        veiculosDisponiveis = disponiveis;
        veiculosVinculados = vinculados;
        listapares::reconstruir(tab_lista_veiculos, veiculosDisponiveis);
        listapares::reconstruir(tab_lista_veiculos_grupo, veiculosVinculados);
        grpBoxFiltroVeicDisp->setTitle(tr("Veículos disponíveis: %1").arg(tab_lista_veiculos->count()));
        grpBoxFiltroVeicNaoDisp->setTitle(tr("Veículos vinculado: %1").arg(tab_lista_veiculos_grupo->count()));
    }
    enableButton();
    ajustarAtualizar();
}

// While the link of the group on show is unanswered, Atualizar waits for it.
void frmCadGrupoVeiculos::ajustarAtualizar()
{
    const uint32_t grupo = listapares::idDe(tabListaGrupos->currentItem());
    const bool aguardando = grupo != 0 && conf->gravacoes()->pendente(TIPO_VEICULOS_GRUPO, grupo);
    if (aguardando && !atualizarAguardando)
        dicaAtualizar = btnAtualizar->toolTip();
    if (aguardando) {
        btnAtualizar->setEnabled(false);
        btnAtualizar->setToolTip(esperaGravacao::texto());
    } else if (atualizarAguardando) {
        btnAtualizar->setToolTip(dicaAtualizar);
        bool carregado = grupo != 0;
        for (const detalhePendente* d : {&detalheDisponiveis, &detalheVinculados})
            carregado = carregado && !d->pendente() && !d->perdido();
        btnAtualizar->setEnabled(carregado);
    }
    atualizarAguardando = aguardando;
}

void frmCadGrupoVeiculos::encherVeiculos(QListWidget* lista, listapares::Pares& pares,
                                         const QList<QStringList>& linhas)
{
    pares.clear();
    pares.reserve(linhas.size());
    lista->setUpdatesEnabled(false);
    lista->clear();
    for (const QStringList& l : linhas) {
        const QString texto = l.value(1) + QStringLiteral(" - ") + l.value(2);
        const uint32_t id = l.value(0).toUInt();
        listapares::adicionar(lista, id, texto, true);
        pares << Par(id, texto);
    }
    lista->setUpdatesEnabled(true);
    lista->setCurrentItem(nullptr);
}

void frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosOk(uint16_t nrTicket,
                                                           QList<QStringList> lstVeiculosGruposVeiculos)
{
    if (!detalheDisponiveis.resposta(nrTicket, listapares::idDe(tabListaGrupos->currentItem())))
        return;
    encherVeiculos(tab_lista_veiculos, veiculosDisponiveis, lstVeiculosGruposVeiculos);
    grpBoxFiltroVeicDisp->setTitle(tr("Veículos disponíveis: %1").arg(tab_lista_veiculos->count()));
    verificarCarga();
}

void frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosSelecionadosOk(
    uint16_t nrTicket, QList<QStringList> lstVeiculosGruposVeiculosSelecionados)
{
    SDEBUG(1, " %s\n", "carregarVeiculosGruposVeiculosSelecionadosOk()");
    if (!detalheVinculados.resposta(nrTicket, listapares::idDe(tabListaGrupos->currentItem())))
        return;
    encherVeiculos(tab_lista_veiculos_grupo, veiculosVinculados, lstVeiculosGruposVeiculosSelecionados);
    grpBoxFiltroVeicNaoDisp->setTitle(tr("Veículos vinculado: %1").arg(tab_lista_veiculos_grupo->count()));
    verificarCarga();
}

// A refused load of the group on show ends its wait; its controls stay unavailable.
void frmCadGrupoVeiculos::comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro)
{
    Q_UNUSED(erro);
    terminarEspera(nrComando, nrTicket);
}

// So does a load the link gave up on.
void frmCadGrupoVeiculos::pedidoSemResposta(uint16_t nrTicket, uint16_t nrComando)
{
    terminarEspera(nrComando, nrTicket);
}

void frmCadGrupoVeiculos::terminarEspera(uint16_t nrComando, uint16_t nrTicket)
{
    const uint32_t grupo = listapares::idDe(tabListaGrupos->currentItem());
    if (nrComando == 389)
        detalheDisponiveis.perdida(nrTicket, grupo);
    else if (nrComando == 391)
        detalheVinculados.perdida(nrTicket, grupo);
}

void frmCadGrupoVeiculos::aviso(const QString& texto)
{
    QMessageBox::warning(this, tr("Atenção!"), texto, QMessageBox::Ok);
}

bool frmCadGrupoVeiculos::perguntar(const QString& texto)
{
    return perguntarSimNao(this, windowTitle(), texto, tr("&Sim"), tr("&Não"));
}

bool frmCadGrupoVeiculos::lerNome(const QString& inicial, QString* nome)
{
    bool ok = false;
    const QString texto = QInputDialog::getText(this, tr("Cadastro de Grupo"), tr("Digite o nome do grupo:"),
                                                QLineEdit::Normal, inicial, &ok);
    if (!ok)
        return false;
    *nome = texto.toUpper();
    return true;
}

void frmCadGrupoVeiculos::on_btnAdicionarGrupo_clicked()
{
    QString nome;
    if (!lerNome(QString(), &nome))
        return;
    if (nome.isEmpty()) {
        aviso(tr("Favor digitar um nome para o grupo."));
        return;
    }
    static const QRegularExpression especiais(QStringLiteral("([a-z]|[:!?$@#&^<>''%\\-\\*/=,\\.])"));
    if (nome.contains(especiais)) {
        aviso(tr("Favor digitar um nome sem caracteres especiais"));
        return;
    }
    if (nome.size() > 255) {
        aviso(tr("Esta acima do limite de 255 letras,tente novamente."));
        return;
    }
    emit inserirGrupoVeiculos(this, nome, CLIENTE);
    recarregarGrupos();
}

void frmCadGrupoVeiculos::on_btnEditarGrupo_clicked()
{
    QListWidgetItem* item = tabListaGrupos->currentItem();
    if (!item)
        return;
    const uint32_t grupo = listapares::idDe(item);
    const QString atual = item->text();
    QString nome;
    if (!lerNome(atual, &nome))
        return;
    if (!atual.isEmpty() && nome.isEmpty()) {
        aviso(tr("Favor digitar um nome."));
        return;
    }
    emit atualizarGrupoVeiculos(this, nome, uint64_t(grupo));
    recarregarGrupos();
}

void frmCadGrupoVeiculos::on_btnExcluirGrupo_clicked()
{
    QListWidgetItem* item = tabListaGrupos->currentItem();
    if (!item)
        return;
    grupoExcluir = listapares::idDe(item);
    emit checkLoginsAntesDeExcluir(this, grupoExcluir);
}

// The answer names no group: it is about the one "Excluir" asked for.
void frmCadGrupoVeiculos::checkloginsOk(uint32_t tipo_msg)
{
    const uint32_t grupo = grupoExcluir;
    if (grupo == 0)
        return;
    QString texto;
    if (tipo_msg == 1)
        texto = tr("O grupo que deseja excluir está sendo utilizado por outro login, confirma a exclusão?");
    else if (tipo_msg == 2)
        texto = tr("Tem certeza que deseja excluir esse grupo?");
    else
        return;
    grupoExcluir = 0;
    // Asked once the answer's receive pass has ended; the removal follows a yes.
    filaCaixas::depois(this, [this, texto, grupo] {
        if (!perguntar(texto))
            return;
        gravacao::excluir(conf, this, TIPO_GRUPO_VEICULOS, grupo,
                          [this, grupo] { emit excluirGrupoVeiculos(this, grupo); });
        recarregarGrupos();
    });
}

void frmCadGrupoVeiculos::on_btnAddVeiculoGrupo_clicked()
{
    const int n = tab_lista_veiculos->selectedItems().size();
    if (n == 0 || !perguntar(tr("Tem certeza que deseja adicionar %1 veículos?", nullptr, n).arg(n)))
        return;
    listapares::mover(tab_lista_veiculos, tab_lista_veiculos_grupo, veiculosDisponiveis, veiculosVinculados);
    if (tab_lista_veiculos->count() == 0)
        btnAddVeiculoGrupo->setEnabled(false);
    if (tab_lista_veiculos_grupo->count() > 0) {
        btnRemoveVeiculoGrupo->setEnabled(true);
        tab_lista_veiculos_grupo->setCurrentItem(nullptr);
    }
    tab_lista_veiculos->setCurrentItem(nullptr);
}

void frmCadGrupoVeiculos::on_btnRemoveVeiculoGrupo_clicked()
{
    const int n = tab_lista_veiculos_grupo->selectedItems().size();
    if (n == 0 || !perguntar(tr("Tem certeza que deseja remover %1 veículos?", nullptr, n).arg(n)))
        return;
    listapares::mover(tab_lista_veiculos_grupo, tab_lista_veiculos, veiculosVinculados, veiculosDisponiveis);
    if (tab_lista_veiculos_grupo->count() == 0)
        btnRemoveVeiculoGrupo->setEnabled(false);
    if (tab_lista_veiculos->count() > 0) {
        btnAddVeiculoGrupo->setEnabled(true);
        tab_lista_veiculos->setCurrentItem(nullptr);
    }
    tab_lista_veiculos_grupo->setCurrentItem(nullptr);
}

void frmCadGrupoVeiculos::on_btnAtualizar_clicked()
{
    SDEBUG(1, " %s\n", "associarVeiculosGrupoVeiculos()");
    // One click, one link: nothing more goes while it is unanswered.
    const uint32_t grupo = listapares::idDe(tabListaGrupos->currentItem());
    if (grupo != 0 && conf->gravacoes()->pendente(TIPO_VEICULOS_GRUPO, grupo))
        return;
    disableButton();
    if (grupo != 0) {
        const QList<uint32_t> veiculos = listapares::ids(veiculosVinculados);
        QVariantList enviado;
        for (uint32_t v : veiculos)
            enviado << QVariant(v);
        gravacao::enviar(
            conf, this, TIPO_VEICULOS_GRUPO, grupo,
            [this, grupo, veiculos] { emit associarVeiculosGruposVeiculos(this, grupo, veiculos); }, enviado);
    }
    btnAddVeiculoGrupo->setEnabled(true);
    btnRemoveVeiculoGrupo->setEnabled(true);
    grpBoxFiltroVeicDisp->setTitle(tr("Veículos disponíveis: %1").arg(tab_lista_veiculos->count()));
    grpBoxFiltroVeicNaoDisp->setTitle(tr("Veículos vinculado: %1").arg(tab_lista_veiculos_grupo->count()));
    enableButton();
    ajustarAtualizar();
}

void frmCadGrupoVeiculos::on_btnFiltrarVeiculos_clicked()
{
    const QString texto = veiculosfiltro->text().toUpper();
    if (listapares::textoValido(texto))
        listapares::filtrar(tab_lista_veiculos, texto);
}

// The linked list is filtered by the text as typed.
void frmCadGrupoVeiculos::on_btnFiltrarVeiculosGrupo_clicked()
{
    const QString texto = veiculosGrupofiltro->text();
    if (listapares::textoValido(texto))
        listapares::filtrar(tab_lista_veiculos_grupo, texto);
}

void frmCadGrupoVeiculos::on_btnLimparFiltroVeiculos_clicked()
{
    listapares::reconstruir(tab_lista_veiculos, veiculosDisponiveis);
    veiculosfiltro->clear();
}

void frmCadGrupoVeiculos::on_btnLimparFiltroVeiculoGrupo_clicked()
{
    listapares::reconstruir(tab_lista_veiculos_grupo, veiculosVinculados);
    veiculosGrupofiltro->clear();
}

void frmCadGrupoVeiculos::on_veiculosfiltro_returnPressed()
{
    btnFiltrarVeiculos->setFocus();
}

void frmCadGrupoVeiculos::on_veiculosGrupofiltro_returnPressed()
{
    btnFiltrarVeiculosGrupo->setFocus();
}

void frmCadGrupoVeiculos::on_btnFechar_clicked()
{
    close();
}

void frmCadGrupoVeiculos::on_btnVincular_clicked()
{
    emit showCadLogin();
    close();
}

// What waits for a group's vehicles: its own lists and Atualizar. The group list and the
// group's own buttons stay usable, so another group can be picked meanwhile.
QList<QWidget*> frmCadGrupoVeiculos::controlesCarga() const
{
    return {btnAddVeiculoGrupo, btnRemoveVeiculoGrupo, btnAtualizar, tab_lista_veiculos, tab_lista_veiculos_grupo,
            btnFiltrarVeiculos, btnFiltrarVeiculosGrupo, btnLimparFiltroVeiculoGrupo, btnLimparFiltroVeiculos};
}

void frmCadGrupoVeiculos::enableButton()
{
    for (QWidget* w : controlesCarga())
        w->setEnabled(true);
}

void frmCadGrupoVeiculos::disableButton()
{
    for (QWidget* w : controlesCarga())
        w->setEnabled(false);
}
