#include "onboardareas/frmcadareaymr.h"

#include <QMessageBox>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "geo/listacadastro.h"
#include "map/edicaomapa.h"
#include "widgets/esperagravacao.h"
#include "widgets/geometriajanela.h"
#include "widgets/perguntasimnao.h"
#include "widgets/selecaovisivel.h"

namespace {

const int VIS_CAD_AREA_YMR = 17;
const uint32_t CMD_EXCLUIR = 192;

} // namespace

frmCadAreaYmr::frmCadAreaYmr(QWidget* parent, cliConf* c) : QDialog(parent), conf(c)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setupUi(this);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    selecaovisivel::manterFiltro(lstwAreaYmr, edtFiltro);
    connect(conf->gravacoes(), &gravacoesPendentes::terminada, this, &frmCadAreaYmr::gravacaoTerminada);
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, &frmCadAreaYmr::excluido);
}

frmCadAreaYmr::~frmCadAreaYmr()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadAreaYmr::limpar()
{
    lstwAreaYmr->clear();
}

// The cached areas stay until the answer replaces them, so a refused or lost request
// leaves the map and the other windows their data.
void frmCadAreaYmr::show()
{
    listacadastro::abrir(this, conf, VIS_CAD_AREA_YMR, permissoes::Recusa::Acesso, [this] { emit getAreasYmr(this); });
}

void frmCadAreaYmr::getAreasYmrOk(uint16_t nrTicket)
{
    if (!listacadastro::pedidoDe(conf, nrTicket, this))
        return;
    carregaAreasYmr();
    setEnabled(true);
}

void frmCadAreaYmr::carregaAreasYmr()
{
    limpar();
    for (const dadosAreaYmr& a : conf->getAreasYmr()) {
        listacadastro::novaLinha(lstwAreaYmr, a.getAreymrlogin() + QStringLiteral(": ") + a.getAreymrnome(),
                                 a.getAreymroid(), a.getAreymrnome());
    }
    // The names whole.
    ajustarAoConteudo(this);
}

void frmCadAreaYmr::on_edtFiltro_textChanged(const QString& arg1)
{
    listacadastro::filtrar(lstwAreaYmr, arg1);
}

void frmCadAreaYmr::on_btnAdicionar_clicked()
{
    emit adicionarAreaYmr();
}

void frmCadAreaYmr::on_btnEditar_clicked()
{
    const QList<uint32_t> ids = listacadastro::idsSelecionados(lstwAreaYmr);
    if (ids.isEmpty()) {
        QMessageBox::critical(this, tr("Editar"), tr("Selecione uma área Ymr para editar!"), QMessageBox::Ok);
        return;
    }
    if (ids.size() > 1) {
        QMessageBox::critical(this, tr("Editar"), tr("Selecione somente uma área Ymr para editar!"), QMessageBox::Ok);
        return;
    }
    // An area whose save is unanswered is edited from what was sent, not from the older cache.
    const QVariant enviado = conf->gravacoes()->enviado(tiposMapa::areaYmr(), ids.first());
    dadosAreaYmr area =
        enviado.canConvert<dadosAreaYmr>() ? enviado.value<dadosAreaYmr>() : conf->getAreaYmr(ids.first());
    emit editarAreaYmr(area);
}

void frmCadAreaYmr::on_btnSelecTodos_clicked()
{
    listacadastro::selecionarTodos(lstwAreaYmr);
}

QList<uint32_t> frmCadAreaYmr::selecionadasParaMapa(const QString& titulo, const QString& texto)
{
    const QList<uint32_t> ids = listacadastro::idsSelecionados(lstwAreaYmr);
    if (ids.isEmpty())
        QMessageBox::critical(nullptr, titulo, texto, QMessageBox::Ok);
    return ids;
}

void frmCadAreaYmr::on_btnExibir_clicked()
{
    const QList<uint32_t> ids = selecionadasParaMapa(tr("Exibir Área Ymr"), tr("Uma Área Ymr deve ser selecionada!"));
    if (ids.isEmpty())
        return;
    hide();
    emit exibirAreaYmr(ids);
}

void frmCadAreaYmr::on_btnRemover_clicked()
{
    const QList<uint32_t> ids =
        selecionadasParaMapa(tr("Remover área Ymr"), tr("Uma área Ymr deve ser selecionada!"));
    if (!ids.isEmpty())
        emit removerAreaYmr(ids);
}

// The rows picked are taken before the question: answers that reload the list may arrive
// while it is open.
void frmCadAreaYmr::on_btnExcluir_clicked()
{
    const listacadastro::Escolha escolha = listacadastro::escolhidas(lstwAreaYmr);
    if (escolha.ids.isEmpty())
        return;
    const QString texto = selecaovisivel::pergunta(tr("Tem certeza que deseja excluir a Área Ymr \"%1\"?"),
                                                   tr("Tem certeza que deseja excluir estas %1 Áreas Ymr?\n%2"),
                                                   escolha.nomes);
    if (!perguntarSimNao(this, windowTitle(), texto, tr("&Sim"), tr("&Não")))
        return;
    // The removal from the map is recorded now, as it always was; the areas leave the map,
    // this list and the cache when the service accepts their delete (a refused one removes
    // nothing).
    emit removerAreaYmr(QList<uint32_t>());
    for (uint32_t id : escolha.ids)
        gravacao::excluir(conf, this, tiposMapa::areaYmr(), id, [&] { emit excluirAreaYmr(this, id); });
}

// A delete this register sent and the service accepted: the cache lets the area go before
// every window hears it.
void frmCadAreaYmr::gravacaoTerminada(const QString& tipo, uint32_t id, int resultado, uint16_t ticket)
{
    if (tipo == tiposMapa::areaYmr() && resultado == gravacoesPendentes::Aceita
        && conf->getComando(ticket).solicitante == this && conf->getComando(ticket).comando == CMD_EXCLUIR)
        conf->remAreaYmr(id);
}

void frmCadAreaYmr::excluido(const QString& tipo, uint32_t id)
{
    if (tipo == tiposMapa::areaYmr())
        listacadastro::removerLinha(lstwAreaYmr, id);
}

void frmCadAreaYmr::on_dlgCadAreaYmr_finished(int)
{
    edtFiltro->clear();
}
