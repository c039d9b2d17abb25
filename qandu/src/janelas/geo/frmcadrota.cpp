#include "geo/frmcadrota.h"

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

namespace {

const int VIS_CAD_ROTA = 8;

} // namespace

frmCadRota::frmCadRota(QWidget* parent, cliConf* c) : QDialog(parent), conf(c)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Cadastro de Rotas"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_rota.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    using listacadastro::botao;
    QPushButton* btnAdicionar = botao(this, "btnAdicionar", tr("&Adicionar"), "adicionar");
    QPushButton* btnEditar = botao(this, "btnEditar", tr("&Editar"), "editar");
    QPushButton* btnExibir = botao(this, "btnExibir", tr("Exi&bir no mapa"), "mapa_exibir");
    QPushButton* btnRemover = botao(this, "btnRemover", tr("&Remover rotas do mapa"), "mapa_remover");
    QPushButton* btnExcluir = botao(this, "btnExcluir", tr("E&xcluir"), "excluir");
    QPushButton* btnFechar = botao(this, "btnFechar", tr("&Fechar"), "fechar");
    QPushButton* btnImportar = botao(this, "btnImportar", tr("&Importar e plotar..."));
    QPushButton* btnImportarVarias = botao(this, "btnImportarVarias", tr("&Importar várias..."));
    QPushButton* btnAjuda = botao(this, "btnAjuda", tr("&Ajuda"));
    const listacadastro::Widgets w =
        listacadastro::montar(this, tr("Lista de rotas:"),
                              {btnAdicionar, btnEditar, btnExibir, btnRemover, btnExcluir, btnFechar, btnImportar,
                               btnImportarVarias, btnAjuda});
    edtFiltro = w.filtro;
    lstRotas = w.lista;

    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadRota::adicionar);
    connect(btnEditar, &QPushButton::clicked, this, &frmCadRota::editar);
    connect(btnExibir, &QPushButton::clicked, this, &frmCadRota::exibir);
    connect(btnRemover, &QPushButton::clicked, this, &frmCadRota::remover);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadRota::excluir);
    connect(btnImportar, &QPushButton::clicked, this, &frmCadRota::importar);
    connect(btnImportarVarias, &QPushButton::clicked, this, &frmCadRota::importarVarias);
    connect(btnAjuda, &QPushButton::clicked, this, &frmCadRota::ajuda);
    connect(conf, &cliConf::carregaRotas, this, &frmCadRota::carregaRotas);
    connect(edtFiltro, &QLineEdit::textChanged, this, &frmCadRota::edtFiltro_textChanged);
    connect(this, &QDialog::finished, this, &frmCadRota::janela_finished);
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, &frmCadRota::excluido);
    // A delete this register sent and the service accepted: the cache lets the record go
    // before every window hears it.
    connect(conf->gravacoes(), &gravacoesPendentes::terminada, this,
            [this](const QString& tipo, uint32_t id, int resultado, uint16_t ticket) {
                const stComando pedido = conf->getComando(ticket);
                if (tipo == tiposMapa::rota() && resultado == gravacoesPendentes::Aceita && pedido.solicitante == this
                    && pedido.comando == 25)
                    conf->remRota(id);
            });
}

frmCadRota::~frmCadRota()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

// The cached routes stay until the answer replaces them.
void frmCadRota::show()
{
    listacadastro::abrir(this, conf, VIS_CAD_ROTA, permissoes::Recusa::Padrao, [this] { emit getRotas(this); });
}

void frmCadRota::getRotasOk(uint16_t nrTicket)
{
    SDEBUG(1, " %s\n", "getRotasOk()");
    if (!listacadastro::pedidoDe(conf, nrTicket, this))
        return;
    SDEBUG(1, " %s\n", "continuando");
    carregaRotas();
    setEnabled(true);
}

void frmCadRota::limpar()
{
    lstRotas->clear();
}

void frmCadRota::carregaRotas()
{
    SDEBUG(1, " %s\n", "carregaRotas()");
    lstRotas->clear();
    const QList<QStringList> linhas = conf->getRotas();
    for (int i = 1; i < linhas.size(); ++i) {
        const QStringList& l = linhas.at(i);
        if (l.size() < 6)
            continue;
        listacadastro::novaLinha(lstRotas,
                                 l.at(5) + QStringLiteral(": ") + l.at(1) + tr(" Raio: ") + l.at(2) + tr(" metros"),
                                 l.at(0), l.at(1));
    }
    // The names whole.
    ajustarAoConteudo(this);
}

void frmCadRota::edtFiltro_textChanged(const QString& text)
{
    listacadastro::filtrar(lstRotas, text);
}

void frmCadRota::adicionar()
{
    SDEBUG(1, " %s\n", "adicionar()");
    hide();
    emit adicionarRota();
}

// The route picked: the visible selected row (one at most in this list).
void frmCadRota::pedirPontos(bool editar)
{
    const QList<uint32_t> ids = listacadastro::idsSelecionados(lstRotas);
    if (ids.isEmpty())
        return;
    hide();
    conf->limparPontosRota();
    emit getPontosRota(this, ids.first(), editar);
}

void frmCadRota::editar()
{
    SDEBUG(1, " %s\n", "editar()");
    pedirPontos(true);
}

void frmCadRota::exibir()
{
    SDEBUG(1, " %s\n", "exibir()");
    pedirPontos(false);
}

void frmCadRota::remover()
{
    hide();
    emit removerRota();
}

// The route is taken before the question: the list may be reloaded while it is open.
void frmCadRota::excluir()
{
    const listacadastro::Escolha escolha = listacadastro::escolhidas(lstRotas);
    if (escolha.ids.isEmpty())
        return;
    const uint32_t id = escolha.ids.first();
    const QString texto = tr("Tem certeza que deseja excluir a rota \"%1\"?").arg(escolha.nomes.first());
    if (!perguntarSimNao(this, windowTitle(), texto, tr("&Sim"), tr("&Não")))
        return;
    // The row goes when the service accepts the delete; a refused one removes nothing.
    gravacao::excluir(conf, this, tiposMapa::rota(), id, [&] { emit excluirRota(this, id); });
}

void frmCadRota::janela_finished(int)
{
    edtFiltro->clear();
}

// A route the service deleted leaves the list.
void frmCadRota::excluido(const QString& tipo, uint32_t id)
{
    if (tipo == tiposMapa::rota())
        listacadastro::removerLinha(lstRotas, id);
}
