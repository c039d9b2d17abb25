#include "geo/frmcadarea.h"

#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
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

const int VIS_CAD_AREA = 7;

} // namespace

frmCadArea::frmCadArea(QWidget* parent, cliConf* c) : QDialog(parent), conf(c)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Cadastro de Áreas"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_area.png")));
    using listacadastro::botao;
    QPushButton* btnAdicionar = botao(this, "btnAdicionar", tr("&Adicionar"), "adicionar");
    QPushButton* btnSelTodos = botao(this, "btnSelTodos", tr("&Selecionar todos"));
    QPushButton* btnExibir = botao(this, "btnExibir", tr("Exibir no mapa"), "mapa_exibir");
    QPushButton* btnRemover = botao(this, "btnRemover", tr("&Remover do mapa"), "mapa_remover");
    QPushButton* btnExcluir = botao(this, "btnExcluir", tr("E&xcluir"), "excluir");
    QPushButton* btnFechar = botao(this, "btnFechar", tr("&Fechar"), "fechar");
    const listacadastro::Widgets w = listacadastro::montar(
        this, tr("Lista de Áreas:"), {btnAdicionar, btnSelTodos, btnExibir, btnRemover, btnExcluir, btnFechar});
    edtFiltro = w.filtro;
    lstAreas = w.lista;
    lstAreas->setSelectionMode(QAbstractItemView::MultiSelection);

    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadArea::adicionar);
    connect(btnSelTodos, &QPushButton::clicked, this, &frmCadArea::btnSelTodos_clicked);
    connect(btnExibir, &QPushButton::clicked, this, &frmCadArea::exibir);
    connect(btnRemover, &QPushButton::clicked, this, &frmCadArea::remover);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadArea::excluir);
    connect(conf, &cliConf::carregaAreas, this, &frmCadArea::carregaAreas);
    connect(edtFiltro, &QLineEdit::textChanged, this, &frmCadArea::edtFiltro_textChanged);
    connect(this, &QDialog::finished, this, &frmCadArea::janela_finished);
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, &frmCadArea::excluido);
    // A delete this register sent and the service accepted: the cache lets the record go
    // before every window hears it.
    connect(conf->gravacoes(), &gravacoesPendentes::terminada, this,
            [this](const QString& tipo, uint32_t id, int resultado, uint16_t ticket) {
                const stComando pedido = conf->getComando(ticket);
                if (tipo == tiposMapa::area() && resultado == gravacoesPendentes::Aceita && pedido.solicitante == this
                    && pedido.comando == 34)
                    conf->remArea(id);
            });
}

frmCadArea::~frmCadArea()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadArea::show()
{
    listacadastro::abrir(this, conf, VIS_CAD_AREA, permissoes::Recusa::Padrao, [this] { emit getAreas(this); });
}

void frmCadArea::getAreasOk(uint16_t nrTicket)
{
    SDEBUG(1, " %s\n", "getAreasOk()");
    if (!listacadastro::pedidoDe(conf, nrTicket, this))
        return;
    SDEBUG(1, " %s\n", "continuando");
    carregaAreas();
    setEnabled(true);
}

void frmCadArea::limpar()
{
    lstAreas->clear();
}

void frmCadArea::carregaAreas()
{
    SDEBUG(1, " %s\n", "carregaAreas()");
    lstAreas->clear();
    const QList<QStringList> linhas = conf->getAreas();
    for (int i = 1; i < linhas.size(); ++i) {
        const QStringList& l = linhas.at(i);
        if (l.size() < 4)
            continue;
        listacadastro::novaLinha(lstAreas, l.at(3) + QStringLiteral(": ") + l.at(1), l.at(0), l.at(1));
    }
    // The names whole.
    ajustarAoConteudo(this);
}

void frmCadArea::edtFiltro_textChanged(const QString& text)
{
    listacadastro::filtrar(lstAreas, text);
}

void frmCadArea::btnSelTodos_clicked()
{
    listacadastro::selecionarTodos(lstAreas);
}

void frmCadArea::adicionar()
{
    SDEBUG(1, " %s\n", "adicionar()");
    hide();
    emit adicionarArea();
}

void frmCadArea::exibir()
{
    const QList<uint32_t> ids = listacadastro::idsSelecionados(lstAreas);
    if (ids.isEmpty())
        return;
    hide();
    emit exibirArea(ids);
}

void frmCadArea::remover()
{
    const QList<uint32_t> ids = listacadastro::idsSelecionados(lstAreas);
    if (ids.isEmpty())
        return;
    hide();
    emit removerArea(ids);
}

// The rows picked are taken before the question: answers that reload the list may arrive
// while it is open.
void frmCadArea::excluir()
{
    const listacadastro::Escolha escolha = listacadastro::escolhidas(lstAreas);
    if (escolha.ids.isEmpty())
        return;
    const QString texto = selecaovisivel::pergunta(tr("Tem certeza que deseja excluir a Área \"%1\"?"),
                                                   tr("Tem certeza que deseja excluir estas %1 Áreas?\n%2"),
                                                   escolha.nomes);
    if (!perguntarSimNao(this, windowTitle(), texto, tr("&Sim"), tr("&Não")))
        return;
    // The rows go when the service accepts each delete; a refused one removes nothing.
    for (uint32_t id : escolha.ids)
        gravacao::excluir(conf, this, tiposMapa::area(), id, [&] { emit excluirArea(this, id); });
}

void frmCadArea::janela_finished(int)
{
    edtFiltro->clear();
}

// A area the service deleted leaves the list.
void frmCadArea::excluido(const QString& tipo, uint32_t id)
{
    if (tipo == tiposMapa::area())
        listacadastro::removerLinha(lstAreas, id);
}
