#include "geo/frmcadpontoreferencia.h"

#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "geo/listacadastro.h"
#include "map/edicaomapa.h"
#include "widgets/esperagravacao.h"
#include "widgets/geometriajanela.h"
#include "widgets/perguntasimnao.h"
#include "widgets/selecaovisivel.h"

namespace {

const int VIS_CAD_PONTO_REFERENCIA = 6;
const uint32_t CMD_EXCLUIR = 40;

} // namespace

frmCadPontoReferencia::frmCadPontoReferencia(QWidget* parent, cliConf* c) : QDialog(parent), conf(c)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Cadastro de Pontos de Referência"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_ponto_referencia.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    using listacadastro::botao;
    QPushButton* btnAdicionar = botao(this, "btnAdicionar", tr("&Adicionar"), "adicionar");
    QPushButton* btnEditar = botao(this, "btnEditar", tr("&Editar"), "editar");
    QPushButton* btnSelTodos = botao(this, "btnSelTodos", tr("&Selecionar todos"));
    QPushButton* btnExibir = botao(this, "btnExibir", tr("E&xibir no mapa"), "mapa_exibir");
    QPushButton* btnRemover = botao(this, "btnRemover", tr("&Remover do mapa"), "mapa_remover");
    QPushButton* btnExcluir = botao(this, "btnExcluir", tr("E&xcluir"), "excluir");
    QPushButton* btnFechar = botao(this, "btnFechar", tr("&Fechar"), "fechar");
    const listacadastro::Widgets w =
        listacadastro::montar(this, tr("Lista de pontos de referência:"),
                              {btnAdicionar, btnEditar, btnSelTodos, btnExibir, btnRemover, btnExcluir, btnFechar});
    edtFiltro = w.filtro;
    lstPontos = w.lista;
    lstPontos->setSelectionMode(QAbstractItemView::MultiSelection);

    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadPontoReferencia::adicionar);
    connect(btnSelTodos, &QPushButton::clicked, this, &frmCadPontoReferencia::btnSelTodos_clicked);
    connect(btnExibir, &QPushButton::clicked, this, &frmCadPontoReferencia::exibir);
    connect(btnRemover, &QPushButton::clicked, this, &frmCadPontoReferencia::remover);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadPontoReferencia::excluir);
    connect(btnEditar, &QPushButton::clicked, this, &frmCadPontoReferencia::editar);
    connect(edtFiltro, &QLineEdit::textChanged, this, &frmCadPontoReferencia::edtFiltro_textChanged);
    connect(this, &QDialog::finished, this, &frmCadPontoReferencia::janela_finished);
    connect(conf, &cliConf::carregaPontosReferencia, this, &frmCadPontoReferencia::carregaPontosReferencia);
    connect(conf->gravacoes(), &gravacoesPendentes::terminada, this, &frmCadPontoReferencia::gravacaoTerminada);
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, &frmCadPontoReferencia::excluido);
}

frmCadPontoReferencia::~frmCadPontoReferencia()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadPontoReferencia::limpar()
{
    lstPontos->clear();
}

// The cached points stay until the answer replaces them, so a refused or lost request
// leaves the map and the other windows their data.
void frmCadPontoReferencia::show()
{
    listacadastro::abrir(this, conf, VIS_CAD_PONTO_REFERENCIA, permissoes::Recusa::Padrao,
                         [this] { emit getPontosReferencia(this); });
}

void frmCadPontoReferencia::getPontosReferenciaOk(uint16_t nrTicket)
{
    SDEBUG(1, " %s\n", "getPontosReferenciaOk()");
    if (!listacadastro::pedidoDe(conf, nrTicket, this))
        return;
    SDEBUG(1, " %s\n", "continuando");
    carregaPontosReferencia();
    setEnabled(true);
}

void frmCadPontoReferencia::carregaPontosReferencia()
{
    SDEBUG(1, " %s\n", "carregaPontosReferencia()");
    lstPontos->clear();
    for (const dadosPontoReferencia& p : conf->getPontosReferencia(false, false)) {
        listacadastro::novaLinha(lstPontos, p.getPorelogin() + QStringLiteral(": ") + p.getPorenome(), p.getPoreoid(),
                                 p.getPorenome());
    }
    // The names whole.
    ajustarAoConteudo(this);
}

void frmCadPontoReferencia::edtFiltro_textChanged(const QString& text)
{
    listacadastro::filtrar(lstPontos, text);
}

void frmCadPontoReferencia::btnSelTodos_clicked()
{
    listacadastro::selecionarTodos(lstPontos);
}

void frmCadPontoReferencia::adicionar()
{
    SDEBUG(1, " %s\n", "adicionar()");
    emit adicionarPontoReferencia();
}

void frmCadPontoReferencia::editar()
{
    const QList<uint32_t> ids = listacadastro::idsSelecionados(lstPontos);
    if (ids.isEmpty()) {
        QMessageBox::critical(this, tr("Editar"), tr("Selecione um ponto para editar!"), QMessageBox::Ok);
        return;
    }
    if (ids.size() > 1) {
        QMessageBox::critical(this, tr("Editar"), tr("Selecione somente um ponto para editar!"), QMessageBox::Ok);
        return;
    }
    // A point whose save is unanswered is edited from what was sent, not from the older cache.
    const QVariant enviado = conf->gravacoes()->enviado(tiposMapa::pontoReferencia(), ids.first());
    dadosPontoReferencia p = enviado.canConvert<dadosPontoReferencia>() ? enviado.value<dadosPontoReferencia>()
                                                                       : conf->getPontoReferencia(ids.first());
    emit editar_ponto_referencia(p);
}

void frmCadPontoReferencia::exibir()
{
    const QList<uint32_t> ids = listacadastro::idsSelecionados(lstPontos);
    if (ids.isEmpty())
        return;
    hide();
    emit exibirPontoReferencia(ids);
}

void frmCadPontoReferencia::remover()
{
    const QList<uint32_t> ids = listacadastro::idsSelecionados(lstPontos);
    if (!ids.isEmpty())
        emit removerPontoReferencia(ids);
}

// The rows picked are taken before the question: answers that reload the list may arrive
// while it is open.
void frmCadPontoReferencia::excluir()
{
    const listacadastro::Escolha escolha = listacadastro::escolhidas(lstPontos);
    if (escolha.ids.isEmpty())
        return;
    const QString texto = selecaovisivel::pergunta(tr("Tem certeza que deseja excluir o ponto \"%1\"?"),
                                                   tr("Tem certeza que deseja excluir estes %1 pontos?\n%2"),
                                                   escolha.nomes);
    if (!perguntarSimNao(this, windowTitle(), texto, tr("&Sim"), tr("&Não")))
        return;
    // The removal from the map is recorded now, as it always was; the points leave the
    // map, this list and the cache when the service accepts their delete (a refused one
    // removes nothing).
    emit removerPontoReferencia(QList<uint32_t>());
    for (uint32_t id : escolha.ids)
        gravacao::excluir(conf, this, tiposMapa::pontoReferencia(), id,
                          [&] { emit excluirPontoReferencia(this, id); });
}

// A delete this register sent and the service accepted: the cache lets the point go before
// every window hears it.
void frmCadPontoReferencia::gravacaoTerminada(const QString& tipo, uint32_t id, int resultado, uint16_t ticket)
{
    if (tipo == tiposMapa::pontoReferencia() && resultado == gravacoesPendentes::Aceita
        && conf->getComando(ticket).solicitante == this && conf->getComando(ticket).comando == CMD_EXCLUIR)
        conf->remPontoReferencia(id);
}

void frmCadPontoReferencia::excluido(const QString& tipo, uint32_t id)
{
    if (tipo == tiposMapa::pontoReferencia())
        listacadastro::removerLinha(lstPontos, id);
}

void frmCadPontoReferencia::janela_finished(int)
{
    edtFiltro->clear();
}
