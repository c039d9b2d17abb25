#include "onboard/frmcadacaoembarcadaqb900.h"

#include <QMessageBox>

#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "drivingtime/gravacoeslista.h"
#include "widgets/perguntasimnao.h"

namespace {

// Saves and deletes of a Qb900 embedded action in flight.
const QString TIPO_ACAO_QB900 = QStringLiteral("acaoQb900");

constexpr uint64_t PERMISSAO_ACOES_QB900 = 0x8000;   // bit 15 of the view mask

} // namespace

frmCadAcaoEmbarcadaQb900::frmCadAcaoEmbarcadaQb900(QWidget* parent, cliConf* conf,
                                                   frmCadAcaoEmbarcadaDetalheQb900* detalhe)
    : QDialog(parent), conf(conf), detalhe(detalhe), detalhes(conf, this)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setupUi(this);
    setWindowTitle(tr("Cadastro de Ações Embarcadas - Ymr"));
    detalhes.bloquear({btnEditar});
    connect(this, &QDialog::finished, this, &frmCadAcaoEmbarcadaQb900::fechado);
    gravacoes = new gravacoesLista(conf, this, TIPO_ACAO_QB900);
    connect(gravacoes, &gravacoesLista::mudou, this, &frmCadAcaoEmbarcadaQb900::atualizarEditar);
    connect(gravacoes, &gravacoesLista::aceita, this, [this](uint32_t, uint16_t ticket) { edicoes.remove(ticket); });
    connect(gravacoes, &gravacoesLista::naoGravada, this, &frmCadAcaoEmbarcadaQb900::naoGravada);
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, [this](const QString& tipo, uint32_t id) {
        if (tipo != TIPO_ACAO_QB900)
            return;
        for (int i = lstwAcoes->count() - 1; i >= 0; --i)
            if (lstwAcoes->item(i)->data(Qt::UserRole).toUInt() == id)
                delete lstwAcoes->takeItem(i);
    });
}

void frmCadAcaoEmbarcadaQb900::atualizarEditar()
{
    if (detalhes.pendente() || detalhes.perdido())
        return;
    const QListWidgetItem* item = lstwAcoes->currentItem();
    gravacoes->ajustar(btnEditar, true, item ? item->data(Qt::UserRole).toUInt() : 0);
}

void frmCadAcaoEmbarcadaQb900::naoGravada(uint32_t, uint16_t ticket, int resultado)
{
    if (!edicoes.contains(ticket))
        return;
    const Edicao e = edicoes.take(ticket);
    // What the service holds is not known after a lost save: the list is asked again.
    if (resultado == gravacoesPendentes::Perdida)
        gravacoes->recarregar([this] { emit getAcaoEmbarcadaQb900(this); });
    // After the receive pass (and the refusal's box), the editor again with what was typed.
    filaCaixas::janelaDepois(this, [this, e] {
        if (!detalhe)
            return;
        detalhe->setAemoid(e.aemoid);
        detalhe->setNome(e.nome);
        detalhe->setEditar(e.aemoid != 0 ? 1 : 0);
        detalhe->setPrevia(e.dados);
        if (detalhe->exec() == QDialog::Accepted)
            enviarDoEditor(e.aemoid, e.aemoid == 0, e.nome);
    });
}

frmCadAcaoEmbarcadaQb900::~frmCadAcaoEmbarcadaQb900()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadAcaoEmbarcadaQb900::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    // A clear tells no row change: the wait for the last row's details ends here.
    lstwAcoes->clear();
    detalhes.esquecer();
}

bool frmCadAcaoEmbarcadaQb900::minhaResposta(uint16_t nrTicket) const
{
    return conf->getComando(nrTicket).solicitante == this;
}

void frmCadAcaoEmbarcadaQb900::show()
{
    SDEBUG(1, " %s\n", "show()");
    if (!(conf->permissaoVisualizacao & PERMISSAO_ACOES_QB900)) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"), QMessageBox::Ok);
        return;
    }
    limpar();
    emit getAcaoEmbarcadaQb900(this);
    emit getMotoristas(this);
    emit getAreasYmr(this);
    emit getPontosReferencia(this);
    emit getLayoutsGrupoPonto(this);
    emit getLayoutKx71(this);
    emit getMacroKx71(this);
    emit getMensagemAudioYmr(this);
}

// answers
void frmCadAcaoEmbarcadaQb900::insAcaoEmbarcadaQb900Ok(uint16_t nrTicket, uint32_t)
{
    SDEBUG(1, " %s\n", "insAcaoEmbarcadaQb900Ok()");
    if (minhaResposta(nrTicket))
        gravacoes->recarregar([this] { emit getAcaoEmbarcadaQb900(this); });
}

void frmCadAcaoEmbarcadaQb900::getAcaoEmbarcadaQb900Ok(uint16_t nrTicket)
{
    SDEBUG(1, " %s\n", "getAcaoEmbarcadaQb900Ok()");
    if (!minhaResposta(nrTicket))
        return;
    SDEBUG(1, " %s\n", "continuando");
    const QList<QStringList> acoes = conf->getAcaoEmbarcadaQb900();
    lstwAcoes->clear();
    detalhes.esquecer();
    for (const QStringList& a : acoes) {
        auto* item = new QListWidgetItem(a.value(1), lstwAcoes);
        item->setData(Qt::UserRole, a.value(0).toUInt(nullptr, 10));
    }
    QDialog::show();
}

void frmCadAcaoEmbarcadaQb900::getAcaoEmbarcadaDetalheQb900Ok(uint16_t nrTicket)
{
    SDEBUG(1, " %s\n", "getAcaoEmbarcadaDetalheQb900Ok()");
    // Only the answer to the last request, for the row still highlighted, makes Editar
    // available again.
    const QListWidgetItem* atual = lstwAcoes->currentItem();
    if (atual && detalhes.resposta(nrTicket, atual->data(Qt::UserRole).toUInt()))
        atualizarEditar();
}

void frmCadAcaoEmbarcadaQb900::getMotoristasOk(uint16_t nrTicket, QList<QStringList> lstRetorno)
{
    SDEBUG(1, " %s\n", "getMotoristasOk()");
    if (!minhaResposta(nrTicket))
        return;
    // Through the cache's own handler of the list: one transaction, and the list it already
    // holds (stored by that handler for this same answer) is not deleted and written again.
    conf->getMotoristasOk(nrTicket, lstRetorno);
}

void frmCadAcaoEmbarcadaQb900::getAreasYmrOk(uint16_t nrTicket)
{
    SDEBUG(1, " %s\n", "getAreasYmrOk()");
    minhaResposta(nrTicket);
}

void frmCadAcaoEmbarcadaQb900::getLayoutsGrupoPontoOk(uint16_t nrTicket, QStringList stlNomes, QList<uint32_t> lstIds)
{
    SDEBUG(1, " %s\n", "getLayoutsGrupoPontoOk()");
    if (!minhaResposta(nrTicket))
        return;
    conf->limparLayoutGrupoPonto();
    conf->insLayoutGrupoPonto(lstIds, stlNomes);
}

void frmCadAcaoEmbarcadaQb900::getLayoutKx71Ok(uint16_t nrTicket)
{
    SDEBUG(1, " %s\n", "getLayoutKx71Ok()");
    minhaResposta(nrTicket);
}

void frmCadAcaoEmbarcadaQb900::getMacroKx71Ok(uint16_t nrTicket)
{
    SDEBUG(1, " %s\n", "getMacroKx71Ok()");
    minhaResposta(nrTicket);
}

void frmCadAcaoEmbarcadaQb900::on_lstwAcoes_currentRowChanged(int currentRow)
{
    SDEBUG(1, " %s\n", "on_lstwAcoes_currentRowChanged()");
    if (currentRow < 0) {
        // The list was cleared: no action shown, no details awaited.
        detalhes.esquecer();
        return;
    }
    const uint32_t id = lstwAcoes->currentItem()->data(Qt::UserRole).toUInt();
    aemoidSelecionado = id;
    detalhes.pedir(id, [this, id] { emit getAcaoEmbarcadaDetalheQb900(this, id); });
}

void frmCadAcaoEmbarcadaQb900::enviarDoEditor(uint32_t aemoid, bool idDoEditor, const QString& nomeAberto)
{
    const QStringList dados = detalhe->getRetorno();
    if (dados.size() != 5)
        return;
    if (idDoEditor)
        aemoid = dados.at(0).toUInt(nullptr, 10);
    const QString aemnome = dados.at(1);
    const uint16_t aemtempo = static_cast<uint16_t>(dados.at(2).toUInt(nullptr, 10));
    const QString aemcondicao = dados.at(3);
    const QString aemacao = dados.at(4);
    SDEBUG(1, "aemoid = %u, aemnome = %s, aemtempo = %d, aemcondicao = %s, aemacao = %s\n", aemoid,
           aemnome.toLatin1().constData(), aemtempo, aemcondicao.toLatin1().constData(),
           aemacao.toLatin1().constData());
    const int ticket = gravacoes->gravar(aemoid, [&] {
        emit insAcaoEmbarcadaQb900(this, aemoid, aemnome, aemtempo, aemcondicao, aemacao);
    });
    if (ticket >= 0)
        edicoes.insert(uint16_t(ticket), {aemoid, nomeAberto, dados});
}

void frmCadAcaoEmbarcadaQb900::on_btnAdicionar_clicked()
{
    SDEBUG(1, " %s\n", "on_btnAdicionar_clicked()");
    detalhe->setAemoid(0);
    detalhe->setNome(QString());
    detalhe->setEditar(0);
    if (detalhe->exec() != QDialog::Accepted)
        return;
    enviarDoEditor(0, true, QString());
}

void frmCadAcaoEmbarcadaQb900::on_btnEditar_clicked()
{
    SDEBUG(1, " %s\n", "on_btnEditar_clicked()");
    QListWidgetItem* item = lstwAcoes->currentItem();
    if (!item) {
        QMessageBox::information(this, windowTitle(), tr("é necessario selecionar uma ação embarcada!"),
                                 QMessageBox::Ok);
        return;
    }
    // Its details not landed (Editar is unavailable then): the editor would show it empty;
    // its save unanswered or not listed again: it would show what was stored before.
    const uint32_t aemoid = item->data(Qt::UserRole).toUInt();
    if (detalhes.pendente() || gravacoes->aguardando(aemoid))
        return;
    // Taken before the editor runs: a list answer may rebuild the list meanwhile.
    const QString nome = item->text();
    detalhe->setAemoid(aemoid);
    detalhe->setNome(nome);
    detalhe->setEditar(1);
    if (detalhe->exec() != QDialog::Accepted)
        return;
    enviarDoEditor(aemoid, false, nome);
}

void frmCadAcaoEmbarcadaQb900::on_btnExcluir_clicked()
{
    SDEBUG(1, " %s\n", "on_btnExcluir_clicked()");
    const QListWidgetItem* item = lstwAcoes->currentItem();
    if (!item)
        return;
    // Taken before the question: a list answer may rebuild the list while it is open.
    const uint32_t aemoid = item->data(Qt::UserRole).toUInt();
    const QString nome = item->text();
    if (!perguntarSimNao(this, windowTitle(), tr("Tem certeza que deseja excluir a ação embarcada \"%1\"?").arg(nome),
                         tr("&Sim"), tr("&Não")))
        return;
    // The row leaves when the service accepts the delete.
    gravacoes->gravar(aemoid, [this, aemoid] { emit excluirAcaoEmbarcadaQb900(this, aemoid); }, true);
}

void frmCadAcaoEmbarcadaQb900::fechado()
{
    SDEBUG(1, " %s\n", "fechado()");
    if (!detalhe)
        return;
    detalhe->limpar();
    detalhe->close();
}
