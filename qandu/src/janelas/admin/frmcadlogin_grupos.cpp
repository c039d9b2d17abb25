// The vehicle groups of the login on show: two trees whose vehicle rows load per group.
#include "admin/frmcadlogin.h"

#include <QTreeWidget>

#include "admin/permissoes.h"
#include "state/cliconf.h"
#include "core/sdebug.h"

using listapares::Par;
using listapares::Pares;

namespace {

const QString TIPO_GRUPO_VEICULOS = QStringLiteral("grupoVeiculos");

QTreeWidgetItem* novoGrupo(QTreeWidget* arvore, const QVariant& id, const QString& nome)
{
    auto* item = new QTreeWidgetItem(QStringList(nome));
    item->setData(0, Qt::UserRole, id);
    arvore->addTopLevelItem(item);
    return item;
}

uint32_t idGrupo(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).toUInt() : 0;
}

} // namespace

// Only the login's own lists and Atualizar wait for its groups: the login list stays usable,
// so another login can be picked meanwhile.
void frmCadLogin::desabilitarCampos()
{
    carregandoGrupos = true;
    for (QWidget* w : std::initializer_list<QWidget*>{btnGrpSelecionar, btnGrpDesselecionar, lstwVeicNaoPerm,
                                                      lstwVeicPerm, lstGrpVeicNaoPerm, lstGrpVeicPerm, btnSelecionar,
                                                      btnDesselecionar, btnAtualizar})
        w->setEnabled(false);
}

void frmCadLogin::habilitarCampos()
{
    carregandoGrupos = false;
    for (QWidget* w : std::initializer_list<QWidget*>{btnGrpSelecionar, btnGrpDesselecionar, lstGrpVeicNaoPerm,
                                                      lstGrpVeicPerm})
        w->setEnabled(true);
    ajustarListasVeiculos();
    btnSelecionar->setEnabled(podeDirecionar());
    btnDesselecionar->setEnabled(podeDirecionar());
    ajustarBtnAtualizar();
}

// The trees are filled anew, each from its own answer for the login on show; a tree's
// vehicle rows come from the requests made for it as it is now.
void frmCadLogin::encherArvore(bool selecionados, const QList<QStringList>& linhas)
{
    QTreeWidget* arvore = selecionados ? lstGrpVeicPerm : lstGrpVeicNaoPerm;
    Pares& pares = selecionados ? listaGrpVeicPerm : listaGrpVeicNaoPerm;
    arvore->clear();
    pares.clear();
    for (const QStringList& l : linhas)
        pares << Par(l.value(0).toUInt(), l.value(1));
    pedirFilhos(selecionados, pares);
}

void frmCadLogin::pedirFilhos(bool selecionados, const Pares& pares)
{
    QTreeWidget* arvore = selecionados ? lstGrpVeicPerm : lstGrpVeicNaoPerm;
    for (auto it = filhosPendentes.begin(); it != filhosPendentes.end();) {
        if (it.value().selecionados == selecionados)
            it = filhosPendentes.erase(it);
        else
            ++it;
    }
    for (int k = 0; k < pares.size(); ++k) {
        const uint32_t id = pares.at(k).first;
        arvore->setCurrentItem(novoGrupo(arvore, id, pares.at(k).second));
        const int ticket = pedidos::emitir(conf, this, [this, id, k, selecionados] {
            emit carregarFilhosGruposVeiculos(this, id, uint32_t(k), selecionados ? 1 : 0);
        });
        if (ticket >= 0)
            filhosPendentes.insert(uint16_t(ticket), PedidoFilhos{selecionados, id});
    }
    if (arvore->topLevelItemCount() > 0)
        arvore->setCurrentItem(arvore->topLevelItem(0));
}

bool frmCadLogin::cargaPerdida() const
{
    return detalheVeiculos.perdido() || detalheGrupos.perdido() || detalheGruposPermitidos.perdido();
}

void frmCadLogin::verificarCarga()
{
    // A list of the login refused or lost keeps its lists and Atualizar unavailable, until
    // the login is picked again.
    if (cargaPerdida()) {
        desabilitarCampos();
        return;
    }
    if (detalheGrupos.pendente() || detalheGruposPermitidos.pendente() || !filhosPendentes.isEmpty()) {
        ajustarBtnAtualizar();
        return;
    }
    if (carregandoGrupos) {
        habilitarCampos();
        return;
    }
    ajustarListasVeiculos();
    ajustarBtnAtualizar();
}

void frmCadLogin::carregarGrupoVeiculosLoginOk(uint16_t nrTicket, QList<QStringList> lstGruposVeiculosLogin)
{
    if (!detalheGrupos.resposta(nrTicket, loginAtual()))
        return;
    desabilitarCampos();
    encherArvore(false, lstGruposVeiculosLogin);
    if (lstGruposVeiculosLogin.isEmpty())
        btnGrpSelecionar->setEnabled(false);
    verificarCarga();
}

void frmCadLogin::carregarGrupoVeiculosSelecionadosLoginOk(uint16_t nrTicket,
                                                           QList<QStringList> lstGruposVeiculosLogin)
{
    if (!detalheGruposPermitidos.resposta(nrTicket, loginAtual()))
        return;
    logoidGrupos = loginAtual();
    desabilitarCampos();
    encherArvore(true, lstGruposVeiculosLogin);
    if (lstGruposVeiculosLogin.isEmpty())
        btnGrpDesselecionar->setEnabled(false);
    verificarCarga();
}

void frmCadLogin::carregarFilhosGruposVeiculosOk(uint16_t nrTicket,
                                                 QList<QStringList> lstVeiculosGruposVeiculosSelecionados,
                                                 uint32_t index, uint32_t selecionados)
{
    SDEBUG(1, " %s\n", "carregarVeiculosGruposVeiculosSelecionadosOk()");
    Q_UNUSED(selecionados);
    const auto pedido = filhosPendentes.constFind(nrTicket);
    if (pedido == filhosPendentes.constEnd() || !meu(nrTicket))
        return;
    QTreeWidget* arvore = pedido.value().selecionados ? lstGrpVeicPerm : lstGrpVeicNaoPerm;
    const uint32_t id = pedido.value().grupo;
    filhosPendentes.erase(pedido);
    // The group asked for, also when an entry before it has gone since.
    QTreeWidgetItem* grupo = arvore->topLevelItem(int(qMin<uint32_t>(index, INT32_MAX)));
    for (int i = 0; (!grupo || idGrupo(grupo) != id) && i < arvore->topLevelItemCount(); ++i)
        grupo = idGrupo(arvore->topLevelItem(i)) == id ? arvore->topLevelItem(i) : nullptr;
    if (grupo && idGrupo(grupo) == id) {
        for (const QStringList& l : qAsConst(lstVeiculosGruposVeiculosSelecionados))
            grupo->addChild(new QTreeWidgetItem(QStringList(l.value(1) + QStringLiteral(" - ") + l.value(2))));
    }
    verificarCarga();
}

// A refused request of the login on show ends its wait: its vehicles or a group list refused
// leave the login's lists and Atualizar unavailable, a group's vehicles refused leave it without rows.
void frmCadLogin::comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro)
{
    Q_UNUSED(erro);
    terminarEspera(nrComando, nrTicket);
}

// So does a request the link gave up on.
void frmCadLogin::pedidoSemResposta(uint16_t nrTicket, uint16_t nrComando)
{
    terminarEspera(nrComando, nrTicket);
}

void frmCadLogin::terminarEspera(uint16_t nrComando, uint16_t nrTicket)
{
    if (!meu(nrTicket))
        return;
    switch (nrComando) {
    case 68:
        if (detalheVeiculos.perdida(nrTicket, loginAtual()))
            verificarCarga();
        break;
    case 401:
        if (detalheGrupos.perdida(nrTicket, loginAtual()))
            verificarCarga();
        break;
    case 402:
        if (detalheGruposPermitidos.perdida(nrTicket, loginAtual()))
            verificarCarga();
        break;
    case 404:
        if (filhosPendentes.remove(nrTicket) > 0)
            verificarCarga();
        break;
    default:
        break;
    }
}

void frmCadLogin::moverGrupo(QTreeWidget* de, QTreeWidget* para, Pares& paresDe, Pares& paresPara)
{
    const QList<QTreeWidgetItem*> selecionados = de->selectedItems();
    if (selecionados.isEmpty())
        return;
    QTreeWidgetItem* grupo = selecionados.first();
    if (idGrupo(grupo) == 0 && grupo->parent())
        grupo = grupo->parent();
    QTreeWidgetItem* novo = novoGrupo(para, grupo->data(0, Qt::UserRole), grupo->text(0));
    const Par par(idGrupo(grupo), grupo->text(0));
    paresPara << par;
    paresDe.removeAll(par);
    for (int i = 0; i < grupo->childCount(); ++i)
        novo->addChild(new QTreeWidgetItem(QStringList(grupo->child(i)->text(0))));
    delete grupo;
    para->setCurrentItem(nullptr);
}

void frmCadLogin::on_btnGrpSelecionar_clicked()
{
    if (lstGrpVeicNaoPerm->selectedItems().isEmpty())
        return;
    moverGrupo(lstGrpVeicNaoPerm, lstGrpVeicPerm, listaGrpVeicNaoPerm, listaGrpVeicPerm);
    if (lstGrpVeicNaoPerm->selectedItems().isEmpty())
        btnGrpSelecionar->setEnabled(false);
    btnGrpDesselecionar->setEnabled(true);
}

void frmCadLogin::on_btnGrpDesselecionar_clicked()
{
    if (lstGrpVeicPerm->selectedItems().isEmpty())
        return;
    moverGrupo(lstGrpVeicPerm, lstGrpVeicNaoPerm, listaGrpVeicPerm, listaGrpVeicNaoPerm);
    if (lstGrpVeicPerm->selectedItems().isEmpty())
        btnGrpDesselecionar->setEnabled(false);
    btnGrpSelecionar->setEnabled(true);
}

void frmCadLogin::on_btnAddGrupo_clicked()
{
    emit showCadGruposVeiculos();
}

void frmCadLogin::filtrarGrupos(QLineEdit* texto, QTreeWidget* arvore)
{
    if (!listapares::textoValido(texto->text()))
        return;
    const QString t = texto->text().toUpper();
    for (int i = arvore->topLevelItemCount() - 1; i >= 0; --i)
        if (!arvore->topLevelItem(i)->text(0).contains(t, Qt::CaseSensitive))
            delete arvore->takeTopLevelItem(i);
}

void frmCadLogin::limparFiltroGrupos(QLineEdit* texto, QTreeWidget* arvore, const Pares& pares,
                                     uint32_t selecionados)
{
    arvore->clear();
    pedirFilhos(selecionados != 0, pares);
    texto->clear();
}

void frmCadLogin::on_btnGrpFiltrarVeicNaoPerm_clicked() { filtrarGrupos(ledtTextoGrpVeicNaoPerm, lstGrpVeicNaoPerm); }
void frmCadLogin::on_btnGrpFiltrarVeicPerm_clicked() { filtrarGrupos(ledtTextoGrpVeicPerm, lstGrpVeicPerm); }

void frmCadLogin::on_btnFiltroLimparGrpVeicNaoPerm_clicked()
{
    limparFiltroGrupos(ledtTextoGrpVeicNaoPerm, lstGrpVeicNaoPerm, listaGrpVeicNaoPerm, 0);
    if (!listaGrpVeicNaoPerm.isEmpty())
        btnGrpSelecionar->setEnabled(true);
}

void frmCadLogin::on_btnFiltroLimparGrpVeicPerm_clicked()
{
    limparFiltroGrupos(ledtTextoGrpVeicPerm, lstGrpVeicPerm, listaGrpVeicPerm, 1);
}

void frmCadLogin::registroExcluido(const QString& tipo, uint32_t id)
{
    if (tipo != TIPO_GRUPO_VEICULOS || id == 0)
        return;
    const auto tirar = [id](QTreeWidget* arvore, Pares& pares) {
        for (int i = pares.size() - 1; i >= 0; --i)
            if (pares.at(i).first == id)
                pares.remove(i);
        for (int i = arvore->topLevelItemCount() - 1; i >= 0; --i)
            if (idGrupo(arvore->topLevelItem(i)) == id)
                delete arvore->takeTopLevelItem(i);
    };
    tirar(lstGrpVeicNaoPerm, listaGrpVeicNaoPerm);
    tirar(lstGrpVeicPerm, listaGrpVeicPerm);
    if (lstGrpVeicNaoPerm->topLevelItemCount() == 0)
        btnGrpSelecionar->setEnabled(false);
    if (lstGrpVeicPerm->topLevelItemCount() == 0)
        btnGrpDesselecionar->setEnabled(false);
}
