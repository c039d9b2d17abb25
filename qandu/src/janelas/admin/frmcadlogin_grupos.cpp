// The vehicle groups of the login on show: two trees whose vehicle rows load per group.
#include "admin/frmcadlogin.h"

#include <QTreeWidget>

#include "admin/permissoes.h"
#include "state/cliconf.h"
#include "core/sdebug.h"

using listapares::Par;
using listapares::Pares;

namespace {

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

// Fills a tree and its pair list from a group answer, asking for each group's vehicles.
template <typename Pedir>
void encherGrupos(QTreeWidget* arvore, Pares& pares, const QList<QStringList>& linhas, Pedir pedir)
{
    pares.clear();
    for (int k = 0; k < linhas.size(); ++k) {
        const QStringList& l = linhas.at(k);
        const QString id = l.value(0);
        const QString nome = l.value(1);
        QTreeWidgetItem* item = novoGrupo(arvore, id, nome);
        pares << Par(id.toUInt(), nome);
        arvore->setCurrentItem(item);
        pedir(id.toUInt(), uint32_t(k));
    }
    if (arvore->topLevelItemCount() > 0)
        arvore->setCurrentItem(arvore->topLevelItem(0));
}

} // namespace

void frmCadLogin::desabilitarCampos()
{
    carregandoGrupos = true;
    for (QWidget* w : std::initializer_list<QWidget*>{btnGrpSelecionar, btnGrpDesselecionar, btnAddGrupo, lstwLogins,
                                                      lstwVeicNaoPerm, lstwVeicPerm, lstGrpVeicNaoPerm, lstGrpVeicPerm,
                                                      btnSelecionar, btnDesselecionar, btnAtualizar})
        w->setEnabled(false);
}

void frmCadLogin::habilitarCampos()
{
    carregandoGrupos = false;
    for (QWidget* w : std::initializer_list<QWidget*>{btnGrpSelecionar, btnGrpDesselecionar, btnAddGrupo, lstwLogins,
                                                      lstwVeicNaoPerm, lstwVeicPerm, lstGrpVeicNaoPerm, lstGrpVeicPerm})
        w->setEnabled(true);
    btnSelecionar->setEnabled(podeDirecionar());
    btnDesselecionar->setEnabled(podeDirecionar());
    ajustarBtnAtualizar();
}

void frmCadLogin::carregarGrupoVeiculosLoginOk(uint16_t nrTicket, QList<QStringList> lstGruposVeiculosLogin)
{
    qtdFilhosNaoPerm = 0;
    qtdGrpVeicPerm = 0;
    qtdFilhosPerm = 0;
    desabilitarCampos();
    if (!meu(nrTicket))
        return;
    qtdGrpVeicNaoPerm = uint16_t(lstGruposVeiculosLogin.size());
    encherGrupos(lstGrpVeicNaoPerm, listaGrpVeicNaoPerm, lstGruposVeiculosLogin,
                 [this](uint32_t id, uint32_t k) { emit carregarFilhosGruposVeiculos(this, id, k, 0); });
    if (lstGruposVeiculosLogin.isEmpty())
        btnGrpSelecionar->setEnabled(false);
}

void frmCadLogin::carregarGrupoVeiculosSelecionadosLoginOk(uint16_t nrTicket,
                                                           QList<QStringList> lstGruposVeiculosLogin)
{
    if (!meu(nrTicket))
        return;
    logoidGrupos = conf->getComando(nrTicket).dados.toList().value(0).toUInt();
    encherGrupos(lstGrpVeicPerm, listaGrpVeicPerm, lstGruposVeiculosLogin,
                 [this](uint32_t id, uint32_t k) { emit carregarFilhosGruposVeiculos(this, id, k, 1); });
    qtdGrpVeicPerm = uint16_t(lstGruposVeiculosLogin.size());
    if (lstGruposVeiculosLogin.isEmpty())
        btnGrpDesselecionar->setEnabled(false);
    if (qtdGrpVeicNaoPerm == 0 && qtdGrpVeicPerm == 0)
        habilitarCampos();
    else
        ajustarBtnAtualizar();
}

void frmCadLogin::carregarFilhosGruposVeiculosOk(uint16_t nrTicket,
                                                 QList<QStringList> lstVeiculosGruposVeiculosSelecionados,
                                                 uint32_t index, uint32_t selecionados)
{
    SDEBUG(1, " %s\n", "carregarVeiculosGruposVeiculosSelecionadosOk()");
    if (!meu(nrTicket))
        return;
    QTreeWidget* arvore = selecionados ? lstGrpVeicPerm : lstGrpVeicNaoPerm;
    if (QTreeWidgetItem* grupo = arvore->topLevelItem(int(qMin<uint32_t>(index, INT32_MAX)))) {
        for (const QStringList& l : qAsConst(lstVeiculosGruposVeiculosSelecionados))
            grupo->addChild(new QTreeWidgetItem(QStringList(l.value(1) + QStringLiteral(" - ") + l.value(2))));
    }
    contarFilhos();
}

// One vehicle answer (or its refusal) counted; the last expected one gives the controls back.
void frmCadLogin::contarFilhos()
{
    if (qtdFilhosNaoPerm < qtdGrpVeicNaoPerm)
        ++qtdFilhosNaoPerm;
    else if (qtdFilhosPerm < qtdGrpVeicPerm)
        ++qtdFilhosPerm;
    if (qtdFilhosNaoPerm == qtdGrpVeicNaoPerm && qtdFilhosPerm == qtdGrpVeicPerm)
        habilitarCampos();
}

void frmCadLogin::comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro)
{
    Q_UNUSED(erro);
    if (!meu(nrTicket))
        return;
    switch (nrComando) {
    case 401:
        // No group list on this side: the load goes on with the permitted side alone.
        qtdGrpVeicNaoPerm = 0;
        qtdFilhosNaoPerm = 0;
        qtdGrpVeicPerm = 0;
        qtdFilhosPerm = 0;
        break;
    case 402:
        qtdGrpVeicPerm = 0;
        qtdFilhosPerm = 0;
        if (qtdFilhosNaoPerm == qtdGrpVeicNaoPerm)
            habilitarCampos();
        break;
    case 404:
        contarFilhos();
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
    for (int k = 0; k < pares.size(); ++k) {
        arvore->setCurrentItem(novoGrupo(arvore, pares.at(k).first, pares.at(k).second));
        emit carregarFilhosGruposVeiculos(this, pares.at(k).first, uint32_t(k), selecionados);
    }
    if (arvore->topLevelItemCount() > 0)
        arvore->setCurrentItem(arvore->topLevelItem(0));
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
