// The rule list of the alert-rule registers: opening, the links answer, the three modes,
// save, delete and the vehicles of the selected rule.
#include "alerts/frmcadeventoabstract.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <functional>

#include "admin/permissoes.h"
#include "state/cliconf.h"
#include "core/dadosatuador.h"
#include "core/dadosevento.h"
#include "core/sdebug.h"
#include "state/gravacoespendentes.h"
#include "widgets/esperagravacao.h"
#include "widgets/sframeeventoitemabstract.h"
#include "widgets/sframeeventoitemymr.h"

namespace {

// View bit of the alert registers.
constexpr int VIS_CAD_EVENTO = 1;
// Special bits that skip the condition and the action items in the vehicle check.
constexpr uint64_t ESP_SEM_CONDICOES = 1;
constexpr uint64_t ESP_SEM_ACOES = 2;

const QString NOVO = QStringLiteral("*novo");

// Writes waited for by record: a rule (its save or delete) and the whole vehicle set of a rule.
const QString REGRA = QStringLiteral("regraAlerta");
const QString VEICULOS_REGRA = QStringLiteral("veiculosRegra");
// Deletes of the records the rows offer, as their registers tell them.
const QString LAYOUT_WRP8 = QStringLiteral("layoutWrp8");
const QString ACAO_EMBARCADA = QStringLiteral("acaoEmbarcada");
const QString LAYOUT_QB900 = QStringLiteral("layoutAcaoQb900");
const QString GRUPO_COMANDO = QStringLiteral("grupoComando");

// The entry of record id leaves c; the chosen one stays, shown as a record the cache lacks,
// until the operator picks another.
void retirarOpcao(QComboBox* c, uint32_t id)
{
    const QString dado = QString::number(id);
    const int i = c ? c->findData(dado) : -1;
    if (i < 0)
        return;
    const QSignalBlocker bloqueio(c);
    if (i == c->currentIndex())
        c->setItemText(i, cliConf::codigoDesconhecido(dado));
    else
        c->removeItem(i);
}

void encherVeiculos(QListWidget* lista, const QList<QStringList>& linhas)
{
    for (const QStringList& v : linhas) {
        if (v.size() < 3)
            continue;
        auto* item = new QListWidgetItem(v.at(2) + QStringLiteral(" - ") + v.at(1), lista);
        item->setData(Qt::UserRole, v.at(0).toUInt());
    }
}

void moverSelecionados(QListWidget* de, QListWidget* para)
{
    for (QListWidgetItem* item : de->selectedItems()) {
        de->takeItem(de->row(item));
        item->setSelected(false);
        para->addItem(item);
    }
}

} // namespace

void frmCadEventoAbstract::show()
{
    SDEBUG(1, " %s\n", " > show()");
    if (!permissoes::permitir(conf->permissaoVisualizacao, VIS_CAD_EVENTO))
        return;
    const bool associacao = !ocultarAssociacaoAdministrador() || !conf->isLoginAdministrador();
    for (QWidget* w : std::initializer_list<QWidget*>{btnVeiFora2Dentro, btnVeiDentro2Fora, btnAtualizar,
                                                      lstVeiculosFora, lstVeiculosDentro, lblVeiculosFora,
                                                      lblVeiculosDentro})
        w->setVisible(associacao);
    pedirAbertura();
}

bool frmCadEventoAbstract::ticketProprio(uint16_t nrTicket) const
{
    return conf->getComando(nrTicket).solicitante == this;
}

bool frmCadEventoAbstract::receberAssociacao(uint16_t nrTicket)
{
    SDEBUG(1, " %s\n", " > getAssociacaoEventoVeiculoOk()");
    // The decoder has already stored the links; another window's request is left to it.
    if (!ticketProprio(nrTicket))
        return false;
    carregaEventos();
    lstVeiculosDentro->clear();
    lstVeiculosFora->clear();
    if (lstEventos->count() > 0)
        lstEventos->setCurrentRow(0);
    limpar();
    QDialog::show();
    return true;
}

void frmCadEventoAbstract::carregaEventos()
{
    SDEBUG(1, " %s\n", " > carregaEventos()");
    lstEventos->clear();
    const QList<QStringList> regras = conf->getEventos(tipoEquipamento);
    for (int i = 1; i < regras.size(); ++i) {
        const QStringList& r = regras.at(i);
        if (r.size() < 5)
            continue;
        const QString texto = r.at(3) + QStringLiteral(": ")
                              + conf->montarDescricaoEventoTimezone(r.at(1), false, r.at(4), false)
                              + QStringLiteral(" _>>_ ") + conf->montarDescricaoEvento(r.at(2), true, false);
        auto* item = new QListWidgetItem(texto, lstEventos);
        item->setData(Qt::UserRole, r.at(0).toUInt());
    }
    lstEventos->setCurrentRow(-1);
}

void frmCadEventoAbstract::eventoSelecionado(QListWidgetItem* current, QListWidgetItem*)
{
    if (!current)
        return;
    const uint32_t eveoid = current->data(Qt::UserRole).toUInt();
    esperaVeiculos->setRegistro(VEICULOS_REGRA, eveoid);
    lstVeiculosFora->clear();
    lstVeiculosDentro->clear();
    QList<QStringList> fora = conf->getEventoVeiculosFora(eveoid, tipoEquipamento);
    QList<QStringList> dentro = conf->getEventoVeiculosDentro(eveoid, tipoEquipamento);
    // Vehicles still being saved for the rule: the set last sent, not the older cache. Those
    // it moved show at the end of their list, as the operator's moves left them.
    const QVariant enviado = conf->gravacoes()->enviado(VEICULOS_REGRA, eveoid);
    if (enviado.isValid()) {
        QSet<uint32_t> ids;
        for (const QVariant& v : enviado.toList())
            ids.insert(v.toUInt());
        QList<QStringList> ficam, saem, entram, restam;
        for (const QStringList& v : qAsConst(dentro))
            (ids.contains(v.value(0).toUInt()) ? ficam : saem).append(v);
        for (const QStringList& v : qAsConst(fora))
            (ids.contains(v.value(0).toUInt()) ? entram : restam).append(v);
        dentro = ficam + entram;
        fora = restam + saem;
    }
    encherVeiculos(lstVeiculosFora, fora);
    encherVeiculos(lstVeiculosDentro, dentro);
}

uint32_t frmCadEventoAbstract::eveoidAtual() const
{
    const QListWidgetItem* item = lstEventos->currentItem();
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

void frmCadEventoAbstract::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    editando = false;
    eveoidEditado = 0;
    editorAberto = false;
    ticketSalvar = -1;
    itensPerdidos.clear();
    for (QVBoxLayout* lay : {layEventos, layAcoes}) {
        for (int i = lay->count() - 1; i >= 0; --i) {
            QLayoutItem* item = lay->takeAt(i);
            delete item->widget();
            delete item;
        }
    }
    lstEventos->setEnabled(true);
    btnAdicionar->setEnabled(true);
    btnEditar->setEnabled(true);
    btnSalvar->setEnabled(false);
    btnSalvar->setToolTip(QString());
    btnExcluir->setText(tr("E&xcluir"));
    for (QWidget* w : std::initializer_list<QWidget*>{scrEventos, lblEventos, scrAcoes, lblAcoes})
        w->hide();
    scrEventos->setEnabled(true);
    scrAcoes->setEnabled(true);
    frameAssociacao->show();
    aoLimpar();
}

void frmCadEventoAbstract::modoEdicao()
{
    editorAberto = true;
    lstEventos->setEnabled(false);
    btnAdicionar->setEnabled(false);
    btnEditar->setEnabled(false);
    btnSalvar->setEnabled(true);
    btnExcluir->setText(tr("&Cancelar"));
    for (QWidget* w : std::initializer_list<QWidget*>{scrEventos, lblEventos, scrAcoes, lblAcoes})
        w->show();
    frameAssociacao->hide();
    avaliarSalvar();
}

void frmCadEventoAbstract::avaliarSalvar()
{
    if (!editorAberto)
        return;
    const gravacoesPendentes* g = conf->gravacoes();
    // This editor's own save, or one of the same rule sent before this edit began.
    const bool propria = ticketSalvar >= 0 && g->doTicket(uint16_t(ticketSalvar));
    const bool anterior = editando && g->pendente(REGRA, eveoidEditado);
    const bool esperar = propria || anterior;
    btnSalvar->setEnabled(!esperar);
    btnSalvar->setToolTip(esperar ? esperaGravacao::texto() : QString());
    // The rows being saved stay as they were sent until the answer.
    scrEventos->setEnabled(!propria);
    scrAcoes->setEnabled(!propria);
}

void frmCadEventoAbstract::adicionar()
{
    SDEBUG(1, " %s\n", " > adicionar()");
    timezoneEvento = QString::fromUtf8(conf->getTimeZone().id());
    adicionarItemEvento();
    adicionarItemAcao();
    auto* item = new QListWidgetItem(NOVO, lstEventos);
    lstEventos->setCurrentItem(item);
    modoEdicao();
}

void frmCadEventoAbstract::editar()
{
    SDEBUG(1, " %s\n", " > editar()");
    QListWidgetItem* item = lstEventos->currentItem();
    // The "*novo" entry left by a closed addition is no stored rule: there is nothing to update.
    if (editando || !item || item->data(Qt::UserRole).toUInt() == 0)
        return;
    const uint32_t eveoid = item->data(Qt::UserRole).toUInt();
    dadosEvento regra = conf->getEvento(eveoid);
    // A rule whose save is unanswered opens as it was sent, not as the older cache holds it.
    const QStringList enviado = conf->gravacoes()->enviado(REGRA, eveoid).toStringList();
    if (enviado.size() == 2) {
        regra.eveevento = enviado.at(0);
        regra.eveacao = enviado.at(1);
    } else if (regra.eveoid != eveoid) {
        // Dropped from the cache until the rules answer comes: an edit from an empty rule
        // would overwrite the stored one.
        return;
    }
    editando = true;
    eveoidEditado = eveoid;
    timezoneEvento = regra.evetimezone.isEmpty() ? QString::fromUtf8(conf->getTimeZone().id()) : regra.evetimezone;
    itensPerdidos.clear();
    // Each stored item gets a row; one whose kind the row cannot show is kept aside.
    auto carregarLado = [this](const QString& texto, QVBoxLayout* lay,
                               const std::function<void(const QString&)>& adicionarLinha) {
        const QStringList partes = texto.split(QLatin1Char(' '));
        if (partes.size() < 3) {
            adicionarLinha(QString());
            return;
        }
        for (int i = 0; i + 2 < partes.size(); i += 3) {
            const QString item = partes.mid(i, 3).join(QLatin1Char(' '));
            const int antes = lay->count();
            adicionarLinha(item);
            if (lay->count() == antes)
                continue;
            auto* linha = qobject_cast<sFrameEventoItemAbstract*>(lay->itemAt(lay->count() - 1)->widget());
            if (linha && linha->cboEvento->currentData().toString() != partes.at(i))
                itensPerdidos.append(item);
        }
    };
    carregarLado(regra.eveevento, layEventos, [this](const QString& t) { adicionarItemEvento(t); });
    carregarLado(regra.eveacao, layAcoes, [this](const QString& t) { adicionarItemAcao(t); });
    item->setText(QStringLiteral("*") + item->text());
    modoEdicao();
}

void frmCadEventoAbstract::salvar()
{
    SDEBUG(1, " %s\n", " > salvar()");
    if (!podeSalvar())
        return;
    if (layEventos->count() == 0) {
        caixaCritica(tr("Não há nenhum alerta!"));
        return;
    }
    const QString evento = montarDescricaoEvento();
    if (layAcoes->count() == 0) {
        caixaCritica(tr("Não há nenhuma ação!"));
        return;
    }
    QString acao;
    if (!montarAcoes(&acao))
        return;
    if (itemIncompleto()) {
        caixaCritica(tr("Existe item sem valor preenchido."));
        return;
    }
    if (macroWrp8Ausente()) {
        caixaCritica(tr("Existe item sem macro selecionada."));
        return;
    }
    // Taken before the question: an answer may clear the editor while it is open.
    const bool atualizar = editando;
    const uint32_t eveoid = eveoidEditado;
    if (atualizar && !confirmarItensPerdidos())
        return;
    // One click, one save: nothing more goes out while a save of the rule is unanswered.
    if (ticketSalvar >= 0 || (atualizar && conf->gravacoes()->pendente(REGRA, eveoid)))
        return;
    const int ticket = gravacao::enviar(
        conf, this, REGRA, atualizar ? eveoid : 0,
        [&] {
            if (atualizar)
                pedirAtualizar(eveoid, evento, acao);
            else
                pedirInserir(evento, acao);
        },
        QStringList{evento, acao});
    if (ticket < 0) {
        // No connection took it: nothing to wait for.
        limpar();
        pedirRegras();
        return;
    }
    gravacoesProprias.insert(uint16_t(ticket));
    // The editor stays until the answer; the lists are asked again once the service took it.
    if (editorAberto) {
        ticketSalvar = ticket;
        avaliarSalvar();
    }
}

void frmCadEventoAbstract::excluir()
{
    SDEBUG(1, " %s\n", " > excluir()");
    QListWidgetItem* item = lstEventos->currentItem();
    if (!item) {
        // A list rebuilt during a new rule or an edit leaves no current item: still a cancel.
        if (editorAberto) {
            if (editando)
                carregaEventos();
            limpar();
            aposExcluir();
        }
        return;
    }
    if (item->text().startsWith(QLatin1Char('*'))) {
        // A new rule or an edit is cancelled: nothing asked, nothing sent.
        if (editando)
            carregaEventos();
        else
            delete lstEventos->takeItem(lstEventos->row(item));
        limpar();
        aposExcluir();
        return;
    }
    // Taken before the question: an answer may rebuild the list while it is open.
    const uint32_t eveoid = item->data(Qt::UserRole).toUInt();
    if (!perguntar(tr("Tem certeza que deseja excluir o alerta \"%1\"?").arg(item->text())))
        return;
    const int ticket = gravacao::excluir(conf, this, REGRA, eveoid, [&] { pedirExcluir(eveoid); });
    if (ticket >= 0) {
        // The rule leaves the lists when the service accepts the delete; a refused one stays.
        exclusoesProprias.insert(uint16_t(ticket));
        if (editando)
            carregaEventos();
        limpar();
        return;
    }
    if (editando) {
        carregaEventos();
    } else {
        for (int i = 0; i < lstEventos->count(); ++i)
            if (lstEventos->item(i)->data(Qt::UserRole).toUInt() == eveoid) {
                delete lstEventos->takeItem(i);
                break;
            }
    }
    limpar();
    aposExcluir();
}

bool frmCadEventoAbstract::confirmarItensPerdidos()
{
    if (itensPerdidos.isEmpty())
        return true;
    QStringList nomes;
    for (const QString& item : itensPerdidos) {
        const dadosAtuador a = conf->getAtuador(item.section(QLatin1Char(' '), 0, 0).toUShort());
        nomes << (a.atudescricao.isEmpty() ? item : a.atudescricao + QStringLiteral(" (") + item + QLatin1Char(')'));
    }
    return perguntar(tr("Estes itens do alerta não podem ser exibidos e serão removidos ao salvar:")
                     + QLatin1Char('\n') + nomes.join(QLatin1Char('\n')) + QLatin1Char('\n')
                     + tr("Deseja salvar mesmo assim?"));
}

void frmCadEventoAbstract::fechar()
{
    SDEBUG(1, " %s\n", " > fechar()");
    limpar();
}

void frmCadEventoAbstract::veiFora2dentro()
{
    SDEBUG(1, " %s\n", " > veiFora2dentro()");
    const QList<QListWidgetItem*> selecionados = lstVeiculosFora->selectedItems();
    if (selecionados.isEmpty()) {
        QMessageBox::critical(this, tr("Erro"), tr("Selecione ao menos um veí\u00ad" "culo."),
                              QMessageBox::Ok);
        return;
    }
    if (lstEventos->currentRow() < 0) {
        QMessageBox::critical(this, tr("Erro"), tr("Selecione um alerta."), QMessageBox::Ok);
        return;
    }
    const uint32_t eveoid = eveoidAtual();
    const uint64_t especial = conf->permissaoEspecial;
    QString relatorio;
    for (QListWidgetItem* item : selecionados) {
        if (conf->validarEventoVeiculo(item->data(Qt::UserRole).toUInt(), eveoid,
                                       (especial & ESP_SEM_CONDICOES) == 0, (especial & ESP_SEM_ACOES) == 0)) {
            lstVeiculosFora->takeItem(lstVeiculosFora->row(item));
            item->setSelected(false);
            lstVeiculosDentro->addItem(item);
        } else {
            relatorio += item->text() + QLatin1Char('\n');
        }
    }
    if (!relatorio.isEmpty())
        QMessageBox::information(this, tr("Adicionar veí\u00ad" "culo a alerta"),
                                 tr("Veí\u00ad"
                                          "culo não tem a configuração mí\u00adnima") + QStringLiteral(":\n")
                                     + relatorio,
                                 QMessageBox::Ok);
}

void frmCadEventoAbstract::veiDentro2fora()
{
    SDEBUG(1, " %s\n", " > veiDentro2fora()");
    moverSelecionados(lstVeiculosDentro, lstVeiculosFora);
}

void frmCadEventoAbstract::associarEvento_veiculos()
{
    SDEBUG(1, " %s\n", " > associarEvento_veiculos()");
    if (lstEventos->currentRow() < 0)
        return;
    const uint32_t eveoid = eveoidAtual();
    // One click, one save: the rule's next set is built once this one is answered.
    if (conf->gravacoes()->pendente(VEICULOS_REGRA, eveoid))
        return;
    QList<uint32_t> veiculos;
    QVariantList enviado;
    for (int i = 0; i < lstVeiculosDentro->count(); ++i) {
        veiculos.append(lstVeiculosDentro->item(i)->data(Qt::UserRole).toUInt());
        enviado.append(veiculos.last());
    }
    const int ticket = gravacao::enviar(
        conf, this, VEICULOS_REGRA, eveoid, [&] { pedirAssociacao(eveoid, veiculos); }, enviado);
    if (ticket >= 0)
        veiculosEnviados.insert(uint16_t(ticket), veiculos);
    aposAssociar();
}

void frmCadEventoAbstract::ligarGravacoes()
{
    esperaVeiculos = new esperaGravacao(conf, this);
    esperaVeiculos->vigiar({btnAtualizar});
    connect(conf->gravacoes(), &gravacoesPendentes::terminada, this, &frmCadEventoAbstract::gravacaoTerminada);
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, &frmCadEventoAbstract::regraExcluida);
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, &frmCadEventoAbstract::opcaoExcluida);
    connect(conf->gravacoes(), &gravacoesPendentes::mudou, this, &frmCadEventoAbstract::avaliarSalvar);
}

void frmCadEventoAbstract::gravacaoTerminada(const QString& tipo, uint32_t id, int resultado, uint16_t ticket)
{
    const bool aceita = resultado == gravacoesPendentes::Aceita;
    if (tipo == VEICULOS_REGRA) {
        const auto enviados = veiculosEnviados.constFind(ticket);
        if (enviados != veiculosEnviados.cend()) {
            if (aceita) {
                // The set the service took (a Qb900 acceptance writes nothing by itself).
                conf->remEvento_veiculo(id);
                for (uint32_t v : enviados.value())
                    conf->insEvento_veiculo(id, v);
            } else {
                // Refused or given up: no links answer need be waited for.
                fecharJanelaAguarde();
            }
            veiculosEnviados.erase(enviados);
        }
        // Accepted, the lists already start from the set sent (and keep the moves made since);
        // otherwise the rule shown gets its vehicles as the service holds them.
        QListWidgetItem* atual = lstEventos->currentItem();
        if (!aceita && atual && atual->data(Qt::UserRole).toUInt() == id)
            eventoSelecionado(atual, nullptr);
        return;
    }
    if (tipo != REGRA)
        return;
    if (exclusoesProprias.remove(ticket)) {
        if (aceita) {
            // A Qb900 delete is accepted with nothing else; the cache drops the rule here.
            conf->remEvento(id);
            if (isVisible() && !editorAberto)
                aposExcluir();
        }
        return;
    }
    if (!gravacoesProprias.remove(ticket))
        return;
    const bool doEditor = int(ticket) == ticketSalvar;
    if (doEditor)
        ticketSalvar = -1;
    if (!aceita) {
        // Refused or given up: the cache is as the service holds it and the edit stays, to be
        // corrected and saved again.
        avaliarSalvar();
        return;
    }
    if (doEditor)
        limpar();
    // The lists asked again as after any save; not over another edit (the links answer would
    // drop it) nor into a closed window (the next opening asks).
    if (isVisible() && !editorAberto)
        pedirRegras();
}

void frmCadEventoAbstract::regraExcluida(const QString& tipo, uint32_t id)
{
    if (tipo != REGRA || id == 0)
        return;
    // An edit of it ends: nothing can be saved to a deleted rule.
    if (editorAberto && editando && eveoidEditado == id)
        limpar();
    const QListWidgetItem* atual = lstEventos->currentItem();
    const bool eraAtual = atual && atual->data(Qt::UserRole).toUInt() == id;
    for (int i = lstEventos->count() - 1; i >= 0; --i)
        if (lstEventos->item(i)->data(Qt::UserRole).toUInt() == id)
            delete lstEventos->takeItem(i);
    if (eraAtual && !lstEventos->currentItem()) {
        lstVeiculosFora->clear();
        lstVeiculosDentro->clear();
        esperaVeiculos->limpar();
    }
}

void frmCadEventoAbstract::opcaoExcluida(const QString& tipo, uint32_t id)
{
    if (id == 0)
        return;
    for (sFrameEventoItemAbstract* l : linhasEvento() + linhasAcao()) {
        const bool ymr = qobject_cast<sFrameEventoItemYmr*>(l) != nullptr;
        // The layout's macros listed stay with it.
        if (tipo == LAYOUT_WRP8)
            retirarOpcao(l->cboLayoutWrp8, id);
        else if (l->letraItem() == 'T' && tipo == (ymr ? LAYOUT_QB900 : ACAO_EMBARCADA))
            retirarOpcao(l->cboOperador, id);
        else if (l->letraItem() == 'y' && tipo == GRUPO_COMANDO)
            retirarOpcao(l->cboOperador, id);
    }
}
